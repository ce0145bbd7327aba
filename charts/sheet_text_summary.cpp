// Text summary sheet (view 100): equipment data, record data and results as
// labelled lines, for every record kind.
#include "charts/graphs_functions.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/sheet_parts.h"
#include "recording/decimal_text.h"
#include "recording/functions.h"
#include "recording/state/globals.h"

#include <wx/dc.h>

namespace {

// KBf(t) peaks sit in the entries 3-5 after the three velocity channels.
constexpr int kKBfPeakOffset = 3;

bool IsLongRecord()
{
    return m_SISIsKBfLong || m_SISIsMonitor;
}

bool IsKBfRecord()
{
    return m_SISIsKBfShort || m_SISIsKBfLong;
}

wxString ChannelLabel(Languages& texts, int channel)
{
    return texts.GetString(kIdChannel) + wxString::Format(" %d:  ", channel + 1);
}

void DrawLabels(GraphsFunctions& graphs, Languages& texts, int channels, wxDC& dc)
{
    SheetText(50, true, true);
    graphs.CenterText(texts.GetString(kIdEquipmentData), 1150, 330, dc);
    graphs.CenterText(texts.GetString(kIdRecordData), 1150, 950, dc);
    graphs.CenterText(texts.GetString(kIdResults), 1150, 2200, dc);

    SheetText(40, true, false);
    graphs.PutText(texts.GetString(kIdModel) + ":", 400, 400, dc);
    graphs.PutText(texts.GetString(kIdSerialNumber), 400, 440, dc);
    graphs.PutText(texts.GetString(kIdSamplingRate) + ":", 400, 480, dc);
    graphs.PutText(texts.GetString(kIdCalibrationDate) + ":", 400, 520, dc);
    graphs.PutText(texts.GetString(kIdTransducers) + ":", 400, 580, dc);
    graphs.PutText(texts.GetString(kIdFileMenu) + ":", 400, 1020, dc);
    graphs.PutText(texts.GetString(kIdDate) + ":", 400, 1080, dc);
    graphs.PutText(texts.GetString(kIdTime) + ":", 400, 1120, dc);
    for (int note = 1; note <= 3; ++note)
        graphs.PutText(texts.GetString(kIdNote) + wxString::Format(" %d:", note), 400,
                       1120 + 40 * note, dc);
    graphs.PutText(texts.GetString(kIdTriggerConfiguration), 400, 1300, dc);
    graphs.PutText(texts.GetString(kIdTriggerMode) + ":", 500, 1340, dc);
    graphs.PutText(texts.GetString(kIdRecordTime) + ":", 500, 1380, dc);
    graphs.PutText(texts.GetString(kIdPretrigger) + ":", 500, 1420, dc);
    graphs.PutText(texts.GetString(kIdTriggerLevel) + ":", 500, 1460, dc);
    graphs.PutText(texts.GetString(kIdTransducerTest) + ":", 500, 1800, dc);
    for (int c = 0; c < channels; ++c) {
        graphs.PutText(ChannelLabel(texts, c), 500, 2280 + 40 * c, dc);
        if (IsKBfRecord())
            graphs.PutText(ChannelLabel(texts, c), 500, 2400 + 40 * c, dc);
    }
}

void DrawRecordValues(GraphsFunctions& graphs, Languages& texts, Functions& functions, wxDC& dc)
{
    SheetText(35, false, false);
    graphs.PutText(SheetModelName(m_SISSerialNum, m_SISTypeEquip, true), 900, 400, dc);
    graphs.PutText(wxString::Format("%04d", m_SISSerialNum), 900, 440, dc);
    graphs.PutText(wxString::Format("%d sps", m_SISsps), 900, 480, dc);
    graphs.PutText(functions.GetFormatedDate(m_SISCalDay, m_SISCalMonth, m_SISCalYear), 900, 520,
                   dc);
    graphs.PutText(m_FileName, 900, 1020, dc);
    const wxString date = functions.GetFormatedDate(m_SISDay, m_SISMonth, m_SISYear);
    graphs.PutText(date, 900, 1080, dc);
    wxString time = functions.GetFormatedTime(m_SISHour, m_SISMin, m_SISSec);
    if (IsLongRecord())
        time += " (" + date + ")  -  " +
                functions.GetEndTime(m_SISHour, m_SISMin, m_SISSec, m_SISDay, m_SISMonth,
                                     m_SISYear, m_SISTime, true);
    graphs.PutText(time, 900, 1120, dc);
    graphs.PutText(m_SISNote1, 900, 1160, dc);
    graphs.PutText(m_SISNote2, 900, 1200, dc);
    graphs.PutText(m_SISNotePost, 900, 1240, dc);
    graphs.PutText(SheetTriggerModeText(texts), 900, 1340, dc);
    graphs.PutText(wxString::Format("%d s", m_SISTime), 900, 1380, dc);
    graphs.PutText(IsLongRecord() ? wxString("-") : wxString::Format("%d ms", m_SISPreTrg), 900,
                   1420, dc);
}

void DrawChannelValues(GraphsFunctions& graphs, Languages& texts, Functions& functions,
                       int channels, wxDC& dc)
{
    SheetText(35, false, false);
    for (int c = 0; c < channels; ++c) {
        wxString transducer = ChannelLabel(texts, c) + functions.GetTransducerName(c, true);
        if (m_SISTransAxis[c] != AXIS_AIR_WAVE)
            transducer += "   (" + functions.GetAxisName(c) + ")";
        graphs.PutText(transducer, 900, 620 + 35 * c, dc);

        wxString level = ChannelLabel(texts, c);
        if (m_SISIsTrgUsed[c] && !m_SISIsKBfLong)
            level += functions.GetFormatValue(m_SISTrgLevel[c], c, true, true);
        else
            level += " -";
        graphs.PutText(level, 900, 1500 + 35 * c, dc);

        if (IsVelocityTransducer(m_SISTransType[c]))
            graphs.PutText(ChannelLabel(texts, c) +
                               texts.GetString(kIdTestFault + (m_SISGeoTest[c] ? 1 : 0)),
                           900, 1840 + 35 * c, dc);

        wxString peak = texts.GetString(kIdPeak) + ": " +
                        functions.GetFormatValue(m_SISPeak[c], c, true, true);
        if (!IsLongRecord())
            peak += " (" + DecimalText(m_SISPkTime[c], 1) + " ms)";
        graphs.PutText(peak, 900, 2280 + 40 * c, dc);

        wxString frequency = texts.GetString(kIdFrequency) + ": " +
                             wxString::Format("%3d Hz", functions.GetFrequency(c));
        if (!IsLongRecord() && m_Conf_TypeFreq >= FREQ_ZERO_CROSSING &&
            m_Conf_TypeFreq <= FREQ_FFT_ENERGY_75)
            frequency += "    (" + texts.GetString(kIdZeroCrossing + m_Conf_TypeFreq) + ")";
        graphs.PutText(frequency, 1400, 2280 + 40 * c, dc);

        const int kbf = c + kKBfPeakOffset;
        if (IsKBfRecord() && kbf < kMaxChannels)
            graphs.PutText(texts.GetString(kIdPeak) + " KBf(t): " +
                               functions.GetFormatValue(m_SISPeak[kbf], kbf, true, true),
                           900, 2400 + 40 * c, dc);
    }
}

void DrawVectorSums(GraphsFunctions& graphs, Languages& texts, Functions& functions, wxDC& dc)
{
    if (!m_Conf_Show_VSum)
        return;
    // Both sums take the decimals, unit and over-range mark of channel 2.
    constexpr int kSumChannel = 1;
    const float sums[2] = {m_SISVSum1, m_SISVSum2};
    const float times[2] = {m_SISVtime1, m_SISVtime2};
    for (int i = 0; i < 2; ++i) {
        if (!(sums[i] > 0.0f))
            continue;
        const int y = 2600 + 50 * i;
        SheetText(40, true, false);
        graphs.PutText(texts.GetString(kIdVectorSumBlock) + wxString::Format(" %d:", i + 1), 500, y,
                       dc);
        SheetText(35, false, false);
        graphs.PutText(functions.GetFormatValue(sums[i], kSumChannel, true, true) + "   ( " +
                           DecimalText(times[i], 1) + " ms )",
                       1000, y, dc);
    }
}

}  // namespace

void GraphsFunctions::ShowSummaryText(wxDC& dc)
{
    SheetStateGuard keep;
    Languages texts;
    Functions functions;
    const int channels = SheetChannelCount();

    SheetFrame(*this, texts, texts.GetString(kIdRecordSummary), dc);
    DrawLabels(*this, texts, channels, dc);
    DrawRecordValues(*this, texts, functions, dc);
    DrawChannelValues(*this, texts, functions, channels, dc);
    DrawVectorSums(*this, texts, functions, dc);
}
