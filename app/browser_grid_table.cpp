// The browser's rows behind its grid window.
#include "app/browser_grid_table.h"

#include <algorithm>

namespace {

// Both indices must lie in the table. The row is checked against zero before it is cast to size_t,
// so a negative row cannot wrap into a huge index that passes the size test.
bool Inside(const std::vector<BrowserRow>& rows, int row, int col)
{
    return row >= 0 && static_cast<std::size_t>(row) < rows.size() && col >= 0 && col < kBrowserColumns;
}

// The strings are swapped one column at a time, so no text is copied.
void SwapRows(BrowserRow& a, BrowserRow& b)
{
    for (int column = 0; column < kBrowserColumns; ++column)
        a[column].swap(b[column]);
}

}  // namespace

BrowserGridTable::BrowserGridTable() = default;

int BrowserGridTable::GetNumberRows()
{
    return static_cast<int>(m_rows.size());
}

int BrowserGridTable::GetNumberCols()
{
    return kBrowserColumns;
}

// A cell outside the table reads as an empty string and does not throw.
wxString BrowserGridTable::GetValue(int row, int col)
{
    return Inside(m_rows, row, col) ? m_rows[row][col] : wxString();
}

// A write outside the table is dropped without any notice.
void BrowserGridTable::SetValue(int row, int col, const wxString& value)
{
    if (Inside(m_rows, row, col))
        m_rows[row][col] = value;
}

// A cell outside the table counts as empty, as does an empty text inside it.
bool BrowserGridTable::IsEmptyCell(int row, int col)
{
    return !Inside(m_rows, row, col) || m_rows[row][col].empty();
}

wxString BrowserGridTable::GetColLabelValue(int col)
{
    return col >= 0 && col < kBrowserColumns ? m_headings[col] : wxString();
}

void BrowserGridTable::SetColLabelValue(int col, const wxString& label)
{
    if (col >= 0 && col < kBrowserColumns)
        m_headings[col] = label;
}

// Only the texts are emptied. The row count stays the same and the grid gets no message, so it
// keeps showing that many rows, now blank.
void BrowserGridTable::Clear()
{
    for (BrowserRow& row : m_rows)
        for (wxString& cell : row)
            cell.clear();
}

bool BrowserGridTable::DeleteRows(size_t pos, size_t numRows)
{
    if (pos >= m_rows.size())
        return false;
    // The count is clamped to the rows that exist past pos. For example, with 10 rows, pos 8 and
    // numRows 5, rows 8 and 9 are erased, and the grid is told that 2 rows went from row 8.
    const size_t count = std::min(numRows, m_rows.size() - pos);
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(pos),
                 m_rows.begin() + static_cast<std::ptrdiff_t>(pos + count));
    TellGrid(wxGRIDTABLE_NOTIFY_ROWS_DELETED, static_cast<int>(pos), static_cast<int>(count));
    return true;
}

void BrowserGridTable::Replace(std::vector<BrowserRow> rows)
{
    // The old count must be read before the swap. The old rows end up in the parameter and are
    // freed when it goes out of scope.
    const int before = GetNumberRows();
    m_rows.swap(rows);
    if (before > 0)
        TellGrid(wxGRIDTABLE_NOTIFY_ROWS_DELETED, 0, before);
    if (!m_rows.empty())
        TellGrid(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, GetNumberRows(), 0);
}

std::vector<BrowserRow> BrowserGridTable::TakeRows()
{
    std::vector<BrowserRow> rows;
    rows.swap(m_rows);
    if (!rows.empty())
        TellGrid(wxGRIDTABLE_NOTIFY_ROWS_DELETED, 0, static_cast<int>(rows.size()));
    return rows;
}

void BrowserGridTable::KeepRowsWhere(int column, const std::function<bool(const wxString&)>& keep)
{
    if (column < 0 || column >= kBrowserColumns)
        return;
    // Cells are swapped, not copied: the toolkit's strings have no moves.
    std::size_t kept = 0;
    // This compacts the kept rows in place. For A kept, B dropped and C kept, C is swapped into
    // slot 1, giving A, C, B. kept is then 2, the resize drops B, and the grid is told that 1 row
    // went from row 2.
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (!keep(m_rows[row][column]))
            continue;
        if (kept != row)
            SwapRows(m_rows[kept], m_rows[row]);
        ++kept;
    }
    const int dropped = GetNumberRows() - static_cast<int>(kept);
    m_rows.resize(kept);
    if (dropped > 0)
        TellGrid(wxGRIDTABLE_NOTIFY_ROWS_DELETED, static_cast<int>(kept), dropped);
}

void BrowserGridTable::TellGrid(int message, int first, int count)
{
    // A table not yet attached to a grid has no view, so its changes send no message.
    if (GetView() == nullptr)
        return;
    wxGridTableMessage note(this, message, first, count);
    GetView()->ProcessTableMessage(note);
}
