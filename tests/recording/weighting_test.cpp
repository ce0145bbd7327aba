// Criterion weighting of the velocity channels in the frequency domain.
// Reference data and the script that made it: reference/weighting/.
#include "recording/functions.h"
#include "state/globals.h"
#include "tests/recording/analysis_globals_guard.h"
#include "tests/recording/reference_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// At 256 samples per second a 2-second record is 512 samples. Transform bins are therefore 256 /
// 512 = 0.5 Hz apart, and any whole or half hertz falls exactly on a bin.
constexpr int kWeightingRefRate = 256;   // samples per second of reference/weighting/
constexpr int kWeightingRefSeconds = 2;
constexpr int kWeightingRefSamples = kWeightingRefRate * kWeightingRefSeconds;

// Fixture for Functions::FIRFilter. The filter reads the shared record globals, writes weighted
// samples into m_Math1 and writes one peak per channel into the array it is given.
class WeightingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_SISsps = kWeightingRefRate;
        m_SISTime = kWeightingRefSeconds;
        m_SISNumCh = 1;
        m_Conf_Criteria = CRIT_DIN_ANNEX_E_LINE1;
        // Every peak and every m_Math1 cell starts at kUntouched. A test can then tell the cells
        // the filter wrote from those it left alone.
        for (int c = 0; c < kMaxChannels; ++c) {
            m_SISTransType[c] = TRANS_GEOPHONE_8HZ;
            m_Peaks[c] = kUntouched;
        }
        // Clears all rows, not only the 512 of the default record, so values left by an earlier
        // test cannot reach the full-length or refused records.
        for (int j = 0; j < kMaxSamples; ++j) {
            for (int c = 0; c < kMaxChannels; ++c) {
                m_Trans[j][c] = 0.0f;
                m_Math1[j][c] = kUntouched;
            }
        }
    }

    // A cosine of amplitude 1 that lies on a transform bin.
    void LoadCosine(int channel, double hz)
    {
        // Samples are spaced by the reference rate, not by m_SISsps. A test that changes the rate
        // afterwards still holds this 2-second cosine in the first 512 rows. For example, 110 Hz
        // lands on bin 220.
        for (int j = 0; j < kWeightingRefSamples; ++j)
            m_Trans[j][channel] = static_cast<float>(std::cos(2.0 * M_PI * hz * j / kWeightingRefRate));
    }

    // Checks every peak but only the first 512 rows of m_Math1; a write below that row would not
    // be seen.
    bool NothingWritten() const
    {
        for (int c = 0; c < kMaxChannels; ++c) {
            if (m_Peaks[c] != kUntouched)
                return false;
        }
        for (int j = 0; j < kWeightingRefSamples; ++j) {
            for (int c = 0; c < kMaxChannels; ++c) {
                if (m_Math1[j][c] != kUntouched)
                    return false;
            }
        }
        return true;
    }

    AnalysisGlobalsGuard m_Guard;
    Functions m_Functions;
    // Output array handed to FIRFilter. It has kMaxChannels entries, so a write to any slot,
    // inside or beyond the record's channels, is visible.
    float m_Peaks[kMaxChannels];
};

// --- Against the weighting curve applied to numpy's spectrum ---------------------

struct ReferenceCase {
    int criterion;
    const char* column;
};

class WeightingReferenceTest : public WeightingTest, public ::testing::WithParamInterface<ReferenceCase> {};

// Slot 0 metric and slot 2 imperial velocity carry the same numbers; the
// microphone between them has no weighted value.
TEST_P(WeightingReferenceTest, MatchesTheCurveOnTheSpectrum)
{
    // reference.txt holds a signal column and one expected column per criterion, each with 512
    // values.
    const ReferenceTable reference("weighting/reference.txt");
    ASSERT_TRUE(reference.IsLoaded());
    const std::vector<double> signal = reference.Column("signal");
    const std::vector<double> expected = reference.Column(GetParam().column);
    ASSERT_EQ(signal.size(), static_cast<std::size_t>(kWeightingRefSamples));
    ASSERT_EQ(expected.size(), signal.size());
    // Three slots: the reference signal in 0 and 2 under two different velocity types, and a
    // constant 1.0 in microphone slot 1, which must come out unweighted.
    m_SISNumCh = 3;
    m_SISTransType[1] = TRANS_MICROPHONE;
    m_SISTransType[2] = TRANS_GEOPHONE_4_5HZ_IMPERIAL;
    for (int j = 0; j < kWeightingRefSamples; ++j) {
        m_Trans[j][0] = static_cast<float>(signal[j]);
        m_Trans[j][1] = 1.0f;
        m_Trans[j][2] = static_cast<float>(signal[j]);
    }
    m_Conf_Criteria = GetParam().criterion;

    ASSERT_TRUE(m_Functions.FIRFilter(m_Peaks));

    // The expected peak is the largest absolute value of the expected output, and the tolerance
    // scales with it: a peak of 2.0 allows 2e-5.
    double peak = 0.0;
    for (double v : expected)
        peak = std::max(peak, std::fabs(v));
    // Two single-precision transforms of 512 points.
    const double tolerance = 1e-5 * peak;
    for (int c : {0, 2}) {
        for (int j = 0; j < kWeightingRefSamples; ++j)
            ASSERT_NEAR(m_Math1[j][c], expected[j], tolerance) << "channel " << c << " sample " << j;
        EXPECT_NEAR(m_Peaks[c], peak, tolerance) << c;
    }
    // -1 marks a channel whose transducer has no weighted value. Slot 3, by contrast, lies beyond
    // m_SISNumCh and is not touched at all.
    EXPECT_EQ(m_Peaks[1], -1.0f);
    EXPECT_EQ(m_Math1[0][1], kUntouched);
    EXPECT_EQ(m_Peaks[3], kUntouched);   // beyond the record's channels
    EXPECT_EQ(m_Math1[0][3], kUntouched);
}

// Each criterion is paired with the reference.txt column holding its expected output.
INSTANTIATE_TEST_SUITE_P(Criteria, WeightingReferenceTest,
                         ::testing::Values(ReferenceCase{CRIT_DIN_ANNEX_E_LINE1, "zeile1"},
                                           ReferenceCase{CRIT_DIN_ANNEX_E_LINE2, "zeile2"},
                                           ReferenceCase{CRIT_DIN_ANNEX_E_LINE3, "zeile3"},
                                           ReferenceCase{CRIT_FRENCH_WEIGHTING, "french"}));

// --- Gain at single frequencies -----------------------------------------------

struct GainCase {
    int criterion;
    double hz;
    double gain;
};

class WeightingGainTest : public WeightingTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(WeightingGainTest, ScalesTheComponent)
{
    // A unit-amplitude cosine on a bin must come back scaled by exactly the curve's gain at that
    // frequency, in every sample and in the peak.
    const GainCase& tc = GetParam();
    LoadCosine(0, tc.hz);
    m_Conf_Criteria = tc.criterion;

    ASSERT_TRUE(m_Functions.FIRFilter(m_Peaks));

    for (int j = 0; j < kWeightingRefSamples; ++j)
        ASSERT_NEAR(m_Math1[j][0], tc.gain * m_Trans[j][0], 1e-5) << j;
    EXPECT_NEAR(m_Peaks[0], tc.gain, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WeightingGainTest,
    ::testing::Values(GainCase{CRIT_DIN_ANNEX_E_LINE1, 10.0, 1.0}, GainCase{CRIT_DIN_ANNEX_E_LINE1, 50.0, 0.5},
                      GainCase{CRIT_DIN_ANNEX_E_LINE1, 100.0, 0.4},
                      GainCase{CRIT_DIN_ANNEX_E_LINE1, 120.0, 0.4},
                      GainCase{CRIT_DIN_ANNEX_E_LINE1, 30.0, 20.0 / 30.0},
                      GainCase{CRIT_DIN_ANNEX_E_LINE2, 50.0, 5.0 / 15.0},
                      GainCase{CRIT_DIN_ANNEX_E_LINE2, 110.0, 5.0 / 20.0},
                      GainCase{CRIT_DIN_ANNEX_E_LINE3, 50.0, 3.0 / 8.0},
                      GainCase{CRIT_DIN_ANNEX_E_LINE3, 110.0, 3.0 / 10.0},
                      GainCase{CRIT_FRENCH_WEIGHTING, 2.0, 2.5}, GainCase{CRIT_FRENCH_WEIGHTING, 60.0, 0.5},
                      GainCase{CRIT_FRENCH_WEIGHTING, 0.5, 1.0}, GainCase{CRIT_FRENCH_WEIGHTING, 20.0, 1.0},
                      GainCase{CRIT_FRENCH_WEIGHTING, 1.0, 5.0}, GainCase{CRIT_FRENCH_WEIGHTING, 30.0, 1.0}));

class WeightingLowFrequencyTest : public WeightingTest, public ::testing::WithParamInterface<int> {};

TEST_P(WeightingLowFrequencyTest, ContentBelowTenHertzComesBackUnchanged)
{
    // A 0.7 offset plus components at 1.5, 4 and 9.5 Hz, all on bins and all below 10 Hz. Every
    // DIN line must pass this signal through within 2e-5.
    for (int j = 0; j < kWeightingRefSamples; ++j) {
        const double t = static_cast<double>(j) / kWeightingRefRate;
        m_Trans[j][0] = static_cast<float>(0.7 + 2.0 * std::sin(2.0 * M_PI * 1.5 * t) +
                                           1.0 * std::cos(2.0 * M_PI * 4.0 * t + 0.3) +
                                           0.5 * std::sin(2.0 * M_PI * 9.5 * t));
    }
    m_Conf_Criteria = GetParam();

    ASSERT_TRUE(m_Functions.FIRFilter(m_Peaks));

    for (int j = 0; j < kWeightingRefSamples; ++j)
        ASSERT_NEAR(m_Math1[j][0], m_Trans[j][0], 2e-5) << j;
}

// French is left out because its gain below 10 Hz is not 1; it is 5 at 1 Hz.
INSTANTIATE_TEST_SUITE_P(DinLines, WeightingLowFrequencyTest,
                         ::testing::Values(CRIT_DIN_ANNEX_E_LINE1, CRIT_DIN_ANNEX_E_LINE2,
                                           CRIT_DIN_ANNEX_E_LINE3));

// --- Records the weighting cannot process ---------------------------------------

struct RefusedCase {
    const char* name;
    int seconds;
    int rate;
    int criterion;
};

class WeightingRefusedTest : public WeightingTest, public ::testing::WithParamInterface<RefusedCase> {};

// Each case breaks one condition. The filter must return false before writing any peak or any
// result cell.
TEST_P(WeightingRefusedTest, ReturnsFalseAndWritesNothing)
{
    const RefusedCase& tc = GetParam();
    LoadCosine(0, 20.0);
    m_SISTime = tc.seconds;
    m_SISsps = tc.rate;
    m_Conf_Criteria = tc.criterion;

    EXPECT_FALSE(m_Functions.FIRFilter(m_Peaks));

    EXPECT_TRUE(NothingWritten());
}

// 3 s at 1024 makes 3072 samples. 128 s at 1024 makes 131072, more than the 65536-row store. Zero
// or negative lengths and a zero rate give no samples, and 1000 is not a power of two. The last
// three cases keep a valid 512-sample record but name a criterion with no curve, no criterion, or
// an unknown code.
INSTANTIATE_TEST_SUITE_P(
    Records, WeightingRefusedTest,
    ::testing::Values(RefusedCase{"ThreeSeconds", 3, 1024, CRIT_DIN_ANNEX_E_LINE1},
                      RefusedCase{"RateNotAPowerOfTwo", 2, 1000, CRIT_FRENCH_WEIGHTING},
                      RefusedCase{"LongerThanTheStore", 128, 1024, CRIT_DIN_ANNEX_E_LINE2},
                      RefusedCase{"NoLength", 0, 1024, CRIT_DIN_ANNEX_E_LINE3},
                      RefusedCase{"NegativeLength", -4, 1024, CRIT_DIN_ANNEX_E_LINE1},
                      RefusedCase{"NoRate", 2, 0, CRIT_DIN_ANNEX_E_LINE1},
                      RefusedCase{"CriterionWithoutWeighting", 2, 256, CRIT_DIN_4150},
                      RefusedCase{"NoCriterion", 2, 256, CRIT_NONE},
                      RefusedCase{"UnknownCriterion", 2, 256, 42}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// --- Channel slots ------------------------------------------------------------

// A slot without a transducer is skipped; the channels after it are weighted
// in their own columns and get their own peak entries.
TEST_F(WeightingTest, EachChannelKeepsItsOwnColumn)
{
    // Slot 0 (type 0) and slot 2 have no transducer and stay kUntouched, even though slot 0 holds
    // a 110 Hz cosine. Slot 1's 50 Hz cosine is weighted to 0.5 in its own column. Microphone slot
    // 3 gets the -1 mark.
    m_SISNumCh = 4;
    m_SISTransType[0] = 0;
    m_SISTransType[1] = TRANS_GEOPHONE_8HZ;
    m_SISTransType[2] = TRANS_IMPERIAL_OFFSET;   // no transducer either
    m_SISTransType[3] = TRANS_MICROPHONE;
    LoadCosine(0, 110.0);
    LoadCosine(1, 50.0);

    ASSERT_TRUE(m_Functions.FIRFilter(m_Peaks));

    EXPECT_EQ(m_Peaks[0], kUntouched);
    EXPECT_NEAR(m_Peaks[1], 0.5, 1e-5);
    EXPECT_EQ(m_Peaks[2], kUntouched);
    EXPECT_EQ(m_Peaks[3], -1.0f);
    EXPECT_EQ(m_Math1[0][0], kUntouched);
    EXPECT_NEAR(m_Math1[0][1], 0.5, 1e-5);
}

TEST_F(WeightingTest, RecordWithoutVelocityChannelGivesOnlyMarks)
{
    // With no velocity channel the filter still returns true. It marks each channel with -1 and
    // writes nothing into m_Math1.
    m_SISNumCh = 2;
    m_SISTransType[0] = TRANS_MICROPHONE;
    m_SISTransType[1] = TRANS_ACCELEROMETER_G;
    LoadCosine(0, 50.0);

    EXPECT_TRUE(m_Functions.FIRFilter(m_Peaks));

    EXPECT_EQ(m_Peaks[0], -1.0f);
    EXPECT_EQ(m_Peaks[1], -1.0f);
    EXPECT_EQ(m_Math1[3][0], kUntouched);
}

// The largest record the store holds: 64 s at 1024 samples per second.
TEST_F(WeightingTest, WeightsAFullLengthRecord)
{
    m_SISsps = 1024;
    m_SISTime = 64;
    for (int j = 0; j < kMaxSamples; ++j)
        m_Trans[j][0] = static_cast<float>(std::cos(2.0 * M_PI * 150.0 * j / 1024.0));

    ASSERT_TRUE(m_Functions.FIRFilter(m_Peaks));

    EXPECT_NEAR(m_Peaks[0], 0.4, 1e-4);
    EXPECT_NEAR(m_Math1[kMaxSamples - 1][0], 0.4 * m_Trans[kMaxSamples - 1][0], 1e-4);
}

}  // namespace
