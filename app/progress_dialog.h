// The toolkit's progress dialog behind the reader's long loads.
#pragma once

#include "recording/progress_reporter.h"

#include <memory>

class wxProgressDialog;

class ProgressDialogReporter : public ProgressReporter {
public:
    ProgressDialogReporter();
    ~ProgressDialogReporter() override;

    void Start(const wxString& title, const wxString& message, int maximum) override;
    void Update(int value) override;
    void Finish() override;

private:
    std::unique_ptr<wxProgressDialog> m_dialog;
};

// The reporter the program installs for its whole life.
ProgressReporter& ProgramProgressReporter();
