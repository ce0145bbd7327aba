// Every picture compiled into the program, by name: the decoder tests and
// benchmarks go through all of them.
#pragma once

#include "resources/about_pictures.h"
#include "resources/analysis_pictures.h"
#include "resources/browser_pictures.h"
#include "resources/dialog_pictures.h"
#include "resources/filter_pictures.h"
#include "resources/mouse_indicator.h"
#include "resources/pictures.h"
#include "resources/program_icon.h"
#include "resources/toolbar_pictures.h"

// Pairs each picture's identifier with its data, so tests can loop over every compiled picture and
// report each failure by name.
struct CompiledPicture {
    // Must be the identifier spelled exactly as in its header. The table test compares these
    // strings with the array names it finds by searching the resources headers.
    const char* name;
    // The picture's XPM rows. The first row is the header giving width, height, colour count and
    // characters per pixel; one row per colour follows, then one row per pixel line.
    const char* const* xpm;
};

// An inline variable, so every test file including this header shares one definition. The names
// listed here must equal the set of _xpm arrays declared in the resources headers. Declaring a
// picture there without an entry here, or listing one that no longer exists, fails the table test.
// A repeated entry is not caught, since both sides are compared as sets, but the decoder tests
// then check that picture twice.
inline const CompiledPicture kCompiledPictures[] = {
    {"FondoAbout_xpm", FondoAbout_xpm},
    {"FondoAboutPRD_xpm", FondoAboutPRD_xpm},
    {"Calvenor_Logo_xpm", Calvenor_Logo_xpm},
    {"zoom_original48x48_xpm", zoom_original48x48_xpm},
    {"zoom_original48x48_dis_xpm", zoom_original48x48_dis_xpm},
    {"zoom48x48_xpm", zoom48x48_xpm},
    {"zoom48x48_dis_xpm", zoom48x48_dis_xpm},
    {"zoom_out48x48_xpm", zoom_out48x48_xpm},
    {"zoom_out48x48_dis_xpm", zoom_out48x48_dis_xpm},
    {"zoom_in48x48_xpm", zoom_in48x48_xpm},
    {"zoom_in48x48_dis_xpm", zoom_in48x48_dis_xpm},
    {"go_first48x48_xpm", go_first48x48_xpm},
    {"go_first48x48_dis_xpm", go_first48x48_dis_xpm},
    {"go_previous48x48_xpm", go_previous48x48_xpm},
    {"go_previous48x48_dis_xpm", go_previous48x48_dis_xpm},
    {"go_next48x48_xpm", go_next48x48_xpm},
    {"go_next48x48_dis_xpm", go_next48x48_dis_xpm},
    {"go_last48x48_xpm", go_last48x48_xpm},
    {"go_last48x48_dis_xpm", go_last48x48_dis_xpm},
    {"txt32x32_xpm", txt32x32_xpm},
    {"txt32x32_dis_xpm", txt32x32_dis_xpm},
    {"Wave32x32_xpm", Wave32x32_xpm},
    {"Wave32x32_dis_xpm", Wave32x32_dis_xpm},
    {"Prevention32x32_xpm", Prevention32x32_xpm},
    {"Prevention32x32_dis_xpm", Prevention32x32_dis_xpm},
    {"Text32x32_xpm", Text32x32_xpm},
    {"Text32x32_dis_xpm", Text32x32_dis_xpm},
    {"FFT32x32_xpm", FFT32x32_xpm},
    {"FFT32x32_dis_xpm", FFT32x32_dis_xpm},
    {"view_refresh_xpm", view_refresh_xpm},
    {"view_refresh_dis_xpm", view_refresh_dis_xpm},
    {"view_filter32x32_xpm", view_filter32x32_xpm},
    {"view_filter32x32_dis_xpm", view_filter32x32_dis_xpm},
    {"Derivada32x32_xpm", Derivada32x32_xpm},
    {"Derivada32x32_dis_xpm", Derivada32x32_dis_xpm},
    {"Integral32x32_xpm", Integral32x32_xpm},
    {"Integral32x32_dis_xpm", Integral32x32_dis_xpm},
    {"RMS32x32_xpm", RMS32x32_xpm},
    {"RMS32x32_dis_xpm", RMS32x32_dis_xpm},
    {"WaveCriteria32x32_xpm", WaveCriteria32x32_xpm},
    {"trash_empty48x48_xpm", trash_empty48x48_xpm},
    {"copy48x48_xpm", copy48x48_xpm},
    {"move48x48_xpm", move48x48_xpm},
    {"dialog_cancel48x48_xpm", dialog_cancel48x48_xpm},
    {"view_filter48x48_xpm", view_filter48x48_xpm},
    {"document_open48x48_xpm", document_open48x48_xpm},
    {"fonts48x48_xpm", fonts48x48_xpm},
    {"LowPassFilter_xpm", LowPassFilter_xpm},
    {"HighPass_xpm", HighPass_xpm},
    {"BandPass_xpm", BandPass_xpm},
    {"MouseIndicator_xpm", MouseIndicator_xpm},
    {"Logo_xpm", Logo_xpm},
    {"LogoFondo_xpm", LogoFondo_xpm},
    {"LogoPRDFondo_xpm", LogoPRDFondo_xpm},
    {"LogoPRD_xpm", LogoPRD_xpm},
    {"LogoCalvenor_xpm", LogoCalvenor_xpm},
    {"LogoCalvenorFondo_xpm", LogoCalvenorFondo_xpm},
    {"BmpNull_xpm", BmpNull_xpm},
    {"Tremolink_xpm", Tremolink_xpm},
    {"tool_application_exit32x32_xpm", tool_application_exit32x32_xpm},
    {"document_open32x32_xpm", document_open32x32_xpm},
    {"document_close32x32_xpm", document_close32x32_xpm},
    {"Summary32x32_xpm", Summary32x32_xpm},
    {"Logger32x32_xpm", Logger32x32_xpm},
    {"print32x32_xpm", print32x32_xpm},
    {"print_preview32x32_xpm", print_preview32x32_xpm},
    {"arrow_left32x32_xpm", arrow_left32x32_xpm},
    {"arrow_right32x32_xpm", arrow_right32x32_xpm},
    {"configure32x32_xpm", configure32x32_xpm},
};

// The six edition logos, as start-up builds them.
inline const char* const* const kEditionLogos[] = {
    Logo_xpm, LogoFondo_xpm, LogoPRDFondo_xpm, LogoPRD_xpm, LogoCalvenor_xpm, LogoCalvenorFondo_xpm,
};
