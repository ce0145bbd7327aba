#include "recording/decimal_text.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <string>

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

double LeadingNumber(const wxString& text)
{
    const std::string bytes = text.utf8_string();
    std::size_t at = 0;
    while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at])))
        ++at;
    bool negative = false;
    if (at < bytes.size() && (bytes[at] == '+' || bytes[at] == '-')) {
        negative = bytes[at] == '-';
        ++at;
    }
    // Only digits or a point may follow: from_chars would also take "inf",
    // "nan" and a second sign.
    const auto isDigit = [&](std::size_t i) {
        return i < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[i]));
    };
    if (!isDigit(at) && !(at < bytes.size() && bytes[at] == '.' && isDigit(at + 1)))
        return 0.0;
    double value = 0.0;
    const char* first = bytes.data() + at;
    const char* last = bytes.data() + bytes.size();
    const std::from_chars_result result =
        std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Far too small reads as 0, far too large as infinite.
        const std::string digits(first, result.ptr);
        const std::size_t exponent = digits.find_first_of("eE");
        const bool tiny = exponent != std::string::npos && digits.find('-', exponent) != std::string::npos;
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

wxString FillFormat(const wxString& format, std::initializer_list<wxString> values)
{
    wxString filled;
    auto next = values.begin();
    for (wxString::const_iterator it = format.begin(); it != format.end(); ++it) {
        if (*it != '%') {
            filled += *it;
            continue;
        }
        wxString::const_iterator spec = it + 1;
        if (spec != format.end() && *spec == '%') {
            filled += '%';
            it = spec;
            continue;
        }
        // Flags, width and precision, up to the conversion letter.
        while (spec != format.end() && wxString("-+ #0123456789.").find(*spec) != wxString::npos)
            ++spec;
        // A lone "%" (as in "(%)") stays as it is.
        if (spec == format.end() || wxString("diufFeEgGxXs").find(*spec) == wxString::npos) {
            filled += '%';
            continue;
        }
        if (next != values.end())
            filled += *next++;
        it = spec;
    }
    return filled;
}
