// The trace routine as it was before the per-column reduction: every row
// stroked as its own line. Kept as the baseline the reduced routine is
// compared with, pixel by pixel in the tests and for speed in the benchmark.
#pragma once

#include "state/types.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

// Draws each shown channel as a polyline centred in its own band, one segment per row that moves
// the point; horizontal puts rows along x.
inline void PerRowWaveForm(float (*samples)[kMaxChannels], int left, int top, int width,
                           int height, const bool* shown, int channels, int firstRow, int endRow,
                           const int* fullScales, bool horizontal, wxDC& dc)
{
    // Clamped so that shown flags and sample columns are read only below kMaxChannels.
    channels = std::clamp(channels, 0, kMaxChannels);
    int count = 0;
    for (int j = 0; j < channels; ++j)
        if (shown[j])
            ++count;
    if (count == 0 || firstRow >= endRow)
        return;
    // Only stored rows are read, yet positions use the requested span, so rows outside the store
    // leave the chart's ends empty.
    const int fromRow = std::max(firstRow, 0);
    const int toRow = std::min(endRow, kMaxSamples);
    // Kept in 64 bits because endRow - firstRow can exceed an int.
    const std::int64_t rowSpan = static_cast<std::int64_t>(endRow) - firstRow;
    const int across = horizontal ? width : height;
    const int sideways = horizontal ? height : width;
    const int band = sideways / count;

    int k = 0;
    for (int j = 0; j < channels; ++j) {
        if (!shown[j])
            continue;
        const int centre = (horizontal ? top : left) + band / 2 + k * band;
        ++k;
        const int fullScale = std::max(fullScales[j], 1);
        // Uses the exact half band over the full scale; the truncated band only places the
        // centres.
        const float gain =
            static_cast<float>(static_cast<double>(sideways) / count / 2.0 / fullScale);
        const int start = horizontal ? left : top;
        int prevT = start;
        int prevV = centre;
        for (int r = fromRow; r < toRow; ++r) {
            const int t = start + static_cast<int>(((r - static_cast<std::int64_t>(firstRow)) *
                                                    across) / rowSpan);
            const float scaled = samples[r][j] * gain;
            // Non-finite values sit on the centre line, and the clamp keeps the int cast in range.
            const int offset =
                std::isfinite(scaled) ? static_cast<int>(std::clamp(scaled, -1.0e7f, 1.0e7f)) : 0;
            const int v = horizontal ? centre - offset : centre + offset;
            // A point equal to the previous one is skipped, including a first point that lands on
            // the start.
            if (t == prevT && v == prevV)
                continue;
            if (horizontal)
                dc.DrawLine(prevT, prevV, t, v);
            else
                dc.DrawLine(prevV, prevT, v, t);
            prevT = t;
            prevV = v;
        }
    }
}
