/*
 * Steps the shown time window across a record in response to the panel's navigation buttons; the
 * span is kept and the window moves in place by half of it.
 */
#include "charts/time_navigation.h"

#include <algorithm>

bool MoveTimeWindow(TimeStep step, int recordMs, TimeWindow& window)
{
    const int span = window.end - window.start;
    // Odd spans lose 1 ms here, because a clamped window becomes 2 * half; a span of 1001 shrinks
    // to 1000 at either end.
    const int half = span / 2;
    switch (step) {
    case TimeStep::Start:
        window.start = 0;
        window.end = span;
        return true;
    case TimeStep::End:
        window.start = std::max(recordMs - span, 0);
        window.end = window.start + span;
        return true;
    case TimeStep::Forward:
        if (span >= recordMs)
            return false;
        window.start += half;
        window.end += half;
        if (window.end > recordMs) {
            window.end = recordMs;
            // Example: with a record of 10000, the window 6000..9000 steps to 7500..10500 and is
            // pulled back to 7000..10000.
            window.start = recordMs - 2 * half;
        }
        return true;
    case TimeStep::Rewind:
        if (span >= recordMs)
            return false;
        window.start -= half;
        window.end -= half;
        if (window.start < 0) {
            window.start = 0;
            window.end = 2 * half;
        }
        return true;
    }
    return false;
}
