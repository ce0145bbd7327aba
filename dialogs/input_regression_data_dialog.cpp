/*
 * Runs the regression data table. The constructor relabels the buttons, sets up the grid columns
 * and, unless m_StartFFT is 0, fills the grid from the stored table. Edits, added rows and deleted
 * rows set GridChanged. Exit checks the grid through StoreRegressionRows and stays open with a
 * warning on too many rows or an invalid cell; it closes when nothing changed and saves otherwise.
 * Grid, GridRows and AppendGridRows move rows of kRegressionValues strings between the grid and a
 * LeyTable.
 */
#include "dialogs/input_regression_data_dialog.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "dialogs/least_size.h"
#include "recording/decimal_text.h"
#include "state/globals.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>

namespace {

constexpr int kColumnWidth = 90;
constexpr int kRowLabelWidth = 40;
// Column captions in grid column order, one per regression value.
const int kColumnCaptions[kRegressionValues] = {kIdChargeColumn, kIdDistance, kIdVert,  kIdLong,
                                                kIdTrans,  kIdFreqV,    kIdFreqL, kIdFreqT};

}  // namespace

InputRegressionDataDialog::InputRegressionDataDialog(wxWindow* parent)
    : InputRegressionDataFunc(parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                              wxSize(800, -1), wxDEFAULT_DIALOG_STYLE),
      GridChanged(false)
{
    Languages texts;
    const struct {
        int id, text;
    } captions[] = {{ID_ADD_ROW, kIdAdd},       {ID_DELETE_ROW, kIdDelete},
                    {ID_ADD_FROM_DISK, kIdAddFromFile}, {ID_OPEN_FILE, kIdOpen},
                    {ID_EXIT, kIdExit}};
    for (const auto& caption : captions) {
        wxWindow& button = *FindWindow(caption.id);
        button.SetLabel(texts.GetString(caption.text));
        GrowFromLeastSize(button, wxSize(BUTTON_LEAST_WIDTH, -1));
    }

    // The grid is emptied first, so only the rows appended below are shown.
    wxGrid* grid = Grid();
    if (grid->GetNumberRows() > 0)
        grid->DeleteRows(0, grid->GetNumberRows());
    grid->EnableEditing(true);
    grid->EnableGridLines(true);
    grid->SetDefaultCellAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    // Whole-row selection is what lets delete test a single column of each row.
    grid->SetSelectionMode(wxGrid::wxGridSelectRows);
    for (int c = 0; c < kRegressionValues; ++c) {
        grid->SetColLabelValue(c, texts.GetString(kColumnCaptions[c]));
        grid->SetColSize(c, kColumnWidth);
    }
    grid->SetRowLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    grid->SetRowLabelSize(kRowLabelWidth);

    // An m_StartFFT of 0 starts an empty table and forgets the file name; otherwise the stored
    // rows are shown.
    if (m_StartFFT == 0)
        m_FileName.clear();
    else
        AppendGridRows(RegressionTableTexts());
    Fit();
    Layout();
}

wxGrid* InputRegressionDataDialog::Grid() const
{
    return static_cast<wxGrid*>(FindWindow(ID_REGRESSION_GRID));
}

LeyTable InputRegressionDataDialog::GridRows() const
{
    wxGrid* grid = Grid();
    // One table row per grid row, each holding that row's kRegressionValues cell texts.
    LeyTable rows(static_cast<std::size_t>(grid->GetNumberRows()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < kRegressionValues; ++c)
            rows[r][c] = grid->GetCellValue(static_cast<int>(r), c);
    return rows;
}

void InputRegressionDataDialog::AppendGridRows(const LeyTable& rows)
{
    if (rows.empty())
        return;
    wxGrid* grid = Grid();
    // New rows go after the existing ones: with 3 rows shown and 2 appended, rows 3 and 4 are
    // filled.
    const int first = grid->GetNumberRows();
    grid->AppendRows(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < kRegressionValues; ++c)
            grid->SetCellValue(first + static_cast<int>(r), c, rows[r][c]);
}

void InputRegressionDataDialog::OnRegressionCellValueChanged(wxGridEvent& event)
{
    GridChanged = true;
    wxGrid* grid = Grid();
    const int row = event.GetRow();
    const int column = event.GetCol();
    // The typed text is replaced by the column's text for the number read from its start.
    grid->SetCellValue(row, column,
                       RegressionCellText(column, LeadingNumber(grid->GetCellValue(row, column))));
}

void InputRegressionDataDialog::OnRegressionAddRow(wxCommandEvent&)
{
    Grid()->AppendRows(1);
    GridChanged = true;
}

void InputRegressionDataDialog::OnRegressionDeleteRow(wxCommandEvent&)
{
    wxGrid* grid = Grid();
    // Bottom to top, so deleting a row does not shift rows that are still to be checked.
    for (int row = grid->GetNumberRows() - 1; row >= 0; --row) {
        if (grid->IsInSelection(row, REG_DISTANCE))
            grid->DeleteRows(row, 1);
    }
    GridChanged = true;
}

void InputRegressionDataDialog::OnRegressionDlgExit(wxCommandEvent&)
{
    // A cell still being typed in counts as edited.
    if (Grid()->IsCellEditControlEnabled())
        Grid()->DisableCellEditControl();
    Languages texts;
    const LeyTable rows = GridRows();
    InvalidRegressionCell invalid;
    if (!StoreRegressionRows(rows, invalid)) {
        // More blasts than the table holds: nothing is stored, nothing dropped.
        wxMessageBox(texts.GetString(kIdError) +
                         wxString::Format(": %d > %d", static_cast<int>(rows.size()),
                                          kRegressionCapacity),
                     texts.GetString(kIdWarning), wxOK | wxICON_EXCLAMATION, nullptr);
        return;
    }
    // A row above 0 names the bad cell; the dialog stays open so it can be corrected.
    if (invalid.row > 0) {
        const wxString message =
            FillFormat(texts.GetString(kIdInvalidCell),
                       {wxString::Format("%d", invalid.row), wxString::Format("%d", invalid.column),
                        DecimalText(invalid.value, 0)});
        wxMessageBox(message, texts.GetString(kIdWarning), wxOK | wxICON_EXCLAMATION, nullptr);
        return;
    }
    // Unchanged data closes the dialog without saving.
    if (!GridChanged) {
        Close(true);
        return;
    }
    SaveGrid();
}
