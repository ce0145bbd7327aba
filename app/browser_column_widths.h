// The browser table's column widths as sizing to contents gives them,
// without laying out the text of every cell.
#pragma once

#include "recording/browser_table.h"

#include <vector>

class wxGrid;

namespace browser_grid {

// Sets each column at least as wide as the grid's own sizing to the cells
// of rows and the column heading would: the same width while few texts
// compete for the widest, at most a few pixels more when many do.
void SizeColumnsToContents(wxGrid* grid, const std::vector<BrowserRow>& rows);

}  // namespace browser_grid
