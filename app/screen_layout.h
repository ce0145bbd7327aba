// The screens the main window can show. Each screen has its own panels and
// its own place for the canvas; TremolinkFrame::ShowScreen places them, both
// when a command enters a screen and when the window changes size.
#pragma once

enum class ScreenState {
    Start,        // no panel, no canvas
    Record,       // analysis panel on the left, information grid under the canvas
    Browser,      // browser panel across the top, canvas under it
    Regression,   // regression panel on the left, canvas beside it
    Calculator,   // canvas over the whole client area
    Logger,       // logger panel over the whole client area, no canvas
};
