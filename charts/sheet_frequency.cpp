// Frequency sheet; not drawn yet.
#include "charts/graphs_functions.h"

#include <wx/dc.h>

void GraphsFunctions::ShowFrequencySheet(wxDC&)
{
}
