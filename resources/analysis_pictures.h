// Written by tools/make_pictures.py: change the drawing there, not here.
// Analysis panel buttons: zoom and navigation 48 x 48, functions 32 x 32;
// each _dis twin is the picture of the disabled button.
#pragma once

// Each name is an array of XPM strings in the form BitmapFromXpm and ImageFromXpm take: the header
// line, then one line per colour, then one string per pixel row.
extern const char* const zoom_original48x48_xpm[];
extern const char* const zoom_original48x48_dis_xpm[];
extern const char* const zoom48x48_xpm[];
extern const char* const zoom48x48_dis_xpm[];
extern const char* const zoom_out48x48_xpm[];
extern const char* const zoom_out48x48_dis_xpm[];
extern const char* const zoom_in48x48_xpm[];
extern const char* const zoom_in48x48_dis_xpm[];
// These declarations give the arrays no bound, so sizeof cannot be applied to them here, and their
// row count comes only from the header line inside the data.
extern const char* const go_first48x48_xpm[];
extern const char* const go_first48x48_dis_xpm[];
extern const char* const go_previous48x48_xpm[];
extern const char* const go_previous48x48_dis_xpm[];
extern const char* const go_next48x48_xpm[];
extern const char* const go_next48x48_dis_xpm[];
extern const char* const go_last48x48_xpm[];
extern const char* const go_last48x48_dis_xpm[];
// The pairs keep the same order as above, enabled picture first, so each name with _dis appended
// directly follows its enabled one.
extern const char* const txt32x32_xpm[];
extern const char* const txt32x32_dis_xpm[];
extern const char* const Wave32x32_xpm[];
extern const char* const Wave32x32_dis_xpm[];
extern const char* const Prevention32x32_xpm[];
extern const char* const Prevention32x32_dis_xpm[];
extern const char* const Text32x32_xpm[];
extern const char* const Text32x32_dis_xpm[];
extern const char* const FFT32x32_xpm[];
extern const char* const FFT32x32_dis_xpm[];
extern const char* const view_refresh_xpm[];
extern const char* const view_refresh_dis_xpm[];
extern const char* const view_filter32x32_xpm[];
extern const char* const view_filter32x32_dis_xpm[];
extern const char* const Derivada32x32_xpm[];
extern const char* const Derivada32x32_dis_xpm[];
extern const char* const Integral32x32_xpm[];
extern const char* const Integral32x32_dis_xpm[];
extern const char* const RMS32x32_xpm[];
extern const char* const RMS32x32_dis_xpm[];
// The last declaration has no _dis twin among these names.
extern const char* const WaveCriteria32x32_xpm[];
