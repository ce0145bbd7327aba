// The configuration dialog: its layout, the settings it shows in each
// language, what OK stores and Cancel drops, and its choosers.
#include "catalogue/languages.h"
#include "dialogs/config_dialog.h"
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"
#include "tests/dialogs/dialog_fixture.h"

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/colordlg.h>
#include <wx/combobox.h>
#include <wx/fontdlg.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <map>
#include <typeinfo>

using namespace app_test;

namespace {

// Every setting the dialog may touch, and the globals it must not.
struct Settings {
    int lang, dateFormat, criteria, typeFreq, freqRange, reports, scale, offsetX, offsetY;
    int fontScreen, fontPrinter;
    bool showRec, showMath, linAxis, vsum;
    wxString company1, company2, logoPath, font;
    wxSize logoSize;
    std::vector<wxColour> colours;
    // ip, lastSerial and dir are globals the dialog must leave alone, so comparing them catches
    // any write to them.
    int ip[4];
    int lastSerial;
    wxString dir;

    // Snapshots the globals. The font is kept as its native description, the logo by its size
    // only, and the first kColourCount colours of m_Conf_Colors.
    static Settings Now()
    {
        Settings s{m_Conf_Lang, m_Conf_DateFormat, m_Conf_Criteria, m_Conf_TypeFreq,
                   m_Conf_FreqRange, m_Conf_PrintReports, m_Conf_ScalePrinter, m_Conf_OffsetX,
                   m_Conf_OffsetY, m_Conf_FontScScreen, m_Conf_FontScPrinter, m_Conf_ShowRec,
                   m_Conf_ShowMath, m_Conf_LinFreqAxis, m_Conf_Show_VSum, m_Conf_Company1,
                   m_Conf_Company2, m_Conf_PathToLogo, m_Conf_Font.GetNativeFontInfoDesc(),
                   m_Conf_CompanyBmp.GetSize(), {}, {m_IP[0], m_IP[1], m_IP[2], m_IP[3]},
                   m_LastSerialNum, m_Dir};
        s.colours.assign(m_Conf_Colors, m_Conf_Colors + kColourCount);
        return s;
    }
    // Compares every member. With EXPECT_TRUE, a failure only says that some setting differs, not
    // which one.
    bool operator==(const Settings& o) const
    {
        return lang == o.lang && dateFormat == o.dateFormat && criteria == o.criteria &&
               typeFreq == o.typeFreq && freqRange == o.freqRange && reports == o.reports &&
               scale == o.scale && offsetX == o.offsetX && offsetY == o.offsetY &&
               fontScreen == o.fontScreen && fontPrinter == o.fontPrinter &&
               showRec == o.showRec && showMath == o.showMath && linAxis == o.linAxis &&
               vsum == o.vsum && company1 == o.company1 && company2 == o.company2 &&
               logoPath == o.logoPath && font == o.font && logoSize == o.logoSize &&
               colours == o.colours && std::equal(ip, ip + 4, o.ip) &&
               lastSerial == o.lastSerial && dir == o.dir;
    }
};

// Finds a child by id and casts it. On a wrong type or a missing window, it records a failure
// naming the id and type and returns nullptr.
template <class Control>
Control* Get(wxWindow& dialog, int id)
{
    Control* control = dynamic_cast<Control*>(dialog.FindWindow(id));
    EXPECT_NE(control, nullptr) << "id " << id << " is not a " << typeid(Control).name();
    return control;
}


std::vector<wxString> Items(wxComboBox* combo)
{
    std::vector<wxString> items;
    for (unsigned int i = 0; i < combo->GetCount(); ++i)
        items.push_back(combo->GetString(i));
    return items;
}

// Each test starts from the defaults and leaves them behind.
class ConfigDialogTest : public ::testing::Test {
protected:
    // RestartProgram on both sides puts every global back to its default, so no test sees
    // another's edits.
    void SetUp() override { RestartProgram(); }
    void TearDown() override { RestartProgram(); }
};

// Kinds of the layout's controls by id.
enum Kind { TEXT, COMBO, FIELD, PICTURE_BUTTON, PICTURE, CHECK, SPIN, BUTTON };
// Ids 1119 to 1125 are check boxes, and the even ids 1142 to 1152 are the six colour buttons. The
// map lists the other non-text controls, and any remaining id in 1107..1167 must be static text.
Kind KindOf(int id)
{
    static const std::map<int, Kind> kinds = {
        {1109, COMBO}, {1111, COMBO}, {1156, COMBO}, {1160, COMBO}, {1162, COMBO}, {1164, COMBO},
        {1113, FIELD}, {1114, FIELD}, {1115, PICTURE_BUTTON}, {1116, PICTURE_BUTTON},
        {1134, PICTURE_BUTTON}, {1117, PICTURE}, {1128, SPIN}, {1130, SPIN}, {1132, SPIN},
        {1138, SPIN}, {1140, SPIN}, {1157, CHECK}, {1166, CHECK}, {1167, CHECK},
    };
    if (id >= 1119 && id <= 1125)
        return CHECK;
    if (id >= 1142 && id <= 1152 && id % 2 == 0)
        return BUTTON;
    const auto it = kinds.find(id);
    return it != kinds.end() ? it->second : TEXT;
}

// A plain button must not be a wxBitmapButton, which also derives from wxButton. A null window
// matches no kind, since each dynamic_cast of it yields null.
bool IsKind(wxWindow* window, Kind kind)
{
    switch (kind) {
    case TEXT: return dynamic_cast<wxStaticText*>(window) != nullptr;
    case COMBO: return dynamic_cast<wxComboBox*>(window) != nullptr;
    case FIELD: return dynamic_cast<wxTextCtrl*>(window) != nullptr;
    case PICTURE_BUTTON: return dynamic_cast<wxBitmapButton*>(window) != nullptr;
    case PICTURE: return dynamic_cast<wxStaticBitmap*>(window) != nullptr;
    case CHECK: return dynamic_cast<wxCheckBox*>(window) != nullptr;
    case SPIN: return dynamic_cast<wxSpinCtrl*>(window) != nullptr;
    case BUTTON:
        return dynamic_cast<wxButton*>(window) != nullptr &&
               dynamic_cast<wxBitmapButton*>(window) == nullptr;
    }
    return false;
}

// The GTK chooser reads its answer back from its widget after the modal
// call: a colour chosen for it must reach the widget.
struct ColourDialogAccess : wxColourDialog {
    using wxColourDialog::ColourDataToDialog;
};

// Sets the colour in the chooser's data, then pushes it into the widget through
// ColourDataToDialog. The derived struct makes that protected member reachable as a member
// pointer.
void ChooseColour(wxColourDialog& chooser, const wxColour& colour)
{
    chooser.GetColourData().SetColour(colour);
    void (wxColourDialog::*toDialog)() = &ColourDialogAccess::ColourDataToDialog;
    (chooser.*toDialog)();
}

// Counts ids over all descendants recursively, so a control created twice under different parents
// shows a count of 2.
void CountIds(wxWindow* window, std::map<int, int>& counts)
{
    for (wxWindow* child : window->GetChildren()) {
        ++counts[child->GetId()];
        CountIds(child, counts);
    }
}

}  // namespace

// Builds the bare layout class without the dialog's set-up. Every id from 1107 to 1167 must occur
// once and be of its kind. Combos start with no selection, and the four whose items come from the
// catalogue are empty. The layout opens on tab 4, while ConfigDialog opens on tab 0.
TEST_F(ConfigDialogTest, LayoutAloneHasEveryControlWithItsKindRangeAndStartingValue)
{
    ConfigDialogFunc layout(&Frame(), wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_DIALOG_STYLE);
    std::map<int, int> counts;
    CountIds(&layout, counts);
    for (int id = 1107; id <= 1167; ++id) {
        EXPECT_EQ(counts[id], 1) << "id " << id;
        EXPECT_TRUE(IsKind(layout.FindWindow(id), KindOf(id))) << "id " << id;
    }
    wxNotebook* notebook = NotebookOf(layout);
    ASSERT_NE(notebook, nullptr);
    ASSERT_EQ(notebook->GetPageCount(), 5u);
    EXPECT_EQ(notebook->GetSelection(), 4);
    const char* const tabs[] = {"GENERAL", "Printer", "TEXT", "COLORS", "PREVENTION CRITERIA"};
    for (int page = 0; page < 5; ++page)
        EXPECT_EQ(notebook->GetPageText(page), tabs[page]);

    EXPECT_EQ(Items(Get<wxComboBox>(layout, 1111)),
              (std::vector<wxString>{"dd-mm-yy", "yy-mm-dd", "mm-dd-yy"}));
    EXPECT_EQ(Items(Get<wxComboBox>(layout, 1162)), (std::vector<wxString>{"0-256 Hz", "0-512 Hz"}));
    for (int id : {1109, 1111, 1156, 1160, 1162, 1164}) {
        EXPECT_EQ(Get<wxComboBox>(layout, id)->GetSelection(), wxNOT_FOUND) << id;
        EXPECT_TRUE(Get<wxComboBox>(layout, id)->HasFlag(wxCB_READONLY)) << id;
    }
    for (int id : {1109, 1156, 1160, 1164})
        EXPECT_EQ(Get<wxComboBox>(layout, id)->GetCount(), 0u) << id;

    struct SpinCase {
        int id, lowest, highest, initial;
    };
    // Printer scale runs 20..120 from 100, both offsets -100..100 from 0, and both font scales
    // 30..150 from 100.
    for (const SpinCase& s : {SpinCase{1128, 20, 120, 100}, SpinCase{1130, -100, 100, 0},
                              SpinCase{1132, -100, 100, 0}, SpinCase{1138, 30, 150, 100},
                              SpinCase{1140, 30, 150, 100}}) {
        wxSpinCtrl* spin = Get<wxSpinCtrl>(layout, s.id);
        EXPECT_EQ(spin->GetMin(), s.lowest) << s.id;
        EXPECT_EQ(spin->GetMax(), s.highest) << s.id;
        EXPECT_EQ(spin->GetValue(), s.initial) << s.id;
        EXPECT_GE(spin->GetSize().GetWidth(), 60) << s.id;
    }
    // Only the first report box, 1119, starts checked.
    for (int id = 1119; id <= 1125; ++id)
        EXPECT_EQ(Get<wxCheckBox>(layout, id)->GetValue(), id == 1119) << id;
    EXPECT_TRUE(Get<wxCheckBox>(layout, 1157)->GetValue());
    EXPECT_FALSE(Get<wxCheckBox>(layout, 1166)->GetValue());
    EXPECT_TRUE(Get<wxCheckBox>(layout, 1167)->GetValue());
    EXPECT_EQ(Get<wxCheckBox>(layout, 1123)->GetLabel(), "d(t)");
    EXPECT_EQ(Get<wxStaticBitmap>(layout, 1117)->GetSize(), wxSize(150, 120));
    for (int id = 1142; id <= 1152; id += 2)
        EXPECT_EQ(Get<wxButton>(layout, id)->GetSize(), wxSize(50, 30)) << id;
    EXPECT_EQ(Get<wxBitmapButton>(layout, 1115)->GetBitmap().GetSize(), wxSize(48, 48));
    EXPECT_EQ(Get<wxBitmapButton>(layout, 1116)->GetBitmap().GetSize(), wxSize(48, 48));
    EXPECT_EQ(Get<wxBitmapButton>(layout, 1134)->GetBitmap().GetSize(), wxSize(64, 64));
    EXPECT_TRUE(Get<wxStaticText>(layout, 1107)->GetFont().GetWeight() == wxFONTWEIGHT_BOLD);
}

// ChangeValue empties the field without sending a text event. Then 26 single-character writes
// through WriteText stop at 25 characters.
TEST_F(ConfigDialogTest, CompanyFieldsTakeTwentyFiveCharactersAsTyped)
{
    ConfigDialog dialog(&Frame());
    wxTextCtrl* field = Get<wxTextCtrl>(dialog, 1113);
    field->SetFocus();
    field->ChangeValue(wxEmptyString);
    for (int k = 0; k < 26; ++k)
        field->WriteText("x");
    EXPECT_EQ(field->GetValue().length(), 25u);
}

// For each language, every caption listed as a pair of control id and catalogue number must equal
// that catalogue text. The language list shows each name in its own language whatever the active
// one. Criteria items 9 and 11 are the same fixed names in all languages, while item 0 and the
// type items 100 to 104 come from the catalogue.
TEST_F(ConfigDialogTest, CaptionsListsAndTabsComeFromTheCatalogueInEachLanguage)
{
    EnglishAfterwards english;
    const std::pair<int, int> captions[] = {
        {1107, 74}, {1108, 75}, {1110, 76}, {1112, 77}, {1118, 78}, {1126, 82}, {1127, 83},
        {1133, 73}, {1136, 83}, {1137, 84}, {1139, 85}, {1141, 72}, {1143, 86}, {1145, 87},
        {1147, 88}, {1149, 89}, {1151, 90}, {1153, 91}, {1154, 60}, {1155, 92}, {1158, 33},
        {1159, 93}, {1161, 94}, {1163, 355}, {1165, 95}, {1119, 99}, {1120, 79}, {1121, 80},
        {1122, 81}, {1166, 96}, {1167, 97}, {1157, 358},
    };
    for (int language = 0; language < LANG_COUNT; ++language) {
        Languages texts;
        texts.ChangeLanguage(language);
        ConfigDialog dialog(&Frame());
        const std::string context = "language " + std::to_string(language);
        wxNotebook* notebook = NotebookOf(dialog);
        EXPECT_EQ(notebook->GetSelection(), 0) << context;
        const int tabs[] = {71, 70, 73, 72, 60};
        for (int page = 0; page < 5; ++page)
            EXPECT_EQ(notebook->GetPageText(page), texts.GetString(tabs[page])) << context;
        for (const auto& [id, textId] : captions)
            EXPECT_EQ(dialog.FindWindow(id)->GetLabel(), texts.GetString(textId))
                << context << " id " << id;
        // Fixed captions stay as built.
        EXPECT_EQ(dialog.FindWindow(1129)->GetLabel(), "Offset X");
        EXPECT_EQ(dialog.FindWindow(1125)->GetLabel(), "RMS");
        EXPECT_EQ(dialog.FindWindow(1135)->GetLabel(), "ABCDEF ... abcdef ...");

        EXPECT_EQ(Items(Get<wxComboBox>(dialog, 1109)),
                  (std::vector<wxString>{wxString::FromUTF8("Español"), "English",
                                         wxString::FromUTF8("Português"),
                                         wxString::FromUTF8("Русский"), "Deutsch",
                                         wxString::FromUTF8("Français")}));
        std::vector<wxString> criteria = Items(Get<wxComboBox>(dialog, 1156));
        ASSERT_EQ(criteria.size(), 12u);
        EXPECT_EQ(criteria[0], texts.GetString(98));
        EXPECT_EQ(criteria[9], wxString::FromUTF8("Fonction de Pondération"));
        EXPECT_EQ(criteria[11], "SNI 7571");
        std::vector<wxString> types = Items(Get<wxComboBox>(dialog, 1160));
        ASSERT_EQ(types.size(), 5u);
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(types[k], texts.GetString(100 + k)) << context;
        EXPECT_EQ(Items(Get<wxComboBox>(dialog, 1164)),
                  (std::vector<wxString>{texts.GetString(357), texts.GetString(356)}));
    }
}

// Each control opens on its global. The combos select the stored codes, and REPORT_ACCELERATION
// checks box 1123 alone. ShowRec, ShowMath and Show_VSum appear on 1166, 1167 and 1157. The colour
// buttons 1142 + 2 * index take the stored colours. The company name is longer than 25 characters,
// so OK must not cut it to the typing limit.
TEST_F(ConfigDialogTest, ControlsShowTheSettings)
{
    m_Conf_Lang = LANG_GERMAN;
    m_Conf_DateFormat = DATE_MM_DD_YY;
    m_Conf_Criteria = CRIT_FRENCH_WEIGHTING;
    m_Conf_TypeFreq = FREQ_FFT_ENERGY_50;
    m_Conf_FreqRange = FFT_RANGE_512;
    m_Conf_LinFreqAxis = true;
    m_Conf_PrintReports = REPORT_ACCELERATION;
    m_Conf_ShowRec = true;
    m_Conf_ShowMath = false;
    m_Conf_Show_VSum = false;
    m_Conf_Company1 = "A company name longer than the field's 25";
    m_Conf_Company2 = "Second line";
    m_Conf_ScalePrinter = 75;
    m_Conf_OffsetX = -12;
    m_Conf_OffsetY = 33;
    m_Conf_FontScScreen = 140;
    m_Conf_FontScPrinter = 45;
    m_Conf_Colors[3] = wxColour(12, 34, 56);
    ConfigDialog dialog(&Frame());
    EXPECT_EQ(Get<wxComboBox>(dialog, 1109)->GetSelection(), LANG_GERMAN);
    EXPECT_EQ(Get<wxComboBox>(dialog, 1111)->GetSelection(), DATE_MM_DD_YY);
    EXPECT_EQ(Get<wxComboBox>(dialog, 1156)->GetSelection(), CRIT_FRENCH_WEIGHTING);
    EXPECT_EQ(Get<wxComboBox>(dialog, 1160)->GetSelection(), FREQ_FFT_ENERGY_50);
    EXPECT_EQ(Get<wxComboBox>(dialog, 1162)->GetSelection(), FFT_RANGE_512);
    EXPECT_EQ(Get<wxComboBox>(dialog, 1164)->GetValue(), "Lineal");
    for (int id = 1119; id <= 1125; ++id)
        EXPECT_EQ(Get<wxCheckBox>(dialog, id)->GetValue(), id == 1123) << "only d(t): " << id;
    EXPECT_TRUE(Get<wxCheckBox>(dialog, 1166)->GetValue());
    EXPECT_FALSE(Get<wxCheckBox>(dialog, 1167)->GetValue());
    EXPECT_FALSE(Get<wxCheckBox>(dialog, 1157)->GetValue());
    EXPECT_EQ(Get<wxTextCtrl>(dialog, 1113)->GetValue(), m_Conf_Company1);
    EXPECT_EQ(Get<wxTextCtrl>(dialog, 1114)->GetValue(), "Second line");
    const std::pair<int, int> spins[] = {{1128, 75}, {1130, -12}, {1132, 33}, {1138, 140}, {1140, 45}};
    for (const auto& [id, value] : spins)
        EXPECT_EQ(Get<wxSpinCtrl>(dialog, id)->GetValue(), value) << id;
    for (int index = 0; index < kColourCount; ++index)
        EXPECT_EQ(Get<wxButton>(dialog, 1142 + 2 * index)->GetBackgroundColour(),
                  m_Conf_Colors[index])
            << index;
    EXPECT_EQ(Get<wxStaticBitmap>(dialog, 1117)->GetBitmap().GetSize(), m_Conf_CompanyBmp.GetSize());
    EXPECT_EQ(Get<wxStaticText>(dialog, 1135)->GetFont().GetFaceName(), m_Conf_Font.GetFaceName());
    // A stored text longer than the typing limit comes back whole.
    const wxString longName = m_Conf_Company1;
    Press(dialog, wxID_OK);
    EXPECT_EQ(m_Conf_Company1, longName);
}

// Stored codes with no matching item select item 0, and an unknown language selects English.
TEST_F(ConfigDialogTest, StoredCodesWithoutAnItemShowTheDefaultItem)
{
    m_Conf_DateFormat = 7;
    m_Conf_Criteria = -1;
    m_Conf_TypeFreq = 12;
    m_Conf_FreqRange = 2;
    m_Conf_Lang = 99;
    ConfigDialog dialog(&Frame());
    EXPECT_EQ(Get<wxComboBox>(dialog, 1109)->GetSelection(), LANG_ENGLISH);
    EXPECT_EQ(Get<wxComboBox>(dialog, 1111)->GetSelection(), 0);
    EXPECT_EQ(Get<wxComboBox>(dialog, 1156)->GetSelection(), 0);
    EXPECT_EQ(Get<wxComboBox>(dialog, 1160)->GetSelection(), 0);
    EXPECT_EQ(Get<wxComboBox>(dialog, 1162)->GetSelection(), 0);
}

// OK rewrites every setting from its control, even when nothing was touched. Report bits with no
// check box (0x100 here) are dropped, and out-of-range values come back clamped by the spin
// ranges: 150 becomes 120 and -300 becomes -100. The catalogue still answers in English
// afterwards.
TEST_F(ConfigDialogTest, OkWithoutChangesKeepsTheSettingsButClearsForeignReportBits)
{
    m_Conf_PrintReports = REPORT_ACCELERATION | 0x100;
    m_Conf_ScalePrinter = 150;   // outside the control's range
    m_Conf_OffsetY = -300;
    Settings expected = Settings::Now();
    expected.reports = REPORT_ACCELERATION;
    expected.scale = 120;
    expected.offsetY = -100;
    {
        ConfigDialog dialog(&Frame());
        Press(dialog, wxID_OK);
    }
    EXPECT_TRUE(Settings::Now() == expected);
    EXPECT_EQ(m_Conf_PrintReports, REPORT_ACCELERATION);
    EXPECT_EQ(m_Conf_ScalePrinter, 120);
    EXPECT_EQ(m_Conf_OffsetY, -100);
    EXPECT_EQ(Languages().GetString(62), "Configuration");
}

TEST_F(ConfigDialogTest, OkStoresEveryControlAndCancelNone)
{
    // Spin text is parsed by the control: "150" clamps to 120, "-150" to -100, "7mm" reads as 7,
    // "letters" as the minimum 30 and " 90" as 90, as the expected values below show. Button 1148
    // is colour index 3.
    auto edit = [](wxWindow& dialog) {
        Get<wxComboBox>(dialog, 1111)->SetSelection(1);
        Get<wxComboBox>(dialog, 1156)->SetSelection(9);
        Get<wxComboBox>(dialog, 1160)->SetSelection(4);
        Get<wxComboBox>(dialog, 1162)->SetSelection(1);
        Get<wxComboBox>(dialog, 1164)->SetSelection(0);
        Get<wxTextCtrl>(dialog, 1113)->SetValue("Blasting Ltd");
        Get<wxTextCtrl>(dialog, 1114)->SetValue("");
        for (int id = 1119; id <= 1125; ++id)
            Get<wxCheckBox>(dialog, id)->SetValue(id == 1119 || id == 1121 || id == 1125);
        Get<wxCheckBox>(dialog, 1157)->SetValue(false);
        Get<wxCheckBox>(dialog, 1166)->SetValue(false);
        Get<wxCheckBox>(dialog, 1167)->SetValue(false);
        Get<wxSpinCtrl>(dialog, 1128)->SetValue(wxString("150"));
        Get<wxSpinCtrl>(dialog, 1130)->SetValue(wxString("-150"));
        Get<wxSpinCtrl>(dialog, 1132)->SetValue(wxString("7mm"));
        Get<wxSpinCtrl>(dialog, 1138)->SetValue(wxString("letters"));
        Get<wxSpinCtrl>(dialog, 1140)->SetValue(wxString(" 90"));
        Get<wxButton>(dialog, 1148)->SetBackgroundColour(wxColour(1, 2, 3));
    };
    const Settings before = Settings::Now();
    // Cancel and the close box must both leave every global as it was, even after the same edits.
    for (const bool cancelButton : {true, false}) {
        DialogScript script;
        script.Then([&](wxDialog& dialog) {
            edit(dialog);
            if (cancelButton)
                Press(dialog, wxID_CANCEL);
            else
                dialog.Close();   // the close box
            EXPECT_FALSE(dialog.IsModal());
        });
        Choose(1010);
        EXPECT_EQ(script.ActionsRun(), 1);
        EXPECT_TRUE(Settings::Now() == before) << (cancelButton ? "Cancel" : "close box");
    }

    DialogScript script;
    wxString title;
    script.Then([&](wxDialog& dialog) {
        title = dialog.GetTitle();
        EXPECT_TRUE(dialog.GetIcon().IsOk());
        edit(dialog);
        Press(dialog, wxID_OK);
        EXPECT_FALSE(dialog.IsModal());
    });
    Choose(1028);   // the tool
    EXPECT_EQ(title, "Configuration");
    // Boxes 1119, 1121 and 1125 become the summary, detail and RMS bits. Combo indices are stored
    // as codes, and criteria item 9 is stored as 9.
    Settings expected = before;
    expected.dateFormat = DATE_YY_MM_DD;
    expected.criteria = CRIT_FRENCH_WEIGHTING;
    expected.typeFreq = FREQ_FFT_ENERGY_75;
    expected.freqRange = FFT_RANGE_512;
    expected.linAxis = false;
    expected.company1 = "Blasting Ltd";
    expected.company2 = "";
    expected.reports = REPORT_TEXT_SUMMARY | REPORT_DETAIL | REPORT_RMS;
    expected.vsum = false;
    expected.showRec = false;
    expected.showMath = false;
    expected.scale = 120;
    expected.offsetX = -100;
    expected.offsetY = 7;
    expected.fontScreen = 30;
    expected.fontPrinter = 90;
    expected.colours[3] = wxColour(1, 2, 3);
    EXPECT_TRUE(Settings::Now() == expected);
    EXPECT_EQ(m_Conf_Criteria, 9);
    EXPECT_EQ(m_Conf_Colors[3], wxColour(1, 2, 3));
}

// The first script step picks German and presses OK. The second runs on the next opening, so each
// Choose(1010) uses one step. The new language is stored at once and relabels that next dialog,
// while the menu entry for 1010 keeps its old label.
TEST_F(ConfigDialogTest, ANewLanguageRelabelsTheNextDialogButNotTheMenus)
{
    const wxString menuBefore = MenuLabel(1010);
    DialogScript script;
    script.Then([&](wxDialog& dialog) {
        Get<wxComboBox>(dialog, 1109)->SetSelection(LANG_GERMAN);
        Press(dialog, wxID_OK);
    });
    wxString nextTitle, nextTab;
    script.Then([&](wxDialog& dialog) {
        nextTitle = dialog.GetTitle();
        nextTab = NotebookOf(dialog)->GetPageText(0);
        Press(dialog, wxID_CANCEL);
    });
    Choose(1010);
    EXPECT_EQ(m_Conf_Lang, LANG_GERMAN);
    Choose(1010);
    Languages german;
    EXPECT_EQ(nextTitle, german.GetString(62));
    EXPECT_NE(nextTitle, "Configuration");
    EXPECT_EQ(nextTab, german.GetString(71));
    EXPECT_EQ(MenuLabel(1010), menuBefore);
    // Kept at exit, so the next start is in German.
    RestartKeepingSettings();
    EXPECT_EQ(m_Conf_Lang, LANG_GERMAN);
}

// Item 1 of the axis list stands for m_Conf_LinFreqAxis true and item 0 for false. Each round
// picks the other item, so OK must store the inverse.
TEST_F(ConfigDialogTest, AxisListOpensOnLinealWhenTheSettingIsTrue)
{
    for (const bool lineal : {true, false}) {
        m_Conf_LinFreqAxis = lineal;
        ConfigDialog dialog(&Frame());
        EXPECT_EQ(Get<wxComboBox>(dialog, 1164)->GetSelection(), lineal ? 1 : 0);
        Get<wxComboBox>(dialog, 1164)->SetSelection(lineal ? 0 : 1);
        Press(dialog, wxID_OK);
        EXPECT_EQ(m_Conf_LinFreqAxis, !lineal);
    }
}

// The chooser opens full and on the stored colour each time, not on the colour picked before. A
// pick only recolours its button until OK. Button 1146 is colour index 2 and 1152 is index 5,
// while 1150 keeps index 4's colour.
TEST_F(ConfigDialogTest, ColourChooserStartsFromTheStoredColourAndOnlyOkKeepsIt)
{
    const wxColour stored = m_Conf_Colors[2];
    ConfigDialog dialog(&Frame());
    DialogScript script;
    std::vector<wxColour> offered;
    std::vector<wxString> titles;
    // The hook stands in for each modal chooser the dialog opens. Its returned id is taken as the
    // chooser's answer.
    script.Choosers([&](wxDialog& chooser) {
        auto* colours = dynamic_cast<wxColourDialog*>(&chooser);
        EXPECT_NE(colours, nullptr);
        if (colours == nullptr)
            return static_cast<int>(wxID_CANCEL);
        offered.push_back(colours->GetColourData().GetColour());
        EXPECT_TRUE(colours->GetColourData().GetChooseFull());
        titles.push_back(chooser.GetTitle());
        ChooseColour(*colours, *wxRED);
        return static_cast<int>(wxID_OK);
    });
    Press(dialog, 1146);
    EXPECT_EQ(Get<wxButton>(dialog, 1146)->GetBackgroundColour(), *wxRED);
    EXPECT_EQ(m_Conf_Colors[2], stored) << "only OK stores it";
    Press(dialog, 1146);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0], stored);
    EXPECT_EQ(offered[1], stored) << "not the colour chosen before OK";
    EXPECT_EQ(titles[0], "Colors");
    // Another button recolours only itself.
    Press(dialog, 1152);
    EXPECT_EQ(offered[2], m_Conf_Colors[5]);
    EXPECT_EQ(Get<wxButton>(dialog, 1150)->GetBackgroundColour(), m_Conf_Colors[4]);
    Press(dialog, wxID_OK);
    EXPECT_EQ(m_Conf_Colors[2], *wxRED);
    EXPECT_EQ(m_Conf_Colors[5], *wxRED);
}

// The font chooser opens on the stored face. Only the chosen face is kept: weight, style and
// underline come back normal and the size is 12. Even when the chooser and the dialog are both
// cancelled, the bold 9-point start font returns as normal weight at 12 points.
TEST_F(ConfigDialogTest, FontChooserKeepsOnlyTheFaceAndStaysAfterCancel)
{
    const wxFont chosen(wxFontInfo(20).Family(wxFONTFAMILY_ROMAN).Bold().Italic().Underlined());
    for (const bool confirmed : {true, false}) {
        m_Conf_Font = wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS).Bold());
        const wxString faceBefore = m_Conf_Font.GetFaceName();
        DialogScript script;
        wxString title;
        script.Choosers([&](wxDialog& chooser) {
            auto* fonts = dynamic_cast<wxFontDialog*>(&chooser);
            EXPECT_NE(fonts, nullptr);
            if (fonts == nullptr)
                return static_cast<int>(wxID_CANCEL);
            title = chooser.GetTitle();
            EXPECT_EQ(fonts->GetFontData().GetInitialFont().GetFaceName(), faceBefore);
            fonts->GetFontData().SetChosenFont(chosen);
            return static_cast<int>(confirmed ? wxID_OK : wxID_CANCEL);
        });
        script.Then([&](wxDialog& dialog) {
            Press(dialog, 1134);
            Press(dialog, wxID_CANCEL);
        });
        Choose(1010);
        EXPECT_EQ(title, "Font");
        EXPECT_EQ(m_Conf_Font.GetFaceName(), confirmed ? chosen.GetFaceName() : faceBefore);
        EXPECT_EQ(m_Conf_Font.GetWeight(), wxFONTWEIGHT_NORMAL);
        EXPECT_EQ(m_Conf_Font.GetStyle(), wxFONTSTYLE_NORMAL);
        EXPECT_FALSE(m_Conf_Font.GetUnderlined());
        EXPECT_EQ(m_Conf_Font.GetPointSize(), 12);
    }
}

// Button 1116 deletes the logo at once, emptying the path and leaving a 22 by 22 bitmap.
// Cancelling the dialog afterwards does not bring the logo back.
TEST_F(ConfigDialogTest, DeletedLogoStaysDeletedAfterCancel)
{
    m_Conf_PathToLogo = "/somewhere/firm.bmp";
    m_Conf_CompanyBmp = wxBitmap(60, 40);
    DialogScript script;
    wxSize preview;
    script.Then([&](wxDialog& dialog) {
        Press(dialog, 1116);
        preview = Get<wxStaticBitmap>(dialog, 1117)->GetBitmap().GetSize();
        Press(dialog, wxID_CANCEL);
    });
    Choose(1010);
    EXPECT_TRUE(m_Conf_PathToLogo.empty());
    EXPECT_EQ(m_Conf_CompanyBmp.GetSize(), wxSize(22, 22));
    EXPECT_EQ(preview, wxSize(22, 22));
}
