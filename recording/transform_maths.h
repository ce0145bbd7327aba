// Constants and checks shared by the transform, the filters and the weighting.
#pragma once

constexpr double kPi = 3.14159265358979323846;

bool IsPowerOfTwo(long long value);
// A power of two that fits the work areas (kMaxSamples).
bool IsTransformLength(long long n);
