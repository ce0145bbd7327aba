// The logger view: an instrument's log file shown as plain text over the
// whole client area, from the start state until the close command.
#include "app/tremolink_frame.h"

#include "recording/regular_file.h"
#include "recording/state/globals.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

namespace {

constexpr int kLoggerButtons = BTN_EXIT | BTN_CLOSE;
constexpr int kLoggerFontPoints = 10;

}  // namespace

void TremolinkFrame::SetLogChooser(RecordChooser chooser)
{
    m_chooseLog = std::move(chooser);
}

void TremolinkFrame::ShowLoggerView()
{
    if (!ChooseFileToOpen(m_chooseLog, "(*.log;*.LOG)|*.log;*.LOG"))
        return;
    Enable_Buttons(kLoggerButtons, true);

    EnsureLoggerPanel();
    ShowScreen(ScreenState::Logger);

    wxFont::SetDefaultEncoding(wxLocale::GetSystemEncoding());
    m_textLogger->SetFont(wxFont(kLoggerFontPoints, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL,
                                 wxFONTWEIGHT_NORMAL));
    wxLogNull quiet;   // an unreadable log leaves the text as it was
    // Read here from a plain file only: the text control would open any
    // name, and wait for good on a FIFO.
    wxFile logFile;
    wxString text;
    if (OpenRegularFile(logFile, wxFileName(m_Dir, m_FileName).GetFullPath()) && logFile.ReadAll(&text)) {
        m_textLogger->SetValue(text);
        m_textLogger->DiscardEdits();
    }
}
