// The recording globals a record load may change, held aside while the load
// is checked: a load fills a snapshot taken from the globals and writes it
// back only once the whole record has been accepted, so that a refused file
// leaves the record on screen as it was.
#pragma once

#include "recording/state/types.h"

#include <wx/string.h>

struct RecordSnapshot {
    int day, month, year;
    int hour, minute, second;
    int calDay, calMonth, calYear;
    int serialNum;
    int typeEquip;
    int time;
    int sps;
    int numCh;
    int preTrg;
    int trgMode;
    int recMode;
    float vref;
    bool isKBfLong, isMonitor, isKBfShort;

    int transType[kMaxChannels];
    int transAxis[kMaxChannels];
    int numDecimals[kMaxChannels];
    bool isTrgUsed[kMaxChannels];
    bool overRange[kMaxChannels];
    bool geoTest[kMaxChannels];
    float trgLevel[kMaxChannels];
    float trSens[kMaxChannels];
    float peak[kMaxChannels];
    float pkTime[kMaxChannels];
    int freqZC[kMaxChannels];
    int freqFFTPk[kMaxChannels];
    int freqFFT25[kMaxChannels];
    int freqFFT50[kMaxChannels];
    int freqFFT75[kMaxChannels];

    float vSum1, vSum2;
    float vTime1, vTime2;
    float kbfTm[3];
    wxString note1, note2, notePost;
};

// The recording globals as they stand.
RecordSnapshot CaptureRecordGlobals();
// Writes every field back.
void CommitRecordGlobals(const RecordSnapshot& snapshot);
