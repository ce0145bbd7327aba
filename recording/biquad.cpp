#include "recording/biquad.h"

#include "recording/transform_maths.h"

#include <cmath>

namespace {

constexpr Biquad kPassThrough{1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
constexpr Biquad kSilentSection{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

Biquad DesignBiquad(BiquadKind kind, double cornerHz, double q, int sampleRate)
{
    // At 0 Hz and at half the sample rate the poles reach the unit circle
    // (beyond it they leave it); the exact section there is a plain pass or
    // a zero output.
    const bool belowBand = !(cornerHz > 0.0) || sampleRate <= 0;
    const bool aboveBand = !belowBand && 2.0 * cornerHz >= sampleRate;
    if (belowBand)
        return kind == BiquadKind::HighPass ? kPassThrough : kSilentSection;
    if (aboveBand)
        return kind == BiquadKind::LowPass ? kPassThrough : kSilentSection;

    // Designed in double, run in single precision.
    const double w0 = 2.0 * kPi * cornerHz / sampleRate;
    const double s = std::sin(w0);
    const double c = std::cos(w0);
    const double alpha = s / (2.0 * q);
    const double g = 1.0 / (1.0 + alpha);
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    switch (kind) {
    case BiquadKind::LowPass:
        b1 = (1.0 - c) * g;
        b0 = b2 = b1 / 2.0;
        break;
    case BiquadKind::HighPass:
        b1 = -(1.0 + c) * g;
        b0 = b2 = -b1 / 2.0;
        break;
    case BiquadKind::BandPass:
        b0 = alpha * g;
        b2 = -b0;
        break;
    }
    return Biquad{static_cast<float>(b0), static_cast<float>(b1), static_cast<float>(b2),
                  static_cast<float>(-2.0 * c * g), static_cast<float>((1.0 - alpha) * g)};
}

BiquadRunner::BiquadRunner(const Biquad& section) : m_Section(section) {}

float BiquadRunner::Step(float x)
{
    const Biquad& k = m_Section;
    const float y = k.b0 * x + k.b1 * m_X1 + k.b2 * m_X2 - k.a1 * m_Y1 - k.a2 * m_Y2;
    m_X2 = m_X1;
    m_X1 = x;
    m_Y2 = m_Y1;
    m_Y1 = y;
    return y;
}
