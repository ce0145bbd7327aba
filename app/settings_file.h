// The file the settings live in (~/.Tremolink), opened at start-up as the
// toolkit's settings store and written back and closed at exit. It is read
// only when it is a plain file of a size settings can have; anything else is
// left as it is, also at exit, and so is a file the toolkit's store does
// not read whole (text that is not UTF-8 or UTF-16, a NUL, a line it cannot
// take). It is saved as the CSV and ".ley" files are: a new file renamed
// over the one the path names (through a link, the file the link names),
// never over a file the user may not write, and never one it would refuse.
#pragma once

#include <wx/string.h>

// Far more than every setting takes (a few KiB): a larger file is not one
// this program wrote, and reading it would hold up the start.
constexpr long long kLargestSettingsFile = 1 << 20;

// Where the settings file is: the user's home folder, named after the
// program.
wxString SettingsFilePath();

// Makes the settings file at path the toolkit's settings store, with what
// it holds. False when the file is there but is refused (too large, not a
// plain file, unreadable, not read whole): the store then starts empty and
// is not saved.
bool OpenSettingsFile(const wxString& path);

// Writes the store opened by OpenSettingsFile to its file and destroys it.
// False when the file was not written (also when what it would write is
// more than kLargestSettingsFile); it is then as it was.
bool CloseSettingsFile();
