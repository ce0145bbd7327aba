// Inputs and results of the attenuation-law fit.
#pragma once

extern bool m_Ley_Show[3], m_Ley_Calc[3];   // vertical, longitudinal, transverse
extern bool m_Ley_IsABForced;
extern float m_Ley_AB, m_Ley_MinD, m_Ley_MaxD, m_Ley_Confidence, m_Ley_Velocity;
extern float m_Ley_K, m_Ley_ALFA, m_Ley_Beta, m_Ley_KS, m_Ley_R;
