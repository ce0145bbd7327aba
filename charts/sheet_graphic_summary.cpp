// Graphic summary sheet (view 110): the record as a waveform column, the
// data box with the peaks, every channel's spectrum with its frequencies and
// the record on the chart of the configured prevention criterion.
#include "charts/graphs_functions.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/criteria_limits.h"
#include "charts/sheet_parts.h"
#include "recording/decimal_text.h"
#include "recording/functions.h"
#include "recording/record_layout.h"
#include "recording/sample_span.h"
#include "state/globals.h"

#include <wx/dc.h>

#include <cmath>

namespace {

// The waveform column and the spectrum panel.
constexpr int kColumnLeft = 450, kColumnTop = 400, kColumnWidth = 800, kColumnHeight = 2400;
// The spectrum plot ends at 1625 (1300 + 325), where its frequency table begins; that table and
// the data box both end at kBoxRight.
constexpr int kSpecLeft = 1300, kSpecTop = 950, kSpecWidth = 325, kSpecHeight = 1200;
constexpr int kBoxLeft = 1300, kBoxRight = 1950;
// The criterion chart fills the lower right corner, from 1300 to kBoxRight and from y 2200 to
// 2800.
constexpr int kCritLeft = 1300, kCritTop = 2200, kCritWidth = 650, kCritHeight = 600;
// The spectrum table's halves: method names, then their frequencies.
constexpr int kSpecTableLeft = 1625, kMethodX = 1640, kSpecValueX = 1860;
// The right limit for any text in the data box or the spectrum table: one gap inside the box's
// edge.
constexpr int kBoxTextEnd = kBoxRight - kSheetTextGap;
constexpr float kSoundReference = 0.00002f;   // Pa
// A level below this prints as "< 100 dB" instead of a number.
constexpr float kQuietestSoundShown = 100.0f;   // dB

// Any range other than FFT_RANGE_256 gets the full band count.
int BandCount()
{
    return m_Conf_FreqRange != FFT_RANGE_256 ? kSpectrumBands : kSpectrumBands / 2;
}

// Selects which stored frequency per channel is used for the criterion points, according to
// m_Conf_TypeFreq. Any value not listed, zero crossing included, falls back to the zero-crossing
// frequencies.
const int* AppliedFrequencies()
{
    switch (m_Conf_TypeFreq) {
    case FREQ_FFT_PEAK:
        return m_SISFreqFFTPk;
    case FREQ_FFT_ENERGY_25:
        return m_SISFreqFFT25;
    case FREQ_FFT_ENERGY_50:
        return m_SISFreqFFT50;
    case FREQ_FFT_ENERGY_75:
        return m_SISFreqFFT75;
    default:
        return m_SISFreqZC;
    }
}

void DrawHeaderLines(GraphsFunctions& graphs, Languages& texts, wxDC& dc)
{
    SheetText(35, true, false);
    graphs.PutTextWithin(texts.GetString(kIdFile) + ": " + m_FileName, 1300, 300, kSheetLineEnd, dc);
    SheetText(35, false, false);
    graphs.PutTextWithin(texts.GetString(kIdRecordTime) + wxString::Format(": %d s", m_SISTime),
                         1300, 350, kSheetLineEnd, dc);
}

// A row of the data box: its label and its value on the same line, the
// value ending before valueEnd (the divider or the box edge).
struct BoxRow {
    int labelX;
    // Also the end of the label, which stops one gap before it.
    int valueX;
    int valueEnd;
    int y;
    wxString label;
    wxString value;
};

// The vector sums of channels 1-3 and 4-6 on one line.
wxString VectorSumsText(Functions& functions)
{
    // Sum 1 takes the decimals, unit and over-range mark of channel 2, sum 2
    // those of channel 5.
    wxString sums;
    // Each sum appears only when it is positive. When only the second is, the text starts with the
    // five spaces that would otherwise separate the two.
    if (m_SISVSum1 > 0.0f)
        sums = functions.GetFormatValue(m_SISVSum1, 1, true, true) + " - " +
               DecimalText(m_SISVtime1, 1) + " ms";
    if (m_SISVSum2 > 0.0f)
        sums += "     " + functions.GetFormatValue(m_SISVSum2, 4, true, true) + " - " +
                DecimalText(m_SISVtime2, 1) + " ms";
    return sums;
}

// The label keeps its place at the row's left and the sums their centre;
// each gives way where they would meet.
void DrawVectorSumRow(GraphsFunctions& graphs, Languages& texts, Functions& functions, wxDC& dc)
{
    constexpr int kSumsCentre = 1650;
    SheetText(22, true, false);
    // The x that PutTextWithin returns becomes the left bound for the centred sums, so a long
    // label pushes them right instead of overlapping.
    const int labelEnd = graphs.PutTextWithin(texts.GetString(kIdVectorSum) + ":", 1310, 865,
                                              kSumsCentre - kSheetTextGap, dc);
    SheetText(22, false, false);
    graphs.CenterTextWithin(VectorSumsText(functions), kSumsCentre, 875, labelEnd + kSheetTextGap,
                            kBoxTextEnd, dc);
}

void DrawDataBox(GraphsFunctions& graphs, Languages& texts, Functions& functions, wxDC& dc)
{
    SheetDataBox(graphs, texts, {kBoxLeft, 400, kBoxRight, 900, 700, 1550, 2}, dc);

    const wxString note = texts.GetString(kIdNote);
    // Values in the left column stop before x 1550, where the right column's labels start at 1560.
    // The note rows lie below the right column's two rows, so they run on to the box's edge.
    constexpr int kDivider = 1550 - kSheetTextGap;
    const BoxRow rows[] = {
        {1310, 1430, kDivider, 465, texts.GetString(kIdDate) + ":",
         functions.GetFormatedDate(m_SISDay, m_SISMonth, m_SISYear)},
        {1310, 1430, kDivider, 515, texts.GetString(kIdTime) + ":",
         functions.GetFormatedTime(m_SISHour, m_SISMin, m_SISSec)},
        {1310, 1550, kBoxTextEnd, 565, note + " 1:", m_SISNote1},
        {1310, 1550, kBoxTextEnd, 615, note + " 2:", m_SISNote2},
        {1310, 1550, kBoxTextEnd, 665, note + " 3:", m_SISNotePost},
        {1560, 1830, kBoxTextEnd, 465, texts.GetString(kIdSheetSerialNumber),
         wxString::Format("%d", m_SISSerialNum)},
        {1560, 1830, kBoxTextEnd, 515, texts.GetString(kIdSheetCalibrationDate),
         functions.GetFormatedDate(m_SISCalDay, m_SISCalMonth, m_SISCalYear)},
    };
    // All labels are drawn in bold first and then all values plain, so the font changes twice
    // rather than once per row.
    SheetText(22, true, false);
    for (const BoxRow& row : rows)
        graphs.PutTextWithin(row.label, row.labelX, row.y, row.valueX - kSheetTextGap, dc);
    SheetText(22, false, false);
    for (const BoxRow& row : rows)
        graphs.PutTextWithin(row.value, row.valueX, row.y, row.valueEnd, dc);
    if (m_Conf_Show_VSum)
        DrawVectorSumRow(graphs, texts, functions, dc);
}

wxString SoundLevelText(float peak)
{
    // The level is 20·log10(|peak| / 20 µPa); a 2 Pa peak gives 20·log10(100000) = 100 dB.
    const float level = 20.0f * std::log10(std::fabs(peak) / kSoundReference);
    // The comparison is negated so that a NaN level also falls into the "< 100 dB" case, as does
    // the minus infinity a zero peak yields.
    if (!(level >= kQuietestSoundShown))
        return "< 100 dB";
    return DecimalText(level, 1) + " dB";
}

void DrawPeakTable(GraphsFunctions& graphs, Languages& texts, Functions& functions, int channels,
                   wxDC& dc)
{
    // KBf-short records carry the KBf(t) peaks of channels 1-3 as channels 4-6.
    const int columns = m_SISIsKBfShort ? record_layout::kKBfAxesWithCurves : channels;
    dc.SetPen(SheetBlackPen(2));
    // The 650-unit row is split evenly between the columns: 3 columns give 216 each, starting at
    // 1300, 1516 and 1732. Both fonts shrink as columns are added (headers at 23, values at 21 for
    // 3 columns).
    const int width = 650 / columns;
    SheetText(26 - columns, true, false);
    for (int c = 0; c < columns; ++c) {
        const int x = kBoxLeft + width * c;
        dc.DrawLine(x, 750, x, 850);
        SheetColumnText(graphs, texts.GetString(kIdChannel) + wxString::Format(": %d", c + 1), x,
                        width, 775, dc);
    }
    SheetText(24 - columns, false, false);
    for (int c = 0; c < columns; ++c) {
        const int x = kBoxLeft + width * c;
        wxString peak = functions.GetFormatValue(m_SISPeak[c], c, true, true);
        // Microphone channels get a second line below the peak with its sound level.
        if (m_SISTransType[c] == TRANS_MICROPHONE)
            peak += "\n" + SoundLevelText(m_SISPeak[c]);
        SheetColumnText(graphs, peak, x, width, 825, dc);
    }
}

void DrawSpectrumPanel(GraphsFunctions& graphs, Languages& texts, int channels, wxDC& dc)
{
    dc.SetPen(SheetBlackPen(5));
    dc.SetBrush(SheetPageBrush());
    graphs.Rectangle(kSpecLeft, kSpecTop, kBoxRight, kSpecTop + kSpecHeight, dc);
    // This line at x 1625 separates the spectrum plot from its frequency table.
    dc.DrawLine(1625, kSpecTop, 1625, kSpecTop + kSpecHeight);

    const int bands = BandCount();
    if (m_Conf_LinFreqAxis) {
        graphs.PrintBackScale(kSpecLeft, kSpecTop, kSpecWidth, kSpecHeight, 8, channels, true,
                              false, dc);
        SheetText(17, false, false);
        graphs.PrintScaleHor(kSpecLeft, 2170, kSpecWidth, 0, bands, 8, "", dc);
        graphs.PutText("Hz", 1640, 2161, dc);
    } else {
        graphs.PrintLogBackScale(kSpecLeft, kSpecTop, kSpecWidth, kSpecHeight, 1.0f,
                                 static_cast<float>(bands), false, false, "Hz", dc);
    }

    // Each channel band is kSpecHeight / channels high and holds a title plus five method lines,
    // spaced by row. With 3 channels the bands start at 950, 1350 and 1750, row is 61, the title
    // sits at y + 38 and the methods at y + 30 + 61(k + 1).
    const int row = 1100 / channels / 6;
    dc.SetPen(SheetBlackPen(5));
    for (int c = 0; c < channels; ++c) {
        const int y = kSpecTop + (kSpecHeight / channels) * c;
        const int y0 = y + row / 2;
        dc.DrawLine(kSpecLeft, y, kBoxRight, y);
        SheetText(27 - channels, true, false);
        graphs.CenterTextWithin(texts.GetString(kIdChannel) + wxString::Format(": %d", c + 1),
                                1790, y0 + 8, kSpecTableLeft + kSheetTextGap, kBoxTextEnd, dc);
        SheetText(27 - channels, false, false);
        for (int k = 0; k < 5; ++k)
            graphs.PutTextWithin(texts.GetString(kIdZeroCrossing + k), kMethodX,
                                 y0 + (k + 1) * row, kSpecValueX - kSheetTextGap, dc);
    }

    SheetText(22, false, false);
    for (int c = 0; c < channels; ++c) {
        // y1 matches the y0 of the label loop (both are y + 30 with 3 channels), so the
        // zero-crossing value lands on the first method's line and FFT value k on line k + 2.
        const int y1 = kSpecTop + (kSpecHeight / channels) * c + 1100 / channels / 12;
        wxString zeroCrossing = wxString::Format("%d Hz", m_SISFreqZC[c]);
        // The value is tested for at or below 1 first; in this panel the texts are "------" and
        // ">100 Hz".
        if (m_SISFreqZC[c] <= 1)
            zeroCrossing = "------";
        else if (m_SISFreqZC[c] > 100)
            zeroCrossing = ">100 Hz";
        graphs.PutTextWithin(zeroCrossing, kSpecValueX, y1 + row, kBoxTextEnd, dc);
        const int values[4] = {m_SISFreqFFTPk[c], m_SISFreqFFT25[c], m_SISFreqFFT50[c],
                               m_SISFreqFFT75[c]};
        for (int k = 0; k < 4; ++k)
            graphs.PutTextWithin(wxString::Format("%d Hz", values[k]), kSpecValueX,
                                 y1 + (k + 2) * row, kBoxTextEnd, dc);
    }
}

// Draws every shown channel from m_Trans over all loaded samples. Only when kbfOverlay is set and
// the record is KBf-short does it also draw the KBf(t) channels in COLOUR_LINE4.
void DrawRecordedCurves(GraphsFunctions& graphs, int channels, int* scales, bool kbfOverlay,
                        wxDC& dc)
{
    bool shown[kMaxChannels];
    SheetShowFirst(shown, channels);
    const int rows = LoadedSampleCount();
    dc.SetPen(SheetPen(COLOUR_LINE1, 1));
    graphs.PrintWaveForm(m_Trans, kColumnLeft, kColumnTop, kColumnWidth, kColumnHeight, shown,
                         channels, 0, rows, scales, false, dc);
    if (!kbfOverlay || !m_SISIsKBfShort)
        return;
    // Each KBf(t) curve lies over its own channel's band, on that scale.
    int kbfScales[kMaxChannels];
    // The whole scale array is copied first, so entries the next loop does not overwrite keep the
    // record's own scales.
    for (int c = 0; c < kMaxChannels; ++c)
        kbfScales[c] = scales[c];
    for (int c = 0; c < record_layout::kKBfAxes; ++c)
        kbfScales[c + record_layout::kKBfCurveOffset] = scales[c];
    bool kbf[kMaxChannels] = {false, false, false, true, true, true, false};
    dc.SetPen(SheetPen(COLOUR_LINE4, 1));
    graphs.PrintWaveForm(m_Trans, kColumnLeft, kColumnTop, kColumnWidth, kColumnHeight, kbf,
                         record_layout::kKBfAxesWithCurves, 0, rows, kbfScales, false, dc);
}

void DrawWeightedCurves(GraphsFunctions& graphs, int channels, int* scales, wxDC& dc)
{
    // The French weighting criterion gets French legend captions; every other weighting criterion
    // gets the German ones.
    const bool french = m_Conf_Criteria == CRIT_FRENCH_WEIGHTING;
    SheetText(24, false, false);
    dc.SetPen(SheetPen(COLOUR_LINE1, 1));
    // The unweighted record is drawn, with its legend line at y 2700, only when m_Conf_ShowRec is
    // set; the weighted curves below do not depend on it.
    if (m_Conf_ShowRec) {
        DrawRecordedCurves(graphs, channels, scales, false, dc);
        dc.SetPen(SheetPen(COLOUR_LINE1, 1));
        dc.DrawLine(1400, 2700, 1500, 2700);
        graphs.PutTextWithin(french ? wxString::FromUTF8("Signal non pondéré")
                                    : wxString("Unbewertetes signal"),
                             1530, 2685, kSheetLineEnd, dc);
    }

    // Only channels with velocity transducers are flagged, and only they receive weighted curves;
    // shown counts them.
    bool velocity[kMaxChannels] = {};
    int shown = 0;
    for (int c = 0; c < channels; ++c)
        if (IsVelocityTransducer(m_SISTransType[c])) {
            velocity[c] = true;
            ++shown;
        }
    dc.SetPen(SheetPen(COLOUR_LINE2, 1));
    // A record the weighting could not take leaves in m_Math1 whatever an
    // earlier operation put there: not this record's weighted signal.
    if (!m_Conf_ShowMath || shown == 0 || WeightableSampleCount() == 0)
        return;
    SheetCurvesInOwnBands(graphs, m_Math1, kColumnLeft, kColumnTop, kColumnWidth, kColumnHeight,
                          velocity, channels, 0, LoadedSampleCount(), scales, false, dc);
    dc.SetPen(SheetPen(COLOUR_LINE2, 1));
    dc.DrawLine(1400, 2750, 1500, 2750);
    graphs.PutTextWithin(french ? wxString::FromUTF8("Signal pondéré")
                                : wxString("Bewertetes signal"),
                         1530, 2735, kSheetLineEnd, dc);
}

void DrawScaleLabels(GraphsFunctions& graphs, Languages& texts, Functions& functions,
                     int channels, const int* scales, wxDC& dc)
{
    SheetText(18, false, false);
    // Each band's label stays in its band; the caption before them ends
    // where the first one starts.
    const int band = kColumnWidth / channels;
    int firstLeft = kSheetFrameRight;
    for (int c = 0; c < channels; ++c) {
        // The per-division value is the scale divided by five, so a scale of 10 is labelled as 2
        // per division.
        const wxString label =
            " " + DecimalText(scales[c] / 5.0, 1) + functions.GetUnitsName(c, true) + "/div";
        const int left = SheetColumnText(graphs, label, kColumnLeft + band * c, band, 2850, dc);
        if (c == 0)
            firstLeft = left;
    }
    graphs.PutTextWithin(texts.GetString(kIdHorizontalScale), 320, 2840,
                         firstLeft - kSheetTextGap, dc);
}

}  // namespace

void GraphsFunctions::ShowSummaryGraphic(wxDC& dc)
{
    SheetStateGuard keep;
    // A frequency-analysis window may have replaced the record's spectrum.
    SheetWholeRecordSpectrum();
    Languages texts;
    Functions functions;
    const int channels = SheetChannelCount();

    SheetFrame(*this, texts, texts.GetString(kIdRecordSummary), dc);
    // Resets the text style after SheetFrame, so the rest of this sheet does not start in whatever
    // style the frame left.
    m_TxtBold = m_TxtItalic = false;
    // A record with no channels still gets the frame, header lines and data box, but no charts;
    // the helpers below it divide by the channel count.
    if (channels == 0) {
        DrawHeaderLines(*this, texts, dc);
        DrawDataBox(*this, texts, functions, dc);
        return;
    }

    PrintBackScale(kColumnLeft, kColumnTop, kColumnWidth, kColumnHeight, channels, 20, false, false,
                   dc);
    SheetText(20, false, false);
    // The time axis runs down the column from 0 to m_SISTime × 1000 ms.
    PrintScaleVert(360, 390, kColumnHeight, 0, m_SISTime * 1000, 20, " ms", dc);
    PrintLegendHor(kColumnLeft, 340, kColumnWidth, channels, dc);
    DrawSpectrumPanel(*this, texts, channels, dc);
    DrawHeaderLines(*this, texts, dc);
    DrawDataBox(*this, texts, functions, dc);
    DrawPeakTable(*this, texts, functions, channels, dc);

    int scales[kMaxChannels];
    SheetRecordScales(scales);
    const bool weighting = IsWeightingCriterion(m_Conf_Criteria);
    // Without a weighting criterion the scales are final at this point, so the record (with any
    // KBf overlay) is drawn now. With one, drawing waits for DrawWeightedCurves after
    // PreventionCrit.
    if (!weighting)
        DrawRecordedCurves(*this, channels, scales, true, dc);

    bool shown[kMaxChannels];
    SheetShowFirst(shown, channels);
    PrintFFT(kSpecLeft, kSpecTop, kSpecWidth, kSpecHeight, shown, true, dc);
    PrintFFTAcum(kSpecLeft, kSpecTop, kSpecWidth, kSpecHeight, shown, dc);

    // The weighting criteria raise the scales here, before the curves and
    // the labels that state them are drawn.
    float points[kMaxChannels][3];
    SheetCriterionPoints(points, channels, AppliedFrequencies());
    PreventionCrit(kCritLeft, kCritTop, kCritWidth, kCritHeight, m_Conf_Criteria, points, scales,
                   kSheetCriterionMarkerSize, dc);
    if (HasAxisLegend(m_Conf_Criteria)) {
        SheetAxisLegend(*this, texts, dc);
        // The caption's id is kIdZeroCrossingApplied offset by the frequency type itself, and only
        // types inside the checked range get a caption.
        if (m_Conf_TypeFreq >= FREQ_ZERO_CROSSING && m_Conf_TypeFreq <= FREQ_FFT_ENERGY_75)
            PutTextWithin(texts.GetString(kIdZeroCrossingApplied + m_Conf_TypeFreq), 1300, 2855,
                          kSheetLineEnd, dc);
    }
    if (weighting)
        DrawWeightedCurves(*this, channels, scales, dc);
    DrawScaleLabels(*this, texts, functions, channels, scales, dc);
}
