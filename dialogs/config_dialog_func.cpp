/*
 * Builds the configuration dialog's layout. The constructor makes a notebook and fills five panels
 * through AddPage, each of which calls one Build...Page member; that member creates the page's
 * controls with placeholder captions and stores them in the protected pointers. The constructor
 * then adds the OK/Cancel row and connects the buttons. The helpers in the anonymous namespace
 * each create one kind of control or one row of grid cells. The handlers defined here only skip
 * the event; the subclass's overrides run instead, because the connections name virtual members.
 */
#include "dialogs/config_dialog_func.h"

#include "dialogs/dialog_buttons.h"
#include "dialogs/event_connections.h"
#include "dialogs/flex_grid.h"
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

#include <tuple>

namespace {

// Width in pixels of each company field; how many characters it accepts is set separately by
// kCompanyFieldLength.
constexpr int kCompanyFieldWidth = 200;
// The same 150 by 120 that the logo size caption states; giving the preview this size reserves its
// room before any picture is set.
const wxSize kLogoPreviewSize(150, 120);
// Each colour button is a caption-less swatch of this size; its background, not its text, shows
// the colour.
const wxSize kColourButtonSize(50, 30);

// A spacer with no size of its own: it takes room only from its borders. For example, wxLEFT |
// wxRIGHT with border 10 gives a cell 20 pixels wide. In a box sizer, its proportion 1 makes it
// share the spare length equally with the other spacers.
void AddEmptyCell(wxSizer* sizer, int borderFlags = 0, int border = 0)
{
    sizer->Add(0, 0, 1, wxEXPAND | borderFlags, border);
}

// A width of -1 to Wrap keeps the caption on one line, however long the text later set on it
// becomes.
wxStaticText* Label(wxWindow* page, int id, const wxString& caption)
{
    wxStaticText* text = new wxStaticText(page, id, caption);
    text->Wrap(-1);
    return text;
}

// Bold at the toolkit's normal point size, so a heading differs from an ordinary label by weight
// only.
wxStaticText* Heading(wxWindow* page, int id, const wxString& caption)
{
    wxStaticText* text = Label(page, id, caption);
    text->SetFont(wxFont(wxNORMAL_FONT->GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                         wxFONTWEIGHT_BOLD, false, wxEmptyString));
    return text;
}

// The line spans the column of box; border gives the gap above and below as well as at the sides.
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
    // first and second are reference out-parameters, so the caller's member pointers to both lines
    // are set here.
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

// wxSpinCtrl keeps its value within lowest..highest; initial is the value shown before any other
// is set.
wxSpinCtrl* Spin(wxWindow* page, int id, int lowest, int highest, int initial)
{
    return new wxSpinCtrl(page, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                          wxSP_ARROW_KEYS, lowest, highest, initial);
}

// A number setting: its caption, its field and its unit.
struct NumberRow {
    int labelId;
    const wxChar* caption;
    int spinId;
    int lowest;
    int highest;
    int initial;
    const wxChar* unit;
    // Sizer flags for the spin cell alone, wxALIGN_RIGHT or 0; the caption and unit cells are
    // always centred vertically.
    int spinAlignment;
};

// The row's three cells, in the order they take in grid.
std::tuple<wxStaticText*, wxSpinCtrl*, wxStaticText*> AddNumberRow(wxWindow* page, wxSizer* grid,
                                                                   const NumberRow& row)
{
    // Each call adds exactly three cells, so in a three-column grid every setting gets a row of
    // its own.
    wxStaticText* label = Label(page, row.labelId, row.caption);
    grid->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxSpinCtrl* spin = Spin(page, row.spinId, row.lowest, row.highest, row.initial);
    grid->Add(spin, 0, row.spinAlignment | wxALL, 5);
    // The unit gets wxID_ANY, so it can be reached only through the pointer returned here.
    wxStaticText* unit = Label(page, wxID_ANY, row.unit);
    grid->Add(unit, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    return {label, spin, unit};
}

// A list setting: its caption and its list, with an empty cell gap wide
// between them where gap is not 0.
struct ComboRow {
    int labelId;
    const wxChar* caption;
    int comboId;
    wxArrayString items;
    int comboAlignment;
    int labelAlignment;
    // Left and right border of the spacer. A gap of 10 yields a 20-pixel middle cell and a
    // three-cell row; a gap of 0 keeps the row at two cells.
    int gap;
};

// The caption first, then the list: their creation order is their tab order.
std::tuple<wxStaticText*, wxComboBox*> AddComboRow(wxWindow* page, wxSizer* grid,
                                                   const ComboRow& row)
{
    wxStaticText* label = Label(page, row.labelId, row.caption);
    grid->Add(label, 0, row.labelAlignment | wxALL, 5);
    // With a gap the row takes three cells, without one it takes two. The grid's column count must
    // match: the locale grid has three columns, the criteria grids two.
    if (row.gap != 0)
        AddEmptyCell(grid, wxLEFT | wxRIGHT, row.gap);
    wxComboBox* combo = Combo(page, row.comboId, row.items);
    grid->Add(combo, 0, row.comboAlignment | wxALL, 5);
    return {label, combo};
}

// ticked is only the starting state that the box shows.
wxCheckBox* Check(wxWindow* page, int id, const wxString& caption, bool ticked)
{
    wxCheckBox* box = new wxCheckBox(page, id, caption);
    box->SetValue(ticked);
    return box;
}

// wxBU_AUTODRAW has the toolkit draw the button's border around the picture.
wxBitmapButton* PictureButton(wxWindow* page, int id, const char* const* picture)
{
    return new wxBitmapButton(page, id, BitmapFromXpm(picture), wxDefaultPosition, wxDefaultSize,
                              wxBU_AUTODRAW);
}

}  // namespace

// Two cells go into a one-column grid: the notebook first, then the OK/Cancel row beneath it.
ConfigDialogFunc::ConfigDialogFunc(wxWindow* parent, int id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    // Both hints are defaults, so no minimum or maximum size is set; Fit below sizes the dialog to
    // its contents.
    SetSizeHints(wxDefaultSize, wxDefaultSize);
    wxFlexGridSizer* mainGrid = NewFlexGrid(0, 1);

    wxBoxSizer* notebookBox = new wxBoxSizer(wxVERTICAL);
    ConfigNotebook = new wxNotebook(this, wxID_ANY);
    // Tabs appear in call order. Only the last call passes true, so the prevention criteria page
    // is the one showing when the dialog opens.
    GeneralPage = AddPage(&ConfigDialogFunc::BuildGeneralPage, wxT("GENERAL"), false);
    PrinterPage = AddPage(&ConfigDialogFunc::BuildPrinterPage, wxT("Printer"), false);
    TextPage = AddPage(&ConfigDialogFunc::BuildTextPage, wxT("TEXT"), false);
    ColorsPage = AddPage(&ConfigDialogFunc::BuildColorsPage, wxT("COLORS"), false);
    CriteriaPage = AddPage(&ConfigDialogFunc::BuildCriteriaPage, wxT("PREVENTION CRITERIA"), true);
    notebookBox->Add(ConfigNotebook, 1, wxEXPAND | wxALL, 5);
    mainGrid->Add(notebookBox, 1, wxEXPAND, 0);

    // ConnectButtons also reads OkButton and CancelButton, so this row must be built before that
    // call.
    ButtonSizer = MakeOkCancelRow(this, OkButton, CancelButton);
    mainGrid->Add(ButtonSizer, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 20);

    SetSizer(mainGrid);
    Layout();
    // Fit makes the dialog exactly as large as the grid asks for; the notebook's share of that
    // comes from its largest page.
    mainGrid->Fit(this);

    // Comes last because it connects every button pointer set above; calling it earlier would pass
    // pointers that are not yet set.
    ConnectButtons();
}

void ConfigDialogFunc::BuildGeneralPage(wxWindow* page, wxSizer* box)
{
    LocaleHeading = GroupTop(page, box, 5, 5, ID_LOCALE_HEADING, wxT("LOCALE"), LocaleLine1,
                             LocaleLine2);
    wxFlexGridSizer* locale = NewFlexGrid(0, 3);
    // The language list gets no items here. The gap of 10 supplies the locale grid's middle cell,
    // so each row reads caption, spacer, list.
    std::tie(LanguageLabel, LanguageCombo) =
        AddComboRow(page, locale, {ID_LANGUAGE_LABEL, wxT("#LANGUAGE#-------"), ID_LANGUAGE_COMBO,
                                   {}, 0, wxALIGN_CENTER_VERTICAL, 10});
    // Three fixed formats, listed in the order they are added here.
    wxArrayString dateFormats;
    for (const char* format : {"dd-mm-yy", "yy-mm-dd", "mm-dd-yy"})
        dateFormats.Add(format);
    std::tie(DateFormatLabel, DateFormatCombo) =
        AddComboRow(page, locale, {ID_DATE_FORMAT_LABEL, wxT("#DATE FORMAT#-------"),
                                   ID_DATE_FORMAT_COMBO, dateFormats, 0, wxALIGN_CENTER_VERTICAL,
                                   10});
    box->Add(locale, 1, wxALIGN_CENTER_HORIZONTAL, 0);

    CompanyHeading = GroupTop(page, box, 5, 5, ID_COMPANY_HEADING, wxT("YOUR COMPANY"),
                              CompanyLine1, CompanyLine2);
    wxFlexGridSizer* company = NewFlexGrid(0, 3);
    wxBoxSizer* fields = new wxBoxSizer(wxVERTICAL);
    // Each field has a fixed width, and typing stops at kCompanyFieldLength characters.
    auto field = [page](int fieldId) {
        wxTextCtrl* text = new wxTextCtrl(page, fieldId, wxEmptyString, wxDefaultPosition,
                                          wxSize(kCompanyFieldWidth, -1));
        text->SetMaxLength(kCompanyFieldLength);
        return text;
    };
    // Six proportion-1 spacers share the box's spare height equally: one above each field and four
    // below. For example, 60 spare pixels put 10 above the first field, 10 between the fields and
    // 40 under the second.
    AddEmptyCell(fields);
    Company1Text = field(ID_COMPANY1_TEXT);
    fields->Add(Company1Text, 0, wxALL, 5);
    AddEmptyCell(fields);
    Company2Text = field(ID_COMPANY2_TEXT);
    fields->Add(Company2Text, 0, wxALL, 5);
    for (int k = 0; k < 4; ++k)
        AddEmptyCell(fields);
    company->Add(fields, 1, wxEXPAND, 0);
    // The company grid's middle cell; together with the fields and the logo group it makes the
    // three cells of the row.
    AddEmptyCell(company, wxLEFT | wxRIGHT, 10);

    wxFlexGridSizer* logo = NewFlexGrid(0, 2);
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
    // Starts with no picture; the logo handlers later give it one through SetBitmap.
    LogoPreview = new wxStaticBitmap(page, ID_LOGO_PREVIEW, wxNullBitmap, wxDefaultPosition,
                                     kLogoPreviewSize, 0);
    logo->Add(LogoPreview, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    company->Add(logo, 0, wxEXPAND, 0);
    box->Add(company, 1, wxALIGN_CENTER_HORIZONTAL, 0);
}

void ConfigDialogFunc::BuildPrinterPage(wxWindow* page, wxSizer* box)
{
    ReportsHeading = GroupTop(page, box, 10, 5, ID_REPORTS_HEADING, wxT("#REPORTS TO PRINT#"),
                              ReportsLine1, ReportsLine2);
    wxFlexGridSizer* reports = NewFlexGrid(0, 3);
    TextSummaryCheck = Check(page, ID_TEXT_SUMMARY_CHECK, wxT("Summary text report--------"), true);
    GraphicSummaryCheck =
        Check(page, ID_GRAPHIC_SUMMARY_CHECK, wxT("Summary report ------------------"), false);
    DetailSheetCheck = Check(page, ID_DETAIL_SHEET_CHECK, wxT("Detailed report---------------"), false);
    FrequencySheetCheck =
        Check(page, ID_FREQUENCY_SHEET_CHECK, wxT("Frequency report-----------------"), false);
    AccelerationSheetCheck = Check(page, ID_ACCELERATION_SHEET_CHECK, wxT("d(t)"), false);
    DisplacementSheetCheck = Check(page, ID_DISPLACEMENT_SHEET_CHECK, wxT("I(t)"), false);
    RmsSheetCheck = Check(page, ID_RMS_SHEET_CHECK, wxT("RMS"), false);
    // Pairs in reading order. Each pair becomes left check, spacer, right check, filling the
    // grid's three columns; RMS has no partner and is added after the loop.
    wxCheckBox* const rows[][2] = {{TextSummaryCheck, GraphicSummaryCheck},
                                   {DetailSheetCheck, FrequencySheetCheck},
                                   {AccelerationSheetCheck, DisplacementSheetCheck}};
    for (wxCheckBox* const* row : rows) {
        reports->Add(row[0], 0, wxALL, 5);
        AddEmptyCell(reports, wxLEFT | wxRIGHT, 5);
        reports->Add(row[1], 0, wxALL, 5);
    }
    // RMS takes the first cell of the last row and the spacer the second; nothing is added for the
    // third.
    reports->Add(RmsSheetCheck, 0, wxALL, 5);
    AddEmptyCell(reports, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    box->Add(reports, 1, wxALIGN_CENTER_HORIZONTAL, 0);

    PrintAdjustHeading = GroupTop(page, box, 10, 10, ID_PRINT_ADJUST_HEADING,
                                  wxT("#PRINT ADJUSTMENT#"), PrintAdjustLine1, PrintAdjustLine2);
    wxFlexGridSizer* adjust = NewFlexGrid(0, 7);
    std::tie(PrinterScaleLabel, PrinterScaleSpin, PrinterScaleUnit) =
        AddNumberRow(page, adjust, {ID_PRINTER_SCALE_LABEL, wxT("#SCALE PRINTER#"),
                                    ID_PRINTER_SCALE_SPIN, 20, 120, 100, wxT("%"), wxALIGN_RIGHT});
    // The scale row's three cells plus these four empty ones make seven, the count passed to
    // NewFlexGrid, so the offsets start a row of their own.
    for (int k = 0; k < 4; ++k)
        AddEmptyCell(adjust);
    std::tie(OffsetXLabel, OffsetXSpin, OffsetXUnit) =
        AddNumberRow(page, adjust, {ID_OFFSET_X_LABEL, wxT("Offset X"), ID_OFFSET_X_SPIN, -100,
                                    100, 0, wxT("mm"), 0});
    // A 20-pixel spacer between X and Y that completes the second row: 3 + 1 + 3 = 7 cells.
    AddEmptyCell(adjust, wxLEFT | wxRIGHT, 10);
    std::tie(OffsetYLabel, OffsetYSpin, OffsetYUnit) =
        AddNumberRow(page, adjust, {ID_OFFSET_Y_LABEL, wxT("Offset Y"), ID_OFFSET_Y_SPIN, -100,
                                    100, 0, wxT("mm"), 0});
    box->Add(adjust, 1, wxEXPAND, 0);
    PrinterClosingLine = Line(page, box, 5);
}

void ConfigDialogFunc::BuildTextPage(wxWindow* page, wxSizer* box)
{
    FontHeading = GroupTop(page, box, 5, 5, ID_FONT_HEADING, wxT("#FONT#"), FontLine1, FontLine2);
    wxBoxSizer* fontRow = new wxBoxSizer(wxHORIZONTAL);
    // Paired with the spacer after the sample: the two share the row's spare width equally and so
    // centre the button and the sample.
    AddEmptyCell(fontRow);
    SelectFontButton = PictureButton(page, ID_SELECT_FONT_BUTTON, fonts48x48_xpm);
    fontRow->Add(SelectFontButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Placeholder text; ConfigDialog's ShowFontSample changes only this label's font, never its
    // text.
    FontSample = Label(page, ID_FONT_SAMPLE, wxT("ABCDEF ... abcdef ..."));
    fontRow->Add(FontSample, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    AddEmptyCell(fontRow);
    box->Add(fontRow, 1, wxEXPAND, 0);

    TextScaleHeading = GroupTop(page, box, 5, 5, ID_TEXT_SCALE_HEADING, wxT("#TEXT SCALE#"),
                                TextScaleLine1, TextScaleLine2);
    // Three columns, so each scale gets one row of caption, spin and %.
    wxFlexGridSizer* scales = NewFlexGrid(0, 3);
    std::tie(ScreenFontScaleLabel, ScreenFontScaleSpin, ScreenFontScaleUnit) =
        AddNumberRow(page, scales,
                     {ID_SCREEN_FONT_SCALE_LABEL, wxT("#FONT SCALE IN SCREEN #"),
                      ID_SCREEN_FONT_SCALE_SPIN, 30, 150, 100, wxT("%"), wxALIGN_RIGHT});
    std::tie(PrinterFontScaleLabel, PrinterFontScaleSpin, PrinterFontScaleUnit) =
        AddNumberRow(page, scales,
                     {ID_PRINTER_FONT_SCALE_LABEL, wxT("#FONT SCALE IN PRINTER#"),
                      ID_PRINTER_FONT_SCALE_SPIN, 30, 150, 100, wxT("%"), wxALIGN_RIGHT});
    box->Add(scales, 1, wxALIGN_CENTER_HORIZONTAL | wxTOP, 20);
    TextClosingLine = Line(page, box, 5);
}

void ConfigDialogFunc::BuildColorsPage(wxWindow* page, wxSizer* box)
{
    ColorsHeading =
        GroupTop(page, box, 5, 5, ID_COLORS_HEADING, wxT("MyLabel"), ColorsLine1, ColorsLine2);
    wxFlexGridSizer* colours = NewFlexGrid(0, 2);
    // Holds the addresses of the member pointers, so one loop both creates each control and stores
    // it in its field.
    struct ColourRow {
        wxButton** button;
        wxStaticText** label;
        int buttonId;
    };
    // Rows follow the id order, background first. Each row adds a button then its label, which
    // fills the two columns of the colours grid.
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
}

void ConfigDialogFunc::BuildCriteriaPage(wxWindow* page, wxSizer* box)
{
    CriteriaHeading = GroupTop(page, box, 10, 5, ID_CRITERIA_HEADING,
                               wxT("#PREVENTION CRITERIA#"), CriteriaLine1, CriteriaLine2);
    wxFlexGridSizer* criteria = NewFlexGrid(0, 2);
    // Two columns: two spacers form the first row, caption and list the second, and a spacer then
    // the check the third, which puts the check under the list.
    AddEmptyCell(criteria, wxTOP | wxBOTTOM, 10);
    AddEmptyCell(criteria);
    std::tie(CriteriaLabel, CriteriaCombo) =
        AddComboRow(page, criteria,
                    {ID_CRITERIA_LABEL, wxT("#PREVENTION CRITERIA TO USE#"), ID_CRITERIA_COMBO, {},
                     0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, 0});
    AddEmptyCell(criteria);
    VectorSumCheck = Check(page, ID_VECTOR_SUM_CHECK, wxT("#VIEW VECTOR SUM#"), true);
    criteria->Add(VectorSumCheck, 0, wxALL, 5);
    box->Add(criteria, 1, wxALIGN_CENTER_HORIZONTAL, 0);

    FrequencyHeading = GroupTop(page, box, 10, 5, ID_FREQUENCY_HEADING,
                                wxT("#FREQUENCY TO USE#"), FrequencyLine1, FrequencyLine2);
    wxFlexGridSizer* frequency = NewFlexGrid(0, 2);
    // Two spacers fill the first row; each gap-0 AddComboRow below then fills one row with its
    // caption and list.
    AddEmptyCell(frequency, wxTOP | wxBOTTOM, 10);
    AddEmptyCell(frequency, wxTOP | wxBOTTOM, 5);
    std::tie(FrequencyTypeLabel, FrequencyTypeCombo) =
        AddComboRow(page, frequency, {ID_FREQUENCY_TYPE_LABEL, wxT("#FREQUENCY TO USE#"),
                                      ID_FREQUENCY_TYPE_COMBO, {}, 0, wxALIGN_CENTER_VERTICAL, 0});
    // Two fixed ranges, listed in the order they are added.
    wxArrayString ranges;
    ranges.Add(wxT("0-256 Hz"));
    ranges.Add(wxT("0-512 Hz"));
    std::tie(FftRangeLabel, FftRangeCombo) =
        AddComboRow(page, frequency,
                    {ID_FFT_RANGE_LABEL, wxT("#FFT RANGE#"), ID_FFT_RANGE_COMBO, ranges,
                     wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL, wxALIGN_CENTER_VERTICAL,
                     0});
    std::tie(FftAxisLabel, FftAxisCombo) =
        AddComboRow(page, frequency, {ID_FFT_AXIS_LABEL, wxT("#FFT/LINLOG#"), ID_FFT_AXIS_COMBO,
                                      {}, 0, wxALIGN_CENTER_VERTICAL, 0});
    box->Add(frequency, 1, wxALIGN_CENTER_HORIZONTAL, 0);

    TransformHeading = GroupTop(page, box, 10, 5, ID_TRANSFORM_HEADING,
                                wxT("#PREVENTION WITH TRANSFORM#"), TransformLine1, TransformLine2);
    // One column, so the two checks stack one above the other.
    wxFlexGridSizer* transform = NewFlexGrid(0, 1);
    AddEmptyCell(transform, wxTOP | wxBOTTOM, 5);
    ShowRecordedCheck = Check(page, ID_SHOW_RECORDED_CHECK,
                              wxT("#SHOW RECORDED WAVE--------------------------"), false);
    transform->Add(ShowRecordedCheck, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    ShowCorrectedCheck = Check(page, ID_SHOW_CORRECTED_CHECK,
                               wxT("#SHOW CORRECTED WAVE#----------------------"), true);
    transform->Add(ShowCorrectedCheck, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    box->Add(transform, 1, wxALIGN_CENTER_HORIZONTAL, 0);
}

// Invokes build on this object through the member pointer, so the page's controls and box are
// complete before the sizer is attached to the panel and fitted to it.
wxPanel* ConfigDialogFunc::AddPage(PageBuilder build, const wxString& tab, bool selected)
{
    // wxTAB_TRAVERSAL lets the Tab key move between the page's controls.
    wxPanel* page =
        new wxPanel(ConfigNotebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxBoxSizer* box = new wxBoxSizer(wxVERTICAL);
    (this->*build)(page, box);
    page->SetSizer(box);
    page->Layout();
    box->Fit(page);
    ConfigNotebook->AddPage(page, tab, selected);
    return page;
}

void ConfigDialogFunc::ConnectButtons()
{
    // The handlers name ConfigDialogFunc's virtual members, and a call through such a pointer
    // reaches the override, so ConfigDialog's versions are the ones that run.
    const wxEventType click = wxEVT_COMMAND_BUTTON_CLICKED;
    // One handler serves all six colour buttons; it tells them apart by the event's id.
    const wxObjectEventFunction colour = wxCommandEventHandler(ConfigDialogFunc::OnButtonColor);
    m_connections.Connect({
        {OpenLogoButton, click, wxCommandEventHandler(ConfigDialogFunc::OnOpenLogo)},
        {DeleteLogoButton, click, wxCommandEventHandler(ConfigDialogFunc::OnDeleteLogo)},
        {SelectFontButton, click, wxCommandEventHandler(ConfigDialogFunc::OnSelectFont)},
        {BackgroundColorButton, click, colour},
        {FramesColorButton, click, colour},
        {Line1ColorButton, click, colour},
        {Line2ColorButton, click, colour},
        {Line3ColorButton, click, colour},
        {Line4ColorButton, click, colour},
        {CancelButton, click, wxCommandEventHandler(ConfigDialogFunc::OnCancel)},
        {OkButton, click, wxCommandEventHandler(ConfigDialogFunc::OnConfigDialogOK)},
    });
}

void ConfigDialogFunc::OnOpenLogo(wxCommandEvent& event) { event.Skip(); }
void ConfigDialogFunc::OnDeleteLogo(wxCommandEvent& event) { event.Skip(); }
void ConfigDialogFunc::OnSelectFont(wxCommandEvent& event) { event.Skip(); }
void ConfigDialogFunc::OnButtonColor(wxCommandEvent& event) { event.Skip(); }
// ConfigDialog overrides the other five handlers but not this one, so a Cancel click always goes
// through this skip to the dialog's standard handling.
void ConfigDialogFunc::OnCancel(wxCommandEvent& event) { event.Skip(); }
void ConfigDialogFunc::OnConfigDialogOK(wxCommandEvent& event) { event.Skip(); }
