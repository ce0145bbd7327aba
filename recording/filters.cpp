/*
 * Derives signals from the loaded recording into m_Math1, one channel at a time from m_Trans: a
 * biquad low-, high- or band-pass filter, velocity differentiated into acceleration in g, velocity
 * integrated into displacement, and a running root mean square. Each keeps the largest output of a
 * channel as its peak and sets the units and decimals the derived signal is shown with. IIRFilter
 * stores its peaks in m_MATHPeak, the others in the caller's peaks array. Derivative and Integrate
 * go through DeriveFromVelocity, which hides every channel and shows again only those with a
 * velocity transducer.
 */
#include "recording/biquad.h"
#include "recording/functions.h"
#include "recording/sample_span.h"
#include "state/derived_globals.h"
#include "state/recording_globals.h"
#include "state/types.h"
#include "state/view_globals.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr double kFilterQ = 0.75;
constexpr double kBandPassQ = 0.8;
constexpr double kDriftCornerHz = 0.5;   // removes the drift of the running sum
constexpr double kRmsTimeConstant = 0.125;
// The running value starts here rather than at zero because each update divides by it; kRmsFloor
// keeps it away from zero afterwards.
constexpr float kRmsStart = 0.04f;
constexpr float kRmsFloor = 0.01f;
constexpr int kRmsSettlingSamples = 60;
constexpr float kMillimetresPerInch = 25.4f;
constexpr float kStandardGravity = 9.80665f;   // m/s^2, i.e. 1000 x mm/s^2 per g

void HideAllChannels()
{
    std::fill(std::begin(m_IsChShow), std::end(m_IsChShow), false);
}

void CopyRecordedUnits(int channel)
{
    m_MATHTransType[channel] = m_SISTransType[channel];
    m_MATHNumDecimals[channel] = m_SISNumDecimals[channel];
}

// Acceleration and displacement follow from velocity only: every other
// channel is hidden. derive(c, samples) fills channel c of m_Math1, sets its
// units and returns its peak.
template <typename Derive>
void DeriveFromVelocity(float* peaks, Derive derive)
{
    HideAllChannels();
    const int samples = LoadedSampleCount();
    const int channels = LoadedChannelCount();
    for (int c = 0; c < channels; ++c) {
        if (!IsVelocityTransducer(m_SISTransType[c]))
            continue;
        peaks[c] = derive(c, samples);
        m_IsChShow[c] = true;
    }
}

}  // namespace

void Functions::IIRFilter()
{
    BiquadKind kind;
    double q = kFilterQ;
    switch (m_TypeFilter) {
    case FILTER_LOW_PASS:
        kind = BiquadKind::LowPass;
        break;
    case FILTER_HIGH_PASS:
        kind = BiquadKind::HighPass;
        break;
    case FILTER_BAND_PASS:
        kind = BiquadKind::BandPass;
        q = kBandPassQ;
        break;
    default:
        return;   // no filter chosen: the derived signal stays as it was
    }
    const Biquad section = DesignBiquad(kind, m_FilterFrequency, q, m_SISsps);
    const int samples = LoadedSampleCount();
    const int channels = LoadedChannelCount();
    for (int c = 0; c < channels; ++c) {
        // A fresh runner for each channel, so no filter state passes from one channel into the
        // next.
        BiquadRunner filter(section);
        float peak = 0.0f;
        for (int j = 0; j < samples; ++j) {
            const float y = filter.Step(m_Trans[j][c]);
            m_Math1[j][c] = y;
            peak = std::max(peak, std::fabs(y));
        }
        m_MATHPeak[c] = peak;
        CopyRecordedUnits(c);
    }
}

void Functions::Derivative(float* peaks)
{
    const float rate = static_cast<float>(m_SISsps);
    DeriveFromVelocity(peaks, [rate](int c, int samples) {
        const float toMillimetres = IsImperialTransducer(m_SISTransType[c]) ? kMillimetresPerInch : 1.0f;
        float peak = 0.0f;
        for (int j = 0; j + 1 < samples; ++j) {
            // The difference times the rate is mm/s², over 1000 m/s², over gravity g: a step of
            // 0.981 mm/s at 1000 samples per second gives about 0.1 g.
            const float a = (toMillimetres * m_Trans[j + 1][c] - toMillimetres * m_Trans[j][c]) * rate /
                            1000.0f / kStandardGravity;
            m_Math1[j][c] = a;
            peak = std::max(peak, std::fabs(a));
        }
        // The last sample has no next one to difference with, so it reads zero.
        if (samples > 0)
            m_Math1[samples - 1][c] = 0.0f;
        m_MATHTransType[c] = TRANS_ACCELEROMETER_G;
        m_MATHNumDecimals[c] = 3;
        return peak;
    });
}

void Functions::Integrate(float* peaks)
{
    const Biquad drift = DesignBiquad(BiquadKind::HighPass, kDriftCornerHz, kFilterQ, m_SISsps);
    const float rate = static_cast<float>(m_SISsps);
    DeriveFromVelocity(peaks, [&drift, rate](int c, int samples) {
        float peak = 0.0f;
        if (samples > 0) {
            // mm/s become micrometres, in/s thousandths of an inch.
            m_Math1[0][c] = 0.0f;
            for (int j = 1; j < samples; ++j)
                m_Math1[j][c] = m_Math1[j - 1][c] + m_Trans[j][c] / rate * 1000.0f;
            // The high-pass starts at sample 1, so sample 0 stays zero and takes no part in the
            // peak.
            BiquadRunner filter(drift);
            for (int j = 1; j < samples; ++j) {
                const float y = filter.Step(m_Math1[j][c]);
                m_Math1[j][c] = y;
                peak = std::max(peak, std::fabs(y));
            }
        }
        m_MATHTransType[c] = IsImperialTransducer(m_SISTransType[c]) ? TRANS_DISPLACEMENT_IMPERIAL
                                                                      : TRANS_DISPLACEMENT;
        // One decimal fewer than the velocity, but never a count the
        // formatter cannot show.
        m_MATHNumDecimals[c] = std::max(0, m_SISNumDecimals[c] - 1);
        return peak;
    });
}

void Functions::RMS(float* peaks)
{
    const int samples = LoadedSampleCount();
    const int channels = LoadedChannelCount();
    // Half the smoothing factor of a time constant of kRmsTimeConstant seconds: at 1000 samples
    // per second 1 - e^(-1/125) is about 0.008, so k is about 0.004. With no samples k is never
    // used.
    const float k = samples > 0
                        ? static_cast<float>((1.0 - std::exp(-1.0 / (kRmsTimeConstant * m_SISsps))) / 2.0)
                        : 0.0f;
    for (int c = 0; c < channels; ++c) {
        const float recordedPeak = m_SISPeak[c];
        float r = kRmsStart;
        float peak = 0.0f;
        for (int j = 0; j < samples; ++j) {
            const float x = m_Trans[j][c];
            // Settles where r * r equals the smoothed x * x, so r follows the root mean square;
            // the division by r is why it must stay above zero.
            r = r + (x * x / r - r) * k;
            // Keeps the start value from overshooting before the mean settles.
            if (j < kRmsSettlingSamples && r > recordedPeak / 1.5f)
                r = r / static_cast<float>(kRmsSettlingSamples - j);
            if (r < kRmsFloor)
                r = kRmsFloor;
            m_Math1[j][c] = r;
            if (r > peak)
                peak = r;
        }
        peaks[c] = peak;
        CopyRecordedUnits(c);
    }
}
