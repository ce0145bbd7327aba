#include "recording/record_io.h"

#include "recording/record_layout.h"
#include "recording/state/recording_globals.h"

#include <cmath>
#include <cstdint>

namespace {

// One read fills this many bytes; large enough that the system call costs
// nothing beside the copy, small enough for the stack.
constexpr std::size_t kBlockBytes = 64 * 1024;

}  // namespace

std::size_t ReadUpTo(wxFile& file, wxFileOffset offset, void* buffer, std::size_t size)
{
    if (!file.IsOpened() || file.Seek(offset) == wxInvalidOffset)
        return 0;
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = file.Read(bytes + got, size - got);
        if (n < 0)
            return 0;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

bool ReadExactly(wxFile& file, wxFileOffset offset, void* buffer, std::size_t size)
{
    return ReadUpTo(file, offset, buffer, size) == size;
}

float PeakTimeMs(int sample, int sps)
{
    return static_cast<float>(sample) * 1000.0f / static_cast<float>(sps);
}

bool ReadFloatColumn(wxFile& file, wxFileOffset offset, int count, int column, ChannelPeak* peak)
{
    if (count < 0 || count > kMaxSamples || column < 0 || column >= kMaxChannels)
        return false;
    constexpr int kPerBlock = static_cast<int>(kBlockBytes / 4);
    unsigned char block[kBlockBytes];
    ChannelPeak found;
    for (int first = 0; first < count; first += kPerBlock) {
        const int n = count - first < kPerBlock ? count - first : kPerBlock;
        if (!ReadExactly(file, offset + 4 * static_cast<wxFileOffset>(first), block, 4 * static_cast<std::size_t>(n)))
            return false;
        for (int k = 0; k < n; ++k) {
            const float value = record_layout::Float32At(block, 4 * static_cast<std::size_t>(k));
            m_Trans[first + k][column] = value;
            const float magnitude = std::fabs(value);
            if (magnitude > found.magnitude) {
                found.magnitude = magnitude;
                found.index = first + k;
            }
        }
    }
    *peak = found;
    return true;
}

bool ReadInt16Column(wxFile& file, wxFileOffset offset, int count, int column, float scale,
                     ChannelPeak* peak)
{
    if (count < 0 || count > kMaxSamples || column < 0 || column >= kMaxChannels)
        return false;
    constexpr int kPerBlock = static_cast<int>(kBlockBytes / 2);
    unsigned char block[kBlockBytes];
    int largest = 0;
    int index = 0;
    for (int first = 0; first < count; first += kPerBlock) {
        const int n = count - first < kPerBlock ? count - first : kPerBlock;
        if (!ReadExactly(file, offset + 2 * static_cast<wxFileOffset>(first), block, 2 * static_cast<std::size_t>(n)))
            return false;
        for (int k = 0; k < n; ++k) {
            const int value = record_layout::Int16At(block, 2 * static_cast<std::size_t>(k));
            m_Trans[first + k][column] = static_cast<float>(value) * scale;
            const int magnitude = value < 0 ? -value : value;
            if (magnitude > largest) {
                largest = magnitude;
                index = first + k;
            }
        }
    }
    peak->magnitude = static_cast<float>(largest);
    peak->index = index;
    return true;
}

bool ReadFloatRows(wxFile& file, wxFileOffset offset, int rows, int columns)
{
    if (rows < 0 || rows > kMaxSamples || columns < 1 || columns > kMaxChannels)
        return false;
    const int rowsPerBlock = static_cast<int>(kBlockBytes / (4 * static_cast<std::size_t>(columns)));
    unsigned char block[kBlockBytes];
    for (int first = 0; first < rows; first += rowsPerBlock) {
        const int n = rows - first < rowsPerBlock ? rows - first : rowsPerBlock;
        const std::size_t rowBytes = 4 * static_cast<std::size_t>(columns);
        if (!ReadExactly(file, offset + static_cast<wxFileOffset>(rowBytes) * first, block, rowBytes * n))
            return false;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < columns; ++c)
                m_Trans[first + r][c] = record_layout::Float32At(block, rowBytes * r + 4 * static_cast<std::size_t>(c));
    }
    return true;
}

wxString Utf8Note(const unsigned char* header, std::size_t offset, std::size_t maximum)
{
    std::size_t length = 0;
    while (length < maximum && header[offset + length] != 0)
        ++length;
    return wxString::FromUTF8(reinterpret_cast<const char*>(header + offset), length);
}
