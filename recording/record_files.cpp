// File operations of the record browser.
#include "recording/record_files.h"

#include "recording/check_value.h"
#include "recording/file_beside.h"
#include "recording/regular_file.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kCopyChunkBytes = 1 << 16;
constexpr mode_t kPermissionBits = 0777;

std::string SystemName(const wxString& path)
{
    const wxScopedCharBuffer converted = path.fn_str();
    return converted.data() == nullptr ? std::string()
                                       : std::string(converted.data(), converted.length());
}

bool Exists(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

bool IsLink(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Both open files hold the same bytes, read from their starts.
bool SameContents(int a, int b)
{
    struct stat first;
    struct stat second;
    if (fstat(a, &first) != 0 || fstat(b, &second) != 0 || first.st_size != second.st_size)
        return false;
    std::vector<char> x(kCopyChunkBytes);
    std::vector<char> y(kCopyChunkBytes);
    for (off_t at = 0; at < first.st_size;) {
        const ssize_t got = pread(a, x.data(), kCopyChunkBytes, at);
        if (got <= 0)
            return false;
        for (ssize_t have = 0; have < got;) {
            const ssize_t more = pread(b, y.data() + have, static_cast<std::size_t>(got - have), at + have);
            if (more <= 0)
                return false;
            have += more;
        }
        if (!std::equal(x.begin(), x.begin() + got, y.begin()))
            return false;
        at += got;
    }
    return true;
}

bool WriteAll(wxFile& file, const char* data, std::size_t size)
{
    return file.Write(data, size) == size;
}

// Renames from to to, never over an existing to; errno tells why not
// (EXDEV: they lie on two file systems).
bool RenameWithoutReplacing(const std::string& from, const std::string& to)
{
    // Atomic where the file system can.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a hard link fails on an existing name too.
    if (link(from.c_str(), to.c_str()) != 0)
        return false;
    if (unlink(from.c_str()) == 0)
        return true;
    const int why = errno;
    unlink(to.c_str());   // a second name of from's file: nothing is lost
    errno = why;
    return false;
}

// Makes the names in path's folder last on the disk, as far as it can.
void SyncFolderOf(const std::string& path)
{
    std::string folder;
    std::string name;
    SplitPath(path, folder, name);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

void EnterRecordFolder(const wxString& folder)
{
    wxLogNull quiet;
    if (!folder.empty())
        wxSetWorkingDirectory(folder);
}

bool CopyRecordFile(const wxString& source, const wxString& target)
{
    wxLogNull quiet;   // the caller reports what failed
    wxFile in;
    if (!OpenRegularFile(in, source))
        return false;
    struct stat info;
    const std::string to = SystemName(target);
    if (fstat(in.fd(), &info) != 0 || to.empty() || Exists(to))
        return false;
    // The bytes go to a private file beside the target, which takes the
    // target's name only once it is whole: a copy cut short leaves no
    // record-like file behind.
    std::string temporary;
    const int fd = CreateTemporaryBeside(to, temporary);
    if (fd < 0)
        return false;
    wxFile out(fd);
    std::vector<char> buffer(kCopyChunkBytes);
    bool ok = true;
    for (;;) {
        const ssize_t got = in.Read(buffer.data(), kCopyChunkBytes);
        if (got == wxInvalidOffset) {
            ok = false;
            break;
        }
        if (got == 0)
            break;
        if (!WriteAll(out, buffer.data(), static_cast<std::size_t>(got))) {
            ok = false;
            break;
        }
    }
    ok = ok && fchmod(fd, info.st_mode & kPermissionBits) == 0;
    ok = ok && fsync(fd) == 0;
    ok = ok && SameContents(in.fd(), fd);
    ok = out.Close() && ok;
    // Never over a file that came meanwhile.
    ok = ok && RenameWithoutReplacing(temporary, to);
    if (!ok)
        unlink(temporary.c_str());
    return ok;
}

bool MoveRecordFile(const wxString& source, const wxString& target)
{
    wxLogNull quiet;
    const std::string from = SystemName(source);
    const std::string to = SystemName(target);
    if (from.empty() || to.empty())
        return false;
    // A link is moved as the bytes it names, which stay where they are:
    // renamed, a link with a relative target would name nothing from its
    // new folder.
    const bool link = IsLink(from);
    // On one file system the rename is the whole move; when it fails for
    // any other reason, nothing was made.
    if (!link && RenameWithoutReplacing(from, to))
        return true;
    if ((!link && errno != EXDEV) || !CopyRecordFile(source, target))
        return false;
    SyncFolderOf(to);
    if (unlink(from.c_str()) == 0)
        return true;
    // The source stays (its folder may not be written), so the copy goes:
    // a failed move leaves nothing new.
    unlink(to.c_str());
    return false;
}

wxString RenamedRecordName(const wxString& oldName, const wxString& text)
{
    const wxString base = oldName.BeforeFirst('.');
    const wxString extension = oldName.AfterLast('.');
    return text.empty() ? base + "." + extension : base + "." + text + "." + extension;
}

bool RenameKeepsRecordReadable(const wxString& oldName, const wxString& newName)
{
    return check_value::CoveredName(oldName) == check_value::CoveredName(newName);
}

bool IsSafeNamePart(const wxString& text)
{
    if (text.find("..") != wxString::npos)
        return false;
    for (const wxUniChar c : text) {
        const wxUniChar::value_type v = c.GetValue();
        if (v == '/' || v == '\\' || v < 0x20 || v == 0x7F)
            return false;
    }
    return true;
}

bool RenameRecordFile(const wxString& folder, const wxString& oldName, const wxString& newName)
{
    if (newName.empty() || newName.find('/') != wxString::npos || oldName.find('/') != wxString::npos)
        return false;
    const std::string from = SystemName(wxFileName(folder, oldName).GetFullPath());
    const std::string to = SystemName(wxFileName(folder, newName).GetFullPath());
    if (Exists(to) || !Exists(from))
        return false;
    return RenameWithoutReplacing(from, to);
}
