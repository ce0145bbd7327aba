// Reading a record file of the older instrument generation: transducer slots
// mapped to channels, samples stored as scaled integers, vector sums worked
// out here because the layout stores none.
#include "recording/functions.h"

#include "recording/check_value.h"
#include "recording/record_io.h"
#include "recording/record_layout.h"
#include "recording/record_snapshot.h"
#include "state/recording_globals.h"
#include "state/window_globals.h"

#include <cmath>
#include <cstdint>

namespace {

namespace layout = record_layout;
namespace old = record_layout::older;

// A group forms when the OR of its axis codes gives this: longitudinal and
// transverse, or an air-wave channel, with or without the vertical (0).
constexpr int kGroupAxes = AXIS_LONGITUDINAL | AXIS_TRANSVERSE;

struct Slot {
    int slot;
    bool decimalsStored;
    float scale;   // of the stored counts
};

// The notes dialog writes UTF-8, the instrument wrote single bytes: UTF-8
// where the bytes are valid UTF-8, else one character per byte, the byte
// widened with its sign; into the storage note already has.
void ReadByteNote(const unsigned char* header, std::size_t offset, std::size_t maximum, wxString& note)
{
    ReadUtf8Note(header, offset, maximum, note);
    if (!note.empty())
        return;
    for (std::size_t i = 0; i < maximum && header[offset + i] != 0; ++i)
        note += wxUniChar(static_cast<unsigned>(static_cast<std::uint16_t>(layout::Int8At(header, offset + i))));
}

// The accepted record into the globals, its notes read straight into
// theirs.
void CommitOlderRecord(const RecordSnapshot& r, const unsigned char* h)
{
    CommitRecordGlobals(r, SnapshotNotes::kLeftOut);
    ReadByteNote(h, old::kNote1, old::kNote1Max, m_SISNote1);
    ReadByteNote(h, old::kNote2, old::kNote2Max, m_SISNote2);
    ReadUtf8Note(h, old::kNotePost, old::kNotePostMax, m_SISNotePost);
}

// Powers of ten of any stored decimals, without overflow on the way.
double PowerOfTen(int exponent)
{
    return std::pow(10.0, exponent);
}

// A channel stored without decimals is scaled so that its largest sample
// is the stored peak, each sample keeping its sign.
void RescaleToPeak(int column, int samples, float peak, float largestCount)
{
    if (largestCount <= 0)
        return;
    const double factor = std::fabs(static_cast<double>(peak)) / largestCount;
    for (int i = 0; i < samples; ++i)
        m_Trans[i][column] = static_cast<float>(m_Trans[i][column] * factor);
}

struct VectorSum {
    float value = 0;
    int index = 0;
};

VectorSum LargestVectorSum(const int* columns, int columnCount, int samples)
{
    VectorSum best;
    for (int i = 0; i < samples; ++i) {
        float squares = 0;
        for (int k = 0; k < columnCount; ++k)
            squares += m_Trans[i][columns[k]] * m_Trans[i][columns[k]];
        const float sum = std::sqrt(squares);
        if (sum > best.value) {
            best.value = sum;
            best.index = i;
        }
    }
    return best;
}

// How many samples the header announces.
struct SampleShape {
    int count = 0;     // channels
    int seconds = 0;
    int sps = 0;       // per second and channel
    int samples = 0;   // per channel
};

// False when the header names no channel or more than the stores hold,
// no samples, or more samples than the stores hold.
bool ReadShape(const unsigned char* h, SampleShape& shape)
{
    shape.count = layout::Int8At(h, old::kChannelCount);
    shape.seconds = layout::Int8At(h, old::kLength);
    shape.sps = layout::Int16At(h, old::kRate);
    if (shape.count < 1 || shape.count > kMaxChannels || shape.seconds <= 0 || shape.sps <= 0)
        return false;
    shape.samples = shape.sps * shape.seconds;
    return shape.samples <= kMaxSamples;
}

// The slots that hold a transducer, in order: channel k is the k-th of
// them. Returns how many there are.
int UsedSlots(const unsigned char* h, Slot (&slots)[old::kSlots])
{
    int used = 0;
    for (int s = 0; s < old::kSlots; ++s)
        if (layout::Int8At(h, old::kTransducerTypes + s) != 0)
            slots[used++] = Slot{s, false, 1.0f};
    return used;
}

void ReadStartAndCalibration(const unsigned char* h, RecordSnapshot& r)
{
    r.day = layout::Int8At(h, old::kDay);
    r.month = layout::Int8At(h, old::kDay + 1);
    r.year = layout::Int8At(h, old::kDay + 2) + 2000;
    r.hour = layout::Int8At(h, old::kDay + 3);
    r.minute = layout::Int8At(h, old::kDay + 4);
    r.second = layout::Int8At(h, old::kDay + 5);
    r.calDay = layout::Int8At(h, old::kCalDay);
    r.calMonth = layout::Int8At(h, old::kCalDay + 1);
    r.calYear = layout::Int8At(h, old::kCalDay + 2) + 2000;
    r.serialNum = layout::Int16At(h, old::kSerial);
    r.vref = layout::Int16At(h, old::kReference);
}

// What the layout does not store takes fixed values: an event record,
// automatic trigger, no channel triggering or over range, every geophone
// test passed.
void ReadRecordingSettings(const unsigned char* h, const SampleShape& shape, RecordSnapshot& r)
{
    r.isKBfLong = r.isMonitor = r.isKBfShort = false;
    r.numCh = shape.count;
    r.trgMode = TRIGGER_AUTOMATIC;
    r.recMode = 0;
    r.time = shape.seconds;
    r.preTrg = layout::Int16At(h, old::kPreTrigger);
    r.sps = shape.sps;
    for (int ch = 0; ch < kMaxChannels; ++ch) {
        r.isTrgUsed[ch] = false;
        r.overRange[ch] = false;
        r.geoTest[ch] = true;
        r.trgLevel[ch] = -1;
    }
    // The zero-crossing frequency is the only one the layout stores: it
    // stands for the spectrum ones too until a full load works them out,
    // so that a header-only read never shows another record's.
    for (int ch = 0; ch < shape.count; ++ch) {
        r.freqZC[ch] = h[old::kZeroCrossing + ch];
        r.freqFFTPk[ch] = r.freqFFT25[ch] = r.freqFFT50[ch] = r.freqFFT75[ch] = r.freqZC[ch];
    }
}

// Each used slot's transducer, decimals and peak for its channel; the
// scale of its stored counts into the slot.
void ReadChannelSettings(const unsigned char* h, Slot* slots, int used, RecordSnapshot& r)
{
    for (int ch = 0; ch < used; ++ch) {
        Slot& slot = slots[ch];
        const int s = slot.slot;
        r.trSens[ch] = layout::Float32At(h, old::kSensitivities + 4 * s);
        r.transType[ch] = layout::Int8At(h, old::kTransducerTypes + s);
        r.transAxis[ch] = r.transType[ch] == TRANS_MICROPHONE ? static_cast<int>(AXIS_AIR_WAVE)
                                                              : layout::Int8At(h, old::kAxes + s);
        const int stored = layout::Int8At(h, old::kDecimals + s);
        slot.decimalsStored = stored != 0;
        r.numDecimals[ch] = slot.decimalsStored ? stored : old::kDefaultDecimals;
        const double power = PowerOfTen(r.numDecimals[ch]);
        r.peak[ch] = static_cast<float>(layout::Int16At(h, old::kPeaks + 2 * ch) / power);
        slot.scale = slot.decimalsStored ? static_cast<float>(1.0 / power) : 1.0f;
    }
}

// Each channel's samples into m_Trans, one channel after the other.
bool ReadSamples(wxFile& file, const SampleShape& shape, const Slot* slots, RecordSnapshot& r)
{
    for (int ch = 0; ch < shape.count; ++ch) {
        ChannelPeak peak;
        const wxFileOffset offset =
            static_cast<wxFileOffset>(old::kData) + 2LL * ch * shape.samples;
        if (!ReadInt16Column(file, offset, shape.samples, ch, slots[ch].scale, &peak))
            return false;
        r.pkTime[ch] = PeakTimeMs(peak.index, shape.sps);
        if (!slots[ch].decimalsStored)
            RescaleToPeak(ch, shape.samples, r.peak[ch], peak.magnitude);
    }
    return true;
}

// Each group is made of the used slots among 0-2 or 3-5 whose channels
// the record has; their axes together must cover all three. A group that
// does not form keeps no sum.
void FindVectorSums(const unsigned char* h, const SampleShape& shape, const Slot* slots,
                    RecordSnapshot& r)
{
    float* sums[2] = {&r.vSum1, &r.vSum2};
    float* times[2] = {&r.vTime1, &r.vTime2};
    for (int group = 0; group < 2; ++group) {
        *sums[group] = -1;
        int columns[old::kGroupSlots];
        int members = 0;
        int axes = 0;
        for (int ch = 0; ch < shape.count; ++ch) {
            const int s = slots[ch].slot;
            if (s / old::kGroupSlots != group)
                continue;
            columns[members++] = ch;
            axes |= layout::Int8At(h, old::kAxes + s);
        }
        if (members == 0 || axes != kGroupAxes)
            continue;
        const VectorSum best = LargestVectorSum(columns, members, shape.samples);
        *sums[group] = best.value;
        *times[group] = PeakTimeMs(best.index, shape.sps);
    }
}

}  // namespace

bool Functions::TranslateSIS(const unsigned char* h, size_t size, wxFileOffset fileLength, bool full)
{
    if (size < old::kHeaderSize)
        return false;
    if (!check_value::OlderLayoutMatches(h, old::kHeaderSize, m_FileName) || h[old::kMustBeZero] != 0)
        return false;
    SampleShape shape;
    if (!ReadShape(h, shape))
        return false;
    Slot slots[old::kSlots];
    const int used = UsedSlots(h, slots);
    // A channel without a slot would have no scale, type or axis.
    if (shape.count > used)
        return false;
    if (fileLength < static_cast<wxFileOffset>(old::kData) + 2LL * shape.count * shape.samples)
        return false;

    RecordSnapshot r = CaptureRecordGlobals(SnapshotNotes::kLeftOut);
    ReadStartAndCalibration(h, r);
    ReadChannelSettings(h, slots, used, r);
    ReadRecordingSettings(h, shape, r);
    if (!full) {
        CommitOlderRecord(r, h);
        return true;
    }

    if (!ReadSamples(m_File, shape, slots, r))
        return false;
    FindVectorSums(h, shape, slots, r);
    CommitOlderRecord(r, h);
    CalcFFT(0, shape.samples);
    return true;
}
