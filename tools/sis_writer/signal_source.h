// Produces a channel's samples in order, one at a time, so that records of
// any length can be streamed.
#pragma once

#include "tools/sis_writer/sis_writer.h"

#include <cstdint>
#include <random>
#include <vector>

namespace sistest {

class SignalSource {
public:
    // rate: samples per second of the area being written.
    SignalSource(const SignalSpec& spec, double rate);
    double Next();

private:
    double Own(std::uint64_t i, double t);

    const SignalSpec& m_spec;
    double m_rate;
    std::uint64_t m_index = 0;
    std::mt19937 m_rng;
    std::vector<SignalSource> m_parts;
};

// KB weighting (first-order high-pass at 5.6 Hz) followed by a running RMS
// with a 0.125 s time constant: the KBf(t) curve of a velocity signal.
class KBfCurve {
public:
    explicit KBfCurve(double rate);
    double Push(double velocity);

private:
    double m_alpha;
    double m_rmsGain;
    double m_prevIn = 0.0;
    double m_prevOut = 0.0;
    double m_meanSquare = 0.0;
    bool m_started = false;
};

}  // namespace sistest
