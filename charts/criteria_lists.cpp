/*
 * Writes the list-style branches of the prevention-criteria chart from the loaded record's
 * globals. DrawWeightedPeaks weights the peaks through Functions::FIRFilter, widens the caller's
 * scales and lists one value per channel under a title chosen by m_Conf_Criteria. DrawVectorSums
 * titles the NP-2074 block and has DrawVectorGroup write each three-channel group whose vector sum
 * is positive.
 */
#include "charts/criteria_lists.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/graphs_functions.h"
#include "recording/decimal_text.h"
#include "recording/functions.h"
#include "recording/sample_span.h"
#include "state/globals.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kNotWeighted = -1.0f;
constexpr int kListDivisor = 25;
constexpr int kVectorTitleDivisor = 20;
constexpr int kVectorLineSteps = 8;

}  // namespace

void DrawWeightedPeaks(GraphsFunctions& kit, int x0, int y0, int w, int h, int scales[7],
                       wxDC& dc)
{
    // Slots the weighting does not write stay "not weighted".
    float weighted[kMaxChannels];
    // Pre-filling with -1 marks the slots the filter does not write, so the listing below can tell
    // a weighted zero from an unwritten channel with its weighted[c] >= 0 test.
    std::fill(weighted, weighted + kMaxChannels, kNotWeighted);
    Functions functions;
    const bool computed = functions.FIRFilter(weighted);

    const int channels = LoadedChannelCount();
    functions.GetSISScale(m_SISPeak, scales, m_SISNumDecimals);
    // Each scale becomes the larger of the raw and the weighted one, so weighted values also fit;
    // a raw 10 and a weighted 20 leave 20.
    if (computed && m_Conf_ShowMath && scales != nullptr) {
        int weightedScales[kMaxChannels] = {};
        functions.GetSISScale(weighted, weightedScales, m_SISNumDecimals);
        for (int c = 0; c < channels; ++c)
            scales[c] = std::max(scales[c], weightedScales[c]);
    }

    m_TxtHeight = h / kListDivisor;
    m_TxtBold = false;
    Languages texts;
    // Lines step w/15 down from y0 + w/6: with w = 900, channel 1 sits at y0 + 150 and channel 2
    // at y0 + 210. A skipped channel keeps its empty slot.
    for (int c = 0; c < channels; ++c) {
        // A record the weighting could not handle shows its velocity
        // channels without a value.
        wxString value;
        if (computed && weighted[c] >= 0.0f)
            value = functions.GetFormatValue(weighted[c], c, true, true);
        else if (!computed && IsVelocityTransducer(m_SISTransType[c]))
            value = "-";
        else
            continue;
        kit.PutText(texts.GetString(kIdChannel) + wxString::Format(" %d:  ", c + 1) + value,
                    x0 + w / 3, y0 + w / 6 + (c * w) / 15, dc);
    }

    const int step = h / kListDivisor;
    wxString title;
    wxString subtitle;
    if (m_Conf_Criteria == CRIT_FRENCH_WEIGHTING) {
        title = wxString::FromUTF8("Valeurs pondérées");
        subtitle = wxString::FromUTF8("(Selon l'arrêté du 22 Septembre 1994)");
    } else {
        title = "DIN 4150-3 Annex E";
        // The building row shown is m_Conf_Criteria less two, e.g. 5 prints 3.
        subtitle = wxString::FromUTF8("Gebäude art nach Zeile: ") +
                   wxString::Format("%d", m_Conf_Criteria - 2);
    }
    m_TxtBold = true;
    kit.CenterText(title, x0 + w / 2, y0 + step, dc);
    m_TxtBold = false;
    kit.CenterText(subtitle, x0 + w / 2, y0 + 2 * step, dc);
}

namespace {

// The three lines of one vector-sum group, from line y on down by d.
void DrawVectorGroup(GraphsFunctions& kit, int firstChannel, float sum, float time, int x, int y,
                     int d, wxDC& dc)
{
    Functions functions;
    const int shownAs = firstChannel + 1;
    double squares = 0.0;
    for (int c = firstChannel; c < firstChannel + 3; ++c)
        squares += static_cast<double>(m_SISPeak[c]) * m_SISPeak[c];
    // Square root of the summed squared peaks of the group's three channels; peaks 3, 4 and 0 give
    // 5.
    const float peaks = static_cast<float>(std::sqrt(squares));
    kit.CenterText(wxString::FromUTF8("Vr = (Vv² + Vl² + Vt²)^0.5 = ") +
                       functions.GetFormatValue(peaks, shownAs, true, true),
                   x, y, dc);
    kit.CenterText(wxString::FromUTF8("Vr = (Vv(t)² + Vl(t)² + Vt(t)²)^0.5 = ") +
                       functions.GetFormatValue(sum, shownAs, true, true),
                   x, y + d, dc);
    kit.CenterText(" t = " + DecimalText(time, 1) + " ms", x, y + 2 * d, dc);
}

}  // namespace

void DrawVectorSums(GraphsFunctions& kit, int x0, int y0, int w, int h, wxDC& dc)
{
    const int x = x0 + w / 2;
    m_TxtHeight = h / kVectorTitleDivisor;
    m_TxtBold = true;
    kit.CenterText("Norma NP-2074", x, y0 + h / kVectorTitleDivisor, dc);

    m_TxtHeight = h / kListDivisor;
    m_TxtBold = false;
    const int d = h / kVectorLineSteps;
    // With h = 800, d is 100: group 1 fills y0 + 200 to y0 + 400 and group 2 fills y0 + 500 to y0
    // + 700. A group whose sum is not above zero is left out, and its space stays blank.
    if (m_SISVSum1 > 0.0f)
        DrawVectorGroup(kit, 0, m_SISVSum1, m_SISVtime1, x, y0 + h - 6 * d, d, dc);
    if (m_SISVSum2 > 0.0f)
        DrawVectorGroup(kit, 3, m_SISVSum2, m_SISVtime2, x, y0 + h - 3 * d, d, dc);
}
