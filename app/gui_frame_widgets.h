// Small builders shared by the main window's panel sources: each creates a
// control with the style and name every control of its kind takes there.
#pragma once

#include <wx/string.h>

#include <initializer_list>

class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxFont;
class wxPanel;
class wxSizer;
class wxStaticLine;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

namespace gui_frame_widgets {

// Bold, at the size of the normal GUI font: the section titles.
wxFont TitleFont();
// 8 point: the regression panel's texts.
wxFont SmallFont();

// A panel of the frame: raised border, hidden until the logic class shows it.
wxPanel* NewHiddenPanel(wxWindow* frame);
// The filled panel takes the sizer, is laid out and fitted to it.
void FinishPanel(wxWindow* panel, wxSizer* sizer);

// disabledPicture null: no disabled picture.
wxBitmapButton* NewPictureButton(wxWindow* parent, int id, const char* const* picture,
                                 const char* const* disabledPicture);
// One picture button of a table: the member that keeps it, its id, its
// pictures and its tool tip (null: none).
struct PictureButtonRow {
    wxBitmapButton*& button;
    int id;
    const char* const* picture;
    const char* const* disabledPicture;
    const wxChar* toolTip;
};
// Creates the rows' buttons in table order, which is their tab order.
void NewPictureButtons(wxWindow* parent, std::initializer_list<PictureButtonRow> rows);
wxButton* NewButton(wxWindow* parent, int id, const wxString& caption);
wxCheckBox* NewCheckBox(wxWindow* parent, int id, const wxString& caption, bool ticked);
wxStaticText* NewLabel(wxWindow* parent, int id, const wxString& caption);
wxStaticLine* NewLine(wxWindow* parent);
wxTextCtrl* NewTextField(wxWindow* parent, int id, const wxString& value, int width);

// Buttons and check boxes: proportion 0, border 5 all round.
void AddControl(wxSizer* sizer, wxWindow* control);
void AddControls(wxSizer* sizer, std::initializer_list<wxWindow*> controls);
// A new line on parent, across the sizer's column with border 5 all round.
wxStaticLine* AddLine(wxSizer* sizer, wxWindow* parent);
// A panel's heading: the title between two such lines, each created in
// the order it stands. alignment places the title in the column.
wxStaticText* AddHeading(wxSizer* column, wxWindow* parent, const wxString& title, int alignment,
                         wxStaticLine*& above, wxStaticLine*& below);

}  // namespace gui_frame_widgets
