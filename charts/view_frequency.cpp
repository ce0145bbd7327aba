// Frequency analysis view; not drawn yet.
#include "charts/graphs_functions.h"

#include <wx/dc.h>

void GraphsFunctions::ShowAnalisysFFT(wxDC&)
{
}
