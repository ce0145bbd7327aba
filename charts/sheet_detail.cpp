// Detail sheet (view 120: one second of the record per printed page) and
// the derived-signal sheets (views 140-160) that overlay a derivative,
// integral or running RMS on the whole record drawn the same way.
#include "charts/graphs_functions.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/sheet_parts.h"
#include "recording/decimal_text.h"
#include "recording/functions.h"
#include "recording/record_layout.h"
#include "recording/sample_span.h"
#include "state/globals.h"

#include <wx/dc.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr int kWaveLeft = 500, kWaveTop = 400, kWaveWidth = 1400, kWaveHeight = 2400;
constexpr int kDetailPageTextX = 1800;

enum MathSheetKind { kAcceleration = 0, kDisplacement = 1, kRms = 2 };

// The derived sheets' legend: the recorded velocity, then the derived signal.
struct MathLegendEntry {
    int line;   // where its line starts
    int text;
    ColourIndex colour;
};
constexpr MathLegendEntry kMathLegend[2] = {{1100, 1210, COLOUR_LINE1}, {1400, 1510, COLOUR_LINE2}};
constexpr int kMathLegendLineLength = 100;
constexpr int kMathLegendTextY = 285, kMathLegendLineY = 300;

// Which second of its record the page being printed shows: the detail
// pages of the same record directly before it. A page that loads a record
// is that record's first, so the count never crosses into another record.
int PrintedDetailSecond()
{
    const int current = m_PrinterActPage + 1;
    if (current < 1 || current >= kPrintPages || m_PrinterPageCanvas[current].file >= 1)
        return 0;
    const int view = m_PrinterPageCanvas[current].view;
    int second = 0;
    for (int page = current - 1; page >= 1 && m_PrinterPageCanvas[page].view == view; --page) {
        ++second;
        if (m_PrinterPageCanvas[page].file >= 1)
            break;
    }
    return second;
}

int RowOf(std::int64_t row)
{
    return static_cast<int>(std::clamp<std::int64_t>(row, 0, INT_MAX));
}

int BandCentre(int channel, int channels)
{
    return channel * kWaveWidth / channels + kWaveWidth / 2 / channels + kWaveLeft;
}

// One page of the waveform column: `second` counts from 0; a span of the
// whole record shows every sample. The file line shrinks to end before
// fileLineRight.
void DrawDetailPage(GraphsFunctions& graphs, int second, int spanMs, int pages, int titleId,
                    int fileLineRight, wxDC& dc)
{
    Languages texts;
    Functions functions;
    SheetFrame(graphs, texts, texts.GetString(titleId), dc);

    SheetText(30, true, true);
    graphs.PutText(texts.GetString(kIdPage) + wxString::Format("%d/%d", second + 1, pages),
                   kDetailPageTextX, 280, dc);
    graphs.PutTextWithin(texts.GetString(kIdFile) + ": " + m_FileName + "        " +
                             texts.GetString(kIdRecordTime) +
                             wxString::Format(" %d", m_SISTime) + " s",
                         500, 280, fileLineRight, dc);

    const int channels = SheetChannelCount();
    if (channels == 0)
        return;

    graphs.PrintBackScale(kWaveLeft, kWaveTop, kWaveWidth, kWaveHeight, channels, 20, false,
                          false, dc);
    SheetText(20, false, false);
    const std::int64_t fromMs = std::int64_t{spanMs} * second;
    graphs.PrintScaleVert(380, 390, kWaveHeight, RowOf(fromMs), RowOf(fromMs + spanMs), 20, " ms",
                          dc);
    graphs.PrintLegendHor(kWaveLeft, 340, kWaveWidth, channels, dc);

    SheetText(25, false, false);
    for (int c = 0; c < channels; ++c)
        graphs.CenterText(functions.GetFormatValue(m_SISPeak[c], c, true, true),
                          BandCentre(c, channels), 2820, dc);

    int scales[kMaxChannels];
    SheetRecordScales(scales);
    bool shown[kMaxChannels];
    SheetShowFirst(shown, channels);
    const std::int64_t firstRow = std::int64_t{m_SISsps} * second;
    const std::int64_t endRow = firstRow + std::int64_t{m_SISsps} * spanMs / 1000;
    dc.SetPen(SheetPen(COLOUR_LINE1, 1));
    graphs.PrintWaveForm(m_Trans, kWaveLeft, kWaveTop, kWaveWidth, kWaveHeight, shown, channels,
                         RowOf(firstRow), RowOf(endRow), scales, false, dc);

    SheetText(20, false, false);
    graphs.PutText(texts.GetString(kIdHorizontalScale), 320, 2870, dc);
    for (int c = 0; c < channels; ++c)
        graphs.CenterText(" " + DecimalText(scales[c] / 5.0, 1) + " " +
                              functions.GetUnitsName(c, true) + "/div",
                          BandCentre(c, channels), 2880, dc);

    if (m_SISIsKBfShort) {
        // Each KBf(t) curve lies over its own channel's band, on that scale.
        for (int c = 0; c < record_layout::kKBfAxes; ++c)
            scales[c + record_layout::kKBfCurveOffset] = scales[c];
        bool kbf[kMaxChannels] = {false, false, false, true, true, true, false};
        dc.SetPen(SheetPen(COLOUR_LINE4, 1));
        graphs.PrintWaveForm(m_Trans, kWaveLeft, kWaveTop, kWaveWidth, kWaveHeight, kbf,
                             record_layout::kKBfAxesWithCurves, RowOf(firstRow), RowOf(endRow),
                             scales, false, dc);
    }
}

}  // namespace

void GraphsFunctions::ShowDetailedSheet(int pages, int titleId, wxDC& dc)
{
    SheetStateGuard keep;
    if (pages == m_SISTime) {
        // On screen, outside a print job, the first second is shown.
        const int second = m_CrtlPrinter ? PrintedDetailSecond() : 0;
        DrawDetailPage(*this, second, 1000, pages, titleId, kDetailPageTextX - kSheetTextGap, dc);
    } else {
        DrawDetailPage(*this, 0, RowOf(std::int64_t{m_SISTime} * 1000), pages, titleId,
                       kDetailPageTextX - kSheetTextGap, dc);
    }
}

void GraphsFunctions::ShowMathSheet(int kind, wxDC& dc)
{
    if (kind < kAcceleration || kind > kRms)
        return;
    // The derived signal is computed for the page only: the screen's stays.
    SheetStateGuard keep;
    // The record line ends before the legend.
    DrawDetailPage(*this, 0, RowOf(std::int64_t{m_SISTime} * 1000), 1, kIdAcceleration + kind,
                   kMathLegend[0].line - kSheetTextGap, dc);

    const int channels = SheetChannelCount();
    Languages texts;
    Functions functions;
    if (channels > 0) {
        float peaks[kMaxChannels] = {};
        int scales[kMaxChannels];
        std::fill(scales, scales + kMaxChannels, 1);
        if (kind == kAcceleration)
            functions.Derivative(peaks);
        else if (kind == kDisplacement)
            functions.Integrate(peaks);
        else
            functions.RMS(peaks);
        if (kind == kRms)
            functions.GetSISScale(m_SISPeak, scales, m_SISNumDecimals);
        else
            functions.GetSISScale(peaks, scales, m_MATHNumDecimals);

        bool drawn[kMaxChannels] = {};
        for (int c = 0; c < channels; ++c)
            drawn[c] = kind == kRms || IsVelocityTransducer(m_SISTransType[c]);
        dc.SetPen(SheetPen(COLOUR_LINE2, 1));
        SheetCurvesInOwnBands(*this, m_Math1, kWaveLeft, kWaveTop, kWaveWidth, kWaveHeight, drawn,
                              channels, 0, LoadedSampleCount(), scales, false, dc);

        for (int c = 0; c < channels; ++c) {
            if (!IsVelocityTransducer(m_SISTransType[c]))
                continue;
            const int x = kWaveLeft + kWaveWidth * c / channels + kWaveWidth / 2 / channels;
            SheetText(25, false, false);
            CenterText(functions.GetFormatValue(peaks[c], c, false, true), x, 2840, dc);
            // A division is a fifth of the full scale, as on the detail sheet.
            SheetText(20, false, false);
            const wxString perDivision =
                kind == kRms ? wxString()
                             : functions.GetFormatValue(scales[c] / 5.0f, c, false, true) + "/div";
            CenterText(perDivision, x, 2865, dc);
        }
    }

    // Each legend text shrinks to end before the next entry's line, the last
    // before the page number.
    SheetText(30, true);
    const wxString names[2] = {
        texts.GetString(kIdVelocity),
        kind == kRms ? wxString("RMS") : texts.GetString(kIdAcceleration + kind)};
    for (int entry = 0; entry < 2; ++entry) {
        const MathLegendEntry& place = kMathLegend[entry];
        const int right = entry == 0 ? kMathLegend[1].line : kDetailPageTextX;
        PutTextWithin(names[entry], place.text, kMathLegendTextY, right - kSheetTextGap, dc);
        dc.SetPen(SheetPen(place.colour, 1));
        dc.DrawLine(place.line, kMathLegendLineY, place.line + kMathLegendLineLength,
                    kMathLegendLineY);
    }
}
