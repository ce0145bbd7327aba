// The record browser's file commands: delete, copy, move and rename the
// records of the selected rows, and print them one after another.
#include "app/tremolink_frame.h"

#include "app/browser_grid.h"
#include "catalogue/languages.h"
#include "catalogue/program_name.h"
#include "catalogue/text_ids.h"
#include "charts/my_canvas.h"
#include "charts/my_printout.h"
#include "recording/browser_table.h"
#include "recording/functions.h"
#include "recording/print_pages.h"
#include "recording/record_files.h"
#include "state/globals.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/log.h>

namespace {

// Joins the folder and the bare name the grid shows into a full path.
wxString PathIn(const wxString& folder, const wxString& name)
{
    return wxFileName(folder, name).GetFullPath();
}

// "Error:" and the names concerned, one a line.
wxString FailureMessage(const wxArrayString& names)
{
    wxString message = Languages().GetString(kIdError) + ":";
    for (const wxString& name : names)
        message += "\n" + name;
    return message;
}

}  // namespace

void TremolinkFrame::OnSummaryDelete(wxCommandEvent&)
{
    Languages texts;
    if (!m_prompts.confirm(this, texts.GetString(kIdDeleteWarning), texts.GetString(kIdWarning)))
        return;
    // Enters the record folder first, then each selected row's file is removed by its full path.
    EnterRecordFolder(m_Dir);
    wxLogNull quiet;   // a file that cannot go stays, and the new table shows it
    for (int row : browser_grid::SelectedRows(m_gridBrowser))
        wxRemoveFile(PathIn(m_Dir, m_gridBrowser->GetCellValue(row, BROWSER_FILE)));
    // The table is rebuilt from the folder, so the rows show the files that actually remain.
    RescanBrowser();
}

void TremolinkFrame::OnSummaryCopyMove(wxCommandEvent& event)
{
    wxString target;
    if (!m_prompts.chooseFolder(this, Languages().GetString(kIdSelectFolder), m_Dir, target))
        return;
    // One handler serves both buttons: ID_BUTTON_MOVE moves and any other id copies.
    const bool move = event.GetId() == ID_BUTTON_MOVE;
    wxArrayString failed;
    for (int row : browser_grid::SelectedRows(m_gridBrowser)) {
        const wxString name = m_gridBrowser->GetCellValue(row, BROWSER_FILE);
        const wxString from = PathIn(m_Dir, name);
        const wxString to = PathIn(target, name);
        if (!(move ? MoveRecordFile(from, to) : CopyRecordFile(from, to)))
            failed.Add(name);
    }
    // The table is rescanned before failures are reported, so it is current when the message
    // shows.
    RescanBrowser();
    if (!failed.empty())
        m_prompts.tell(this, FailureMessage(failed), kProgramName);
}

void TremolinkFrame::OnSummaryChangeName(wxGridEvent& event)
{
    const int row = event.GetRow();
    // Only a double-click on the file column of an existing row starts a rename.
    if (event.GetCol() != BROWSER_FILE || row < 0 || row >= m_gridBrowser->GetNumberRows())
        return;
    m_gridBrowser->SelectRow(row, false);

    Languages texts;
    wxString text;
    if (!m_prompts.askText(texts.GetString(kIdChangeName), texts.GetString(kIdProduct), text)) {
        event.Skip();
        return;   // Cancel renames nothing
    }
    const wxString oldName = m_gridBrowser->GetCellValue(row, BROWSER_FILE);
    const wxString newName = RenamedRecordName(oldName, text);
    // Both checks run before the record folder is entered; a rejected name part or a rename that
    // leaves the record unreadable reports the name concerned and touches no file.
    if (!IsSafeNamePart(text)) {
        m_prompts.tell(nullptr, FailureMessage(wxArrayString(1, &text)), kProgramName);
        event.Skip();
        return;
    }
    if (!RenameKeepsRecordReadable(oldName, newName)) {
        m_prompts.tell(nullptr, FailureMessage(wxArrayString(1, &oldName)), kProgramName);
        event.Skip();
        return;
    }
    EnterRecordFolder(m_Dir);
    // An unchanged name touches no file; the cell is rewritten only after the rename succeeds.
    if (newName != oldName) {
        if (RenameRecordFile(m_Dir, oldName, newName))
            browser_grid::RewriteCell(m_gridBrowser, row, BROWSER_FILE, newName);
        else
            m_prompts.tell(nullptr, FailureMessage(wxArrayString(1, &newName)), kProgramName);
    }
    event.Skip();
}

void TremolinkFrame::OnSummaryPrintSelection(wxCommandEvent&)
{
    // The page count and record list are reset first, so an empty selection returns with both
    // empty.
    m_PrinterNumPages = 0;
    m_ASt_Name.Clear();
    for (int row : browser_grid::SelectedRows(m_gridBrowser))
        m_ASt_Name.Add(m_gridBrowser->GetCellValue(row, BROWSER_FILE));
    SetRecordListFolder(m_Dir);
    if (m_ASt_Name.empty())
        return;

    m_IsPreview = false;
    EnterRecordFolder(m_Dir);
    wxString failedName;
    const SelectionListing listing = ListSelectionPages(m_ASt_Name, failedName);
    // Too many pages is reported, and nothing is printed.
    if (listing == SelectionListing::TooManyPages)
        m_prompts.tell(nullptr, Languages().GetString(kIdPrintError), kProgramName);
    if (listing == SelectionListing::Listed && m_PrinterNumPages > 0) {
        // The first listed record is loaded before the job, and the current view is kept in
        // m_StartCanvas.
        m_FileName = m_ASt_Name[0];
        if (Functions().LoadSIStoMEM(true)) {
            m_StartCanvas = m_CtrlCanvas;
            MyPrintout printout(kProgramName);
            RunPrinter(printout);
        }
    }
    // The page-to-record indexes are cleared whatever the listing returned.
    ClearPageRecordIndexes();
    // The job loads other records over the globals.
    if (m_CtrlCanvas == VIEW_BROWSER_WAVEFORM && canvas != nullptr) {
        m_CtrlCanvas = VIEW_BROWSER;
        canvas->Refresh(true);
    }
}
