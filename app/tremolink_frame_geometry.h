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

// First start: the top left corner of the screen, 1280 x 900.
constexpr FrameGeometry kDefaultFrameGeometry = {0, 0, 1280, 900};
// Client sizes outside these bounds are taken for damaged settings.
constexpr int kSmallestClientSide = 100;
constexpr int kLargestClientSide = 16384;

// The stored geometry where it can stand: a client size outside the bounds
// gives the default size, a top left corner on none of the screens gives
// the default position. With no screen known the position is kept.
FrameGeometry UsableFrameGeometry(const FrameGeometry& stored, const std::vector<wxRect>& screens);
