/*
 * Builds the main window's controls, each with a fixed style and name, and places them in sizers
 * with a shared border of 5. A panel is made hidden with NewHiddenPanel, filled through the New*
 * builders and the Add* placers, then given its sizer by FinishPanel. AddHeading reports the two
 * lines it creates through its reference arguments, so the caller can keep them as members.
 */
#include "app/gui_frame_widgets.h"

#include "resources/xpm_picture.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/font.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace gui_frame_widgets {

wxFont TitleFont()
{
    // Only the point size is taken from the normal GUI font, while family, style and face are the
    // defaults, so a title matches the body text in size and differs in weight.
    return wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                  wxFONTWEIGHT_BOLD, false, wxEmptyString);
}

wxFont SmallFont()
{
    // Fixed at 8 points whatever the system font size, unlike TitleFont.
    return wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                  wxEmptyString);
}

wxPanel* NewHiddenPanel(wxWindow* frame)
{
    wxPanel* panel = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxTAB_TRAVERSAL | wxBORDER_RAISED, wxT("panel"));
    panel->Hide();
    return panel;
}

void FinishPanel(wxWindow* panel, wxSizer* sizer)
{
    // The sizer must be attached before Layout so that Layout arranges its items; Fit then shrinks
    // or grows the panel to the sizer's minimum size.
    panel->SetSizer(sizer);
    panel->Layout();
    sizer->Fit(panel);
}

wxBitmapButton* NewPictureButton(wxWindow* parent, int id, const char* const* picture,
                                 const char* const* disabledPicture)
{
    wxBitmapButton* button =
        new wxBitmapButton(parent, id, BitmapFromXpm(picture), wxDefaultPosition, wxDefaultSize,
                           wxBU_AUTODRAW, wxDefaultValidator, wxT("button"));
    // With a null disabledPicture no disabled bitmap is set.
    if (disabledPicture != nullptr)
        button->SetBitmapDisabled(BitmapFromXpm(disabledPicture));
    return button;
}

void NewPictureButtons(wxWindow* parent, std::initializer_list<PictureButtonRow> rows)
{
    for (const PictureButtonRow& row : rows) {
        // row.button is a reference, so even through the const row this stores the new button in
        // the member the row names; buttons are created in list order.
        row.button = NewPictureButton(parent, row.id, row.picture, row.disabledPicture);
        if (row.toolTip != nullptr)
            row.button->SetToolTip(row.toolTip);
    }
}

wxButton* NewButton(wxWindow* parent, int id, const wxString& caption)
{
    return new wxButton(parent, id, caption, wxDefaultPosition, wxDefaultSize, 0,
                        wxDefaultValidator, wxT("button"));
}

wxCheckBox* NewCheckBox(wxWindow* parent, int id, const wxString& caption, bool ticked)
{
    wxCheckBox* box = new wxCheckBox(parent, id, caption, wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, wxT("check"));
    box->SetValue(ticked);
    return box;
}

wxStaticText* NewLabel(wxWindow* parent, int id, const wxString& caption)
{
    wxStaticText* label = new wxStaticText(parent, id, caption, wxDefaultPosition, wxDefaultSize,
                                           0, wxT("staticText"));
    // Wrap(-1) turns wrapping off, so the label stays on one line as wide as its caption.
    label->Wrap(-1);
    return label;
}

wxStaticLine* NewLine(wxWindow* parent)
{
    return new wxStaticLine(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                            wxT("staticLine"));
}

wxTextCtrl* NewTextField(wxWindow* parent, int id, const wxString& value, int width)
{
    // Height -1 keeps the toolkit's default height; only the width is fixed.
    return new wxTextCtrl(parent, id, value, wxDefaultPosition, wxSize(width, -1), 0,
                          wxDefaultValidator, wxT("text"));
}

void AddControl(wxSizer* sizer, wxWindow* control)
{
    // Proportion 0 keeps the control at its own size along the sizer's direction; wxALL with 5
    // gives a 5 pixel border on every side.
    sizer->Add(control, 0, wxALL, 5);
}

void AddControls(wxSizer* sizer, std::initializer_list<wxWindow*> controls)
{
    for (wxWindow* control : controls)
        AddControl(sizer, control);
}

wxStaticLine* AddLine(wxSizer* sizer, wxWindow* parent)
{
    wxStaticLine* line = NewLine(parent);
    // wxEXPAND stretches the line across the sizer's other direction, so in a vertical column it
    // spans the column's width.
    sizer->Add(line, 0, wxEXPAND | wxALL, 5);
    return line;
}

wxStaticText* AddHeading(wxSizer* column, wxWindow* parent, const wxString& title, int alignment,
                         wxStaticLine*& above, wxStaticLine*& below)
{
    // above is added before the title and below after it, so the column holds line, title, line
    // from top to bottom.
    above = AddLine(column, parent);
    wxStaticText* label = NewLabel(parent, wxID_ANY, title);
    column->Add(label, 0, alignment | wxALL, 5);
    below = AddLine(column, parent);
    return label;
}

}  // namespace gui_frame_widgets
