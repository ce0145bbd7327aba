/*
 * Creates the standard OK and Cancel buttons on the dialog, hands them back through the reference
 * arguments and returns their arranged row.
 */
#include "dialogs/dialog_buttons.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

wxStdDialogButtonSizer* MakeOkCancelRow(wxDialog* dialog, wxButton*& ok, wxButton*& cancel)
{
    wxStdDialogButtonSizer* row = new wxStdDialogButtonSizer();
    ok = new wxButton(dialog, wxID_OK);
    row->AddButton(ok);
    cancel = new wxButton(dialog, wxID_CANCEL);
    row->AddButton(cancel);
    row->Realize();
    return row;
}
