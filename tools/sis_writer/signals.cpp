/*
 * Factory functions that build SignalSpec values. Each one sets the type and only the fields that
 * type reads, leaving the rest at their struct defaults, such as seed 1 and repeat 0. operator+
 * chains specs into the plus list that SignalSource sums.
 */
#include "tools/sis_writer/sis_writer.h"

#include <utility>

namespace sistest {

namespace {
SignalSpec Part(SignalSpec::Type type)
{
    SignalSpec s;
    s.type = type;
    return s;
}
}  // namespace

SignalSpec Silence() { return Part(SignalSpec::Type::Silence); }

SignalSpec Constant(double value)
{
    SignalSpec s = Part(SignalSpec::Type::Constant);
    s.amplitude = value;
    return s;
}

SignalSpec Sine(double frequencyHz, double amplitude, double phaseRad)
{
    SignalSpec s = Part(SignalSpec::Type::Sine);
    s.frequency = frequencyHz;
    s.amplitude = amplitude;
    s.phase = phaseRad;
    return s;
}

SignalSpec Noise(double amplitude, std::uint32_t seed)
{
    SignalSpec s = Part(SignalSpec::Type::Noise);
    s.amplitude = amplitude;
    s.seed = seed;
    return s;
}

SignalSpec Impulse(double timeS, double amplitude)
{
    SignalSpec s = Part(SignalSpec::Type::Impulse);
    s.time = timeS;
    s.amplitude = amplitude;
    return s;
}

SignalSpec Burst(double startS, double frequencyHz, double amplitude, double decayS)
{
    // repeat stays 0, so a Burst made here never restarts.
    SignalSpec s = Part(SignalSpec::Type::Burst);
    s.time = startS;
    s.frequency = frequencyHz;
    s.amplitude = amplitude;
    s.decay = decayS;
    return s;
}

SignalSpec Values(std::vector<float> values)
{
    SignalSpec s = Part(SignalSpec::Type::Values);
    s.values = std::move(values);
    return s;
}

SignalSpec KBfOf(int sourceChannel)
{
    SignalSpec s = Part(SignalSpec::Type::KBfOf);
    s.sourceChannel = sourceChannel;
    return s;
}

SignalSpec operator+(SignalSpec a, const SignalSpec& b)
{
    // a is taken by value, so the caller's spec is left unchanged. a + b + c puts b and c side by
    // side in a's list, while a + (b + c) nests c under b; both produce the same sum.
    a.plus.push_back(b);
    return a;
}

}  // namespace sistest
