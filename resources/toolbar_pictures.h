// Written by tools/make_pictures.py: change the drawing there, not here.
// Tool bar pictures of the main window, 32 x 32.
#pragma once

extern const char* const tool_application_exit32x32_xpm[];
extern const char* const document_open32x32_xpm[];
extern const char* const document_close32x32_xpm[];
extern const char* const Summary32x32_xpm[];
extern const char* const Logger32x32_xpm[];
extern const char* const print32x32_xpm[];
extern const char* const print_preview32x32_xpm[];
extern const char* const arrow_left32x32_xpm[];
extern const char* const arrow_right32x32_xpm[];
extern const char* const configure32x32_xpm[];
