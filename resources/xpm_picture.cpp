#include "resources/xpm_picture.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Larger pictures are left to the toolkit; none of ours comes close.
constexpr unsigned kMaxSide = 1u << 14;

// A colour table entry: the colour in the low 24 bits, plus whether the key
// was declared at all.
constexpr std::uint32_t kDeclared = 1u << 31;
constexpr std::uint32_t kNone = 1u << 30;

struct XpmHeader {
    unsigned width = 0;
    unsigned height = 0;
    unsigned colours = 0;
    unsigned charsPerPixel = 0;
};

bool ReadNumber(const char*& p, unsigned& value)
{
    if (*p < '0' || *p > '9')
        return false;
    unsigned number = 0;
    while (*p >= '0' && *p <= '9') {
        if (number > 10000000)
            return false;
        number = number * 10 + unsigned(*p - '0');
        ++p;
    }
    value = number;
    return true;
}

// "w h ncolours cpp", single spaces, nothing after.
bool ReadHeader(const char* line, XpmHeader& header)
{
    unsigned* const fields[] = {&header.width, &header.height, &header.colours,
                                &header.charsPerPixel};
    const char* p = line;
    for (unsigned i = 0; i < 4; ++i) {
        if (i > 0 && *p++ != ' ')
            return false;
        if (!ReadNumber(p, *fields[i]))
            return false;
    }
    return *p == '\0';
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "<key> c #RRGGBB" or "<key> c None": the key and its table entry.
bool ReadColour(const char* line, unsigned charsPerPixel, unsigned& key, std::uint32_t& entry)
{
    key = 0;
    for (unsigned i = 0; i < charsPerPixel; ++i) {
        if (line[i] == '\0')
            return false;
        key = key << 8 | static_cast<unsigned char>(line[i]);
    }
    const char* p = line + charsPerPixel;
    if (std::strncmp(p, " c ", 3) != 0)
        return false;
    p += 3;
    if (std::strcmp(p, "None") == 0) {
        entry = kDeclared | kNone;
        return true;
    }
    if (*p != '#')
        return false;
    std::uint32_t rgb = 0;
    for (unsigned i = 1; i <= 6; ++i) {
        const int digit = HexDigit(p[i]);
        if (digit < 0)
            return false;
        rgb = rgb << 4 | std::uint32_t(digit);
    }
    if (p[7] != '\0')
        return false;
    entry = kDeclared | rgb;
    return true;
}

// Every row must hold width keys of the table; a row cut short, a missing
// row or an undeclared key stops the decoding (false). A key character is
// never read after the row's end: no key contains a NUL.
template <unsigned CharsPerPixel>
bool DecodeRows(const char* const* rows, const XpmHeader& header,
                const std::vector<std::uint32_t>& table, unsigned char* out)
{
    for (unsigned y = 0; y < header.height; ++y) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(rows[y]);
        if (p == nullptr)
            return false;
        for (unsigned x = 0; x < header.width; ++x) {
            unsigned key = *p++;
            if (CharsPerPixel == 2) {
                if (key == 0)
                    return false;
                key = key << 8 | *p++;
            }
            const std::uint32_t entry = table[key];
            if (!(entry & kDeclared))
                return false;
            out[0] = static_cast<unsigned char>(entry >> 16);
            out[1] = static_cast<unsigned char>(entry >> 8);
            out[2] = static_cast<unsigned char>(entry);
            out += 3;
        }
    }
    return true;
}

// Our own decoding; an invalid image when the data is not in our form.
wxImage DecodeOwnForm(const char* const* xpm)
{
    XpmHeader header;
    if (!ReadHeader(xpm[0], header))
        return wxImage();
    if (header.width == 0 || header.height == 0 || header.width > kMaxSide ||
        header.height > kMaxSide || (header.charsPerPixel != 1 && header.charsPerPixel != 2))
        return wxImage();
    const std::size_t tableSize = std::size_t(1) << (8 * header.charsPerPixel);
    if (header.colours == 0 || header.colours > tableSize)
        return wxImage();

    std::vector<std::uint32_t> table(tableSize, 0);
    // The lowest colour no entry uses stands for "None": among the first
    // colours + 1 values one is always free.
    std::vector<bool> used(header.colours + 1, false);
    bool hasNone = false;
    for (unsigned i = 0; i < header.colours; ++i) {
        const char* line = xpm[1 + i];
        unsigned key = 0;
        std::uint32_t entry = 0;
        if (line == nullptr || !ReadColour(line, header.charsPerPixel, key, entry))
            return wxImage();
        if (table[key] & kDeclared)
            return wxImage();   // a key declared twice: the toolkit decides
        table[key] = entry;
        if (entry & kNone)
            hasNone = true;
        else if ((entry & 0xFFFFFF) <= header.colours)
            used[entry & 0xFFFFFF] = true;
    }
    std::uint32_t maskColour = 0;
    if (hasNone) {
        while (used[maskColour])
            ++maskColour;
        for (std::uint32_t& entry : table)
            if (entry & kNone)
                entry = kDeclared | kNone | maskColour;
    }

    wxImage image(int(header.width), int(header.height), false);
    const char* const* rows = xpm + 1 + header.colours;
    const bool complete = header.charsPerPixel == 1
                              ? DecodeRows<1>(rows, header, table, image.GetData())
                              : DecodeRows<2>(rows, header, table, image.GetData());
    if (!complete)
        return wxImage();
    if (hasNone)
        image.SetMaskColour(static_cast<unsigned char>(maskColour >> 16),
                            static_cast<unsigned char>(maskColour >> 8),
                            static_cast<unsigned char>(maskColour));
    return image;
}

}  // namespace

wxImage ImageFromXpm(const char* const* xpm)
{
    if (xpm == nullptr || xpm[0] == nullptr)
        return wxImage();
    wxImage image = DecodeOwnForm(xpm);
    if (image.IsOk())
        return image;
    // Colour names, other keys, wider keys and damaged data: the toolkit's
    // answer, messages included.
    return wxImage(xpm);
}

wxBitmap BitmapFromXpm(const char* const* xpm)
{
    const wxImage image = ImageFromXpm(xpm);
    if (!image.IsOk())
        return wxBitmap();
    return wxBitmap(image);
}

wxIcon IconFromXpm(const char* const* xpm)
{
    wxIcon icon;
    const wxBitmap bitmap = BitmapFromXpm(xpm);
    if (bitmap.IsOk())
        icon.CopyFromBitmap(bitmap);
    return icon;
}
