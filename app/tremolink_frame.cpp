// Construction of the main window: icon, title, catalogue labels, start
// enabling, saved geometry, status bar; the geometry is stored again when
// the window goes.
#include "app/tremolink_frame.h"

#include "app/start_state.h"
#include "app/tremolink_frame_geometry.h"
#include "catalogue/languages.h"
#include "recording/state/globals.h"
#include "resources/program_icon.h"
#include "resources/xpm_picture.h"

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

const wxSize kCreationSize(1200, 850);
const char* const kTitleWithoutRecords = "Dadadovid Avovo";
const char* const kGeometryPath = "/MainFrame";
constexpr int kStatusFields = 3;
constexpr int kStatusFontPoints = 10;

struct ItemLabel {
    int id;
    int textId;
};

struct MenuLabels {
    const char* placeholder;
    int titleId;
    std::initializer_list<ItemLabel> items;
};

const MenuLabels kMenuLabels[] = {
    {"MenuFile", 50,
     {{GUIFrame::ID_MENU_OPEN, 51}, {GUIFrame::ID_MENU_CLOSE, 52}, {GUIFrame::ID_MENU_SUMMARY, 53},
      {GUIFrame::ID_MENU_EXPORT, 54}, {GUIFrame::ID_MENU_LOGGER, 56}, {GUIFrame::ID_MENU_PRINT, 55},
      {GUIFrame::ID_MENU_PREVIEW, 57}, {GUIFrame::ID_MENU_EXIT, 34}}},
    {"MenuTransfer", 58, {{GUIFrame::ID_MENU_DATA_TRANSFER, 58}}},
    {"MenuUtil", 59, {{GUIFrame::ID_MENU_CONFIG, 62}, {GUIFrame::ID_MENU_REGRESSION, 61}}},
    {"MenuHelp", 63, {{GUIFrame::ID_MENU_ABOUT, 64}}},
};
const char* const kCriteriaPlaceholder = "MenuCriteria";
constexpr int kCriteriaTextId = 60;

const ItemLabel kToolTips[] = {
    {GUIFrame::ID_TOOL_EXIT, 34},    {GUIFrame::ID_TOOL_OPEN, 51},
    {GUIFrame::ID_TOOL_CLOSE, 52},   {GUIFrame::ID_TOOL_SUMMARY, 53},
    {GUIFrame::ID_TOOL_LOGGER, 56},  {GUIFrame::ID_TOOL_PRINT, 55},
    {GUIFrame::ID_TOOL_PREVIEW, 57}, {GUIFrame::ID_TOOL_PREVIOUS_FILE, 65},
    {GUIFrame::ID_TOOL_NEXT_FILE, 66}, {GUIFrame::ID_TOOL_CONFIG, 62},
};

}  // namespace

TremolinkFrame::TremolinkFrame(wxWindow* parent)
    : GUIFrame(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, kCreationSize,
               wxDEFAULT_FRAME_STYLE, PanelBuilding::OnFirstUse)
{
    Languages texts;
    SetIcon(IconFromXpm(Tremolink_xpm));
    SetTitle(m_LastSerialNum != 0 ? texts.GetString(1) : wxString(kTitleWithoutRecords));

    // One read-out entry per channel; a window built again starts afresh.
    m_PanelInfoLine1.assign(kMaxChannels, wxString());
    m_PanelInfoLine2.assign(kMaxChannels, wxString());

    LabelMenus();
    LabelTools();
    Enable_Buttons(kStartTools, true);
    Enable_Buttons(kStartMenuItems, false);
    RestoreGeometry();

    m_MainFrame = this;
    m_app = this;
    PrepareStatusBar();
    Bind(wxEVT_SIZE, &TremolinkFrame::OnFrameSize, this);
    OpenStartRecord();
}

TremolinkFrame::~TremolinkFrame()
{
    // The children are destroyed after this body: a size event then must not
    // reach the half-destroyed frame.
    Unbind(wxEVT_SIZE, &TremolinkFrame::OnFrameSize, this);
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
    Destroy();
}

void TremolinkFrame::LabelMenus()
{
    Languages texts;
    for (const MenuLabels& menu : kMenuLabels) {
        const int index = m_menubar->FindMenu(menu.placeholder);
        if (index == wxNOT_FOUND)
            continue;
        m_menubar->SetMenuLabel(index, texts.GetString(menu.titleId));
        for (const ItemLabel& item : menu.items) {
            if (m_menubar->FindItem(item.id) != nullptr)
                m_menubar->SetLabel(item.id, texts.GetString(item.textId));
        }
    }
    const int criteria = m_menuUtil->FindItem(kCriteriaPlaceholder);
    if (criteria != wxNOT_FOUND)
        m_menuUtil->SetLabel(criteria, texts.GetString(kCriteriaTextId));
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

    std::vector<wxRect> screens;
    for (unsigned int i = 0; i < wxDisplay::GetCount(); ++i)
        screens.push_back(wxDisplay(i).GetGeometry());
    const FrameGeometry usable = UsableFrameGeometry(stored, screens);
    Move(usable.x, usable.y);
    SetClientSize(usable.width, usable.height);
}

void TremolinkFrame::PrepareStatusBar()
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetWeight(wxFONTWEIGHT_BOLD);
    font.SetStyle(wxFONTSTYLE_NORMAL);
    font.SetUnderlined(false);
    font.SetPointSize(kStatusFontPoints);
    m_statusBar->SetFont(font);
    const int widths[kStatusFields] = {-1, -2, -3};
    m_statusBar->SetStatusWidths(kStatusFields, widths);
    for (int field = 0; field < kStatusFields; ++field)
        SetStatusField(wxEmptyString, field);
}
