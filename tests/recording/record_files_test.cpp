// Copy, move and rename of record files: nothing is ever replaced or lost.
#include "recording/record_files.h"

#include "recording/functions.h"
#include "state/globals.h"
#include "tests/recording/reader_fixture.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

class RecordFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "tremolink-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directory(root_ / "a");
        fs::create_directory(root_ / "b");
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::permissions(root_ / "b", fs::perms::owner_all, ignored);
        fs::remove_all(root_, ignored);
    }
    wxString At(const std::string& relative) const { return wxString::FromUTF8((root_ / relative).string()); }
    void Put(const std::string& relative, const std::string& bytes) const
    {
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& relative) const
    {
        std::ifstream in(root_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path root_;
};

TEST_F(RecordFiles, CopyMakesAByteIdenticalFileAndNeverReplacesOne)
{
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
        fs::permissions(root_ / "b", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(MoveRecordFile(At("a/3.sis"), At("b/3.sis")));
        EXPECT_EQ(Read("a/3.sis"), "three");
    }
}

TEST(RecordNames, NewNamesKeepTheBaseAndTheExtension)
{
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
    EXPECT_FALSE(RenameRecordFile(folder, "B.sis", "B.sis"));
    EXPECT_FALSE(RenameRecordFile(folder, "B.sis", "../b/B.sis"));
    EXPECT_FALSE(fs::exists(root_ / "b/B.sis"));
    EXPECT_FALSE(RenameRecordFile(folder, "missing.sis", "other.sis"));

    EXPECT_TRUE(RenameRecordFile(folder, "B.sis", "B.z.sis"));
    EXPECT_FALSE(fs::exists(root_ / "a/B.sis"));
    EXPECT_EQ(Read("a/B.z.sis"), "record");
}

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
        EXPECT_EQ(RenameKeepsRecordReadable(c.old, renamed), c.loads) << c.old;
        ASSERT_TRUE(RenameRecordFile(folder, c.old, renamed)) << c.old;
        EXPECT_EQ(Load(renamed.ToStdString(), false), c.loads) << c.old << " -> " << renamed;
    }
}

}  // namespace
