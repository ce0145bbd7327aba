// View and page 220: the limit velocity a criterion allows for one
// frequency and structure class, marked on the criterion's chart and stated
// under it. The criterion dialog leaves the inputs in m_FilterFrequency
// (criterion), m_TypeFilter (structure class) and m_StartFFT (Hz).
#include "charts/graphs_functions.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/criteria_limits.h"
#include "charts/sheet_parts.h"
#include "recording/decimal_text.h"
#include "state/globals.h"

#include <wx/dc.h>

#include <cstdint>

namespace {

// Chart box in page units; its bottom edge is at y 1700.
constexpr int kCalculatorChartX = 500, kCalculatorChartY = 400;
constexpr int kCalculatorChartW = 1400, kCalculatorChartH = 1300;
constexpr int kCalculatorChartBottom = kCalculatorChartY + kCalculatorChartH;
constexpr int kMarkPenWidth = 8;
constexpr int kLineLabelHeight = 30;
constexpr int kSheetTextHeight = 20;
constexpr int kResultHeight = 50;
constexpr int kResultX = 1150;
constexpr int kStructureY = 2100, kFrequencyY = 2300, kVelocityY = 2500;
constexpr int kSniPointSize = 10;

// Both tables are indexed by structureClass - 1, so the classes count from 1.
const char* const kRomanTypes[] = {"I", "II", "III"};
const char* const kArabicTypes[] = {"1", "2", "3"};

struct LineLabel {
    int x, y;
};
// Label positions for each criterion's three lines, near the chart's right edge.
const LineLabel kUneLabels[] = {{1650, 520}, {1650, 720}, {1650, 920}};
const LineLabel kDinLabels[] = {{1680, 570}, {1680, 1220}, {1680, 1430}};

struct Result {
    wxString structure;
    wxString velocity;
};

// Vertical mark at f from the chart's bottom up to v, horizontal from the
// left edge across to f, on the criterion's logarithmic axes.
void MarkOnLogChart(GraphsFunctions& kit, const CriterionLimits& chart, int f, float v, wxDC& dc)
{
    // The first line rises from (f, vMin) to (f, v); the second runs from (fMin, v) across to (f,
    // v), both given in data values.
    const float frequency = static_cast<float>(f);
    kit.DrawLogLine(kCalculatorChartX, kCalculatorChartY, kCalculatorChartW, kCalculatorChartH,
                    chart.fMin, chart.fMax, chart.vMin, chart.vMax, frequency, chart.vMin,
                    frequency, v, dc);
    kit.DrawLogLine(kCalculatorChartX, kCalculatorChartY, kCalculatorChartW, kCalculatorChartH,
                    chart.fMin, chart.fMax, chart.vMin, chart.vMax, chart.fMin, v, frequency, v,
                    dc);
}

// DIN 4150 has linear axes.
void MarkOnDinChart(int f, float v, wxDC& dc)
{
    // The 64-bit product keeps a large f from overflowing before the division; f 0 lands on x 500,
    // the chart's left edge.
    const int x = static_cast<int>(kCalculatorChartX + static_cast<std::int64_t>(f) *
                                                           kCalculatorChartW / kDinChartTopHz);
    // v 0 maps to the bottom at y 1700 and kDinChartTopVelocity to the top at y 400.
    const double y = kCalculatorChartBottom -
                     static_cast<double>(v) * kCalculatorChartH / kDinChartTopVelocity;
    const int yMark = static_cast<int>(y);
    dc.DrawLine(x, kCalculatorChartBottom, x, yMark);
    dc.DrawLine(kCalculatorChartX, yMark, x, yMark);
}

void LabelLines(GraphsFunctions& kit, const LineLabel* labels, const char* const* types,
                wxDC& dc)
{
    Languages texts;
    // Long translations shrink rather than run over the chart's frame.
    for (int i = 0; i < 3; ++i)
        kit.PutTextWithin(texts.GetString(kIdStructureType) + types[i], labels[i].x, labels[i].y,
                          kCalculatorChartX + kCalculatorChartW - kSheetTextGap, dc);
}

}  // namespace

void GraphsFunctions::PrintPreventionCriteria(wxDC& dc)
{
    Languages texts;
    dc.Clear();
    DrawTremolinkFrame(texts.GetString(kIdProduct), texts.GetString(kIdPreventionCriteria), dc);
    SetTextStyle(kSheetTextHeight, false, false);

    const int criterion = m_FilterFrequency;
    const int structureClass = m_TypeFilter;
    const int f = m_StartFFT;
    // An input from outside the tables (an old settings store) gets the
    // frame and an empty chart.
    LimitVelocity limit;
    // The limit for this class and frequency is known only when the criterion is in the
    // calculator's list and CriterionLimitAt fills limit.
    const bool known =
        FindCalculatorCriterion(criterion) != nullptr &&
        CriterionLimitAt(criterion, structureClass, f, limit);

    // Zeroed table and scales with a count of 0 are passed, so only the criterion's own chart is
    // drawn.
    float table[kMaxChannels][3] = {};
    int scales[kMaxChannels] = {};
    PreventionCrit(kCalculatorChartX, kCalculatorChartY, kCalculatorChartW, kCalculatorChartH,
                   known ? criterion : CRIT_NONE, table, scales, 0, dc);
    if (!known)
        return;

    const CriterionLimits& chart = *FindCriterionLimits(criterion);
    dc.SetPen(wxPen(m_Conf_Colors[COLOUR_LINE4], kMarkPenWidth, wxPENSTYLE_SOLID));
    // LabelLines draws at this height, which PutTextWithin reads from m_TxtHeight.
    m_TxtHeight = kLineLabelHeight;

    const wxString maximum = texts.GetString(kIdMaximumVelocity);
    Result result;
    switch (criterion) {
    case CRIT_UNE_22381:
        MarkOnLogChart(*this, chart, f, limit.first, dc);
        LabelLines(*this, kUneLabels, kRomanTypes, dc);
        result.structure = texts.GetString(kIdStructureType) + kRomanTypes[structureClass - 1];
        result.velocity = maximum + DecimalText(limit.first, 2) + " mm/s";
        break;
    case CRIT_DIN_4150:
        MarkOnDinChart(f, limit.first, dc);
        LabelLines(*this, kDinLabels, kArabicTypes, dc);
        result.structure = texts.GetString(kIdStructureType) + kArabicTypes[structureClass - 1];
        result.velocity = maximum + DecimalText(limit.first, 2) + " mm/s";
        break;
    case CRIT_USBM:
        // USBM marks the second velocity; when the two differ both are stated, in inches per
        // second with three decimals.
        MarkOnLogChart(*this, chart, f, limit.second, dc);
        if (limit.first == limit.second)
            result.velocity = maximum + DecimalText(limit.first, 3) + " in/s";
        else
            result.velocity = maximum + " V1 = " + DecimalText(limit.first, 3) +
                              "    V2 = " + DecimalText(limit.second, 3) + " in/s";
        break;
    case CRIT_NBR_9653:
        MarkOnLogChart(*this, chart, f, limit.first, dc);
        result.velocity = maximum + DecimalText(limit.first, 2) + " mm/s";
        break;
    case CRIT_SNI_7571:
        // SNI 7571 marks a point instead of two lines and labels no lines.
        DrawCritPoint(kCalculatorChartX, kCalculatorChartY, kCalculatorChartW, kCalculatorChartH,
                      chart.fMin, chart.fMax, chart.vMin, chart.vMax, static_cast<float>(f),
                      limit.first, AXIS_TRANSVERSE, kSniPointSize, false, dc);
        result.structure = kSniBuildingClasses[structureClass - 1];
        result.velocity = maximum + DecimalText(limit.first, 1) + " mm/s";
        break;
    // Criteria without a case leave both result texts empty, so those lines show nothing.
    default:
        break;
    }

    // Each result line is centred at x 1150 and shrinks to fit twice the smaller distance to the
    // frame's left or right limit.
    SetTextStyle(kResultHeight, true, false);
    const int left = kSheetFrameLeft + kSheetTextGap, right = kSheetFrameRight - kSheetTextGap;
    CenterTextWithin(result.structure, kResultX, kStructureY, left, right, dc);
    CenterTextWithin(texts.GetString(kIdFrequency) + wxString::Format(": %d Hz", f), kResultX,
                     kFrequencyY, left, right, dc);
    CenterTextWithin(result.velocity, kResultX, kVelocityY, left, right, dc);
}
