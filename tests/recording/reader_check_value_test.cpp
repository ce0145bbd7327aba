// The check value of both layouts: the number in its field, the bytes and
// name characters it covers, and the rewrite the notes editor makes.
#include "reader_fixture.h"

#include "recording/check_value.h"

#include <fstream>
#include <iterator>

namespace {

using reader_test::ReaderTest;
using sistest::BytePatch;
using sistest::RecordSpec;

TEST(CheckValue, FieldIsReadAsADecimalNumber)
{
    struct Case {
        const char* field;   // the seven characters, then one that never counts
        int value;
    };
    // Blanks and tabs are skipped, one sign may follow, then digits are read until any other
    // character, all within the first seven. So 1234567 ignores the 8, "   12a4X" stops at the a
    // to give 12, and a 9 in eighth place reads as 0. A blank or a second sign after the sign
    // gives 0, and "-9999999" keeps the sign and six nines, -999999.
    const Case cases[] = {
        {"    -12X", -12},
        {"  40213X", 40213},
        {"1234567" "8", 1234567},
        {"+000012X", 12},
        {"   12a4X", 12},
        {"\t 77   X", 77},
        {"       9", 0},
        {"- 12   X", 0},
        {"--12   X", 0},
        {"-9999999", -999999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // ParseField takes unsigned bytes, hence the cast of each literal.
        EXPECT_EQ(check_value::ParseField(reinterpret_cast<const unsigned char*>(c.field)), c.value);
    }
}

TEST(CheckValue, FieldIsWrittenRightAlignedInSevenCharacters)
{
    // Each value fits in seven characters, 9999999 exactly, and reads back unchanged through
    // ParseField.
    for (int sum : {0, 23063, -12, 588175, 9999999}) {
        SCOPED_TRACE(sum);
        const wxString field = check_value::FormatField(sum);
        ASSERT_EQ(field.length(), 7u);
        const std::string bytes = field.ToStdString();
        EXPECT_EQ(check_value::ParseField(reinterpret_cast<const unsigned char*>(bytes.data())), sum);
    }
}

TEST(CheckValue, NameAddsItsFirstEightCharactersUpperCased)
{
    struct Case {
        const char* utf8;
        int sum;
    };
    // Only the first eight characters count: in "0000002A.sis" that is six zeros, then 2 and A, so
    // the suffix adds nothing and a lower-case a counts as A. Each case is also compared with
    // NameCheckSum, so the reader and the writer helper agree.
    const Case cases[] = {
        {"0000002A.sis", 6 * '0' + '2' + 'A'},
        {"0000002a.sis", 6 * '0' + '2' + 'A'},
        {"ab", 'A' + 'B'},
        {"", 0},
        {"\xC3\xA9t\xC3\xA9", 0xE9 + 'T' + 0xE9},   // only a-z change case
        // Outside 16 bits: two surrogate codes, leaving six characters.
        {"\xF0\x9D\x84\x9E" "1234567", 0xD834 + 0xDD1E + '1' + '2' + '3' + '4' + '5' + '6'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(check_value::NameSum(wxString::FromUTF8(c.utf8)), c.sum);
        EXPECT_EQ(check_value::NameSum(wxString::FromUTF8(c.utf8)), sistest::NameCheckSum(c.utf8));
    }
}

TEST(CheckValue, SumsAgreeWithTheWriter)
{
    struct Case {
        const char* name;
        RecordSpec spec;
        const char* fileName;
    };
    // olderCheckByte at both ends of the signed byte range, -128 and 127, makes sure the reader
    // sums that byte as the writer does at either extreme.
    RecordSpec weighted = sistest::MakeOlderLayoutRecord(2, 100, 1);
    weighted.olderCheckByte = -128;
    RecordSpec heavy = sistest::MakeOlderLayoutRecord(2, 100, 1);
    heavy.olderCheckByte = 127;
    // Note bytes with the high bit set, 0xFF and 0x80, give different sums when read as signed
    // char than as unsigned, so they show which reading both sides use.
    RecordSpec notes = sistest::MakeEventRecord(3, 128, 1);
    notes.note1 = std::string(32, '\xFF');
    notes.note2 = std::string(32, '\x80');
    const Case cases[] = {
        {"event", sistest::MakeEventRecord(3, 128, 1), "0000002A.sis"},
        {"notes of extreme bytes", notes, "zz"},
        {"monitor", sistest::MakeMonitorRecord(2, 20), "00000030M.sis"},
        {"older", sistest::MakeOlderLayoutRecord(3, 100, 1), "00000032.SIS"},
        {"older, byte 149 lowest", weighted, "a.sis"},
        {"older, byte 149 highest", heavy, "a.sis"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned char> record = sistest::BuildRecord(c.spec);
        const wxString name = wxString::FromUTF8(c.fileName);
        // ComputeCheckValue is the writer's sum over the same bytes and file name; the reader
        // function compared with it is chosen by the layout the record was built in.
        const std::int32_t writer = sistest::ComputeCheckValue(record, c.fileName);
        if (c.spec.layout == sistest::Layout::Current)
            EXPECT_EQ(check_value::CurrentLayoutSum(record.data(), name), writer);
        else
            EXPECT_EQ(check_value::OlderLayoutSum(record.data(), name), writer);
    }
}

// A byte changed after the check value was written: refused exactly when
// the sum covers it.
TEST_F(ReaderTest, CheckValueCoversItsBytesOnly)
{
    struct Case {
        sistest::Layout layout;
        std::size_t offset;
        bool covered;
    };
    // Each pair of cases sits on the edge of a covered span. For the current layout the spans are
    // 0–126, 177–193 and 208–382; for the older layout they are 0–39 and 147–215, and 298 counts
    // while 303 does not.
    const Case cases[] = {
        {sistest::Layout::Current, 0, true},
        {sistest::Layout::Current, 100, true},
        {sistest::Layout::Current, 126, true},
        {sistest::Layout::Current, 127, false},    // last byte of note 2
        {sistest::Layout::Current, 140, false},    // post-event note
        {sistest::Layout::Current, 167, false},
        {sistest::Layout::Current, 176, false},
        {sistest::Layout::Current, 177, true},
        {sistest::Layout::Current, 193, true},
        {sistest::Layout::Current, 194, false},
        {sistest::Layout::Current, 207, false},
        {sistest::Layout::Current, 208, true},
        {sistest::Layout::Current, 382, true},
        {sistest::Layout::Current, 383, false},
        {sistest::Layout::Older, 0, true},
        {sistest::Layout::Older, 39, true},
        {sistest::Layout::Older, 40, false},
        {sistest::Layout::Older, 146, false},
        {sistest::Layout::Older, 147, true},
        {sistest::Layout::Older, 149, true},
        {sistest::Layout::Older, 215, true},
        {sistest::Layout::Older, 216, false},
        {sistest::Layout::Older, 297, false},
        {sistest::Layout::Older, 298, true},
        {sistest::Layout::Older, 303, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.layout == sistest::Layout::Current ? "current " : "older ")
                                        << c.offset);
        RecordSpec spec = c.layout == sistest::Layout::Current ? sistest::MakeEventRecord(3, 128, 1)
                                                                 : sistest::MakeOlderLayoutRecord(3, 128, 1);
        // The record is first built unchanged only to learn the original byte, so the patch flips
        // just its lowest bit.
        std::vector<unsigned char> original = sistest::BuildRecord(spec);
        spec.patches.push_back(BytePatch{c.offset, {static_cast<unsigned char>(original[c.offset] ^ 0x01)}, false});
        Write(spec, "0000C001.sis");
        // Load succeeds exactly when the flipped byte lies outside every span the sum covers.
        EXPECT_EQ(Load("0000C001.sis", true), !c.covered);
    }
}

TEST_F(ReaderTest, CheckValueFollowsTheFileName)
{
    struct Case {
        const char* loadedAs;
        bool accepted;
    };
    const Case cases[] = {
        {"0000002A.sis", true},
        {"0000002a.sis", true},        // a-z count as A-Z
        {"0000002A-copy.SIS", true},   // past the eighth character
        {"0000002B.sis", false},
        {"000002A.sis", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loadedAs);
        RecordSpec spec = sistest::MakeEventRecord(2, 128, 1);
        // The writer sums the name given here, while the file is saved and loaded under loadedAs.
        // "000002A.sis" fails because its first eight characters end in the dot instead of a sixth
        // zero.
        spec.checkName = "0000002A.sis";
        Write(spec, c.loadedAs);
        EXPECT_EQ(Load(c.loadedAs, false), c.accepted);
    }
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector.
std::vector<unsigned char> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// The file is truncated first, so a shorter vector leaves no old bytes at the end.
void WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// What the notes editor does: new note bytes, then a new check field formed
// by the same functions, and the record still loads.
TEST_F(ReaderTest, RecordWithRewrittenNotesAndCheckFieldLoads)
{
    struct Case {
        const char* name;
        RecordSpec spec;
        std::size_t noteOffset;
        std::size_t fieldOffset;
    };
    // Note offsets 64 and 6 put "Edited" where m_SISNote1 is read from in each layout, inside the
    // span the sum covers, so the old field stops matching.
    const Case cases[] = {
        {"current", sistest::MakeEventRecord(3, 128, 1), 64, check_value::kCurrentFieldOffset},
        {"older", sistest::MakeOlderLayoutRecord(3, 128, 1), 6, check_value::kOlderFieldOffset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "0000N001.sis";
        Write(c.spec, name);
        std::vector<unsigned char> bytes = ReadFile(folder_ / name);
        const std::string note = "Edited";
        std::copy(note.begin(), note.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.noteOffset));
        // The zero ends the note, so the old bytes that follow "Edited" do not reach m_SISNote1.
        bytes[c.noteOffset + note.size()] = 0;
        WriteFile(folder_ / name, bytes);
        EXPECT_FALSE(Load(name, false)) << "the old check field no longer matches";

        const wxString fileName = wxString::FromUTF8(name.c_str());
        // The sum is taken over the edited bytes with the name the file loads under, since the
        // name is part of the sum.
        const std::int32_t sum = c.spec.layout == sistest::Layout::Current
                                      ? check_value::CurrentLayoutSum(bytes.data(), fileName)
                                      : check_value::OlderLayoutSum(bytes.data(), fileName);
        const std::string field = check_value::FormatField(sum).ToStdString();
        // FormatField gives seven characters, so the copy overwrites only the field.
        std::copy(field.begin(), field.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.fieldOffset));
        WriteFile(folder_ / name, bytes);
        ASSERT_TRUE(Load(name, true));
        EXPECT_EQ(m_SISNote1, "Edited");
    }
}

}  // namespace
