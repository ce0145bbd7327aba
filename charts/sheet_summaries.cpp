// Text and graphic summary sheets; not drawn yet.
#include "charts/graphs_functions.h"

#include <wx/dc.h>

void GraphsFunctions::ShowSummaryText(wxDC&)
{
}

void GraphsFunctions::ShowSummaryGraphic(wxDC&)
{
}
