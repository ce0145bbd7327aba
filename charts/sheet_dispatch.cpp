// The printable sheets by view code: what the canvas shows of them and what
// the print job puts on paper come from the same place.
#include "charts/graphs_functions.h"

#include "catalogue/text_ids.h"
#include "state/globals.h"

namespace {

// The single ShowMathSheet routine draws all three computed-signal sheets, and the index passed
// here is what tells those three calls apart.
constexpr int kMathSheetAcceleration = 0;
constexpr int kMathSheetDisplacement = 1;
constexpr int kMathSheetRms = 2;

}  // namespace

// Returns true once the sheet for the view code has been drawn on dc, so a caller can tell a
// printable view from one that has no sheet.
bool GraphsFunctions::DrawSheet(int view, wxDC& dc)
{
    switch (view) {
    case VIEW_TEXT_SUMMARY:
        ShowSummaryText(dc);
        return true;
    case VIEW_GRAPHIC_SUMMARY:
        ShowSummaryGraphic(dc);
        return true;
    case VIEW_DETAIL_SHEET:
        // Unlike the other cases, the detail sheet also takes the record time m_SISTime and a text
        // id besides dc.
        ShowDetailedSheet(m_SISTime, kIdRecordDetailSheet, dc);
        return true;
    case VIEW_FREQUENCY_SHEET:
        ShowFrequencySheet(dc);
        return true;
    case VIEW_ACCELERATION_SHEET:
        ShowMathSheet(kMathSheetAcceleration, dc);
        return true;
    case VIEW_DISPLACEMENT_SHEET:
        ShowMathSheet(kMathSheetDisplacement, dc);
        return true;
    case VIEW_RMS_SHEET:
        ShowMathSheet(kMathSheetRms, dc);
        return true;
    case VIEW_KBF_LONG:
        ShowSummaryKBfLong(dc);
        return true;
    case VIEW_MONITOR:
        ShowSummaryMonitor(dc);
        return true;
    case VIEW_CRITERIA_CALCULATOR:
        PrintPreventionCriteria(dc);
        return true;
    case VIEW_SUMMARY_REPORT:
        ShowSummaryReport(dc);
        return true;
    case VIEW_ATTENUATION_LAW:
        ShowRegressionPrinter(dc);
        return true;
    // View codes with no printable sheet fall through to here: nothing is drawn and the caller is
    // told so by the false result.
    default:
        return false;
    }
}
