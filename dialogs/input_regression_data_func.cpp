/*
 * Builds the regression data dialog's controls: an eight-column grid that starts with no rows,
 * five buttons and two separator lines, stacked by flex-grid sizers with the grid on top and the
 * buttons between the lines. The constructor lays them out and then connects the grid's
 * cell-changed event and each button's click to a virtual handler. Each handler here only skips
 * its event, so the work is done in a derived class that overrides them.
 */
#include "dialogs/input_regression_data_func.h"

#include "dialogs/event_connections.h"
#include "dialogs/flex_grid.h"
#include "dialogs/least_size.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/statline.h>

namespace {

// The grid is created with this many columns and no rows, so every row comes from later editing or
// loading.
constexpr int kColumns = 8;
constexpr int kBorder = 5;
// The grid's size in pixels. Its sizer item has proportion 0 and no expand flag, so the grid keeps
// this size instead of stretching with the dialog.
const wxSize kGridSize(780, 350);

// Creates a button whose minimum width is at least BUTTON_LEAST_WIDTH and grows where its caption
// or best size needs more. The -1 height counts as 0, so the button keeps its own best height.
wxButton* NewButton(wxWindow* parent, int id, const wxString& caption)
{
    auto* button = new wxButton(parent, id, caption, wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxT("button"));
    GrowFromLeastSize(*button, wxSize(InputRegressionDataFunc::BUTTON_LEAST_WIDTH, -1));
    return button;
}

// An 8-point default-family font in the given weight. The grid uses it bold for labels, light for
// cells and normal for itself.
wxFont SmallFont(wxFontWeight weight)
{
    return wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, weight, false, wxEmptyString);
}

}  // namespace

InputRegressionDataFunc::InputRegressionDataFunc(wxWindow* parent, wxWindowID id,
                                                 const wxString& title, const wxPoint& pos,
                                                 const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    // The window id lets the logic class find this grid again by id instead of through the
    // protected pointer.
    RegressionGrid = new wxGrid(this, ID_REGRESSION_GRID, wxDefaultPosition, kGridSize);
    RegressionGrid->CreateGrid(0, kColumns, wxGrid::wxGridSelectCells);
    RegressionGrid->EnableEditing(true);
    RegressionGrid->EnableGridLines(true);
    RegressionGrid->EnableDragGridSize(false);
    RegressionGrid->SetMargins(0, 0);
    RegressionGrid->EnableDragColMove(false);
    RegressionGrid->EnableDragColSize(true);
    RegressionGrid->SetColLabelSize(30);
    RegressionGrid->SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    RegressionGrid->EnableDragRowSize(true);
    RegressionGrid->SetRowLabelSize(40);
    RegressionGrid->SetRowLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    RegressionGrid->SetLabelFont(SmallFont(wxFONTWEIGHT_BOLD));
    RegressionGrid->SetDefaultCellFont(SmallFont(wxFONTWEIGHT_LIGHT));
    RegressionGrid->SetDefaultCellAlignment(wxALIGN_LEFT, wxALIGN_TOP);
    RegressionGrid->SetFont(SmallFont(wxFONTWEIGHT_NORMAL));

    UpperLine = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxLI_HORIZONTAL, wxT("staticLine"));
    AddRowButton = NewButton(this, ID_ADD_ROW, wxT("---------Add---------"));
    DeleteRowButton = NewButton(this, ID_DELETE_ROW, wxT("------Delete------"));
    AddFromDiskButton = NewButton(this, ID_ADD_FROM_DISK, wxT("------Add from disk-------"));
    OpenFileButton = NewButton(this, ID_OPEN_FILE, wxT("-----open-----"));
    ExitButton = NewButton(this, ID_EXIT, wxT("---------exit---------"));
    LowerLine = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxLI_HORIZONTAL, wxT("staticLine"));

    wxFlexGridSizer* gridHolder = NewFlexGrid(0, 1);
    gridHolder->Add(RegressionGrid, 0, wxALIGN_CENTER | wxALL, kBorder);

    // Three columns, so the six items below fall into two rows: Add, Delete and Add from disk
    // first, then Open, a spacer and Exit.
    wxFlexGridSizer* buttons = NewFlexGrid(0, 3);
    buttons->Add(AddRowButton, 0, wxALL, kBorder);
    buttons->Add(DeleteRowButton, 0, wxALL, kBorder);
    buttons->Add(AddFromDiskButton, 0, wxALL, kBorder);
    buttons->Add(OpenFileButton, 0, wxALL, kBorder);
    // An empty stretching spacer fills the middle cell of the second row, which puts Exit in the
    // third column under Add from disk.
    buttons->Add(0, 0, 1, wxEXPAND, kBorder);
    buttons->Add(ExitButton, 0, wxALL, kBorder);

    wxFlexGridSizer* mainSizer = NewFlexGrid(0, 1);
    mainSizer->Add(gridHolder, 0, wxALIGN_CENTER, kBorder);
    mainSizer->Add(UpperLine, 0, wxEXPAND | wxALL, kBorder);
    mainSizer->Add(buttons, 0, wxALIGN_CENTER, kBorder);
    mainSizer->Add(LowerLine, 0, wxEXPAND | wxALL, kBorder);

    // No size hints are applied, so the dialog keeps the size passed to the constructor. Centre
    // then centres it both ways.
    SetSizer(mainSizer);
    Layout();
    Centre(wxBOTH);

    // Events are connected last, after every control pointer they name has been set.
    ConnectControls();
}

// Each entry binds a control's event to a handler through m_connections. Because the handlers are
// virtual, an override in InputRegressionDataDialog receives the event.
void InputRegressionDataFunc::ConnectControls()
{
    const wxEventType click = wxEVT_COMMAND_BUTTON_CLICKED;
    m_connections.Connect({
        {RegressionGrid, wxEVT_GRID_CELL_CHANGED,
         wxGridEventHandler(InputRegressionDataFunc::OnRegressionCellValueChanged)},
        {AddRowButton, click, wxCommandEventHandler(InputRegressionDataFunc::OnRegressionAddRow)},
        {DeleteRowButton, click,
         wxCommandEventHandler(InputRegressionDataFunc::OnRegressionDeleteRow)},
        {AddFromDiskButton, click,
         wxCommandEventHandler(InputRegressionDataFunc::OnRegressionAddFromDisk)},
        {OpenFileButton, click,
         wxCommandEventHandler(InputRegressionDataFunc::OnRegressionOpenFromDisk)},
        {ExitButton, click, wxCommandEventHandler(InputRegressionDataFunc::OnRegressionDlgExit)},
    });
}

// These defaults only skip the event so that it travels on. InputRegressionDataDialog overrides
// all six of them.
void InputRegressionDataFunc::OnRegressionCellValueChanged(wxGridEvent& event) { event.Skip(); }
void InputRegressionDataFunc::OnRegressionAddRow(wxCommandEvent& event) { event.Skip(); }
void InputRegressionDataFunc::OnRegressionDeleteRow(wxCommandEvent& event) { event.Skip(); }
void InputRegressionDataFunc::OnRegressionAddFromDisk(wxCommandEvent& event) { event.Skip(); }
void InputRegressionDataFunc::OnRegressionOpenFromDisk(wxCommandEvent& event) { event.Skip(); }
void InputRegressionDataFunc::OnRegressionDlgExit(wxCommandEvent& event) { event.Skip(); }
