// Zoom arithmetic of the canvas: the shown time window of the time views and
// the user scale and scroll range of the sheet views. Plain values in, plain
// values out.
#pragma once

#include "charts/page_units.h"

// Shown time window, ms from the record start.
struct TimeWindow {
    int start = 0;
    int end = 0;
};

// No zoom makes a time window shorter than this (ms).
constexpr int kShortestWindowMs = 100;

// Pixels per scroll unit of the canvas.
constexpr int kPixelsPerScrollUnit = 10;

// Record length in ms (recordSeconds x 1000), never negative.
int RecordLengthMs(int recordSeconds);

// The whole record; a long-term KBf record up to its next whole 30-s block.
TimeWindow FitTimeWindow(int recordSeconds, bool kbfLong);

// The span between the marks (whole ms), at least 100 ms, within the record.
// False, window untouched, while either mark is unset (negative).
bool AreaTimeWindow(float mark1, float mark2, int recordMs, TimeWindow& window);

// Half the span from the same start; unchanged when that would be shorter
// than 100 ms.
TimeWindow ZoomInTimeWindow(TimeWindow window);

// Twice the span from the same start, moved back to end at the record's end
// when it would pass it (never starting before 0).
TimeWindow ZoomOutTimeWindow(TimeWindow window, int recordMs);

// User scale and scroll bars of a sheet view.
struct SheetZoom {
    float scale = 0.0f;
    int unitsX = 0;   // horizontal scroll units (0: no horizontal scrolling)
    int unitsY = 0;
};

// The page width fills clientWidth. A window with no width keeps the
// previous scale, so the sheet never collapses to a zero scale.
SheetZoom FitSheet(int clientWidth, float previousScale);
// A view `viewHeight` page units high: the page width fills clientWidth
// unless the view would then reach below clientHeight, when its height
// fills clientHeight instead. It scrolls over its own height.
SheetZoom FitView(int clientWidth, int clientHeight, int viewHeight, float previousScale);
SheetZoom ZoomInSheet(float scale);
SheetZoom ZoomOutSheet(float scale);
