// The toolkit's standard OK/Cancel row with its stock captions, in the
// platform's order, as every dialog of the program has it.
#pragma once

class wxButton;
class wxDialog;
class wxStdDialogButtonSizer;

wxStdDialogButtonSizer* MakeOkCancelRow(wxDialog* dialog, wxButton*& ok, wxButton*& cancel);
