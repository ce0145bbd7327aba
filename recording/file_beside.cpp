/*
 * Splits a path into folder and name, and creates a hidden, uniquely named file beside it with
 * mkostemp, trimming long names so that the dot and the suffix still fit.
 */
#include "recording/file_beside.h"

#include <cstddef>
#include <cstdlib>

#include <fcntl.h>

namespace {

// Room for the dot and the suffix in a name of at most NAME_MAX bytes.
constexpr std::size_t kLongestNamePart = 200;
constexpr char kTemporarySuffix[] = ".XXXXXX";

}  // namespace

void SplitPath(const std::string& path, std::string& folder, std::string& name)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        folder = ".";
        name = path;
    } else {
        // For "/etc" the slash is at 0, so the folder is the root rather than empty.
        folder = slash == 0 ? "/" : path.substr(0, slash);
        name = path.substr(slash + 1);
    }
}

int CreateTemporaryBeside(const std::string& path, std::string& temporary)
{
    std::string folder;
    std::string name;
    SplitPath(path, folder, name);
    if (name.empty())
        return -1;
    if (name.size() > kLongestNamePart)
        name.resize(kLongestNamePart);
    std::string made = folder + "/." + name + kTemporarySuffix;
    // mkostemp rewrites made in place with the name it chose.
    const int fd = ::mkostemp(made.data(), O_CLOEXEC);
    if (fd >= 0)
        temporary = made;
    return fd;
}
