/*
 * Power-of-two checks for transform lengths that fit the work areas.
 */
#include "recording/transform_maths.h"

#include "state/types.h"

bool IsPowerOfTwo(long long value)
{
    return value > 0 && (value & (value - 1)) == 0;
}

bool IsTransformLength(long long n)
{
    return IsPowerOfTwo(n) && n <= kMaxSamples;
}
