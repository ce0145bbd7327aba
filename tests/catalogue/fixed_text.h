// A catalogue text that other code relies on word for word, and the UTF-8
// form the tables compare.
#pragma once

#include <wx/string.h>

#include <string>

struct FixedText {
    int language;
    int id;
    const char* utf8;
};

std::string Utf8(const wxString& text);
