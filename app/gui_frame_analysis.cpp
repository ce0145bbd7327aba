// The analysis panel (zoom, navigation, channels, special and math functions,
// data box) and the information grid panel under the canvas.
#include "app/gui_frame.h"
#include "app/gui_frame_widgets.h"

#include "dialogs/flex_grid.h"
#include "resources/analysis_pictures.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/font.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>

using namespace gui_frame_widgets;

namespace {

wxStaticText* NewTitle(wxWindow* parent, int id, const wxString& caption)
{
    wxStaticText* label = NewLabel(parent, id, caption);
    label->SetFont(TitleFont());
    return label;
}

wxCheckBox* NewTickedBox(wxWindow* parent, int id, const wxString& caption)
{
    return NewCheckBox(parent, id, caption, true);
}

constexpr int kScrollStep = 10;
// The information grid: its width is shared in eighths after an allowance
// for its frame; the row labels take their eighth and a fixed extra.
constexpr int kGridEighths = 8;
constexpr int kGridRowLabelExtra = 80;
constexpr int kGridLabelAllowance = 104;

// Scrolls up and down while the window is shorter than its controls. Its
// best width keeps room for the scroll bar, so that the controls are never
// squeezed when the bar appears.
class AnalysisPanel : public wxScrolledWindow {
public:
    AnalysisPanel(wxWindow* parent, int id)
        : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize,
                           wxTAB_TRAVERSAL | wxBORDER_RAISED | wxVSCROLL, wxT("panel"))
    {
        SetScrollRate(0, kScrollStep);
    }

protected:
    wxSize DoGetBestSize() const override
    {
        if (GetSizer() == nullptr)
            return wxScrolledWindow::DoGetBestSize();
        const wxSize controls = GetSizer()->GetMinSize() + GetWindowBorderSize();
        return wxSize(controls.GetWidth() + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this),
                      controls.GetHeight());
    }
};

}  // namespace

void GUIFrame::CreateAnalysisPanel()
{
    m_panelAnalysis = new AnalysisPanel(this, ID_PANEL_ANALYSIS);
    m_panelAnalysis->Hide();

    // One column, one item per row, top to bottom; each section adds its
    // controls in their tab order.
    wxFlexGridSizer* column = NewFlexGrid(0, 1);
    AddAnalysisHeading(column);
    AddZoomButtons(column);
    AddChannelBoxes(column);
    AddSpecialButtons(column);
    AddMathButtons(column);
    AddDataLines(column);
    FinishPanel(m_panelAnalysis, column);
}

void GUIFrame::AddAnalysisHeading(wxSizer* column)
{
    m_labelAnalysisTitle =
        AddHeading(column, m_panelAnalysis, wxT("----- ANALYSIS PANEL ----"),
                   wxALIGN_CENTER_HORIZONTAL, m_lineAnalysis1, m_lineAnalysis2);
    // The column measures the title when the panel is laid out, so the
    // bold face set after adding it still sizes its cell.
    m_labelAnalysisTitle->SetFont(TitleFont());
}

void GUIFrame::AddZoomButtons(wxSizer* column)
{
    NewPictureButtons(
        m_panelAnalysis,
        {{m_buttonZoomX1, ID_BUTTON_ZOOM_X1, zoom_original48x48_xpm, zoom_original48x48_dis_xpm,
          wxT("Zoom x1")},
         {m_buttonZoomArea, ID_BUTTON_ZOOM_AREA, zoom48x48_xpm, zoom48x48_dis_xpm, nullptr},
         {m_buttonZoomOut, ID_BUTTON_ZOOM_OUT, zoom_out48x48_xpm, zoom_out48x48_dis_xpm,
          wxT("Zoom -")},
         {m_buttonZoomIn, ID_BUTTON_ZOOM_IN, zoom_in48x48_xpm, zoom_in48x48_dis_xpm, wxT("Zoom +")},
         {m_buttonGoStart, ID_BUTTON_GO_START, go_first48x48_xpm, go_first48x48_dis_xpm, nullptr},
         {m_buttonRewind, ID_BUTTON_REWIND, go_previous48x48_xpm, go_previous48x48_dis_xpm,
          nullptr},
         {m_buttonForward, ID_BUTTON_FORWARD, go_next48x48_xpm, go_next48x48_dis_xpm, nullptr},
         {m_buttonGoEnd, ID_BUTTON_GO_END, go_last48x48_xpm, go_last48x48_dis_xpm, nullptr}});

    // Four zoom buttons over the four navigation buttons.
    wxFlexGridSizer* grid = NewFlexGrid(3, 4);
    AddControls(grid, {m_buttonZoomX1, m_buttonZoomArea, m_buttonZoomOut, m_buttonZoomIn});
    for (int i = 0; i < 4; ++i)
        grid->Add(0, 0, 1, wxEXPAND, 5);
    AddControls(grid, {m_buttonGoStart, m_buttonRewind, m_buttonForward, m_buttonGoEnd});
    column->Add(grid, 1, wxALIGN_CENTER_HORIZONTAL, 5);
}

void GUIFrame::AddChannelBoxes(wxSizer* column)
{
    wxWindow* panel = m_panelAnalysis;
    m_lineAnalysis3 = AddLine(column, panel);
    m_labelChannelsTitle = NewTitle(panel, wxID_ANY, wxT("----- SHOW CHANNELS -----"));
    column->Add(m_labelChannelsTitle, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    m_checkChannel1 = NewTickedBox(panel, ID_CHECK_CHANNEL1, wxT("1"));
    m_checkChannel2 = NewTickedBox(panel, ID_CHECK_CHANNEL2, wxT("2"));
    m_checkChannel3 = NewTickedBox(panel, ID_CHECK_CHANNEL3, wxT("3"));
    m_checkChannel4 = NewTickedBox(panel, ID_CHECK_CHANNEL4, wxT("4"));
    m_checkChannel5 = NewTickedBox(panel, ID_CHECK_CHANNEL5, wxT("5"));
    m_checkChannel6 = NewTickedBox(panel, ID_CHECK_CHANNEL6, wxT("6"));
    m_checkChannel7 = NewTickedBox(panel, ID_CHECK_CHANNEL7, wxT("7"));
    m_checkWave = NewTickedBox(panel, wxID_ANY, wxT("Wave"));
    m_checkMath1 = NewTickedBox(panel, wxID_ANY, wxT("Math 1"));
    m_checkMath2 = NewTickedBox(panel, wxID_ANY, wxT("Math 2"));

    wxFlexGridSizer* channelGrid = NewFlexGrid(2, 7);
    AddControls(channelGrid, {m_checkChannel1, m_checkChannel2, m_checkChannel3, m_checkChannel4,
                              m_checkChannel5, m_checkChannel6, m_checkChannel7});
    column->Add(channelGrid, 1, wxEXPAND, 5);

    wxFlexGridSizer* curveGrid = NewFlexGrid(2, 6);
    AddControl(curveGrid, m_checkWave);
    curveGrid->Add(0, 0, 1, wxEXPAND | wxTOP | wxBOTTOM, 5);
    AddControl(curveGrid, m_checkMath1);
    curveGrid->Add(0, 0, 1, wxEXPAND | wxTOP | wxBOTTOM, 5);
    AddControl(curveGrid, m_checkMath2);
    curveGrid->Add(0, 0, 1, wxEXPAND, 5);
    column->Add(curveGrid, 1, wxALIGN_CENTER_HORIZONTAL, 5);
}

void GUIFrame::AddSpecialButtons(wxSizer* column)
{
    m_lineAnalysis4 = AddLine(column, m_panelAnalysis);
    m_labelSpecialTitle = NewTitle(m_panelAnalysis, ID_LABEL_SPECIAL_TITLE,
                                   wxT("----- SPECIAL FUNCTIONS ---"));
    column->Add(m_labelSpecialTitle, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    NewPictureButtons(
        m_panelAnalysis,
        {{m_buttonShowData, ID_BUTTON_SHOW_DATA, txt32x32_xpm, txt32x32_dis_xpm, nullptr},
         {m_buttonShowWave, ID_BUTTON_SHOW_WAVE, Wave32x32_xpm, Wave32x32_dis_xpm, nullptr},
         {m_buttonShowCriteria, ID_BUTTON_SHOW_CRITERIA, Prevention32x32_xpm,
          Prevention32x32_dis_xpm, nullptr},
         {m_buttonNotes, ID_BUTTON_NOTES, Text32x32_xpm, Text32x32_dis_xpm, nullptr},
         {m_buttonFFT, ID_BUTTON_FFT, FFT32x32_xpm, FFT32x32_dis_xpm, wxT("FFT")},
         {m_buttonRestore, ID_BUTTON_RESTORE, view_refresh_xpm, view_refresh_dis_xpm, nullptr}});

    // Five columns: 1049, 1050, 1051 on the first row, 1052, 1053, 1054 on
    // the second, a lone spacer on a third.
    wxFlexGridSizer* grid = NewFlexGrid(0, 5);
    AddControl(grid, m_buttonShowData);
    grid->Add(0, 0, 1, wxEXPAND, 5);
    AddControl(grid, m_buttonShowWave);
    grid->Add(0, 0, 1, wxEXPAND, 5);
    AddControls(grid, {m_buttonShowCriteria, m_buttonNotes});
    grid->Add(0, 0, 1, wxEXPAND | wxTOP | wxBOTTOM, 10);
    AddControl(grid, m_buttonFFT);
    grid->Add(0, 0, 1, wxEXPAND | wxTOP | wxBOTTOM, 10);
    AddControl(grid, m_buttonRestore);
    grid->Add(0, 0, 1, wxEXPAND | wxTOP | wxBOTTOM, 10);
    column->Add(grid, 1, wxALIGN_CENTER_HORIZONTAL, 5);
}
void GUIFrame::AddMathButtons(wxSizer* column)
{
    m_lineAnalysis5 = AddLine(column, m_panelAnalysis);
    m_labelMathTitle = NewTitle(m_panelAnalysis, wxID_ANY, wxT("----- MATH FUNCTIONS -----"));
    column->Add(m_labelMathTitle, 0, wxALIGN_CENTER | wxALL, 5);

    // The weighting button has no disabled twin of its own: it borrows the
    // show-wave button's.
    NewPictureButtons(
        m_panelAnalysis,
        {{m_buttonFilter, ID_BUTTON_FILTER, view_filter32x32_xpm, view_filter32x32_dis_xpm,
          nullptr},
         {m_buttonDerivative, ID_BUTTON_DERIVATIVE, Derivada32x32_xpm, Derivada32x32_dis_xpm,
          nullptr},
         {m_buttonIntegral, ID_BUTTON_INTEGRAL, Integral32x32_xpm, Integral32x32_dis_xpm, nullptr},
         {m_buttonRMS, ID_BUTTON_RMS, RMS32x32_xpm, RMS32x32_dis_xpm, wxT("RMS")},
         {m_buttonWeighting, ID_BUTTON_WEIGHTING, WaveCriteria32x32_xpm, Wave32x32_dis_xpm,
          nullptr}});

    wxFlexGridSizer* grid = NewFlexGrid(1, 9);
    AddControl(grid, m_buttonFilter);
    for (wxBitmapButton* button : {m_buttonDerivative, m_buttonIntegral, m_buttonRMS,
                                   m_buttonWeighting}) {
        grid->Add(0, 0, 1, wxEXPAND, 5);
        AddControl(grid, button);
    }
    column->Add(grid, 1, wxALIGN_CENTER_HORIZONTAL, 5);
}

void GUIFrame::AddDataLines(wxSizer* column)
{
    wxWindow* panel = m_panelAnalysis;
    m_lineAnalysis6 = AddLine(column, panel);
    m_labelDataTitle = NewTitle(panel, wxID_ANY, wxT("----- DATA -----"));
    column->Add(m_labelDataTitle, 0, wxTOP | wxBOTTOM | wxLEFT, 10);

    m_labelData1 = NewLabel(panel, ID_LABEL_DATA1, wxT("DATA_FIELD 1 ----------"));
    m_labelData2 = NewLabel(panel, ID_LABEL_DATA2, wxT("DATA FIELD 2 ----------"));
    m_labelData3 = NewLabel(panel, ID_LABEL_DATA3, wxT("DATA FIELD 3 ----------"));
    m_labelData4 = NewLabel(panel, ID_LABEL_DATA4, wxT("DATA FIELD 4 ----------"));
    wxFlexGridSizer* grid = NewFlexGrid(0, 1);
    for (wxStaticText* line : {m_labelData1, m_labelData2, m_labelData3, m_labelData4})
        grid->Add(line, 0, wxTOP | wxBOTTOM | wxLEFT, 10);
    // Expanding already centres; the toolkit refuses centring on top of it.
    column->Add(grid, 1, wxEXPAND, 5);

    m_lineAnalysis7 = AddLine(column, panel);
}

void GUIFrame::CreateDataPanel()
{
    m_panelData = NewHiddenPanel(this);

    m_gridData = new wxGrid(m_panelData, ID_GRID_DATA, wxDefaultPosition, wxDefaultSize, 0,
                            wxGridNameStr);
    m_gridData->CreateGrid(2, 7, wxGrid::wxGridSelectCells);
    // Editable as built: the logic class switches editing off when it shows it.
    m_gridData->EnableEditing(true);
    m_gridData->EnableGridLines(true);
    m_gridData->EnableDragGridSize(false);
    m_gridData->SetMargins(0, 0);
    m_gridData->EnableDragColMove(false);
    m_gridData->EnableDragColSize(true);
    m_gridData->SetColLabelSize(30);
    m_gridData->SetColLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    m_gridData->EnableDragRowSize(true);
    m_gridData->SetRowLabelSize(80);
    m_gridData->SetRowLabelAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    m_gridData->SetDefaultCellAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);

    wxGridSizer* panelSizer = new wxGridSizer(1, 1, 0, 0);
    panelSizer->Add(m_gridData, 0, wxALIGN_CENTER | wxALL, 5);
    FinishPanel(m_panelData, panelSizer);
}

int GUIFrame::AnalysisPanelWidth() const
{
    return m_panelAnalysis->GetSize().GetWidth() - m_panelAnalysis->GetWindowBorderSize().GetWidth();
}

void GUIFrame::KeepInformationColumnsSized()
{
    SizeInformationColumns();
    // Bound once however often a record is shown.
    m_gridData->Unbind(wxEVT_SIZE, &GUIFrame::OnInformationGridSize, this);
    m_gridData->Bind(wxEVT_SIZE, &GUIFrame::OnInformationGridSize, this);
}

void GUIFrame::OnInformationGridSize(wxSizeEvent& event)
{
    SizeInformationColumns();
    event.Skip();
}

void GUIFrame::SizeInformationColumns()
{
    // The row labels take an eighth and a bit more, each channel an eighth;
    // a grid too narrow for them gives the columns no width rather than a
    // negative one.
    const int column =
        std::max((m_gridData->GetSize().GetWidth() - kGridLabelAllowance) / kGridEighths, 0);
    m_gridData->SetRowLabelSize(column + kGridRowLabelExtra);
    for (int channel = 0; channel < m_gridData->GetNumberCols(); ++channel)
        m_gridData->SetColSize(channel, column);
}
