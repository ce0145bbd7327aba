// The prevention-criteria charts and lists, drawn into an SVG record and
// read back: limit lines where the charts draw them and how far they lie
// from the published standards, markers at the channels' peaks, the lists
// of weighted peaks and vector sums.
#include "tests/charts/criteria_fixture.h"
#include "tests/charts_logic/published_limits.h"

#include <functional>

using namespace criteria_test;

namespace {

// --- Limit lines where the charts draw them -------------------------------

struct Segment {
    // One limit segment as its two ends in chart units, frequency in Hz and velocity on the
    // chart's own scale; LogX and LogY turn them into pixels only when compared.
    double f1, v1, f2, v2;
};

// One logarithmic chart to check. `range` must match the chart's own axes, or every expected pixel
// moves. `segments` is checked only against the 4-wide lines the chart draws, in drawing order.
// `colours` runs parallel to `segments`.
struct LogChartCase {
    int criterion;
    Range range;
    std::vector<Segment> segments;   // in drawing order
    std::vector<int> colours;        // per segment: colour entry, -1 black
    const char* title;
};

// Builds a colour list of `count` equal entries, so a chart drawn in one colour keeps its colours
// aligned index by index with its segments.
std::vector<int> Same(int count, int colour)
{
    return std::vector<int>(count, colour);
}

TEST_F(CriteriaChartTest, LogChartsDrawTheirLimitSegmentsInOrder)
{
    // Five colour entries per SNI class, because each class level below yields five segments:
    // classes 1 to 4 take colour entries 2 to 5 and class 5 is black, giving 25 entries in all.
    std::vector<int> sniColours;
    for (int colour : {2, 3, 4, 5, -1})
        for (int i = 0; i < 5; ++i)
            sniColours.push_back(colour);
    // Each row is one SNI class's three velocity steps: below 5 Hz, from 5 to 20 Hz, and from 20
    // to 100 Hz. For example, row {2, 3, 5} is flat at 2 from 1 to 5 Hz, rises to 3 at 5 Hz, runs
    // flat to 20 Hz, rises to 5, then runs flat to 100 Hz.
    const double levels[5][3] = {{2, 3, 5}, {3, 5, 7}, {5, 7, 12}, {7, 12, 20}, {12, 20, 40}};
    std::vector<Segment> sni;
    // Per class, in the order the chart draws them: a horizontal run, a vertical step at 5 Hz, a
    // horizontal run, a step at 20 Hz and a last run to 100 Hz.
    for (const auto& l : levels) {
        sni.push_back({1, l[0], 5, l[0]});
        sni.push_back({5, l[0], 5, l[1]});
        sni.push_back({5, l[1], 20, l[1]});
        sni.push_back({20, l[1], 20, l[2]});
        sni.push_back({20, l[2], 100, l[2]});
    }
    const std::vector<LogChartCase> cases = {
        {CRIT_UNE_22381, {2, 200, 1, 200},
         {{2, 4, 15, 4}, {15, 4, 75, 20}, {75, 20, 200, 20}, {2, 9, 15, 9}, {15, 9, 75, 45},
          {75, 45, 200, 45}, {2, 20, 15, 20}, {15, 20, 75, 100}, {75, 100, 200, 100}},
         Same(9, 2), "Norma UNE 22-381"},
        {CRIT_USBM, {1, 100, 0.1, 4},
         {{1, 0.19, 4, 0.75}, {4, 0.75, 15.2, 0.75}, {10, 0.5, 40, 2}, {40, 2, 100, 2},
          {2.7, 0.5, 10, 0.5}},
         Same(5, 2), "USBM & OSMRE"},
        {CRIT_NBR_9653, {2, 250, 1, 100}, {{4, 15, 15, 20}, {15, 20, 40, 50}, {40, 50, 250, 50}},
         Same(3, 2), "NBR 9653"},
        {CRIT_BS_7385, {4, 250, 1, 100}, {{4, 50, 250, 50}, {4, 15, 15, 20}, {15, 20, 40, 50}},
         Same(3, 2), "BS 7385"},
        {CRIT_SNI_7571, {1, 100, 1, 200}, sni, sniColours, "SNI 7571:2010"},
    };
    for (const LogChartCase& c : cases) {
        SCOPED_TRACE(c.title);
        SvgRecord svg;
        // An all-zero table plots no measured points, since zero-velocity rows draw nothing, so
        // only limit lines, grid, labels and frame reach the record.
        float table[7][3] = {};
        int scales[7] = {};
        // The 9 is the marker size; the marker test reads it back as the circles' rx of 9 and the
        // squares' half side of 9.
        kit.PreventionCrit(X0, Y0, W, H, c.criterion, table, scales, 9, svg.dc());
        // Width 4 singles out the limit lines. Grid lines are 1 wide, markers are 3 wide and the
        // frame is a rect, so none of them can be mistaken for a limit.
        const auto limits = OfWidth(svg.Lines(), 4);
        ASSERT_EQ(limits.size(), c.segments.size());
        for (size_t i = 0; i < limits.size(); ++i) {
            const Segment& s = c.segments[i];
            // Expected ends go through the same log mapping the chart uses. Near allows a pixel
            // either way, because the chart may truncate at a different step.
            const SvgLine expected{LogX(c.range, s.f1), LogY(c.range, s.v1), LogX(c.range, s.f2),
                                   LogY(c.range, s.v2), 4, ""};
            EXPECT_TRUE(Near(limits[i], expected)) << i << ": " << limits[i] << " not " << expected;
            // A negative entry selects black; any other entry indexes the configured colour table.
            const wxColour colour = c.colours[i] < 0 ? *wxBLACK : m_Conf_Colors[c.colours[i]];
            EXPECT_EQ(limits[i].colour, Hex(colour)) << i;
        }
        // The title, bold, h / 25 high; the frame, black and 5 wide, last.
        bool titled = false;
        // The title must match both as plain text, with entities undone, and as bold weight 700; a
        // plain text alone does not count.
        for (const SvgItem& t : svg.Texts())
            titled = titled || (Plain(t) == c.title && t.Font("font-weight") == "700");
        EXPECT_TRUE(titled);
        // PreventionCrit leaves its text height in m_TxtHeight: 1100 / 25 = 44 for most charts,
        // and 1100 / 30 = 36 for SNI.
        EXPECT_EQ(m_TxtHeight, c.criterion == CRIT_SNI_7571 ? H / 30 : H / 25);
        const auto rects = svg.OfKind("rect");
        ASSERT_FALSE(rects.empty());
        EXPECT_EQ(rects.back().Num("x"), X0);
        EXPECT_EQ(rects.back().Num("width"), W);
        EXPECT_EQ(rects.back().Pen("stroke-width"), "5");
    }
}

TEST_F(CriteriaChartTest, SniClassLabelsSitAbove80HzOverEachClass)
{
    SvgRecord svg;
    float table[7][3] = {};
    int scales[7] = {};
    kit.PreventionCrit(X0, Y0, W, H, CRIT_SNI_7571, table, scales, 9, svg.dc());
    std::vector<SvgItem> labels;
    // Only the class labels "C1" to "C5" are two characters long and start with C, so the filter
    // keeps exactly those.
    for (const SvgItem& t : svg.Texts())
        if (t.text.size() == 2 && t.text[0] == 'C')
            labels.push_back(t);
    ASSERT_EQ(labels.size(), 5u);
    const int top[] = {5, 7, 12, 20, 40};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(labels[k].text, "C" + std::to_string(k + 1));
        // 80 Hz on the 1 to 100 Hz log axis lies at ln 80 / ln 100, about 0.9515 of the width.
        // That is 1427 pixels, so every label sits at x = 1727.
        EXPECT_EQ(labels[k].Num("x"), X0 + static_cast<int>(W * std::log(80.0) / std::log(100.0)));
        if (k > 0) {
            // Only the step between neighbouring labels is checked, so any fixed offset the chart
            // puts between a label and its class top cancels out. The step is the difference of
            // the truncated y of the two tops on the 1 to 200 log axis, about 70 pixels upward
            // from 5 to 7 mm/s.
            const int expectedStep = static_cast<int>(Y0 + H - H * std::log(top[k]) / std::log(200.0)) -
                                     static_cast<int>(Y0 + H - H * std::log(top[k - 1]) / std::log(200.0));
            EXPECT_EQ(labels[k].Num("y") - labels[k - 1].Num("y"), expectedStep);
        }
    }
}

TEST_F(CriteriaChartTest, DinChartIsLinearWithItsGridLabelsAndLines)
{
    SvgRecord svg;
    float table[7][3] = {};
    int scales[7] = {};
    // Set far from the chart's own label height of W / 40 = 37, so the x check below can tell
    // which of the two heights the chart used.
    m_TxtHeight = 40;
    kit.PreventionCrit(X0, Y0, W, H, CRIT_DIN_4150, table, scales, 9, svg.dc());
    const auto lines = svg.Lines();
    std::set<int> vertical, horizontal;
    for (const SvgLine& l : lines) {
        // The grid is drawn 1 wide in grey; limit lines, frame and markers are skipped here.
        if (l.width != 1 || l.colour != Hex(wxColour("grey")))
            continue;
        // A vertical line is keyed by its x, a horizontal one by its y, so the sets hold grid
        // positions whatever the line ends are.
        if (l.x1 == l.x2)
            vertical.insert(l.x1);
        else
            horizontal.insert(l.y1);
    }
    std::set<int> expectedX, expectedY;
    // Twelve columns every 10 Hz of 0 to 120 Hz; the product is taken before the integer division,
    // so i = 1 gives 300 + 125 = 425. Rows come every 10 mm/s of 0 to 60; i = 1 gives 100 + 183 =
    // 283.
    for (int i = 0; i < 12; ++i)
        expectedX.insert(X0 + (W * i) / 12);
    for (int i = 0; i < 6; ++i)
        expectedY.insert(Y0 + (H * i) / 6);
    EXPECT_EQ(vertical, expectedX);
    EXPECT_EQ(horizontal, expectedY);

    // The linear DIN mapping, multiplied before the integer division as the chart does. For
    // example, (50 Hz, 8 mm/s) gives x = 300 + 625 = 925 and y = 1200 - 146 = 1054.
    auto at = [](int f, int v) { return wxPoint(X0 + (f * W) / 120, (Y0 + H) - (v * H) / 60); };
    // Three curves of five corners each make four segments per curve, hence the 12 lines asserted
    // below.
    const int points[3][5][2] = {
        {{0, 3}, {10, 3}, {50, 8}, {100, 10}, {120, 10}},
        {{0, 5}, {10, 5}, {50, 15}, {100, 20}, {120, 20}},
        {{0, 20}, {10, 20}, {50, 40}, {100, 50}, {120, 50}},
    };
    const auto limits = OfWidth(lines, 4);
    ASSERT_EQ(limits.size(), 12u);
    for (int curve = 0; curve < 3; ++curve) {
        for (int i = 0; i < 4; ++i) {
            const wxPoint a = at(points[curve][i][0], points[curve][i][1]);
            const wxPoint b = at(points[curve][i + 1][0], points[curve][i + 1][1]);
            // Exact equality here, unlike the log charts, because the lambda repeats the chart's
            // own integer arithmetic.
            EXPECT_EQ(limits[curve * 4 + i], (SvgLine{a.x, a.y, b.x, b.y, 4, ""}))
                << limits[curve * 4 + i];
            EXPECT_EQ(limits[curve * 4 + i].colour, Hex(m_Conf_Colors[COLOUR_LINE1]));
        }
    }

    // Texts containing " Hz" are the frequency axis labels. Every other text except the title is a
    // velocity label, and all of those must sit at the same x.
    std::vector<std::string> hz, mm;
    for (const SvgItem& t : svg.Texts()) {
        if (t.text.find(" Hz") != std::string::npos)
            hz.push_back(t.text);
        else if (t.text != "DIN 4150") {
            mm.push_back(t.text);
            // Left of the chart by 5 + the label height, a fortieth of the
            // width as on the log charts, whatever the caller's 40.
            EXPECT_EQ(t.Num("x"), X0 - 5 - W / 40);
        }
    }
    // Thirteen labels in 10 Hz steps, ends included: 0 to 120.
    EXPECT_EQ(hz.front(), "0 Hz");
    EXPECT_EQ(hz.back(), "120 Hz");
    EXPECT_EQ(hz.size(), 13u);
    EXPECT_EQ(mm, (std::vector<std::string>{"0", "10", "20", "30", "40", "50", "60"}));
}

// --- Limit lines against the published standards --------------------------

// Reads the limit lines back from a chart drawn very large (so truncation
// costs nothing), as velocities at a frequency.
class DrawnLimits {
public:
    // The chart is drawn on a 1,000,000-pixel square at the origin, so truncating to whole pixels
    // costs under a millionth of an axis. Only DIN is mapped linearly, as its chart is.
    DrawnLimits(GraphsFunctions& kit, int criterion, const Range& range) : range_(range)
    {
        SvgRecord svg(kSize, kSize);
        float table[7][3] = {};
        int scales[7] = {};
        kit.PreventionCrit(0, 0, kSize, kSize, criterion, table, scales, 9, svg.dc());
        linear_ = criterion == CRIT_DIN_4150;
        lines_ = OfWidth(svg.Lines(), 4);
    }

    // The drawn velocity nearest to `reference` among the lines that cross f.
    double Nearest(double f, double reference) const
    {
        // Nearest maps f to x, interpolates every sloping line that spans x, and maps each y back
        // to a velocity. When several curves cross f, as UNE's three groups do, the one closest to
        // `reference` wins, so the caller picks a curve by its expected value. If no line spans x,
        // the result stays at -1.
        const double x = ToX(f);
        double best = -1.0;
        for (const SvgLine& l : lines_) {
            const double lo = std::min(l.x1, l.x2), hi = std::max(l.x1, l.x2);
            // Vertical steps are skipped: they would divide by zero, and they hold no single
            // velocity at f.
            if (x < lo || x > hi || l.x1 == l.x2)
                continue;
            const double y = l.y1 + (l.y2 - l.y1) * (x - l.x1) / (l.x2 - l.x1);
            const double v = ToV(y);
            // A negative best means nothing has been found yet; drawn velocities are always
            // positive on these axes.
            if (best < 0 || std::fabs(v - reference) < std::fabs(best - reference))
                best = v;
        }
        return best;
    }

private:
    static constexpr int kSize = 1000000;
    double ToX(double f) const
    {
        // The inverse of the chart's own frequency mapping, with the pixel origin at 0: linear for
        // DIN and logarithmic for the others.
        if (linear_)
            return (f - range_.fmin) * kSize / (range_.fmax - range_.fmin);
        return (std::log(f) - std::log(range_.fmin)) * kSize / (std::log(range_.fmax) - std::log(range_.fmin));
    }
    double ToV(double y) const
    {
        // Screen y grows downward, so `share` is measured up from the bottom edge. For example, y
        // = 500000 gives share 0.5, which on UNE's 1 to 200 axis is sqrt(200), about 14.1 mm/s.
        const double share = (kSize - y) / kSize;
        if (linear_)
            return range_.vmin + share * (range_.vmax - range_.vmin);
        return std::exp(std::log(range_.vmin) + share * (std::log(range_.vmax) - std::log(range_.vmin)));
    }

    Range range_;
    bool linear_ = false;
    std::vector<SvgLine> lines_;
};

using published::Din;
using published::Nbr;
using published::Une;
using published::Usbm;

// BS 7385-2 Table 1; its figure draws line 2 straight on log-log axes
// between 15 mm/s at 4 Hz, 20 at 15 Hz and 50 at 40 Hz.
double BsLine2(double f)
{
    // Power-law interpolation, which draws straight on log-log axes. At 8 Hz the exponent is
    // ln(20/15) / ln(15/4), about 0.218, so v = 15 × 2^0.218, about 17.4 mm/s.
    auto between = [f](double f1, double v1, double f2, double v2) {
        return v1 * std::pow(f / f1, std::log(v2 / v1) / std::log(f2 / f1));
    };
    if (f <= 15)
        return between(4, 15, 15, 20);
    if (f <= 40)
        return between(15, 20, 40, 50);
    return 50;
}

TEST_F(CriteriaChartTest, LimitLinesAgainstThePublishedStandards)
{
    struct Case {
        const char* what;
        int criterion;
        Range range;
        std::function<double(double)> published;
        std::vector<double> frequencies;
        // The bounds are asymmetric, because the charts are allowed to lie above the standard by
        // more than they may fall below it.
        double lowest, highest;   // allowed departure of the drawn line, as a fraction
    };
    // 14.9 and 15 straddle the 15 Hz breakpoint, and 75 Hz is the other, so both sides of each
    // knee are checked.
    const std::vector<double> une = {2, 8, 14.9, 15, 20, 40, 60, 75, 100, 200};
    const std::vector<Case> cases = {
        {"DIN line 1", CRIT_DIN_4150, {0, 120, 0, 60}, [](double f) { return Din(1, f); },
         {1, 10, 30, 50, 75, 100, 120}, -0.002, 0.002},
        {"DIN line 2", CRIT_DIN_4150, {0, 120, 0, 60}, [](double f) { return Din(2, f); },
         {1, 10, 30, 50, 75, 100, 120}, -0.002, 0.002},
        {"DIN line 3", CRIT_DIN_4150, {0, 120, 0, 60}, [](double f) { return Din(3, f); },
         {1, 10, 30, 50, 75, 100, 120}, -0.002, 0.002},
        {"UNE group I", CRIT_UNE_22381, {2, 200, 1, 200}, [](double f) { return Une(1, f); },
         une, -0.001, 0.002},
        {"UNE group II", CRIT_UNE_22381, {2, 200, 1, 200}, [](double f) { return Une(2, f); },
         une, -0.001, 0.006},
        // Departs: 4 mm/s at 15 Hz against 2 pi 15 Hz 0.042 mm.
        {"UNE group III", CRIT_UNE_22381, {2, 200, 1, 200}, [](double f) { return Une(3, f); },
         une, -0.001, 0.011},
        {"USBM plaster", CRIT_USBM, {1, 100, 0.1, 4}, [](double f) { return Usbm(0.5, f); },
         {1, 2, 3, 6, 9, 12, 20, 30, 40, 60, 100}, -0.006, 0.009},
        {"USBM drywall", CRIT_USBM, {1, 100, 0.1, 4}, [](double f) { return Usbm(0.75, f); },
         {1, 2, 3, 4, 6, 10, 14, 20, 30, 40, 60, 100}, -0.006, 0.009},
        // Departs: straight on log-log axes where the standard rises linearly.
        {"NBR 9653", CRIT_NBR_9653, {2, 250, 1, 100}, Nbr, {4, 6, 8, 10, 15, 20, 24, 30, 40, 100, 250},
         -0.001, 0.038},
        {"BS 7385 line 1", CRIT_BS_7385, {4, 250, 1, 100}, [](double) { return 50.0; },
         {4, 10, 100, 250}, -0.001, 0.001},
        {"BS 7385 line 2", CRIT_BS_7385, {4, 250, 1, 100}, BsLine2, {4, 8, 15, 25, 40}, -0.001, 0.001},
    };
    for (const Case& c : cases) {
        // One large drawing per case; Nearest then reads it at each frequency.
        const DrawnLimits drawn(kit, c.criterion, c.range);
        for (double f : c.frequencies) {
            const double reference = c.published(f);
            // Departure as a fraction: a drawn 20.2 against a published 20 gives 0.01. When no
            // line spans f, Nearest returns -1 and the departure is below -1, so that case fails
            // the lower bound rather than passing.
            const double departure = drawn.Nearest(f, reference) / reference - 1.0;
            EXPECT_GE(departure, c.lowest) << c.what << " at " << f << " Hz";
            EXPECT_LE(departure, c.highest) << c.what << " at " << f << " Hz";
        }
    }
    // The two departures the charts keep, where they are largest.
    const DrawnLimits nbr(kit, CRIT_NBR_9653, {2, 250, 1, 100});
    // Pins the largest NBR departure, at 8 Hz, at 3.7 % ± 0.1 %, inside the 0.038 bound above.
    EXPECT_NEAR(nbr.Nearest(8, Nbr(8)) / Nbr(8) - 1.0, 0.037, 0.001);
    const DrawnLimits une3(kit, CRIT_UNE_22381, {2, 200, 1, 200});
    // UNE group III at 40 Hz lies about 1.05 % above the standard, inside its 0.011 bound.
    EXPECT_NEAR(une3.Nearest(40, Une(3, 40)) / Une(3, 40) - 1.0, 0.0105, 0.001);
}

// --- Measured points -------------------------------------------------------

TEST_F(CriteriaChartTest, OneMarkerPerRowAtItsPeakAndFrequency)
{
    const Range une{2, 200, 1, 200};
    SvgRecord svg;
    // Each row is velocity, frequency, axis. The vertical axis plots as a circle, longitudinal as
    // a cross and transverse as a square, each in its own colour.
    float table[7][3] = {
        {10, 20, AXIS_VERTICAL}, {5, 50, AXIS_LONGITUDINAL}, {30, 8, AXIS_TRANSVERSE},
        {300, 5, AXIS_VERTICAL},   // above the top: on the top edge
        {7, 0, AXIS_VERTICAL},     // 0 Hz: on the left edge
        {0.0001f, 20, AXIS_VERTICAL},   // no point
        {0, 20, AXIS_VERTICAL},
    };
    int scales[7] = {};
    kit.PreventionCrit(X0, Y0, W, H, CRIT_UNE_22381, table, scales, 9, svg.dc());
    // Only the three vertical rows with a positive velocity give circles. The last two vertical
    // rows draw nothing, though they share the axis.
    const auto circles = svg.OfKind("ellipse");
    ASSERT_EQ(circles.size(), 3u);
    // The clamped rows land on the frame: 300 mm/s is above the 200 top and goes to Y0, and 0 Hz
    // goes to X0.
    const wxPoint expected[] = {{LogX(une, 20), LogY(une, 10)},
                                {LogX(une, 5), Y0},
                                {X0, LogY(une, 7)}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(circles[i].Num("cx"), expected[i].x, 1) << i;
        EXPECT_NEAR(circles[i].Num("cy"), expected[i].y, 1) << i;
        EXPECT_EQ(circles[i].Num("rx"), 9);
        EXPECT_EQ(circles[i].Pen("stroke"), Hex(m_Conf_Colors[COLOUR_LINE2]));
    }
    const auto markers = OfWidth(svg.Lines(), 3);
    ASSERT_EQ(markers.size(), 2u + 4u);   // a cross and a square
    // The cross is centred on its point, so the midpoint of its first stroke gives the plotted
    // position.
    EXPECT_NEAR((markers[0].x1 + markers[0].x2) / 2.0, LogX(une, 50), 1);
    EXPECT_NEAR((markers[0].y1 + markers[0].y2) / 2.0, LogY(une, 5), 1);
    EXPECT_EQ(markers[0].colour, Hex(m_Conf_Colors[COLOUR_LINE3]));
    EXPECT_NEAR(markers[2].y1 - 9, LogY(une, 30), 1);   // the square's bottom edge
    EXPECT_EQ(markers[2].colour, Hex(m_Conf_Colors[COLOUR_LINE4]));
}

TEST_F(CriteriaChartTest, VelocitiesAreConvertedToTheChartsUnit)
{
    struct Case {
        const char* what;
        int transducer;
        int criterion;
        float velocity;
        float plotted;
    } cases[] = {
        {"imperial on UNE", TRANS_GEOPHONE_8HZ_IMPERIAL, CRIT_UNE_22381, 0.5f, 12.7f},
        {"imperial on NBR", TRANS_GEOPHONE_4_5HZ_IMPERIAL, CRIT_NBR_9653, 0.5f, 12.7f},
        {"imperial on DIN", TRANS_GEOPHONE_8HZ_IMPERIAL, CRIT_DIN_4150, 0.5f, 12.7f},
        {"metric on USBM", TRANS_GEOPHONE_8HZ, CRIT_USBM, 12.7f, 0.5f},
        {"imperial on USBM", TRANS_GEOPHONE_8HZ_IMPERIAL, CRIT_USBM, 0.5f, 0.5f},
        {"metric on SNI", TRANS_GEOPHONE_8HZ, CRIT_SNI_7571, 12.7f, 12.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only channel 1 is set imperial. That is enough to make the whole recording imperial, so
        // both table rows convert.
        m_SISTransType[1] = c.transducer;   // one imperial channel makes the recording imperial
        // Either direction scales by 25.4: 0.5 in/s becomes 12.7 mm/s on metric charts, and 12.7
        // mm/s becomes 0.5 in/s on USBM's in/s chart. SNI keeps metric values, and USBM keeps
        // imperial ones.
        float table[7][3] = {{c.velocity, 20, AXIS_VERTICAL}, {c.velocity, 30, AXIS_VERTICAL}};
        int scales[7] = {};
        SvgRecord svg;
        kit.PreventionCrit(X0, Y0, W, H, c.criterion, table, scales, 9, svg.dc());
        // The conversion is written back into the caller's table, which holds the plotted values
        // after the call.
        EXPECT_NEAR(table[0][0], c.plotted, 1e-5);
        EXPECT_NEAR(table[1][0], c.plotted, 1e-5);
        EXPECT_EQ(svg.OfKind("ellipse").size(), 2u);
    }
}

TEST_F(CriteriaChartTest, CriteriaOutsideTheTableDrawOnlyTheFrame)
{
    // 0 and 12 lie just outside the table of charts; -1 and 1000 lie far outside it. All four give
    // the same lone frame.
    for (int criterion : {0, 12, -1, 1000}) {
        SvgRecord svg;
        float table[7][3] = {{10, 20, 0}};
        int scales[7] = {};
        kit.PreventionCrit(X0, Y0, W, H, criterion, table, scales, 9, svg.dc());
        const auto items = svg.Items();
        // Even a table row that would plot on a real chart adds nothing: the frame rect, black
        // with a transparent fill, is the only item.
        ASSERT_EQ(items.size(), 1u) << criterion;
        EXPECT_EQ(items[0].kind, "rect");
        EXPECT_EQ(items[0].Num("x"), X0);
        EXPECT_EQ(items[0].Num("y"), Y0);
        EXPECT_EQ(items[0].Num("height"), H);
        EXPECT_EQ(items[0].Pen("stroke"), "#000000");
        EXPECT_EQ(items[0].Pen("fill-opacity"), "0.0");
    }
}

// --- Weighted lists and vector sums -----------------------------------------

class CriteriaListTest : public CriteriaChartTest {
protected:
    // Geophones on channels 1-3 with sines of 5, 60 and 2 Hz, a microphone on 4.
    void LoadRecord(int seconds)
    {
        m_SISTime = seconds;
        m_SISsps = 1024;
        m_SISNumCh = 4;
        m_SISTransType[3] = TRANS_MICROPHONE;
        const double hz[] = {5, 60, 2};
        const double amplitude[] = {4, 10, 3};
        // One second is 1024 samples. Channels 0 to 2 get sines of amplitude 4, 10 and 3; the
        // microphone on channel 3 is a constant 1.
        for (int k = 0; k < seconds * 1024; ++k) {
            for (int c = 0; c < 3; ++c)
                m_Trans[k][c] = static_cast<float>(amplitude[c] * std::sin(kTwoPi * hz[c] * k / 1024.0));
            m_Trans[k][3] = 1.0f;
        }
        // The recorded peaks are set to the sine amplitudes, matching what the samples reach.
        for (int c = 0; c < 3; ++c)
            m_SISPeak[c] = static_cast<float>(amplitude[c]);
        m_SISPeak[3] = 1.0f;
    }

    std::vector<SvgItem> ListLines(SvgRecord& svg)
    {
        std::vector<SvgItem> lines;
        // `rfind` at position 0 is a prefix test, so only the per-channel result lines are kept.
        for (const SvgItem& t : svg.Texts())
            if (t.text.rfind("Channel ", 0) == 0)
                lines.push_back(t);
        return lines;
    }
};

TEST_F(CriteriaListTest, FrenchWeightingListsTheWeightedPeakOfEachVelocityChannel)
{
    LoadRecord(4);
    m_Conf_Criteria = CRIT_FRENCH_WEIGHTING;
    // Marks the second channel, index 1, as over range.
    m_SISOverRange[1] = true;
    SvgRecord svg;
    float table[7][3] = {};
    // Pre-filled with -5, so any slot the call does not write stays visibly untouched.
    int scales[7] = {-5, -5, -5, -5, -5, -5, -5};
    kit.PreventionCrit(1300, 2200, 650, 600, CRIT_FRENCH_WEIGHTING, table, scales, 5, svg.dc());
    const auto lines = ListLines(svg);
    ASSERT_EQ(lines.size(), 3u);
    // 5 Hz is kept, 2 Hz multiplied by 2.5; an over-range channel shows no value.
    EXPECT_EQ(lines[0].text, "Channel 1:  4.00 mm/s");
    EXPECT_EQ(lines[1].text, "Channel 2:  OvR!");
    // 7.50 is channel 3's peak of 3 multiplied by 2.5.
    EXPECT_EQ(lines[2].text, "Channel 3:  7.50 mm/s");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i].Num("x"), 1300 + 650 / 3);
    EXPECT_EQ(lines[1].Num("y") - lines[0].Num("y"), 43);
    EXPECT_EQ(lines[2].Num("y") - lines[1].Num("y"), 43);
    // Full scales of the recorded peaks: 10 for every geophone, the
    // microphone its own.
    EXPECT_EQ(scales[0], 10);
    EXPECT_EQ(scales[2], 10);
    EXPECT_EQ(scales[4], -5);   // beyond the record: not written
    std::vector<std::string> titles;
    // Everything but the channel lines are the two title lines, compared with entities undone.
    for (const SvgItem& t : svg.Texts())
        if (t.text.rfind("Channel", 0) != 0)
            titles.push_back(Plain(t));
    EXPECT_EQ(titles, (std::vector<std::string>{"Valeurs pondérées",
                                                "(Selon l'arrêté du 22 Septembre 1994)"}));
}

TEST_F(CriteriaListTest, WeightedScalesCountWhenTheWeightedCurveIsShown)
{
    LoadRecord(4);
    m_Conf_Criteria = CRIT_FRENCH_WEIGHTING;
    m_SISPeak[1] = 1.0f;   // recorded peaks 4, 1, 3: a full scale of 4
    for (bool shown : {false, true}) {
        // With the weighted curve hidden, the scales come from the recorded peaks, 4, 1 and 3,
        // giving 4. With it shown, the weighted peaks count too.
        m_Conf_ShowMath = shown;
        SvgRecord svg;
        float table[7][3] = {};
        int scales[7] = {};
        kit.PreventionCrit(1300, 2200, 650, 600, CRIT_FRENCH_WEIGHTING, table, scales, 5, svg.dc());
        // Weighted 4, 5 and 7.5 mm/s share a full scale of 8.
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(scales[c], shown ? 8 : 4) << c << " shown " << shown;
        // The microphone's own scale of 1 is unaffected either way.
        EXPECT_EQ(scales[3], 1);
    }
}

TEST_F(CriteriaListTest, ARecordTheWeightingCannotHandleShowsDashes)
{
    LoadRecord(3);   // three seconds: no power of two
    // A value far from every recorded peak: scales equal to the recorded ones below show that
    // these weighted peaks were not taken.
    for (int c = 0; c < kMaxChannels; ++c)
        m_MATHPeak[c] = 777.0f;
    m_Conf_Criteria = CRIT_DIN_ANNEX_E_LINE2;
    m_Conf_ShowMath = true;
    SvgRecord svg;
    float table[7][3] = {};
    int scales[7] = {};
    kit.PreventionCrit(X0, Y0, W, H, CRIT_DIN_ANNEX_E_LINE2, table, scales, 9, svg.dc());
    const auto lines = ListLines(svg);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Channel 1:  -");
    EXPECT_EQ(lines[2].text, "Channel 3:  -");
    EXPECT_EQ(lines[1].Num("y") - lines[0].Num("y"), 100);
    // The full scales are those of the recorded peaks.
    int recorded[7] = {};
    // The expected scales come from the same scale routine, applied to the recorded peaks and
    // decimals.
    Functions().GetSISScale(m_SISPeak, recorded, m_SISNumDecimals);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(scales[c], recorded[c]) << c;
    std::vector<std::string> titles;
    for (const SvgItem& t : svg.Texts())
        if (t.text.rfind("Channel", 0) != 0)
            titles.push_back(Plain(t));
    EXPECT_EQ(titles, (std::vector<std::string>{"DIN 4150-3 Annex E", "Gebäude art nach Zeile: 2"}));
}

TEST_F(CriteriaListTest, VectorSumsOfBothGroups)
{
    // Six channels form two groups of three, one vector sum each.
    m_SISNumCh = 6;
    const float peaks[] = {3, 4, 12, 1, 2, 2};
    std::copy(peaks, peaks + 6, m_SISPeak);
    m_SISVSum1 = 12.5f;
    m_SISVtime1 = 250.25f;
    m_SISVSum2 = 2.75f;
    m_SISVtime2 = 1000.0f;
    // Channel index 4 lies in the second group, so both of that group's values show OvR!, while
    // its time still prints.
    m_SISOverRange[4] = true;
    SvgRecord svg;
    // This criterion reads neither the table nor the scales, so both may be null.
    kit.PreventionCrit(1300, 2200, 650, 600, CRIT_NP_2074, nullptr, nullptr, 5, svg.dc());
    const auto texts = svg.Texts();
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0].text, "Norma NP-2074");
    // Computed from the recorded peaks of the first group: sqrt(9 + 16 + 144) = 13.
    EXPECT_EQ(texts[1].text, "Vr = (Vv² + Vl² + Vt²)^0.5 = 13.00 mm/s");
    EXPECT_EQ(texts[2].text, "Vr = (Vv(t)² + Vl(t)² + Vt(t)²)^0.5 = 12.50 mm/s");
    EXPECT_EQ(texts[3].text, " t = 250.2 ms");
    EXPECT_EQ(texts[4].text, "Vr = (Vv² + Vl² + Vt²)^0.5 = OvR!");
    EXPECT_EQ(texts[5].text, "Vr = (Vv(t)² + Vl(t)² + Vt(t)²)^0.5 = OvR!");
    EXPECT_EQ(texts[6].text, " t = 1000.0 ms");
    // The lines step down by 75 pixels each, within a pixel.
    for (int i = 2; i < 7; ++i)
        EXPECT_NEAR(texts[i].Num("y") - texts[i - 1].Num("y"), 75, 1) << i;

    SvgRecord one;
    // A negative second sum drops that group's three lines, leaving the title and three lines.
    m_SISVSum2 = -1.0f;
    kit.PreventionCrit(1300, 2200, 650, 600, CRIT_NP_2074, nullptr, nullptr, 5, one.dc());
    EXPECT_EQ(one.Texts().size(), 4u);
    SvgRecord none;
    // A zero first sum, with the second already negative, leaves the title alone.
    m_SISVSum1 = 0.0f;
    kit.PreventionCrit(1300, 2200, 650, 600, CRIT_NP_2074, nullptr, nullptr, 5, none.dc());
    EXPECT_EQ(none.Texts().size(), 1u);
}

}  // namespace
