// Detail and derived-signal sheets; not drawn yet.
#include "charts/graphs_functions.h"

#include <wx/dc.h>

void GraphsFunctions::ShowDetailedSheet(int, int, wxDC&)
{
}

void GraphsFunctions::ShowMathSheet(int, wxDC&)
{
}
