// What the canvas, the views, the analysis texts and the dialogs may ask of
// the main window. The main window implements it; tests use a double.
#pragma once

#include "state/types.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    // Tools and menu items (ButtonsMask); reset first disables them all.
    virtual void Enable_Buttons(int mask, bool reset) = 0;
    // Analysis panel (PanelButtonsMask); also shows the data-box texts.
    virtual void Enable_Panel_Analisys_Buttons(PanelButtonsMask mask, bool reset) = 0;
    virtual void Enable_ZoomArea_Button(bool on) = 0;
    // Copies the read-out lines into the information grid.
    virtual void UpdatePanelInfoText() = 0;
    // One cell of the record browser table (empty outside it); returns the row count.
    virtual int GetGridSummaryValues(int row, int column, wxString& text) = 0;
    // Status bar fields: 0 the open file, 1 the cursor read-out, 2 command results.
    virtual void SetStatusField(const wxString& text, int field) = 0;
    // The free area where a new canvas goes, and its parent window.
    virtual wxRect GetCanvasArea() = 0;
    virtual wxWindow* GetCanvasParent() = 0;
};
