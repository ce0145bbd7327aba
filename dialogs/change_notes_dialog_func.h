// Layout of the record notes dialog: three rows of caption and text field
// and the OK/Cancel row. The logic class fills it and handles OK.
#pragma once

#include "dialogs/event_connections.h"

#include <wx/dialog.h>

class wxButton;
class wxStaticLine;
class wxStaticText;
class wxStdDialogButtonSizer;
class wxTextCtrl;

class ChangeNotesDialogFunc : public wxDialog {
public:
    enum {
        ID_NOTE1_LABEL = 1178,
        ID_NOTE1_TEXT = 1179,
        ID_NOTE2_LABEL = 1180,
        ID_NOTE2_TEXT = 1181,
        ID_NOTE3_LABEL = 1182,
        ID_NOTE3_TEXT = 1183,
    };

    ChangeNotesDialogFunc(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                          const wxSize& size, long style);

protected:
    virtual void OnChangeNoteDialogOK(wxCommandEvent& event);

    wxStaticLine* m_staticline1;
    wxStaticText* Note1Label;
    wxTextCtrl* Note1Text;
    wxStaticText* Note2Label;
    wxTextCtrl* Note2Text;
    wxStaticText* Note3Label;
    wxTextCtrl* Note3Text;
    wxStaticLine* m_staticline2;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
    wxButton* m_sdbSizerCancel;

private:
    EventConnections m_connections{this};
};
