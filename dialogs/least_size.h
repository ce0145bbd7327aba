// Sizes that the layout gives as a least: a control keeps them and grows to
// what its caption or its parts need, in whatever language and theme.
#pragma once

#include <wx/gdicmn.h>

class wxDialog;
class wxNotebook;
class wxWindow;

// The control's least size becomes least, or its best size where that is
// larger (a -1 side of least counts as 0).
void GrowFromLeastSize(wxWindow& control, const wxSize& least);
// A new caption for a control laid out from a placeholder: the placeholder's
// size stays the least, and the caption gets the room it needs.
void RelabelKeepingLeastSize(wxWindow& control, const wxString& caption);
// Lays the dialog out again and fits it to its controls as they now are.
void RefitDialog(wxDialog& dialog);
// The width a notebook needs to show all its tabs side by side.
int TabStripWidth(const wxNotebook& notebook);
