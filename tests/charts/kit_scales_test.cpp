// Chart grids, logarithmic axes, axis labels and the channel legend.
#include "tests/charts/kit_fixture.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Sorts the lines an SvgRecord captured by pen, so each test can check one layer of a drawn grid
// at a time.
class ScalesTest : public KitTest {
protected:
    // Lines of one pen, as sorted sets of their fixed coordinate.
    struct Grid {
        std::set<int> horizontal;   // y of lines across
        std::set<int> vertical;     // x of lines down
        // Counts every matching line, including lines that are neither level nor upright and
        // duplicates that the sets collapse; comparing it with the set sizes shows that nothing
        // was drawn twice.
        int count = 0;
    };

    // Keeps only lines with the given colour string and pen width; a line whose y ends match
    // counts as horizontal, and one whose x ends match counts as vertical.
    static Grid Select(const std::vector<SvgLine>& lines, const std::string& colour, int width)
    {
        Grid grid;
        for (const SvgLine& l : lines) {
            if (l.colour != colour || l.width != width)
                continue;
            ++grid.count;
            if (l.y1 == l.y2)
                grid.horizontal.insert(l.y1);
            else if (l.x1 == l.x2)
                grid.vertical.insert(l.x1);
        }
        return grid;
    }

    // The range includes both ends: Every(0, 580, 20) gives 0, 20, ..., 580, thirty values. The
    // step must be positive or the loop never ends.
    static std::set<int> Every(int from, int to, int step)
    {
        std::set<int> values;
        for (int v = from; v <= to; v += step)
            values.insert(v);
        return values;
    }

    // Middle of a text along x, from its start and measured length.
    static double MiddleX(const SvgItem& text)
    {
        // Uses the textLength attribute that the SVG record writes, so labels are checked by their
        // centre rather than their start.
        return text.Num("x") + text.Num("textLength") / 2;
    }

    const std::string lightGrey = Hex(wxColour("LIGHT GREY"));
    const std::string grey = Hex(wxColour("grey"));
    const std::string black = "#000000";
};

TEST_F(ScalesTest, BandedGridCutsEveryDivisionInTenWithEmphasisedBands)
{
    SvgRecord svg;
    // A 1000 by 600 area with 10 divisions across and 3 bands down, so divisions are 100 wide and
    // bands 200 high. The light-grey lines cut each division in ten (every 10 across) and each
    // band in ten (every 20 down).
    kit.PrintBackScale(0, 0, 1000, 600, 10, 3, true, false, svg.dc());
    EXPECT_EQ(svg.dc().GetPen().GetWidth(), 5);
    const auto lines = svg.Lines();

    const Grid fine = Select(lines, lightGrey, 1);
    EXPECT_EQ(fine.horizontal, Every(0, 580, 20));
    EXPECT_EQ(fine.vertical, Every(0, 990, 10));
    EXPECT_EQ(fine.count, 30 + 100);

    const Grid thin = Select(lines, black, 1);
    EXPECT_EQ(thin.horizontal, Every(0, 500, 100));   // half lines of the bands
    EXPECT_EQ(thin.vertical, Every(0, 900, 100));     // divisions across
    EXPECT_EQ(thin.count, 6 + 10);

    const Grid bands = Select(lines, black, 3);
    EXPECT_EQ(bands.horizontal, Every(0, 400, 200));
    EXPECT_TRUE(bands.vertical.empty());

    const Grid border = Select(lines, black, 5);
    EXPECT_EQ(border.count, 4);
    EXPECT_EQ(border.horizontal, (std::set<int>{0, 600}));
    EXPECT_EQ(border.vertical, (std::set<int>{0, 1000}));
}

TEST_F(ScalesTest, GridWithoutBandsEmphasisesTheDivisionsAcross)
{
    SvgRecord svg;
    // With the banded flag false, thin upright lines halve each division (every 50), thin level
    // lines mark the band edges, and only the division lines across get the 3-wide pen.
    kit.PrintBackScale(0, 0, 1000, 600, 10, 3, false, false, svg.dc());
    const auto lines = svg.Lines();
    const Grid thin = Select(lines, black, 1);
    EXPECT_EQ(thin.vertical, Every(0, 950, 50));
    EXPECT_EQ(thin.horizontal, Every(0, 400, 200));
    const Grid wide = Select(lines, black, 3);
    EXPECT_EQ(wide.vertical, Every(0, 900, 100));
    EXPECT_TRUE(wide.horizontal.empty());
}

TEST_F(ScalesTest, ZeroDivisionsDrawOnlyTheOtherLinesAndTheBorder)
{
    struct Case {
        int across, down;
        bool anyVertical, anyHorizontal;
    } cases[] = {{0, 4, false, true}, {5, 0, true, false}, {0, 0, false, false},
                 {-3, -1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.across << " x " << c.down);
        SvgRecord svg;
        kit.PrintBackScale(100, 200, 800, 400, c.across, c.down, true, true, svg.dc());
        int vertical = 0, horizontal = 0, border = 0;
        for (const SvgLine& l : svg.Lines()) {
            // Width 5 marks a border line; every other line counts as vertical when its x ends
            // match and as horizontal otherwise.
            if (l.width == 5) {
                ++border;
                continue;
            }
            (l.x1 == l.x2 ? vertical : horizontal)++;
        }
        EXPECT_EQ(border, 4);
        EXPECT_EQ(vertical > 0, c.anyVertical);
        EXPECT_EQ(horizontal > 0, c.anyHorizontal);
    }
}

TEST_F(ScalesTest, BandLabelsNameTheShownChannelsInOrder)
{
    // Labels number each channel as its index plus one and name the axis by the index modulo 3 (0
    // Vertical, 1 Longitude, 2 Transverse), so index 4 reads Longitude and index 6 reads Vertical.
    // Shown channels fill the bands from the top in index order.
    struct Case {
        std::vector<int> shown;   // channel indexes flagged
        int bands;
        std::vector<std::string> labels;
    } cases[] = {
        {{0, 1, 2}, 3, {"Channel: 1 Vertical", "Channel: 2 Longitude", "Channel: 3 Transverse"}},
        {{0, 2, 4}, 3, {"Channel: 1 Vertical", "Channel: 3 Transverse", "Channel: 5 Longitude"}},
        {{6}, 1, {"Channel: 7 Vertical"}},
        // More bands than shown channels: the extra bands stay unlabelled.
        {{1, 5}, 4, {"Channel: 2 Longitude", "Channel: 6 Transverse"}},
        {{}, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bands << " bands");
        // m_IsChShow is shared fixture state, so each case clears every flag before setting its
        // own.
        std::fill(std::begin(m_IsChShow), std::end(m_IsChShow), false);
        for (int channel : c.shown)
            m_IsChShow[channel] = true;
        // Cleared first, so the check after the call proves that PrintBackScale set bold itself
        // and left it set.
        m_TxtBold = false;
        SvgRecord svg;
        kit.PrintBackScale(0, 0, 1000, 600, 10, c.bands, true, true, svg.dc());
        const auto texts = svg.Texts();
        ASSERT_EQ(texts.size(), c.labels.size());
        for (std::size_t j = 0; j < texts.size(); ++j) {
            EXPECT_EQ(texts[j].text, c.labels[j]);
            EXPECT_EQ(texts[j].Num("x"), 20);
            EXPECT_EQ(texts[j].Font("font-weight"), "700");
        }
        // PrintBackScale leaves its text height of 15 in the shared m_TxtHeight.
        EXPECT_EQ(m_TxtHeight, 15);
        EXPECT_TRUE(m_TxtBold);
    }
}

TEST_F(ScalesTest, BandLabelsStandAQuarterTextBelowEachBandTop)
{
    SvgRecord svg;
    kit.PrintBackScale(0, 0, 1000, 600, 10, 3, true, true, svg.dc());
    const auto texts = svg.Texts();
    ASSERT_EQ(texts.size(), 3u);
    SvgRecord measure;
    kit.SetText(measure.dc());
    wxCoord w = 0, h = 0, descent = 0;
    measure.dc().GetTextExtent(wxString::FromUTF8(texts[0].text), &w, &h, &descent);
    // SVG text y is the baseline; subtracting the ascent (height less descent) gives the top that
    // the test compares.
    const int ascent = h - descent;
    // The band tops 0, 200 and 400 plus 3, which is a quarter of the 15-unit text height with the
    // fraction dropped.
    const int tops[] = {3, 203, 403};
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(static_cast<int>(texts[j].Num("y")) - ascent, tops[j]);
}

// One log-axis case: the range, the labels in drawing order, the value of the rightmost grid line,
// and how many grid lines appear.
struct LogCase {
    float from, to;
    std::vector<std::string> labels;
    int lastLine;   // value of the last grid line
    int lines;      // grid lines drawn
};

TEST_F(ScalesTest, LogAxisAlongXLabelsDecadesAndEnds)
{
    // Labels fall on decades; in these cases they also fall on a lower end that is not a decade
    // (2, 4) and on an upper end of 200, but upper ends of 250, 256 and 512 get no label.
    const LogCase cases[] = {
        {1, 100, {"1Hz", "10Hz", "100Hz"}, 90, 17},
        {1, 256, {"1Hz", "10Hz", "100Hz"}, 200, 19},
        {1, 512, {"1Hz", "10Hz", "100Hz"}, 500, 22},
        {1, 200, {"1Hz", "10Hz", "100Hz", "200Hz"}, 100, 18},
        {2, 200, {"2Hz", "10Hz", "100Hz", "200Hz"}, 100, 17},
        {2, 250, {"2Hz", "10Hz", "100Hz"}, 200, 18},
        {4, 250, {"4Hz", "10Hz", "100Hz"}, 200, 16},
    };
    const int x = 300, y = 400, w = 1000, h = 500;
    for (const LogCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        SvgRecord svg;
        kit.PrintLogBackScale(x, y, w, h, c.from, c.to, false, true, "Hz", svg.dc());
        std::vector<std::string> labels;
        for (const SvgItem& t : svg.Texts())
            labels.push_back(t.text);
        EXPECT_EQ(labels, c.labels);

        const auto lines = svg.Lines();
        EXPECT_EQ(static_cast<int>(lines.size()), c.lines);
        int lastX = -1;
        for (const SvgLine& l : lines) {
            // Every grid line is upright, spans the full height from y to y + h, and uses a 1-wide
            // grey pen.
            EXPECT_EQ(l.x1, l.x2);
            EXPECT_EQ(l.y1, y);
            EXPECT_EQ(l.y2, y + h);
            EXPECT_EQ(l.colour, grey);
            EXPECT_EQ(l.width, 1);
            lastX = std::max(lastX, l.x1);
        }
        // Gives the share of the width at which the last line falls on a log scale. From 1 to 100,
        // the line at 90 gives ln 90 / ln 100, about 0.977, so x is about 300 + 977 = 1277.
        const double f = std::log(double(c.lastLine) / c.from) / std::log(double(c.to) / c.from);
        EXPECT_NEAR(lastX, x + w * f, 1.0);
    }
}

TEST_F(ScalesTest, LogAxisLabelsSitUnderTheirValues)
{
    SvgRecord svg;
    kit.PrintLogBackScale(300, 400, 1000, 500, 1, 100, false, true, "Hz", svg.dc());
    const auto texts = svg.Texts();
    ASSERT_EQ(texts.size(), 3u);
    // 1 at the left edge, 10 in the middle, 100 at the right edge.
    EXPECT_NEAR(MiddleX(texts[0]), 300, 1.0);
    EXPECT_NEAR(MiddleX(texts[1]), 800, 1.0);
    EXPECT_NEAR(MiddleX(texts[2]), 1300, 1.0);
    // A text height of 25 for a width of 1000 fits the cases below, where the height is the width
    // divided by 40 with a floor of 15.
    EXPECT_EQ(m_TxtHeight, 25);
}

TEST_F(ScalesTest, LogValueAxisRunsUpWithLabelsLeftOfTheChart)
{
    SvgRecord svg;
    kit.PrintLogBackScale(500, 400, 1000, 800, 0.1f, 4.0f, true, true, "", svg.dc());
    std::vector<std::string> labels;
    for (const SvgItem& t : svg.Texts()) {
        labels.push_back(t.text);
        // Labels of the upright axis are centred one text height left of the chart's left edge at
        // 500.
        EXPECT_NEAR(MiddleX(t), 500 - m_TxtHeight, 1.0);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"0.1", "1", "4"}));
    std::set<int> ys;
    for (const SvgLine& l : svg.Lines()) {
        EXPECT_EQ(l.y1, l.y2);
        EXPECT_EQ(l.x1, 500);
        EXPECT_EQ(l.x2, 1500);
        ys.insert(l.y1);
    }
    // 0.2 ... 0.9, 1, 2, 3: the value 1 lies ln 10 / ln 40 up the chart.
    EXPECT_EQ(ys.size(), 11u);
    // Worked through: ln 10 / ln 40 is about 0.624, and 800 times that is about 499.3, so the line
    // sits at 1200 - 499.3 = 700.7, truncated to 700.
    const int yOfOne = static_cast<int>(400 + 800 - 800 * (std::log(10.0) / std::log(40.0)));
    EXPECT_EQ(ys.count(yOfOne), 1u);
    EXPECT_LT(*ys.begin(), 1200);
    EXPECT_GT(*ys.begin(), 400);
}

TEST_F(ScalesTest, LogAxisTextHeightFollowsTheWidth)
{
    // The listed heights follow the width divided by 40, never below 15: 599 and 600 give 15, 640
    // gives 16, and 1400 gives 35.
    struct Case {
        int width, height;
    } cases[] = {{300, 15}, {599, 15}, {600, 15}, {640, 16}, {800, 20}, {1400, 35}};
    for (const Case& c : cases) {
        SvgRecord svg;
        kit.PrintLogBackScale(0, 0, c.width, 300, 2, 200, true, true, "", svg.dc());
        EXPECT_EQ(m_TxtHeight, c.height) << "width " << c.width;
    }
}

TEST_F(ScalesTest, LogAxisWithoutALogarithmicRangeDrawsNothing)
{
    // Zero, negative, equal, reversed, NaN and infinite ends each leave the record completely
    // empty, with no lines and no labels.
    const float ranges[][2] = {{0, 100}, {-1, 10}, {10, 10}, {100, 1}, {NAN, 10}, {1, INFINITY}};
    for (const auto& r : ranges) {
        SCOPED_TRACE(testing::Message() << r[0] << " to " << r[1]);
        SvgRecord svg;
        kit.PrintLogBackScale(0, 0, 800, 300, r[0], r[1], false, true, "", svg.dc());
        EXPECT_TRUE(svg.Items().empty());
    }
}

TEST_F(ScalesTest, LogAxisFromATinyMinimumStillEnds)
{
    SvgRecord svg;
    // A range of thirteen decades must finish drawing; both the end 1e-7 and the decade 0.001 read
    // 0.00.
    kit.PrintLogBackScale(0, 0, 800, 300, 1e-7f, 1e6f, false, true, "", svg.dc());
    const auto texts = svg.Texts();
    ASSERT_GT(texts.size(), 5u);
    EXPECT_EQ(texts.front().text, "0.00");
    EXPECT_EQ(texts[1].text, "0.00");   // the decade 0.001
}

// Label tops, from the baselines the record keeps.
std::vector<int> Tops(SvgRecord& svg, GraphsFunctions& kit)
{
    SvgRecord measure;
    kit.SetText(measure.dc());
    std::vector<int> tops;
    for (const SvgItem& t : svg.Texts()) {
        wxCoord w = 0, h = 0, descent = 0;
        measure.dc().GetTextExtent(wxString::FromUTF8(t.text), &w, &h, &descent);
        tops.push_back(static_cast<int>(t.Num("y")) - (h - descent));
    }
    return tops;
}

TEST_F(ScalesTest, VerticalLabelsAreAnchoredAtTheFirstValue)
{
    // Labels run up the page from the smallest value, starting at the larger of y and y + height
    // and climbing by the height over steps, truncated: 301 / 2 is 150, so the tops are 801, 651
    // and 501.
    struct Case {
        int y, height, first, last, steps;
        const char* unit;
        std::vector<std::string> labels;
        std::vector<int> tops;
    } cases[] = {
        // Rising values up a chart: a negative height.
        {1000, -600, 0, 60, 6, "", {"0", "10", "20", "30", "40", "50", "60"},
         {1000, 900, 800, 700, 600, 500, 400}},
        // Falling values: anchored at the bottom, y + height.
        {500, 301, 75, 25, 2, " mm/s", {"25 mm/s", "50 mm/s", "75 mm/s"}, {801, 651, 501}},
        {200, 400, 10, -10, 4, "", {"-10", "-5", "0", "5", "10"}, {600, 500, 400, 300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels.front());
        SvgRecord svg;
        kit.PrintScaleVert(120, c.y, c.height, c.first, c.last, c.steps, c.unit, svg.dc());
        std::vector<std::string> labels;
        for (const SvgItem& t : svg.Texts()) {
            labels.push_back(t.text);
            EXPECT_EQ(t.Num("x"), 120);
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(Tops(svg, kit), c.tops);
    }
}

TEST_F(ScalesTest, HorizontalLabelsAreCentredOnEqualSteps)
{
    SvgRecord svg;
    // The step of 700 / 8 = 87.5 truncates to 87, so the ninth label centres at 300 + 696 = 996,
    // not at 1000.
    kit.PrintScaleHor(300, 1000, 700, 0, 256, 8, "", svg.dc());
    const auto texts = svg.Texts();
    ASSERT_EQ(texts.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(texts[i].text, std::to_string(32 * i));
        EXPECT_NEAR(MiddleX(texts[i]), 300 + 87 * i, 1.0);
    }
}

TEST_F(ScalesTest, HorizontalLabelsTruncateTheStepAndAppendTheUnit)
{
    SvgRecord svg;
    // 100 / 3 truncates to 33, so the middle labels read 33 and 66, while the last one shows the
    // end value 100, not 99.
    kit.PrintScaleHor(0, 0, 900, 0, 100, 3, " Hz", svg.dc());
    std::vector<std::string> labels;
    for (const SvgItem& t : svg.Texts())
        labels.push_back(t.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"0 Hz", "33 Hz", "66 Hz", "100 Hz"}));
}

TEST_F(ScalesTest, NoStepsMeansNoLabels)
{
    SvgRecord svg;
    kit.PrintScaleHor(0, 0, 900, 0, 100, 0, "", svg.dc());
    kit.PrintScaleVert(0, 0, 900, 0, 100, 0, "", svg.dc());
    kit.PrintScaleVert(0, 0, 900, 0, 100, -2, "", svg.dc());
    EXPECT_TRUE(svg.Texts().empty());
}

TEST_F(ScalesTest, LegendPutsThreeLinesOverEachChannelColumn)
{
    // Set beforehand, so the checks show that PrintLegendHor draws at normal weight and leaves
    // m_TxtBold cleared.
    m_TxtBold = true;
    SvgRecord svg;
    // The three columns come from m_SISNumCh as the fixture leaves it; each column is 800 / 3 =
    // 266 wide, so the centres fall at 300 + 133 = 433, then at 699 and 965.
    kit.PrintLegendHor(300, 2000, 800, 99, svg.dc());
    const auto texts = svg.Texts();
    ASSERT_EQ(texts.size(), 9u);
    const int centres[] = {433, 699, 965};
    const char* axes[] = {"Vertical", "Longitude", "Transverse"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(texts[3 * i].text, "Channel " + std::to_string(i + 1));
        EXPECT_EQ(texts[3 * i + 1].text, "Geophone");
        EXPECT_EQ(texts[3 * i + 2].text, axes[i]);
        for (int line = 0; line < 3; ++line) {
            EXPECT_NEAR(MiddleX(texts[3 * i + line]), centres[i], 1.0);
            EXPECT_EQ(texts[3 * i + line].Font("font-weight"), "400");
        }
    }
    // The three lines step down by 20 page units.
    EXPECT_EQ(texts[2].Num("y") - texts[0].Num("y"), 40);
    EXPECT_EQ(m_TxtHeight, 25);
    EXPECT_FALSE(m_TxtBold);
}

TEST_F(ScalesTest, LegendColumnsComeFromTheRecordsChannelCountWithinSeven)
{
    // Counts of zero or below give no columns, and counts above seven are held at seven; each
    // column carries three texts.
    struct Case {
        int channels, columns;
    } cases[] = {{0, 0}, {-4, 0}, {1, 1}, {7, 7}, {120, 7}};
    for (const Case& c : cases) {
        m_SISNumCh = c.channels;
        SvgRecord svg;
        kit.PrintLegendHor(0, 0, 700, 0, svg.dc());
        EXPECT_EQ(static_cast<int>(svg.Texts().size()), 3 * c.columns) << c.channels;
    }
}

}  // namespace
