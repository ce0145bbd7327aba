// The browser's rows without a window: name keys and their order, the scan
// of a folder of writer-made records, and the cell rules of the filters.
#include "catalogue/languages.h"
#include "recording/browser_table.h"
#include "recording/functions.h"
#include "state/globals.h"
#include "tests/recording/reader_fixture.h"
#include "tests/recording/saved_globals.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstdint>
#include <fstream>
#include <random>

namespace {

using reader_test::ReaderTest;

// The cases fix a reading like an unsigned hexadecimal parse of at most the first eight
// characters: leading blanks, a sign or a 0x prefix are taken and reading stops at the first
// non-digit, so 123456789.sis gives 0x12345678 and -1 wraps to 0xFFFFFFFF.
TEST(BrowserNameKey, ReadsTheFirstEightCharactersAsHexadecimal)
{
    const struct {
        const char* name;
        std::uint32_t key;
    } cases[] = {
        {"B.sis", 0xB},
        {"0001.SIS", 1},
        {"report.sis", 0},          // r is no hexadecimal digit
        {"0000002A.sis", 0x2A},
        {"deadBEEF.sis", 0xDEADBEEF},
        {"123456789.sis", 0x12345678},   // a ninth digit does not count
        {"  1F.sis", 0x1F},         // leading blanks
        {"+10.sis", 0x10},
        {"-1.sis", 0xFFFFFFFFu},    // a minus negates modulo 2^32
        {"0x1F.sis", 0x1F},
        {"0XA.sis", 0xA},
        {"0xZ.sis", 0},             // the 0 before a bare x is the number
        {"", 0},
        {"abc", 0xABC},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameKey(wxString::FromUTF8(c.name)), c.key) << c.name;
}

// A row with only the file and the first note set; the note serves as a tag for following the row
// through a sort.
BrowserRow RowNamed(const char* name, const char* tag)
{
    BrowserRow row;
    row[BROWSER_FILE] = name;
    row[BROWSER_NOTE1] = tag;
    return row;
}

std::vector<wxString> Tags(const std::vector<BrowserRow>& rows)
{
    std::vector<wxString> tags;
    for (const BrowserRow& row : rows)
        tags.push_back(row[BROWSER_NOTE1]);
    return tags;
}

// Traced: the first pass finds key 1 at the end and exchanges it with the first row, which moves
// first 5 behind second 5; equal keys are then never exchanged, so they stay in that reversed
// order.
TEST(BrowserNameKey, SelectionWithExchangeDoesNotKeepEqualKeysInOrder)
{
    std::vector<BrowserRow> rows = {RowNamed("5.sis", "first 5"), RowNamed("5a.sis", "x"),
                                    RowNamed("1.sis", "one")};
    // Renamed to key 5, so two rows share it.
    rows[1][BROWSER_FILE] = "05.sis";   // also key 5
    rows[1][BROWSER_NOTE1] = "second 5";
    SortByNameKey(rows);
    EXPECT_EQ(Tags(rows), (std::vector<wxString>{"one", "second 5", "first 5"}));

    std::vector<BrowserRow> named = {RowNamed("B.sis", "B"), RowNamed("0001.SIS", "1"),
                                     RowNamed("report.sis", "r"), RowNamed("FFFFFFFF.sis", "max")};
    SortByNameKey(named);
    // Keys 0xB, 1, 0 for a name without a leading hex digit and 0xFFFFFFFF sort as 0, 1, 0xB,
    // 0xFFFFFFFF.
    EXPECT_EQ(Tags(named), (std::vector<wxString>{"r", "1", "B", "max"}));
}

// The ordering step as plainly written: for each place, scan the rows below
// for a strictly smaller key, then exchange every cell of the two rows.
void PlainSelectionWithExchange(std::vector<BrowserRow>& rows)
{
    // Writing p + 1 < size keeps an empty vector from underflowing the bound.
    for (std::size_t p = 0; p + 1 < rows.size(); ++p) {
        std::uint32_t smallest = NameKey(rows[p][BROWSER_FILE]);
        std::size_t where = p;
        for (std::size_t q = p + 1; q < rows.size(); ++q) {
            const std::uint32_t key = NameKey(rows[q][BROWSER_FILE]);
            // Strictly smaller, so of equal smallest keys the first found is taken, and an equal
            // key at p is never exchanged.
            if (key < smallest) {
                smallest = key;
                where = q;
            }
        }
        if (where != p) {
            // Every column is exchanged, so the full-row comparison in the test also checks cells
            // the sort does not read.
            for (int column = 0; column < kBrowserColumns; ++column) {
                const wxString cell = rows[p][column];
                rows[p][column] = rows[where][column];
                rows[where][column] = cell;
            }
        }
    }
}

TEST(BrowserNameKey, OrderIsExactlyThatOfTheSelectionWithExchangeOnManyEqualKeys)
{
    // A fixed seed makes each run build the same rows.
    std::mt19937 random(20261213);
    const struct {
        std::size_t rows;
        std::uint32_t distinctKeys;
    } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {7, 2}, {40, 3}, {300, 5}, {300, 60}, {2000, 4},
                 {2000, 1500}};
    // Few distinct keys against many rows give long runs of ties, where an exchange sort's order
    // differs from a stable one; 0, 1 and 2 rows cover the edges.
    for (const auto& c : cases) {
        std::vector<BrowserRow> rows;
        for (std::size_t i = 0; i < c.rows; ++i) {
            // Names that differ beyond their key: the ninth character, a
            // suffix after a non-digit, a 0x prefix.
            const std::uint32_t key = random() % c.distinctKeys;
            const int spelling = static_cast<int>(random() % 3);
            // Spelling 0 adds a ninth character after eight hex digits, 1 ends the digits at a
            // dot, 2 uses a 0x prefix; all three give the same key.
            wxString name = spelling == 0   ? wxString::Format("%08X%d.sis", key, static_cast<int>(i % 10))
                            : spelling == 1 ? wxString::Format("%x.r%d.sis", key, static_cast<int>(i))
                                            : wxString::Format("0x%X.sis", key);
            if (key == 0 && spelling == 1)
                name = wxString::Format("rec%d.sis", static_cast<int>(i));   // key 0 without digits
            rows.push_back(RowNamed(name.utf8_str(), wxString::Format("%d", static_cast<int>(i)).utf8_str()));
            // A second unique cell, so a sort that moved only some cells would fail the
            // comparison.
            rows.back()[BROWSER_SERIAL] = wxString::Format("%04d", static_cast<int>(i));
        }
        std::vector<BrowserRow> expected = rows;
        PlainSelectionWithExchange(expected);
        SortByNameKey(rows);
        EXPECT_EQ(rows, expected) << c.rows << " rows, " << c.distinctKeys << " keys";
    }
    // Keys at both ends of the unsigned range.
    std::vector<BrowserRow> extremes = {RowNamed("FFFFFFFF.sis", "a"), RowNamed("-1.sis", "b"),
                                        RowNamed("0.sis", "c"), RowNamed("FFFFFFFF.sis", "d"),
                                        RowNamed("report.sis", "e")};
    std::vector<BrowserRow> expected = extremes;
    PlainSelectionWithExchange(expected);
    SortByNameKey(extremes);
    EXPECT_EQ(Tags(extremes), Tags(expected));
    // Traced: c (key 0) is exchanged with a, then e (also 0, as report.sis has no leading digit)
    // with b; a, d and b all have key 0xFFFFFFFF and stay in place.
    EXPECT_EQ(Tags(extremes), (std::vector<wxString>{"c", "e", "a", "d", "b"}));
}

TEST(BrowserCells, MonthOfTheDateCellFollowsTheDateFormat)
{
    // The month sits second in the day-first and year-first formats and first in the month-first
    // one, so the cell must be read with the format that wrote it.
    EXPECT_EQ(MonthOfDateCell("25-05-2012 - 10:00:00", DATE_DD_MM_YY), 5);
    EXPECT_EQ(MonthOfDateCell("2012-05-25 - 10:00:00", DATE_YY_MM_DD), 5);
    EXPECT_EQ(MonthOfDateCell("11-25-2012 - 10:00:00", DATE_MM_DD_YY), 11);
    // Empty text, an unknown format or no digits after the dash give 0.
    EXPECT_EQ(MonthOfDateCell(" - 10:00:00", 7), 0);   // unknown format: no date, no digit after "-"
    EXPECT_EQ(MonthOfDateCell("", DATE_DD_MM_YY), 0);
    EXPECT_EQ(MonthOfDateCell("1-x", DATE_DD_MM_YY), 0);
}

TEST(BrowserCells, MonthNamesReadInTheCurrentLanguageAndAnyOtherTextIsDecember)
{
    SavedGlobals saved;
    // m_Conf_Lang is kept around the language switches below.
    saved.Keep(m_Conf_Lang);
    Languages texts;
    texts.ChangeLanguage(LANG_ENGLISH);
    EXPECT_EQ(MonthOfName("May"), 5);
    EXPECT_EQ(MonthOfName("January"), 1);
    EXPECT_EQ(MonthOfName("November"), 11);
    EXPECT_EQ(MonthOfName("December"), 12);
    // Names match case-sensitively in the current language, and any text that matches none,
    // lower-case may included, yields 12.
    EXPECT_EQ(MonthOfName("may"), 12);
    EXPECT_EQ(MonthOfName("Combo!"), 12);
    texts.ChangeLanguage(LANG_GERMAN);
    EXPECT_EQ(MonthOfName("Mai"), 5);
    // Back to English so later tests read English texts.
    texts.ChangeLanguage(LANG_ENGLISH);
}

TEST(BrowserCells, PrefixesLengthsAndRecordKindMarks)
{
    // A plain case-sensitive text prefix; the empty prefix matches and digits are not compared as
    // numbers.
    EXPECT_TRUE(CellBeginsWith("abc", "ab"));
    EXPECT_FALSE(CellBeginsWith("Abc", "ab"));
    EXPECT_TRUE(CellBeginsWith("anything", ""));
    EXPECT_FALSE(CellBeginsWith("a", "ab"));
    EXPECT_TRUE(CellBeginsWith("1234", "12"));
    EXPECT_FALSE(CellBeginsWith("0012", "12"));

    // The leading number of the cell; empty or non-numeric text gives 0.
    EXPECT_EQ(SecondsOfLengthCell("32 s"), 32);
    EXPECT_EQ(SecondsOfLengthCell("33 s"), 33);
    EXPECT_EQ(SecondsOfLengthCell(""), 0);
    EXPECT_EQ(SecondsOfLengthCell("x s"), 0);

    // In every case here the mark is an M or L of either case right before the first dot; such a
    // letter elsewhere in the name does not count.
    for (const char* marked : {"0000M.sis", "0000m.sis", "0000L.sis", "recordl.sis", "aM.b.sis"})
        EXPECT_TRUE(HasLongRecordMark(marked)) << marked;
    for (const char* plain : {"00000001.sis", "M_0001.sis", "LIST.sis"})
        EXPECT_FALSE(HasLongRecordMark(plain)) << plain;
}

// Scans run over the folder ReaderTest writes into; the date format, the frequency setting and the
// language are fixed so the cells are predictable.
class BrowserScan : public ReaderTest {
protected:
    void SetUp() override
    {
        ReaderTest::SetUp();
        saved_.KeepAll(m_Conf_DateFormat, m_Conf_TypeFreq, m_Conf_Lang);
        m_Conf_DateFormat = DATE_DD_MM_YY;
        m_Conf_TypeFreq = FREQ_ZERO_CROSSING;
        Languages().ChangeLanguage(LANG_ENGLISH);
    }
    void TearDown() override
    {
        // saved_ is a member, so it goes out of scope only after TearDown, when the fixture is
        // destroyed.
        ReaderTest::TearDown();
        Languages().ChangeLanguage(LANG_ENGLISH);
    }
    SavedGlobals saved_;
};

std::vector<wxString> Column(const std::vector<BrowserRow>& rows, int column)
{
    std::vector<wxString> cells;
    for (const BrowserRow& row : rows)
        cells.push_back(row[column]);
    return cells;
}

TEST_F(BrowserScan, ListsEveryLoadableRecordInNameKeyOrderAndNothingElse)
{
    sistest::RecordSpec event = sistest::MakeEventRecord(3, 1000, 2);
    event.serialNumber = 77;
    event.note1 = "north wall";
    event.note2 = "blast 4";
    event.day = 25;
    event.month = 5;
    event.year = 2012;
    event.hour = 9;
    event.minute = 8;
    event.second = 7;
    event.channels[0].peak = 12.5f;
    event.channels[0].freqZC = 23;
    event.channels[1].overRange = true;
    event.channels[1].freqZC = 0;
    event.channels[2].transducerType = 0;   // Ch.3 stays empty
    Write(event, "B.sis");
    Write(sistest::MakeMonitorRecord(3, 61), "0001.SIS");
    Write(sistest::MakeKBfLongRecord(10), "report.sis");
    Write(sistest::MakeKBfShortRecord(1024, 2), "0000000C.sis");
    Write(sistest::MakeOlderLayoutRecord(3, 1000, 2), "0000000Dsis");   // no dot: tried all the same
    Write(sistest::MakeEventRecord(7, 1024, 1), "00000010.Sis");

    // Files that must not be listed.
    sistest::RecordSpec truncated = sistest::MakeEventRecord(3, 1000, 2);
    truncated.truncateTo = 700;
    Write(truncated, "00000002.sis");
    sistest::RecordSpec typeZero = sistest::MakeEventRecord();
    typeZero.typeByte = 0;
    Write(typeZero, "00000003.sis");
    sistest::RecordSpec wrongCheck = sistest::MakeEventRecord();
    wrongCheck.checkMode = sistest::CheckMode::Wrong;
    Write(wrongCheck, "00000004.sis");
    Write(sistest::MakeEventRecord(), "00000005.sis.bak");   // a further extension
    Write(sistest::MakeEventRecord(), ".00000006.sis");      // hidden
    // Text under a record's name, and a folder named like a record, must both be passed over.
    std::ofstream(folder_ / "00000007.sis") << "not a record";
    std::filesystem::create_directory(folder_ / "00000008.sis");

    std::vector<BrowserRow> rows;
    ASSERT_TRUE(ScanRecordFolder(wxString::FromUTF8(folder_.string()), rows));
    // By key: report.sis 0, 0001.SIS 1, B.sis 0xB, then 0xC, 0xD and 0x10; 0000000Dsis reads its
    // eight characters as 0xD.
    EXPECT_EQ(Column(rows, BROWSER_FILE),
              (std::vector<wxString>{"report.sis", "0001.SIS", "B.sis", "0000000C.sis", "0000000Dsis",
                                     "00000010.Sis"}));

    // B.sis is third by key.
    const BrowserRow& b = rows[2];
    // Serials fill four digits; the peak shows three decimals.
    EXPECT_EQ(b[BROWSER_SERIAL], "0077");
    EXPECT_EQ(b[BROWSER_DATE], "25-05-2012 - 09:08:07");
    EXPECT_EQ(b[BROWSER_NOTE1], "north wall");
    EXPECT_EQ(b[BROWSER_NOTE2], "blast 4");
    EXPECT_EQ(b[BROWSER_LENGTH], "2 s");
    EXPECT_EQ(b[BROWSER_FIRST_CHANNEL], "12.500 mm/s\n23 Hz");
    // Over-range replaces the peak with OvR!, and the stored zero-crossing 0 shows as 1 Hz.
    EXPECT_EQ(b[BROWSER_FIRST_CHANNEL + 1], "OvR!\n1 Hz");
    // Transducer type 0 empties the cell, and columns past the record's channels stay empty too.
    EXPECT_EQ(b[BROWSER_FIRST_CHANNEL + 2], "");
    for (int column = BROWSER_FIRST_CHANNEL + 3; column < kBrowserColumns; ++column)
        EXPECT_EQ(b[column], "") << column;

    // Lengths of the monitor record and the long KBf record, rows 1 and 0.
    EXPECT_EQ(rows[1][BROWSER_LENGTH], "61 s");
    EXPECT_EQ(rows[0][BROWSER_LENGTH], "10 s");
    // Seven channels of the last record: a microphone in Pa last.
    EXPECT_TRUE(rows[5][kBrowserColumns - 1].Contains(" Pa\n")) << rows[5][kBrowserColumns - 1];
    // The scan runs in the folder and leaves the globals at a record of it.
    EXPECT_TRUE(wxFileName::DirName(wxGetCwd()).SameAs(wxFileName::DirName(folder_.string())));
}

TEST_F(BrowserScan, HeadingsAndDateFormats)
{
    const BrowserRow headings = BrowserHeadings();
    // Headings in column order: index 5 is the length, 6 to 12 the seven channels.
    EXPECT_EQ(headings[0], "Equipments");
    EXPECT_EQ(headings[1], "File");
    EXPECT_EQ(headings[2], "Date/Time");
    EXPECT_EQ(headings[3], "Note 1");
    EXPECT_EQ(headings[4], "Note 2");
    EXPECT_EQ(headings[5], "t");
    EXPECT_EQ(headings[6], "Ch.1");
    EXPECT_EQ(headings[12], "Ch.7");

    sistest::RecordSpec spec = sistest::MakeEventRecord(3, 1000, 2);
    spec.day = 25;
    spec.month = 5;
    spec.year = 2012;
    Write(spec, "1.sis");
    const struct {
        int format;
        const char* date;
    } cases[] = {{DATE_DD_MM_YY, "25-05-2012 - "}, {DATE_YY_MM_DD, "2012-05-25 - "},
                 {DATE_MM_DD_YY, "05-25-2012 - "}, {9, " - "}};
    for (const auto& c : cases) {
        m_Conf_DateFormat = c.format;
        std::vector<BrowserRow> rows;
        ASSERT_TRUE(ScanRecordFolder(wxString::FromUTF8(folder_.string()), rows));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_TRUE(rows[0][BROWSER_DATE].StartsWith(c.date)) << rows[0][BROWSER_DATE];
        // Format 9 is none of the known ones: the date part is left out, leaving " - ", and no
        // month can be read from it.
        EXPECT_EQ(MonthOfDateCell(rows[0][BROWSER_DATE], c.format), c.format == 9 ? 0 : 5);
    }
}

TEST_F(BrowserScan, AFolderThatCannotBeListedGivesNoRowsAndLeavesTheCurrentDirectory)
{
    const wxString before = wxGetCwd();
    // Starts with one row to show that the failed scan clears the list.
    std::vector<BrowserRow> rows = {BrowserRow()};
    EXPECT_FALSE(ScanRecordFolder(wxString::FromUTF8((folder_ / "missing").string()), rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(wxGetCwd(), before);

    // A folder whose records all lack the dot before "sis" is not looked at.
    Write(sistest::MakeEventRecord(), "abcsis");
    // The scan still succeeds; compare 0000000Dsis, listed above in a folder that also held names
    // with .sis.
    EXPECT_TRUE(ScanRecordFolder(wxString::FromUTF8(folder_.string()), rows));
    EXPECT_TRUE(rows.empty());
}

// The older layout stores a zero-crossing frequency only: read header-only
// after a record with spectrum frequencies, its cell shows its own whatever
// frequency the settings ask for.
TEST_F(BrowserScan, OlderRecordAfterAnotherShowsItsOwnFrequency)
{
    sistest::RecordSpec current = sistest::MakeEventRecord(3, 1000, 2);
    for (sistest::ChannelSpec& channel : current.channels) {
        channel.freqZC = 61;
        channel.freqFFTPk = 77;
        channel.freqFFT25 = 78;
        channel.freqFFT50 = 79;
        channel.freqFFT75 = 80;
    }
    Write(current, "00000001.sis");
    sistest::RecordSpec older = sistest::MakeOlderLayoutRecord(3, 1000, 2);
    for (sistest::ChannelSpec& channel : older.channels)
        channel.freqZC = 22;
    Write(older, "00000002.sis");
    // Both records are loaded header-only in this order for every setting, so the older one always
    // follows one that stored spectrum frequencies 77 to 80.
    for (int setting : {FREQ_ZERO_CROSSING, FREQ_FFT_PEAK, FREQ_FFT_ENERGY_25, FREQ_FFT_ENERGY_50,
                        FREQ_FFT_ENERGY_75}) {
        m_Conf_TypeFreq = setting;
        for (const char* name : {"00000001.sis", "00000002.sis"}) {
            m_FileName = name;
            ASSERT_TRUE(Functions().LoadSIStoMEM(false)) << name;
        }
        BrowserRow row;
        // Filled from the record loaded last, the older one.
        FillRowOfLoadedRecord("00000002.sis", row);
        // Each channel must show the older record's own 22 Hz, never a value left from the first
        // record.
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_TRUE(row[BROWSER_FIRST_CHANNEL + ch].EndsWith("\n22 Hz"))
                << "setting " << setting << ", channel " << ch + 1 << ": " << row[BROWSER_FIRST_CHANNEL + ch];
    }
}

}  // namespace
