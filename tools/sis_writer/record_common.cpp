/*
 * Shared steps of the layout writers. GenerateChannels produces the samples, and FinishHeader
 * applies early patches and stores the check value. Once an Emit function has written the record,
 * ApplyLatePatches writes the remaining patch bytes and truncates. The remaining helpers derive
 * sample, row and block counts from the spec and fill the date, type and channel-count bytes.
 */
#include "tools/sis_writer/record_parts.h"

#include "tools/sis_writer/byte_io.h"
#include "tools/sis_writer/signal_source.h"

#include <algorithm>
#include <iterator>

namespace sistest {

std::vector<std::vector<float>> GenerateChannels(const std::vector<ChannelSpec>& channels,
                                                 std::uint64_t n, double rate)
{
    std::vector<std::vector<float>> out(channels.size());
    auto isDerived = [&](std::size_t c) { return channels[c].signal.type == SignalSpec::Type::KBfOf; };
    // Pass 0 fills the ordinary channels and pass 1 the KBfOf ones. This way a derived channel
    // reads a source channel that is already complete.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t c = 0; c < channels.size(); ++c) {
            if (isDerived(c) != (pass == 1)) continue;
            const SignalSpec& spec = channels[c].signal;
            std::vector<float>& samples = out[c];
            samples.resize(static_cast<std::size_t>(n));
            SignalSource source(spec, rate);
            for (float& s : samples) s = static_cast<float>(source.Next());
            if (!isDerived(c)) continue;
            const int from = spec.sourceChannel;
            // A source that is out of range or itself derived is ignored, leaving the channel with
            // only its own signal.
            if (from < 0 || static_cast<std::size_t>(from) >= channels.size() || isDerived(from)) continue;
            KBfCurve curve(rate);
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] += static_cast<float>(curve.Push(out[from][i]));
        }
    }
    return out;
}

void FinishHeader(const RecordSpec& spec, const std::string& checkName,
                  std::vector<unsigned char>& header)
{
    for (const BytePatch& patch : spec.patches) {
        // Only patches marked beforeCheck are used here, and only their bytes that lie inside the
        // header. Bytes past the header end are skipped here.
        if (!patch.beforeCheck) continue;
        for (std::size_t i = 0; i < patch.bytes.size(); ++i)
            if (patch.offset + i < header.size()) header[patch.offset + i] = patch.bytes[i];
    }
    StoreCheckValue(header, checkName, spec.checkMode);
}

bool ApplyLatePatches(const RecordSpec& spec, std::size_t headerSize, RecordOutput& out)
{
    bool ok = true;
    for (const BytePatch& patch : spec.patches) {
        for (std::size_t i = 0; i < patch.bytes.size(); ++i) {
            const std::size_t at = patch.offset + i;
            // Skips exactly the bytes FinishHeader already applied. Patches not marked beforeCheck
            // are written after the check value, so they can change bytes it covers.
            if (patch.beforeCheck && at < headerSize) continue;
            ok = out.WriteAt(at, &patch.bytes[i], 1) && ok;
        }
    }
    // Truncation comes last, so it also cuts late patch bytes written past the new end.
    if (spec.truncateTo) ok = out.Truncate(*spec.truncateTo) && ok;
    return ok;
}

std::uint64_t EventSamplesPerChannel(const RecordSpec& spec)
{
    // A negative rate or length counts as 0, giving no samples.
    const std::uint64_t sps = static_cast<std::uint64_t>(std::max(spec.sps, 0));
    const std::uint64_t seconds = static_cast<std::uint64_t>(std::max(spec.seconds, 0));
    return sps * seconds;
}

int MonitorSeconds(const RecordSpec& spec)
{
    // The stored float counts truncated toward zero.
    return spec.monitorSeconds ? static_cast<int>(*spec.monitorSeconds) : spec.seconds;
}

std::uint64_t MonitorRows(const RecordSpec& spec)
{
    const int seconds = MonitorSeconds(spec);
    // Integer division drops a partial row, so a record shorter than one row gives 0 rows.
    return seconds > 0 ? static_cast<std::uint64_t>(seconds / current::kMonitorRowSeconds) : 0;
}

std::uint64_t KBfLongRows(const RecordSpec& spec)
{
    return static_cast<std::uint64_t>(std::max(spec.seconds, 0)) * current::kKBfRowsPerSecond;
}

int KBfLongBlocks(const RecordSpec& spec)
{
    const int seconds = std::max(spec.seconds, 0);
    // Rounds up, so a partial block counts as a whole one.
    return (seconds + current::kKBfBlockSeconds - 1) / current::kKBfBlockSeconds;
}

void PutDates(const RecordSpec& spec, std::size_t startOffset, std::size_t calibrationOffset,
              std::vector<unsigned char>& header)
{
    // The year is stored as its offset from kYearBase, one byte per field.
    const int start[] = {spec.day, spec.month, spec.year - kYearBase, spec.hour, spec.minute, spec.second};
    const int calibration[] = {spec.calDay, spec.calMonth, spec.calYear - kYearBase};
    for (std::size_t i = 0; i < std::size(start); ++i) PutByte(header, startOffset + i, start[i]);
    for (std::size_t i = 0; i < std::size(calibration); ++i)
        PutByte(header, calibrationOffset + i, calibration[i]);
}

int TypeByteOf(const RecordSpec& spec)
{
    if (spec.typeByte) return *spec.typeByte;
    // The default type byte is 1 for the older layout and 3 for any other layout.
    return spec.layout == Layout::Older ? 1 : 3;
}

int StoredChannelCount(const RecordSpec& spec)
{
    // An explicit storedChannelCount is written as is, even when it differs from the number of
    // channels actually generated.
    return spec.storedChannelCount ? *spec.storedChannelCount : static_cast<int>(spec.channels.size());
}

std::size_t HeaderChannels(const RecordSpec& spec)
{
    return std::min<std::size_t>(spec.channels.size(), kMaxChannels);
}

}  // namespace sistest
