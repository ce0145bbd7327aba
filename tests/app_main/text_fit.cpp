/*
 * Checks a control's caption against the text extent and best size the toolkit measures, and names
 * the languages for failure messages.
 */
#include "tests/app_main/text_fit.h"

#include <gtest/gtest.h>
#include <wx/window.h>

namespace app_test {

void ExpectCaptionFits(wxWindow& control, const std::string& context)
{
    const wxString caption = control.GetLabel();
    const std::string where = context + " \"" + caption.utf8_string() + "\"";
    const wxSize text = control.GetTextExtent(caption);
    // The cached best size is dropped so that it is measured afresh for the current caption.
    control.InvalidateBestSize();
    const wxSize best = control.GetBestSize();
    const wxRect rect = control.GetRect();
    EXPECT_GE(rect.GetWidth(), text.GetWidth()) << where;
    EXPECT_GE(rect.GetWidth(), best.GetWidth()) << where;
    EXPECT_GE(rect.GetHeight(), text.GetHeight()) << where;
    const wxSize room = control.GetParent()->GetClientSize();
    EXPECT_GE(rect.GetLeft(), 0) << where;
    // GetRight is the last column inside the control, left plus width minus one: a parent 300 wide
    // allows a right edge of at most 299.
    EXPECT_LE(rect.GetRight(), room.GetWidth() - 1) << where << " leaves its parent";
}

const char* LanguageName(int language)
{
    static const char* const kNames[] = {"Spanish", "English", "Portuguese",
                                         "Russian", "German",  "French"};
    return language >= 0 && language < 6 ? kNames[language] : "?";
}

}  // namespace app_test
