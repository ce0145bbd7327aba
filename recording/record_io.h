// Reading the parts of a record file in large blocks: whole reads at an
// offset, and the data areas decoded straight into the sample store.
#pragma once

#include <wx/file.h>
#include <wx/string.h>

#include <cstddef>

// All size bytes at offset, or false.
bool ReadExactly(wxFile& file, wxFileOffset offset, void* buffer, std::size_t size);
// Up to size bytes at offset; fewer at the end of the file, 0 on an error.
std::size_t ReadUpTo(wxFile& file, wxFileOffset offset, void* buffer, std::size_t size);
// The same on a descriptor. Positioned reads leave the file offset alone,
// so that several threads can read one descriptor at once.
bool ReadExactlyAt(int fd, wxFileOffset offset, void* buffer, std::size_t size);
std::size_t ReadUpToAt(int fd, wxFileOffset offset, void* buffer, std::size_t size);
// Size of the open file in bytes, or -1. Leaves the file offset at the end:
// read with the positioned reads above.
wxFileOffset FileLength(wxFile& file);
// Opens the regular file name read-only into file, its size in *length
// when given; false, without a message, for anything else (see
// OpenRegularFile).
bool OpenForReading(wxFile& file, const wxString& name, wxFileOffset* length = nullptr);

// The note of at most maximum bytes at offset, up to its first zero byte,
// into note; bytes that are not UTF-8 read as an empty note.
void ReadUtf8Note(const unsigned char* header, std::size_t offset, std::size_t maximum, wxString& note);

// The first sample of a channel's largest magnitude.
struct ChannelPeak {
    float magnitude = 0;
    int index = 0;
};

// Time of a sample from the record start, ms.
float PeakTimeMs(int sample, int sps);

// columns channels of count float32 values each, one channel after the
// other from offset, into columns 0 .. columns - 1 of m_Trans, rows 0 on.
bool ReadFloatChannels(wxFile& file, wxFileOffset offset, int count, int columns, ChannelPeak* peaks);
// count int16 values at offset, each times scale, into column `column` of
// m_Trans; the peak is that of the values as stored.
bool ReadInt16Column(wxFile& file, wxFileOffset offset, int count, int column, float scale,
                     ChannelPeak* peak);
// rows of `columns` float32 values, row after row, into m_Trans rows 0 on.
bool ReadFloatRows(wxFile& file, wxFileOffset offset, int rows, int columns);
