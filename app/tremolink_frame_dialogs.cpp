// The commands that open a dialog: the dialog does the work in its own OK
// handler; the command only owns it for the length of its modal loop.
#include "app/tremolink_frame.h"

#include "app/screen_layout.h"
#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "dialogs/about_dialog.h"
#include "dialogs/config_dialog.h"
#include "dialogs/connexion_dialog.h"
#include "dialogs/criteria_dialog.h"
#include "resources/program_icon.h"
#include "resources/xpm_picture.h"
#include "state/view_globals.h"

#include <wx/icon.h>

namespace {

struct CriterionItem {
    int menuId;
    int criterion;
};
// The criteria submenu and the criterion code each item hands the dialog.
const CriterionItem kCriterionItems[] = {
    {GUIFrame::ID_MENU_CRITERIA_DIN, CRIT_DIN_4150},
    {GUIFrame::ID_MENU_CRITERIA_UNE, CRIT_UNE_22381},
    {GUIFrame::ID_MENU_CRITERIA_USBM, CRIT_USBM},
    {GUIFrame::ID_MENU_CRITERIA_NBR, CRIT_NBR_9653},
    {GUIFrame::ID_MENU_CRITERIA_SNI, CRIT_SNI_7571},
};

// Icon, centring and title are the same for every dialog; the modal result
// is not looked at.
template <class Dialog>
void RunDialog(wxWindow* parent, int titleId)
{
    Dialog dialog(parent);
    dialog.SetIcon(IconFromXpm(Tremolink_xpm));
    dialog.CentreOnParent(wxBOTH);
    dialog.SetTitle(Languages().GetString(titleId));
    dialog.ShowModal();
}

}  // namespace

void TremolinkFrame::OnConnexionDialog(wxCommandEvent&)
{
    RunDialog<ConnexionDialog>(this, kIdConnect);
}

void TremolinkFrame::OnConfigDialog(wxCommandEvent&)
{
    RunDialog<ConfigDialog>(this, kIdConfiguration);
}

void TremolinkFrame::OnAbout(wxCommandEvent&)
{
    RunDialog<AboutDialog>(this, kIdAbout);
}

bool TremolinkFrame::OpenCriteriaDialog(int menuId)
{
    for (const CriterionItem& item : kCriterionItems) {
        if (item.menuId == menuId) {
            m_FilterFrequency = item.criterion;
            RunDialog<CriteriaDialog>(this, kIdPreventionCriteria);
            // The dialog's OK put the calculator over the whole client area;
            // the window keeps it there when its size changes.
            if (m_CtrlCanvas == VIEW_CRITERIA_CALCULATOR)
                ShowScreen(ScreenState::Calculator);
            return true;
        }
    }
    return false;
}
