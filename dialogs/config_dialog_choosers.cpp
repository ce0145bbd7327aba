// The configuration dialog's picture and colour buttons. Logo and font take
// effect at once and stay whether the dialog then ends with OK or Cancel;
// a colour only recolours its button until OK.
#include "dialogs/config_dialog.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "resources/company_logo.h"
#include "resources/pictures.h"
#include "resources/xpm_picture.h"
#include "state/settings_globals.h"

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/msgdlg.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

constexpr int kReportFontPoints = 12;

// Only the face counts: every text sets its own weight, style and size.
wxFont FaceOnly(wxFont font)
{
    font.SetWeight(wxFONTWEIGHT_NORMAL);
    font.SetStyle(wxFONTSTYLE_NORMAL);
    font.SetUnderlined(false);
    font.SetPointSize(kReportFontPoints);
    return font;
}

}  // namespace

void ConfigDialog::OnOpenLogo(wxCommandEvent&)
{
    wxFileDialog chooser(this, Languages().GetString(kIdSelectFile), wxEmptyString, wxEmptyString,
                         wxT("BMP files (*.bmp)|*.bmp"), wxFD_OPEN);
    if (chooser.ShowModal() != wxID_OK)
        return;
    // The chosen file itself: the folder the chooser shows is another one
    // when a full path was typed.
    const wxString path = chooser.GetPath();
    wxBitmap logo;
    if (!LoadCompanyLogo(path, logo)) {
        // The picture and path in use stay, so the sheets keep their logo.
        wxMessageBox(wxT("Bad file format"), wxT("ERROR"), wxOK);
        return;
    }
    m_Conf_CompanyBmp = logo;
    m_Conf_PathToLogo = path;
    LogoPreview->SetBitmap(m_Conf_CompanyBmp);
}

void ConfigDialog::OnDeleteLogo(wxCommandEvent&)
{
    m_Conf_CompanyBmp = BitmapFromXpm(BmpNull_xpm);
    LogoPreview->SetBitmap(m_Conf_CompanyBmp);
    m_Conf_PathToLogo.clear();
}

void ConfigDialog::OnSelectFont(wxCommandEvent&)
{
    wxFontData data;
    data.SetInitialFont(m_Conf_Font);
    wxFontDialog chooser(this, data);
    chooser.SetTitle(Languages().GetString(kIdFont));
    if (chooser.ShowModal() == wxID_OK)
        m_Conf_Font = chooser.GetFontData().GetChosenFont();
    m_Conf_Font = FaceOnly(m_Conf_Font);
    ShowFontSample();
}

void ConfigDialog::ShowFontSample()
{
    // Drawing a sheet leaves the report font at the size and weight it last
    // drew with; the sample must not take those (the layout has no room).
    FontSample->SetFont(FaceOnly(m_Conf_Font));
}

void ConfigDialog::OnButtonColor(wxCommandEvent& event)
{
    const int index = (event.GetId() - ID_BACKGROUND_COLOR_BUTTON) / 2;
    if (index < 0 || index >= kColourCount)
        return;
    // From the stored colour, not from one chosen earlier and not yet confirmed.
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(m_Conf_Colors[index]);
    wxColourDialog chooser(this, &data);
    chooser.SetTitle(Languages().GetString(kIdColors));
    if (chooser.ShowModal() != wxID_OK)
        return;
    wxWindow* button = FindWindow(event.GetId());
    button->SetBackgroundColour(chooser.GetColourData().GetColour());
    button->Refresh();
}
