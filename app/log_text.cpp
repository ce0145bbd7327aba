#include "app/log_text.h"

#include <cstddef>

namespace {

constexpr char kSubstitute[] = "\xEF\xBF\xBD";   // U+FFFD in UTF-8
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

bool IsTextControlByte(unsigned char byte)
{
    return byte == '\t' || byte == '\n' || byte == '\r';
}

// The well-formed UTF-8 sequences, by lead byte: how many bytes follow and
// the range the first of them must lie in (the others lie in 80..BF).
struct LeadByte {
    int following;
    unsigned char low;
    unsigned char high;
};

LeadByte Lead(unsigned char byte)
{
    if (byte >= 0xC2 && byte <= 0xDF)
        return {1, 0x80, 0xBF};
    if (byte == 0xE0)
        return {2, 0xA0, 0xBF};
    if (byte == 0xED)
        return {2, 0x80, 0x9F};   // no surrogates
    if (byte >= 0xE1 && byte <= 0xEF)
        return {2, 0x80, 0xBF};
    if (byte == 0xF0)
        return {3, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3)
        return {3, 0x80, 0xBF};
    if (byte == 0xF4)
        return {3, 0x80, 0x8F};   // nothing above U+10FFFF
    return {-1, 0, 0};
}

}  // namespace

wxString LogTextFromBytes(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    std::size_t at = bytes.compare(0, 3, kByteOrderMark) == 0 ? 3 : 0;
    while (at < bytes.size()) {
        const unsigned char byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80) {
            if ((byte < 0x20 && !IsTextControlByte(byte)) || byte == 0x7F)
                text += kSubstitute;
            else
                text += static_cast<char>(byte);
            ++at;
            continue;
        }
        // A malformed sequence gives one substitute for its longest start
        // that could still have been whole, and reading goes on after it.
        const LeadByte lead = Lead(byte);
        bool whole = lead.following > 0;
        std::size_t end = at + 1;
        for (int k = 0; whole && k < lead.following; ++k) {
            const unsigned char low = k == 0 ? lead.low : 0x80;
            const unsigned char high = k == 0 ? lead.high : 0xBF;
            whole = end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= low &&
                    static_cast<unsigned char>(bytes[end]) <= high;
            if (whole)
                ++end;
        }
        if (whole)
            text.append(bytes, at, end - at);
        else
            text += kSubstitute;
        at = end;
    }
    return wxString::FromUTF8(text.data(), text.size());
}
