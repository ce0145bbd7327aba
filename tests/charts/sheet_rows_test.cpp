// The labelled rows of the summary sheets: each label and each value at its
// place on the page, so that a label stays on the row of its value.
#include "tests/charts/sheet_fixture.h"

#include "catalogue/text_ids.h"

#include <initializer_list>
#include <sstream>

namespace sheet_test {
namespace {

using sistest::RecordSpec;

// The text of the id in the current language as UTF-8, so expectations follow the language SetUp
// chose.
std::string Text(int id)
{
    return Languages().GetString(id).utf8_string();
}

// The channel word, the number, a colon and two spaces, as the sheets draw it before the channel's
// values.
std::string Channel(int number)
{
    return Text(kIdChannel) + " " + std::to_string(number) + ":  ";
}

// The note word, the number and a colon, as drawn before each of the three notes.
std::string Note(int number)
{
    return Text(kIdNote) + " " + std::to_string(number) + ":";
}

// A text expected with its top-left corner at (x, top).
struct At {
    // Expected top-left corner in page units and expected weight. Italic is given once per call to
    // ExpectRows instead.
    std::string text;
    int x;
    int top;
    bool bold;
    bool prefix = false;   // the drawn text only starts with `text`
};

// Checks label and value positions on the summary sheets to the exact page unit, using boxes
// measured by Placed.
class SheetRowsTest : public SheetTest {
protected:
    // The known peaks, three notes and vector sum 1 of 13.5 mm/s at 12.5 ms.
    void Load(RecordSpec spec)
    {
        // KnownPeaks sets serial 77 and the three peaks and frequencies. The notes and vector sum
        // 1 below fill the remaining rows the sheets print.
        KnownPeaks(spec);
        spec.note1 = "north wall";
        spec.note2 = "pit 4";
        spec.notePost = "after blast";
        spec.vectorSum1 = 13.5f;
        spec.vectorTime1 = 12.5f;
        WriteAndLoad(spec, "0000004D.sis", true);
    }

    // Every drawn text equal to the row's text, or starting with it, counts as a candidate. The
    // row passes if any candidate matches corner, bold and the sheet-wide italic exactly. All
    // candidates' corners go into the failure message, so a shifted label shows where it landed.
    static void ExpectRows(const std::vector<PlacedText>& placed, std::initializer_list<At> rows,
                           bool italic)
    {
        for (const At& row : rows) {
            SCOPED_TRACE(row.text);
            std::ostringstream seen;
            bool found = false;
            for (const PlacedText& t : placed) {
                const bool same = row.prefix ? t.text.compare(0, row.text.size(), row.text) == 0
                                             : t.text == row.text;
                if (!same)
                    continue;
                seen << " (" << t.x << ", " << t.top << (t.bold ? ", bold" : "") << ")";
                // Positions must match exactly, with no tolerance, so a label moved by a single
                // unit fails.
                if (t.x == row.x && t.top == row.top && t.bold == row.bold && t.italic == italic)
                    found = true;
            }
            EXPECT_TRUE(found) << "wanted (" << row.x << ", " << row.top
                               << (row.bold ? ", bold" : "") << "), drawn at" << seen.str();
        }
    }

    // The text centred on (x, y), to within the halving of its extent.
    static void ExpectCentred(const std::vector<PlacedText>& placed, const std::string& text,
                              int x, int y)
    {
        // Only the first text equal to `text` is checked. The 1-unit tolerance absorbs halving an
        // odd extent, for example a width of 101 centred at x + 50.5.
        const PlacedText* t = Find(placed, text);
        ASSERT_NE(t, nullptr) << text;
        EXPECT_NEAR(t->x + t->width / 2.0, x, 1.0) << text;
        EXPECT_NEAR(t->top + t->height / 2.0, y, 1.0) << text;
    }
};

// Labels start at x 400, or 500 inside the trigger and result blocks, and values at 900. Most rows
// step 40 down the page. Channel lines step 35, as 620 to 690 for channels 1 and 3. Result rows
// step 80.
TEST_F(SheetRowsTest, TextSummaryPutsEachValueOnItsLabelsRow)
{
    Load(sistest::MakeEventRecord(3, 1024, 3));
    const auto placed = Placed(kTextSummary);
    ExpectRows(placed,
               {
                   {Text(kIdModel) + ":", 400, 400, true},
                   {"Tremolink M2", 900, 400, false},
                   {Text(kIdSerialNumber), 400, 440, true},
                   {"0077", 900, 440, false},
                   {Text(kIdSamplingRate) + ":", 400, 480, true},
                   {"1024 sps", 900, 480, false},
                   {Text(kIdCalibrationDate) + ":", 400, 520, true},
                   {"09-01-24", 900, 520, false},
                   {Text(kIdTransducers) + ":", 400, 580, true},
                   {Channel(1), 900, 620, false, true},
                   {Channel(3), 900, 690, false, true},
                   {Text(kIdFileMenu) + ":", 400, 1020, true},
                   {"0000004D.sis", 900, 1020, false},
                   {Text(kIdDate) + ":", 400, 1080, true},
                   {"14-03-2024", 900, 1080, false},
                   {Text(kIdTime) + ":", 400, 1120, true},
                   {"10:25:41", 900, 1120, false},
                   {Note(1), 400, 1160, true},
                   {"north wall", 900, 1160, false},
                   {Note(2), 400, 1200, true},
                   {"pit 4", 900, 1200, false},
                   {Note(3), 400, 1240, true},
                   {"after blast", 900, 1240, false},
                   {Text(kIdTriggerConfiguration), 400, 1300, true},
                   {Text(kIdTriggerMode) + ":", 500, 1340, true},
                   {Text(kIdAutomatic), 900, 1340, false},
                   {Text(kIdRecordTime) + ":", 500, 1380, true},
                   {"3 s", 900, 1380, false},
                   {Text(kIdPretrigger) + ":", 500, 1420, true},
                   {"250 ms", 900, 1420, false},
                   {Text(kIdTriggerLevel) + ":", 500, 1460, true},
                   {Channel(1), 900, 1500, false, true},
                   {Channel(3), 900, 1570, false, true},
                   {Text(kIdTransducerTest) + ":", 500, 1800, true},
                   {Channel(1), 900, 1840, false, true},
                   {Channel(3), 900, 1910, false, true},
                   {Channel(1), 500, 2280, true},
                   {"Peak: 12.345 mm/s (", 900, 2280, false, true},
                   {"Frequency:  25 Hz    (" + Text(kIdZeroCrossing) + ")", 1400, 2280, false},
                   {Channel(3), 500, 2360, true},
                   {"Peak: 1.250 mm/s (", 900, 2360, false, true},
                   {"Frequency: 120 Hz    (" + Text(kIdZeroCrossing) + ")", 1400, 2360, false},
                   {Text(kIdVectorSumBlock) + " 1:", 500, 2600, true},
                   {"13.500 mm/s   ( 12.5 ms )", 1000, 2600, false},
               },
               false);
    // An event record has no KBf(t) line under the results.
    EXPECT_FALSE(Find(placed, "Peak KBf(t): ", true));
}

// A long-term record puts the date and end time in the time row, draws "-" for trigger mode and
// pretrigger, and adds a "Peak KBf(t)" row per channel 80 units below the result rows.
TEST_F(SheetRowsTest, TextSummaryOfALongTermRecordAddsItsKBfRows)
{
    Load(sistest::MakeKBfLongRecord(120));
    const auto placed = Placed(kTextSummary);
    ExpectRows(placed,
               {
                   {Text(kIdTime) + ":", 400, 1120, true},
                   {"10:25:41 (14-03-2024)  -  ", 900, 1120, false, true},
                   {Text(kIdTriggerMode) + ":", 500, 1340, true},
                   {"-", 900, 1340, false},
                   {Text(kIdRecordTime) + ":", 500, 1380, true},
                   {"120 s", 900, 1380, false},
                   {Text(kIdPretrigger) + ":", 500, 1420, true},
                   {"-", 900, 1420, false},
                   {Channel(1), 500, 2280, true},
                   {"Peak: 12.345 mm/s", 900, 2280, false},
                   {"Frequency:  25 Hz", 1400, 2280, false},
                   {Channel(1), 500, 2400, true},
                   {"Peak KBf(t): ", 900, 2400, false, true},
                   {Channel(3), 500, 2480, true},
                   {"Peak KBf(t): ", 900, 2480, false, true},
               },
               false);
}

// The graphic summary's data box runs from 1300 to 1950. Rows step 50 from 465, with labels at
// 1310, and the date and time rows are split at 1560.
TEST_F(SheetRowsTest, GraphicSummaryDataBoxPutsEachValueOnItsLabelsRow)
{
    Load(sistest::MakeEventRecord(3, 1024, 3));
    const auto placed = Placed(kGraphicSummary);
    ExpectRows(placed,
               {
                   {Text(kIdDate) + ":", 1310, 465, true},
                   {"14-03-2024", 1430, 465, false},
                   {Text(kIdSheetSerialNumber), 1560, 465, true},
                   {"77", 1830, 465, false},
                   {Text(kIdTime) + ":", 1310, 515, true},
                   {"10:25:41", 1430, 515, false},
                   {Text(kIdSheetCalibrationDate), 1560, 515, true},
                   {"09-01-24", 1830, 515, false},
                   {Note(1), 1310, 565, true},
                   {"north wall", 1550, 565, false},
                   {Note(2), 1310, 615, true},
                   {"pit 4", 1550, 615, false},
                   {Note(3), 1310, 665, true},
                   {"after blast", 1550, 665, false},
                   {Text(kIdVectorSum) + ":", 1310, 865, true},
               },
               false);
    // Centres come from the box: 1625 is midway between 1300 and 1950. 425 and 725 are the middles
    // of the title bars at 400–450 and 700–750. 875 is the middle of the row from 850 to 900.
    ExpectCentred(placed, Text(kIdDataSummary), 1625, 425);
    ExpectCentred(placed, Text(kIdPeakValues), 1625, 725);
    ExpectCentred(placed, "13.500 mm/s - 12.5 ms", 1650, 875);
}

// With vector sums off, neither the label nor the value is drawn. The note rows above keep their
// places.
TEST_F(SheetRowsTest, GraphicSummaryWithoutVectorSumsLeavesTheirRowEmpty)
{
    Load(sistest::MakeEventRecord(3, 1024, 3));
    m_Conf_Show_VSum = false;
    const auto placed = Placed(kGraphicSummary);
    EXPECT_FALSE(Find(placed, Text(kIdVectorSum) + ":"));
    EXPECT_FALSE(Find(placed, "13.500 mm/s", true));
    ExpectRows(placed, {{Note(3), 1310, 665, true}, {"after blast", 1550, 665, false}}, false);
}

// The long-term table is 450–1200 wide, centred at 825. Its rows step 50 from 2270, and the whole
// table is drawn italic. The end time 10:27:41 is the start plus the 120 s record time. The serial
// is padded to four places as "  77".
TEST_F(SheetRowsTest, LongTermSummaryTableRows)
{
    Load(sistest::MakeKBfLongRecord(120));
    const auto placed = Placed(kKBfSummary);
    ExpectRows(placed,
               {
                   {Text(kIdStart), 460, 2270, true},
                   {"10:25:41", 625, 2270, false, true},
                   {Text(kIdEnd), 835, 2270, true},
                   {"10:27:41", 1000, 2270, false, true},
                   {Text(kIdSerialNumber), 460, 2320, true},
                   {"  77", 625, 2320, false},
                   {Text(kIdCalibrationDate), 835, 2320, true},
                   {"09-01-24", 1000, 2320, false},
                   {Text(kIdRecordTime), 460, 2370, true},
                   {"120 s", 625, 2370, false},
                   {Note(1), 460, 2420, true},
                   {"north wall", 625, 2420, false},
                   {Note(2), 460, 2470, true},
                   {"pit 4", 625, 2470, false},
                   {Note(3), 460, 2520, true},
                   {"after blast", 625, 2520, false},
               },
               true);
    ExpectCentred(placed, Text(kIdDataSummary), 825, 2225);
    ExpectCentred(placed, Text(kIdPeakValues), 825, 2575);
}

// A 1200 s monitor record ends 20 minutes after its 10:25:41 start, at 10:45:41. Its table uses
// the sheet labels for serial and calibration.
TEST_F(SheetRowsTest, MonitorSummaryTableRows)
{
    Load(sistest::MakeMonitorRecord(3, 1200));
    const auto placed = Placed(kMonitorSummary);
    ExpectRows(placed,
               {
                   {Text(kIdStart), 460, 2270, true},
                   {"10:25:41 (14-03-2024)", 625, 2270, false},
                   {Text(kIdEnd), 835, 2270, true},
                   {"10:45:41", 1000, 2270, false, true},
                   {Text(kIdSheetSerialNumber), 460, 2320, true},
                   {"  77", 625, 2320, false},
                   {Text(kIdSheetCalibrationDate), 835, 2320, true},
                   {"09-01-24", 1000, 2320, false},
                   {Text(kIdRecordTime), 460, 2370, true},
                   {"1200 s", 625, 2370, false},
                   {Note(1), 460, 2420, true},
                   {"north wall", 625, 2420, false},
                   {Note(3), 460, 2520, true},
                   {"after blast", 625, 2520, false},
               },
               true);
    ExpectCentred(placed, Text(kIdDataSummary), 825, 2225);
    ExpectCentred(placed, Text(kIdPeakValues), 825, 2575);
}

// The box the data rows stand in: its frame, two title bars and a line
// under every row, the first two rows split in two.
struct BoxCase {
    // Names the case in the trace.
    const char* what;
    RecordSpec record;
    DrawSheet sheet;
    // The frame's corners in page units.
    int left, top, right, bottom;
    // Top of the second title bar; both bars are 50 units high.
    int peakBarTop;
    // x of the vertical line splitting the first two rows.
    int dividerX;
    // Pen width expected for every row line and the divider.
    int lineWidth;
};

// Draws each summary into a vector record and looks for its white frame, its two title bars in the
// frames colour and its black row lines.
TEST_F(SheetRowsTest, DataBoxesFrameTheirRows)
{
    const BoxCase cases[] = {
        {"graphic summary", sistest::MakeEventRecord(3, 1024, 3), kGraphicSummary, 1300, 400, 1950,
         900, 700, 1550, 2},
        {"long-term summary", sistest::MakeKBfLongRecord(120), kKBfSummary, 450, 2200, 1200, 2800,
         2550, 825, 1},
        {"monitor summary", sistest::MakeMonitorRecord(3, 1200), kMonitorSummary, 450, 2200, 1200,
         2800, 2550, 825, 1},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.record);
        SvgRecord svg;
        GraphsFunctions graphs;
        c.sheet(graphs, svg.dc());
        const auto rects = svg.OfKind("rect");
        // A rectangle counts only with this exact position and size, stroke width 5, and fill
        // written in HTML form.
        const auto hasRect = [&](int x1, int y1, int x2, int y2, const wxColour& fill) {
            for (const SvgItem& r : rects)
                if (r.Num("x") == x1 && r.Num("y") == y1 && r.Num("width") == x2 - x1 &&
                    r.Num("height") == y2 - y1 && r.Pen("stroke-width") == "5" &&
                    r.Pen("fill") == fill.GetAsString(wxC2S_HTML_SYNTAX).utf8_string())
                    return true;
            return false;
        };
        EXPECT_TRUE(hasRect(c.left, c.top, c.right, c.bottom, *wxWHITE));
        EXPECT_TRUE(hasRect(c.left, c.top, c.right, c.top + 50, m_Conf_Colors[COLOUR_FRAMES]));
        EXPECT_TRUE(hasRect(c.left, c.peakBarTop, c.right, c.peakBarTop + 50,
                            m_Conf_Colors[COLOUR_FRAMES]));

        const auto lines = svg.Lines();
        const auto hasLine = [&](int x1, int y1, int x2, int y2) {
            for (const SvgLine& l : lines)
                if (l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2 &&
                    l.width == c.lineWidth && l.colour == "#000000")
                    return true;
            return false;
        };
        // One line every 50 units from under the title bar down to the frame's bottom. That is
        // nine lines (450 to 850) for the graphic summary and eleven (2250 to 2750) for the
        // long-term and monitor tables.
        for (int y = c.top + 50; y < c.bottom; y += 50)
            EXPECT_TRUE(hasLine(c.left, y, c.right, y)) << y;
        // The divider spans the first two data rows, from top + 50 to top + 150.
        EXPECT_TRUE(hasLine(c.dividerX, c.top + 50, c.dividerX, c.top + 150));
    }
}

}  // namespace
}  // namespace sheet_test
