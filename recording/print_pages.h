// The browser's share of the print page table: the sheets of a recording,
// the pages of the summary report, and a selection of several recordings
// listed one after another. The print job draws what these list.
#pragma once

#include <wx/arrstr.h>

constexpr int kReportRowsPerPage = 50;
// Pages are entries 1 to kLastPrintPage; entry 0 carries none.
constexpr int kLastPrintPage = 4999;

// Sheets of the loaded recording by m_Conf_PrintReports and its kind, in
// table order: returns how many there are and writes the first capacity of
// their view codes into views.
int RecordSheetViews(int* views, int capacity);
// Appends the loaded recording's sheets (view field only) after page
// m_PrinterNumPages. False, with the table unchanged, when they do not fit.
bool AppendRecordSheets();

// Pages of a summary report of rows browser rows: one per started 50 rows,
// and one for an empty table.
int SummaryReportPageCount(int rows);
// Page p (from 1) lists rows first..first+count-1 of the table.
void SummaryReportRows(int page, int rows, int& first, int& count);
// Entries 1.. of the table become {500, 0}; m_PrinterNumPages their count.
void ListSummaryReportPages(int rows);

enum class SelectionListing {
    Listed,         // every record's sheets are in the table
    Empty,          // no name given
    RecordFailed,   // a header could not be read
    TooManyPages,   // the sheets would pass the table's last page
};
// Lists the sheets of every record of names (bare names in the current
// directory) into a fresh table: the first page of record j >= 1 carries
// record index j, every other entry 0. On any failure every record index is
// 0 again and m_PrinterNumPages is 0. failedName names the record that
// could not be read. Leaves m_FileName and the recording globals at the
// last record read.
SelectionListing ListSelectionPages(const wxArrayString& names, wxString& failedName);
// Every record index of the table back to 0.
void ClearPageRecordIndexes();

// The item of m_ASt_Name a page belongs to: the record index of the nearest
// page at or before it that names one, 0 (the first record) when none does.
int PageRecordItem(int page);
