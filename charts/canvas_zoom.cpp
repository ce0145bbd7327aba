// Zoom ×1, zoom to area, zoom in and zoom out: the time window in the time
// views, the user scale and scroll bars in the sheet views. They act on the
// current `canvas`, whichever canvas they are called on.
#include "charts/my_canvas.h"

#include "charts/criteria_view.h"
#include "charts/time_cursor.h"
#include "charts/zoom_window.h"
#include "recording/functions.h"
#include "state/globals.h"
#include "state/main_window_services.h"

namespace {

MyCanvas* CurrentCanvas(MyCanvas* self)
{
    return canvas != nullptr ? canvas : self;
}

// A long-term KBf record shows only the window loaded for it.
void ShowTimeWindow(const TimeWindow& window, Functions& functions)
{
    m_ShowStart = window.start;
    m_ShowEnd = window.end;
    if (m_SISIsKBfLong && window.start >= 0 && window.end >= 0)
        functions.LoadKBfWave(static_cast<unsigned long>(window.start),
                              static_cast<unsigned long>(window.end));
}

TimeWindow ShownWindow()
{
    TimeWindow window;
    window.start = m_ShowStart;
    window.end = m_ShowEnd;
    return window;
}

void ApplySheetZoom(MyCanvas* target, const SheetZoom& zoom)
{
    m_Scale = zoom.scale;
    target->SetScrollbars(kPixelsPerScrollUnit, kPixelsPerScrollUnit, zoom.unitsX, zoom.unitsY,
                          0, 0);
}

}  // namespace

void ResetCursorAndMarks()
{
    m_PosCursor = kUnset;
    m_PosCursorMark1 = kUnset;
    m_PosCursorMark2 = kUnset;
    m_LastCursor = kUnset;
}

void MyCanvas::OnZoomx1()
{
    MyCanvas* target = CurrentCanvas(this);
    Functions functions;
    if (IsTimeView(m_CtrlCanvas)) {
        ResetCursorAndMarks();
        ShowTimeWindow(FitTimeWindow(m_SISTime, m_SISIsKBfLong), functions);
        functions.SetAnalisysStrings();
    } else if (m_CtrlCanvas == VIEW_CRITERIA_CHART) {
        // The whole chart with its legend and frequency line in view, which
        // leaves no scroll bar: measured without those a page left.
        const wxSize inside = target->GetSize() - target->GetWindowBorderSize();
        ApplySheetZoom(target, FitView(inside.GetWidth(), inside.GetHeight(), kCriteriaViewHeight,
                                       m_Scale));
    } else {
        ApplySheetZoom(target, FitSheet(target->GetClientSize().GetWidth(), m_Scale));
    }
    target->Refresh();
}

void MyCanvas::OnZoomArea()
{
    TimeWindow window;
    if (!AreaTimeWindow(m_PosCursorMark1, m_PosCursorMark2, RecordLengthMs(m_SISTime), window))
        return;
    Functions functions;
    ResetCursorAndMarks();
    if (m_app != nullptr)
        m_app->Enable_Panel_Analisys_Buttons(PanelButtons::ZoomArea, false);
    ShowTimeWindow(window, functions);
    functions.SetAnalisysStrings();
    CurrentCanvas(this)->Refresh();
}

void MyCanvas::OnZoomPlus()
{
    MyCanvas* target = CurrentCanvas(this);
    Functions functions;
    if (IsTimeView(m_CtrlCanvas)) {
        ResetCursorAndMarks();
        ShowTimeWindow(ZoomInTimeWindow(ShownWindow()), functions);
        functions.SetAnalisysStrings();
    } else {
        ApplySheetZoom(target, ZoomInSheet(m_Scale));
    }
    target->Refresh();
}

void MyCanvas::OnZoomMinus()
{
    MyCanvas* target = CurrentCanvas(this);
    Functions functions;
    if (IsTimeView(m_CtrlCanvas)) {
        ResetCursorAndMarks();
        ShowTimeWindow(ZoomOutTimeWindow(ShownWindow(), RecordLengthMs(m_SISTime)), functions);
        functions.SetAnalisysStrings();
    } else {
        ApplySheetZoom(target, ZoomOutSheet(m_Scale));
    }
    target->Refresh();
}

void MyCanvas::StopScrolling()
{
    Scroll(0, 0);
    // No scroll steps and no virtual size beyond the client area.
    SetScrollbars(0, 0, 0, 0);
    EnableScrolling(false, false);
}
