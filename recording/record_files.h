// Copying, moving and renaming the user's record files without ever
// replacing a file: a record file is the user's only copy.
#pragma once

#include <wx/string.h>

// Makes folder the current directory (the reader opens bare names there);
// an empty or vanished folder leaves the current one, silently.
void EnterRecordFolder(const wxString& folder);

// Copies source to target, which must not exist yet. The copy is read back
// and compared; a copy that is not complete and byte-identical is removed.
bool CopyRecordFile(const wxString& source, const wxString& target);
// CopyRecordFile, then source is removed; a failed copy leaves source alone.
bool MoveRecordFile(const wxString& source, const wxString& target);

// The browser's new name for oldName with the middle part text: the part
// before the first "." and the part after the last "." stay, text (when not
// empty) goes between them. A name without a dot is both its own base and
// its own extension ("abcsis" with "y" gives "abcsis.y.abcsis").
wxString RenamedRecordName(const wxString& oldName, const wxString& text);
// Whether a record keeps its check value under the new name: the check
// covers the first eight characters of the name, upper-cased, so a rename
// that changes them makes the record unreadable.
bool RenameKeepsRecordReadable(const wxString& oldName, const wxString& newName);
// A text that may stand in a file name: no path separator, no "..", no
// control character.
bool IsSafeNamePart(const wxString& text);
// Renames within one folder; false when newName exists already (the
// unchanged name included) or the rename fails.
bool RenameRecordFile(const wxString& folder, const wxString& oldName, const wxString& newName);
