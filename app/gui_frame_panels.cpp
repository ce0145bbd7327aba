// The record browser, regression and logger panels.
#include "app/gui_frame.h"
#include "app/gui_frame_widgets.h"
#include "dialogs/least_size.h"

#include "dialogs/flex_grid.h"
#include "recording/browser_table.h"
#include "resources/browser_pictures.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dirctrl.h>
#include <wx/font.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treebase.h>

using namespace gui_frame_widgets;

namespace {

// Shared by the placeholder spacer and the tree that replaces it, so the left column keeps one
// size before and after CreateFolderTree.
const wxSize kFolderTreeSize(250, 400);
// Caps the two note filter fields at this many characters.
const int kNoteFilterLength = 32;
// The wide buttons and the filter fields.
const wxSize kWideControl(150, -1);

// Builds a small-font spin control that starts at value within minimum..maximum. It asks for width
// but may grow past it.
wxSpinCtrl* NewSpin(wxWindow* parent, int width, int minimum, int maximum, int value)
{
    wxSpinCtrl* spin = new wxSpinCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                      wxSize(width, -1), wxSP_ARROW_KEYS, minimum, maximum, value,
                                      wxT("wxSpinCtrl"));
    // The font comes before the size is settled, since a control's least size depends on its font.
    spin->SetFont(SmallFont());
    // GTK 3 draws its two step buttons beside the field and cannot squeeze
    // them into the narrow width: let the control keep the width it needs.
    GrowFromLeastSize(*spin, wxSize(width, -1));
    return spin;
}

// Small-font label used throughout the regression panel.
wxStaticText* NewSmallLabel(wxWindow* parent, const wxString& caption)
{
    wxStaticText* label = NewLabel(parent, wxID_ANY, caption);
    label->SetFont(SmallFont());
    return label;
}

wxCheckBox* NewSmallCheckBox(wxWindow* parent, const wxString& caption, bool ticked)
{
    wxCheckBox* box = NewCheckBox(parent, wxID_ANY, caption, ticked);
    box->SetFont(SmallFont());
    return box;
}

}  // namespace

// Only builds the controls. CreateFolderTree must run afterwards to put the tree in its slot, and
// ConnectBrowserEvents reads the buttons, table and calendar made here.
void GUIFrame::CreateBrowserPanel()
{
    m_panelBrowser = NewHiddenPanel(this);

    // Left: the folder tree over the file buttons; right: the table and
    // what acts on it. Built left to right, the tab order.
    wxFlexGridSizer* panelSizer = NewFlexGrid(2, 2);
    panelSizer->Add(CreateFileColumn(), 1, wxEXPAND, 5);
    panelSizer->Add(CreateTableColumn(), 1, wxEXPAND, 5);
    FinishPanel(m_panelBrowser, panelSizer);
}

wxSizer* GUIFrame::CreateFileColumn()
{
    // No disabled pictures are given for these four buttons.
    NewPictureButtons(
        m_panelBrowser,
        {{m_buttonDelete, ID_BUTTON_DELETE, trash_empty48x48_xpm, nullptr, nullptr},
         {m_buttonCopy, ID_BUTTON_COPY, copy48x48_xpm, nullptr, nullptr},
         {m_buttonMove, ID_BUTTON_MOVE, move48x48_xpm, nullptr, nullptr},
         {m_buttonBrowserExit, ID_BUTTON_BROWSER_EXIT, dialog_cancel48x48_xpm, nullptr, nullptr}});

    // Delete, copy and move, exit under copy.
    wxFlexGridSizer* fileButtons = NewFlexGrid(2, 3);
    AddControls(fileButtons, {m_buttonDelete, m_buttonCopy, m_buttonMove});
    // This spacer fills the first cell of the second row, which pushes exit into the middle
    // column.
    fileButtons->Add(0, 0, 1, wxEXPAND, 5);
    fileButtons->Add(m_buttonBrowserExit, 0, wxALIGN_CENTER | wxALL, 5);

    // The tree's place, at its fixed size, until CreateFolderTree fills it.
    m_folderTreeSlot = new wxBoxSizer(wxVERTICAL);
    // A bare spacer stands in for the tree; Clear(true) in CreateFolderTree removes it.
    m_folderTreeSlot->Add(kFolderTreeSize.GetWidth(), kFolderTreeSize.GetHeight(), 1, wxEXPAND | wxALL, 5);
    wxFlexGridSizer* leftColumn = NewFlexGrid(2, 1);
    leftColumn->Add(m_folderTreeSlot, 1, wxEXPAND, 0);
    leftColumn->Add(fileButtons, 0, wxALIGN_CENTER, 5);
    return leftColumn;
}

wxSizer* GUIFrame::CreateTableColumn()
{
    // The table over the wide buttons, the filters and the calendar.
    wxFlexGridSizer* gridHolder = NewFlexGrid(2, 2);
    // The holder has room for four cells but carries only the table.
    AddControl(gridHolder, CreateRecordTable());

    // One row: the list buttons left of the filters.
    wxFlexGridSizer* lowerStrip = NewFlexGrid(1, 2);
    // Expanding already fills the cell; the toolkit refuses centring on top of it.
    lowerStrip->Add(CreateListButtons(), 1, wxEXPAND, 5);
    lowerStrip->Add(CreateFilters(), 1, wxEXPAND, 5);

    wxFlexGridSizer* rightColumn = NewFlexGrid(2, 1);
    rightColumn->Add(gridHolder, 1, wxEXPAND, 5);
    rightColumn->Add(lowerStrip, 1, wxEXPAND, 5);
    return rightColumn;
}

// The table starts with no rows and kBrowserColumns columns.
wxGrid* GUIFrame::CreateRecordTable()
{
    // Width -1 leaves the width to the layout; the height is pinned to 400 by the equal minimum
    // and maximum set at the end.
    const wxSize gridSize(-1, 400);
    m_gridBrowser = new wxGrid(m_panelBrowser, ID_GRID_BROWSER, wxDefaultPosition, gridSize,
                               wxHSCROLL | wxVSCROLL, wxGridNameStr);
    m_gridBrowser->CreateGrid(0, kBrowserColumns, wxGrid::wxGridSelectCells);
    // Read-only: clicks go to the events bound in ConnectBrowserEvents rather than to cell
    // editors.
    m_gridBrowser->EnableEditing(false);
    m_gridBrowser->EnableGridLines(true);
    m_gridBrowser->EnableDragGridSize(false);
    m_gridBrowser->SetMargins(0, 0);
    for (int column = 0; column < kBrowserColumns; ++column)
        m_gridBrowser->SetColSize(column, 80);
    // The auto-sized widths become the columns' minimum widths.
    m_gridBrowser->AutoSizeColumns(true);
    m_gridBrowser->EnableDragColMove(false);
    m_gridBrowser->EnableDragColSize(true);
    // Column labels are 30 pixels tall and row labels 80 wide, both centred.
    m_gridBrowser->SetColLabelSize(30);
    m_gridBrowser->SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    // Rows keep their height; only columns can be dragged wider or narrower.
    m_gridBrowser->EnableDragRowSize(false);
    m_gridBrowser->SetRowLabelSize(80);
    m_gridBrowser->SetRowLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    // Labels use a fixed 8-point Swiss face whatever the system font size.
    m_gridBrowser->SetLabelFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                                       wxFONTWEIGHT_NORMAL, false, wxEmptyString));
    m_gridBrowser->SetDefaultCellAlignment(wxALIGN_LEFT, wxALIGN_TOP);
    // Equal minimum and maximum keep the sizer from stretching or shrinking the table; its scroll
    // bars take any overflow.
    m_gridBrowser->SetMinSize(gridSize);
    m_gridBrowser->SetMaxSize(gridSize);
    return m_gridBrowser;
}

// A leading spacer heads the column, then come the three buttons one per row, each at least
// kWideControl wide.
wxSizer* GUIFrame::CreateListButtons()
{
    m_buttonShowAll = NewButton(m_panelBrowser, ID_BUTTON_SHOW_ALL, wxT("---ShowAll---"));
    m_buttonShowSelected = NewButton(m_panelBrowser, ID_BUTTON_SHOW_SELECTED, wxT("ShowSelected"));
    m_buttonPrintSelection = NewButton(m_panelBrowser, ID_BUTTON_PRINT_SELECTION,
                                       wxT("--PrintSelection--"));

    wxFlexGridSizer* buttonColumn = NewFlexGrid(0, 1);
    buttonColumn->Add(0, 0, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);
    for (wxButton* button : {m_buttonShowAll, m_buttonShowSelected, m_buttonPrintSelection}) {
        button->SetMinSize(kWideControl);
        AddControl(buttonColumn, button);
    }
    return buttonColumn;
}

// The filter picture button sits left of the fields and the calendar, all in one row.
wxSizer* GUIFrame::CreateFilters()
{
    m_buttonApplyFilter = NewPictureButton(m_panelBrowser, ID_BUTTON_APPLY_FILTER,
                                           view_filter48x48_xpm, nullptr);
    wxFlexGridSizer* filterButtonHolder = NewFlexGrid(2, 2);
    AddControl(filterButtonHolder, m_buttonApplyFilter);

    wxFlexGridSizer* filterRow = NewFlexGrid(2, 4);
    filterRow->Add(filterButtonHolder, 1, wxEXPAND, 5);
    filterRow->Add(CreateFilterFields(), 1, wxEXPAND, 5);
    filterRow->Add(CreateCalendar(), 1, wxEXPAND, 5);

    // A holder with room for two cells carries the filter row alone.
    wxFlexGridSizer* filterHolder = NewFlexGrid(1, 2);
    filterHolder->Add(filterRow, 1, wxEXPAND, 5);
    return filterHolder;
}

// Builds four box-and-field pairs, and every box starts unticked. The date box is paired with the
// month combo rather than a text field.
wxSizer* GUIFrame::CreateFilterFields()
{
    wxPanel* panel = m_panelBrowser;
    m_checkFilterDate = NewCheckBox(panel, ID_CHECK_FILTER_DATE,
                                    wxT("TextDate----------------------"), false);
    // Zero choices and a null array: the list starts empty and the field shows placeholder text.
    m_comboFilterMonth = new wxComboBox(panel, ID_COMBO_FILTER_MONTH, wxT("Combo!"),
                                        wxDefaultPosition, kWideControl, 0, nullptr, 0,
                                        wxDefaultValidator, wxT("comboBox"));
    m_checkFilterNote1 = NewCheckBox(panel, ID_CHECK_FILTER_NOTE1, wxT("TextNote1"), false);
    m_textFilterNote1 = NewTextField(panel, ID_TEXT_FILTER_NOTE1, wxEmptyString,
                                     kWideControl.GetWidth());
    m_textFilterNote1->SetMaxLength(kNoteFilterLength);
    m_checkFilterNote2 = NewCheckBox(panel, ID_CHECK_FILTER_NOTE2, wxT("TextNote2"), false);
    m_textFilterNote2 = NewTextField(panel, ID_TEXT_FILTER_NOTE2, wxEmptyString,
                                     kWideControl.GetWidth());
    m_textFilterNote2->SetMaxLength(kNoteFilterLength);
    m_checkFilterSerial = NewCheckBox(panel, ID_CHECK_FILTER_SERIAL, wxT("TextNote3"), false);
    m_textFilterSerial = NewTextField(panel, ID_TEXT_FILTER_SERIAL, wxEmptyString,
                                     kWideControl.GetWidth());

    // Four rows of a box and its field.
    wxFlexGridSizer* filterFields = NewFlexGrid(0, 2);
    // Order matters: with two columns, each box lands left of its own field.
    AddControls(filterFields, {m_checkFilterDate, m_comboFilterMonth, m_checkFilterNote1,
                               m_textFilterNote1, m_checkFilterNote2, m_textFilterNote2,
                               m_checkFilterSerial, m_textFilterSerial});
    return filterFields;
}

wxSizer* GUIFrame::CreateCalendar()
{
    // An invalid date opens the calendar on today.
    m_calendar = new wxCalendarCtrl(m_panelBrowser, wxID_ANY, wxDefaultDateTime,
                                    wxDefaultPosition, wxDefaultSize,
                                    wxCAL_SHOW_HOLIDAYS | wxCAL_SEQUENTIAL_MONTH_SELECTION |
                                        wxBORDER_SUNKEN,
                                    wxT("CalendarCtrl"));
    // Uses the normal font's point size, so the calendar follows the system font size.
    m_calendar->SetFont(wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT,
                               wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString));
    wxFlexGridSizer* calendarHolder = NewFlexGrid(2, 2);
    AddControl(calendarHolder, m_calendar);
    return calendarHolder;
}

// Fills the slot reserved by CreateFileColumn and requires CreateBrowserPanel first. A second call
// returns at once, so the tree and its event binding are made only once.
void GUIFrame::CreateFolderTree()
{
    if (m_dirCtrl != nullptr)
        return;
    m_dirCtrl = new wxGenericDirCtrl(m_panelBrowser, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     kFolderTreeSize,
                                     wxDIRCTRL_DIR_ONLY | wxDIRCTRL_3D_INTERNAL |
                                         wxDIRCTRL_SELECT_FIRST | wxBORDER_SUNKEN,
                                     wxEmptyString, 0, wxT("treeCtrl"));
    m_dirCtrl->ShowHidden(false);
    m_dirCtrl->SetMinSize(kFolderTreeSize);
    m_dirCtrl->SetMaxSize(kFolderTreeSize);
    // Created after the file buttons, the tree would otherwise follow them in tab order; this puts
    // it first, as it appears on screen.
    m_dirCtrl->MoveBeforeInTabOrder(m_buttonDelete);
    // Deletes the placeholder spacer; the slot holds no windows, so nothing else is destroyed.
    m_folderTreeSlot->Clear(true);
    m_folderTreeSlot->Add(m_dirCtrl, 1, wxEXPAND | wxALL, 5);
    // Bound here rather than in ConnectBrowserEvents, because the tree did not exist then.
    m_connections.Connect(
        {{m_dirCtrl, wxEVT_COMMAND_TREE_SEL_CHANGED, wxTreeEventHandler(GUIFrame::OnSummaryChangeDir)}});
    // Re-lays out the panel so the new tree takes the spacer's place on screen.
    m_panelBrowser->Layout();
}

// Five-pixel spacers separate the heading, the axis boxes and the range fields.
void GUIFrame::CreateRegressionPanel()
{
    m_panelRegression = NewHiddenPanel(this);

    // One column, one item per row.
    wxFlexGridSizer* column = NewFlexGrid(0, 1);
    column->Add(5, 5, 1, wxEXPAND, 5);
    AddRegressionHeading(column);
    column->Add(5, 5, 1, wxEXPAND, 5);
    AddAxisBoxes(column);
    column->Add(5, 5, 1, wxEXPAND, 5);
    AddRangeFields(column);
    AddConfidenceRow(column);
    AddRegressionButtons(column);
    FinishPanel(m_panelRegression, column);
}

// The heading sits between two lines returned into m_lineRegression1 and m_lineRegression2.
void GUIFrame::AddRegressionHeading(wxSizer* column)
{
    m_labelRegressionTitle = AddHeading(column, m_panelRegression, wxT("Ley de Amortig-----"),
                                        wxALIGN_CENTER, m_lineRegression1, m_lineRegression2);
}

void GUIFrame::AddAxisBoxes(wxSizer* column)
{
    // Per axis: its label, the fit box, a gap, the show box.
    wxFlexGridSizer* grid = NewFlexGrid(3, 4);
    // The array is const, but its fields are references, so the loop writes straight into the
    // frame's own members.
    const struct {
        wxStaticText*& label;
        const wxChar* caption;
        wxCheckBox*& calc;
        wxCheckBox*& show;
    } axes[] = {{m_labelAxisV, wxT("Vertical-----"), m_checkCalcV, m_checkShowV},
                {m_labelAxisL, wxT("Longitudinal---"), m_checkCalcL, m_checkShowL},
                {m_labelAxisT, wxT("Transversal--"), m_checkCalcT, m_checkShowT}};
    for (const auto& axis : axes) {
        axis.label = NewSmallLabel(m_panelRegression, axis.caption);
        // Both boxes start ticked.
        axis.calc = NewSmallCheckBox(m_panelRegression, wxT("Check Me!"), true);
        axis.show = NewSmallCheckBox(m_panelRegression, wxT("Check Me!"), true);
        grid->Add(axis.label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        AddControl(grid, axis.calc);
        grid->Add(20, 20, 1, wxEXPAND, 5);
        AddControl(grid, axis.show);
    }
    column->Add(grid, 0, wxALIGN_CENTER, 5);
}

// Lays out three rows of three cells (a label or box, its control and a spacer), then a fourth row
// with one spacer.
void GUIFrame::AddRangeFields(wxSizer* column)
{
    wxPanel* panel = m_panelRegression;
    m_lineRegression3 = AddLine(column, panel);
    m_labelRangeTitle = NewSmallLabel(panel, wxT("Intervalo carga/distancia-----"));
    column->Add(m_labelRangeTitle, 0, wxALIGN_CENTER | wxALL, 10);

    m_labelMinD = NewSmallLabel(panel, wxT("D. min---"));
    // The minimum spin runs from 1 to 1000 starting at 1; the maximum spin runs from 2 to 10000
    // starting at 100.
    m_spinMinD = NewSpin(panel, 80, 1, 1000, 1);
    m_labelMaxD = NewSmallLabel(panel, wxT("D. Max---"));
    m_spinMaxD = NewSpin(panel, 80, 2, 10000, 100);
    m_checkForceAB = NewSmallCheckBox(panel, wxT("Force Alfa/Beta"), false);
    // Starts at -0.50 and, unlike the velocity field, has its own ID.
    m_textAB = new wxTextCtrl(panel, ID_TEXT_AB, wxT("-0.50"), wxDefaultPosition, wxDefaultSize,
                              0, wxDefaultValidator, wxT("text"));
    m_textAB->SetFont(SmallFont());

    // Three columns: minimum, maximum, forced ratio, and a row holding only
    // the trailing spacer.
    wxFlexGridSizer* grid = NewFlexGrid(0, 3);
    grid->Add(m_labelMinD, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    AddControl(grid, m_spinMinD);
    grid->Add(15, 15, 1, wxEXPAND, 5);
    grid->Add(m_labelMaxD, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    AddControl(grid, m_spinMaxD);
    grid->Add(0, 0, 1, wxEXPAND, 5);
    grid->Add(m_checkForceAB, 0, wxALIGN_RIGHT | wxALL, 5);
    AddControl(grid, m_textAB);
    grid->Add(0, 0, 1, wxEXPAND, 5);
    grid->Add(0, 0, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    column->Add(grid, 0, wxALIGN_CENTER, 5);
}

// A separating line, then one row: the confidence label, its spin, a percent sign, the velocity
// label and its field, which starts at 10.
void GUIFrame::AddConfidenceRow(wxSizer* column)
{
    wxPanel* panel = m_panelRegression;
    m_lineRegression4 = AddLine(column, panel);
    m_labelConfidence = NewSmallLabel(panel, wxT("%Recta seguridad"));
    // Confidence runs from 50 to 100 percent, starting at 95, in a 60-pixel field.
    m_spinConfidence = NewSpin(panel, 60, 50, 100, 95);
    m_labelPercent = NewSmallLabel(panel, wxT("%    "));
    m_labelVelocity = NewSmallLabel(panel, wxT("Velocidad:---"));
    m_textVelocity = NewTextField(panel, wxID_ANY, wxT("10"), 60);
    m_textVelocity->SetFont(SmallFont());

    wxFlexGridSizer* row = NewFlexGrid(1, 5);
    // The list type is spelled out because the five pointers differ in type (labels, a spin
    // control, a text field), so a bare brace list could not be deduced.
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             m_labelConfidence, m_spinConfidence, m_labelPercent, m_labelVelocity, m_textVelocity})
        row->Add(control, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    column->Add(row, 0, wxALIGN_CENTER, 5);
}

// A separating line, a spacer, then both buttons side by side, each at least 120 pixels wide in
// the small font.
void GUIFrame::AddRegressionButtons(wxSizer* column)
{
    m_lineRegression5 = AddLine(column, m_panelRegression);
    m_buttonLeyData = NewButton(m_panelRegression, wxID_ANY, wxT("Data------"));
    m_buttonLeyCalc = NewButton(m_panelRegression, wxID_ANY, wxT("Calcular Ley-----"));
    for (wxButton* button : {m_buttonLeyData, m_buttonLeyCalc}) {
        button->SetFont(SmallFont());
        button->SetMinSize(wxSize(120, -1));
    }

    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    // Expanding fills the row's height; the toolkit refuses centring on top of it.
    row->Add(m_buttonLeyData, 0, wxEXPAND | wxALL, 5);
    row->Add(m_buttonLeyCalc, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // This spacer goes in before the row, separating it from the line above.
    column->Add(5, 5, 1, wxEXPAND, 5);
    column->Add(row, 0, wxALIGN_CENTER, 5);
}

// A read-only, rich, multi-line text control that scrolls both ways, alone in its panel.
void GUIFrame::CreateLoggerPanel()
{
    m_panelLogger = NewHiddenPanel(this);

    // Both border flags are set; the toolkit picks one.
    m_textLogger = new wxTextCtrl(m_panelLogger, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                  wxDefaultSize,
                                  wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH | wxHSCROLL |
                                      wxVSCROLL | wxBORDER_RAISED | wxBORDER_SUNKEN |
                                      wxFULL_REPAINT_ON_RESIZE,
                                  wxDefaultValidator, wxT("text"));

    // Only the first cell of the grid is used.
    wxFlexGridSizer* panelSizer = NewFlexGrid(2, 2);
    AddControl(panelSizer, m_textLogger);
    FinishPanel(m_panelLogger, panelSizer);
}
