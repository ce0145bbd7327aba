/*
 * Makes a gapless flex grid whose rows and columns each size to their largest cell.
 */
#include "dialogs/flex_grid.h"

#include <wx/sizer.h>

wxFlexGridSizer* NewFlexGrid(int rows, int columns)
{
    wxFlexGridSizer* grid = new wxFlexGridSizer(rows, columns, 0, 0);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    return grid;
}
