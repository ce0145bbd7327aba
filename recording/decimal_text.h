// Numbers as the program writes them: a decimal point and no grouping,
// whatever LC_NUMERIC the toolkit took from the environment.
#pragma once

#include <wx/string.h>

#include <initializer_list>

// The value with exactly `decimals` digits after the point, rounded as
// "%.Nf" rounds in the C locale; decimals below 0 count as 0.
wxString DecimalText(double value, int decimals);

// The number a typed text begins with, read with a decimal point whatever
// the locale: leading blanks, an optional sign, digits with an optional
// point and fraction and an optional exponent; the rest is ignored. A text
// that does not begin with a number reads as 0; one too large for a double
// reads as an infinity of its sign.
double LeadingNumber(const wxString& text);

// A catalogue text holding printf conversions ("%d", "%.2f") with each
// conversion replaced in turn by one of the texts given (already formatted
// with DecimalText); "%%" and a lone "%" give "%". Conversions beyond the
// texts are left out.
wxString FillFormat(const wxString& format, std::initializer_list<wxString> values);
