// The logger view: an instrument's log file shown as plain text over the
// whole client area, from the start state until the close command.
#include "app/tremolink_frame.h"

#include "app/chosen_file.h"
#include "catalogue/languages.h"
#include "recording/state/globals.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

namespace {

constexpr int kSelectFileId = 153;
constexpr int kEventFileId = 154;
constexpr int kLoggerButtons = BTN_EXIT | BTN_CLOSE;
constexpr int kLoggerFontPoints = 10;

bool ChooseLogWithFileDialog(wxWindow* parent, wxString& folder, wxString& name)
{
    Languages texts;
    wxFileDialog dialog(parent, texts.GetString(kSelectFileId), wxEmptyString, wxEmptyString,
                        texts.GetString(kEventFileId) + "(*.log;*.LOG)|*.log;*.LOG", wxFD_OPEN,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    dialog.SetDirectory(m_Dir);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    ChosenFile(dialog, folder, name);
    return true;
}

}  // namespace

void TremolinkFrame::SetLogChooser(RecordChooser chooser)
{
    m_chooseLog = std::move(chooser);
}

void TremolinkFrame::ShowLoggerView()
{
    wxString folder;
    wxString name;
    const RecordChooser& choose = m_chooseLog ? m_chooseLog : ChooseLogWithFileDialog;
    if (!choose(this, folder, name))
        return;
    m_Dir = folder;
    m_FileName = name;
    {
        wxLogNull quiet;
        wxSetWorkingDirectory(m_Dir);
    }
    Enable_Buttons(kLoggerButtons, true);

    ShowScreen(ScreenState::Logger);

    wxFont::SetDefaultEncoding(wxLocale::GetSystemEncoding());
    m_textLogger->SetFont(wxFont(kLoggerFontPoints, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL,
                                 wxFONTWEIGHT_NORMAL));
    wxLogNull quiet;   // an unreadable log leaves the text as the load left it
    m_textLogger->LoadFile(wxFileName(m_Dir, m_FileName).GetFullPath());
}
