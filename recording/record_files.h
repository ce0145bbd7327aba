// Copying, moving and renaming the user's record files without ever
// replacing a file: a record file is the user's only copy.
#pragma once

#include <wx/string.h>

// Makes folder the current directory (the reader opens bare names there);
// an empty or vanished folder leaves the current one, silently.
void EnterRecordFolder(const wxString& folder);

// Copies source to target, which must not exist yet, with source's
// permission bits. The bytes go to a private file beside target, are synced,
// read back and compared, and take target's name only when complete and
// byte-identical; otherwise nothing is left.
bool CopyRecordFile(const wxString& source, const wxString& target);
// Renames source to target, never over an existing file. Only across file
// systems, or when source is a symbolic link, is it a CopyRecordFile and a
// removal of source (the link, never the file it names); when source cannot
// be removed, the copy is. A move that fails leaves source in place and
// nothing new beside target.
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
