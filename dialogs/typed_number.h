// Numbers typed by the user, read the way the dialogs read them: a leading
// decimal integer, whatever follows it ignored.
#pragma once

#include <wx/string.h>

class wxSpinCtrl;

// Leading white space, one optional sign, then decimal digits up to the
// first other character (never octal or hexadecimal). Numbers beyond a
// 32-bit int give its nearest limit. False, with 0, when no digit stands
// there (empty, blank, a lone sign, letters).
bool ReadLeadingNumber(const wxString& text, int& value);
// The same number, 0 when there is none.
int LeadingInteger(const wxString& text);

// What a spin control holds as typed: its text by the rule above, the
// range's lower end when the text holds no number, and brought into the
// control's range. The toolkit would keep its previous value instead.
int SpinValue(const wxSpinCtrl& spin);
