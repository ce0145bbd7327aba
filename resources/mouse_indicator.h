// The picture of the empty canvas (record browser), 198 x 135, as XPM data.
#pragma once

extern const char* const MouseIndicator_xpm[];
