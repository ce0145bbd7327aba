/*
 * Lays out the criterion dialog in a single column: separators around a title text, the structure
 * radio box, a frequency row of label, spacer and spin control, and the OK/Cancel row. Every
 * caption here is a placeholder that the logic class replaces. The only event wiring is the OK
 * click, sent to a virtual handler that by default lets the event pass on.
 */
#include "dialogs/criteria_dialog_func.h"

#include "dialogs/dialog_buttons.h"
#include "dialogs/event_connections.h"
#include "dialogs/flex_grid.h"

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace {

// The dialog's least width, also the requested width of each separator line.
constexpr int kMinimumWidth = 250;

wxStaticLine* Separator(wxWindow* parent)
{
    return new wxStaticLine(parent, wxID_ANY, wxDefaultPosition, wxSize(kMinimumWidth, -1),
                            wxLI_HORIZONTAL);
}

wxStaticText* Placeholder(wxWindow* parent)
{
    wxStaticText* text = new wxStaticText(parent, wxID_ANY, wxT("MyLabel"));
    text->Wrap(-1);
    return text;
}

}  // namespace

CriteriaDialogFunc::CriteriaDialogFunc(wxWindow* parent, int id, const wxString& title,
                                       const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, wxT("dialog"))
{
    // No narrower than 250 pixels; the height and the maximum size are left free.
    SetSizeHints(wxSize(kMinimumWidth, -1), wxDefaultSize);

    wxFlexGridSizer* column = NewFlexGrid(0, 1);

    Line1 = Separator(this);
    column->Add(Line1, 0, wxEXPAND | wxALL, 5);
    CriterionTitleText = Placeholder(this);
    column->Add(CriterionTitleText, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    Line2 = Separator(this);
    column->Add(Line2, 0, wxEXPAND | wxALL, 5);

    // Five placeholder items; the logic class relabels them and, for most criteria, hides those
    // past the first three, then refits the dialog.
    const wxString items[] = {wxT("Radio Button---------------------"), wxT("RB2"), wxT("RB3"),
                              wxT("RB4"), wxT("RB5")};
    StructureRadioBox = new wxRadioBox(this, wxID_ANY, wxT("wxRadioBox"), wxDefaultPosition,
                                       wxDefaultSize, WXSIZEOF(items), items, 1, wxRA_SPECIFY_COLS);
    StructureRadioBox->SetSelection(0);
    column->Add(StructureRadioBox, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 20);
    // A stretch spacer, so extra height goes here rather than to the controls.
    column->Add(0, 0, 1, wxEXPAND, 5);
    Line3 = Separator(this);
    column->Add(Line3, 0, wxEXPAND | wxALL, 5);

    wxFlexGridSizer* frequencyRow = NewFlexGrid(1, 3);
    FrequencyLabel = Placeholder(this);
    frequencyRow->Add(FrequencyLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    frequencyRow->Add(0, 0, 1, wxEXPAND, 5);
    FrequencySpin = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxSP_ARROW_KEYS, 1, 250, 50);
    frequencyRow->Add(FrequencySpin, 0, wxALL, 5);
    column->Add(frequencyRow, 1, wxALIGN_CENTER_HORIZONTAL, 0);

    Line4 = Separator(this);
    column->Add(Line4, 0, wxEXPAND | wxALL, 5);

    ButtonSizer = MakeOkCancelRow(this, OkButton, CancelButton);
    column->Add(ButtonSizer, 1, wxALIGN_CENTER_HORIZONTAL, 0);
    column->Add(0, 0, 1, wxEXPAND, 5);

    SetSizer(column);
    Layout();
    column->Fit(this);
    Centre(wxBOTH);

    m_connections.Connect({{OkButton, wxEVT_COMMAND_BUTTON_CLICKED,
                            wxCommandEventHandler(CriteriaDialogFunc::OnCriteriaDialogOK)}});
}

void CriteriaDialogFunc::OnCriteriaDialogOK(wxCommandEvent& event)
{
    event.Skip();
}
