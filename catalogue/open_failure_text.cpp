/*
 * Joins the catalogue's error text, a colon and the file name.
 */
#include "catalogue/open_failure_text.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"

wxString OpenFailureText(const wxString& name)
{
    return Languages().GetString(kIdError) + ": " + name;
}
