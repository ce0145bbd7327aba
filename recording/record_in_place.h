// A record opened to be changed where it lies: the same file, inode, links,
// owner and permissions afterwards, and no other file made beside it.
#pragma once

#include <wx/filefn.h>
#include <wx/string.h>

#include <cstddef>

#include <sys/types.h>

class RecordInPlace {
public:
    // The most one Replace writes: a disk sector, which a disk writes whole.
    static constexpr std::size_t kMaxSpan = 512;

    RecordInPlace() = default;
    ~RecordInPlace();
    RecordInPlace(const RecordInPlace&) = delete;
    RecordInPlace& operator=(const RecordInPlace&) = delete;

    // Opens name, relative to the current directory and spelt for the
    // system as the reader spells it, for reading and writing, neither
    // created nor truncated, and holds a write lock on it until destroyed
    // (waiting for another save's). Only a regular file is kept open.
    bool Open(const wxString& name);
    int Descriptor() const { return m_fd; }
    wxFileOffset Size() const { return m_size; }

    // fresh over the length bytes at offset, in one positioned write, made
    // durable and read back. On a short write, a failed flush or bytes that
    // read back otherwise, old goes back over the bytes the write reached
    // and the answer is false.
    bool Replace(std::size_t offset, const unsigned char* fresh, const unsigned char* old,
                 std::size_t length);

private:
    int m_fd = -1;
    wxFileOffset m_size = -1;
};

// The positioned write Replace makes its change with (pwrite unless a test
// puts a faulty one in its place); answers the one it replaces.
using PositionedWrite = ssize_t (*)(int fd, const void* buffer, size_t count, off_t offset);
PositionedWrite SetPositionedWrite(PositionedWrite write);
