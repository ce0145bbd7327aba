#include "recording/functions.h"
#include "recording/sample_span.h"
#include "recording/state/derived_globals.h"
#include "recording/state/recording_globals.h"
#include "recording/state/settings_globals.h"
#include "recording/state/types.h"
#include "recording/transform_maths.h"

#include <algorithm>
#include <cmath>

namespace {

// A DIN 4150-3 line of limit velocities in mm/s: flat below 10 Hz, two
// straight pieces up to 100 Hz, flat above.
struct DinLine {
    float below10, slope10to50, offset10to50, slope50to100, offset50to100, above100;
};

constexpr DinLine kDinLines[] = {
    {20.0f, 0.5f, 15.0f, 0.2f, 30.0f, 50.0f},
    {5.0f, 0.25f, 2.5f, 0.1f, 10.0f, 20.0f},
    {3.0f, 0.125f, 1.75f, 0.04f, 6.0f, 10.0f},
};

// The line's limit below 10 Hz over its limit at f.
float DinWeight(const DinLine& line, float f)
{
    if (f <= 10.0f)
        return 1.0f;
    if (f <= 50.0f)
        return line.below10 / (line.slope10to50 * f + line.offset10to50);
    if (f <= 100.0f)
        return line.below10 / (line.slope50to100 * f + line.offset50to100);
    return line.below10 / line.above100;
}

float FrenchWeight(float f)
{
    if (f >= 1.0f && f < 5.0f)
        return 5.0f / f;
    if (f > 30.0f)
        return 30.0f / f;
    return 1.0f;
}

float CriterionWeight(int criterion, float f)
{
    switch (criterion) {
    case CRIT_DIN_ANNEX_E_LINE1:
    case CRIT_DIN_ANNEX_E_LINE2:
    case CRIT_DIN_ANNEX_E_LINE3:
        return DinWeight(kDinLines[criterion - CRIT_DIN_ANNEX_E_LINE1], f);
    case CRIT_FRENCH_WEIGHTING:
        return FrenchWeight(f);
    default:
        return 1.0f;
    }
}

}  // namespace

bool Functions::FIRFilter(float* peaks)
{
    const int criterion = m_Conf_Criteria;
    if (!IsWeightingCriterion(criterion))
        return false;
    const int n = WeightableSampleCount();
    if (n == 0)
        return false;

    // Each channel is weighted in its own column; a slot without a
    // transducer is left alone, and slots beyond the record's channel count
    // hold nothing of this record.
    const int channels = LoadedChannelCount();
    const float rate = static_cast<float>(m_SISsps);
    const float length = static_cast<float>(n);
    for (int c = 0; c < channels; ++c) {
        const int type = m_SISTransType[c];
        const int baseType = IsImperialTransducer(type) ? type - TRANS_IMPERIAL_OFFSET : type;
        if (baseType == 0)
            continue;
        peaks[c] = -1.0f;
        if (!IsVelocityTransducer(type))
            continue;

        for (int k = 0; k < n; ++k) {
            m_FFT_Real[k] = m_Trans[k][c];
            m_FFT_Imag[k] = 0.0f;
        }
        FFT(1, n, m_FFT_Real, m_FFT_Imag);
        // The constant component and the Nyquist bin keep their value.
        for (int k = 1; k < n / 2; ++k) {
            const float w = CriterionWeight(criterion, static_cast<float>(k) * rate / length);
            if (w == 1.0f)
                continue;
            m_FFT_Real[k] *= w;
            m_FFT_Imag[k] *= w;
            m_FFT_Real[n - k] *= w;
            m_FFT_Imag[n - k] *= w;
        }
        FFT(-1, n, m_FFT_Real, m_FFT_Imag);

        float peak = 0.0f;
        for (int k = 0; k < n; ++k) {
            m_Math1[k][c] = m_FFT_Real[k];
            peak = std::max(peak, std::fabs(m_FFT_Real[k]));
        }
        peaks[c] = peak;
    }
    return true;
}
