// Pictures from the XPM data compiled into the program.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>

// The same image as wxImage(xpm), decoded straight into the image's buffer
// when the data has the form our picture tools write ("w h ncolours cpp"
// with cpp 1 or 2, colours "<key> c #RRGGBB" or "<key> c None"); anything
// else goes to the toolkit's decoder. "None" pixels get a mask colour that
// no other colour of the picture uses. Invalid for null or damaged data.
wxImage ImageFromXpm(const char* const* xpm);

// wxBitmap(xpm) and wxIcon(xpm) through ImageFromXpm.
wxBitmap BitmapFromXpm(const char* const* xpm);
wxIcon IconFromXpm(const char* const* xpm);
