// The derived signals: filter, derivative, integral and running RMS.
// Reference data and the script that made it: reference/filters/.
#include "recording/functions.h"
#include "state/globals.h"
#include "tests/recording/analysis_globals_guard.h"
#include "tests/recording/reference_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Every reference column must hold 128 * 2 = 256 values; LoadSignal and ExpectMatches check this
// before use.
constexpr int kRefRate = 128;   // samples per second of reference/filters/
constexpr int kRefSeconds = 2;
constexpr int kRefSamples = kRefRate * kRefSeconds;

// Largest absolute value, 0 for an empty list; it scales the tolerances and is compared with the
// peaks the operations report.
double PeakOf(const std::vector<double>& values)
{
    double peak = 0.0;
    for (double v : values)
        peak = std::max(peak, std::fabs(v));
    return peak;
}

class DerivedSignalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One 2-second channel at 128 per second matches the reference data; tests that need more
        // channels widen m_SISNumCh themselves.
        m_SISsps = kRefRate;
        m_SISTime = kRefSeconds;
        m_SISNumCh = 1;
        for (int c = 0; c < kMaxChannels; ++c) {
            // Every slot, inside the record or not, starts as an 8 Hz geophone with 3 decimals, so
            // slots past m_SISNumCh still look like velocity channels an operation could take.
            m_SISTransType[c] = TRANS_GEOPHONE_8HZ;
            m_SISNumDecimals[c] = 3;
            m_SISPeak[c] = 10.0f;
            // The -1 and kUntouched values mark outputs nobody wrote, so each test can tell which
            // slots an operation touched.
            m_MATHTransType[c] = -1;
            m_MATHNumDecimals[c] = -1;
            m_MATHPeak[c] = kUntouched;
            m_IsChShow[c] = true;
            m_Peaks[c] = kUntouched;
        }
        // The whole store is reset, not just the record's rows, because the oversize test and the
        // checks past the record read its far edges.
        for (int j = 0; j < kMaxSamples; ++j) {
            for (int c = 0; c < kMaxChannels; ++c) {
                m_Trans[j][c] = 0.0f;
                m_Math1[j][c] = kUntouched;
            }
        }
    }

    void LoadSignal(int channel, float scale = 1.0f)
    {
        // Copies the reference input into one channel, multiplied by scale.
        const std::vector<double> signal = m_Reference.Column("signal");
        ASSERT_EQ(signal.size(), static_cast<std::size_t>(kRefSamples));
        for (int j = 0; j < kRefSamples; ++j)
            m_Trans[j][channel] = static_cast<float>(signal[j]) * scale;
    }

    // Column `channel` of m_Math1 against scale x the reference column,
    // within tolerance x the reference's peak.
    void ExpectMatches(int channel, const std::string& column, double scale, double tolerance)
    {
        const std::vector<double> expected = m_Reference.Column(column);
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(kRefSamples)) << column;
        // For a peak of 2.0, scale -2 and tolerance 1e-5, each sample may stray 2.0 * 2 * 1e-5 =
        // 4e-5; ASSERT_NEAR stops at the first sample beyond that.
        const double bound = tolerance * PeakOf(expected) * std::fabs(scale);
        for (int j = 0; j < kRefSamples; ++j)
            ASSERT_NEAR(m_Math1[j][channel], scale * expected[j], bound) << column << " sample " << j;
    }

    AnalysisGlobalsGuard m_Guard;
    // The table is loaded when the fixture is built, and the reference tests first check IsLoaded,
    // so a missing file fails there and not as a size mismatch.
    ReferenceTable m_Reference{"filters/reference.txt"};
    Functions m_Functions;
    // The output array handed to Derivative, Integrate and RMS; SetUp fills it with kUntouched so
    // unprocessed channels can be told apart.
    float m_Peaks[kMaxChannels];
};

// --- Filter -------------------------------------------------------------

struct FilterCase {
    int type;
    // Corner frequency in Hz, given to m_FilterFrequency.
    int cutOff;
    // Name of the reference column that holds the expected output.
    const char* column;
};

class FilterReferenceTest : public DerivedSignalTest, public ::testing::WithParamInterface<FilterCase> {};

// Three channels carry the same signal scaled by powers of two, so each must
// give the same scaled result; the fourth slot lies beyond the record.
TEST_P(FilterReferenceTest, MatchesLfilterOnEveryChannel)
{
    ASSERT_TRUE(m_Reference.IsLoaded());
    const FilterCase& tc = GetParam();
    // Powers of two scale a float exactly, so a linear filter's outputs should differ only by the
    // same factor, sign included.
    const float scales[] = {1.0f, -2.0f, 0.5f};
    for (int c = 0; c < 3; ++c)
        LoadSignal(c, scales[c]);
    m_SISNumCh = 3;
    // Channel 1 gets another type and other decimals, which shows the filter copies each channel's
    // own values and not fixed ones.
    m_SISTransType[1] = TRANS_MICROPHONE;
    m_SISNumDecimals[1] = 1;
    m_TypeFilter = tc.type;
    m_FilterFrequency = tc.cutOff;

    m_Functions.IIRFilter();

    // The reported peak must follow the scale: for channel 1 it is twice the reference peak.
    const double peak = PeakOf(m_Reference.Column(tc.column));
    for (int c = 0; c < 3; ++c) {
        // Single-precision state against a double-precision run.
        ExpectMatches(c, tc.column, scales[c], 1e-5);
        EXPECT_NEAR(m_MATHPeak[c], peak * std::fabs(scales[c]), 1e-5 * peak * std::fabs(scales[c]));
        EXPECT_EQ(m_MATHTransType[c], m_SISTransType[c]);
        EXPECT_EQ(m_MATHNumDecimals[c], m_SISNumDecimals[c]);
    }
    // Slot 3 lies past m_SISNumCh = 3 and row 256 lies past the 128 * 2 samples; both must stay as
    // SetUp left them.
    EXPECT_EQ(m_Math1[0][3], kUntouched);
    EXPECT_EQ(m_MATHPeak[3], kUntouched);
    EXPECT_EQ(m_MATHTransType[3], -1);
    EXPECT_EQ(m_Math1[kRefSamples][0], kUntouched);
}

// All three corners lie below 64 Hz, half the 128 per second rate.
INSTANTIATE_TEST_SUITE_P(Types, FilterReferenceTest,
                         ::testing::Values(FilterCase{FILTER_LOW_PASS, 20, "lowpass_20"},
                                           FilterCase{FILTER_HIGH_PASS, 20, "highpass_20"},
                                           FilterCase{FILTER_BAND_PASS, 30, "bandpass_30"}));

TEST_F(DerivedSignalTest, FilterWithoutATypeChangesNothing)
{
    LoadSignal(0);
    m_FilterFrequency = 20;
    // FILTER_NONE and values outside the known types leave the output, the peak and the type
    // unwritten.
    for (int type : {static_cast<int>(FILTER_NONE), 4, -1}) {
        m_TypeFilter = type;
        m_Functions.IIRFilter();
        EXPECT_EQ(m_Math1[5][0], kUntouched) << type;
        EXPECT_EQ(m_MATHPeak[0], kUntouched) << type;
        EXPECT_EQ(m_MATHTransType[0], -1) << type;
    }
}

// A corner that cannot be placed inside the band (at or past half the sample
// rate, or at 0 Hz) gives the section's limit there, never a diverging one.
struct BandEdgeCase {
    int type;
    int cutOff;
    bool passes;   // the output is the input; otherwise 0
};

class FilterBandEdgeTest : public DerivedSignalTest, public ::testing::WithParamInterface<BandEdgeCase> {};

TEST_P(FilterBandEdgeTest, GivesTheLimitOfTheSection)
{
    const BandEdgeCase& tc = GetParam();
    LoadSignal(0);
    m_TypeFilter = tc.type;
    m_FilterFrequency = tc.cutOff;

    m_Functions.IIRFilter();

    for (int j = 0; j < kRefSamples; ++j)
        ASSERT_EQ(m_Math1[j][0], tc.passes ? m_Trans[j][0] : 0.0f) << j;
    EXPECT_TRUE(std::isfinite(m_MATHPeak[0]));
}

// A low-pass at or past 64 Hz passes everything and at 0 Hz nothing, and a high-pass does the
// reverse; a band-pass past 64 Hz or below 0 passes nothing.
INSTANTIATE_TEST_SUITE_P(Edges, FilterBandEdgeTest,
                         ::testing::Values(BandEdgeCase{FILTER_LOW_PASS, kRefRate / 2, true},
                                           BandEdgeCase{FILTER_LOW_PASS, 500, true},
                                           BandEdgeCase{FILTER_HIGH_PASS, kRefRate / 2, false},
                                           BandEdgeCase{FILTER_BAND_PASS, 100, false},
                                           BandEdgeCase{FILTER_LOW_PASS, 0, false},
                                           BandEdgeCase{FILTER_HIGH_PASS, 0, true},
                                           BandEdgeCase{FILTER_BAND_PASS, -5, false}));

// --- Derivative -----------------------------------------------------------

struct DerivativeCase {
    int type;
    // Metric geophones use the mm column and imperial ones the in column, whatever their natural
    // frequency.
    const char* column;
};

class DerivativeReferenceTest : public DerivedSignalTest,
                                public ::testing::WithParamInterface<DerivativeCase> {};

TEST_P(DerivativeReferenceTest, GivesGAsNumpyDoes)
{
    ASSERT_TRUE(m_Reference.IsLoaded());
    const DerivativeCase& tc = GetParam();
    LoadSignal(0);
    m_SISTransType[0] = tc.type;

    m_Functions.Derivative(m_Peaks);

    ExpectMatches(0, tc.column, 1.0, 1e-6);
    // The last row has no later sample to difference against, so it is 0.
    EXPECT_EQ(m_Math1[kRefSamples - 1][0], 0.0f);
    EXPECT_NEAR(m_Peaks[0], PeakOf(m_Reference.Column(tc.column)), 1e-6 * m_Peaks[0]);
    // The result is in g with three decimals, whatever velocity type was recorded.
    EXPECT_EQ(m_MATHTransType[0], TRANS_ACCELEROMETER_G);
    EXPECT_EQ(m_MATHNumDecimals[0], 3);
    EXPECT_TRUE(m_IsChShow[0]);
    // Slots past the one-channel record are hidden, even though SetUp gave them a velocity type.
    for (int c = 1; c < kMaxChannels; ++c)
        EXPECT_FALSE(m_IsChShow[c]) << c;
}

INSTANTIATE_TEST_SUITE_P(VelocityTypes, DerivativeReferenceTest,
                         ::testing::Values(DerivativeCase{TRANS_GEOPHONE_8HZ, "derivative_mm"},
                                           DerivativeCase{TRANS_GEOPHONE_4_5HZ, "derivative_mm"},
                                           DerivativeCase{TRANS_GEOPHONE_8HZ_IMPERIAL, "derivative_in"},
                                           DerivativeCase{TRANS_GEOPHONE_4_5HZ_IMPERIAL, "derivative_in"}));

TEST_F(DerivedSignalTest, DerivativeOfARampIsConstantButTheLastRow)
{
    m_SISsps = 1024;
    m_SISTime = 1;
    for (int j = 0; j < 1024; ++j)
        m_Trans[j][0] = static_cast<float>(j);   // 1 mm/s more every sample

    m_Functions.Derivative(m_Peaks);

    // A ramp of 1 mm/s per sample at 1024 per second is 1024 mm/s², and dividing by 9806.65 mm/s²
    // per g gives about 0.10442 g.
    const double expected = 1024.0 / 9806.65;
    for (int j = 0; j < 1023; ++j)
        ASSERT_NEAR(m_Math1[j][0], expected, 1e-6 * expected) << j;
    EXPECT_EQ(m_Math1[1023][0], 0.0f);
    EXPECT_NEAR(m_Peaks[0], expected, 1e-6 * expected);
}

// --- Integral -------------------------------------------------------------

struct IntegralCase {
    int type;
    // The displacement type the integral must report for the velocity type recorded in that case.
    int expectedType;
};

class IntegralReferenceTest : public DerivedSignalTest, public ::testing::WithParamInterface<IntegralCase> {};

TEST_P(IntegralReferenceTest, MatchesRunningSumThroughLfilter)
{
    ASSERT_TRUE(m_Reference.IsLoaded());
    const IntegralCase& tc = GetParam();
    LoadSignal(0);
    m_SISTransType[0] = tc.type;

    m_Functions.Integrate(m_Peaks);

    // The 0.5 Hz section sits close to the unit circle, where its
    // single-precision state strays furthest from the double-precision run.
    ExpectMatches(0, "integral", 1.0, 1e-4);
    // The running sum starts from zero at the first row.
    EXPECT_EQ(m_Math1[0][0], 0.0f);
    const double peak = PeakOf(m_Reference.Column("integral"));
    EXPECT_NEAR(m_Peaks[0], peak, 1e-4 * peak);
    EXPECT_EQ(m_MATHTransType[0], tc.expectedType);
    // Two decimals, one fewer than the 3 that SetUp set.
    EXPECT_EQ(m_MATHNumDecimals[0], 2);
    EXPECT_TRUE(m_IsChShow[0]);
}

INSTANTIATE_TEST_SUITE_P(VelocityTypes, IntegralReferenceTest,
                         ::testing::Values(IntegralCase{TRANS_GEOPHONE_8HZ, TRANS_DISPLACEMENT},
                                           IntegralCase{TRANS_GEOPHONE_4_5HZ, TRANS_DISPLACEMENT},
                                           IntegralCase{TRANS_GEOPHONE_8HZ_IMPERIAL,
                                                        TRANS_DISPLACEMENT_IMPERIAL},
                                           IntegralCase{TRANS_GEOPHONE_4_5HZ_IMPERIAL,
                                                        TRANS_DISPLACEMENT_IMPERIAL}));

TEST_F(DerivedSignalTest, IntegralOfAConstantVelocityRisesAndDecaysToZero)
{
    m_SISTime = 16;
    // Sixteen seconds at 128 per second make 2048 samples of 5 mm/s.
    const int samples = kRefRate * m_SISTime;
    for (int j = 0; j < samples; ++j)
        m_Trans[j][0] = 5.0f;

    m_Functions.Integrate(m_Peaks);

    EXPECT_EQ(m_Math1[0][0], 0.0f);
    // A quarter second in, the displacement has risen.
    EXPECT_GT(m_Math1[kRefRate / 4][0], 0.0f);
    EXPECT_GT(m_Peaks[0], 500.0f);   // 5 mm/s over a fraction of a second, in micrometres
    // By the last row the section has pulled the value back to within a thousandth of the peak.
    EXPECT_LT(std::fabs(m_Math1[samples - 1][0]), 1e-3f * m_Peaks[0]);
}

TEST_F(DerivedSignalTest, IntegralDecimalsAreOneFewerButNeverNegative)
{
    // 4 becomes 3 and 1 becomes 0, each one decimal fewer; 0 stays 0 and does not go to -1.
    const int recorded[] = {4, 1, 0};
    const int expected[] = {3, 0, 0};
    m_SISNumCh = 3;
    for (int c = 0; c < 3; ++c)
        m_SISNumDecimals[c] = recorded[c];

    m_Functions.Integrate(m_Peaks);

    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(m_MATHNumDecimals[c], expected[c]) << c;
}

// --- Channels that derivative and integral skip -----------------------------

struct VelocityOnlyCase {
    const char* name;
    // The instantiation's name generator uses this to name each case, so it must be a valid test
    // name.
    std::function<void(Functions&, float*)> run;
};

class VelocityOnlyTest : public DerivedSignalTest, public ::testing::WithParamInterface<VelocityOnlyCase> {};

TEST_P(VelocityOnlyTest, RecordWithoutVelocityChannelOnlyHidesEveryChannel)
{
    LoadSignal(0);
    LoadSignal(1);
    m_SISNumCh = 2;
    // Neither microphone nor accelerometer is a velocity type, so neither operation has a channel
    // to process.
    m_SISTransType[0] = TRANS_MICROPHONE;
    m_SISTransType[1] = TRANS_ACCELEROMETER_G;

    GetParam().run(m_Functions, m_Peaks);

    for (int c = 0; c < kMaxChannels; ++c) {
        EXPECT_FALSE(m_IsChShow[c]) << c;
        // With nothing to process, every slot is hidden, while peaks, types, decimals and samples
        // keep the markers SetUp gave them.
        EXPECT_EQ(m_Peaks[c], kUntouched) << c;
        EXPECT_EQ(m_MATHTransType[c], -1) << c;
        EXPECT_EQ(m_MATHNumDecimals[c], -1) << c;
    }
    for (int j = 0; j < kRefSamples; ++j)
        ASSERT_TRUE(m_Math1[j][0] == kUntouched && m_Math1[j][1] == kUntouched) << j;
}

TEST_P(VelocityOnlyTest, MixedRecordProcessesOnlyItsVelocityChannels)
{
    LoadSignal(0);
    LoadSignal(1);
    LoadSignal(2);
    m_SISNumCh = 3;
    // Channels 0 and 2 keep the geophone type from SetUp, so only channel 1 is skipped.
    m_SISTransType[1] = TRANS_MICROPHONE;

    GetParam().run(m_Functions, m_Peaks);

    EXPECT_TRUE(m_IsChShow[0]);
    EXPECT_FALSE(m_IsChShow[1]);
    EXPECT_TRUE(m_IsChShow[2]);
    EXPECT_EQ(m_Peaks[1], kUntouched);
    EXPECT_EQ(m_Math1[10][1], kUntouched);
    EXPECT_NE(m_Math1[10][2], kUntouched);
    EXPECT_FALSE(m_IsChShow[3]);   // a velocity type beyond the record's channels
    EXPECT_EQ(m_Math1[10][3], kUntouched);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, VelocityOnlyTest,
    ::testing::Values(VelocityOnlyCase{"Derivative", [](Functions& f, float* p) { f.Derivative(p); }},
                      VelocityOnlyCase{"Integrate", [](Functions& f, float* p) { f.Integrate(p); }}),
    [](const ::testing::TestParamInfo<VelocityOnlyCase>& info) { return info.param.name; });

// --- RMS ------------------------------------------------------------------

struct RmsCase {
    // Goes into m_SISPeak; the reference has one column for each value tried.
    float recordedPeak;
    const char* column;
};

class RmsReferenceTest : public DerivedSignalTest, public ::testing::WithParamInterface<RmsCase> {};

TEST_P(RmsReferenceTest, FollowsTheRecurrence)
{
    ASSERT_TRUE(m_Reference.IsLoaded());
    const RmsCase& tc = GetParam();
    LoadSignal(0);
    m_SISTransType[0] = TRANS_MICROPHONE;   // every type is processed
    m_SISPeak[0] = tc.recordedPeak;

    m_Functions.RMS(m_Peaks);

    ExpectMatches(0, tc.column, 1.0, 1e-5);
    const double peak = PeakOf(m_Reference.Column(tc.column));
    EXPECT_NEAR(m_Peaks[0], peak, 1e-5 * peak);
    // RMS keeps the channel's own type and decimals.
    EXPECT_EQ(m_MATHTransType[0], TRANS_MICROPHONE);
    EXPECT_EQ(m_MATHNumDecimals[0], 3);
    EXPECT_TRUE(m_IsChShow[1]);   // left as it was
}

// With the recorded peak well below the running value the start-up damping
// divides the first 60 samples.
INSTANTIATE_TEST_SUITE_P(RecordedPeaks, RmsReferenceTest,
                         ::testing::Values(RmsCase{9.0f, "rms_peak_9"}, RmsCase{0.1f, "rms_peak_0_1"}));

TEST_F(DerivedSignalTest, RmsOfASilentChannelSitsOnTheFloor)
{
    // With all-zero input and a zero recorded peak, each output sample equals 0.01, which is then
    // also the peak.
    m_SISPeak[0] = 0.0f;

    m_Functions.RMS(m_Peaks);

    for (int j = 0; j < kRefSamples; ++j)
        ASSERT_EQ(m_Math1[j][0], 0.01f) << j;
    EXPECT_EQ(m_Peaks[0], 0.01f);
}

TEST_F(DerivedSignalTest, RmsStartUpDampingDividesBySixtyLessTheRow)
{
    m_SISsps = 1024;
    m_SISTime = 1;
    m_SISPeak[0] = 1.5f;   // damping whenever the running value exceeds 1
    for (int j = 0; j < 1024; ++j)
        m_Trans[j][0] = 4.0f;

    m_Functions.RMS(m_Peaks);

    // Repeats the recurrence by hand: k is about 0.0038910, and r starts at 0.04.
    const double k = (1.0 - std::exp(-1.0 / 128.0)) / 2.0;
    double r = 0.04;
    for (int j = 0; j < 2; ++j) {
        // Row 0 gives r = 0.04 + (16 / 0.04 - 0.04) * k, about 1.59626, then divided by 60 about
        // 0.026604; row 1 gives about 2.36662, divided by 59 about 0.040112.
        r = r + (16.0 / r - r) * k;
        // Each checked row must exceed 1 before dividing, since the damping applies only then.
        ASSERT_GT(r, 1.0) << j;
        r /= 60 - j;
        EXPECT_NEAR(m_Math1[j][0], r, 1e-6 * r) << j;
    }
    // Past row 59 nothing divides: the value settles at the signal's RMS.
    EXPECT_NEAR(m_Math1[1023][0], 4.0, 0.01);
}

// --- Records larger than the store -------------------------------------------

struct OversizeCase {
    const char* name;
    std::function<void(Functions&, float*)> run;
};

class OversizeRecordTest : public DerivedSignalTest, public ::testing::WithParamInterface<OversizeCase> {};

// A header may claim more samples and channels than the store holds; the
// operations stop at its edges (the sanitizer build checks the bounds).
TEST_P(OversizeRecordTest, StaysInsideTheStore)
{
    m_SISsps = 4096;
    m_SISTime = 32;   // 131072 samples
    // Nine channels and 131072 samples overreach the store, so each operation must stop at
    // kMaxSamples rows and kMaxChannels slots.
    m_SISNumCh = 9;
    m_TypeFilter = FILTER_LOW_PASS;
    m_FilterFrequency = 100;
    // Only the last slot carries data, 1.0 on every row of the store, so each operation has a
    // value to write at the store's far corner.
    for (int j = 0; j < kMaxSamples; ++j)
        m_Trans[j][kMaxChannels - 1] = 1.0f;

    // m_MATHPeak serves as the peak array here, so the filter's own peak and the other operations'
    // peaks land in the same place.
    GetParam().run(m_Functions, m_MATHPeak);

    // A value at the far corner shows the operation reached the store's edge and did not stop
    // short.
    EXPECT_NE(m_Math1[kMaxSamples - 1][kMaxChannels - 1], kUntouched);
    EXPECT_NE(m_MATHPeak[kMaxChannels - 1], kUntouched);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, OversizeRecordTest,
    ::testing::Values(OversizeCase{"Filter", [](Functions& f, float*) { f.IIRFilter(); }},
                      OversizeCase{"Derivative", [](Functions& f, float* p) { f.Derivative(p); }},
                      OversizeCase{"Integrate", [](Functions& f, float* p) { f.Integrate(p); }},
                      OversizeCase{"Rms", [](Functions& f, float* p) { f.RMS(p); }}),
    [](const ::testing::TestParamInfo<OversizeCase>& info) { return info.param.name; });

}  // namespace
