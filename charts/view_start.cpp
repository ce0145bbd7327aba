// Record start view: the header table of the loaded record and one band per
// channel with its trace and its results, sized to the canvas window.
#include "charts/graphs_functions.h"

#include "catalogue/languages.h"
#include "charts/my_canvas.h"
#include "charts/sheet_parts.h"
#include "recording/decimal_text.h"
#include "recording/functions.h"
#include "recording/state/globals.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr int kPageWidth = 2100;
constexpr int kPageHeight = 2970;
constexpr int kChannelAreaTop = 350;
constexpr int kTraceLeft = 10;
constexpr int kResultColumnWidth = 420;
constexpr int kWidthTakenBySides = 470;
constexpr int kHeightTakenByHeader = 370;
constexpr int kLargestChannelTextHeight = 30;
// One row every 2 s in a monitor record.
constexpr int kMonitorSecondsPerRow = 2;
// The loaded window of a long-term KBf record.
constexpr int kKBfLongWindowRows = 8192;

enum TextId {
    kIdDate = 17,
    kIdTime = 18,
    kIdNote = 19,
    kIdChannel = 21,
    kIdFrequency = 33,
    kIdPeak = 37,
    kIdFile = 50,
    kIdSerialNumber = 180,
    kIdModel = 221,
    kIdSamplingRate = 222,
    kIdCalibrationDate = 223,
    kIdTriggerMode = 227,
    kIdRecordTime = 228,
    kIdPretrigger = 229,
    kIdTriggerLevel = 230,
    kIdTransducerTest = 231,
    kIdTestFault = 236,
    kIdVectorSum = 238,
    kIdRecordSummary = 239,
};

wxColour ColourOr(const wxColour& colour, const wxColour& fallback)
{
    return colour.IsOk() ? colour : fallback;
}

void SetTextAttributes(bool bold, int height)
{
    m_TxtBold = bold;
    m_TxtItalic = false;
    m_TxtHeight = height;
}

bool HasTimeSpan()
{
    return m_SISIsKBfLong || m_SISIsMonitor;
}

// A time in ms as " (12.5 ms)": always with a decimal point.
wxString MillisecondsText(float milliseconds)
{
    return " (" + DecimalText(milliseconds, 1) + " ms)";
}

bool IsGeophone(int transducerType)
{
    const int code = transducerType > 99 ? transducerType - TRANS_IMPERIAL_OFFSET : transducerType;
    return code == TRANS_GEOPHONE_8HZ || code == TRANS_GEOPHONE_4_5HZ;
}

// Rows of samples a product of two header fields asks for, kept inside an int.
int RowCount(std::int64_t rows)
{
    return static_cast<int>(std::clamp<std::int64_t>(rows, 0, INT_MAX));
}

wxSize CanvasClientSize(wxDC& dc)
{
    if (canvas != nullptr)
        return canvas->GetClientSize();
    return dc.GetSize();
}

struct ChannelArea {
    int width;      // W: the trace area
    int height;     // H: all bands together
    int channels;   // N
};

int BandTop(const ChannelArea& area, int channel)
{
    return kChannelAreaTop + area.height * channel / area.channels;
}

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
    dc.SetPen(wxPen(*wxBLACK, 8, wxPENSTYLE_TRANSPARENT));
    dc.SetBrush(wxBrush(ColourOr(m_Conf_Colors[COLOUR_BACKGROUND], *wxWHITE), wxBRUSHSTYLE_SOLID));
    graphs.Rectangle(0, 0, kPageWidth, kPageHeight, dc);

    dc.SetPen(wxPen(*wxBLACK, 5, wxPENSTYLE_SOLID));
    dc.DrawLine(0, 2, kPageWidth, 2);
    dc.DrawLine(0, 100, kPageWidth, 100);
    dc.DrawLine(350, 0, 350, 100);
    dc.DrawLine(1500, 0, 1500, 100);

    const wxBitmap& logo = m_Logo[EditionOfSerial(m_SISSerialNum)];
    if (logo.IsOk())
        dc.DrawBitmap(logo, 50, 16, true);
}

void DrawHeaderLabels(GraphsFunctions& graphs, Languages& texts, wxDC& dc)
{
    SetTextAttributes(true, 50);
    graphs.CenterText(texts.GetString(kIdRecordSummary), 900, 45, dc);

    SetTextAttributes(true, 35);
    graphs.PutText(texts.GetString(kIdModel) + ":", 30, 130, dc);
    graphs.PutText(texts.GetString(kIdSerialNumber), 30, 180, dc);
    graphs.PutText(texts.GetString(kIdCalibrationDate) + ":", 30, 230, dc);
    graphs.PutText(texts.GetString(kIdSamplingRate) + ":", 30, 280, dc);
    graphs.PutText(texts.GetString(kIdFile) + ":", 1600, 35, dc);
    graphs.PutText(texts.GetString(kIdDate) + " / " + texts.GetString(kIdTime) + ":", 700, 130, dc);
    graphs.PutText(texts.GetString(kIdNote) + " 1:", 700, 180, dc);
    graphs.PutText(texts.GetString(kIdNote) + " 2:", 700, 230, dc);
    graphs.PutText(texts.GetString(kIdNote) + " 3:", 700, 280, dc);
    graphs.PutText(texts.GetString(kIdTriggerMode) + ":", 1500, 130, dc);
    graphs.PutText(texts.GetString(kIdRecordTime) + ":", 1500, 180, dc);
    graphs.PutText(texts.GetString(kIdPretrigger) + ":", 1500, 230, dc);
}

void DrawHeaderValues(GraphsFunctions& graphs, Languages& texts, Functions& functions, wxDC& dc)
{
    SetTextAttributes(false, 35);
    graphs.PutText(SheetModelName(m_SISSerialNum, m_SISTypeEquip, false), 350, 130, dc);
    graphs.PutText(wxString::Format("%04d", m_SISSerialNum), 350, 180, dc);
    graphs.PutText(functions.GetFormatedDate(m_SISCalDay, m_SISCalMonth, m_SISCalYear), 350, 230, dc);
    graphs.PutText(wxString::Format("%d sps", m_SISsps), 350, 280, dc);
    graphs.PutText(m_FileName, 1700, 35, dc);

    const wxString start = functions.GetFormatedTime(m_SISHour, m_SISMin, m_SISSec);
    if (HasTimeSpan()) {
        SetTextAttributes(false, 30);
        graphs.PutText(start + " (" + functions.GetFormatedDate(m_SISDay, m_SISMonth, m_SISYear) + ")",
                       900, 125, dc);
        graphs.PutText(functions.GetEndTime(m_SISHour, m_SISMin, m_SISSec, m_SISDay, m_SISMonth,
                                            m_SISYear, m_SISTime, true),
                       900, 150, dc);
        SetTextAttributes(false, 35);
    } else {
        graphs.PutText(start, 900, 130, dc);
    }

    graphs.PutText(m_SISNote1, 900, 180, dc);
    graphs.PutText(m_SISNote2, 900, 230, dc);
    graphs.PutText(m_SISNotePost, 900, 280, dc);
    graphs.PutText(SheetTriggerModeText(texts), 1750, 130, dc);
    graphs.PutText(wxString::Format("%d s", m_SISTime), 1750, 180, dc);
    graphs.PutText(HasTimeSpan() ? wxString("-") : wxString::Format("%d ms", m_SISPreTrg), 1750,
                   230, dc);
}

void DrawTraces(GraphsFunctions& graphs, const ChannelArea& area, int* fullScales, wxDC& dc)
{
    bool shown[kMaxChannels];
    for (int i = 0; i < kMaxChannels; ++i)
        shown[i] = i < area.channels;

    graphs.PrintBackScale(kTraceLeft, kChannelAreaTop, area.width, area.height, 10, area.channels,
                          false, false, dc);
    graphs.PrintBackScale(area.width + kTraceLeft, kChannelAreaTop, kResultColumnWidth, area.height,
                          0, area.channels, false, false, dc);

    const int eventRows = RowCount(std::int64_t{m_SISTime} * m_SISsps);
    int endRow = eventRows;
    int shift = 0;
    if (m_SISIsMonitor) {
        endRow = m_SISTime / kMonitorSecondsPerRow;
        shift = area.height / area.channels / 2;
    } else if (m_SISIsKBfLong) {
        endRow = kKBfLongWindowRows;
    }
    dc.SetPen(wxPen(ColourOr(m_Conf_Colors[COLOUR_LINE1], *wxBLUE), 1, wxPENSTYLE_SOLID));
    graphs.PrintWaveForm(m_Trans, kTraceLeft, kChannelAreaTop + shift, area.width, area.height, shown,
                         area.channels, 0, endRow, fullScales, true, dc);

    if (m_SISIsKBfShort) {
        // Each KBf(t) curve lies over its own channel's trace, on that scale.
        for (int i = 0; i < 3; ++i)
            fullScales[i + 3] = fullScales[i];
        bool kbfShown[kMaxChannels] = {false, false, false, true, true, true, false};
        dc.SetPen(wxPen(ColourOr(m_Conf_Colors[COLOUR_LINE4], *wxRED), 1, wxPENSTYLE_SOLID));
        graphs.PrintWaveForm(m_Trans, kTraceLeft, kChannelAreaTop, area.width, area.height, kbfShown,
                             6, 0, eventRows, fullScales, true, dc);
    }
}

wxString TriggerLevelLine(Languages& texts, Functions& functions, int channel)
{
    wxString line = texts.GetString(kIdTriggerLevel) + ": ";
    if (m_SISIsTrgUsed[channel] && !m_SISIsKBfLong)
        return line + functions.GetFormatValue(m_SISTrgLevel[channel], channel, true, true);
    return line + " -";
}

void DrawChannelColumn(GraphsFunctions& graphs, Languages& texts, Functions& functions,
                       const ChannelArea& area, wxDC& dc)
{
    const int height = std::min(area.height / area.channels / 5, kLargestChannelTextHeight);
    const int titleX = area.width + 20;
    const int x = area.width + 40;

    SetTextAttributes(true, height);
    for (int i = 0; i < area.channels; ++i)
        graphs.PutText(texts.GetString(kIdChannel) + wxString::Format(" %d:  ", i + 1), titleX,
                       BandTop(area, i) + FirstLineOffset(area), dc);

    const bool eventLike = !HasTimeSpan();
    SetTextAttributes(false, height);
    for (int i = 0; i < area.channels; ++i) {
        graphs.PutText(functions.GetTransducerName(i, true), x, LineY(area, i, 2), dc);
        if (m_SISTransAxis[i] != AXIS_AIR_WAVE)
            graphs.PutText(functions.GetAxisName(i), x, LineY(area, i, 3), dc);
        graphs.PutText(TriggerLevelLine(texts, functions, i), x, LineY(area, i, 4), dc);
        if (IsGeophone(m_SISTransType[i]))
            graphs.PutText(texts.GetString(kIdTransducerTest) + ": " +
                               texts.GetString(kIdTestFault + (m_SISGeoTest[i] ? 1 : 0)),
                           x, LineY(area, i, 5), dc);

        wxString peak = texts.GetString(kIdPeak) + ": " +
                        functions.GetFormatValue(m_SISPeak[i], i, true, true);
        if (eventLike)
            peak += MillisecondsText(m_SISPkTime[i]);
        graphs.PutText(peak, x, LineY(area, i, 6), dc);

        graphs.PutText(texts.GetString(kIdFrequency) + ": " +
                           wxString::Format("%3d Hz", functions.GetFrequency(i)),
                       x, LineY(area, i, 7), dc);

        const int kbfChannel = i + 3;
        if ((m_SISIsKBfShort || m_SISIsKBfLong) && kbfChannel < kMaxChannels)
            graphs.PutText(texts.GetString(kIdPeak) + " KBf(t): " +
                               functions.GetFormatValue(m_SISPeak[kbfChannel], kbfChannel, true, true),
                           x, LineY(area, i, 8), dc);
    }
}

void DrawVectorSums(GraphsFunctions& graphs, Languages& texts, Functions& functions, wxDC& dc)
{
    // Both sums take the decimals, unit and over-range flag of channel 2.
    constexpr int kSumChannel = 1;
    SetTextAttributes(true, 30);
    if (m_SISVSum1 > 0)
        graphs.PutText(texts.GetString(kIdVectorSum) + " 1:", 1500, 280, dc);
    if (m_SISVSum2 > 0)
        graphs.PutText(texts.GetString(kIdVectorSum) + " 2:", 1500, 310, dc);
    SetTextAttributes(false, 30);
    if (m_SISVSum1 > 0)
        graphs.PutText(functions.GetFormatValue(m_SISVSum1, kSumChannel, true, true) +
                           MillisecondsText(m_SISVtime1),
                       1750, 280, dc);
    if (m_SISVSum2 > 0)
        graphs.PutText(functions.GetFormatValue(m_SISVSum2, kSumChannel, true, true) +
                           MillisecondsText(m_SISVtime2),
                       1750, 310, dc);
}

}  // namespace

void GraphsFunctions::ShowSummaryStart(wxDC& dc)
{
    Languages texts;
    Functions functions;

    DrawHeaderFrame(*this, dc);
    DrawHeaderLabels(*this, texts, dc);
    DrawHeaderValues(*this, texts, functions, dc);

    const float scale = m_Scale > 0.0f ? m_Scale : 1.0f;
    const wxSize client = CanvasClientSize(dc);
    ChannelArea area;
    area.width = static_cast<int>(client.GetWidth() / scale) - kWidthTakenBySides;
    area.height = static_cast<int>(client.GetHeight() / scale) - kHeightTakenByHeader;
    area.channels = std::min(m_SISNumCh, kMaxChannels);

    // Without channels or without room for them only the header is shown.
    if (area.channels > 0 && area.width > 0 && area.height > 0) {
        int fullScales[kMaxChannels];
        std::fill(fullScales, fullScales + kMaxChannels, 1);
        functions.GetSISScale(m_SISPeak, fullScales, m_SISNumDecimals);
        DrawTraces(*this, area, fullScales, dc);
        DrawChannelColumn(*this, texts, functions, area, dc);
    }

    DrawVectorSums(*this, texts, functions, dc);
}
