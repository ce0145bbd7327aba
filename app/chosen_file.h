// The file a file dialog ended on.
#pragma once

#include <wx/string.h>

class wxFileDialog;

// Folder and bare name of the chosen file, both from its whole path: a path
// typed into the dialog may lie outside the folder the dialog shows.
void ChosenFile(const wxFileDialog& dialog, wxString& folder, wxString& name);
