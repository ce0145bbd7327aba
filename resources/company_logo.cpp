#include "resources/company_logo.h"

#include "recording/regular_file.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <algorithm>

bool LoadCompanyLogo(const wxString& path, wxBitmap& logo)
{
    if (path.empty())
        return false;
    wxBitmap picture;
    {
        wxLogNull quiet;   // a missing or foreign file is answered by false
        // Decoded from a descriptor known to be a plain file: the toolkit
        // opening the name itself would wait for good on a FIFO.
        const int fd = OpenRegularFile(path);
        if (fd < 0)
            return false;
        wxFileInputStream stream(fd);   // closes fd
        wxImage image;
        if (!image.LoadFile(stream, wxBITMAP_TYPE_BMP) || !image.IsOk())
            return false;
        picture = wxBitmap(image);
        if (!picture.IsOk())
            return false;
    }
    // The sheets copy the picture from its top left corner at its recorded
    // size, so a larger picture shows only that much of itself.
    const int width = std::min(picture.GetWidth(), kCompanyLogoMaxWidth);
    const int height = std::min(picture.GetHeight(), kCompanyLogoMaxHeight);
    if (width == picture.GetWidth() && height == picture.GetHeight())
        logo = picture;
    else
        logo = picture.GetSubBitmap(wxRect(0, 0, width, height));
    return true;
}
