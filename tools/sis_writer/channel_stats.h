// Header values derived from a channel's samples, so that written headers
// agree with the data they describe.
#pragma once

#include <cstddef>
#include <vector>

namespace sistest {

struct ChannelStats {
    float peak = 0.0f;            // largest |sample|
    std::size_t peakIndex = 0;    // first sample holding it
    int freqZC = 0;               // Hz, from the half wave around the peak
    int freqFFTPk = 0;            // Hz, largest spectral line
    int freqFFT25 = 0;            // Hz, 25/50/75 % of the spectral energy below
    int freqFFT50 = 0;
    int freqFFT75 = 0;
};

ChannelStats AnalyseChannel(const std::vector<float>& samples, double sps);

struct VectorSum {
    float value = -1.0f;   // -1: the group does not exist
    float timeMs = 0.0f;
};

// Largest |(x, y, z)| over the samples, time of its first occurrence.
VectorSum PeakVectorSum(const std::vector<float>& x, const std::vector<float>& y,
                        const std::vector<float>& z, double sps);

}  // namespace sistest
