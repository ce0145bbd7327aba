// The logger view: an instrument's log file shown as plain text over the
// whole client area, from the start state until the close command.
#include "app/tremolink_frame.h"

#include "app/log_text.h"
#include "catalogue/languages.h"
#include "catalogue/open_failure_text.h"
#include "catalogue/program_name.h"
#include "catalogue/text_ids.h"
#include "recording/record_io.h"
#include "recording/regular_file.h"
#include "state/globals.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kLoggerButtons = BTN_EXIT | BTN_CLOSE;
constexpr int kLoggerFontPoints = 10;
// An instrument's log is some kilobytes of text. The text control takes
// about half a second per megabyte on the window's thread, and a file of
// gigabytes would not fit in memory: only the start of a longer file is read.
constexpr off_t kLogShownBytes = 1 << 20;

// The start of the log at path, up to the cap and then back to the end of
// its last whole line; cut tells whether the file goes on.
bool ReadLogStart(const wxString& path, wxString& text, bool& cut)
{
    // A plain file only: the text control would open any name, and wait
    // for good on a FIFO.
    off_t size = 0;
    wxFile file;
    if (!OpenRegularFile(file, path, &size))
        return false;
    cut = size > kLogShownBytes;
    std::string bytes(static_cast<std::size_t>(std::min(size, kLogShownBytes)), '\0');
    const std::size_t got = ReadUpToAt(file.fd(), 0, bytes.data(), bytes.size());
    if (got == 0 && !bytes.empty())
        return false;
    bytes.resize(got);
    if (cut) {
        const std::size_t lineEnd = bytes.rfind('\n');
        if (lineEnd != std::string::npos) {
            bytes.resize(lineEnd + 1);
        } else {
            // One long line: no character cut in two.
            while (!bytes.empty() && (static_cast<unsigned char>(bytes.back()) & 0xC0) == 0x80)
                bytes.pop_back();
            if (!bytes.empty() && static_cast<unsigned char>(bytes.back()) >= 0xC0)
                bytes.pop_back();
        }
    }
    text = LogTextFromBytes(bytes);
    return true;
}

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
    wxLogNull quiet;   // an unreadable log is reported below, once
    wxString text;
    bool cut = false;
    if (!ReadLogStart(wxFileName(m_Dir, m_FileName).GetFullPath(), text, cut)) {
        // No earlier log's text may pass for the one that failed.
        m_textLogger->Clear();
        m_prompts.tell(this, OpenFailureText(m_FileName), Languages().GetString(kIdWarning));
        return;
    }
    m_textLogger->SetValue(text);
    m_textLogger->DiscardEdits();
    if (cut)
        m_prompts.tell(this, Languages().GetString(kIdLogShownInPart), kProgramName);
}
