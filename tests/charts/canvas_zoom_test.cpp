/*
 * Calls the canvas's zoom handlers directly and checks m_Scale, the scroll setup, the shown time
 * window and the cleared cursor and marks. Sheet views are expected to change m_Scale and rebuild
 * scrolling in 10-pixel units from the top left; time views keep m_Scale and instead change
 * m_ShowStart and m_ShowEnd, limited to the record. Zoom to area turns the two marks into the new
 * window. The handlers are expected to act on the global canvas, not on the object they are called
 * on.
 */
#include "tests/charts/canvas_fixture.h"

#include <vector>

namespace {

using CanvasZoom = CanvasFixture;

// unitsX 0: no horizontal scrolling (the page is as wide as the window).
void ExpectScroll(MyCanvas& target, int unitsX, int unitsY)
{
    // Every sheet zoom is expected to use 10 pixels per scroll unit and to return to the top left,
    // even after Scroll(3, 20).
    int pixelsX = 0, pixelsY = 0;
    target.GetScrollPixelsPerUnit(&pixelsX, &pixelsY);
    EXPECT_EQ(pixelsX, 10);
    EXPECT_EQ(pixelsY, 10);
    if (unitsX == 0) {
        EXPECT_LE(target.GetVirtualSize().GetWidth(), target.GetClientSize().GetWidth());
    } else {
        EXPECT_EQ(target.GetScrollLines(wxHORIZONTAL), unitsX);
    }
    EXPECT_EQ(target.GetScrollLines(wxVERTICAL), unitsY);
    EXPECT_EQ(target.GetViewStart(), wxPoint(0, 0));
}

TEST_F(CanvasZoom, SheetViewsFitThePageWidthAndScaleByHalves)
{
    m_CtrlCanvas = VIEW_RECORD_START;
    view_->SetClientSize(1050, kHeight);
    view_->OnZoomx1();
    EXPECT_FLOAT_EQ(m_Scale, 0.5f);
    // At 1050 pixels of client width, x1 fits the page with no horizontal scrolling.
    ExpectScroll(*view_, 0, 148);

    view_->Scroll(3, 20);
    view_->OnZoomPlus();
    EXPECT_FLOAT_EQ(m_Scale, 0.75f);
    // The ranges grow with m_Scale: 148 x 0.75 / 0.5 = 222 rows and 105 x 1.5 = 157.5, cut to 157
    // columns.
    ExpectScroll(*view_, 157, 222);

    view_->OnZoomMinus();
    EXPECT_FLOAT_EQ(m_Scale, 0.5f);
    // Going back to 0.5 by minus is expected to give 105 columns, not the fitted width x1 gave.
    ExpectScroll(*view_, 105, 148);
}

TEST_F(CanvasZoom, ZoomActsOnTheCurrentCanvas)
{
    m_CtrlCanvas = VIEW_RECORD_START;
    view_->SetClientSize(1050, kHeight);
    MyCanvas* other = NewCanvas(700, 300);
    // Called on the 700 x 300 canvas, the zoom is expected to rescroll the fixture canvas and
    // leave this one unscrolled.
    other->OnZoomx1();
    EXPECT_FLOAT_EQ(m_Scale, 0.5f);
    ExpectScroll(*view_, 0, 148);
    EXPECT_LE(other->GetVirtualSize().GetHeight(), other->GetClientSize().GetHeight());
}

TEST_F(CanvasZoom, TimeViewsChangeTheShownWindow)
{
    struct Case {
        const char* name;
        int view;
        bool kbfLong;
        int seconds, start, end;
        void (*zoom)(MyCanvas&);
        int newStart, newEnd;
    };
    const auto x1 = [](MyCanvas& view) { view.OnZoomx1(); };
    const auto in = [](MyCanvas& view) { view.OnZoomPlus(); };
    const auto out = [](MyCanvas& view) { view.OnZoomMinus(); };
    // Plus halves the span from the start (1000-5000 to 1000-3000); 0-150 would become 0-75, under
    // 100 ms, so it stays; minus doubles it, 0-8000 is cut to the 10000 ms record, and 7000-9000
    // would end at 11000 so it is moved back to 6000-10000.
    const std::vector<Case> cases = {
        {"x1 of a 10-s event record", VIEW_EVENT_TIME, false, 10, 2000, 3000, x1, 0, 10000},
        {"x1 of a 95-s long-term KBf record", VIEW_KBF_LONG, true, 95, 0, 5000, x1, 0, 120000},
        {"in from 0-8000", VIEW_EVENT_TIME, false, 10, 0, 8000, in, 0, 4000},
        {"in halves the span of a later window", VIEW_MONITOR, false, 10, 1000, 5000, in, 1000, 3000},
        {"in below 100 ms does nothing", VIEW_EVENT_TIME, false, 10, 0, 150, in, 0, 150},
        {"out from 0-4 s", VIEW_EVENT_TIME, false, 10, 0, 4000, out, 0, 8000},
        {"out limited to the record", VIEW_EVENT_TIME, false, 10, 0, 8000, out, 0, 10000},
        {"out shifted back", VIEW_EVENT_TIME, false, 10, 7000, 9000, out, 6000, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_CtrlCanvas = c.view;
        m_SISIsKBfLong = c.kbfLong;
        m_SISTime = c.seconds;
        m_ShowStart = c.start;
        m_ShowEnd = c.end;
        // A scale of 0.8 must survive: time views do not touch m_Scale.
        m_Scale = 0.8f;
        m_PosCursor = 300.0f;
        m_PosCursorMark1 = 100.0f;
        m_PosCursorMark2 = 200.0f;
        m_LastCursor = 200.0f;

        c.zoom(*view_);

        EXPECT_EQ(m_ShowStart, c.newStart);
        EXPECT_EQ(m_ShowEnd, c.newEnd);
        EXPECT_FLOAT_EQ(m_Scale, 0.8f);
        EXPECT_FLOAT_EQ(m_PosCursor, -1.0f);
        EXPECT_FLOAT_EQ(m_PosCursorMark1, -1.0f);
        EXPECT_FLOAT_EQ(m_PosCursorMark2, -1.0f);
        EXPECT_FLOAT_EQ(m_LastCursor, -1.0f);
    }
}

TEST_F(CanvasZoom, ZoomToAreaShowsTheSpanBetweenTheMarks)
{
    struct Case {
        float mark1, mark2;
        int start, end;
    };
    // The expected spans are at least 100 ms: 120.7-150.2 becomes 120-220, and 9950-9990 is pushed
    // back to 9900-10000 so it ends at the record's 10000 ms.
    const std::vector<Case> cases = {{120.7f, 150.2f, 120, 220}, {9950.0f, 9990.0f, 9900, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark1);
        m_PosCursorMark1 = c.mark1;
        m_PosCursorMark2 = c.mark2;
        m_LastCursor = c.mark2;
        main_.calls.clear();

        view_->OnZoomArea();

        EXPECT_EQ(m_ShowStart, c.start);
        EXPECT_EQ(m_ShowEnd, c.end);
        EXPECT_FLOAT_EQ(m_PosCursorMark1, -1.0f);
        EXPECT_FLOAT_EQ(m_PosCursorMark2, -1.0f);
        ASSERT_FALSE(main_.calls.empty());
        EXPECT_EQ(main_.calls.front().name, "Enable_Panel_Analisys_Buttons");
        EXPECT_EQ(main_.calls.front().mask, 2);
        EXPECT_FALSE(main_.calls.front().flag);
    }
}

TEST_F(CanvasZoom, ZoomToAreaWithAMarkUnsetDoesNothing)
{
    // Mark 1 stays -1 from SetUp, so only one mark is placed.
    m_ShowStart = 300;
    m_ShowEnd = 700;
    m_PosCursorMark2 = 500.0f;
    m_LastCursor = 500.0f;
    main_.calls.clear();   // what the paints so far asked for
    view_->OnZoomArea();
    EXPECT_EQ(m_ShowStart, 300);
    EXPECT_EQ(m_ShowEnd, 700);
    EXPECT_FLOAT_EQ(m_PosCursorMark2, 500.0f);
    EXPECT_TRUE(main_.calls.empty());
}

TEST_F(CanvasZoom, ZoomRemovesTheCursorLineFromTheScreen)
{
    // Up to 8000 ms so plus has room to halve the window.
    m_ShowEnd = 8000;
    // A column clear of the view's grid lines.
    SendMouse(wxEVT_MOTION, 333);
    ASSERT_GT(ColumnShare(GrabClient(), 333, *wxBLACK), 0.95);
    view_->OnZoomPlus();
    EXPECT_LT(ColumnShare(GrabClient(), 333, *wxBLACK), 0.05);
}

}  // namespace
