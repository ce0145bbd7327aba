// Layout of the instrument address dialog: "I.P." and four octet fields
// joined by dots, then OK and Cancel. OK goes to a handler of its own that
// the logic class replaces.
#pragma once

#include "dialogs/event_connections.h"

#include <wx/dialog.h>

class wxButton;
class wxStaticText;
class wxStdDialogButtonSizer;
class wxTextCtrl;

class ConnexionDialogFunc : public wxDialog {
public:
    // Window ids of the four octet fields, first octet first.
    enum WindowId {
        ID_OCTET1 = 1174,
        ID_OCTET2 = 1175,
        ID_OCTET3 = 1176,
        ID_OCTET4 = 1177
    };

    ConnexionDialogFunc(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                        const wxSize& size, long style);

protected:
    wxStaticText* AddressLabel;
    wxTextCtrl* Octet1Text;
    wxStaticText* Dot1Label;
    wxTextCtrl* Octet2Text;
    wxStaticText* Dot2Label;
    wxTextCtrl* Octet3Text;
    wxStaticText* Dot3Label;
    wxTextCtrl* Octet4Text;
    wxStdDialogButtonSizer* ButtonSizer;
    wxButton* OkButton;
    wxButton* CancelButton;

    // Lets the event pass on.
    virtual void OnConnexionDialogOK(wxCommandEvent& event);

private:
    EventConnections m_connections{this};
};
