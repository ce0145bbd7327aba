#include "recording/record_snapshot.h"

#include "recording/state/recording_globals.h"

#include <algorithm>

namespace {

template <typename T>
void CopyChannels(T (&to)[kMaxChannels], const T (&from)[kMaxChannels])
{
    std::copy(std::begin(from), std::end(from), std::begin(to));
}

}  // namespace

RecordSnapshot CaptureRecordGlobals()
{
    RecordSnapshot s;
    s.day = m_SISDay;
    s.month = m_SISMonth;
    s.year = m_SISYear;
    s.hour = m_SISHour;
    s.minute = m_SISMin;
    s.second = m_SISSec;
    s.calDay = m_SISCalDay;
    s.calMonth = m_SISCalMonth;
    s.calYear = m_SISCalYear;
    s.serialNum = m_SISSerialNum;
    s.typeEquip = m_SISTypeEquip;
    s.time = m_SISTime;
    s.sps = m_SISsps;
    s.numCh = m_SISNumCh;
    s.preTrg = m_SISPreTrg;
    s.trgMode = m_SISTrgMode;
    s.recMode = m_SISRecMode;
    s.vref = m_SISVref;
    s.isKBfLong = m_SISIsKBfLong;
    s.isMonitor = m_SISIsMonitor;
    s.isKBfShort = m_SISIsKBfShort;

    CopyChannels(s.transType, m_SISTransType);
    CopyChannels(s.transAxis, m_SISTransAxis);
    CopyChannels(s.numDecimals, m_SISNumDecimals);
    CopyChannels(s.isTrgUsed, m_SISIsTrgUsed);
    CopyChannels(s.overRange, m_SISOverRange);
    CopyChannels(s.geoTest, m_SISGeoTest);
    CopyChannels(s.trgLevel, m_SISTrgLevel);
    CopyChannels(s.trSens, m_SISTrSens);
    CopyChannels(s.peak, m_SISPeak);
    CopyChannels(s.pkTime, m_SISPkTime);
    CopyChannels(s.freqZC, m_SISFreqZC);
    CopyChannels(s.freqFFTPk, m_SISFreqFFTPk);
    CopyChannels(s.freqFFT25, m_SISFreqFFT25);
    CopyChannels(s.freqFFT50, m_SISFreqFFT50);
    CopyChannels(s.freqFFT75, m_SISFreqFFT75);

    s.vSum1 = m_SISVSum1;
    s.vSum2 = m_SISVSum2;
    s.vTime1 = m_SISVtime1;
    s.vTime2 = m_SISVtime2;
    std::copy(std::begin(m_SISKBfTm), std::end(m_SISKBfTm), std::begin(s.kbfTm));
    s.note1 = m_SISNote1;
    s.note2 = m_SISNote2;
    s.notePost = m_SISNotePost;
    return s;
}

void CommitRecordGlobals(const RecordSnapshot& s)
{
    m_SISDay = s.day;
    m_SISMonth = s.month;
    m_SISYear = s.year;
    m_SISHour = s.hour;
    m_SISMin = s.minute;
    m_SISSec = s.second;
    m_SISCalDay = s.calDay;
    m_SISCalMonth = s.calMonth;
    m_SISCalYear = s.calYear;
    m_SISSerialNum = s.serialNum;
    m_SISTypeEquip = s.typeEquip;
    m_SISTime = s.time;
    m_SISsps = s.sps;
    m_SISNumCh = s.numCh;
    m_SISPreTrg = s.preTrg;
    m_SISTrgMode = s.trgMode;
    m_SISRecMode = s.recMode;
    m_SISVref = s.vref;
    m_SISIsKBfLong = s.isKBfLong;
    m_SISIsMonitor = s.isMonitor;
    m_SISIsKBfShort = s.isKBfShort;

    CopyChannels(m_SISTransType, s.transType);
    CopyChannels(m_SISTransAxis, s.transAxis);
    CopyChannels(m_SISNumDecimals, s.numDecimals);
    CopyChannels(m_SISIsTrgUsed, s.isTrgUsed);
    CopyChannels(m_SISOverRange, s.overRange);
    CopyChannels(m_SISGeoTest, s.geoTest);
    CopyChannels(m_SISTrgLevel, s.trgLevel);
    CopyChannels(m_SISTrSens, s.trSens);
    CopyChannels(m_SISPeak, s.peak);
    CopyChannels(m_SISPkTime, s.pkTime);
    CopyChannels(m_SISFreqZC, s.freqZC);
    CopyChannels(m_SISFreqFFTPk, s.freqFFTPk);
    CopyChannels(m_SISFreqFFT25, s.freqFFT25);
    CopyChannels(m_SISFreqFFT50, s.freqFFT50);
    CopyChannels(m_SISFreqFFT75, s.freqFFT75);

    m_SISVSum1 = s.vSum1;
    m_SISVSum2 = s.vSum2;
    m_SISVtime1 = s.vTime1;
    m_SISVtime2 = s.vTime2;
    std::copy(std::begin(s.kbfTm), std::end(s.kbfTm), std::begin(m_SISKBfTm));
    m_SISNote1 = s.note1;
    m_SISNote2 = s.note2;
    m_SISNotePost = s.notePost;
}
