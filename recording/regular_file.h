// Opening a file for reading only when it is a plain file. A FIFO, socket
// or device named like a record, a table or a picture would otherwise stop
// the program for good in open() or read().
#pragma once

#include <wx/file.h>
#include <wx/string.h>

#include <sys/types.h>

// A read-only, close-on-exec descriptor of the regular file name (in the
// file name encoding), with its size in *size when size is given; -1 for
// anything else, without ever waiting for a writer. The descriptor stays
// non-blocking, which changes nothing for a regular file.
int OpenRegularFile(const wxString& name, off_t* size = nullptr);
// A read-write descriptor of the regular file name, neither created nor
// truncated, with its size; -1 for anything else, without waiting.
int OpenRegularFileForWriting(const wxString& name, off_t* size);
// OpenRegularFile into file (closed first when open), quietly.
bool OpenRegularFile(wxFile& file, const wxString& name, off_t* size = nullptr);
