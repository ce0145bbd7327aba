// Capitals for headings in every language of the catalogue.
#pragma once

#include <wx/string.h>

// The text in capitals by Unicode's case rules, whatever the process locale:
// accented Latin and Cyrillic letters too ("spéciales" gives "SPÉCIALES",
// "Данные" "ДАННЫЕ"), and the German sharp s becomes "SS".
wxString UpperCase(const wxString& text);

// What UpperCase falls back on where the system has no UTF-8 ctype: the
// letters of the Latin-1 and Cyrillic blocks and "œ", which cover the
// catalogue's languages.
wxString UpperCaseByBlocks(const wxString& text);
