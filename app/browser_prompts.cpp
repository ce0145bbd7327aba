/*
 * Binds each BrowserPrompts question to a toolkit dialog. Every answer is read back only when the
 * dialog ends with OK, and callers get true and the filled text, folder or path only in that case.
 * The message-only prompt returns nothing.
 */
#include "app/browser_prompts.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

BrowserPrompts StandardBrowserPrompts()
{
    BrowserPrompts prompts;
    prompts.confirm = [](wxWindow* parent, const wxString& message, const wxString& caption) {
        // Closing or cancelling the box counts as a no.
        return wxMessageBox(message, caption, wxOK | wxCANCEL, parent) == wxOK;
    };
    prompts.chooseFolder = [](wxWindow* parent, const wxString& message, const wxString& start,
                              wxString& folder) {
        wxDirDialog dialog(parent, message, start);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        folder = dialog.GetPath();
        return true;
    };
    prompts.askText = [](const wxString& message, const wxString& caption, wxString& text) {
        // The text dialog has no parent window and starts with an empty field.
        wxTextEntryDialog dialog(nullptr, message, caption, wxEmptyString, wxOK | wxCANCEL | wxCENTRE);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        text = dialog.GetValue();
        return true;
    };
    prompts.tell = [](wxWindow* parent, const wxString& message, const wxString& caption) {
        wxMessageBox(message, caption, wxOK, parent);
    };
    prompts.chooseExportFile = [](wxWindow* parent, const wxString& folder, wxString& path) {
        // This is a save dialog that starts in folder and offers only the .csv pattern.
        wxFileDialog dialog(parent, Languages().GetString(kIdSaveAs), folder, wxEmptyString,
                            "csv export (*.csv)|*.csv", wxFD_SAVE, wxDefaultPosition,
                            wxDefaultSize, "filedlg");
        if (dialog.ShowModal() != wxID_OK)
            return false;
        // The chosen file, also when a whole path was typed.
        path = dialog.GetPath();
        return true;
    };
    return prompts;
}
