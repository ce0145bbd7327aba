// Layout of the filter dialog: the three filter types beside pictures of
// their responses, the cut-off frequency and the OK/Cancel row.
#pragma once

#include "dialogs/event_connections.h"

#include <wx/dialog.h>

class wxButton;
class wxRadioButton;
class wxSpinCtrl;
class wxStaticBitmap;
class wxStaticLine;
class wxStaticText;
class wxStdDialogButtonSizer;

class FilterDialogFunc : public wxDialog {
public:
    // Window ids the logic class looks the controls up by; the cut-off spin is ID_CUT_OFF.
    enum {
        ID_FILTERS_HEADING = 1168,
        ID_LOW_PASS = 1169,
        ID_HIGH_PASS = 1170,
        ID_BAND_PASS = 1171,
        ID_CUT_OFF_HEADING = 1172,
        ID_CUT_OFF = 1173,
    };

    FilterDialogFunc(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style);

protected:
    // Run on the Cancel and OK clicks; by default they let the event pass on.
    virtual void OnFilterDialogCancel(wxCommandEvent& event);
    virtual void OnFilterDialogOK(wxCommandEvent& event);

    // Pointers to the controls, filled by the constructor; the windows themselves belong to the
    // dialog as their parent.
    wxStaticLine* m_staticline1;
    wxStaticText* FiltersHeading;
    wxStaticLine* m_staticline2;
    wxRadioButton* LowPassRadio;
    wxStaticBitmap* LowPassPicture;
    wxRadioButton* HighPassRadio;
    wxStaticBitmap* HighPassPicture;
    wxRadioButton* BandPassRadio;
    wxStaticBitmap* BandPassPicture;
    wxStaticLine* m_staticline3;
    wxStaticText* CutOffHeading;
    wxStaticLine* m_staticline4;
    wxSpinCtrl* CutOffSpin;
    wxStaticText* HzLabel;
    wxStaticLine* m_staticline5;
    wxStdDialogButtonSizer* m_sdbSizer;
    wxButton* m_sdbSizerOK;
    wxButton* m_sdbSizerCancel;

private:
    // Disconnects the two button clicks when the dialog object is destroyed.
    EventConnections m_connections{this};
};
