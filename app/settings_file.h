// The file the settings live in (~/.Tremolink), opened at start-up as the
// toolkit's settings store and written back and closed at exit.
#pragma once

#include <wx/string.h>

// Where the settings file is: the user's home folder, named after the
// program.
wxString SettingsFilePath();

// Makes the settings file at path the toolkit's settings store, with what
// it holds. False when the file is there but is not read.
bool OpenSettingsFile(const wxString& path);

// Writes the store opened by OpenSettingsFile to its file and destroys it.
// False when the file was not written.
bool CloseSettingsFile();
