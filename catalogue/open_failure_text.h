// What the user is told when a file chosen to open cannot be opened or read.
#pragma once

#include <wx/string.h>

// "Error: " and the file's name, in the current language; the message box
// that shows it is captioned with the catalogue's "Warning".
wxString OpenFailureText(const wxString& name);
