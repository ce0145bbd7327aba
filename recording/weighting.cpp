#include "recording/functions.h"
#include "recording/din4150_lines.h"
#include "recording/sample_span.h"
#include "recording/transform_maths.h"
#include "state/derived_globals.h"
#include "state/recording_globals.h"
#include "state/settings_globals.h"
#include "state/types.h"

#include <algorithm>
#include <cmath>

namespace {

// The line's limit below 10 Hz over its limit at f.
float DinWeight(const DinLine& line, float f)
{
    if (f <= 10.0f)
        return 1.0f;
    return line.below10 / DinLimitAt(line, f);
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
