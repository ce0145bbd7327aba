// Long-term KBf summary sheet (view 170 printed) and monitor summary sheet
// (view 180 printed): the whole record on one time axis above the record
// summary tables and the prevention-criteria chart. Both stay italic, as
// the frame leaves the text.
#include "charts/graphs_functions.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/sheet_parts.h"
#include "recording/clock.h"
#include "recording/decimal_text.h"
#include "recording/functions.h"
#include "recording/record_layout.h"
#include "state/globals.h"

#include <wx/dc.h>

#include <algorithm>
#include <cstdint>

namespace {

// Both sheets use this chart: a 1500 × 1710 area under the time labels at y 370.
constexpr int kChartLeft = 450, kChartTop = 400, kChartWidth = 1500, kChartHeight = 1710;
constexpr int kTableLeft = 450, kTableRight = 1200, kTableMiddle = 825;
// The record summary tables: data rows under the first title bar, the peak
// table under the second.
constexpr SheetBoxPlace kSummaryBox = {kTableLeft, 2200, kTableRight, 2800, 2550, kTableMiddle, 1};
// The long-term window: kKBfWindowRows overview rows, 1024 block values;
// velocity in columns 0-2 and KBf(t) in columns 3-5.
constexpr int kKBfBlockRows = kKBTiRows;
// Height of each axis's band in every group of the long-term chart; the margin labels step down by
// it as well.
constexpr int kKBfBand = 190;
// The long-term peak table's columns: each header above its cells.
constexpr int kPeakColumns = 4;
// The centres are 150 apart, and PeakCell turns a centre into its column's left edge. Column 0
// therefore spans 600 to 750, the same lines DrawKBfPeaksAndMargin draws at 600, 750, 900, 1050
// and 1200.
constexpr int kPeakColumnX[kPeakColumns] = {675, 825, 975, 1125};
constexpr int kPeakColumnWidth = 150;
// The band labels left of the chart end before it.
constexpr int kKBfMarginX = 350, kMonitorMarginX = 320;
constexpr int kMarginEnd = kChartLeft - kSheetTextGap;

void PeakCell(GraphsFunctions& graphs, const wxString& text, int column, int y, wxDC& dc)
{
    SheetColumnText(graphs, text, kPeakColumnX[column] - kPeakColumnWidth / 2, kPeakColumnWidth, y,
                    dc);
}

// KBf(t) and KBf(Ti) share one scale, half the velocity's taken downwards;
// a full scale of 1 stays 1 rather than becoming 0.
int KBfHalfScale(int scale)
{
    // For example 7 becomes 3, while 1, 0 or any negative scale becomes 1.
    return scale >= 2 ? scale / 2 : 1;
}

bool DrawsCriterion(int criterion)
{
    // Only these four criteria get the criterion chart and axis legend on these sheets; any other
    // leaves that area empty.
    return criterion == CRIT_UNE_22381 || criterion == CRIT_DIN_4150 || criterion == CRIT_USBM ||
           criterion == CRIT_NBR_9653;
}

void DrawFileLine(GraphsFunctions& graphs, Languages& texts, wxDC& dc)
{
    SheetText(35, true);
    graphs.PutTextWithin(texts.GetString(kIdFile) + ": " + m_FileName, kChartLeft, 290,
                         kSheetLineEnd, dc);
}

struct SummaryRow {
    wxString leftLabel, leftValue, rightLabel, rightValue;
};

void DrawSummaryRows(GraphsFunctions& graphs, Languages& texts, const SummaryRow (&top)[2],
                     wxDC& dc)
{
    // The caller supplies the two split rows; the record time and the three notes follow with
    // empty right halves.
    SummaryRow rows[6] = {top[0], top[1]};
    rows[2] = {texts.GetString(kIdRecordTime), wxString::Format("%d s", m_SISTime), "", ""};
    const wxString notes[3] = {m_SISNote1, m_SISNote2, m_SISNotePost};
    for (int n = 0; n < 3; ++n)
        rows[3 + n] = {texts.GetString(kIdNote) + wxString::Format(" %d:", n + 1), notes[n], "",
                       ""};
    // Each text ends before the next text of its row, or the divider or the
    // box edge where none follows.
    constexpr int kLeftLabel = 460, kLeftValue = 625, kRightLabel = 835, kRightValue = 1000;
    for (int r = 0; r < 6; ++r) {
        // The six rows run from y 2270 to 2520, 50 apart, in the upper part of the summary box.
        const int y = 2250 + 50 * r + 20;
        // Only the first two rows hold two pairs. The others have an empty right half, so their
        // left value may run to the table's right edge.
        const bool split = r < 2;
        SheetText(22, true);
        graphs.PutTextWithin(rows[r].leftLabel, kLeftLabel, y, kLeftValue - kSheetTextGap, dc);
        graphs.PutTextWithin(rows[r].rightLabel, kRightLabel, y, kRightValue - kSheetTextGap, dc);
        SheetText(22, false);
        graphs.PutTextWithin(rows[r].leftValue, kLeftValue, y,
                             (split ? kTableMiddle : kTableRight) - kSheetTextGap, dc);
        graphs.PutTextWithin(rows[r].rightValue, kRightValue, y, kTableRight - kSheetTextGap, dc);
    }
}

// With seconds set to 0 this is the start time in the same format as the end, which the KBf sheet
// uses for its Start value.
wxString EndText(Functions& functions, int seconds)
{
    return functions.GetEndTime(m_SISHour, m_SISMin, m_SISSec, m_SISDay, m_SISMonth, m_SISYear,
                                seconds, true);
}

wxString CalibrationText(Functions& functions)
{
    return functions.GetFormatedDate(m_SISCalDay, m_SISCalMonth, m_SISCalYear);
}

void DrawCriterionBlock(GraphsFunctions& graphs, Languages& texts, float points[kMaxChannels][3],
                        int* scales, wxDC& dc)
{
    if (!DrawsCriterion(m_Conf_Criteria))
        return;
    // Placed in the same spot as on the graphic summary sheet, to the right of the summary tables.
    graphs.PreventionCrit(1300, 2200, 650, 600, m_Conf_Criteria, points, scales,
                          kSheetCriterionMarkerSize, dc);
    SheetAxisLegend(graphs, texts, dc);
}

// Draws interior grey time lines only, step apart. For the KBf sheet, 14 lines at 100 make 15
// intervals over the 1500 width; for the monitor sheet, 11 lines at 125 make 12 intervals.
void DrawTimeLines(int step, int lines, wxDC& dc)
{
    dc.SetPen(wxPen(wxColour("grey"), 1, wxPENSTYLE_SOLID));
    for (int i = 1; i <= lines; ++i)
        dc.DrawLine(kChartLeft + step * i, kChartTop, kChartLeft + step * i,
                    kChartTop + kChartHeight);
}

// The long-term sheet, one step per section.

void DrawKBfTimeAxis(GraphsFunctions& graphs, wxDC& dc)
{
    constexpr int kBlockSeconds = record_layout::current::kKBfBlockSeconds;
    // The axis extent is the record time rounded up to a whole number of blocks: with blocks of b
    // seconds, a record of 2b + 1 seconds gets an extent of 3b.
    const int extent = (m_SISTime + kBlockSeconds - 1) / kBlockSeconds * kBlockSeconds;
    graphs.PrintBackScale(kChartLeft, kChartTop, kChartWidth, kChartHeight, 0, 9, true, false,
                          dc);
    DrawTimeLines(100, 14, dc);
    SheetText(20, true);
    graphs.PrintScaleHor(kChartLeft, 370, kChartWidth, 0, extent, 15, "s", dc);
}

// The record summary tables' frames and data rows, and the criterion box.
void DrawKBfTables(GraphsFunctions& graphs, Languages& texts, Functions& functions, wxDC& dc)
{
    SheetDataBox(graphs, texts, kSummaryBox, dc);
    const SummaryRow top[2] = {
        {texts.GetString(kIdStart), EndText(functions, 0), texts.GetString(kIdEnd),
         EndText(functions, m_SISTime)},
        {texts.GetString(kIdSerialNumber), wxString::Format("%4d", m_SISSerialNum),
         texts.GetString(kIdCalibrationDate), CalibrationText(functions)}};
    DrawSummaryRows(graphs, texts, top, dc);
    dc.SetPen(SheetBlackPen(5));
    dc.SetBrush(SheetPageBrush());
    // The criterion box's frame is drawn even when DrawCriterionBlock later draws no chart in it;
    // the monitor sheet does not draw this frame.
    graphs.Rectangle(1300, 2200, 1950, 2800, dc);
}

// The peak table and, in the same loop over the axes, the left margin's
// labels of the nine bands.
void DrawKBfPeaksAndMargin(GraphsFunctions& graphs, Languages& texts, Functions& functions,
                           int channels, wxDC& dc)
{
    dc.SetPen(SheetBlackPen(1));
    for (int x : {600, 750, 900, 1050, 1200})
        dc.DrawLine(x, 2600, x, 2800);
    SheetText(22, true);
    const wxString headers[kPeakColumns] = {"V(t)", texts.GetString(kIdFrequency), "KBf(t)",
                                            "KBf(Tm)"};
    for (int column = 0; column < kPeakColumns; ++column)
        PeakCell(graphs, headers[column], column, 2625, dc);
    // The axis names head the rows, left of the first column.
    constexpr int kAxisNameEnd = kPeakColumnX[0] - kPeakColumnWidth / 2 - kSheetTextGap;
    const char* const groups[3] = {"V(t)", "KBf(t)", "KBf(Ti)"};
    // The three groups' label heights; each axis moves them down by kKBfBand, and the group name
    // sits just under the axis name.
    const int axisY[3] = {460, 1026, 1594};
    const int groupY[3] = {500, 1066, 1632};
    for (int k = 0; k < channels; ++k) {
        SheetText(22, true);
        const wxString axis = functions.GetAxisName(k);
        graphs.PutTextWithin(axis, 460, 2665 + 50 * k, kAxisNameEnd, dc);
        for (int g = 0; g < 3; ++g) {
            graphs.PutTextWithin(axis, kKBfMarginX, axisY[g] + kKBfBand * k, kMarginEnd, dc);
            graphs.PutTextWithin(groups[g], kKBfMarginX, groupY[g] + kKBfBand * k, kMarginEnd, dc);
        }
        SheetText(22, false);
        // The KBf(t) peak is stored kKBfCurveOffset channels after its axis, and KBf(Tm) prints
        // with two decimals.
        const float kbfPeak = m_SISPeak[k + record_layout::kKBfCurveOffset];
        const wxString cells[kPeakColumns] = {
            functions.GetFormatValue(m_SISPeak[k], k, true, true),
            wxString::Format("%d Hz", functions.GetFrequency(k)),
            functions.GetFormatValue(kbfPeak, k, true, false), DecimalText(m_SISKBfTm[k], 2)};
        for (int column = 0; column < kPeakColumns; ++column)
            PeakCell(graphs, cells[column], column, 2675 + 50 * k, dc);
    }
}

// Each axis's stored peak and zero-crossing frequency.
void DrawKBfCriterion(GraphsFunctions& graphs, Languages& texts, int channels, int* scales,
                      wxDC& dc)
{
    // Entries are zeroed so channels past `channels` pass zeros to PreventionCrit. Each point
    // holds peak, frequency and the transducer's axis, in that order.
    float points[kMaxChannels][3] = {};
    for (int k = 0; k < channels; ++k) {
        points[k][0] = m_SISPeak[k];
        points[k][1] = static_cast<float>(m_SISFreqZC[k]);
        points[k][2] = static_cast<float>(m_SISTransAxis[k]);
    }
    DrawCriterionBlock(graphs, texts, points, scales, dc);
}

// V(t) on the velocity's full scales, then KBf(t) and KBf(Ti) on the halved
// ones, which `scales` holds afterwards.
void DrawKBfCurves(GraphsFunctions& graphs, int channels, int* scales, wxDC& dc)
{
    // All three groups have the same height. V(t) comes from m_Math1 at the top; KBf(t) comes from
    // m_Math1's offset columns from y 1065; KBf(Ti) comes from m_KBTiAll from y 1634, using
    // kKBfBlockRows rows instead of kKBfWindowRows.
    constexpr int kAxes = record_layout::kKBfAxes;
    constexpr int kGroupHeight = kAxes * kKBfBand;
    bool velocity[kMaxChannels] = {};
    bool kbf[kMaxChannels] = {};
    for (int k = 0; k < channels; ++k)
        velocity[k] = kbf[k + record_layout::kKBfCurveOffset] = true;
    dc.SetPen(SheetPen(COLOUR_LINE1, 1));
    graphs.PrintWaveForm(m_Math1, kChartLeft, kChartTop, kChartWidth, kGroupHeight, velocity,
                         kAxes, 0, kKBfWindowRows, scales, true, dc);
    // The halving loop covers all kAxes entries, not only the drawn channels, and takes place
    // between the V(t) pass and the KBf passes.
    for (int k = 0; k < kAxes; ++k) {
        scales[k] = KBfHalfScale(scales[k]);
        scales[k + record_layout::kKBfCurveOffset] = scales[k];
    }
    dc.SetPen(SheetPen(COLOUR_LINE2, 1));
    graphs.PrintWaveForm(m_Math1, kChartLeft, 1065, kChartWidth, kGroupHeight, kbf,
                         record_layout::kKBfAxesWithCurves, 0, kKBfWindowRows, scales, true, dc);
    dc.SetPen(SheetPen(COLOUR_LINE3, 2));
    graphs.PrintWaveForm(m_KBTiAll, kChartLeft, 1634, kChartWidth, kGroupHeight, velocity, kAxes,
                         0, kKBfBlockRows, scales, true, dc);
}

void DrawKBfCaption(GraphsFunctions& graphs, Languages& texts, Functions& functions,
                    int velocityScale, int kbfScale, wxDC& dc)
{
    SheetText(20, false);
    graphs.PutTextWithin(texts.GetString(kIdVerticalScale) + "     V(t): " +
                             DecimalText(velocityScale / 5.0, 1) + " " +
                             functions.GetUnitsName(0, true) + "/div    -    KBf: " +
                             DecimalText(kbfScale / 5.0, 1) + " u/div",
                         kChartLeft, 2130, kSheetLineEnd, dc);
}

// The monitor sheet, one step per section.

// Clock times of day over the chart, from the record's start to its end.
void DrawMonitorTimeAxis(GraphsFunctions& graphs, wxDC& dc)
{
    DrawTimeLines(125, 11, dc);
    SheetText(20, true);
    for (int i = 0; i <= 12; ++i) {
        // The 13 labels split the record into twelfths: a 3600 s record is labelled every 300 s,
        // with i = 12 marking its end.
        const float offset = static_cast<float>(m_SISTime) * i / 12.0f;
        graphs.CenterText(ClockText(SecondOfDay(m_SISHour, m_SISMin, m_SISSec,
                                                static_cast<std::int64_t>(offset))),
                          kChartLeft + 125 * i, 370, dc);
    }
}

void DrawMonitorTables(GraphsFunctions& graphs, Languages& texts, Functions& functions, wxDC& dc)
{
    SheetDataBox(graphs, texts, kSummaryBox, dc);
    const SummaryRow top[2] = {
        {texts.GetString(kIdStart),
         functions.GetFormatedTime(m_SISHour, m_SISMin, m_SISSec) + " (" +
             functions.GetFormatedDate(m_SISDay, m_SISMonth, m_SISYear) + ")",
         texts.GetString(kIdEnd), EndText(functions, m_SISTime)},
        {texts.GetString(kIdSheetSerialNumber), wxString::Format("%4d", m_SISSerialNum),
         texts.GetString(kIdSheetCalibrationDate), CalibrationText(functions)}};
    DrawSummaryRows(graphs, texts, top, dc);
}

// A header column, then a column per channel; each text stays in its column.
void DrawMonitorPeaks(GraphsFunctions& graphs, Languages& texts, Functions& functions,
                      int channels, wxDC& dc)
{
    // The 750-unit table is split into channels + 1 equal columns. With 2 channels each is 250
    // wide: the headers span 450 to 700 and the channels 700 to 950 and 950 to 1200.
    const int column = (kTableRight - kTableLeft) / (channels + 1);
    dc.SetPen(SheetBlackPen(1));
    for (int i = 0; i <= channels; ++i)
        dc.DrawLine(kTableLeft + column * i, 2600, kTableLeft + column * i, 2800);
    const auto cell = [&](const wxString& text, int columnIndex, int y) {
        SheetColumnText(graphs, text, kTableLeft + column * columnIndex, column, y, dc);
    };
    SheetText(22, true);
    const int rowY[4] = {2630, 2680, 2730, 2780};
    const TextId headers[4] = {kIdChannel, kIdValue, kIdUnits, kIdFrequency};
    for (int r = 0; r < 4; ++r)
        cell(texts.GetString(headers[r]), 0, rowY[r]);
    for (int c = 0; c < channels; ++c) {
        cell(wxString::Format("%d", c + 1), c + 1, rowY[0]);
        cell(functions.GetFormatValue(m_SISPeak[c], c, true, false), c + 1, rowY[1]);
        cell(functions.GetUnitsName(c, true), c + 1, rowY[2]);
        cell(wxString::Format("%3d Hz", functions.GetFrequency(c)), c + 1, rowY[3]);
    }
}

// Each channel's number, transducer and axis beside the top of its band.
void DrawMonitorMargin(GraphsFunctions& graphs, Languages& texts, Functions& functions,
                       int channels, wxDC& dc)
{
    SheetText(22, true);
    for (int c = 0; c < channels; ++c) {
        // The multiplication comes before the division, so with 3 channels the bands begin exactly
        // at 450, 1020 and 1590; the three labels are stacked 40 apart.
        const int y = kChartTop + 50 + kChartHeight * c / channels;
        const wxString labels[3] = {texts.GetString(kIdChannel) + wxString::Format(": %d", c + 1),
                                    functions.GetTransducerName(c, false),
                                    functions.GetAxisName(c)};
        for (int i = 0; i < 3; ++i)
            graphs.PutTextWithin(labels[i], kMonitorMarginX, y + 40 * i, kMarginEnd, dc);
    }
}

}  // namespace

void GraphsFunctions::ShowSummaryKBfLong(wxDC& dc)
{
    SheetStateGuard keep;
    Languages texts;
    Functions functions;
    SheetFrame(*this, texts, "KBf", dc);
    // Only as many channels as there are KBf axes are used, however many the record holds.
    const int channels = std::min(SheetChannelCount(), record_layout::kKBfAxes);

    DrawKBfTimeAxis(*this, dc);
    DrawFileLine(*this, texts, dc);
    DrawKBfTables(*this, texts, functions, dc);
    // The time axis, file line and tables are drawn even for a record with no channels; everything
    // after this uses the channel count.
    if (channels == 0)
        return;
    DrawKBfPeaksAndMargin(*this, texts, functions, channels, dc);

    int scales[kMaxChannels];
    SheetRecordScales(scales);
    DrawKBfCriterion(*this, texts, channels, scales, dc);
    // Read before DrawKBfCurves halves the scales. The criterion chart and the V(t) caption
    // therefore use the full scale, and the KBf caption uses the halved one.
    const int velocityScale = scales[0];
    DrawKBfCurves(*this, channels, scales, dc);
    DrawKBfCaption(*this, texts, functions, velocityScale, scales[0], dc);
}

void GraphsFunctions::ShowSummaryMonitor(wxDC& dc)
{
    SheetStateGuard keep;
    Languages texts;
    Functions functions;
    SheetFrame(*this, texts, texts.GetString(kIdMonitorMode), dc);
    const int channels = SheetChannelCount();

    PrintBackScale(kChartLeft, kChartTop, kChartWidth, kChartHeight, 0, channels, true, false, dc);
    DrawMonitorTimeAxis(*this, dc);
    DrawFileLine(*this, texts, dc);
    DrawMonitorTables(*this, texts, functions, dc);
    if (channels == 0)
        return;

    int scales[kMaxChannels];
    SheetRecordScales(scales);
    // The monitor sheet halves each channel's scale before the criterion chart, the curves and the
    // caption, so all three show the halved values.
    for (int c = 0; c < channels; ++c)
        scales[c] = SheetHalfScale(scales[c]);
    DrawMonitorPeaks(*this, texts, functions, channels, dc);
    DrawMonitorMargin(*this, texts, functions, channels, dc);

    float points[kMaxChannels][3];
    SheetCriterionPoints(points, channels, m_SISFreqZC);
    DrawCriterionBlock(*this, texts, points, scales, dc);

    bool shown[kMaxChannels];
    SheetShowFirst(shown, channels);
    dc.SetPen(SheetPen(COLOUR_LINE1, 1));
    // The curves start half a band down from the chart top (685 with 3 channels). The row count is
    // m_SISTime / kMonitorSecondsPerRow in integer division, so any part row at the end is not
    // drawn.
    PrintWaveForm(m_Trans, kChartLeft, kChartTop + kChartHeight / (2 * channels), kChartWidth,
                  kChartHeight, shown, channels, 0, m_SISTime / kMonitorSecondsPerRow, scales, true,
                  dc);

    SheetText(20, false);
    wxString caption = texts.GetString(kIdVerticalScale);
    // One entry per channel, each giving its scale per division and unit.
    for (int c = 0; c < channels; ++c)
        caption += texts.GetString(kIdChannel) + wxString::Format(" %d: ", c + 1) +
                   DecimalText(scales[c] / 5.0, 1) + " " + functions.GetUnitsName(c, true) +
                   "/div     ";
    PutTextWithin(caption, kChartLeft, 2130, kSheetLineEnd, dc);
}
