// Time views; not drawn yet.
#include "charts/graphs_functions.h"

#include <wx/dc.h>

void GraphsFunctions::ShowAnalisys(wxDC&)
{
}

void GraphsFunctions::ShowKBfLong(wxDC&)
{
}
