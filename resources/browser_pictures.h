// Written by tools/make_pictures.py: change the drawing there, not here.
// Record browser buttons, 48 x 48.
#pragma once

extern const char* const trash_empty48x48_xpm[];
extern const char* const copy48x48_xpm[];
extern const char* const move48x48_xpm[];
extern const char* const dialog_cancel48x48_xpm[];
extern const char* const view_filter48x48_xpm[];
