// The print job: prints or previews the pages of the print page table,
// loading the record each page belongs to and scaling the 2100 x 2970 page
// to the paper with the configured scale and offsets.
#pragma once

#include <wx/print.h>

class wxProgressDialog;

class MyPrintout : public wxPrintout {
public:
    explicit MyPrintout(const wxString& title);
    ~MyPrintout() override;

    bool OnBeginDocument(int startPage, int endPage) override;
    void OnEndPrinting() override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;

    // Scales the page to dc and draws the sheet of the current view code.
    void DrawPage(wxDC* dc);
    // Fills the page table for a PrintMode; false when the loaded record's
    // sheets do not fit in it (the table is then left as it was).
    bool PrinterManager(int mode);

private:
    void ScalePage(wxDC& dc);
    // Makes the record of page the loaded one; false when it does not load.
    bool LoadPageRecord(int page);
    // What a page of a record that no longer loads shows instead.
    void DrawUnreadablePage(wxDC& dc);

    wxProgressDialog* m_progress = nullptr;
    // Item of m_ASt_Name in the recording globals; -1 when unknown.
    int m_loadedItem = 0;
    int m_failedItem = -1;
};
