/*
 * Builds the address dialog's controls: a caption and four octet fields joined by dot labels in
 * one 1-by-8 row, then the OK/Cancel row beneath, stacked in a 2-by-1 grid and sized to fit. The
 * octet fields carry fixed window ids so the logic class can find them again. The OK click is
 * wired to a virtual handler whose default lets the event pass on.
 */
#include "dialogs/connexion_dialog_func.h"

#include "dialogs/dialog_buttons.h"
#include "dialogs/event_connections.h"
#include "dialogs/flex_grid.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kOctetWidth = 50;

}  // namespace

ConnexionDialogFunc::ConnexionDialogFunc(wxWindow* parent, int id, const wxString& title,
                                         const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    wxFlexGridSizer* mainGrid = NewFlexGrid(2, 1);
    wxFlexGridSizer* addressRow = NewFlexGrid(1, 8);

    auto label = [this](const wxString& caption) {
        wxStaticText* text = new wxStaticText(this, wxID_ANY, caption);
        text->Wrap(-1);
        return text;
    };
    // Each octet field starts at "0", right-aligned and 50 pixels wide, under the id passed in,
    // such as ID_OCTET1.
    auto octet = [this](int octetId) {
        return new wxTextCtrl(this, octetId, wxT("0"), wxDefaultPosition,
                              wxSize(kOctetWidth, -1), wxTE_RIGHT);
    };
    AddressLabel = label(wxT("I.P."));
    Octet1Text = octet(ID_OCTET1);
    Dot1Label = label(wxT("."));
    Octet2Text = octet(ID_OCTET2);
    Dot2Label = label(wxT("."));
    Octet3Text = octet(ID_OCTET3);
    Dot3Label = label(wxT("."));
    Octet4Text = octet(ID_OCTET4);
    // The array's order is the on-screen order, left to right, and must alternate fields and dots
    // to read as an address.
    wxWindow* const row[] = {AddressLabel, Octet1Text, Dot1Label, Octet2Text,
                             Dot2Label,    Octet3Text, Dot3Label, Octet4Text};
    for (wxWindow* control : row)
        addressRow->Add(control, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    mainGrid->Add(addressRow, 1, wxEXPAND | wxALL, 20);

    ButtonSizer = MakeOkCancelRow(this, OkButton, CancelButton);
    mainGrid->Add(ButtonSizer, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 20);

    SetSizer(mainGrid);
    Layout();
    mainGrid->Fit(this);

    // This connection is undone by m_connections' destructor when the dialog object goes.
    m_connections.Connect({{OkButton, wxEVT_COMMAND_BUTTON_CLICKED,
                            wxCommandEventHandler(ConnexionDialogFunc::OnConnexionDialogOK)}});
}

void ConnexionDialogFunc::OnConnexionDialogOK(wxCommandEvent& event)
{
    event.Skip();
}
