// The main window's stored position and client size, and what is done with
// values that cannot stand.
#pragma once

#include <wx/gdicmn.h>

#include <vector>

struct FrameGeometry {
    int x;
    int y;
    int width;    // client area
    int height;
};

inline bool operator==(const FrameGeometry& a, const FrameGeometry& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// One screen: all of it, and the part windows may cover (without panels).
struct DisplayArea {
    wxRect whole;
    wxRect client;
};

// First start: the top left corner of the screen, 1280 x 900.
constexpr FrameGeometry kDefaultFrameGeometry = {0, 0, 1280, 900};
// Client sizes outside these bounds are taken for damaged settings.
constexpr int kSmallestClientSide = 100;
constexpr int kLargestClientSide = 16384;

// The stored geometry where it can stand: a client size outside the bounds
// gives the default size, a top left corner on none of the screens gives
// the default position. The window, its client size grown by decoration
// (frame, bars), is then made to fit the client area of the screen its
// corner lies on and moved into it, so that its title bar can be reached.
// With no screen known the geometry is kept.
FrameGeometry UsableFrameGeometry(const FrameGeometry& stored, const std::vector<DisplayArea>& displays,
                                  const wxSize& decoration);
