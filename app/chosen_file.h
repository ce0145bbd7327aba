// The file a file dialog ended on.
#pragma once

#include <wx/string.h>

class wxFileDialog;
class wxWindow;

// Folder and bare name of the chosen file, both from its whole path: a path
// typed into the dialog may lie outside the folder the dialog shows.
void ChosenFile(const wxFileDialog& dialog, wxString& folder, wxString& name);

// Asks with the file dialog, opened in m_Dir, for a file matching patterns
// ("(*.sis;*.SIS)|*.sis;*.SIS"); false when nothing was chosen.
bool ChooseWithFileDialog(wxWindow* parent, const wxString& patterns, wxString& folder,
                          wxString& name);
