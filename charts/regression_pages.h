// The printed pages of the attenuation law (view 600), for the regression
// panel and the print job: page 0 holds the chart, the law and the
// charge-distance table; each further page lists up to 50 blasts of the
// regression table.
#pragma once

class wxDC;

// 1 + the listing pages the regression table needs.
int RegressionPageCount();
// Draws page `page` (counted from 0) in page units, with m_PrinterActPage
// holding the page while it is drawn; the "k/N" in the corner takes N from
// m_PrinterNumPages.
void DrawRegressionPage(int page, wxDC& dc);
// Print page table entries 1 to RegressionPageCount(): view 600 with the
// loaded record; m_PrinterNumPages the same count.
void FillRegressionPageTable();
