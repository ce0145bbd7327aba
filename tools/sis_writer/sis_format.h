// Byte offsets and sizes of the record file ("sis") as this writer lays it
// out. Kept apart from the reader's own constants on purpose: the writer and
// the reader are written independently so that each checks the other.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sistest {

// Added last to the check sum of a current-layout record.
constexpr std::int32_t kCheckAddend = 0x5A17;
// Multiplies byte 149 in the check sum of an older-layout record.
constexpr std::int32_t kOlderCheckMultiplier = 256;

constexpr int kMaxChannels = 7;
constexpr std::size_t kCheckFieldSize = 7;
constexpr std::size_t kCheckNameChars = 8;   // name characters in the check sum

// Both layouts: the type byte that tells them apart.
constexpr std::size_t kOffTypeByte = 44;
// Both layouts store a year as its distance from this one.
constexpr int kYearBase = 2000;

namespace current {
constexpr std::size_t kOffDay = 0;             // 0-5: day, month, year-2000, h, m, s
constexpr std::size_t kOffCalDay = 6;          // 6-8: day, month, year-2000
constexpr std::size_t kOffKind = 9;
constexpr std::size_t kOffSerial = 10;         // int16
constexpr std::size_t kOffLongLength = 12;     // int16, long-term KBf
constexpr std::size_t kOffMonitorLength = 12;  // float32, monitor
constexpr std::size_t kOffEquipType = kOffTypeByte;
constexpr std::size_t kOffNote1 = 64;
constexpr std::size_t kOffNote2 = 96;
constexpr std::size_t kOffNotePost = 128;
constexpr std::size_t kNoteSize = 32;
constexpr std::size_t kOffCheck = 160;
constexpr std::size_t kOffCheckEnd = 167;      // zero byte after the check text
constexpr std::size_t kOffDecimals = 177;      // + ch
constexpr std::size_t kOffChannelCount = 192;
constexpr std::size_t kOffTrgMode = 193;
constexpr std::size_t kOffRecMode = 194;
constexpr std::size_t kOffEventLength = 208;   // int16
constexpr std::size_t kOffPreTrg = 210;        // int16
constexpr std::size_t kOffSps = 212;           // int16
constexpr std::size_t kOffVref = 214;          // float32
constexpr std::size_t kOffTrgLevel = 224;      // 7 x float32
constexpr std::size_t kOffTrgUsed = 256;       // + ch
constexpr std::size_t kOffTransType = 288;     // + ch
constexpr std::size_t kOffAxis = 304;          // + ch
constexpr std::size_t kOffOverRange = 320;     // + ch
constexpr std::size_t kOffSelfTest = 336;      // + ch
constexpr std::size_t kOffSensitivity = 352;   // 7 x float32
constexpr std::size_t kOffFreqZC = 384;        // 7 x int16
constexpr std::size_t kOffFreqFFTPk = 400;     // 7 x int16
constexpr std::size_t kOffFreqFFT25 = 416;
constexpr std::size_t kOffFreqFFT50 = 432;
constexpr std::size_t kOffFreqFFT75 = 448;
constexpr std::size_t kOffPeak = 464;          // 7 x float32
constexpr std::size_t kOffVSum1 = 496;         // float32
constexpr std::size_t kOffVSum2 = 500;
constexpr std::size_t kOffVTime1 = 504;
constexpr std::size_t kOffVTime2 = 508;
constexpr std::size_t kOffKBTiTable = 512;     // long-term: 3 x int16 x 100 per 30-s block
constexpr std::size_t kKBTiEntrySize = 6;
constexpr int kKBTiCapacity = 1237;            // blocks the table area holds
constexpr std::size_t kOffKBfTm = 7936;        // long-term: 3 x float32
constexpr std::size_t kOffData = 1024;         // event samples, monitor rows
constexpr std::size_t kOffKBfRows = 8192;      // long-term rows
constexpr std::size_t kKBfRowSize = 12;        // 6 x int16 x 100
constexpr int kKBfRowsPerSecond = 1024;
constexpr int kKBfBlockSeconds = 30;
constexpr int kMonitorRowSeconds = 2;

// Check sum ranges, inclusive.
struct ByteRange { std::size_t first, last; };
constexpr ByteRange kCheckRanges[] = {{0, 126}, {177, 193}, {208, 382}};

constexpr std::uint8_t kKindEvent = 0;
constexpr std::uint8_t kKindKBfLong = 1;
constexpr std::uint8_t kKindMonitor = 2;
}  // namespace current

namespace older {
constexpr std::size_t kOffDay = 0;             // 0-5 as in the current layout
constexpr std::size_t kOffNote1 = 6;           // up to 15 bytes, NUL at 21
constexpr std::size_t kOffNote2 = 22;          // up to 15 bytes, NUL at 37
constexpr std::size_t kShortNoteMax = 15;
constexpr std::size_t kOffDecimals = 60;       // + slot; 0 = not stored
constexpr std::size_t kOffNotePost = 97;       // up to 31 bytes, NUL at 128
constexpr std::size_t kPostNoteMax = 31;
constexpr std::size_t kOffSerial = 147;        // int16
constexpr std::size_t kOffCheckByte = 149;     // times kOlderCheckMultiplier
constexpr std::size_t kOffCalDay = 150;        // 150-152: day, month, year-2000
constexpr std::size_t kOffTransType = 167;     // + slot; 0 = slot not used
constexpr std::size_t kOffAxis = 174;          // + slot
constexpr std::size_t kOffSensitivity = 181;   // + 4 x slot, float32
constexpr std::size_t kOffVref = 211;          // int16
constexpr std::size_t kOffSps = 213;           // int16
constexpr std::size_t kOffFreqZC = 220;        // + ch, uint8
constexpr std::size_t kOffCheck = 280;
constexpr std::size_t kOffPreTrg = 298;        // int16
constexpr std::size_t kOffLength = 300;        // int8
constexpr std::size_t kOffChannelCount = 301;
constexpr std::size_t kOffMustBeZero = 302;
constexpr std::size_t kOffPeak = 310;          // + 2 x ch, int16 x 10^decimals
constexpr std::size_t kOffData = 400;          // int16 samples, channel-major
constexpr int kSlots = 7;

struct ByteRange { std::size_t first, last; };
constexpr ByteRange kCheckRanges[] = {{0, 39}, {147, 215}, {298, 302}};
}  // namespace older

}  // namespace sistest
