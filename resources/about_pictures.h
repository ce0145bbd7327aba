// Written by tools/make_dialog_pictures.py: change the drawing there, not here.
// The about box's pictures, one per edition.
#pragma once

extern const char* const FondoAbout_xpm[];   // 400 x 195
extern const char* const FondoAboutPRD_xpm[];   // 400 x 160
extern const char* const Calvenor_Logo_xpm[];   // 212 x 90
