// Older header layout: transducer slots, int16 samples in 10^-decimals.
#include "tools/sis_writer/byte_io.h"
#include "tools/sis_writer/record_parts.h"

#include <algorithm>
#include <cmath>

namespace sistest {

namespace {

using namespace older;

// Decimals 0 means "not stored": the samples are then read as counts and
// rescaled to the peak, which is stored with 2 decimals.
int ScaleDecimals(int decimals) { return decimals > 0 ? decimals : 2; }

}  // namespace

// Generates the samples, quantises them to int16, builds the fixed-size header from them, then
// appends the header followed by each channel's counts in channel order.
bool EmitOlder(const RecordSpec& spec, const std::string& checkName, RecordOutput& out)
{
    const std::uint64_t n = EventSamplesPerChannel(spec);
    auto samples = GenerateChannels(spec.channels, n, spec.sps);

    // Quantise as stored, so the header values describe what is read back.
    std::vector<std::vector<std::int16_t>> counts(samples.size());
    for (std::size_t c = 0; c < samples.size(); ++c) {
        // For example, decimals 3 gives scale 1000, so a sample of 0.5 is stored as count 500.
        const double scale = std::pow(10.0, ScaleDecimals(spec.channels[c].decimals));
        counts[c].resize(samples[c].size());
        for (std::size_t i = 0; i < samples[c].size(); ++i) {
            counts[c][i] = SaturateInt16(samples[c][i] * scale);
            // The sample is overwritten with the value read back from its count. This way
            // AnalyseChannel below measures the stored data rather than the ideal signal.
            samples[c][i] = static_cast<float>(counts[c][i] / scale);
        }
    }

    // The header is zero-filled, so any field not written below stays 0.
    std::vector<unsigned char> h(kOffData, 0);
    PutDates(spec, kOffDay, kOffCalDay, h);
    PutText(h, kOffNote1, spec.note1, kShortNoteMax);
    PutText(h, kOffNote2, spec.note2, kShortNoteMax);
    PutByte(h, kOffTypeByte, TypeByteOf(spec));
    PutText(h, kOffNotePost, spec.notePost, kPostNoteMax);
    PutInt16(h, kOffSerial, spec.serialNumber);
    PutByte(h, kOffCheckByte, spec.olderCheckByte);
    PutInt16(h, kOffVref, static_cast<int>(std::lround(spec.vref)));
    PutInt16(h, kOffSps, spec.sps);
    PutInt16(h, kOffPreTrg, spec.preTriggerMs);
    PutByte(h, kOffLength, spec.seconds);
    PutByte(h, kOffChannelCount, StoredChannelCount(spec));
    PutByte(h, kOffMustBeZero, 0);

    // Each channel uses its explicit slot, or the one after the previous channel's. For example,
    // slots -1, 5, -1 become 0, 5, 6.
    int slot = -1;
    for (std::size_t c = 0; c < HeaderChannels(spec); ++c) {
        const ChannelSpec& ch = spec.channels[c];
        slot = ch.slot >= 0 ? ch.slot : slot + 1;
        // A slot at or past kSlots gets no slot fields, but its frequency and peak below are still
        // written, indexed by c.
        if (slot < kSlots) {
            PutByte(h, kOffDecimals + slot, ch.decimals);
            PutByte(h, kOffTransType + slot, ch.transducerType);
            PutByte(h, kOffAxis + slot, ch.axis);
            PutFloat(h, kOffSensitivity + 4 * slot, ch.sensitivity);
        }
        const ChannelStats st = AnalyseChannel(samples[c], spec.sps);
        // A given freqZC overrides the measured one, and either is clamped into one byte.
        PutByte(h, kOffFreqZC + c, std::clamp(ch.freqZC.value_or(st.freqZC), 0, 255));
        const double scale = std::pow(10.0, ScaleDecimals(ch.decimals));
        // The peak uses the same scale as the samples, so it is in the same units as the counts.
        PutInt16(h, kOffPeak + 2 * c, SaturateInt16(ch.peak.value_or(st.peak) * scale));
    }
    // Must come before the header is appended, so the check value covers the patched header.
    FinishHeader(spec, checkName, h);

    bool ok = out.Append(h);
    std::vector<unsigned char> buf;
    for (const auto& channel : counts) {
        buf.assign(2 * channel.size(), 0);
        for (std::size_t i = 0; i < channel.size(); ++i) PutInt16(buf, 2 * i, channel[i]);
        // Append is called before && ok, so every channel is still written after an earlier
        // failure.
        ok = out.Append(buf) && ok;
    }
    return ok;
}

}  // namespace sistest
