#include "recording/sample_span.h"

#include "recording/state/recording_globals.h"
#include "recording/state/types.h"

#include <algorithm>

int LoadedSampleCount()
{
    if (m_SISsps <= 0 || m_SISTime <= 0)
        return 0;
    const long long count = static_cast<long long>(m_SISsps) * m_SISTime;
    return static_cast<int>(std::min<long long>(count, kMaxSamples));
}

int LoadedChannelCount()
{
    return std::clamp(m_SISNumCh, 0, kMaxChannels);
}
