// Test writer of record files ("sis"): builds records of every layout and
// kind from a plain description, for test fixtures, benchmarks and the
// sample-records command. Standard C++ only.
//
// Usage:
//   sistest::RecordSpec spec = sistest::MakeEventRecord(3, 1024, 4);
//   spec.channels[0].signal = sistest::Sine(12.0, 5.0);
//   sistest::WriteRecord(spec, dir + "/0000002A.sis");
#pragma once

#include "tools/sis_writer/sis_format.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sistest {

enum class Layout { Current, Older };

// Event and KBfShort are written alike (kind byte 0): a KBf-short record is an
// event record whose channel 4 has transducer type 50 (MakeKBfShortRecord
// sets that up). Monitor and KBfLong exist only in the current layout; the
// older layout writes every kind as an event record.
enum class Kind { Event, KBfShort, Monitor, KBfLong };

// Correct: the check field holds the sum the format defines. Wrong: it holds
// that sum plus one, still a well-formed number, so only the check differs.
enum class CheckMode { Correct, Wrong };

// One channel's samples, produced in order at the record's row rate (event
// and older records: sps; monitor: one row per 2 s; long-term KBf: 1024 per
// second). A spec is one part; `plus` adds further parts sample by sample.
struct SignalSpec {
    enum class Type {
        Silence,   // 0
        Constant,  // amplitude at every sample
        Sine,      // amplitude * sin(2 pi frequency t + phase)
        Noise,     // uniform in [-amplitude, amplitude], from seed
        Impulse,   // amplitude at the sample nearest to time, 0 elsewhere
        Burst,     // sine of frequency starting at time, decaying with decay (s),
                   // starting again every repeat s when repeat > 0
        Values,    // values[i]; 0 past their end
        KBfOf,     // event records: KBf(t) of channel sourceChannel
    };
    Type type = Type::Silence;
    double amplitude = 0.0;
    double frequency = 0.0;   // Hz
    double phase = 0.0;       // rad
    double time = 0.0;        // s from the record start
    double decay = 0.0;       // s
    double repeat = 0.0;      // s; Burst only
    std::uint32_t seed = 1;
    int sourceChannel = 0;
    std::vector<float> values;
    std::vector<SignalSpec> plus;
};

SignalSpec Silence();
SignalSpec Constant(double value);
SignalSpec Sine(double frequencyHz, double amplitude, double phaseRad = 0.0);
SignalSpec Noise(double amplitude, std::uint32_t seed);
SignalSpec Impulse(double timeS, double amplitude);
SignalSpec Burst(double startS, double frequencyHz, double amplitude, double decayS);
SignalSpec Values(std::vector<float> values);
SignalSpec KBfOf(int sourceChannel);
// a followed by b added sample by sample.
SignalSpec operator+(SignalSpec a, const SignalSpec& b);

struct ChannelSpec {
    int transducerType = 1;     // TransducerType code (1 geophone, 3 microphone, 50 KB-weighted ...)
    int axis = 0;               // AxisCode (0 vertical, 1 longitudinal, 2 transverse, 3 air wave)
    int decimals = 3;           // older layout: 0 means "not stored"
    bool triggerUsed = true;
    bool overRange = false;
    bool selfTestPassed = true;
    float triggerLevel = 0.5f;  // channel unit
    float sensitivity = 28.8f;
    SignalSpec signal;
    // Older layout only: slot 0-6 the channel sits in; -1 takes the slot after
    // the previous channel's.
    int slot = -1;

    // Header values; unset ones are derived from the samples written (peak =
    // largest |sample|, zero-crossing frequency around the peak, spectrum
    // peak and 25/50/75 % energy frequencies). Monitor and long-term records
    // derive only the peak; their frequencies default to 0.
    std::optional<float> peak;
    std::optional<int> freqZC;
    std::optional<int> freqFFTPk;
    std::optional<int> freqFFT25;
    std::optional<int> freqFFT50;
    std::optional<int> freqFFT75;
};

struct BytePatch {
    std::size_t offset = 0;
    std::vector<unsigned char> bytes;
    // True: applied before the check value is formed, so the check covers
    // it. False: applied to the finished record (usually breaking the check).
    bool beforeCheck = false;
};

struct RecordSpec {
    Layout layout = Layout::Current;
    Kind kind = Kind::Event;
    // Byte 44. Unset: 3 for the current layout, 1 for the older one.
    std::optional<int> typeByte;
    // Byte 9 of the current layout. Unset: from kind (0 event, 1 long-term
    // KBf, 2 monitor).
    std::optional<int> kindByte;

    int serialNumber = 1234;
    int day = 14, month = 3, year = 2024;            // record start
    int hour = 10, minute = 25, second = 41;
    int calDay = 9, calMonth = 1, calYear = 2024;    // both years stored - 2000

    int sps = 1024;           // samples per second per channel
    int seconds = 4;          // record length
    // Monitor only: the float length at offset 12; unset: seconds.
    std::optional<float> monitorSeconds;
    int preTriggerMs = 250;
    int triggerMode = 0;      // TriggerMode
    int recordMode = 0;
    float vref = 2.5f;        // older layout stores it as int16

    std::vector<ChannelSpec> channels;
    // Channel count byte; unset: channels.size(). Changes only that byte:
    // the data area still holds the channels given.
    std::optional<int> storedChannelCount;

    // Current layout; unset ones are derived (channels 1-3 and 4-6 each form
    // a group when all three exist, none is KB-weighted and their axes OR to
    // 3; otherwise -1 at time 0).
    std::optional<float> vectorSum1, vectorSum2;
    std::optional<float> vectorTime1, vectorTime2;   // ms

    // Long-term KBf only. kbfCurves: the KBf(t) columns of channels 1-3;
    // fewer than 3 entries: derived from the channel by KB weighting (5.6 Hz
    // high-pass) and a 0.125 s running RMS. kbfTiBlocks: one entry per 30-s
    // block; empty: the largest KBf(t) of each block. kbfTm: unset: the RMS
    // of the block values.
    std::vector<SignalSpec> kbfCurves;
    std::vector<std::array<float, 3>> kbfTiBlocks;
    std::optional<std::array<float, 3>> kbfTm;

    // Current layout: up to 32 bytes each, NUL-terminated when shorter.
    // Older layout: notes 1 and 2 up to 15 bytes, the post-event note up to
    // 31, each followed by NUL. Longer notes are cut.
    std::string note1, note2, notePost;

    int olderCheckByte = 0;   // older layout: byte 149

    CheckMode checkMode = CheckMode::Correct;
    // File name the check value is formed with. Empty: WriteRecord takes the
    // file name of its path; BuildRecord adds no name characters.
    std::string checkName;

    // Hostile files: patches (see BytePatch), then truncation of the whole
    // output to this many bytes.
    std::vector<BytePatch> patches;
    std::optional<std::size_t> truncateTo;
};

// Typical records with genuine-looking contents (serial 1234, a valid date,
// geophones on axes 0,1,2; a 4th or 7th channel is a microphone in Pa).
RecordSpec MakeEventRecord(int channels = 3, int sps = 1024, int seconds = 4);
// Six channels; channels 4-6 are type 50 carrying the KBf(t) of channels 1-3.
RecordSpec MakeKBfShortRecord(int sps = 1024, int seconds = 4);
RecordSpec MakeMonitorRecord(int channels = 3, int seconds = 600);
RecordSpec MakeKBfLongRecord(int seconds = 120);
RecordSpec MakeOlderLayoutRecord(int channels = 3, int sps = 1024, int seconds = 4);

// Size the record's header announces (before truncation), in bytes.
std::size_t ExpectedFileSize(const RecordSpec& spec);

// The whole record in memory.
std::vector<unsigned char> BuildRecord(const RecordSpec& spec);
// Writes the record to path: the bytes BuildRecord gives when checkName
// names the file. False when the file could not be written.
bool WriteRecord(const RecordSpec& spec, const std::string& path);
// WriteRecord under the name that promises what it does for long-term KBf
// records: rows go to the file as they are made, so only the 8 KB header
// area is held in memory (the longest record, 32767 s, is about 400 MB).
// Event, monitor and older records are made in memory first (a few MB).
bool StreamRecord(const RecordSpec& spec, const std::string& path);

// The check sum of a record whose first bytes are given (at least up to the
// last summed byte; missing bytes count as 0), for the layout its type byte
// selects.
std::int32_t ComputeCheckValue(const std::vector<unsigned char>& record,
                               const std::string& fileName);
// Stores ComputeCheckValue (plus one when mode is Wrong) in the check field
// as "%7d" text; the current layout also gets the zero byte after it.
void StoreCheckValue(std::vector<unsigned char>& record, const std::string& fileName,
                     CheckMode mode = CheckMode::Correct);
// Sum of the first 8 characters of the upper-cased name (a-z only become
// A-Z), as UTF-16 code units; a shorter name adds only what it has.
std::int32_t NameCheckSum(const std::string& fileName);

}  // namespace sistest
