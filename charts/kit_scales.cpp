// Chart backgrounds: linear grids, logarithmic axes, axis labels and the
// per-channel legend.
#include "charts/graphs_functions.h"
#include "charts/kit_scales.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "recording/decimal_text.h"
#include "recording/functions.h"
#include "state/globals.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kAxisLabelWidthDivisor = 40;
constexpr int kAxisLabelLeastHeight = 15;
constexpr float kLogSmallestStep = 0.0001f;
// A log axis walks nine values a decade; this bounds a walk that float
// rounding kept from ever reaching its next decade.
constexpr int kLogMostSteps = 10000;
// Channel labels keep this far from both sides of their band.
constexpr int kBandLabelInset = 20;

wxPen ScalePen(const char* colourName, int width)
{
    return wxPen(wxColour(colourName), width, wxPENSTYLE_SOLID);
}

void ScaleLineAcross(int x, int y, int width, wxDC& dc)
{
    dc.DrawLine(x, y, x + width, y);
}

void ScaleLineDown(int x, int y, int height, wxDC& dc)
{
    dc.DrawLine(x, y, x, y + height);
}

// The power of ten p with p <= value < 10 p, never below the smallest step.
float LogDecadeBelow(float value)
{
    // From 1 up, it multiplies by ten while the next power still fits: 350 gives 100. Below 1, it
    // takes the first of 0.1, 0.01 and 0.001 that is not above the value: 0.05 gives 0.01, while
    // 0.00005 gives 0.0001.
    if (value >= 1.0f) {
        float step = 1.0f;
        while (step * 10.0f <= value)
            step *= 10.0f;
        return step;
    }
    // Spelt out: dividing by ten again and again drifts in float.
    for (float step : {0.1f, 0.01f, 0.001f})
        if (step <= value)
            return step;
    return kLogSmallestStep;
}

// The decimals follow the size: none from 1 up, one from 0.01 to below 1, and two under 0.01.
wxString LogAxisLabel(float value)
{
    if (value >= 1.0f)
        return DecimalText(value, 0);
    if (value < 0.01f)
        return DecimalText(value, 2);
    return DecimalText(value, 1);
}

}  // namespace

// The label height is the chart width over 40, at least 15: a width of 400 gives 15 and a width of
// 1200 gives 30.
int AxisLabelHeight(int chartWidth)
{
    return std::max(chartWidth / kAxisLabelWidthDivisor, kAxisLabelLeastHeight);
}

void GraphsFunctions::PrintBackScale(int x, int y, int width, int height, int divisionsAcross,
                                     int divisionsDown, bool bands, bool labels, wxDC& dc)
{
    // Negative counts act as zero; zero divisions leave only the border in that direction.
    const int nx = std::max(divisionsAcross, 0);
    const int ny = std::max(divisionsDown, 0);
    const int cellW = nx > 0 ? width / nx : 0;
    const int cellH = ny > 0 ? height / ny : 0;

    dc.SetPen(ScalePen("LIGHT GREY", 1));
    // Ten fine grey lines per division, each placed from the start rather than accumulated: a
    // width of 1000 in 4 divisions gives cells of 250 and lines every 25. The fine lines stop
    // short of the far edge, which the border draws.
    for (int i = 0; i < 10 * ny; ++i)
        ScaleLineAcross(x, y + (cellH * i) / 10, width, dc);
    for (int i = 0; i < 10 * nx; ++i)
        ScaleLineDown(x + (cellW * i) / 10, y, height, dc);

    dc.SetPen(ScalePen("black", 1));
    // Half-division lines in black are horizontal when bands is set and vertical otherwise.
    if (bands) {
        for (int i = 0; i < 10 * ny; i += 5)
            ScaleLineAcross(x, y + (cellH * i) / 10, width, dc);
    } else {
        for (int i = 0; i < 10 * nx; i += 5)
            ScaleLineDown(x + (cellW * i) / 10, y, height, dc);
    }

    // With bands, the horizontal division lines are 3 wide and the vertical ones 1; without bands
    // it is the reverse.
    dc.SetPen(ScalePen("black", bands ? 1 : 3));
    for (int i = 0; i < nx; ++i)
        ScaleLineDown(x + cellW * i, y, height, dc);
    dc.SetPen(ScalePen("black", bands ? 3 : 1));
    for (int i = 0; i < ny; ++i)
        ScaleLineAcross(x, y + cellH * i, width, dc);

    dc.SetPen(ScalePen("black", 5));
    dc.DrawLine(x, y, x + width, y);
    dc.DrawLine(x + width, y, x + width, y + height);
    dc.DrawLine(x + width, y + height, x, y + height);
    dc.DrawLine(x, y + height, x, y);

    if (!labels)
        return;
    m_TxtBold = true;
    m_TxtHeight = height / 40;
    Languages languages;
    Functions functions;
    std::vector<wxString> bandLabels;
    int channel = -1;
    // The walk starts at -1, so the first increment tests channel 0; with indices 0 and 2 shown,
    // the bands read channel 1 and channel 3.
    for (int j = 0; j < ny; ++j) {
        // Each band names the next shown channel; bands past the last one
        // stay unlabelled.
        ++channel;
        while (channel < kMaxChannels && !m_IsChShow[channel])
            ++channel;
        if (channel >= kMaxChannels)
            break;
        bandLabels.push_back(languages.GetString(kIdChannel) + ":" +
                             wxString::Format(" %d ", channel + 1) + functions.GetAxisName(channel));
    }
    // One size for all the labels, so that a long axis name shrinks them all.
    const int wanted = m_TxtHeight;
    const int left = x + kBandLabelInset;
    // The fitted height applies only to the text; the label positions use the unfitted height, and
    // m_TxtHeight is restored to it afterwards.
    m_TxtHeight = FittingTextHeight(bandLabels, x + width - kBandLabelInset - left, dc);
    for (size_t j = 0; j < bandLabels.size(); ++j)
        PutText(bandLabels[j], left, y + wanted / 4 + (static_cast<int>(j) * height) / ny, dc);
    m_TxtHeight = wanted;
}

void GraphsFunctions::PrintLogBackScale(int x, int y, int width, int height, float minimum,
                                        float maximum, bool vertical, bool /*second*/,
                                        wxString unit, wxDC& dc)
{
    // The pen and label height are set before the range check, so they stay set even when nothing
    // is drawn.
    dc.SetPen(ScalePen("grey", 1));
    m_TxtHeight = AxisLabelHeight(width);

    // Ranges may come from user input: a range without a logarithm would
    // only place lines at undefined positions.
    if (!std::isfinite(minimum) || !std::isfinite(maximum) || !(minimum > 0.0f) ||
        !(maximum > minimum))
        return;

    const double lnMin = std::log(static_cast<double>(minimum));
    const double span = std::log(static_cast<double>(maximum)) - lnMin;
    // The walk starts at minimum in steps of its decade; e.g. minimum 2 and maximum 300 visit 2 to
    // 10 by 1, 20 to 100 by 10, then 200 and 300.
    float step = LogDecadeBelow(minimum);
    float value = minimum;
    for (int walked = 0; value <= maximum && walked < kLogMostSteps; ++walked) {
        // The position is the value's share of the log span, with y measured up from the bottom
        // edge.
        const double fraction = (std::log(static_cast<double>(value)) - lnMin) / span;
        const int xPos = static_cast<int>(x + width * fraction);
        const int yPos = static_cast<int>(y + height - height * fraction);

        if (minimum < value && value < maximum) {
            if (vertical)
                ScaleLineAcross(x, yPos, width, dc);
            else
                ScaleLineDown(xPos, y, height, dc);
        }

        bool decade = false;
        // The 0.01 nudge lets a value like 9.9999 still count as ten steps; at value 10 with step
        // 1, the step becomes 10 and the value is labelled.
        if (static_cast<int>(value / step + 0.01f) == 10) {
            step *= 10.0f;
            decade = true;
        }

        // Labels go on each decade, the first value and any value within 0.01 of maximum: in the
        // example above, 2, 10, 100 and 300.
        if (decade || value == minimum || value > maximum - 0.01f) {
            const wxString label = LogAxisLabel(value) + unit;
            if (vertical)
                CenterText(label, x - m_TxtHeight, yPos, dc);
            else
                CenterText(label, xPos, y + height + m_TxtHeight, dc);
        }
        value += step;
    }
}

void GraphsFunctions::PrintScaleVert(int x, int y, int height, int first, int last, int steps,
                                     wxString unit, wxDC& dc)
{
    if (steps < 1)
        return;
    // Integer spacing can leave the last label short of the end: a height of 1000 in 3 steps puts
    // it at y + 999.
    const int spacing = height / steps;
    // A rising range prints first at the top; otherwise last goes at the bottom and the values
    // rise upwards. First 0, last 100 and 4 steps read 0, 25, 50, 75, 100 down the axis.
    if (last > first) {
        const double step = static_cast<double>(last - first) / steps;
        for (int i = 0; i <= steps; ++i)
            PutText(DecimalText(first + i * step, 0) + unit, x, y + spacing * i, dc);
    } else {
        const double step = static_cast<double>(first - last) / steps;
        for (int i = 0; i <= steps; ++i)
            PutText(DecimalText(last + i * step, 0) + unit, x, y + height - spacing * i, dc);
    }
}

void GraphsFunctions::PrintScaleHor(int x, int y, int width, int first, int last, int steps,
                                    wxString unit, wxDC& dc)
{
    if (steps < 1)
        return;
    const float step = static_cast<float>(last - first) / steps;
    const int spacing = width / steps;
    for (int i = 0; i <= steps; ++i) {
        // Each value is truncated: first 0, last 10 and 4 steps give 0, 2, 5, 7, 10.
        const int value = first + static_cast<int>(i * step);
        CenterText(wxString::Format("%d", value) + unit, x + spacing * i, y, dc);
    }
}

void GraphsFunctions::PrintLegendHor(int x, int y, int width, int /*channels*/, wxDC& dc)
{
    m_TxtHeight = 25;
    m_TxtBold = false;
    // The channel count comes from the record file.
    const int count = std::min(m_SISNumCh, kMaxChannels);
    // No channels means nothing is drawn, after the height and weight have already been set.
    if (count < 1)
        return;
    const int column = width / count;
    Languages languages;
    Functions functions;
    // Each entry stays in its own column, smaller where a name is too wide.
    constexpr int kGap = 4;
    for (int i = 0; i < count; ++i) {
        const int left = x + column * i + kGap, right = x + column * (i + 1) - kGap;
        const int centre = x + column * i + column / 2;
        CenterTextWithin(languages.GetString(kIdChannel) + wxString::Format(" %d", i + 1), centre,
                         y, left, right, dc);
        CenterTextWithin(functions.GetTransducerName(i, false), centre, y + 20, left, right, dc);
        CenterTextWithin(functions.GetAxisName(i), centre, y + 40, left, right, dc);
    }
}
