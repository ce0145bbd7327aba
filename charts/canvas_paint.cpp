// The canvas window, its event table and its paint: one view per paint,
// chosen by m_CtrlCanvas, then the cursor and mark lines of the time views.
#include "charts/my_canvas.h"

#include "charts/graphs_functions.h"
#include "charts/kept_view.h"
#include "charts/kit_colours.h"
#include "charts/time_cursor.h"
#include "resources/mouse_indicator.h"
#include "resources/xpm_picture.h"
#include "state/globals.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include <cmath>

namespace {

// Pen width for the border of the empty canvas; the pen takes the background colour, so the border
// blends into the fill.
constexpr int kEmptyCanvasPenWidth = 8;

// Rejects zero, negative, NaN and infinite scales; DrawEmptyCanvas divides by m_Scale, so a zero
// scale there would give an infinite width.
bool IsUsableScale(float scale)
{
    return std::isfinite(scale) && scale > 0.0f;
}

}  // namespace

// A configured colour that is not valid (IsOk false) gives way to the fallback, so an unset
// background entry paints white.
wxColour ColourOr(const wxColour& colour, const wxColour& fallback)
{
    return colour.IsOk() ? colour : fallback;
}

// A right press reaches OnMouseMove with neither LeftDown nor a held-left motion, so it moves the
// free cursor rather than placing a mark.
wxBEGIN_EVENT_TABLE(MyCanvas, wxScrolledWindow)
    EVT_MOTION(MyCanvas::OnMouseMove)
    EVT_RIGHT_DOWN(MyCanvas::OnMouseMove)
    EVT_LEFT_DOWN(MyCanvas::OnMouseMove)
wxEND_EVENT_TABLE()

MyCanvas::MyCanvas(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxScrolledWindow(parent, wxID_ANY, pos, size, wxVSCROLL | wxHSCROLL | wxSUNKEN_BORDER,
                       "panel")
{
    SetBackgroundColour(wxColour("WHITE"));
}

MyCanvas::~MyCanvas() = default;

void MyCanvas::OnDraw(wxDC& dc)
{
    // Nothing can be drawn at a scale of zero (the state before the first fit).
    if (!IsUsableScale(m_Scale))
        return;
    // The time views follow the mouse: their picture is kept, and moving a
    // line only copies the strips it left and entered.
    if (IsTimeView(m_CtrlCanvas)) {
        // The cursor lines go on after the kept picture; in the other order, the picture would
        // cover them.
        PaintKeptView(dc);
        DrawCursorLines(dc);
        return;
    }

    // Only the sheet views are scaled; DrawCursorLines resets the scale to 1 for the time views.
    GraphsFunctions graphs;
    dc.SetUserScale(m_Scale, m_Scale);
    dc.SetMapMode(wxMM_TEXT);

    switch (m_CtrlCanvas) {
    case VIEW_BROWSER:
        DrawEmptyCanvas(dc);
        break;
    case VIEW_RECORD_START:
        graphs.ShowSummaryStart(dc);
        break;
    case VIEW_TEXT_SUMMARY:
    case VIEW_GRAPHIC_SUMMARY:
    case VIEW_DETAIL_SHEET:
    case VIEW_FREQUENCY_SHEET:
    case VIEW_ACCELERATION_SHEET:
    case VIEW_DISPLACEMENT_SHEET:
    case VIEW_RMS_SHEET:
    case VIEW_CRITERIA_CALCULATOR:
        graphs.DrawSheet(m_CtrlCanvas, dc);
        break;
    case VIEW_CRITERIA_CHART:
        graphs.ShowPreventionCriteria(dc);
        break;
    case VIEW_FREQUENCY_ANALYSIS:
        graphs.ShowAnalisysFFT(dc);
        break;
    case VIEW_BROWSER_WAVEFORM:
        graphs.ShowSummaryWave(dc);
        break;
    case VIEW_ATTENUATION_LAW:
        graphs.ShowRegressionScreen(dc);
        break;
    // Views without a case draw nothing.
    default:
        break;
    }
}

void MyCanvas::DrawEmptyCanvas(wxDC& dc)
{
    dc.Clear();
    const wxWindow* measured = canvas != nullptr ? static_cast<wxWindow*>(canvas) : this;
    const wxSize client = measured->GetClientSize();
    // The size is in user units, so the rectangle fills the client once scaled: 800 px across at
    // scale 2 gives 400.
    const int width = static_cast<int>(client.GetWidth() / m_Scale);
    const int height = static_cast<int>(client.GetHeight() / m_Scale);

    const wxColour background = ColourOr(m_Conf_Colors[COLOUR_BACKGROUND], *wxWHITE);
    dc.SetPen(wxPen(background, kEmptyCanvasPenWidth, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(0, 0, width, height);

    const wxBitmap picture = BitmapFromXpm(MouseIndicator_xpm);
    // The picture is centred: width 400 and a 32 px picture give x = 184; true draws it with its
    // mask.
    dc.DrawBitmap(picture, width / 2 - picture.GetWidth() / 2,
                  height / 2 - picture.GetHeight() / 2, true);
}

void MyCanvas::DrawCursorLines(wxDC& dc)
{
    // The stored x positions are pixels of an unscaled, scrolled context.
    dc.SetUserScale(1.0, 1.0);
    const wxWindow* measured = canvas != nullptr ? static_cast<wxWindow*>(canvas) : this;
    const int height = measured->GetClientSize().GetHeight();
    // Converts the visible top to unscrolled coordinates, so each line spans exactly the visible
    // height: scrolled down 100 px, it runs from 100 to 100 + height.
    const int top = CalcUnscrolledPosition(wxPoint(0, 0)).y;
    const int bottom = top + height;

    const wxColour markColour = ColourOr(m_Conf_Colors[COLOUR_LINE2], *wxBLACK);
    dc.SetPen(wxPen(markColour, 1, wxPENSTYLE_SHORT_DASH));
    // Marks are dashed so they stand apart from the solid free cursor.
    if (IsMarkSet(m_PosCursorMark1))
        dc.DrawLine(m_CursorMark1X, top, m_CursorMark1X, bottom);
    if (IsMarkSet(m_PosCursorMark2))
        dc.DrawLine(m_CursorMark2X, top, m_CursorMark2X, bottom);

    // A negative position means no free cursor, the same test OnMouseMove uses before repainting
    // the old strip.
    if (m_PosCursor >= 0.0f) {
        const int x = static_cast<int>(m_PosCursor);
        dc.SetPen(wxPen(wxColour("black"), 1, wxPENSTYLE_SOLID));
        dc.DrawLine(x, top, x, bottom);
    }
}
