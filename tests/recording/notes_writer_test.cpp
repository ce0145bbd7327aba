// The notes rewrite on both layouts: sized notes in the fields, a check
// value the reader accepts, nothing else of the record changed; and a
// failed rewrite that leaves record and globals as they were.
#include "recording/functions.h"
#include "recording/state/derived_globals.h"
#include "recording/state/recording_globals.h"
#include "recording/state/window_globals.h"
#include "tests/recording/saved_globals.h"
#include "tools/sis_writer/sis_writer.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const char kName[] = "0000002A.sis";

std::vector<unsigned char> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

std::string Utf8(const wxString& s)
{
    return s.utf8_string();
}

struct Area {
    std::size_t first, last;   // inclusive
};

class NotesWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved.KeepAll(m_Dir, m_FileName, m_SISNote1, m_SISNote2, m_SISNotePost);
        m_saved.Keep(m_Trans);
        char pattern[] = "/tmp/notes-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        m_Dir = wxString::FromUTF8(m_folder);
        m_FileName = kName;
    }
    void TearDown() override
    {
        chmod(m_folder.c_str(), 0700);
        wxSetWorkingDirectory("/tmp");
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
    std::string Path() const { return m_folder + "/" + kName; }
    void Write(const sistest::RecordSpec& spec) { ASSERT_TRUE(sistest::WriteRecord(spec, Path())); }
    bool Reload()
    {
        wxSetWorkingDirectory(m_Dir);
        return Functions().LoadSIStoMEM(false);
    }
    // Every byte outside the areas is the same in both files.
    static void ExpectOnlyChanged(const std::vector<unsigned char>& before,
                                  const std::vector<unsigned char>& after,
                                  const std::vector<Area>& areas)
    {
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            bool inside = false;
            for (const Area& a : areas)
                inside = inside || (i >= a.first && i <= a.last);
            if (!inside) {
                ASSERT_EQ(before[i], after[i]) << "byte " << i;
            }
        }
    }

    SavedGlobals m_saved;
    std::string m_folder;
};

sistest::RecordSpec CurrentRecord()
{
    sistest::RecordSpec spec = sistest::MakeEventRecord(3, 1024, 2);
    spec.note1 = "old note one that is long enough";   // 32 bytes: no terminator
    spec.note2 = "second";
    spec.notePost = "post";
    return spec;
}

sistest::RecordSpec OlderRecord()
{
    sistest::RecordSpec spec = sistest::MakeOlderLayoutRecord(3, 1024, 2);
    spec.note1 = "fifteen letters";
    spec.note2 = "two";
    spec.notePost = "a post-event note of some length";
    return spec;
}

const std::vector<Area> kCurrentAreas = {{64, 95}, {96, 127}, {128, 159}, {160, 167}};
const std::vector<Area> kOlderAreas = {{6, 21}, {22, 37}, {97, 128}, {280, 286}};

}  // namespace

TEST_F(NotesWriter, CurrentLayoutRoundTripSizesInUtf8Bytes)
{
    Write(CurrentRecord());
    const auto before = ReadAll(Path());
    struct Case {
        wxString typed;
        std::string sizedUtf8;   // without the blanks
    };
    const Case cases[] = {
        {"abc", "abc"},
        {"", ""},
        {wxString::FromUTF8("café"), "café"},
        {wxString::FromUTF8("Привет, мир! Это заметка"), "Привет, мир! Это з"},   // 31 bytes of 2-byte letters
        {wxString::FromUTF8("日本語のメモです。長い"), "日本語のメモです。長"},   // 30 of 31 bytes
        {"0123456789012345678901234567890123456789", "0123456789012345678901234567890"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Functions().WriteSISNotes(c.typed, "x", c.typed)) << Utf8(c.typed);
        const auto after = ReadAll(Path());
        ExpectOnlyChanged(before, after, kCurrentAreas);
        const std::string field1(after.begin() + 64, after.begin() + 95);
        const std::string expected = c.sizedUtf8 + std::string(31 - c.sizedUtf8.size(), ' ');
        EXPECT_EQ(field1, expected);
        EXPECT_EQ(after[95], 0);
        EXPECT_EQ(after[167], 0);
        EXPECT_EQ(Utf8(m_SISNote1), expected);
        EXPECT_EQ(Utf8(m_SISNote2), "x" + std::string(30, ' '));
        EXPECT_EQ(Utf8(m_SISNotePost), expected);

        const wxString sized1 = m_SISNote1;
        m_SISNote1 = "stale";
        ASSERT_TRUE(Reload()) << "check value of " << Utf8(c.typed);
        EXPECT_EQ(m_SISNote1, sized1);
        EXPECT_EQ(Utf8(m_SISNotePost), expected);
    }
}

TEST_F(NotesWriter, OlderLayoutRoundTripRenewsItsOwnCheckValue)
{
    Write(OlderRecord());
    const auto before = ReadAll(Path());
    ASSERT_TRUE(Functions().WriteSISNotes("twenty plain letters", "ab",
                                          wxString::FromUTF8("post café and Привет")));
    const auto after = ReadAll(Path());
    ExpectOnlyChanged(before, after, kOlderAreas);
    for (std::size_t i = 160; i <= 169; ++i)
        EXPECT_EQ(before[i], after[i]) << i;
    EXPECT_EQ(std::string(after.begin() + 6, after.begin() + 21), "twenty plain le");
    EXPECT_EQ(std::string(after.begin() + 22, after.begin() + 37), "ab" + std::string(13, ' '));
    const std::string post = "post café and Привет";   // 27 bytes
    EXPECT_EQ(std::string(after.begin() + 97, after.begin() + 128), post + std::string(4, ' '));
    EXPECT_EQ(after[21], 0);
    EXPECT_EQ(after[128], 0);

    ASSERT_TRUE(Reload());
    EXPECT_EQ(Utf8(m_SISNote1), "twenty plain le");
    EXPECT_EQ(Utf8(m_SISNote2), "ab" + std::string(13, ' '));
    EXPECT_EQ(Utf8(m_SISNotePost), post + std::string(4, ' '));
}

TEST_F(NotesWriter, ALongTermRecordKeepsEveryByteBeyondTheHeader)
{
    Write(sistest::MakeKBfLongRecord(60));
    const auto before = ReadAll(Path());
    ASSERT_TRUE(Functions().WriteSISNotes("n1", "n2", "n3"));
    ExpectOnlyChanged(before, ReadAll(Path()), kCurrentAreas);
    EXPECT_TRUE(Reload());
}

TEST_F(NotesWriter, FailuresLeaveRecordAndGlobalsAlone)
{
    Write(CurrentRecord());
    const auto before = ReadAll(Path());
    m_SISNote1 = "one";
    m_SISNote2 = "two";
    m_SISNotePost = "three";
    const auto expectUntouched = [&](const char* context) {
        EXPECT_EQ(m_SISNote1, "one") << context;
        EXPECT_EQ(m_SISNote2, "two") << context;
        EXPECT_EQ(m_SISNotePost, "three") << context;
        if (fs::exists(Path())) {
            EXPECT_EQ(ReadAll(Path()), before) << context;
        }
        std::size_t files = 0;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            (void)entry;
            ++files;
        }
        EXPECT_LE(files, 1u) << context << ": a temporary file was left";
    };

    // Write-protected record.
    chmod(Path().c_str(), 0444);
    if (access(Path().c_str(), W_OK) != 0) {   // root may write anyway
        EXPECT_FALSE(Functions().WriteSISNotes("a", "b", "c"));
        expectUntouched("read-only record");
    }
    chmod(Path().c_str(), 0644);

    // Folder not writable: no temporary file can be made.
    chmod(m_folder.c_str(), 0500);
    if (access(m_folder.c_str(), W_OK) != 0) {
        EXPECT_FALSE(Functions().WriteSISNotes("a", "b", "c"));
        expectUntouched("read-only folder");
    }
    chmod(m_folder.c_str(), 0700);

    // No longer a record: a broken check value, then a zero type byte.
    sistest::RecordSpec wrong = CurrentRecord();
    wrong.checkMode = sistest::CheckMode::Wrong;
    Write(wrong);
    const auto wrongBytes = ReadAll(Path());
    EXPECT_FALSE(Functions().WriteSISNotes("a", "b", "c"));
    EXPECT_EQ(ReadAll(Path()), wrongBytes);
    EXPECT_EQ(m_SISNote1, "one");

    sistest::RecordSpec zero = CurrentRecord();
    zero.typeByte = 0;
    Write(zero);
    const auto zeroBytes = ReadAll(Path());
    EXPECT_FALSE(Functions().WriteSISNotes("a", "b", "c"));
    EXPECT_EQ(ReadAll(Path()), zeroBytes);

    // Truncated to a few bytes.
    sistest::RecordSpec cut = CurrentRecord();
    cut.truncateTo = 100;
    Write(cut);
    EXPECT_FALSE(Functions().WriteSISNotes("a", "b", "c"));
    EXPECT_EQ(ReadAll(Path()).size(), 100u);

    // Gone, and a name that leaves the folder.
    fs::remove(Path());
    EXPECT_FALSE(Functions().WriteSISNotes("a", "b", "c"));
    m_FileName = "../" + wxString(kName);
    EXPECT_FALSE(Functions().WriteSISNotes("a", "b", "c"));
    expectUntouched("gone");
}
