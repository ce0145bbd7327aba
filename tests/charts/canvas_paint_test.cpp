#include "tests/charts/canvas_fixture.h"

#include "charts/graphs_functions.h"
#include "resources/mouse_indicator.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using CanvasPaint = CanvasFixture;

const wxColour kGrey(90, 90, 90);

// Runs the canvas's paint into a bitmap of its client size that starts grey.
wxImage PaintIntoBitmap(MyCanvas& target)
{
    const wxSize size = target.GetClientSize();
    wxBitmap bitmap(size.GetWidth(), size.GetHeight(), 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(kGrey));
        dc.Clear();
        target.OnDraw(dc);
    }
    return bitmap.ConvertToImage();
}

bool Is(const wxImage& image, int x, int y, const wxColour& colour)
{
    return image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
           image.GetBlue(x, y) == colour.Blue();
}

bool AllOf(const wxImage& image, const wxColour& colour)
{
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!Is(image, x, y, colour))
                return false;
    return true;
}

TEST_F(CanvasPaint, NoViewAndTheSummaryReportDrawNothing)
{
    for (int view : {static_cast<int>(VIEW_NONE), static_cast<int>(VIEW_SUMMARY_REPORT), 12345}) {
        SCOPED_TRACE(view);
        m_CtrlCanvas = view;
        EXPECT_TRUE(AllOf(PaintIntoBitmap(*view_), kGrey));
        view_->Refresh();
        EXPECT_TRUE(AllOf(GrabClient(), *wxWHITE));
    }
}

// Bounding box of the pixels for which drawn(x, y) holds.
template <typename Drawn>
wxRect BoxOf(const wxImage& image, Drawn drawn)
{
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (!drawn(x, y))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

TEST_F(CanvasPaint, EmptyCanvasShowsThePictureCentredAtEveryScale)
{
    m_CtrlCanvas = VIEW_BROWSER;
    const wxImage picture = wxBitmap(MouseIndicator_xpm).ConvertToImage();
    // The part of the picture that is not transparent.
    const wxRect own = BoxOf(picture, [&](int x, int y) {
        return !(picture.HasMask() && picture.IsTransparent(x, y)) &&
               !(picture.HasAlpha() && picture.GetAlpha(x, y) == 0);
    });
    ASSERT_GT(own.GetWidth(), 0);
    const wxColour background = m_Conf_Colors[COLOUR_BACKGROUND];

    for (float scale : {1.0f, 1.5f}) {
        SCOPED_TRACE(scale);
        m_Scale = scale;
        const wxImage painted = PaintIntoBitmap(*view_);
        EXPECT_TRUE(Is(painted, 5, 5, background));
        EXPECT_TRUE(Is(painted, kWidth - 6, kHeight - 6, background));

        const wxRect box =
            BoxOf(painted, [&](int x, int y) { return !Is(painted, x, y, background); });
        // Where the drawn part belongs when the whole picture is centred in
        // the page units of the window.
        const int pageWidth = static_cast<int>(kWidth / scale);
        const int pageHeight = static_cast<int>(kHeight / scale);
        const double left = (pageWidth / 2 - picture.GetWidth() / 2 + own.GetLeft()) * scale;
        const double top = (pageHeight / 2 - picture.GetHeight() / 2 + own.GetTop()) * scale;
        EXPECT_NEAR(box.GetLeft(), left, 2.0);
        EXPECT_NEAR(box.GetTop(), top, 2.0);
        EXPECT_NEAR(box.GetWidth(), own.GetWidth() * scale, 3.0);
        EXPECT_NEAR(box.GetHeight(), own.GetHeight() * scale, 3.0);
    }
}

TEST_F(CanvasPaint, CursorLineFollowsThePointer)
{
    // Columns clear of the view's grid lines.
    SendMouse(wxEVT_MOTION, 333);
    wxImage shot = GrabClient();
    EXPECT_GT(ColumnShare(shot, 333, *wxBLACK), 0.95);
    EXPECT_LT(ColumnShare(shot, 332, *wxBLACK), 0.05);
    EXPECT_LT(ColumnShare(shot, 633, *wxBLACK), 0.05);

    SendMouse(wxEVT_MOTION, 633);
    shot = GrabClient();
    EXPECT_LT(ColumnShare(shot, 333, *wxBLACK), 0.05);
    EXPECT_GT(ColumnShare(shot, 633, *wxBLACK), 0.95);

    // An exposure repaints the line where the pointer last was.
    view_->Refresh();
    shot = GrabClient();
    EXPECT_GT(ColumnShare(shot, 633, *wxBLACK), 0.95);
}

TEST_F(CanvasPaint, MarksStayUntilReplaced)
{
    const wxColour mark = m_Conf_Colors[COLOUR_LINE2];
    SendMouse(wxEVT_LEFT_DOWN, 120);
    SendMouse(wxEVT_MOTION, 400);
    wxImage shot = GrabClient();
    // Dashed: a good part of the column, not all of it.
    EXPECT_GT(ColumnShare(shot, 120, mark), 0.3);
    EXPECT_LT(ColumnShare(shot, 120, mark), 0.9);
    EXPECT_GT(ColumnShare(shot, 400, *wxBLACK), 0.95);

    SendMouse(wxEVT_LEFT_DOWN, 80);
    SendMouse(wxEVT_LEFT_DOWN, 50);   // replaces the mark at 120
    shot = GrabClient();
    EXPECT_LT(ColumnShare(shot, 120, mark), 0.05);
    EXPECT_GT(ColumnShare(shot, 80, mark), 0.3);
    EXPECT_GT(ColumnShare(shot, 50, mark), 0.3);
}

TEST_F(CanvasPaint, TimeViewsOnlyShowTheLinesTheyWereGiven)
{
    // Marks and cursor unset: nothing but the view.
    m_CtrlCanvas = VIEW_EVENT_TIME;
    const wxSize size = view_->GetClientSize();
    wxBitmap alone(size.GetWidth(), size.GetHeight(), 24);
    {
        wxMemoryDC dc(alone);
        dc.SetBackground(wxBrush(kGrey));
        dc.Clear();
        GraphsFunctions().ShowAnalisys(dc);
    }
    const wxImage viewAlone = alone.ConvertToImage();
    const wxImage painted = PaintIntoBitmap(*view_);
    EXPECT_EQ(0, std::memcmp(viewAlone.GetData(), painted.GetData(),
                             static_cast<size_t>(size.GetWidth()) * size.GetHeight() * 3));

    // In a view other than the time views stored lines are not drawn.
    m_PosCursor = 300.0f;
    m_PosCursorMark1 = 100.0f;
    m_CursorMark1X = 100;
    m_CtrlCanvas = VIEW_SUMMARY_REPORT;
    EXPECT_TRUE(AllOf(PaintIntoBitmap(*view_), kGrey));
}

}  // namespace

namespace {

int DifferingPixels(const wxImage& a, const wxImage& b, int skipFrom, int skipTo)
{
    int differing = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if ((x < skipFrom || x > skipTo) &&
                (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                 a.GetBlue(x, y) != b.GetBlue(x, y)))
                ++differing;
    return differing;
}

TEST_F(CanvasPaint, CursorMovesCopyTheKeptTimeView)
{
    for (int row = 0; row < 2000; ++row) {
        m_Trans[row][0] = static_cast<float>((row % 200) - 100) / 20.0f;
        m_Trans[row][1] = static_cast<float>((row % 50) - 25) / 5.0f;
    }
    const bool savedWave = m_IsWaveShow;
    m_IsWaveShow = true;
    view_->Refresh();
    const wxImage before = GrabClient();

    SendMouse(wxEVT_MOTION, 333);
    SendMouse(wxEVT_MOTION, 433);
    const wxImage moved = GrabClient();
    EXPECT_GT(ColumnShare(moved, 433, *wxBLACK), 0.95);
    // Where the line was, the view is back exactly; nothing else changed.
    EXPECT_EQ(DifferingPixels(before, moved, 431, 435), 0);

    // The strips come from the kept picture, not from the data ...
    for (int row = 0; row < 2000; ++row)
        m_Trans[row][0] = m_Trans[row][1] = 0.0f;
    SendMouse(wxEVT_MOTION, 533);
    EXPECT_EQ(DifferingPixels(before, GrabClient(), 531, 535), 0);
    // ... until the whole canvas is repainted.
    view_->Refresh();
    EXPECT_GT(DifferingPixels(before, GrabClient(), 531, 535), 1000);
    m_IsWaveShow = savedWave;
}

}  // namespace
