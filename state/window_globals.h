// The main window, the current canvas, the edition logos and the files in use.
#pragma once

#include "state/types.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/string.h>

class TremolinkFrame;
class MyCanvas;
class MainWindowServices;

extern TremolinkFrame* m_MainFrame;   // parent of every canvas
extern MainWindowServices* m_app;     // the same window, as seen by the other subsystems
extern MyCanvas* canvas;              // current canvas; m_CtrlCanvas 0 means none
extern wxBitmap m_Logo[kLogoCount];   // screen logos by Edition
extern wxBitmap m_LogoP[kLogoCount];  // printer logos by Edition
extern wxString m_Dir;        // record folder and current directory
extern wxString m_FileName;   // open record (bare name), among other jobs
extern wxString m_FileStart;  // record named on the command line
extern wxArrayString m_ASt_Name;   // records chosen in the browser, in table order
