// The smallest of a benchmark's repetitions, reported beside the median: on
// a shared machine the least disturbed run is the one closest to the truth.
#pragma once

#include <algorithm>
#include <vector>

inline double Smallest(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}
