// The grid sizer the dialogs and the main window's panels lay their controls
// out with: each row and column as large as its largest cell, extra room only
// where a row or column is made growable.
#pragma once

class wxFlexGridSizer;

// rows or columns 0: as many as the items need.
wxFlexGridSizer* NewFlexGrid(int rows, int columns);
