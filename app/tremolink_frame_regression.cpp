// The regression panel: opening it, the regression data dialog and the
// calculation that shows the attenuation-law chart (view 600) and lists its
// printed pages. The law itself is fitted by the chart at every drawing.
#include "app/screen_layout.h"
#include "app/tremolink_frame.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/my_canvas.h"
#include "charts/regression_pages.h"
#include "dialogs/input_regression_data_dialog.h"
#include "recording/decimal_text.h"
#include "resources/program_icon.h"
#include "resources/xpm_picture.h"
#include "state/globals.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/cursor.h>
#include <wx/icon.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>

namespace {

// Exit and close, with their menu items; then also print and preview.
constexpr int kRegressionPanelButtons = BTN_EXIT | BTN_CLOSE;
// The assertions pin each mask to its bits, so a change to the button values shows up at compile
// time.
static_assert(kRegressionPanelButtons == 0x5, "regression panel tools");
constexpr int kRegressionChartButtons = kRegressionPanelButtons | BTN_PRINT | BTN_PREVIEW;
static_assert(kRegressionChartButtons == 0x65, "regression chart tools");
// This ratio is put into the α/β field, with one decimal, each time the panel opens.
constexpr float kStartRatio = -0.5f;
// An α/β whose magnitude is below this is refused, and a velocity below the next value is refused.
constexpr double kSmallestRatio = 0.01;
constexpr double kSmallestVelocity = 0.001;

void Warn(const wxString& text)
{
    // The warning has no parent window and only an OK button.
    wxMessageBox(text, Languages().GetString(kIdWarning), wxOK | wxICON_EXCLAMATION, nullptr);
}

}  // namespace

// Each time the panel opens, its labels are set again, the ratio is reset and Calc is disabled
// until the data dialog has run.
void TremolinkFrame::OnRegression(wxCommandEvent&)
{
    EnsureRegressionPanel();
    Enable_Buttons(kRegressionPanelButtons, true);

    Languages texts;
    m_labelRegressionTitle->SetLabel(texts.GetString(kIdRegressionTitle));
    m_labelAxisV->SetLabel(texts.GetString(kIdVertical));
    m_labelAxisL->SetLabel(texts.GetString(kIdLongitude));
    m_labelAxisT->SetLabel(texts.GetString(kIdTransverse));
    for (wxCheckBox* box : {m_checkCalcV, m_checkCalcL, m_checkCalcT})
        box->SetLabel(texts.GetString(kIdCalc));
    for (wxCheckBox* box : {m_checkShowV, m_checkShowL, m_checkShowT})
        box->SetLabel(texts.GetString(kIdShow));
    m_labelRangeTitle->SetLabel(texts.GetString(kIdRangeTitle));
    m_labelMinD->SetLabel(texts.GetString(kIdMinimumDistance));
    m_labelMaxD->SetLabel(texts.GetString(kIdMaximumDistance));
    m_checkForceAB->SetLabel(texts.GetString(kIdForceRatio));
    m_labelConfidence->SetLabel(texts.GetString(kIdConfidence));
    m_labelVelocity->SetLabel(texts.GetString(kIdVelocity));
    m_buttonLeyData->SetLabel(texts.GetString(kIdData));
    m_buttonLeyCalc->SetLabel(texts.GetString(kIdCalc));

    m_textAB->ChangeValue(DecimalText(kStartRatio, 1));
    m_buttonLeyCalc->Disable();
    ShowScreen(ScreenState::Regression);
    // The table is empty until the data dialog fills it.
    m_StartFFT = 0;
}

void TremolinkFrame::OnLeyDialogData(wxCommandEvent&)
{
    InputRegressionDataDialog dialog(this);
    dialog.SetIcon(IconFromXpm(Tremolink_xpm));
    dialog.CentreOnParent(wxBOTH);
    dialog.SetTitle(Languages().GetString(kIdRegressionTitle));
    dialog.ShowModal();
    // Calc becomes usable only when m_FileName is not empty once the dialog closes.
    m_buttonLeyCalc->Enable(!m_FileName.empty());
}

void TremolinkFrame::OnLeyCalc(wxCommandEvent&)
{
    // Read and checked before anything is stored, so that a refused input
    // never reaches a chart already shown.
    const float ratio = static_cast<float>(LeadingNumber(m_textAB->GetValue()));
    const float velocity = static_cast<float>(LeadingNumber(m_textVelocity->GetValue()));
    // The negated test also refuses NaN, because every comparison with NaN is false. For example,
    // 0.005 is refused and -0.5 is accepted; isfinite refuses infinities.
    if (!(std::fabs(ratio) >= kSmallestRatio) || !std::isfinite(ratio)) {
        Warn(wxString::FromUTF8("α/β!"));
        return;
    }
    // Zero, negative and NaN velocities fail the test.
    if (!(velocity >= kSmallestVelocity) || !std::isfinite(velocity)) {
        Warn(Languages().GetString(kIdVelocity));
        return;
    }

    // All panel values are stored together only after both checks have passed.
    m_Ley_Calc[AXIS_VERTICAL] = m_checkCalcV->GetValue();
    m_Ley_Calc[AXIS_LONGITUDINAL] = m_checkCalcL->GetValue();
    m_Ley_Calc[AXIS_TRANSVERSE] = m_checkCalcT->GetValue();
    m_Ley_Show[AXIS_VERTICAL] = m_checkShowV->GetValue();
    m_Ley_Show[AXIS_LONGITUDINAL] = m_checkShowL->GetValue();
    m_Ley_Show[AXIS_TRANSVERSE] = m_checkShowT->GetValue();
    m_Ley_IsABForced = m_checkForceAB->GetValue();
    m_Ley_MinD = static_cast<float>(m_spinMinD->GetValue());
    m_Ley_MaxD = static_cast<float>(m_spinMaxD->GetValue());
    m_Ley_Confidence = static_cast<float>(m_spinConfidence->GetValue());
    m_Ley_AB = ratio;
    m_Ley_Velocity = velocity;

    // An existing chart canvas is only repainted. Otherwise any other canvas is destroyed and a
    // new one is made with this window as its parent, and print and preview are turned on.
    if (m_CtrlCanvas != VIEW_ATTENUATION_LAW || canvas == nullptr) {
        DestroyCanvas();
        m_CtrlCanvas = VIEW_ATTENUATION_LAW;
        const wxRect area = GetCanvasArea();
        canvas = new MyCanvas(this, area.GetPosition(), area.GetSize());
        canvas->SetCursor(wxCursor(wxCURSOR_CROSS));
        canvas->OnZoomx1();
        canvas->Refresh(true);
        Enable_Buttons(kRegressionChartButtons, true);
    } else {
        canvas->Refresh(true);
    }
    // The page table is filled again at every calculation, after the canvas exists.
    FillRegressionPageTable();
}
