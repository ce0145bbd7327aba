#include "dialogs/filter_dialog.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "dialogs/least_size.h"
#include "state/globals.h"

#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace {

bool Chosen(wxWindow* dialog, int id)
{
    auto* radio = static_cast<wxRadioButton*>(dialog->FindWindow(id));
    return radio != nullptr && radio->GetValue();
}

}  // namespace

FilterDialog::FilterDialog(wxWindow* parent)
    : FilterDialogFunc(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                       wxDEFAULT_DIALOG_STYLE)
{
    Languages texts;
    RelabelKeepingLeastSize(*FindWindow(ID_FILTERS_HEADING), texts.GetString(kIdFilters));
    RelabelKeepingLeastSize(*FindWindow(ID_CUT_OFF_HEADING), texts.GetString(kIdCutOff));
    RelabelKeepingLeastSize(*FindWindow(ID_HIGH_PASS), texts.GetString(kIdHighPass));
    RelabelKeepingLeastSize(*FindWindow(ID_LOW_PASS), texts.GetString(kIdLowPass));
    RelabelKeepingLeastSize(*FindWindow(ID_BAND_PASS), texts.GetString(kIdBandPass));
    RefitDialog(*this);
    // GTK always has one button of a radio group chosen: a hidden member of
    // the group holds the choice until the user makes one, so that OK
    // without a choice applies nothing.
    auto* none = new wxRadioButton(this, wxID_ANY, wxEmptyString);
    none->Hide();
    none->SetValue(true);
    Bind(wxEVT_CLOSE_WINDOW, &FilterDialog::OnCloseBox, this);
}

FilterDialog::~FilterDialog()
{
    Unbind(wxEVT_CLOSE_WINDOW, &FilterDialog::OnCloseBox, this);
}

void FilterDialog::OnFilterDialogOK(wxCommandEvent&)
{
    // OK with no type chosen applies nothing, whatever m_TypeFilter held.
    m_TypeFilter = FILTER_NONE;
    if (Chosen(this, ID_HIGH_PASS))
        m_TypeFilter = FILTER_HIGH_PASS;
    if (Chosen(this, ID_LOW_PASS))
        m_TypeFilter = FILTER_LOW_PASS;
    if (Chosen(this, ID_BAND_PASS))
        m_TypeFilter = FILTER_BAND_PASS;
    m_FilterFrequency = static_cast<wxSpinCtrl*>(FindWindow(ID_CUT_OFF))->GetValue();
    m_confirmed = true;
    End(wxID_OK);
}

void FilterDialog::OnFilterDialogCancel(wxCommandEvent&)
{
    m_TypeFilter = FILTER_NONE;
    End(wxID_CANCEL);
}

void FilterDialog::End(int code)
{
    // Not through a close request: the toolkit answers one by clicking
    // Cancel, which would undo an OK.
    if (IsModal())
        EndModal(code);
    else
        Hide();
}

void FilterDialog::OnCloseBox(wxCloseEvent& event)
{
    // The close box counts as Cancel.
    if (!m_confirmed)
        m_TypeFilter = FILTER_NONE;
    event.Skip();
}
