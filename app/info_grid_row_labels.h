// The information grid's row labels drawn at one size: the largest, up to
// the grid's label font, at which every one of them shows whole in its
// column. The column labels keep the label font.
#pragma once

class wxGrid;

// Gives the grid's row labels that size from its next paint on.
void FitInformationRowLabels(wxGrid& grid);
