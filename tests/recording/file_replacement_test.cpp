// The CSV export and the ".ley" save replace an existing file only with a
// complete new one: a write that fails (a full disk, here a full small
// tmpfs or the writer's fault seam) leaves the old bytes and no other file.
#include "recording/file_replacement.h"
#include "recording/functions.h"
#include "recording/regression_file.h"
#include "state/globals.h"
#include "tests/recording/reader_fixture.h"
#include "tests/recording/saved_globals.h"
#include "tests/support/ordinary_user.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using reader_test::ReaderTest;
namespace fs = std::filesystem;

const std::string kOldBytes = "the user's old file\r\n";

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

mode_t Mode(const fs::path& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Many blasts: a table that does not fit into a few pages.
LeyTable LargeTable()
{
    LeyRow row;
    for (std::size_t c = 0; c < row.size(); ++c)
        row[c] = "12345.67";
    return LeyTable(4000, row);
}

class FileReplacementTest : public ReaderTest {
protected:
    void SetUp() override
    {
        ReaderTest::SetUp();
        saved_.KeepAll(m_Dir, m_Conf_Lang);
        m_Dir = wxString::FromUTF8(folder_.string());
        WriteAndLoad(sistest::MakeEventRecord(3, 1000, 4), "00000001.sis", true);
        previousMask_ = ::umask(022);
    }
    void TearDown() override
    {
        SetFileReplacementSpaceForTesting(-1);
        ::umask(previousMask_);
        if (!mounted_.empty())
            ::umount2(mounted_.c_str(), MNT_DETACH);
        ReaderTest::TearDown();
    }

    struct Writer {
        const char* what;
        std::function<bool(const wxString&)> write;
    };
    static std::vector<Writer> Writers()
    {
        return {
            {"CSV export", [](const wxString& path) { return Functions().ExportCSV(path); }},
            {".ley save", [](const wxString& path) { return WriteLeyFile(path, LargeTable()); }},
        };
    }

    // Each writer fails over an existing file in folder; the file keeps its
    // bytes and the folder holds nothing new.
    void ExpectFailedWritesKeepTheOldFile(const fs::path& folder, const std::string& how,
                                          const std::function<void()>& beforeEach = [] {})
    {
        const fs::path target = folder / "old.txt";
        std::ofstream(target, std::ios::binary) << kOldBytes;
        const std::set<std::string> before = Names(folder);
        for (const Writer& w : Writers()) {
            beforeEach();
            EXPECT_FALSE(w.write(wxString::FromUTF8(target.string()))) << w.what << ", " << how;
            EXPECT_TRUE(Contents(target) == kOldBytes) << w.what << ", " << how;
            EXPECT_EQ(Names(folder), before) << w.what << ", " << how;
        }
    }

    SavedGlobals saved_;
    mode_t previousMask_ = 0;
    std::string mounted_;
};

TEST_F(FileReplacementTest, AFullDiskAtAnyPointKeepsTheOldFile)
{
    // The seam fills the disk before the first byte, inside the first
    // piece written, and late in the file.
    for (long long space : {0LL, 10LL, 60000LL})
        ExpectFailedWritesKeepTheOldFile(folder_, "seam " + std::to_string(space),
                                         [space] { SetFileReplacementSpaceForTesting(space); });
}

TEST_F(FileReplacementTest, AFullSmallTmpfsKeepsTheOldFile)
{
    const fs::path small = folder_ / "small";
    fs::create_directory(small);
    if (::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    mounted_ = small.string();
    ExpectFailedWritesKeepTheOldFile(small, "64 KiB tmpfs");
}

TEST_F(FileReplacementTest, ReplacedFilesKeepTheirModeAndLinks)
{
    const LeyTable blast = {LeyRow{"12.50", "100.00", "2.31", "1.80", "0.95", "25", "30", "18"}};
    const std::string expected = LeyFileBytes(blast);
    // A new file: 0666 less the umask.
    const fs::path fresh = folder_ / "new.ley";
    ASSERT_TRUE(WriteLeyFile(wxString::FromUTF8(fresh.string()), blast));
    EXPECT_EQ(Contents(fresh), expected);
    EXPECT_EQ(Mode(fresh), 0644u);
    // An existing private file stays private.
    const fs::path secret = folder_ / "secret.ley";
    std::ofstream(secret, std::ios::binary) << kOldBytes;
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    ASSERT_TRUE(WriteLeyFile(wxString::FromUTF8(secret.string()), blast));
    EXPECT_EQ(Contents(secret), expected);
    EXPECT_EQ(Mode(secret), 0600u);
    // Through a link the file it names is replaced; the link stays.
    fs::create_directory(folder_ / "real");
    const fs::path real = folder_ / "real" / "data.csv";
    std::ofstream(real, std::ios::binary) << kOldBytes;
    const fs::path link = folder_ / "link.csv";
    fs::create_symlink(real, link);
    ASSERT_TRUE(Functions().ExportCSV(wxString::FromUTF8(link.string())));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(real).rfind("\"Time\",", 0), 0u);
    EXPECT_EQ(Names(folder_ / "real"), std::set<std::string>{"data.csv"});
    EXPECT_EQ(Names(folder_), (std::set<std::string>{"00000001.sis", "new.ley", "secret.ley", "real", "link.csv"}));
}

// A link whose file does not exist yet (a dotfile manager's link, a file
// moved away) keeps being a link: the file it names is written, through
// any chain of links, each read relative to its own folder. A loop of
// links is refused and left as it was.
TEST_F(FileReplacementTest, LinksToFilesNotYetThereAreWrittenThrough)
{
    fs::create_directory(folder_ / "real");
    fs::create_directory(folder_ / "links");
    // links/chain -> ../links/next -> <absolute>/real/far, links/near -> ../real/near
    fs::create_symlink("../real/near", folder_ / "links" / "near");
    fs::create_symlink("../links/next", folder_ / "links" / "chain");
    fs::create_symlink(folder_ / "real" / "far", folder_ / "links" / "next");
    fs::create_symlink("loop2", folder_ / "links" / "loop1");
    fs::create_symlink("loop1", folder_ / "links" / "loop2");
    const std::set<std::string> links = Names(folder_ / "links");

    const std::string leyBytes = LeyFileBytes(LargeTable());
    for (const Writer& w : Writers()) {
        const bool csv = std::string(w.what) == "CSV export";
        for (const char* link : {"near", "chain"}) {
            const fs::path real = folder_ / "real" / (std::string(link) == "near" ? "near" : "far");
            fs::remove(real);
            ASSERT_TRUE(w.write(wxString::FromUTF8((folder_ / "links" / link).string())))
                << w.what << " through " << link;
            const std::string written = Contents(real);
            if (csv)
                EXPECT_EQ(written.rfind("\"Time\",", 0), 0u) << w.what << " through " << link;
            else
                EXPECT_TRUE(written == leyBytes) << w.what << " through " << link;
            EXPECT_EQ(Mode(real), 0644u) << w.what << " through " << link;
        }
        EXPECT_FALSE(w.write(wxString::FromUTF8((folder_ / "links" / "loop1").string()))) << w.what;
        for (const std::string& name : links)
            EXPECT_TRUE(fs::is_symlink(folder_ / "links" / name)) << w.what << ", " << name;
        EXPECT_EQ(Names(folder_ / "links"), links) << w.what;
        EXPECT_EQ(Names(folder_ / "real"), (std::set<std::string>{"far", "near"})) << w.what;
    }
}

// The bytes stay the owner's alone until the file is complete: made 0600,
// the temporary file takes the target's mode (or 0666 less the umask for
// a new target) only when it replaces the target.
TEST_F(FileReplacementTest, TheTemporaryFileIsPrivateUntilCommit)
{
    const fs::path existing = folder_ / "shared.csv";
    std::ofstream(existing, std::ios::binary) << kOldBytes;
    ASSERT_EQ(::chmod(existing.c_str(), 0644), 0);
    for (const fs::path& target : {folder_ / "fresh.csv", existing}) {
        const std::set<std::string> before = Names(folder_);
        FileReplacement file(wxString::FromUTF8(target.string()));
        ASSERT_TRUE(file.IsOpened()) << target;
        ASSERT_TRUE(file.Write("a,b\n\r", 5)) << target;
        std::set<std::string> made = Names(folder_);
        for (const std::string& name : before)
            made.erase(name);
        ASSERT_EQ(made.size(), 1u) << target;
        EXPECT_EQ(Mode(folder_ / *made.begin()), 0600u) << target;
        ASSERT_TRUE(file.Commit()) << target;
        EXPECT_EQ(Mode(target), 0644u) << target;
        EXPECT_EQ(Contents(target), "a,b\n\r") << target;
    }
}

// A file its owner has made read-only is not replaced by either writer,
// though the folder would let a rename through. Run as an ordinary user,
// so that the answer does not come from root's rights.
TEST_F(FileReplacementTest, AWriteProtectedFileIsNotReplaced)
{
    const fs::path shared = folder_ / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
    const struct {
        const char* name;
        mode_t mode;
        bool replaced;
    } files[] = {{"protected.csv", 0444, false}, {"protected.ley", 0444, false},
                 {"open.csv", 0644, true},      {"open.ley", 0644, true}};
    for (const auto& f : files) {
        const fs::path path = shared / f.name;
        std::ofstream(path, std::ios::binary) << kOldBytes;
        ASSERT_TRUE(test_support::GiveToOrdinaryUser(path));
        ASSERT_EQ(::chmod(path.c_str(), f.mode), 0);
    }
    const std::set<std::string> before = Names(shared);

    const int answers = test_support::RunAsOrdinaryUser([&] {
        int written = 0;
        for (std::size_t i = 0; i < std::size(files); ++i) {
            const wxString path = wxString::FromUTF8((shared / files[i].name).string());
            const bool done = fs::path(files[i].name).extension() == ".csv"
                                  ? Functions().ExportCSV(path)
                                  : WriteLeyFile(path, LargeTable());
            written |= (done ? 1 : 0) << i;
        }
        return written;
    });
    ASSERT_GE(answers, 0) << "could not work as an ordinary user";
    for (std::size_t i = 0; i < std::size(files); ++i) {
        const fs::path path = shared / files[i].name;
        EXPECT_EQ((answers >> i & 1) != 0, files[i].replaced) << files[i].name;
        EXPECT_EQ(Contents(path) == kOldBytes, !files[i].replaced) << files[i].name;
        EXPECT_EQ(Mode(path), files[i].mode) << files[i].name;
    }
    EXPECT_EQ(Names(shared), before);
}

}  // namespace
