// Written by tools/make_pictures.py: change the drawing there, not here.
// The program's icon, 32 x 32.
#pragma once

extern const char* const Tremolink_xpm[];
