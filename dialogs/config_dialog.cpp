/*
 * Fills the settings dialog from the configuration globals and writes them back on OK. Small
 * tables tie each control id to a text id or to a global: captions, report check boxes with their
 * bits, flag check boxes, lists whose item position is the stored code, and spin controls. The
 * constructor relabels and refits first, then loads values. OK reads every table back into the
 * globals, rebuilds the report mask from zero, and reapplies the language before closing.
 */
#include "dialogs/config_dialog.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "dialogs/control_by_id.h"
#include "dialogs/least_size.h"
#include "dialogs/typed_number.h"
#include "state/settings_globals.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Tab titles by page index; it needs an entry for every notebook page.
const int kTabTextIds[] = {kIdMain, kIdPrinter, kIdFont, kIdColors, kIdPreventionCriteria};

// A translated caption. heading marks it for horizontal centring within its parent after
// relabelling.
struct Caption {
    int windowId;
    int textId;
    bool heading;
};
const Caption kCaptions[] = {
    {ConfigDialogFunc::ID_LOCALE_HEADING, kIdLocale, true},
    {ConfigDialogFunc::ID_LANGUAGE_LABEL, kIdLanguage, false},
    {ConfigDialogFunc::ID_DATE_FORMAT_LABEL, kIdDateFormat, false},
    {ConfigDialogFunc::ID_COMPANY_HEADING, kIdYourCompany, true},
    {ConfigDialogFunc::ID_REPORTS_HEADING, kIdReportsToPrint, true},
    {ConfigDialogFunc::ID_PRINT_ADJUST_HEADING, kIdPrinterOptions, true},
    {ConfigDialogFunc::ID_PRINTER_SCALE_LABEL, kIdScale, false},
    {ConfigDialogFunc::ID_FONT_HEADING, kIdFont, true},
    {ConfigDialogFunc::ID_TEXT_SCALE_HEADING, kIdScale, true},
    {ConfigDialogFunc::ID_SCREEN_FONT_SCALE_LABEL, kIdScreenFontScale, false},
    {ConfigDialogFunc::ID_PRINTER_FONT_SCALE_LABEL, kIdPrinterFontScale, false},
    {ConfigDialogFunc::ID_COLORS_HEADING, kIdColors, true},
    {ConfigDialogFunc::ID_BACKGROUND_COLOR_LABEL, kIdBackground, false},
    {ConfigDialogFunc::ID_FRAMES_COLOR_LABEL, kIdFrames, false},
    {ConfigDialogFunc::ID_LINE1_COLOR_LABEL, kIdLineType1, false},
    {ConfigDialogFunc::ID_LINE2_COLOR_LABEL, kIdLineType2, false},
    {ConfigDialogFunc::ID_LINE3_COLOR_LABEL, kIdLineType3, false},
    {ConfigDialogFunc::ID_LINE4_COLOR_LABEL, kIdLineType4, false},
    {ConfigDialogFunc::ID_CRITERIA_HEADING, kIdPreventionCriteria, true},
    {ConfigDialogFunc::ID_CRITERIA_LABEL, kIdCriteriaToUse, false},
    {ConfigDialogFunc::ID_FREQUENCY_HEADING, kIdFrequency, true},
    {ConfigDialogFunc::ID_FREQUENCY_TYPE_LABEL, kIdFrequencyToUse, false},
    {ConfigDialogFunc::ID_FFT_RANGE_LABEL, kIdFrequencyRange, false},
    {ConfigDialogFunc::ID_FFT_AXIS_LABEL, kIdFFTXAxis, false},
    {ConfigDialogFunc::ID_TRANSFORM_HEADING, kIdWeightingCriteria, true},
    {ConfigDialogFunc::ID_TEXT_SUMMARY_CHECK, kIdTextSummarySheet, false},
    {ConfigDialogFunc::ID_GRAPHIC_SUMMARY_CHECK, kIdGraphicSummarySheet, false},
    {ConfigDialogFunc::ID_DETAIL_SHEET_CHECK, kIdDetailSheet, false},
    {ConfigDialogFunc::ID_FREQUENCY_SHEET_CHECK, kIdFrequencySheet, false},
    {ConfigDialogFunc::ID_SHOW_RECORDED_CHECK, kIdShowOriginalWave, false},
    {ConfigDialogFunc::ID_SHOW_CORRECTED_CHECK, kIdShowTransformedWave, false},
    {ConfigDialogFunc::ID_VECTOR_SUM_CHECK, kIdShowVectorSum, false},
};

// A report check box and the bit it stands for in m_Conf_PrintReports.
struct ReportBox {
    int windowId;
    int bit;
};
// In the order OK adds the bits.
const ReportBox kReportBoxes[] = {
    {ConfigDialogFunc::ID_GRAPHIC_SUMMARY_CHECK, REPORT_GRAPHIC_SUMMARY},
    {ConfigDialogFunc::ID_DETAIL_SHEET_CHECK, REPORT_DETAIL},
    {ConfigDialogFunc::ID_FREQUENCY_SHEET_CHECK, REPORT_FREQUENCY},
    {ConfigDialogFunc::ID_ACCELERATION_SHEET_CHECK, REPORT_ACCELERATION},
    {ConfigDialogFunc::ID_DISPLACEMENT_SHEET_CHECK, REPORT_DISPLACEMENT},
    {ConfigDialogFunc::ID_RMS_SHEET_CHECK, REPORT_RMS},
    {ConfigDialogFunc::ID_TEXT_SUMMARY_CHECK, REPORT_TEXT_SUMMARY},
};

// A check box tied directly to a bool global.
struct FlagBox {
    int windowId;
    bool* setting;
};
const FlagBox kFlagBoxes[] = {
    {ConfigDialogFunc::ID_SHOW_RECORDED_CHECK, &m_Conf_ShowRec},
    {ConfigDialogFunc::ID_SHOW_CORRECTED_CHECK, &m_Conf_ShowMath},
    {ConfigDialogFunc::ID_VECTOR_SUM_CHECK, &m_Conf_Show_VSum},
};

// A list setting: its item positions are its codes.
struct ListSetting {
    int windowId;
    int* setting;
    int fallback;   // shown when the stored code has no item
};
// Each list must already hold its items before its selection is set. Lists not filled in this file
// keep the items from the layout.
const ListSetting kListSettings[] = {
    {ConfigDialogFunc::ID_LANGUAGE_COMBO, &m_Conf_Lang, LANG_ENGLISH},
    {ConfigDialogFunc::ID_DATE_FORMAT_COMBO, &m_Conf_DateFormat, DATE_DD_MM_YY},
    {ConfigDialogFunc::ID_CRITERIA_COMBO, &m_Conf_Criteria, CRIT_NONE},
    {ConfigDialogFunc::ID_FREQUENCY_TYPE_COMBO, &m_Conf_TypeFreq, FREQ_ZERO_CROSSING},
    {ConfigDialogFunc::ID_FFT_RANGE_COMBO, &m_Conf_FreqRange, FFT_RANGE_256},
};

// A spin control tied to an int global. It is loaded as text and read back through SpinValue.
struct SpinSetting {
    int windowId;
    int* setting;
};
const SpinSetting kSpinSettings[] = {
    {ConfigDialogFunc::ID_OFFSET_X_SPIN, &m_Conf_OffsetX},
    {ConfigDialogFunc::ID_OFFSET_Y_SPIN, &m_Conf_OffsetY},
    {ConfigDialogFunc::ID_PRINTER_SCALE_SPIN, &m_Conf_ScalePrinter},
    {ConfigDialogFunc::ID_PRINTER_FONT_SCALE_SPIN, &m_Conf_FontScPrinter},
    {ConfigDialogFunc::ID_SCREEN_FONT_SCALE_SPIN, &m_Conf_FontScScreen},
};

// Appended after the "none" item. So item 0 is none and the k-th name sits at position k+1.
const char* const kCriterionNames[] = {
    "UNE 22-381", "DIN 4150", "DIN4150-Annex E - Zeile 1", "DIN4150-Annex E - Zeile 2",
    "DIN4150-Annex E - Zeile 3", "USBM", "NP 2074", "NBR 9653", "Fonction de Pondération",
    "BS 7385", "SNI 7571",
};
// Frequency type names come from five consecutive text ids starting at kIdZeroCrossing.
constexpr int kFrequencyTypes = 5;
// Positions of the two FFT axis items. The global keeps only whether the axis is linear.
constexpr int kAxisLogarithmic = 0;
constexpr int kAxisLineal = 1;

}  // namespace

ConfigDialog::ConfigDialog(wxWindow* parent)
    : ConfigDialogFunc(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                       wxDEFAULT_DIALOG_STYLE)
{
    LabelControls();
    LoadSettings();
}

ConfigDialog::~ConfigDialog() = default;

// Relabels in a fixed order: tab titles, then captions keeping their least size, then the notebook
// widened to its tab strip. Only then is the dialog refitted around the new sizes.
void ConfigDialog::LabelControls()
{
    Languages texts;
    for (size_t page = 0; page < ConfigNotebook->GetPageCount(); ++page)
        ConfigNotebook->SetPageText(page, texts.GetString(kTabTextIds[page]));
    // The layout leaves the last page selected; the dialog opens on the first.
    ConfigNotebook->SetSelection(0);
    for (const Caption& caption : kCaptions) {
        wxWindow* control = FindWindow(caption.windowId);
        RelabelKeepingLeastSize(*control, texts.GetString(caption.textId));
        if (caption.heading)
            control->CentreOnParent(wxHORIZONTAL);
    }
    // Every tab shows whole, without the notebook's scroll arrows.
    GrowFromLeastSize(*ConfigNotebook, wxSize(TabStripWidth(*ConfigNotebook), -1));
    RefitDialog(*this);
}

// Fills the lists before selecting in them, because a selection only counts when it is below the
// item count.
void ConfigDialog::LoadSettings()
{
    Languages texts;
    ShowFontSample();

    // A box is checked when its bit is set in the mask.
    for (const ReportBox& box : kReportBoxes)
        ControlById<wxCheckBox>(this, box.windowId)->SetValue((m_Conf_PrintReports & box.bit) != 0);
    for (const FlagBox& box : kFlagBoxes)
        ControlById<wxCheckBox>(this, box.windowId)->SetValue(*box.setting);

    // Language names come from LANG_COUNT consecutive text ids, so position k is language code k.
    for (int language = 0; language < LANG_COUNT; ++language)
        LanguageCombo->Append(texts.GetString(kIdFirstLanguageName + language));
    CriteriaCombo->Append(texts.GetString(kIdNone));
    for (const char* name : kCriterionNames)
        CriteriaCombo->Append(wxString::FromUTF8(name));
    for (int type = 0; type < kFrequencyTypes; ++type)
        FrequencyTypeCombo->Append(texts.GetString(kIdZeroCrossing + type));
    // A stored code outside the list shows the fallback instead. For example, a language code
    // equal to or above the item count selects LANG_ENGLISH.
    for (const ListSetting& list : kListSettings) {
        wxComboBox* combo = ControlById<wxComboBox>(this, list.windowId);
        const bool listed = *list.setting >= 0 && *list.setting < static_cast<int>(combo->GetCount());
        combo->SetSelection(listed ? *list.setting : list.fallback);
    }
    FftAxisCombo->Append(texts.GetString(kIdLogarithmic));
    FftAxisCombo->Append(texts.GetString(kIdLineal));
    FftAxisCombo->SetSelection(m_Conf_LinFreqAxis ? kAxisLineal : kAxisLogarithmic);

    // The length limit is for typing: a longer stored text is shown whole
    // (the field would otherwise come up empty and OK would store that).
    for (wxTextCtrl* field : {Company1Text, Company2Text}) {
        // Picks the global that belongs to this field.
        const wxString& stored = field == Company1Text ? m_Conf_Company1 : m_Conf_Company2;
        // SetMaxLength(0) removes the limit for this field.
        if (stored.length() > kCompanyFieldLength)
            field->SetMaxLength(0);
        field->ChangeValue(stored);
    }
    LogoPreview->SetBitmap(m_Conf_CompanyBmp);

    // The value is passed as text to the spin control.
    for (const SpinSetting& spin : kSpinSettings)
        ControlById<wxSpinCtrl>(this, spin.windowId)->SetValue(wxString::Format("%d", *spin.setting));
    // Colour buttons have ids two apart: index 0 is ID_BACKGROUND_COLOR_BUTTON and index 2 is that
    // id plus 4. kColourCount buttons are read this way.
    for (int index = 0; index < kColourCount; ++index)
        ControlById<wxButton>(this, ID_BACKGROUND_COLOR_BUTTON + 2 * index)
            ->SetBackgroundColour(m_Conf_Colors[index]);
}

// Reads the controls back in the same table order, then applies the language and closes the
// dialog.
void ConfigDialog::OnConfigDialogOK(wxCommandEvent&)
{
    for (const ListSetting& list : kListSettings) {
        const int position = ControlById<wxComboBox>(this, list.windowId)->GetSelection();
        // The lists always hold a selection; a missing one changes nothing.
        if (position != wxNOT_FOUND)
            *list.setting = position;
    }
    // Any selection other than the logarithmic item stores a linear axis, and that includes no
    // selection.
    m_Conf_LinFreqAxis = FftAxisCombo->GetSelection() != kAxisLogarithmic;

    m_Conf_Company1 = Company1Text->GetValue();
    m_Conf_Company2 = Company2Text->GetValue();

    // The mask is rebuilt from zero. Adding each bit works because every bit appears only once in
    // kReportBoxes.
    m_Conf_PrintReports = 0;
    for (const ReportBox& box : kReportBoxes)
        if (ControlById<wxCheckBox>(this, box.windowId)->GetValue())
            m_Conf_PrintReports += box.bit;
    for (const FlagBox& box : kFlagBoxes)
        *box.setting = ControlById<wxCheckBox>(this, box.windowId)->GetValue();

    for (const SpinSetting& spin : kSpinSettings)
        *spin.setting = SpinValue(*ControlById<wxSpinCtrl>(this, spin.windowId));
    for (int index = 0; index < kColourCount; ++index)
        m_Conf_Colors[index] =
            ControlById<wxButton>(this, ID_BACKGROUND_COLOR_BUTTON + 2 * index)->GetBackgroundColour();

    // Every time, also when the language did not change.
    Languages().ChangeLanguage(m_Conf_Lang);
    // Runs after the language change.
    Close(true);
}
