// Small builders shared by the main window's panel sources: each creates a
// control with the style and name every control of its kind takes there.
#pragma once

#include <wx/string.h>

class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxFlexGridSizer;
class wxFont;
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

// disabledPicture null: no disabled picture.
wxBitmapButton* NewPictureButton(wxWindow* parent, int id, const char* const* picture,
                                 const char* const* disabledPicture);
wxButton* NewButton(wxWindow* parent, int id, const wxString& caption);
wxCheckBox* NewCheckBox(wxWindow* parent, int id, const wxString& caption, bool ticked);
wxStaticText* NewLabel(wxWindow* parent, int id, const wxString& caption);
wxStaticLine* NewLine(wxWindow* parent);
wxTextCtrl* NewTextField(wxWindow* parent, int id, const wxString& value, int width);

// No gaps, flexible both ways; rows 0 lets the items and the column count
// decide the rows.
wxFlexGridSizer* NewFlexGrid(int rows, int columns);
// Buttons and check boxes: proportion 0, border 5 all round.
void AddControl(wxSizer* sizer, wxWindow* control);

}  // namespace gui_frame_widgets
