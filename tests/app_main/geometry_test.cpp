// The main window comes back where and as large as it was left; stored
// geometry that cannot stand gives way to the default.
#include "app/tremolink_frame_geometry.h"
#include "catalogue/languages.h"
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/display.h>
#include <wx/icon.h>

using namespace app_test;

namespace {

// Makes one display whose whole rectangle is also the area windows may use, so nothing on it takes
// room from the window.
DisplayArea Display(const wxRect& whole)
{
    return {whole, whole};
}

// Formats a geometry as x,y then width x height, for example 100,50 800x600, to name a failing
// case.
std::string Text(const FrameGeometry& g)
{
    return std::to_string(g.x) + "," + std::to_string(g.y) + " " + std::to_string(g.width) + "x" +
           std::to_string(g.height);
}

}  // namespace

TEST(Geometry, UnusableStoredGeometryGivesWayToTheDefault)
{
    const std::vector<DisplayArea> screen = {Display(wxRect(0, 0, 1600, 1200))};
    const std::vector<DisplayArea> two = {Display(wxRect(0, 0, 1600, 1200)), Display(wxRect(1600, 0, 1024, 768))};
    // A panel along the top edge that windows may not cover.
    const std::vector<DisplayArea> panel = {{wxRect(0, 0, 1600, 1200), wxRect(0, 30, 1600, 1170)}};
    const wxSize none(0, 0);
    const wxSize bars(10, 100);   // frame and bars around the client area
    struct Case {
        FrameGeometry stored;
        std::vector<DisplayArea> screens;
        // Stored and expected sizes are client sizes; the decoration is added on screen, so with
        // bars an 800x600 client needs 810x700.
        wxSize decoration;
        FrameGeometry expected;
    };
    // Stored geometry off every display falls back to 0,0 with its size kept. A size that is
    // negative, zero, only 50 wide or 20000 wide falls back to 1280x900 with its position kept.
    // With no displays known, the stored geometry comes back untouched.
    const Case cases[] = {
        {{0, 0, 1280, 900}, screen, none, {0, 0, 1280, 900}},
        {{100, 50, 800, 600}, screen, none, {100, 50, 800, 600}},
        {{100, 50, 800, 600}, screen, bars, {100, 50, 800, 600}},
        {{-5000, 10, 800, 600}, screen, none, {0, 0, 800, 600}},
        {{1700, 1300, 800, 600}, screen, none, {0, 0, 800, 600}},
        {{100, 50, -10, 600}, screen, none, {100, 50, 1280, 900}},
        {{100, 50, 800, 0}, screen, none, {100, 50, 1280, 900}},
        {{100, 50, 50, 600}, screen, none, {100, 50, 1280, 900}},
        {{100, 50, 20000, 900}, screen, none, {100, 50, 1280, 900}},
        {{-5000, -5000, -1, -1}, screen, none, {0, 0, 1280, 900}},
        {{1700, 10, 800, 600}, two, none, {1700, 10, 800, 600}},
        {{-5000, 10, 800, 600}, {}, none, {-5000, 10, 800, 600}},
        // The corner at the far edge: the whole window comes back on.
        {{1599, 1199, 800, 600}, screen, none, {800, 600, 800, 600}},
        {{1599, 1199, 800, 600}, screen, bars, {790, 500, 800, 600}},
        {{1500, 10, 800, 600}, screen, bars, {790, 10, 800, 600}},
        // Larger than the screen: as large as it allows.
        {{0, 0, 3000, 2500}, screen, bars, {0, 0, 1590, 1100}},
        {{1599, 1199, 16000, 16000}, screen, bars, {0, 0, 1590, 1100}},
        {{-5000, 10, 3000, 2500}, screen, bars, {0, 0, 1590, 1100}},
        // On the smaller second screen, fitted to it.
        {{2600, 700, 800, 600}, two, bars, {1814, 68, 800, 600}},
        {{1700, 10, 1280, 900}, two, bars, {1600, 0, 1014, 668}},
        // Kept off the panel.
        {{0, 0, 800, 600}, panel, bars, {0, 30, 800, 600}},
        {{0, 0, 1280, 1200}, panel, bars, {0, 30, 1280, 1070}},
    };
    // At the far corner the window is pulled back until its outer edge meets the screen's: 1600 -
    // 800 = 800 bare, and 1600 - 810 = 790 and 1200 - 700 = 500 with bars. Too large, the client
    // shrinks to what the area leaves: 1600 - 10 = 1590 by 1200 - 100 = 1100. On the second
    // screen, 1600 to 2624 by 0 to 768, x 2600 becomes 2624 - 810 = 1814 and y 700 becomes 768 -
    // 700 = 68. Under the panel, y starts at 30 and the height is 1170 - 100 = 1070.
    for (const Case& c : cases) {
        const FrameGeometry got = UsableFrameGeometry(c.stored, c.screens, c.decoration);
        EXPECT_TRUE(got == c.expected) << Text(c.stored) << " gave " << Text(got);
    }
}

// Runs the whole program on the first real display: whatever the stored place, the outer window
// ends inside the display's client area.
TEST(Geometry, WindowsSavedAtTheEdgeOrLargerThanTheScreenOpenWhole)
{
    struct Case {
        FrameGeometry stored;
        bool shrinks;   // the client size had to give way
    };
    const Case cases[] = {
        {{1599, 1199, 800, 600}, false},
        {{1590, 20, 800, 600}, false},
        {{20, 1190, 800, 600}, false},
        {{0, 0, 4000, 3000}, true},
        {{1599, 1199, 5000, 5000}, true},
        {{-300, 100, 800, 600}, false},
    };
    for (const Case& c : cases) {
        RestartProgram({{"/MainFrame/x", std::to_string(c.stored.x)},
                        {"/MainFrame/y", std::to_string(c.stored.y)},
                        {"/MainFrame/w", std::to_string(c.stored.width)},
                        {"/MainFrame/h", std::to_string(c.stored.height)}});
        // Pumping events lets the frame settle at its final place and size before it is measured.
        Pump(60);
        const wxRect area = wxDisplay(0u).GetClientArea();
        const wxRect window = Frame().GetRect();
        EXPECT_TRUE(area.Contains(window)) << Text(c.stored) << ": window at " << window.x << "," << window.y
                                           << " " << window.width << "x" << window.height;
        const wxSize client = Frame().GetClientSize();
        // A stored size larger than the area gives a window exactly as large as the area and a
        // narrower client; otherwise only the position moves and the client size stays as stored.
        if (c.shrinks) {
            EXPECT_EQ(window.GetSize(), area.GetSize()) << Text(c.stored);
            EXPECT_LT(client.x, c.stored.width);
        } else {
            EXPECT_EQ(client, wxSize(c.stored.width, c.stored.height)) << Text(c.stored);
        }
    }
}

TEST(Geometry, FirstStartStandsAtTheCornerAndStoresTheKeysAtOnce)
{
    RestartProgram();
    EXPECT_EQ(Frame().GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(Frame().GetClientSize(), wxSize(1280, 900));
    // Read with record defaults on: the store holds them before any exit.
    wxConfigBase* store = wxConfigBase::Get(false);
    ASSERT_NE(store, nullptr);
    // All four keys must already exist while the program still runs, not only after it exits.
    for (const char* key : {"/MainFrame/x", "/MainFrame/y", "/MainFrame/w", "/MainFrame/h"})
        EXPECT_TRUE(store->Exists(key)) << key;
    EXPECT_EQ(store->ReadLong("/MainFrame/w", 0), 1280);
    // The title is compared with a fixed text, and the icon must have loaded.
    EXPECT_EQ(Frame().GetTitle(), "Dadadovid Avovo");
    EXPECT_TRUE(Frame().GetIcon().IsOk());
}

TEST(Geometry, StoredGeometryIsRestoredAndWrittenAgainAtExit)
{
    RestartProgram({{"/MainFrame/x", "30"}, {"/MainFrame/y", "40"}, {"/MainFrame/w", "800"},
                    {"/MainFrame/h", "600"}});
    EXPECT_EQ(Frame().GetPosition(), wxPoint(30, 40));
    EXPECT_EQ(Frame().GetClientSize(), wxSize(800, 600));

    // A size changed after start is what the exit writes, while the untouched x stays 30.
    Frame().SetClientSize(900, 700);
    Pump(60);
    StopProgram();
    EXPECT_EQ(StoredNumber("/MainFrame/x"), 30);
    EXPECT_EQ(StoredNumber("/MainFrame/w"), 900);
    EXPECT_EQ(StoredNumber("/MainFrame/h"), 700);
    StartProgram();
    EXPECT_EQ(Frame().GetClientSize(), wxSize(900, 700));
}

TEST(Geometry, AbsurdStoredGeometryOpensAUsableWindow)
{
    RestartProgram({{"/MainFrame/x", "-90000"}, {"/MainFrame/y", "70000"}, {"/MainFrame/w", "-4"},
                    {"/MainFrame/h", "1000000"}});
    // Every absurd value gives way: the position goes to 0,0 and the client size to 1280x900.
    EXPECT_EQ(Frame().GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(Frame().GetClientSize(), wxSize(1280, 900));
    StopProgram();
    // The exit stores the geometry the window had, not the absurd values read at start.
    EXPECT_EQ(StoredNumber("/MainFrame/w"), 1280);
    EXPECT_EQ(StoredNumber("/MainFrame/y"), 0);
    StartProgram();
}

TEST(Geometry, EveryWayOutStoresTheGeometryFirstThenTheSettings)
{
    // 0 stands for the window's close box.
    for (int exitCommand : {int(GUIFrame::ID_MENU_EXIT), int(GUIFrame::ID_TOOL_EXIT), 0}) {
        RestartProgram({{"/MainFrame/w", "700"}, {"/MainFrame/h", "500"}});
        Frame().SetClientSize(720, 520);
        Pump(60);
        if (exitCommand != 0)
            Choose(exitCommand);
        else
            Frame().Close();
        // Idle time lets the frame be destroyed, which clears the global frame pointer.
        RunIdleTime();
        EXPECT_EQ(m_MainFrame, nullptr) << exitCommand;
        // The window has written its keys into the store; the exit commits them.
        wxConfigBase* store = wxConfigBase::Get(false);
        ASSERT_NE(store, nullptr);
        // The store already holds 720 before StopProgram commits it; after the stop, both the
        // height and a printer setting are stored.
        EXPECT_EQ(store->ReadLong("/MainFrame/w", 0), 720) << exitCommand;
        StopProgram();
        EXPECT_EQ(StoredNumber("/MainFrame/h"), 520) << exitCommand;
        EXPECT_TRUE(IsStored("/Config_Printer/Scale")) << exitCommand;
        StartProgram();
    }
}

TEST(Geometry, TitleNamesTheEditionOfTheLastRecord)
{
    RestartProgram({{"/Misc/LastSN", "6001"}});
    // With 6001 as the last serial number the title is the catalogue's string 1; 1234 gives a
    // title with the other edition's name.
    EXPECT_EQ(Frame().GetTitle(), Languages().GetString(1));
    EXPECT_TRUE(Frame().GetTitle().Contains("Pyrandel"));
    RestartProgram({{"/Misc/LastSN", "1234"}});
    EXPECT_TRUE(Frame().GetTitle().Contains("Tremolink"));
}
