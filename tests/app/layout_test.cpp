// The main window's layout as the logic class finds it: ids, control kinds,
// captions, pictures, start state, sizers and every event connection.
#include "app/gui_frame.h"

#include "resources/analysis_pictures.h"
#include "resources/browser_pictures.h"
#include "resources/program_icon.h"
#include "resources/toolbar_pictures.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dirctrl.h>
#include <wx/grid.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/treectrl.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Records which handler each event reached, and with which id; lets nothing
// pass further.
class ProbeFrame : public GUIFrame {
public:
    // Builds the whole layout through the GUIFrame constructor, with no parent and any id. The
    // frame is never shown here; the state tests expect it to start hidden.
    ProbeFrame()
        : GUIFrame(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(1200, 850),
                   wxDEFAULT_FRAME_STYLE)
    {
    }

    // One handler call: the overriding handler's name as PROBE stringizes it, plus the id and type
    // the event carried when it arrived.
    struct Hit {
        std::string handler;
        int id;
        wxEventType type;
    };
    // Appended in call order. Tests clear it before each event and then read its size, so a count
    // of one proves that exactly one handler ran.
    std::vector<Hit> hits;
    // False by default, so the probe swallows every event. When true, each probe also forwards to
    // GUIFrame's own handler, which LayoutHandlersLetEveryEventPass expects to skip the event.
    bool passOn = false;

    using GUIFrame::m_buttonLeyCalc;
    using GUIFrame::m_buttonLeyData;
    using GUIFrame::m_calendar;
    using GUIFrame::m_checkCalcL;
    using GUIFrame::m_checkCalcT;
    using GUIFrame::m_checkCalcV;
    using GUIFrame::m_checkForceAB;
    using GUIFrame::m_checkMath1;
    using GUIFrame::m_checkMath2;
    using GUIFrame::m_checkShowL;
    using GUIFrame::m_checkShowT;
    using GUIFrame::m_checkShowV;
    using GUIFrame::m_checkWave;
    using GUIFrame::m_comboFFT;
    using GUIFrame::CreateFolderTree;
    using GUIFrame::m_dirCtrl;
    using GUIFrame::m_gridBrowser;
    using GUIFrame::m_gridData;
    using GUIFrame::m_labelAnalysisTitle;
    using GUIFrame::m_labelAxisL;
    using GUIFrame::m_labelAxisT;
    using GUIFrame::m_labelAxisV;
    using GUIFrame::m_labelChannelsTitle;
    using GUIFrame::m_labelConfidence;
    using GUIFrame::m_labelDataTitle;
    using GUIFrame::m_labelMathTitle;
    using GUIFrame::m_labelMaxD;
    using GUIFrame::m_labelMinD;
    using GUIFrame::m_labelPercent;
    using GUIFrame::m_labelRangeTitle;
    using GUIFrame::m_labelRegressionTitle;
    using GUIFrame::m_labelVelocity;
    using GUIFrame::m_menubar;
    using GUIFrame::m_menuCriteria;
    using GUIFrame::m_menuFile;
    using GUIFrame::m_menuHelp;
    using GUIFrame::m_menuTransfer;
    using GUIFrame::m_menuUtil;
    using GUIFrame::m_panelAnalysis;
    using GUIFrame::m_panelBrowser;
    using GUIFrame::m_panelData;
    using GUIFrame::m_panelLogger;
    using GUIFrame::m_panelRegression;
    using GUIFrame::m_sliderFFT;
    using GUIFrame::m_spinConfidence;
    using GUIFrame::m_spinMaxD;
    using GUIFrame::m_spinMinD;
    using GUIFrame::m_statusBar;
    using GUIFrame::m_textAB;
    using GUIFrame::m_textLogger;
    using GUIFrame::m_textVelocity;
    using GUIFrame::m_toolBar;

private:
    // Stores the id and type from the event itself. The tests can then compare against what the
    // sending window really set, not just against the connection table.
    void Note(const char* handler, wxEvent& event)
    {
        hits.push_back({handler, event.GetId(), event.GetEventType()});
    }

// passOn: the layout's own handler gets the event afterwards.
#define PROBE(Handler, Event)              \
    void Handler(Event& e) override        \
    {                                      \
        Note(#Handler, e);                 \
        if (passOn)                        \
            GUIFrame::Handler(e);          \
    }

    // One override for each handler the event table names. A connected handler without a probe
    // here would run GUIFrame's version unrecorded, so its connection test would find no hit.
    PROBE(OnOpenSIS, wxCommandEvent)
    PROBE(OnPanelExit, wxCommandEvent)
    PROBE(OnShowSummary, wxCommandEvent)
    PROBE(OnButtonsManager, wxCommandEvent)
    PROBE(OnExport, wxCommandEvent)
    PROBE(OnQuit, wxCommandEvent)
    PROBE(OnConnexionDialog, wxCommandEvent)
    PROBE(OnConfigDialog, wxCommandEvent)
    PROBE(OnRegression, wxCommandEvent)
    PROBE(OnAbout, wxCommandEvent)
    PROBE(OnChangeFile, wxCommandEvent)
    PROBE(OnSliderFreq, wxScrollEvent)
    PROBE(GetCheckValues, wxCommandEvent)
    PROBE(OnSummaryChangeDir, wxTreeEvent)
    PROBE(OnSummaryDelete, wxCommandEvent)
    PROBE(OnSummaryCopyMove, wxCommandEvent)
    PROBE(OnSummaryShowWave, wxGridEvent)
    PROBE(OnSummaryChangeName, wxGridEvent)
    PROBE(OnSummaryShow, wxCommandEvent)
    PROBE(OnSummaryPrintSelection, wxCommandEvent)
    PROBE(OnSummaryFilter, wxCommandEvent)
    PROBE(OnSummaryFilterByDate, wxCalendarEvent)
    PROBE(OnLeyDialogData, wxCommandEvent)
    PROBE(OnLeyCalc, wxCommandEvent)
#undef PROBE
};

// Frames are destroyed at the end of each test, which also runs the
// destructor's disconnections under the test's assertion handler.
struct FrameDeleter {
    // Uses a plain delete rather than Destroy(). Destroy() only queues a top-level window for
    // deletion at idle time, while delete removes the frame before the test returns.
    void operator()(wxFrame* frame) const { delete frame; }
};
using ProbePtr = std::unique_ptr<ProbeFrame, FrameDeleter>;

// The frame as it is once the browser has been shown: the folder tree is
// made then.
ProbePtr NewProbe()
{
    // Construction alone leaves m_dirCtrl null, as FolderTreeIsMadeOnceAndOnlyWhenAskedFor shows.
    // Making the tree here lets the id, layout and event tests reach it and its selection event.
    ProbePtr frame(new ProbeFrame);
    frame->CreateFolderTree();
    return frame;
}

// Searches the frame and all its descendants for the id. It returns null when no window has that
// id, so callers assert on the result before they use it.
wxWindow* Find(wxWindow* frame, int id)
{
    return wxWindow::FindWindowById(id, frame);
}

// ------------------------------------------------------------------ ids

void CountIds(wxWindow* window, std::map<int, int>& counts)
{
    // Counts this window, then every descendant recursively, so panel children and tool bar
    // controls are all included. The frame's own id is counted too.
    counts[window->GetId()]++;
    for (wxWindow* child : window->GetChildren())
        CountIds(child, counts);
}

void CountMenuIds(wxMenu* menu, std::map<int, int>& counts)
{
    // Separators are skipped so that their shared id cannot distort the counts. An item that opens
    // a submenu is counted itself, and its submenu items are then walked.
    for (wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSeparator())
            continue;
        counts[item->GetId()]++;
        if (item->GetSubMenu() != nullptr)
            CountMenuIds(item->GetSubMenu(), counts);
    }
}

TEST(GuiFrameIds, EveryMainWindowIdIsUsedExactlyOnce)
{
    // Merges windows, menu items and tool buttons into one id map, so an id used by both a window
    // and a menu item or tool shows up as a count of 2.
    ProbePtr frame = NewProbe();
    std::map<int, int> counts;
    CountIds(frame.get(), counts);
    for (size_t i = 0; i < frame->m_menubar->GetMenuCount(); ++i)
        CountMenuIds(frame->m_menubar->GetMenu(i), counts);
    // Tool buttons are not windows, so CountIds never sees them. They are added here by position
    // in the tool bar.
    for (size_t pos = 0; pos < frame->m_toolBar->GetToolsCount(); ++pos) {
        const wxToolBarToolBase* tool = frame->m_toolBar->GetToolByPos(static_cast<int>(pos));
        // A control on the tool bar is counted once, as a window.
        if (tool->IsButton())
            counts[tool->GetId()]++;
    }
    // The 82 ids from 1001 to 1082 must each appear exactly once. Zero means the id is missing;
    // two or more means it is duplicated.
    for (int id = 1001; id <= 1082; ++id)
        EXPECT_EQ(counts[id], 1) << "id " << id;
    // Nothing of ours strays outside the range: the frame itself takes the
    // any-id value given to the constructor.
    EXPECT_EQ(counts[1000], 0);
    // The id just past the range must stay unused. Giving a new control id 1083 would fail here
    // until the range and the table below are widened.
    EXPECT_EQ(counts[1083], 0);
}

// The control kinds the id table can demand. MenuItem and Tool are checked through the menu bar
// and tool bar instead of IsKind, because they are not windows.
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

// Tests the window's dynamic type against the kind. MenuItem and Tool fall through to default and
// return false.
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
    // wxBitmapButton derives from wxButton, so a plain button must also fail the bitmap cast.
    // Otherwise a picture button would pass as a Button.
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

// The window that each control in the id table must have as its direct parent.
enum class Home { Frame, ToolBar, Analysis, Browser, Regression, Data };

// Maps a Home to the frame itself, its tool bar or one of its panels. The switch covers every
// value, so the trailing null is never reached by a valid Home.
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

// An inclusive run of ids whose controls share one kind and one parent.
struct IdRange {
    int first;
    int last;
    Kind kind;
    Home home;
};

// Covers 1001 to 1082 in order with no gaps. Any-id controls, such as the regression check boxes
// and the folder tree, are not listed. The next test counts the ids covered, so a new row must
// keep the total at 82.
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

// For every id in the table: menu items must be normal items with empty help, tools must be normal
// buttons, and each other id must be a window of the listed kind whose direct parent is the listed
// home.
TEST(GuiFrameIds, EachIdHasItsControlKindAndParent)
{
    ProbePtr frame = NewProbe();
    // Incremented once per id, including menu and tool ids. It proves that the ranges add up to
    // exactly the 82 ids of the uniqueness test.
    int covered = 0;
    for (const IdRange& range : kIdRanges) {
        for (int id = range.first; id <= range.last; ++id, ++covered) {
            SCOPED_TRACE(id);
            if (range.kind == Kind::MenuItem) {
                wxMenuItem* item = frame->m_menubar->FindItem(id);
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
                EXPECT_TRUE(item->GetHelp().empty());
                continue;
            }
            if (range.kind == Kind::Tool) {
                wxToolBarToolBase* tool = frame->m_toolBar->FindById(id);
                ASSERT_NE(tool, nullptr);
                EXPECT_TRUE(tool->IsButton());
                EXPECT_EQ(tool->GetKind(), wxITEM_NORMAL);
                continue;
            }
            wxWindow* window = Find(frame.get(), id);
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(IsKind(window, range.kind));
            EXPECT_EQ(window->GetParent(), HomeWindow(*frame, range.home));
        }
    }
    EXPECT_EQ(covered, 82);
    // Controls placed on the tool bar are also tools of it.
    for (int id : {1029, 1030}) {
        // FindById returns the tool entry that wraps the control. GetControl must be the very
        // window found by id, so the tool and the window are one control.
        wxToolBarToolBase* tool = frame->m_toolBar->FindById(id);
        ASSERT_NE(tool, nullptr);
        EXPECT_TRUE(tool->IsControl());
        EXPECT_EQ(tool->GetControl(), Find(frame.get(), id));
    }
}

// ------------------------------------------------------------------ menus

struct MenuRow {
    int id;  // 0: separator, -1: the criteria submenu entry
    // The expected caption. It is empty for separators, whose label is never read.
    const char* label;
};

// Checks the title, position and member pointer of each of the four menus. Each menu's items must
// match its rows one to one: separators, id items with no submenu, and the single criteria entry.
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
        // The raw caption must match the title, and FindMenu must give back the same position.
        EXPECT_EQ(frame->m_menubar->GetMenuLabel(m), wxString(menus[m].title));
        EXPECT_EQ(frame->m_menubar->FindMenu(menus[m].title), static_cast<int>(m));
        wxMenu* menu = frame->m_menubar->GetMenu(m);
        EXPECT_EQ(menu, members[m]);
        const wxMenuItemList& items = menu->GetMenuItems();
        // Checking the row count first keeps the walk below from reading past the expected rows.
        ASSERT_EQ(items.size(), menus[m].rows.size());
        size_t k = 0;
        for (wxMenuItem* item : items) {
            const MenuRow& row = menus[m].rows[k++];
            SCOPED_TRACE(row.label);
            if (row.id == 0) {
                EXPECT_TRUE(item->IsSeparator());
                continue;
            }
            EXPECT_EQ(item->GetItemLabel(), wxString(row.label));
            if (row.id > 0) {
                EXPECT_EQ(item->GetId(), row.id);
                EXPECT_EQ(item->GetSubMenu(), nullptr);
            } else {
                // This entry is recognised by its submenu pointer because it has no fixed id. The
                // check on the next lines keeps it clear of the table's id range.
                EXPECT_EQ(item->GetSubMenu(), frame->m_menuCriteria);
                EXPECT_TRUE(item->GetHelp().empty());
                // No fixed id: not one of the main window's.
                EXPECT_FALSE(item->GetId() >= 1001 && item->GetId() <= 1082);
            }
        }
    }
}

// Locates the criteria entry by caption alone, the only handle it has, then checks the five
// criteria items: their ids 1011 to 1015 and labels, in order.
TEST(GuiFrameMenus, CriteriaSubmenuIsFoundByItsCaptionAndKeepsFinalLabels)
{
    ProbePtr frame = NewProbe();
    // FindItem by caption returns wxNOT_FOUND as soon as the caption differs, which ends the test
    // at this assertion.
    const int entryId = frame->m_menuUtil->FindItem(wxT("MenuCriteria"));
    ASSERT_NE(entryId, wxNOT_FOUND);
    wxMenuItem* entry = frame->m_menuUtil->FindItem(entryId);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->GetSubMenu(), frame->m_menuCriteria);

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
    struct ToolRow {
        int id;  // 0: separator
        const char* const* picture;  // null for separators and controls
        const char* label;
    };
    // Every tool bar position in order, including the separator after the slider: 18 entries in
    // all, checked against GetToolsCount.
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
    // Without wxTB_TEXT the tool bar shows icons only, so the tool_exit and tool labels checked
    // below stay invisible.
    EXPECT_FALSE(bar->HasFlag(wxTB_TEXT));
    ASSERT_EQ(bar->GetToolsCount(), sizeof(rows) / sizeof(rows[0]));
    for (size_t pos = 0; pos < bar->GetToolsCount(); ++pos) {
        // One-based position, for failure messages.
        SCOPED_TRACE(pos + 1);
        const ToolRow& row = rows[pos];
        const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(pos));
        ASSERT_NE(tool, nullptr);
        if (row.id == 0) {
            EXPECT_TRUE(tool->IsSeparator());
            continue;
        }
        EXPECT_EQ(tool->GetId(), row.id);
        // The only rows without a picture are the FFT combo and slider, which must be control
        // tools.
        if (row.picture == nullptr) {
            EXPECT_TRUE(tool->IsControl());
            continue;
        }
        EXPECT_TRUE(tool->IsButton());
        EXPECT_EQ(tool->GetLabel(), wxString(row.label));
        EXPECT_TRUE(tool->GetShortHelp().empty());
        EXPECT_TRUE(tool->GetLongHelp().empty());
        EXPECT_EQ(tool->GetClientData(), nullptr);
        // Each button tool's normal bitmap must be valid and 32 by 32, and none of them has its
        // own disabled bitmap.
        const wxBitmap normal = tool->GetNormalBitmap();
        ASSERT_TRUE(normal.IsOk());
        EXPECT_EQ(normal.GetSize(), wxSize(32, 32));
        EXPECT_FALSE(tool->GetDisabledBitmap().IsOk());
    }
}

// Both FFT controls sit on the tool bar and start disabled. The combo is read-only with no entries
// and no text; the slider runs from 0 to 100 and starts at 0.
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

// The status bar must be the frame's own, with three fields, id 1031, the name status_line and no
// size grip.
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
    // Pins every caption exactly as the layout builds it, placeholder text with its dashes
    // included. Changing any caption in the layout needs the matching row here.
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
        // Expected captions are decoded as UTF-8 before comparing, so non-ASCII text would compare
        // as characters.
        EXPECT_EQ(row.window->GetLabel(), wxString::FromUTF8(row.caption));
    }

    // Start values of the text entries: the browser combo, the three note filter fields, field
    // 1081 and two any-id texts reached through their members.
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
        // A row with a null window is looked up by id. Id 0 marks the rows whose window is given
        // directly.
        wxWindow* window = row.window != nullptr ? row.window : Find(&f, row.id);
        SCOPED_TRACE(row.id);
        ASSERT_NE(window, nullptr);
        // Both wxTextCtrl and wxComboBox expose their text through wxTextEntry, so one comparison
        // serves both kinds.
        wxTextEntry* entry = dynamic_cast<wxTextCtrl*>(window);
        if (entry == nullptr)
            entry = dynamic_cast<wxComboBox*>(window);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetValue(), wxString(row.value));
    }
}

// Only these eight buttons are checked. An empty expectation means the button has no tool tip at
// all, as with 1034, 1037 and 1059.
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

// Nothing is shown by construction: the frame and all five panels start hidden, yet every panel
// child, every menu item and every tool starts enabled.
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
        // IsThisEnabled reads the child's own flag, so hidden parent panels do not affect the
        // result.
        for (wxWindow* child : panel->GetChildren())
            EXPECT_TRUE(child->IsThisEnabled()) << child->GetId();
    }
    // The analysis panel is the only panel in the id table. The other four have ids outside 1001
    // to 1082, or the uniqueness test would fail.
    EXPECT_EQ(frame->m_panelAnalysis->GetId(), 1032);
    for (int id = 1001; id <= 1017; ++id)
        EXPECT_TRUE(frame->m_menubar->IsEnabled(id)) << id;
    for (int id = 1019; id <= 1028; ++id)
        EXPECT_TRUE(frame->m_toolBar->GetToolEnabled(id)) << id;
}

// The seven channel boxes and the wave, math and regression calc and show boxes start ticked. The
// date and note filter boxes and the force alpha/beta box start clear, and every one is named
// check.
TEST(GuiFrameState, CheckBoxesStartTickedOrClearAsLaidOut)
{
    ProbePtr frame = NewProbe();
    ProbeFrame& f = *frame;
    std::vector<std::pair<wxWindow*, bool>> rows;
    for (int id = 1041; id <= 1047; ++id)
        rows.push_back({Find(&f, id), true});
    for (wxWindow* box : {static_cast<wxWindow*>(f.m_checkWave), static_cast<wxWindow*>(f.m_checkMath1),
                          static_cast<wxWindow*>(f.m_checkMath2), static_cast<wxWindow*>(f.m_checkCalcV),
                          static_cast<wxWindow*>(f.m_checkShowV), static_cast<wxWindow*>(f.m_checkCalcL),
                          static_cast<wxWindow*>(f.m_checkShowL), static_cast<wxWindow*>(f.m_checkCalcT),
                          static_cast<wxWindow*>(f.m_checkShowT)})
        rows.push_back({box, true});
    for (int id : {1073, 1075, 1077, 1079})
        rows.push_back({Find(&f, id), false});
    rows.push_back({f.m_checkForceAB, false});
    for (const auto& row : rows) {
        wxCheckBox* box = dynamic_cast<wxCheckBox*>(row.first);
        ASSERT_NE(box, nullptr);
        SCOPED_TRACE(box->GetLabel().utf8_str().data());
        EXPECT_EQ(box->GetValue(), row.second);
        EXPECT_EQ(box->GetName(), wxString("check"));
    }
}

// Checks the range and start value, then the clamping. A value above the maximum must read back as
// the maximum, and one below the minimum as the minimum.
TEST(GuiFrameState, RegressionSpinsKeepTheirRangesAndStartValues)
{
    ProbePtr frame = NewProbe();
    const struct {
        wxSpinCtrl* spin;
        int minimum, maximum, value;
    } rows[] = {{frame->m_spinMinD, 1, 1000, 1},
                {frame->m_spinMaxD, 2, 10000, 100},
                {frame->m_spinConfidence, 50, 100, 95}};
    for (const auto& row : rows) {
        // Each row has a different maximum, so the maximum identifies the spin in failure
        // messages.
        SCOPED_TRACE(row.maximum);
        EXPECT_EQ(row.spin->GetMin(), row.minimum);
        EXPECT_EQ(row.spin->GetMax(), row.maximum);
        EXPECT_EQ(row.spin->GetValue(), row.value);
        // For example, 10000 + 1000 = 11000 on the maximum-distance spin must read back as 10000,
        // and 2 - 1000 must read back as 2.
        row.spin->SetValue(row.maximum + 1000);
        EXPECT_EQ(row.spin->GetValue(), row.maximum);
        row.spin->SetValue(row.minimum - 1000);
        EXPECT_EQ(row.spin->GetValue(), row.minimum);
    }
}

// Every child of the regression panel uses 8 points, except the title. The title's size is read
// first and used as the reference it must keep.
TEST(GuiFrameState, RegressionTextsExceptTheTitleUseTheSmallFont)
{
    ProbePtr frame = NewProbe();
    const int normalSize = frame->m_labelRegressionTitle->GetFont().GetPointSize();
    for (wxWindow* child : frame->m_panelRegression->GetChildren()) {
        // Static lines carry no text, so their font is not checked.
        if (dynamic_cast<wxStaticLine*>(child) != nullptr)
            continue;
        SCOPED_TRACE(child->GetLabel().utf8_str().data());
        if (child == frame->m_labelRegressionTitle)
            EXPECT_EQ(child->GetFont().GetPointSize(), normalSize);
        else
            EXPECT_EQ(child->GetFont().GetPointSize(), 8);
    }
}

// Writes 32 digits, then one more. Fields 1076 and 1078 stop at 32 characters; field 1080 has no
// limit and reaches 33.
TEST(GuiFrameState, NoteFiltersTakeThirtyTwoCharactersAndTheSerialFieldAny)
{
    ProbePtr frame = NewProbe();
    const struct {
        int id;
        size_t kept;
    } rows[] = {{1076, 32}, {1078, 32}, {1080, 33}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(Find(frame.get(), row.id));
        ASSERT_NE(text, nullptr);
        // 32 characters fill a limited field exactly, so every field must hold all of them before
        // the extra one.
        text->WriteText(wxString(wxT('7'), 32));
        EXPECT_EQ(text->GetValue().length(), 32u);
        // One more character: refused by a limited field.
        text->WriteText(wxT("8"));
        EXPECT_EQ(text->GetValue().length(), row.kept);
    }
}

// The logger is a multi-line display that the user cannot edit, placed on the logger panel.
TEST(GuiFrameState, LoggerTextIsReadOnlyMultiLine)
{
    ProbePtr frame = NewProbe();
    wxTextCtrl* text = frame->m_textLogger;
    EXPECT_TRUE(text->IsMultiLine());
    EXPECT_FALSE(text->IsEditable());
    EXPECT_EQ(text->GetParent(), frame->m_panelLogger);
}

// ------------------------------------------------------------------ grids, tree, calendar

// The minimum column width has no public reader; a member pointer taken
// through a derived class reaches it without touching the object's type.
struct GridPeek : wxGrid {
    using wxGrid::GetColMinimalWidth;
};

// Calls the protected GetColMinimalWidth through a member pointer of wxGrid's own type. This works
// because GridPeek's using-declaration names a wxGrid member, and the real grid is never cast to
// GridPeek.
int MinimalWidth(const wxGrid* grid, int column)
{
    int (wxGrid::*reader)(int) const = &GridPeek::GetColMinimalWidth;
    return (grid->*reader)(column);
}

// The browser table starts with no rows and 13 columns, read-only with cell selection. Its labels
// use 8 points and its height is fixed at 400 pixels. Columns can be resized by dragging but not
// moved; rows cannot be resized.
TEST(GuiFrameGrids, BrowserTableIsReadOnlyWithThirteenColumnsAndFixedHeight)
{
    ProbePtr frame = NewProbe();
    wxGrid* grid = frame->m_gridBrowser;
    EXPECT_EQ(grid->GetNumberRows(), 0);
    EXPECT_EQ(grid->GetNumberCols(), 13);
    EXPECT_FALSE(grid->IsEditable());
    EXPECT_EQ(grid->GetSelectionMode(), wxGrid::wxGridSelectCells);
    EXPECT_EQ(grid->GetColLabelSize(), 30);
    EXPECT_EQ(grid->GetRowLabelSize(), 80);
    EXPECT_FALSE(grid->CanDragColMove());
    EXPECT_TRUE(grid->CanDragColSize(0));
    EXPECT_FALSE(grid->CanDragRowSize(0));
    EXPECT_FALSE(grid->CanDragGridSize());
    EXPECT_EQ(grid->GetLabelFont().GetPointSize(), 8);
    EXPECT_EQ(grid->GetMinSize().GetHeight(), 400);
    EXPECT_EQ(grid->GetMaxSize().GetHeight(), 400);
    int horizontal = 0, vertical = 0;
    grid->GetDefaultCellAlignment(&horizontal, &vertical);
    EXPECT_EQ(horizontal, wxALIGN_LEFT);
    EXPECT_EQ(vertical, wxALIGN_TOP);
    // Auto-sized to their labels, which also became their minimum widths.
    for (int column = 0; column < 13; ++column) {
        // Each column must have a real width and a minimum equal to it, so the user cannot drag a
        // column narrower than its label.
        EXPECT_GT(grid->GetColSize(column), 0) << column;
        EXPECT_EQ(MinimalWidth(grid, column), grid->GetColSize(column)) << column;
    }
}

// The information grid is 2 rows by 7 columns, editable, centred and empty. Writing 12.5 into the
// last cell, (1, 6), must read back unchanged.
TEST(GuiFrameGrids, InformationGridIsTwoBySevenAndEditableAsBuilt)
{
    ProbePtr frame = NewProbe();
    wxGrid* grid = frame->m_gridData;
    EXPECT_EQ(grid->GetNumberRows(), 2);
    EXPECT_EQ(grid->GetNumberCols(), 7);
    EXPECT_TRUE(grid->IsEditable());
    EXPECT_EQ(grid->GetSelectionMode(), wxGrid::wxGridSelectCells);
    EXPECT_EQ(grid->GetColLabelSize(), 30);
    EXPECT_EQ(grid->GetRowLabelSize(), 80);
    EXPECT_TRUE(grid->CanDragColSize(0));
    EXPECT_TRUE(grid->CanDragRowSize(0));
    EXPECT_FALSE(grid->CanDragGridSize());
    EXPECT_FALSE(grid->CanDragColMove());
    int horizontal = 0, vertical = 0;
    grid->GetDefaultCellAlignment(&horizontal, &vertical);
    EXPECT_EQ(horizontal, wxALIGN_CENTRE);
    EXPECT_EQ(vertical, wxALIGN_CENTRE);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 7; ++column)
            EXPECT_TRUE(grid->GetCellValue(row, column).empty());
    grid->SetCellValue(1, 6, wxT("12.5"));
    EXPECT_EQ(grid->GetCellValue(1, 6), wxString("12.5"));
}

// The folder tree is directory-only with hidden folders off. Equal minimum and maximum sizes fix
// it at 250 by 400 on the browser panel.
TEST(GuiFrameGrids, FolderTreeHasAFixedSizeAndNoStartFolder)
{
    ProbePtr frame = NewProbe();
    wxGenericDirCtrl* tree = frame->m_dirCtrl;
    EXPECT_EQ(tree->GetParent(), frame->m_panelBrowser);
    EXPECT_EQ(tree->GetMinSize(), wxSize(250, 400));
    EXPECT_EQ(tree->GetMaxSize(), wxSize(250, 400));
    EXPECT_TRUE(tree->HasFlag(wxDIRCTRL_DIR_ONLY));
    EXPECT_FALSE(tree->GetShowHidden());
    EXPECT_EQ(tree->GetName(), wxString("treeCtrl"));
}

// Builds the frame without NewProbe so the tree can be seen to be absent. It then checks that a
// second CreateFolderTree keeps the first tree and that the browser panel fits to the same size
// before and after.
TEST(GuiFrameGrids, FolderTreeIsMadeOnceAndOnlyWhenAskedFor)
{
    ProbePtr frame(new ProbeFrame);
    EXPECT_EQ(frame->m_dirCtrl, nullptr);
    // Its place keeps the tree's size, so the panel does not change shape.
    frame->m_panelBrowser->Fit();
    const wxSize before = frame->m_panelBrowser->GetSize();
    frame->CreateFolderTree();
    wxGenericDirCtrl* tree = frame->m_dirCtrl;
    ASSERT_NE(tree, nullptr);
    // A second call must not make another tree; the member pointer stays the same.
    frame->CreateFolderTree();
    EXPECT_EQ(frame->m_dirCtrl, tree);
    frame->m_panelBrowser->Fit();
    EXPECT_EQ(frame->m_panelBrowser->GetSize(), before);
}

// The calendar must sit on the browser panel. Only the date is compared, so the time of day the
// test runs does not matter.
TEST(GuiFrameGrids, CalendarOpensOnToday)
{
    ProbePtr frame = NewProbe();
    EXPECT_EQ(frame->m_calendar->GetParent(), frame->m_panelBrowser);
    EXPECT_TRUE(frame->m_calendar->GetDate().IsSameDate(wxDateTime::Today()));
}

// ------------------------------------------------------------------ pictures

struct PictureRow {
    // A label for failure messages.
    const char* name;
    const char* const* normal;
    const char* const* disabled;  // the twin, or null when there is none
    // The expected width and height in pixels; every picture is square.
    int size;
};

// Every picture the layout uses, with its disabled twin where one exists. The program icon is
// included, at 32 pixels.
const PictureRow kPictures[] = {
    {"tool_application_exit32x32", tool_application_exit32x32_xpm, nullptr, 32},
    {"document_open32x32", document_open32x32_xpm, nullptr, 32},
    {"document_close32x32", document_close32x32_xpm, nullptr, 32},
    {"Summary32x32", Summary32x32_xpm, nullptr, 32},
    {"Logger32x32", Logger32x32_xpm, nullptr, 32},
    {"print32x32", print32x32_xpm, nullptr, 32},
    {"print_preview32x32", print_preview32x32_xpm, nullptr, 32},
    {"arrow_left32x32", arrow_left32x32_xpm, nullptr, 32},
    {"arrow_right32x32", arrow_right32x32_xpm, nullptr, 32},
    {"configure32x32", configure32x32_xpm, nullptr, 32},
    {"zoom_original48x48", zoom_original48x48_xpm, zoom_original48x48_dis_xpm, 48},
    {"zoom48x48", zoom48x48_xpm, zoom48x48_dis_xpm, 48},
    {"zoom_out48x48", zoom_out48x48_xpm, zoom_out48x48_dis_xpm, 48},
    {"zoom_in48x48", zoom_in48x48_xpm, zoom_in48x48_dis_xpm, 48},
    {"go_first48x48", go_first48x48_xpm, go_first48x48_dis_xpm, 48},
    {"go_previous48x48", go_previous48x48_xpm, go_previous48x48_dis_xpm, 48},
    {"go_next48x48", go_next48x48_xpm, go_next48x48_dis_xpm, 48},
    {"go_last48x48", go_last48x48_xpm, go_last48x48_dis_xpm, 48},
    {"txt32x32", txt32x32_xpm, txt32x32_dis_xpm, 32},
    {"Wave32x32", Wave32x32_xpm, Wave32x32_dis_xpm, 32},
    {"Prevention32x32", Prevention32x32_xpm, Prevention32x32_dis_xpm, 32},
    {"Text32x32", Text32x32_xpm, Text32x32_dis_xpm, 32},
    {"FFT32x32", FFT32x32_xpm, FFT32x32_dis_xpm, 32},
    {"view_refresh", view_refresh_xpm, view_refresh_dis_xpm, 32},
    {"view_filter32x32", view_filter32x32_xpm, view_filter32x32_dis_xpm, 32},
    {"Derivada32x32", Derivada32x32_xpm, Derivada32x32_dis_xpm, 32},
    {"Integral32x32", Integral32x32_xpm, Integral32x32_dis_xpm, 32},
    {"RMS32x32", RMS32x32_xpm, RMS32x32_dis_xpm, 32},
    {"WaveCriteria32x32", WaveCriteria32x32_xpm, nullptr, 32},
    {"trash_empty48x48", trash_empty48x48_xpm, nullptr, 48},
    {"copy48x48", copy48x48_xpm, nullptr, 48},
    {"move48x48", move48x48_xpm, nullptr, 48},
    {"dialog_cancel48x48", dialog_cancel48x48_xpm, nullptr, 48},
    {"view_filter48x48", view_filter48x48_xpm, nullptr, 48},
    {"Tremolink", Tremolink_xpm, nullptr, 32},
};

// A pixel counts as grey when its red, green and blue are equal, so black and white count as grey
// too.
bool IsGrey(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == image.GetGreen(x, y) && image.GetGreen(x, y) == image.GetBlue(x, y);
}

// Only a mask makes a pixel transparent here. An image with only an alpha channel counts as fully
// opaque.
bool IsTransparent(const wxImage& image, int x, int y)
{
    return image.HasMask() ? image.IsTransparent(x, y) : false;
}

// Each picture must have its listed square size, more than an eighth of its pixels drawn, and at
// least one drawn pixel in colour.
TEST(GuiFramePictures, EachPictureHasItsSizeAndSomethingDrawn)
{
    for (const PictureRow& row : kPictures) {
        SCOPED_TRACE(row.name);
        const wxImage image = wxBitmap(row.normal).ConvertToImage();
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), wxSize(row.size, row.size));
        int drawn = 0;
        bool coloured = false;
        for (int y = 0; y < row.size; ++y)
            for (int x = 0; x < row.size; ++x)
                if (!IsTransparent(image, x, y)) {
                    ++drawn;
                    coloured = coloured || !IsGrey(image, x, y);
                }
        // For a 32-pixel picture, more than 32 * 32 / 8 = 128 of its 1024 pixels must be drawn;
        // for 48 pixels, more than 288 of 2304.
        EXPECT_GT(drawn, row.size * row.size / 8);
        EXPECT_TRUE(coloured);
    }
}

// Each disabled twin must have the same size, be transparent in exactly the same pixels, and show
// every visible pixel in grey.
TEST(GuiFramePictures, DisabledTwinsAreGreyCopiesOfTheSameShape)
{
    for (const PictureRow& row : kPictures) {
        if (row.disabled == nullptr)
            continue;
        SCOPED_TRACE(row.name);
        const wxImage normal = wxBitmap(row.normal).ConvertToImage();
        const wxImage disabled = wxBitmap(row.disabled).ConvertToImage();
        ASSERT_EQ(disabled.GetSize(), normal.GetSize());
        int mismatches = 0;
        for (int y = 0; y < row.size; ++y)
            for (int x = 0; x < row.size; ++x) {
                const bool clear = IsTransparent(normal, x, y);
                // A pixel adds one for a transparency difference and one more if the twin shows it
                // in colour. A total of zero means a matching grey silhouette.
                mismatches += clear != IsTransparent(disabled, x, y) ? 1 : 0;
                if (!IsTransparent(disabled, x, y))
                    mismatches += IsGrey(disabled, x, y) ? 0 : 1;
            }
        EXPECT_EQ(mismatches, 0);
    }
}

// Converts both bitmaps to images and compares RGB and mask transparency pixel by pixel. Images of
// different sizes never match.
bool SamePixels(const wxBitmap& a, const wxBitmap& b)
{
    const wxImage ia = a.ConvertToImage();
    const wxImage ib = b.ConvertToImage();
    if (ia.GetSize() != ib.GetSize())
        return false;
    for (int y = 0; y < ia.GetHeight(); ++y)
        for (int x = 0; x < ia.GetWidth(); ++x)
            if (ia.GetRed(x, y) != ib.GetRed(x, y) || ia.GetGreen(x, y) != ib.GetGreen(x, y) ||
                ia.GetBlue(x, y) != ib.GetBlue(x, y) ||
                IsTransparent(ia, x, y) != IsTransparent(ib, x, y))
                return false;
    return true;
}

// Each picture button must show exactly the pixels of its normal picture. It must have either the
// listed disabled picture or no disabled bitmap at all, and it must use wxBU_AUTODRAW and the name
// button.
TEST(GuiFramePictures, PanelButtonsShowTheirPicturesAndDisabledTwins)
{
    const struct {
        int id;
        const char* const* normal;
        const char* const* disabled;  // null: no disabled picture set
    } rows[] = {
        {1033, zoom_original48x48_xpm, zoom_original48x48_dis_xpm},
        {1034, zoom48x48_xpm, zoom48x48_dis_xpm},
        {1035, zoom_out48x48_xpm, zoom_out48x48_dis_xpm},
        {1036, zoom_in48x48_xpm, zoom_in48x48_dis_xpm},
        {1037, go_first48x48_xpm, go_first48x48_dis_xpm},
        {1038, go_previous48x48_xpm, go_previous48x48_dis_xpm},
        {1039, go_next48x48_xpm, go_next48x48_dis_xpm},
        {1040, go_last48x48_xpm, go_last48x48_dis_xpm},
        {1049, txt32x32_xpm, txt32x32_dis_xpm},
        {1050, Wave32x32_xpm, Wave32x32_dis_xpm},
        {1051, Prevention32x32_xpm, Prevention32x32_dis_xpm},
        {1052, Text32x32_xpm, Text32x32_dis_xpm},
        {1053, FFT32x32_xpm, FFT32x32_dis_xpm},
        {1054, view_refresh_xpm, view_refresh_dis_xpm},
        {1055, view_filter32x32_xpm, view_filter32x32_dis_xpm},
        {1056, Derivada32x32_xpm, Derivada32x32_dis_xpm},
        {1057, Integral32x32_xpm, Integral32x32_dis_xpm},
        {1058, RMS32x32_xpm, RMS32x32_dis_xpm},
        // The weighting button borrows the show-wave button's disabled picture.
        {1059, WaveCriteria32x32_xpm, Wave32x32_dis_xpm},
        {1064, trash_empty48x48_xpm, nullptr},
        {1065, copy48x48_xpm, nullptr},
        {1066, move48x48_xpm, nullptr},
        {1067, dialog_cancel48x48_xpm, nullptr},
        {1072, view_filter48x48_xpm, nullptr},
    };
    ProbePtr frame = NewProbe();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        wxBitmapButton* button = dynamic_cast<wxBitmapButton*>(Find(frame.get(), row.id));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->HasFlag(wxBU_AUTODRAW));
        EXPECT_EQ(button->GetName(), wxString("button"));
        // The expected bitmaps are built from the same XPM data and compared by content, not by
        // bitmap identity.
        EXPECT_TRUE(SamePixels(button->GetBitmapLabel(), wxBitmap(row.normal)));
        if (row.disabled != nullptr)
            EXPECT_TRUE(SamePixels(button->GetBitmapDisabled(), wxBitmap(row.disabled)));
        else
            EXPECT_FALSE(button->GetBitmapDisabled().IsOk());
    }
}

// ------------------------------------------------------------------ sizers

TEST(GuiFrameSizers, PanelsFillTwoColumnsRowByRow)
{
    // The frame's sizer must be a two-column grid, flexible in both directions. It holds the five
    // panels in fill order, each with proportion 1, expand and a 5-pixel border.
    ProbePtr frame = NewProbe();
    wxFlexGridSizer* sizer = dynamic_cast<wxFlexGridSizer*>(frame->GetSizer());
    ASSERT_NE(sizer, nullptr);
    EXPECT_EQ(sizer->GetCols(), 2);
    EXPECT_EQ(sizer->GetFlexibleDirection(), wxBOTH);
    EXPECT_EQ(sizer->GetNonFlexibleGrowMode(), wxFLEX_GROWMODE_SPECIFIED);
    // Filled row by row: analysis and browser form row 1, regression and data form row 2, and the
    // logger sits alone in row 3, column 1.
    wxWindow* const order[] = {frame->m_panelAnalysis, frame->m_panelBrowser,
                               frame->m_panelRegression, frame->m_panelData,
                               frame->m_panelLogger};
    ASSERT_EQ(sizer->GetItemCount(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(sizer->GetItem(k)->GetWindow(), order[k]) << k;
        EXPECT_EQ(sizer->GetItem(k)->GetProportion(), 1) << k;
        EXPECT_TRUE(sizer->GetItem(k)->GetFlag() & wxEXPAND) << k;
        EXPECT_EQ(sizer->GetItem(k)->GetBorder(), 5) << k;
    }
}

// Shows the panels one by one and tracks their positions. A hidden panel's row and column take no
// space until a panel in them is shown.
TEST(GuiFrameSizers, OnlyTheRowAndColumnOfAShownPanelTakeSpace)
{
    ProbePtr frame = NewProbe();
    // A client area of 1400 by 1000 pixels, so that no panel is squeezed while the positions are
    // read.
    frame->SetClientSize(1400, 1000);
    // The record browser alone sits in row 1, column 2; with the analysis
    // panel hidden the first column takes no width.
    frame->m_panelBrowser->Show();
    frame->Layout();
    // (5, 5): only the 5-pixel border comes before the browser, because column 1 and the rest of
    // row 1 have no size yet.
    EXPECT_EQ(frame->m_panelBrowser->GetPosition(), wxPoint(5, 5));

    // The information grid sits in row 2, column 2: under the browser.
    frame->m_panelData->Show();
    frame->Layout();
    EXPECT_EQ(frame->m_panelData->GetPosition().x, 5);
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
    // With all three column-1 panels shown, they must stack without overlap, and the logger must
    // end left of column 2.
    const wxRect analysis = frame->m_panelAnalysis->GetRect();
    const wxRect regression = frame->m_panelRegression->GetRect();
    const wxRect logger = frame->m_panelLogger->GetRect();
    EXPECT_GT(regression.GetTop(), analysis.GetBottom());
    EXPECT_GT(logger.GetTop(), regression.GetBottom());
    EXPECT_LT(logger.GetRight(), frame->m_panelBrowser->GetPosition().x);
}

// Same row: equal top; below: starts under the bottom of the other.
TEST(GuiFrameSizers, AnalysisPanelArrangesItsButtonsInRows)
{
    ProbePtr frame = NewProbe();
    frame->m_panelAnalysis->Show();
    frame->Layout();
    // Edges of a control found by id, read after Layout has placed everything.
    auto top = [&](int id) { return Find(frame.get(), id)->GetRect().GetTop(); };
    auto bottom = [&](int id) { return Find(frame.get(), id)->GetRect().GetBottom(); };
    auto left = [&](int id) { return Find(frame.get(), id)->GetRect().GetLeft(); };
    // Each inner list is one visual row, left to right. Row 3 holds the seven channel boxes; label
    // 1048 is not placed in any row.
    const std::vector<std::vector<int>> rows = {
        {1033, 1034, 1035, 1036},
        {1037, 1038, 1039, 1040},
        {1041, 1042, 1043, 1044, 1045, 1046, 1047},
        {1049, 1050, 1051},
        {1052, 1053, 1054},
        {1055, 1056, 1057, 1058, 1059},
    };
    for (size_t r = 0; r < rows.size(); ++r) {
        SCOPED_TRACE(rows[r].front());
        // Each control must share the top of its row's first control and stand strictly right of
        // the control before it.
        for (size_t k = 1; k < rows[r].size(); ++k) {
            EXPECT_EQ(top(rows[r][k]), top(rows[r][0])) << rows[r][k];
            EXPECT_GT(left(rows[r][k]), left(rows[r][k - 1])) << rows[r][k];
        }
        if (r > 0) {
            // Rows are compared through their first controls only: each row must start below the
            // bottom of the previous row.
            EXPECT_GT(top(rows[r][0]), bottom(rows[r - 1][0]));
        }
    }
    // Navigation buttons stand under the zoom buttons, column by column.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(left(1037 + k), left(1033 + k)) << k;
    // The four data lines one under another, after the math row.
    for (int id = 1060; id <= 1063; ++id)
        EXPECT_GT(top(id), bottom(id == 1060 ? 1055 : id - 1)) << id;
}

// ------------------------------------------------------------------ events

enum class Source { Menu, Tool, Control };

// One wiring the layout must have: where the event starts, the id and type it carries, and the
// handler that must record it.
struct Connection {
    Source source;
    int id;              // menu or tool id, or the control's window id
    std::function<wxWindow*(ProbeFrame&)> control;  // for any-id controls
    wxEventType type;
    // The handler name as PROBE records it.
    const char* handler;
};

// Wraps a pointer to a GUIFrame member control, so the table can name controls without a fixed id.
// The using-declarations in ProbeFrame keep the members' class as GUIFrame, so
// &ProbeFrame::m_checkWave has this parameter type. The window is read when the lambda runs, on
// the built frame.
template <typename T>
std::function<wxWindow*(ProbeFrame&)> Member(T* GUIFrame::*member)
{
    return [member](ProbeFrame& f) { return static_cast<wxWindow*>(f.*member); };
}

// 81 connections in all: 17 menu items, 10 tools, the FFT combo, nine slider scroll types, eight
// navigation buttons, ten check boxes, eleven function buttons and fifteen browser and regression
// wirings.
std::vector<Connection> AllConnections()
{
    std::vector<Connection> c;
    // Indexed by id minus 1001, so the order must follow the menu ids. Indexes 10 to 14 are the
    // criteria items 1011 to 1015, all sent to OnButtonsManager.
    const char* menuHandlers[] = {"OnOpenSIS",        "OnPanelExit",      "OnShowSummary",
                                  "OnButtonsManager", "OnExport",         "OnButtonsManager",
                                  "OnButtonsManager", "OnQuit",           "OnConnexionDialog",
                                  "OnConfigDialog",   "OnButtonsManager", "OnButtonsManager",
                                  "OnButtonsManager", "OnButtonsManager", "OnButtonsManager",
                                  "OnRegression",     "OnAbout"};
    for (int id = 1001; id <= 1017; ++id)
        c.push_back({Source::Menu, id, nullptr, wxEVT_MENU, menuHandlers[id - 1001]});
    // Indexed by id minus 1019. Both arrow tools, 1026 and 1027, go to OnChangeFile.
    const char* toolHandlers[] = {"OnQuit",           "OnOpenSIS",        "OnPanelExit",
                                  "OnShowSummary",    "OnButtonsManager", "OnButtonsManager",
                                  "OnButtonsManager", "OnChangeFile",     "OnChangeFile",
                                  "OnConfigDialog"};
    // Tool clicks arrive as wxEVT_MENU carrying the tool's id, the same event type as menu items.
    for (int id = 1019; id <= 1028; ++id)
        c.push_back({Source::Tool, id, nullptr, wxEVT_MENU, toolHandlers[id - 1019]});
    c.push_back({Source::Control, 1029, nullptr, wxEVT_COMBOBOX, "OnButtonsManager"});
    // The slider is wired once for each scroll type, so each type is listed and tested on its own.
    for (wxEventType type : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP,
                             wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                             wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE,
                             wxEVT_SCROLL_CHANGED})
        c.push_back({Source::Control, 1030, nullptr, type, "OnSliderFreq"});
    for (int id = 1033; id <= 1040; ++id)
        c.push_back({Source::Control, id, nullptr, wxEVT_BUTTON, "OnButtonsManager"});
    for (int id = 1041; id <= 1047; ++id)
        c.push_back({Source::Control, id, nullptr, wxEVT_CHECKBOX, "GetCheckValues"});
    // The wave and math boxes have no fixed id, so they are named by member. The event then
    // carries whatever id they were given at build time.
    c.push_back({Source::Control, wxID_ANY, Member(&ProbeFrame::m_checkWave), wxEVT_CHECKBOX,
                 "GetCheckValues"});
    c.push_back({Source::Control, wxID_ANY, Member(&ProbeFrame::m_checkMath1), wxEVT_CHECKBOX,
                 "GetCheckValues"});
    c.push_back({Source::Control, wxID_ANY, Member(&ProbeFrame::m_checkMath2), wxEVT_CHECKBOX,
                 "GetCheckValues"});
    for (int id = 1049; id <= 1059; ++id)
        c.push_back({Source::Control, id, nullptr, wxEVT_BUTTON, "OnButtonsManager"});
    c.push_back({Source::Control, wxID_ANY, Member(&ProbeFrame::m_dirCtrl), wxEVT_TREE_SEL_CHANGED,
                 "OnSummaryChangeDir"});
    c.push_back({Source::Control, 1064, nullptr, wxEVT_BUTTON, "OnSummaryDelete"});
    c.push_back({Source::Control, 1065, nullptr, wxEVT_BUTTON, "OnSummaryCopyMove"});
    c.push_back({Source::Control, 1066, nullptr, wxEVT_BUTTON, "OnSummaryCopyMove"});
    c.push_back({Source::Control, 1067, nullptr, wxEVT_BUTTON, "OnPanelExit"});
    // The browser table is wired for cell left and right clicks and label left clicks, all with
    // source id 1068.
    c.push_back({Source::Control, 1068, nullptr, wxEVT_GRID_CELL_LEFT_CLICK, "OnSummaryShowWave"});
    c.push_back(
        {Source::Control, 1068, nullptr, wxEVT_GRID_CELL_RIGHT_CLICK, "OnSummaryChangeName"});
    c.push_back({Source::Control, 1068, nullptr, wxEVT_GRID_LABEL_LEFT_CLICK, "OnSummaryShowWave"});
    c.push_back({Source::Control, 1069, nullptr, wxEVT_BUTTON, "OnSummaryShow"});
    c.push_back({Source::Control, 1070, nullptr, wxEVT_BUTTON, "OnSummaryShow"});
    c.push_back({Source::Control, 1071, nullptr, wxEVT_BUTTON, "OnSummaryPrintSelection"});
    c.push_back({Source::Control, 1072, nullptr, wxEVT_BUTTON, "OnSummaryFilter"});
    c.push_back({Source::Control, wxID_ANY, Member(&ProbeFrame::m_calendar),
                 wxEVT_CALENDAR_DOUBLECLICKED, "OnSummaryFilterByDate"});
    c.push_back({Source::Control, wxID_ANY, Member(&ProbeFrame::m_buttonLeyData), wxEVT_BUTTON,
                 "OnLeyDialogData"});
    c.push_back({Source::Control, wxID_ANY, Member(&ProbeFrame::m_buttonLeyCalc), wxEVT_BUTTON,
                 "OnLeyCalc"});
    return c;
}

// Menu events start at the frame and tool events at the tool bar. Controls are reached through the
// member accessor when one is given, otherwise by id.
wxWindow* SourceWindow(ProbeFrame& frame, const Connection& c)
{
    if (c.source == Source::Menu)
        return &frame;
    if (c.source == Source::Tool)
        return frame.m_toolBar;
    return c.control ? c.control(frame) : Find(&frame, c.id);
}

// Sends the event the way its source does: from the source window, letting
// it travel up to the frame. Returns whether a handler kept it.
bool Send(wxWindow* source, int id, wxEventType type)
{
    // wxGenericDirCtrl reports selection through its inner tree control. The event is therefore
    // built on that tree, with an empty item, and sent from it.
    if (type == wxEVT_TREE_SEL_CHANGED) {
        wxGenericDirCtrl* dirs = dynamic_cast<wxGenericDirCtrl*>(source);
        wxTreeCtrl* tree = dirs->GetTreeCtrl();
        wxTreeEvent event(type, tree, wxTreeItemId());
        return tree->GetEventHandler()->ProcessEvent(event);
    }
    if (type == wxEVT_GRID_CELL_LEFT_CLICK || type == wxEVT_GRID_CELL_RIGHT_CLICK ||
        type == wxEVT_GRID_LABEL_LEFT_CLICK) {
        // Uses cell (0, 0) even though the browser table has no rows; only the event's route is
        // tested.
        wxGridEvent event(source->GetId(), type, source, 0, 0);
        return source->GetEventHandler()->ProcessEvent(event);
    }
    if (type == wxEVT_CALENDAR_DOUBLECLICKED || type == wxEVT_CALENDAR_SEL_CHANGED) {
        // The date is only payload; the probe records just the id and type.
        wxCalendarEvent event(source, wxDateTime::Today(), type);
        return source->GetEventHandler()->ProcessEvent(event);
    }
    // A slider event is a scroll event carrying a position, here 40, and the slider's own id.
    for (wxEventType scroll : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP,
                               wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                               wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE,
                               wxEVT_SCROLL_CHANGED})
        if (type == scroll) {
            wxScrollEvent event(type, source->GetId(), 40, wxHORIZONTAL);
            event.SetEventObject(source);
            return source->GetEventHandler()->ProcessEvent(event);
        }
    // Any other event is a command event. wxID_ANY rows take the source's id, so the handler sees
    // the id the real control would send.
    wxCommandEvent event(type, id == wxID_ANY ? source->GetId() : id);
    event.SetEventObject(source);
    // ProcessEvent runs the source's handlers first. Command events, which include the grid, tree,
    // scroll and calendar ones, then travel up through the parents toward the frame.
    return source->GetEventHandler()->ProcessEvent(event);
}

// Sends each of the 81 connections once. Each must produce exactly one probe hit, with the listed
// handler, the type sent and the source's real id.
TEST(GuiFrameEvents, EachConnectionReachesItsHandlerWithItsSourceId)
{
    const std::vector<Connection> connections = AllConnections();
    EXPECT_EQ(connections.size(), 81u);
    ProbePtr frame = NewProbe();
    for (const Connection& c : connections) {
        wxWindow* source = SourceWindow(*frame, c);
        ASSERT_NE(source, nullptr);
        // Menu and tool rows keep their table id. Controls report their window id, which for
        // any-id controls is assigned when the frame is built.
        int id = c.source == Source::Control ? source->GetId() : c.id;
        // The folder tree's selection event comes from the tree inside it.
        if (wxGenericDirCtrl* dirs = dynamic_cast<wxGenericDirCtrl*>(source))
            id = dirs->GetTreeCtrl()->GetId();
        SCOPED_TRACE(std::string(c.handler) + " from id " + std::to_string(id));
        frame->hits.clear();
        // True means a handler kept the event. A probe keeps every event it receives because it
        // never calls Skip.
        EXPECT_TRUE(Send(source, c.id, c.type));
        // Exactly one hit: a second hit would mean two connections catch the same event.
        ASSERT_EQ(frame->hits.size(), 1u);
        EXPECT_EQ(frame->hits[0].handler, c.handler);
        EXPECT_EQ(frame->hits[0].type, c.type);
        EXPECT_EQ(frame->hits[0].id, id);
    }
}

// Pairs each menu command with its tool. Both paths must reach the same handler, and each hit must
// report its own id, menu id first and tool id second.
TEST(GuiFrameEvents, MenuItemAndToolOfOneCommandShareAHandler)
{
    const struct {
        int menu, tool;
        const char* handler;
    } pairs[] = {{1001, 1020, "OnOpenSIS"},      {1002, 1021, "OnPanelExit"},
                 {1003, 1022, "OnShowSummary"},  {1004, 1023, "OnButtonsManager"},
                 {1006, 1024, "OnButtonsManager"}, {1007, 1025, "OnButtonsManager"},
                 {1008, 1019, "OnQuit"},         {1010, 1028, "OnConfigDialog"}};
    ProbePtr frame = NewProbe();
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.handler);
        frame->hits.clear();
        // The paths the user takes: choosing the menu item, clicking the tool.
        EXPECT_TRUE(frame->ProcessCommand(pair.menu));
        // OnLeftClick is the tool bar's entry point for a click on a tool, so it sends the tool's
        // command with the tool's id.
        frame->m_toolBar->OnLeftClick(pair.tool, false);
        // Two hits in order: the menu item's, then the tool's.
        ASSERT_EQ(frame->hits.size(), 2u);
        EXPECT_EQ(frame->hits[0].handler, pair.handler);
        EXPECT_EQ(frame->hits[0].id, pair.menu);
        EXPECT_EQ(frame->hits[1].handler, pair.handler);
        EXPECT_EQ(frame->hits[1].id, pair.tool);
    }
}

// Sends events from controls that no connection lists: the filter boxes and fields, the regression
// boxes, spin and texts, the logger, the information grid and the calendar's selection change.
// None of them may reach a probe handler.
TEST(GuiFrameEvents, ControlsOutsideTheTableReachNoHandler)
{
    ProbePtr frame = NewProbe();
    ProbeFrame& f = *frame;
    const struct {
        wxWindow* source;
        wxEventType type;
    } rows[] = {
        {Find(&f, 1073), wxEVT_CHECKBOX},   {Find(&f, 1075), wxEVT_CHECKBOX},
        {Find(&f, 1077), wxEVT_CHECKBOX},   {Find(&f, 1079), wxEVT_CHECKBOX},
        {Find(&f, 1074), wxEVT_COMBOBOX},   {Find(&f, 1076), wxEVT_TEXT},
        {Find(&f, 1080), wxEVT_TEXT},       {Find(&f, 1081), wxEVT_TEXT},
        {f.m_checkCalcV, wxEVT_CHECKBOX},   {f.m_checkShowT, wxEVT_CHECKBOX},
        {f.m_checkForceAB, wxEVT_CHECKBOX}, {f.m_spinMinD, wxEVT_SPINCTRL},
        {f.m_textVelocity, wxEVT_TEXT},     {f.m_textLogger, wxEVT_TEXT},
        {Find(&f, 1082), wxEVT_GRID_CELL_LEFT_CLICK},
        {f.m_calendar, wxEVT_CALENDAR_SEL_CHANGED},
    };
    for (const auto& row : rows) {
        ASSERT_NE(row.source, nullptr);
        SCOPED_TRACE(row.source->GetId());
        // The return value is ignored here; only the absence of hits is checked at the end.
        Send(row.source, row.source->GetId(), row.type);
    }
    EXPECT_TRUE(f.hits.empty());
}

// With passOn set, each probe forwards the event to GUIFrame's own handler. The send must then
// come back unprocessed, which means that handler skipped the event and nothing further up kept
// it.
TEST(GuiFrameEvents, LayoutHandlersLetEveryEventPass)
{
    ProbePtr frame = NewProbe();
    frame->passOn = true;
    for (const Connection& c : AllConnections()) {
        wxWindow* source = SourceWindow(*frame, c);
        ASSERT_NE(source, nullptr);
        SCOPED_TRACE(std::string(c.handler) + " from id " + std::to_string(source->GetId()));
        frame->hits.clear();
        // Skipped by the layout's handler, the event finds no other taker.
        EXPECT_FALSE(Send(source, c.id, c.type));
        // Still exactly one hit: on its way up, the skipped event reaches no second probe handler.
        EXPECT_EQ(frame->hits.size(), 1u);
    }
}

// ------------------------------------------------------------------ lifetime

TEST(GuiFrameLifetime, BuildingAndDestroyingTwiceLeavesNothingBehind)
{
    // The top-level window count before both rounds, so a frame left over from either round shows
    // as a difference.
    const size_t before = wxTopLevelWindows.GetCount();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // A plain GUIFrame, without probes, shown and yielded so that its real handlers and native
        // windows exist before it is destroyed.
        GUIFrame* frame = new GUIFrame(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                       wxSize(1200, 850), wxDEFAULT_FRAME_STYLE);
        frame->Show();
        wxYield();
        // The destructor asserts (a test failure here) on any connection it
        // cannot find to undo.
        frame->Destroy();
        // Destroy only queues the frame; idle processing deletes it, and the yield lets pending
        // events run.
        wxTheApp->ProcessIdle();
        wxYield();
    }
    EXPECT_EQ(wxTopLevelWindows.GetCount(), before);
}

// With all five panels shown in a large client area, each panel must get at least its best size.
// The folder tree and the browser table must keep their fixed 400-pixel heights.
TEST(GuiFrameLifetime, ShownWithAllPanelsEveryPanelGetsRoom)
{
    ProbePtr frame = NewProbe();
    // All five at once is more than the program ever shows: give them room.
    frame->SetClientSize(1600, 1450);
    for (wxPanel* panel : {frame->m_panelAnalysis, frame->m_panelBrowser, frame->m_panelRegression,
                           frame->m_panelData, frame->m_panelLogger})
        panel->Show();
    // Showing the frame and yielding gives the native windows their real sizes before the sizes
    // are read.
    frame->Show();
    frame->Layout();
    wxYield();
    for (wxPanel* panel : {frame->m_panelAnalysis, frame->m_panelBrowser, frame->m_panelRegression,
                           frame->m_panelData, frame->m_panelLogger}) {
        EXPECT_GE(panel->GetSize().GetWidth(), panel->GetBestSize().GetWidth());
        EXPECT_GE(panel->GetSize().GetHeight(), panel->GetBestSize().GetHeight());
    }
    // The folder tree and the table keep their fixed heights.
    EXPECT_EQ(frame->m_dirCtrl->GetSize(), wxSize(250, 400));
    EXPECT_EQ(frame->m_gridBrowser->GetSize().GetHeight(), 400);
}

}  // namespace
