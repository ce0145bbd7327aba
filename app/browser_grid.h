// The record browser's table window: filled from rows, read back by row.
#pragma once

#include "recording/browser_table.h"

#include <wx/string.h>

#include <functional>
#include <vector>

class wxGrid;

namespace browser_grid {

// Empties the table, sets its look and headings, shows the rows in the
// order given and sizes columns and rows to their contents. The grid keeps
// the rows themselves, not copies of their texts.
void Fill(wxGrid* grid, std::vector<BrowserRow> rows);
// Empties the table and hands over its rows, so that the next scan can
// write into the memory they hold rather than into fresh pages.
std::vector<BrowserRow> TakeRows(wxGrid* grid);
// Writes one cell and sizes the columns again to the texts they now hold.
void RewriteCell(wxGrid* grid, int row, int column, const wxString& text);
// Rows selected as whole rows, in table order.
std::vector<int> SelectedRows(wxGrid* grid);
// Deletes every row whose cell in column fails keep; the others keep their
// order. Clears the selection.
void KeepRowsWhere(wxGrid* grid, int column, const std::function<bool(const wxString&)>& keep);

}  // namespace browser_grid
