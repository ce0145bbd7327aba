// Written by tools/make_dialog_pictures.py: change the drawing there, not here.
// Configuration dialog buttons: open logo 48 x 48, font 64 x 64.
#pragma once

extern const char* const document_open48x48_xpm[];
extern const char* const fonts48x48_xpm[];
