// Record start view: the header table of the loaded record and one band per
// channel with its trace and its results, sized to the canvas window.
#include "charts/graphs_functions.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/kit_colours.h"
#include "charts/my_canvas.h"
#include "charts/sheet_parts.h"
#include "charts/time_cursor.h"
#include "charts/zoom_window.h"
#include "recording/decimal_text.h"
#include "recording/functions.h"
#include "recording/record_layout.h"
#include "state/globals.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// Top of the first channel band in page units; every band, title and result line is measured down
// from here.
constexpr int kChannelAreaTop = 350;
constexpr int kTraceLeft = 10;
constexpr int kResultColumnWidth = 420;
// Subtracted from the client width, after dividing it by the scale, to leave the width of the
// trace area.
constexpr int kWidthTakenBySides = 470;
// Subtracted from the scaled client height to leave the height shared by all bands.
constexpr int kHeightTakenByHeader = 370;
// Cap on the bold channel-title height, however tall a band gets.
constexpr int kLargestChannelTextHeight = 30;


// Room left between a text and the next column's border or label.
constexpr int kBorderGap = 10;

// A value goes to its place, or one blank (of the label's font) right of a
// label that reaches past that place.
int ValueX(GraphsFunctions& graphs, int labelEnd, int valueX, wxDC& dc)
{
    // Example: a label ending at 400 with a value place of 350 and a 10-unit blank gives max(350,
    // 410) = 410.
    return std::max(valueX, labelEnd + graphs.TextWidth(" ", dc));
}

// True for KBf-long and monitor records: their date row shows a start and an end, pretrigger shows
// "-", and peak times are left out.
bool HasTimeSpan()
{
    return m_SISIsKBfLong || m_SISIsMonitor;
}

// A time in ms as " (12.5 ms)": always with a decimal point.
wxString MillisecondsText(float milliseconds)
{
    return " (" + DecimalText(milliseconds, 1) + " ms)";
}

// Rows of samples a product of two header fields asks for, kept inside an int.
int RowCount(std::int64_t rows)
{
    // The product is taken in 64 bits before clamping, so 10 s at 1024 sps gives 10240 and a
    // negative product gives 0.
    return static_cast<int>(std::clamp<std::int64_t>(rows, 0, INT_MAX));
}

// Uses the global canvas's client size when there is one, otherwise the size of the drawing
// context itself.
wxSize CanvasClientSize(wxDC& dc)
{
    if (canvas != nullptr)
        return canvas->GetClientSize();
    return dc.GetSize();
}

// All three fields are in page units; callers only use an area whose width, height and channel
// count are all above zero, so the divisions below never divide by zero.
struct ChannelArea {
    int width;      // W: the trace area
    int height;     // H: all bands together
    int channels;   // N
};

// Example: height 600 and 3 channels put channel 1's band at 350 + 600 * 1 / 3 = 550.
int BandTop(const ChannelArea& area, int channel)
{
    return kChannelAreaTop + area.height * channel / area.channels;
}

// A tenth of one band; with height 600 and 3 channels this is 20.
int FirstLineOffset(const ChannelArea& area)
{
    return area.height / (area.channels * 10);
}

int LineY(const ChannelArea& area, int channel, int line)
{
    return BandTop(area, channel) + FirstLineOffset(area) + (area.height * line / area.channels) / 10;
}

void DrawHeaderFrame(GraphsFunctions& graphs, wxDC& dc)
{
    // The transparent pen keeps the background fill from getting an outline.
    dc.SetPen(wxPen(*wxBLACK, 8, wxPENSTYLE_TRANSPARENT));
    dc.SetBrush(wxBrush(ColourOr(m_Conf_Colors[COLOUR_BACKGROUND], *wxWHITE), wxBRUSHSTYLE_SOLID));
    graphs.Rectangle(0, 0, kPageWidth, kPageHeight, dc);

    dc.SetPen(wxPen(*wxBLACK, 5, wxPENSTYLE_SOLID));
    dc.DrawLine(0, 2, kPageWidth, 2);
    dc.DrawLine(0, 100, kPageWidth, 100);
    dc.DrawLine(350, 0, 350, 100);
    dc.DrawLine(1500, 0, 1500, 100);

    // The logo is picked by the edition derived from the serial number and drawn with its mask
    // only if the bitmap loaded.
    const wxBitmap& logo = m_Logo[EditionOfSerial(m_SISSerialNum)];
    if (logo.IsOk())
        dc.DrawBitmap(logo, 50, 16, true);
}

// The order here must match both kHeaderPlaces and the HeaderLabel switch; kHeaderRows sizes the
// arrays indexed by row.
enum HeaderRow {
    kRowModel,
    kRowSerial,
    kRowCalibration,
    kRowRate,
    kRowFile,
    kRowDateTime,
    kRowNote1,
    kRowNote2,
    kRowNote3,
    kRowTrigger,
    kRowRecordTime,
    kRowPretrigger,
    kHeaderRows
};

struct HeaderPlace {
    int labelX;
    int y;
    int valueX;
    int right;   // the next column's label or the page's edge
};

// Entries follow the HeaderRow order; each value is cut at right minus kBorderGap.
const HeaderPlace kHeaderPlaces[kHeaderRows] = {
    {30, 130, 350, 700},    {30, 180, 350, 700},    {30, 230, 350, 700},
    {30, 280, 350, 700},    {1600, 35, 1700, 2100}, {700, 130, 900, 1500},
    {700, 180, 900, 1500},  {700, 230, 900, 1500},  {700, 280, 900, 1500},
    {1500, 130, 1750, 2100}, {1500, 180, 1750, 2100}, {1500, 230, 1750, 2100},
};

// Pretrigger falls to the default case; the serial label gets no colon appended.
wxString HeaderLabel(Languages& texts, int row)
{
    switch (row) {
    case kRowModel: return texts.GetString(kIdModel) + ":";
    case kRowSerial: return texts.GetString(kIdSerialNumber);
    case kRowCalibration: return texts.GetString(kIdCalibrationDate) + ":";
    case kRowRate: return texts.GetString(kIdSamplingRate) + ":";
    case kRowFile: return texts.GetString(kIdFileMenu) + ":";
    case kRowDateTime: return texts.GetString(kIdDate) + " / " + texts.GetString(kIdTime) + ":";
    case kRowNote1: return texts.GetString(kIdNote) + " 1:";
    case kRowNote2: return texts.GetString(kIdNote) + " 2:";
    case kRowNote3: return texts.GetString(kIdNote) + " 3:";
    case kRowTrigger: return texts.GetString(kIdTriggerMode) + ":";
    case kRowRecordTime: return texts.GetString(kIdRecordTime) + ":";
    default: return texts.GetString(kIdPretrigger) + ":";
    }
}

// Draws the labels; gives the x of each row's value.
void DrawHeaderLabels(GraphsFunctions& graphs, Languages& texts, int* valueX, wxDC& dc)
{
    graphs.SetTextStyle(50, true, false);
    graphs.CenterText(texts.GetString(kIdRecordSummary), 900, 45, dc);

    graphs.SetTextStyle(35, true, false);
    for (int row = 0; row < kHeaderRows; ++row) {
        const HeaderPlace& place = kHeaderPlaces[row];
        // PutTextWithin gives the x where the label ended, which decides how far right the row's
        // value must start.
        const int end = graphs.PutTextWithin(HeaderLabel(texts, row), place.labelX, place.y,
                                      place.right - kBorderGap, dc);
        valueX[row] = ValueX(graphs, end, place.valueX, dc);
    }
}

void DrawHeaderValues(GraphsFunctions& graphs, Languages& texts, Functions& functions,
                      const int* valueX, wxDC& dc)
{
    // Takes an explicit y so the date and time row can carry two stacked lines.
    const auto put = [&](int row, const wxString& value, int y) {
        graphs.PutTextWithin(value, valueX[row], y, kHeaderPlaces[row].right - kBorderGap, dc);
    };
    const auto putRow = [&](int row, const wxString& value) { put(row, value, kHeaderPlaces[row].y); };

    graphs.SetTextStyle(35, false, false);
    putRow(kRowModel, SheetModelName(m_SISSerialNum, m_SISTypeEquip, false));
    // Serial is zero-padded to at least four digits.
    putRow(kRowSerial, wxString::Format("%04d", m_SISSerialNum));
    putRow(kRowCalibration, functions.GetFormatedDate(m_SISCalDay, m_SISCalMonth, m_SISCalYear));
    putRow(kRowRate, wxString::Format("%d sps", m_SISsps));
    putRow(kRowFile, m_FileName);

    const wxString start = functions.GetFormatedTime(m_SISHour, m_SISMin, m_SISSec);
    // Time-span records put two smaller lines into the date and time row, the start time with its
    // date at y 125 and the end time at y 150; the 35 style is restored afterwards.
    if (HasTimeSpan()) {
        graphs.SetTextStyle(30, false, false);
        put(kRowDateTime, start + " (" + functions.GetFormatedDate(m_SISDay, m_SISMonth, m_SISYear) + ")",
            125);
        put(kRowDateTime,
            functions.GetEndTime(m_SISHour, m_SISMin, m_SISSec, m_SISDay, m_SISMonth, m_SISYear,
                                 m_SISTime, true),
            150);
        graphs.SetTextStyle(35, false, false);
    } else {
        putRow(kRowDateTime, start);
    }

    putRow(kRowNote1, m_SISNote1);
    putRow(kRowNote2, m_SISNote2);
    // The third note row shows m_SISNotePost.
    putRow(kRowNote3, m_SISNotePost);
    putRow(kRowTrigger, SheetTriggerModeText(texts));
    putRow(kRowRecordTime, wxString::Format("%d s", m_SISTime));
    putRow(kRowPretrigger, HasTimeSpan() ? wxString("-") : wxString::Format("%d ms", m_SISPreTrg));
}

void DrawTraces(GraphsFunctions& graphs, const ChannelArea& area, int* fullScales, wxDC& dc)
{
    // Only the first area.channels entries are flagged, which shows every recorded channel up to
    // the cap.
    bool shown[kMaxChannels];
    for (int i = 0; i < kMaxChannels; ++i)
        shown[i] = i < area.channels;

    // The trace area gets 10 divisions; the results column beside it gets the same bands but no
    // divisions.
    graphs.PrintBackScale(kTraceLeft, kChannelAreaTop, area.width, area.height, 10, area.channels,
                          false, false, dc);
    graphs.PrintBackScale(area.width + kTraceLeft, kChannelAreaTop, kResultColumnWidth, area.height,
                          0, area.channels, false, false, dc);

    // Whole event length in rows, e.g. 10 s at 1024 sps is 10240 rows.
    const int eventRows = RowCount(std::int64_t{m_SISTime} * m_SISsps);
    int endRow = eventRows;
    int shift = 0;
    // Monitor records hold one row per kMonitorSecondsPerRow and are shifted down half a band;
    // KBf-long records draw a fixed kKBfWindowRows.
    if (m_SISIsMonitor) {
        endRow = m_SISTime / kMonitorSecondsPerRow;
        shift = area.height / area.channels / 2;
    } else if (m_SISIsKBfLong) {
        endRow = kKBfWindowRows;
    }
    dc.SetPen(wxPen(ColourOr(m_Conf_Colors[COLOUR_LINE1], *wxBLUE), 1, wxPENSTYLE_SOLID));
    graphs.PrintWaveForm(m_Trans, kTraceLeft, kChannelAreaTop + shift, area.width, area.height, shown,
                         area.channels, 0, endRow, fullScales, true, dc);

    // The curves are drawn over eventRows from row 0 without the monitor shift.
    if (m_SISIsKBfShort) {
        // Each KBf(t) curve lies over its own channel's trace, on that scale.
        for (int i = 0; i < record_layout::kKBfAxes; ++i)
            fullScales[i + record_layout::kKBfCurveOffset] = fullScales[i];
        // Only indices 3 to 5, the fourth to sixth columns, are flagged for the curve pass.
        bool kbfShown[kMaxChannels] = {false, false, false, true, true, true, false};
        dc.SetPen(wxPen(ColourOr(m_Conf_Colors[COLOUR_LINE4], *wxRED), 1, wxPENSTYLE_SOLID));
        graphs.PrintWaveForm(m_Trans, kTraceLeft, kChannelAreaTop, area.width, area.height, kbfShown,
                             record_layout::kKBfAxesWithCurves, 0, eventRows, fullScales, true, dc);
    }
}

wxString TriggerLevelLine(Languages& texts, Functions& functions, int channel)
{
    wxString line = texts.GetString(kIdTriggerLevel) + ": ";
    // The level is shown only for a channel whose trigger was used and never for KBf-long records;
    // otherwise the line ends in "-".
    if (m_SISIsTrgUsed[channel] && !m_SISIsKBfLong)
        return line + functions.GetFormatValue(m_SISTrgLevel[channel], channel, true, true);
    return line + " -";
}

void DrawChannelColumn(GraphsFunctions& graphs, Languages& texts, Functions& functions,
                       const ChannelArea& area, wxDC& dc)
{
    // Example: height 600 and 3 channels give a 200 band, title height min(40, 30) = 30 and line
    // height min(30, 20) = 20.
    const int band = area.height / area.channels;
    const int height = std::min(band / 5, kLargestChannelTextHeight);
    // The lines stand a tenth of a band apart: no higher than that, or each
    // runs into the next one.
    const int lineHeight = std::min(height, band / 10);
    const int titleX = area.width + 20;
    const int x = area.width + 40;
    // Results stop kBorderGap short of the results column's right border.
    const int right = area.width + kTraceLeft + kResultColumnWidth - kBorderGap;
    const auto put = [&](const wxString& text, int y) { graphs.PutTextWithin(text, x, y, right, dc); };

    graphs.SetTextStyle(height, true, false);
    for (int i = 0; i < area.channels; ++i)
        graphs.PutText(texts.GetString(kIdChannel) + wxString::Format(" %d:  ", i + 1), titleX,
                       BandTop(area, i) + FirstLineOffset(area), dc);

    const bool eventLike = !HasTimeSpan();
    graphs.SetTextStyle(lineHeight, false, false);
    for (int i = 0; i < area.channels; ++i) {
        put(functions.GetTransducerName(i, true), LineY(area, i, 2));
        if (m_SISTransAxis[i] != AXIS_AIR_WAVE)
            put(functions.GetAxisName(i), LineY(area, i, 3));
        put(TriggerLevelLine(texts, functions, i), LineY(area, i, 4));
        // Only velocity transducers show the test line; a passed test reads the text id one above
        // kIdTestFault.
        if (IsVelocityTransducer(m_SISTransType[i]))
            put(texts.GetString(kIdTransducerTest) + ": " +
                    texts.GetString(kIdTestFault + (m_SISGeoTest[i] ? 1 : 0)),
                LineY(area, i, 5));

        wxString peak = texts.GetString(kIdPeak) + ": " +
                        functions.GetFormatValue(m_SISPeak[i], i, true, true);
        // Peak time is added only for records without a time span.
        if (eventLike)
            peak += MillisecondsText(m_SISPkTime[i]);
        put(peak, LineY(area, i, 6));

        put(texts.GetString(kIdFrequency) + ": " + wxString::Format("%3d Hz", functions.GetFrequency(i)),
            LineY(area, i, 7));

        const int kbfChannel = i + record_layout::kKBfCurveOffset;
        // The KBf peak line appears only for KBf records and only while the matching curve column
        // lies inside kMaxChannels.
        if ((m_SISIsKBfShort || m_SISIsKBfLong) && kbfChannel < kMaxChannels)
            put(texts.GetString(kIdPeak) + " KBf(t): " +
                    functions.GetFormatValue(m_SISPeak[kbfChannel], kbfChannel, true, true),
                LineY(area, i, 8));
    }
}

void DrawStartVectorSums(GraphsFunctions& graphs, Languages& texts, Functions& functions, wxDC& dc)
{
    // Both sums take the decimals, unit and over-range flag of channel 2.
    constexpr int kSumChannel = 1;
    constexpr int kSumLeft = 1500, kSumValueX = 1750, kSumHeight = 30;
    constexpr int kSumRight = kPageWidth - kBorderGap;
    const struct {
        float sum;
        float time;
        const char* number;
        int y;
    } sums[] = {{m_SISVSum1, m_SISVtime1, " 1:", 280}, {m_SISVSum2, m_SISVtime2, " 2:", 310}};

    // Label and value share the row: where they do not both fit, both
    // shrink alike rather than the value alone.
    wxString labels[2];
    wxString values[2];
    int height = kSumHeight;
    for (int i = 0; i < 2; ++i) {
        // Zero, negative and NaN sums are skipped and their rows stay empty.
        if (!(sums[i].sum > 0))
            continue;
        labels[i] = texts.GetString(kIdVectorSumBlock) + sums[i].number;
        values[i] = functions.GetFormatValue(sums[i].sum, kSumChannel, true, true) +
                    MillisecondsText(sums[i].time);
        graphs.SetTextStyle(kSumHeight, true, false);
        const int label = graphs.TextWidth(labels[i], dc) + graphs.TextWidth(" ", dc);
        graphs.SetTextStyle(kSumHeight, false, false);
        const int value = graphs.TextWidth(values[i], dc);
        // Example: a 300-wide label reaches 1800, past the 1750 value place, so with a 400-wide
        // value it needs 700; with 590 units of room the height drops to 30 * 590 / 700 = 25.
        const int needed = std::max(kSumLeft + label, kSumValueX) - kSumLeft + value;
        if (needed > kSumRight - kSumLeft)
            height = std::min(height, static_cast<int>(std::int64_t{kSumHeight} *
                                                       (kSumRight - kSumLeft) / needed));
    }

    for (int i = 0; i < 2; ++i) {
        // Rows left empty by the first loop are skipped.
        if (labels[i].empty())
            continue;
        graphs.SetTextStyle(height, true, false);
        const int end = graphs.PutTextWithin(labels[i], kSumLeft, sums[i].y, kSumRight, dc);
        const int valueX = ValueX(graphs, end, kSumValueX, dc);
        graphs.SetTextStyle(height, false, false);
        graphs.PutTextWithin(values[i], valueX, sums[i].y, kSumRight, dc);
    }
    // Leaves the regular 30-unit style set for whatever draws next.
    graphs.SetTextStyle(kSumHeight, false, false);
}

}  // namespace

// Draws the header first, then the bands only when they fit, then the vector sums, which always go
// in the header area.
void GraphsFunctions::ShowSummaryStart(wxDC& dc)
{
    Languages texts;
    Functions functions;

    DrawHeaderFrame(*this, dc);
    int valueX[kHeaderRows];
    DrawHeaderLabels(*this, texts, valueX, dc);
    DrawHeaderValues(*this, texts, functions, valueX, dc);

    // A scale of zero or below is treated as 1 so the client size can be divided by it.
    const float scale = m_Scale > 0.0f ? m_Scale : 1.0f;
    const wxSize client = CanvasClientSize(dc);
    ChannelArea area;
    // Example: a client 1400 wide at scale 0.5 is 2800 page units, leaving 2800 - 470 = 2330 for
    // traces.
    area.width = static_cast<int>(client.GetWidth() / scale) - kWidthTakenBySides;
    area.height = static_cast<int>(client.GetHeight() / scale) - kHeightTakenByHeader;
    area.channels = std::min(m_SISNumCh, kMaxChannels);

    // Without channels or without room for them only the header is shown.
    if (area.channels > 0 && area.width > 0 && area.height > 0) {
        int fullScales[kMaxChannels];
        // Every full scale starts at 1 before GetSISScale fills them from the peaks.
        std::fill(fullScales, fullScales + kMaxChannels, 1);
        functions.GetSISScale(m_SISPeak, fullScales, m_SISNumDecimals);
        DrawTraces(*this, area, fullScales, dc);
        DrawChannelColumn(*this, texts, functions, area, dc);
    }

    DrawStartVectorSums(*this, texts, functions, dc);
}
