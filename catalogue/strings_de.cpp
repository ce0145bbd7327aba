// Texts of one language, by catalogue id.
#include "catalogue/languages.h"
#include "catalogue/text_table.h"

void Languages::SetStrings_de()
{
}
