// The recording globals a record load may change, held aside while the load
// is checked: a load fills a snapshot taken from the globals and writes it
// back only once the whole record has been accepted, so that a refused file
// leaves the record on screen as it was.
#pragma once

#include "state/recording_globals.h"

#include <wx/string.h>

// Each field once, as X(member, global): the snapshot's members, its capture
// and commit, and the tests that compare two snapshots are all made from this
// list, so a global cannot be copied one way and forgotten the other.
#define RECORD_SNAPSHOT_FIELDS(X)            \
    X(day, m_SISDay)                         \
    X(month, m_SISMonth)                     \
    X(year, m_SISYear)                       \
    X(hour, m_SISHour)                       \
    X(minute, m_SISMin)                      \
    X(second, m_SISSec)                      \
    X(calDay, m_SISCalDay)                   \
    X(calMonth, m_SISCalMonth)               \
    X(calYear, m_SISCalYear)                 \
    X(serialNum, m_SISSerialNum)             \
    X(typeEquip, m_SISTypeEquip)             \
    X(time, m_SISTime)                       \
    X(sps, m_SISsps)                         \
    X(numCh, m_SISNumCh)                     \
    X(preTrg, m_SISPreTrg)                   \
    X(trgMode, m_SISTrgMode)                 \
    X(recMode, m_SISRecMode)                 \
    X(vref, m_SISVref)                       \
    X(isKBfLong, m_SISIsKBfLong)             \
    X(isMonitor, m_SISIsMonitor)             \
    X(isKBfShort, m_SISIsKBfShort)           \
    X(transType, m_SISTransType)             \
    X(transAxis, m_SISTransAxis)             \
    X(numDecimals, m_SISNumDecimals)         \
    X(isTrgUsed, m_SISIsTrgUsed)             \
    X(overRange, m_SISOverRange)             \
    X(geoTest, m_SISGeoTest)                 \
    X(trgLevel, m_SISTrgLevel)               \
    X(trSens, m_SISTrSens)                   \
    X(peak, m_SISPeak)                       \
    X(pkTime, m_SISPkTime)                   \
    X(freqZC, m_SISFreqZC)                   \
    X(freqFFTPk, m_SISFreqFFTPk)             \
    X(freqFFT25, m_SISFreqFFT25)             \
    X(freqFFT50, m_SISFreqFFT50)             \
    X(freqFFT75, m_SISFreqFFT75)             \
    X(vSum1, m_SISVSum1)                     \
    X(vSum2, m_SISVSum2)                     \
    X(vTime1, m_SISVtime1)                   \
    X(vTime2, m_SISVtime2)                   \
    X(kbfTm, m_SISKBfTm)                     \
    X(note1, m_SISNote1)                     \
    X(note2, m_SISNote2)                     \
    X(notePost, m_SISNotePost)

struct RecordSnapshot {
#define RECORD_SNAPSHOT_MEMBER(member, global) decltype(global) member;
    RECORD_SNAPSHOT_FIELDS(RECORD_SNAPSHOT_MEMBER)
#undef RECORD_SNAPSHOT_MEMBER
};

// Whether a capture or commit takes the three notes too. A load reads every
// note anew: it leaves them out and writes them into their globals itself
// once the record is accepted, sparing a folder scan two copies of each.
enum class SnapshotNotes { kIncluded, kLeftOut };

// The recording globals as they stand (the notes empty when left out).
RecordSnapshot CaptureRecordGlobals(SnapshotNotes notes = SnapshotNotes::kIncluded);
// Writes every field back (the notes untouched when left out).
void CommitRecordGlobals(const RecordSnapshot& snapshot, SnapshotNotes notes = SnapshotNotes::kIncluded);
