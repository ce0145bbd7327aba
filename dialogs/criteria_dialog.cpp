#include "dialogs/criteria_dialog.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/criteria_limits.h"
#include "charts/my_canvas.h"
#include "dialogs/least_size.h"
#include "dialogs/typed_number.h"
#include "state/globals.h"
#include "state/main_window_services.h"

#include <wx/cursor.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace {

constexpr int kTypeItems = 3;
constexpr int kClassItems = kSniBuildingClassCount;
// Exit, Close, Print and Print Preview, each tool with its menu item.
constexpr int kCalculatorButtons = BTN_EXIT | BTN_CLOSE | BTN_PRINT | BTN_PREVIEW;

// The menu offers only the calculator's criteria; any other code gets no
// title, the hidden structure types and the layout's whole frequency range.
const CalculatorCriterion kUnknownCriterion = {0, "", 1, 250};

const CalculatorCriterion& EntryOf(int code)
{
    const CalculatorCriterion* entry = FindCalculatorCriterion(code);
    return entry != nullptr ? *entry : kUnknownCriterion;
}

// A calculator criterion whose limits differ by structure type or building
// class.
bool HasStructureClasses(int code)
{
    const CriterionLimits* limits = FindCriterionLimits(code);
    return FindCalculatorCriterion(code) != nullptr && limits != nullptr &&
           limits->classCount > 0;
}

}  // namespace

CriteriaDialog::CriteriaDialog(wxWindow* parent)
    : CriteriaDialogFunc(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                         wxDEFAULT_DIALOG_STYLE)
{
    Languages texts;
    const int code = m_FilterFrequency;
    const CalculatorCriterion& entry = EntryOf(code);
    CriterionTitleText->SetLabel(wxString::FromUTF8(entry.name));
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
    FrequencySpin->SetRange(entry.lowestHz, entry.highestHz);

    StructureRadioBox->Fit();
    StructureRadioBox->Refresh();
    RefitDialog(*this);
    Refresh();
    StructureRadioBox->Show(HasStructureClasses(code));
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
