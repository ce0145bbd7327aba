/*
 * Runs the print job over the shared print page table. PrinterManager fills the table and
 * m_PrinterNumPages for a mode and saves the shown view in m_StartCanvas. The framework then calls
 * OnBeginDocument, OnPrintPage for each page and OnEndPrinting. Each page switches the shared
 * m_CtrlCanvas to its view and loads its record only when another one is loaded. It sets
 * m_CrtlPrinter while drawing so the text code uses the printer font factor, and fits the 2100 x
 * 2970 page to the paper. OnEndPrinting restores the saved view and closes the progress dialog.
 */
#include "charts/my_printout.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/graphs_functions.h"
#include "charts/page_units.h"
#include "recording/functions.h"
#include "recording/print_pages.h"
#include "state/globals.h"
#include "state/main_window_services.h"

#include <wx/dc.h>
#include <wx/filefn.h>
#include <wx/progdlg.h>

namespace {

// A configured offset of 10 moves the device origin by 30 device units.
constexpr int kOffsetUnit = 3;   // device units per configured offset step

// Page 0 and pages at or past kPrintPages have no table entry and are never drawn.
bool IsTablePage(int page)
{
    return page >= 1 && page < kPrintPages;
}

}  // namespace

MyPrintout::MyPrintout(const wxString& title) : wxPrintout(title) {}

MyPrintout::~MyPrintout() = default;

bool MyPrintout::PrinterManager(int mode)
{
    // OnEndPrinting puts this view back, since every page changes m_CtrlCanvas.
    m_StartCanvas = m_CtrlCanvas;
    switch (mode) {
    case PRINT_RESTART_WITH_RECORD:
        // A restart empties the table first; appending keeps the pages already listed.
        m_PrinterNumPages = 0;
        return AppendRecordSheets();
    case PRINT_APPEND_RECORD:
        return AppendRecordSheets();
    case PRINT_SUMMARY_REPORT: {
        wxString unused;
        ListSummaryReportPages(m_app ? m_app->GetGridSummaryValues(0, 0, unused) : 0);
        return true;
    }
    default:
        return true;
    }
}

void MyPrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo)
{
    *minPage = 1;
    *maxPage = m_PrinterNumPages;
    *selPageFrom = 1;
    *selPageTo = m_PrinterNumPages;
}

bool MyPrintout::HasPage(int page)
{
    // Every page but 0 is reported present; OnPrintPage refuses those outside the table.
    return page != 0;
}

bool MyPrintout::OnBeginDocument(int startPage, int endPage)
{
    // A preview renders every page inside a job of its own: no dialog for it.
    if (!m_IsPreview && !m_progress) {
        Languages text;
        // The range stays at least 1 even when the table is empty.
        m_progress = new wxProgressDialog(text.GetString(kIdProduct),
                                          text.GetString(kIdPrintingRecords),
                                          m_PrinterNumPages > 0 ? m_PrinterNumPages : 1, nullptr,
                                          wxPD_AUTO_HIDE | wxPD_ELAPSED_TIME
                                              | wxPD_ESTIMATED_TIME | wxPD_SMOOTH);
    }
    return wxPrintout::OnBeginDocument(startPage, endPage);
}

void MyPrintout::OnEndPrinting()
{
    m_CtrlCanvas = m_StartCanvas;
    delete m_progress;
    m_progress = nullptr;
}

bool MyPrintout::OnPrintPage(int page)
{
    if (!IsTablePage(page))
        return false;
    if (m_progress && page <= m_PrinterNumPages) {
        Languages text;
        m_progress->Update(page, text.GetString(kIdPage)
                                     + wxString::Format(" %d/%d", page, m_PrinterNumPages));
    }
    if (!m_Dir.empty())
        wxSetWorkingDirectory(m_Dir);
    // Every return after this line clears the flag again, or the screen would keep the printer's
    // font factor.
    m_CrtlPrinter = true;
    m_CtrlCanvas = m_PrinterPageCanvas[page].view;
    const bool loaded = LoadPageRecord(page);

    wxDC* dc = GetDC();
    if (!dc) {
        m_CrtlPrinter = false;
        return false;
    }
    // m_PrinterActPage counts from 0: table page 3 is stored as 2, and the sheets add 1 back to
    // reach their entry.
    m_PrinterActPage = page - 1;
    if (loaded) {
        DrawPage(dc);
    } else {
        // A record that did not load still gets the scaled frame, with a message in place of the
        // sheet.
        ScalePage(*dc);
        DrawUnreadablePage(*dc);
    }
    m_CrtlPrinter = false;
    return true;
}

bool MyPrintout::LoadPageRecord(int page)
{
    const int item = PageRecordItem(page);
    // Consecutive pages of one record reuse it without reading the file again.
    if (item == m_loadedItem)
        return true;
    // Only the last failed item is remembered, so a record that failed is not read again for its
    // following pages.
    if (item == m_failedItem || item < 0 || item >= static_cast<int>(m_ASt_Name.size()))
        return false;
    m_FileName = m_ASt_Name[item];
    Functions functions;
    if (!functions.LoadSIStoMEM(true)) {
        // The globals may no longer describe any one record.
        m_loadedItem = -1;
        m_failedItem = item;
        return false;
    }
    m_loadedItem = item;
    m_failedItem = -1;
    return true;
}

void MyPrintout::ScalePage(wxDC& dc)
{
    int w = 0, h = 0;
    dc.GetSize(&w, &h);
    const float sx = static_cast<float>(w) / kPageWidth;
    const float sy = static_cast<float>(h) / kPageHeight;
    // The smaller factor keeps the whole page on the paper: a 4200 x 5000 dc gives sx 2.0 and sy
    // about 1.68, so 1.68 is used, then scaled by m_Conf_ScalePrinter percent.
    float scale = sy > sx ? sx : sy;
    scale = scale * static_cast<float>(m_Conf_ScalePrinter) / 100.0f;
    dc.SetUserScale(scale, scale);
    dc.SetDeviceOrigin(kOffsetUnit * m_Conf_OffsetX, kOffsetUnit * m_Conf_OffsetY);
    dc.SetMapMode(wxMM_TEXT);
}

void MyPrintout::DrawPage(wxDC* dc)
{
    if (!dc)
        return;
    ScalePage(*dc);
    GraphsFunctions graphs;
    // A drawn attenuation law sheet becomes the view restored when printing ends.
    if (graphs.DrawSheet(m_CtrlCanvas, *dc) && m_CtrlCanvas == VIEW_ATTENUATION_LAW)
        m_StartCanvas = VIEW_ATTENUATION_LAW;
}

void MyPrintout::DrawUnreadablePage(wxDC& dc)
{
    const int item = PageRecordItem(m_PrinterActPage + 1);
    const wxString name = item >= 0 && item < static_cast<int>(m_ASt_Name.size())
                              ? m_ASt_Name[item]
                              : wxString();
    GraphsFunctions graphs;
    graphs.DrawTremolinkFrame(name, wxString(), dc);
    m_TxtBold = true;
    m_TxtItalic = false;
    m_TxtHeight = 40;
    graphs.PutText(name + ": Bad file format", 350, 400, dc);
}
