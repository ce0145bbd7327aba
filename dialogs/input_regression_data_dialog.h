// The regression data dialog: edits the table of blasts of the attenuation
// law, saves and opens it as a ".ley" file and fills it from the peaks of a
// folder of records. It reaches its controls by window id and tells the
// main window that regression data exist through a non-empty m_FileName.
//
// Members are defined across two source files by theme:
//   input_regression_data_dialog.cpp   construction, editing, Exit
//   input_regression_data_files.cpp    save, open, import
#pragma once

#include "dialogs/input_regression_data_func.h"
#include "recording/regression_file.h"

#include <functional>

class InputRegressionDataDialog : public InputRegressionDataFunc {
public:
    explicit InputRegressionDataDialog(wxWindow* parent);

    enum class PathRequest { SaveFile, OpenFile, Folder };
    // Asks the user for a file to save or open, or for a folder: true with
    // its whole path, false when cancelled. The toolkit's file and folder
    // dialogs unless replaced (tests).
    using PathChooser = std::function<bool(wxWindow* parent, PathRequest request, wxString& path)>;
    static void SetPathChooser(PathChooser chooser);

protected:
    void OnRegressionCellValueChanged(wxGridEvent& event) override;
    void OnRegressionAddRow(wxCommandEvent& event) override;
    void OnRegressionDeleteRow(wxCommandEvent& event) override;
    void OnRegressionAddFromDisk(wxCommandEvent& event) override;
    void OnRegressionOpenFromDisk(wxCommandEvent& event) override;
    void OnRegressionDlgExit(wxCommandEvent& event) override;

private:
    wxGrid* Grid() const;
    LeyTable GridRows() const;
    // Puts the rows below the grid's last row.
    void AppendGridRows(const LeyTable& rows);
    // At the end of an accepted Exit: asks for a file and writes the grid.
    // Closes the dialog unless the file could not be written.
    void SaveGrid();
    bool AskPath(PathRequest request, wxString& path);

    bool GridChanged;
};
