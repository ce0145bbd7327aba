#include "dialogs/connexion_dialog.h"

#include "catalogue/languages.h"
#include "catalogue/program_name.h"
#include "catalogue/text_ids.h"
#include "dialogs/typed_number.h"
#include "state/settings_globals.h"

#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

namespace {

constexpr int kOctets = 4;

bool LaunchDefaultBrowser(const wxString& address)
{
    // A failure is ours to report (the fallback below): without this the
    // toolkit would put its own error box on top of it.
    wxLogNull quiet;
    return wxLaunchDefaultBrowser(address, 0);
}

ConnexionDialog::BrowserLauncher& Launcher()
{
    static ConnexionDialog::BrowserLauncher launcher = LaunchDefaultBrowser;
    return launcher;
}

wxTextCtrl* OctetField(wxWindow* dialog, int k)
{
    return static_cast<wxTextCtrl*>(dialog->FindWindow(ConnexionDialogFunc::ID_OCTET1 + k));
}

}  // namespace

ConnexionDialog::ConnexionDialog(wxWindow* parent)
    : ConnexionDialogFunc(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                          wxDEFAULT_DIALOG_STYLE)
{
    // Shown as stored, even outside 0-255: OK refuses it until corrected.
    for (int k = 0; k < kOctets; ++k)
        OctetField(this, k)->ChangeValue(wxString::Format("%d", m_IP[k]));
}

ConnexionDialog::~ConnexionDialog() = default;

void ConnexionDialog::SetBrowserLauncher(BrowserLauncher launcher)
{
    Launcher() = launcher ? std::move(launcher) : LaunchDefaultBrowser;
}

wxString ConnexionDialog::InstrumentAddress(const int octets[4])
{
    return wxString::Format("ftp://%d.%d.%d.%d", octets[0], octets[1], octets[2], octets[3]);
}

void ConnexionDialog::OnConnexionDialogOK(wxCommandEvent&)
{
    int octets[kOctets];
    for (int k = 0; k < kOctets; ++k)
        octets[k] = LeadingInteger(OctetField(this, k)->GetValue());
    for (int octet : octets) {
        if (octet < 0 || octet > 255) {
            // One message however many fields are wrong; the fields keep
            // what was typed.
            Languages texts;
            wxMessageBox(texts.GetString(kIdWrongAddress), texts.GetString(kIdWarning),
                         wxOK);
            return;
        }
    }
    for (int k = 0; k < kOctets; ++k)
        m_IP[k] = octets[k];

    const wxString address = InstrumentAddress(m_IP);
    if (!Launcher()(address)) {
        // Without a browser the user can still copy the address.
        wxTextEntryDialog fallback(this, Languages().GetString(kIdOpenAddressYourself),
                                   kProgramName, address, wxOK | wxCENTRE);
        fallback.ShowModal();
    }
    Close(true);
}
