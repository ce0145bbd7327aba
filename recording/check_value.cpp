#include "recording/check_value.h"

#include <cstring>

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

// The bytes taken as signed, summed eight at a time: a byte with its top
// bit flipped is its signed value plus 128, and such bytes added in pairs
// fill 16-bit lanes that cannot carry into each other for the first
// 128 words (a folder scan sums every header it lists).
std::int32_t SignedSum(const unsigned char* bytes, std::size_t count)
{
    constexpr std::uint64_t kTopBits = 0x8080808080808080ULL;
    constexpr std::uint64_t kLowBytes = 0x00FF00FF00FF00FFULL;
    constexpr std::size_t kWordsPerLane = 128;
    std::int32_t sum = 0;
    std::size_t i = 0;
    while (i + 8 <= count) {
        std::uint64_t lanes = 0;
        for (std::size_t words = 0; words < kWordsPerLane && i + 8 <= count; ++words, i += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, sizeof word);
            word ^= kTopBits;
            lanes += (word & kLowBytes) + ((word >> 8) & kLowBytes);
        }
        for (int lane = 0; lane < 4; ++lane)
            sum += static_cast<std::int32_t>((lanes >> (16 * lane)) & 0xFFFF);
    }
    sum -= static_cast<std::int32_t>(128 * i);
    for (; i < count; ++i)
        sum += static_cast<signed char>(bytes[i]);
    return sum;
}

template <std::size_t N>
std::int32_t SignedByteSum(const unsigned char* header, const ByteRange (&ranges)[N])
{
    std::int32_t sum = 0;
    for (const ByteRange& range : ranges)
        sum += SignedSum(header + range.first, range.last - range.first + 1);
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

wxString CoveredName(const wxString& fileName)
{
    wxString covered;
    for (const wxUniChar c : fileName.Left(kNameCharacters))
        covered += wxUniChar(static_cast<wxUniChar::value_type>(UpperAscii(static_cast<std::int32_t>(c.GetValue()))));
    return covered;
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
