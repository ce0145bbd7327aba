// What a prevention criterion says about the loaded recording, drawn into a
// rectangle: the limit lines of the criteria that chart velocity against
// frequency with a marker per velocity channel, or the lists of the
// criteria that judge weighted peaks or vector sums.
#include "charts/graphs_functions.h"

#include "charts/criteria_limits.h"
#include "charts/criteria_lists.h"
#include "charts/kit_scales.h"
#include "charts/sheet_parts.h"
#include "recording/sample_span.h"
#include "state/globals.h"

#include <wx/dc.h>
#include <wx/gdicmn.h>

#include <cmath>

namespace {

constexpr float kMillimetresPerInch = 25.4f;
// A table row at or below this velocity carries no point.
constexpr float kNoPoint = 0.0001f;
constexpr int kLimitPenWidth = 4;
constexpr int kFramePenWidth = 5;
constexpr int kTitleDivisor = 25;

// DIN 4150 grid: every 10 Hz and every 10 mm/s.
constexpr int kDinFrequencySteps = 12;
constexpr int kDinVelocitySteps = 6;
constexpr int kDinLabelGap = 15;
constexpr int kDinLabelMargin = 5;

// SNI 7571 class labels sit at 80 Hz, just above each class's last level.
constexpr double kSniLabelHz = 80.0;
constexpr int kSniLabelDivisor = 30;
constexpr int kSniLabelRise = 29;

bool RecordIsImperial()
{
    const int channels = LoadedChannelCount();
    for (int c = 0; c < channels; ++c)
        if (IsImperialTransducer(m_SISTransType[c]))
            return true;
    return false;
}

// The chart's velocity unit for the recording's: the table is converted in
// place, as the callers expect.
void ConvertUnits(const CriterionLimits& chart, float table[7][3])
{
    const bool imperial = RecordIsImperial();
    if (table == nullptr || imperial == chart.inchesPerSecond)
        return;
    for (int row = 0; row < kMaxChannels; ++row) {
        if (imperial)
            table[row][0] *= kMillimetresPerInch;
        else
            table[row][0] /= kMillimetresPerInch;
    }
}

wxColour SegmentColour(int colour)
{
    if (colour >= 0 && colour < kColourCount)
        return m_Conf_Colors[colour];
    return *wxBLACK;
}

// An axis code read from a float column: anything that is not a small whole
// number draws the marker of "any other" axis.
int AxisOfRow(float value)
{
    if (!std::isfinite(value) || value < -1.0f || value > 100.0f)
        return -1;
    return static_cast<int>(value);
}

void DrawPoints(GraphsFunctions& kit, int x0, int y0, int w, int h, const CriterionLimits& chart,
                float table[7][3], int s, wxDC& dc)
{
    if (table == nullptr)
        return;
    for (int row = 0; row < kMaxChannels; ++row) {
        if (!(table[row][0] > kNoPoint))
            continue;
        kit.DrawCritPoint(x0, y0, w, h, chart.fMin, chart.fMax, chart.vMin, chart.vMax,
                          table[row][1], table[row][0], AxisOfRow(table[row][2]), s,
                          chart.linear, dc);
    }
}

void DrawTitle(GraphsFunctions& kit, const wxString& title, int x0, int y0, int w, int h,
               wxDC& dc)
{
    m_TxtHeight = h / kTitleDivisor;
    m_TxtBold = true;
    kit.CenterText(title, x0 + w / 2, y0 + h / kTitleDivisor, dc);
}

void DrawSniLabels(GraphsFunctions& kit, const CriterionLimits& chart, int x0, int y0, int w,
                   int h, wxDC& dc)
{
    m_TxtHeight = h / kSniLabelDivisor;
    m_TxtBold = false;
    const int x = x0 + static_cast<int>(w * std::log(kSniLabelHz) / std::log(100.0));
    for (int k = 0; k < chart.curveCount; ++k) {
        const LimitCurve& curve = chart.curves[k];
        const double top = curve.bands[curve.bandCount - 1].offset;
        const int y = static_cast<int>(y0 + h - h * std::log(top) / std::log(200.0)) -
                      h / kSniLabelRise;
        kit.PutText(wxString::Format("C%d", k + 1), x, y, dc);
    }
}

void DrawLogChart(GraphsFunctions& kit, const CriterionLimits& chart, int x0, int y0, int w,
                  int h, float table[7][3], int s, wxDC& dc)
{
    kit.PrintLogBackScale(x0, y0, w, h, chart.fMin, chart.fMax, false, true, " Hz", dc);
    kit.PrintLogBackScale(x0, y0, w, h, chart.vMin, chart.vMax, true, true, wxEmptyString, dc);
    for (int i = 0; i < chart.segmentCount; ++i) {
        const LimitSegment& line = chart.segments[i];
        dc.SetPen(wxPen(SegmentColour(line.colour), kLimitPenWidth, wxPENSTYLE_SOLID));
        kit.DrawLogLine(x0, y0, w, h, chart.fMin, chart.fMax, chart.vMin, chart.vMax, line.f1,
                        line.v1, line.f2, line.v2, dc);
    }
    DrawPoints(kit, x0, y0, w, h, chart, table, s, dc);
    DrawTitle(kit, chart.title, x0, y0, w, h, dc);
    if (chart.criterion == CRIT_SNI_7571)
        DrawSniLabels(kit, chart, x0, y0, w, h, dc);
}

wxSize DinLabelSize(GraphsFunctions& kit, const wxString& text, wxDC& dc)
{
    kit.SetText(dc);
    wxCoord w = 0;
    wxCoord h = 0;
    dc.GetTextExtent(text, &w, &h);
    return wxSize(w, h);
}

// "0 Hz" centred below the origin, at the other labels' size. Where its box
// would cross the velocity row's "0" (whose top-left corner is given) it
// moves right just far enough to start where that ends, keeping its row.
void DrawDinOriginLabel(GraphsFunctions& kit, int x0, int y, int zeroLeft, int zeroTop,
                        wxDC& dc)
{
    const wxRect zero(wxPoint(zeroLeft, zeroTop), DinLabelSize(kit, "0", dc));
    const wxSize size = DinLabelSize(kit, "0 Hz", dc);
    wxRect origin(wxPoint(x0 - size.x / 2, y - size.y / 2), size);
    if (origin.Intersects(zero))
        origin.SetLeft(zero.GetLeft() + zero.GetWidth());
    kit.PutText("0 Hz", origin.GetLeft(), origin.GetTop(), dc);
}

void DrawDinChart(GraphsFunctions& kit, const CriterionLimits& chart, int x0, int y0, int w,
                  int h, float table[7][3], int s, wxDC& dc)
{
    dc.SetPen(wxPen(wxColour("grey"), 1, wxPENSTYLE_SOLID));
    for (int i = 0; i < kDinFrequencySteps; ++i) {
        const int x = x0 + (w * i) / kDinFrequencySteps;
        dc.DrawLine(x, y0, x, y0 + h);
    }
    for (int i = 0; i < kDinVelocitySteps; ++i) {
        const int y = y0 + (h * i) / kDinVelocitySteps;
        dc.DrawLine(x0, y, x0 + w, y);
    }

    // The labels take the log charts' label height whatever the caller left,
    // less where the widest would reach its neighbour.
    const int spacing = w / kDinFrequencySteps;
    int textHeight = AxisLabelHeight(w);
    for (int i = 0; i <= kDinFrequencySteps; ++i) {
        m_TxtHeight = textHeight;
        const int value = i * kDinChartTopHz / kDinFrequencySteps;
        textHeight = kit.FittingTextHeight(wxString::Format("%d Hz", value),
                                           spacing - kSheetTextGap, dc);
    }
    m_TxtHeight = textHeight;
    const int velocityLeft = x0 - kDinLabelMargin - textHeight;
    const int velocityTop = y0 + h - textHeight / 2;
    const int step = kDinChartTopHz / kDinFrequencySteps;
    DrawDinOriginLabel(kit, x0, y0 + h + kDinLabelGap, velocityLeft, velocityTop, dc);
    kit.PrintScaleHor(x0 + spacing, y0 + h + kDinLabelGap, spacing * (kDinFrequencySteps - 1),
                      step, kDinChartTopHz, kDinFrequencySteps - 1, " Hz", dc);
    kit.PrintScaleVert(velocityLeft, velocityTop, -h, 0, kDinChartTopVelocity, kDinVelocitySteps,
                       wxEmptyString, dc);

    dc.SetPen(wxPen(m_Conf_Colors[COLOUR_LINE1], kLimitPenWidth, wxPENSTYLE_SOLID));
    for (int i = 0; i < chart.segmentCount; ++i) {
        const LimitSegment& line = chart.segments[i];
        const int f1 = static_cast<int>(line.f1), v1 = static_cast<int>(line.v1);
        const int f2 = static_cast<int>(line.f2), v2 = static_cast<int>(line.v2);
        dc.DrawLine(x0 + (f1 * w) / kDinChartTopHz, (y0 + h) - (v1 * h) / kDinChartTopVelocity,
                    x0 + (f2 * w) / kDinChartTopHz, (y0 + h) - (v2 * h) / kDinChartTopVelocity);
    }
    DrawPoints(kit, x0, y0, w, h, chart, table, s, dc);
    DrawTitle(kit, chart.title, x0, y0, w, h, dc);
}

}  // namespace

void GraphsFunctions::PreventionCrit(int x0, int y0, int w, int h, int criterion,
                                     float table[7][3], int scales[7], int s, wxDC& dc)
{
    const CriterionLimits* chart = FindCriterionLimits(criterion);
    if (chart != nullptr) {
        ConvertUnits(*chart, table);
        if (chart->linear)
            DrawDinChart(*this, *chart, x0, y0, w, h, table, s, dc);
        else
            DrawLogChart(*this, *chart, x0, y0, w, h, table, s, dc);
    } else if (IsWeightingCriterion(criterion)) {
        DrawWeightedPeaks(*this, x0, y0, w, h, scales, dc);
    } else if (criterion == CRIT_NP_2074) {
        DrawVectorSums(*this, x0, y0, w, h, dc);
    }

    dc.SetPen(wxPen(*wxBLACK, kFramePenWidth, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    Rectangle(x0, y0, x0 + w, y0 + h, dc);
}
