// Prevention-criteria charts and calculator; not drawn yet.
#include "charts/graphs_functions.h"

#include <wx/dc.h>

void GraphsFunctions::PreventionCrit(int, int, int, int, int, float[7][3], int[7], int, wxDC&)
{
}

void GraphsFunctions::ShowPreventionCriteria(wxDC&)
{
}

void GraphsFunctions::PrintPreventionCriteria(wxDC&)
{
}
