#include "app/tremolink_frame_geometry.h"

namespace {

bool UsableSide(int side)
{
    return side >= kSmallestClientSide && side <= kLargestClientSide;
}

}  // namespace

FrameGeometry UsableFrameGeometry(const FrameGeometry& stored, const std::vector<wxRect>& screens)
{
    FrameGeometry usable = stored;
    if (!UsableSide(stored.width) || !UsableSide(stored.height)) {
        usable.width = kDefaultFrameGeometry.width;
        usable.height = kDefaultFrameGeometry.height;
    }
    bool onScreen = screens.empty();
    for (const wxRect& screen : screens)
        onScreen = onScreen || screen.Contains(stored.x, stored.y);
    if (!onScreen) {
        usable.x = kDefaultFrameGeometry.x;
        usable.y = kDefaultFrameGeometry.y;
    }
    return usable;
}
