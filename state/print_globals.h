// The print page table and the state of the running print job.
#pragma once

#include "state/types.h"

class wxPrintData;
class wxPageSetupDialogData;

extern PrintPageEntry m_PrinterPageCanvas[kPrintPages];   // index = page number
extern int m_PrinterNumPages;
extern int m_PrinterActPage;
extern bool m_IsPreview;
extern bool m_IsPrinting;
extern bool m_CrtlPrinter;   // drawing for paper
extern wxPrintData* g_printData;
extern wxPageSetupDialogData* g_pageSetupData;
