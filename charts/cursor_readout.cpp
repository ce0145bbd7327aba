/*
 * Copies one time-cursor row into the information grid's two per-channel lines, writing "-" where
 * the row or the second value does not exist.
 */
#include "charts/cursor_readout.h"

#include "recording/functions.h"
#include "recording/record_layout.h"
#include "recording/sample_span.h"
#include "state/globals.h"

namespace {

void SetEntry(wxArrayString& line, int index, const wxString& text)
{
    // Out-of-range indices are dropped, so a grid with fewer entries than channels is neither
    // grown nor written past its end.
    if (index >= 0 && static_cast<size_t>(index) < line.GetCount())
        line[index] = text;
}

}  // namespace

void FillCursorReadout(Functions& format, CursorRecordKind kind, bool kbfShort, int row)
{
    const int channels = LoadedChannelCount();
    const bool inside = row >= 0 && row < kMaxSamples;
    for (int i = 0; i < channels; ++i) {
        if (!inside) {
            SetEntry(m_PanelInfoLine1, i, "-");
            SetEntry(m_PanelInfoLine2, i, "-");
            continue;
        }
        const float* samples = m_Trans[row];
        const float* kbfSamples = samples + record_layout::kKBfCurveOffset;
        SetEntry(m_PanelInfoLine1, i, format.GetFormatValue(samples[i], i, true, true));
        const bool hasKBfColumn = i < record_layout::kKBfAxes;
        if (kbfShort && hasKBfColumn)
            SetEntry(m_PanelInfoLine1, i + record_layout::kKBfCurveOffset,
                     format.GetFormatValue(kbfSamples[i], i, true, false));

        wxString second = "-";
        // Second line: KBf(t) for the KBf axes of a long KBf record, the derived signal once
        // m_IsMath1Calc is set, otherwise "-".
        if (kind == CursorRecordKind::KBfLong) {
            if (hasKBfColumn)
                second = format.GetFormatValue(kbfSamples[i], i, true, false);
        } else if (m_IsMath1Calc) {
            second = format.GetFormatValue(m_Math1[row][i], i, false, true);
        }
        SetEntry(m_PanelInfoLine2, i, second);
    }
}
