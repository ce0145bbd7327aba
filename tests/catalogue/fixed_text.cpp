/*
 * Returns a wxString's UTF-8 bytes as a std::string, so tests can compare it with table literals.
 */
#include "fixed_text.h"

std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}
