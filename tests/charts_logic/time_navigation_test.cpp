/*
 * Checks MoveTimeWindow, which moves a shown window inside a record of recordMs milliseconds and
 * reports whether it moved. Forward and Rewind shift by half the span and clip at the record's
 * edges, keeping the span, so 6000-10000 stays put yet counts as moved. Start and End jump to an
 * edge and keep the span. When the window covers the whole record, stepping reports no move, and
 * the start never goes negative.
 */
#include "charts/time_navigation.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    TimeStep step;
    int recordMs;
    int start, end;
    bool moved;
    int newStart, newEnd;
};

TimeWindow Window(int start, int end)
{
    TimeWindow w;
    w.start = start;
    w.end = end;
    return w;
}

}  // namespace

// Half of an odd span of 1001 is 500. Rewinding 200-1201 stops at 0, and the window then spans 2 *
// 500 = 1000.
TEST(TimeNavigation, StepsMoveByHalfTheSpanInsideTheRecord)
{
    const Case cases[] = {
        {TimeStep::Forward, 10000, 2000, 6000, true, 4000, 8000},
        {TimeStep::Forward, 10000, 4000, 8000, true, 6000, 10000},
        {TimeStep::Forward, 10000, 6000, 10000, true, 6000, 10000},   // clipped at the end
        {TimeStep::Rewind, 10000, 1000, 5000, true, 0, 4000},
        {TimeStep::Forward, 10000, 0, 1001, true, 500, 1501},
        {TimeStep::Rewind, 10000, 200, 1201, true, 0, 1000},          // odd span shrinks to 2h
        {TimeStep::Forward, 10000, 0, 10000, false, 0, 10000},        // whole record shown
        {TimeStep::Rewind, 10000, 0, 10000, false, 0, 10000},
        {TimeStep::Start, 10000, 0, 10000, true, 0, 10000},
        {TimeStep::End, 10000, 0, 10000, true, 0, 10000},
        {TimeStep::Start, 10000, 3000, 5000, true, 0, 2000},
        {TimeStep::End, 10000, 3000, 5000, true, 8000, 10000},
        // A long-term KBf record of 95 s shows [0, 120000]: never a negative start.
        {TimeStep::End, 95000, 0, 120000, true, 0, 120000},
        {TimeStep::Forward, 95000, 0, 120000, false, 0, 120000},
    };
    for (const Case& c : cases) {
        TimeWindow w = Window(c.start, c.end);
        EXPECT_EQ(MoveTimeWindow(c.step, c.recordMs, w), c.moved)
            << static_cast<int>(c.step) << " " << c.start << "-" << c.end;
        EXPECT_EQ(w.start, c.newStart) << static_cast<int>(c.step) << " " << c.start << "-" << c.end;
        EXPECT_EQ(w.end, c.newEnd) << static_cast<int>(c.step) << " " << c.start << "-" << c.end;
        EXPECT_GE(w.start, 0);
    }
}
