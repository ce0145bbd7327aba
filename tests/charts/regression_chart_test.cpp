// The attenuation-law chart and its printed pages, read back from SVG.
#include "charts/regression_pages.h"
#include "recording/regression_table.h"
#include "tests/charts/kit_fixture.h"
#include "tests/recording/comma_decimal_locale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct Blast {
    float q, d, v, l, t;
};

// The printed chart's rectangle and its plot box.
constexpr int kX = 300, kY = 300, kW = 1700, kH = 1500;
constexpr int kBoxLeft = kX + 150, kBoxTop = kY + 150, kBoxW = kW - 300, kBoxH = kH - 500;

class RegressionChartTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        saved_.KeepAll(m_Trans, m_StartFFT, m_Ley_Show, m_Ley_Calc, m_Ley_IsABForced, m_Ley_AB,
                       m_Ley_MinD, m_Ley_MaxD, m_Ley_Confidence, m_Ley_Velocity, m_Ley_K,
                       m_Ley_ALFA, m_Ley_Beta, m_Ley_KS, m_Ley_R, m_PrinterActPage,
                       m_PrinterNumPages, m_PrinterPageCanvas, m_Scale, canvas);
        std::memset(m_Trans, 0, sizeof m_Trans);
        m_StartFFT = 0;
        for (int a = 0; a < 3; ++a)
            m_Ley_Show[a] = m_Ley_Calc[a] = true;
        m_Ley_IsABForced = true;
        m_Ley_AB = -0.5f;
        m_Ley_MinD = 1.0f;
        m_Ley_MaxD = 100.0f;
        m_Ley_Confidence = 50.0f;
        m_Ley_Velocity = 10.0f;
        m_Ley_K = m_Ley_ALFA = m_Ley_Beta = m_Ley_KS = m_Ley_R = 0.0f;
        canvas = nullptr;
        m_Scale = 1.0f;
    }

    void Load(const std::vector<Blast>& blasts)
    {
        for (std::size_t i = 0; i < blasts.size(); ++i) {
            const Blast& b = blasts[i];
            const float values[kRegressionValues] = {b.q, b.d, b.v, b.l, b.t, 11.0f + i, 22.0f + i,
                                                     33.0f + i};
            for (int v = 0; v < kRegressionValues; ++v)
                SetRegressionValue(static_cast<int>(i), v, values[v]);
        }
        m_StartFFT = static_cast<int>(blasts.size());
    }

    // Blasts on the exact law V = 500 * (D / sqrt(Q))^-1.5 at the scaled
    // distances given, charge 4 kg.
    static std::vector<Blast> ExactLaw(const std::vector<double>& scaled)
    {
        std::vector<Blast> blasts;
        for (double sd : scaled) {
            const float v = static_cast<float>(500.0 * std::pow(sd, -1.5));
            blasts.push_back({4.0f, static_cast<float>(sd * 2.0), v, v, v});
        }
        return blasts;
    }

    std::vector<SvgLine> LawLines(SvgRecord& svg)
    {
        std::vector<SvgLine> found;
        for (const SvgLine& line : svg.Lines())
            if (line.colour == Hex(m_Conf_Colors[COLOUR_LINE4]) && line.width == 8)
                found.push_back(line);
        return found;
    }

    static bool HasText(SvgRecord& svg, const std::string& text)
    {
        for (const SvgItem& item : svg.Texts())
            if (item.text == text)
                return true;
        return false;
    }

    static std::vector<std::string> TextsOf(SvgRecord& svg)
    {
        std::vector<std::string> texts;
        for (const SvgItem& item : svg.Texts())
            texts.push_back(item.text);
        return texts;
    }

    SavedGlobals saved_;
};

// Where a value lands on a logarithmic axis (placement of the marker kit).
int LogPosition(double value, double bottom, double top, int start, int length)
{
    return static_cast<int>(start + length * std::log10(value / bottom) / std::log10(top / bottom));
}

TEST_F(RegressionChartTest, DrawnLawMatchesTheFittedLaw)
{
    // Scaled distances 3.2 to 47: horizontal range 1 to 100; velocities
    // 1.56 to 87: vertical range 1 to 100.
    Load(ExactLaw({3.2, 6.0, 12.0, 25.0, 47.0}));
    SvgRecord svg;
    kit.DrawRegressionFrame(kX, kY, kW, kH, svg.dc());
    EXPECT_NEAR(m_Ley_K, 500.0f, 0.05f);
    EXPECT_NEAR(m_Ley_Beta, -1.5f, 1e-4f);
    EXPECT_NEAR(m_Ley_ALFA, 0.75f, 1e-4f);

    // Above the top at the left edge: the line starts where it crosses the
    // top (V = 100 at SD = 5^(2/3)) and ends where it crosses the bottom
    // (V = 1 at SD = 500^(2/3)).
    const int startX = LogPosition(std::pow(5.0, 2.0 / 3.0), 1, 100, kBoxLeft, kBoxW);
    const int endX = LogPosition(std::pow(500.0, 2.0 / 3.0), 1, 100, kBoxLeft, kBoxW);
    const auto lines = LawLines(svg);
    ASSERT_EQ(lines.size(), 2u);   // the regression line and the safety line, alike at 50 %
    for (const SvgLine& line : lines) {
        EXPECT_NEAR(line.x1, startX, 1) << line;
        EXPECT_NEAR(line.y1, kBoxTop, 1) << line;
        EXPECT_NEAR(line.x2, endX, 1) << line;
        EXPECT_NEAR(line.y2, kBoxTop + kBoxH, 1) << line;
    }
    // Every point of every axis is drawn: 5 circles plus the legend's one.
    EXPECT_EQ(svg.OfKind("ellipse").size(), 6u);
    EXPECT_TRUE(HasText(svg, "D · Q ^ -0.500"));
    EXPECT_TRUE(HasText(svg, "1"));
    EXPECT_TRUE(HasText(svg, "100"));
}

TEST_F(RegressionChartTest, SafetyLineRunsThroughTheHighestPointAtFullConfidence)
{
    std::vector<Blast> blasts = ExactLaw({3.2, 6.0, 12.0, 25.0, 47.0});
    blasts[2].v *= 2.0f;   // the highest point, twice the law
    Load(blasts);
    m_Ley_Calc[1] = m_Ley_Calc[2] = false;
    m_Ley_Confidence = 100.0f;
    SvgRecord svg;
    kit.DrawRegressionFrame(kX, kY, kW, kH, svg.dc());
    const auto lines = LawLines(svg);
    ASSERT_EQ(lines.size(), 2u);
    // Through the doubled point: at SD 12 the safety line's height is that point's.
    const SvgLine& safety = lines[1];
    const double sdPoint = 12.0;
    const double t = std::log10(sdPoint);   // horizontal range 1 to 100
    const int xPoint = static_cast<int>(kBoxLeft + kBoxW * t / 2.0);
    const double yAt = safety.y1 + (safety.y2 - safety.y1) * double(xPoint - safety.x1) /
                                       (safety.x2 - safety.x1);
    const double vPoint = blasts[2].v;
    const int yPoint = LogPosition(vPoint, 1, 100, 0, kBoxH);
    EXPECT_NEAR(yAt, kBoxTop + kBoxH - yPoint, 3.0);
}

TEST_F(RegressionChartTest, WithoutAFitPointsAreDrawnAndNoLaw)
{
    const struct {
        const char* what;
        std::vector<Blast> blasts;
        int points;
    } cases[] = {
        {"no row", {}, 0},
        {"one blast", {{4, 20, 5, 3, 2}}, 3},
        {"nothing usable", {{0, 20, 5, 3, 2}, {4, -1, 5, 3, 2}, {4, NAN, 5, 3, 2}, {INFINITY, 20, 5, 3, 2}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.blasts);
        m_Ley_K = 77.0f;   // a law from an earlier table must not be drawn
        m_Ley_Beta = -1.0f;
        SvgRecord svg;
        kit.ShowRegressionScreen(svg.dc());
        EXPECT_TRUE(LawLines(svg).empty());
        const auto ellipses = svg.OfKind("ellipse").size();
        EXPECT_EQ(static_cast<int>(ellipses), (c.points > 0 ? 1 : 0) + 1);
        EXPECT_TRUE(HasText(svg, "Regression Line: V = - · Q^- · D^-"));
        EXPECT_TRUE(HasText(svg, "Confidence Line: V = - · Q^- · D^-"));
        // Before any fit the axis follows the panel's ratio.
        EXPECT_TRUE(HasText(svg, "D · Q ^ -0.500"));
    }
}

TEST_F(RegressionChartTest, BadValuesAreLeftOutWithoutEndlessScales)
{
    Load({{4, 20, 5, 3, 2},
          {4, 40, 2, -1, 0},
          {4, 80, NAN, INFINITY, 1e-30f},
          {1e30f, 1e-30f, 3e38f, 1, 1}});
    SvgRecord svg;
    kit.ShowRegressionScreen(svg.dc());   // returns: no walk runs without end
    EXPECT_FALSE(svg.Items().empty());
}

TEST_F(RegressionChartTest, OneScaledDistanceStillGetsADecadeEitherSide)
{
    // Every blast at scaled distance 10: no fit, and the points in the middle.
    Load({{4, 20, 5, 0, 0}, {16, 40, 2, 0, 0}, {1, 10, 8, 0, 0}});
    m_Ley_Show[1] = m_Ley_Show[2] = false;
    SvgRecord svg;
    kit.DrawRegressionFrame(kX, kY, kW, kH, svg.dc());
    EXPECT_TRUE(LawLines(svg).empty());
    int inMiddle = 0;
    for (const SvgItem& circle : svg.OfKind("ellipse"))
        inMiddle += std::abs(circle.Num("cx") - (kBoxLeft + kBoxW / 2)) <= 1 ? 1 : 0;
    EXPECT_EQ(inMiddle, 3);
    EXPECT_TRUE(HasText(svg, "1"));
    EXPECT_TRUE(HasText(svg, "100"));
}

TEST_F(RegressionChartTest, VerticalRangeFollowsTheVelocities)
{
    // Velocities 0.5 to 12 give 0.1 to 100.
    Load({{4, 20, 0.5f, 12, 3}, {4, 40, 2, 1, 0.7f}});
    SvgRecord svg;
    kit.DrawRegressionFrame(kX, kY, kW, kH, svg.dc());
    EXPECT_TRUE(HasText(svg, "0.1"));
    EXPECT_TRUE(HasText(svg, "100"));
}

TEST_F(RegressionChartTest, PagesAreCountedAndDrawnInOrder)
{
    const struct {
        int rows, pages;
    } counts[] = {{0, 1}, {1, 2}, {50, 2}, {51, 3}, {120, 4}};
    for (const auto& c : counts) {
        m_StartFFT = c.rows;
        EXPECT_EQ(RegressionPageCount(), c.pages) << c.rows;
    }
    m_StartFFT = 120;
    m_PrinterPageCanvas[5] = PrintPageEntry{VIEW_TEXT_SUMMARY, 3};
    FillRegressionPageTable();
    EXPECT_EQ(m_PrinterNumPages, 4);
    for (int page = 1; page <= 4; ++page) {
        EXPECT_EQ(m_PrinterPageCanvas[page].view, VIEW_ATTENUATION_LAW);
        EXPECT_EQ(m_PrinterPageCanvas[page].file, 0);
    }

    std::vector<Blast> blasts;
    for (int i = 0; i < 51; ++i)
        blasts.push_back({1.0f + i, 10.0f + i, 1.5f, 2.5f, 3.5f});
    Load(blasts);
    m_CrtlPrinter = true;
    m_PrinterNumPages = RegressionPageCount();
    ASSERT_EQ(m_PrinterNumPages, 3);
    m_PrinterActPage = 7;

    SvgRecord second;
    DrawRegressionPage(1, second.dc());
    EXPECT_EQ(m_PrinterActPage, 7);   // the print job's own page is left alone
    EXPECT_TRUE(HasText(second, "Page: 2/3"));
    EXPECT_TRUE(HasText(second, "Nº"));
    // Rows 1 to 50, each number followed by its own charge.
    const auto secondTexts = TextsOf(second);
    const auto rowStarts = [&](const std::string& number, const std::string& charge) {
        const std::vector<std::string> start = {number, charge};
        return std::search(secondTexts.begin(), secondTexts.end(), start.begin(), start.end()) !=
               secondTexts.end();
    };
    EXPECT_TRUE(rowStarts("1", "1.00"));
    EXPECT_TRUE(rowStarts("50", "50.00"));
    EXPECT_FALSE(rowStarts("51", "51.00"));

    SvgRecord third;
    DrawRegressionPage(2, third.dc());
    EXPECT_TRUE(HasText(third, "Page: 3/3"));
    const auto texts = TextsOf(third);
    // The one row of the last page: its own values, transverse frequency last.
    const std::vector<std::string> row = {"51", "51.00", "60.0", "1.50", "2.50", "3.50", "61", "72", "83"};
    auto at = std::search(texts.begin(), texts.end(), row.begin(), row.end());
    EXPECT_NE(at, texts.end());
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "51.00"), 1);
}

// In every language the page number ends inside the frame at its place,
// the law texts end inside the frame, and the listing's column headers
// stand apart inside their band.
TEST_F(RegressionChartTest, PrintedTextsFitTheirPlacesInEveryLanguage)
{
    Load(ExactLaw({3.2, 6.0, 12.0, 25.0, 47.0}));
    m_CrtlPrinter = true;
    m_PrinterNumPages = 2;
    const int saved = m_Conf_Lang;
    for (int language = 0; language < LANG_COUNT; ++language) {
        Languages().ChangeLanguage(language);
        const std::string page = Languages().GetString(35).utf8_string();
        for (int p = 0; p < 2; ++p) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", page " << p);
            SvgRecord svg;
            DrawRegressionPage(p, svg.dc());
            std::vector<std::pair<double, double>> headers;   // left and right ends
            int numbers = 0;
            for (const SvgItem& t : svg.Texts()) {
                const double left = t.Num("x");
                const double right = left + t.Num("textLength");
                const double y = t.Num("y");
                if (t.text.rfind(page, 0) == 0) {
                    ++numbers;
                    EXPECT_EQ(left, 1830) << t.text;
                    EXPECT_LE(right, 2000 - 5) << t.text;
                }
                if (y > 250) {
                    EXPECT_LE(right, 2000 - 5) << t.text;
                }
                if (p == 1 && y > 300 && y <= 350) {
                    EXPECT_GE(left, 400) << t.text;
                    EXPECT_LE(right, 1900) << t.text;
                    headers.push_back({left, right});
                }
            }
            EXPECT_EQ(numbers, 1);
            if (p == 1) {
                ASSERT_EQ(headers.size(), 9u);
                std::sort(headers.begin(), headers.end());
                for (std::size_t i = 1; i < headers.size(); ++i)
                    EXPECT_LT(headers[i - 1].second, headers[i].first) << "header " << i;
            }
        }
    }
    Languages().ChangeLanguage(saved);
}

TEST_F(RegressionChartTest, ChartPageCarriesTheLawAndTheChargeDistanceTable)
{
    CommaDecimalLocale comma;
    Load(ExactLaw({3.2, 6.0, 12.0, 25.0, 47.0}));
    m_CrtlPrinter = true;
    m_PrinterNumPages = 2;
    SvgRecord svg;
    DrawRegressionPage(0, svg.dc());
    EXPECT_TRUE(HasText(svg, "Page: 1/2"));
    EXPECT_TRUE(HasText(svg, "Regression Line: V = 500.00 · Q^0.750 · D^-1.500"));
    EXPECT_TRUE(HasText(svg, "Confidence Line: V = 500.00 · Q^0.750 · D^-1.500"));
    EXPECT_TRUE(HasText(svg, "Correlation coefficient: 1.00"));
    // Distances 1.0, 6.5 ... 100.0, and at 100 m the charge at which the
    // law gives 10 mm/s.
    for (const char* d : {"1.0", "6.5", "12.0", "50.5", "94.5", "100.0"})
        EXPECT_TRUE(HasText(svg, d)) << d;
    const double q100 = std::pow(10.0 / 500.0 / std::pow(100.0, -1.5), 1.0 / 0.75);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.2f", q100);
    for (char* p = expected; *p; ++p)
        if (*p == ',')
            *p = '.';
    EXPECT_TRUE(HasText(svg, expected)) << expected;
    EXPECT_TRUE(HasText(svg, "For V = 10.00"));
}

}  // namespace
