// The questions the record browser and the export ask the user, kept
// apart so that tests can answer them without a modal dialog.
#pragma once

#include <wx/string.h>

#include <functional>

class wxWindow;

struct BrowserPrompts {
    // OK and Cancel; true for OK.
    std::function<bool(wxWindow* parent, const wxString& message, const wxString& caption)> confirm;
    // A folder, starting in start; false when nothing was chosen.
    std::function<bool(wxWindow* parent, const wxString& message, const wxString& start,
                       wxString& folder)>
        chooseFolder;
    // One line of text; false when cancelled.
    std::function<bool(const wxString& message, const wxString& caption, wxString& text)> askText;
    // A message with an OK button.
    std::function<void(wxWindow* parent, const wxString& message, const wxString& caption)> tell;
    // The CSV file to write, starting in folder; false when cancelled.
    std::function<bool(wxWindow* parent, const wxString& folder, wxString& path)> chooseExportFile;
};

// The toolkit's dialogs.
BrowserPrompts StandardBrowserPrompts();
