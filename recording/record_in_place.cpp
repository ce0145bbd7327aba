#include "recording/record_in_place.h"

#include "recording/record_io.h"
#include "recording/regular_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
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
    // Another save of the same record, in this process or another, waits
    // for this one to close: the check of the bytes, the write, the read
    // back and a roll back then see no other hand. The lock belongs to this
    // descriptor alone, so no other close in the process drops it.
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    int locked;
    do
        locked = ::fcntl(m_fd, F_OFD_SETLKW, &whole);
    while (locked != 0 && errno == EINTR);
    struct stat info;
    // The size as it stands once the record is ours.
    if (locked != 0 || ::fstat(m_fd, &info) != 0) {
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    m_size = static_cast<wxFileOffset>(info.st_size);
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
    // The old bytes go back over what this write reached, and no further.
    const std::size_t reached = wrote > 0 ? static_cast<std::size_t>(wrote) : 0;
    if (reached > 0) {
        while (::pwrite(m_fd, old, reached, at) < 0 && errno == EINTR) {
        }
        ::fdatasync(m_fd);
    }
    return false;
}
