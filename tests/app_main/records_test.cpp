// A record from the command line or the Open command to its start view,
// stepping through a list of records, and closing back to the start state.
#include "app/screen_layout.h"
#include "charts/my_canvas.h"
#include "recording/functions.h"
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

using namespace app_test;

namespace {

// The rate and length match the comment on the slider test (4 s at 1024 sps). The serial number
// tells apart records of the same name in different folders.
sistest::RecordSpec EventRecord(int serial, int channels = 3)
{
    sistest::RecordSpec spec = sistest::MakeEventRecord(channels, 1024, 4);
    spec.serialNumber = serial;
    return spec;
}

// Open goes to this folder and record instead of asking.
void ChooseOnOpen(const std::string& folder, const std::string& name)
{
    // The chooser stands in for the file dialog; returning true means a record was chosen. The
    // lambda holds its own copies of folder and name.
    Frame().SetRecordChooser([folder, name](wxWindow*, wxString& chosenFolder, wxString& chosenName) {
        chosenFolder = wxString::FromUTF8(folder);
        chosenName = wxString::FromUTF8(name);
        return true;
    });
}

bool SamePath(const wxString& a, const std::string& b)
{
    // Both sides are treated as folders, so a trailing separator or a differently written form of
    // the same folder still compares equal.
    return wxFileName::DirName(a).SameAs(wxFileName::DirName(wxString::FromUTF8(b)));
}

// Counts canvases among the frame's direct children; more than one would mean an earlier canvas
// was left behind.
int CanvasCount()
{
    int count = 0;
    for (wxWindow* child : Frame().GetChildren())
        count += dynamic_cast<MyCanvas*>(child) != nullptr ? 1 : 0;
    return count;
}

// Every listed button must be enabled and every other panel button disabled; IsThisEnabled looks
// at the control's own flag, not its parents'. Every check box is disabled as well.
void ExpectPanelButtonsEnabledExactly(const std::set<int>& enabled, const std::string& context)
{
    for (int id : kPanelButtons)
        EXPECT_EQ(ControlById(id)->IsThisEnabled(), enabled.count(id) == 1) << context << ": " << id;
    for (wxCheckBox* box : AnalysisCheckBoxes())
        EXPECT_FALSE(box->IsThisEnabled()) << context << ": box " << box->GetLabel();
}

// withSteps says whether tools 1026 and 1027 (stepping through the list) are on. The grid's panel
// is shown while the grid itself is hidden.
void ExpectStartView(const wxString& name, bool withSteps)
{
    EXPECT_EQ(m_CtrlCanvas, VIEW_RECORD_START);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(CanvasCount(), 1);
    EXPECT_EQ(m_FileName, name);
    EXPECT_EQ(StatusField(0), "File: " + name);
    EXPECT_EQ(StatusField(1), "");
    EXPECT_EQ(StatusField(2), "");
    for (int tool : {1019, 1021, 1024, 1025})
        EXPECT_TRUE(ToolEnabled(tool)) << tool;
    for (int tool : {1020, 1022, 1023, 1028, 1029, 1030})
        EXPECT_FALSE(ToolEnabled(tool)) << tool;
    EXPECT_EQ(ToolEnabled(1026), withSteps);
    EXPECT_EQ(ToolEnabled(1027), withSteps);
    for (int item : {1002, 1005, 1006, 1007, 1008})
        EXPECT_TRUE(MenuEnabled(item)) << item;
    for (int item : {1001, 1003, 1004, 1009, 1010, 1011, 1015, 1016, 1017})
        EXPECT_FALSE(MenuEnabled(item)) << item;
    EXPECT_TRUE(ControlById(GUIFrame::ID_PANEL_ANALYSIS)->IsShown());
    EXPECT_TRUE(InformationGrid()->GetParent()->IsShown());
    EXPECT_FALSE(InformationGrid()->IsShown());
}

// The panels may be null here, because they are built only when a record is first shown.
void ExpectStartState()
{
    EXPECT_EQ(m_CtrlCanvas, VIEW_NONE);
    EXPECT_EQ(canvas, nullptr);
    EXPECT_EQ(CanvasCount(), 0);
    for (int tool : {1019, 1020, 1022, 1023, 1028})
        EXPECT_TRUE(ToolEnabled(tool)) << tool;
    for (int tool : {1021, 1024, 1025, 1026, 1027})
        EXPECT_FALSE(ToolEnabled(tool)) << tool;
    EXPECT_FALSE(MenuEnabled(1005));
    // Neither is built before the first record is shown.
    for (wxWindow* panel : {ControlById(GUIFrame::ID_PANEL_ANALYSIS), ParentOrNull(InformationGrid())})
        EXPECT_TRUE(panel == nullptr || !panel->IsShown());
}

bool Near(const wxImage& image, int x, int y, unsigned char r, unsigned char g, unsigned char b)
{
    // Up to 40 per channel: (230, 240, 170) counts as near (255, 255, 180), since the differences
    // are 25, 15 and 10.
    const int tolerance = 40;
    return std::abs(image.GetRed(x, y) - r) <= tolerance &&
           std::abs(image.GetGreen(x, y) - g) <= tolerance &&
           std::abs(image.GetBlue(x, y) - b) <= tolerance;
}

// What the canvas paints: the page background, the black header rule at
// page y 100, the trace colour inside the channel area, and many colours.
void ExpectStartViewPainted()
{
    const wxImage image = RenderCanvas();
    ASSERT_TRUE(image.IsOk());
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    ASSERT_GT(m_Scale, 0.0f);
    // The page is fitted to the canvas width (a scroll bar may take a few pixels since).
    EXPECT_NEAR(m_Scale, canvas->GetClientSize().GetWidth() / 2100.0, 0.01);

    // Page point (500, 50) lies above the header rule and must show the pale page colour.
    EXPECT_TRUE(Near(image, static_cast<int>(500 * m_Scale), static_cast<int>(50 * m_Scale), 255,
                     255, 180));

    // At a scale of 0.5 the rule falls on pixel row 50. Rows 48 to 52 are searched to allow for
    // rounding, and one of them must be dark over more than 90% of the width.
    const int rule = static_cast<int>(std::lround(100 * m_Scale));
    int bestDark = 0;
    for (int y = rule - 2; y <= rule + 2; ++y) {
        int dark = 0;
        for (int x = 0; x < width; ++x)
            dark += Near(image, x, y, 0, 0, 0) ? 1 : 0;
        bestDark = std::max(bestDark, dark);
    }
    EXPECT_GT(bestDark, width * 9 / 10) << "header rule";

    int traced = 0;
    std::set<unsigned long> colours;
    // Traces are looked for from page y 350 down to the bottom of the image.
    const int traceTop = static_cast<int>(350 * m_Scale);
    for (int y = traceTop; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Thin traces are blended into the background: bluish is enough.
            const int red = image.GetRed(x, y);
            const int green = image.GetGreen(x, y);
            const int blue = image.GetBlue(x, y);
            // A pixel such as (100, 120, 200) counts as trace, because blue exceeds red and green
            // by more than 60 each.
            traced += blue > red + 60 && blue > green + 60 ? 1 : 0;
            // Packs the pixel into one 0xRRGGBB number, so the set counts distinct colours; more
            // than five means the area is not flat.
            colours.insert((static_cast<unsigned long>(image.GetRed(x, y)) << 16) |
                           (image.GetGreen(x, y) << 8) | image.GetBlue(x, y));
        }
    }
    EXPECT_GT(traced, 100) << "trace pixels";
    EXPECT_GT(colours.size(), 5u);
}

}  // namespace

TEST(Records, CommandLineNamesARecordByItsLastThreeLetters)
{
    TempFolder folder;
    struct Case {
        const char* name;
        bool opened;
    };
    // The name only has to end in "sis" in either case, even without a dot; ".sis.bak" and ".txt"
    // are refused.
    const Case cases[] = {
        {"0000002A.sis", true},
        {"0000002B.SIS", true},
        {"recordsis", true},
        {"0000002C.sis.bak", false},
        {"notes.txt", false},
    };
    for (const Case& c : cases) {
        folder.Write(c.name, EventRecord(1234));
        // Each case starts from an empty settings store with the record as the only argument.
        RestartProgram({}, {folder.File(c.name)});
        if (c.opened) {
            ExpectStartView(c.name, false);
            // Opening a record makes its folder both m_Dir and the working folder.
            EXPECT_TRUE(SamePath(m_Dir, folder.Path())) << c.name;
            EXPECT_TRUE(SamePath(wxGetCwd(), folder.Path())) << c.name;
            ExpectStartViewPainted();
        } else {
            ExpectStartState();
            EXPECT_EQ(StatusField(0), "") << c.name;
        }
    }
    // Only the first argument counts.
    RestartProgram({}, {folder.File("0000002A.sis"), folder.File("0000002B.SIS")});
    ExpectStartView("0000002A.sis", false);
    RestartProgram();
    // With no argument the program starts in the start state.
    ExpectStartState();
}

TEST(Records, RelativeCommandLineNameCountsFromTheStartFolder)
{
    TempFolder folder;
    std::filesystem::create_directories(folder.File("site"));
    folder.Write("site/0000002A.sis", EventRecord(1234));
    folder.Write("0000002B.sis", EventRecord(1234));

    struct Case {
        const char* argument;
        std::string expectedFolder;
    };
    const Case cases[] = {
        {"0000002B.sis", folder.Path()},
        {"site/0000002A.sis", folder.File("site")},
    };
    for (const Case& c : cases) {
        StopProgram();
        // The working folder is set while no program runs, so the restart takes it as its start
        // folder.
        wxSetWorkingDirectory(wxString::FromUTF8(folder.Path()));
        RestartProgram({}, {c.argument});
        EXPECT_EQ(m_CtrlCanvas, VIEW_RECORD_START) << c.argument;
        EXPECT_TRUE(wxIsAbsolutePath(m_Dir)) << c.argument;
        // A relative argument is resolved against the start folder, and m_Dir keeps the resolved
        // folder as an absolute path.
        EXPECT_TRUE(SamePath(m_Dir, c.expectedFolder)) << c.argument;
        StopProgram();
        // On exit the record's folder is written as the default folder.
        EXPECT_TRUE(SamePath(StoredText("/Config_File/DefaultDir"), c.expectedFolder)) << c.argument;
        StartProgram();
    }
}

TEST(Records, OpenShowsTheChosenRecordsStartView)
{
    TempFolder folder;
    folder.Write("0000002A.sis", EventRecord(1234));
    RestartProgram();
    // Stale state left before Open: page entries with file numbers and all channels hidden.
    m_PrinterPageCanvas[3] = {VIEW_GRAPHIC_SUMMARY, 2};
    m_PrinterPageCanvas[4999].file = 7;
    std::fill(m_IsChShow, m_IsChShow + kMaxChannels, false);

    ChooseOnOpen(folder.Path(), "0000002A.sis");
    Choose(GUIFrame::ID_TOOL_OPEN);
    ExpectStartView("0000002A.sis", false);
    EXPECT_TRUE(SamePath(m_Dir, folder.Path()));
    EXPECT_TRUE(SamePath(wxGetCwd(), folder.Path()));
    // Open resets each page entry's file to 0 but keeps its view.
    EXPECT_EQ(m_PrinterPageCanvas[3].file, 0);
    EXPECT_EQ(m_PrinterPageCanvas[3].view, VIEW_GRAPHIC_SUMMARY);
    EXPECT_EQ(m_PrinterPageCanvas[4999].file, 0);
    EXPECT_TRUE(std::all_of(m_IsChShow, m_IsChShow + kMaxChannels, [](bool b) { return b; }));
    EXPECT_FALSE(m_IsMath1Calc);
    EXPECT_EQ(Frame().GetTitle(), "Dadadovid Avovo");   // the title is made with the window

    ExpectPanelButtonsEnabledExactly({1050, 1051, 1052, 1053}, "event record");
    wxWindow* panel = ControlById(GUIFrame::ID_PANEL_ANALYSIS);
    for (const char* heading : {"RECORD ANALYSIS", "SHOW CHANNELS", "SPECIAL FUNCTIONS", "MATH FUNCTIONS"})
        EXPECT_NE(wxWindow::FindWindowByLabel(heading, panel), nullptr) << heading;
    EXPECT_EQ(DataTitle()->GetLabel(), "DATA");
    const std::vector<wxCheckBox*> boxes = AnalysisCheckBoxes();
    ASSERT_EQ(boxes.size(), 10u);
    for (int channel = 0; channel < kMaxChannels; ++channel)
        EXPECT_EQ(boxes[channel]->GetValue(), channel < 3) << channel;
    EXPECT_EQ(boxes[7]->GetLabel(), "Wave");
    EXPECT_EQ(boxes[8]->GetLabel(), "Math 1");
    EXPECT_EQ(boxes[9]->GetLabel(), "Math 2");
    EXPECT_EQ(InformationGrid()->GetColLabelValue(0), "Channel: 1");
    EXPECT_EQ(InformationGrid()->GetColLabelValue(6), "Channel: 7");
    EXPECT_FALSE(InformationGrid()->IsEditable());
    ExpectStartViewPainted();
}

TEST(Records, CancelledOrFailedOpenLeavesTheStartState)
{
    TempFolder folder;
    sistest::RecordSpec damaged = EventRecord(1234);
    damaged.checkMode = sistest::CheckMode::Wrong;
    folder.Write("0000002D.sis", damaged);
    RestartProgram();
    const wxString dirBefore = m_Dir;

    // A chooser that returns false acts like a cancelled dialog.
    Frame().SetRecordChooser([](wxWindow*, wxString&, wxString&) { return false; });
    m_PrinterPageCanvas[1].file = 3;
    Choose(GUIFrame::ID_MENU_OPEN);
    ExpectStartState();
    EXPECT_EQ(m_Dir, dirBefore);
    // A cancel changes nothing: m_Dir and the page entries stay as they were.
    EXPECT_EQ(m_PrinterPageCanvas[1].file, 3);

    std::fill(m_IsChShow, m_IsChShow + kMaxChannels, false);
    ChooseOnOpen(folder.Path(), "0000002D.sis");
    Choose(GUIFrame::ID_MENU_OPEN);
    ExpectStartState();
    EXPECT_EQ(StatusField(0), "");
    // A failed read still resets the page entries and shows every channel, so that reset runs
    // before the record is read.
    EXPECT_EQ(m_PrinterPageCanvas[1].file, 0);
    EXPECT_TRUE(std::all_of(m_IsChShow, m_IsChShow + kMaxChannels, [](bool b) { return b; }));
}

TEST(Records, FailedOpenAfterARecordNamesNoRecord)
{
    TempFolder folder;
    folder.Write("0000002A.sis", EventRecord(1234));
    sistest::RecordSpec damaged = EventRecord(1234);
    damaged.checkMode = sistest::CheckMode::Wrong;
    folder.Write("0000002D.sis", damaged);
    RestartProgram({}, {folder.File("0000002A.sis")});
    // Close keeps the "File:" text, as checked in the close test below.
    Choose(GUIFrame::ID_MENU_CLOSE);
    ASSERT_EQ(StatusField(0), "File: 0000002A.sis");

    ChooseOnOpen(folder.Path(), "0000002D.sis");
    Choose(GUIFrame::ID_TOOL_OPEN);
    ExpectStartState();
    // A failed Open clears that leftover text as well.
    EXPECT_EQ(StatusField(0), "");
}

TEST(Records, PanelAndCurveBoxesFollowTheRecordKind)
{
    TempFolder folder;
    folder.Write("event.sis", EventRecord(1234));
    folder.Write("monitor.sis", sistest::MakeMonitorRecord(3, 600));
    folder.Write("long.sis", sistest::MakeKBfLongRecord(120));
    folder.Write("short.sis", sistest::MakeKBfShortRecord(1024, 4));
    struct Case {
        const char* name;
        int criterion;
        std::set<int> buttons;
        const char* math1;
        const char* math2;
    };
    // Which panel buttons are enabled depends on both the record kind and the criterion, and long
    // KBf records rename both math boxes.
    const Case cases[] = {
        {"event.sis", CRIT_NONE, {1050, 1051, 1052, 1053}, "Math 1", "Math 2"},
        {"event.sis", CRIT_FRENCH_WEIGHTING, {1050, 1051, 1052, 1053}, "Math 1", "Math 2"},
        {"monitor.sis", CRIT_NONE, {1050, 1051, 1052}, "Math 1", "Math 2"},
        {"monitor.sis", CRIT_FRENCH_WEIGHTING, {1050, 1052}, "Math 1", "Math 2"},
        {"monitor.sis", CRIT_DIN_ANNEX_E_LINE2, {1050, 1052}, "Math 1", "Math 2"},
        {"long.sis", CRIT_UNE_22381, {1050, 1051, 1052}, "KBf(t)", "KBf(Ti)"},
        {"long.sis", CRIT_DIN_ANNEX_E_LINE1, {1050, 1052}, "KBf(t)", "KBf(Ti)"},
        {"short.sis", CRIT_NONE, {1050, 1051, 1052, 1053}, "Math 1", "Kbf(t)"},
    };
    RestartProgram();
    for (const Case& c : cases) {
        const std::string context = std::string(c.name) + " criterion " + std::to_string(c.criterion);
        // The criterion is set directly before each Open, and each case is closed again so the
        // next Open starts from the start state.
        m_Conf_Criteria = c.criterion;
        ChooseOnOpen(folder.Path(), c.name);
        Choose(GUIFrame::ID_MENU_OPEN);
        ExpectStartView(c.name, false);
        ExpectPanelButtonsEnabledExactly(c.buttons, context);
        const std::vector<wxCheckBox*> boxes = AnalysisCheckBoxes();
        EXPECT_EQ(boxes[8]->GetLabel(), c.math1) << context;
        EXPECT_EQ(boxes[9]->GetLabel(), c.math2) << context;
        ExpectStartViewPainted();
        Choose(GUIFrame::ID_MENU_CLOSE);
    }
    // Restored so later tests start with no criterion.
    m_Conf_Criteria = CRIT_NONE;
}

TEST(Records, PreviousAndNextStepThroughTheListInItsOwnFolder)
{
    TempFolder listFolder;
    TempFolder otherFolder;
    listFolder.Write("A.sis", EventRecord(1001));
    listFolder.Write("B.sis", EventRecord(1002));
    listFolder.Write("C.sis", EventRecord(1003));
    otherFolder.Write("B.sis", EventRecord(2002));
    otherFolder.Write("D.sis", EventRecord(2004));
    RestartProgram();

    // The browser shows B of a list made in its folder.
    m_ASt_Name = wxArrayString();
    // Set up in the globals as the browser would leave them: a list, its folder and the current
    // name.
    for (const char* name : {"A.sis", "B.sis", "C.sis"})
        m_ASt_Name.Add(name);
    m_Dir = wxString::FromUTF8(listFolder.Path());
    wxSetWorkingDirectory(m_Dir);
    m_FileName = "B.sis";
    ASSERT_TRUE(Functions().LoadSIStoMEM(true));
    Frame().ShowSIS();
    ExpectStartView("B.sis", true);

    struct Step {
        int tool;
        const char* name;
        int serial;
    };
    // Next on the last entry and Previous on the first each stay where they are.
    const Step steps[] = {
        {GUIFrame::ID_TOOL_NEXT_FILE, "C.sis", 1003},     {GUIFrame::ID_TOOL_NEXT_FILE, "C.sis", 1003},
        {GUIFrame::ID_TOOL_PREVIOUS_FILE, "B.sis", 1002}, {GUIFrame::ID_TOOL_PREVIOUS_FILE, "A.sis", 1001},
        {GUIFrame::ID_TOOL_PREVIOUS_FILE, "A.sis", 1001},
    };
    for (const Step& step : steps) {
        Choose(step.tool);
        ExpectStartView(step.name, true);
        EXPECT_EQ(m_SISSerialNum, step.serial) << step.name;
    }

    // Closed, then B of another folder opened: the list still steps in its own folder.
    Choose(GUIFrame::ID_TOOL_CLOSE);
    ChooseOnOpen(otherFolder.Path(), "B.sis");
    Choose(GUIFrame::ID_TOOL_OPEN);
    ExpectStartView("B.sis", true);
    EXPECT_EQ(m_SISSerialNum, 2002);
    Choose(GUIFrame::ID_TOOL_NEXT_FILE);
    ExpectStartView("C.sis", true);
    // Next takes the list's entry after B from the list's own folder, not from the folder just
    // opened, and m_Dir and the working folder move back there.
    EXPECT_EQ(m_SISSerialNum, 1003);
    EXPECT_TRUE(SamePath(m_Dir, listFolder.Path()));
    EXPECT_TRUE(SamePath(wxGetCwd(), listFolder.Path()));

    // A record that is not in the list does not step.
    Choose(GUIFrame::ID_TOOL_CLOSE);
    ChooseOnOpen(otherFolder.Path(), "D.sis");
    Choose(GUIFrame::ID_TOOL_OPEN);
    // D is not in the list, so Next leaves it open.
    Choose(GUIFrame::ID_TOOL_NEXT_FILE);
    ExpectStartView("D.sis", true);
    EXPECT_EQ(m_SISSerialNum, 2004);

    // A list entry that cannot be read closes the record, as a failed Open names none.
    Choose(GUIFrame::ID_TOOL_CLOSE);
    ChooseOnOpen(listFolder.Path(), "B.sis");
    Choose(GUIFrame::ID_TOOL_OPEN);
    std::filesystem::remove(listFolder.File("C.sis"));
    Choose(GUIFrame::ID_TOOL_NEXT_FILE);
    ExpectStartState();
    // A list entry that cannot be read leaves the start state but keeps its name in m_FileName,
    // while the status text is cleared.
    EXPECT_EQ(m_FileName, "C.sis");
    EXPECT_EQ(StatusField(0), "");
}

TEST(Records, ListOfOneRecordOffersNoSteps)
{
    TempFolder folder;
    folder.Write("A.sis", EventRecord(1001));
    RestartProgram();
    m_ASt_Name.Add("A.sis");
    ChooseOnOpen(folder.Path(), "A.sis");
    Choose(GUIFrame::ID_TOOL_OPEN);
    // A list with one entry offers no step, so both step tools stay off.
    ExpectStartView("A.sis", false);
}

TEST(Records, CloseLeavesTheFileTextAndNothingElse)
{
    TempFolder folder;
    folder.Write("0000002A.sis", EventRecord(1234));
    // The same checks are made for the Close menu item and for the Close tool, each after a fresh
    // start.
    for (int close : {int(GUIFrame::ID_MENU_CLOSE), int(GUIFrame::ID_TOOL_CLOSE)}) {
        RestartProgram({}, {folder.File("0000002A.sis")});
        Frame().SetStatusField("12.5 ms", 1);
        Frame().SetStatusField("done", 2);
        // Close hides every panel, whichever were shown; the browser and
        // regression panels exist once their screens have been entered.
        Frame().ShowScreen(ScreenState::Browser);
        Frame().ShowScreen(ScreenState::Regression);
        Frame().ShowScreen(ScreenState::Record);
        wxWindow* const panels[] = {ControlById(GUIFrame::ID_PANEL_ANALYSIS),
                                    InformationGrid()->GetParent(),
                                    ControlById(GUIFrame::ID_GRID_BROWSER)->GetParent(),
                                    ControlById(GUIFrame::ID_TEXT_AB)->GetParent()};
        panels[2]->Show();
        panels[3]->Show();
        Choose(close);
        ExpectStartState();
        for (wxWindow* panel : panels)
            EXPECT_FALSE(panel->IsShown());
        // Only the file text survives the close; the other two status fields are cleared.
        EXPECT_EQ(StatusField(0), "File: 0000002A.sis");
        EXPECT_EQ(StatusField(1), "");
        EXPECT_EQ(StatusField(2), "");
        EXPECT_EQ(m_FileName, "0000002A.sis");
        for (int item : {1001, 1003, 1004, 1008, 1009, 1010, 1011, 1016, 1017})
            EXPECT_TRUE(MenuEnabled(item)) << item;
    }
}

TEST(Records, EnabledBoxesCopyTheirTicksIntoTheShownFlags)
{
    TempFolder folder;
    folder.Write("0000002A.sis", EventRecord(1234));
    RestartProgram({}, {folder.File("0000002A.sis")});
    const std::vector<wxCheckBox*> boxes = AnalysisCheckBoxes();

    // The box is disabled in the start view, so the click leaves the channel's flag set, and the
    // tick is put back by hand afterwards.
    Click(boxes[0], false);   // disabled in the start view: no effect
    EXPECT_TRUE(m_IsChShow[0]);
    boxes[0]->SetValue(true);

    // Enables some boxes, Wave among them. A click on an enabled box copies the ticks of all
    // enabled boxes into their flags and leaves the flags of disabled boxes alone.
    Frame().Enable_Panel_Analisys_Buttons(0x700 | PanelButtons::Wave, false);
    m_IsWaveShow = true;
    Click(boxes[1], false);
    EXPECT_TRUE(m_IsChShow[0]);
    EXPECT_FALSE(m_IsChShow[1]);
    EXPECT_TRUE(m_IsChShow[2]);
    EXPECT_TRUE(m_IsChShow[3]);   // box 4 is unticked but disabled
    Click(boxes[7], false);
    EXPECT_FALSE(m_IsWaveShow);
}

TEST(Records, SliderPlacesTheFftWindowInTheUncoveredPart)
{
    TempFolder folder;
    folder.Write("0000002A.sis", EventRecord(1234));   // 4 s at 1024 sps
    RestartProgram({}, {folder.File("0000002A.sis")});
    struct Case {
        int window;
        int position;
        int expected;
    };
    // The record has 4096 samples, and a 1024-sample window leaves 3072 of them uncovered.
    // Position 100 gives 3072, and 37 gives 37% of 3072, which is 1136.64, cut to 1136. A window
    // of 4096 samples or more covers the whole record, so the start stays 0.
    const Case cases[] = {
        {1024, 0, 0}, {1024, 100, 3072}, {1024, 37, 1136}, {4096, 100, 0}, {8192, 100, 0},
    };
    for (const Case& c : cases) {
        m_FFTWindow = c.window;
        MoveSlider(c.position);
        EXPECT_EQ(m_StartFFT, c.expected) << c.window << " at " << c.position;
    }
    // Restored so later tests start with no FFT window.
    m_FFTWindow = 0;
    m_StartFFT = 0;
}

TEST(Records, ResizedWindowKeepsTheRecordPanelsAndCanvasBesideEachOther)
{
    TempFolder folder;
    folder.Write("0000002A.sis", EventRecord(1234));
    RestartProgram({}, {folder.File("0000002A.sis")});
    for (const wxSize& size : {wxSize(1280, 900), wxSize(1000, 700), wxSize(1400, 1000)}) {
        Frame().SetClientSize(size);
        // Lets the resize events lay out the panels and the canvas before they are measured.
        Pump(80);
        wxWindow* analysis = ControlById(GUIFrame::ID_PANEL_ANALYSIS);
        wxWindow* gridPanel = InformationGrid()->GetParent();
        const wxRect area = Frame().GetCanvasArea();
        EXPECT_EQ(analysis->GetPosition(), wxPoint(0, 0));
        EXPECT_EQ(analysis->GetSize().GetHeight(), size.GetHeight());
        EXPECT_EQ(gridPanel->GetRect().GetBottom() + 1, size.GetHeight());
        EXPECT_EQ(canvas->GetRect(), area) << size.GetWidth();
        // The canvas area starts 4 pixels past the analysis panel's client width and reaches the
        // frame's right edge.
        EXPECT_EQ(area.GetLeft(), analysis->GetClientSize().GetWidth() + 4);
        EXPECT_EQ(area.GetRight() + 1, size.GetWidth());
    }
}
