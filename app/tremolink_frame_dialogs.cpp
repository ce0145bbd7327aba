// The commands that open a dialog: the dialog does the work in its own OK
// handler; the command only owns it for the length of its modal loop.
#include "app/tremolink_frame.h"

#include "catalogue/languages.h"
#include "dialogs/about_dialog.h"
#include "dialogs/connexion_dialog.h"
#include "resources/program_icon.h"

#include <wx/icon.h>

namespace {

constexpr int kConnexionTitleId = 58;
constexpr int kAboutTitleId = 64;

// Icon, centring and title are the same for every dialog; the modal result
// is not looked at.
template <class Dialog>
void RunDialog(wxWindow* parent, int titleId)
{
    Dialog dialog(parent);
    dialog.SetIcon(wxIcon(Tremolink_xpm));
    dialog.CentreOnParent(wxBOTH);
    dialog.SetTitle(Languages().GetString(titleId));
    dialog.ShowModal();
}

}  // namespace

void TremolinkFrame::OnConnexionDialog(wxCommandEvent&)
{
    RunDialog<ConnexionDialog>(this, kConnexionTitleId);
}

void TremolinkFrame::OnAbout(wxCommandEvent&)
{
    RunDialog<AboutDialog>(this, kAboutTitleId);
}
