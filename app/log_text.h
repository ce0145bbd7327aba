// The bytes of an instrument log as text that a text control takes whole.
#pragma once

#include <wx/string.h>

#include <string>

// UTF-8 text as it is, tab, line feed and carriage return kept; every other
// control byte (NUL among them) and every malformed UTF-8 sequence becomes
// one visible U+FFFD, so that a stray byte neither empties nor cuts the view.
// A leading byte-order mark is dropped.
wxString LogTextFromBytes(const std::string& bytes);
