// Layout of the regression data dialog: the grid of blasts and its five
// buttons. Each handler only lets its event pass; the logic class
// InputRegressionDataDialog does the work.
#pragma once

#include "dialogs/event_connections.h"

#include <wx/dialog.h>

class wxButton;
class wxGrid;
class wxGridEvent;
class wxStaticLine;

class InputRegressionDataFunc : public wxDialog {
public:
    // Window ids: the logic class finds its controls by them.
    enum WindowId {
        ID_REGRESSION_GRID = 1184,
        ID_ADD_ROW = 1185,
        ID_DELETE_ROW = 1186,
        ID_ADD_FROM_DISK = 1187,
        ID_OPEN_FILE = 1188,
        ID_EXIT = 1189,
    };

    // Each button is at least this wide, and wider where its caption needs.
    static constexpr int BUTTON_LEAST_WIDTH = 150;

    InputRegressionDataFunc(wxWindow* parent, wxWindowID id, const wxString& title,
                            const wxPoint& pos, const wxSize& size, long style);

protected:
    wxGrid* RegressionGrid;
    wxStaticLine* UpperLine;
    wxButton* AddRowButton;
    wxButton* DeleteRowButton;
    wxButton* AddFromDiskButton;
    wxButton* OpenFileButton;
    wxButton* ExitButton;
    wxStaticLine* LowerLine;

    virtual void OnRegressionCellValueChanged(wxGridEvent& event);
    virtual void OnRegressionAddRow(wxCommandEvent& event);
    virtual void OnRegressionDeleteRow(wxCommandEvent& event);
    virtual void OnRegressionAddFromDisk(wxCommandEvent& event);
    virtual void OnRegressionOpenFromDisk(wxCommandEvent& event);
    virtual void OnRegressionDlgExit(wxCommandEvent& event);

private:
    void ConnectControls();

    EventConnections m_connections{this};
};
