// Moving the shown time window of the time views by the panel's four
// navigation buttons: the span stays, the window moves by half of it.
#pragma once

#include "charts/zoom_window.h"

enum class TimeStep { Start, Rewind, Forward, End };

// Moves window within a record of recordMs. False, window untouched, when
// the step does not apply: forward and rewind with the whole record shown.
// A window longer than the record (a long-term KBf record shows whole
// 30-s blocks) never starts before 0.
bool MoveTimeWindow(TimeStep step, int recordMs, TimeWindow& window);
