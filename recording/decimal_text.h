// Numbers as the program writes them: a decimal point and no grouping,
// whatever LC_NUMERIC the toolkit took from the environment.
#pragma once

#include <wx/string.h>

// The value with exactly `decimals` digits after the point, rounded as
// "%.Nf" rounds in the C locale; decimals below 0 count as 0.
wxString DecimalText(double value, int decimals);
