/*
 * Opens the preview at a fixed place and size, floating over its parent, and repaints the canvas
 * when the preview closes.
 */
#include "app/print_preview_frame.h"

#include "charts/my_canvas.h"
#include "state/globals.h"

namespace {

const wxPoint kPreviewPosition(100, 100);
const wxSize kPreviewSize(800, 600);

}  // namespace

PrintPreviewFrame::PrintPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent)
    : wxPreviewFrame(preview, parent, "Preview", kPreviewPosition, kPreviewSize,
                     wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame")
{
}

PrintPreviewFrame::~PrintPreviewFrame()
{
    // Nothing is repainted when there is no canvas or no view.
    if (canvas && m_CtrlCanvas != VIEW_NONE)
        canvas->Refresh();
}
