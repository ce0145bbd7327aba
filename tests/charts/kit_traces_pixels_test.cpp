// The reduced trace routine lights the pixels the per-row routine lit.
#include "tests/charts/kit_fixture.h"
#include "tests/charts/per_row_traces.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Anti-aliased edges may be shaded a little differently where a polyline
// joins what used to be separate strokes.
constexpr int kShadeDifference = 32;

float rows[kMaxSamples][kMaxChannels];

using Signal = std::function<float(int row, int channel)>;

struct PixelCase {
    const char* what;
    Signal signal;
    int rowCount;
    int width, height;
    bool horizontal;
    int channels;
    int largest;              // largest difference of one colour value
    double shareBeyondShade;  // share of values differing by more than the shade
};

float Noise(int row, int channel)
{
    unsigned seed = static_cast<unsigned>(row * 7 + channel) * 2654435761u;
    seed ^= seed >> 13;
    seed *= 0x5bd1e995u;
    seed ^= seed >> 15;
    return static_cast<float>((seed & 0xffff) / 65535.0 * 20.0 - 10.0);
}

float Spikes(int row, int channel)
{
    if ((row + 997 * channel) % 4093 == 0)
        return (row / 4093) % 2 ? 9.5f : -9.5f;
    return 0.05f * static_cast<float>((row % 3) - 1);
}

float SineWave(int row, int channel)
{
    return static_cast<float>(8.0 * std::sin(2.0 * kPi * (3.0 + channel) * row / 8192.0));
}

float Step(int row, int channel)
{
    return row < 20000 + 3000 * channel ? -6.0f : 7.0f;
}

wxImage Draw(const PixelCase& c, bool perRow)
{
    bool shown[kMaxChannels];
    int scales[kMaxChannels];
    for (int j = 0; j < kMaxChannels; ++j) {
        shown[j] = true;
        scales[j] = 10;
    }
    wxBitmap bitmap(c.width, c.height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(wxColour(0, 0, 255), 1, wxPENSTYLE_SOLID));
        if (perRow)
            PerRowWaveForm(rows, 0, 0, c.width, c.height, shown, c.channels, 0, c.rowCount,
                           scales, c.horizontal, dc);
        else
            GraphsFunctions().PrintWaveForm(rows, 0, 0, c.width, c.height, shown, c.channels, 0,
                                            c.rowCount, scales, c.horizontal, dc);
        dc.SelectObject(wxNullBitmap);
    }
    return bitmap.ConvertToImage();
}

class TracePixelsTest : public KitTest {};

TEST_F(TracePixelsTest, ReducedTracesMatchEveryRowStrokedAlone)
{
    // Where many rows share a column the pictures agree to within the
    // anti-aliasing of a few edge pixels. Where each row has a column of its
    // own nothing is reduced, and only the joins of the one polyline shade
    // the corners of steep strokes differently from strokes drawn one by one.
    const PixelCase cases[] = {
        {"noise", Noise, kMaxSamples, 1800, 1000, true, 7, 48, 0.00005},
        {"spikes", Spikes, kMaxSamples, 1800, 1000, true, 7, 48, 0.00005},
        {"sine", SineWave, kMaxSamples, 1800, 1000, true, 7, 48, 0.00005},
        {"step", Step, kMaxSamples, 1800, 1000, true, 7, 48, 0.00005},
        {"noise, time down", Noise, kMaxSamples, 800, 1200, false, 3, 48, 0.00005},
        {"sine, time down", SineWave, kMaxSamples, 800, 1200, false, 3, 48, 0.00005},
        {"noise, a column per row", Noise, 600, 1800, 600, true, 2, 64, 0.005},
        {"sine, a column per row", SineWave, 600, 1800, 600, true, 2, 64, 0.005},
    };
    for (const PixelCase& c : cases) {
        for (int r = 0; r < c.rowCount; ++r)
            for (int j = 0; j < kMaxChannels; ++j)
                rows[r][j] = c.signal(r, j);
        const wxImage before = Draw(c, true);
        const wxImage after = Draw(c, false);
        const unsigned char* a = before.GetData();
        const unsigned char* b = after.GetData();
        const long bytes = 3L * c.width * c.height;
        int largest = 0;
        long inked = 0;
        long beyondShade = 0;
        long inkedInOneOnly = 0;
        for (long i = 0; i < bytes; ++i) {
            const int difference = std::abs(a[i] - b[i]);
            largest = std::max(largest, difference);
            if (difference > kShadeDifference)
                ++beyondShade;
            if ((a[i] == 255) != (b[i] == 255))
                ++inkedInOneOnly;
            if (a[i] != 255)
                ++inked;
        }
        EXPECT_GT(inked, 1000) << c.what << ": nothing drawn";
        EXPECT_LE(largest, c.largest) << c.what;
        EXPECT_LE(beyondShade, static_cast<long>(c.shareBeyondShade * bytes))
            << c.what << ": " << beyondShade << " of " << bytes << " values differ by more than "
            << kShadeDifference;
        EXPECT_LE(inkedInOneOnly, bytes / 10000) << c.what;
    }
}

}  // namespace
