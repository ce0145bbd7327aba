// What the canvas shows: view code, time window, cursor, marks and the
// state of the analysis commands.
#pragma once

#include "state/types.h"

extern int m_CtrlCanvas;    // ViewCode
extern int m_StartCanvas;   // screen view kept while printing
extern float m_Scale;       // canvas user scale; 0 until the first zoom fit
extern int m_ShowStart, m_ShowEnd;   // shown window, ms from the record start
extern float m_PosCursor;            // x of the free cursor line, -1 none
extern float m_PosCursorMark1, m_PosCursorMark2, m_LastCursor;   // ms, -1 unset
extern int m_CursorMark1X, m_CursorMark2X;
extern int m_FFTWindow;   // FFT window length, samples
// First FFT sample, regression table row count, calculator frequency.
extern int m_StartFFT;
extern int m_TypeFilter;        // FilterType or StructureClass
extern int m_FilterFrequency;   // Hz, or the CriterionIndex for the criterion dialog
extern bool m_IsChShow[kMaxChannels];
extern bool m_IsWaveShow, m_IsMath1Show, m_IsMath2Show;
extern bool m_IsMath1Calc, m_ApplyMathScale;
