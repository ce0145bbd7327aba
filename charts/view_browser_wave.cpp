// Quick look at a browser row's record (400): every channel's whole
// recording as plain traces, one band each.
#include "charts/graphs_functions.h"

#include "charts/view_area.h"
#include "recording/functions.h"
#include "state/globals.h"

#include <wx/dc.h>

#include <algorithm>
#include <cstdint>

void GraphsFunctions::ShowSummaryWave(wxDC& dc)
{
    ClearToCanvasBackground(dc);
    const wxSize chart = ViewChartSize(dc);
    // The channel count is clamped so that shown and scales, both sized kMaxChannels, are never
    // indexed past their end.
    const int channels = std::clamp(m_SISNumCh, 0, kMaxChannels);
    bool shown[kMaxChannels] = {};
    for (int i = 0; i < channels; ++i)
        shown[i] = true;
    PrintBackScale(0, 0, chart.GetWidth(), chart.GetHeight(), kTimeDivisions, channels, true,
                   false, dc);

    int scales[kMaxChannels] = {};
    // Each channel's scale comes from its stored peak and is handed to PrintWaveForm below.
    Functions().GetSISScale(m_SISPeak, scales, m_SISNumDecimals);
    // Rows are seconds times samples per second, taken in 64 bits and then capped to what the
    // store holds.
    const std::int64_t recorded = static_cast<std::int64_t>(m_SISTime) * m_SISsps;
    const int rows = static_cast<int>(std::clamp<std::int64_t>(recorded, 0, kMaxSamples));
    SelectTracePen(COLOUR_LINE1, dc);
    PrintWaveForm(m_Trans, 0, 0, chart.GetWidth(), chart.GetHeight(), shown, channels, 0, rows,
                  scales, true, dc);
}
