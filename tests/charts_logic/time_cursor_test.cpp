/*
 * Tests the chart cursor helpers with table-driven cases: mapping a client x to a time, sizing and
 * picking rows per record kind, formatting the status text and placing two time marks. Each test
 * keeps a local Case struct of inputs and the expected result. A loop checks every row under
 * SCOPED_TRACE, so a failure names its case. PlayClicks replays several clicks on one MarkState,
 * so each expected row depends on all the clicks before it.
 */
#include "charts/time_cursor.h"
#include "tests/recording/comma_decimal_locale.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// The time is start + x / width * (end - start): for 30000-90000 at x 500 of 1000 that is 30000 +
// 0.5 * 60000 = 60000. A zero span, or a width of zero or less, gives the start itself and no
// division by zero.
TEST(TimeUnderPointer, MapsTheClientWidthOntoTheShownWindow)
{
    struct Case {
        int start, end, x, width;
        float expected;
    };
    const std::vector<Case> cases = {
        {0, 1000, 250, 1000, 250.0f},
        {0, 1000, 0, 1000, 0.0f},
        {0, 1000, 1000, 1000, 1000.0f},
        {30000, 90000, 500, 1000, 60000.0f},
        {1000, 1000, 300, 800, 1000.0f},        // zero span
        {2000, 6000, 123, 0, 2000.0f},          // window without width
        {2000, 6000, 123, -5, 2000.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "-" << c.end << " x " << c.x << " / " << c.width);
        EXPECT_FLOAT_EQ(TimeUnderPointer(c.start, c.end, c.x, c.width), c.expected);
    }
}

// Event rows are sps * seconds capped at 65536: 2000 * 10 = 20000, while 5000 * 20 = 100000 gives
// the cap. INT_MAX times INT_MAX must also give the cap, not a wrapped product. Monitor rows
// ignore sps and take one row per two seconds, rounded down (3600 gives 1800, 7 gives 3). Zero or
// negative inputs give 0.
TEST(RecordRowCount, CountsTheRowsOfEachRecordKindWithinTheStore)
{
    struct Case {
        CursorRecordKind kind;
        int sps, seconds, expected;
    };
    const std::vector<Case> cases = {
        {CursorRecordKind::Event, 2000, 10, 20000},
        {CursorRecordKind::Event, 5000, 20, 65536},   // more than the store holds
        {CursorRecordKind::Event, INT_MAX, INT_MAX, 65536},
        {CursorRecordKind::Event, 0, 10, 0},
        {CursorRecordKind::Event, -2000, 10, 0},
        {CursorRecordKind::Event, 2000, -1, 0},
        {CursorRecordKind::Monitor, 0, 3600, 1800},
        {CursorRecordKind::Monitor, 0, 7, 3},
        {CursorRecordKind::Monitor, 0, 1000000, 65536},
        {CursorRecordKind::Monitor, 0, -4, 0},
        {CursorRecordKind::KBfLong, 0, 95, 8192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " " << c.sps << " sps " << c.seconds << " s");
        EXPECT_EQ(RecordRowCount(c.kind, c.sps, c.seconds), c.expected);
    }
}

// Event rows are t * sps / 1000 rounded to nearest, so 0.3 ms at 2000 sps is 0.6, row 1. Monitor
// rows are one per 2000 ms: 7300 is 3.65, row 4, and 6900 is 3.45, row 3. KBf rows spread the
// window over all rows: 60000 is halfway through 30000-90000, so 0.5 * 8192 = 4096. A zero or
// reversed window gives row 0.
TEST(RowUnderPointer, TakesTheNearestRowOfTheRecordKind)
{
    struct Case {
        const char* name;
        CursorRecordKind kind;
        float t;
        int start, end, sps, rows, expected;
    };
    const std::vector<Case> cases = {
        {"event quarter second", CursorRecordKind::Event, 250.0f, 0, 1000, 2000, 20000, 500},
        {"event rounds to nearest", CursorRecordKind::Event, 0.3f, 0, 1000, 2000, 20000, 1},
        {"event start", CursorRecordKind::Event, 0.0f, 0, 1000, 2000, 20000, 0},
        {"monitor 7.3 s", CursorRecordKind::Monitor, 7300.0f, 0, 3600000, 0, 1800, 4},
        {"monitor rounds down", CursorRecordKind::Monitor, 6900.0f, 0, 3600000, 0, 1800, 3},
        {"kbf middle of 30-90 s", CursorRecordKind::KBfLong, 60000.0f, 30000, 90000, 0, 8192, 4096},
        {"kbf window start", CursorRecordKind::KBfLong, 30000.0f, 30000, 90000, 0, 8192, 0},
        {"kbf zero span", CursorRecordKind::KBfLong, 5000.0f, 5000, 5000, 0, 8192, 0},
        {"kbf reversed window", CursorRecordKind::KBfLong, 5000.0f, 9000, 1000, 0, 8192, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RowUnderPointer(c.kind, c.t, c.start, c.end, c.sps, c.rows), c.expected);
    }
}

// The row is clamped to 0 .. rows - 1. 1000 ms at 2000 sps would be row 2000, one past the last,
// so 1999 is expected. Times before the start give 0, and with no rows the result is -1.
TEST(RowUnderPointer, NeverLeavesTheLoadedRows)
{
    struct Case {
        const char* name;
        CursorRecordKind kind;
        float t;
        int start, end, sps, rows, expected;
    };
    const std::vector<Case> cases = {
        // Right edge of a 1-s record at 2000 sps: row 2000 does not exist.
        {"event right edge", CursorRecordKind::Event, 1000.0f, 0, 1000, 2000, 2000, 1999},
        // A horizontal scroll offset left from a zoomed sheet view.
        {"event far past the end", CursorRecordKind::Event, 1.0e7f, 0, 1000, 2000, 2000, 1999},
        {"event huge rate", CursorRecordKind::Event, 1.0e6f, 0, 1000, INT_MAX, 65536, 65535},
        {"event before the start", CursorRecordKind::Event, -300.0f, 0, 1000, 2000, 2000, 0},
        {"monitor last row", CursorRecordKind::Monitor, 10000.0f, 0, 10000, 0, 5, 4},
        {"kbf right edge", CursorRecordKind::KBfLong, 90000.0f, 30000, 90000, 0, 8192, 8191},
        {"kbf left of window", CursorRecordKind::KBfLong, 0.0f, 30000, 90000, 0, 8192, 0},
        {"no rows at all", CursorRecordKind::Event, 250.0f, 0, 1000, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RowUnderPointer(c.kind, c.t, c.start, c.end, c.sps, c.rows), c.expected);
    }
}

// Event times print in ms with one decimal. Monitor prints whole seconds rounded (7600 gives 8 s)
// but adds the truncated seconds to the clock, so 10:20:30 plus 7 s is 10:20:37 in both rows. The
// clock wraps at midnight: 23:59:50 plus 15 s is 00:00:05, and 22:00 plus 10800000 ms (3 h) is
// 01:00:00.
TEST(CursorStatusText, ShowsTheTimeInTheRecordKindsOwnWay)
{
    struct Case {
        CursorRecordKind kind;
        float t;
        int hour, minute, second;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {CursorRecordKind::Event, 250.0f, 10, 0, 0, "t = 250.0 ms"},
        {CursorRecordKind::Event, 1234.56f, 10, 0, 0, "t = 1234.6 ms"},
        {CursorRecordKind::Monitor, 7300.0f, 10, 20, 30, "t = 7 s / 10:20:37"},
        {CursorRecordKind::Monitor, 7600.0f, 10, 20, 30, "t = 8 s / 10:20:37"},   // whole seconds truncated in the clock
        {CursorRecordKind::Monitor, 15000.0f, 23, 59, 50, "t = 15 s / 00:00:05"},
        {CursorRecordKind::KBfLong, 15000.0f, 23, 59, 50, "t = 15000.0 ms / 00:00:05"},
        {CursorRecordKind::KBfLong, 60000.0f, 8, 0, 0, "t = 60000.0 ms / 08:01:00"},
        {CursorRecordKind::KBfLong, 10800000.0f, 22, 0, 0, "t = 10800000.0 ms / 01:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(CursorStatusText(c.kind, c.t, c.hour, c.minute, c.second).ToStdString(),
                  c.expected);
    }
}

// The checks run before the skip, so a comma in the text still fails the test. The skip only marks
// runs where CLibraryUsesComma reports that the C library kept its decimal point.
TEST(CursorStatusText, KeepsTheDecimalPointUnderACommaLocale)
{
    CommaDecimalLocale comma;
    EXPECT_EQ(CursorStatusText(CursorRecordKind::Event, 250.0f, 10, 0, 0).ToStdString(),
              "t = 250.0 ms");
    EXPECT_EQ(CursorStatusText(CursorRecordKind::KBfLong, 15000.0f, 23, 59, 50).ToStdString(),
              "t = 15000.0 ms / 00:00:05");
    if (!comma.CLibraryUsesComma())
        GTEST_SKIP() << "no locale with a decimal comma could be set up for the C library";
}

TEST(CursorKindOf, MonitorAndLongTermKBfHaveTheirOwnRows)
{
    // The first flag alone selects Monitor, the second alone KBfLong, and neither gives Event.
    EXPECT_EQ(CursorKindOf(false, false), CursorRecordKind::Event);
    EXPECT_EQ(CursorKindOf(true, false), CursorRecordKind::Monitor);
    EXPECT_EQ(CursorKindOf(false, true), CursorRecordKind::KBfLong);
}

// Clicks in order, and the marks after each.
struct Click {
    float t;
    int x;
    // Expected mark times after the click; -1 stands for an unset mark, as the first click's row
    // and IsMarkSet show.
    float mark1, mark2;
    int mark1X, mark2X;
    // hadOldLine tells that the click replaced a set mark whose line at oldX must be erased;
    // bothSet tells that both marks are set afterwards.
    bool hadOldLine;
    int oldX;
    bool bothSet;
};

// Every click must be placed, and marks.last must equal its time. mark1X is compared only once
// mark1 is set.
void PlayClicks(const std::vector<Click>& clicks)
{
    MarkState marks;
    for (size_t i = 0; i < clicks.size(); ++i) {
        const Click& c = clicks[i];
        SCOPED_TRACE(testing::Message() << "click " << i + 1 << " at " << c.t << " ms");
        const MarkPlacement placement = PlaceMark(marks, c.t, c.x);
        EXPECT_TRUE(placement.placed);
        EXPECT_FLOAT_EQ(marks.mark1, c.mark1);
        EXPECT_FLOAT_EQ(marks.mark2, c.mark2);
        EXPECT_FLOAT_EQ(marks.last, c.t);
        if (IsMarkSet(c.mark1)) {
            EXPECT_EQ(marks.mark1X, c.mark1X);
        }
        EXPECT_EQ(marks.mark2X, c.mark2X);
        EXPECT_EQ(placement.hadOldLine, c.hadOldLine);
        if (c.hadOldLine) {
            EXPECT_EQ(placement.oldX, c.oldX);
        }
        EXPECT_EQ(placement.bothSet, c.bothSet);
    }
}

// 120 fills mark2, then 80 fills mark1 and both are set. 50 replaces 120, the mark not placed
// last, and the pair is ordered to 50, 80. 300 then replaces 80, giving 50, 300. 400 replaces 50
// and is ordered to 300, 400, erasing the line at 50.
TEST(PlaceMark, EachClickReplacesTheMarkNotPlacedLast)
{
    PlayClicks({
        {120.0f, 120, -1.0f, 120.0f, 0, 120, false, 0, false},
        {80.0f, 80, 80.0f, 120.0f, 80, 120, false, 0, true},
        // Replaces 120 (not placed last); the exchange orders 50 before 80.
        {50.0f, 50, 50.0f, 80.0f, 50, 80, true, 120, true},
        // The mark of 80 was not placed last: its line is the one erased.
        {300.0f, 300, 50.0f, 300.0f, 50, 300, true, 80, true},
        {400.0f, 400, 300.0f, 400.0f, 300, 400, true, 50, true},
    });
}

// With last at 200, the click at 150 replaces mark 100. 150 already precedes 200, so the order
// stays and the erased line is at x 10.
TEST(PlaceMark, LaterClicksKeepTheirOrder)
{
    PlayClicks({
        {100.0f, 10, -1.0f, 100.0f, 0, 10, false, 0, false},
        {200.0f, 20, 100.0f, 200.0f, 10, 20, false, 0, true},
        {150.0f, 15, 150.0f, 200.0f, 15, 20, true, 10, true},
    });
}

// Times below 0.5 ms are refused: placed is false and every field, including last, is left
// untouched. 0.5 itself is accepted.
TEST(PlaceMark, ClicksBeforeHalfAMillisecondChangeNothing)
{
    for (float t : {0.0f, 0.49f, -3.0f}) {
        SCOPED_TRACE(t);
        MarkState marks;
        marks.mark2 = 120.0f;
        marks.last = 120.0f;
        marks.mark2X = 120;
        const MarkPlacement placement = PlaceMark(marks, t, 5);
        EXPECT_FALSE(placement.placed);
        EXPECT_FLOAT_EQ(marks.mark1, -1.0f);
        EXPECT_FLOAT_EQ(marks.mark2, 120.0f);
        EXPECT_FLOAT_EQ(marks.last, 120.0f);
        EXPECT_EQ(marks.mark2X, 120);
    }
    MarkState marks;
    EXPECT_TRUE(PlaceMark(marks, 0.5f, 1).placed);
}

}  // namespace
