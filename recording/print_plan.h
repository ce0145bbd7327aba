// The print page table: which sheet every page carries and which record of
// the browser selection it belongs to. Headless, so that page plans are
// tested without a printer.
#pragma once

// Appends the loaded record's sheets (report settings, record kind, velocity
// channels, length) after the last page. False, and the table unchanged,
// when they do not fit in it.
bool AppendRecordSheets();

// The pages of the summary report of a browser table of rows rows: one page
// per started 50 rows, at least one. Restarts the table.
void PlanSummaryReport(int rows);

// Rows of the browser table a summary report page lists.
constexpr int kSummaryReportRows = 50;

// The item of m_ASt_Name the given page belongs to: the record index of the
// nearest page at or before it that names one, 0 when none does.
int PageRecordItem(int page);

// The second a detail page draws: how many detail pages of the same record
// stand directly before it. A page that names a record is its first page.
int DetailSheetSecond(int page);

// The record index of every entry back to 0 (no record to load).
void ClearPageRecordIndexes();
