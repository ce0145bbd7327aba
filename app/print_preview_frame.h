// The print preview window: modal to the main window while it is open, so
// that no command changes the globals its pages are drawn from, and the
// canvas is repainted as it was when it closes.
#pragma once

#include <wx/prntbase.h>

class PrintPreviewFrame : public wxPreviewFrame {
public:
    PrintPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent);
    ~PrintPreviewFrame() override;

    wxPrintPreviewBase* Preview() const { return m_printPreview; }
};
