// The transform and the 1 Hz band spectra, checked against numpy results
// made by reference/spectrum/make_reference.py from the same inputs.
#include "recording/functions.h"
#include "state/globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

// Single-precision epsilon is the unit of rounding that TransformTolerance scales.
constexpr double kFloatEpsilon = std::numeric_limits<float>::epsilon();

std::string ReferencePath(const std::string& name)
{
    return std::string(TREMOLINK_SOURCE_DIR) + "/tests/recording/reference/spectrum/" + name;
}

// The generator of the reference script; every value is exact in float.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : m_state(seed) {}
    double Next()
    {
        // The state wraps modulo 2^32. The top 24 bits, less 2^23 and divided by 2^24, give a
        // value in [-0.5, 0.5); a state of 0 gives -0.5.
        m_state = m_state * 1664525u + 1013904223u;
        return (static_cast<double>(m_state >> 8) - 8388608.0) / 16777216.0;
    }

private:
    std::uint32_t m_state;
};

// ---------------------------------------------------------------- transform

struct ReferenceBin {
    // Index of an output bin, with the reference real and imaginary parts at that bin.
    int k;
    double re, im;
};

struct TransformCase {
    // The direction is passed straight to FFT; the tests use 1 for forward and -1 for inverse.
    // Only the bins listed in the file are compared.
    int direction = 0;
    int n = 0;
    std::uint32_t seed = 0;
    double rms = 0.0;   // of the exact output
    std::vector<ReferenceBin> bins;
};

std::vector<TransformCase> ReadTransformCases(const std::string& name = "transform.txt")
{
    std::ifstream in(ReferencePath(name));
    std::vector<TransformCase> cases;
    std::string word;
    // A "#" skips the rest of its line, and any word other than "transform" ends the read. A
    // missing file therefore yields no cases, which the count asserts catch.
    while (in >> word) {
        if (word == "#") {
            std::getline(in, word);
            continue;
        }
        if (word != "transform")
            break;
        TransformCase c;
        int stored = 0;
        in >> c.direction >> c.n >> c.seed >> c.rms >> stored;
        for (int i = 0; i < stored; ++i) {
            ReferenceBin bin{};
            in >> bin.k >> bin.re >> bin.im;
            c.bins.push_back(bin);
        }
        cases.push_back(c);
    }
    return cases;
}

void FillTransformInput(std::uint32_t seed, int n, std::vector<float>& re, std::vector<float>& im)
{
    Lcg gen(seed);
    re.assign(n, 0.0f);
    im.assign(n, 0.0f);
    // The real and imaginary parts draw alternately from one generator: re[0] is the first draw
    // and im[0] the second.
    for (int k = 0; k < n; ++k) {
        re[k] = static_cast<float>(gen.Next());
        im[k] = static_cast<float>(gen.Next());
    }
}

double Deviation(float value, double expected)
{
    return std::fabs(static_cast<double>(value) - expected);
}

// Error allowed on one output value of a single-precision radix-2 transform.
double TransformTolerance(int n, double rms)
{
    // The bound is epsilon times max(1, log2 n) times the output rms. For n = 65536 and rms 0.41
    // that is about 1.19e-7 × 16 × 0.41, roughly 7.8e-7. For n = 1 log2 gives 0, so one stage is
    // assumed.
    const double stages = std::max(1.0, std::log2(static_cast<double>(n)));
    return kFloatEpsilon * stages * rms;
}

TEST(SpectrumTransform, MatchesNumpyForwardAndInverse)
{
    const std::vector<TransformCase> cases = ReadTransformCases();
    // Exactly nine cases are expected; an unreadable file gives zero and stops the test here, with
    // the path printed.
    ASSERT_EQ(cases.size(), 9u) << "reference data missing: " << ReferencePath("transform.txt");
    bool tested65536 = false;
    std::vector<float> re, im;
    Functions f;
    for (const TransformCase& c : cases) {
        SCOPED_TRACE("direction " + std::to_string(c.direction) + ", n " + std::to_string(c.n));
        FillTransformInput(c.seed, c.n, re, im);
        f.FFT(c.direction, c.n, re.data(), im.data());
        const double tolerance = TransformTolerance(c.n, c.rms);
        double worst = 0.0;
        for (const ReferenceBin& bin : c.bins) {
            worst = std::max(worst, Deviation(re[bin.k], bin.re));
            worst = std::max(worst, Deviation(im[bin.k], bin.im));
        }
        EXPECT_LE(worst, tolerance);
        // At least one case must use the 65536-point length.
        tested65536 = tested65536 || c.n == 65536;
    }
    EXPECT_TRUE(tested65536);
}

TEST(SpectrumTransform, InverseAfterForwardGivesTheInputBack)
{
    std::vector<float> re, im;
    Functions f;
    for (int n : {1, 2, 16, 4096, 65536}) {
        SCOPED_TRACE("n " + std::to_string(n));
        // The seed depends on n, so each length gets different input.
        FillTransformInput(1000u + n, n, re, im);
        const std::vector<float> re0 = re, im0 = im;
        // The output must equal the input after forward then inverse, so the pair as a whole
        // includes the 1/n scaling. The bound is twice the one-pass tolerance because the data
        // passes through two transforms.
        f.FFT(1, n, re.data(), im.data());
        f.FFT(-1, n, re.data(), im.data());
        double worst = 0.0;
        for (int k = 0; k < n; ++k) {
            worst = std::max(worst, Deviation(re[k], re0[k]));
            worst = std::max(worst, Deviation(im[k], im0[k]));
        }
        // Inputs are uniform in [-0.5, 0.5): rms of |x| about 0.41.
        EXPECT_LE(worst, 2.0 * TransformTolerance(n, 0.41));
    }
}

TEST(SpectrumTransform, LeavesArraysAloneForALengthItCannotTake)
{
    std::vector<float> re, im;
    Functions f;
    // The arrays hold only 8 values, so any access for lengths of 1000, 65537 or 131072 would
    // reach past them. Non-positive lengths, lengths that are not powers of two, and lengths above
    // 65536 must leave both arrays as they were.
    for (int n : {0, -8, 3, 1000, 65537, 131072}) {
        SCOPED_TRACE("n " + std::to_string(n));
        FillTransformInput(5u, 8, re, im);
        const std::vector<float> re0 = re, im0 = im;
        f.FFT(1, n, re.data(), im.data());
        EXPECT_EQ(re, re0);
        EXPECT_EQ(im, im0);
    }
    FillTransformInput(5u, 8, re, im);
    // The first call gives no real array; the second gives no imaginary array and must leave re
    // unchanged. im is not checked after the first call.
    f.FFT(1, 8, nullptr, im.data());
    f.FFT(1, 8, re.data(), nullptr);
    std::vector<float> expected, unused;
    // The expected values are regenerated from the same seed, not copied from re.
    FillTransformInput(5u, 8, expected, unused);
    EXPECT_EQ(re, expected);
}

// ---------------------------------------------------------------- band spectra

constexpr float kGarbage = 1000.0f;   // rows past the record must not count
// These presets cannot come from a computed spectrum, so an entry that still holds one was never
// written.
constexpr float kUnset = -7.0f;
constexpr int kUnsetFrequency = 333;

struct Tone {
    // Frequency in Hz, amplitude, and phase in radians, as FillChannel uses them in sin(2π f k /
    // sps + phase).
    double f, a, phase;
};

struct ChannelSignal {
    std::vector<Tone> tones;
    double noise = 0.0;
    std::uint32_t seed = 0;
};

struct ChannelResult {
    // The peak band, the bands at which cumulative energy reaches 25, 50 and 75 percent, and
    // kSpectrumBands values for the per-band and cumulative percentages.
    int peak = 0, f25 = 0, f50 = 0, f75 = 0;
    std::vector<double> percent, cumulative;
};

struct BandCase {
    std::string name;
    // start and count are the window in rows passed to CalcFFT; range is one of the FFT_RANGE
    // values stored in m_Conf_FreqRange.
    int sps = 0, seconds = 0, range = 0, start = 0, count = 0;
    std::vector<ChannelSignal> channels;
    std::vector<ChannelResult> results;
};

std::vector<BandCase> ReadBandCases()
{
    std::ifstream in(ReferencePath("bands.txt"));
    std::vector<BandCase> cases;
    std::string word;
    while (in >> word) {
        if (word == "#") {
            std::getline(in, word);
            continue;
        }
        if (word != "case")
            break;
        BandCase c;
        int channels = 0;
        in >> c.name >> c.sps >> c.seconds >> c.range >> c.start >> c.count >> channels;
        for (int ch = 0; ch < channels; ++ch) {
            ChannelSignal s;
            int tones = 0;
            in >> word >> tones;
            for (int t = 0; t < tones; ++t) {
                Tone tone{};
                in >> tone.f >> tone.a >> tone.phase;
                s.tones.push_back(tone);
            }
            in >> s.noise >> s.seed;
            c.channels.push_back(s);
        }
        for (int ch = 0; ch < channels; ++ch) {
            ChannelResult r;
            in >> word >> r.peak >> r.f25 >> r.f50 >> r.f75;
            r.percent.resize(kSpectrumBands);
            r.cumulative.resize(kSpectrumBands);
            in >> word;
            for (double& v : r.percent)
                in >> v;
            in >> word;
            for (double& v : r.cumulative)
                in >> v;
            c.results.push_back(r);
        }
        cases.push_back(c);
    }
    return cases;
}

// The reference script's signal() for one channel, rows 0 .. end - 1.
void FillChannel(int c, const ChannelSignal& s, int end, int sps)
{
    // Each channel has its own generator. It is drawn once per row, and only when noise is
    // nonzero, so tones alone give a noise-free signal.
    Lcg gen(s.seed);
    for (int k = 0; k < end; ++k) {
        double acc = 0.0;
        for (const Tone& t : s.tones)
            acc += t.a * std::sin(2.0 * M_PI * t.f * k / sps + t.phase);
        if (s.noise != 0.0)
            acc += s.noise * gen.Next();
        // Only column c of rows 0 to end - 1 is written; the caller keeps end within the store's
        // rows.
        m_Trans[k][c] = static_cast<float>(acc);
    }
}

void FillStore(float value)
{
    // Every row and every column of the sample store is set, including columns beyond the record's
    // channel count.
    for (auto& row : m_Trans)
        std::fill(std::begin(row), std::end(row), value);
}

void PresetResults()
{
    for (int l = 0; l < kSpectrumBands; ++l) {
        std::fill(std::begin(m_FFTFqSp[l]), std::end(m_FFTFqSp[l]), kUnset);
        std::fill(std::begin(m_FFTEnSp[l]), std::end(m_FFTEnSp[l]), kUnset);
    }
    std::fill(std::begin(m_SISFreqFFTPk), std::end(m_SISFreqFFTPk), kUnsetFrequency);
    std::fill(std::begin(m_SISFreqFFT25), std::end(m_SISFreqFFT25), kUnsetFrequency);
    std::fill(std::begin(m_SISFreqFFT50), std::end(m_SISFreqFFT50), kUnsetFrequency);
    std::fill(std::begin(m_SISFreqFFT75), std::end(m_SISFreqFFT75), kUnsetFrequency);
}

void SetRecord(int sps, int seconds, int channels, int range)
{
    m_SISsps = sps;
    m_SISTime = seconds;
    m_SISNumCh = channels;
    m_Conf_FreqRange = range;
}

void ExpectChannelUntouched(int c)
{
    SCOPED_TRACE("channel " + std::to_string(c));
    EXPECT_EQ(m_SISFreqFFTPk[c], kUnsetFrequency);
    EXPECT_EQ(m_SISFreqFFT25[c], kUnsetFrequency);
    EXPECT_EQ(m_SISFreqFFT50[c], kUnsetFrequency);
    EXPECT_EQ(m_SISFreqFFT75[c], kUnsetFrequency);
    for (int l = 0; l < kSpectrumBands; ++l) {
        // An ASSERT here leaves this helper at the first wrong band, but the calling test carries
        // on.
        ASSERT_EQ(m_FFTFqSp[l][c], kUnset) << "band " << l;
        ASSERT_EQ(m_FFTEnSp[l][c], kUnset) << "band " << l;
    }
}

// Every band 0: no peak, no percentages, energy frequencies left as they were.
void ExpectNoSpectrum(int c)
{
    SCOPED_TRACE("channel " + std::to_string(c));
    EXPECT_EQ(m_SISFreqFFTPk[c], 0);
    EXPECT_EQ(m_SISFreqFFT25[c], kUnsetFrequency);
    EXPECT_EQ(m_SISFreqFFT50[c], kUnsetFrequency);
    EXPECT_EQ(m_SISFreqFFT75[c], kUnsetFrequency);
    for (int l = 0; l < kSpectrumBands; ++l) {
        ASSERT_EQ(m_FFTFqSp[l][c], 0.0f) << "band " << l;
        ASSERT_EQ(m_FFTEnSp[l][c], 0.0f) << "band " << l;
    }
}

TEST(SpectrumBands, MatchNumpyOnTonesNoiseAndWindows)
{
    const std::vector<BandCase> cases = ReadBandCases();
    ASSERT_EQ(cases.size(), 9u) << "reference data missing: " << ReferencePath("bands.txt");
    Functions f;
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int channels = static_cast<int>(c.channels.size());
        // A record longer than the store is cut to kMaxSamples rows before filling.
        const int end = std::min(c.sps * c.seconds, kMaxSamples);
        // Rows past the record's end and unused columns hold 1000, so reading beyond the record
        // would visibly change the result.
        FillStore(kGarbage);
        for (int ch = 0; ch < channels; ++ch)
            FillChannel(ch, c.channels[ch], end, c.sps);
        SetRecord(c.sps, c.seconds, channels, c.range);
        PresetResults();

        f.CalcFFT(c.start, c.count);

        for (int ch = 0; ch < channels; ++ch) {
            SCOPED_TRACE("channel " + std::to_string(ch));
            const ChannelResult& r = c.results[ch];
            EXPECT_EQ(m_SISFreqFFTPk[ch], r.peak);
            EXPECT_EQ(m_SISFreqFFT25[ch], r.f25);
            EXPECT_EQ(m_SISFreqFFT50[ch], r.f50);
            EXPECT_EQ(m_SISFreqFFT75[ch], r.f75);
            double worstPercent = 0.0, worstCumulative = 0.0;
            for (int l = 0; l < kSpectrumBands; ++l) {
                worstPercent = std::max(worstPercent, Deviation(m_FFTFqSp[l][ch], r.percent[l]));
                worstCumulative =
                    std::max(worstCumulative, Deviation(m_FFTEnSp[l][ch], r.cumulative[l]));
            }
            // Percentage points.
            EXPECT_LE(worstPercent, 1e-3);
            EXPECT_LE(worstCumulative, 1e-3);
        }
        // Channels at and above the record's count must keep every preset.
        for (int ch = channels; ch < kMaxChannels; ++ch)
            ExpectChannelUntouched(ch);
    }
}

// An impulse has a flat spectrum: every band equal, so the lowest band is
// the peak and the energy grows by the same step in each band in range.
TEST(SpectrumBands, FlatSpectrumTakesLowestPeakAndEvenEnergySteps)
{
    struct Case {
        int range, lastBand, f25, f50, f75;
    };
    // With 511 bands, each band adds 100/511 percent. Band 127 reaches 24.85 and band 128 reaches
    // 25.05, so 128 is the first band at or past 25 percent; the same holds at 256 and 384.
    const Case cases[] = {
        {FFT_RANGE_512, 511, 128, 256, 384},   // 511 bands: 25 % after 127.75
        {FFT_RANGE_256, 255, 64, 128, 192},    // 255 bands: 25 % after 63.75
    };
    Functions f;
    for (const Case& c : cases) {
        SCOPED_TRACE("range " + std::to_string(c.range));
        FillStore(0.0f);
        // A single 1 at row 0 gives every transform bin the same magnitude.
        m_Trans[0][0] = 1.0f;
        // 1024 samples per second for one second, with a 1024-point window, makes each bin 1 Hz
        // wide.
        SetRecord(1024, 1, 1, c.range);
        PresetResults();

        f.CalcFFT(0, 1024);

        EXPECT_EQ(m_SISFreqFFTPk[0], 1);
        EXPECT_EQ(m_SISFreqFFT25[0], c.f25);
        EXPECT_EQ(m_SISFreqFFT50[0], c.f50);
        EXPECT_EQ(m_SISFreqFFT75[0], c.f75);
        // Band 0 stays at 0 even with the impulse, so the peak is band 1, the lowest band that is
        // counted.
        EXPECT_EQ(m_FFTFqSp[0][0], 0.0f);
        EXPECT_EQ(m_FFTEnSp[0][0], 0.0f);
        for (int l = 1; l < kSpectrumBands; ++l) {
            const bool inRange = l <= c.lastBand;
            // Each in-range band reads 100, so this array gives each band as a percentage of the
            // peak band. Bands past the range read 0, and their cumulative value holds at 100.
            ASSERT_EQ(m_FFTFqSp[l][0], inRange ? 100.0f : 0.0f) << "band " << l;
            ASSERT_NEAR(m_FFTEnSp[l][0], inRange ? 100.0 * l / c.lastBand : 100.0, 1e-3)
                << "band " << l;
        }
    }
}

// With 1024 samples per second and 16384 points a band holds 16 bins.
TEST(SpectrumBands, SixteenBinsMakeOneBandAt1024SamplesPerSecond)
{
    struct Case {
        double frequency;
        int band;
    };
    // Bins are 1024 / 16384 = 1/16 Hz wide, so 40 + 15/16 Hz is bin 655, the last of band 40, and
    // 41 Hz opens band 41.
    const Case cases[] = {{40.0, 40}, {40.0 + 15.0 / 16.0, 40}, {41.0, 41}, {255.5, 255}};
    Functions f;
    for (const Case& c : cases) {
        SCOPED_TRACE("frequency " + std::to_string(c.frequency));
        FillStore(0.0f);
        FillChannel(0, ChannelSignal{{{c.frequency, 1.0, 0.0}}, 0.0, 0}, 16384, 1024);
        SetRecord(1024, 16, 1, FFT_RANGE_512);
        PresetResults();

        f.CalcFFT(0, 16384);

        EXPECT_EQ(m_SISFreqFFTPk[0], c.band);
        // One tone puts all its energy in one band, so every energy frequency equals the peak.
        EXPECT_EQ(m_SISFreqFFT25[0], c.band);
        EXPECT_EQ(m_SISFreqFFT50[0], c.band);
        EXPECT_EQ(m_SISFreqFFT75[0], c.band);
        EXPECT_FLOAT_EQ(m_FFTFqSp[c.band][0], 100.0f);
    }
}

// Above half the sample rate the transform only mirrors what lies below it:
// a slow record keeps those bands empty, so a tone is not counted twice.
TEST(SpectrumBands, NoBandAtOrAboveHalfTheSampleRate)
{
    Functions f;
    FillStore(0.0f);
    // 4096 samples at 512 per second give 0.125 Hz bins; half the rate is 256 Hz, so bands 256 and
    // up must hold nothing.
    FillChannel(0, ChannelSignal{{{40.0, 1.0, 0.0}}, 0.0, 0}, 4096, 512);
    SetRecord(512, 8, 1, FFT_RANGE_512);
    PresetResults();

    f.CalcFFT(0, 4096);

    EXPECT_EQ(m_SISFreqFFTPk[0], 40);
    EXPECT_EQ(m_SISFreqFFT75[0], 40);
    for (int l = 256; l < kSpectrumBands; ++l)
        ASSERT_EQ(m_FFTFqSp[l][0], 0.0f) << "band " << l;
    // The cumulative percentage still reaches 100 by the last band.
    EXPECT_FLOAT_EQ(m_FFTEnSp[kSpectrumBands - 1][0], 100.0f);
}

// At 1000 sps a 4000-sample window becomes 4096 points, four bins a band:
// bands 500 to 511 hold 488 to 500 Hz, below half the rate. A tone there
// stays in the spectrum and its band is the peak.
TEST(SpectrumBands, ToneJustBelowHalfTheRateKeepsItsBand)
{
    struct Case {
        double frequency;   // at bin 2026, 2028 and 2044 of 4096
        int band;
    };
    // Bins are 1000 / 4096 Hz wide, and four bins make a band: bin 2026 falls in band 506 (2026 /
    // 4 = 506.5, rounded down), 2028 in 507, and 2044 in 511.
    const Case cases[] = {{2026 * 1000.0 / 4096, 506}, {2028 * 1000.0 / 4096, 507},
                          {2044 * 1000.0 / 4096, 511}};
    Functions f;
    for (const Case& c : cases) {
        SCOPED_TRACE("frequency " + std::to_string(c.frequency));
        FillStore(0.0f);
        FillChannel(0, ChannelSignal{{{c.frequency, 1.0, 0.0}}, 0.0, 0}, 4000, 1000);
        SetRecord(1000, 4, 1, FFT_RANGE_512);
        PresetResults();

        f.CalcFFT(0, 4000);

        EXPECT_EQ(m_SISFreqFFTPk[0], c.band);
        EXPECT_EQ(m_SISFreqFFT50[0], c.band);
        EXPECT_FLOAT_EQ(m_FFTFqSp[c.band][0], 100.0f);
    }
}

// Calls from which no spectrum can be made give the empty one, with no
// percentage that is not a number and no read outside the sample store.
TEST(SpectrumBands, GivesNoSpectrumWhenThereIsNothingToMeasure)
{
    struct Case {
        const char* name;
        float sample;   // every recorded sample
        int sps, seconds, start, count;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each case gives no usable window or no finite energy. INT_MAX - 10 plus 65536 does not fit
    // in an int, and 3e30 squared, about 9e60, is beyond the float range.
    const Case cases[] = {
        {"all samples 0", 0.0f, 1024, 4, 0, 4096},
        {"count 0", 1.5f, 1024, 4, 0, 0},
        {"negative count", 1.5f, 1024, 4, 0, -5},
        {"sample rate 0", 1.5f, 0, 4, 0, 4096},
        {"negative sample rate", 1.5f, -1024, 4, 0, 4096},
        {"window shorter than a second", 1.5f, 2048, 4, 0, 1000},
        {"record length 0", 1.5f, 1024, 0, 0, 4096},
        {"window past the store", 1.5f, 1024, 64, 70000, 4096},
        {"window far past the store", 1.5f, 1024, 64, INT_MAX - 10, 65536},
        {"window far before the record", 1.5f, 1024, 64, INT_MIN, 65536},
        {"samples not numbers", nan, 1024, 4, 0, 4096},
        {"infinite samples", inf, 1024, 4, 0, 4096},
        {"samples too large to square", 3e30f, 1024, 4, 0, 4096},
    };
    Functions f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillStore(kGarbage);
        // sps times seconds can be zero or negative here; the clamp keeps the fill within 0 to
        // kMaxSamples rows.
        const int end = std::clamp(c.sps * c.seconds, 0, kMaxSamples);
        // Channel 0 constant, channel 1 a 256 Hz cosine at 1024 samples/s.
        const float quarterTurns[] = {1.0f, 0.0f, -1.0f, 0.0f};
        for (int k = 0; k < end; ++k) {
            m_Trans[k][0] = c.sample;
            m_Trans[k][1] = c.sample * quarterTurns[k % 4];
        }
        SetRecord(c.sps, c.seconds, 2, FFT_RANGE_512);
        PresetResults();

        f.CalcFFT(c.start, c.count);

        ExpectNoSpectrum(0);
        ExpectNoSpectrum(1);
        // Channel 2 lies beyond the record's two channels and must keep its presets.
        ExpectChannelUntouched(2);
    }
}

TEST(SpectrumBands, ChannelsBeyondTheCountKeepTheirValues)
{
    Functions f;
    FillStore(0.0f);
    for (int c = 0; c < kMaxChannels; ++c)
        FillChannel(c, ChannelSignal{{{10.0 + 20 * c, 1.0, 0.0}}, 0.0, 0}, 4096, 1024);
    SetRecord(1024, 4, 3, FFT_RANGE_512);
    PresetResults();

    f.CalcFFT(0, 4096);

    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(m_SISFreqFFTPk[c], 10 + 20 * c);
    for (int c = 3; c < kMaxChannels; ++c)
        ExpectChannelUntouched(c);

    // A channel count above the store's columns is taken as all of them,
    // a negative one as none.
    SetRecord(1024, 4, 12, FFT_RANGE_512);
    PresetResults();
    f.CalcFFT(0, 4096);
    for (int c = 0; c < kMaxChannels; ++c)
        EXPECT_EQ(m_SISFreqFFTPk[c], 10 + 20 * c);

    SetRecord(1024, 4, -1, FFT_RANGE_512);
    PresetResults();
    f.CalcFFT(0, 4096);
    for (int c = 0; c < kMaxChannels; ++c)
        ExpectChannelUntouched(c);
}

struct Snapshot {
    std::vector<float> percent, cumulative;
    int peak, f25, f50, f75;
};

Snapshot TakeSnapshot(int c)
{
    // The aggregate's order is the two vectors, then peak, f25, f50 and f75.
    Snapshot s{{}, {}, m_SISFreqFFTPk[c], m_SISFreqFFT25[c], m_SISFreqFFT50[c], m_SISFreqFFT75[c]};
    for (int l = 0; l < kSpectrumBands; ++l) {
        s.percent.push_back(m_FFTFqSp[l][c]);
        s.cumulative.push_back(m_FFTEnSp[l][c]);
    }
    return s;
}

void ExpectSameSnapshot(const Snapshot& a, const Snapshot& b)
{
    EXPECT_EQ(a.peak, b.peak);
    EXPECT_EQ(a.f25, b.f25);
    EXPECT_EQ(a.f50, b.f50);
    EXPECT_EQ(a.f75, b.f75);
    EXPECT_EQ(a.percent, b.percent);
    EXPECT_EQ(a.cumulative, b.cumulative);
}

// The store holds 65536 rows: a longer count is cut to it, and a record said
// to be longer than the store ends at its last row.
TEST(SpectrumBands, NeverReachesPastTheSampleStore)
{
    struct Case {
        const char* name;
        // Each case runs twice. The first run uses a 64 s record, which at 1024 samples per second
        // ends exactly at the store's last row, and the count the store allows; the second uses
        // the case's own values. The floats must match exactly.
        int seconds, start, count;   // compared with 64 s, same start, same count
        int expectedCount;
    };
    const Case cases[] = {
        {"count above the store", 64, 0, 100000, 65536},
        {"count INT_MAX", 64, 0, INT_MAX, 65536},
        {"record longer than the store", 100, 60000, 8192, 8192},
        {"whole of a record longer than the store", 100, 0, 102400, 65536},
    };
    const ChannelSignal signal{{{40.0, 1.0, 0.0}, {97.0, 0.5, 1.0}}, 0.5, 9};
    Functions f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillStore(0.0f);
        // The signal fills the whole store, so both runs read the same rows.
        FillChannel(0, signal, kMaxSamples, 1024);

        SetRecord(1024, 64, 1, FFT_RANGE_512);
        f.CalcFFT(c.start, c.expectedCount);
        const Snapshot expected = TakeSnapshot(0);

        SetRecord(1024, c.seconds, 1, FFT_RANGE_512);
        PresetResults();
        f.CalcFFT(c.start, c.count);
        ExpectSameSnapshot(TakeSnapshot(0), expected);
    }
}

// ---------------------------------------------------------------- real samples

// Channels are transformed as real signals; the work areas keep every bin of
// the last channel's transform, the upper half included.
TEST(SpectrumBands, WorkAreasHoldTheLastChannelsWholeTransform)
{
    // Forward transforms of real samples, in the same form as the complex ones.
    const std::vector<TransformCase> cases = ReadTransformCases("real_transform.txt");
    // Five real-input cases are expected; an unreadable file gives none.
    ASSERT_EQ(cases.size(), 5u) << "reference data missing: " << ReferencePath("real_transform.txt");
    Functions f;
    for (const TransformCase& c : cases) {
        SCOPED_TRACE("n " + std::to_string(c.n));
        FillStore(kGarbage);
        Lcg gen(c.seed);
        for (int k = 0; k < c.n; ++k) {
            // Channel 0 is a constant and channel 1, the last channel, is random; the work areas
            // are then expected to hold channel 1's transform of the seeded input.
            m_Trans[k][0] = 0.25f;
            m_Trans[k][1] = static_cast<float>(gen.Next());
        }
        // One sample per second over n seconds makes the record exactly n rows.
        SetRecord(1, c.n, 2, FFT_RANGE_512);
        // The work areas start at 1000, so any bin the transform leaves unwritten fails the
        // comparison.
        std::fill(std::begin(m_FFT_Real), std::end(m_FFT_Real), kGarbage);
        std::fill(std::begin(m_FFT_Imag), std::end(m_FFT_Imag), kGarbage);

        f.CalcFFT(0, c.n);

        double worst = 0.0;
        for (const ReferenceBin& bin : c.bins) {
            worst = std::max(worst, Deviation(m_FFT_Real[bin.k], bin.re));
            worst = std::max(worst, Deviation(m_FFT_Imag[bin.k], bin.im));
        }
        EXPECT_LE(worst, TransformTolerance(c.n, c.rms));
    }
}

}  // namespace
