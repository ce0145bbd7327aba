#include "recording/file_replacement.h"

#include "recording/file_beside.h"

#include <cerrno>
#include <climits>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kNewFileMode = 0666;
// As many links in a row as the system itself follows; more is a loop.
constexpr int kMostLinkHops = 40;

long long g_spaceLeft = -1;

// The link's text, or false when it cannot be read.
bool ReadLink(const std::string& link, std::string& text)
{
    std::string buffer(PATH_MAX, '\0');
    const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size())
        return false;
    text.assign(buffer.data(), static_cast<std::size_t>(n));
    return true;
}

// Follows path through a chain of links to the name at its end, which need
// not exist yet (a link whose file is still to be written). Each link is
// read relative to its own folder, as the system reads it. False for a loop
// or a chain longer than the system follows.
bool FollowLinks(std::string& path)
{
    for (int hop = 0; hop <= kMostLinkHops; ++hop) {
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return true;
        std::string text;
        if (!ReadLink(path, text))
            return false;
        if (text[0] != '/') {
            std::string folder;
            std::string name;
            SplitPath(path, folder, name);
            text = folder + "/" + text;
        }
        path = text;
    }
    return false;
}

// The process's umask, read without changing it: setting it to read it
// would leave a moment in which a file made elsewhere gets other bits.
mode_t CurrentUmask()
{
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[128];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status) != nullptr)
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return static_cast<mode_t>(mask & 0777);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

}  // namespace

void SetFileReplacementSpaceForTesting(long long bytes)
{
    g_spaceLeft = bytes;
}

FileReplacement::FileReplacement(const wxString& target)
{
    const wxScopedCharBuffer converted = target.fn_str();
    if (converted.data() == nullptr || converted.length() == 0)
        return;
    m_target.assign(converted.data(), converted.length());
    // The file a link names is replaced, not the link, whether that file
    // exists yet or not.
    if (!FollowLinks(m_target))
        return;
    struct stat info;
    if (::stat(m_target.c_str(), &info) == 0) {
        // A rename would replace a write-protected file all the same: the
        // file's own mode decides, as for a write into it.
        if (!S_ISREG(info.st_mode) || ::faccessat(AT_FDCWD, m_target.c_str(), W_OK, AT_EACCESS) != 0)
            return;
        m_mode = info.st_mode & 07777;
    } else {
        m_mode = kNewFileMode & ~CurrentUmask();
    }
    // Made 0600: Commit gives it its mode.
    m_fd = CreateTemporaryBeside(m_target, m_temporary);
}

FileReplacement::~FileReplacement()
{
    Discard();
}

bool FileReplacement::Write(const void* data, std::size_t size)
{
    if (m_fd < 0 || m_failed)
        return false;
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        std::size_t chunk = size;
        if (g_spaceLeft >= 0 && static_cast<unsigned long long>(g_spaceLeft) < chunk)
            chunk = static_cast<std::size_t>(g_spaceLeft);
        ssize_t n = -1;
        if (chunk == 0)
            errno = ENOSPC;
        else
            n = ::write(m_fd, bytes, chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_failed = true;
            return false;
        }
        if (g_spaceLeft >= 0)
            g_spaceLeft -= n;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool FileReplacement::Commit()
{
    if (m_fd < 0)
        return false;
    bool ok = !m_failed;
    ok = ok && ::fchmod(m_fd, m_mode) == 0;
    ok = ok && ::fsync(m_fd) == 0;
    ok = ::close(m_fd) == 0 && ok;
    m_fd = -1;
    ok = ok && ::rename(m_temporary.c_str(), m_target.c_str()) == 0;
    if (ok)
        m_temporary.clear();
    Discard();
    return ok;
}

void FileReplacement::Discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.empty()) {
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}
