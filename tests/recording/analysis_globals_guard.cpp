/*
 * The constructor hands each global that the filters, the weighting and the fit touch to the
 * SavedGlobals member; a global the analysis uses but missing from this list is not put back
 * between tests.
 */
#include "tests/recording/analysis_globals_guard.h"

#include "state/globals.h"

// Everything the filters, the weighting and the fit read or write.
AnalysisGlobalsGuard::AnalysisGlobalsGuard()
{
    m_Saved.KeepAll(m_Trans, m_Math1, m_FFT_Real, m_FFT_Imag, m_SISTime, m_SISsps, m_SISNumCh,
                    m_SISTransType, m_SISNumDecimals, m_SISPeak, m_MATHTransType,
                    m_MATHNumDecimals, m_MATHPeak, m_IsChShow, m_TypeFilter, m_FilterFrequency,
                    m_StartFFT, m_Conf_Criteria, m_Ley_Calc, m_Ley_IsABForced, m_Ley_AB,
                    m_Ley_Confidence, m_Ley_K, m_Ley_ALFA, m_Ley_Beta, m_Ley_KS, m_Ley_R);
}
