/*
 * Generates a channel's samples one at a time, and also the KBf(t) curve of a velocity stream. A
 * SignalSource advances its own sample index and adds the next sample of each part built from
 * spec.plus, so all parts move in step. It keeps a reference to its spec, which must outlive it.
 * KBfCurve takes samples in order through Push and carries its filter and mean-square state from
 * one call to the next.
 */
#include "tools/sis_writer/signal_source.h"

#include <cmath>

namespace sistest {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kKBCornerHz = 5.6;
constexpr double kKBTimeConstantS = 0.125;
}  // namespace

// A rate of zero or below becomes 1 sample per second, so t is never divided by zero.
SignalSource::SignalSource(const SignalSpec& spec, double rate)
    : m_spec(spec), m_rate(rate > 0.0 ? rate : 1.0), m_rng(spec.seed)
{
    m_parts.reserve(spec.plus.size());
    // Each part gets its own source with its own index and generator.
    for (const SignalSpec& part : spec.plus) m_parts.emplace_back(part, rate);
}

double SignalSource::Next()
{
    const std::uint64_t i = m_index++;
    // For example, at rate 1024, i = 512 gives t = 0.5 s.
    const double t = static_cast<double>(i) / m_rate;
    double v = Own(i, t);
    for (SignalSource& part : m_parts) v += part.Next();
    return v;
}

double SignalSource::Own(std::uint64_t i, double t)
{
    using Type = SignalSpec::Type;
    switch (m_spec.type) {
    case Type::Constant:
        return m_spec.amplitude;
    case Type::Sine:
        return m_spec.amplitude * std::sin(2.0 * kPi * m_spec.frequency * t + m_spec.phase);
    case Type::Noise: {
        // mt19937's output is fixed by the standard, unlike the distributions.
        const double u = static_cast<double>(m_rng()) / 4294967295.0;
        return m_spec.amplitude * (2.0 * u - 1.0);
    }
    case Type::Impulse:
        // Only the index equal to time*rate rounded matches, so time 0.25 s at 1024 sps hits i =
        // 256 alone.
        return std::llround(m_spec.time * m_rate) == static_cast<long long>(i) ? m_spec.amplitude
                                                                                : 0.0;
    case Type::Burst: {
        double dt = t - m_spec.time;
        if (dt < 0.0) return 0.0;
        // With repeat set, dt starts again from 0 every repeat seconds, which restarts both the
        // envelope and the sine phase.
        if (m_spec.repeat > 0.0) dt = std::fmod(dt, m_spec.repeat);
        // A decay of zero or below leaves the sine undamped.
        const double envelope = m_spec.decay > 0.0 ? std::exp(-dt / m_spec.decay) : 1.0;
        return m_spec.amplitude * envelope * std::sin(2.0 * kPi * m_spec.frequency * dt);
    }
    case Type::Values:
        return i < m_spec.values.size() ? m_spec.values[i] : 0.0;
    case Type::Silence:
    case Type::KBfOf:   // derived by the record writer from its source channel
        break;
    }
    return 0.0;
}

KBfCurve::KBfCurve(double rate)
{
    const double dt = 1.0 / (rate > 0.0 ? rate : 1.0);
    const double rc = 1.0 / (2.0 * kPi * kKBCornerHz);
    // At 1024 sps, rc ≈ 0.02842 s and dt ≈ 0.000977 s give alpha ≈ 0.967 and an RMS gain ≈
    // 0.00775.
    m_alpha = rc / (rc + dt);
    m_rmsGain = dt / (kKBTimeConstantS + dt);
}

double KBfCurve::Push(double velocity)
{
    if (!m_started) {
        m_prevIn = velocity;   // no step at the first sample
        m_started = true;
    }
    // This is the high-pass recurrence y = alpha*(y_prev + x - x_prev), so a constant input yields
    // 0 from the first sample.
    const double weighted = m_alpha * (m_prevOut + velocity - m_prevIn);
    m_prevIn = velocity;
    m_prevOut = weighted;
    // Exponential smoothing of the squared output; its square root is the running RMS.
    m_meanSquare += (weighted * weighted - m_meanSquare) * m_rmsGain;
    return std::sqrt(m_meanSquare);
}

}  // namespace sistest
