/*
 * Reads integers from typed text. ReadLeadingNumber parses with a 64-bit magnitude capped just
 * past the int range. LeadingInteger wraps it and falls back to 0; SpinValue wraps it, falls back
 * to the control's minimum and clamps the result to the control's range.
 */
#include "dialogs/typed_number.h"

#include <wx/spinctrl.h>

#include <algorithm>
#include <cstdint>
#include <limits>

bool ReadLeadingNumber(const wxString& text, int& value)
{
    constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
    constexpr std::int64_t kLowest = std::numeric_limits<int>::min();
    value = 0;
    wxString::const_iterator it = text.begin();
    while (it != text.end() && wxIsspace(*it))
        ++it;
    bool negative = false;
    if (it != text.end() && (*it == '+' || *it == '-')) {
        negative = *it == '-';
        ++it;
    }
    bool digits = false;
    // The cap sits one above INT_MAX so that a minus sign can still reach INT_MIN. For example,
    // "-2147483648" gives -magnitude equal to kLowest, while "+2147483648" clamps to 2147483647.
    std::int64_t magnitude = 0;
    for (; it != text.end() && *it >= '0' && *it <= '9'; ++it) {
        digits = true;
        // Past the limit the value stays at it; more digits change nothing.
        magnitude = std::min<std::int64_t>(magnitude * 10 + (*it - '0'), kHighest + 1);
    }
    if (!digits)
        return false;
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    value = static_cast<int>(std::clamp(signedValue, kLowest, kHighest));
    return true;
}

int LeadingInteger(const wxString& text)
{
    int value = 0;
    ReadLeadingNumber(text, value);
    return value;
}

int SpinValue(const wxSpinCtrl& spin)
{
    int value = 0;
    // With a range of 0..100, "12abc" gives 12, "abc" gives 0 and "999" gives 100.
    if (!ReadLeadingNumber(spin.GetTextValue(), value))
        return spin.GetMin();
    return std::clamp(value, spin.GetMin(), spin.GetMax());
}
