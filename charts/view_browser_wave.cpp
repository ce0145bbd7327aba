// Waveform of a browser row; not drawn yet.
#include "charts/graphs_functions.h"

#include <wx/dc.h>

void GraphsFunctions::ShowSummaryWave(wxDC&)
{
}
