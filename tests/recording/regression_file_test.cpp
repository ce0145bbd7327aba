// The regression table's store, ".ley" files and the import of a folder of
// records into regression rows.
#include "recording/decimal_text.h"
#include "recording/regression_file.h"
#include "state/globals.h"
#include "tests/recording/analysis_globals_guard.h"
#include "tests/recording/reader_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>

namespace {

using reader_test::ReaderTest;

// One blast's eight cell texts in table column order: charge, distance, three velocities and three
// frequencies, the order the REG_ indices below pick them out by.
const LeyRow kExampleBlast = {"12.50", "100.00", "2.31", "1.80", "0.95", "25", "30", "18"};
// kExampleBlast as saved: 29 bytes of text plus one carriage return after each of the eight values
// gives 37 bytes.
const std::string kExampleBytes = "12.50\r100.00\r2.31\r1.80\r0.95\r25\r30\r18\r";

// Binary mode keeps carriage returns and line feeds exactly as written; a missing file reads as an
// empty string.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Binary mode writes the bytes unchanged, and opening truncates, so the file holds only these
// bytes afterwards.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Builds long values from multi-byte characters: Repeated("\xc3\xa9", n) is n two-byte characters
// but 2n bytes.
std::string Repeated(const std::string& piece, std::size_t times)
{
    std::string bytes;
    for (std::size_t i = 0; i < times; ++i)
        bytes += piece;
    return bytes;
}

TEST(RegressionTableTest, EveryEntryKeepsItsEightValuesApart)
{
    AnalysisGlobalsGuard guard;
    EXPECT_EQ(kRegressionCapacity, 57344);
    // Probes both ends of the table and entries 6 to 8; every value written, entry*10+v, is
    // distinct, so an entry overlapping a neighbour would read back the neighbour's number.
    const int probes[] = {0, 1, 6, 7, 8, 1000, kRegressionCapacity - 2, kRegressionCapacity - 1};
    for (int entry : probes)
        for (int v = 0; v < kRegressionValues; ++v)
            SetRegressionValue(entry, v, entry * 10.0f + v);
    // Read back only after all writes, so a later write cannot hide an earlier overlap; entry
    // 1000, value 4 must give 10004.
    for (int entry : probes)
        for (int v = 0; v < kRegressionValues; ++v)
            EXPECT_EQ(GetRegressionValue(entry, v), entry * 10.0f + v) << entry << "/" << v;
    // The fit reads the first five values of entry i in row i.
    EXPECT_EQ(m_Trans[1000][REG_VELOCITY_T], 10004.0f);
    // Outside the table: nothing is written, 0 is read.
    SetRegressionValue(kRegressionCapacity, 0, 5.0f);
    // A negative entry or a value index past the eighth must be ignored just like an entry past
    // the end.
    SetRegressionValue(-1, 0, 5.0f);
    SetRegressionValue(3, kRegressionValues, 5.0f);
    // Reads outside the table give 0 whatever was attempted above.
    EXPECT_EQ(GetRegressionValue(kRegressionCapacity, 0), 0.0f);
    EXPECT_EQ(GetRegressionValue(3, -1), 0.0f);
}

TEST(RegressionTableTest, RowCountStaysWithinTheCapacity)
{
    AnalysisGlobalsGuard guard;
    // m_StartFFT holds the stored row count; RegressionRows clamps it to 0..kRegressionCapacity,
    // so -4 gives 0 and kMaxSamples gives the capacity.
    const struct {
        int stored, rows;
    } cases[] = {{0, 0}, {3, 3}, {-4, 0}, {kRegressionCapacity, kRegressionCapacity},
                 {kMaxSamples, kRegressionCapacity}};
    for (const auto& c : cases) {
        m_StartFFT = c.stored;
        EXPECT_EQ(RegressionRows(), c.rows) << c.stored;
    }
}

TEST(DecimalReadingTest, LeadingNumberTakesTheNumberAtTheStart)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {{"12.5", 12.5},      {"  7.891", 7.891}, {"2.5 mm/s", 2.5}, {"-3.7", -3.7},
                 {"+4", 4},           {".5", 0.5},        {"1e3x", 1000},    {"abc", 0},
                 {"", 0},             {"-", 0},           {"-0.5x", -0.5},   {"\n100.00", 100},
                 {"inf", 0},          {"nan", 0},         {"--2", 0},        {"1,5", 1},
                 {"1e-400", 0}};
    // LeadingNumber reads a decimal number at the start after skipping blanks, a leading newline
    // included, and ignores what follows: "2.5 mm/s" gives 2.5 and "1,5" gives 1. No number,
    // including "inf" and "nan", gives 0, and "1e-400" underflows to 0.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
    // A number too large for a double gives infinity, and a negative one stays negative, rather
    // than 0.
    EXPECT_TRUE(std::isinf(LeadingNumber("1e400")));
    EXPECT_LT(LeadingNumber("-1e400"), 0.0);
}

TEST(DecimalReadingTest, FillFormatReplacesEachConversionInTurn)
{
    // Each conversion takes the next text whatever its type or precision, so "%.f" shows "600"
    // exactly as given.
    EXPECT_EQ(FillFormat("Invalid data in row: %d - column: %d - Value: %.f", {"4", "5", "600"}),
              "Invalid data in row: 4 - column: 5 - Value: 600");
    EXPECT_EQ(FillFormat("Correlation coefficient: %.2f", {"0.97"}), "Correlation coefficient: 0.97");
    // A % before a character that is no conversion stays; "%%" becomes one %; a conversion with no
    // text left becomes empty, as the last case shows.
    EXPECT_EQ(FillFormat("Confidence line (%)", {}), "Confidence line (%)");
    EXPECT_EQ(FillFormat("100%% of %s", {"x"}), "100% of x");
    EXPECT_EQ(FillFormat("%d and %d", {"1"}), "1 and ");
}

TEST(LeyFileTest, SavedBytesAreTheCellTextsEachEndedByACarriageReturn)
{
    // Rows follow one another with no separator: one row is 37 bytes and two are 74.
    EXPECT_EQ(LeyFileBytes({kExampleBlast}), kExampleBytes);
    EXPECT_EQ(LeyFileBytes({kExampleBlast}).size(), 37u);
    EXPECT_EQ(LeyFileBytes({kExampleBlast, kExampleBlast}).size(), 74u);
    EXPECT_EQ(LeyFileBytes({}), "");
    LeyRow withEmpty = kExampleBlast;
    // The expected bytes show an empty cell saving as "0": the frequency's "30" becomes "0", while
    // "7 kg" is written unchanged.
    withEmpty[REG_FREQUENCY_L] = "";
    withEmpty[REG_CHARGE] = "7 kg";   // unformatted texts go as they are
    EXPECT_EQ(LeyFileBytes({withEmpty}), "7 kg\r100.00\r2.31\r1.80\r0.95\r25\r0\r18\r");
}

// The bytes with each carriage return turned into ends.
std::string WithEnds(const std::string& bytes, const std::string& end)
{
    std::string changed;
    // Each CR becomes the whole end text, so with "\r\n" the value "1\r" turns into "1\r\n"; every
    // other byte is copied.
    for (const char byte : bytes)
        changed += byte == '\r' ? end : std::string(1, byte);
    return changed;
}

TEST(LeyFileTest, ReadingSplitsValuesAtCarriageReturnsAndLineFeeds)
{
    // Sixteen values, exactly two rows of eight.
    const std::string twoBlasts = kExampleBytes + "1\r2\r3\r4\r5\r6\r7\r8\r";
    const LeyTable twoRows = {kExampleBlast, {"1", "2", "3", "4", "5", "6", "7", "8"}};
    const struct {
        const char* what;
        std::string bytes;
        LeyTable rows;
    } cases[] = {
        {"the saved example", kExampleBytes, {kExampleBlast}},
        {"no final carriage return", "1\r2\r3\r4\r5\r6\r7\r8", {{"1", "2", "3", "4", "5", "6", "7", "8"}}},
        {"ends inside a row",
         "1\r2\r3\r4\r5\r6\r7\r8\r9\r10\r11\r12\r13\r14\r15\r16\r17\r18\r19\r20\r",
         {{"1", "2", "3", "4", "5", "6", "7", "8"},
          {"9", "10", "11", "12", "13", "14", "15", "16"},
          {"17", "18", "19", "20", "", "", "", ""}}},
        {"an empty value", "1\r\r3\r", {{"1", "", "3", "", "", "", "", ""}}},
        {"an empty file", "", {}},
        // As a text editor saves the file again, here and on Windows.
        {"line feeds", WithEnds(twoBlasts, "\n"), twoRows},
        {"CR LF", WithEnds(twoBlasts, "\r\n"), twoRows},
        {"ends of all three kinds", "1\n2\r\n3\r4\r\n5\n6\r7\n8\r\n", {{"1", "2", "3", "4", "5", "6", "7", "8"}}},
        {"CR LF ends, the last missing", "1\r\n2\r\n3", {{"1", "2", "3", "", "", "", "", ""}}},
        // Only a line feed right after a carriage return is part of its end.
        {"empty values between line feeds", "1\n\n3\r\r\n\n7\n\r", {{"1", "", "3", "", "", "7", "", ""}}},
    };
    // Values fill rows of eight in file order and a short last row is padded with empty texts; CR,
    // LF and CR LF each end one value, and a last value without an end still counts. In the last
    // case "1\n\n3\r\r\n\n7\n\r" ends seven values, 1, "", 3, "", "", 7, "", and one empty text
    // pads the row.
    for (const auto& c : cases)
        EXPECT_EQ(ParseLeyFile(c.bytes), c.rows) << c.what;
}

// ReaderTest supplies folder_, where each test writes its files.
class LeyFileOnDiskTest : public ReaderTest {};

TEST_F(LeyFileOnDiskTest, SaveWritesTheBytesAndReplacesAnOldFile)
{
    const std::string path = (folder_ / "data.ley").string();
    // The old file is longer than the 37 new bytes, so any of it left behind would show as a tail
    // of x.
    WriteBytes(path, std::string(500, 'x'));
    ASSERT_TRUE(WriteLeyFile(path, {kExampleBlast}));
    EXPECT_EQ(FileBytes(path), kExampleBytes);
    // Nothing of the temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(LeyFileOnDiskTest, SaveThatCannotBeMadeLeavesTheOldFile)
{
    // A path inside a folder that does not exist cannot be saved and gives false.
    EXPECT_FALSE(WriteLeyFile((folder_ / "missing" / "data.ley").string(), {kExampleBlast}));
    const std::string path = (folder_ / "kept.ley").string();
    WriteBytes(path, "old\r");
    // Write permission is taken from the folder but the file's own permissions are untouched, so
    // only creating a new entry beside the file is blocked; false and the old bytes are expected,
    // so the save goes through a new file and never writes over the old one part way.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_read |
                                              std::filesystem::perms::owner_exec);
    const bool written = WriteLeyFile(path, {kExampleBlast});
    // Restored before any check, so the folder can be written and emptied again even when an
    // expectation fails.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    if (geteuid() != 0) {   // root writes anywhere
        EXPECT_FALSE(written);
        EXPECT_EQ(FileBytes(path), "old\r");
    }
}

TEST_F(LeyFileOnDiskTest, OpenAppendsTheFileRowsAfterRowsAlreadyThere)
{
    const std::string path = (folder_ / "two.ley").string();
    WriteBytes(path, kExampleBytes + "1\r2\r3\r4\r5\r6\r7\r8\r");
    LeyTable rows = {{"a", "b", "c", "d", "e", "f", "g", "h"}};
    // ReadLeyFile appends, so the row already in the table stays first and the file's two blasts
    // follow it.
    ASSERT_TRUE(ReadLeyFile(path, rows));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "a");
    EXPECT_EQ(rows[1], kExampleBlast);
    EXPECT_EQ(rows[2][7], "8");

    LeyTable untouched = {kExampleBlast};
    // A file that cannot be opened gives false and leaves the table alone.
    EXPECT_FALSE(ReadLeyFile((folder_ / "absent.ley").string(), untouched));
    EXPECT_EQ(untouched.size(), 1u);
}

TEST_F(LeyFileOnDiskTest, FileOfMoreBlastsThanTheTableHoldsIsRefused)
{
    const std::string full = (folder_ / "full.ley").string();
    // kRegressionCapacity * 8 carriage returns end exactly one full table of empty values, 57344
    // rows or 458752 values, which is accepted.
    WriteBytes(full, std::string(static_cast<std::size_t>(kRegressionCapacity) * kRegressionValues, '\r'));
    LeyTable rows;
    ASSERT_TRUE(ReadLeyFile(full, rows));
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(kRegressionCapacity));

    const std::string over = (folder_ / "over.ley").string();
    // One carriage return more ends a value in row 57345, so the whole file is refused and the
    // table keeps its one row.
    WriteBytes(over, std::string(static_cast<std::size_t>(kRegressionCapacity) * kRegressionValues + 1, '\r'));
    LeyTable untouched = {kExampleBlast};
    EXPECT_FALSE(ReadLeyFile(over, untouched));
    EXPECT_EQ(untouched.size(), 1u);
    // One value more, without its carriage return.
    WriteBytes(over, std::string(static_cast<std::size_t>(kRegressionCapacity) * kRegressionValues, '\r') + "5");
    EXPECT_FALSE(ReadLeyFile(over, untouched));
    EXPECT_EQ(untouched.size(), 1u);

    // Values ended by CR LF count once, wherever a read splits the pair.
    const std::string fullValues = Repeated("0\r", static_cast<std::size_t>(kRegressionCapacity) * kRegressionValues);
    // 458752 values of "0", each ended by CR LF, make 1376256 bytes; counting the pair as two ends
    // would double the values and refuse a file that fits.
    WriteBytes(full, WithEnds(fullValues, "\r\n"));
    rows.clear();
    ASSERT_TRUE(ReadLeyFile(full, rows));
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(kRegressionCapacity));
    EXPECT_EQ(rows.back()[kRegressionValues - 1], "0");
    // One value past the capacity is refused whether values end with LF or CR LF.
    for (const std::string end : {"\n", "\r\n"}) {
        WriteBytes(over, WithEnds(fullValues + "0\r", end));
        EXPECT_FALSE(ReadLeyFile(over, untouched)) << int(end.front());
        EXPECT_EQ(untouched.size(), 1u);
    }
}

TEST_F(LeyFileOnDiskTest, FileWithAValueLongerThanAnyNumberIsRefused)
{
    // kLongestLeyValue bounds a single value; a value one longer refuses the file wherever it
    // sits.
    const std::string longest(kLongestLeyValue, '7');
    const std::string tooLong(kLongestLeyValue + 1, '7');
    const struct {
        const char* what;
        std::string bytes;
        bool read;
    } cases[] = {
        {"the longest value first", longest + "\r" + kExampleBytes, true},
        {"the longest value last, without its carriage return", kExampleBytes + longest, true},
        {"one byte more, first", tooLong + "\r" + kExampleBytes, false},
        {"one byte more, in the middle", kExampleBytes + "1\r" + tooLong + "\r3\r", false},
        {"one byte more, last, without its carriage return", kExampleBytes + tooLong, false},
        {"4 MiB of one digit", std::string(4u << 20, '7'), false},
        // The limit counts characters, as a save writes them.
        {"the longest value in two-byte characters", Repeated("\xc3\xa9", kLongestLeyValue) + "\r" + kExampleBytes, true},
        {"the longest value in four-byte characters", kExampleBytes + Repeated("\xf0\x9f\x99\x82", kLongestLeyValue), true},
        {"one two-byte character more", Repeated("\xc3\xa9", kLongestLeyValue + 1) + "\r" + kExampleBytes, false},
        {"one four-byte character more", kExampleBytes + Repeated("\xf0\x9f\x99\x82", kLongestLeyValue + 1), false},
        {"one Latin-1 letter more", Repeated("\xe9", kLongestLeyValue + 1) + "\r" + kExampleBytes, false},
    };
    const std::string path = (folder_ / "long.ley").string();
    for (const auto& c : cases) {
        WriteBytes(path, c.bytes);
        LeyTable rows = {kExampleBlast};
        EXPECT_EQ(ReadLeyFile(path, rows), c.read) << c.what;
        // An accepted file adds its nine values as two rows after the one already there, giving 3;
        // a refused file leaves only the original row, unchanged.
        const std::size_t expected = c.read ? 3 : 1;
        EXPECT_EQ(rows.size(), expected) << c.what;
        EXPECT_EQ(rows[0], kExampleBlast) << c.what;
    }
}

// A saved table edited and saved again in a text editor opens as it was
// saved: its values are never run together into one too long to read.
TEST_F(LeyFileOnDiskTest, ATableSavedAgainWithLineFeedsOpensAsSaved)
{
    // Long enough that, read as one value, it passes the longest in any
    // character width.
    LeyTable saved;
    while (LeyFileBytes(saved).size() <= kLongestLeyValue * 4) {
        LeyRow row = kExampleBlast;
        // Each row gets its own charge text, formatted as a cell shows it, so a row read out of
        // place would not compare equal.
        row[REG_CHARGE] = RegressionCellText(REG_CHARGE, 10.0 + static_cast<double>(saved.size()));
        saved.push_back(row);
    }
    const std::string path = (folder_ / "edited.ley").string();
    ASSERT_TRUE(WriteLeyFile(wxString::FromUTF8(path), saved));
    const std::string bytes = FileBytes(path);
    // Keeping the CRs, or turning them into LF or CR LF as an editor might, must each reopen as
    // exactly the rows saved.
    for (const std::string end : {"\r", "\n", "\r\n"}) {
        WriteBytes(path, WithEnds(bytes, end));
        LeyTable opened;
        EXPECT_TRUE(ReadLeyFile(wxString::FromUTF8(path), opened)) << int(end.back());
        EXPECT_EQ(opened, saved) << int(end.back());
    }
}

// A cell shows any typed number with two decimals (whole numbers for the
// frequencies): the largest a user can type must save into a file that opens.
TEST_F(LeyFileOnDiskTest, TheWidestNumberACellShowsSavesAndOpensAgain)
{
    const double max = std::numeric_limits<double>::max();
    LeyRow widest;
    // Even columns take -max and odd ones max, so the row carries the widest text of each sign,
    // and each column formats it its own way.
    for (int c = 0; c < kRegressionValues; ++c)
        widest[c] = RegressionCellText(c, c % 2 == 0 ? -max : max);
    EXPECT_EQ(widest[0].length(), 313u);   // sign, 309 digits, point, two decimals
    const std::string path = (folder_ / "widest.ley").string();
    // A second row after the widest one checks that each 313-character value ends at its own
    // carriage return and the next row starts in place.
    ASSERT_TRUE(WriteLeyFile(wxString::FromUTF8(path), {widest, kExampleBlast}));
    LeyTable rows;
    // Reopening requires a 313-character value to be within kLongestLeyValue.
    ASSERT_TRUE(ReadLeyFile(wxString::FromUTF8(path), rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], widest);
    EXPECT_EQ(rows[1], kExampleBlast);
}

// A value opens as UTF-8, or byte for byte where it is not UTF-8; either
// way the save writes it as UTF-8, which must open again as the same text.
TEST_F(LeyFileOnDiskTest, WhatOpensSavesAndOpensAgain)
{
    const struct {
        const char* what;
        std::string value;
    } cases[] = {
        {"the longest value of Latin-1 letters", Repeated("\xe9", kLongestLeyValue)},
        {"the longest value of three-byte characters", Repeated("\xe2\x82\xac", kLongestLeyValue)},
        {"Latin-1 and ASCII", "12.5 m \xb1 0.1 \xb5m/s"},
    };
    const std::string path = (folder_ / "again.ley").string();
    for (const auto& c : cases) {
        // Seven short values and the case's text as the eighth make exactly one row.
        WriteBytes(path, "1\r2\r3\r4\r5\r6\r7\r" + c.value + "\r");
        LeyTable opened;
        ASSERT_TRUE(ReadLeyFile(wxString::FromUTF8(path), opened)) << c.what;
        // The save writes UTF-8, so a Latin-1 byte opened on its own comes back as two bytes:
        // kLongestLeyValue such letters save as twice that many bytes, and must still reopen
        // because the limit counts characters.
        ASSERT_TRUE(WriteLeyFile(wxString::FromUTF8(path), opened)) << c.what;
        LeyTable again;
        ASSERT_TRUE(ReadLeyFile(wxString::FromUTF8(path), again)) << c.what;
        // The second opening must give the same text as the first, not just some readable file.
        EXPECT_EQ(again, opened) << c.what;
    }
}

// Import: each test folder is the current directory.
class RegressionImportTest : public ReaderTest {
protected:
    void SetUp() override
    {
        ReaderTest::SetUp();
        saved_.KeepAll(m_Conf_TypeFreq, m_SISTransAxis, m_SISTransType, m_SISPeak);
        // Zero-crossing frequency makes the frequency columns come from each channel's freqZC, 10,
        // 20, 30 Hz and so on.
        m_Conf_TypeFreq = FREQ_ZERO_CROSSING;
    }

    // A record whose channel c has axis axes[c], peak 1.25 * (c + 1) and a
    // zero-crossing frequency of 10 * (c + 1) Hz.
    static sistest::RecordSpec Record(const std::vector<int>& axes)
    {
        sistest::RecordSpec spec = sistest::MakeEventRecord(static_cast<int>(axes.size()), 256, 1);
        for (std::size_t c = 0; c < axes.size(); ++c) {
            spec.channels[c].axis = axes[c];
            spec.channels[c].transducerType = TRANS_GEOPHONE_8HZ;
            spec.channels[c].decimals = 2;
            // Peaks 1.25, 2.50, 3.75, 5.00 and so on are distinct, so each cell shows which
            // channel it came from; two decimals match the cell texts.
            spec.channels[c].peak = 1.25f * (c + 1);
            spec.channels[c].freqZC = 10 * static_cast<int>(c + 1);
        }
        return spec;
    }

    SavedGlobals saved_;
};

TEST_F(RegressionImportTest, GroupsGiveRowsWithValuesUnderTheirAxes)
{
    const struct {
        const char* what;
        std::vector<int> axes;
        LeyTable rows;
    } cases[] = {
        {"seven channels, two groups and an air wave", {0, 1, 2, 0, 1, 2, 3},
         {{"", "", "1.25", "2.50", "3.75", "10", "20", "30"},
          {"", "", "5.00", "6.25", "7.50", "40", "50", "60"}}},
        {"four channels", {0, 1, 2, 3}, {{"", "", "1.25", "2.50", "3.75", "10", "20", "30"}}},
        {"six channels: the second group does not count", {0, 1, 2, 0, 1, 2},
         {{"", "", "1.25", "2.50", "3.75", "10", "20", "30"}}},
        {"peaks go by axis, frequencies by place", {1, 0, 2},
         {{"", "", "2.50", "1.25", "3.75", "10", "20", "30"}}},
        {"axis codes 0, 0, 3: the second peak under Vert.", {0, 0, 3},
         {{"", "", "2.50", "", "", "10", "20", "30"}}},
        {"an air wave first", {3, 0, 0}, {{"", "", "3.75", "", "", "10", "20", "30"}}},
        {"codes outside the axes that add up to 3 make no group", {-1, 0, 4}, {}},
        {"codes that add up to 2", {0, 0, 2}, {}},
        {"two channels", {0, 1}, {}},
    };
    // Charge and distance stay empty; each channel's peak goes under the velocity column of its
    // axis and frequencies keep channel order. With axes {1, 0, 2}, 1.25 goes under L, 2.50 under
    // V and 3.75 under T, while frequencies stay 10, 20, 30. Where two channels share an axis the
    // later channel's peak is the one shown, as {0, 0, 3} and {3, 0, 0} expect.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case writes the same name, replacing the previous record.
        Write(Record(c.axes), "0000002A.sis");
        ASSERT_TRUE(Load("0000002A.sis", false));
        LeyTable rows;
        // The return value is the number of rows appended.
        EXPECT_EQ(AppendImportedRows(rows), static_cast<int>(c.rows.size()));
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(RegressionImportTest, FolderImportSkipsWhatIsNotARecord)
{
    // Expected: one row from the three-channel record, two from the seven-channel one, and none
    // from the two-channel record, the one with a wrong check, the text file, the hidden file or
    // the folder named like a record.
    Write(Record({0, 1, 2}), "00000001.sis");
    Write(Record({0, 1, 2, 0, 1, 2, 3}), "00000002.sis");
    Write(Record({0, 1}), "00000003.sis");
    sistest::RecordSpec broken = Record({0, 1, 2});
    broken.checkMode = sistest::CheckMode::Wrong;
    Write(broken, "00000004.sis");
    WriteBytes((folder_ / "notes.txt").string(), "not a record");
    WriteBytes((folder_ / ".hidden.sis").string(), "x");
    std::filesystem::create_directory(folder_ / "sub.sis");

    LeyTable rows = {kExampleBlast};
    // Three rows appended after the row already there.
    EXPECT_EQ(ImportRegressionFolder(rows), 3);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], kExampleBlast);
    // A multiset because the folder's listing order is not fixed; 1.25 comes from the first group
    // of each of two records and 5.00 from the second group of the seven-channel one.
    std::multiset<wxString> firstVelocities;
    for (std::size_t r = 1; r < rows.size(); ++r)
        firstVelocities.insert(rows[r][REG_VELOCITY_V]);
    EXPECT_EQ(firstVelocities, (std::multiset<wxString>{"1.25", "1.25", "5.00"}));
    // The last name listed stays in m_FileName; only plain, visible files are listed.
    const std::set<wxString> plain = {"00000001.sis", "00000002.sis", "00000003.sis",
                                      "00000004.sis", "notes.txt"};
    EXPECT_EQ(plain.count(m_FileName), 1u) << m_FileName;
}

TEST_F(RegressionImportTest, FolderImportLeavesTheStoredTableAsItWas)
{
    // A monitor record reads its rows into the sample store on a header-only
    // load, where the stored table lives too.
    saved_.KeepAll(m_StartFFT);
    InvalidRegressionCell invalid;
    // Three rows stored, so m_StartFFT is 3 before the import.
    ASSERT_TRUE(StoreRegressionRows({kExampleBlast, kExampleBlast, kExampleBlast}, invalid));
    const LeyTable stored = RegressionTableTexts();
    sistest::RecordSpec monitor = sistest::MakeMonitorRecord(3, 1200);
    for (int c = 0; c < 3; ++c) {
        monitor.channels[c].axis = c;
        monitor.channels[c].decimals = 2;
        monitor.channels[c].peak = 4.0f + c;
        monitor.channels[c].signal = sistest::Sine(0.1, 90.0);
    }
    Write(monitor, "00000001.sis");
    Write(Record({0, 1, 2}), "00000002.sis");

    LeyTable rows;
    // One row from each record, and afterwards the row count and every stored text must be as
    // before.
    EXPECT_EQ(ImportRegressionFolder(rows), 2);
    EXPECT_EQ(m_StartFFT, 3);
    EXPECT_EQ(RegressionTableTexts(), stored);
    std::multiset<wxString> vertical;
    for (const LeyRow& row : rows)
        vertical.insert(row[REG_VELOCITY_V]);
    // 4.00 is the monitor record's vertical peak, 1.25 the event record's.
    EXPECT_EQ(vertical, (std::multiset<wxString>{"1.25", "4.00"}));
}

TEST_F(RegressionImportTest, EmptyFolderLeavesTheFileNameAlone)
{
    // A name the empty folder cannot give, so any change would show.
    m_FileName = "kept.ley";
    LeyTable rows;
    EXPECT_EQ(ImportRegressionFolder(rows), 0);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(m_FileName, "kept.ley");
}

}  // namespace

namespace {

TEST(RegressionRowsTest, RangesIncludeTheirEnds)
{
    AnalysisGlobalsGuard guard;
    // Each value is an end of its column's range, so the whole row is valid: invalid.row stays 0
    // and one row is stored.
    const LeyTable bounds = {{"0.01", "30000", "0.001", "500", "1", "0.01", "512", "512.5"}};
    InvalidRegressionCell invalid;
    ASSERT_TRUE(StoreRegressionRows(bounds, invalid));
    EXPECT_EQ(invalid.row, 0);
    EXPECT_EQ(m_StartFFT, 1);
    EXPECT_FLOAT_EQ(GetRegressionValue(0, REG_FREQUENCY_V), 0.01f);
    EXPECT_FLOAT_EQ(GetRegressionValue(0, REG_FREQUENCY_L), 512.0f);
    EXPECT_EQ(GetRegressionValue(0, REG_FREQUENCY_T), 0.0f);

    const struct {
        LeyRow row;
        int column;
        double value;
    } cases[] = {
        {{"0.009", "1", "1", "1", "1", "", "", ""}, 1, 0.009},
        {{"1", "30000.5", "1", "1", "1", "", "", ""}, 2, 30000.5},
        {{"1", "1", "0.0009", "1", "1", "", "", ""}, 3, 0.0009},
        {{"1", "1", "1", "500.01", "1", "", "", ""}, 4, 500.01},
        {{"1", "1", "1", "1", "1e999", "", "", ""}, 5, INFINITY},
    };
    for (const auto& c : cases) {
        // Each case stores two copies of a row with one value just outside its range; the call
        // still gives true and reports the cell: row 2, a column counted from 1 (charge 1,
        // distance 2, transverse velocity 5) and the value as read, 1e999 as infinity.
        ASSERT_TRUE(StoreRegressionRows({c.row, c.row}, invalid));
        EXPECT_EQ(invalid.row, 2);
        EXPECT_EQ(invalid.column, c.column);
        EXPECT_DOUBLE_EQ(invalid.value, c.value);
    }
}

TEST(RegressionRowsTest, MoreRowsThanTheTableHoldsStoreNothing)
{
    AnalysisGlobalsGuard guard;
    // State before the refused call: two rows and a charge of 7 in entry 0.
    m_StartFFT = 2;
    SetRegressionValue(0, REG_CHARGE, 7.0f);
    InvalidRegressionCell invalid;
    const LeyTable tooMany(static_cast<std::size_t>(kRegressionCapacity) + 1, kExampleBlast);
    // One row over the capacity refuses the whole table; the earlier row count and values stay.
    EXPECT_FALSE(StoreRegressionRows(tooMany, invalid));
    EXPECT_EQ(m_StartFFT, 2);
    EXPECT_EQ(GetRegressionValue(0, REG_CHARGE), 7.0f);
}

TEST(RegressionRowsTest, TableTextsShowTwoDecimalsAndWholeFrequencies)
{
    AnalysisGlobalsGuard guard;
    const float values[kRegressionValues] = {12.5f, 100.0f, 2.314f, -1.8f, 0.95f, 17.8f, -3.7f, 512.0f};
    for (int v = 0; v < kRegressionValues; ++v)
        SetRegressionValue(0, v, values[v]);
    m_StartFFT = 1;
    // 2.314 shows as "2.31" and -1.8 as "-1.80"; frequencies lose their fraction toward zero, 17.8
    // as "17" and -3.7 as "-3".
    const LeyTable expected = {{"12.50", "100.00", "2.31", "-1.80", "0.95", "17", "-3", "512"}};
    EXPECT_EQ(RegressionTableTexts(), expected);
}

}  // namespace
