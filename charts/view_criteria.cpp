// Screen view 210: each velocity channel's peak and frequency against the
// configured criterion, a legend of the axis markers, and the peaks and
// frequencies in the read-out grid.
#include "charts/graphs_functions.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/criteria_limits.h"
#include "charts/criteria_view.h"
#include "charts/zoom_window.h"
#include "recording/functions.h"
#include "recording/sample_span.h"
#include "state/globals.h"
#include "state/main_window_services.h"

#include <wx/dc.h>

namespace {

// The chart rectangle is fixed and does not depend on the canvas size.
constexpr int kCriteriaViewChartX = 300, kCriteriaViewChartY = 100;
constexpr int kCriteriaViewChartW = 1500, kCriteriaViewChartH = 1100;
constexpr int kCriterionPointSize = 9;

constexpr int kCriteriaViewLegendMarkerSize = 8;
constexpr int kLegendMarkerY = 1340;   // the marker falls on the box's bottom, 1342
constexpr int kLegendBox = 2;
constexpr int kLegendTextY = 1320;
constexpr int kLegendTextOffset = 50;
constexpr int kLegendX[] = {300, 900, 1500};

// Any stored type outside the range reads as the last one, FREQ_FFT_ENERGY_75.
int FrequencyTypeOrLast(int type)
{
    return type >= FREQ_ZERO_CROSSING && type <= FREQ_FFT_ENERGY_75 ? type : FREQ_FFT_ENERGY_75;
}

// The default branch also covers FREQ_FFT_ENERGY_75, so any type not matched above reads the 75%
// energy frequency.
int StoredFrequency(int channel, int type)
{
    switch (type) {
    case FREQ_ZERO_CROSSING:
        return m_SISFreqZC[channel];
    case FREQ_FFT_PEAK:
        return m_SISFreqFFTPk[channel];
    case FREQ_FFT_ENERGY_25:
        return m_SISFreqFFT25[channel];
    case FREQ_FFT_ENERGY_50:
        return m_SISFreqFFT50[channel];
    default:
        return m_SISFreqFFT75[channel];
    }
}

// The velocity channels fill the first rows in channel order; the rest
// carry no point.
void FillPointTable(float table[7][3])
{
    // All kMaxChannels rows are cleared first, so rows without a velocity channel plot nothing.
    for (int row = 0; row < kMaxChannels; ++row)
        table[row][0] = table[row][1] = table[row][2] = 0.0f;
    const int channels = LoadedChannelCount();
    int row = 0;
    // row advances only on a velocity channel, so the table is packed: velocity channels 1 and 3
    // land in rows 0 and 1.
    for (int c = 0; c < channels; ++c) {
        if (!IsVelocityTransducer(m_SISTransType[c]))
            continue;
        table[row][0] = m_SISPeak[c];
        table[row][1] = static_cast<float>(StoredFrequency(c, m_Conf_TypeFreq));
        table[row][2] = static_cast<float>(m_SISTransAxis[c]);
        ++row;
    }
}

// SetCount grows the arrays so the indexing in FillReadOut stays in range; arrays that are already
// longer keep their extra entries.
void EnsureSevenEntries(wxArrayString& lines)
{
    if (lines.size() < static_cast<size_t>(kMaxChannels))
        lines.SetCount(kMaxChannels);
}

void FillReadOut()
{
    Languages texts;
    Functions functions;
    m_PanelInfoLegend1 = texts.GetString(kIdPeak);
    m_PanelInfoLegend2 = texts.GetString(kIdFrequency);
    EnsureSevenEntries(m_PanelInfoLine1);
    EnsureSevenEntries(m_PanelInfoLine2);
    const int channels = LoadedChannelCount();
    // Every one of the kMaxChannels entries is written, with a dash for channels not loaded, so a
    // shorter record leaves no old values behind.
    for (int k = 0; k < kMaxChannels; ++k) {
        if (k < channels) {
            m_PanelInfoLine1[k] = functions.GetFormatValue(m_SISPeak[k], k, true, true);
            m_PanelInfoLine2[k] = wxString::Format("%3d Hz", functions.GetFrequency(k));
        } else {
            m_PanelInfoLine1[k] = "-";
            m_PanelInfoLine2[k] = "-";
        }
    }
    // With no m_app, the lines are only stored.
    if (m_app != nullptr)
        m_app->UpdatePanelInfoText();
}

}  // namespace

void GraphsFunctions::ShowPreventionCriteria(wxDC& dc)
{
    // Long-term and monitor records store only zero-crossing frequencies.
    const bool longRecord = m_SISIsKBfLong || m_SISIsMonitor;
    const int configuredType = m_Conf_TypeFreq;
    // m_Conf_TypeFreq is replaced only for the drawing and restored at the end, so FillPointTable
    // and the legend note read the type that is actually drawn.
    m_Conf_TypeFreq = longRecord ? FREQ_ZERO_CROSSING : FrequencyTypeOrLast(configuredType);
    // Regular and upright, whatever the drawing before left.
    SetTextStyle(kCriteriaViewTextHeight, false, false);

    dc.SetBrush(wxBrush(m_Conf_Colors[COLOUR_BACKGROUND], wxBRUSHSTYLE_SOLID));
    dc.SetPen(*wxTRANSPARENT_PEN);
    // The whole page is filled with the background colour; the transparent pen leaves no outline.
    Rectangle(0, 0, kPageWidth, kPageHeight, dc);

    float table[kMaxChannels][3];
    int scales[kMaxChannels] = {};
    FillPointTable(table);
    PreventionCrit(kCriteriaViewChartX, kCriteriaViewChartY, kCriteriaViewChartW,
                   kCriteriaViewChartH, m_Conf_Criteria, table, scales, kCriterionPointSize, dc);

    if (HasAxisLegend(m_Conf_Criteria)) {
        Languages texts;
        for (int axis = AXIS_VERTICAL; axis <= AXIS_TRANSVERSE; ++axis) {
            // kLegendX is indexed by axis, so the axis values must run from 0 to 2.
            const int x = kLegendX[axis];
            // Below both ranges: the marker lands on the box's bottom-left corner.
            DrawCritPoint(x, kLegendMarkerY, kLegendBox, kLegendBox, 2, 200, 2, 200, 1, 1, axis,
                          kCriteriaViewLegendMarkerSize, true, dc);
            SetTextStyle(kCriteriaViewTextHeight, false, false);
            // The label id is kIdVertical offset by axis, so the three axis names need consecutive
            // ids in this order.
            PutText(texts.GetString(kIdVertical + axis), x + kLegendTextOffset, kLegendTextY, dc);
        }
        // The note names the frequency type in use through an id offset from
        // kIdZeroCrossingApplied; long records are fixed to zero crossing and get no note.
        if (!longRecord)
            PutText(texts.GetString(kIdZeroCrossingApplied + m_Conf_TypeFreq), kCriteriaViewChartX,
                    kCriteriaViewFrequencyNoteY, dc);
    }

    // The substitute type is in force only for the drawing above; the read-out below runs with the
    // configured type.
    m_Conf_TypeFreq = configuredType;
    FillReadOut();
}
