// Reading a record file of the current layout, and the entry point that
// chooses the layout. The whole header is read at once and checked before
// any global changes: a refused file leaves the record on screen untouched.
#include "recording/functions.h"

#include "recording/check_value.h"
#include "recording/loaded_record.h"
#include "recording/record_io.h"
#include "recording/record_layout.h"
#include "recording/record_snapshot.h"
#include "state/recording_globals.h"
#include "state/window_globals.h"

#include <wx/log.h>

#include <cstdint>

#include <unistd.h>

namespace {

namespace layout = record_layout;
namespace cur = record_layout::current;

// Enough for the header of either layout.
constexpr std::size_t kHeaderReadSize = 1024;

// A monitor record's length is a float; past this it would hold more rows
// than the store.
constexpr float kMonitorLengthLimit = kMonitorSecondsPerRow * (kMaxSamples + 1.0f);

bool IsFlag(const unsigned char* header, std::size_t offset)
{
    return header[offset] != 0;
}

// Every field of the header, in the order it is laid out, into the snapshot.
void ReadHeaderFields(const unsigned char* h, int typeByte, RecordSnapshot* s)
{
    const int kind = layout::Int8At(h, cur::kKind);
    s->isKBfLong = kind == cur::kKindKBfLong;
    s->isMonitor = kind == cur::kKindMonitor;
    s->isKBfShort = false;

    s->day = layout::Int8At(h, cur::kDay);
    s->month = layout::Int8At(h, cur::kDay + 1);
    s->year = layout::Int8At(h, cur::kDay + 2) + 2000;
    s->hour = layout::Int8At(h, cur::kDay + 3);
    s->minute = layout::Int8At(h, cur::kDay + 4);
    s->second = layout::Int8At(h, cur::kDay + 5);
    s->calDay = layout::Int8At(h, cur::kCalDay);
    s->calMonth = layout::Int8At(h, cur::kCalDay + 1);
    s->calYear = layout::Int8At(h, cur::kCalDay + 2);
    s->serialNum = layout::Int16At(h, cur::kSerial);
    s->typeEquip = typeByte;

    const int count = s->numCh;
    for (int ch = 0; ch < count; ++ch)
        s->numDecimals[ch] = layout::Int8At(h, cur::kDecimals + ch);
    s->trgMode = layout::Int8At(h, cur::kTriggerMode);
    s->recMode = layout::Int8At(h, cur::kRecordMode);

    s->time = layout::Int16At(h, cur::kEventLength);
    s->preTrg = layout::Int16At(h, cur::kPreTrigger);
    s->sps = layout::Int16At(h, cur::kRate);
    s->vref = layout::Float32At(h, cur::kReference);

    for (int ch = 0; ch < kMaxChannels; ++ch)
        s->trgLevel[ch] = layout::Float32At(h, cur::kTriggerLevels + 4 * ch);
    for (int ch = 0; ch < count; ++ch) {
        s->isTrgUsed[ch] = IsFlag(h, cur::kTriggerUsed + ch);
        s->transType[ch] = layout::Int8At(h, cur::kTransducerTypes + ch);
        s->transAxis[ch] = layout::Int8At(h, cur::kAxes + ch);
        s->overRange[ch] = IsFlag(h, cur::kOverRange + ch);
        s->geoTest[ch] = IsFlag(h, cur::kSelfTest + ch);
    }
    for (int ch = 0; ch < kMaxChannels; ++ch) {
        s->trSens[ch] = layout::Float32At(h, cur::kSensitivities + 4 * ch);
        s->freqZC[ch] = layout::Int16At(h, cur::kZeroCrossing + 2 * ch);
    }
    for (int ch = 0; ch < count; ++ch) {
        s->freqFFTPk[ch] = layout::Int16At(h, cur::kFreqPeak + 2 * ch);
        s->freqFFT25[ch] = layout::Int16At(h, cur::kFreq25 + 2 * ch);
        s->freqFFT50[ch] = layout::Int16At(h, cur::kFreq50 + 2 * ch);
        s->freqFFT75[ch] = layout::Int16At(h, cur::kFreq75 + 2 * ch);
    }
    for (int ch = 0; ch < kMaxChannels; ++ch)
        s->peak[ch] = layout::Float32At(h, cur::kPeaks + 4 * ch);
    s->vSum1 = layout::Float32At(h, cur::kVectorSum1);
    s->vSum2 = layout::Float32At(h, cur::kVectorSum2);
    s->vTime1 = layout::Float32At(h, cur::kVectorTime1);
    s->vTime2 = layout::Float32At(h, cur::kVectorTime2);
}

// The accepted record into the globals, its notes read straight into
// theirs.
void CommitCurrentRecord(const RecordSnapshot& s, const unsigned char* h)
{
    CommitRecordGlobals(s, SnapshotNotes::kLeftOut);
    ReadUtf8Note(h, cur::kNote1, cur::kNoteSize, m_SISNote1);
    ReadUtf8Note(h, cur::kNote2, cur::kNoteSize, m_SISNote2);
    ReadUtf8Note(h, cur::kNotePost, cur::kNoteSize, m_SISNotePost);
}

// Channel 4 of a KB-weighted transducer marks the KBf(t) curves of channels
// 1-3 recorded beside them; the record shows as three channels.
void ApplyKBfShortRule()
{
    if (m_SISNumCh > cur::kKBfShortChannel && m_SISTransType[cur::kKBfShortChannel] == TRANS_KB_WEIGHTED) {
        m_SISNumCh = 3;
        m_SISVSum2 = -1;
        m_SISIsKBfShort = true;
    }
}

}  // namespace

bool Functions::LoadSIStoMEM(bool full)
{
    wxLogNull quiet;   // the reader answers true or false, never a message
    // A folder scan opens thousands of records: the open with its status
    // call (type and size at once), one read of the header and nothing
    // more for each.
    wxFileOffset fileLength = -1;
    if (!OpenForReading(m_File, m_FileName, &fileLength))
        return false;
    unsigned char header[kHeaderReadSize];
    const std::size_t size = fileLength >= 0 ? ReadUpTo(m_File, 0, header, sizeof header) : 0;
    bool loaded = false;
    if (size > layout::kTypeByte) {
        const int typeByte = layout::Int8At(header, layout::kTypeByte);
        if (typeByte >= EQUIP_FIRST_CURRENT_LAYOUT)
            loaded = LoadCurrentLayout(header, size, fileLength, full);
        else if (typeByte != EQUIP_NOT_A_RECORD)
            loaded = TranslateSIS(header, size, fileLength, full);
    }
    // Closed directly: the toolkit's close adds only a message, and that
    // for a failure nothing here could act on.
    ::close(m_File.Detach());
    if (loaded) {
        m_LastSerialNum = m_SISSerialNum;
        RememberLoadedRecord(m_FileName, fileLength, header, size);
    }
    return loaded;
}

bool Functions::LoadCurrentLayout(const unsigned char* header, size_t size, wxFileOffset fileLength, bool full)
{
    if (size < cur::kHeaderSize || !check_value::CurrentLayoutMatches(header, size, m_FileName))
        return false;
    const int count = layout::Int8At(header, cur::kChannelCount);
    if (count < 1 || count > kMaxChannels)
        return false;

    RecordSnapshot s = CaptureRecordGlobals(SnapshotNotes::kLeftOut);
    s.numCh = count;
    ReadHeaderFields(header, layout::Int8At(header, layout::kTypeByte), &s);
    if (s.sps <= 0)
        return false;
    if (s.isKBfLong)
        return LoadCurrentKBfLong(header, fileLength, full, s);
    if (s.isMonitor)
        return LoadCurrentMonitor(header, fileLength, s);
    return LoadCurrentEvent(header, fileLength, full, s);
}

// The three KBf(t) curves beside channels 1-3; the whole window of them
// into the sample stores when full.
bool Functions::LoadCurrentKBfLong(const unsigned char* header, wxFileOffset fileLength, bool full,
                                   RecordSnapshot& s)
{
    s.time = layout::Int16At(header, cur::kLength);
    const int blocks = (s.time + cur::kKBfBlockSeconds - 1) / cur::kKBfBlockSeconds;
    if (s.time <= 0 || blocks > cur::kKBfTableBlocks)
        return false;
    const wxFileOffset dataEnd = static_cast<wxFileOffset>(cur::kKBfRows) +
                                 static_cast<wxFileOffset>(cur::kKBfRowSize) * cur::kKBfRowsPerSecond * s.time;
    if (fileLength < dataEnd)
        return false;
    unsigned char kbfTm[12];
    if (!ReadExactly(m_File, cur::kKBfTm, kbfTm, sizeof kbfTm))
        return false;
    for (int i = 0; i < layout::kKBfAxes; ++i)
        s.kbfTm[i] = layout::Float32At(kbfTm, 4 * i);
    s.numCh = layout::kKBfAxes;
    for (int ch = 0; ch < layout::kKBfAxes; ++ch) {
        s.numDecimals[ch + layout::kKBfCurveOffset] = s.numDecimals[ch];
        s.transType[ch + layout::kKBfCurveOffset] = s.transType[ch];
    }
    if (full) {
        const unsigned long wholeMs = static_cast<unsigned long>(blocks) * cur::kKBfBlockSeconds * 1000UL;
        if (!ReadKBfWindow(m_FileName, s.time, 0, wholeMs))
            return false;
        for (int ch = layout::kKBfCurveOffset; ch < layout::kKBfAxesWithCurves; ++ch)
            s.transType[ch] = TRANS_KB_WEIGHTED;
        CommitCurrentRecord(s, header);
        return true;
    }
    CommitCurrentRecord(s, header);
    ApplyKBfShortRule();
    return true;
}

// One row of every channel per kMonitorSecondsPerRow seconds; the rows are
// all a monitor record holds, so they are read whether full or not.
bool Functions::LoadCurrentMonitor(const unsigned char* header, wxFileOffset fileLength,
                                   RecordSnapshot& s)
{
    const float length = layout::Float32At(header, cur::kLength);
    // Also refuses a length that is not a number.
    if (!(length >= 1.0f && length < kMonitorLengthLimit))
        return false;
    s.time = static_cast<int>(length);
    const int rows = s.time / kMonitorSecondsPerRow;
    if (rows > kMaxSamples)
        return false;
    if (fileLength < static_cast<wxFileOffset>(cur::kMonitorData) + 4LL * s.numCh * rows)
        return false;
    if (!ReadFloatRows(m_File, cur::kMonitorData, rows, s.numCh))
        return false;
    CommitCurrentRecord(s, header);
    ApplyKBfShortRule();
    return true;
}

// An event: the samples of each channel, their peaks' times and the
// spectrum when full; the header alone otherwise.
bool Functions::LoadCurrentEvent(const unsigned char* header, wxFileOffset fileLength, bool full,
                                 RecordSnapshot& s)
{
    if (s.time <= 0)
        return false;
    const int count = s.numCh;
    const int samples = s.sps * s.time;   // both are int16: no overflow
    if (samples > kMaxSamples)
        return false;
    if (fileLength < static_cast<wxFileOffset>(cur::kEventData) + 4LL * count * samples)
        return false;
    if (full) {
        ChannelPeak peaks[kMaxChannels];
        if (!ReadFloatChannels(m_File, cur::kEventData, samples, count, peaks))
            return false;
        for (int ch = 0; ch < count; ++ch)
            s.pkTime[ch] = PeakTimeMs(peaks[ch].index, s.sps);
    }
    CommitCurrentRecord(s, header);
    if (full)
        CalcFFT(0, samples);
    ApplyKBfShortRule();
    return true;
}
