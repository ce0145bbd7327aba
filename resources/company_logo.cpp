#include "resources/company_logo.h"

#include <wx/log.h>

#include <algorithm>

bool LoadCompanyLogo(const wxString& path, wxBitmap& logo)
{
    if (path.empty())
        return false;
    wxBitmap picture;
    {
        wxLogNull quiet;   // a missing or foreign file is answered by false
        if (!picture.LoadFile(path, wxBITMAP_TYPE_BMP) || !picture.IsOk())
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
