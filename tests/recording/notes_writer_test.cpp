// The notes rewrite on both layouts: sized notes in the fields, a check
// value the reader accepts, nothing else of the record changed; a failed
// rewrite that leaves record and globals as they were; and only ever the
// record that was loaded, changed where it lies.
#include "recording/functions.h"
#include "recording/record_in_place.h"
#include "state/derived_globals.h"
#include "state/recording_globals.h"
#include "state/window_globals.h"
#include "tests/recording/notes_files.h"
#include "tests/recording/saved_globals.h"
#include "tools/sis_writer/sis_writer.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/strconv.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using notes_files::ReadAll;

const char kName[] = "0000002A.sis";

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
        ASSERT_TRUE(m_scratch.Made());
        m_folder = m_scratch.Path();
        m_Dir = wxString::FromUTF8(m_folder);
        m_FileName = kName;
    }
    std::string Path() const { return m_folder + "/" + kName; }
    void Write(const sistest::RecordSpec& spec) { ASSERT_TRUE(sistest::WriteRecord(spec, Path())); }
    // Written and loaded, as a record is before its notes are edited.
    void WriteAndLoad(const sistest::RecordSpec& spec)
    {
        Write(spec);
        ASSERT_TRUE(Reload());
    }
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
    notes_files::ScratchFolder m_scratch;
    std::string m_folder;
};

sistest::RecordSpec CurrentRecord()
{
    sistest::RecordSpec spec = sistest::MakeEventRecord(3, 1024, 2);
    spec.note1 = "old note one, thirty-one bytes.";   // longer than most new ones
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

// What a rewrite may change: the bytes the notes fill and the check value.
const std::vector<Area> kCurrentAreas = {{64, 94}, {96, 126}, {128, 158}, {160, 167}};
const std::vector<Area> kOlderAreas = {{6, 20}, {22, 36}, {97, 127}, {280, 286}};

}  // namespace

TEST_F(NotesWriter, CurrentLayoutRoundTripSizesInUtf8Bytes)
{
    WriteAndLoad(CurrentRecord());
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
    WriteAndLoad(OlderRecord());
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

    ASSERT_TRUE(Reload());
    EXPECT_EQ(Utf8(m_SISNote1), "twenty plain le");
    EXPECT_EQ(Utf8(m_SISNote2), "ab" + std::string(13, ' '));
    EXPECT_EQ(Utf8(m_SISNotePost), post + std::string(4, ' '));
}

TEST_F(NotesWriter, ALongTermRecordKeepsEveryByteBeyondTheHeader)
{
    WriteAndLoad(sistest::MakeKBfLongRecord(60));
    const auto before = ReadAll(Path());
    ASSERT_TRUE(Functions().WriteSISNotes("n1", "n2", "n3"));
    ExpectOnlyChanged(before, ReadAll(Path()), kCurrentAreas);
    EXPECT_TRUE(Reload());
}

TEST_F(NotesWriter, FailuresLeaveRecordAndGlobalsAlone)
{
    WriteAndLoad(CurrentRecord());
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

    // A write-protected record and a read-only folder: tried as another
    // user in notes_save_child_test.cpp, since root may write anyway.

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

// The last byte of each current-layout note field, and the byte after each
// older-layout note, stay as they were: a note filling its whole field
// keeps its last byte, and the record still loads.
TEST_F(NotesWriter, BytesAfterTheWrittenNotesKeepTheirValues)
{
    sistest::RecordSpec current = CurrentRecord();
    current.note1 = "a first note filling all its 32";
    current.note1 += "!";
    current.note2 = "a second note filling its 32 by!";
    current.notePost = "a post-event note of 32 bytes...";
    sistest::RecordSpec older = OlderRecord();
    for (std::size_t at : {21, 37, 128})
        older.patches.push_back({at, {'Z'}, true});
    struct Case {
        const char* what;
        sistest::RecordSpec spec;
        std::vector<Area> areas;
        std::vector<std::size_t> kept;
    };
    const Case cases[] = {
        {"current layout", current, kCurrentAreas, {95, 127, 159}},
        {"older layout", older, kOlderAreas, {21, 37, 128}},
    };
    for (const Case& c : cases) {
        WriteAndLoad(c.spec);
        const auto before = ReadAll(Path());
        for (std::size_t at : c.kept)
            ASSERT_NE(before[at], 0) << c.what << " byte " << at;
        ASSERT_TRUE(Functions().WriteSISNotes("new", "", "post")) << c.what;
        const auto after = ReadAll(Path());
        ExpectOnlyChanged(before, after, c.areas);
        EXPECT_TRUE(Reload()) << c.what;
        // The reader sees the kept byte after the note, as before the save.
        EXPECT_EQ(Utf8(m_SISNote1), "new" + std::string(c.areas[0].last - c.areas[0].first - 2, ' ') +
                                        static_cast<char>(before[c.kept[0]]))
            << c.what;
    }
}

// Notes typed for one record never go into another that has taken its name
// since the load, nor into the record cut short meanwhile, nor into
// anything but a regular file.
TEST_F(NotesWriter, RecordReplacedOrTruncatedSinceTheLoadIsLeftAlone)
{
    struct Case {
        const char* what;
        void (*change)(const std::string& path);
    };
    const Case cases[] = {
        {"replaced by another record of the same size",
         [](const std::string& path) {
             sistest::RecordSpec other = CurrentRecord();
             other.serialNumber = 4321;
             const std::string beside = path + ".new";
             ASSERT_TRUE(sistest::WriteRecord(other, beside));
             ASSERT_EQ(fs::file_size(beside), fs::file_size(path));
             fs::rename(beside, path);
         }},
        {"rewritten with another start time",
         [](const std::string& path) {
             sistest::RecordSpec other = CurrentRecord();
             other.second = 42;
             ASSERT_TRUE(sistest::WriteRecord(other, path));
         }},
        {"truncated", [](const std::string& path) { ASSERT_EQ(truncate(path.c_str(), 4096), 0); }},
        {"replaced by a FIFO",
         [](const std::string& path) {
             fs::remove(path);
             ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
         }},
    };
    for (const Case& c : cases) {
        WriteAndLoad(CurrentRecord());
        m_SISNote1 = "one";
        c.change(Path());
        const bool regular = fs::is_regular_file(Path());
        const auto changed = regular ? ReadAll(Path()) : std::vector<unsigned char>();
        EXPECT_FALSE(Functions().WriteSISNotes("a", "b", "c")) << c.what;
        EXPECT_EQ(regular ? ReadAll(Path()) : changed, changed) << c.what;
        EXPECT_EQ(fs::is_regular_file(Path()), regular) << c.what;
        EXPECT_EQ(m_SISNote1, "one") << c.what;
        EXPECT_EQ(notes_files::Entries(m_folder), std::set<std::string>{kName}) << c.what;
    }
}

// A name whose bytes are not UTF-8, as the folder listing gives it: the
// notes go into that record, and no other file appears.
TEST_F(NotesWriter, NameThatIsNotUtf8SavesIntoItsRecord)
{
    // File names converted as the toolkit does once its GTK start-up has
    // run: bytes that are not UTF-8 kept as private-use characters.
    static wxConvBrokenFileNames gtkNames("UTF-8");
    wxMBConv* const previous = wxConvFileName;
    wxConvFileName = &gtkNames;
    struct Restore {
        wxMBConv* conversion;
        ~Restore() { wxConvFileName = conversion; }
    } restore{previous};

    const std::string raw = "0000002A\xff\xfe.sis";   // the check covers only "0000002A"
    Write(CurrentRecord());
    fs::rename(Path(), m_folder + "/" + raw);
    wxDir folder(m_Dir);
    wxString listed;
    ASSERT_TRUE(folder.GetFirst(&listed));
    ASSERT_FALSE(listed.empty());
    m_FileName = listed;
    ASSERT_TRUE(Reload());
    ASSERT_TRUE(Functions().WriteSISNotes("into the record", "", ""));
    EXPECT_EQ(notes_files::Entries(m_folder), std::set<std::string>{raw});
    const auto after = ReadAll(m_folder + "/" + raw);
    ASSERT_GT(after.size(), 95u);
    EXPECT_EQ(std::string(after.begin() + 64, after.begin() + 95), "into the record" + std::string(16, ' '));
    EXPECT_TRUE(Reload());
}

namespace {

// Positioned writes that fail part way: one stops half way, one lands bytes
// other than those asked for.
ssize_t HalfWrite(int fd, const void* buffer, size_t count, off_t offset)
{
    return ::pwrite(fd, buffer, count / 2, offset);
}

ssize_t WrongBytesWrite(int fd, const void* buffer, size_t count, off_t offset)
{
    std::vector<unsigned char> bytes(static_cast<const unsigned char*>(buffer),
                                     static_cast<const unsigned char*>(buffer) + count);
    bytes[count / 2] ^= 0x20;
    return ::pwrite(fd, bytes.data(), count, offset);
}

}  // namespace

TEST_F(NotesWriter, WriteThatFailsPartWayPutsTheOldBytesBack)
{
    const PositionedWrite faults[] = {HalfWrite, WrongBytesWrite};
    for (const PositionedWrite fault : faults) {
        WriteAndLoad(CurrentRecord());
        m_SISNote1 = "one";
        const auto before = ReadAll(Path());
        const PositionedWrite normal = SetPositionedWrite(fault);
        const bool saved = Functions().WriteSISNotes("a different note", "b", "c");
        SetPositionedWrite(normal);
        EXPECT_FALSE(saved);
        EXPECT_EQ(ReadAll(Path()), before);
        EXPECT_EQ(m_SISNote1, "one");
        EXPECT_TRUE(Reload());
    }
}
