// Text summary sheet (view 100): equipment data, record data and results as
// labelled lines, for every record kind.
#include "charts/graphs_functions.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/sheet_parts.h"
#include "recording/decimal_text.h"
#include "recording/functions.h"
#include "recording/record_layout.h"
#include "state/globals.h"

#include <wx/dc.h>

#include <vector>

namespace {

// Long records are KBf long records and monitor records. These have no pretrigger or peak time,
// and their time line shows the end.
bool IsLongRecord()
{
    return m_SISIsKBfLong || m_SISIsMonitor;
}

bool IsKBfRecord()
{
    return m_SISIsKBfShort || m_SISIsKBfLong;
}

// For example, channel 0 gives the channel text followed by " 1:  ", with two spaces left before
// the value.
wxString ChannelLabel(Languages& texts, int channel)
{
    return texts.GetString(kIdChannel) + wxString::Format(" %d:  ", channel + 1);
}

// The results rows of channel c: its peak and frequency, and below them its
// KBf(t) peak on a KBf record.
constexpr int kResultsTop = 2280, kKBfResultsTop = 2400, kResultRowStep = 40;

// Channel c sits 40 units per channel below `top`, so channel 2 of the results lands at 2360.
int ResultRowY(int top, int channel)
{
    return top + kResultRowStep * channel;
}

// A labelled line of the equipment and record data; its value, where it
// has one, stands on the same row at kValueX.
struct RecordLine {
    int labelX;
    int y;
    wxString label;
    bool hasValue;
    wxString value;
};

constexpr int kValueX = 900;
// The results' frequency column and the vector sums' values.
constexpr int kFrequencyX = 1400, kSumValueX = 1000;
// Where a label must end so as not to reach its value.
constexpr int kLabelEnd = kValueX - kSheetTextGap;

// The lines are built once and shared by DrawLabels and DrawRecordValues, so every label and its
// value share the same y.
std::vector<RecordLine> RecordLines(Languages& texts, Functions& functions)
{
    const wxString date = functions.GetFormatedDate(m_SISDay, m_SISMonth, m_SISYear);
    wxString time = functions.GetFormatedTime(m_SISHour, m_SISMin, m_SISSec);
    // A long record's time line also carries the date and the end time that GetEndTime works out
    // from the start and m_SISTime.
    if (IsLongRecord())
        time += " (" + date + ")  -  " +
                functions.GetEndTime(m_SISHour, m_SISMin, m_SISSec, m_SISDay, m_SISMonth,
                                     m_SISYear, m_SISTime, true);
    // Most labels get a colon added; the serial-number and trigger-configuration texts are used as
    // they stand.
    const auto label = [&](int id) { return texts.GetString(id) + ":"; };
    const auto note = [&](int n) {
        return texts.GetString(kIdNote) + wxString::Format(" %d:", n);
    };
    return {
        {400, 400, label(kIdModel), true, SheetModelName(m_SISSerialNum, m_SISTypeEquip, true)},
        {400, 440, texts.GetString(kIdSerialNumber), true,
         wxString::Format("%04d", m_SISSerialNum)},
        {400, 480, label(kIdSamplingRate), true, wxString::Format("%d sps", m_SISsps)},
        {400, 520, label(kIdCalibrationDate), true,
         functions.GetFormatedDate(m_SISCalDay, m_SISCalMonth, m_SISCalYear)},
        // The transducer, trigger level and test lines follow per channel.
        {400, 580, label(kIdTransducers), false, wxString()},
        {400, 1020, label(kIdFileMenu), true, m_FileName},
        {400, 1080, label(kIdDate), true, date},
        {400, 1120, label(kIdTime), true, time},
        {400, 1160, note(1), true, m_SISNote1},
        {400, 1200, note(2), true, m_SISNote2},
        {400, 1240, note(3), true, m_SISNotePost},
        {400, 1300, texts.GetString(kIdTriggerConfiguration), false, wxString()},
        {500, 1340, label(kIdTriggerMode), true, SheetTriggerModeText(texts)},
        {500, 1380, label(kIdRecordTime), true, wxString::Format("%d s", m_SISTime)},
        {500, 1420, label(kIdPretrigger), true,
         IsLongRecord() ? wxString("-") : wxString::Format("%d ms", m_SISPreTrg)},
        {500, 1460, label(kIdTriggerLevel), false, wxString()},
        {500, 1800, label(kIdTransducerTest), false, wxString()},
    };
}

void DrawLabels(GraphsFunctions& graphs, Languages& texts, const std::vector<RecordLine>& lines,
                int channels, wxDC& dc)
{
    // Section titles are large, bold and italic, centred at x 1150.
    SheetText(50, true, true);
    graphs.CenterText(texts.GetString(kIdEquipmentData), 1150, 330, dc);
    graphs.CenterText(texts.GetString(kIdRecordData), 1150, 950, dc);
    graphs.CenterText(texts.GetString(kIdResults), 1150, 2200, dc);

    SheetText(40, true, false);
    // A label with a value must end before kValueX; one without a value may run to the line end.
    for (const RecordLine& line : lines)
        graphs.PutTextWithin(line.label, line.labelX, line.y, line.hasValue ? kLabelEnd : kSheetLineEnd,
                             dc);
    // Every channel has a results label, plus a second one in the KBf rows on a KBf record.
    for (int c = 0; c < channels; ++c) {
        graphs.PutTextWithin(ChannelLabel(texts, c), 500, ResultRowY(kResultsTop, c), kLabelEnd,
                             dc);
        if (IsKBfRecord())
            graphs.PutTextWithin(ChannelLabel(texts, c), 500, ResultRowY(kKBfResultsTop, c),
                                 kLabelEnd, dc);
    }
}

void DrawRecordValues(GraphsFunctions& graphs, const std::vector<RecordLine>& lines, wxDC& dc)
{
    SheetText(35, false, false);
    for (const RecordLine& line : lines)
        if (line.hasValue)
            graphs.PutTextWithin(line.value, kValueX, line.y, kSheetLineEnd, dc);
}

void DrawChannelValues(GraphsFunctions& graphs, Languages& texts, Functions& functions,
                       int channels, wxDC& dc)
{
    SheetText(35, false, false);
    for (int c = 0; c < channels; ++c) {
        // The per-channel transducer lines start 40 units under the transducers label at 580 and
        // step 35 per channel.
        wxString transducer = ChannelLabel(texts, c) + functions.GetTransducerName(c, true);
        // Air-wave channels show no axis name.
        if (m_SISTransAxis[c] != AXIS_AIR_WAVE)
            transducer += "   (" + functions.GetAxisName(c) + ")";
        graphs.PutTextWithin(transducer, kValueX, 620 + 35 * c, kSheetLineEnd, dc);

        wxString level = ChannelLabel(texts, c);
        // A channel gets a trigger level only if its trigger was used and the record is not a KBf
        // long record; otherwise it shows " -".
        if (m_SISIsTrgUsed[c] && !m_SISIsKBfLong)
            level += functions.GetFormatValue(m_SISTrgLevel[c], c, true, true);
        else
            level += " -";
        graphs.PutTextWithin(level, kValueX, 1500 + 35 * c, kSheetLineEnd, dc);

        // Only velocity channels get a test line. The text id is kIdTestFault when m_SISGeoTest is
        // false and the next id when it is true.
        if (IsVelocityTransducer(m_SISTransType[c]))
            graphs.PutTextWithin(ChannelLabel(texts, c) +
                                     texts.GetString(kIdTestFault + (m_SISGeoTest[c] ? 1 : 0)),
                                 kValueX, 1840 + 35 * c, kSheetLineEnd, dc);

        wxString peak = texts.GetString(kIdPeak) + ": " +
                        functions.GetFormatValue(m_SISPeak[c], c, true, true);
        // The peak time, with one decimal in ms, is added only on records that are not long.
        if (!IsLongRecord())
            peak += " (" + DecimalText(m_SISPkTime[c], 1) + " ms)";
        // The peak text must stop a gap short of the frequency column, at 1390.
        graphs.PutTextWithin(peak, kValueX, ResultRowY(kResultsTop, c),
                             kFrequencyX - kSheetTextGap, dc);

        wxString frequency = texts.GetString(kIdFrequency) + ": " +
                             wxString::Format("%3d Hz", functions.GetFrequency(c));
        // The method name is added only for configured frequency types within the known range,
        // with ids in the same order from kIdZeroCrossing.
        if (!IsLongRecord() && m_Conf_TypeFreq >= FREQ_ZERO_CROSSING &&
            m_Conf_TypeFreq <= FREQ_FFT_ENERGY_75)
            frequency += "    (" + texts.GetString(kIdZeroCrossing + m_Conf_TypeFreq) + ")";
        graphs.PutTextWithin(frequency, kFrequencyX, ResultRowY(kResultsTop, c), kSheetLineEnd, dc);

        // The KBf(t) curve of channel c is stored at c + kKBfCurveOffset; a curve index past
        // kMaxChannels is skipped.
        const int kbf = c + record_layout::kKBfCurveOffset;
        if (IsKBfRecord() && kbf < kMaxChannels)
            graphs.PutTextWithin(texts.GetString(kIdPeak) + " KBf(t): " +
                                     functions.GetFormatValue(m_SISPeak[kbf], kbf, true, true),
                                 kValueX, ResultRowY(kKBfResultsTop, c), kSheetLineEnd, dc);
    }
}

void DrawTextSummaryVectorSums(GraphsFunctions& graphs, Languages& texts, Functions& functions,
                               wxDC& dc)
{
    // Nothing is drawn unless vector sums are enabled in the configuration.
    if (!m_Conf_Show_VSum)
        return;
    // Both sums take the decimals, unit and over-range mark of channel 2.
    constexpr int kSumChannel = 1;
    const float sums[2] = {m_SISVSum1, m_SISVSum2};
    const float times[2] = {m_SISVtime1, m_SISVtime2};
    for (int i = 0; i < 2; ++i) {
        // A sum that is 0, negative or NaN is skipped, and its row is left blank.
        if (!(sums[i] > 0.0f))
            continue;
        // The two sums sit at 2600 and 2650.
        const int y = 2600 + 50 * i;
        SheetText(40, true, false);
        graphs.PutTextWithin(texts.GetString(kIdVectorSumBlock) + wxString::Format(" %d:", i + 1),
                             500, y, kSumValueX - kSheetTextGap, dc);
        SheetText(35, false, false);
        graphs.PutTextWithin(functions.GetFormatValue(sums[i], kSumChannel, true, true) + "   ( " +
                                 DecimalText(times[i], 1) + " ms )",
                             kSumValueX, y, kSheetLineEnd, dc);
    }
}

}  // namespace

void GraphsFunctions::ShowSummaryText(wxDC& dc)
{
    // The guard restores the globals it keeps when this method returns.
    SheetStateGuard keep;
    Languages texts;
    Functions functions;
    // With an out-of-range channel count of 0, only the frame, labels and record lines are drawn.
    const int channels = SheetChannelCount();

    // The frame comes first, and each later helper sets its own text style.
    SheetFrame(*this, texts, texts.GetString(kIdRecordSummary), dc);
    const std::vector<RecordLine> lines = RecordLines(texts, functions);
    DrawLabels(*this, texts, lines, channels, dc);
    DrawRecordValues(*this, lines, dc);
    DrawChannelValues(*this, texts, functions, channels, dc);
    DrawTextSummaryVectorSums(*this, texts, functions, dc);
}
