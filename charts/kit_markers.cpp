// Lines on log-log charts and the markers of measured values.
#include "charts/graphs_functions.h"

#include "state/globals.h"

#include <wx/dc.h>

#include <cmath>

namespace {

// The chart rectangle in page units, and the value ranges its edges stand for.
struct MarkerChart {
    int x0, y0, w, h;
    float xmin, xmax, ymin, ymax;
};

// Page positions are kept in float, as the chart maths always was.
struct MarkerPoint {
    float x, y;
};

// Maps each value by its share of the log range, with y counted up from the bottom edge. With xmin
// 1, xmax 100 and w 1000, x = 10 lands at x0 + 500. A range or value at or below zero gives a
// non-finite position.
MarkerPoint MarkerMapLog(const MarkerChart& c, float x, float y)
{
    const double lnXmin = std::log(static_cast<double>(c.xmin));
    const double lnYmin = std::log(static_cast<double>(c.ymin));
    const double px = c.x0 + (std::log(static_cast<double>(x)) - lnXmin) * c.w /
                                 (std::log(static_cast<double>(c.xmax)) - lnXmin);
    const double py = (c.y0 + c.h) - (std::log(static_cast<double>(y)) - lnYmin) * c.h /
                                         (std::log(static_cast<double>(c.ymax)) - lnYmin);
    return {static_cast<float>(px), static_cast<float>(py)};
}

// The same mapping on a linear scale: xmin 0, xmax 50, w 1000 and x = 10 give x0 + 200. A range of
// one value gives a non-finite position, which MarkerDrawable rejects.
MarkerPoint MarkerMapLinear(const MarkerChart& c, float x, float y)
{
    const double px = c.x0 + (static_cast<double>(x) - c.xmin) * c.w /
                                 (static_cast<double>(c.xmax) - c.xmin);
    const double py = (c.y0 + c.h) - (static_cast<double>(y) - c.ymin) * c.h /
                                         (static_cast<double>(c.ymax) - c.ymin);
    return {static_cast<float>(px), static_cast<float>(py)};
}

// A range of one value or a value without a logarithm gives no position;
// converting that to an integer would be undefined, so nothing is drawn.
bool MarkerDrawable(float v)
{
    // The 1e8 bound keeps the later int conversion within int's range.
    return std::isfinite(v) && std::fabs(v) < 1.0e8f;
}

bool MarkerDrawable(const MarkerPoint& p)
{
    return MarkerDrawable(p.x) && MarkerDrawable(p.y);
}

int MarkerTrunc(float v)
{
    // Truncates toward zero, so -0.5 and 0.5 both become 0.
    return static_cast<int>(v);
}

ColourIndex MarkerColour(int axis)
{
    // Marker colour per axis; any other axis code takes COLOUR_LINE1.
    switch (axis) {
    case AXIS_VERTICAL:
        return COLOUR_LINE2;
    case AXIS_LONGITUDINAL:
        return COLOUR_LINE3;
    case AXIS_TRANSVERSE:
        return COLOUR_LINE4;
    default:
        return COLOUR_LINE1;
    }
}

}  // namespace

void GraphsFunctions::DrawLogLine(int x0, int y0, int w, int h, float xmin, float xmax, float ymin,
                                  float ymax, float x1, float y1, float x2, float y2, wxDC& dc)
{
    const MarkerChart chart{x0, y0, w, h, xmin, xmax, ymin, ymax};
    const MarkerPoint a = MarkerMapLog(chart, x1, y1);
    const MarkerPoint b = MarkerMapLog(chart, x2, y2);
    // If either end cannot be placed, the whole line is dropped rather than drawn to a clamped
    // point.
    if (!MarkerDrawable(a) || !MarkerDrawable(b))
        return;
    dc.DrawLine(MarkerTrunc(a.x), MarkerTrunc(a.y), MarkerTrunc(b.x), MarkerTrunc(b.y));
}

void GraphsFunctions::DrawCritPoint(int x0, int y0, int w, int h, float xmin, float xmax,
                                    float ymin, float ymax, float x, float y, int axis, int s,
                                    bool linear, wxDC& dc)
{
    // Clamping pins values outside the chart to its edge, e.g. a y above ymax marks the top. NaN
    // fails every comparison, passes through unchanged and is caught below.
    if (x < xmin)
        x = xmin;
    if (x > xmax)
        x = xmax;
    if (y < ymin)
        y = ymin;
    if (y > ymax)
        y = ymax;

    const MarkerChart chart{x0, y0, w, h, xmin, xmax, ymin, ymax};
    const MarkerPoint p = linear ? MarkerMapLinear(chart, x, y) : MarkerMapLog(chart, x, y);

    // The pen is selected even when nothing is drawn, and it stays selected afterwards.
    dc.SetPen(wxPen(m_Conf_Colors[MarkerColour(axis)], 3, wxPENSTYLE_SOLID));
    if (!MarkerDrawable(p))
        return;

    const float X = p.x;
    const float Y = p.y;
    // Shape per axis, each 2s across: a circle of radius s for vertical, an X for longitudinal, a
    // square for transverse and a plus for anything else.
    switch (axis) {
    case AXIS_VERTICAL:
        dc.DrawCircle(MarkerTrunc(X), MarkerTrunc(Y), s);
        break;
    case AXIS_LONGITUDINAL:
        dc.DrawLine(MarkerTrunc(X - s), MarkerTrunc(Y - s), MarkerTrunc(X + s), MarkerTrunc(Y + s));
        dc.DrawLine(MarkerTrunc(X - s), MarkerTrunc(Y + s), MarkerTrunc(X + s), MarkerTrunc(Y - s));
        break;
    case AXIS_TRANSVERSE:
        dc.DrawLine(MarkerTrunc(X - s), MarkerTrunc(Y + s), MarkerTrunc(X + s), MarkerTrunc(Y + s));
        dc.DrawLine(MarkerTrunc(X + s), MarkerTrunc(Y + s), MarkerTrunc(X + s), MarkerTrunc(Y - s));
        dc.DrawLine(MarkerTrunc(X + s), MarkerTrunc(Y - s), MarkerTrunc(X - s), MarkerTrunc(Y - s));
        dc.DrawLine(MarkerTrunc(X - s), MarkerTrunc(Y - s), MarkerTrunc(X - s), MarkerTrunc(Y + s));
        break;
    default:
        dc.DrawLine(MarkerTrunc(X), MarkerTrunc(Y + s), MarkerTrunc(X), MarkerTrunc(Y - s));
        dc.DrawLine(MarkerTrunc(X - s), MarkerTrunc(Y), MarkerTrunc(X + s), MarkerTrunc(Y));
        break;
    }
}
