#include "app/chosen_file.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

void ChosenFile(const wxFileDialog& dialog, wxString& folder, wxString& name)
{
    const wxFileName chosen(dialog.GetPath());
    folder = chosen.GetPath(wxPATH_GET_VOLUME);
    name = chosen.GetFullName();
}
