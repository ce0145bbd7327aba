// A full event load of the largest record reads a stretch of every channel at
// a time: every sample lands in its row and column, and each channel's peak
// time is that of its first sample of largest magnitude wherever the
// stretches begin and end.
#include "reader_fixture.h"

#include <cmath>
#include <limits>

namespace {

using reader_test::ReaderTest;

constexpr int kSps = 16384;
constexpr int kSeconds = 4;
constexpr int kSamples = kSps * kSeconds;   // the whole store
constexpr int kChannels = 7;

float Sample(int channel, int i)
{
    return static_cast<float>((i * 37 + channel * 11) % 200 - 100) / 64.0f;
}

TEST_F(ReaderTest, FullEventLoadOfTheWholeStoreKeepsEverySampleAndFirstPeak)
{
    struct Peak {
        int at;          // first sample of largest magnitude
        int laterEqual;  // a later sample of the same magnitude, other sign; -1 none
    };
    // Around the edges of the read stretches, at the very ends, and far apart.
    const Peak peaks[kChannels] = {{0, 65535}, {2339, 2340}, {2340, 9000}, {4679, -1},
                                   {65535, -1}, {30000, 30001}, {123, 64000}};
    sistest::RecordSpec spec = sistest::MakeEventRecord(kChannels, kSps, kSeconds);
    std::vector<std::vector<float>> values(kChannels, std::vector<float>(kSamples));
    for (int c = 0; c < kChannels; ++c) {
        for (int i = 0; i < kSamples; ++i)
            values[c][i] = Sample(c, i);
        values[c][peaks[c].at] = -50.0f;
        if (peaks[c].laterEqual >= 0)
            values[c][peaks[c].laterEqual] = 50.0f;
        // A sample that is not a number is never the peak.
        if (peaks[c].at != 17)
            values[c][17] = std::numeric_limits<float>::quiet_NaN();
        spec.channels[c].signal = sistest::Values(values[c]);
    }
    WriteAndLoad(spec, "00000E77.sis", true);

    for (int c = 0; c < kChannels; ++c) {
        SCOPED_TRACE("channel " + std::to_string(c));
        for (int i = 0; i < kSamples; ++i) {
            if (std::isnan(values[c][i]))
                ASSERT_TRUE(std::isnan(m_Trans[i][c])) << "sample " << i;
            else
                ASSERT_EQ(m_Trans[i][c], values[c][i]) << "sample " << i;
        }
        EXPECT_FLOAT_EQ(m_SISPkTime[c], peaks[c].at * 1000.0f / kSps);
    }
}

}  // namespace
