// The main window comes back where and as large as it was left; stored
// geometry that cannot stand gives way to the default.
#include "app/tremolink_frame_geometry.h"
#include "catalogue/languages.h"
#include "recording/state/globals.h"
#include "tests/app_main/program_fixture.h"

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/display.h>
#include <wx/icon.h>

using namespace app_test;

TEST(Geometry, UnusableStoredGeometryGivesWayToTheDefault)
{
    const std::vector<wxRect> screen = {wxRect(0, 0, 1600, 1200)};
    struct Case {
        FrameGeometry stored;
        std::vector<wxRect> screens;
        FrameGeometry expected;
    };
    const Case cases[] = {
        {{0, 0, 1280, 900}, screen, {0, 0, 1280, 900}},
        {{100, 50, 800, 600}, screen, {100, 50, 800, 600}},
        {{-5000, 10, 800, 600}, screen, {0, 0, 800, 600}},
        {{1700, 1300, 800, 600}, screen, {0, 0, 800, 600}},
        {{100, 50, -10, 600}, screen, {100, 50, 1280, 900}},
        {{100, 50, 800, 0}, screen, {100, 50, 1280, 900}},
        {{100, 50, 50, 600}, screen, {100, 50, 1280, 900}},
        {{100, 50, 20000, 900}, screen, {100, 50, 1280, 900}},
        {{-5000, -5000, -1, -1}, screen, {0, 0, 1280, 900}},
        {{1700, 10, 800, 600}, {wxRect(0, 0, 1600, 1200), wxRect(1600, 0, 1024, 768)},
         {1700, 10, 800, 600}},
        {{-5000, 10, 800, 600}, {}, {-5000, 10, 800, 600}},
    };
    for (const Case& c : cases) {
        const FrameGeometry got = UsableFrameGeometry(c.stored, c.screens);
        EXPECT_TRUE(got == c.expected) << c.stored.x << "," << c.stored.y << " " << c.stored.width
                                       << "x" << c.stored.height << " gave " << got.x << ","
                                       << got.y << " " << got.width << "x" << got.height;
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
    for (const char* key : {"/MainFrame/x", "/MainFrame/y", "/MainFrame/w", "/MainFrame/h"})
        EXPECT_TRUE(store->Exists(key)) << key;
    EXPECT_EQ(store->ReadLong("/MainFrame/w", 0), 1280);
    EXPECT_EQ(Frame().GetTitle(), "Dadadovid Avovo");
    EXPECT_TRUE(Frame().GetIcon().IsOk());
}

TEST(Geometry, StoredGeometryIsRestoredAndWrittenAgainAtExit)
{
    RestartProgram({{"/MainFrame/x", "30"}, {"/MainFrame/y", "40"}, {"/MainFrame/w", "800"},
                    {"/MainFrame/h", "600"}});
    EXPECT_EQ(Frame().GetPosition(), wxPoint(30, 40));
    EXPECT_EQ(Frame().GetClientSize(), wxSize(800, 600));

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
    EXPECT_EQ(Frame().GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(Frame().GetClientSize(), wxSize(1280, 900));
    StopProgram();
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
        RunIdleTime();
        EXPECT_EQ(m_MainFrame, nullptr) << exitCommand;
        // The window has written its keys into the store; the exit commits them.
        wxConfigBase* store = wxConfigBase::Get(false);
        ASSERT_NE(store, nullptr);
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
    EXPECT_EQ(Frame().GetTitle(), Languages().GetString(1));
    EXPECT_TRUE(Frame().GetTitle().Contains("Pyrandel"));
    RestartProgram({{"/Misc/LastSN", "1234"}});
    EXPECT_TRUE(Frame().GetTitle().Contains("Tremolink"));
}
