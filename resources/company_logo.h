// The user's company picture for the title block of the sheets.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

// The largest picture the title block shows.
constexpr int kCompanyLogoMaxWidth = 150;
constexpr int kCompanyLogoMaxHeight = 120;

// Loads the BMP file at path into logo, cut to its top left 150 x 120
// pixels. False, with logo untouched and no message, when the file does not
// load.
bool LoadCompanyLogo(const wxString& path, wxBitmap& logo);
