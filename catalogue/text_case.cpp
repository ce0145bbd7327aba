// The toolkit's Upper() follows the process's ctype, and the program runs
// under the "C" locale, where only ASCII letters have capitals. The letters
// go through a UTF-8 ctype of the program's own instead.
#include "catalogue/text_case.h"

#include <locale.h>
#include <wctype.h>

#include <functional>

namespace {

using Letter = wxUniChar::value_type;

constexpr Letter kSharpS = 0x00DF;

locale_t UnicodeCtype()
{
    static const locale_t ctype = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return ctype;
}

Letter UpperByBlock(Letter c)
{
    const bool latin = (c >= 'a' && c <= 'z') || (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7);
    const bool cyrillic = c >= 0x0430 && c <= 0x044F;
    if (latin || cyrillic)
        return c - 0x20;
    if (c >= 0x0450 && c <= 0x045F)   // ѐ .. џ
        return c - 0x50;
    if (c == 0x00FF)
        return 0x0178;
    if (c == 0x0153)
        return 0x0152;
    return c;
}

wxString UpperEach(const wxString& text, const std::function<Letter(Letter)>& upper)
{
    wxString result;
    result.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const Letter c = wxUniChar(*it).GetValue();
        if (c == kSharpS)
            result += "SS";
        else
            result += wxUniChar(upper(c));
    }
    return result;
}

}  // namespace

wxString UpperCase(const wxString& text)
{
    const locale_t ctype = UnicodeCtype();
    if (ctype == static_cast<locale_t>(0))
        return UpperCaseByBlocks(text);
    return UpperEach(text, [ctype](Letter c) {
        return static_cast<Letter>(towupper_l(static_cast<wint_t>(c), ctype));
    });
}

wxString UpperCaseByBlocks(const wxString& text)
{
    return UpperEach(text, UpperByBlock);
}
