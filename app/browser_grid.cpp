#include "app/browser_grid.h"

#include <wx/font.h>
#include <wx/grid.h>

#include <algorithm>
#include <map>

namespace browser_grid {

namespace {

constexpr int kCellPoints = 8;
constexpr int kHeadingPoints = 9;
constexpr int kRowLabelWidth = 35;

}  // namespace

void Fill(wxGrid* grid, const std::vector<BrowserRow>& rows)
{
    grid->BeginBatch();
    grid->ClearGrid();
    if (grid->GetNumberRows() > 0)
        grid->DeleteRows(0, grid->GetNumberRows());
    grid->EnableEditing(false);
    grid->EnableGridLines(true);
    grid->SetDefaultCellAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    grid->SetDefaultCellFont(wxFont(kCellPoints, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                                    wxFONTWEIGHT_NORMAL));
    grid->SetLabelFont(wxFont(kHeadingPoints, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                              wxFONTWEIGHT_BOLD));
    grid->SetRowLabelSize(kRowLabelWidth);
    grid->SetRowLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    grid->SetSelectionMode(wxGrid::wxGridSelectRows);

    const BrowserRow headings = BrowserHeadings();
    for (int column = 0; column < kBrowserColumns; ++column)
        grid->SetColLabelValue(column, headings[column]);
    if (!rows.empty())
        grid->AppendRows(static_cast<int>(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < kBrowserColumns; ++column)
            grid->SetCellValue(static_cast<int>(row), column, rows[row][column]);
    }
    grid->AutoSizeColumns(false);
    // Every cell has the one font, so a row's height follows from its line
    // count alone: measure one row of each count, not every cell again.
    std::map<int, int> heightOfLines;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        int lines = 1;
        for (const wxString& cell : rows[row])
            lines = std::max(lines, static_cast<int>(cell.Freq('\n')) + 1);
        const int index = static_cast<int>(row);
        const auto known = heightOfLines.find(lines);
        if (known == heightOfLines.end()) {
            grid->AutoSizeRow(index, false);
            heightOfLines[lines] = grid->GetRowSize(index);
        } else {
            grid->SetRowSize(index, known->second);
        }
    }
    grid->EndBatch();
    grid->ForceRefresh();
}

std::vector<int> SelectedRows(wxGrid* grid)
{
    std::vector<int> selected;
    for (int row = 0; row < grid->GetNumberRows(); ++row) {
        if (grid->IsInSelection(row, BROWSER_FILE))
            selected.push_back(row);
    }
    return selected;
}

void KeepRowsWhere(wxGrid* grid, int column, const std::function<bool(const wxString&)>& keep)
{
    grid->BeginBatch();
    int row = 0;
    while (row < grid->GetNumberRows()) {
        if (keep(grid->GetCellValue(row, column)))
            ++row;
        else
            grid->DeleteRows(row, 1);
    }
    grid->EndBatch();
}

}  // namespace browser_grid
