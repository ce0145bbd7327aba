// User settings, read from the settings store at start-up and written back
// at exit.
#pragma once

#include "state/types.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

extern int m_Conf_Lang;           // LanguageCode
extern int m_Conf_DateFormat;     // DateFormat
extern int m_Conf_Criteria;       // CriterionIndex
extern int m_Conf_TypeFreq;       // FrequencyType
extern int m_Conf_FreqRange;      // FftRange
extern int m_Conf_PrintReports;   // PrintReportBits
extern int m_Conf_ScalePrinter, m_Conf_FontScScreen, m_Conf_FontScPrinter;   // %
extern int m_Conf_OffsetX, m_Conf_OffsetY;
extern bool m_Conf_ShowRec, m_Conf_ShowMath, m_Conf_LinFreqAxis, m_Conf_Show_VSum;
extern wxString m_Conf_Company1, m_Conf_Company2, m_Conf_PathToLogo;
extern wxBitmap m_Conf_CompanyBmp;
extern wxFont m_Conf_Font;
extern wxColour m_Conf_Colors[kColourCount];   // ColourIndex
extern int m_IP[4];                            // instrument address octets
