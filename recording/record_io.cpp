#include "recording/record_io.h"

#include "recording/record_layout.h"
#include "recording/regular_file.h"
#include "state/recording_globals.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

// One read fills this many bytes; large enough that the system call costs
// nothing beside the copy, small enough for the stack.
constexpr std::size_t kBlockBytes = 64 * 1024;

// The first value of largest magnitude among count values, numbered from
// `first`, replaces *peak when its magnitude is larger. The largest
// magnitude is found first with independent running maxima, since one
// maximum compared value after value makes every step wait for the last.
void TakeLargerPeak(const float* values, int count, int first, ChannelPeak* peak)
{
    float largest[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    int k = 0;
    for (; k + 4 <= count; k += 4)
        for (int lane = 0; lane < 4; ++lane) {
            const float magnitude = std::fabs(values[k + lane]);
            largest[lane] = magnitude > largest[lane] ? magnitude : largest[lane];
        }
    for (; k < count; ++k) {
        const float magnitude = std::fabs(values[k]);
        largest[0] = magnitude > largest[0] ? magnitude : largest[0];
    }
    const float most = std::max(std::max(largest[0], largest[1]), std::max(largest[2], largest[3]));
    if (!(most > peak->magnitude))
        return;
    for (k = 0; k < count; ++k)
        if (std::fabs(values[k]) == most) {
            peak->magnitude = most;
            peak->index = first + k;
            return;
        }
}

}  // namespace

std::size_t ReadUpToAt(int fd, wxFileOffset offset, void* buffer, std::size_t size)
{
    if (fd < 0 || offset < 0)
        return 0;
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, bytes + got, size - got, static_cast<off_t>(offset + static_cast<wxFileOffset>(got)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return 0;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

bool ReadExactlyAt(int fd, wxFileOffset offset, void* buffer, std::size_t size)
{
    return ReadUpToAt(fd, offset, buffer, size) == size;
}

std::size_t ReadUpTo(wxFile& file, wxFileOffset offset, void* buffer, std::size_t size)
{
    return file.IsOpened() ? ReadUpToAt(file.fd(), offset, buffer, size) : 0;
}

bool ReadExactly(wxFile& file, wxFileOffset offset, void* buffer, std::size_t size)
{
    return ReadUpTo(file, offset, buffer, size) == size;
}

wxFileOffset FileLength(wxFile& file)
{
    // A seek to the end answers as a status call would for a regular file,
    // for about two thirds of its cost (a folder scan asks it of every
    // record); the offset it moves is never read from, since every read
    // here is positioned. Anything that cannot seek is refused.
    if (!file.IsOpened())
        return -1;
    const off_t end = ::lseek(file.fd(), 0, SEEK_END);
    return end < 0 ? -1 : static_cast<wxFileOffset>(end);
}

bool OpenForReading(wxFile& file, const wxString& name, wxFileOffset* length)
{
    off_t size = 0;
    if (!OpenRegularFile(file, name, &size))
        return false;
    if (length != nullptr)
        *length = static_cast<wxFileOffset>(size);
    return true;
}

float PeakTimeMs(int sample, int sps)
{
    return static_cast<float>(sample) * 1000.0f / static_cast<float>(sps);
}

bool ReadFloatChannels(wxFile& file, wxFileOffset offset, int count, int columns, ChannelPeak* peaks)
{
    if (count < 0 || count > kMaxSamples || columns < 1 || columns > kMaxChannels)
        return false;
    // A stretch of every channel at a time, so that the store is written
    // row after row rather than a column at a time across all its rows.
    constexpr int kPerBlock = static_cast<int>(kBlockBytes / (4 * kMaxChannels));
    float values[kMaxChannels][kPerBlock];
    ChannelPeak found[kMaxChannels];
    for (int first = 0; first < count; first += kPerBlock) {
        const int n = count - first < kPerBlock ? count - first : kPerBlock;
        for (int c = 0; c < columns; ++c) {
            const wxFileOffset at = offset + 4 * (static_cast<wxFileOffset>(c) * count + first);
            if (!ReadExactly(file, at, values[c], 4 * static_cast<std::size_t>(n)))
                return false;
#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
            unsigned char bytes[4];
            for (int k = 0; k < n; ++k) {
                std::memcpy(bytes, &values[c][k], sizeof bytes);
                values[c][k] = record_layout::Float32At(bytes, 0);
            }
#endif
        }
        for (int k = 0; k < n; ++k)
            for (int c = 0; c < columns; ++c)
                m_Trans[first + k][c] = values[c][k];
        for (int c = 0; c < columns; ++c)
            TakeLargerPeak(values[c], n, first, &found[c]);
    }
    for (int c = 0; c < columns; ++c)
        peaks[c] = found[c];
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

void ReadUtf8Note(const unsigned char* header, std::size_t offset, std::size_t maximum, wxString& note)
{
    std::size_t length = 0;
    bool ascii = true;
    for (; length < maximum && header[offset + length] != 0; ++length)
        ascii = ascii && header[offset + length] < 0x80;
    // Most notes are plain ASCII: widened as they stand into the storage
    // the string already has, with nothing to decode or allocate.
    wchar_t wide[64];
    if (ascii && length <= sizeof wide / sizeof wide[0]) {
        for (std::size_t i = 0; i < length; ++i)
            wide[i] = static_cast<wchar_t>(header[offset + i]);
        note.assign(wide, length);
        return;
    }
    note = wxString::FromUTF8(reinterpret_cast<const char*>(header + offset), length);
}
