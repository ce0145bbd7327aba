// The record file read last: header, per-channel data, totals, notes and the
// recorded samples. Every load overwrites what it reads (last-read rule).
#pragma once

#include "state/types.h"

#include <wx/string.h>

// Header
extern int m_SISDay, m_SISMonth, m_SISYear;   // year in full (file byte + 2000)
extern int m_SISHour, m_SISMin, m_SISSec;
extern int m_SISCalDay, m_SISCalMonth, m_SISCalYear;
extern int m_SISSerialNum;
extern int m_SISTypeEquip;   // EquipmentType, current layout only
extern int m_SISTime;        // record length, s
extern int m_SISsps;         // samples per second and channel
extern int m_SISNumCh;       // channels in use, at most 7
extern int m_SISPreTrg;      // ms
extern int m_SISTrgMode;     // TriggerMode
extern int m_SISRecMode;
extern float m_SISVref;
extern bool m_SISIsKBfLong, m_SISIsMonitor, m_SISIsKBfShort;
extern int m_LastSerialNum;   // chooses the Edition of catalogue texts

// Per channel
extern int m_SISTransType[kMaxChannels];     // TransducerType
extern int m_SISTransAxis[kMaxChannels];     // AxisCode
extern int m_SISNumDecimals[kMaxChannels];   // 0-5
extern bool m_SISIsTrgUsed[kMaxChannels];
extern bool m_SISOverRange[kMaxChannels];
extern bool m_SISGeoTest[kMaxChannels];
extern float m_SISTrgLevel[kMaxChannels];    // -1 when the record gives none
extern float m_SISTrSens[kMaxChannels];
extern float m_SISPeak[kMaxChannels];
extern float m_SISPkTime[kMaxChannels];      // ms from the record start
extern int m_SISFreqZC[kMaxChannels];
extern int m_SISFreqFFTPk[kMaxChannels];
extern int m_SISFreqFFT25[kMaxChannels];
extern int m_SISFreqFFT50[kMaxChannels];
extern int m_SISFreqFFT75[kMaxChannels];

// Totals and notes
extern float m_SISVSum1, m_SISVSum2;   // not above 0 when absent
extern float m_SISVtime1, m_SISVtime2;
extern float m_SISKBfTm[3];
extern wxString m_SISNote1, m_SISNote2, m_SISNotePost;

// Recorded samples [sample][channel]; also the regression table, one row
// per blast with its count in m_StartFFT.
extern float m_Trans[kMaxSamples][kMaxChannels];
