// Time views: the event and monitor view (300, 180) and the long-term KBf
// view (170). One band per ticked channel, the recorded traces and the
// overlays the analysis panel switched on; the canvas adds the cursor and
// the marks.
#include "charts/graphs_functions.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/time_cursor.h"
#include "charts/view_area.h"
#include "recording/functions.h"
#include "recording/record_layout.h"
#include "state/globals.h"
#include "state/main_window_services.h"

#include <wx/dc.h>

#include <algorithm>
#include <cstdint>

namespace {

// Row of the sample store at time ms of an event record: the product in
// integers, the division in double precision.
int EventRow(int ms)
{
    const std::int64_t product = static_cast<std::int64_t>(ms) * m_SISsps;
    return static_cast<int>(static_cast<double>(product) / 1000.0);
}

int MonitorRow(int ms)
{
    return static_cast<int>(ms / 1000.0 / kMonitorSecondsPerRow);
}

// The values written by the mouse vanish with every repaint.
void BlankReadouts()
{
    Languages texts;
    m_PanelInfoLegend1 = texts.GetString(kIdWave);
    m_PanelInfoLegend2 = texts.GetString(kIdMath);
    for (wxArrayString* line : {&m_PanelInfoLine1, &m_PanelInfoLine2}) {
        if (line->size() < static_cast<size_t>(kMaxChannels))
            line->resize(kMaxChannels);
        for (int i = 0; i < kMaxChannels; ++i)
            (*line)[i] = "-";
    }
    if (m_app != nullptr)
        m_app->UpdatePanelInfoText();
}

int ShownChannels()
{
    return std::clamp(m_SISNumCh, 0, kMaxChannels);
}

}  // namespace

void GraphsFunctions::ShowAnalisys(wxDC& dc)
{
    SetTextStyle(kViewTextHeight, false, false);
    ClearToCanvasBackground(dc);
    const wxSize chart = ViewChartSize(dc);
    const int width = chart.GetWidth();
    const int height = chart.GetHeight();
    const int channels = ShownChannels();

    bool shown[kMaxChannels] = {};
    int count = 0;
    for (int i = 0; i < channels; ++i) {
        shown[i] = m_IsChShow[i];
        count += shown[i] ? 1 : 0;
    }
    PrintBackScale(0, 0, width, height, kTimeDivisions, count, true, true, dc);

    Functions functions;
    int scales[kMaxChannels] = {};
    functions.GetSISScale(m_SISPeak, scales, m_SISNumDecimals);

    int firstRow;
    int endRow;
    int offset = 0;
    if (m_SISIsMonitor) {
        firstRow = MonitorRow(m_ShowStart);
        endRow = MonitorRow(m_ShowEnd);
        for (int& scale : scales)
            scale = static_cast<int>(scale / 2.0 + 0.5);
        // The zero line is the bottom of each band; with no band there is
        // nothing to move.
        if (count > 0)
            offset = height / count / 2;
    } else {
        firstRow = EventRow(m_ShowStart);
        endRow = EventRow(m_ShowEnd);
    }

    if (m_IsWaveShow) {
        SelectTracePen(COLOUR_LINE1, dc);
        PrintWaveForm(m_Trans, 0, offset, width, height, shown, channels, firstRow, endRow,
                      scales, true, dc);
    }

    // Columns 4-6 of a KBf-short record hold the KBf(t) of channels 1-3:
    // drawn from those columns into the bands of channels 1-3.
    if (m_IsWaveShow && m_SISIsKBfShort && m_IsMath2Show) {
        bool kbfShown[kMaxChannels] = {};
        int kbfScales[kMaxChannels] = {};
        std::copy(scales, scales + kMaxChannels, kbfScales);
        for (int i = 0; i < record_layout::kKBfAxes; ++i) {
            kbfShown[i + record_layout::kKBfCurveOffset] = shown[i];
            kbfScales[i + record_layout::kKBfCurveOffset] = scales[i];
        }
        SelectTracePen(COLOUR_LINE4, dc);
        PrintWaveForm(m_Trans, 0, offset, width, height, kbfShown,
                      record_layout::kKBfAxesWithCurves, firstRow, endRow, kbfScales, true, dc);
    }

    if (!m_SISIsMonitor) {
        if (m_ApplyMathScale)
            functions.GetSISScale(m_MATHPeak, scales, m_MATHNumDecimals);
        if (m_IsMath1Show && m_IsMath1Calc) {
            SelectTracePen(COLOUR_LINE2, dc);
            PrintWaveForm(m_Math1, 0, 0, width, height, shown, channels, firstRow, endRow,
                          scales, true, dc);
        }
    }

    BlankReadouts();
}

void GraphsFunctions::ShowKBfLong(wxDC& dc)
{
    SetTextStyle(kViewTextHeight, false, false);
    ClearToCanvasBackground(dc);
    const wxSize chart = ViewChartSize(dc);
    const int width = chart.GetWidth();
    const int height = chart.GetHeight();

    bool shown[kMaxChannels] = {};
    int count = 0;
    for (int i = 0; i < record_layout::kKBfAxes; ++i) {
        if (m_IsChShow[i]) {
            shown[i] = true;
            shown[i + record_layout::kKBfCurveOffset] = true;
            ++count;
        }
    }
    PrintBackScale(0, 0, width, height, kTimeDivisions, count, true, false, dc);

    Functions functions;
    int scales[kMaxChannels] = {};
    functions.GetSISScale(m_SISPeak, scales, m_SISNumDecimals);

    if (m_IsWaveShow) {
        SelectTracePen(COLOUR_LINE1, dc);
        PrintWaveForm(m_Trans, 0, 0, width, height, shown, record_layout::kKBfAxes, 0,
                      kKBfWindowRows, scales, true, dc);
    }
    if (m_IsMath2Show) {
        SelectTracePen(COLOUR_LINE3, dc);
        PrintWaveForm(m_KBTi, 0, 0, width, height, shown, record_layout::kKBfAxes, 0, kKBTiRows,
                      scales, true, dc);
    }

    for (int i = 0; i < record_layout::kKBfAxes; ++i) {
        shown[i] = false;
        scales[i + record_layout::kKBfCurveOffset] = scales[i];
    }
    if (m_IsMath1Show) {
        SelectTracePen(COLOUR_LINE2, dc);
        PrintWaveForm(m_Trans, 0, 0, width, height, shown, record_layout::kKBfAxesWithCurves, 0,
                      kKBfWindowRows, scales, true, dc);
    }

    BlankReadouts();
}
