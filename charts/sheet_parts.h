// What the printable sheets share: text and pen set-up, the page brush, the
// channel count a sheet can lay out, curves drawn in their own channel's
// band, model names, and the guard that keeps a sheet from changing what the
// screen shows.
#pragma once

#include "state/types.h"

#include <wx/brush.h>
#include <wx/pen.h>
#include <wx/string.h>

#include <memory>

class GraphsFunctions;
class Languages;
class wxDC;

// The border every sheet's frame draws, and the room a text keeps from it
// and from any other line it must not cross.
constexpr int kSheetFrameLeft = 300, kSheetFrameTop = 100;
constexpr int kSheetFrameRight = 2000, kSheetFrameBottom = 2900;
constexpr int kSheetTextGap = 10;
// Where a text running to the right must end.
constexpr int kSheetLineEnd = kSheetFrameRight - kSheetTextGap;
// The criterion chart's point marker on every sheet.
constexpr int kSheetCriterionMarkerSize = 5;

void SheetText(int height, bool bold, bool italic);
// Keeps the italic state the frame left (the long-term sheets stay italic).
void SheetText(int height, bool bold);

// A text centred in a table column `width` wide from `left`, smaller where
// it would come nearer than half the text gap to either side; returns the x
// where it starts.
int SheetColumnText(GraphsFunctions& graphs, const wxString& text, int left, int width, int y,
                    wxDC& dc);

// White on paper, the background colour on screen.
wxBrush SheetPageBrush();
wxPen SheetPen(ColourIndex colour, int width);
wxPen SheetBlackPen(int width);

// The page, border and title block with the product description first.
void SheetFrame(GraphsFunctions& graphs, Languages& texts, const wxString& title, wxDC& dc);

// The channels a sheet lays out: m_SISNumCh when it is 1-7, else 0 (the
// sheet then draws its frame and header texts only).
int SheetChannelCount();
void SheetShowFirst(bool* shown, int channels);

// Full scales of the recorded peaks; entries past the record stay 1.
void SheetRecordScales(int* scales);
// Halved upwards, never below 1.
int SheetHalfScale(int scale);

// Each flagged channel c < channels drawn in its own band c of `channels`
// equal bands (time down when !horizontal), whatever channels before it
// are left out.
void SheetCurvesInOwnBands(GraphsFunctions& graphs, float (*samples)[kMaxChannels], int left,
                           int top, int width, int height, const bool* drawn, int channels,
                           int firstRow, int endRow, int* fullScales, bool horizontal, wxDC& dc);

// Instrument model of the serial number and equipment type; the text
// summary writes the third edition's model "Calvenor LQM1", the start view
// "Calvenor LMQ1".
wxString SheetModelName(int serialNumber, int equipmentType, bool summarySpelling);

// Trigger mode text of the record, "-" for a long record or an unknown mode.
wxString SheetTriggerModeText(Languages& texts);

// Velocity channels among the first `channels`, packed from the first row
// as {peak, frequency, axis}; the other rows get a peak of 0.
void SheetCriterionPoints(float points[kMaxChannels][3], int channels, const int* frequencies);

// The three axis markers of a criterion chart with their names under it.
void SheetAxisLegend(GraphsFunctions& graphs, Languages& texts, wxDC& dc);

// A box of table rows 50 units high: its frame, the title bars "Data
// summary" over the first row and "Peak values" over the row at peakBarTop,
// a line under every row and a divider at dividerX through the two rows
// under the first bar. Leaves the page brush and the line pen set.
struct SheetBoxPlace {
    int left, top, right, bottom;
    int peakBarTop;
    int dividerX;
    int lineWidth;
};
void SheetDataBox(GraphsFunctions& graphs, Languages& texts, const SheetBoxPlace& box, wxDC& dc);

// Holds what drawing a sheet may change behind the screen's back (the
// derived signal, the spectra, the channel ticks, the view and analysis
// state) and puts it back when the sheet is done.
class SheetStateGuard {
public:
    SheetStateGuard();
    ~SheetStateGuard();
    SheetStateGuard(const SheetStateGuard&) = delete;
    SheetStateGuard& operator=(const SheetStateGuard&) = delete;

private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
};

// The spectrum of the whole record into the spectrum stores, as a full load
// leaves it (a frequency-analysis window may have replaced it since). Call
// under a SheetStateGuard.
void SheetWholeRecordSpectrum();
