/*
 * Places the regression table's entries in the shared sample store. Values below kMaxChannels go
 * in the entry's own row; the rest are packed after the last entry. Access outside the table reads
 * 0 or is ignored.
 */
#include "recording/regression_table.h"

#include "state/recording_globals.h"
#include "state/view_globals.h"

#include <algorithm>

static_assert(kRegressionCapacity + (kRegressionCapacity + kMaxChannels - 1) / kMaxChannels <=
                  kMaxSamples,
              "the packed eighth values must fit after the last entry");

namespace {

bool InTable(int entry, int value)
{
    return entry >= 0 && entry < kRegressionCapacity && value >= 0 && value < kRegressionValues;
}

float& Cell(int entry, int value)
{
    if (value < kMaxChannels)
        return m_Trans[entry][value];
    // Entry e's packed value sits in row kRegressionCapacity + e / kMaxChannels, column e %
    // kMaxChannels, so kMaxChannels entries share each row.
    return m_Trans[kRegressionCapacity + entry / kMaxChannels][entry % kMaxChannels];
}

}  // namespace

float GetRegressionValue(int entry, int value)
{
    return InTable(entry, value) ? Cell(entry, value) : 0.0f;
}

void SetRegressionValue(int entry, int value, float x)
{
    if (InTable(entry, value))
        Cell(entry, value) = x;
}

int RegressionRows()
{
    // Clamped, because other code may leave any count in m_StartFFT.
    return std::clamp(m_StartFFT, 0, kRegressionCapacity);
}
