/*
 * Tests the zoom helpers: time windows that are fitted, halved, doubled or set from two marks
 * within a record length in ms, and sheet zoom with its scroll units. The window helpers return or
 * fill a TimeWindow of int start and end. The sheet helpers return a SheetZoom, whose scale is
 * passed to the next zoom step. The cases aim at int overflow, zero spans and views without a
 * width or height.
 */
#include "charts/zoom_window.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

void ExpectWindow(const TimeWindow& window, int start, int end)
{
    EXPECT_EQ(window.start, start);
    EXPECT_EQ(window.end, end);
}

// The end is seconds * 1000. With kbfLong it is rounded up to whole 30-s blocks: 95000 becomes 4 *
// 30000 = 120000, and 1 s becomes 30000. Lengths of zero or less give 0, and INT_MAX seconds is
// capped at INT_MAX.
TEST(FitTimeWindow, ShowsTheWholeRecord)
{
    struct Case {
        int seconds;
        bool kbfLong;
        int end;
    };
    const std::vector<Case> cases = {
        {10, false, 10000},
        {95, true, 120000},   // up to the next whole 30-s block
        {90, true, 90000},
        {1, true, 30000},
        {0, false, 0},
        {0, true, 0},
        {-7, false, 0},
        {-7, true, 0},
        {INT_MAX, false, INT_MAX},   // a corrupt length must not overflow
        {INT_MAX, true, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s, kbf " << c.kbfLong);
        ExpectWindow(FitTimeWindow(c.seconds, c.kbfLong), 0, c.end);
    }
}

// The end moves to start + span / 2 unless the new span would be under 100 ms. 0-200 becomes
// 0-100, but 0-150 and 6000-6199 stay as they are.
TEST(ZoomInTimeWindow, HalvesTheSpanFromTheSameStart)
{
    struct Case {
        int start, end, newStart, newEnd;
    };
    const std::vector<Case> cases = {
        {0, 8000, 0, 4000},
        {1000, 5000, 1000, 3000},
        {3000, 5000, 3000, 4000},
        {0, 200, 0, 100},      // exactly the shortest window
        {0, 150, 0, 150},      // 75 ms would be too short: unchanged
        {6000, 6199, 6000, 6199},
        {500, 500, 500, 500},  // zero span
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "-" << c.end);
        ExpectWindow(ZoomInTimeWindow({c.start, c.end}), c.newStart, c.newEnd);
    }
}

// The span doubles and the end is capped at recordMs. A window that would pass it is shifted back:
// 7000-9000 doubles to a 4000 span and ends at 10000, so it starts at 6000. The start never drops
// below 0, and the INT_MAX row must not overflow while doubling.
TEST(ZoomOutTimeWindow, DoublesTheSpanWithinTheRecord)
{
    struct Case {
        int start, end, recordMs, newStart, newEnd;
    };
    const std::vector<Case> cases = {
        {0, 4000, 10000, 0, 8000},
        {0, 8000, 10000, 0, 10000},      // start 10 - 16 s kept at 0
        {6000, 8000, 10000, 6000, 10000},
        {1000, 3000, 10000, 1000, 5000},
        {7000, 9000, 10000, 6000, 10000},   // shifted back to end at the record's end
        {0, 10000, 10000, 0, 10000},
        {0, 120000, 95000, 0, 95000},    // long-term KBf fit: the record length is the limit
        {500, 500, 10000, 500, 500},     // zero span stays
        {INT_MAX - 10, INT_MAX, INT_MAX, INT_MAX - 20, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "-" << c.end << " in " << c.recordMs);
        ExpectWindow(ZoomOutTimeWindow({c.start, c.end}, c.recordMs), c.newStart, c.newEnd);
    }
}

TEST(AreaTimeWindow, ShowsTheSpanBetweenTheMarks)
{
    struct Case {
        float mark1, mark2;
        int recordMs, start, end;
    };
    const std::vector<Case> cases = {
        {120.7f, 150.2f, 10000, 120, 220},    // at least 100 ms
        {9950.0f, 9990.0f, 10000, 9900, 10000},
        {1000.4f, 4000.9f, 10000, 1000, 4000},
        {100.0f, 199.0f, 10000, 100, 200},
        {100.0f, 200.0f, 10000, 100, 200},
        {10.0f, 20.0f, 50, 0, 50},            // a record shorter than 100 ms
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mark1 << " / " << c.mark2);
        TimeWindow window;
        ASSERT_TRUE(AreaTimeWindow(c.mark1, c.mark2, c.recordMs, window));
        ExpectWindow(window, c.start, c.end);
    }
}

// A mark of -1 is unset. The call then returns false and leaves the window as it was.
TEST(AreaTimeWindow, RefusesWhileAMarkIsUnset)
{
    const std::vector<std::pair<float, float>> cases = {{-1.0f, 120.0f}, {80.0f, -1.0f}, {-1.0f, -1.0f}};
    for (const auto& marks : cases) {
        SCOPED_TRACE(testing::Message() << marks.first << " / " << marks.second);
        TimeWindow window{300, 700};
        EXPECT_FALSE(AreaTimeWindow(marks.first, marks.second, 10000, window));
        ExpectWindow(window, 300, 700);
    }
}

// Width 1050 fits at scale 0.5 with no horizontal units. Zooming in gives 0.75 and zooming out
// brings back 0.5, and the scroll counts follow the scale (148 vertical units at 0.5, 222 at
// 0.75). After zooming out, the sheet keeps 105 horizontal units, where the fit had none.
TEST(SheetZoom, FitsThePageWidthAndScrollsTheRest)
{
    const SheetZoom fit = FitSheet(1050, 0.0f);
    EXPECT_FLOAT_EQ(fit.scale, 0.5f);
    EXPECT_EQ(fit.unitsX, 0);
    EXPECT_EQ(fit.unitsY, 148);

    const SheetZoom in = ZoomInSheet(fit.scale);
    EXPECT_FLOAT_EQ(in.scale, 0.75f);
    EXPECT_EQ(in.unitsX, 157);
    EXPECT_EQ(in.unitsY, 222);

    const SheetZoom out = ZoomOutSheet(in.scale);
    EXPECT_FLOAT_EQ(out.scale, 0.5f);
    EXPECT_EQ(out.unitsX, 105);
    EXPECT_EQ(out.unitsY, 148);
}

// A width of zero or less cannot give a scale, so the passed 0.8 is kept and only the vertical
// units are set.
TEST(SheetZoom, AWindowWithoutWidthKeepsTheScale)
{
    for (int width : {0, -20}) {
        SCOPED_TRACE(width);
        const SheetZoom fit = FitSheet(width, 0.8f);
        EXPECT_FLOAT_EQ(fit.scale, 0.8f);
        EXPECT_EQ(fit.unitsX, 0);
        EXPECT_EQ(fit.unitsY, 237);
    }
}

// Scale 0.5 makes the 1500-high page 750 high, which fits a height of 800. For 600 the height
// decides: 600 / 1500 = 0.4. With one side unknown, the other decides.
TEST(SheetZoom, AViewLowerThanAPageFitsTheWidthOrElseTheHeight)
{
    struct Case {
        int width, height, viewHeight;
        float scale;
        int unitsY;
    };
    const Case cases[] = {
        {1050, 800, 1500, 0.5f, 75},     // 750 high at the page width: fits
        {1050, 600, 1500, 0.4f, 60},     // too high: the height decides
        {1050, 0, 1500, 0.5f, 75},       // no height known: the width
        {0, 600, 1500, 0.4f, 60},        // no width: the height, below the kept 0.8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const SheetZoom fit = FitView(c.width, c.height, c.viewHeight, 0.8f);
        EXPECT_FLOAT_EQ(fit.scale, c.scale);
        EXPECT_EQ(fit.unitsX, 0);
        EXPECT_EQ(fit.unitsY, c.unitsY);
    }
}

// After 400 zoom-ins the scale is very large, yet units times kPixelsPerScrollUnit must still fit
// in an int.
TEST(SheetZoom, ScrollRangeStaysWithinWhatTheToolkitCanTake)
{
    float scale = 1.0f;
    for (int i = 0; i < 400; ++i)
        scale = ZoomInSheet(scale).scale;
    const SheetZoom huge = ZoomInSheet(scale);
    EXPECT_GE(huge.unitsX, 0);
    EXPECT_LE(huge.unitsX, INT_MAX / kPixelsPerScrollUnit);
    EXPECT_LE(huge.unitsY, INT_MAX / kPixelsPerScrollUnit);
}

}  // namespace
