// File operations of the record browser.
#include "recording/record_files.h"

#include "recording/check_value.h"
#include "recording/regular_file.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kCopyChunkBytes = 1 << 16;

bool Exists(const wxString& path)
{
    struct stat info;
    return lstat(path.fn_str(), &info) == 0;
}

// Both files hold the same bytes.
bool SameContents(const wxString& a, const wxString& b)
{
    wxFile first;
    wxFile second;
    off_t firstSize = 0;
    off_t secondSize = 0;
    if (!OpenRegularFile(first, a, &firstSize) || !OpenRegularFile(second, b, &secondSize) ||
        firstSize != secondSize)
        return false;
    std::vector<char> x(kCopyChunkBytes);
    std::vector<char> y(kCopyChunkBytes);
    for (;;) {
        const ssize_t got = first.Read(x.data(), kCopyChunkBytes);
        if (got == wxInvalidOffset)
            return false;
        if (got == 0)
            return second.Read(y.data(), 1) == 0;
        std::size_t have = 0;
        while (have < static_cast<std::size_t>(got)) {
            const ssize_t more = second.Read(y.data() + have, static_cast<std::size_t>(got) - have);
            if (more == wxInvalidOffset || more == 0)
                return false;
            have += static_cast<std::size_t>(more);
        }
        if (!std::equal(x.begin(), x.begin() + got, y.begin()))
            return false;
    }
}

bool WriteAll(wxFile& file, const char* data, std::size_t size)
{
    return file.Write(data, size) == size;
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
    wxFile out;
    // Created exclusively: an existing file of that name is never touched.
    if (Exists(target) || !out.Create(target, false))
        return false;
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
    ok = out.Flush() && ok;
    ok = out.Close() && ok;
    ok = ok && SameContents(source, target);
    if (!ok)
        wxRemoveFile(target);   // ours, made just now
    return ok;
}

bool MoveRecordFile(const wxString& source, const wxString& target)
{
    if (!CopyRecordFile(source, target))
        return false;
    wxLogNull quiet;
    return wxRemoveFile(source);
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
    const wxString from = wxFileName(folder, oldName).GetFullPath();
    const wxString to = wxFileName(folder, newName).GetFullPath();
    if (Exists(to) || !Exists(from))
        return false;
    // Atomic where the file system can: the new name is never replaced.
    if (renameat2(AT_FDCWD, from.fn_str(), AT_FDCWD, to.fn_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: a hard link fails on an existing name too.
    if (link(from.fn_str(), to.fn_str()) != 0)
        return false;
    return unlink(from.fn_str()) == 0;
}
