// Folders and files of the notes tests: a scratch folder that goes away
// with the test, whole files read back, and what a folder holds.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace notes_files {

namespace fs = std::filesystem;

inline std::vector<unsigned char> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Every path below the folder, relative to it, links not followed.
inline std::set<std::string> Entries(const std::string& folder)
{
    std::set<std::string> entries;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.insert(fs::relative(it->path(), folder).string());
    return entries;
}

class ScratchFolder {
public:
    ScratchFolder()
    {
        char pattern[] = "/tmp/notes-XXXXXX";
        if (mkdtemp(pattern) != nullptr)
            path_ = pattern;
    }
    ~ScratchFolder()
    {
        if (path_.empty())
            return;
        // Folders a test made read-only must open again to be removed.
        std::error_code error;
        for (fs::recursive_directory_iterator it(path_, error), end; !error && it != end; it.increment(error))
            if (it->is_directory(error) && !it->is_symlink(error))
                chmod(it->path().c_str(), 0700);
        chmod(path_.c_str(), 0700);
        if (chdir("/tmp") != 0) {
        }
        fs::remove_all(path_, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    bool Made() const { return !path_.empty(); }

private:
    std::string path_;
};

}  // namespace notes_files
