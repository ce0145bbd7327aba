#include "recording/regular_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int OpenRegular(const char* path, int access, off_t* size)
{
    if (path == nullptr)
        return -1;
    // O_NONBLOCK: the open of a FIFO with no writer returns at once instead
    // of waiting for one; the status call then tells what was opened. It is
    // left on: reads and writes of a regular file never wait for it.
    int fd;
    do
        fd = ::open(path, access | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (size != nullptr)
        *size = info.st_size;
    return fd;
}

int OpenRegularName(const wxString& name, int access, off_t* size)
{
    // Plain ASCII, the usual record name, goes to the system as it stands:
    // the toolkit's conversion gives the same bytes for it, more slowly,
    // and a folder scan opens every record.
    char narrow[256];
    const std::size_t length = name.length();
    bool plain = length < sizeof narrow;
    if (plain) {
        const wchar_t* wide = name.wc_str();
        for (std::size_t i = 0; plain && i < length; ++i) {
            plain = wide[i] > 0 && wide[i] < 0x80;
            narrow[i] = static_cast<char>(wide[i]);
        }
    }
    if (plain) {
        narrow[length] = '\0';
        return OpenRegular(narrow, access, size);
    }
    const wxScopedCharBuffer converted = name.fn_str();
    return OpenRegular(converted.data(), access, size);
}

}  // namespace

int OpenRegularFile(const wxString& name, off_t* size)
{
    return OpenRegularName(name, O_RDONLY, size);
}

int OpenRegularFileForWriting(const wxString& name, off_t* size)
{
    return OpenRegularName(name, O_RDWR, size);
}

bool OpenRegularFile(wxFile& file, const wxString& name, off_t* size)
{
    if (file.IsOpened())
        ::close(file.Detach());
    const int fd = OpenRegularFile(name, size);
    if (fd < 0)
        return false;
    file.Attach(fd);
    return true;
}
