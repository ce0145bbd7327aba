// The shown record's prevention-criteria chart (view 210), on the canvas
// the record already has.
#include "app/tremolink_frame.h"

#include "charts/my_canvas.h"
#include "state/globals.h"

#include <wx/grid.h>

namespace {

// Zoom x1, zoom out, zoom in, show data and show wave; frequency analysis
// too for an event record.
constexpr PanelButtonsMask kLongRecordCriteriaPanel = PanelButtons::ZoomX1 | PanelButtons::ZoomOut |
                                                     PanelButtons::ZoomIn | PanelButtons::ShowData |
                                                     PanelButtons::ShowWave;
static_assert(kLongRecordCriteriaPanel == 0x6000D, "long record criteria panel");
constexpr PanelButtonsMask kCriteriaPanel = kLongRecordCriteriaPanel | PanelButtons::FrequencyAnalysis;
static_assert(kCriteriaPanel == 0x26000D, "criteria panel");

}  // namespace

void TremolinkFrame::ShowCriteriaView()
{
    if (m_CtrlCanvas == VIEW_NONE || canvas == nullptr)
        return;
    SetStatusText(wxEmptyString, 1);
    canvas->Scroll(0, 0);
    // Still under the previous view: a time view gets its whole record back,
    // a sheet view fits the page width.
    canvas->OnZoomx1();
    m_CtrlCanvas = VIEW_CRITERIA_CHART;
    // Then fitted to the chart itself, which is lower than a page.
    canvas->OnZoomx1();
    Enable_Panel_Analisys_Buttons(
        m_SISIsKBfLong || m_SISIsMonitor ? kLongRecordCriteriaPanel : kCriteriaPanel, true);
    m_gridData->Show();
    canvas->Refresh(true);
}
