/*
 * Reads back the file a file dialog ended on and splits its whole path into a folder (with volume)
 * and a bare name. The open dialog starts in the folder m_Dir holds and fills both only on OK.
 */
#include "app/chosen_file.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "state/globals.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

void ChosenFile(const wxFileDialog& dialog, wxString& folder, wxString& name)
{
    const wxFileName chosen(dialog.GetPath());
    folder = chosen.GetPath(wxPATH_GET_VOLUME);
    name = chosen.GetFullName();
}

bool ChooseWithFileDialog(wxWindow* parent, const wxString& patterns, wxString& folder,
                          wxString& name)
{
    Languages texts;
    wxFileDialog dialog(parent, texts.GetString(kIdSelectEventFile), wxEmptyString, wxEmptyString,
                        texts.GetString(kIdEventFile) + patterns, wxFD_OPEN);
    dialog.SetDirectory(m_Dir);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    ChosenFile(dialog, folder, name);
    return true;
}
