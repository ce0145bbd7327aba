// Regression data files (".ley") and the import of a folder of records into
// rows of the regression data grid. Both work on grids of cell texts, so the
// dialog and the tests share them.
//
// A ".ley" file is the grid's cell texts row by row, eight per blast in the
// order of the regression table, each followed by one carriage return; no
// header, no line feeds. A file saved again by a text editor, with LF or
// CR LF line ends, reads as the same table.
#pragma once

#include "recording/regression_table.h"

#include <wx/string.h>

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

// The longest value a ".ley" file may hold, in characters: the longest
// number a cell can show, any double with a sign, two decimals and its
// point. A file with a longer value is not a table.
constexpr std::size_t kLongestLeyValue = 1 + (std::numeric_limits<double>::max_exponent10 + 1) + 3;

using LeyRow = std::array<wxString, kRegressionValues>;
using LeyTable = std::vector<LeyRow>;

// The bytes of a ".ley" file: each cell in UTF-8, "0" for an empty one.
std::string LeyFileBytes(const LeyTable& rows);
// The rows a ".ley" file's bytes hold: a value ends at CR, at LF, at CR LF
// (one end) or at the end of the bytes; every other byte belongs to it. A
// file that ends inside a row gives a last row with empty cells.
LeyTable ParseLeyFile(const std::string& bytes);

// Writes the file through a temporary one that replaces path only once it
// is complete. False, with path untouched, when that fails.
bool WriteLeyFile(const wxString& path, const LeyTable& rows);
// False when the file cannot be opened or read, holds more blasts than the
// table does (or is larger than any such table) or a value of more than
// kLongestLeyValue characters; rows are then untouched.
bool ReadLeyFile(const wxString& path, LeyTable& rows);

// The rows of the regression table a record loaded header-only gives, from
// the recording globals: one per triaxial group (channels 1-3; 4-6 too when
// the record has seven channels) whose axis codes are each 0-3 and add up
// to 3. Peaks (as the record formats them) go under their channel's axis,
// none for an air wave; the frequencies of the group's first, second and
// third channel go under "Freq. V", "Freq. L" and "Freq. T"; charge and
// distance stay empty. Records with fewer than three channels give none.
// Appends to rows; returns how many it added.
int AppendImportedRows(LeyTable& rows);

// Loads header-only every plain, not hidden file of the current directory
// (each name in turn in m_FileName, as the reader expects) and appends the
// rows of those that load. Returns how many rows it added. The stored
// regression table and its count come out as they went in.
int ImportRegressionFolder(LeyTable& rows);

// --- The grid and the table --------------------------------------------
// A number as a grid cell shows it: charge, distance and velocities with
// two decimals, frequencies as whole numbers truncated toward zero.
wxString RegressionCellText(int column, double value);
// The table's entries as grid rows, each value as RegressionCellText.
LeyTable RegressionTableTexts();

// A cell refused at Exit: row and column counted from 1, and its value.
struct InvalidRegressionCell {
    int row = 0;
    int column = 0;
    double value = 0.0;
};
// Stores grid rows as the regression table: every cell read by the
// leading-number rule, frequencies outside 0.01-512 as 0, every row stored
// and m_StartFFT set to their count. invalid holds the last charge,
// distance or velocity outside its range in row order (row 0 when none).
// False, storing nothing, when there are more rows than the table holds.
bool StoreRegressionRows(const LeyTable& rows, InvalidRegressionCell& invalid);
