// Attributes of the next text drawn, and the read-out and data-box texts
// that the main window shows.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

extern int m_TxtHeight;   // page units
extern bool m_TxtBold, m_TxtItalic;

// Seven entries each once the main window is built.
extern wxArrayString m_PanelInfoLine1, m_PanelInfoLine2;
extern wxString m_PanelInfoLegend1, m_PanelInfoLegend2;
extern wxString m_Txt_Data;
extern wxString m_Txt_Data1, m_Txt_Data2, m_Txt_Data3, m_Txt_Data4;
