// Copy, move and rename of record files: nothing is ever replaced or lost.
#include "recording/record_files.h"

#include "recording/functions.h"
#include "state/globals.h"
#include "tests/recording/reader_fixture.h"
#include "tests/support/ordinary_user.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Gives each test a fresh temporary folder holding empty subfolders a and b.
class RecordFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "tremolink-files-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place with a unique name and creates that folder, so
        // pattern then holds its path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directory(root_ / "a");
        fs::create_directory(root_ / "b");
    }
    void TearDown() override
    {
        std::error_code ignored;
        // One test leaves b readable only, which would block the removal of its entries, so owner
        // rights are restored first; errors are ignored because b may already be gone.
        fs::permissions(root_ / "b", fs::perms::owner_all, ignored);
        fs::remove_all(root_, ignored);
    }
    wxString At(const std::string& relative) const { return wxString::FromUTF8((root_ / relative).string()); }
    void Put(const std::string& relative, const std::string& bytes) const
    {
        // The temporary stream is written and closed at the end of the statement, before the code
        // under test reads the file.
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& relative) const
    {
        std::ifstream in(root_ / relative, std::ios::binary);
        // Reads the whole file; a missing file gives an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path root_;
};

TEST_F(RecordFiles, CopyMakesAByteIdenticalFileAndNeverReplacesOne)
{
    // With i × 7 + 3 taken modulo 256 and 7 odd, every byte value occurs, zero included, so a copy
    // that stops at or alters any byte would fail.
    std::string bytes(200000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + 3);
    Put("a/1.sis", bytes);
    EXPECT_TRUE(CopyRecordFile(At("a/1.sis"), At("b/1.sis")));
    EXPECT_EQ(Read("b/1.sis"), bytes);
    EXPECT_EQ(Read("a/1.sis"), bytes);

    Put("b/2.sis", "theirs");
    Put("a/2.sis", "ours");
    EXPECT_FALSE(CopyRecordFile(At("a/2.sis"), At("b/2.sis")));
    EXPECT_EQ(Read("b/2.sis"), "theirs");
    // Onto itself is onto an existing file.
    EXPECT_FALSE(CopyRecordFile(At("a/2.sis"), At("a/2.sis")));
    EXPECT_EQ(Read("a/2.sis"), "ours");
    // A missing source is refused, and no empty file is left at the target.
    EXPECT_FALSE(CopyRecordFile(At("a/missing.sis"), At("b/missing.sis")));
    EXPECT_FALSE(fs::exists(root_ / "b/missing.sis"));
}

TEST_F(RecordFiles, MoveRemovesTheSourceOnlyAfterACompleteCopy)
{
    Put("a/1.sis", "record one");
    EXPECT_TRUE(MoveRecordFile(At("a/1.sis"), At("b/1.sis")));
    EXPECT_FALSE(fs::exists(root_ / "a/1.sis"));
    EXPECT_EQ(Read("b/1.sis"), "record one");

    Put("a/2.sis", "ours");
    Put("b/2.sis", "theirs");
    EXPECT_FALSE(MoveRecordFile(At("a/2.sis"), At("b/2.sis")));
    EXPECT_EQ(Read("a/2.sis"), "ours");
    EXPECT_EQ(Read("b/2.sis"), "theirs");

    if (geteuid() != 0) {   // root writes anywhere
        Put("a/3.sis", "three");
        // With b readable only, no file can be created in it, so the move must fail and the source
        // must stay whole.
        fs::permissions(root_ / "b", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(MoveRecordFile(At("a/3.sis"), At("b/3.sis")));
        EXPECT_EQ(Read("a/3.sis"), "three");
    }
}

// Moves run in a child that is an ordinary user, so that no answer comes
// from root's rights. The source folder lies on the test's file system or
// on another one (a tmpfs), where a move is a copy and a removal.
class RecordMoves : public RecordFiles {
protected:
    void SetUp() override
    {
        RecordFiles::SetUp();
        // mkdtemp creates its folder as 0700; 0755 lets the ordinary user reach the folders under
        // it.
        ASSERT_EQ(chmod(root_.c_str(), 0755), 0);
        std::string pattern = "/dev/shm/tremolink-move-XXXXXX";
        // If /dev/shm cannot be used, other_ stays empty and the cases across file systems are
        // skipped.
        if (mkdtemp(pattern.data()) != nullptr) {
            other_ = pattern;
            ASSERT_EQ(chmod(other_.c_str(), 0755), 0);
        }
    }
    void TearDown() override
    {
        // Every folder made is set back to 0755, because some end up 0555, which would block the
        // removal of their entries.
        for (const fs::path& folder : made_)
            chmod(folder.c_str(), 0755);
        if (!other_.empty()) {
            std::error_code ignored;
            fs::remove_all(other_, ignored);
        }
        RecordFiles::TearDown();
    }

    // A folder of the ordinary user's, who may write it or not.
    fs::path Folder(const fs::path& path, bool writable)
    {
        // An existing folder is left as it is, so calling Folder again on a made folder only gives
        // it away again and resets its mode.
        fs::create_directory(path);
        made_.push_back(path);
        EXPECT_TRUE(test_support::GiveToOrdinaryUser(path.string()));
        EXPECT_EQ(chmod(path.c_str(), writable ? 0755 : 0555), 0);
        return path;
    }
    // A record of the ordinary user's that only its owner may read.
    static void Record(const fs::path& path, const std::string& bytes)
    {
        // Mode 0600 means only the ordinary user can read it, so a move carried out as a copy must
        // read it with that user's rights.
        std::ofstream(path, std::ios::binary) << bytes;
        EXPECT_TRUE(test_support::GiveToOrdinaryUser(path.string()));
        EXPECT_EQ(chmod(path.c_str(), 0600), 0);
    }
    static bool OnOneFileSystem(const fs::path& a, const fs::path& b)
    {
        struct stat x;
        struct stat y;
        // The same st_dev means both paths lie on one file system, where a move can be a plain
        // rename.
        return stat(a.c_str(), &x) == 0 && stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev;
    }
    // The record 0000002A.sis has left folder from and is in folder to
    // alone, holding bytes.
    static void ExpectMoved(const fs::path& from, const fs::path& to, const std::string& bytes)
    {
        EXPECT_EQ(Names(from), std::set<std::string>{});
        EXPECT_EQ(Names(to), std::set<std::string>{"0000002A.sis"});
        EXPECT_EQ(Bytes(to / "0000002A.sis"), bytes);
    }
    // True, and said, when a case across file systems cannot run here.
    bool NoSecondFileSystem(const char* what) const
    {
        // Runs only when /dev/shm was made and lies on another device than root_, since otherwise
        // the move would not cross file systems.
        if (!other_.empty() && !OnOneFileSystem(other_, root_))
            return false;
        std::cout << "[ SKIPPED  ] " << what << ": no second file system at /dev/shm\n";
        return true;
    }
    static std::set<std::string> Names(const fs::path& folder)
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
    static std::string Bytes(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static mode_t Mode(const fs::path& path)
    {
        struct stat info;
        // Keeps only the permission bits; a failed stat gives 0.
        return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
    }
    // 1 moved, 0 refused, -1 the child could not become the ordinary user.
    static int MoveAsOrdinaryUser(const fs::path& from, const fs::path& to)
    {
        return test_support::RunAsOrdinaryUser([&] {
            // The move's bool becomes 1 or 0, leaving -1 for a child that could not switch user.
            return MoveRecordFile(wxString::FromUTF8(from.string()), wxString::FromUTF8(to.string())) ? 1 : 0;
        });
    }

    fs::path other_;
    std::vector<fs::path> made_;
};

TEST_F(RecordMoves, FailedMoveLeavesTheSourceAndNothingNew)
{
    const std::string bytes(300000, '\x5a');
    const struct {
        const char* what;
        bool acrossFileSystems;
        bool sourceFolderWritable;
        const char* alreadyThere;   // a file of the name in the target folder
        bool moved;
    } cases[] = {
        {"one file system", false, true, nullptr, true},
        {"one file system, source folder read-only", false, false, nullptr, false},
        {"one file system, name taken", false, true, "theirs", false},
        {"two file systems", true, true, nullptr, true},
        {"two file systems, source folder read-only", true, false, nullptr, false},
        {"two file systems, name taken", true, true, "theirs", false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The tag gives each case its own folders, so no case sees another's files.
        const std::string tag = std::to_string(n++);
        if (c.acrossFileSystems && NoSecondFileSystem(c.what))
            continue;
        const fs::path from = Folder((c.acrossFileSystems ? other_ : root_) / ("from" + tag), true);
        const fs::path to = Folder(root_ / ("to" + tag), true);
        Record(from / "0000002A.sis", bytes);
        if (c.alreadyThere != nullptr)
            Record(to / "0000002A.sis", c.alreadyThere);
        // The source folder is made read-only only after the record is in it, so removing the
        // source fails and the move must leave no copy behind in the target.
        Folder(from, c.sourceFolderWritable);
        // Taken before the move, so a refused move can be checked to have added nothing to the
        // target folder.
        const std::set<std::string> before = Names(to);

        const int answer = MoveAsOrdinaryUser(from / "0000002A.sis", to / "0000002A.sis");
        ASSERT_GE(answer, 0) << "could not become an ordinary user";
        EXPECT_EQ(answer == 1, c.moved);
        if (c.moved) {
            ExpectMoved(from, to, bytes);
            EXPECT_EQ(Mode(to / "0000002A.sis"), 0600u);   // as a rename keeps it
        } else {
            EXPECT_EQ(Names(from), std::set<std::string>{"0000002A.sis"});
            EXPECT_EQ(Bytes(from / "0000002A.sis"), bytes);
            EXPECT_EQ(Names(to), before);
            if (c.alreadyThere != nullptr) {
                EXPECT_EQ(Bytes(to / "0000002A.sis"), c.alreadyThere);
            }
        }
    }
}

// A record that is a symbolic link moves as the bytes it names: the moved
// record reads at its new place whatever the link's target was relative
// to, and the file the link names is neither changed nor removed.
TEST_F(RecordMoves, AMovedLinkReadsAtItsNewPlaceAndItsFileStays)
{
    const std::string bytes(70000, '\x3c');
    const struct {
        const char* what;
        bool acrossFileSystems;
        bool absolute;       // the link's target
        bool fileThere;      // the file it names
        bool moved;
    } cases[] = {
        {"relative link", false, false, true, true},
        {"absolute link", false, true, true, true},
        {"link from another file system", true, true, true, true},
        {"link naming nothing", false, false, false, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string tag = std::to_string(n++);
        if (c.acrossFileSystems && NoSecondFileSystem(c.what))
            continue;
        const fs::path store = Folder(root_ / ("store" + tag), true);
        const fs::path src = Folder((c.acrossFileSystems ? other_ : root_) / ("src" + tag), true);
        const fs::path dst = Folder(root_ / ("dst" + tag), true);
        // The target lies one level deeper, so a relative link moved as a link would break:
        // ../storeN resolves to root_/storeN from srcN but to root_/dstN/storeN from deeper.
        const fs::path deeper = Folder(dst / "deeper", true);
        if (c.fileThere)
            Record(store / "0000002A.sis", bytes);
        const fs::path target = c.absolute ? store / "0000002A.sis"
                                           : fs::path("../store" + tag) / "0000002A.sis";
        fs::create_symlink(target, src / "0000002A.sis");

        const int answer = MoveAsOrdinaryUser(src / "0000002A.sis", deeper / "0000002A.sis");
        ASSERT_GE(answer, 0) << "could not become an ordinary user";
        EXPECT_EQ(answer == 1, c.moved);
        if (c.moved) {
            ExpectMoved(src, deeper, bytes);
        } else {
            // A link naming nothing is refused; the link stays where it was and nothing appears at
            // the target.
            EXPECT_TRUE(fs::is_symlink(src / "0000002A.sis"));
            EXPECT_EQ(Names(deeper), std::set<std::string>{});
        }
        if (c.fileThere) {
            // Whether or not the link moved, the named file is still there as a regular file with
            // its bytes.
            EXPECT_EQ(Names(store), std::set<std::string>{"0000002A.sis"});
            EXPECT_FALSE(fs::is_symlink(store / "0000002A.sis"));
            EXPECT_EQ(Bytes(store / "0000002A.sis"), bytes);
        }
    }
}

TEST(RecordNames, NewNamesKeepTheBaseAndTheExtension)
{
    // The base runs up to the first dot and the extension starts after the last; the text replaces
    // everything between, and an empty text drops the middle part together with its dot.
    const struct {
        const char* old;
        const char* text;
        const char* renamed;
    } cases[] = {
        {"B.x.sis", "y", "B.y.sis"},
        {"B.x.sis", "", "B.sis"},
        {"B.sis", "north", "B.north.sis"},
        {"B.sis", "", "B.sis"},
        {"0000002A.a.b.c.SIS", "z", "0000002A.z.SIS"},
        {"abcsis", "y", "abcsis.y.abcsis"},   // no dot: the name is base and extension
        {"abcsis", "", "abcsis.abcsis"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RenamedRecordName(c.old, c.text), wxString(c.renamed)) << c.old << " + " << c.text;
}

TEST(RecordNames, RenamesThatChangeTheNamesCheckedCharactersAreRefused)
{
    // The cases compare the first eight characters, with a-z upper-cased: "report.s" against
    // "report.z" differ, "B.x.sis" against "B.sis" differ, and é against É past the eighth
    // character does not count.
    const struct {
        const char* old;
        const char* renamed;
        bool readable;
    } cases[] = {
        {"0000002A.sis", "0000002A.north.sis", true},
        {"0000002A.x.SIS", "0000002A.SIS", true},
        {"abcdefgh.sis", "ABCDEFGH.y.sis", true},   // only a-z are upper-cased
        {"report.sis", "report.z.sis", false},
        {"B.x.sis", "B.sis", false},
        {"abcsis", "abcsis.y.abcsis", false},
        {"0000002a\xc3\xa9.sis", "0000002A\xc3\x89.sis", true},   // past the eighth
        {"\xc3\xa9tude.sis", "\xc3\x89tude.sis", false},        // not a-z
    };
    for (const auto& c : cases)
        EXPECT_EQ(RenameKeepsRecordReadable(wxString::FromUTF8(c.old), wxString::FromUTF8(c.renamed)),
                  c.readable)
            << c.old << " -> " << c.renamed;
}


TEST(RecordNames, TextsThatWouldLeaveTheFolderOrHideAreRefused)
{
    // Empty text, spaces, hyphens and non-ASCII letters are accepted; slashes, backslashes, "..",
    // and control characters such as newline, tab and DEL are refused.
    for (const char* fine : {"", "north wall", "blast-4", "x", "Stra\xc3\x9f" "e"})
        EXPECT_TRUE(IsSafeNamePart(wxString::FromUTF8(fine))) << fine;
    for (const char* bad : {"../x", "a/b", "..", "a..b", "a\\b", "a\nb", "tab\there", "\x7f"})
        EXPECT_FALSE(IsSafeNamePart(wxString::FromUTF8(bad))) << bad;
}

TEST_F(RecordFiles, RenameNeverReplacesAFile)
{
    Put("a/B.sis", "record");
    Put("a/B.y.sis", "another");
    const wxString folder = At("a");
    EXPECT_FALSE(RenameRecordFile(folder, "B.sis", "B.y.sis"));
    EXPECT_EQ(Read("a/B.sis"), "record");
    EXPECT_EQ(Read("a/B.y.sis"), "another");
    // Renaming a file to its own name counts as replacing an existing file, and a name that
    // reaches into another folder is refused before anything moves.
    EXPECT_FALSE(RenameRecordFile(folder, "B.sis", "B.sis"));
    EXPECT_FALSE(RenameRecordFile(folder, "B.sis", "../b/B.sis"));
    EXPECT_FALSE(fs::exists(root_ / "b/B.sis"));
    EXPECT_FALSE(RenameRecordFile(folder, "missing.sis", "other.sis"));

    // A free name succeeds, and the bytes are kept under the new name.
    EXPECT_TRUE(RenameRecordFile(folder, "B.sis", "B.z.sis"));
    EXPECT_FALSE(fs::exists(root_ / "a/B.sis"));
    EXPECT_EQ(Read("a/B.z.sis"), "record");
}

// Reuses the reader fixture's folder and Write and Load helpers, so a renamed record can be
// loaded.
class RenamedRecord : public reader_test::ReaderTest {};

TEST_F(RenamedRecord, LoadsAfterARenameOnlyWhenItsCheckedCharactersStay)
{
    // The reader decides: a record written under the old name, renamed.
    const struct {
        const char* old;
        const char* text;
        bool loads;
    } cases[] = {{"0000002A.sis", "north", true}, {"0000002B.x.sis", "", true},
                 {"report.sis", "z", false}, {"B.x.sis", "", false}};
    const wxString folder = wxString::FromUTF8(folder_.string());
    for (const auto& c : cases) {
        Write(sistest::MakeEventRecord(3, 256, 1), c.old);
        const wxString renamed = RenamedRecordName(c.old, c.text);
        // The prediction is checked against the reader itself: the rename always succeeds, and
        // only then does Load show whether the record is still readable.
        EXPECT_EQ(RenameKeepsRecordReadable(c.old, renamed), c.loads) << c.old;
        ASSERT_TRUE(RenameRecordFile(folder, c.old, renamed)) << c.old;
        EXPECT_EQ(Load(renamed.ToStdString(), false), c.loads) << c.old << " -> " << renamed;
    }
}

}  // namespace
