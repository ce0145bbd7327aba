// Whether a window shows its caption whole: checked from the text extents
// the toolkit measures, as the user would see it.
#pragma once

#include <wx/string.h>

#include <string>

class wxWindow;

namespace app_test {

// The control is at least as wide as its caption's extent in its own font
// (and as its best size, which adds a box's or a button's parts), as high
// as the caption, and lies inside its parent's client area.
void ExpectCaptionFits(wxWindow& control, const std::string& context);

// The languages by name, for messages.
const char* LanguageName(int language);

}  // namespace app_test
