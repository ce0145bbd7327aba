// Typical records whose contents look like an instrument's.
#include "tools/sis_writer/sis_writer.h"

#include <algorithm>

namespace sistest {

namespace {

// Transducer type codes stored per channel. FillBlast and MakeMonitorRecord choose a channel's
// signal by comparing against kMicrophone, so a channel given any other code is treated as a
// geophone.
constexpr int kGeophone = 1;
constexpr int kMicrophone = 3;
constexpr int kKBWeighted = 50;
// Axis code given to every microphone channel.
constexpr int kAirWave = 3;

// The axis is stored as given. DefaultChannels passes c % 3, so geophone axes repeat 0, 1, 2.
ChannelSpec Geophone(int axis)
{
    ChannelSpec ch;
    ch.transducerType = kGeophone;
    ch.axis = axis;
    ch.decimals = 3;
    ch.triggerLevel = 0.5f;
    ch.sensitivity = 28.8f;
    return ch;
}

// Its trigger is switched off, so the trigger level is stored but left unused.
ChannelSpec Microphone()
{
    ChannelSpec ch;
    ch.transducerType = kMicrophone;
    ch.axis = kAirWave;
    ch.decimals = 2;
    ch.triggerUsed = false;
    ch.triggerLevel = 20.0f;
    ch.sensitivity = 0.05f;
    return ch;
}

// A count of 4 or 7 ends with a microphone; the rest are geophones whose
// axes run vertical, longitudinal, transverse.
std::vector<ChannelSpec> DefaultChannels(int count)
{
    // A negative count gives no channels, and a count above kMaxChannels is cut to kMaxChannels.
    count = std::clamp(count, 0, kMaxChannels);
    std::vector<ChannelSpec> channels;
    for (int c = 0; c < count; ++c) {
        // With count 4, channels 0 to 2 are geophones on axes 0, 1, 2 and channel 3 is the
        // microphone. With count 7, channels 0 to 5 are geophones on axes 0, 1, 2, 0, 1, 2 and
        // channel 6 is the microphone.
        const bool micro = (count == 4 && c == 3) || (count == 7 && c == 6);
        channels.push_back(micro ? Microphone() : Geophone(c % 3));
    }
    return channels;
}

// Ground wave of a blast fired in three delays, after the pre-trigger.
SignalSpec BlastWave(int channel, double startS)
{
    // channel % 3 picks the axis and channel / 3 picks the group of three. For channel 4: f = 11 +
    // 4.5 + 2 = 17.5 and a = 4.2 - 0.9 - 1.5 = 1.8.
    const double f = 11.0 + 4.5 * (channel % 3) + 2.0 * (channel / 3);
    const double a = 4.2 - 0.9 * (channel % 3) - 1.5 * (channel / 3);
    // The three delays start 42 ms apart. The noise seed 100 + channel gives each channel its own
    // noise.
    return Burst(startS, f, a, 0.30) + Burst(startS + 0.042, f * 1.1, 0.8 * a, 0.25) +
           Burst(startS + 0.084, f * 0.9, 0.9 * a, 0.28) +
           Noise(0.015, 100 + static_cast<std::uint32_t>(channel));
}

// Air overpressure arrives later and lower in frequency.
SignalSpec AirBlast(double startS)
{
    // The air blast arrives 0.35 s after the ground wave's start. The fixed seed 77 means every
    // microphone gets the same noise.
    return Burst(startS + 0.35, 7.5, 28.0, 0.18) + Noise(0.25, 77);
}

void FillBlast(RecordSpec& spec)
{
    // The bursts start right after the pre-trigger. For example, a preTriggerMs of 250 puts them
    // at 0.25 s.
    const double start = spec.preTriggerMs / 1000.0;
    for (std::size_t c = 0; c < spec.channels.size(); ++c) {
        ChannelSpec& ch = spec.channels[c];
        ch.signal = ch.transducerType == kMicrophone ? AirBlast(start) : BlastWave(static_cast<int>(c), start);
    }
}

}  // namespace

// A blast record: the channel layout comes from DefaultChannels and every channel's signal from
// FillBlast.
RecordSpec MakeEventRecord(int channels, int sps, int seconds)
{
    RecordSpec spec;
    spec.kind = Kind::Event;
    spec.sps = sps;
    spec.seconds = seconds;
    spec.channels = DefaultChannels(channels);
    spec.note1 = "Bench 3 north";
    spec.note2 = "Blast 42";
    // Must run after the channels are set, since it overwrites the signal of each channel present.
    FillBlast(spec);
    return spec;
}

RecordSpec MakeKBfShortRecord(int sps, int seconds)
{
    // Starts as a three-geophone blast and appends three KB-weighted channels, for six in all
    // (indices 3 to 5). KBfOf(c) is handed the index of geophone c.
    RecordSpec spec = MakeEventRecord(3, sps, seconds);
    spec.kind = Kind::KBfShort;
    for (int c = 0; c < 3; ++c) {
        ChannelSpec ch = Geophone(c);
        ch.transducerType = kKBWeighted;
        ch.triggerUsed = false;
        ch.signal = KBfOf(c);
        spec.channels.push_back(ch);
    }
    spec.note1 = "Pile driving";
    spec.note2 = "KBf short";
    return spec;
}

RecordSpec MakeMonitorRecord(int channels, int seconds)
{
    RecordSpec spec;
    spec.kind = Kind::Monitor;
    spec.seconds = seconds;
    // No pre-trigger, so the impulses below are placed purely as fractions of the record length.
    spec.preTriggerMs = 0;
    spec.channels = DefaultChannels(channels);
    for (std::size_t c = 0; c < spec.channels.size(); ++c) {
        ChannelSpec& ch = spec.channels[c];
        const auto seed = 200 + static_cast<std::uint32_t>(c);
        if (ch.transducerType == kMicrophone) {
            // For a 1800 s record, this impulse lands at 1116 s, the same moment as each
            // geophone's second impulse.
            ch.signal = Constant(2.0) + Noise(0.6, seed) + Impulse(seconds * 0.62, 31.0);
        } else {
            // scale is 1.0, 0.8 and 0.6 for c % 3 = 0, 1, 2.
            const double scale = 1.0 - 0.2 * (c % 3);
            ch.signal = Constant(0.12 * scale) + Noise(0.04 * scale, seed) +
                        Impulse(seconds * 0.31, 2.4 * scale) + Impulse(seconds * 0.62, 1.1 * scale);
        }
    }
    spec.note1 = "Site office";
    spec.note2 = "Monitor";
    return spec;
}

RecordSpec MakeKBfLongRecord(int seconds)
{
    RecordSpec spec;
    spec.kind = Kind::KBfLong;
    spec.seconds = seconds;
    spec.preTriggerMs = 0;
    spec.channels = DefaultChannels(3);
    for (std::size_t c = 0; c < spec.channels.size(); ++c) {
        // scale is 1.0, 0.75 and 0.5 for the three channels.
        const double scale = 1.0 - 0.25 * static_cast<double>(c);
        // Background, traffic hum and a train passing every 45 s.
        SignalSpec train = Burst(20.0, 18.0 + 2.0 * c, 1.3 * scale, 2.5);
        train.repeat = 45.0;
        spec.channels[c].signal =
            Noise(0.05 * scale, 300 + static_cast<std::uint32_t>(c)) + Sine(15.0 + c, 0.06 * scale) + train;
    }
    spec.note1 = "Rail line km 12";
    spec.note2 = "KBf long";
    return spec;
}

RecordSpec MakeOlderLayoutRecord(int channels, int sps, int seconds)
{
    // Keeps the event record's blast signals. Only the layout, header bytes and decimals are
    // changed.
    RecordSpec spec = MakeEventRecord(channels, sps, seconds);
    spec.layout = Layout::Older;
    spec.typeByte = 1;
    spec.olderCheckByte = 7;
    // Every channel is stored with 2 decimals, whatever DefaultChannels set.
    for (ChannelSpec& ch : spec.channels) ch.decimals = 2;
    spec.note1 = "Old bench";
    spec.note2 = "Blast 7";
    return spec;
}

}  // namespace sistest
