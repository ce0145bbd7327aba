// A dialog's control found by its window id among the dialog's descendants,
// as the logic classes reach the controls their layouts made.
#pragma once

#include <wx/window.h>

template <class Control>
Control* ControlById(wxWindow* dialog, int id)
{
    return static_cast<Control*>(dialog->FindWindow(id));
}
