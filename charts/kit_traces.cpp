// Waveform traces and spectrum curves over the chart grids.
#include "charts/graphs_functions.h"

#include "state/globals.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Samples and spectra come from record files: a value that is not a number
// or is absurdly large must still give a position that converts to an int.
constexpr float kTraceFarOff = 1.0e7f;

int TraceOffset(float v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(v, -kTraceFarOff, kTraceFarOff));
}

int CountShownTraces(const bool* shown, int channels)
{
    int count = 0;
    for (int j = 0; j < channels; ++j)
        if (shown[j])
            ++count;
    return count;
}

// Spectra are drawn as the stored percentages; an all-zero window leaves
// values that are not numbers, drawn on the base line.
int SpectrumPercent(float v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(v, -1000.0f, 1000.0f));
}

void DrawSpectrumBands(const float (*spectrum)[kMaxChannels], int x, int y, int width, int height,
                  const bool* shown, bool joined, wxDC& dc)
{
    const int count = CountShownTraces(shown, kMaxChannels);
    if (count == 0)
        return;
    const int bandsDrawn = m_Conf_FreqRange == FFT_RANGE_512 ? 512 : 256;
    const double lnBands = std::log(static_cast<double>(bandsDrawn));
    const int strokeShift = width / bandsDrawn;
    for (int k = 0; k < count; ++k) {
        const int base = y + (height * (k + 1)) / count;
        int penX = x;
        int penY = base;
        for (int f = 1; f < bandsDrawn; ++f) {
            const int value = SpectrumPercent(spectrum[f][k]);
            int xPos;
            if (m_Conf_LinFreqAxis)
                xPos = x + (f * width) / bandsDrawn;
            else
                xPos = static_cast<int>(x + width * (std::log(static_cast<double>(f)) / lnBands));
            const int yPos = base - ((height * value) / count) / 100;
            dc.DrawLine(penX, penY, xPos, yPos);
            if (joined) {
                penX = xPos;
                penY = yPos;
            } else {
                penX = xPos + strokeShift;
                penY = base;
            }
        }
    }
}

// The rows that fall on one position of the time axis, reduced to the
// points a line through all of them would light: the first, the lowest and
// the highest in the order they came, and the last.
struct TraceColumn {
    bool used = false;
    int t = 0;
    int first = 0, last = 0;
    int low = 0, high = 0;
    int lowRow = 0, highRow = 0;
    int rows = 0;

    void Take(int position, int v)
    {
        if (!used) {
            used = true;
            t = position;
            first = last = low = high = v;
            lowRow = highRow = rows = 0;
        }
        if (v < low) {
            low = v;
            lowRow = rows;
        }
        if (v > high) {
            high = v;
            highRow = rows;
        }
        last = v;
        ++rows;
    }

    template <typename Add>
    void AddTo(Add& add) const
    {
        add(t, first);
        if (lowRow <= highRow) {
            add(t, low);
            add(t, high);
        } else {
            add(t, high);
            add(t, low);
        }
        add(t, last);
    }
};

}  // namespace

void GraphsFunctions::PrintWaveForm(float (*samples)[kMaxChannels], int left, int top, int width,
                                    int height, bool* shown, int channels, int firstRow,
                                    int endRow, int* fullScales, bool horizontal, wxDC& dc)
{
    channels = std::clamp(channels, 0, kMaxChannels);
    const int count = CountShownTraces(shown, channels);
    if (count == 0 || firstRow >= endRow)
        return;
    // No table is longer than the sample store; rows outside it keep their
    // place on the time axis but are not read.
    const int fromRow = std::max(firstRow, 0);
    const int toRow = std::min(endRow, kMaxSamples);
    const std::int64_t rowSpan = static_cast<std::int64_t>(endRow) - firstRow;
    const int across = horizontal ? width : height;     // the time axis
    const int sideways = horizontal ? height : width;   // shared by the bands
    const int band = sideways / count;
    const int start = horizontal ? left : top;

    // Stroking each row as its own line costs a path per row; one polyline
    // per trace through the first, lowest, highest and last point of every
    // time column lights the same pixels at a fraction of the cost.
    const std::size_t rows = static_cast<std::size_t>(std::max(toRow - fromRow, 0));
    const std::size_t columns = static_cast<std::size_t>(std::abs(across)) + 2;
    std::vector<wxPoint> line;
    line.reserve(std::min(rows, 4 * columns) + 1);

    int k = 0;
    for (int j = 0; j < channels; ++j) {
        if (!shown[j])
            continue;
        const int centre = (horizontal ? top : left) + band / 2 + k * band;
        ++k;
        // A full scale under 1 never comes from the scale rule; keep the
        // band drawable rather than dividing by it.
        const int fullScale = std::max(fullScales[j], 1);
        const float gain =
            static_cast<float>(static_cast<double>(sideways) / count / 2.0 / fullScale);

        line.clear();
        auto add = [&](int t, int v) {
            const wxPoint p = horizontal ? wxPoint(t, v) : wxPoint(v, t);
            if (line.empty() || line.back() != p)
                line.push_back(p);
        };
        add(start, centre);

        TraceColumn column;
        for (int r = fromRow; r < toRow; ++r) {
            const int t = start + static_cast<int>(((r - static_cast<std::int64_t>(firstRow)) *
                                                    across) / rowSpan);
            const int offset = TraceOffset(samples[r][j] * gain);
            // Positive values go up across, right when time runs down.
            const int v = horizontal ? centre - offset : centre + offset;
            if (column.used && t != column.t) {
                column.AddTo(add);
                column.used = false;
            }
            column.Take(t, v);
        }
        if (column.used)
            column.AddTo(add);
        if (line.size() > 1)
            dc.DrawLines(static_cast<int>(line.size()), line.data());
    }
}

void GraphsFunctions::PrintFFT(int x, int y, int width, int height, bool* shown, bool joined,
                               wxDC& dc)
{
    dc.SetPen(wxPen(m_Conf_Colors[COLOUR_LINE2], 1, wxPENSTYLE_SOLID));
    DrawSpectrumBands(m_FFTFqSp, x, y, width, height, shown, joined, dc);
}

void GraphsFunctions::PrintFFTAcum(int x, int y, int width, int height, bool* shown, wxDC& dc)
{
    dc.SetPen(wxPen(m_Conf_Colors[COLOUR_LINE1], 3, wxPENSTYLE_SOLID));
    DrawSpectrumBands(m_FFTEnSp, x, y, width, height, shown, true, dc);
}
