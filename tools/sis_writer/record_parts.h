// Pieces shared by the layout writers.
#pragma once

#include "tools/sis_writer/channel_stats.h"
#include "tools/sis_writer/record_output.h"
#include "tools/sis_writer/sis_writer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sistest {

// Each writes the whole record (header with its check value, then data) to
// out; late patches and truncation are left to the caller.
bool EmitCurrentEvent(const RecordSpec& spec, const std::string& checkName, RecordOutput& out);
bool EmitMonitor(const RecordSpec& spec, const std::string& checkName, RecordOutput& out);
bool EmitKBfLong(const RecordSpec& spec, const std::string& checkName, RecordOutput& out);
bool EmitOlder(const RecordSpec& spec, const std::string& checkName, RecordOutput& out);

// Samples of every channel at rate, n per channel; KBfOf channels follow
// their source channel.
std::vector<std::vector<float>> GenerateChannels(const std::vector<ChannelSpec>& channels,
                                                 std::uint64_t n, double rate);

// Applies the patches marked beforeCheck that fall inside header, then
// stores the check value.
void FinishHeader(const RecordSpec& spec, const std::string& checkName,
                  std::vector<unsigned char>& header);
// Every patch byte not already applied by FinishHeader, then truncation.
bool ApplyLatePatches(const RecordSpec& spec, std::size_t headerSize, RecordOutput& out);

std::uint64_t EventSamplesPerChannel(const RecordSpec& spec);
int MonitorSeconds(const RecordSpec& spec);
std::uint64_t MonitorRows(const RecordSpec& spec);
std::uint64_t KBfLongRows(const RecordSpec& spec);
int KBfLongBlocks(const RecordSpec& spec);

// The record's start (day, month, year, hour, minute, second) and its
// calibration date (day, month, year) as both layouts store them, a byte each.
void PutDates(const RecordSpec& spec, std::size_t startOffset, std::size_t calibrationOffset,
              std::vector<unsigned char>& header);

int TypeByteOf(const RecordSpec& spec);
int StoredChannelCount(const RecordSpec& spec);
std::size_t HeaderChannels(const RecordSpec& spec);   // channels with header entries (<= 7)

}  // namespace sistest
