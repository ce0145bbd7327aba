// The time view as last drawn, kept in a bitmap so that moving the cursor
// or a mark repaints its strips by copying instead of drawing the whole view
// again. Kept until the view, the time window, the zoom, the shown curves,
// the size or the data change (any repaint of the whole canvas).
#pragma once

#include "state/types.h"

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

// What the kept picture was drawn from.
struct KeptViewKey {
    int view = 0;
    wxSize size;
    wxPoint origin;
    float scale = 0.0f;
    int showStart = 0;
    int showEnd = 0;
    int channels = 0;
    bool shown[kMaxChannels] = {};
    bool wave = false;
    bool math1 = false;
    bool math2 = false;
    bool math1Calc = false;
    bool mathScale = false;

    bool operator==(const KeptViewKey& other) const;
};

struct KeptView {
    wxBitmap bitmap;
    KeptViewKey key;
    bool valid = false;
};
