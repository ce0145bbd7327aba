// Waveform traces and spectrum curves.
#include "tests/charts/kit_fixture.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Rows in the shared table; enough that the row-per-position test gets two rows for each pixel of
// a 500-wide chart.
constexpr int kTraceRows = 1000;
// Shared by every test at file scope, so SetUp zeroes it; otherwise one test's values would show
// up in the next.
float table[kTraceRows][kMaxChannels];

class TracesTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        for (auto& row : table)
            std::fill(std::begin(row), std::end(row), 0.0f);
        // Every channel's full scale starts at 10, so a value of 10 reaches the edge of its band.
        std::fill(std::begin(scales), std::end(scales), 10);
    }

    // Writes rows 0 to rows - 1 of one channel; later rows keep the zero from SetUp.
    void Fill(int channel, int rows, float value)
    {
        for (int r = 0; r < rows; ++r)
            table[r][channel] = value;
    }

    int scales[kMaxChannels];
};

TEST_F(TracesTest, TimeAcrossStacksShownChannelsInBands)
{
    // Channels 1, 3 and 5 of seven shown; 1 at its full scale, 3 at minus
    // its full scale, 5 at zero; 2 and 4 hold values but are hidden.
    bool shown[kMaxChannels] = {true, false, true, false, true, false, false};
    // Three shown channels split 600 into bands of 200 with centres 200, 400 and 600. The gain is
    // 600 / 3 / 2 / 10 = 10, so 10 moves 100 up. Rows 0 to 3 fall at x = 50 + r * 600 / 4, which
    // gives 50, 200, 350 and 500.
    Fill(0, 4, 10);
    Fill(1, 4, 3);
    Fill(2, 4, -10);
    Fill(3, 4, 7);
    SvgRecord svg;
    kit.PrintWaveForm(table, 50, 100, 600, 600, shown, 7, 0, 4, scales, true, svg.dc());
    const std::vector<SvgLine> expected = {
        // band 0, centre 200: full scale reaches the band's top, y 100
        {50, 200, 50, 100, 0, ""}, {50, 100, 200, 100, 0, ""},
        {200, 100, 350, 100, 0, ""}, {350, 100, 500, 100, 0, ""},
        // band 1, centre 400: minus full scale reaches its bottom, y 500
        {50, 400, 50, 500, 0, ""}, {50, 500, 200, 500, 0, ""},
        {200, 500, 350, 500, 0, ""}, {350, 500, 500, 500, 0, ""},
        // band 2, centre 600: the first point repeats the start, skipped
        {50, 600, 200, 600, 0, ""}, {200, 600, 350, 600, 0, ""}, {350, 600, 500, 600, 0, ""},
    };
    EXPECT_EQ(svg.Lines(), expected);
}

TEST_F(TracesTest, TimeDownPutsShownChannelsInColumns)
{
    bool shown[kMaxChannels] = {true, false, true, false, true, false, false};
    Fill(0, 4, 10);
    Fill(2, 4, -5);
    SvgRecord svg;
    // Vertical layout: rows run down at y = 100 + r * 400 / 4. There are three columns of 200 with
    // zero lines at 150, 350 and 550. The gain is 10, so -5 moves 50 to the left.
    kit.PrintWaveForm(table, 50, 100, 600, 400, shown, 7, 0, 4, scales, false, svg.dc());
    const std::vector<SvgLine> expected = {
        // column 0, zero line x 150; positive goes right by 100 at full scale
        {150, 100, 250, 100, 0, ""}, {250, 100, 250, 200, 0, ""},
        {250, 200, 250, 300, 0, ""}, {250, 300, 250, 400, 0, ""},
        // column 1, zero line x 350; half the full scale to the left
        {350, 100, 300, 100, 0, ""}, {300, 100, 300, 200, 0, ""},
        {300, 200, 300, 300, 0, ""}, {300, 300, 300, 400, 0, ""},
        // column 2, zero line x 550
        {550, 100, 550, 200, 0, ""}, {550, 200, 550, 300, 0, ""}, {550, 300, 550, 400, 0, ""},
    };
    EXPECT_EQ(svg.Lines(), expected);
}

TEST_F(TracesTest, ScaleComesFromTheRealBandHeightAndEachChannelsFullScale)
{
    // Three bands of 700 / 3: half a band is 116.67, not 116.
    bool shown[kMaxChannels] = {true, true, true, false, false, false, false};
    scales[1] = 1;
    scales[2] = 300;
    table[0][0] = 10;
    table[0][1] = 1;
    table[0][2] = 150;
    SvgRecord svg;
    // Bands are 233 whole pixels, so the centres are 116, 349 and 582. The offsets 10 * 116.67 /
    // 10, 1 * 116.67 / 1 and 150 * 116.67 / 300 truncate to 116, 116 and 58.
    kit.PrintWaveForm(table, 0, 0, 100, 700, shown, 3, 0, 1, scales, true, svg.dc());
    const auto lines = svg.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (SvgLine{0, 116, 0, 0, 0, ""})) << lines[0];
    EXPECT_EQ(lines[1], (SvgLine{0, 349, 0, 233, 0, ""})) << lines[1];
    EXPECT_EQ(lines[2], (SvgLine{0, 582, 0, 524, 0, ""})) << lines[2];
}

TEST_F(TracesTest, EveryRowIsVisitedWhenRowsShareAPosition)
{
    bool shown[kMaxChannels] = {true, false, false, false, false, false, false};
    for (int r = 0; r < kTraceRows; ++r)
        table[r][0] = (r % 2) ? 5.0f : 0.0f;
    SvgRecord svg;
    // Positions are r * 500 / 1000, so each odd row, with 5 scaled to an offset of 50, shares its
    // x with the even row before it. Row 0 equals the start point and is dropped, which leaves 999
    // lines.
    kit.PrintWaveForm(table, 0, 0, 500, 200, shown, 1, 0, kTraceRows, scales, true, svg.dc());
    const auto lines = svg.Lines();
    // Two rows per x position; only the very first point repeats the start.
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(kTraceRows - 1));
    int upright = 0;
    for (const SvgLine& l : lines)
        if (l.x1 == l.x2) {
            ++upright;
            EXPECT_EQ(std::min(l.y1, l.y2), 50);
            EXPECT_EQ(std::max(l.y1, l.y2), 100);
        }
    // The odd rows give the upright strokes, 500 of them, each between the centre at 100 and 50.
    EXPECT_EQ(upright, kTraceRows / 2);
    EXPECT_EQ(lines.back().x2, 499);
}

TEST_F(TracesTest, OnlyTheRowsFromFirstToEndSpanTheChart)
{
    bool shown[kMaxChannels] = {true, false, false, false, false, false, false};
    for (int r = 0; r < kTraceRows; ++r)
        table[r][0] = static_cast<float>(r % 7);
    SvgRecord svg;
    // Rows 200 to 599 span 800 pixels from x = 100, two pixels per row.
    kit.PrintWaveForm(table, 100, 0, 800, 100, shown, 1, 200, 600, scales, true, svg.dc());
    const auto lines = svg.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().x1, 100);
    // Row 200 holds 4 (200 % 7), so its point leaves the centre and is drawn as a stroke at the
    // left edge.
    EXPECT_EQ(lines.front().x2, 100);   // row 200 at the left edge
    EXPECT_EQ(lines.back().x2, 100 + (399 * 800) / 400);
}

TEST_F(TracesTest, NothingToDrawDrawsNothing)
{
    bool none[kMaxChannels] = {};
    bool some[kMaxChannels] = {true, true, false, false, false, false, false};
    Fill(0, 10, 5);
    // In each case there is either no shown channel within the count or no non-empty row range.
    struct Case {
        const char* what;
        bool* shown;
        int channels, first, end;
    } cases[] = {
        {"no shown channel", none, 7, 0, 10},
        {"shown flags past the channel count", some, 0, 0, 10},
        {"empty row range", some, 2, 5, 5},
        {"reversed row range", some, 2, 9, 2},
    };
    for (const Case& c : cases) {
        SvgRecord svg;
        kit.PrintWaveForm(table, 0, 0, 500, 200, c.shown, c.channels, c.first, c.end, scales,
                          true, svg.dc());
        EXPECT_TRUE(svg.Items().empty()) << c.what;
    }
}

TEST_F(TracesTest, ValuesFromARecordNeverBreakThePositions)
{
    bool shown[kMaxChannels] = {true, true, false, false, false, false, false};
    // NaN and infinity scale to non-finite offsets. -1e30 scales to a finite one far past any
    // chart.
    table[1][0] = NAN;
    table[2][0] = INFINITY;
    table[3][0] = -1e30f;
    table[1][1] = 10;
    scales[0] = 10;
    scales[1] = 0;   // a full scale of 0 is taken as 1
    SvgRecord svg;
    kit.PrintWaveForm(table, 0, 0, 400, 400, shown, 2, 0, 4, scales, true, svg.dc());
    const auto lines = svg.Lines();
    ASSERT_FALSE(lines.empty());
    for (const SvgLine& l : lines) {
        // The clamp keeps every end within 1e7 of its centre, well inside these bounds.
        EXPECT_GE(l.y2, -20000000);
        EXPECT_LE(l.y2, 20000000);
    }
    // Not-a-number rows sit on the centre line of band 0 (y 100).
    EXPECT_EQ(lines[0], (SvgLine{0, 100, 100, 100, 0, ""}));
    // Channel 2 at 10 with a full scale taken as 1 runs far out of its band.
    bool found = false;
    for (const SvgLine& l : lines)
        found = found || (l.x2 == 100 && l.y2 == 300 - 1000);
    EXPECT_TRUE(found);
}

TEST_F(TracesTest, RowsOutsideTheSampleStoreAreNotRead)
{
    bool shown[kMaxChannels] = {true, false, false, false, false, false, false};
    SvgRecord svg;
    // The rows asked for run from -100 past the store. Only stored rows are read, but positions
    // use the whole span. So row 0 lands 100 rows in, and the last stored row falls short of the
    // right edge.
    kit.PrintWaveForm(m_Trans, 0, 0, 1000, 100, shown, 1, -100, kMaxSamples + 5000, scales, true,
                      svg.dc());
    for (const SvgLine& l : svg.Lines()) {
        // Row 0 is at 100 / 70636 of the width, the last row read at 65635.
        EXPECT_GE(l.x2, 1);
        EXPECT_LE(l.x2, static_cast<int>((65535LL + 100) * 1000 / (kMaxSamples + 5000 + 100)));
    }
}

class SpectrumTest : public KitTest {
protected:
    // Clears both spectrum tables and selects 256 bands on a linear axis, so each test starts from
    // zero spectra.
    void SetUp() override
    {
        KitTest::SetUp();
        for (auto& band : m_FFTFqSp)
            std::fill(std::begin(band), std::end(band), 0.0f);
        for (auto& band : m_FFTEnSp)
            std::fill(std::begin(band), std::end(band), 0.0f);
        m_Conf_FreqRange = FFT_RANGE_256;
        m_Conf_LinFreqAxis = true;
    }
    // Only the first band flag is shown.
    bool one[kMaxChannels] = {true, false, false, false, false, false, false};
};

TEST_F(SpectrumTest, LinearAxisConnectsBandsAcrossTheWidth)
{
    for (int f = 0; f < kSpectrumBands; ++f)
        m_FFTFqSp[f][0] = 100.0f;
    SvgRecord svg;
    // Width 512 over 256 bands gives 2 pixels per band. A value of 100 reaches the top, y 200,
    // from the base line at 200 + 300.
    kit.PrintFFT(100, 200, 512, 300, one, true, svg.dc());
    EXPECT_EQ(svg.dc().GetPen().GetColour(), m_Conf_Colors[COLOUR_LINE2]);
    const auto lines = svg.Lines();
    ASSERT_EQ(lines.size(), 255u);   // bands 1 to 255; band 0 never drawn
    // The first line climbs from the base line at the left edge to band 1.
    EXPECT_EQ(lines[0], (SvgLine{100, 500, 102, 200, 0, ""})) << lines[0];
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        EXPECT_EQ(lines[i], (SvgLine{100 + 2 * (f - 1), 200, 100 + 2 * f, 200, 0, ""})) << lines[i];
    }
    EXPECT_EQ(lines.back().x2, 610);   // band 255 at x + 510
    EXPECT_EQ(lines[0].colour, Hex(m_Conf_Colors[COLOUR_LINE2]));
    EXPECT_EQ(lines[0].width, 1);
}

TEST_F(SpectrumTest, StrokesRiseFromTheBaseLine)
{
    m_FFTFqSp[1][0] = 50.0f;
    m_FFTFqSp[2][0] = 100.0f;
    m_FFTFqSp[3][0] = 25.9f;   // whole percent
    SvgRecord svg;
    // In bar mode each band's line rises from the base at 600. 50 % of 400 is 200 up. 25.9 counts
    // as 25, which is 100 up. Zero gives a line of no length.
    kit.PrintFFT(100, 200, 512, 400, one, false, svg.dc());
    const auto lines = svg.Lines();
    ASSERT_EQ(lines.size(), 255u);
    // The first stroke starts at the chart's left edge, the others at the
    // previous band's position plus one band width: upright bars.
    EXPECT_EQ(lines[0], (SvgLine{100, 600, 102, 400, 0, ""})) << lines[0];
    EXPECT_EQ(lines[1], (SvgLine{104, 600, 104, 200, 0, ""})) << lines[1];
    EXPECT_EQ(lines[2], (SvgLine{106, 600, 106, 500, 0, ""})) << lines[2];
    EXPECT_EQ(lines[3], (SvgLine{108, 600, 108, 600, 0, ""})) << lines[3];
}

TEST_F(SpectrumTest, LogAxisPutsBandsAtTheirLogarithm)
{
    for (int f = 0; f < kSpectrumBands; ++f)
        m_FFTFqSp[f][0] = 10.0f;
    m_Conf_LinFreqAxis = false;
    SvgRecord svg;
    // Each band lands at x = 100 + 1000 * ln f / ln 256. The value 10 of height 100 puts every
    // point 10 above the base at 100.
    kit.PrintFFT(100, 0, 1000, 100, one, true, svg.dc());
    const auto lines = svg.Lines();
    ASSERT_EQ(lines.size(), 255u);
    EXPECT_EQ(lines[0].x2, 100);                // band 1 at the left edge
    EXPECT_EQ(lines[15].x2, 100 + 500);         // band 16: ln 16 / ln 256 = 1/2
    EXPECT_EQ(lines.back().x2, static_cast<int>(100 + 1000 * (std::log(255.0) / std::log(256.0))));
    EXPECT_EQ(lines[15].y2, 90);
}

TEST_F(SpectrumTest, WideRangeDrawsFiveHundredElevenBands)
{
    m_Conf_FreqRange = FFT_RANGE_512;
    SvgRecord svg;
    // The wider range draws bands 1 to 511 at 2 pixels each, so the last is at x 1022.
    kit.PrintFFT(0, 0, 1024, 100, one, true, svg.dc());
    const auto lines = svg.Lines();
    ASSERT_EQ(lines.size(), 511u);
    EXPECT_EQ(lines.back().x2, 1022);
}

TEST_F(SpectrumTest, BandsStackTheFirstColumnsFromTheTop)
{
    // Flags count the bands; band k draws column k.
    bool shown[kMaxChannels] = {false, false, false, true, false, true, false};
    for (int f = 0; f < kSpectrumBands; ++f) {
        m_FFTFqSp[f][0] = 100.0f;
        m_FFTFqSp[f][1] = 50.0f;
        m_FFTFqSp[f][3] = 0.0f;
    }
    SvgRecord svg;
    // Two shown flags split 600 into bands of 300. Column 0 at 100 reaches the top, y 100, from
    // its base at 400. Column 1 at 50 rises 150 from its base at 700.
    kit.PrintFFT(0, 100, 256, 600, shown, true, svg.dc());
    const auto lines = svg.Lines();
    ASSERT_EQ(lines.size(), 2u * 255u);
    EXPECT_EQ(lines[0], (SvgLine{0, 400, 1, 100, 0, ""})) << lines[0];
    EXPECT_EQ(lines[255], (SvgLine{0, 700, 1, 550, 0, ""})) << lines[255];
}

TEST_F(SpectrumTest, ValuesThatAreNotNumbersStayOnTheBaseLine)
{
    for (int f = 0; f < kSpectrumBands; ++f)
        m_FFTFqSp[f][0] = NAN;
    // Infinity stays on the base line, like NaN. 1e30 is finite, so its band is left unchecked.
    m_FFTFqSp[5][0] = INFINITY;
    m_FFTFqSp[6][0] = 1e30f;
    SvgRecord svg;
    kit.PrintFFT(0, 0, 256, 100, one, true, svg.dc());
    const auto lines = svg.Lines();
    ASSERT_EQ(lines.size(), 255u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 5)
            continue;   // the huge value, far above but finite
        EXPECT_EQ(lines[i].y2, 100) << i;
    }
}

TEST_F(SpectrumTest, NoShownBandDrawsNothing)
{
    bool none[kMaxChannels] = {};
    SvgRecord svg;
    kit.PrintFFT(0, 0, 256, 100, none, true, svg.dc());
    // Neither the spectrum chart nor the cumulative chart draws anything when no band is shown.
    kit.PrintFFTAcum(0, 0, 256, 100, none, svg.dc());
    EXPECT_TRUE(svg.Items().empty());
}

TEST_F(SpectrumTest, CumulativeEnergyClimbsToTheBandTopInAThickLine)
{
    for (int f = 0; f < kSpectrumBands; ++f)
        m_FFTEnSp[f][0] = f < 128 ? 50.0f : 100.0f;
    SvgRecord svg;
    // The chart stands 400 high above a base at 600. A value of 50 reaches y 400, and from band
    // 128 on, 100 reaches the top at y 200.
    kit.PrintFFTAcum(0, 200, 512, 400, one, svg.dc());
    EXPECT_EQ(svg.dc().GetPen().GetWidth(), 3);
    const auto lines = svg.Lines();
    ASSERT_EQ(lines.size(), 255u);
    EXPECT_EQ(lines[0], (SvgLine{0, 600, 2, 400, 0, ""}));   // 50 %: the middle
    EXPECT_EQ(lines[127], (SvgLine{254, 400, 256, 200, 0, ""}));   // 100 %: the top
    EXPECT_EQ(lines[0].colour, Hex(m_Conf_Colors[COLOUR_LINE1]));
    EXPECT_EQ(lines[0].width, 3);
}

}  // namespace
