// Which tools, menu items and panel controls each bit of the two enabling
// masks reaches, and the read-out grid.
#include "catalogue/languages.h"
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <set>

using namespace app_test;

namespace {

// Each tool in kTools and each menu item in kMenuItems must be enabled exactly when it appears in
// the given set; the context string labels any failure.
void ExpectEnabledExactly(const std::set<int>& tools, const std::set<int>& menuItems,
                          const std::string& context)
{
    for (int tool : kTools)
        EXPECT_EQ(ToolEnabled(tool), tools.count(tool) == 1) << context << ": tool " << tool;
    for (int item : kMenuItems)
        EXPECT_EQ(MenuEnabled(item), menuItems.count(item) == 1) << context << ": menu " << item;
}

// Panel controls in the order of their bits; -1 for bits without a control.
// The any-id check boxes are named by their place among the panel's boxes.
constexpr int kWaveBox = -10;
// Keys at or below kWaveBox pick check boxes by place: -10 gives box 7, -11 gives box 8 and -12
// gives box 9.
constexpr int kMath1Box = -11;
constexpr int kMath2Box = -12;

wxWindow* PanelControl(int key)
{
    // Keys that are not box keys are window ids, looked up with ControlById.
    if (key <= kWaveBox) {
        const std::vector<wxCheckBox*> boxes = AnalysisCheckBoxes();
        return boxes.at(7 + (kWaveBox - key));
    }
    return ControlById(key);
}

struct PanelBitCase {
    int bit;
    int control;   // window id, a box key, or 0 for none
    int tipId;     // 0: none
};

// Bits 27 to 30 have no entry, and bit 26 maps to no control. Bits 31 to 33 reach controls, which
// is why masks below are built in PanelButtonsMask.
const PanelBitCase kPanelBitCases[] = {
    {0, 1033, 0},     {1, 1034, 200},   {2, 1035, 0},     {3, 1036, 0},    {4, 1037, 201},
    {5, 1040, 204},   {6, 1039, 203},   {7, 1038, 202},   {8, 1041, 0},    {9, 1042, 0},
    {10, 1043, 0},    {11, 1044, 0},    {12, 1045, 0},    {13, 1046, 0},   {14, 1047, 0},
    {15, kWaveBox, 0}, {16, kMath1Box, 0}, {17, 1049, 205}, {18, 1050, 206}, {19, 1051, 207},
    {20, 1052, 208},  {21, 1053, 0},    {22, 1055, 209},  {23, 1056, 210}, {24, 1057, 211},
    {25, 1058, 0},    {26, 0, 0},       {31, 1054, 0},    {32, 1059, 0},   {33, kMath2Box, 0},
};

std::vector<int> AllPanelControls()
{
    // Collects every control in the table, skipping the 0 of bit 26, so each check can cover the
    // whole panel.
    std::vector<int> controls;
    for (const PanelBitCase& c : kPanelBitCases)
        if (c.control != 0)
            controls.push_back(c.control);
    return controls;
}

}  // namespace

TEST(Enabling, StartStateOffersOnlyTheWaysOutOfIt)
{
    RestartProgram();
    ExpectEnabledExactly({1019, 1020, 1022, 1023, 1028},
                         {1001, 1003, 1004, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015,
                          1016, 1017},
                         "start");
    EXPECT_FALSE(ControlById(GUIFrame::ID_COMBO_FFT)->IsThisEnabled());
    EXPECT_FALSE(ControlById(GUIFrame::ID_SLIDER_FFT)->IsThisEnabled());
    // A tool's short help is checked on tool 1026 even though that tool is disabled at start.
    EXPECT_EQ(Frame().GetToolBar()->GetToolShortHelp(1026), Languages().GetString(65));
    EXPECT_EQ(Frame().GetToolBar()->GetToolShortHelp(1019), Languages().GetString(34));
}

TEST(Enabling, EachButtonsBitReachesItsToolAndMenuItem)
{
    struct Case {
        int bit;
        int tool;   // 0: none
        int menu;   // 0: none
    };
    // Bits 7, 8, 10 and 11 reach only a tool. Bits 12 to 20 reach only a menu item. Bits 21 and 31
    // reach neither.
    const Case cases[] = {
        {0, 1019, 1008}, {1, 1020, 1001}, {2, 1021, 1002}, {3, 1022, 1003}, {4, 1023, 1004},
        {5, 1024, 1006}, {6, 1025, 1007}, {7, 1026, 0},    {8, 1027, 0},    {9, 1028, 1010},
        {10, 1029, 0},   {11, 1030, 0},   {12, 0, 1005},   {13, 0, 1009},   {14, 0, 1016},
        {15, 0, 1011},   {16, 0, 1012},   {17, 0, 1013},   {18, 0, 1014},   {19, 0, 1017},
        {20, 0, 1015},   {21, 0, 0},      {31, 0, 0},
    };
    for (const Case& c : cases) {
        // Each bit is sent alone with the reset flag. The exact check then expects only that bit's
        // tool and menu item to be enabled.
        Frame().Enable_Buttons(static_cast<int>(1u << c.bit), true);
        std::set<int> tools, menus;
        if (c.tool != 0)
            tools.insert(c.tool);
        if (c.menu != 0)
            menus.insert(c.menu);
        ExpectEnabledExactly(tools, menus, "bit " + std::to_string(c.bit));
    }
    Frame().Enable_Buttons(0, true);
    ExpectEnabledExactly({}, {}, "mask 0 with reset");

    // The tool bar's two controls follow their tools.
    Frame().Enable_Buttons(0xC00, false);
    EXPECT_TRUE(ControlById(GUIFrame::ID_COMBO_FFT)->IsThisEnabled());
    EXPECT_TRUE(ControlById(GUIFrame::ID_SLIDER_FFT)->IsThisEnabled());
}

TEST(Enabling, ButtonsBitsToggleAndMenuItemsFollowTheirTools)
{
    Frame().Enable_Buttons(0, true);
    // The menu item is set against its tool's state. The toggle below turns tool 1019 on, and the
    // item ends up enabled with it.
    Frame().GetMenuBar()->Enable(1008, true);   // out of line with its tool
    Frame().Enable_Buttons(0x1, false);
    EXPECT_TRUE(ToolEnabled(1019));
    EXPECT_TRUE(MenuEnabled(1008));
    Frame().GetMenuBar()->Enable(1008, false);
    // With the item now disabled and the tool on, the toggle turns the tool off, and the item ends
    // up off too: it takes the tool's new state.
    Frame().Enable_Buttons(0x1, false);
    EXPECT_FALSE(ToolEnabled(1019));
    EXPECT_FALSE(MenuEnabled(1008));

    const bool about = MenuEnabled(1017);
    // Bit 19 reaches only menu item 1017, so this toggles the item itself; two toggles leave it as
    // it was.
    Frame().Enable_Buttons(0x80000, false);
    EXPECT_NE(MenuEnabled(1017), about);
    Frame().Enable_Buttons(0x80000, false);
    EXPECT_EQ(MenuEnabled(1017), about);

    // The closing mask gives the start state back.
    Frame().Enable_Buttons(0x1FE21B, true);
    ExpectEnabledExactly({1019, 1020, 1022, 1023, 1028},
                         {1001, 1003, 1004, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015,
                          1016, 1017},
                         "closing mask");
}

TEST(Enabling, EachPanelBitReachesItsControlAndTip)
{
    const std::vector<int> controls = AllPanelControls();
    for (const PanelBitCase& c : kPanelBitCases) {
        // Shifting in PanelButtonsMask instead of int lets bits 31 to 33 be built without an int
        // shift.
        Frame().Enable_Panel_Analisys_Buttons(PanelButtonsMask{1} << c.bit, true);
        for (int control : controls)
            EXPECT_EQ(PanelControl(control)->IsThisEnabled(), control == c.control)
                << "bit " << c.bit << ", control " << control;
        if (c.tipId != 0) {
            EXPECT_EQ(PanelControl(c.control)->GetToolTipText(), Languages().GetString(c.tipId))
                << "bit " << c.bit;
        }
    }
    // Bits above 33 reach nothing.
    Frame().Enable_Panel_Analisys_Buttons(~((PanelButtonsMask{1} << 34) - 1), true);
    for (int control : controls)
        EXPECT_FALSE(PanelControl(control)->IsThisEnabled()) << control;
}

TEST(Enabling, PanelBitsToggleExceptZoomInAndNavigationWhichEndEnabled)
{
    Frame().Enable_Panel_Analisys_Buttons(0xFF, true);
    // Bits 0 to 7 are set with the reset, then toggled again. Controls 1033 to 1035 end disabled,
    // while those of bits 3 to 7 are expected to end enabled.
    Frame().Enable_Panel_Analisys_Buttons(0xFF, false);
    for (int id : {1033, 1034, 1035})
        EXPECT_FALSE(ControlById(id)->IsThisEnabled()) << id;
    for (int id : {1036, 1037, 1038, 1039, 1040})
        EXPECT_TRUE(ControlById(id)->IsThisEnabled()) << id;

    // The tip of the zoom-area button is set even when the toggle disables it.
    ControlById(1034)->UnsetToolTip();
    Frame().Enable_Panel_Analisys_Buttons(0x2, false);
    EXPECT_TRUE(ControlById(1034)->IsThisEnabled());
    Frame().Enable_Panel_Analisys_Buttons(0x2, false);
    EXPECT_FALSE(ControlById(1034)->IsThisEnabled());
    EXPECT_EQ(ToolTipOf(1034), Languages().GetString(200));

    // Enable_ZoomArea_Button sets control 1034 directly, without toggling.
    Frame().Enable_ZoomArea_Button(true);
    EXPECT_TRUE(ControlById(1034)->IsThisEnabled());
    Frame().Enable_ZoomArea_Button(false);
    EXPECT_FALSE(ControlById(1034)->IsThisEnabled());
}

TEST(Enabling, DataBoxShowsItsTitleAlwaysAndItsLinesByBit)
{
    m_Txt_Data = "Window";
    m_Txt_Data1 = "Start: 0 ms";
    m_Txt_Data2 = "End: 4000 ms";
    m_Txt_Data3 = "Mark 1: -";
    m_Txt_Data4 = "Mark 2: -";
    // The title always takes m_Txt_Data. Each of the four lines takes its text only when its bit
    // is in the mask.
    Frame().Enable_Panel_Analisys_Buttons(PanelButtons::DataTexts, false);
    const int lines[] = {1060, 1061, 1062, 1063};
    const wxString texts[] = {m_Txt_Data1, m_Txt_Data2, m_Txt_Data3, m_Txt_Data4};
    EXPECT_EQ(DataTitle()->GetLabel(), "Window");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ControlById(lines[i])->GetLabel(), texts[i]);

    m_Txt_Data = "";
    m_Txt_Data1 = "changed";
    Frame().Enable_Panel_Analisys_Buttons(0, false);
    EXPECT_EQ(DataTitle()->GetLabel(), "");
    EXPECT_EQ(ControlById(1060)->GetLabel(), "Start: 0 ms");

    m_Txt_Data = "T";
    Frame().Enable_Panel_Analisys_Buttons(PanelButtons::DataLine2, true);
    EXPECT_EQ(DataTitle()->GetLabel(), "T");
    EXPECT_EQ(ControlById(1060)->GetLabel(), "");
    EXPECT_EQ(ControlById(1061)->GetLabel(), "End: 4000 ms");
    EXPECT_EQ(ControlById(1062)->GetLabel(), "");
    // The globals are cleared so later tests start with an empty data box.
    m_Txt_Data.clear();
    m_Txt_Data1.clear();
    m_Txt_Data2.clear();
    m_Txt_Data3.clear();
    m_Txt_Data4.clear();
}

TEST(Enabling, InformationGridShowsTheReadOutsOfTheShownChannels)
{
    // Saves the record-kind flags and the shown flags, and restores them when the test ends, even
    // after a failed assertion.
    struct KindGuard {
        bool kbfLong = m_SISIsKBfLong, kbfShort = m_SISIsKBfShort;
        bool shown[kMaxChannels];
        KindGuard() { std::copy(m_IsChShow, m_IsChShow + kMaxChannels, shown); }
        ~KindGuard()
        {
            m_SISIsKBfLong = kbfLong;
            m_SISIsKBfShort = kbfShort;
            std::copy(shown, shown + kMaxChannels, m_IsChShow);
        }
    } guard;
    for (int i = 0; i < kMaxChannels; ++i) {
        m_PanelInfoLine1[i] = wxString::Format("a%d", i);
        m_PanelInfoLine2[i] = wxString::Format("b%d", i);
        // Channel 3 is hidden, so its column should show "-" while the kind flags are both false.
        m_IsChShow[i] = i != 3;
    }
    m_PanelInfoLegend1 = "Wave";
    m_PanelInfoLegend2 = "Math";
    m_SISIsKBfLong = false;
    m_SISIsKBfShort = false;
    Frame().UpdatePanelInfoText();
    // Built by the first read-out if no record has been shown yet.
    wxGrid* grid = InformationGrid();
    EXPECT_EQ(grid->GetRowLabelValue(0), "Wave");
    EXPECT_EQ(grid->GetRowLabelValue(1), "Math");
    EXPECT_EQ(grid->GetCellValue(0, 2), "a2");
    EXPECT_EQ(grid->GetCellValue(1, 2), "b2");
    EXPECT_EQ(grid->GetCellValue(0, 3), "-");
    EXPECT_EQ(grid->GetCellValue(1, 3), "-");

    // With the short flag set, the column labels switch to V(t) and KBf(t) per channel.
    m_SISIsKBfShort = true;
    Frame().UpdatePanelInfoText();
    const char* const columns[] = {"Ch1.V(t)", "Ch2.V(t)", "Ch3.V(t)", "Ch1.KBf(t)",
                                   "Ch2.KBf(t)", "Ch3.KBf(t)", "-"};
    for (int c = 0; c < kMaxChannels; ++c)
        EXPECT_EQ(grid->GetColLabelValue(c), columns[c]);
    EXPECT_EQ(grid->GetCellValue(0, 3), "a3");   // shown flags do not count here
    EXPECT_EQ(grid->GetCellValue(1, 6), "-");

    m_SISIsKBfShort = false;
    // With the long flag set, the row labels are fixed names and no longer the legends set above.
    m_SISIsKBfLong = true;
    Frame().UpdatePanelInfoText();
    EXPECT_EQ(grid->GetRowLabelValue(0), "V(t)");
    EXPECT_EQ(grid->GetRowLabelValue(1), "KBf(t)");
}

TEST(Enabling, ServicesReachTheStatusBarAndTheBrowserTable)
{
    RestartProgram();
    Frame().SetStatusField("cursor", 1);
    EXPECT_EQ(StatusField(1), "cursor");
    m_app->SetStatusField("result", 2);
    EXPECT_EQ(StatusField(2), "result");
    // Field 7 is out of range and is expected to be ignored without error.
    m_app->SetStatusField("nowhere", 7);   // no such field: nothing happens

    wxString text = "stale";
    // With no browser table, the call is expected to return 0 and clear the text it was handed.
    EXPECT_EQ(Frame().GetGridSummaryValues(0, 0, text), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(Frame().GetCanvasParent(), &Frame());
    // The canvas area is expected to cover the frame's whole client size.
    EXPECT_EQ(Frame().GetCanvasArea().GetSize(), Frame().GetClientSize());
}
