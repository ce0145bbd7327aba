// What the main window offers the rest of the program: which commands are
// enabled, the analysis panel's data box, the information grid, the status
// bar, the browser table's cells and the free area for a canvas.
#include "app/tremolink_frame.h"

#include "catalogue/languages.h"
#include "recording/state/globals.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

namespace {

constexpr int kFirstTool = 1019;
constexpr int kLastTool = 1030;
constexpr int kFirstMenuItem = 1001;
constexpr int kLastMenuItem = 1017;
constexpr int kToolBits = 12;
constexpr int kNoMenuItem = 0;

// The menu item that follows each tool bit (bits 0-11).
const int kToolMenuItems[kToolBits] = {
    1008, 1001, 1002, 1003, 1004, 1006, 1007, kNoMenuItem, kNoMenuItem, 1010, kNoMenuItem,
    kNoMenuItem,
};

struct MenuBit {
    int bit;
    int menuItem;
};
// Menu items without a tool, in the order they are inverted.
const MenuBit kMenuOnlyBits[] = {
    {12, 1005}, {13, 1009}, {14, 1016}, {15, 1011}, {16, 1012},
    {17, 1013}, {18, 1014}, {20, 1015}, {19, 1017},
};

constexpr int kNoTip = 0;
struct PanelBit {
    int bit;
    int tipId;
    bool endsEnabled;   // "on": enabled whatever it was
};
// Panel control bits in the order they are applied.
const PanelBit kPanelBits[] = {
    {0, kNoTip, false},  {1, 200, false},     {2, kNoTip, false},  {3, kNoTip, true},
    {4, 201, true},      {5, 204, true},      {6, 203, true},      {7, 202, true},
    {8, kNoTip, false},  {9, kNoTip, false},  {10, kNoTip, false}, {11, kNoTip, false},
    {12, kNoTip, false}, {13, kNoTip, false}, {14, kNoTip, false}, {15, kNoTip, false},
    {16, kNoTip, false}, {33, kNoTip, false}, {17, 205, false},    {18, 206, false},
    {19, 207, false},    {20, 208, false},    {21, kNoTip, false}, {31, kNoTip, false},
    {22, 209, false},    {23, 210, false},    {24, 211, false},    {25, kNoTip, false},
    {32, kNoTip, false},
};
constexpr int kFirstDataLineBit = 27;
constexpr int kDataLines = 4;
constexpr int kZoomAreaTipId = 200;

constexpr int kInfoColumns = kMaxChannels;
const char* const kKBfShortColumns[kInfoColumns] = {
    "Ch1.V(t)", "Ch2.V(t)", "Ch3.V(t)", "Ch1.KBf(t)", "Ch2.KBf(t)", "Ch3.KBf(t)", "-",
};

bool IsSet(std::int64_t mask, int bit)
{
    return ((mask >> bit) & 1) != 0;
}

wxString Entry(const wxArrayString& lines, int index)
{
    return index < static_cast<int>(lines.size()) ? lines[index] : wxString();
}

}  // namespace

wxCheckBox* TremolinkFrame::ChannelBox(int channel) const
{
    wxCheckBox* const boxes[kMaxChannels] = {m_checkChannel1, m_checkChannel2, m_checkChannel3,
                                             m_checkChannel4, m_checkChannel5, m_checkChannel6,
                                             m_checkChannel7};
    return boxes[channel];
}

wxWindow* TremolinkFrame::PanelControl(int bit) const
{
    if (bit >= 8 && bit <= 14)
        return ChannelBox(bit - 8);
    switch (bit) {
    case 0: return m_buttonZoomX1;
    case 1: return m_buttonZoomArea;
    case 2: return m_buttonZoomOut;
    case 3: return m_buttonZoomIn;
    case 4: return m_buttonGoStart;
    case 5: return m_buttonGoEnd;
    case 6: return m_buttonForward;
    case 7: return m_buttonRewind;
    case 15: return m_checkWave;
    case 16: return m_checkMath1;
    case 17: return m_buttonShowData;
    case 18: return m_buttonShowWave;
    case 19: return m_buttonShowCriteria;
    case 20: return m_buttonNotes;
    case 21: return m_buttonFFT;
    case 22: return m_buttonFilter;
    case 23: return m_buttonDerivative;
    case 24: return m_buttonIntegral;
    case 25: return m_buttonRMS;
    case 31: return m_buttonRestore;
    case 32: return m_buttonWeighting;
    case 33: return m_checkMath2;
    default: return nullptr;
    }
}

void TremolinkFrame::Enable_Buttons(int mask, bool reset)
{
    // Each tool and item gets its final state once: a GTK tool switched off
    // and on again within one handler keeps its greyed picture.
    constexpr int kTools = kLastTool - kFirstTool + 1;
    constexpr int kMenuItems = kLastMenuItem - kFirstMenuItem + 1;
    bool toolOn[kTools];
    bool menuOn[kMenuItems];
    for (int i = 0; i < kTools; ++i)
        toolOn[i] = !reset && m_toolBar->GetToolEnabled(kFirstTool + i);
    for (int i = 0; i < kMenuItems; ++i)
        menuOn[i] = !reset && m_menubar->IsEnabled(kFirstMenuItem + i);

    for (const MenuBit& entry : kMenuOnlyBits) {
        if (IsSet(mask, entry.bit))
            menuOn[entry.menuItem - kFirstMenuItem] = !menuOn[entry.menuItem - kFirstMenuItem];
    }
    for (int bit = 0; bit < kToolBits; ++bit) {
        if (!IsSet(mask, bit))
            continue;
        toolOn[bit] = !toolOn[bit];
        if (kToolMenuItems[bit] != kNoMenuItem)
            menuOn[kToolMenuItems[bit] - kFirstMenuItem] = toolOn[bit];
    }

    for (int i = 0; i < kTools; ++i) {
        if (m_toolBar->GetToolEnabled(kFirstTool + i) != toolOn[i])
            m_toolBar->EnableTool(kFirstTool + i, toolOn[i]);
    }
    for (int i = 0; i < kMenuItems; ++i) {
        if (m_menubar->IsEnabled(kFirstMenuItem + i) != menuOn[i])
            m_menubar->Enable(kFirstMenuItem + i, menuOn[i]);
    }
    // The two tool bar controls were disabled on their own when the layout
    // made them; their own state follows their tools'.
    m_comboFFT->Enable(m_toolBar->GetToolEnabled(ID_COMBO_FFT));
    m_sliderFFT->Enable(m_toolBar->GetToolEnabled(ID_SLIDER_FFT));
}

void TremolinkFrame::Enable_Panel_Analisys_Buttons(PanelButtonsMask mask, bool reset)
{
    wxStaticText* const dataLines[kDataLines] = {m_labelData1, m_labelData2, m_labelData3,
                                                 m_labelData4};
    if (reset) {
        for (const PanelBit& entry : kPanelBits)
            PanelControl(entry.bit)->Disable();
        m_labelDataTitle->SetLabel(wxEmptyString);
        for (wxStaticText* line : dataLines)
            line->SetLabel(wxEmptyString);
    }
    Languages texts;
    for (const PanelBit& entry : kPanelBits) {
        if (!IsSet(mask, entry.bit))
            continue;
        wxWindow* control = PanelControl(entry.bit);
        control->Enable(entry.endsEnabled || !control->IsThisEnabled());
        if (entry.tipId != kNoTip)
            control->SetToolTip(texts.GetString(entry.tipId));
    }
    m_labelDataTitle->SetLabel(m_Txt_Data);
    const wxString* const dataTexts[kDataLines] = {&m_Txt_Data1, &m_Txt_Data2, &m_Txt_Data3,
                                                   &m_Txt_Data4};
    for (int line = 0; line < kDataLines; ++line) {
        if (IsSet(mask, kFirstDataLineBit + line))
            dataLines[line]->SetLabel(*dataTexts[line]);
    }
}

void TremolinkFrame::Enable_ZoomArea_Button(bool on)
{
    m_buttonZoomArea->SetToolTip(Languages().GetString(kZoomAreaTipId));
    m_buttonZoomArea->Enable(on);
}

void TremolinkFrame::UpdatePanelInfoText()
{
    if (m_SISIsKBfLong) {
        m_gridData->SetRowLabelValue(0, "V(t)");
        m_gridData->SetRowLabelValue(1, "KBf(t)");
    } else {
        m_gridData->SetRowLabelValue(0, m_PanelInfoLegend1);
        m_gridData->SetRowLabelValue(1, m_PanelInfoLegend2);
    }

    if (m_SISIsKBfShort) {
        for (int column = 0; column < kInfoColumns; ++column) {
            m_gridData->SetColLabelValue(column, kKBfShortColumns[column]);
            const bool curve = column < kInfoColumns - 1;
            m_gridData->SetCellValue(0, column, curve ? Entry(m_PanelInfoLine1, column) : "-");
            m_gridData->SetCellValue(1, column, curve ? Entry(m_PanelInfoLine2, column) : "-");
        }
        return;
    }
    for (int channel = 0; channel < kInfoColumns; ++channel) {
        const bool shown = m_IsChShow[channel];
        m_gridData->SetCellValue(0, channel, shown ? Entry(m_PanelInfoLine1, channel) : "-");
        m_gridData->SetCellValue(1, channel, shown ? Entry(m_PanelInfoLine2, channel) : "-");
    }
}

int TremolinkFrame::GetGridSummaryValues(int row, int column, wxString& text)
{
    const int rows = m_gridBrowser->GetNumberRows();
    const bool inside =
        row >= 0 && row < rows && column >= 0 && column < m_gridBrowser->GetNumberCols();
    text = inside ? m_gridBrowser->GetCellValue(row, column) : wxString();
    return rows;
}

void TremolinkFrame::SetStatusField(const wxString& text, int field)
{
    if (m_statusBar != nullptr && field >= 0 && field < m_statusBar->GetFieldsCount())
        SetStatusText(text, field);
}

wxWindow* TremolinkFrame::GetCanvasParent()
{
    return this;
}
