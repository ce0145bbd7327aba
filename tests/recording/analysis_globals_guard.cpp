#include "tests/recording/analysis_globals_guard.h"

#include "recording/state/globals.h"

#include <cstring>

namespace {

template <typename T>
void CopyGlobal(T& to, const T& from)
{
    std::memcpy(&to, &from, sizeof(T));
}

}  // namespace

// Everything the filters, the weighting and the fit read or write.
struct AnalysisGlobalsGuard::Saved {
    float trans[kMaxSamples][kMaxChannels];
    float math1[kMaxSamples][kMaxChannels];
    float fftReal[kMaxSamples];
    float fftImag[kMaxSamples];
    int sisTime, sisSps, sisNumCh;
    int sisTransType[kMaxChannels], sisNumDecimals[kMaxChannels];
    float sisPeak[kMaxChannels];
    int mathTransType[kMaxChannels], mathNumDecimals[kMaxChannels];
    float mathPeak[kMaxChannels];
    bool isChShow[kMaxChannels];
    int typeFilter, filterFrequency, startFFT, confCriteria;
    bool leyCalc[3], leyIsABForced;
    float leyAB, leyConfidence, leyK, leyAlfa, leyBeta, leyKS, leyR;

    void Take()
    {
        CopyGlobal(trans, m_Trans);
        CopyGlobal(math1, m_Math1);
        CopyGlobal(fftReal, m_FFT_Real);
        CopyGlobal(fftImag, m_FFT_Imag);
        sisTime = m_SISTime;
        sisSps = m_SISsps;
        sisNumCh = m_SISNumCh;
        CopyGlobal(sisTransType, m_SISTransType);
        CopyGlobal(sisNumDecimals, m_SISNumDecimals);
        CopyGlobal(sisPeak, m_SISPeak);
        CopyGlobal(mathTransType, m_MATHTransType);
        CopyGlobal(mathNumDecimals, m_MATHNumDecimals);
        CopyGlobal(mathPeak, m_MATHPeak);
        CopyGlobal(isChShow, m_IsChShow);
        typeFilter = m_TypeFilter;
        filterFrequency = m_FilterFrequency;
        startFFT = m_StartFFT;
        confCriteria = m_Conf_Criteria;
        CopyGlobal(leyCalc, m_Ley_Calc);
        leyIsABForced = m_Ley_IsABForced;
        leyAB = m_Ley_AB;
        leyConfidence = m_Ley_Confidence;
        leyK = m_Ley_K;
        leyAlfa = m_Ley_ALFA;
        leyBeta = m_Ley_Beta;
        leyKS = m_Ley_KS;
        leyR = m_Ley_R;
    }

    void Give() const
    {
        CopyGlobal(m_Trans, trans);
        CopyGlobal(m_Math1, math1);
        CopyGlobal(m_FFT_Real, fftReal);
        CopyGlobal(m_FFT_Imag, fftImag);
        m_SISTime = sisTime;
        m_SISsps = sisSps;
        m_SISNumCh = sisNumCh;
        CopyGlobal(m_SISTransType, sisTransType);
        CopyGlobal(m_SISNumDecimals, sisNumDecimals);
        CopyGlobal(m_SISPeak, sisPeak);
        CopyGlobal(m_MATHTransType, mathTransType);
        CopyGlobal(m_MATHNumDecimals, mathNumDecimals);
        CopyGlobal(m_MATHPeak, mathPeak);
        CopyGlobal(m_IsChShow, isChShow);
        m_TypeFilter = typeFilter;
        m_FilterFrequency = filterFrequency;
        m_StartFFT = startFFT;
        m_Conf_Criteria = confCriteria;
        CopyGlobal(m_Ley_Calc, leyCalc);
        m_Ley_IsABForced = leyIsABForced;
        m_Ley_AB = leyAB;
        m_Ley_Confidence = leyConfidence;
        m_Ley_K = leyK;
        m_Ley_ALFA = leyAlfa;
        m_Ley_Beta = leyBeta;
        m_Ley_KS = leyKS;
        m_Ley_R = leyR;
    }
};

AnalysisGlobalsGuard::AnalysisGlobalsGuard() : m_Saved(std::make_unique<Saved>())
{
    m_Saved->Take();
}

AnalysisGlobalsGuard::~AnalysisGlobalsGuard()
{
    m_Saved->Give();
}
