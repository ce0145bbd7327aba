// The transform and the 1 Hz band spectra of the loaded recording.
#include "recording/functions.h"

#include "recording/state/globals.h"
#include "recording/transform_maths.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBandsShort = 256;   // bands kept by FFT_RANGE_256

// cos and sin of 2*pi*k/kMaxSamples for k below kMaxSamples/2. Taken from
// double precision once: a single-precision recurrence drifts far off over
// the 32768 steps of the last stage of a full-length transform.
struct Twiddles {
    float cosine[kMaxSamples / 2];
    float sine[kMaxSamples / 2];

    Twiddles()
    {
        const double step = 2.0 * kPi / kMaxSamples;
        for (int k = 0; k < kMaxSamples / 2; ++k) {
            cosine[k] = static_cast<float>(std::cos(step * k));
            sine[k] = static_cast<float>(std::sin(step * k));
        }
    }
};

const Twiddles& TwiddleTable()
{
    static const Twiddles table;
    return table;
}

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
    if (re == nullptr || im == nullptr || !IsTransformLength(n))
        return;

    // Bit-reversal permutation.
    int j = 0;
    for (int i = 0; i < n - 1; ++i) {
        if (i < j) {
            std::swap(re[i], re[j]);
            std::swap(im[i], im[j]);
        }
        int k = n / 2;
        while (k <= j) {
            j -= k;
            k /= 2;
        }
        j += k;
    }

    const Twiddles& table = TwiddleTable();
    const float sign = direction == 1 ? -1.0f : 1.0f;
    for (int half = 1; half < n; half *= 2) {
        const int stride = kMaxSamples / (2 * half);
        for (int base = 0; base < n; base += 2 * half) {
            for (int offset = 0; offset < half; ++offset) {
                const float u1 = table.cosine[offset * stride];
                const float u2 = sign * table.sine[offset * stride];
                const int i = base + offset;
                const int i1 = i + half;
                const float t1 = u1 * re[i1] - u2 * im[i1];
                const float t2 = u1 * im[i1] + u2 * re[i1];
                re[i1] = re[i] - t1;
                im[i1] = im[i] - t2;
                re[i] += t1;
                im[i] += t2;
            }
        }
    }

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
            for (int i = 0; i < n; ++i) {
                m_FFT_Real[i] = SampleOrZero(static_cast<long long>(start) + i, end, c);
                m_FFT_Imag[i] = 0.0f;
            }
            FFT(1, n, m_FFT_Real, m_FFT_Imag);
            BandValues(n, binsPerBand, bands, value);
        }
        StoreSpectrum(c, value);
    }
}
