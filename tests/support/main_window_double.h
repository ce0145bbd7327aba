// A main window for headless tests: records every call made to it.
#pragma once

#include "state/main_window_services.h"

#include <cstdint>
#include <string>
#include <vector>

class MainWindowDouble : public MainWindowServices {
public:
    // One recorded call. mask, flag, field and text hold whichever arguments the call has and are
    // zero or empty otherwise. GetGridSummaryValues stores its row in mask and its column in
    // field.
    struct Call {
        std::string name;
        std::int64_t mask = 0;
        bool flag = false;
        int field = 0;
        wxString text;
    };

    void Enable_Buttons(int mask, bool reset) override
    {
        calls.push_back({"Enable_Buttons", mask, reset, 0, {}});
    }
    void Enable_Panel_Analisys_Buttons(PanelButtonsMask mask, bool reset) override
    {
        calls.push_back({"Enable_Panel_Analisys_Buttons", mask, reset, 0, {}});
    }
    void Enable_ZoomArea_Button(bool on) override
    {
        calls.push_back({"Enable_ZoomArea_Button", 0, on, 0, {}});
    }
    void UpdatePanelInfoText() override { calls.push_back({"UpdatePanelInfoText", 0, false, 0, {}}); }
    // Records row and column, then returns the cell's text, or an empty string for any row or
    // column outside grid. The return value is always the row count, even when the cell is
    // missing.
    int GetGridSummaryValues(int row, int column, wxString& text) override
    {
        calls.push_back({"GetGridSummaryValues", row, false, column, {}});
        const bool inside = row >= 0 && row < static_cast<int>(grid.size()) && column >= 0 &&
                            column < static_cast<int>(grid[row].size());
        text = inside ? grid[row][column] : wxString();
        return static_cast<int>(grid.size());
    }
    // Every call is recorded, but only fields 0 to 2 are kept in status; any other field is
    // recorded and then dropped.
    void SetStatusField(const wxString& text, int field) override
    {
        calls.push_back({"SetStatusField", 0, false, field, text});
        if (field >= 0 && field < 3)
            status[field] = text;
    }
    wxRect GetCanvasArea() override { return canvasArea; }
    wxWindow* GetCanvasParent() override { return nullptr; }

    // Counts the recorded calls with that name; repeated calls count each time.
    int CountOf(const std::string& name) const
    {
        int n = 0;
        for (const Call& call : calls)
            n += call.name == name ? 1 : 0;
        return n;
    }

    std::vector<Call> calls;
    std::vector<std::vector<wxString>> grid;   // rows of the browser table
    wxString status[3];
    // The fixed canvas rectangle GetCanvasArea returns unless a test replaces it.
    wxRect canvasArea{0, 0, 800, 600};
};
