#include "app/browser_grid.h"

#include "app/browser_column_widths.h"
#include "app/browser_grid_table.h"

#include <wx/font.h>
#include <wx/grid.h>

#include <algorithm>
#include <map>

namespace browser_grid {

namespace {

constexpr int kCellPoints = 8;
constexpr int kHeadingPoints = 9;
constexpr int kRowLabelWidth = 35;

// The grid's table of rows, put in place of the one the grid was built with.
BrowserGridTable* TableOf(wxGrid* grid)
{
    auto* table = dynamic_cast<BrowserGridTable*>(grid->GetTable());
    if (table == nullptr) {
        table = new BrowserGridTable;
        grid->SetTable(table, true, wxGrid::wxGridSelectRows);
    }
    return table;
}

int LinesOf(const BrowserRow& row)
{
    int lines = 1;
    for (const wxString& cell : row)
        lines = std::max(lines, static_cast<int>(cell.Freq('\n')) + 1);
    return lines;
}

// Every cell has the one font, so a row's height follows from its line
// count alone: one row of each count is sized to its contents, the most
// common height becomes the default and only the other rows are set one by
// one (each such setting costs the grid a pass over the rows below).
void SizeRowsToContents(wxGrid* grid, const std::vector<BrowserRow>& rows)
{
    std::vector<int> lines(rows.size());
    std::map<int, std::pair<int, int>> rowsOfLines;   // lines: (first row, row count)
    for (std::size_t row = 0; row < rows.size(); ++row) {
        lines[row] = LinesOf(rows[row]);
        auto found = rowsOfLines.emplace(lines[row], std::make_pair(static_cast<int>(row), 0)).first;
        ++found->second.second;
    }
    if (rowsOfLines.empty())
        return;
    std::map<int, int> heightOfLines;
    int common = rowsOfLines.begin()->first;
    for (const auto& [count, where] : rowsOfLines) {
        grid->AutoSizeRow(where.first, false);
        heightOfLines[count] = grid->GetRowSize(where.first);
        if (where.second > rowsOfLines[common].second)
            common = count;
    }
    grid->SetDefaultRowSize(heightOfLines[common], true);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (lines[row] != common)
            grid->SetRowSize(static_cast<int>(row), heightOfLines[lines[row]]);
    }
}

}  // namespace

void Fill(wxGrid* grid, std::vector<BrowserRow> rows)
{
    grid->BeginBatch();
    BrowserGridTable* table = TableOf(grid);
    grid->ClearSelection();
    table->Replace(std::move(rows));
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
    SizeColumnsToContents(grid, table->Rows());
    SizeRowsToContents(grid, table->Rows());
    grid->EndBatch();
    grid->ForceRefresh();
}

std::vector<BrowserRow> TakeRows(wxGrid* grid)
{
    return TableOf(grid)->TakeRows();
}

void RewriteCell(wxGrid* grid, int row, int column, const wxString& text)
{
    grid->BeginBatch();
    grid->SetCellValue(row, column, text);
    SizeColumnsToContents(grid, TableOf(grid)->Rows());
    grid->EndBatch();
    grid->ForceRefresh();
}

std::vector<int> SelectedRows(wxGrid* grid)
{
    std::vector<int> selected;
    for (const wxGridBlockCoords& block : grid->GetSelectedRowBlocks()) {
        for (int row = block.GetTopRow(); row <= block.GetBottomRow(); ++row)
            selected.push_back(row);
    }
    std::sort(selected.begin(), selected.end());
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
    return selected;
}

void KeepRowsWhere(wxGrid* grid, int column, const std::function<bool(const wxString&)>& keep)
{
    grid->BeginBatch();
    BrowserGridTable* table = TableOf(grid);
    grid->ClearSelection();
    table->KeepRowsWhere(column, keep);
    SizeRowsToContents(grid, table->Rows());
    grid->EndBatch();
}

}  // namespace browser_grid
