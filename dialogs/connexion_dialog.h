// The instrument address dialog: shows the address kept in m_IP, and on OK
// stores a corrected one and opens the instrument's FTP share in the
// default browser.
#pragma once

#include "dialogs/connexion_dialog_func.h"

#include <functional>

class ConnexionDialog : public ConnexionDialogFunc {
public:
    explicit ConnexionDialog(wxWindow* parent);
    ~ConnexionDialog() override;

    // Opens an address in the default browser; false when no browser could
    // be started. wxLaunchDefaultBrowser unless replaced (tests do); an
    // empty launcher brings it back.
    using BrowserLauncher = std::function<bool(const wxString& address)>;
    static void SetBrowserLauncher(BrowserLauncher launcher);

    // "ftp://a.b.c.d" for the four octets in written order.
    static wxString InstrumentAddress(const int octets[4]);

protected:
    void OnConnexionDialogOK(wxCommandEvent& event) override;
};
