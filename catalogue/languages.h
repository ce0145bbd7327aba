// Access to the text catalogue: every user-visible text by its id in the
// current language. Holds nothing; create one wherever a text is needed.
#pragma once

#include <wx/string.h>

class Languages {
public:
    // Text of an id in the current language. Id 0 is the edition's company
    // name, id 1 the product description (rebuilt on every call), 10000-10005
    // the language names; an id outside the table reads as an empty text.
    wxString GetString(int id);

    // Fills the table with one LanguageCode's texts; other codes change nothing.
    void ChangeLanguage(int code);

    void SetStrings_es();
    void SetStrings_en();
    void SetStrings_pt();
    void SetStrings_ru();
    void SetStrings_de();
    void SetStrings_fr();
};
