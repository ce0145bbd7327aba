/*
 * Sends synthetic mouse events to the fixture's canvas and checks the shared globals and the
 * recording main window afterwards. Motions and right presses move the free cursor line, rewrite
 * status field 1 and the per-channel read-out; left presses and left drags place two marks kept in
 * time order and switch the zoom-to-area button. Views other than the time views are expected to
 * ignore the mouse completely. Several tests expect UpdatePanelInfoText to be the last thing the
 * canvas asks of the main window, and one checks that a repaint does not wipe the read-out.
 */
#include "tests/charts/canvas_fixture.h"

#include <string>
#include <vector>

namespace {

using CanvasMouse = CanvasFixture;

// Plain std::string so gtest prints both sides readably on a mismatch.
std::string Text(const wxString& text)
{
    return text.ToStdString();
}

TEST_F(CanvasMouse, MotionShowsTimeAndValuesUnderThePointerByRecordKind)
{
    struct Case {
        const char* name;
        int view;
        bool monitor, kbfLong, math;
        int start, end, x;
        const char* status;
        const char* line1;
        const char* line2;
    };
    const std::vector<Case> cases = {
        {"event, a quarter of 0-1000 ms", VIEW_EVENT_TIME, false, false, false, 0, 1000, 250,
         "t = 250.0 ms", "1.25 mm/s", "-"},
        {"event with derived signal", VIEW_EVENT_TIME, false, false, true, 0, 1000, 250,
         "t = 250.0 ms", "1.25 mm/s", "0.13 mm/s"},
        // The last sample at the right edge, not one past the record.
        {"event right edge", VIEW_EVENT_TIME, false, false, false, 0, 10000, 1000,
         "t = 10000.0 ms", "7.00 mm/s", "-"},
        {"monitor at 7.3 s", VIEW_MONITOR, true, false, false, 0, 10000, 730,
         "t = 7 s / 10:20:37", "4.00 mm/s", "-"},
        {"long-term KBf middle of 30-90 s", VIEW_KBF_LONG, false, true, false, 30000, 90000, 500,
         "t = 60000.0 ms / 10:21:30", "2.50 mm/s", "0.75"},
    };
    // At 2000 samples per second a sample is 0.5 ms, so 250 ms is row 500; 0.126 prints as 0.13
    // with two decimals; 10000 ms would be row 20000, past the last row 19999; 10:20:30 plus 7 s
    // is 10:20:37; 500 of 1000 pixels over 30000-90000 ms is 60000 ms, and 10:20:30 plus 60 s is
    // 10:21:30.
    m_Trans[500][0] = 1.25f;
    m_Math1[500][0] = 0.126f;
    m_Trans[19999][0] = 7.0f;   // the last sample of the record
    m_Trans[4][0] = 4.0f;
    m_Trans[4096][0] = 2.5f;
    m_Trans[4096][3] = 0.75f;   // KBf(t) of channel 1
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_CtrlCanvas = c.view;
        m_SISIsMonitor = c.monitor;
        m_SISIsKBfLong = c.kbfLong;
        m_IsMath1Calc = c.math;
        m_ShowStart = c.start;
        m_ShowEnd = c.end;
        // Cleared per case so back() is the last call this motion caused.
        main_.calls.clear();

        SendMouse(wxEVT_MOTION, c.x);

        EXPECT_EQ(Text(main_.status[1]), c.status);
        EXPECT_EQ(Text(m_PanelInfoLine1[0]), c.line1);
        EXPECT_EQ(Text(m_PanelInfoLine2[0]), c.line2);
        // The read-out is expected to keep 7 entries although the record has 2 channels.
        EXPECT_EQ(m_PanelInfoLine1.GetCount(), 7u);
        ASSERT_FALSE(main_.calls.empty());
        EXPECT_EQ(main_.calls.back().name, "UpdatePanelInfoText");
        // m_PosCursor holds the pixel column, not the time.
        EXPECT_FLOAT_EQ(m_PosCursor, static_cast<float>(c.x));
    }
}

TEST_F(CanvasMouse, RightPressMovesTheCursorLikeAMotion)
{
    // 300 ms at 0.5 ms per sample is row 600.
    m_Trans[600][0] = 3.0f;
    SendMouse(wxEVT_RIGHT_DOWN, 300);
    EXPECT_FLOAT_EQ(m_PosCursor, 300.0f);
    EXPECT_EQ(Text(main_.status[1]), "t = 300.0 ms");
    EXPECT_EQ(Text(m_PanelInfoLine1[0]), "3.00 mm/s");
    EXPECT_FLOAT_EQ(m_PosCursorMark1, -1.0f);
    EXPECT_FLOAT_EQ(m_PosCursorMark2, -1.0f);
    EXPECT_EQ(main_.CountOf("Enable_ZoomArea_Button"), 0);
}

TEST_F(CanvasMouse, OtherViewsLeaveEverythingAsItWas)
{
    // Each of these views gets a motion, a left press and a right press, and every global and the
    // double must stay as set here.
    for (int view : {VIEW_NONE, VIEW_BROWSER, VIEW_RECORD_START, VIEW_CRITERIA_CHART,
                     VIEW_FREQUENCY_ANALYSIS, VIEW_BROWSER_WAVEFORM, VIEW_ATTENUATION_LAW}) {
        SCOPED_TRACE(view);
        m_CtrlCanvas = view;
        main_.calls.clear();
        main_.status[1] = "before";
        m_PanelInfoLine1[0] = "kept";
        for (wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN})
            SendMouse(type, 400);
        EXPECT_TRUE(main_.calls.empty());
        EXPECT_EQ(Text(main_.status[1]), "before");
        EXPECT_EQ(Text(m_PanelInfoLine1[0]), "kept");
        EXPECT_FLOAT_EQ(m_PosCursor, -1.0f);
        EXPECT_FLOAT_EQ(m_PosCursorMark1, -1.0f);
        EXPECT_FLOAT_EQ(m_PosCursorMark2, -1.0f);
    }
}

// Mark 1 is expected to stay below mark 2, and the button flag turns true once both marks are
// placed.
TEST_F(CanvasMouse, ClicksPlaceOrderedMarksAndOfferZoomToAreaOnceBothAreSet)
{
    // Window 0-1000 ms over 1000 pixels: x is the time in ms.
    struct Step {
        int x;
        float mark1, mark2;
        int mark1X, mark2X;
        bool zoomArea;
    };
    const std::vector<Step> steps = {
        {120, -1.0f, 120.0f, -1, 120, false},
        {80, 80.0f, 120.0f, 80, 120, true},
        {50, 50.0f, 80.0f, 50, 80, true},   // replaces 120, the mark not placed last
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.x);
        main_.calls.clear();
        SendMouse(wxEVT_LEFT_DOWN, step.x);
        EXPECT_FLOAT_EQ(m_PosCursorMark1, step.mark1);
        EXPECT_FLOAT_EQ(m_PosCursorMark2, step.mark2);
        // mark1X -1 means unchecked: after the first click m_CursorMark1X keeps its SetUp value 0.
        if (step.mark1X >= 0) {
            EXPECT_EQ(m_CursorMark1X, step.mark1X);
        }
        EXPECT_EQ(m_CursorMark2X, step.mark2X);
        EXPECT_FLOAT_EQ(m_LastCursor, static_cast<float>(step.x));
        ASSERT_EQ(main_.CountOf("Enable_ZoomArea_Button"), 1);
        for (const MainWindowDouble::Call& call : main_.calls) {
            if (call.name == "Enable_ZoomArea_Button") {
                EXPECT_EQ(call.flag, step.zoomArea);
            }
        }
        // The data box is rewritten, then the status and read-out follow.
        EXPECT_EQ(main_.CountOf("Enable_Panel_Analisys_Buttons"), 1);
        // One pixel is one millisecond here, so the status shows the click's x as time.
        EXPECT_EQ(Text(main_.status[1]), Text(wxString::Format("t = %d.0 ms", step.x)));
        EXPECT_EQ(main_.calls.back().name, "UpdatePanelInfoText");
    }
    // A click does not move the free cursor line.
    EXPECT_FLOAT_EQ(m_PosCursor, -1.0f);
}

TEST_F(CanvasMouse, DraggingWithTheLeftButtonPlacesMarks)
{
    // Motions with the left button held act like clicks on the marks.
    SendMouse(wxEVT_MOTION, 200, true);
    SendMouse(wxEVT_MOTION, 260, true);
    EXPECT_FLOAT_EQ(m_PosCursorMark1, 200.0f);
    EXPECT_FLOAT_EQ(m_PosCursorMark2, 260.0f);
    EXPECT_FLOAT_EQ(m_PosCursor, -1.0f);
}

TEST_F(CanvasMouse, AClickAtTheRecordStartDoesNothing)
{
    // Mark 2 already at 300 ms, as after an earlier click.
    m_PosCursorMark2 = 300.0f;
    m_LastCursor = 300.0f;
    m_CursorMark2X = 300;
    main_.status[1] = "before";
    main_.calls.clear();   // what the paints so far asked for
    SendMouse(wxEVT_LEFT_DOWN, 0);
    EXPECT_TRUE(main_.calls.empty());
    EXPECT_EQ(Text(main_.status[1]), "before");
    EXPECT_FLOAT_EQ(m_PosCursorMark1, -1.0f);
    EXPECT_FLOAT_EQ(m_PosCursorMark2, 300.0f);
}

// Does what the time views do on every paint: resets the read-out.
class ResettingCanvas : public MyCanvas {
public:
    using MyCanvas::MyCanvas;
    // Clears every read-out entry before the normal paint, so a repaint after the mouse update
    // would leave "-" behind.
    void OnDraw(wxDC& dc) override
    {
        for (size_t i = 0; i < m_PanelInfoLine1.GetCount(); ++i)
            m_PanelInfoLine1[i] = "-";
        MyCanvas::OnDraw(dc);
    }
};

TEST_F(CanvasMouse, ReadOutOutlivesTheRepaintOfTheView)
{
    // The fixture canvas is hidden and the global pointed at the new one so its paints and mouse
    // handling are the ones exercised.
    view_->Hide();
    view_ = new ResettingCanvas(panel_, wxPoint(0, 0), wxSize(kWidth, kHeight));
    view_->SetClientSize(kWidth, kHeight);
    canvas = view_;
    Pump();
    // 400 ms is row 800 and 500 ms is row 1000.
    m_Trans[800][0] = 2.0f;
    m_Trans[1000][0] = 3.0f;

    SendMouse(wxEVT_MOTION, 400);
    // Pumping lets the repaint caused by the motion run before the read-out is checked.
    Pump();
    EXPECT_EQ(Text(m_PanelInfoLine1[0]), "2.00 mm/s");

    SendMouse(wxEVT_LEFT_DOWN, 500);
    Pump();
    EXPECT_EQ(Text(m_PanelInfoLine1[0]), "3.00 mm/s");
}

TEST_F(CanvasMouse, ChannelsBeyondTheStoreAreNotRead)
{
    // A record claiming 40 channels must still fill only the 7 read-out entries.
    m_SISNumCh = 40;
    m_Trans[500][6] = 6.0f;
    SendMouse(wxEVT_MOTION, 250);
    EXPECT_EQ(m_PanelInfoLine1.GetCount(), 7u);
    EXPECT_EQ(Text(m_PanelInfoLine1[6]), "6.00 mm/s");
}

}  // namespace
