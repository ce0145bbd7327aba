// Layout of the prevention-criterion dialog: the standard's name, the
// structure classes, the frequency and OK/Cancel, with placeholder
// captions. OK goes to a handler of its own that the logic class replaces.
#pragma once

#include "dialogs/event_connections.h"

#include <wx/dialog.h>

class wxButton;
class wxRadioBox;
class wxSpinCtrl;
class wxStaticLine;
class wxStaticText;
class wxStdDialogButtonSizer;

class CriteriaDialogFunc : public wxDialog {
public:
    CriteriaDialogFunc(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style);

protected:
    wxStaticLine* Line1;
    wxStaticText* CriterionTitleText;
    wxStaticLine* Line2;
    wxRadioBox* StructureRadioBox;
    wxStaticLine* Line3;
    wxStaticText* FrequencyLabel;
    wxSpinCtrl* FrequencySpin;
    wxStaticLine* Line4;
    wxStdDialogButtonSizer* ButtonSizer;
    wxButton* OkButton;
    wxButton* CancelButton;

    // Lets the event pass on.
    virtual void OnCriteriaDialogOK(wxCommandEvent& event);

private:
    EventConnections m_connections{this};
};
