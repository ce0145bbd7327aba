// Where the fields of a record file lie, the limits a record must keep to,
// and little-endian reads from a header already held in memory.
#pragma once

#include "state/types.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace record_layout {

// Shared by both layouts.
constexpr std::size_t kTypeByte = 44;

// KBf records: the three axes are channels 1-3, and the KBf(t) curve of
// channel c lies kKBfCurveOffset further on (channels 4-6 of a KBf-short
// record, columns 3-5 of the long-term window and of the peaks).
constexpr int kKBfAxes = 3;
constexpr int kKBfCurveOffset = kKBfAxes;
constexpr int kKBfAxesWithCurves = kKBfAxes + kKBfCurveOffset;

// Current layout: header fields.
namespace current {
constexpr std::size_t kDay = 0;            // day, month, year-2000, hour, minute, second
constexpr std::size_t kCalDay = 6;         // calibration day, month, year
constexpr std::size_t kKind = 9;
constexpr std::size_t kSerial = 10;
constexpr std::size_t kLength = 12;        // int16 (long-term KBf) or float32 (monitor)
constexpr std::size_t kNote1 = 64;
constexpr std::size_t kNote2 = 96;
constexpr std::size_t kNotePost = 128;
constexpr std::size_t kNoteSize = 32;
constexpr std::size_t kDecimals = 177;
constexpr std::size_t kChannelCount = 192;
constexpr std::size_t kTriggerMode = 193;
constexpr std::size_t kRecordMode = 194;
constexpr std::size_t kEventLength = 208;
constexpr std::size_t kPreTrigger = 210;
constexpr std::size_t kRate = 212;
constexpr std::size_t kReference = 214;
constexpr std::size_t kTriggerLevels = 224;
constexpr std::size_t kTriggerUsed = 256;
constexpr std::size_t kTransducerTypes = 288;
constexpr std::size_t kAxes = 304;
constexpr std::size_t kOverRange = 320;
constexpr std::size_t kSelfTest = 336;
constexpr std::size_t kSensitivities = 352;
constexpr std::size_t kZeroCrossing = 384;
constexpr std::size_t kFreqPeak = 400;
constexpr std::size_t kFreq25 = 416;
constexpr std::size_t kFreq50 = 432;
constexpr std::size_t kFreq75 = 448;
constexpr std::size_t kPeaks = 464;
constexpr std::size_t kVectorSum1 = 496;
constexpr std::size_t kVectorSum2 = 500;
constexpr std::size_t kVectorTime1 = 504;
constexpr std::size_t kVectorTime2 = 508;
constexpr std::size_t kHeaderSize = 512;   // every header field lies below

// Record kinds at kKind; any other value is an event record.
constexpr int kKindKBfLong = 1;
constexpr int kKindMonitor = 2;

// Data areas.
constexpr std::size_t kEventData = 1024;
constexpr std::size_t kMonitorData = 1024;
constexpr std::size_t kKBfTable = 512;          // three int16 per 30-s block
constexpr std::size_t kKBfTableEntrySize = 6;
constexpr int kKBfTableBlocks = 1237;
constexpr std::size_t kKBfTm = 7936;            // three float32
constexpr std::size_t kKBfRows = 8192;          // six int16 per row
constexpr std::size_t kKBfRowSize = 12;
constexpr int kKBfRowsPerSecond = 1024;
constexpr int kKBfBlockSeconds = 30;
constexpr int kKBfColumns = kKBfAxesWithCurves;

// The KB-weighted transducer of channel 4 marks a KBf-short event record.
constexpr int kKBfShortChannel = kKBfCurveOffset;
}  // namespace current

// Older layout: header fields.
namespace older {
constexpr std::size_t kDay = 0;            // day, month, year-2000, hour, minute, second
constexpr std::size_t kNote1 = 6;
constexpr std::size_t kNote2 = 22;
constexpr std::size_t kDecimals = 60;      // per slot
constexpr std::size_t kNotePost = 97;
constexpr std::size_t kSerial = 147;
constexpr std::size_t kCalDay = 150;       // calibration day, month, year-2000
constexpr std::size_t kTransducerTypes = 167;
constexpr std::size_t kAxes = 174;
constexpr std::size_t kSensitivities = 181;
constexpr std::size_t kReference = 211;
constexpr std::size_t kRate = 213;
constexpr std::size_t kZeroCrossing = 220;   // per channel, unsigned
constexpr std::size_t kPreTrigger = 298;
constexpr std::size_t kLength = 300;
constexpr std::size_t kChannelCount = 301;
constexpr std::size_t kMustBeZero = 302;
constexpr std::size_t kPeaks = 310;
constexpr std::size_t kData = 400;           // int16 samples, channel-major
constexpr std::size_t kHeaderSize = 400;

// Notes run to their NUL, but never past the field that follows them.
constexpr std::size_t kNote1Max = kNote2 - kNote1;
constexpr std::size_t kNote2Max = kTypeByte - kNote2;
constexpr std::size_t kNotePostMax = kSerial - kNotePost;

constexpr int kSlots = 7;
constexpr int kGroupSlots = 3;   // slots 0-2 and 3-5 form the two vector-sum groups
constexpr int kDefaultDecimals = 2;
}  // namespace older

inline std::int8_t Int8At(const unsigned char* buffer, std::size_t offset)
{
    return static_cast<std::int8_t>(buffer[offset]);
}

inline std::int16_t Int16At(const unsigned char* buffer, std::size_t offset)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(buffer[offset]) |
                                     static_cast<std::uint16_t>(buffer[offset + 1] << 8));
}

inline float Float32At(const unsigned char* buffer, std::size_t offset)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // The file's order already: one load (the compiler does not always see
    // that in the bytes put together below).
    float stored;
    std::memcpy(&stored, buffer + offset, sizeof stored);
    return stored;
#endif
    const std::uint32_t bits = static_cast<std::uint32_t>(buffer[offset]) |
                               static_cast<std::uint32_t>(buffer[offset + 1]) << 8 |
                               static_cast<std::uint32_t>(buffer[offset + 2]) << 16 |
                               static_cast<std::uint32_t>(buffer[offset + 3]) << 24;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace record_layout
