// What the main window offers the rest of the program: which commands are
// enabled, the analysis panel's data box, the information grid, the status
// bar, the browser table's cells and the free area for a canvas.
#include "app/tremolink_frame.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "state/globals.h"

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

// Tool ids from kFirstTool to kLastTool are taken as consecutive: tool bit i of a mask is tool
// kFirstTool + i, and Enable_Buttons keeps one slot per id in that span, as it does for menu ids
// from kFirstMenuItem to kLastMenuItem.
constexpr int kFirstTool = GUIFrame::ID_TOOL_EXIT;
constexpr int kLastTool = GUIFrame::ID_SLIDER_FFT;
constexpr int kFirstMenuItem = GUIFrame::ID_MENU_OPEN;
constexpr int kLastMenuItem = GUIFrame::ID_MENU_ABOUT;
constexpr int kToolBits = kLastTool - kFirstTool + 1;
// Marks a tool bit that has no menu item, so Enable_Buttons copies nothing to a menu for it.
constexpr int kNoMenuItem = 0;

// The bit of a one-bit mask.
constexpr int BitOf(std::int64_t mask)
{
    // Counts shifts until one bit is left, so 8 gives 3; being constexpr it can serve as a case
    // label in PanelControl, and 0 and 1 both give 0.
    int bit = 0;
    while (mask > 1) {
        mask >>= 1;
        ++bit;
    }
    return bit;
}

// The menu item that follows each tool bit (bits 0-11).
const int kToolMenuItems[kToolBits] = {
    GUIFrame::ID_MENU_EXIT,    GUIFrame::ID_MENU_OPEN,    GUIFrame::ID_MENU_CLOSE,
    GUIFrame::ID_MENU_SUMMARY, GUIFrame::ID_MENU_LOGGER,  GUIFrame::ID_MENU_PRINT,
    GUIFrame::ID_MENU_PREVIEW, kNoMenuItem,               kNoMenuItem,
    GUIFrame::ID_MENU_CONFIG,  kNoMenuItem,               kNoMenuItem,
};

// Pairs a mask bit with the menu item that bit inverts.
struct MenuBit {
    int bit;
    int menuItem;
};
// Menu items without a tool, in the order they are inverted.
const MenuBit kMenuOnlyBits[] = {
    {BitOf(BTN_MENU_EXPORT), GUIFrame::ID_MENU_EXPORT},
    {BitOf(BTN_MENU_CONNECT), GUIFrame::ID_MENU_DATA_TRANSFER},
    {BitOf(BTN_MENU_REGRESSION), GUIFrame::ID_MENU_REGRESSION},
    {BitOf(BTN_MENU_CRIT_DIN), GUIFrame::ID_MENU_CRITERIA_DIN},
    {BitOf(BTN_MENU_CRIT_UNE), GUIFrame::ID_MENU_CRITERIA_UNE},
    {BitOf(BTN_MENU_CRIT_USBM), GUIFrame::ID_MENU_CRITERIA_USBM},
    {BitOf(BTN_MENU_CRIT_NBR), GUIFrame::ID_MENU_CRITERIA_NBR},
    {BitOf(BTN_MENU_CRIT_SNI), GUIFrame::ID_MENU_CRITERIA_SNI},
    {BitOf(BTN_MENU_ABOUT), GUIFrame::ID_MENU_ABOUT},
};

// A tip id of kNoTip leaves the control's tooltip as it was.
constexpr int kNoTip = 0;
struct PanelBit {
    int bit;
    int tipId;
    bool endsEnabled;   // "on": enabled whatever it was
};
// Panel control bits in the order they are applied.
namespace pb = PanelButtons;
// Every entry needs a control from PanelControl, since a reset disables each one and a set bit
// enables or inverts it.
const PanelBit kPanelBits[] = {
    {BitOf(pb::ZoomX1), kNoTip, false},
    {BitOf(pb::ZoomArea), kIdZoomArea, false},
    {BitOf(pb::ZoomOut), kNoTip, false},
    {BitOf(pb::ZoomIn), kNoTip, true},
    {BitOf(pb::GoStart), kIdGoToStart, true},
    {BitOf(pb::GoEnd), kIdGoToEnd, true},
    {BitOf(pb::Forward), kIdForward, true},
    {BitOf(pb::Rewind), kIdRewind, true},
    {BitOf(pb::Channel1), kNoTip, false},
    {BitOf(pb::Channel1 << 1), kNoTip, false},
    {BitOf(pb::Channel1 << 2), kNoTip, false},
    {BitOf(pb::Channel1 << 3), kNoTip, false},
    {BitOf(pb::Channel1 << 4), kNoTip, false},
    {BitOf(pb::Channel1 << 5), kNoTip, false},
    {BitOf(pb::Channel1 << 6), kNoTip, false},
    {BitOf(pb::Wave), kNoTip, false},
    {BitOf(pb::Math1), kNoTip, false},
    {BitOf(pb::Math2), kNoTip, false},
    {BitOf(pb::ShowData), kIdShowData, false},
    {BitOf(pb::ShowWave), kIdShowWave, false},
    {BitOf(pb::ShowCriteria), kIdShowCriteria, false},
    {BitOf(pb::Notes), kIdNotesTip, false},
    {BitOf(pb::FrequencyAnalysis), kNoTip, false},
    {BitOf(pb::Restore), kNoTip, false},
    {BitOf(pb::Filter), kIdFilterTip, false},
    {BitOf(pb::Derivative), kIdDerivative, false},
    {BitOf(pb::Integral), kIdIntegration, false},
    {BitOf(pb::Rms), kNoTip, false},
    {BitOf(pb::Weighting), kNoTip, false},
};
// Data line i follows bit kFirstDataLineBit + i of the panel mask.
constexpr int kFirstDataLineBit = BitOf(pb::DataLine1);
constexpr int kDataLines = 4;

constexpr int kInfoColumns = kMaxChannels;
// Column labels of the short KBf view; its last column shows "-" in both rows.
const char* const kKBfShortColumns[kInfoColumns] = {
    "Ch1.V(t)", "Ch2.V(t)", "Ch3.V(t)", "Ch1.KBf(t)", "Ch2.KBf(t)", "Ch3.KBf(t)", "-",
};

// Example: mask 0b1010 has bits 1 and 3 set and bit 0 clear.
bool IsSet(std::int64_t mask, int bit)
{
    return ((mask >> bit) & 1) != 0;
}

// An info line shorter than the grid gives empty cells instead of reading past its end.
wxString Entry(const wxArrayString& lines, int index)
{
    return index < static_cast<int>(lines.size()) ? lines[index] : wxString();
}

}  // namespace

// channel must lie in 0 to kMaxChannels - 1; PanelControl only passes values in that range.
wxCheckBox* TremolinkFrame::ChannelBox(int channel) const
{
    wxCheckBox* const boxes[kMaxChannels] = {m_checkChannel1, m_checkChannel2, m_checkChannel3,
                                             m_checkChannel4, m_checkChannel5, m_checkChannel6,
                                             m_checkChannel7};
    return boxes[channel];
}

wxWindow* TremolinkFrame::PanelControl(int bit) const
{
    // Channel bits follow one another from Channel1's bit, so bit firstChannel + n is channel n's
    // box.
    const int firstChannel = BitOf(pb::Channel1);
    if (bit >= firstChannel && bit < firstChannel + kMaxChannels)
        return ChannelBox(bit - firstChannel);
    switch (bit) {
    case BitOf(pb::ZoomX1): return m_buttonZoomX1;
    case BitOf(pb::ZoomArea): return m_buttonZoomArea;
    case BitOf(pb::ZoomOut): return m_buttonZoomOut;
    case BitOf(pb::ZoomIn): return m_buttonZoomIn;
    case BitOf(pb::GoStart): return m_buttonGoStart;
    case BitOf(pb::GoEnd): return m_buttonGoEnd;
    case BitOf(pb::Forward): return m_buttonForward;
    case BitOf(pb::Rewind): return m_buttonRewind;
    case BitOf(pb::Wave): return m_checkWave;
    case BitOf(pb::Math1): return m_checkMath1;
    case BitOf(pb::ShowData): return m_buttonShowData;
    case BitOf(pb::ShowWave): return m_buttonShowWave;
    case BitOf(pb::ShowCriteria): return m_buttonShowCriteria;
    case BitOf(pb::Notes): return m_buttonNotes;
    case BitOf(pb::FrequencyAnalysis): return m_buttonFFT;
    case BitOf(pb::Filter): return m_buttonFilter;
    case BitOf(pb::Derivative): return m_buttonDerivative;
    case BitOf(pb::Integral): return m_buttonIntegral;
    case BitOf(pb::Rms): return m_buttonRMS;
    case BitOf(pb::Restore): return m_buttonRestore;
    case BitOf(pb::Weighting): return m_buttonWeighting;
    case BitOf(pb::Math2): return m_checkMath2;
    // Bits with no control, such as the data line bits, give nullptr.
    default: return nullptr;
    }
}

// Starts from the current states, or from all disabled when reset is set. Each set menu-only bit
// inverts its item, each set tool bit inverts its tool, and the tool's menu item then takes the
// tool's new state rather than being inverted. Example: reset with only bit 0 set enables tool
// kFirstTool and ID_MENU_EXIT and disables every other tool and item.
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

    // Only states that differ are written, so tools and items the mask leaves alone get no call.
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

// Controls are made on demand, so EnsureRecordPanels runs first. With reset, every control in
// kPanelBits is disabled and the title and data lines cleared; then each set bit enables its
// control when endsEnabled, otherwise inverts it. Example: ZoomX1 set in two calls without reset
// goes enabled, then disabled, while ZoomIn stays enabled.
void TremolinkFrame::Enable_Panel_Analisys_Buttons(PanelButtonsMask mask, bool reset)
{
    EnsureRecordPanels();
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
        // IsThisEnabled reads the control's own flag, not the state a disabled parent would give
        // it.
        control->Enable(entry.endsEnabled || !control->IsThisEnabled());
        if (entry.tipId != kNoTip)
            control->SetToolTip(texts.GetString(entry.tipId));
    }
    // The title is written on every call, but a data line only when its bit is set, so other lines
    // keep their text, or stay empty after a reset.
    m_labelDataTitle->SetLabel(m_Txt_Data);
    const wxString* const dataTexts[kDataLines] = {&m_Txt_Data1, &m_Txt_Data2, &m_Txt_Data3,
                                                   &m_Txt_Data4};
    for (int line = 0; line < kDataLines; ++line) {
        if (IsSet(mask, kFirstDataLineBit + line))
            dataLines[line]->SetLabel(*dataTexts[line]);
    }
}

// Enables or disables the zoom-area button directly, with its tooltip in the current language,
// instead of inverting it through a mask.
void TremolinkFrame::Enable_ZoomArea_Button(bool on)
{
    EnsureRecordPanels();
    m_buttonZoomArea->SetToolTip(Languages().GetString(kIdZoomArea));
    m_buttonZoomArea->Enable(on);
}

// Row labels depend on the long KBf view. The short KBf view relabels the columns and fills all
// but the last from the info lines; any other view fills a channel's column only if that channel
// is shown, with "-" otherwise.
void TremolinkFrame::UpdatePanelInfoText()
{
    EnsureRecordPanels();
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
        // The short KBf view ignores which channels are shown.
        return;
    }
    for (int channel = 0; channel < kInfoColumns; ++channel) {
        const bool shown = m_IsChShow[channel];
        m_gridData->SetCellValue(0, channel, shown ? Entry(m_PanelInfoLine1, channel) : "-");
        m_gridData->SetCellValue(1, channel, shown ? Entry(m_PanelInfoLine2, channel) : "-");
    }
}

// Returns the browser table's row count and puts the cell's text in text, or empty text outside
// the table. With no browser panel rows is 0, so the check fails before the grid's columns are
// read.
int TremolinkFrame::GetGridSummaryValues(int row, int column, wxString& text)
{
    // No browser built yet: no rows.
    const int rows = m_panelBrowser != nullptr ? m_gridBrowser->GetNumberRows() : 0;
    const bool inside =
        row >= 0 && row < rows && column >= 0 && column < m_gridBrowser->GetNumberCols();
    text = inside ? m_gridBrowser->GetCellValue(row, column) : wxString();
    return rows;
}

// No status bar or a field outside its fields is ignored instead of being passed on.
void TremolinkFrame::SetStatusField(const wxString& text, int field)
{
    if (m_statusBar != nullptr && field >= 0 && field < m_statusBar->GetFieldsCount())
        SetStatusText(text, field);
}

// The canvas is a child of the frame itself; GetCanvasArea gives where in it the canvas goes.
wxWindow* TremolinkFrame::GetCanvasParent()
{
    return this;
}
