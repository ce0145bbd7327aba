// The prevention-criterion dialog from the criteria submenu: what each
// criterion offers, what OK stores and shows, and what Cancel leaves alone.
#include "catalogue/languages.h"
#include "charts/my_canvas.h"
#include "dialogs/criteria_dialog.h"
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"
#include "tests/dialogs/dialog_fixture.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace app_test;

namespace {

template <class Control>
Control* Only(wxWindow& dialog)
{
    // Only direct children are searched. The function returns null when there is no match, and
    // flags a failure, keeping the last match, when there are several.
    Control* found = nullptr;
    for (wxWindow* child : dialog.GetChildren()) {
        if (auto* control = dynamic_cast<Control*>(child)) {
            EXPECT_EQ(found, nullptr) << "more than one";
            found = control;
        }
    }
    return found;
}

// The static texts in creation order: the standard's name, then the
// frequency caption.
std::vector<wxStaticText*> Texts(wxWindow& dialog)
{
    std::vector<wxStaticText*> texts;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            texts.push_back(text);
    return texts;
}

std::vector<wxString> ShownItems(wxRadioBox& box)
{
    // Items that are hidden are skipped, so only the items a criterion actually shows are
    // compared.
    std::vector<wxString> items;
    for (unsigned int i = 0; i < box.GetCount(); ++i)
        if (box.IsItemShown(i))
            items.push_back(box.GetString(i));
    return items;
}

// code is the value expected in m_FilterFrequency. items gives the shown radio labels. lowest and
// highest give the spin control's range.
struct MenuCase {
    int menuId;
    int code;
    const char* title;
    std::vector<wxString> items;   // empty: no radio box shown
    int lowest;
    int highest;
};

const std::vector<wxString> kTypes = {"Type 1", "Type 2", "Type 3"};
const std::vector<wxString> kClasses = {
    "Class 1: Historical/sensitive buildings", "Class 2: Bad structure houses / without slope",
    "Class 3: Medium structure houses / with slope", "Class 4: Good structure houses / frame struct",
    "Class 5: Industrial buildings"};

// For example, 1012 sets code 1 with the UNE title, three types and a frequency range of 2 to 200.
// USBM and NBR show no radio box.
const MenuCase kMenuCases[] = {
    {1011, 2, "DIN 4150", kTypes, 1, 120},      {1012, 1, "UNE 22-381/93", kTypes, 2, 200},
    {1013, 6, "USBM RI8507", {}, 1, 100},       {1014, 8, "NBR 9653", {}, 4, 200},
    {1015, 11, "SNI 7571", kClasses, 1, 100},
};

// Back to the start state, where the criteria submenu is offered.
void CloseView()
{
    Choose(1002);
    Pump(20);
}

}  // namespace

TEST(CriteriaDialog, EachMenuItemOpensItsCriterionAndOkShowsTheCalculator)
{
    // One restart covers all five criteria. Each one is closed with CloseView, so the next starts
    // from the same start state.
    RestartProgram();
    std::vector<wxImage> sheets;
    for (const MenuCase& c : kMenuCases) {
        const std::string context = c.title;
        DialogScript script;
        int lastItem = 0;
        script.Then([&](wxDialog& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Prevention criteria") << context;
            // The code is already stored when the dialog opens, so the menu command sets it before
            // showing the dialog.
            EXPECT_EQ(m_FilterFrequency, c.code) << context;
            EXPECT_EQ(Texts(dialog).at(0)->GetLabel(), c.title);
            EXPECT_EQ(Texts(dialog).at(1)->GetLabel(), "Frequency");
            wxRadioBox* box = Only<wxRadioBox>(dialog);
            ASSERT_NE(box, nullptr);
            // The radio box always exists, but it is hidden when the criterion has no items.
            EXPECT_EQ(box->IsShown(), !c.items.empty()) << context;
            if (!c.items.empty()) {
                EXPECT_EQ(ShownItems(*box), c.items) << context;
                EXPECT_EQ(box->GetLabel(), "Structure type: ");
            }
            EXPECT_EQ(box->GetSelection(), 0);
            wxSpinCtrl* spin = Only<wxSpinCtrl>(dialog);
            ASSERT_NE(spin, nullptr);
            EXPECT_EQ(spin->GetMin(), c.lowest) << context;
            EXPECT_EQ(spin->GetMax(), c.highest) << context;
            EXPECT_EQ(spin->GetValue(), 50);
            EXPECT_GE(dialog.GetSize().GetWidth(), 250);
            // The last class, where there are classes.
            lastItem = c.items.empty() ? 0 : static_cast<int>(c.items.size()) - 1;
            box->SetSelection(lastItem);
            Press(dialog, wxID_OK);
            EXPECT_FALSE(dialog.IsModal());
        });
        Choose(c.menuId);
        ASSERT_EQ(script.ActionsRun(), 1) << context;
        EXPECT_EQ(m_TypeFilter, lastItem + 1) << context;
        // The spin control's default of 50 is what OK stores in m_StartFFT.
        EXPECT_EQ(m_StartFFT, 50) << context;
        EXPECT_EQ(m_FilterFrequency, c.code) << context;
        EXPECT_EQ(m_CtrlCanvas, VIEW_CRITERIA_CALCULATOR) << context;
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->GetPosition(), wxPoint(0, 0));
        EXPECT_EQ(canvas->GetSize(), Frame().GetClientSize()) << context;
        // The sheet's page width fills the canvas.
        EXPECT_NEAR(m_Scale, canvas->GetClientSize().GetWidth() / 2100.0, 0.01);
        // The canvas paints the calculator sheet of this criterion.
        const wxImage sheet = RenderCanvas();
        // Every second pixel is sampled in both directions. A pixel counts as inked when its RGB
        // sum is below 384, out of a possible 765. More than 500 inked samples means the sheet is
        // not blank.
        int inked = 0;
        for (int y = 0; y < sheet.GetHeight(); y += 2)
            for (int x = 0; x < sheet.GetWidth(); x += 2)
                inked += sheet.GetRed(x, y) + sheet.GetGreen(x, y) + sheet.GetBlue(x, y) < 384;
        EXPECT_GT(inked, 500) << context;
        sheets.push_back(sheet);
        // While the calculator is shown, the printout is one page of this view, with file 0.
        EXPECT_EQ(m_PrinterNumPages, 1);
        EXPECT_EQ(m_PrinterPageCanvas[1].view, VIEW_CRITERIA_CALCULATOR);
        EXPECT_EQ(m_PrinterPageCanvas[1].file, 0);
        // Exactly these tools and menu items are enabled while the calculator is shown, and every
        // other entry in kTools and kMenuItems is disabled.
        const std::set<int> tools = {1019, 1021, 1024, 1025};
        const std::set<int> items = {1002, 1006, 1007, 1008};
        for (int tool : kTools)
            EXPECT_EQ(ToolEnabled(tool), tools.count(tool) == 1) << context << " tool " << tool;
        for (int item : kMenuItems)
            EXPECT_EQ(MenuEnabled(item), items.count(item) == 1) << context << " menu " << item;
        CloseView();
        EXPECT_EQ(m_CtrlCanvas, VIEW_NONE);
        EXPECT_TRUE(MenuEnabled(c.menuId)) << "Close offers the submenu again";
    }
    // Five criteria, five different sheets.
    for (size_t a = 0; a < sheets.size(); ++a)
        for (size_t b = a + 1; b < sheets.size(); ++b)
            EXPECT_FALSE(sheets[a].GetSize() == sheets[b].GetSize() &&
                         std::equal(sheets[a].GetData(),
                                    sheets[a].GetData() + 3 * sheets[a].GetWidth() * sheets[a].GetHeight(),
                                    sheets[b].GetData()))
                << kMenuCases[a].title << " and " << kMenuCases[b].title;
}

TEST(CriteriaDialog, FrequencyIsBroughtIntoTheCriterionsRange)
{
    RestartProgram();
    struct Case {
        int code;
        const char* typed;
        int stored;
    };
    // The typed value is brought into the criterion's range. For code 1 (range 2 to 200), "300"
    // gives 200 and "" gives 2. For code 8 (4 to 200), "1" and "-7" give 4. For code 2 (1 to 120),
    // "0" gives 1 and "75abc" gives 75. For code 11, "x12" has no leading number and gives 1. For
    // code 6 (1 to 100), the huge number gives 100. Values on a limit stay as typed.
    const Case cases[] = {
        {1, "300", 200}, {8, "1", 4},    {2, "0", 1},       {2, "75abc", 75}, {1, "", 2},
        {11, "x12", 1},  {6, " +20", 20}, {8, "-7", 4},     {6, "99999999999999", 100},
        {2, "120", 120}, {1, "200", 200}, {11, "5", 5},
    };
    for (const Case& c : cases) {
        m_FilterFrequency = c.code;
        {
            // The dialog lives in its own block, so it is destroyed before the check.
            CriteriaDialog dialog(&Frame());
            Only<wxSpinCtrl>(dialog)->SetValue(wxString(c.typed));
            Press(dialog, wxID_OK);
        }
        EXPECT_EQ(m_StartFFT, c.stored) << "criterion " << c.code << " typed '" << c.typed << "'";
        // OK opens the calculator view, so each case closes it before the next.
        CloseView();
    }
}

TEST(CriteriaDialog, WithoutStructureClassesTheDialogIsShorter)
{
    Frame();
    m_FilterFrequency = CRIT_DIN_4150;
    CriteriaDialog withTypes(&Frame());
    m_FilterFrequency = CRIT_USBM;
    CriteriaDialog without(&Frame());
    const int radioHeight = Only<wxRadioBox>(withTypes)->GetSize().GetHeight();
    // The dialog without classes is shorter by at least the radio box's height, so the hidden box
    // takes no space.
    EXPECT_GE(withTypes.GetSize().GetHeight() - without.GetSize().GetHeight(), radioHeight);
}

TEST(CriteriaDialog, AnotherCodeGetsNoTitleHiddenTypesAndTheWholeRange)
{
    Frame();
    // Code 3 is not in the menu table. It gets an empty title, a hidden box that still holds the
    // type labels, and a range of 1 to 250.
    m_FilterFrequency = 3;
    CriteriaDialog dialog(&Frame());
    EXPECT_EQ(Texts(dialog).at(0)->GetLabel(), "");
    wxRadioBox* box = Only<wxRadioBox>(dialog);
    EXPECT_FALSE(box->IsShown());
    for (int item = 0; item < 3; ++item)
        EXPECT_EQ(box->GetString(item), kTypes[item]);
    EXPECT_EQ(Only<wxSpinCtrl>(dialog)->GetMin(), 1);
    EXPECT_EQ(Only<wxSpinCtrl>(dialog)->GetMax(), 250);
}

TEST(CriteriaDialog, CancelLeavesEverythingButTheCriterionCode)
{
    RestartProgram();
    // These starting values differ from anything OK would store, so any write by the dialog would
    // show.
    m_TypeFilter = 0;
    m_StartFFT = 7;
    m_PrinterNumPages = 0;
    const int pagesBefore = m_PrinterPageCanvas[1].view;
    // Cancel, then the close box.
    for (const bool cancelButton : {true, false}) {
        DialogScript script;
        script.Then([&](wxDialog& dialog) {
            Only<wxRadioBox>(dialog)->SetSelection(2);
            if (cancelButton)
                Press(dialog, wxID_CANCEL);
            else
                dialog.Close();   // the close box
            EXPECT_FALSE(dialog.IsModal());
        });
        Choose(1012);
        EXPECT_EQ(script.ActionsRun(), 1);
        // The menu command has already stored the criterion code, so that is the only change that
        // Cancel or the close box leaves behind.
        EXPECT_EQ(m_FilterFrequency, CRIT_UNE_22381);
        EXPECT_EQ(m_TypeFilter, 0);
        EXPECT_EQ(m_StartFFT, 7);
        EXPECT_EQ(m_CtrlCanvas, VIEW_NONE);
        EXPECT_EQ(m_PrinterNumPages, 0);
        EXPECT_EQ(m_PrinterPageCanvas[1].view, pagesBefore);
        EXPECT_TRUE(MenuEnabled(1012));
        EXPECT_TRUE(ToolEnabled(1020));
    }
}

TEST(CriteriaDialog, CaptionsFollowTheLanguageAndTheNamesDoNot)
{
    Frame();
    EnglishAfterwards english;
    for (int language = 0; language < LANG_COUNT; ++language) {
        Languages texts;
        // This local catalogue supplies the expected captions for each language, while the
        // standards' names stay as literals in every language.
        texts.ChangeLanguage(language);
        for (int code : {CRIT_UNE_22381, CRIT_SNI_7571}) {
            m_FilterFrequency = code;
            CriteriaDialog dialog(&Frame());
            const std::string context =
                "language " + std::to_string(language) + " code " + std::to_string(code);
            EXPECT_EQ(Texts(dialog).at(0)->GetLabel(),
                      code == CRIT_SNI_7571 ? "SNI 7571" : "UNE 22-381/93");
            EXPECT_EQ(Texts(dialog).at(1)->GetLabel(), texts.GetString(33)) << context;
            wxRadioBox* box = Only<wxRadioBox>(dialog);
            EXPECT_EQ(box->GetLabel(), texts.GetString(340)) << context;
            if (code == CRIT_SNI_7571)
                EXPECT_EQ(ShownItems(*box), kClasses) << context;
            else
                EXPECT_EQ(box->GetString(2), texts.GetString(341) + "3") << context;
        }
    }
}

TEST(CriteriaDialog, TheCalculatorFollowsTheWindowsSize)
{
    RestartProgram();
    DialogScript script;
    script.Then([](wxDialog& dialog) { Press(dialog, wxID_OK); });
    Choose(1015);
    ASSERT_NE(canvas, nullptr);
    const wxSize before = Frame().GetClientSize();
    // The client area shrinks by 100 x 80. After pumping, the canvas must again fill the client
    // area and the scale must match its new width. For example, a width of 1050 gives 0.5.
    Frame().SetClientSize(before.GetWidth() - 100, before.GetHeight() - 80);
    Pump(150);
    EXPECT_EQ(canvas->GetRect(), wxRect(wxPoint(0, 0), Frame().GetClientSize()));
    EXPECT_NEAR(m_Scale, canvas->GetClientSize().GetWidth() / 2100.0, 0.01);
    // The size is restored and the view closed, so later tests see the original frame.
    Frame().SetClientSize(before);
    CloseView();
}
