// Layout of the configuration dialog: a notebook of five pages (general,
// printer, text, colours, prevention criteria) holding every settings
// control with placeholder captions, and OK/Cancel. The logic class reaches
// the controls by their window ids and replaces the handlers.
#pragma once

#include "dialogs/event_connections.h"

#include <wx/dialog.h>

// Characters a company field lets the user type.
constexpr unsigned long kCompanyFieldLength = 25;

// Declared only, because the members below are pointers; the full toolkit headers are included
// where the controls are built.
class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxComboBox;
class wxNotebook;
class wxPanel;
class wxSpinCtrl;
class wxStaticBitmap;
class wxStaticLine;
class wxStaticText;
class wxSizer;
class wxStdDialogButtonSizer;
class wxTextCtrl;

// The layout base. Its constructor builds every control and connects the buttons to the virtual
// handlers; ConfigDialog derives from it to fill the controls and handle the clicks.
class ConfigDialogFunc : public wxDialog {
public:
    // Ids run without gaps from 1107 to 1167 in page order, and the colour block depends on its
    // button-and-label spacing.
    enum WindowId {
        ID_LOCALE_HEADING = 1107,
        ID_LANGUAGE_LABEL = 1108,
        ID_LANGUAGE_COMBO = 1109,
        ID_DATE_FORMAT_LABEL = 1110,
        ID_DATE_FORMAT_COMBO = 1111,
        ID_COMPANY_HEADING = 1112,
        ID_COMPANY1_TEXT = 1113,
        ID_COMPANY2_TEXT = 1114,
        ID_OPEN_LOGO_BUTTON = 1115,
        ID_DELETE_LOGO_BUTTON = 1116,
        ID_LOGO_PREVIEW = 1117,
        ID_REPORTS_HEADING = 1118,
        ID_TEXT_SUMMARY_CHECK = 1119,
        ID_GRAPHIC_SUMMARY_CHECK = 1120,
        ID_DETAIL_SHEET_CHECK = 1121,
        ID_FREQUENCY_SHEET_CHECK = 1122,
        ID_ACCELERATION_SHEET_CHECK = 1123,
        ID_DISPLACEMENT_SHEET_CHECK = 1124,
        ID_RMS_SHEET_CHECK = 1125,
        ID_PRINT_ADJUST_HEADING = 1126,
        ID_PRINTER_SCALE_LABEL = 1127,
        ID_PRINTER_SCALE_SPIN = 1128,
        ID_OFFSET_X_LABEL = 1129,
        ID_OFFSET_X_SPIN = 1130,
        ID_OFFSET_Y_LABEL = 1131,
        ID_OFFSET_Y_SPIN = 1132,
        ID_FONT_HEADING = 1133,
        ID_SELECT_FONT_BUTTON = 1134,
        ID_FONT_SAMPLE = 1135,
        ID_TEXT_SCALE_HEADING = 1136,
        ID_SCREEN_FONT_SCALE_LABEL = 1137,
        ID_SCREEN_FONT_SCALE_SPIN = 1138,
        ID_PRINTER_FONT_SCALE_LABEL = 1139,
        ID_PRINTER_FONT_SCALE_SPIN = 1140,
        ID_COLORS_HEADING = 1141,
        // Each colour button is followed by its label, so buttons sit two ids apart.
        // ConfigDialog::OnButtonColor maps an id to (id − 1142) / 2; for example,
        // ID_LINE1_COLOR_BUTTON 1146 gives (1146 − 1142) / 2 = 2. BuildColorsPage gives each label
        // its button's id plus one.
        ID_BACKGROUND_COLOR_BUTTON = 1142,
        ID_BACKGROUND_COLOR_LABEL = 1143,
        ID_FRAMES_COLOR_BUTTON = 1144,
        ID_FRAMES_COLOR_LABEL = 1145,
        ID_LINE1_COLOR_BUTTON = 1146,
        ID_LINE1_COLOR_LABEL = 1147,
        ID_LINE2_COLOR_BUTTON = 1148,
        ID_LINE2_COLOR_LABEL = 1149,
        ID_LINE3_COLOR_BUTTON = 1150,
        ID_LINE3_COLOR_LABEL = 1151,
        ID_LINE4_COLOR_BUTTON = 1152,
        ID_LINE4_COLOR_LABEL = 1153,
        ID_CRITERIA_HEADING = 1154,
        ID_CRITERIA_LABEL = 1155,
        ID_CRITERIA_COMBO = 1156,
        ID_VECTOR_SUM_CHECK = 1157,
        ID_FREQUENCY_HEADING = 1158,
        ID_FREQUENCY_TYPE_LABEL = 1159,
        ID_FREQUENCY_TYPE_COMBO = 1160,
        ID_FFT_RANGE_LABEL = 1161,
        ID_FFT_RANGE_COMBO = 1162,
        ID_FFT_AXIS_LABEL = 1163,
        ID_FFT_AXIS_COMBO = 1164,
        ID_TRANSFORM_HEADING = 1165,
        ID_SHOW_RECORDED_CHECK = 1166,
        ID_SHOW_CORRECTED_CHECK = 1167
    };

    // The arguments pass unchanged to wxDialog; by the time this returns, every control pointer
    // below is set and its button connected.
    ConfigDialogFunc(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style);

protected:
    // Parent of the five page panels that AddPage creates.
    wxNotebook* ConfigNotebook;

    // Each page pointer holds the panel AddPage returns; the controls listed after it up to the
    // next page live on that panel.
    wxPanel* GeneralPage;
    // Each heading's Line1 and Line2 are set by GroupTop through its out-parameters.
    wxStaticLine* LocaleLine1;
    wxStaticText* LocaleHeading;
    wxStaticLine* LocaleLine2;
    wxStaticText* LanguageLabel;
    wxComboBox* LanguageCombo;
    wxStaticText* DateFormatLabel;
    wxComboBox* DateFormatCombo;
    wxStaticLine* CompanyLine1;
    wxStaticText* CompanyHeading;
    wxStaticLine* CompanyLine2;
    wxTextCtrl* Company1Text;
    wxTextCtrl* Company2Text;
    wxStaticText* LogoLabel;
    wxStaticText* LogoSizeLabel;
    wxBitmapButton* OpenLogoButton;
    wxBitmapButton* DeleteLogoButton;
    // Created with no picture at kLogoPreviewSize; the logo handlers replace its bitmap.
    wxStaticBitmap* LogoPreview;

    wxPanel* PrinterPage;
    wxStaticLine* ReportsLine1;
    wxStaticText* ReportsHeading;
    wxStaticLine* ReportsLine2;
    wxCheckBox* TextSummaryCheck;
    wxCheckBox* GraphicSummaryCheck;
    wxCheckBox* DetailSheetCheck;
    wxCheckBox* FrequencySheetCheck;
    wxCheckBox* AccelerationSheetCheck;
    wxCheckBox* DisplacementSheetCheck;
    wxCheckBox* RmsSheetCheck;
    wxStaticLine* PrintAdjustLine1;
    wxStaticText* PrintAdjustHeading;
    wxStaticLine* PrintAdjustLine2;
    wxStaticText* PrinterScaleLabel;
    wxSpinCtrl* PrinterScaleSpin;
    wxStaticText* PrinterScaleUnit;
    wxStaticText* OffsetXLabel;
    wxSpinCtrl* OffsetXSpin;
    wxStaticText* OffsetXUnit;
    wxStaticText* OffsetYLabel;
    wxSpinCtrl* OffsetYSpin;
    wxStaticText* OffsetYUnit;
    wxStaticLine* PrinterClosingLine;

    wxPanel* TextPage;
    wxStaticLine* FontLine1;
    wxStaticText* FontHeading;
    wxStaticLine* FontLine2;
    wxBitmapButton* SelectFontButton;
    // Its text stays the placeholder; only its font is changed, to show the chosen face.
    wxStaticText* FontSample;
    wxStaticLine* TextScaleLine1;
    wxStaticText* TextScaleHeading;
    wxStaticLine* TextScaleLine2;
    wxStaticText* ScreenFontScaleLabel;
    wxSpinCtrl* ScreenFontScaleSpin;
    wxStaticText* ScreenFontScaleUnit;
    wxStaticText* PrinterFontScaleLabel;
    wxSpinCtrl* PrinterFontScaleSpin;
    wxStaticText* PrinterFontScaleUnit;
    wxStaticLine* TextClosingLine;

    wxPanel* ColorsPage;
    wxStaticLine* ColorsLine1;
    wxStaticText* ColorsHeading;
    wxStaticLine* ColorsLine2;
    // Colour buttons have no caption; their background colour is what the user sees and changes.
    wxButton* BackgroundColorButton;
    wxStaticText* BackgroundColorLabel;
    wxButton* FramesColorButton;
    wxStaticText* FramesColorLabel;
    wxButton* Line1ColorButton;
    wxStaticText* Line1ColorLabel;
    wxButton* Line2ColorButton;
    wxStaticText* Line2ColorLabel;
    wxButton* Line3ColorButton;
    wxStaticText* Line3ColorLabel;
    wxButton* Line4ColorButton;
    wxStaticText* Line4ColorLabel;

    wxPanel* CriteriaPage;
    wxStaticLine* CriteriaLine1;
    wxStaticText* CriteriaHeading;
    wxStaticLine* CriteriaLine2;
    wxStaticText* CriteriaLabel;
    wxComboBox* CriteriaCombo;
    wxCheckBox* VectorSumCheck;
    wxStaticLine* FrequencyLine1;
    wxStaticText* FrequencyHeading;
    wxStaticLine* FrequencyLine2;
    wxStaticText* FrequencyTypeLabel;
    wxComboBox* FrequencyTypeCombo;
    wxStaticText* FftRangeLabel;
    wxComboBox* FftRangeCombo;
    wxStaticText* FftAxisLabel;
    wxComboBox* FftAxisCombo;
    wxStaticLine* TransformLine1;
    wxStaticText* TransformHeading;
    wxStaticLine* TransformLine2;
    wxCheckBox* ShowRecordedCheck;
    wxCheckBox* ShowCorrectedCheck;

    // Holds OkButton and CancelButton, which are set while the constructor runs and before
    // ConnectButtons reads them.
    wxStdDialogButtonSizer* ButtonSizer;
    wxButton* OkButton;
    wxButton* CancelButton;

    // Each lets the event pass on: for OK and Cancel that is the dialog's
    // standard handling.
    virtual void OnOpenLogo(wxCommandEvent& event);
    virtual void OnDeleteLogo(wxCommandEvent& event);
    virtual void OnSelectFont(wxCommandEvent& event);
    virtual void OnButtonColor(wxCommandEvent& event);
    virtual void OnCancel(wxCommandEvent& event);
    virtual void OnConfigDialogOK(wxCommandEvent& event);

private:
    // Each puts its page's controls on page and in its column box.
    using PageBuilder = void (ConfigDialogFunc::*)(wxWindow* page, wxSizer* box);
    void BuildGeneralPage(wxWindow* page, wxSizer* box);
    void BuildPrinterPage(wxWindow* page, wxSizer* box);
    void BuildTextPage(wxWindow* page, wxSizer* box);
    void BuildColorsPage(wxWindow* page, wxSizer* box);
    void BuildCriteriaPage(wxWindow* page, wxSizer* box);
    // Creates a panel in ConfigNotebook, has build fill it, sizes it and adds it as a tab titled
    // tab; selected makes that tab the one shown.
    wxPanel* AddPage(PageBuilder build, const wxString& tab, bool selected);
    // Must run after all pages and the button row exist, because it reads their pointers.
    void ConnectButtons();

    // A default member initialiser, so it is built before the constructor body runs and
    // ConnectButtons can use it; it is given the dialog itself.
    EventConnections m_connections{this};
};
