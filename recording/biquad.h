// Second-order recursive sections for the derived signals.
#pragma once

enum class BiquadKind { LowPass, HighPass, BandPass };

// Coefficients of y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2].
struct Biquad {
    float b0, b1, b2, a1, a2;
};

// Corner (or centre) frequency cornerHz and quality factor q at sampleRate
// samples per second. A corner at or beyond the ends of the band (0 Hz and
// half the sample rate) cannot be placed; it gets the limit the section
// tends to there, unity or nothing, instead of an unstable section.
Biquad DesignBiquad(BiquadKind kind, double cornerHz, double q, int sampleRate);

// Runs a section sample by sample in single precision from a zero state.
class BiquadRunner {
public:
    explicit BiquadRunner(const Biquad& section);
    float Step(float x);

private:
    Biquad m_Section;
    float m_X1 = 0.0f, m_X2 = 0.0f, m_Y1 = 0.0f, m_Y2 = 0.0f;
};
