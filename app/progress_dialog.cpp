#include "app/progress_dialog.h"

#include <wx/progdlg.h>

ProgressDialogReporter::ProgressDialogReporter() = default;
ProgressDialogReporter::~ProgressDialogReporter() = default;

void ProgressDialogReporter::Start(const wxString& title, const wxString& message, int maximum)
{
    // Modal to the whole program: a command run from the main window while
    // the record is half read would load another one over it.
    m_dialog = std::make_unique<wxProgressDialog>(title, message, maximum, nullptr,
                                                  wxPD_AUTO_HIDE | wxPD_SMOOTH | wxPD_APP_MODAL);
}

void ProgressDialogReporter::Update(int value)
{
    if (m_dialog)
        m_dialog->Update(value);
}

void ProgressDialogReporter::Finish()
{
    m_dialog.reset();
}

ProgressReporter& ProgramProgressReporter()
{
    static ProgressDialogReporter reporter;
    return reporter;
}
