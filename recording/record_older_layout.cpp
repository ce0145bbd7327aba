// Reading a record file of the older instrument generation: transducer slots
// mapped to channels, samples stored as scaled integers, vector sums worked
// out here because the layout stores none.
#include "recording/functions.h"

#include "recording/check_value.h"
#include "recording/record_io.h"
#include "recording/record_layout.h"
#include "recording/record_snapshot.h"
#include "recording/state/recording_globals.h"
#include "recording/state/window_globals.h"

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
void Commit(const RecordSnapshot& r, const unsigned char* h)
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

}  // namespace

bool Functions::TranslateSIS(bool full)
{
    unsigned char h[old::kHeaderSize];
    if (ReadUpTo(m_File, 0, h, sizeof h) != sizeof h)
        return false;
    return LoadOlderLayout(h, sizeof h, FileLength(m_File), full);
}

bool Functions::LoadOlderLayout(const unsigned char* h, size_t size, wxFileOffset fileLength, bool full)
{
    if (size < old::kHeaderSize)
        return false;
    if (!check_value::OlderLayoutMatches(h, old::kHeaderSize, m_FileName) || h[old::kMustBeZero] != 0)
        return false;

    const int count = layout::Int8At(h, old::kChannelCount);
    const int seconds = layout::Int8At(h, old::kLength);
    const int sps = layout::Int16At(h, old::kRate);
    if (count < 1 || count > kMaxChannels || seconds <= 0 || sps <= 0)
        return false;
    const int samples = sps * seconds;
    if (samples > kMaxSamples)
        return false;

    Slot slots[old::kSlots];
    int used = 0;
    for (int s = 0; s < old::kSlots; ++s)
        if (layout::Int8At(h, old::kTransducerTypes + s) != 0)
            slots[used++] = Slot{s, false, 1.0f};
    // A channel without a slot would have no scale, type or axis.
    if (count > used)
        return false;
    if (fileLength < static_cast<wxFileOffset>(old::kData) + 2LL * count * samples)
        return false;

    RecordSnapshot r = CaptureRecordGlobals(SnapshotNotes::kLeftOut);
    r.isKBfLong = r.isMonitor = r.isKBfShort = false;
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

    r.numCh = count;
    r.trgMode = TRIGGER_AUTOMATIC;
    r.recMode = 0;
    r.time = seconds;
    r.preTrg = layout::Int16At(h, old::kPreTrigger);
    r.sps = sps;
    for (int ch = 0; ch < kMaxChannels; ++ch) {
        r.isTrgUsed[ch] = false;
        r.overRange[ch] = false;
        r.geoTest[ch] = true;
        r.trgLevel[ch] = -1;
    }
    for (int ch = 0; ch < count; ++ch)
        r.freqZC[ch] = h[old::kZeroCrossing + ch];

    if (!full) {
        Commit(r, h);
        return true;
    }

    for (int ch = 0; ch < count; ++ch) {
        ChannelPeak peak;
        const wxFileOffset offset = static_cast<wxFileOffset>(old::kData) + 2LL * ch * samples;
        if (!ReadInt16Column(m_File, offset, samples, ch, slots[ch].scale, &peak))
            return false;
        r.pkTime[ch] = PeakTimeMs(peak.index, sps);
        if (!slots[ch].decimalsStored)
            RescaleToPeak(ch, samples, r.peak[ch], peak.magnitude);
    }

    // Each group is made of the used slots among 0-2 or 3-5 whose channels
    // the record has; their axes together must cover all three.
    float* sums[2] = {&r.vSum1, &r.vSum2};
    float* times[2] = {&r.vTime1, &r.vTime2};
    for (int group = 0; group < 2; ++group) {
        *sums[group] = -1;
        int columns[old::kGroupSlots];
        int members = 0;
        int axes = 0;
        for (int ch = 0; ch < count; ++ch) {
            const int s = slots[ch].slot;
            if (s / old::kGroupSlots != group)
                continue;
            columns[members++] = ch;
            axes |= layout::Int8At(h, old::kAxes + s);
        }
        if (members == 0 || axes != kGroupAxes)
            continue;
        const VectorSum best = LargestVectorSum(columns, members, samples);
        *sums[group] = best.value;
        *times[group] = PeakTimeMs(best.index, sps);
    }

    Commit(r, h);
    CalcFFT(0, samples);
    return true;
}
