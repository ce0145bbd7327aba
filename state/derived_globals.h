// The derived signal and the analysis work areas.
#pragma once

#include "state/types.h"

// Derived signal [sample][channel]; the whole-record overview of a
// long-term KBf record.
extern float m_Math1[kMaxSamples][kMaxChannels];
extern int m_MATHTransType[kMaxChannels];
extern int m_MATHNumDecimals[kMaxChannels];
extern float m_MATHPeak[kMaxChannels];

// KB_FTi values over the shown window and over the whole record; columns 0-2.
extern float m_KBTi[kKBTiRows][kMaxChannels];
extern float m_KBTiAll[kKBTiRows][kMaxChannels];

// Transform work area.
extern float m_FFT_Real[kMaxSamples];
extern float m_FFT_Imag[kMaxSamples];

// Spectrum in % of the largest band and cumulative energy in %, [band][channel].
extern float m_FFTFqSp[kSpectrumBands][kMaxChannels];
extern float m_FFTEnSp[kSpectrumBands][kMaxChannels];
