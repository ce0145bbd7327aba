/*
 * Forms the record's check value. It adds the signed bytes over fixed inclusive header ranges, the
 * sum of the file name's first upper-cased UTF-16 units, and a layout-specific term. The result is
 * written as seven right-aligned decimal characters into the check field. The type byte chooses
 * the older or the current ranges, offset and term.
 */
#include "tools/sis_writer/sis_writer.h"

#include <cstdio>

namespace sistest {

namespace {

std::int32_t SignedByteAt(const std::vector<unsigned char>& record, std::size_t offset)
{
    // An offset past the end counts as zero, so a short record still yields a value instead of
    // failing.
    return offset < record.size() ? static_cast<std::int32_t>(static_cast<signed char>(record[offset]))
                                  : 0;
}

template <typename Range, std::size_t N>
std::int32_t SumRanges(const std::vector<unsigned char>& record, const Range (&ranges)[N])
{
    std::int32_t sum = 0;
    for (const Range& r : ranges)
        for (std::size_t i = r.first; i <= r.last; ++i) sum += SignedByteAt(record, i);
    return sum;
}

bool IsOlderLayout(const std::vector<unsigned char>& record)
{
    return SignedByteAt(record, kOffTypeByte) <= 2;
}

// Decodes UTF-8 into UTF-16 code units; a broken sequence yields its bytes.
std::vector<std::uint32_t> Utf16Units(const std::string& text)
{
    std::vector<std::uint32_t> units;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        std::uint32_t cp = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : extra == 1 ? lead & 0x1F : lead;
        // A multi-byte sequence needs all its bytes inside the text. A lead in 0x80 to 0xBF gets
        // extra = 0 and so is never ok: it falls back to its own byte, as does a sequence with a
        // bad continuation byte.
        bool ok = lead < 0x80 || (extra > 0 && i + extra < text.size());
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            units.push_back(lead);
            ++i;
            continue;
        }
        i += 1 + extra;
        // A code point above the 16-bit range becomes a surrogate pair; U+1F600 gives D83D DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units.push_back(0xD800 + (cp >> 10));
            units.push_back(0xDC00 + (cp & 0x3FF));
        } else {
            units.push_back(cp);
        }
    }
    return units;
}

}  // namespace

std::int32_t NameCheckSum(const std::string& fileName)
{
    std::int32_t sum = 0;
    const std::vector<std::uint32_t> units = Utf16Units(fileName);
    // Only the first kCheckNameChars units count, and only ASCII a to z is upper-cased. Other
    // units, such as 0xE9, are added as they are.
    for (std::size_t i = 0; i < units.size() && i < kCheckNameChars; ++i) {
        std::uint32_t c = units[i];
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
        sum += static_cast<std::int32_t>(c);
    }
    return sum;
}

std::int32_t ComputeCheckValue(const std::vector<unsigned char>& record, const std::string& fileName)
{
    if (IsOlderLayout(record))
        return SumRanges(record, older::kCheckRanges) + NameCheckSum(fileName) +
               SignedByteAt(record, older::kOffCheckByte) * kOlderCheckMultiplier;
    return SumRanges(record, current::kCheckRanges) + NameCheckSum(fileName) + kCheckAddend;
}

void StoreCheckValue(std::vector<unsigned char>& record, const std::string& fileName, CheckMode mode)
{
    const bool older = IsOlderLayout(record);
    std::int32_t value = ComputeCheckValue(record, fileName);
    // Adding one changes the stored number while leaving every other byte of the record as the
    // right mode writes it.
    if (mode == CheckMode::Wrong) ++value;
    char text[16];
    std::snprintf(text, sizeof text, "%7d", static_cast<int>(value));
    const std::size_t at = older ? older::kOffCheck : current::kOffCheck;
    // The current layout's field runs up to kOffCheckEnd, which is set to zero after the digits.
    // The record is grown first when it is shorter than the field's end.
    const std::size_t end = older ? at + kCheckFieldSize : current::kOffCheckEnd + 1;
    if (record.size() < end) record.resize(end, 0);
    for (std::size_t i = 0; i < kCheckFieldSize; ++i) record[at + i] = static_cast<unsigned char>(text[i]);
    if (!older) record[current::kOffCheckEnd] = 0;
}

}  // namespace sistest
