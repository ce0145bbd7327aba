// The mouse in the time views: the free cursor line, the measurement marks,
// the status-bar time and the read-out of every channel under the pointer.
#include "charts/my_canvas.h"

#include "charts/cursor_readout.h"
#include "charts/time_cursor.h"
#include "recording/functions.h"
#include "state/globals.h"
#include "state/main_window_services.h"

#include <wx/utils.h>

namespace {

constexpr int kStatusFieldCursor = 1;
// Lets the user see a mark before the next one can be placed while the
// button is held.
constexpr unsigned long kMarkPauseMs = 300;
// Half-width of the strip repainted around a line: the line and the
// antialiasing on either side of it.
constexpr int kStripHalfWidth = 2;

}  // namespace

// The toolkit draws through cairo, which has no inverting raster operation,
// so lines cannot be erased by drawing them twice. The paint draws them from
// the stored positions instead, and every change repaints the strips of the
// old and the new line at once (the read-out is written after that paint,
// which resets it in the time views).
void MyCanvas::OnMouseMove(wxMouseEvent& event)
{
    const int x = CalcUnscrolledPosition(event.GetPosition()).x;
    if (!IsTimeView(m_CtrlCanvas))
        return;

    const wxWindow* measured = canvas != nullptr ? static_cast<wxWindow*>(canvas) : this;
    const int clientWidth = measured->GetClientSize().GetWidth();
    const float t = TimeUnderPointer(m_ShowStart, m_ShowEnd, x, clientWidth);
    Functions format;

    const bool leftHeld =
        event.LeftDown() || (event.GetEventType() == wxEVT_MOTION && event.LeftIsDown());
    if (leftHeld) {
        MarkState marks;
        marks.mark1 = m_PosCursorMark1;
        marks.mark2 = m_PosCursorMark2;
        marks.last = m_LastCursor;
        marks.mark1X = m_CursorMark1X;
        marks.mark2X = m_CursorMark2X;
        const MarkPlacement placement = PlaceMark(marks, t, x);
        if (!placement.placed)
            return;
        m_PosCursorMark1 = marks.mark1;
        m_PosCursorMark2 = marks.mark2;
        m_LastCursor = marks.last;
        m_CursorMark1X = marks.mark1X;
        m_CursorMark2X = marks.mark2X;

        if (placement.hadOldLine)
            RefreshStrip(placement.oldX);
        RefreshStrip(x);
        // The view repaints (and resets the read-out) now, not after the pause.
        Update();
        format.SetAnalisysStrings();
        if (m_app != nullptr)
            m_app->Enable_ZoomArea_Button(placement.bothSet);
        wxMilliSleep(kMarkPauseMs);
    } else {
        const float previous = m_PosCursor;
        m_PosCursor = static_cast<float>(x);
        if (previous >= 0.0f)
            RefreshStrip(static_cast<int>(previous));
        RefreshStrip(x);
        Update();
    }

    const CursorRecordKind kind = CursorKindOf(m_SISIsMonitor, m_SISIsKBfLong);
    if (m_app != nullptr)
        m_app->SetStatusField(CursorStatusText(kind, t, m_SISHour, m_SISMin, m_SISSec),
                             kStatusFieldCursor);
    const int rows = RecordRowCount(kind, m_SISsps, m_SISTime);
    const int row = RowUnderPointer(kind, t, m_ShowStart, m_ShowEnd, m_SISsps, rows);
    FillCursorReadout(format, kind, m_SISIsKBfShort, row);
    if (m_app != nullptr)
        m_app->UpdatePanelInfoText();
}

void MyCanvas::RefreshStrip(int x)
{
    const int left = CalcScrolledPosition(wxPoint(x, 0)).x - kStripHalfWidth;
    RefreshRect(wxRect(left, 0, 2 * kStripHalfWidth + 1, GetClientSize().GetHeight()));
}
