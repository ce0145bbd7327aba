// The window's skeleton as the logic class finds it: ids, menus, tool bar,
// status bar, captions, start state, top-level sizer and lifetime.
#include "tests/app_layout/layout_probe.h"

namespace {

// ------------------------------------------------------------------ ids

void CountIds(wxWindow* window, std::map<int, int>& counts)
{
    // The frame itself is counted too, under the any-id value it was built with.
    counts[window->GetId()]++;
    for (wxWindow* child : window->GetChildren())
        CountIds(child, counts);
}

// Separators are skipped; a submenu entry is counted under its own id and its items are then
// counted recursively.
void CountMenuIds(wxMenu* menu, std::map<int, int>& counts)
{
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSeparator())
            continue;
        counts[item->GetId()]++;
        if (item->GetSubMenu() != nullptr)
            CountMenuIds(item->GetSubMenu(), counts);
    }
}

// Adds up ids from the window tree, the menus and the tool buttons; every id from 1001 to 1082
// must appear exactly once across all three.
TEST(GuiFrameIds, EveryMainWindowIdIsUsedExactlyOnce)
{
    ProbePtr frame = NewProbe();
    std::map<int, int> counts;
    CountIds(frame.get(), counts);
    for (size_t i = 0; i < frame->m_menubar->GetMenuCount(); ++i)
        CountMenuIds(frame->m_menubar->GetMenu(i), counts);
    // Tools that are controls are skipped here because CountIds already met them as child windows
    // of the tool bar.
    for (size_t pos = 0; pos < frame->m_toolBar->GetToolsCount(); ++pos) {
        const wxToolBarToolBase* tool = frame->m_toolBar->GetToolByPos(static_cast<int>(pos));
        // A control on the tool bar is counted once, as a window.
        if (tool->IsButton())
            counts[tool->GetId()]++;
    }
    // 82 ids; operator[] gives 0 for an id never seen, so a missing id fails as a count of 0.
    for (int id = 1001; id <= 1082; ++id)
        EXPECT_EQ(counts[id], 1) << "id " << id;
    // Nothing of ours strays outside the range: the frame itself takes the
    // any-id value given to the constructor.
    EXPECT_EQ(counts[1000], 0);
    // The ids just outside each end of the range must not be used either.
    EXPECT_EQ(counts[1083], 0);
}

// MenuItem and Tool are checked through the menu bar and tool bar, never through IsKind, whose
// default case answers false for them.
enum class Kind {
    MenuItem,
    Tool,
    ToolBar,
    ComboBox,
    Slider,
    StatusBar,
    Panel,
    PictureButton,
    Button,
    CheckBox,
    StaticText,
    Grid,
    TextCtrl
};

bool IsKind(wxWindow* window, Kind kind)
{
    switch (kind) {
    case Kind::ToolBar:
        return dynamic_cast<wxToolBar*>(window) != nullptr;
    case Kind::ComboBox:
        return dynamic_cast<wxComboBox*>(window) != nullptr;
    case Kind::Slider:
        return dynamic_cast<wxSlider*>(window) != nullptr;
    case Kind::StatusBar:
        return dynamic_cast<wxStatusBar*>(window) != nullptr;
    case Kind::Panel:
        return dynamic_cast<wxPanel*>(window) != nullptr;
    case Kind::PictureButton:
        return dynamic_cast<wxBitmapButton*>(window) != nullptr;
    // wxBitmapButton derives from wxButton, so picture buttons are excluded here to keep them from
    // passing as plain buttons.
    case Kind::Button:
        return dynamic_cast<wxButton*>(window) != nullptr &&
               dynamic_cast<wxBitmapButton*>(window) == nullptr;
    case Kind::CheckBox:
        return dynamic_cast<wxCheckBox*>(window) != nullptr;
    case Kind::StaticText:
        return dynamic_cast<wxStaticText*>(window) != nullptr;
    case Kind::Grid:
        return dynamic_cast<wxGrid*>(window) != nullptr;
    case Kind::TextCtrl:
        return dynamic_cast<wxTextCtrl*>(window) != nullptr;
    default:
        return false;
    }
}

enum class Home { Frame, ToolBar, Analysis, Browser, Regression, Data };

// Gives the expected parent window for a range; the final nullptr covers values outside the enum.
wxWindow* HomeWindow(ProbeFrame& frame, Home home)
{
    switch (home) {
    case Home::Frame:
        return &frame;
    case Home::ToolBar:
        return frame.m_toolBar;
    case Home::Analysis:
        return frame.m_panelAnalysis;
    case Home::Browser:
        return frame.m_panelBrowser;
    case Home::Regression:
        return frame.m_panelRegression;
    case Home::Data:
        return frame.m_panelData;
    }
    return nullptr;
}

// An inclusive run of ids, from first to last, sharing one control kind and one parent.
struct IdRange {
    int first;
    int last;
    Kind kind;
    Home home;
};

// The ranges follow one another in id order and cover 1001 to 1082; for example, {1033, 1040}
// covers the eight zoom and navigation picture buttons.
const IdRange kIdRanges[] = {
    {1001, 1017, Kind::MenuItem, Home::Frame},
    {1018, 1018, Kind::ToolBar, Home::Frame},
    {1019, 1028, Kind::Tool, Home::ToolBar},
    {1029, 1029, Kind::ComboBox, Home::ToolBar},
    {1030, 1030, Kind::Slider, Home::ToolBar},
    {1031, 1031, Kind::StatusBar, Home::Frame},
    {1032, 1032, Kind::Panel, Home::Frame},
    {1033, 1040, Kind::PictureButton, Home::Analysis},
    {1041, 1047, Kind::CheckBox, Home::Analysis},
    {1048, 1048, Kind::StaticText, Home::Analysis},
    {1049, 1059, Kind::PictureButton, Home::Analysis},
    {1060, 1063, Kind::StaticText, Home::Analysis},
    {1064, 1067, Kind::PictureButton, Home::Browser},
    {1068, 1068, Kind::Grid, Home::Browser},
    {1069, 1071, Kind::Button, Home::Browser},
    {1072, 1072, Kind::PictureButton, Home::Browser},
    {1073, 1073, Kind::CheckBox, Home::Browser},
    {1074, 1074, Kind::ComboBox, Home::Browser},
    {1075, 1075, Kind::CheckBox, Home::Browser},
    {1076, 1076, Kind::TextCtrl, Home::Browser},
    {1077, 1077, Kind::CheckBox, Home::Browser},
    {1078, 1078, Kind::TextCtrl, Home::Browser},
    {1079, 1079, Kind::CheckBox, Home::Browser},
    {1080, 1080, Kind::TextCtrl, Home::Browser},
    {1081, 1081, Kind::TextCtrl, Home::Regression},
    {1082, 1082, Kind::Grid, Home::Data},
};

TEST(GuiFrameIds, EachIdHasItsControlKindAndParent)
{
    ProbePtr frame = NewProbe();
    int covered = 0;
    for (const IdRange& range : kIdRanges) {
        for (int id = range.first; id <= range.last; ++id, ++covered) {
            SCOPED_TRACE(id);
            // Menu items are not windows; each must be a normal item with empty help text.
            if (range.kind == Kind::MenuItem) {
                wxMenuItem* item = frame->m_menubar->FindItem(id);
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
                EXPECT_TRUE(item->GetHelp().empty());
                continue;
            }
            // Tools are looked up on the tool bar and must be normal button tools.
            if (range.kind == Kind::Tool) {
                wxToolBarToolBase* tool = frame->m_toolBar->FindById(id);
                ASSERT_NE(tool, nullptr);
                EXPECT_TRUE(tool->IsButton());
                EXPECT_EQ(tool->GetKind(), wxITEM_NORMAL);
                continue;
            }
            // Every other id is a window of the listed kind whose direct parent is its home
            // window.
            wxWindow* window = Find(frame.get(), id);
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(IsKind(window, range.kind));
            EXPECT_EQ(window->GetParent(), HomeWindow(*frame, range.home));
        }
    }
    // covered counts every id visited, so a range dropped, shortened or lengthened changes the
    // total from 82.
    EXPECT_EQ(covered, 82);
    // Controls placed on the tool bar are also tools of it.
    for (int id : {1029, 1030}) {
        wxToolBarToolBase* tool = frame->m_toolBar->FindById(id);
        ASSERT_NE(tool, nullptr);
        EXPECT_TRUE(tool->IsControl());
        EXPECT_EQ(tool->GetControl(), Find(frame.get(), id));
    }
}

// ------------------------------------------------------------------ menus

struct MenuRow {
    int id;  // 0: separator, -1: the criteria submenu entry
    // The item's caption; empty for separators, whose caption is not checked.
    const char* label;
};

// For each of the four menus: the caption, the position FindMenu gives for that caption, identity
// with the frame's member, the item count and then each row in order.
TEST(GuiFrameMenus, MenuBarHoldsFourMenusWithTheirItemsInOrder)
{
    const struct {
        const char* title;
        std::vector<MenuRow> rows;
    } menus[] = {
        {"MenuFile",
         {{1001, "MenuOpen"},
          {1002, "MenuClose"},
          {1003, "MenuSummary"},
          {1004, "MenuLogger"},
          {0, ""},
          {1005, "MenuExport"},
          {0, ""},
          {1006, "MenuPrint"},
          {1007, "MenuPreview"},
          {0, ""},
          {1008, "MenuExit"}}},
        {"MenuTransfer", {{1009, "MenuDataTransfer"}}},
        {"MenuUtil", {{1010, "MenuConfig"}, {0, ""}, {-1, "MenuCriteria"}, {0, ""}, {1016, "MenuRegression"}}},
        {"MenuHelp", {{1017, "MenuAbout"}}},
    };
    ProbePtr frame = NewProbe();
    ASSERT_EQ(frame->GetMenuBar(), frame->m_menubar);
    ASSERT_EQ(frame->m_menubar->GetMenuCount(), 4u);
    wxMenu* const members[] = {frame->m_menuFile, frame->m_menuTransfer, frame->m_menuUtil,
                               frame->m_menuHelp};
    for (size_t m = 0; m < 4; ++m) {
        SCOPED_TRACE(menus[m].title);
        EXPECT_EQ(frame->m_menubar->GetMenuLabel(m), wxString(menus[m].title));
        // FindMenu answers with the position of the menu with this caption, which must be its
        // index m.
        EXPECT_EQ(frame->m_menubar->FindMenu(menus[m].title), static_cast<int>(m));
        wxMenu* menu = frame->m_menubar->GetMenu(m);
        EXPECT_EQ(menu, members[m]);
        const wxMenuItemList& items = menu->GetMenuItems();
        ASSERT_EQ(items.size(), menus[m].rows.size());
        // k walks the expected rows in step with the item list, which is traversed rather than
        // indexed.
        size_t k = 0;
        for (wxMenuItem* item : items) {
            const MenuRow& row = menus[m].rows[k++];
            SCOPED_TRACE(row.label);
            if (row.id == 0) {
                EXPECT_TRUE(item->IsSeparator());
                continue;
            }
            EXPECT_EQ(item->GetItemLabel(), wxString(row.label));
            // Rows with a positive id are plain items; the -1 row must be the entry opening the
            // criteria submenu.
            if (row.id > 0) {
                EXPECT_EQ(item->GetId(), row.id);
                EXPECT_EQ(item->GetSubMenu(), nullptr);
            } else {
                EXPECT_EQ(item->GetSubMenu(), frame->m_menuCriteria);
                EXPECT_TRUE(item->GetHelp().empty());
                // No fixed id: not one of the main window's.
                EXPECT_FALSE(item->GetId() >= 1001 && item->GetId() <= 1082);
            }
        }
    }
}

TEST(GuiFrameMenus, CriteriaSubmenuIsFoundByItsCaptionAndKeepsFinalLabels)
{
    ProbePtr frame = NewProbe();
    // FindItem with a caption answers with the item's id, or wxNOT_FOUND, and the id then gives
    // the item itself.
    const int entryId = frame->m_menuUtil->FindItem(wxT("MenuCriteria"));
    ASSERT_NE(entryId, wxNOT_FOUND);
    wxMenuItem* entry = frame->m_menuUtil->FindItem(entryId);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->GetSubMenu(), frame->m_menuCriteria);

    // The five criteria carry the fixed ids 1011 to 1015 in menu order.
    const MenuRow expected[] = {{1011, "DIN 4150"}, {1012, "UNE 22.381"}, {1013, "USBM"},
                                {1014, "NBR 9653"}, {1015, "SNI 7571"}};
    const wxMenuItemList& items = frame->m_menuCriteria->GetMenuItems();
    ASSERT_EQ(items.size(), 5u);
    size_t k = 0;
    for (wxMenuItem* item : items) {
        EXPECT_EQ(item->GetId(), expected[k].id);
        EXPECT_EQ(item->GetItemLabel(), wxString(expected[k].label));
        ++k;
    }
}

// ------------------------------------------------------------------ tool bar

TEST(GuiFrameToolBar, ToolsSeparatorsAndControlsStandInOrder)
{
    // One expected tool bar position; label is the tool's caption, checked only for picture tools.
    struct ToolRow {
        int id;  // 0: separator
        const char* const* picture;  // null for separators and controls
        const char* label;
    };
    // 18 positions: 10 picture tools, 6 separators and the 2 controls, in the order they stand on
    // the bar.
    const ToolRow rows[] = {
        {1019, tool_application_exit32x32_xpm, "tool_exit"},
        {0, nullptr, nullptr},
        {1020, document_open32x32_xpm, "tool"},
        {1021, document_close32x32_xpm, "tool"},
        {1022, Summary32x32_xpm, "tool"},
        {1023, Logger32x32_xpm, "tool"},
        {0, nullptr, nullptr},
        {1024, print32x32_xpm, "tool"},
        {1025, print_preview32x32_xpm, "tool"},
        {0, nullptr, nullptr},
        {1026, arrow_left32x32_xpm, "tool"},
        {1027, arrow_right32x32_xpm, "tool"},
        {0, nullptr, nullptr},
        {1028, configure32x32_xpm, "tool"},
        {0, nullptr, nullptr},
        {1029, nullptr, nullptr},
        {1030, nullptr, nullptr},
        {0, nullptr, nullptr},
    };
    ProbePtr frame = NewProbe();
    wxToolBar* bar = frame->m_toolBar;
    EXPECT_EQ(frame->GetToolBar(), bar);
    EXPECT_EQ(bar->GetId(), 1018);
    EXPECT_EQ(bar->GetName(), wxString("toolbar"));
    EXPECT_FALSE(bar->HasFlag(wxTB_TEXT));
    // The row count, sizeof(rows) divided by one row's size, is 18, and the bar must hold exactly
    // that many tools.
    ASSERT_EQ(bar->GetToolsCount(), sizeof(rows) / sizeof(rows[0]));
    for (size_t pos = 0; pos < bar->GetToolsCount(); ++pos) {
        // Positions are traced from 1.
        SCOPED_TRACE(pos + 1);
        const ToolRow& row = rows[pos];
        const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(pos));
        ASSERT_NE(tool, nullptr);
        if (row.id == 0) {
            EXPECT_TRUE(tool->IsSeparator());
            continue;
        }
        EXPECT_EQ(tool->GetId(), row.id);
        // A row without a picture marks a control tool: only its id and kind are checked.
        if (row.picture == nullptr) {
            EXPECT_TRUE(tool->IsControl());
            continue;
        }
        EXPECT_TRUE(tool->IsButton());
        EXPECT_EQ(tool->GetLabel(), wxString(row.label));
        EXPECT_TRUE(tool->GetShortHelp().empty());
        EXPECT_TRUE(tool->GetLongHelp().empty());
        EXPECT_EQ(tool->GetClientData(), nullptr);
        const wxBitmap normal = tool->GetNormalBitmap();
        ASSERT_TRUE(normal.IsOk());
        // Each picture tool has a valid 32 by 32 normal bitmap and no disabled bitmap of its own.
        EXPECT_EQ(normal.GetSize(), wxSize(32, 32));
        EXPECT_FALSE(tool->GetDisabledBitmap().IsOk());
    }
}

// The FFT combo box and slider sit on the tool bar and start disabled: the combo box read-only and
// empty, the slider at 0 on a range from 0 to 100.
TEST(GuiFrameToolBar, FftComboAndSliderStartEmptyAndDisabled)
{
    ProbePtr frame = NewProbe();
    wxComboBox* combo = frame->m_comboFFT;
    EXPECT_EQ(combo->GetParent(), frame->m_toolBar);
    EXPECT_FALSE(combo->IsEnabled());
    EXPECT_EQ(combo->GetCount(), 0u);
    EXPECT_TRUE(combo->GetValue().empty());
    EXPECT_TRUE(combo->HasFlag(wxCB_READONLY));
    EXPECT_EQ(combo->GetName(), wxString("comboBox"));

    wxSlider* slider = frame->m_sliderFFT;
    EXPECT_EQ(slider->GetParent(), frame->m_toolBar);
    EXPECT_FALSE(slider->IsEnabled());
    EXPECT_EQ(slider->GetValue(), 0);
    EXPECT_EQ(slider->GetMin(), 0);
    EXPECT_EQ(slider->GetMax(), 100);
    EXPECT_TRUE(slider->HasFlag(wxSL_HORIZONTAL));
    EXPECT_EQ(slider->GetName(), wxString("slider"));
}

// The status bar belongs to the frame, has three fields and no size grip.
TEST(GuiFrameStatusBar, HasThreeFieldsUnderItsName)
{
    ProbePtr frame = NewProbe();
    wxStatusBar* bar = frame->m_statusBar;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(frame->GetStatusBar(), bar);
    EXPECT_EQ(bar->GetFieldsCount(), 3);
    EXPECT_EQ(bar->GetId(), 1031);
    EXPECT_EQ(bar->GetName(), wxString("status_line"));
    EXPECT_FALSE(bar->HasFlag(wxSTB_SIZEGRIP));
}

// ------------------------------------------------------------------ captions and start state

TEST(GuiFrameCaptions, PlaceholderAndFinalCaptionsAsBuilt)
{
    // Each window's label must match its caption exactly as built, placeholder dashes included.
    ProbePtr frame = NewProbe();
    ProbeFrame& f = *frame;
    const struct {
        wxWindow* window;
        const char* caption;
    } rows[] = {
        {f.m_labelAnalysisTitle, "----- ANALYSIS PANEL ----"},
        {f.m_labelChannelsTitle, "----- SHOW CHANNELS -----"},
        {Find(&f, 1041), "1"},
        {Find(&f, 1042), "2"},
        {Find(&f, 1043), "3"},
        {Find(&f, 1044), "4"},
        {Find(&f, 1045), "5"},
        {Find(&f, 1046), "6"},
        {Find(&f, 1047), "7"},
        {f.m_checkWave, "Wave"},
        {f.m_checkMath1, "Math 1"},
        {f.m_checkMath2, "Math 2"},
        {Find(&f, 1048), "----- SPECIAL FUNCTIONS ---"},
        {f.m_labelMathTitle, "----- MATH FUNCTIONS -----"},
        {f.m_labelDataTitle, "----- DATA -----"},
        {Find(&f, 1060), "DATA_FIELD 1 ----------"},
        {Find(&f, 1061), "DATA FIELD 2 ----------"},
        {Find(&f, 1062), "DATA FIELD 3 ----------"},
        {Find(&f, 1063), "DATA FIELD 4 ----------"},
        {Find(&f, 1069), "---ShowAll---"},
        {Find(&f, 1070), "ShowSelected"},
        {Find(&f, 1071), "--PrintSelection--"},
        {Find(&f, 1073), "TextDate----------------------"},
        {Find(&f, 1075), "TextNote1"},
        {Find(&f, 1077), "TextNote2"},
        {Find(&f, 1079), "TextNote3"},
        {f.m_labelRegressionTitle, "Ley de Amortig-----"},
        {f.m_labelAxisV, "Vertical-----"},
        {f.m_labelAxisL, "Longitudinal---"},
        {f.m_labelAxisT, "Transversal--"},
        {f.m_checkCalcV, "Check Me!"},
        {f.m_checkShowV, "Check Me!"},
        {f.m_checkCalcL, "Check Me!"},
        {f.m_checkShowL, "Check Me!"},
        {f.m_checkCalcT, "Check Me!"},
        {f.m_checkShowT, "Check Me!"},
        {f.m_labelRangeTitle, "Intervalo carga/distancia-----"},
        {f.m_labelMinD, "D. min---"},
        {f.m_labelMaxD, "D. Max---"},
        {f.m_checkForceAB, "Force Alfa/Beta"},
        {f.m_labelConfidence, "%Recta seguridad"},
        {f.m_labelPercent, "%    "},
        {f.m_labelVelocity, "Velocidad:---"},
        {f.m_buttonLeyData, "Data------"},
        {f.m_buttonLeyCalc, "Calcular Ley-----"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        ASSERT_NE(row.window, nullptr);
        EXPECT_EQ(row.window->GetLabel(), wxString::FromUTF8(row.caption));
    }

    // Start values of the text fields and the browser combo box; rows with id 0 name their window
    // through a member instead of an id.
    const struct {
        int id;
        wxWindow* window;
        const char* value;
    } values[] = {
        {1074, nullptr, "Combo!"},
        {1076, nullptr, ""},
        {1078, nullptr, ""},
        {1080, nullptr, ""},
        {1081, nullptr, "-0.50"},
        {0, f.m_textVelocity, "10"},
        {0, f.m_textLogger, ""},
    };
    for (const auto& row : values) {
        wxWindow* window = row.window != nullptr ? row.window : Find(&f, row.id);
        SCOPED_TRACE(row.id);
        ASSERT_NE(window, nullptr);
        // wxTextCtrl and wxComboBox both derive from wxTextEntry, so either cast gives the shared
        // GetValue; a window that is neither fails the ASSERT.
        wxTextEntry* entry = dynamic_cast<wxTextCtrl*>(window);
        if (entry == nullptr)
            entry = dynamic_cast<wxComboBox*>(window);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetValue(), wxString(row.value));
    }
}

// Lists both the buttons that carry a tip and some that must carry none, so an unexpected tip also
// fails.
TEST(GuiFrameCaptions, ZoomFftAndRmsButtonsCarryTheirFinalToolTips)
{
    ProbePtr frame = NewProbe();
    const struct {
        int id;
        const char* tip;
    } rows[] = {{1033, "Zoom x1"}, {1034, ""}, {1035, "Zoom -"}, {1036, "Zoom +"},
                {1037, ""},        {1053, "FFT"}, {1058, "RMS"}, {1059, ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(Find(frame.get(), row.id)->GetToolTipText(), wxString(row.tip));
    }
}


// The frame and its five panels start hidden; each panel has the frame as parent, a raised border,
// tab traversal and a sizer, and no control anywhere starts disabled.
TEST(GuiFrameState, FrameAndFivePanelsStartHiddenWithControlsEnabled)
{
    ProbePtr frame = NewProbe();
    EXPECT_FALSE(frame->IsShown());
    EXPECT_EQ(frame->GetName(), wxString("frame"));
    for (wxPanel* panel : {frame->m_panelAnalysis, frame->m_panelBrowser, frame->m_panelRegression,
                           frame->m_panelData, frame->m_panelLogger}) {
        SCOPED_TRACE(panel->GetId());
        EXPECT_EQ(panel->GetParent(), frame.get());
        EXPECT_FALSE(panel->IsShown());
        EXPECT_EQ(panel->GetName(), wxString("panel"));
        EXPECT_TRUE(panel->HasFlag(wxBORDER_RAISED));
        EXPECT_TRUE(panel->HasFlag(wxTAB_TRAVERSAL));
        EXPECT_NE(panel->GetSizer(), nullptr);
        // IsThisEnabled reads each child's own flag, whatever state its parent panel is in.
        for (wxWindow* child : panel->GetChildren())
            EXPECT_TRUE(child->IsThisEnabled()) << child->GetId();
    }
    EXPECT_EQ(frame->m_panelAnalysis->GetId(), 1032);
    // Every menu id, 1001 to 1017, and every tool id, 1019 to 1028, starts enabled.
    for (int id = 1001; id <= 1017; ++id)
        EXPECT_TRUE(frame->m_menubar->IsEnabled(id)) << id;
    for (int id = 1019; id <= 1028; ++id)
        EXPECT_TRUE(frame->m_toolBar->GetToolEnabled(id)) << id;
}


// ------------------------------------------------------------------ sizers

TEST(GuiFrameSizers, PanelsFillTwoColumnsRowByRow)
{
    // The frame's sizer is a two-column flexible grid filled row by row: analysis and browser in
    // row 1, regression and data in row 2, the logger alone in row 3.
    ProbePtr frame = NewProbe();
    wxFlexGridSizer* sizer = dynamic_cast<wxFlexGridSizer*>(frame->GetSizer());
    ASSERT_NE(sizer, nullptr);
    EXPECT_EQ(sizer->GetCols(), 2);
    EXPECT_EQ(sizer->GetFlexibleDirection(), wxBOTH);
    EXPECT_EQ(sizer->GetNonFlexibleGrowMode(), wxFLEX_GROWMODE_SPECIFIED);
    wxWindow* const order[] = {frame->m_panelAnalysis, frame->m_panelBrowser,
                               frame->m_panelRegression, frame->m_panelData,
                               frame->m_panelLogger};
    // Each of the five items has proportion 1, the wxEXPAND flag and a 5-pixel border.
    ASSERT_EQ(sizer->GetItemCount(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(sizer->GetItem(k)->GetWindow(), order[k]) << k;
        EXPECT_EQ(sizer->GetItem(k)->GetProportion(), 1) << k;
        EXPECT_TRUE(sizer->GetItem(k)->GetFlag() & wxEXPAND) << k;
        EXPECT_EQ(sizer->GetItem(k)->GetBorder(), 5) << k;
    }
}

TEST(GuiFrameSizers, OnlyTheRowAndColumnOfAShownPanelTakeSpace)
{
    ProbePtr frame = NewProbe();
    // A fixed client size makes the positions below independent of the default frame size.
    frame->SetClientSize(1400, 1000);
    // The record browser alone sits in row 1, column 2; with the analysis
    // panel hidden the first column takes no width.
    frame->m_panelBrowser->Show();
    frame->Layout();
    // With the hidden analysis panel's column and row taking no room, the browser's 5-pixel border
    // alone sets its corner at (5, 5).
    EXPECT_EQ(frame->m_panelBrowser->GetPosition(), wxPoint(5, 5));

    // The information grid sits in row 2, column 2: under the browser.
    frame->m_panelData->Show();
    frame->Layout();
    EXPECT_EQ(frame->m_panelData->GetPosition().x, 5);
    // The data panel shares the browser's column, so its x stays 5 while it starts no higher than
    // the browser's bottom.
    EXPECT_GE(frame->m_panelData->GetPosition().y, frame->m_panelBrowser->GetRect().GetBottom());

    // The analysis panel opens column 1 and pushes column 2 to the right.
    frame->m_panelAnalysis->Show();
    frame->Layout();
    EXPECT_EQ(frame->m_panelAnalysis->GetPosition().y, 0);
    EXPECT_GT(frame->m_panelBrowser->GetPosition().x,
              frame->m_panelAnalysis->GetRect().GetRight());
    EXPECT_GT(frame->m_panelData->GetPosition().x,
              frame->m_panelAnalysis->GetRect().GetRight());

    // The regression panel is in row 2, the logger in row 3, both column 1.
    frame->m_panelRegression->Show();
    frame->m_panelLogger->Show();
    frame->Layout();
    const wxRect analysis = frame->m_panelAnalysis->GetRect();
    const wxRect regression = frame->m_panelRegression->GetRect();
    const wxRect logger = frame->m_panelLogger->GetRect();
    // Each panel in column 1 must start below the bottom of the one above it, and the logger must
    // end left of the browser's column.
    EXPECT_GT(regression.GetTop(), analysis.GetBottom());
    EXPECT_GT(logger.GetTop(), regression.GetBottom());
    EXPECT_LT(logger.GetRight(), frame->m_panelBrowser->GetPosition().x);
}


// ------------------------------------------------------------------ lifetime

TEST(GuiFrameLifetime, BuildingAndDestroyingTwiceLeavesNothingBehind)
{
    // The count of top-level windows before the rounds; after both frames are destroyed it must be
    // the same.
    const size_t before = wxTopLevelWindows.GetCount();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Built directly as a GUIFrame, not as the probe, with the size and style the program's
        // main window uses.
        GUIFrame* frame = new GUIFrame(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                       wxSize(1200, 850), wxDEFAULT_FRAME_STYLE);
        frame->Show();
        wxYield();
        // The destructor asserts (a test failure here) on any connection it
        // cannot find to undo.
        frame->Destroy();
        // Destroy on a top-level window deletes it at idle time, so idle processing is run before
        // the next round or the final count.
        wxTheApp->ProcessIdle();
        wxYield();
    }
    EXPECT_EQ(wxTopLevelWindows.GetCount(), before);
}

TEST(GuiFrameLifetime, ShownWithAllPanelsEveryPanelGetsRoom)
{
    // Shows all five panels at once on a large client area and then checks that each gets at least
    // its best size.
    ProbePtr frame = NewProbe();
    // All five at once is more than the program ever shows: give them room.
    frame->SetClientSize(1600, 1450);
    for (wxPanel* panel : {frame->m_panelAnalysis, frame->m_panelBrowser, frame->m_panelRegression,
                           frame->m_panelData, frame->m_panelLogger})
        panel->Show();
    frame->Show();
    frame->Layout();
    // Yielding lets pending size and layout events run before sizes are read.
    wxYield();
    for (wxPanel* panel : {frame->m_panelAnalysis, frame->m_panelBrowser, frame->m_panelRegression,
                           frame->m_panelData, frame->m_panelLogger}) {
        EXPECT_GE(panel->GetSize().GetWidth(), panel->GetBestSize().GetWidth());
        EXPECT_GE(panel->GetSize().GetHeight(), panel->GetBestSize().GetHeight());
    }
    // The folder tree and the table keep their fixed heights.
    EXPECT_EQ(frame->m_dirCtrl->GetSize(), wxSize(250, 400));
    // The folder tree must keep its full 250 by 400 size, and the browser grid its 400-pixel
    // height.
    EXPECT_EQ(frame->m_gridBrowser->GetSize().GetHeight(), 400);
}


}  // namespace
