/*
 * Turns pointer positions into times, sample-store rows and status-bar text for the time views,
 * and moves the two measurement marks when the user clicks. A caller maps logical x to a time with
 * TimeUnderPointer and sizes the record with RecordRowCount. It passes both to RowUnderPointer,
 * which scales the time for the record kind and rounds it onto the loaded rows. PlaceMark is the
 * only function that changes state: it edits the caller's MarkState in place and reports which old
 * line must be erased.
 */
#include "charts/time_cursor.h"

#include "recording/clock.h"
#include "recording/decimal_text.h"
#include "state/types.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

// Nearest row, half a row rounding up, so that the read-out names the row
// the pointer is closest to (non-negative values only), then kept on the
// loaded rows. NaN reads as row 0.
int NearestRowWithin(double position, int rowCount)
{
    // An empty record has no row to clamp to, so -1 stands apart from every valid index.
    if (rowCount <= 0)
        return -1;
    const double rounded = position + 0.5;
    // The negated test also catches NaN. For example, position -0.7 gives rounded -0.2, which
    // reads as row 0.
    if (!(rounded >= 0.0))
        return 0;
    // Example: rowCount 100 and position 99.6 give 100.1, which is clamped to row 99.
    if (rounded >= static_cast<double>(rowCount))
        return rowCount - 1;
    return static_cast<int>(rounded);
}

// The clock time of the record start plus the whole seconds of elapsedMs.
wxString CursorClockText(int hour, int minute, int second, double elapsedMs)
{
    // Truncation goes toward zero: 2999 ms counts as 2 s, and -1500 ms counts as -1 s.
    double elapsedSeconds = std::trunc(elapsedMs / 1000.0);
    // A long-term record lasts hours at most; anything wilder only needs to
    // stay a valid clock.
    if (!(std::fabs(elapsedSeconds) < 1e15))
        elapsedSeconds = 0.0;
    // The 1e15 guard keeps the cast to int64 defined; NaN also fails the guard and counts as 0 s.
    return ClockText(SecondOfDay(hour, minute, second, static_cast<std::int64_t>(elapsedSeconds)));
}

// Whole seconds, half a second rounding up: the read-out shows the second
// the time is closest to.
long long RoundedSeconds(double ms)
{
    // Example: 1499 ms gives 1.999, truncated to 1 s, and 1500 ms gives 2.0, or 2 s. Negative
    // times truncate toward zero, so -1400 ms gives -0.9, or 0 s.
    const double s = ms / 1000.0 + 0.5;
    // This keeps the cast within long long range; NaN and infinities read as 0.
    if (!(std::fabs(s) < 9e18))
        return 0;
    return static_cast<long long>(s);
}

}  // namespace

CursorRecordKind CursorKindOf(bool isMonitor, bool isKBfLong)
{
    // Monitor wins when both flags are set.
    if (isMonitor)
        return CursorRecordKind::Monitor;
    if (isKBfLong)
        return CursorRecordKind::KBfLong;
    return CursorRecordKind::Event;
}

float TimeUnderPointer(int showStart, int showEnd, int x, int clientWidth)
{
    // This guards the division by clientWidth below.
    if (clientWidth <= 0)
        return static_cast<float>(showStart);
    const double span = static_cast<double>(showEnd) - showStart;
    // The map is linear: showStart 0, showEnd 10000, x 300 and clientWidth 1200 give 2500 ms. x is
    // not clamped, so a pointer outside the client area reads outside the window.
    return static_cast<float>(showStart + span * x / clientWidth);
}

int RecordRowCount(CursorRecordKind kind, int samplesPerSecond, int recordSeconds)
{
    std::int64_t rows = 0;
    switch (kind) {
    case CursorRecordKind::Event:
        if (samplesPerSecond > 0 && recordSeconds > 0)
            rows = std::int64_t{samplesPerSecond} * recordSeconds;
        break;
    case CursorRecordKind::Monitor:
        if (recordSeconds > 0)
            rows = recordSeconds / 2;
        break;
    case CursorRecordKind::KBfLong:
        rows = kKBfWindowRows;
        break;
    }
    // The cap to kMaxSamples also keeps the narrowing cast within int range.
    return static_cast<int>(std::min<std::int64_t>(rows, kMaxSamples));
}

int RowUnderPointer(CursorRecordKind kind, float t, int showStart, int showEnd,
                    int samplesPerSecond, int rowCount)
{
    double position = 0.0;
    switch (kind) {
    case CursorRecordKind::Event:
        // Rows per second times the time in seconds: 500 sps at t = 1234 ms gives row position
        // 617.
        position = static_cast<double>(samplesPerSecond) * t / 1000.0;
        break;
    case CursorRecordKind::Monitor:
        // The time in seconds is divided by the seconds each monitor row covers.
        position = t / 1000.0 / kMonitorSecondsPerRow;
        break;
    case CursorRecordKind::KBfLong: {
        const double span = static_cast<double>(showEnd) - showStart;
        // A window with no span leaves position at 0, which is row 0.
        if (span > 0.0)
            position = (t - static_cast<double>(showStart)) * kKBfWindowRows / span;
        break;
    }
    }
    return NearestRowWithin(position, rowCount);
}

wxString CursorStatusText(CursorRecordKind kind, float t, int startHour, int startMinute,
                          int startSecond)
{
    switch (kind) {
    case CursorRecordKind::Monitor:
        // Monitor rows lie seconds apart, so the time shows as rounded whole seconds before the
        // clock time.
        return wxString::Format("t = %lld s / ", RoundedSeconds(t)) +
               CursorClockText(startHour, startMinute, startSecond, t);
    case CursorRecordKind::KBfLong:
        return "t = " + DecimalText(t, 1) + " ms / " +
               CursorClockText(startHour, startMinute, startSecond, t);
    case CursorRecordKind::Event:
        break;
    }
    // Event records show no clock part.
    return "t = " + DecimalText(t, 1) + " ms";
}

bool IsMarkSet(float mark)
{
    return mark != kUnset;
}

MarkPlacement PlaceMark(MarkState& marks, float t, int x)
{
    MarkPlacement result;
    if (!(t >= kFirstMarkableMs))
        return result;

    const bool moveFirst = marks.last == marks.mark2;
    float& mark = moveFirst ? marks.mark1 : marks.mark2;
    int& markX = moveFirst ? marks.mark1X : marks.mark2X;
    if (IsMarkSet(mark)) {
        result.hadOldLine = true;
        result.oldX = markX;
    }
    mark = t;
    markX = x;
    marks.last = t;

    if (marks.mark1 > marks.mark2) {
        std::swap(marks.mark1, marks.mark2);
        std::swap(marks.mark1X, marks.mark2X);
    }
    result.placed = true;
    result.bothSet = IsMarkSet(marks.mark1) && IsMarkSet(marks.mark2);
    return result;
}
