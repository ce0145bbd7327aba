#include "recording/record_in_place.h"

#include "recording/record_io.h"
#include "recording/regular_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

PositionedWrite g_write = ::pwrite;

}  // namespace

PositionedWrite SetPositionedWrite(PositionedWrite write)
{
    const PositionedWrite previous = g_write;
    g_write = write != nullptr ? write : ::pwrite;
    return previous;
}

RecordInPlace::~RecordInPlace()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool RecordInPlace::Open(const wxString& name)
{
    if (m_fd >= 0)
        return false;
    // The same spelling as the reader's open, so that a name that is not
    // valid UTF-8 reaches the same file; a FIFO or device is refused.
    off_t size = 0;
    m_fd = OpenRegularFileForWriting(name, &size);
    if (m_fd < 0)
        return false;
    m_size = static_cast<wxFileOffset>(size);
    return true;
}

bool RecordInPlace::Replace(std::size_t offset, const unsigned char* fresh, const unsigned char* old,
                            std::size_t length)
{
    if (m_fd < 0 || length == 0 || length > kMaxSpan)
        return false;
    const off_t at = static_cast<off_t>(offset);
    ssize_t wrote;
    do
        wrote = g_write(m_fd, fresh, length, at);
    while (wrote < 0 && errno == EINTR);
    bool good = wrote == static_cast<ssize_t>(length) && ::fdatasync(m_fd) == 0;
    if (good) {
        // Dropped from the cache once on disk, so the read answers with
        // what the disk holds.
        ::posix_fadvise(m_fd, at, static_cast<off_t>(length), POSIX_FADV_DONTNEED);
        unsigned char back[kMaxSpan];
        good = ReadExactlyAt(m_fd, static_cast<wxFileOffset>(offset), back, length) &&
               std::memcmp(back, fresh, length) == 0;
    }
    if (good)
        return true;
    // Whatever part of the span went through, the old bytes go back over it.
    while (::pwrite(m_fd, old, length, at) < 0 && errno == EINTR) {
    }
    ::fdatasync(m_fd);
    return false;
}
