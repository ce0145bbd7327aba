/*
 * Derives a channel's header statistics from its samples. These are the largest magnitude with its
 * first index, a frequency from the zero crossings around that peak, and frequencies from a
 * power-of-two FFT's strongest line and energy quartiles. A second function finds the largest
 * three-axis vector magnitude and its time. An empty channel, a rate that is not positive, or an
 * all-zero signal leaves every frequency at 0.
 */
#include "tools/sis_writer/channel_stats.h"

#include <cmath>
#include <algorithm>
#include <complex>
#include <utility>

namespace sistest {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The transform has at most 131072 points, so only that many leading samples of a longer signal
// are analysed.
constexpr std::size_t kMaxSpectrum = std::size_t{1} << 17;

// An in-place iterative radix-2 FFT, so n must be a power of two. It first swaps elements into
// bit-reversed order, then merges butterflies of doubling length, each using twiddle factors
// stepped by multiplication.
void Transform(std::vector<std::complex<double>>& a)
{
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * kPi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Where the signal crosses zero between samples i and i + 1, or -1.
double Crossing(const std::vector<float>& s, std::size_t i)
{
    const double a = s[i];
    const double b = s[i + 1];
    if ((a < 0.0 && b >= 0.0) || (a > 0.0 && b <= 0.0))
        return static_cast<double>(i) + a / (a - b);
    return -1.0;
}

int ZeroCrossingFrequency(const std::vector<float>& s, std::size_t peak, double sps)
{
    double before = -1.0;
    // The backward search starts with the pair ending at the peak, and the forward search with the
    // pair starting there. The span between the two crossings is half a period.
    for (std::size_t i = peak; i-- > 0 && before < 0.0;) before = Crossing(s, i);
    double after = -1.0;
    for (std::size_t i = peak; i + 1 < s.size() && after < 0.0; ++i) after = Crossing(s, i);
    double halfWave = 0.0;
    if (before >= 0.0 && after >= 0.0) halfWave = after - before;
    // With no crossing on one side, or a zero span, the result is 0.
    if (halfWave <= 0.0) return 0;
    // For example, crossings 10 samples apart at 1000 sps give 1000 / 20 = 50 Hz.
    return static_cast<int>(std::lround(sps / (2.0 * halfWave)));
}

void SpectrumFrequencies(const std::vector<float>& s, double sps, ChannelStats& out)
{
    // The smallest power of two, at least 2, that covers the samples; a shorter signal is
    // zero-padded up to it.
    std::size_t n = 2;
    while (n < s.size() && n < kMaxSpectrum) n <<= 1;
    std::vector<std::complex<double>> a(n);
    for (std::size_t i = 0; i < n && i < s.size(); ++i) a[i] = s[i];
    Transform(a);
    std::vector<double> energy(n / 2 + 1, 0.0);
    double total = 0.0;
    std::size_t best = 0;
    // Only bins 1 to n/2 are used. The DC bin is left out of the peak and the quartiles, and for a
    // real signal the upper bins mirror these.
    for (std::size_t k = 1; k <= n / 2; ++k) {
        energy[k] = std::norm(a[k]);
        total += energy[k];
        // A tie keeps the lower bin.
        if (best == 0 || energy[k] > energy[best]) best = k;
    }
    // Reached when all the energy is at DC, for example a constant signal: the FFT frequencies
    // then stay 0.
    if (total <= 0.0) return;
    const double binHz = sps / static_cast<double>(n);
    out.freqFFTPk = static_cast<int>(std::lround(best * binHz));
    int* quartiles[] = {&out.freqFFT25, &out.freqFFT50, &out.freqFFT75};
    double cumulative = 0.0;
    int q = 0;
    for (std::size_t k = 1; k <= n / 2 && q < 3; ++k) {
        cumulative += energy[k];
        // One bin can pass several quartile marks, so quartiles may share a frequency. With n = 8
        // and sps = 800, a bin is 100 Hz, and bin 2 maps to 200 Hz.
        while (q < 3 && cumulative >= total * 0.25 * (q + 1)) {
            *quartiles[q] = static_cast<int>(std::lround(k * binHz));
            ++q;
        }
    }
}

}  // namespace

ChannelStats AnalyseChannel(const std::vector<float>& samples, double sps)
{
    ChannelStats out;
    if (samples.empty() || !(sps > 0.0)) return out;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float a = std::fabs(samples[i]);
        if (a > out.peak) {
            out.peak = a;
            out.peakIndex = i;
        }
    }
    // An all-zero signal has no peak to measure around, so both frequency passes are skipped.
    if (out.peak == 0.0f) return out;
    out.freqZC = ZeroCrossingFrequency(samples, out.peakIndex, sps);
    SpectrumFrequencies(samples, sps, out);
    return out;
}

VectorSum PeakVectorSum(const std::vector<float>& x, const std::vector<float>& y,
                        const std::vector<float>& z, double sps)
{
    VectorSum out;
    out.value = 0.0f;
    const std::size_t n = std::min(x.size(), std::min(y.size(), z.size()));
    for (std::size_t i = 0; i < n; ++i) {
        const float v = std::sqrt(x[i] * x[i] + y[i] * y[i] + z[i] * z[i]);
        if (v > out.value) {
            out.value = v;
            // A rate that is not positive is treated as 1 sample per second, which avoids a
            // division by zero.
            out.timeMs = static_cast<float>(i * 1000.0 / (sps > 0.0 ? sps : 1.0));
        }
    }
    return out;
}

}  // namespace sistest
