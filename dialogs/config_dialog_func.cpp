#include "dialogs/config_dialog_func.h"

#include "dialogs/dialog_buttons.h"
#include "resources/browser_pictures.h"
#include "resources/dialog_pictures.h"
#include "resources/xpm_picture.h"

#include <wx/bitmap.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/font.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kCompanyFieldWidth = 200;
constexpr unsigned long kCompanyFieldLength = 25;
const wxSize kLogoPreviewSize(150, 120);
const wxSize kColourButtonSize(50, 30);

wxFlexGridSizer* Grid(int columns)
{
    wxFlexGridSizer* grid = new wxFlexGridSizer(0, columns, 0, 0);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    return grid;
}

void AddEmptyCell(wxSizer* sizer, int borderFlags = 0, int border = 0)
{
    sizer->Add(0, 0, 1, wxEXPAND | borderFlags, border);
}

wxStaticText* Label(wxWindow* page, int id, const wxString& caption)
{
    wxStaticText* text = new wxStaticText(page, id, caption);
    text->Wrap(-1);
    return text;
}

wxStaticText* Heading(wxWindow* page, int id, const wxString& caption)
{
    wxStaticText* text = Label(page, id, caption);
    text->SetFont(wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                         wxFONTWEIGHT_BOLD, false, wxEmptyString));
    return text;
}

wxStaticLine* Line(wxWindow* page, wxSizer* box, int border)
{
    wxStaticLine* line = new wxStaticLine(page, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxLI_HORIZONTAL);
    box->Add(line, 0, wxEXPAND | wxALL, border);
    return line;
}

// A group's top: line, bold heading, line.
wxStaticText* GroupTop(wxWindow* page, wxSizer* box, int firstBorder, int secondBorder, int id,
                       const wxString& caption, wxStaticLine*& first, wxStaticLine*& second)
{
    first = Line(page, box, firstBorder);
    wxStaticText* heading = Heading(page, id, caption);
    box->Add(heading, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    second = Line(page, box, secondBorder);
    return heading;
}

// The lists offer their items only: a typed text would give no setting.
wxComboBox* Combo(wxWindow* page, int id, const wxArrayString& items = wxArrayString())
{
    return new wxComboBox(page, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, items,
                          wxCB_READONLY);
}

wxSpinCtrl* Spin(wxWindow* page, int id, int lowest, int highest, int initial)
{
    return new wxSpinCtrl(page, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                          wxSP_ARROW_KEYS, lowest, highest, initial);
}

wxCheckBox* Check(wxWindow* page, int id, const wxString& caption, bool ticked)
{
    wxCheckBox* box = new wxCheckBox(page, id, caption);
    box->SetValue(ticked);
    return box;
}

wxBitmapButton* PictureButton(wxWindow* page, int id, const char* const* picture)
{
    return new wxBitmapButton(page, id, BitmapFromXpm(picture), wxDefaultPosition, wxDefaultSize,
                              wxBU_AUTODRAW);
}

wxPanel* NewPage(wxNotebook* notebook)
{
    return new wxPanel(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
}

void FinishPage(wxNotebook* notebook, wxPanel* page, wxSizer* box, const wxString& tab,
                bool selected)
{
    page->SetSizer(box);
    page->Layout();
    box->Fit(page);
    notebook->AddPage(page, tab, selected);
}

}  // namespace

ConfigDialogFunc::ConfigDialogFunc(wxWindow* parent, int id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxFlexGridSizer* mainGrid = Grid(1);

    wxBoxSizer* notebookBox = new wxBoxSizer(wxVERTICAL);
    ConfigNotebook = new wxNotebook(this, wxID_ANY);
    BuildGeneralPage();
    BuildPrinterPage();
    BuildTextPage();
    BuildColorsPage();
    BuildCriteriaPage();
    notebookBox->Add(ConfigNotebook, 1, wxEXPAND | wxALL, 5);
    mainGrid->Add(notebookBox, 1, wxEXPAND, 0);

    ButtonSizer = MakeOkCancelRow(this, OkButton, CancelButton);
    mainGrid->Add(ButtonSizer, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 20);

    SetSizer(mainGrid);
    Layout();
    mainGrid->Fit(this);

    WireButtons(true);
}

ConfigDialogFunc::~ConfigDialogFunc()
{
    WireButtons(false);
}

void ConfigDialogFunc::BuildGeneralPage()
{
    GeneralPage = NewPage(ConfigNotebook);
    wxWindow* page = GeneralPage;
    wxBoxSizer* box = new wxBoxSizer(wxVERTICAL);

    LocaleHeading = GroupTop(page, box, 5, 5, ID_LOCALE_HEADING, wxT("LOCALE"), LocaleLine1,
                             LocaleLine2);
    wxFlexGridSizer* locale = Grid(3);
    LanguageLabel = Label(page, ID_LANGUAGE_LABEL, wxT("#LANGUAGE#-------"));
    locale->Add(LanguageLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    AddEmptyCell(locale, wxLEFT | wxRIGHT, 10);
    LanguageCombo = Combo(page, ID_LANGUAGE_COMBO);
    locale->Add(LanguageCombo, 0, wxALL, 5);
    DateFormatLabel = Label(page, ID_DATE_FORMAT_LABEL, wxT("#DATE FORMAT#-------"));
    locale->Add(DateFormatLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    AddEmptyCell(locale, wxLEFT | wxRIGHT, 10);
    wxArrayString dateFormats;
    for (const char* format : {"dd-mm-yy", "yy-mm-dd", "mm-dd-yy"})
        dateFormats.Add(format);
    DateFormatCombo = Combo(page, ID_DATE_FORMAT_COMBO, dateFormats);
    locale->Add(DateFormatCombo, 0, wxALL, 5);
    box->Add(locale, 1, wxALIGN_CENTER_HORIZONTAL, 0);

    CompanyHeading = GroupTop(page, box, 5, 5, ID_COMPANY_HEADING, wxT("YOUR COMPANY"),
                              CompanyLine1, CompanyLine2);
    wxFlexGridSizer* company = Grid(3);
    wxBoxSizer* fields = new wxBoxSizer(wxVERTICAL);
    auto field = [page](int fieldId) {
        wxTextCtrl* text = new wxTextCtrl(page, fieldId, wxEmptyString, wxDefaultPosition,
                                          wxSize(kCompanyFieldWidth, -1));
        text->SetMaxLength(kCompanyFieldLength);
        return text;
    };
    AddEmptyCell(fields);
    Company1Text = field(ID_COMPANY1_TEXT);
    fields->Add(Company1Text, 0, wxALL, 5);
    AddEmptyCell(fields);
    Company2Text = field(ID_COMPANY2_TEXT);
    fields->Add(Company2Text, 0, wxALL, 5);
    for (int k = 0; k < 4; ++k)
        AddEmptyCell(fields);
    company->Add(fields, 1, wxEXPAND, 0);
    AddEmptyCell(company, wxLEFT | wxRIGHT, 10);

    wxFlexGridSizer* logo = Grid(2);
    wxBoxSizer* logoButtons = new wxBoxSizer(wxVERTICAL);
    LogoLabel = Heading(page, wxID_ANY, wxT("Logo:"));
    logoButtons->Add(LogoLabel, 0, wxALL, 5);
    LogoSizeLabel = Label(page, wxID_ANY, wxT(" (150x120p)"));
    logoButtons->Add(LogoSizeLabel, 0, wxALL, 5);
    OpenLogoButton = PictureButton(page, ID_OPEN_LOGO_BUTTON, document_open48x48_xpm);
    logoButtons->Add(OpenLogoButton, 0, wxALL, 5);
    DeleteLogoButton = PictureButton(page, ID_DELETE_LOGO_BUTTON, trash_empty48x48_xpm);
    logoButtons->Add(DeleteLogoButton, 0, wxALL, 5);
    logo->Add(logoButtons, 1, wxEXPAND, 0);
    LogoPreview = new wxStaticBitmap(page, ID_LOGO_PREVIEW, wxNullBitmap, wxDefaultPosition,
                                     kLogoPreviewSize, 0);
    logo->Add(LogoPreview, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    company->Add(logo, 0, wxEXPAND, 0);
    box->Add(company, 1, wxALIGN_CENTER_HORIZONTAL, 0);

    FinishPage(ConfigNotebook, GeneralPage, box, wxT("GENERAL"), false);
}

void ConfigDialogFunc::BuildPrinterPage()
{
    PrinterPage = NewPage(ConfigNotebook);
    wxWindow* page = PrinterPage;
    wxBoxSizer* box = new wxBoxSizer(wxVERTICAL);

    ReportsHeading = GroupTop(page, box, 10, 5, ID_REPORTS_HEADING, wxT("#REPORTS TO PRINT#"),
                              ReportsLine1, ReportsLine2);
    wxFlexGridSizer* reports = Grid(3);
    TextSummaryCheck = Check(page, ID_TEXT_SUMMARY_CHECK, wxT("Summary text report--------"), true);
    GraphicSummaryCheck =
        Check(page, ID_GRAPHIC_SUMMARY_CHECK, wxT("Summary report ------------------"), false);
    DetailSheetCheck = Check(page, ID_DETAIL_SHEET_CHECK, wxT("Detailed report---------------"), false);
    FrequencySheetCheck =
        Check(page, ID_FREQUENCY_SHEET_CHECK, wxT("Frequency report-----------------"), false);
    AccelerationSheetCheck = Check(page, ID_ACCELERATION_SHEET_CHECK, wxT("d(t)"), false);
    DisplacementSheetCheck = Check(page, ID_DISPLACEMENT_SHEET_CHECK, wxT("I(t)"), false);
    RmsSheetCheck = Check(page, ID_RMS_SHEET_CHECK, wxT("RMS"), false);
    wxCheckBox* const rows[][2] = {{TextSummaryCheck, GraphicSummaryCheck},
                                   {DetailSheetCheck, FrequencySheetCheck},
                                   {AccelerationSheetCheck, DisplacementSheetCheck}};
    for (wxCheckBox* const* row : rows) {
        reports->Add(row[0], 0, wxALL, 5);
        AddEmptyCell(reports, wxLEFT | wxRIGHT, 5);
        reports->Add(row[1], 0, wxALL, 5);
    }
    reports->Add(RmsSheetCheck, 0, wxALL, 5);
    AddEmptyCell(reports, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    box->Add(reports, 1, wxALIGN_CENTER_HORIZONTAL, 0);

    PrintAdjustHeading = GroupTop(page, box, 10, 10, ID_PRINT_ADJUST_HEADING,
                                  wxT("#PRINT ADJUSTMENT#"), PrintAdjustLine1, PrintAdjustLine2);
    wxFlexGridSizer* adjust = Grid(7);
    PrinterScaleLabel = Label(page, ID_PRINTER_SCALE_LABEL, wxT("#SCALE PRINTER#"));
    adjust->Add(PrinterScaleLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    PrinterScaleSpin = Spin(page, ID_PRINTER_SCALE_SPIN, 20, 120, 100);
    adjust->Add(PrinterScaleSpin, 0, wxALIGN_RIGHT | wxALL, 5);
    PrinterScaleUnit = Label(page, wxID_ANY, wxT("%"));
    adjust->Add(PrinterScaleUnit, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    for (int k = 0; k < 4; ++k)
        AddEmptyCell(adjust);
    OffsetXLabel = Label(page, ID_OFFSET_X_LABEL, wxT("Offset X"));
    adjust->Add(OffsetXLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    OffsetXSpin = Spin(page, ID_OFFSET_X_SPIN, -100, 100, 0);
    adjust->Add(OffsetXSpin, 0, wxALL, 5);
    OffsetXUnit = Label(page, wxID_ANY, wxT("mm"));
    adjust->Add(OffsetXUnit, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    AddEmptyCell(adjust, wxLEFT | wxRIGHT, 10);
    OffsetYLabel = Label(page, ID_OFFSET_Y_LABEL, wxT("Offset Y"));
    adjust->Add(OffsetYLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    OffsetYSpin = Spin(page, ID_OFFSET_Y_SPIN, -100, 100, 0);
    adjust->Add(OffsetYSpin, 0, wxALL, 5);
    OffsetYUnit = Label(page, wxID_ANY, wxT("mm"));
    adjust->Add(OffsetYUnit, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    box->Add(adjust, 1, wxEXPAND, 0);
    PrinterClosingLine = Line(page, box, 5);

    FinishPage(ConfigNotebook, PrinterPage, box, wxT("Printer"), false);
}

void ConfigDialogFunc::BuildTextPage()
{
    TextPage = NewPage(ConfigNotebook);
    wxWindow* page = TextPage;
    wxBoxSizer* box = new wxBoxSizer(wxVERTICAL);

    FontHeading = GroupTop(page, box, 5, 5, ID_FONT_HEADING, wxT("#FONT#"), FontLine1, FontLine2);
    wxBoxSizer* fontRow = new wxBoxSizer(wxHORIZONTAL);
    AddEmptyCell(fontRow);
    SelectFontButton = PictureButton(page, ID_SELECT_FONT_BUTTON, fonts48x48_xpm);
    fontRow->Add(SelectFontButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    FontSample = Label(page, ID_FONT_SAMPLE, wxT("ABCDEF ... abcdef ..."));
    fontRow->Add(FontSample, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    AddEmptyCell(fontRow);
    box->Add(fontRow, 1, wxEXPAND, 0);

    TextScaleHeading = GroupTop(page, box, 5, 5, ID_TEXT_SCALE_HEADING, wxT("#TEXT SCALE#"),
                                TextScaleLine1, TextScaleLine2);
    wxFlexGridSizer* scales = Grid(3);
    ScreenFontScaleLabel =
        Label(page, ID_SCREEN_FONT_SCALE_LABEL, wxT("#FONT SCALE IN SCREEN #"));
    scales->Add(ScreenFontScaleLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    ScreenFontScaleSpin = Spin(page, ID_SCREEN_FONT_SCALE_SPIN, 30, 150, 100);
    scales->Add(ScreenFontScaleSpin, 0, wxALIGN_RIGHT | wxALL, 5);
    ScreenFontScaleUnit = Label(page, wxID_ANY, wxT("%"));
    scales->Add(ScreenFontScaleUnit, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    PrinterFontScaleLabel =
        Label(page, ID_PRINTER_FONT_SCALE_LABEL, wxT("#FONT SCALE IN PRINTER#"));
    scales->Add(PrinterFontScaleLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    PrinterFontScaleSpin = Spin(page, ID_PRINTER_FONT_SCALE_SPIN, 30, 150, 100);
    scales->Add(PrinterFontScaleSpin, 0, wxALIGN_RIGHT | wxALL, 5);
    PrinterFontScaleUnit = Label(page, wxID_ANY, wxT("%"));
    scales->Add(PrinterFontScaleUnit, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    box->Add(scales, 1, wxALIGN_CENTER_HORIZONTAL | wxTOP, 20);
    TextClosingLine = Line(page, box, 5);

    FinishPage(ConfigNotebook, TextPage, box, wxT("TEXT"), false);
}

void ConfigDialogFunc::BuildColorsPage()
{
    ColorsPage = NewPage(ConfigNotebook);
    wxWindow* page = ColorsPage;
    wxBoxSizer* box = new wxBoxSizer(wxVERTICAL);

    ColorsHeading =
        GroupTop(page, box, 5, 5, ID_COLORS_HEADING, wxT("MyLabel"), ColorsLine1, ColorsLine2);
    wxFlexGridSizer* colours = Grid(2);
    struct ColourRow {
        wxButton** button;
        wxStaticText** label;
        int buttonId;
    };
    const ColourRow rows[] = {
        {&BackgroundColorButton, &BackgroundColorLabel, ID_BACKGROUND_COLOR_BUTTON},
        {&FramesColorButton, &FramesColorLabel, ID_FRAMES_COLOR_BUTTON},
        {&Line1ColorButton, &Line1ColorLabel, ID_LINE1_COLOR_BUTTON},
        {&Line2ColorButton, &Line2ColorLabel, ID_LINE2_COLOR_BUTTON},
        {&Line3ColorButton, &Line3ColorLabel, ID_LINE3_COLOR_BUTTON},
        {&Line4ColorButton, &Line4ColorLabel, ID_LINE4_COLOR_BUTTON},
    };
    for (const ColourRow& row : rows) {
        // Each label's id follows its button's.
        *row.button = new wxButton(page, row.buttonId, wxEmptyString, wxDefaultPosition,
                                   kColourButtonSize);
        colours->Add(*row.button, 0, wxALL, 5);
        *row.label = Label(page, row.buttonId + 1, wxT("MyLabel"));
        colours->Add(*row.label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }
    box->Add(colours, 1, wxALIGN_CENTER_HORIZONTAL, 0);

    FinishPage(ConfigNotebook, ColorsPage, box, wxT("COLORS"), false);
}

void ConfigDialogFunc::BuildCriteriaPage()
{
    CriteriaPage = NewPage(ConfigNotebook);
    wxWindow* page = CriteriaPage;
    wxBoxSizer* box = new wxBoxSizer(wxVERTICAL);

    CriteriaHeading = GroupTop(page, box, 10, 5, ID_CRITERIA_HEADING,
                               wxT("#PREVENTION CRITERIA#"), CriteriaLine1, CriteriaLine2);
    wxFlexGridSizer* criteria = Grid(2);
    AddEmptyCell(criteria, wxTOP | wxBOTTOM, 10);
    AddEmptyCell(criteria);
    CriteriaLabel = Label(page, ID_CRITERIA_LABEL, wxT("#PREVENTION CRITERIA TO USE#"));
    criteria->Add(CriteriaLabel, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    CriteriaCombo = Combo(page, ID_CRITERIA_COMBO);
    criteria->Add(CriteriaCombo, 0, wxALL, 5);
    AddEmptyCell(criteria);
    VectorSumCheck = Check(page, ID_VECTOR_SUM_CHECK, wxT("#VIEW VECTOR SUM#"), true);
    criteria->Add(VectorSumCheck, 0, wxALL, 5);
    box->Add(criteria, 1, wxALIGN_CENTER_HORIZONTAL, 0);

    FrequencyHeading = GroupTop(page, box, 10, 5, ID_FREQUENCY_HEADING,
                                wxT("#FREQUENCY TO USE#"), FrequencyLine1, FrequencyLine2);
    wxFlexGridSizer* frequency = Grid(2);
    AddEmptyCell(frequency, wxTOP | wxBOTTOM, 10);
    AddEmptyCell(frequency, wxTOP | wxBOTTOM, 5);
    FrequencyTypeLabel = Label(page, ID_FREQUENCY_TYPE_LABEL, wxT("#FREQUENCY TO USE#"));
    frequency->Add(FrequencyTypeLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    FrequencyTypeCombo = Combo(page, ID_FREQUENCY_TYPE_COMBO);
    frequency->Add(FrequencyTypeCombo, 0, wxALL, 5);
    FftRangeLabel = Label(page, ID_FFT_RANGE_LABEL, wxT("#FFT RANGE#"));
    frequency->Add(FftRangeLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxArrayString ranges;
    ranges.Add(wxT("0-256 Hz"));
    ranges.Add(wxT("0-512 Hz"));
    FftRangeCombo = Combo(page, ID_FFT_RANGE_COMBO, ranges);
    frequency->Add(FftRangeCombo, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    FftAxisLabel = Label(page, ID_FFT_AXIS_LABEL, wxT("#FFT/LINLOG#"));
    frequency->Add(FftAxisLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    FftAxisCombo = Combo(page, ID_FFT_AXIS_COMBO);
    frequency->Add(FftAxisCombo, 0, wxALL, 5);
    box->Add(frequency, 1, wxALIGN_CENTER_HORIZONTAL, 0);

    TransformHeading = GroupTop(page, box, 10, 5, ID_TRANSFORM_HEADING,
                                wxT("#PREVENTION WITH TRANSFORM#"), TransformLine1, TransformLine2);
    wxFlexGridSizer* transform = Grid(1);
    AddEmptyCell(transform, wxTOP | wxBOTTOM, 5);
    ShowRecordedCheck = Check(page, ID_SHOW_RECORDED_CHECK,
                              wxT("#SHOW RECORDED WAVE--------------------------"), false);
    transform->Add(ShowRecordedCheck, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    ShowCorrectedCheck = Check(page, ID_SHOW_CORRECTED_CHECK,
                               wxT("#SHOW CORRECTED WAVE#----------------------"), true);
    transform->Add(ShowCorrectedCheck, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    box->Add(transform, 1, wxALIGN_CENTER_HORIZONTAL, 0);

    FinishPage(ConfigNotebook, CriteriaPage, box, wxT("PREVENTION CRITERIA"), true);
}

void ConfigDialogFunc::WireButtons(bool connect)
{
    struct Connection {
        wxButton* button;
        wxObjectEventFunction handler;
    };
    const wxObjectEventFunction colour = wxCommandEventHandler(ConfigDialogFunc::OnButtonColor);
    const Connection connections[] = {
        {OpenLogoButton, wxCommandEventHandler(ConfigDialogFunc::OnOpenLogo)},
        {DeleteLogoButton, wxCommandEventHandler(ConfigDialogFunc::OnDeleteLogo)},
        {SelectFontButton, wxCommandEventHandler(ConfigDialogFunc::OnSelectFont)},
        {BackgroundColorButton, colour},
        {FramesColorButton, colour},
        {Line1ColorButton, colour},
        {Line2ColorButton, colour},
        {Line3ColorButton, colour},
        {Line4ColorButton, colour},
        {CancelButton, wxCommandEventHandler(ConfigDialogFunc::OnCancel)},
        {OkButton, wxCommandEventHandler(ConfigDialogFunc::OnConfigDialogOK)},
    };
    for (const Connection& c : connections) {
        if (connect) {
            c.button->Connect(wxEVT_COMMAND_BUTTON_CLICKED, c.handler, nullptr, this);
        } else {
            const bool found = c.button->Disconnect(wxEVT_COMMAND_BUTTON_CLICKED, c.handler,
                                                    nullptr, this);
            wxASSERT_MSG(found, wxT("configuration dialog connection missing at destruction"));
            wxUnusedVar(found);
        }
    }
}

void ConfigDialogFunc::OnOpenLogo(wxCommandEvent& event) { event.Skip(); }
void ConfigDialogFunc::OnDeleteLogo(wxCommandEvent& event) { event.Skip(); }
void ConfigDialogFunc::OnSelectFont(wxCommandEvent& event) { event.Skip(); }
void ConfigDialogFunc::OnButtonColor(wxCommandEvent& event) { event.Skip(); }
void ConfigDialogFunc::OnCancel(wxCommandEvent& event) { event.Skip(); }
void ConfigDialogFunc::OnConfigDialogOK(wxCommandEvent& event) { event.Skip(); }
