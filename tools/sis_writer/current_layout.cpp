// Current header layout and its three data areas.
#include "tools/sis_writer/byte_io.h"
#include "tools/sis_writer/record_parts.h"
#include "tools/sis_writer/signal_source.h"

#include <algorithm>
#include <cmath>

namespace sistest {

namespace {

using namespace current;

// Values computed from the generated data. FillHeader writes them unless the spec gives its own.
struct Derived {
    std::vector<ChannelStats> stats;   // one per header channel
    VectorSum sum1, sum2;
};

// Writes the header fields at their fixed offsets into h; any optional value set in the spec wins
// over the derived one in d. The length comes in as a parameter because the monitor record stores
// MonitorSeconds(spec), not spec.seconds.
void FillHeader(const RecordSpec& spec, const Derived& d, int lengthSeconds,
                std::vector<unsigned char>& h)
{
    PutDates(spec, kOffDay, kOffCalDay, h);
    // Event is the default kind. A set kindByte replaces the computed byte, so a spec can store
    // any kind value.
    int kind = kKindEvent;
    if (spec.kind == Kind::Monitor) kind = kKindMonitor;
    if (spec.kind == Kind::KBfLong) kind = kKindKBfLong;
    PutByte(h, kOffKind, spec.kindByte ? *spec.kindByte : kind);
    PutInt16(h, kOffSerial, spec.serialNumber);
    // Only the long record writes its 16-bit length. Only the monitor record writes its float
    // length, which is monitorSeconds when set and spec.seconds otherwise.
    if (spec.kind == Kind::KBfLong) PutInt16(h, kOffLongLength, spec.seconds);
    if (spec.kind == Kind::Monitor)
        PutFloat(h, kOffMonitorLength,
                 spec.monitorSeconds ? *spec.monitorSeconds : static_cast<float>(spec.seconds));
    PutByte(h, kOffEquipType, TypeByteOf(spec));
    PutText(h, kOffNote1, spec.note1, kNoteSize);
    PutText(h, kOffNote2, spec.note2, kNoteSize);
    PutText(h, kOffNotePost, spec.notePost, kNoteSize);
    PutByte(h, kOffChannelCount, StoredChannelCount(spec));
    PutByte(h, kOffTrgMode, spec.triggerMode);
    PutByte(h, kOffRecMode, spec.recordMode);
    PutInt16(h, kOffEventLength, lengthSeconds);
    PutInt16(h, kOffPreTrg, spec.preTriggerMs);
    PutInt16(h, kOffSps, spec.sps);
    PutFloat(h, kOffVref, spec.vref);

    // Only the first HeaderChannels(spec) channels get header entries, so d.stats and
    // spec.channels must hold at least that many.
    for (std::size_t c = 0; c < HeaderChannels(spec); ++c) {
        const ChannelSpec& ch = spec.channels[c];
        const ChannelStats& st = d.stats[c];
        PutByte(h, kOffDecimals + c, ch.decimals);
        PutFloat(h, kOffTrgLevel + 4 * c, ch.triggerLevel);
        PutByte(h, kOffTrgUsed + c, ch.triggerUsed ? 1 : 0);
        PutByte(h, kOffTransType + c, ch.transducerType);
        PutByte(h, kOffAxis + c, ch.axis);
        PutByte(h, kOffOverRange + c, ch.overRange ? 1 : 0);
        PutByte(h, kOffSelfTest + c, ch.selfTestPassed ? 1 : 0);
        PutFloat(h, kOffSensitivity + 4 * c, ch.sensitivity);
        PutInt16(h, kOffFreqZC + 2 * c, ch.freqZC.value_or(st.freqZC));
        PutInt16(h, kOffFreqFFTPk + 2 * c, ch.freqFFTPk.value_or(st.freqFFTPk));
        PutInt16(h, kOffFreqFFT25 + 2 * c, ch.freqFFT25.value_or(st.freqFFT25));
        PutInt16(h, kOffFreqFFT50 + 2 * c, ch.freqFFT50.value_or(st.freqFFT50));
        PutInt16(h, kOffFreqFFT75 + 2 * c, ch.freqFFT75.value_or(st.freqFFT75));
        PutFloat(h, kOffPeak + 4 * c, ch.peak.value_or(st.peak));
    }
    PutFloat(h, kOffVSum1, spec.vectorSum1.value_or(d.sum1.value));
    PutFloat(h, kOffVSum2, spec.vectorSum2.value_or(d.sum2.value));
    PutFloat(h, kOffVTime1, spec.vectorTime1.value_or(d.sum1.timeMs));
    PutFloat(h, kOffVTime2, spec.vectorTime2.value_or(d.sum2.timeMs));
}

// A group of three channels from first on forms a vector sum when all exist,
// none carries a KBf curve, and their axes cover vertical to transverse.
VectorSum GroupSum(const RecordSpec& spec, const std::vector<std::vector<float>>& samples,
                   std::size_t first)
{
    // An incomplete group returns the default VectorSum, whose value of -1 is stored as it is.
    if (spec.channels.size() < first + 3) return {};
    int axes = 0;
    for (std::size_t c = first; c < first + 3; ++c) {
        if (spec.channels[c].transducerType == 50) return {};
        axes |= spec.channels[c].axis;
    }
    // The axes OR-ed together must equal exactly 3: axes 1, 2 and 0 give 3 and form a sum, while
    // 1, 1 and 1 give 1 and do not.
    if (axes != 3) return {};
    return PeakVectorSum(samples[first], samples[first + 1], samples[first + 2], spec.sps);
}

// Resizing first means every PutFloat writes inside the buffer and never has to grow it.
void AppendFloats(std::vector<unsigned char>& buf, const float* values, std::size_t count)
{
    const std::size_t at = buf.size();
    buf.resize(at + 4 * count);
    for (std::size_t i = 0; i < count; ++i) PutFloat(buf, at + 4 * i, values[i]);
}

// Peak only: monitor rows and KBf rows are levels, not waveforms.
ChannelStats PeakOnly(float peak)
{
    ChannelStats st;
    st.peak = peak;
    return st;
}

}  // namespace

bool EmitCurrentEvent(const RecordSpec& spec, const std::string& checkName, RecordOutput& out)
{
    // Generates every channel in memory and analyses each header channel with the full statistics.
    // Only the first two groups of three channels can form vector sums. The header then goes out
    // first, followed by each channel's samples as one block per channel.
    const std::uint64_t n = EventSamplesPerChannel(spec);
    const auto samples = GenerateChannels(spec.channels, n, spec.sps);
    Derived d;
    for (std::size_t c = 0; c < HeaderChannels(spec); ++c)
        d.stats.push_back(AnalyseChannel(samples[c], spec.sps));
    d.sum1 = GroupSum(spec, samples, 0);
    d.sum2 = GroupSum(spec, samples, 3);

    std::vector<unsigned char> header(kOffData, 0);
    FillHeader(spec, d, spec.seconds, header);
    FinishHeader(spec, checkName, header);
    bool ok = out.Append(header);
    std::vector<unsigned char> buf;
    for (const auto& channel : samples) {
        buf.clear();
        AppendFloats(buf, channel.data(), channel.size());
        // Append runs before ok is read, so every channel is still written after a failure; the
        // result is false if any append failed.
        ok = out.Append(buf) && ok;
    }
    return ok;
}

bool EmitMonitor(const RecordSpec& spec, const std::string& checkName, RecordOutput& out)
{
    const std::uint64_t rows = MonitorRows(spec);
    // Sampling at one per kMonitorRowSeconds gives exactly one value per row.
    const auto values = GenerateChannels(spec.channels, rows, 1.0 / kMonitorRowSeconds);
    Derived d;
    for (std::size_t c = 0; c < HeaderChannels(spec); ++c) {
        float peak = 0.0f;
        for (float v : values[c]) peak = std::max(peak, std::fabs(v));
        d.stats.push_back(PeakOnly(peak));
    }

    std::vector<unsigned char> header(kOffData, 0);
    FillHeader(spec, d, MonitorSeconds(spec), header);
    FinishHeader(spec, checkName, header);
    bool ok = out.Append(header);
    std::vector<unsigned char> buf;
    // Rows interleave the channels: row r holds value r of each channel, in channel order.
    std::vector<float> row(spec.channels.size());
    for (std::uint64_t r = 0; r < rows; ++r) {
        buf.clear();
        for (std::size_t c = 0; c < row.size(); ++c) row[c] = values[c][r];
        AppendFloats(buf, row.data(), row.size());
        ok = out.Append(buf) && ok;
    }
    return ok;
}

// Streams the long-term record as rows of three 16-bit values, then three 16-bit curve values,
// each scaled by 100, tracking peaks and per-block maxima on the way. The header, with its block
// table and root mean squares, is filled at the end and written over the room reserved at offset
// 0.
bool EmitKBfLong(const RecordSpec& spec, const std::string& checkName, RecordOutput& out)
{
    constexpr int kColumns = 3;
    const std::uint64_t rows = KBfLongRows(spec);
    const int blocks = KBfLongBlocks(spec);
    const double rate = kKBfRowsPerSecond;
    const std::uint64_t rowsPerBlock = static_cast<std::uint64_t>(kKBfRowsPerSecond) * kKBfBlockSeconds;

    // A column with no channel or no given curve reads from a default-constructed SignalSpec.
    static const SignalSpec kSilent;
    std::vector<SignalSource> velocity;
    std::vector<SignalSource> explicitCurve;
    std::vector<KBfCurve> derivedCurve;
    for (int c = 0; c < kColumns; ++c) {
        const bool present = static_cast<std::size_t>(c) < spec.channels.size();
        velocity.emplace_back(present ? spec.channels[c].signal : kSilent, rate);
        const bool given = static_cast<std::size_t>(c) < spec.kbfCurves.size();
        explicitCurve.emplace_back(given ? spec.kbfCurves[c] : kSilent, rate);
        derivedCurve.emplace_back(rate);
    }
    // Given curves are used only when all three are given; otherwise each column's curve is
    // derived from its own values. Both sources advance every row either way, so they stay in
    // step.
    const bool curvesGiven = spec.kbfCurves.size() >= kColumns;

    // The header and the block table are known only at the end: reserve
    // their room, stream the rows, then write them in place.
    std::vector<unsigned char> header(kOffKBfRows, 0);
    bool ok = out.Append(header);

    std::vector<std::array<float, 3>> blockMax(static_cast<std::size_t>(blocks), {0.0f, 0.0f, 0.0f});
    float peak[kColumns] = {0.0f, 0.0f, 0.0f};
    float curvePeak[kColumns] = {0.0f, 0.0f, 0.0f};
    constexpr std::size_t kChunkRows = 4096;
    std::vector<unsigned char> chunk;
    chunk.reserve(kChunkRows * kKBfRowSize);
    for (std::uint64_t k = 0; k < rows; ++k) {
        const std::size_t at = chunk.size();
        chunk.resize(at + kKBfRowSize);
        // A row past the last block in blockMax still counts towards the peaks, but not towards
        // any block.
        const auto block = static_cast<std::size_t>(k / rowsPerBlock);
        for (int c = 0; c < kColumns; ++c) {
            const double v = velocity[c].Next();
            const double curveFromSignal = derivedCurve[c].Push(v);
            const double curveGiven = explicitCurve[c].Next();
            const std::int16_t qv = SaturateInt16(v * 100.0);
            const std::int16_t qk = SaturateInt16((curvesGiven ? curveGiven : curveFromSignal) * 100.0);
            PutInt16(chunk, at + 2 * c, qv);
            PutInt16(chunk, at + 2 * (c + kColumns), qk);
            // Peaks are taken from the quantised values, so they agree with the stored rows: 0.123
            // is stored as 12 and peaks at 0.12.
            peak[c] = std::max(peak[c], std::fabs(qv / 100.0f));
            curvePeak[c] = std::max(curvePeak[c], std::fabs(qk / 100.0f));
            if (block < blockMax.size())
                blockMax[block][c] = std::max(blockMax[block][c], std::fabs(qk / 100.0f));
        }
        // Flushing every kChunkRows rows keeps memory bounded for long records; the remainder goes
        // out after the loop, even when it is empty.
        if (chunk.size() >= kChunkRows * kKBfRowSize) {
            ok = out.Append(chunk) && ok;
            chunk.clear();
        }
    }
    ok = out.Append(chunk) && ok;

    // A block table in the spec replaces the computed one. Entries beyond kKBTiCapacity are left
    // out of the header but still enter the root mean square below.
    const std::vector<std::array<float, 3>>& table = spec.kbfTiBlocks.empty() ? blockMax : spec.kbfTiBlocks;
    for (std::size_t b = 0; b < table.size() && b < static_cast<std::size_t>(kKBTiCapacity); ++b)
        for (int c = 0; c < kColumns; ++c)
            PutInt16(header, kOffKBTiTable + kKBTiEntrySize * b + 2 * c, SaturateInt16(table[b][c] * 100.0));
    std::array<float, 3> tm = {0.0f, 0.0f, 0.0f};
    // Each column's value is the root mean square over the table: blocks of 0.5, 1.25 and 2.0 give
    // sqrt(5.8125 / 3), about 1.39. An empty table with no kbfTm leaves zeros.
    if (spec.kbfTm) {
        tm = *spec.kbfTm;
    } else if (!table.empty()) {
        for (int c = 0; c < kColumns; ++c) {
            double sum = 0.0;
            for (const auto& entry : table) sum += static_cast<double>(entry[c]) * entry[c];
            tm[c] = static_cast<float>(std::sqrt(sum / static_cast<double>(table.size())));
        }
    }
    for (int c = 0; c < kColumns; ++c) PutFloat(header, kOffKBfTm + 4 * c, tm[c]);

    Derived d;
    for (std::size_t c = 0; c < HeaderChannels(spec); ++c)
        d.stats.push_back(PeakOnly(c < kColumns ? peak[c] : 0.0f));
    FillHeader(spec, d, spec.seconds, header);
    // Peak entries 4-6 carry the KBf(t) peaks of channels 1-3.
    for (std::size_t c = HeaderChannels(spec); c < 2 * kColumns; ++c)
        if (c >= kColumns)
            PutFloat(header, kOffPeak + 4 * c, curvePeak[c - kColumns]);
    FinishHeader(spec, checkName, header);
    // header keeps its reserved size only while every field lies below kOffKBfRows; otherwise PutX
    // would grow it and WriteAt would cover the first rows.
    return out.WriteAt(0, header.data(), header.size()) && ok;
}

}  // namespace sistest
