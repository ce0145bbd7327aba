// Every sheet is drawn on an A4 page in tenths of a millimetre, origin top
// left, y downwards; the canvas and the print job scale it from there.
#pragma once

constexpr int kPageWidth = 2100;
constexpr int kPageHeight = 2970;
