// Compiled-in pictures as XPM data (tools/make_*pictures.py write them).
#pragma once

// The picture of the empty canvas.
#include "resources/mouse_indicator.h"

// Edition logos: screen and printer versions.
extern const char* const Logo_xpm[];                // 240 x 63
extern const char* const LogoFondo_xpm[];           // 240 x 63
extern const char* const LogoPRDFondo_xpm[];        // 190 x 76
extern const char* const LogoPRD_xpm[];             // 190 x 76
extern const char* const LogoCalvenor_xpm[];        // 239 x 54
extern const char* const LogoCalvenorFondo_xpm[];   // 240 x 54

// Stands for "no company picture": 22 x 22, fully transparent.
extern const char* const BmpNull_xpm[];
