#include "dialogs/criteria_dialog.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/criteria_limits.h"
#include "charts/my_canvas.h"
#include "dialogs/least_size.h"
#include "dialogs/typed_number.h"
#include "recording/state/globals.h"
#include "recording/state/main_window_services.h"

#include <wx/cursor.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace {

constexpr int kTypeItems = 3;
constexpr int kClassItems = kSniBuildingClassCount;
// Exit, Close, Print and Print Preview, each tool with its menu item.
constexpr int kCalculatorButtons = BTN_EXIT | BTN_CLOSE | BTN_PRINT | BTN_PREVIEW;

struct CriterionEntry {
    int code;
    const char* title;
    bool structures;
    int lowest;
    int highest;
};

const CriterionEntry kCriteria[] = {
    {CRIT_UNE_22381, "UNE 22-381/93", true, 2, 200},
    {CRIT_DIN_4150, "DIN 4150", true, 1, 120},
    {CRIT_USBM, "USBM RI8507", false, 1, 100},
    {CRIT_NBR_9653, "NBR 9653", false, 4, 200},
    {CRIT_SNI_7571, "SNI 7571", true, 1, 100},
};
// The menu offers only the five above; any other code gets no title, the
// hidden structure types and the layout's whole frequency range.
const CriterionEntry kUnknownCriterion = {0, "", false, 1, 250};

const CriterionEntry& EntryOf(int code)
{
    for (const CriterionEntry& entry : kCriteria)
        if (entry.code == code)
            return entry;
    return kUnknownCriterion;
}

}  // namespace

CriteriaDialog::CriteriaDialog(wxWindow* parent)
    : CriteriaDialogFunc(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                         wxDEFAULT_DIALOG_STYLE)
{
    Languages texts;
    const int code = m_FilterFrequency;
    const CriterionEntry& entry = EntryOf(code);
    CriterionTitleText->SetLabel(wxString::FromUTF8(entry.title));
    StructureRadioBox->SetLabel(texts.GetString(kIdStructureType));
    if (code == CRIT_SNI_7571) {
        for (int item = 0; item < kClassItems; ++item) {
            StructureRadioBox->Show(item, true);
            StructureRadioBox->SetString(item, kSniBuildingClasses[item]);
        }
    } else {
        for (int item = kTypeItems; item < kClassItems; ++item)
            StructureRadioBox->Show(item, false);
        for (int item = 0; item < kTypeItems; ++item)
            StructureRadioBox->SetString(item,
                                         texts.GetString(kIdTypeNumber) << (item + 1));
    }
    FrequencyLabel->SetLabel(texts.GetString(kIdFrequency));
    FrequencySpin->SetRange(entry.lowest, entry.highest);

    StructureRadioBox->Fit();
    StructureRadioBox->Refresh();
    RefitDialog(*this);
    Refresh();
    StructureRadioBox->Show(entry.structures);
    // A hidden radio box takes no room: Fit alone would keep the size it
    // measured with the box shown.
    RefitDialog(*this);
}

CriteriaDialog::~CriteriaDialog() = default;

void CriteriaDialog::OnCriteriaDialogOK(wxCommandEvent&)
{
    m_TypeFilter = StructureRadioBox->GetSelection() + 1;
    m_StartFFT = SpinValue(*FrequencySpin);
    // The zoom fit below picks the sheet's branch by the view code.
    m_CtrlCanvas = VIEW_CRITERIA_CALCULATOR;

    // No panel is shown while the criteria menu is offered: the free area is
    // the whole client area.
    const wxRect area = m_app->GetCanvasArea();
    canvas = new MyCanvas(m_app->GetCanvasParent(), area.GetPosition(), area.GetSize());
    canvas->SetCursor(wxCursor(wxCURSOR_CROSS));
    canvas->OnZoomx1();
    canvas->Refresh(true);

    m_app->Enable_Buttons(kCalculatorButtons, true);
    // Printing now gives exactly the calculator sheet.
    m_PrinterPageCanvas[1] = PrintPageEntry{VIEW_CRITERIA_CALCULATOR, 0};
    m_PrinterNumPages = 1;
    Close(true);
}
