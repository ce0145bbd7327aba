// The transform and the 1 Hz band spectra of the loaded recording.
#include "recording/functions.h"

#include "recording/fast_transform.h"
#include "recording/transform_maths.h"
#include "state/globals.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBandsShort = 256;   // bands kept by FFT_RANGE_256
// Smallest power of two not below count, count in 1..kMaxSamples.
int TransformLength(int count)
{
    int n = 1;
    while (n < count)
        n *= 2;
    return n;
}

// Sample `index` of channel c, 0 outside the recording (before its start,
// at or past its end, or past the store).
float SampleOrZero(long long index, long long end, int c)
{
    return index >= 0 && index < end ? m_Trans[index][c] : 0.0f;
}

// The forward transform of length n of channel c from sample `start` on into
// the work areas; samples outside 0 .. end - 1 count as 0. A real signal:
// n/2 complex points and a pass that parts them, in half the time of n
// complex points.
void TransformChannel(int c, int start, long long end, int n)
{
    if (n < 2) {
        m_FFT_Real[0] = SampleOrZero(start, end, c);
        m_FFT_Imag[0] = 0.0f;
        return;
    }
    const int half = n / 2;
    std::fill(m_FFT_Real, m_FFT_Real + half, 0.0f);
    std::fill(m_FFT_Imag, m_FFT_Imag + half, 0.0f);
    // Samples t of the window that lie in the recording; even ones go to
    // the real parts, odd ones to the imaginary parts.
    const long long first = std::clamp<long long>(-static_cast<long long>(start), 0, n);
    const long long last = std::clamp<long long>(end - start, first, n);
    long long t = first;
    if (t < last && t % 2 == 1) {
        m_FFT_Imag[t / 2] = m_Trans[start + t][c];
        ++t;
    }
    for (; t + 1 < last; t += 2) {
        m_FFT_Real[t / 2] = m_Trans[start + t][c];
        m_FFT_Imag[t / 2] = m_Trans[start + t + 1][c];
    }
    if (t < last)
        m_FFT_Real[t / 2] = m_Trans[start + t][c];
    fast_transform::RealForward(n, m_FFT_Real, m_FFT_Imag);
}

// Band values (squared mean bin modulus) of the transform of length n held
// in the work areas; band 0 and the bands from `bands` up stay 0.
void BandValues(int n, int binsPerBand, int bands, float* value)
{
    for (int l = 1; l < bands; ++l) {
        const int first = l * binsPerBand;
        const int last = std::min(first + binsPerBand, n);
        float sum = 0.0f;
        for (int k = first; k < last; ++k)
            sum += std::sqrt(m_FFT_Real[k] * m_FFT_Real[k] + m_FFT_Imag[k] * m_FFT_Imag[k]);
        const float mean = sum / binsPerBand;
        value[l] = mean * mean;
    }
}

// Percentages, peak and energy frequencies of channel c from its band values.
void StoreSpectrum(int c, float* value)
{
    float largest = 0.0f;
    int peak = 0;
    float total = 0.0f;
    for (int l = 0; l < kSpectrumBands; ++l) {
        if (value[l] > largest) {
            largest = value[l];
            peak = l;
        }
        total += value[l];
    }
    // Samples that are not numbers, or so large that the energies overflow,
    // give no spectrum rather than percentages that are not numbers.
    if (!std::isfinite(total * 100.0f)) {
        std::fill(value, value + kSpectrumBands, 0.0f);
        largest = 0.0f;
        peak = 0;
        total = 0.0f;
    }
    m_SISFreqFFTPk[c] = peak;
    if (total == 0.0f)
        total = 1e-9f;

    float cumulative = 0.0f;
    bool reached25 = false, reached50 = false, reached75 = false;
    for (int l = 0; l < kSpectrumBands; ++l) {
        cumulative += value[l] * 100.0f / total;
        m_FFTEnSp[l][c] = cumulative;
        m_FFTFqSp[l][c] = largest > 0.0f ? value[l] / largest * 100.0f : 0.0f;
        if (!reached25 && cumulative >= 25.0f) {
            m_SISFreqFFT25[c] = l;
            reached25 = true;
        }
        if (!reached50 && cumulative >= 50.0f) {
            m_SISFreqFFT50[c] = l;
            reached50 = true;
        }
        if (!reached75 && cumulative >= 75.0f) {
            m_SISFreqFFT75[c] = l;
            reached75 = true;
        }
    }
}

}  // namespace

// Forward (direction 1): X[k] = 1/n * sum x[t] e^(-2*pi*i*k*t/n).
// Inverse (any other direction): x[t] = sum X[k] e^(+2*pi*i*k*t/n), with no
// scaling, so an inverse after a forward transform gives the input back.
// n must be a power of two up to kMaxSamples; any other n changes nothing.
void Functions::FFT(int direction, int n, float* re, float* im)
{
    if (re == nullptr || im == nullptr || !fast_transform::IsTransformLength(n))
        return;
    fast_transform::BitReverse(n, re, im);
    fast_transform::Butterflies(n, re, im, direction == 1);
    if (direction == 1) {
        const float scale = 1.0f / static_cast<float>(n);
        for (int i = 0; i < n; ++i) {
            re[i] *= scale;
            im[i] *= scale;
        }
    }
}

// Spectra of samples start .. start + count - 1 of every channel in use.
// The window is lengthened to a power of two with the samples after it; a
// sample outside the recording counts as 0. A count above the store is cut
// to the store's length. With no sample to take (count 0 or less), no
// positive sample rate, or a window shorter than one second, every band is 0.
void Functions::CalcFFT(int start, int count)
{
    const int channels = std::clamp(m_SISNumCh, 0, kMaxChannels);
    const int n = count > 0 ? TransformLength(std::min(count, kMaxSamples)) : 0;
    const int binsPerBand = n > 0 && m_SISsps > 0 ? n / m_SISsps : 0;
    // Bins from n/2 up only mirror the ones below: the bands end before the
    // band that holds bin n/2. A band is n/sps bins wide, rounded down, so
    // that band can lie above sps/2 Hz.
    const int mirrorBand = binsPerBand > 0 ? n / 2 / binsPerBand : 0;
    const int bands = std::min(m_Conf_FreqRange == FFT_RANGE_256 ? kBandsShort : kSpectrumBands,
                               mirrorBand);
    const long long recorded = static_cast<long long>(m_SISsps) * m_SISTime;
    const long long end = std::clamp<long long>(recorded, 0, kMaxSamples);

    for (int c = 0; c < channels; ++c) {
        float value[kSpectrumBands] = {};
        if (binsPerBand > 0) {
            TransformChannel(c, start, end, n);
            BandValues(n, binsPerBand, bands, value);
        }
        StoreSpectrum(c, value);
    }
}
