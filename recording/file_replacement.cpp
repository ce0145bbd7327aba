#include "recording/file_replacement.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Room for the dot and the suffix in a name of at most NAME_MAX bytes.
constexpr std::size_t kLongestNamePart = 200;
constexpr int kNameAttempts = 100;

long long g_spaceLeft = -1;

// Where a name of the target's own folder goes, and the name after it.
void SplitPath(const std::string& path, std::string& folder, std::string& name)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        folder = ".";
        name = path;
    } else {
        folder = slash == 0 ? "/" : path.substr(0, slash);
        name = path.substr(slash + 1);
    }
}

std::string Suffix(int attempt)
{
    static unsigned long counter = 0;
    const unsigned long long seed =
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        (static_cast<unsigned long long>(::getpid()) << 20) ^ (++counter * 0x9E3779B97F4A7C15ULL) ^
        static_cast<unsigned long long>(attempt);
    char text[16];
    std::snprintf(text, sizeof text, ".%08llx", seed & 0xFFFFFFFFULL);
    return text;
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
    struct stat info;
    if (::lstat(m_target.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        // The file the link names is replaced, not the link.
        if (char* resolved = ::realpath(m_target.c_str(), nullptr)) {
            m_target = resolved;
            std::free(resolved);
        }
    }
    if (::stat(m_target.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return;
        m_keepMode = true;
        m_mode = info.st_mode & 07777;
    }
    std::string folder;
    std::string name;
    SplitPath(m_target, folder, name);
    if (name.empty())
        return;
    if (name.size() > kLongestNamePart)
        name.resize(kLongestNamePart);
    for (int attempt = 0; attempt < kNameAttempts && m_fd < 0; ++attempt) {
        m_temporary = folder + "/." + name + Suffix(attempt);
        // 0666 less the umask, as any new file; the target's bits at Commit.
        m_fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST && errno != EINTR)
            break;
    }
    if (m_fd < 0)
        m_temporary.clear();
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
    ok = ok && (!m_keepMode || ::fchmod(m_fd, m_mode) == 0);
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
