// The browser table's cells as the grid window reads them: the rows the
// folder scan made, held once, and shown a screenful at a time.
#pragma once

#include "recording/browser_table.h"

#include <wx/grid.h>

#include <functional>
#include <vector>

class BrowserGridTable : public wxGridTableBase {
public:
    BrowserGridTable();

    int GetNumberRows() override;
    int GetNumberCols() override;
    wxString GetValue(int row, int col) override;
    void SetValue(int row, int col, const wxString& value) override;
    bool IsEmptyCell(int row, int col) override;
    wxString GetColLabelValue(int col) override;
    void SetColLabelValue(int col, const wxString& label) override;
    void Clear() override;
    bool DeleteRows(size_t pos, size_t numRows) override;

    // Takes these rows in place of the shown ones and tells the grid.
    void Replace(std::vector<BrowserRow> rows);
    // Gives the shown rows away, leaving the table empty, and tells the grid.
    std::vector<BrowserRow> TakeRows();
    // Drops every row whose cell in column fails keep, keeping the order of
    // the rest, and tells the grid.
    void KeepRowsWhere(int column, const std::function<bool(const wxString&)>& keep);
    const std::vector<BrowserRow>& Rows() const { return m_rows; }

private:
    void TellGrid(int message, int first, int count);

    std::vector<BrowserRow> m_rows;
    BrowserRow m_headings;
};
