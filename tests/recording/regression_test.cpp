// The attenuation-law fit V = K * Q^alpha * D^beta over the regression table.
// Reference data and the script that made it: reference/regression/.
#include "recording/functions.h"
#include "state/globals.h"
#include "tests/recording/analysis_globals_guard.h"
#include "tests/recording/reference_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// One table row: charge q, distance d and the peak velocities on the three axes.
struct Blast {
    float q, d, vertical, longitudinal, transverse;
};

// The fitted law as the fit leaves it in the globals: K, the exponents of charge and distance, the
// safety-line constant KS and the correlation R.
struct Law {
    float k, alpha, beta, ks, r;
};

class RegressionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every row is zeroed, so rows from an earlier test cannot join a fit whose row count
        // reaches past the loaded blasts. The defaults fit all three axes, search the ratio, and
        // set confidence 50, at which KS equals K.
        m_StartFFT = 0;
        m_Ley_Calc[0] = m_Ley_Calc[1] = m_Ley_Calc[2] = true;
        m_Ley_IsABForced = false;
        m_Ley_AB = -0.5f;
        m_Ley_Confidence = 50.0f;
        for (int j = 0; j < kMaxSamples; ++j) {
            for (int c = 0; c < kMaxChannels; ++c)
                m_Trans[j][c] = 0.0f;
        }
    }

    void LoadTable(const std::vector<Blast>& blasts)
    {
        for (std::size_t i = 0; i < blasts.size(); ++i) {
            const Blast& b = blasts[i];
            // The fit reads the first five columns; 12 and 13 fill the rest of the row.
            const float row[] = {b.q, b.d, b.vertical, b.longitudinal, b.transverse, 12.0f, 13.0f};
            for (int c = 0; c < kMaxChannels; ++c)
                m_Trans[i][c] = row[c];
        }
        // The fit reads this many rows.
        m_StartFFT = static_cast<int>(blasts.size());
    }

    void SetFlags(bool vertical, bool longitudinal, bool transverse)
    {
        m_Ley_Calc[0] = vertical;
        m_Ley_Calc[1] = longitudinal;
        m_Ley_Calc[2] = transverse;
    }

    // Copies the five law globals so a later fit can be compared with this one.
    static Law Result() { return Law{m_Ley_K, m_Ley_ALFA, m_Ley_Beta, m_Ley_KS, m_Ley_R}; }

    AnalysisGlobalsGuard m_Guard;
    Functions m_Functions;
};

std::vector<Blast> ReferenceBlasts()
{
    // A missing file gives no blasts, which the first test's check for 18 rows catches.
    const ReferenceTable table("regression/blasts.txt");
    std::vector<Blast> blasts;
    for (const auto& row : table.Rows()) {
        float v[5];
        for (int c = 0; c < 5; ++c)
            v[c] = std::strtof(row.at(c).c_str(), nullptr);
        blasts.push_back(Blast{v[0], v[1], v[2], v[3], v[4]});
    }
    return blasts;
}

// Exact law V = 500 * (D * Q^ratio)^-1.5 at six blasts.
std::vector<Blast> ExactLaw(double ratio)
{
    const double q[] = {5, 40, 120, 300, 15, 800};
    const double d[] = {60, 150, 420, 900, 250, 1300};
    std::vector<Blast> blasts;
    for (int i = 0; i < 6; ++i) {
        // D * Q^ratio raised to -1.5 makes beta -1.5 and alpha -1.5 * ratio; at ratio -0.5 that is
        // alpha 0.75 with K 500. Longitudinal and transverse are 0.9 and 1.1 times the vertical:
        // same exponents, other constants.
        const float v = static_cast<float>(500.0 * std::pow(d[i] * std::pow(q[i], ratio), -1.5));
        blasts.push_back(Blast{static_cast<float>(q[i]), static_cast<float>(d[i]), v, 0.9f * v, 1.1f * v});
    }
    return blasts;
}

// --- Against scipy.stats.linregress at the chosen ratio ------------------------------

TEST_F(RegressionTest, MatchesLinregressAtTheChosenRatio)
{
    LoadTable(ReferenceBlasts());
    ASSERT_EQ(m_StartFFT, 18);
    const ReferenceTable expected("regression/expected.txt");
    ASSERT_TRUE(expected.IsLoaded());
    for (const auto& row : expected.Rows()) {
        // Each expected row: case name, three axis flags, a forced ratio or "search", confidence,
        // then ratio, K, alpha, beta, R and KS.
        ASSERT_EQ(row.size(), 12u);
        SCOPED_TRACE(row[0]);
        SetFlags(row[1] == "1", row[2] == "1", row[3] == "1");
        m_Ley_IsABForced = row[4] != "search";
        m_Ley_AB = m_Ley_IsABForced ? std::strtof(row[4].c_str(), nullptr) : 0.0f;
        m_Ley_Confidence = std::strtof(row[5].c_str(), nullptr);
        const double ratio = std::strtod(row[6].c_str(), nullptr);
        const double k = std::strtod(row[7].c_str(), nullptr);
        const double alpha = std::strtod(row[8].c_str(), nullptr);
        const double beta = std::strtod(row[9].c_str(), nullptr);
        const double r = std::strtod(row[10].c_str(), nullptr);
        const double ks = std::strtod(row[11].c_str(), nullptr);

        // 18 blasts on up to three axes give up to 54 points.
        ASSERT_TRUE(m_Functions.CalcRegression());

        // Single-precision sums over some fifty points.
        EXPECT_NEAR(m_Ley_ALFA / m_Ley_Beta, ratio, 1e-6);
        EXPECT_NEAR(m_Ley_Beta, beta, 2e-5 * std::fabs(beta));
        EXPECT_NEAR(m_Ley_ALFA, alpha, 2e-5 * std::fabs(alpha));
        EXPECT_NEAR(m_Ley_K, k, 5e-5 * k);
        EXPECT_NEAR(m_Ley_R, r, 1e-5);
        EXPECT_NEAR(m_Ley_KS, ks, 5e-5 * ks);
    }
}

TEST_F(RegressionTest, SafetyLineFollowsTheConfidence)
{
    LoadTable(ReferenceBlasts());
    m_Ley_Confidence = 100.0f;
    ASSERT_TRUE(m_Functions.CalcRegression());
    const Law envelope = Result();
    float highest = 0.0f;   // the constant of the line through the highest point
    for (int i = 0; i < m_StartFFT; ++i) {
        // Columns 2 to 4 are the velocities; each point's V / (Q^alpha D^beta) is the constant of
        // the line through it, and the largest is the envelope at 100%.
        for (int c = 2; c < 5; ++c)
            highest = std::max(highest, m_Trans[i][c] / (std::pow(m_Trans[i][0], envelope.alpha) *
                                                         std::pow(m_Trans[i][1], envelope.beta)));
    }
    EXPECT_NEAR(envelope.ks, highest, 1e-5 * highest);

    const struct {
        float confidence;
        double share;   // of the way from K to the envelope
    } cases[] = {{50.0f, 0.0}, {75.0f, 0.5}, {100.0f, 1.0}, {25.0f, -0.5}};
    // KS moves linearly with confidence, share = (confidence - 50) / 50: 75 lies halfway from K to
    // the envelope and 25 as far below K, while K stays the same.
    for (const auto& tc : cases) {
        m_Ley_Confidence = tc.confidence;
        ASSERT_TRUE(m_Functions.CalcRegression());
        EXPECT_FLOAT_EQ(m_Ley_K, envelope.k);
        EXPECT_NEAR(m_Ley_KS, envelope.k + tc.share * (highest - envelope.k), 1e-5 * highest)
            << tc.confidence;
    }
}

// --- Choice of the ratio -----------------------------------------------------------------

struct RatioCase {
    double lawRatio;
    double chosen;   // the tried ratio nearest the law's, within -0.9 .. -0.1
};

class RegressionRatioTest : public RegressionTest, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(RegressionRatioTest, SearchStaysWithinItsRange)
{
    LoadTable(ExactLaw(GetParam().lawRatio));

    ASSERT_TRUE(m_Functions.CalcRegression());

    EXPECT_NEAR(m_Ley_ALFA / m_Ley_Beta, GetParam().chosen, 1e-5);
}

// The search keeps to -0.9 .. -0.1: a law at -1.2 gets -0.9 and one at -0.02 gets -0.1, while
// -0.37 inside the range is found as it is.
INSTANTIATE_TEST_SUITE_P(Laws, RegressionRatioTest,
                         ::testing::Values(RatioCase{-0.37, -0.37}, RatioCase{-1.2, -0.9},
                                           RatioCase{-0.02, -0.1}, RatioCase{-0.9, -0.9},
                                           RatioCase{-0.1, -0.1}));

TEST_F(RegressionTest, ExactLawIsFoundAtAForcedRatio)
{
    LoadTable(ExactLaw(-0.5));
    SetFlags(true, false, false);
    m_Ley_IsABForced = true;
    m_Ley_AB = -0.5f;

    ASSERT_TRUE(m_Functions.CalcRegression());

    EXPECT_NEAR(m_Ley_Beta, -1.5, 1e-4);
    EXPECT_NEAR(m_Ley_ALFA, 0.75, 1e-4);
    EXPECT_NEAR(m_Ley_K, 500.0, 0.05);
    EXPECT_NEAR(m_Ley_R, 1.0, 1e-6);
    // R must reach 1 without rounding above it.
    EXPECT_LE(m_Ley_R, 1.0f);
}

// Equal charges make every ratio fit equally well: the first stays.
TEST_F(RegressionTest, AmongEqualCorrelationsTheLowestRatioStays)
{
    std::vector<Blast> blasts = ExactLaw(-0.5);
    for (Blast& b : blasts)
        b.q = 1.0f;
    blasts[2].vertical *= 1.3f;   // no perfect fit either
    LoadTable(blasts);

    ASSERT_TRUE(m_Functions.CalcRegression());

    // With Q = 1, Q^ratio is 1 for every ratio, so every try correlates alike; the expected -0.9
    // means the search starts at the low end and a tie keeps the earlier ratio.
    EXPECT_NEAR(m_Ley_ALFA / m_Ley_Beta, -0.9, 1e-6);
}

// --- Which points take part ---------------------------------------------------------------

TEST_F(RegressionTest, OnlyTheChosenColumnsEnterTheFit)
{
    std::vector<Blast> blasts = ReferenceBlasts();
    SetFlags(false, true, false);
    LoadTable(blasts);
    ASSERT_TRUE(m_Functions.CalcRegression());
    const Law longitudinal = Result();

    // Only unchosen columns change, vertical scaled by 7 and transverse negated, and the results
    // must be bit-identical, so those columns contribute nothing.
    for (Blast& b : blasts) {
        b.vertical *= 7.0f;
        b.transverse = -b.transverse;
    }
    LoadTable(blasts);
    ASSERT_TRUE(m_Functions.CalcRegression());

    EXPECT_EQ(m_Ley_K, longitudinal.k);
    EXPECT_EQ(m_Ley_ALFA, longitudinal.alpha);
    EXPECT_EQ(m_Ley_Beta, longitudinal.beta);
    EXPECT_EQ(m_Ley_KS, longitudinal.ks);
    EXPECT_EQ(m_Ley_R, longitudinal.r);
}

// Values that are not positive numbers have no logarithm: such points are
// left out and the rest fit as they would alone.
TEST_F(RegressionTest, PointsWithoutALogarithmAreLeftOut)
{
    const std::vector<Blast> good = ReferenceBlasts();
    LoadTable(good);
    m_Ley_Confidence = 90.0f;
    ASSERT_TRUE(m_Functions.CalcRegression());
    const Law alone = Result();

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Blast> bad = {
        {0.0f, 100.0f, 1.0f, 1.0f, 1.0f},    {-5.0f, 100.0f, 1.0f, 1.0f, 1.0f},
        {10.0f, 0.0f, 1.0f, 1.0f, 1.0f},     {10.0f, -100.0f, 1.0f, 1.0f, 1.0f},
        {nan, 100.0f, 1.0f, 1.0f, 1.0f},     {10.0f, inf, 1.0f, 1.0f, 1.0f},
    };
    std::vector<Blast> mixed;
    // Good and bad blasts alternate so the bad ones sit among the points of the fit; each bad
    // blast has a zero, negative, NaN or infinite charge or distance.
    for (std::size_t i = 0; i < good.size(); ++i) {
        mixed.push_back(good[i]);
        if (i < bad.size())
            mixed.push_back(bad[i]);
    }
    // A velocity that is not positive drops only that point of its blast.
    mixed.push_back(Blast{good[0].q, good[0].d, 0.0f, -1.0f, nan});
    LoadTable(mixed);
    ASSERT_TRUE(m_Functions.CalcRegression());

    // Exact equality, not a tolerance: the left-out points must not change the result even by
    // rounding.
    EXPECT_EQ(m_Ley_K, alone.k);
    EXPECT_EQ(m_Ley_ALFA, alone.alpha);
    EXPECT_EQ(m_Ley_Beta, alone.beta);
    EXPECT_EQ(m_Ley_KS, alone.ks);
    EXPECT_EQ(m_Ley_R, alone.r);
}

// --- No law to fit --------------------------------------------------------------------------

struct NoFitCase {
    const char* name;
    std::vector<Blast> blasts;
    bool flags[3];
    std::optional<int> rows;   // m_StartFFT when not the number of blasts
};

class RegressionNoFitTest : public RegressionTest, public ::testing::WithParamInterface<NoFitCase> {};

// The previous law must not pass for this table's.
TEST_P(RegressionNoFitTest, ReturnsFalseAndClearsTheLaw)
{
    const NoFitCase& tc = GetParam();
    LoadTable(tc.blasts);
    if (tc.rows)
        m_StartFFT = *tc.rows;
    SetFlags(tc.flags[0], tc.flags[1], tc.flags[2]);
    // Each of the five is set non-zero, so any one left in place fails its check.
    m_Ley_K = 900.0f;
    m_Ley_ALFA = 0.7f;
    m_Ley_Beta = -1.4f;
    m_Ley_KS = 1200.0f;
    m_Ley_R = 0.9f;
    m_Ley_Confidence = 80.0f;

    EXPECT_FALSE(m_Functions.CalcRegression());

    EXPECT_EQ(m_Ley_K, 0.0f);
    EXPECT_EQ(m_Ley_ALFA, 0.0f);
    EXPECT_EQ(m_Ley_Beta, 0.0f);
    EXPECT_EQ(m_Ley_KS, 0.0f);
    EXPECT_EQ(m_Ley_R, 0.0f);
}

const std::vector<Blast> kThreeBlasts = {
    {10.0f, 100.0f, 5.0f, 4.0f, 3.0f}, {20.0f, 300.0f, 2.0f, 1.5f, 1.0f}, {40.0f, 700.0f, 0.8f, 0.7f, 0.5f}};

// NegativeRowCount loads three blasts but sets the count to -3; OnePoint gives a single point on
// one axis; EqualVelocities has every log velocity alike, so the velocity spread is zero and no
// correlation exists; NoPositiveValues loses every point to a non-positive charge, distance or
// velocity.
INSTANTIATE_TEST_SUITE_P(
    Tables, RegressionNoFitTest,
    ::testing::Values(
        NoFitCase{"EmptyTable", {}, {true, true, true}, std::nullopt},
        NoFitCase{"NegativeRowCount", kThreeBlasts, {true, true, true}, -3},
        NoFitCase{"NoAxisChosen", kThreeBlasts, {false, false, false}, std::nullopt},
        NoFitCase{"OnePoint", kThreeBlasts, {false, true, false}, 1},
        // One blast on three axes: three points at one scaled distance.
        NoFitCase{"OneBlastThreeAxes", kThreeBlasts, {true, true, true}, 1},
        NoFitCase{"EqualVelocities",
                  {{10.0f, 100.0f, 2.0f, 2.0f, 2.0f}, {20.0f, 300.0f, 2.0f, 2.0f, 2.0f}},
                  {true, true, true},
                  std::nullopt},
        NoFitCase{"NoPositiveValues",
                  {{0.0f, 100.0f, 2.0f, 2.0f, 2.0f}, {20.0f, -300.0f, 1.0f, 1.0f, 1.0f},
                   {20.0f, 300.0f, 0.0f, -1.0f, 0.0f}},
                  {true, true, true},
                  std::nullopt}),
    [](const ::testing::TestParamInfo<NoFitCase>& info) { return info.param.name; });

// The row count also serves other views; a count past the store is read as
// the store's size.
TEST_F(RegressionTest, RowCountPastTheStoreStopsAtItsEnd)
{
    LoadTable(ExactLaw(-0.5));
    SetFlags(true, false, false);
    // Forced at the ratio -0.5 that SetUp leaves.
    m_Ley_IsABForced = true;
    ASSERT_TRUE(m_Functions.CalcRegression());
    const Law six = Result();

    // Read as kMaxSamples rows; rows past the six blasts were zeroed in SetUp, and zeros have no
    // logarithm, so the law must come out as for the six.
    m_StartFFT = kMaxSamples + 1000;
    ASSERT_TRUE(m_Functions.CalcRegression());

    EXPECT_EQ(m_Ley_K, six.k);
    EXPECT_EQ(m_Ley_R, six.r);
}

}  // namespace
