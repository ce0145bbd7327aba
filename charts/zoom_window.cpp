/*
 * Turns record lengths, mark pairs and zoom steps into millisecond windows, and client sizes into
 * a sheet scale with scroll extents. Time arithmetic runs in 64 bits and is clamped back to int at
 * the end. Sheet scales become scroll units through ScrollUnits, which keeps units times pixels
 * per unit inside an int.
 */
#include "charts/zoom_window.h"

#include "recording/kbf_blocks.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr double kSheetZoomStep = 1.5;

int ClampToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// Scroll units covering pageUnits at the scale; the toolkit multiplies them
// by the pixels per unit, which must still fit an int.
int ScrollUnits(float scale, int pageUnits)
{
    const double units = static_cast<double>(scale * pageUnits / kPixelsPerScrollUnit);
    // Zero, negative and NaN results all give 0 units.
    if (!(units > 0.0))
        return 0;
    const double largest = static_cast<double>(INT_MAX / kPixelsPerScrollUnit);
    return units >= largest ? static_cast<int>(largest) : static_cast<int>(units);
}

SheetZoom ScrollingSheet(float scale)
{
    SheetZoom zoom;
    zoom.scale = scale;
    zoom.unitsX = ScrollUnits(scale, kPageWidth);
    zoom.unitsY = ScrollUnits(scale, kPageHeight);
    return zoom;
}

}  // namespace

int RecordLengthMs(int recordSeconds)
{
    // Negative seconds count as 0; 3,000,000 s would be 3e9 ms and is clamped to INT_MAX.
    return ClampToInt(std::max<std::int64_t>(recordSeconds, 0) * 1000);
}

TimeWindow FitTimeWindow(int recordSeconds, bool kbfLong)
{
    TimeWindow window;
    if (kbfLong) {
        // KBf-long records end at WholeRecordMs, computed in 64 bits and clamped; the start keeps
        // TimeWindow's initial value.
        window.end = ClampToInt(WholeRecordMs(recordSeconds));
    } else {
        window.end = RecordLengthMs(recordSeconds);
    }
    return window;
}

bool AreaTimeWindow(float mark1, float mark2, int recordMs, TimeWindow& window)
{
    // Marks are placed at 0.5 ms or later; an unset one is -1.
    if (!(mark1 >= 0.0f) || !(mark2 >= 0.0f))
        return false;
    const double largest = static_cast<double>(INT_MAX);
    std::int64_t start = static_cast<std::int64_t>(std::min<double>(mark1, largest));
    std::int64_t end = static_cast<std::int64_t>(std::min<double>(mark2, largest));
    // A window shorter than kShortestWindowMs, reversed marks included, is widened from the start.
    if (end - start < kShortestWindowMs)
        end = start + kShortestWindowMs;
    // A window past the record's end is pinned to end there, with its start moved back by the
    // shortest span but not below 0.
    if (end > recordMs) {
        end = recordMs;
        start = std::max<std::int64_t>(std::int64_t{recordMs} - kShortestWindowMs, 0);
    }
    window.start = ClampToInt(start);
    window.end = ClampToInt(end);
    return true;
}

TimeWindow ZoomInTimeWindow(TimeWindow window)
{
    const std::int64_t half = (std::int64_t{window.end} - window.start) / 2;
    // Stops halving once half the span would be under kShortestWindowMs.
    if (half < kShortestWindowMs)
        return window;
    window.end = ClampToInt(window.start + half);
    return window;
}

TimeWindow ZoomOutTimeWindow(TimeWindow window, int recordMs)
{
    const std::int64_t span = std::int64_t{window.end} - window.start;
    if (span <= 0)
        return window;
    std::int64_t start = window.start;
    std::int64_t end = start + 2 * span;
    // Example: window 200 to 700 doubles to end at 1200; in a 1000 ms record it becomes 0 to 1000.
    if (end > recordMs) {
        end = recordMs;
        start = std::max<std::int64_t>(end - 2 * span, 0);
    }
    window.start = ClampToInt(start);
    window.end = ClampToInt(end);
    return window;
}

SheetZoom FitSheet(int clientWidth, float previousScale)
{
    SheetZoom zoom;
    // A width of zero or below keeps the previous scale; only vertical scroll units are computed.
    zoom.scale = clientWidth > 0 ? static_cast<float>(clientWidth) / kPageWidth : previousScale;
    zoom.unitsY = ScrollUnits(zoom.scale, kPageHeight);
    return zoom;
}

SheetZoom FitView(int clientWidth, int clientHeight, int viewHeight, float previousScale)
{
    SheetZoom zoom = FitSheet(clientWidth, previousScale);
    if (clientHeight > 0 && viewHeight > 0)
        zoom.scale = std::min(zoom.scale, static_cast<float>(clientHeight) / viewHeight);
    zoom.unitsY = ScrollUnits(zoom.scale, viewHeight);
    return zoom;
}

SheetZoom ZoomInSheet(float scale)
{
    // Each step multiplies by 1.5, so 1.0 becomes 1.5, and zooming out divides it back to 1.0.
    return ScrollingSheet(static_cast<float>(scale * kSheetZoomStep));
}

SheetZoom ZoomOutSheet(float scale)
{
    return ScrollingSheet(static_cast<float>(scale / kSheetZoomStep));
}
