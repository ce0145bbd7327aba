// Responses of the three filters of the filter dialog (200 pixels wide).
#pragma once

extern const char* const LowPassFilter_xpm[];   // 200 x 123
extern const char* const HighPass_xpm[];        // 200 x 124
extern const char* const BandPass_xpm[];        // 200 x 123
