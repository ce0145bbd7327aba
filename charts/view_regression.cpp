// Attenuation-law charts; not drawn yet.
#include "charts/graphs_functions.h"

#include <wx/dc.h>

void GraphsFunctions::ShowRegressionScreen(wxDC&)
{
}

void GraphsFunctions::ShowRegressionPrinter(wxDC&)
{
}

void GraphsFunctions::DrawRegressionFrame(int, int, int, int, wxDC&)
{
}
