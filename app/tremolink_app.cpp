/*
 * Starts and stops the application. OnInit takes the record name from the command line and
 * prepares the logos, the A4 print setup and the progress reporter. It then opens the settings
 * file and sets the interface language from it. Only after that does it warn about a refused file,
 * so the warning is translated. Next it reads and repairs the remaining settings and shows the
 * main frame. OnExit detaches the reporter, writes the settings back, closes the file and releases
 * the print setup, except that when no store exists it returns straight after detaching the
 * reporter.
 */
#include "app/tremolink_app.h"

#include "app/progress_dialog.h"
#include "app/settings_file.h"
#include "app/tremolink_app_settings.h"
#include "app/tremolink_frame.h"
#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "recording/functions.h"
#include "resources/edition_logos.h"
#include "state/print_globals.h"
#include "state/window_globals.h"

#include <wx/cmndata.h>
#include <wx/config.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace {

constexpr int kPageMarginMm = 10;

void CreatePrintSettings()
{
    // Whatever objects are already there are deleted first, so a second call replaces them rather
    // than adding to them. Deleting a null pointer does nothing.
    delete g_printData;
    g_printData = new wxPrintData;
    g_printData->SetPaperId(wxPAPER_A4);

    delete g_pageSetupData;
    // The page setup is built from the print data just made, so it starts on A4 paper. The margins
    // are given in millimetres.
    g_pageSetupData = new wxPageSetupDialogData(*g_printData);
    g_pageSetupData->SetMarginTopLeft(wxPoint(kPageMarginMm, kPageMarginMm));
    g_pageSetupData->SetMarginBottomRight(wxPoint(kPageMarginMm, kPageMarginMm));
}

void ReleasePrintSettings()
{
    delete g_pageSetupData;
    g_pageSetupData = nullptr;
    delete g_printData;
    g_printData = nullptr;
}

// In the language the catalogue was just filled with: the system's, the
// file not having been read.
void TellSettingsFileRefused(const wxString& path)
{
    Languages texts;
    wxMessageBox(texts.GetString(kIdSettingsFileRefused) + "\n\n" + path,
                 texts.GetString(kIdWarning), wxOK | wxICON_WARNING);
}

}  // namespace

wxString RecordFromArguments(const wxArrayString& arguments)
{
    // Element 0 is the program itself. Any arguments after the second are ignored.
    return arguments.size() > 1 ? arguments[1] : wxString();
}

bool TremolinkApp::OnInit()
{
    // The toolkit's own command-line parsing is not called: it would refuse
    // the record name.
    m_FileStart = RecordFromArguments(argv.GetArguments());
    LoadEditionLogos();
    CreatePrintSettings();
    Functions::SetProgressReporter(&ProgramProgressReporter());

    SetVendorName(kSettingsVendorName);
    SetAppName(kSettingsAppName);
    const wxString settingsPath = SettingsFilePath();
    // A refused file still leaves an empty store behind, so the reads below get their defaults.
    const bool settingsRead = OpenSettingsFile(settingsPath);
    wxConfigBase* store = wxConfigBase::Get();
    // Stored texts come back exactly as they were written.
    store->SetExpandEnvVars(false);

    // The language is read before the warning and before the rest of the settings, so every text
    // after this point comes from the chosen catalogue.
    ReadLanguageSetting(*store, wxLocale::GetSystemLanguage());
    if (!settingsRead)
        TellSettingsFileRefused(settingsPath);
    ReadSettings(*store);
    RepairStoredSettings();
    // From here on, reading a key the store lacks writes its default into the store. The frame's
    // geometry reads that follow therefore put their keys into the file at exit.
    store->SetRecordDefaults(true);

    TremolinkFrame* frame = new TremolinkFrame(nullptr);
    frame->Show(true);
    SetTopWindow(frame);
    return true;
}

int TremolinkApp::OnExit()
{
    Functions::SetProgressReporter(nullptr);
    wxConfigBase* store = wxConfigBase::Get(false);
    // The store may be missing at this point. In that case nothing is written and no file is
    // closed.
    if (store == nullptr)
        return 0;
    // The settings are written before the file is closed, because closing is the step that saves
    // the store to disk.
    WriteSettings(*store);
    CloseSettingsFile();
    ReleasePrintSettings();
    return 0;
}
