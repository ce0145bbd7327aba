// The record browser's table without the window: the rows a folder scan
// gives, their order by name key, and the rules the filters and the quick
// waveform read the cells by. The window's table holds the same texts.
#pragma once

#include <wx/string.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kBrowserColumns = 13;

enum BrowserColumn : int {
    BROWSER_SERIAL = 0,
    BROWSER_FILE = 1,
    BROWSER_DATE = 2,
    BROWSER_NOTE1 = 3,
    BROWSER_NOTE2 = 4,
    BROWSER_LENGTH = 5,
    BROWSER_FIRST_CHANNEL = 6,
};

using BrowserRow = std::array<wxString, kBrowserColumns>;

// Column headings in the current language.
BrowserRow BrowserHeadings();

// Writes the row of the record the recording globals hold, listed as
// fileName, into a new, empty row (filled in place: the toolkit's strings
// are copied, not moved).
void FillRowOfLoadedRecord(const wxString& fileName, BrowserRow& row);

// Sort key of a row: the first eight characters of the file name read as an
// unsigned hexadecimal number (strtoul rules: blanks, sign, 0x prefix; 0
// when no digit leads).
std::uint32_t NameKey(const wxString& fileName);

// Ascending by name key, in the order selection with exchange gives: equal
// keys do not keep their listing order (keys 5, 5, 1 end as 1, second 5,
// first 5).
void SortByNameKey(std::vector<BrowserRow>& rows);
// The same order as row indexes, place by place, in O(N log N); at most
// 2^32 rows.
std::vector<std::size_t> NameKeyOrder(const std::vector<std::uint32_t>& keys);

// Reads the header of every record of folder into rows in name-key order,
// making the folder the current directory. False, with no rows and the
// current directory unchanged, when the folder cannot be listed. Leaves
// m_FileName at the last name listed and the recording globals at the last
// record read.
bool ScanRecordFolder(const wxString& folder, std::vector<BrowserRow>& rows);

// Whether the name ends in "sis" in any case (the names the scan tries).
bool NamesARecordFile(const wxString& name);

// --- Rules the filters and the quick waveform read cells by ---------------
// Month of a date cell in the given DateFormat; 0 when no digit is there.
int MonthOfDateCell(const wxString& cell, int dateFormat);
// Month 1-11 whose catalogue name equals text exactly, else 12.
int MonthOfName(const wxString& text);
// Case-sensitive prefix test; an empty prefix matches every cell.
bool CellBeginsWith(const wxString& cell, const wxString& prefix);
// Seconds of a length cell ("%d s"); 0 when no digit leads.
int SecondsOfLengthCell(const wxString& cell);
// "M.", "m.", "L." or "l." anywhere in the name: a monitor or long-term record.
bool HasLongRecordMark(const wxString& name);
