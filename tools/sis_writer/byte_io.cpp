/*
 * Little-endian writers into a byte vector. Each one first grows the vector with zero bytes so the
 * written bytes fit, so an offset may lie past the end and any gap reads as zero. A rounding clamp
 * to the int16 range is included as well.
 */
#include "tools/sis_writer/byte_io.h"

#include <cmath>
#include <cstring>

namespace sistest {

namespace {
void Reserve(std::vector<unsigned char>& buf, std::size_t end)
{
    // Never shrinks the buffer: a write inside the present size leaves its length alone.
    if (buf.size() < end) buf.resize(end, 0);
}
}  // namespace

void PutByte(std::vector<unsigned char>& buf, std::size_t offset, int value)
{
    Reserve(buf, offset + 1);
    buf[offset] = static_cast<unsigned char>(value & 0xFF);
}

void PutInt16(std::vector<unsigned char>& buf, std::size_t offset, int value)
{
    Reserve(buf, offset + 2);
    // The cast keeps the low 16 bits in two's complement, so -1 is stored as FF FF and 70000 wraps
    // rather than clamps.
    const auto bits = static_cast<std::uint16_t>(value);
    buf[offset] = static_cast<unsigned char>(bits & 0xFF);
    buf[offset + 1] = static_cast<unsigned char>(bits >> 8);
}

void PutFloat(std::vector<unsigned char>& buf, std::size_t offset, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Reserve(buf, offset + 4);
    for (int i = 0; i < 4; ++i) buf[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
}

void PutText(std::vector<unsigned char>& buf, std::size_t offset, const std::string& text,
             std::size_t maxBytes)
{
    const std::size_t n = text.size() < maxBytes ? text.size() : maxBytes;
    // The full maxBytes width is reserved even for a shorter text. Bytes after the NUL keep
    // whatever the buffer already held.
    Reserve(buf, offset + maxBytes);
    for (std::size_t i = 0; i < n; ++i) buf[offset + i] = static_cast<unsigned char>(text[i]);
    if (n < maxBytes) buf[offset + n] = 0;
}

std::int16_t SaturateInt16(double value)
{
    const double r = std::round(value);
    if (!(r > -32768.0)) return -32768;   // NaN lands here too
    if (r > 32767.0) return 32767;
    return static_cast<std::int16_t>(r);
}

}  // namespace sistest
