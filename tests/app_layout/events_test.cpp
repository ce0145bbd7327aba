// Every event connection of the main window, and the handlers that let events pass.
#include "tests/app_layout/layout_probe.h"

namespace {


// ------------------------------------------------------------------ events

enum class Source { Menu, Tool, Control };

// One expected event route: where the event starts, which event type it carries and the name of
// the handler the probe frame should record.
struct Connection {
    Source source;
    int id;              // menu or tool id, or the control's window id
    std::function<wxWindow*(ProbeFrame&)> control;  // for any-id controls
    wxEventType type;
    // Compared by value with the handler name recorded in frame.hits.
    const char* handler;
};

// Turns a pointer to a GUIFrame member into a function reading that member from a ProbeFrame, for
// controls made with wxID_ANY whose window id is only known once the frame exists.
template <typename T>
std::function<wxWindow*(ProbeFrame&)> Member(T* GUIFrame::*member)
{
    return [member](ProbeFrame& f) { return static_cast<wxWindow*>(f.*member); };
}

// Lists every expected connection: 17 menu items, 10 tools, the combo box, 9 slider scroll types,
// 8 and then 11 picture buttons, 7 numbered and 3 member check boxes, the folder tree, 8 browser
// buttons, 3 grid events, the calendar and 2 regression buttons, 81 in all.
std::vector<Connection> AllConnections()
{
    std::vector<Connection> c;
    // Indexed by id minus 1001, so the 17 names must stay in id order; for example, id 1005 gives
    // index 4, "OnExport".
    const char* menuHandlers[] = {"OnOpenSIS",        "OnPanelExit",      "OnShowSummary",
                                  "OnButtonsManager", "OnExport",         "OnButtonsManager",
                                  "OnButtonsManager", "OnQuit",           "OnConnexionDialog",
                                  "OnConfigDialog",   "OnButtonsManager", "OnButtonsManager",
                                  "OnButtonsManager", "OnButtonsManager", "OnButtonsManager",
                                  "OnRegression",     "OnAbout"};
    // Menu commands carry the item's id, which is also the id the handler is expected to record.
    for (int id = 1001; id <= 1017; ++id)
        c.push_back({Source::Menu, id, nullptr, wxEVT_MENU, menuHandlers[id - 1001]});
    // Indexed by id minus 1019; for example, tool 1019 gives index 0, "OnQuit", and 1026 gives
    // index 7, the first "OnChangeFile".
    const char* toolHandlers[] = {"OnQuit",           "OnOpenSIS",        "OnPanelExit",
                                  "OnShowSummary",    "OnButtonsManager", "OnButtonsManager",
                                  "OnButtonsManager", "OnChangeFile",     "OnChangeFile",
                                  "OnConfigDialog"};
    for (int id = 1019; id <= 1028; ++id)
        c.push_back({Source::Tool, id, nullptr, wxEVT_MENU, toolHandlers[id - 1019]});
    c.push_back({Source::Control, 1029, nullptr, wxEVT_COMBOBOX, "OnButtonsManager"});
    // The slider 1030 sends each of these nine scroll types to the same handler, so each is a
    // separate connection.
    for (wxEventType type : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP,
                             wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                             wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE,
                             wxEVT_SCROLL_CHANGED})
        c.push_back({Source::Control, 1030, nullptr, type, "OnSliderFreq"});
    for (int id = 1033; id <= 1040; ++id)
        c.push_back({Source::Control, id, nullptr, wxEVT_BUTTON, "OnButtonsManager"});
    for (int id = 1041; id <= 1047; ++id)
        c.push_back({Source::Control, id, nullptr, wxEVT_CHECKBOX, "GetCheckValues"});
    // Controls without a fixed id are found through their member, and the id stays wxID_ANY so
    // Send takes the window's own id.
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
    // One grid, 1068, has three connections on two handlers: left clicks on cells and labels share
    // one, and right clicks on cells have their own.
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

// Menu events start at the frame itself and tool events at the tool bar; a control starts at the
// window its member function gives or else at the one Find returns for the id.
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
    // The folder tree's selection event is built on, and processed by, the tree control held
    // inside the wxGenericDirCtrl, with an empty item id.
    if (type == wxEVT_TREE_SEL_CHANGED) {
        wxGenericDirCtrl* dirs = dynamic_cast<wxGenericDirCtrl*>(source);
        wxTreeCtrl* tree = dirs->GetTreeCtrl();
        wxTreeEvent event(type, tree, wxTreeItemId());
        return tree->GetEventHandler()->ProcessEvent(event);
    }
    if (type == wxEVT_GRID_CELL_LEFT_CLICK || type == wxEVT_GRID_CELL_RIGHT_CLICK ||
        type == wxEVT_GRID_LABEL_LEFT_CLICK) {
        // Grid events are sent for cell (0, 0) with the grid's own id.
        wxGridEvent event(source->GetId(), type, source, 0, 0);
        return source->GetEventHandler()->ProcessEvent(event);
    }
    if (type == wxEVT_CALENDAR_DOUBLECLICKED || type == wxEVT_CALENDAR_SEL_CHANGED) {
        // Calendar events carry today's date; only the event type matters to the handlers counted
        // here.
        wxCalendarEvent event(source, wxDateTime::Today(), type);
        return source->GetEventHandler()->ProcessEvent(event);
    }
    // Each scroll type is built as a wxScrollEvent at position 40 on the horizontal axis; any
    // other type falls through to a plain command event.
    for (wxEventType scroll : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP,
                               wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN,
                               wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE,
                               wxEVT_SCROLL_CHANGED})
        if (type == scroll) {
            wxScrollEvent event(type, source->GetId(), 40, wxHORIZONTAL);
            event.SetEventObject(source);
            return source->GetEventHandler()->ProcessEvent(event);
        }
    // wxID_ANY falls back to the source window's id; menu and tool rows pass their own id, so menu
    // 1001 sent from the frame becomes a wxEVT_MENU command with id 1001.
    wxCommandEvent event(type, id == wxID_ANY ? source->GetId() : id);
    event.SetEventObject(source);
    return source->GetEventHandler()->ProcessEvent(event);
}

// Each connection's event reaches its handler once, with its source's id.
void ExpectEachConnectionReachesItsHandler(ProbeFrame& frame)
{
    // Each route is sent alone: hits is cleared first so exactly one recorded call, with the
    // table's handler, type and expected id, proves one connection and no duplicate.
    for (const Connection& c : AllConnections()) {
        wxWindow* source = SourceWindow(frame, c);
        ASSERT_NE(source, nullptr);
        // Controls are expected to report their window's id; menu items and tools report the id in
        // the table.
        int id = c.source == Source::Control ? source->GetId() : c.id;
        // The folder tree's selection event comes from the tree inside it.
        if (wxGenericDirCtrl* dirs = dynamic_cast<wxGenericDirCtrl*>(source))
            id = dirs->GetTreeCtrl()->GetId();
        SCOPED_TRACE(std::string(c.handler) + " from id " + std::to_string(id));
        frame.hits.clear();
        // ProcessEvent returns true only when a handler processed the event without skipping it.
        EXPECT_TRUE(Send(source, c.id, c.type));
        ASSERT_EQ(frame.hits.size(), 1u);
        EXPECT_EQ(frame.hits[0].handler, c.handler);
        EXPECT_EQ(frame.hits[0].type, c.type);
        EXPECT_EQ(frame.hits[0].id, id);
    }
}

// The count check keeps the table whole: a connection added to or dropped from the table changes
// 81.
TEST(GuiFrameEvents, EachConnectionReachesItsHandlerWithItsSourceId)
{
    EXPECT_EQ(AllConnections().size(), 81u);
    ProbePtr frame = NewProbe();
    ExpectEachConnectionReachesItsHandler(*frame);
}

TEST(GuiFrameEvents, PanelsBuiltOnFirstUseAreConnectedOnce)
{
    // The OnFirstUse frame builds its panels only when asked; each builder runs twice, and every
    // route must still record exactly one hit.
    ProbePtr frame(new ProbeFrame(ProbeFrame::OnFirstUse{}));
    // Asking again, as every showing of a panel does, adds no second
    // connection: a handler would then run twice.
    for (int round = 0; round < 2; ++round) {
        frame->EnsureRecordPanels();
        frame->EnsureBrowserPanel();
        frame->EnsureRegressionPanel();
        frame->EnsureLoggerPanel();
        frame->CreateFolderTree();
    }
    ExpectEachConnectionReachesItsHandler(*frame);
}

// The window undoes its connections as it goes, whichever panels were built;
// a connection it cannot find asserts, which fails the test.
TEST(GuiFrameEvents, WindowGoesCleanlyWithAnyPanelsBuilt)
{
    using Build = void (ProbeFrame::*)();
    // Five cases, from no panel built up to pairs of panels, each run on a fresh frame.
    const std::vector<std::vector<Build>> cases = {
        {},
        {&ProbeFrame::EnsureRecordPanels},
        {&ProbeFrame::EnsureBrowserPanel},
        {&ProbeFrame::EnsureBrowserPanel, &ProbeFrame::CreateFolderTree},
        {&ProbeFrame::EnsureRegressionPanel, &ProbeFrame::EnsureLoggerPanel},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        ProbePtr frame(new ProbeFrame(ProbeFrame::OnFirstUse{}));
        // Each builder is called through its member pointer on this case's frame.
        for (Build build : cases[i])
            ((*frame).*build)();
        // The frame's own commands work with or without the panels.
        frame->hits.clear();
        // The open command goes through the frame's own command processing and must reach
        // OnOpenSIS once, whichever panels exist.
        EXPECT_TRUE(frame->ProcessCommand(GUIFrame::ID_MENU_OPEN));
        ASSERT_EQ(frame->hits.size(), 1u);
        EXPECT_EQ(frame->hits[0].handler, "OnOpenSIS");
        // Releasing the frame inside the loop ties any failure during teardown to this case's
        // trace.
        frame.reset();
    }
}

TEST(GuiFrameEvents, MenuItemAndToolOfOneCommandShareAHandler)
{
    // Each menu item paired with the tool for the same command and the handler both must reach.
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
        // OnLeftClick stands in for a tool click; the tool's hit follows the menu's, so hits[0]
        // carries the menu id and hits[1] the tool id.
        frame->m_toolBar->OnLeftClick(pair.tool, false);
        ASSERT_EQ(frame->hits.size(), 2u);
        EXPECT_EQ(frame->hits[0].handler, pair.handler);
        EXPECT_EQ(frame->hits[0].id, pair.menu);
        EXPECT_EQ(frame->hits[1].handler, pair.handler);
        EXPECT_EQ(frame->hits[1].id, pair.tool);
    }
}

// Sends events from controls that have no entry in the connection table, among them the calendar's
// selection change, whose double-click is connected, and expects nothing recorded.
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
        // The return value is ignored: the only check is that hits stays empty after all 16
        // events.
        Send(row.source, row.source->GetId(), row.type);
    }
    EXPECT_TRUE(f.hits.empty());
}

// With passOn set, the probe's handlers record the call and then let the event pass.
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
        EXPECT_EQ(frame->hits.size(), 1u);
    }
}

}  // namespace
