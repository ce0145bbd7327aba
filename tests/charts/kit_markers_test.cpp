// Lines on log-log charts and the markers of measured values.
#include "tests/charts/kit_fixture.h"

#include <algorithm>

namespace {

// The chart of most tests: 2-200 Hz across 1000 units, 1-100 mm/s up 600.
constexpr int X0 = 100, Y0 = 200, W = 1000, H = 600;
// On these log axes x = X0 + W * log(f / Fmin) / log(Fmax / Fmin), so 20 Hz lands at 100 + 1000 *
// 0.5 = 600; y falls from Y0 + H = 800, so 10 mm/s lands at 800 - 300 = 500.
constexpr float Fmin = 2, Fmax = 200, Vmin = 1, Vmax = 100;

class MarkersTest : public KitTest {
protected:
    // Where the marker of one value lands: the centre of its circle.
    wxPoint CircleAt(float f, float v, bool linear = false, float fmin = Fmin, float fmax = Fmax,
                     float vmin = Vmin, float vmax = Vmax)
    {
        // A vertical-axis marker is drawn as a circle, so its centre gives the mapped point; any
        // other count of circles returns a point no case expects, so the comparison fails.
        SvgRecord svg;
        kit.DrawCritPoint(X0, Y0, W, H, fmin, fmax, vmin, vmax, f, v, AXIS_VERTICAL, 9, linear,
                          svg.dc());
        const auto circles = svg.OfKind("ellipse");
        if (circles.size() != 1)
            return wxPoint(-99999, -99999);
        return wxPoint(static_cast<int>(circles[0].Num("cx")),
                       static_cast<int>(circles[0].Num("cy")));
    }
};

TEST_F(MarkersTest, LogLineMapsBothEndsOnLogarithmicAxes)
{
    struct Case {
        float f1, v1, f2, v2;
        SvgLine expected;
    } cases[] = {
        {2, 1, 200, 100, {100, 800, 1100, 200, 0, ""}},      // corner to corner
        {20, 10, 200, 10, {600, 500, 1100, 500, 0, ""}},     // a decade is half the chart
        {50, 5, 20, 1, {798, 590, 600, 800, 0, ""}},         // truncated toward zero
        {2000, 1000, 20, 10, {1600, -100, 600, 500, 0, ""}}, // not clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f1 << "," << c.v1);
        SvgRecord svg;
        // The line is drawn with whatever pen the caller selected; 12, 34, 56 is written as
        // #0C2238.
        svg.dc().SetPen(wxPen(wxColour(12, 34, 56), 2));
        kit.DrawLogLine(X0, Y0, W, H, Fmin, Fmax, Vmin, Vmax, c.f1, c.v1, c.f2, c.v2, svg.dc());
        const auto lines = svg.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.expected) << lines[0];
        EXPECT_EQ(lines[0].colour, "#0C2238");   // the caller's pen
        EXPECT_EQ(lines[0].width, 2);
    }
}

TEST_F(MarkersTest, LogLineWithoutLogarithmsDrawsNothing)
{
    // Each row is fmin, fmax, vmin, vmax, then the two end points f1, v1, f2, v2.
    const float bad[][8] = {
        {0, 200, 1, 100, 20, 10, 200, 10},     // range from 0
        {2, 2, 1, 100, 20, 10, 200, 10},       // range of one value
        {2, 200, 1, 100, 0, 10, 200, 10},      // end point at 0
        {2, 200, 1, 100, 20, -5, 200, 10},     // negative value
        {2, 200, 1, 100, NAN, 10, 200, 10},
    };
    for (const auto& b : bad) {
        SvgRecord svg;
        kit.DrawLogLine(X0, Y0, W, H, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], svg.dc());
        EXPECT_TRUE(svg.Lines().empty());
    }
}

TEST_F(MarkersTest, ValuesAreClampedIntoTheChartBeforeMapping)
{
    struct Case {
        const char* what;
        float f, v;
        wxPoint at;
    } cases[] = {
        {"middle", 20, 10, {600, 500}},
        {"limits stay", 2, 100, {100, 200}},
        {"far end", 200, 1, {1100, 800}},
        {"frequency beyond the end", 500, 10, {1100, 500}},
        {"velocity above the top", 20, 400, {600, 200}},
        {"below both minima", 0.5f, 0.01f, {100, 800}},
        {"zero and negative", 0, -3, {100, 800}},
    };
    for (const Case& c : cases) {
        // Clamping comes before the logarithm, so zero or negative values land on the minimum
        // corner (100, 800) instead of failing.
        EXPECT_EQ(CircleAt(c.f, c.v), c.at) << c.what;
    }
}

TEST_F(MarkersTest, LinearAxesPlaceValuesInProportion)
{
    struct Case {
        float f, v;
        wxPoint at;
    } cases[] = {
        {60, 30, {600, 500}},
        {0, 0, {100, 800}},
        {120, 60, {1100, 200}},
        {150, 90, {1100, 200}},   // clamped
        {-10, -1, {100, 800}},
        {10, 5, {183, 750}},      // 83.3 truncated
    };
    for (const Case& c : cases) {
        // Linear mapping with 0 to 120 Hz and 0 to 60 mm/s: 10 Hz gives 100 + 1000 * 10 / 120 =
        // 183.3, kept as 183, and 5 mm/s gives 800 - 600 * 5 / 60 = 750.
        EXPECT_EQ(CircleAt(c.f, c.v, true, 0, 120, 0, 60), c.at) << c.f << "," << c.v;
    }
}

TEST_F(MarkersTest, LegendMarkersFallOnTheCornerOfATinyChart)
{
    SvgRecord svg;
    // Frequency 1 and velocity 1 are both below the minimum 2, so they clamp to the corner: x 1310
    // and y 2840 + 2 = 2842.
    kit.DrawCritPoint(1310, 2840, 2, 2, 2, 200, 2, 200, 1, 1, AXIS_VERTICAL, 5, false, svg.dc());
    const auto circles = svg.OfKind("ellipse");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].Num("cx"), 1310);
    EXPECT_EQ(circles[0].Num("cy"), 2842);
}

TEST_F(MarkersTest, MarkerShapeAndColourTellTheAxis)
{
    const int s = 9;
    const int X = 600, Y = 500;
    struct Case {
        int axis;
        ColourIndex colour;
        bool circle;
        std::vector<SvgLine> lines;
    } cases[] = {
        {AXIS_VERTICAL, COLOUR_LINE2, true, {}},
        {AXIS_LONGITUDINAL, COLOUR_LINE3, false,
         {{X - s, Y - s, X + s, Y + s, 0, ""}, {X - s, Y + s, X + s, Y - s, 0, ""}}},
        {AXIS_TRANSVERSE, COLOUR_LINE4, false,
         {{X - s, Y + s, X + s, Y + s, 0, ""},
          {X + s, Y + s, X + s, Y - s, 0, ""},
          {X + s, Y - s, X - s, Y - s, 0, ""},
          {X - s, Y - s, X - s, Y + s, 0, ""}}},
        {AXIS_AIR_WAVE, COLOUR_LINE1, false,
         {{X, Y + s, X, Y - s, 0, ""}, {X - s, Y, X + s, Y, 0, ""}}},
        {7, COLOUR_LINE1, false, {{X, Y + s, X, Y - s, 0, ""}, {X - s, Y, X + s, Y, 0, ""}}},
        {-1, COLOUR_LINE1, false, {{X, Y + s, X, Y - s, 0, ""}, {X - s, Y, X + s, Y, 0, ""}}},
    };
    // The circle marks the vertical axis, a diagonal cross the longitudinal, a square the
    // transverse, and an upright cross the air wave and any axis number not known, here 7 and -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis);
        SvgRecord svg;
        // The circle is filled with the caller's brush, which is why a distinctive brush is set
        // first.
        svg.dc().SetBrush(wxBrush(wxColour(7, 8, 9)));
        kit.DrawCritPoint(X0, Y0, W, H, Fmin, Fmax, Vmin, Vmax, 20, 10, c.axis, s, false,
                          svg.dc());
        // The marker's pen stays selected.
        EXPECT_EQ(svg.dc().GetPen().GetColour(), m_Conf_Colors[c.colour]);
        EXPECT_EQ(svg.dc().GetPen().GetWidth(), 3);
        const std::string colour = Hex(m_Conf_Colors[c.colour]);

        const auto circles = svg.OfKind("ellipse");
        if (c.circle) {
            ASSERT_EQ(circles.size(), 1u);
            EXPECT_EQ(circles[0].Num("cx"), X);
            EXPECT_EQ(circles[0].Num("cy"), Y);
            EXPECT_EQ(circles[0].Num("rx"), s);
            EXPECT_EQ(circles[0].Pen("stroke"), colour);
            EXPECT_EQ(circles[0].Pen("stroke-width"), "3");
            EXPECT_EQ(circles[0].Pen("fill"), "#070809");   // the caller's brush
        } else {
            EXPECT_TRUE(circles.empty());
        }
        const auto lines = svg.Lines();
        // Vector equality uses SvgLine's ==, so this checks the segments' end points and their
        // order; pen width and colour are checked in the loop.
        EXPECT_EQ(lines, c.lines);
        for (const SvgLine& l : lines) {
            EXPECT_EQ(l.colour, colour);
            EXPECT_EQ(l.width, 3);
        }
    }
}

TEST_F(MarkersTest, CornersAreFormedBeforeTruncating)
{
    // 50 Hz, 5 mm/s lands at (798.97, 590.3): X + s is 807.97, kept as 807.
    SvgRecord svg;
    kit.DrawCritPoint(X0, Y0, W, H, Fmin, Fmax, Vmin, Vmax, 50, 5, AXIS_LONGITUDINAL, 9, false,
                      svg.dc());
    const auto lines = svg.Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The first cross segment runs from (798.97 - 9, 590.3 - 9) = (789.97, 581.3) to (807.97,
    // 599.3), kept as (789, 581) to (807, 599).
    EXPECT_EQ(lines[0], (SvgLine{789, 581, 807, 599, 0, ""})) << lines[0];
}

TEST_F(MarkersTest, ARangeWithoutAPositionDrawsNoMarker)
{
    struct Case {
        float fmin, fmax, vmin, vmax;
        bool linear;
    } cases[] = {
        {0, 200, 1, 100, false},    // no logarithm of 0
        {-5, 200, 1, 100, false},
        {20, 20, 1, 100, false},    // one value
        {0, 120, 30, 30, true},
        {10, 10, 0, 60, true},
    };
    for (const Case& c : cases) {
        SvgRecord svg;
        kit.DrawCritPoint(X0, Y0, W, H, c.fmin, c.fmax, c.vmin, c.vmax, 20, 10, AXIS_VERTICAL, 9,
                          c.linear, svg.dc());
        // Items() being empty shows nothing at all is written, not even a degenerate circle.
        EXPECT_TRUE(svg.Items().empty());
    }
}

TEST_F(MarkersTest, ZeroSizeMarkerDegeneratesToAPoint)
{
    SvgRecord svg;
    // With a size of 0 every corner of the transverse square is the mapped point (600, 500), so
    // each segment collapses onto it.
    kit.DrawCritPoint(X0, Y0, W, H, Fmin, Fmax, Vmin, Vmax, 20, 10, AXIS_TRANSVERSE, 0, false,
                      svg.dc());
    for (const SvgLine& l : svg.Lines())
        EXPECT_EQ(l, (SvgLine{600, 500, 600, 500, 0, ""}));
}

}  // namespace
