// The dialogs in each of the six languages: every caption the catalogue puts
// in shows whole, and each dialog is as large as its controls need.
#include "catalogue/languages.h"
#include "dialogs/change_notes_dialog.h"
#include "dialogs/config_dialog.h"
#include "dialogs/criteria_dialog.h"
#include "dialogs/filter_dialog.h"
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"
#include "tests/app_main/text_fit.h"
#include "tests/dialogs/dialog_fixture.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

using namespace app_test;

namespace {

// The dialog on screen, laid out as the user gets it.
void ShowAWhile(wxDialog& dialog)
{
    dialog.Show();
    Pump(60);
}

// Each language in turn, English again afterwards.
void ForEachLanguage(const std::function<void(int language, const std::string& context)>& check)
{
    // Declared before the loop, so English is put back once every language has been checked.
    EnglishAfterwards english;
    for (int language = 0; language < LANG_COUNT; ++language) {
        // The configured language and the catalogue are both switched, so the two agree during
        // each check.
        m_Conf_Lang = language;
        Languages().ChangeLanguage(language);
        check(language, LanguageName(language));
    }
}

// The tab of each page shows whole: where the strip's points hit the tab's
// caption spans the caption's extent.
void ExpectEveryTabShows(wxNotebook& notebook, const std::string& context)
{
    std::map<int, int> labelPixels;
    // A row one character height below the notebook's top is taken to cross the tab strip, and
    // each pixel column along it is hit-tested.
    const int stripY = notebook.GetCharHeight();
    for (int x = 0; x < notebook.GetSize().GetWidth(); ++x) {
        long where = 0;
        const int page = notebook.HitTest(wxPoint(x, stripY), &where);
        // Only points on a label count, so labelPixels[page] is the number of pixels of that row
        // covering the page's caption. For example, a caption 48 pixels wide needs at least 48
        // hits.
        if (page != wxNOT_FOUND && (where & wxBK_HITTEST_ONLABEL) != 0)
            ++labelPixels[page];
    }
    for (size_t page = 0; page < notebook.GetPageCount(); ++page) {
        const wxString tab = notebook.GetPageText(page);
        // operator[] yields 0 for a page that was never hit, so a tab pushed out of sight fails
        // the check.
        EXPECT_GE(labelPixels[static_cast<int>(page)], notebook.GetTextExtent(tab).GetWidth())
            << context << " tab \"" << tab.utf8_string() << "\"";
    }
}

// The dialog is at least as large as its controls need.
void ExpectRoomForTheControls(wxDialog& dialog, const std::string& context)
{
    // The sizer's minimum size is what the controls need; a client area smaller in either
    // direction fails.
    const wxSize needed = dialog.GetSizer()->GetMinSize();
    EXPECT_GE(dialog.GetClientSize().GetWidth(), needed.GetWidth()) << context;
    EXPECT_GE(dialog.GetClientSize().GetHeight(), needed.GetHeight()) << context;
}

}  // namespace

TEST(DialogLayout, NotesCaptionsShowWholeAndKeepThePlaceholdersWidth)
{
    // Called up front so the frame exists before any dialog takes it as parent.
    Frame();
    int placeholderWidth = 0;
    {
        ChangeNotesDialogFunc layout(&Frame(), wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                     wxDEFAULT_DIALOG_STYLE);
        // The width of the bare layout's first note label becomes the least width every translated
        // label must keep.
        placeholderWidth = layout.FindWindow(ChangeNotesDialogFunc::ID_NOTE1_LABEL)->GetSize().GetWidth();
    }
    ForEachLanguage([&](int, const std::string& context) {
        ChangeNotesDialog dialog(&Frame());
        ShowAWhile(dialog);
        for (int id : {ChangeNotesDialogFunc::ID_NOTE1_LABEL, ChangeNotesDialogFunc::ID_NOTE2_LABEL,
                       ChangeNotesDialogFunc::ID_NOTE3_LABEL}) {
            wxWindow* label = dialog.FindWindow(id);
            ExpectCaptionFits(*label, context);
            EXPECT_GE(label->GetSize().GetWidth(), placeholderWidth) << context;
        }
        for (int id : {ChangeNotesDialogFunc::ID_NOTE1_TEXT, ChangeNotesDialogFunc::ID_NOTE3_TEXT})
            EXPECT_EQ(dialog.FindWindow(id)->GetSize().GetWidth(), 300) << context;
        ExpectRoomForTheControls(dialog, context);
    });
}

TEST(DialogLayout, FilterCaptionsAndCutOffFieldShowWhole)
{
    Frame();
    ForEachLanguage([&](int, const std::string& context) {
        FilterDialog dialog(&Frame());
        ShowAWhile(dialog);
        for (int id : {FilterDialogFunc::ID_FILTERS_HEADING, FilterDialogFunc::ID_LOW_PASS,
                       FilterDialogFunc::ID_HIGH_PASS, FilterDialogFunc::ID_BAND_PASS,
                       FilterDialogFunc::ID_CUT_OFF_HEADING})
            ExpectCaptionFits(*dialog.FindWindow(id), context);
        // Its least width is 80 pixels; GTK needs more for both step buttons.
        auto* spin = dynamic_cast<wxSpinCtrl*>(dialog.FindWindow(FilterDialogFunc::ID_CUT_OFF));
        ASSERT_NE(spin, nullptr);
        // The bound is the larger of the two. A best width of 70 still demands 80, and a best
        // width of 95 demands 95.
        EXPECT_GE(spin->GetSize().GetWidth(), std::max(80, spin->GetBestSize().GetWidth())) << context;
        ExpectRoomForTheControls(dialog, context);
    });
}

TEST(DialogLayout, CriterionDialogFitsItsCaptionsAndLosesTheHiddenBoxesRoom)
{
    Frame();
    ForEachLanguage([&](int, const std::string& context) {
        for (int code : {CRIT_DIN_4150, CRIT_SNI_7571, CRIT_USBM, CRIT_NBR_9653}) {
            // Each criterion code is stored before its dialog is built, so the four codes give
            // four separately laid-out dialogs per language.
            m_FilterFrequency = code;
            CriteriaDialog dialog(&Frame());
            ShowAWhile(dialog);
            const std::string where = context + " criterion " + std::to_string(code);
            wxRadioBox* box = nullptr;
            for (wxWindow* child : dialog.GetChildren()) {
                if (auto* text = dynamic_cast<wxStaticText*>(child))
                    ExpectCaptionFits(*text, where);
                if (auto* radio = dynamic_cast<wxRadioBox*>(child))
                    box = radio;
            }
            ASSERT_NE(box, nullptr);
            // The box's caption is checked only when the box is shown; the height check below then
            // confirms a hidden box left no empty room.
            if (box->IsShown())
                ExpectCaptionFits(*box, where);
            // No room left over: the dialog is as high as its shown controls.
            EXPECT_EQ(dialog.GetClientSize().GetHeight(),
                      dialog.GetSizer()->GetMinSize().GetHeight()) << where;
        }
    });
}

TEST(DialogLayout, ConfigurationTabsAndCaptionsShowWhole)
{
    Frame();
    ForEachLanguage([&](int, const std::string& context) {
        ConfigDialog dialog(&Frame());
        ShowAWhile(dialog);
        wxNotebook* notebook = NotebookOf(dialog);
        ASSERT_NE(notebook, nullptr);
        ExpectEveryTabShows(*notebook, context);
        for (size_t page = 0; page < notebook->GetPageCount(); ++page) {
            // Each page is brought to the front and given time before its static texts and check
            // boxes are measured.
            notebook->SetSelection(page);
            Pump(20);
            for (wxWindow* control : notebook->GetPage(page)->GetChildren()) {
                if (dynamic_cast<wxStaticText*>(control) != nullptr ||
                    dynamic_cast<wxCheckBox*>(control) != nullptr)
                    ExpectCaptionFits(*control, context + " page " + std::to_string(page));
            }
        }
    });
}

// Drawing a sheet leaves the report font at the size it last drew with; the
// text page's sample shows in that font and must still show whole.
TEST(DialogLayout, ConfigurationFontSampleShowsWholeInALargerFont)
{
    Frame();
    const wxFont kept = m_Conf_Font;
    // The three rounds also vary weight and style: 29 points is bold, 40 points is italic, and 8
    // points is plain.
    for (int points : {8, 29, 40}) {
        m_Conf_Font.SetPointSize(points);
        m_Conf_Font.SetWeight(points == 29 ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
        m_Conf_Font.SetStyle(points == 40 ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
        ConfigDialog dialog(&Frame());
        ShowAWhile(dialog);
        wxWindow* sample = dialog.FindWindow(ConfigDialogFunc::ID_FONT_SAMPLE);
        ASSERT_NE(sample, nullptr);
        // Page 2 holds the font sample.
        NotebookOf(dialog)->SetSelection(2);
        Pump(20);
        ExpectCaptionFits(*sample, std::to_string(points) + " pt sample");
    }
    m_Conf_Font = kept;
}
