// The check value that proves a record file genuine and unaltered. The
// reader compares it, the notes editor writes it after changing the notes:
// both go through these functions so that they can never disagree.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

namespace check_value {

// Added to every sum of the current layout; the program's own, so that a
// sum formed without it does not pass. Small enough that every sum still
// fits seven characters.
constexpr std::int32_t kAddend = 0x5A17;
// Weight of the older layout's byte 149 (that layout has no addend).
constexpr std::int32_t kOlderMultiplier = 256;

// The seven-character field that holds the value in each layout.
constexpr std::size_t kFieldLength = 7;
constexpr std::size_t kCurrentFieldOffset = 160;
constexpr std::size_t kOlderFieldOffset = 280;

// Bytes of the header a sum needs: the sums below read this many.
constexpr std::size_t kCurrentHeaderBytes = 383;
constexpr std::size_t kOlderHeaderBytes = 303;

// How many leading characters of the file name take part.
constexpr std::size_t kNameCharacters = 8;

// Sum of the first eight 16-bit character codes of the file name, its
// letters a-z taken as A-Z; a shorter name adds what it has. Characters
// outside the 16-bit range count as their two surrogate codes.
std::int32_t NameSum(const wxString& fileName);

// The leading characters of the file name the sum covers, a-z taken as
// A-Z: two names with the same covered name give the same sum.
wxString CoveredName(const wxString& fileName);

// The sums each layout stores. header holds at least kCurrentHeaderBytes or
// kOlderHeaderBytes bytes.
std::int32_t CurrentLayoutSum(const unsigned char* header, const wxString& fileName);
std::int32_t OlderLayoutSum(const unsigned char* header, const wxString& fileName);

// The number in a check field of kFieldLength characters: leading blanks
// skipped, an optional sign, digits up to the first other character.
std::int32_t ParseField(const unsigned char* field);

// The field as the instrument writes it: right-aligned in seven characters.
wxString FormatField(std::int32_t sum);

// Whether a header of size bytes carries the value its layout asks for.
bool CurrentLayoutMatches(const unsigned char* header, std::size_t size, const wxString& fileName);
bool OlderLayoutMatches(const unsigned char* header, std::size_t size, const wxString& fileName);

}  // namespace check_value
