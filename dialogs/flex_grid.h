// The grid sizer every dialog lays its rows out with: rows and columns
// flexible both ways, the others growing only as their cells' flags say.
#pragma once

class wxFlexGridSizer;

// rows or columns 0: as many as the items need.
wxFlexGridSizer* NewFlexGrid(int rows, int columns);
