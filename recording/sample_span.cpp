/*
 * Derives from the loaded header how many samples and channels of the fixed store are in use.
 */
#include "recording/sample_span.h"

#include "recording/transform_maths.h"
#include "state/recording_globals.h"
#include "state/types.h"

#include <algorithm>

int LoadedSampleCount()
{
    if (m_SISsps <= 0 || m_SISTime <= 0)
        return 0;
    // The product is taken in long long so that a large rate times a long length cannot overflow
    // before the clamp.
    const long long count = static_cast<long long>(m_SISsps) * m_SISTime;
    return static_cast<int>(std::min<long long>(count, kMaxSamples));
}

int LoadedChannelCount()
{
    return std::clamp(m_SISNumCh, 0, kMaxChannels);
}

int WeightableSampleCount()
{
    // Zero when the length is not a power of two or the sample count is no transform length.
    if (m_SISsps <= 0 || !IsPowerOfTwo(m_SISTime))
        return 0;
    const long long samples = static_cast<long long>(m_SISsps) * m_SISTime;
    if (!IsTransformLength(samples))
        return 0;
    return static_cast<int>(samples);
}
