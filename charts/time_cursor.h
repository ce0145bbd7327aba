// What the mouse means in the time views: the time and sample row under the
// pointer, the status-bar text, and which measurement mark a click moves.
// Plain arithmetic over values the caller passes in; nothing is drawn here.
#pragma once

#include "state/types.h"

#include <wx/string.h>

// A left click below this time (ms) places no mark.
constexpr float kFirstMarkableMs = 0.5f;

// A mark time or stored cursor x of -1 means "none".
constexpr float kUnset = -1.0f;

// How the pointer's time maps to a row of the sample store.
enum class CursorRecordKind {
    Event,     // event and KBf-short records: m_SISsps rows per second
    Monitor,   // one row every 2 s
    KBfLong,   // the loaded window spread over the shown span
};

CursorRecordKind CursorKindOf(bool isMonitor, bool isKBfLong);

// Time in ms under logical x, the shown window spanning clientWidth pixels.
// A window with no width reads as its start.
float TimeUnderPointer(int showStart, int showEnd, int x, int clientWidth);

// Rows of the sample store that hold the loaded record: m_SISsps x m_SISTime
// for event records, one per 2 s for monitor records, the whole window for
// long-term KBf records; never more than the store holds.
int RecordRowCount(CursorRecordKind kind, int samplesPerSecond, int recordSeconds);

// The row whose values the read-out shows at time t, within
// 0 .. rowCount - 1; -1 when the record has no rows.
int RowUnderPointer(CursorRecordKind kind, float t, int showStart, int showEnd,
                    int samplesPerSecond, int rowCount);

// Status-bar field 1 for time t; the clock time is the record start plus the
// whole seconds of t, carried past midnight.
wxString CursorStatusText(CursorRecordKind kind, float t, int startHour, int startMinute,
                          int startSecond);

// The two measurement marks, always ordered mark1 <= mark2 after a
// placement (an unset mark counts as the smaller).
struct MarkState {
    float mark1 = kUnset;
    float mark2 = kUnset;
    float last = kUnset;   // time of the mark placed last
    int mark1X = 0;        // x of each mark's line
    int mark2X = 0;
};

bool IsMarkSet(float mark);

// What one placement changed on the screen.
struct MarkPlacement {
    bool placed = false;
    bool hadOldLine = false;   // the moved mark had a line at oldX
    int oldX = 0;
    bool bothSet = false;      // zoom to area may be offered
};

// A left click at time t, logical x: moves the mark other than the one placed
// last (the first click after a reset moves mark 1), then orders the pair.
// A time below kFirstMarkableMs changes nothing.
MarkPlacement PlaceMark(MarkState& marks, float t, int x);
