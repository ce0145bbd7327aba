/*
 * Writes the samples straight into the shared array, row by row, without reading a file.
 */
#include "tests/benchmarks/blast_record.h"

#include "state/globals.h"

#include <cmath>

void FillBlastRecord()
{
    constexpr double kTwoPi = 6.28318530717958647692;
    unsigned seed = 12345;
    for (int r = 0; r < kMaxSamples; ++r) {
        const double t = r / 8192.0;
        for (int c = 0; c < kMaxChannels; ++c) {
            // The fixed seed gives the same noise on every run; bits 16 to 23 scale to a value
            // from -0.5 through 0.5.
            seed = seed * 1103515245u + 12345u;
            const double noise = ((seed >> 16) & 0xff) / 255.0 - 0.5;
            const double envelope = std::exp(-2.0 * std::fabs(t - 1.0));
            m_Trans[r][c] = static_cast<float>(
                8.0 * envelope * std::sin(kTwoPi * (12.0 + 7.0 * c) * t) + 0.2 * noise);
        }
    }
}
