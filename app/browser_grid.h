// The record browser's table window: filled from rows, read back by row.
#pragma once

#include "recording/browser_table.h"

#include <wx/string.h>

#include <functional>
#include <vector>

class wxGrid;

namespace browser_grid {

// Empties the table, sets its look and headings, fills the rows in the
// order given and sizes columns and rows to their contents.
void Fill(wxGrid* grid, const std::vector<BrowserRow>& rows);
// Rows selected as whole rows, in table order.
std::vector<int> SelectedRows(wxGrid* grid);
// Deletes every row whose cell in column fails keep, from the first row
// down (the row that moves up is looked at next).
void KeepRowsWhere(wxGrid* grid, int column, const std::function<bool(const wxString&)>& keep);

}  // namespace browser_grid
