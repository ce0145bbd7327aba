// Summary report page; not drawn yet.
#include "charts/graphs_functions.h"

#include <wx/dc.h>

void GraphsFunctions::ShowSummaryReport(wxDC&)
{
}
