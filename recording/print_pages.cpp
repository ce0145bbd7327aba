// Filling the print page table for the browser: a recording's sheets, the
// summary report and a selection of recordings.
#include "recording/print_pages.h"

#include "recording/functions.h"
#include "state/globals.h"

#include <algorithm>

namespace {

// True when any of the first m_SISNumCh channels has a velocity transducer; the count is clamped
// to 0..kMaxChannels so a negative or oversized header value never reads outside m_SISTransType.
bool HasVelocityChannel()
{
    const int channels = std::clamp(m_SISNumCh, 0, kMaxChannels);
    for (int ch = 0; ch < channels; ++ch) {
        if (IsVelocityTransducer(m_SISTransType[ch]))
            return true;
    }
    return false;
}

// Collects view codes without overrunning the caller's array: Add stores only while room remains
// and the array is non-null, but counts every call, so a Count above capacity tells the caller the
// sheets did not fit.
class ViewList {
public:
    ViewList(int* views, int capacity) : m_views(views), m_capacity(capacity) {}
    void Add(int view)
    {
        if (m_count < m_capacity && m_views != nullptr)
            m_views[m_count] = view;
        ++m_count;
    }
    int Count() const { return m_count; }

private:
    int* m_views;
    int m_capacity;
    int m_count = 0;
};

bool Has(int bit)
{
    return (m_Conf_PrintReports & bit) != 0;
}

}  // namespace

int RecordSheetViews(int* views, int capacity)
{
    ViewList list(views, capacity);
    if (Has(REPORT_TEXT_SUMMARY))
        list.Add(VIEW_TEXT_SUMMARY);
    // A long KBf record or a monitor record prints only its text summary (when enabled) and its
    // own sheet; none of the later reports apply to it.
    if (m_SISIsKBfLong) {
        list.Add(VIEW_KBF_LONG);
        return list.Count();
    }
    if (m_SISIsMonitor) {
        list.Add(VIEW_MONITOR);
        return list.Count();
    }
    if (Has(REPORT_GRAPHIC_SUMMARY))
        list.Add(VIEW_GRAPHIC_SUMMARY);
    if (Has(REPORT_DETAIL)) {
        // One page per second; past the table's size the count alone matters.
        const int seconds = std::max(m_SISTime, 0);
        // The loop stops one past capacity, so a long recording costs at most capacity+1 adds:
        // with capacity 10 and two sheets already listed, 100 seconds add nine detail pages, reach
        // 11, and 11 is returned.
        for (int s = 0; s < seconds && list.Count() <= capacity; ++s)
            list.Add(VIEW_DETAIL_SHEET);
        if (seconds > 0 && list.Count() > capacity)
            return capacity + 1;
    }
    if (Has(REPORT_FREQUENCY))
        list.Add(VIEW_FREQUENCY_SHEET);
    const bool velocity = HasVelocityChannel();
    if (Has(REPORT_ACCELERATION) && velocity)
        list.Add(VIEW_ACCELERATION_SHEET);
    if (Has(REPORT_DISPLACEMENT) && velocity)
        list.Add(VIEW_DISPLACEMENT_SHEET);
    if (Has(REPORT_RMS))
        list.Add(VIEW_RMS_SHEET);
    return list.Count();
}

bool AppendRecordSheets()
{
    // Pages already listed are clamped into 0..kLastPrintPage, so room is never negative; with
    // 4990 pages used, 12 sheets exceed the 9 left and nothing is written.
    const int used = std::clamp(m_PrinterNumPages, 0, kLastPrintPage);
    const int room = kLastPrintPage - used;
    int views[kPrintPages];
    const int count = RecordSheetViews(views, room);
    if (count > room)
        return false;
    for (int i = 0; i < count; ++i)
        m_PrinterPageCanvas[used + 1 + i].view = views[i];
    m_PrinterNumPages = used + count;
    return true;
}

int SummaryReportPageCount(int rows)
{
    if (rows <= 0)
        return 1;
    // Rounds up: 120 rows give 2 full pages plus 1 started, so 3 pages; the count is capped at
    // kLastPrintPage.
    const int started = rows / kReportRowsPerPage + (rows % kReportRowsPerPage > 0 ? 1 : 0);
    return std::min(started, kLastPrintPage);
}

void SummaryReportRows(int page, int rows, int& first, int& count)
{
    // Page 3 of 120 rows starts at row 100 and lists 20; a page past the end lists 0 rows, and a
    // page below 1 is read as page 1.
    first = std::max(page - 1, 0) * kReportRowsPerPage;
    count = std::clamp(rows - first, 0, kReportRowsPerPage);
}

void ListSummaryReportPages(int rows)
{
    m_PrinterNumPages = SummaryReportPageCount(rows);
    for (int page = 1; page <= m_PrinterNumPages; ++page)
        m_PrinterPageCanvas[page] = PrintPageEntry{VIEW_SUMMARY_REPORT, 0};
}

void ClearPageRecordIndexes()
{
    for (PrintPageEntry& entry : m_PrinterPageCanvas)
        entry.file = 0;
}

int PageRecordItem(int page)
{
    if (page < 1 || page > kLastPrintPage)
        return 0;
    for (int p = page; p >= 1; --p) {
        if (m_PrinterPageCanvas[p].file != 0)
            return m_PrinterPageCanvas[p].file;
    }
    return 0;
}

SelectionListing ListSelectionPages(const wxArrayString& names, wxString& failedName)
{
    failedName.clear();
    m_PrinterNumPages = 0;
    ClearPageRecordIndexes();
    if (names.empty())
        return SelectionListing::Empty;
    for (std::size_t j = 0; j < names.size(); ++j) {
        m_FileName = names[j];
        SelectionListing failure = SelectionListing::Listed;
        if (!Functions().LoadSIStoMEM(false)) {
            failedName = names[j];
            failure = SelectionListing::RecordFailed;
        } else if (!AppendRecordSheets()) {
            failure = SelectionListing::TooManyPages;
        }
        if (failure != SelectionListing::Listed) {
            ClearPageRecordIndexes();
            m_PrinterNumPages = 0;
            return failure;
        }
        // The next record's first page loads it.
        const int next = m_PrinterNumPages + 1;
        if (next <= kLastPrintPage)
            m_PrinterPageCanvas[next].file = j + 1 < names.size() ? static_cast<int>(j + 1) : 0;
    }
    return SelectionListing::Listed;
}
