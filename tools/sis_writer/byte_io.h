// Little-endian stores into a byte buffer, growing it when needed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sistest {

void PutByte(std::vector<unsigned char>& buf, std::size_t offset, int value);
void PutInt16(std::vector<unsigned char>& buf, std::size_t offset, int value);
void PutFloat(std::vector<unsigned char>& buf, std::size_t offset, float value);
// Copies at most maxBytes of text; a shorter text is followed by a NUL.
void PutText(std::vector<unsigned char>& buf, std::size_t offset, const std::string& text,
             std::size_t maxBytes);

// Value saturated to the int16 range.
std::int16_t SaturateInt16(double value);

}  // namespace sistest
