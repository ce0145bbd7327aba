// Frequency sheet (view 130): every channel's spectrum and cumulative energy
// over the whole record, and the table of its characteristic frequencies.
#include "charts/graphs_functions.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/sheet_parts.h"
#include "recording/functions.h"
#include "state/globals.h"

#include <wx/dc.h>

namespace {

// Both charts share top, width and height, so spectrum and cumulative energy line up band for
// band; only their left edges differ.
constexpr int kPlotTop = 500, kPlotWidth = 700, kPlotHeight = 1600;
constexpr int kSpectrumLeft = 400, kEnergyLeft = 1200;
constexpr int kPeaksLeft = 400, kPeaksRight = 1900;
constexpr int kFrequencyColumns = 5;
// The channel column and the five frequency columns of the table.
constexpr int kFrequencyTableLines[kFrequencyColumns + 2] = {kPeaksLeft, 700,  940, 1180,
                                                             1420,       1660, kPeaksRight};
// Each centre is the midpoint of its column's two lines: the zero-crossing column runs from 700 to
// 940 and centres at 820, the next from 940 to 1180 at 1060.
constexpr int kFrequencyColumnCentres[kFrequencyColumns] = {820, 1060, 1300, 1540, 1780};
// Right ends of the two title bars; their left ends are kSpectrumLeft and kEnergyLeft.
constexpr int kFrequencyTitleBarRight[2] = {1100, 1900};

// Grid and frequency labels of one chart, on the axis the curves use.
void DrawFrequencyChart(GraphsFunctions& graphs, int left, int bands, int extentHz, wxDC& dc)
{
    // On a linear axis a separate label row from 0 to extentHz goes under the chart at y 2120. On
    // a log axis PrintLogBackScale draws the grid from 1 Hz up and is given the Hz suffix, so no
    // PrintScaleHor call is made.
    if (m_Conf_LinFreqAxis) {
        graphs.PrintBackScale(left, kPlotTop, kPlotWidth, kPlotHeight, 8, bands, true, false,
                              dc);
        SheetText(20, false, false);
        graphs.PrintScaleHor(left, 2120, kPlotWidth, 0, extentHz, 8, " Hz", dc);
    } else {
        graphs.PrintBackScale(left, kPlotTop, kPlotWidth, kPlotHeight, 0, bands, true, false,
                              dc);
        graphs.PrintLogBackScale(left, kPlotTop, kPlotWidth, kPlotHeight, 1.0f,
                                 static_cast<float>(extentHz), false, false, " Hz", dc);
    }
}

// The title bars, the table's frame, its header line and column lines.
void DrawFrequencyBoxes(GraphsFunctions& graphs, wxDC& dc)
{
    // Rectangle fills with the brush currently set on dc, so the frame colour must be set before
    // the three title bars and the page brush before the table body.
    dc.SetPen(SheetBlackPen(5));
    dc.SetBrush(wxBrush(m_Conf_Colors[COLOUR_FRAMES], wxBRUSHSTYLE_SOLID));
    graphs.Rectangle(kSpectrumLeft, 400, kFrequencyTitleBarRight[0], 500, dc);
    graphs.Rectangle(kEnergyLeft, 400, kFrequencyTitleBarRight[1], 500, dc);
    graphs.Rectangle(400, 2200, 1900, 2300, dc);
    dc.SetBrush(SheetPageBrush());
    graphs.Rectangle(kPeaksLeft, 2300, kPeaksRight, 2800, dc);
    dc.DrawLine(kPeaksLeft, 2400, kPeaksRight, 2400);
    // Only the inner lines are drawn here; entries 0 and kFrequencyColumns + 1 equal kPeaksLeft
    // and kPeaksRight, which the table's rectangle already draws.
    for (int k = 1; k <= kFrequencyColumns; ++k)
        dc.DrawLine(kFrequencyTableLines[k], 2300, kFrequencyTableLines[k], 2800);
}

// Each title within its bar, each header within its column.
void DrawFrequencyTitles(GraphsFunctions& graphs, Languages& texts, wxDC& dc)
{
    SheetText(35, true, false);
    graphs.CenterTextWithin(texts.GetString(kIdFrequencySpectrum), 750, 450,
                            kSpectrumLeft + kSheetTextGap,
                            kFrequencyTitleBarRight[0] - kSheetTextGap, dc);
    graphs.CenterTextWithin(texts.GetString(kIdEnergySpectrum), 1550, 450,
                            kEnergyLeft + kSheetTextGap,
                            kFrequencyTitleBarRight[1] - kSheetTextGap, dc);
    graphs.CenterTextWithin(texts.GetString(kIdFrequencyAnalysis), 1150, 2250,
                            kPeaksLeft + kSheetTextGap, kPeaksRight - kSheetTextGap, dc);

    SheetText(25, true, false);
    // The five method headers are read as kIdZeroCrossing + k, so their text ids must be
    // consecutive and in column order.
    for (int k = 0; k < kFrequencyColumns; ++k)
        graphs.CenterTextWithin(texts.GetString(kIdZeroCrossing + k), kFrequencyColumnCentres[k],
                                2350, kFrequencyTableLines[k + 1] + kSheetTextGap,
                                kFrequencyTableLines[k + 2] - kSheetTextGap, dc);
}

// One row a channel: its name, then each frequency within its column.
void DrawFrequencyRows(GraphsFunctions& graphs, Languages& texts, int channels, wxDC& dc)
{
    Functions functions;
    SheetText(25, false, false);
    dc.SetPen(SheetBlackPen(5));
    for (int c = 0; c < channels; ++c) {
        // The rows share the 400 units below the header line. With 3 channels they start at 2400,
        // 2533 and 2666, and the text line y1 = y0 + 66 - 12 is 54 below each start. With no
        // channels the loop never runs, so nothing is divided by zero.
        const int y0 = (400 / channels) * c + 2400;
        const int y1 = y0 + 200 / channels - 12;
        dc.DrawLine(kPeaksLeft, y0, kPeaksRight, y0);
        graphs.PutTextWithin(texts.GetString(kIdChannel) + wxString::Format(": %d ", c + 1) +
                                 functions.GetAxisName(c),
                             420, y1, kFrequencyTableLines[1] - kSheetTextGap, dc);
        // Only the zero-crossing value is clamped: above 100 it reads "> 100 Hz", and at 1 or
        // below it reads as dashes. The four FFT frequencies are printed as stored.
        wxString zeroCrossing = wxString::Format("%d Hz", m_SISFreqZC[c]);
        if (m_SISFreqZC[c] > 100)
            zeroCrossing = "> 100 Hz";
        else if (m_SISFreqZC[c] <= 1)
            zeroCrossing = "-------";
        const wxString values[kFrequencyColumns] = {
            zeroCrossing, wxString::Format("%d Hz", m_SISFreqFFTPk[c]),
            wxString::Format("%d Hz", m_SISFreqFFT25[c]),
            wxString::Format("%d Hz", m_SISFreqFFT50[c]),
            wxString::Format("%d Hz", m_SISFreqFFT75[c])};
        for (int k = 0; k < kFrequencyColumns; ++k)
            graphs.CenterTextWithin(values[k], kFrequencyColumnCentres[k], y1 + 10,
                                    kFrequencyTableLines[k + 1] + kSheetTextGap,
                                    kFrequencyTableLines[k + 2] - kSheetTextGap, dc);
    }
}

}  // namespace

void GraphsFunctions::ShowFrequencySheet(wxDC& dc)
{
    SheetStateGuard keep;
    // A frequency-analysis window may have replaced the record's spectrum.
    SheetWholeRecordSpectrum();
    Languages texts;
    const int channels = SheetChannelCount();
    // The spectrum spans kSpectrumBands Hz only for FFT_RANGE_512; any other range gets half of
    // that.
    const int extentHz = m_Conf_FreqRange == FFT_RANGE_512 ? kSpectrumBands : kSpectrumBands / 2;

    SheetFrame(*this, texts, texts.GetString(kIdFFTFrequencyAnalysis), dc);
    DrawFrequencyBoxes(*this, dc);

    bool shown[kMaxChannels];
    SheetShowFirst(shown, channels);
    // Both charts are drawn only when there are channels. The energy chart's background gets twice
    // as many bands as the spectrum's.
    if (channels > 0) {
        DrawFrequencyChart(*this, kSpectrumLeft, channels, extentHz, dc);
        PrintFFT(kSpectrumLeft, kPlotTop, kPlotWidth, kPlotHeight, shown, false, dc);
        DrawFrequencyChart(*this, kEnergyLeft, 2 * channels, extentHz, dc);
        PrintFFTAcum(kEnergyLeft, kPlotTop, kPlotWidth, kPlotHeight, shown, dc);
    }

    SheetText(25, true, false);
    PutTextWithin(texts.GetString(kIdFile) + ": " + m_FileName, 400, 300,
                  kSheetFrameRight - kSheetTextGap, dc);

    SheetText(20, false, false);
    for (int c = 0; c < channels; ++c) {
        // One percent scale per channel beside the energy chart. With 2 channels each band is 800
        // high, the scales start at y 690 and 1490 with height 400, and the "Ch" labels sit at y
        // 550 and 1345.
        PrintScaleVert(1140, (kPlotHeight / channels) * c + 400 / channels + 490,
                       (kPlotHeight / channels) * 2 / 4, 75, 25, 2, " %", dc);
        PutText(wxString::Format("Ch: %d", c + 1), 320, (1590 / channels) * c + 550, dc);
    }

    DrawFrequencyTitles(*this, texts, dc);
    DrawFrequencyRows(*this, texts, channels, dc);
}
