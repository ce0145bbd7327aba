// Frequency analysis view (310): the whole record with the spectrum window
// marked on it, beside the spectrum and cumulative energy of that window.
#include "charts/graphs_functions.h"

#include "charts/view_area.h"
#include "charts/zoom_window.h"
#include "recording/functions.h"
#include "state/globals.h"
#include "state/main_window_services.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kTracePercent = 80;
constexpr int kSpectrumPercent = 20;
constexpr int kLinearFrequencyDivisions = 8;
constexpr int kBandInset = 5;

// Inverts every pixel of the rectangle. Cairo has no inverting raster
// operation, but "difference" with white is one; contexts without a
// graphics context (PostScript, SVG) still take the raster operation.
void InvertRectangle(int x, int y, int width, int height, wxDC& dc)
{
    if (width <= 0 || height <= 0)
        return;
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (gc != nullptr && gc->SetCompositionMode(wxCOMPOSITION_DIFF)) {
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(*wxWHITE_BRUSH);
        gc->DrawRectangle(x, y, width, height);
        gc->SetCompositionMode(wxCOMPOSITION_OVER);
        return;
    }
    dc.SetLogicalFunction(wxINVERT);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(x, y, width, height);
    dc.SetLogicalFunction(wxCOPY);
}

// x of sample `sample` on a trace panel `panelWidth` wide; 0 for a record
// without length (no band rather than a division by zero).
int SampleX(std::int64_t sample, int panelWidth)
{
    if (m_SISTime <= 0 || m_SISsps <= 0)
        return 0;
    return static_cast<int>(((sample * panelWidth) / m_SISTime) / m_SISsps);
}

}  // namespace

void GraphsFunctions::ShowAnalisysFFT(wxDC& dc)
{
    SetTextStyle(kViewTextHeight, false, false);
    dc.Clear();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_Conf_Colors[COLOUR_BACKGROUND].IsOk() ? m_Conf_Colors[COLOUR_BACKGROUND]
                                                                : *wxWHITE,
                        wxBRUSHSTYLE_SOLID));
    Rectangle(0, 0, kPageWidth, kPageHeight, dc);

    const wxSize chart = ViewChartSize(dc);
    const int width = chart.GetWidth();
    const int height = chart.GetHeight();
    const int traceWidth = (width * kTracePercent) / 100;
    const int spectrumWidth = (width * kSpectrumPercent) / 100;
    const int channels = std::clamp(m_SISNumCh, 0, kMaxChannels);

    PrintBackScale(0, 0, traceWidth, height, kTimeDivisions, channels, true, false, dc);

    const int bands = m_Conf_FreqRange == FFT_RANGE_512 ? 512 : 256;
    if (m_Conf_LinFreqAxis) {
        // Every band is labelled with its channel, whichever are ticked.
        bool ticked[kMaxChannels];
        std::copy(m_IsChShow, m_IsChShow + kMaxChannels, ticked);
        for (int i = 0; i < kMaxChannels; ++i)
            m_IsChShow[i] = i < channels;
        PrintBackScale(traceWidth, 0, spectrumWidth, height, kLinearFrequencyDivisions, channels,
                       true, true, dc);
        std::copy(ticked, ticked + kMaxChannels, m_IsChShow);
    } else {
        PrintBackScale(traceWidth, 0, spectrumWidth, height, 0, channels, true, false, dc);
        PrintLogBackScale(traceWidth, 0, spectrumWidth, height, 1.0f, static_cast<float>(bands),
                          false, false, "Hz", dc);
    }

    Functions functions;
    int scales[kMaxChannels] = {};
    functions.GetSISScale(m_SISPeak, scales, m_SISNumDecimals);

    bool shown[kMaxChannels] = {};
    for (int i = 0; i < channels; ++i)
        shown[i] = true;
    const std::int64_t recorded = static_cast<std::int64_t>(m_SISTime) * m_SISsps;
    const int rows = static_cast<int>(std::clamp<std::int64_t>(recorded, 0, kMaxSamples));
    SelectTracePen(COLOUR_LINE1, dc);
    PrintWaveForm(m_Trans, 0, 0, traceWidth, height, shown, channels, 0, rows, scales, true, dc);

    const int x1 = SampleX(m_StartFFT, traceWidth);
    const int x2 = SampleX(static_cast<std::int64_t>(m_StartFFT) + m_FFTWindow, traceWidth);
    InvertRectangle(x1, kBandInset, x2 - x1, height - 2 * kBandInset, dc);

    functions.CalcFFT(m_StartFFT, m_FFTWindow);
    PrintFFT(traceWidth, 0, spectrumWidth, height, shown, true, dc);
    PrintFFTAcum(traceWidth, 0, spectrumWidth, height, shown, dc);

    for (int i = 0; i < channels && i < static_cast<int>(m_PanelInfoLine1.size()) &&
                    i < static_cast<int>(m_PanelInfoLine2.size());
         ++i) {
        m_PanelInfoLine1[i] = wxString::Format("%d Hz", m_SISFreqFFTPk[i]);
        m_PanelInfoLine2[i] = wxString::Format("%d Hz", m_SISFreqFFT50[i]);
    }
    if (m_app != nullptr)
        m_app->UpdatePanelInfoText();
}
