/*
 * Fills and reads the print page table m_PrinterPageCanvas, where each page carries a sheet view
 * and, in file, the browser record that starts there. A record's sheets are listed in full before
 * any is written, so a list that does not fit leaves the table unchanged. The readers walk back
 * from a page and rely on every file field being 0 except on a record's first page.
 */
#include "recording/print_plan.h"

#include "recording/state/globals.h"

#include <vector>

namespace {

bool HasVelocityChannel()
{
    const int channels = m_SISNumCh < kMaxChannels ? m_SISNumCh : kMaxChannels;
    for (int ch = 0; ch < channels; ++ch)
        if (IsVelocityTransducer(m_SISTransType[ch]))
            return true;
    return false;
}

// The views of the loaded record's sheets, in the order they print.
std::vector<int> RecordSheetViews()
{
    std::vector<int> views;
    const int reports = m_Conf_PrintReports;
    if (reports & REPORT_TEXT_SUMMARY)
        views.push_back(VIEW_TEXT_SUMMARY);
    if (m_SISIsKBfLong) {
        views.push_back(VIEW_KBF_LONG);
        return views;
    }
    if (m_SISIsMonitor) {
        views.push_back(VIEW_MONITOR);
        return views;
    }
    const bool velocity = HasVelocityChannel();
    if (reports & REPORT_GRAPHIC_SUMMARY)
        views.push_back(VIEW_GRAPHIC_SUMMARY);
    // The loop stops once the list holds kPrintPages views, more than the table takes, so a very
    // long recording ends in the fit check rather than an unbounded vector.
    if (reports & REPORT_DETAIL)
        for (int second = 0; second < m_SISTime && static_cast<int>(views.size()) < kPrintPages; ++second)
            views.push_back(VIEW_DETAIL_SHEET);
    if (reports & REPORT_FREQUENCY)
        views.push_back(VIEW_FREQUENCY_SHEET);
    if (velocity && (reports & REPORT_ACCELERATION))
        views.push_back(VIEW_ACCELERATION_SHEET);
    if (velocity && (reports & REPORT_DISPLACEMENT))
        views.push_back(VIEW_DISPLACEMENT_SHEET);
    if (reports & REPORT_RMS)
        views.push_back(VIEW_RMS_SHEET);
    return views;
}

bool IsPageNumber(int page)
{
    return page >= 1 && page < kPrintPages;
}

}  // namespace

bool AppendRecordSheets()
{
    const std::vector<int> views = RecordSheetViews();
    const int first = m_PrinterNumPages < 0 ? 0 : m_PrinterNumPages;
    // The last entry stays free for the record index of a record that may follow.
    if (first + static_cast<long>(views.size()) > kPrintPages - 1)
        return false;
    int page = first;
    for (int view : views)
        m_PrinterPageCanvas[++page].view = view;
    m_PrinterNumPages = page;
    return true;
}

void PlanSummaryReport(int rows)
{
    // 101 rows give 2 full pages plus 1 started, so 3; no rows still print one page, and the count
    // never passes the last page number kPrintPages - 1.
    int pages = rows / kSummaryReportRows + (rows % kSummaryReportRows > 0 ? 1 : 0);
    if (pages < 1)
        pages = 1;
    if (pages > kPrintPages - 1)
        pages = kPrintPages - 1;
    for (int page = 1; page <= pages; ++page)
        m_PrinterPageCanvas[page] = PrintPageEntry{VIEW_SUMMARY_REPORT, 0};
    m_PrinterNumPages = pages;
}

int PageRecordItem(int page)
{
    if (!IsPageNumber(page))
        return 0;
    for (int p = page; p >= 1; --p)
        if (m_PrinterPageCanvas[p].file != 0)
            return m_PrinterPageCanvas[p].file;
    return 0;
}

// Walks back while the page names no record and the one before shows the same view: with detail
// pages 3 to 7 and page 3 naming the record, page 6 counts 5, 4 and 3 and gets 3.
int DetailSheetSecond(int page)
{
    if (!IsPageNumber(page))
        return 0;
    const int view = m_PrinterPageCanvas[page].view;
    int second = 0;
    for (int p = page; p > 1 && m_PrinterPageCanvas[p].file == 0
                       && m_PrinterPageCanvas[p - 1].view == view;
         --p)
        ++second;
    return second;
}

void ClearPageRecordIndexes()
{
    for (PrintPageEntry& entry : m_PrinterPageCanvas)
        entry.file = 0;
}
