// The file side of the regression data dialog: the ".ley" save at the end
// of Exit, Open, and the import from a folder of records. Each moves m_Dir
// and the working directory to the folder chosen and leaves in m_FileName
// the name that tells the main window whether regression data exist.
#include "dialogs/input_regression_data_dialog.h"

#include "catalogue/languages.h"
#include "catalogue/open_failure_text.h"
#include "catalogue/program_name.h"
#include "catalogue/text_ids.h"
#include "state/globals.h"

#include <wx/dir.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

namespace {

const wxString kExtension = ".ley";

InputRegressionDataDialog::PathChooser& Chooser()
{
    static InputRegressionDataDialog::PathChooser chooser;
    return chooser;
}

bool AskWithToolkit(wxWindow* parent, InputRegressionDataDialog::PathRequest request,
                    wxString& path)
{
    using Request = InputRegressionDataDialog::PathRequest;
    Languages texts;
    if (request == Request::Folder) {
        wxDirDialog dialog(parent, texts.GetString(kIdSelectDirectory), m_Dir);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        path = dialog.GetPath();
        return true;
    }
    const bool save = request == Request::SaveFile;
    wxFileDialog dialog(parent, texts.GetString(save ? kIdSaveAs : kIdOpen), m_Dir, wxEmptyString,
                        texts.GetString(kIdRegressionTitle) + "(*.ley)|*.ley",
                        save ? wxFD_SAVE : wxFD_OPEN);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = dialog.GetPath();
    return true;
}

// The folder chosen becomes the record folder and the current directory.
void EnterFolder(const wxString& folder)
{
    wxLogNull quiet;
    m_Dir = folder;
    wxSetWorkingDirectory(m_Dir);
}

void Warn(const wxString& text)
{
    wxMessageBox(text, Languages().GetString(kIdWarning), wxOK | wxICON_EXCLAMATION, nullptr);
}

}  // namespace

void InputRegressionDataDialog::SetPathChooser(PathChooser chooser)
{
    Chooser() = std::move(chooser);
}

bool InputRegressionDataDialog::AskPath(PathRequest request, wxString& path)
{
    return Chooser() ? Chooser()(this, request, path) : AskWithToolkit(this, request, path);
}

void InputRegressionDataDialog::SaveGrid()
{
    wxString path;
    if (!AskPath(PathRequest::SaveFile, path)) {
        m_FileName.clear();
        Close(true);
        return;
    }
    const wxFileName chosen(path);
    m_FileName = chosen.GetFullName();
    if (!m_FileName.EndsWith(kExtension))
        m_FileName += kExtension;
    EnterFolder(chosen.GetPath());

    const LeyTable rows = GridRows();
    if (!WriteLeyFile(wxFileName(m_Dir, m_FileName).GetFullPath(), rows)) {
        // The dialog stays open with the grid, so the user can try elsewhere.
        Warn(Languages().GetString(kIdWriteRefused) + "\n" + m_FileName);
        return;
    }
    if (rows.size() < 2)
        m_FileName.clear();
    Close(true);
}

void InputRegressionDataDialog::OnRegressionOpenFromDisk(wxCommandEvent&)
{
    const bool changed = GridChanged;
    wxString path;
    if (!AskPath(PathRequest::OpenFile, path)) {
        m_FileName.clear();
        return;
    }
    const wxFileName chosen(path);
    m_FileName = chosen.GetFullName();
    EnterFolder(chosen.GetPath());

    LeyTable rows;
    if (!ReadLeyFile(wxFileName(m_Dir, m_FileName).GetFullPath(), rows)) {
        Warn(OpenFailureText(m_FileName));
        m_FileName.clear();
        return;
    }
    // A grid that already has rows keeps them; the file's rows follow.
    AppendGridRows(rows);
    GridChanged = changed;
}

void InputRegressionDataDialog::OnRegressionAddFromDisk(wxCommandEvent&)
{
    wxString folder;
    if (!AskPath(PathRequest::Folder, folder))
        return;
    m_Dir = folder;
    wxLogNull quiet;   // an unreadable folder is reported below
    if (!wxDir::Exists(folder) || !wxDir(folder).IsOpened()) {
        wxMessageBox(Languages().GetString(kIdCannotOpenDirectory), kProgramName,
                     wxOK | wxICON_INFORMATION, nullptr);
        return;
    }
    EnterFolder(folder);
    LeyTable rows;
    if (ImportRegressionFolder(rows) > 0) {
        AppendGridRows(rows);
        GridChanged = true;
    }
}
