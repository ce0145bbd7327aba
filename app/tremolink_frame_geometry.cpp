/*
 * Turns a stored window geometry into one that fits the known screens. A client size outside the
 * bounds becomes the default size. The display whose whole area holds the stored corner is looked
 * up; if none holds it, the default corner is used, or else the first display. FitSpan then clamps
 * each axis, so that the client side plus decoration fits the display's client area and the start
 * keeps the outer span inside it.
 */
#include "app/tremolink_frame_geometry.h"

#include <algorithm>

namespace {

bool UsableSide(int side)
{
    return side >= kSmallestClientSide && side <= kLargestClientSide;
}

// The display whose whole area holds the point, or -1.
int DisplayAt(const std::vector<DisplayArea>& displays, int x, int y)
{
    for (std::size_t i = 0; i < displays.size(); ++i)
        if (displays[i].whole.Contains(x, y))
            return static_cast<int>(i);
    return -1;
}

// The client side that lets side plus decoration fit into room, and the
// start that keeps the outer span within [first, first + room).
void FitSpan(int& start, int& side, int decoration, int first, int room)
{
    // With room 1000, decoration 20 and side 1280, the side becomes 980 and the outer span 1000,
    // so the start is pulled to first.
    side = std::max(1, std::min(side, room - decoration));
    const int outer = side + decoration;
    start = std::max(first, std::min(start, first + room - outer));
}

}  // namespace

FrameGeometry UsableFrameGeometry(const FrameGeometry& stored, const std::vector<DisplayArea>& displays,
                                  const wxSize& decoration)
{
    FrameGeometry usable = stored;
    if (!UsableSide(stored.width) || !UsableSide(stored.height)) {
        usable.width = kDefaultFrameGeometry.width;
        usable.height = kDefaultFrameGeometry.height;
    }
    if (displays.empty())
        return usable;
    int display = DisplayAt(displays, stored.x, stored.y);
    if (display < 0) {
        usable.x = kDefaultFrameGeometry.x;
        usable.y = kDefaultFrameGeometry.y;
        display = std::max(0, DisplayAt(displays, usable.x, usable.y));
    }
    const DisplayArea& screen = displays[static_cast<std::size_t>(display)];
    const wxRect area = screen.client.IsEmpty() ? screen.whole : screen.client;
    FitSpan(usable.x, usable.width, std::max(0, decoration.x), area.x, area.width);
    FitSpan(usable.y, usable.height, std::max(0, decoration.y), area.y, area.height);
    return usable;
}
