// Construction of the main window: icon, title, catalogue labels, start
// enabling, saved geometry, status bar; the geometry is stored again when
// the window goes.
#include "app/tremolink_frame.h"

#include "app/start_state.h"
#include "app/status_field_widths.h"
#include "app/tremolink_frame_geometry.h"
#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "resources/program_icon.h"
#include "resources/xpm_picture.h"
#include "state/globals.h"

#include <wx/config.h>
#include <wx/display.h>
#include <wx/font.h>
#include <wx/icon.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <initializer_list>
#include <vector>

namespace {

// This is only the size the frame is created with. RestoreGeometry sets the stored or adjusted
// client size afterwards.
const wxSize kCreationSize(1200, 850);
// The title used while m_LastSerialNum is 0.
const char* const kTitleWithoutRecords = "Dadadovid Avovo";
// RestoreGeometry reads its keys relative to this path. The destructor writes the same four keys
// with full paths.
const char* const kGeometryPath = "/MainFrame";
constexpr int kStatusFields = 3;
// The result line is the last field, which StatusFieldWidths serves first when the texts do not
// fit.
constexpr int kStatusResultField = kStatusFields - 1;
constexpr int kStatusFontPoints = 10;
// Bold first; a result line wider than the bar in bold takes the regular
// weight of the same size, as seven channels do in some languages (a point
// less would gain only a few per cent of the width).
constexpr wxFontWeight kStatusFontWeights[] = {wxFONTWEIGHT_BOLD, wxFONTWEIGHT_NORMAL};
// The fields share what their texts leave in the ratio 1 : 2 : 3.
constexpr int kStatusWeights[kStatusFields] = {1, 2, 3};
// Added to each measured text width, on top of the field's borders.
constexpr int kStatusTextMargins = 8;

// Every status font is the system's GUI font forced to 10 points, upright and not underlined. The
// only difference between two status fonts is their weight.
wxFont StatusFont(wxFontWeight weight)
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetWeight(weight);
    font.SetStyle(wxFONTSTYLE_NORMAL);
    font.SetUnderlined(false);
    font.SetPointSize(kStatusFontPoints);
    return font;
}

struct ItemLabel {
    int id;
    int textId;
};

struct MenuLabels {
    const char* placeholder;
    int titleId;
    std::initializer_list<ItemLabel> items;
};

// Menus are found by their placeholder titles and items by their ids. A menu or item that cannot
// be found is skipped, and the rest are still labelled.
const MenuLabels kMenuLabels[] = {
    {"MenuFile", kIdFileMenu,
     {{GUIFrame::ID_MENU_OPEN, kIdOpen}, {GUIFrame::ID_MENU_CLOSE, kIdClose},
      {GUIFrame::ID_MENU_SUMMARY, kIdSummarySheet}, {GUIFrame::ID_MENU_EXPORT, kIdExport},
      {GUIFrame::ID_MENU_LOGGER, kIdLogger}, {GUIFrame::ID_MENU_PRINT, kIdPrint},
      {GUIFrame::ID_MENU_PREVIEW, kIdPrintPreview}, {GUIFrame::ID_MENU_EXIT, kIdExit}}},
    {"MenuTransfer", kIdConnect, {{GUIFrame::ID_MENU_DATA_TRANSFER, kIdConnect}}},
    {"MenuUtil", kIdUtilities,
     {{GUIFrame::ID_MENU_CONFIG, kIdConfiguration},
      {GUIFrame::ID_MENU_REGRESSION, kIdRegressionAnalysis}}},
    {"MenuHelp", kIdHelp, {{GUIFrame::ID_MENU_ABOUT, kIdAbout}}},
};
// Looked up by its label inside the utilities menu, not by an id.
const char* const kCriteriaPlaceholder = "MenuCriteria";

const ItemLabel kToolTips[] = {
    {GUIFrame::ID_TOOL_EXIT, kIdExit},
    {GUIFrame::ID_TOOL_OPEN, kIdOpen},
    {GUIFrame::ID_TOOL_CLOSE, kIdClose},
    {GUIFrame::ID_TOOL_SUMMARY, kIdSummarySheet},
    {GUIFrame::ID_TOOL_LOGGER, kIdLogger},
    {GUIFrame::ID_TOOL_PRINT, kIdPrint},
    {GUIFrame::ID_TOOL_PREVIEW, kIdPrintPreview},
    {GUIFrame::ID_TOOL_PREVIOUS_FILE, kIdPreviousFile},
    {GUIFrame::ID_TOOL_NEXT_FILE, kIdNextFile},
    {GUIFrame::ID_TOOL_CONFIG, kIdConfiguration},
};

}  // namespace

TremolinkFrame::TremolinkFrame(wxWindow* parent)
    : GUIFrame(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, kCreationSize,
               wxDEFAULT_FRAME_STYLE, PanelBuilding::OnFirstUse)
{
    Languages texts;
    SetIcon(IconFromXpm(Tremolink_xpm));
    // Any serial number other than zero gives the product's name from the catalogue as the title.
    SetTitle(m_LastSerialNum != 0 ? texts.GetString(kIdProduct) : wxString(kTitleWithoutRecords));

    // One read-out entry per channel; a window built again starts afresh.
    m_PanelInfoLine1.assign(kMaxChannels, wxString());
    m_PanelInfoLine2.assign(kMaxChannels, wxString());

    LabelMenus();
    LabelTools();
    Enable_Buttons(kStartTools, true);
    Enable_Buttons(kStartMenuItems, false);
    // Run after the labels and enabling, and before the status bar. The store's current path is
    // left at /MainFrame, so any relative key read later resolves under it.
    RestoreGeometry();

    // These globals point at this frame until its destructor clears them.
    m_MainFrame = this;
    m_app = this;
    PrepareStatusBar();
    // Bound last of the setup steps, so OnFrameSize never sees a frame that is only partly set up.
    Bind(wxEVT_SIZE, &TremolinkFrame::OnFrameSize, this);
    // The record named on the command line is opened only once the window is fully prepared.
    OpenStartRecord();
}

TremolinkFrame::~TremolinkFrame()
{
    // The children are destroyed after this body: a size event then must not
    // reach the half-destroyed frame.
    Unbind(wxEVT_SIZE, &TremolinkFrame::OnFrameSize, this);
    // The frame writes its own geometry while the store still exists. The client size is stored,
    // matching the SetClientSize call in RestoreGeometry. Without a store, nothing is written.
    if (wxConfigBase* store = wxConfigBase::Get(false)) {
        const wxPoint position = GetPosition();
        const wxSize client = GetClientSize();
        store->Write("/MainFrame/x", static_cast<long>(position.x));
        store->Write("/MainFrame/y", static_cast<long>(position.y));
        store->Write("/MainFrame/w", static_cast<long>(client.GetWidth()));
        store->Write("/MainFrame/h", static_cast<long>(client.GetHeight()));
    }
    // The canvas goes with the window; nothing may reach either afterwards.
    if (m_MainFrame == this) {
        m_MainFrame = nullptr;
        m_app = nullptr;
        canvas = nullptr;
        m_CtrlCanvas = VIEW_NONE;
    }
}

void TremolinkFrame::OnQuit(wxCommandEvent&)
{
    // Destroy defers the deletion to idle time. The destructor, and with it the saving of the
    // geometry, runs after this handler returns.
    Destroy();
}

void TremolinkFrame::LabelMenus()
{
    Languages texts;
    for (const MenuLabels& menu : kMenuLabels) {
        // FindMenu matches the current title. Once a menu has been relabelled its placeholder is
        // gone, so calling this a second time finds nothing to label.
        const int index = m_menubar->FindMenu(menu.placeholder);
        if (index == wxNOT_FOUND)
            continue;
        m_menubar->SetMenuLabel(index, texts.GetString(menu.titleId));
        for (const ItemLabel& item : menu.items) {
            // Only items that exist in the menu bar are labelled.
            if (m_menubar->FindItem(item.id) != nullptr)
                m_menubar->SetLabel(item.id, texts.GetString(item.textId));
        }
    }
    const int criteria = m_menuUtil->FindItem(kCriteriaPlaceholder);
    // A missing criteria item is left without a label, and nothing else changes.
    if (criteria != wxNOT_FOUND)
        m_menuUtil->SetLabel(criteria, texts.GetString(kIdPreventionCriteria));
}

void TremolinkFrame::LabelTools()
{
    Languages texts;
    for (const ItemLabel& tool : kToolTips)
        m_toolBar->SetToolShortHelp(tool.id, texts.GetString(tool.textId));
}

void TremolinkFrame::RestoreGeometry()
{
    wxConfigBase* store = wxConfigBase::Get();
    store->SetPath(kGeometryPath);
    FrameGeometry stored;
    stored.x = static_cast<int>(store->ReadLong("x", kDefaultFrameGeometry.x));
    stored.y = static_cast<int>(store->ReadLong("y", kDefaultFrameGeometry.y));
    stored.width = static_cast<int>(store->ReadLong("w", kDefaultFrameGeometry.width));
    stored.height = static_cast<int>(store->ReadLong("h", kDefaultFrameGeometry.height));

    std::vector<DisplayArea> displays;
    for (unsigned int i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxDisplay display(i);
        displays.push_back({display.GetGeometry(), display.GetClientArea()});
    }
    // The window's decorations are passed as the difference between the frame size and the client
    // size, because the stored geometry is a client size.
    const FrameGeometry usable = UsableFrameGeometry(stored, displays, GetSize() - GetClientSize());
    Move(usable.x, usable.y);
    SetClientSize(usable.width, usable.height);
}

void TremolinkFrame::PrepareStatusBar()
{
    m_statusBar->SetFont(StatusFont(kStatusFontWeights[0]));
    // The fields are refitted on every resize of the bar. Skip lets the bar go on handling its own
    // size event.
    m_statusBar->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        FitStatusFields(event.GetSize().GetWidth());
        event.Skip();
    });
    // Every field starts empty, so the first fit sees a need of zero for each one.
    for (int field = 0; field < kStatusFields; ++field)
        SetStatusField(wxEmptyString, field);
    FitStatusFields(m_statusBar->GetClientSize().GetWidth());
}

void TremolinkFrame::SetStatusText(const wxString& text, int number)
{
    GUIFrame::SetStatusText(text, number);
    // Each text change is followed by a refit, because a new result line can change both the font
    // weight and the widths. Without a bar, no refit is done.
    if (m_statusBar != nullptr)
        FitStatusFields(m_statusBar->GetClientSize().GetWidth());
}

void TremolinkFrame::FitStatusFields(int width)
{
    // The weights and the result index both assume exactly three fields. With any other count, the
    // bar is left as it is.
    if (m_statusBar->GetFieldsCount() != kStatusFields)
        return;
    // The field's borders and the margins the bar leaves around a text.
    const int borders = 2 * m_statusBar->GetBorderX();
    const int padding = borders + kStatusTextMargins;
    const wxString result = m_statusBar->GetStatusText(kStatusResultField);
    wxFont font;
    for (wxFontWeight weight : kStatusFontWeights) {
        font = StatusFont(weight);
        int resultWidth = 0;
        // The result line is measured in the candidate font, passed in explicitly, rather than in
        // the bar's current font.
        m_statusBar->GetTextExtent(result, &resultWidth, nullptr, nullptr, nullptr, &font);
        // The fields that give way keep their borders.
        if (resultWidth + padding <= width - (kStatusFields - 1) * borders)
            break;
    }
    // The bar's font is changed and redrawn only when the weight actually differs.
    if (m_statusBar->GetFont().GetWeight() != font.GetWeight()) {
        m_statusBar->SetFont(font);
        m_statusBar->Refresh();
    }
    std::vector<int> needs;
    for (int field = 0; field < kStatusFields; ++field) {
        const wxString text = m_statusBar->GetStatusText(field);
        // Measured in the bar's font as it now stands, which was just chosen above. An empty field
        // needs 0 and so gets only its borders.
        needs.push_back(text.empty() ? 0 : m_statusBar->GetTextExtent(text).GetWidth() + padding);
    }
    // `least` is set to the borders, so a field that gives way still draws its edges.
    const std::vector<int> widths = StatusFieldWidths(
        width, needs, std::vector<int>(kStatusWeights, kStatusWeights + kStatusFields), borders);
    // The cursor read-out changes with every mouse move: redraw the bar's
    // fields only when their widths change.
    bool same = true;
    for (int field = 0; field < kStatusFields; ++field)
        same = same && m_statusBar->GetStatusWidth(field) == widths[field];
    if (!same)
        m_statusBar->SetStatusWidths(kStatusFields, widths.data());
}
