// Colours of the settings, with what stands in for one that is not set.
#pragma once

#include <wx/colour.h>

// colour when it is set, otherwise fallback.
wxColour ColourOr(const wxColour& colour, const wxColour& fallback);
