// Long-term KBf and monitor summary sheets; not drawn yet.
#include "charts/graphs_functions.h"

#include <wx/dc.h>

void GraphsFunctions::ShowSummaryKBfLong(wxDC&)
{
}

void GraphsFunctions::ShowSummaryMonitor(wxDC&)
{
}
