#include "dialogs/least_size.h"

#include <wx/control.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/window.h>

#include <algorithm>

void GrowFromLeastSize(wxWindow& control, const wxSize& least)
{
    // A caption changed without a new layout leaves the old best size cached.
    control.InvalidateBestSize();
    const wxSize best = control.GetBestSize();
    // Before it is shown, GTK measures a caption in the normal font even
    // where the control has another (the bold headings): the caption's own
    // extent, with GTK's pixel of rounding, is the least it needs.
    const wxSize caption = control.GetTextExtent(wxControl::RemoveMnemonics(control.GetLabel())) + wxSize(1, 0);
    control.SetMinSize(wxSize(std::max({least.GetWidth(), best.GetWidth(), caption.GetWidth()}),
                              std::max({least.GetHeight(), best.GetHeight(), caption.GetHeight()})));
}

void RelabelKeepingLeastSize(wxWindow& control, const wxString& caption)
{
    const wxSize placeholder = control.GetSize();
    control.SetLabel(caption);
    GrowFromLeastSize(control, placeholder);
}

namespace {

// Windows whose size did not change get no new layout of their own: their
// controls would keep the sizes of their old captions (a notebook's pages).
void LayOutInside(wxWindow& window)
{
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (child->GetSizer() != nullptr)
            child->Layout();
        LayOutInside(*child);
    }
}

}  // namespace

void RefitDialog(wxDialog& dialog)
{
    if (dialog.GetSizer() == nullptr)
        return;
    dialog.Layout();
    dialog.GetSizer()->SetSizeHints(&dialog);
    dialog.Layout();
    LayOutInside(dialog);
}

int TabStripWidth(const wxNotebook& notebook)
{
    // GTK pads each caption and frames the strip; these allow for the
    // padding of the usual themes.
    constexpr int kTabPadding = 32;
    constexpr int kStripFrame = 16;
    int width = kStripFrame;
    for (size_t page = 0; page < notebook.GetPageCount(); ++page)
        width += notebook.GetTextExtent(notebook.GetPageText(page)).GetWidth() + kTabPadding;
    return width;
}
