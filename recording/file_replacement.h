// Writing a file that replaces another only once it is complete: the bytes
// go to a new file beside the target, which is flushed to the disk and then
// renamed over the target in one step. A write that fails (a full disk, a
// removed medium) or a kill before the rename leaves the old file whole.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>

#include <sys/types.h>

class FileReplacement {
public:
    // Prepares the temporary file beside target, readable by its owner
    // only. A link (or a chain of them) is followed, so that the file it
    // names is the one written, whether that file exists yet or not; a loop
    // of links is refused, as is an existing target that is not a regular
    // file (a folder, a FIFO, a device) or that this process may not write.
    explicit FileReplacement(const wxString& target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    bool IsOpened() const { return m_fd >= 0; }
    // Appends size bytes; after the first failure nothing more is written
    // and Commit fails.
    bool Write(const void* data, std::size_t size);
    // Gives the file the target's permission bits (a new file 0666 less
    // the umask), syncs it and renames it over the target. Any failure
    // removes the temporary file and leaves the target as it was.
    bool Commit();

private:
    void Discard();

    std::string m_target;
    std::string m_temporary;
    int m_fd = -1;
    bool m_failed = false;
    mode_t m_mode = 0;
};

// Test seam: every FileReplacement may store only this many more bytes,
// then its writes fail as on a full disk. Negative: no limit.
void SetFileReplacementSpaceForTesting(long long bytes);
