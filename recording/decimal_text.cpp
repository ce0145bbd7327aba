#include "recording/decimal_text.h"

#include <charconv>

wxString DecimalText(double value, int decimals)
{
    // Neither printf nor wxString::FromCDouble is safe here: both follow the
    // C library's LC_NUMERIC. to_chars never looks at a locale.
    char text[512];
    const std::to_chars_result result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    if (result.ec != std::errc())
        return wxString();
    return wxString::FromAscii(text, static_cast<std::size_t>(result.ptr - text));
}
