#include "recording/check_value.h"

namespace check_value {
namespace {

struct ByteRange {
    std::size_t first;
    std::size_t last;   // inclusive
};

// Notes 1 and 2 but for the last byte of note 2, the decimals to the
// channel count, and the block from the event length to the sensitivities.
constexpr ByteRange kCurrentRanges[] = {{0, 126}, {177, 193}, {208, 382}};
// Date to note 2, serial number to the reference, pre-trigger to byte 302.
constexpr ByteRange kOlderRanges[] = {{0, 39}, {147, 215}, {298, 302}};
constexpr std::size_t kOlderWeightedByte = 149;

template <std::size_t N>
std::int32_t SignedByteSum(const unsigned char* header, const ByteRange (&ranges)[N])
{
    std::int32_t sum = 0;
    for (const ByteRange& range : ranges)
        for (std::size_t i = range.first; i <= range.last; ++i)
            sum += static_cast<signed char>(header[i]);
    return sum;
}

std::int32_t UpperAscii(std::int32_t code)
{
    return code >= 'a' && code <= 'z' ? code - ('a' - 'A') : code;
}

bool IsBlank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::int32_t NameSum(const wxString& fileName)
{
    std::int32_t sum = 0;
    std::size_t units = 0;
    for (wxString::const_iterator it = fileName.begin(); it != fileName.end() && units < kNameCharacters; ++it) {
        const std::uint32_t code = static_cast<std::uint32_t>((*it).GetValue());
        if (code <= 0xFFFF) {
            sum += UpperAscii(static_cast<std::int32_t>(code));
            ++units;
            continue;
        }
        const std::uint32_t offset = code - 0x10000;
        sum += static_cast<std::int32_t>(0xD800 + ((offset >> 10) & 0x3FF));
        if (++units < kNameCharacters) {
            sum += static_cast<std::int32_t>(0xDC00 + (offset & 0x3FF));
            ++units;
        }
    }
    return sum;
}

std::int32_t CurrentLayoutSum(const unsigned char* header, const wxString& fileName)
{
    return SignedByteSum(header, kCurrentRanges) + NameSum(fileName) + kAddend;
}

std::int32_t OlderLayoutSum(const unsigned char* header, const wxString& fileName)
{
    return SignedByteSum(header, kOlderRanges) + NameSum(fileName) +
           static_cast<signed char>(header[kOlderWeightedByte]) * kOlderMultiplier;
}

std::int32_t ParseField(const unsigned char* field)
{
    std::size_t i = 0;
    while (i < kFieldLength && IsBlank(field[i]))
        ++i;
    bool negative = false;
    if (i < kFieldLength && (field[i] == '+' || field[i] == '-')) {
        negative = field[i] == '-';
        ++i;
    }
    std::int32_t value = 0;
    for (; i < kFieldLength && field[i] >= '0' && field[i] <= '9'; ++i)
        value = value * 10 + (field[i] - '0');
    return negative ? -value : value;
}

wxString FormatField(std::int32_t sum)
{
    return wxString::Format("%7d", static_cast<int>(sum));
}

bool CurrentLayoutMatches(const unsigned char* header, std::size_t size, const wxString& fileName)
{
    return size >= kCurrentHeaderBytes &&
           ParseField(header + kCurrentFieldOffset) == CurrentLayoutSum(header, fileName);
}

bool OlderLayoutMatches(const unsigned char* header, std::size_t size, const wxString& fileName)
{
    return size >= kOlderHeaderBytes &&
           ParseField(header + kOlderFieldOffset) == OlderLayoutSum(header, fileName);
}

}  // namespace check_value
