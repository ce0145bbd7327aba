// Main window skeleton: menus, tool bar, status bar and the top-level sizer.
#include "app/gui_frame.h"

#include "resources/toolbar_pictures.h"
#include "resources/xpm_picture.h"

#include <wx/bitmap.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

namespace {

// Id 0 marks a separator.
struct MenuEntry {
    // Any id other than 0 is appended as a normal menu item.
    int id;
    // This is a placeholder caption read as UTF-8. It is never read for a separator, which is why
    // those entries may hold null.
    const char* caption;
};

void AppendEntries(wxMenu* menu, const MenuEntry* entries, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (entries[i].id == 0)
            menu->AppendSeparator();
        else
            menu->Append(new wxMenuItem(menu, entries[i].id, wxString::FromUTF8(entries[i].caption),
                                        wxEmptyString, wxITEM_NORMAL));
    }
}

// The count comes from the array's own size, so a table and its length cannot drift apart.
template <size_t N>
void AppendEntries(wxMenu* menu, const MenuEntry (&entries)[N])
{
    AppendEntries(menu, entries, N);
}

}  // namespace

// The public constructor always builds every panel before it returns.
GUIFrame::GUIFrame(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style)
    : GUIFrame(parent, id, title, pos, size, style, PanelBuilding::AtOnce)
{
}

GUIFrame::GUIFrame(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style, PanelBuilding building)
    : wxFrame(parent, id, title, pos, size, style, wxT("frame"))
{
    SetSizeHints(wxDefaultSize, wxDefaultSize);

    CreateMenus();
    CreateToolBarAndControls();
    m_statusBar = CreateStatusBar(3, 0, ID_STATUSBAR, wxT("status_line"));

    // Panels fill the cells row by row in two columns; a hidden panel keeps
    // its cell, and a row or column with only hidden panels takes no space.
    // The row count follows from the five panels (three rows).
    wxFlexGridSizer* frameSizer = new wxFlexGridSizer(0, 2, 0, 0);
    frameSizer->SetFlexibleDirection(wxBOTH);
    // Rows and columns grow in both directions, and the cross direction follows the per-item flags
    // given in AddToFrameSizer.
    frameSizer->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    SetSizer(frameSizer);

    const bool atOnce = building == PanelBuilding::AtOnce;
    // With OnFirstUse no panel is built here. Each Ensure call builds its panel later, and
    // AddToFrameSizer keeps the same order either way.
    if (atOnce) {
        EnsureAnalysisPanel();
        EnsureBrowserPanel();
        EnsureRegressionPanel();
        EnsureRecordPanels();
        EnsureLoggerPanel();
    }
    Layout();

    // The frame's own connections come after the panels. Each panel connects its own controls in
    // EnsurePanel as it is built.
    ConnectFrameEvents();
}

// The index is the number of built panels that come before this one in the fixed order. For
// example, if only the browser exists, building the analysis panel inserts it at 0 and the browser
// moves to 1.
void GUIFrame::AddToFrameSizer(wxPanel* panel, int flags)
{
    wxPanel* const order[] = {m_panelAnalysis, m_panelBrowser, m_panelRegression, m_panelData,
                              m_panelLogger};
    size_t index = 0;
    for (wxPanel* other : order) {
        if (other == panel)
            break;
        if (other != nullptr)
            ++index;
    }
    GetSizer()->Insert(index, panel, 1, flags, 5);
}

// panel is a reference to the member itself, so after create has set it, the same name holds the
// new panel for the sizer and the null check.
void GUIFrame::EnsurePanel(wxPanel* const& panel, void (GUIFrame::*create)(), int flags,
                           void (GUIFrame::*connect)())
{
    if (panel != nullptr)
        return;
    (this->*create)();
    AddToFrameSizer(panel, flags);
    // Panels whose Ensure call passes null, the data and logger panels, get no event connections
    // here.
    if (connect != nullptr)
        (this->*connect)();
}

void GUIFrame::EnsureAnalysisPanel()
{
    EnsurePanel(m_panelAnalysis, &GUIFrame::CreateAnalysisPanel, wxEXPAND,
                &GUIFrame::ConnectAnalysisEvents);
}

void GUIFrame::EnsureRecordPanels()
{
    // This repeats the analysis call so that a record's screen always has both of its panels,
    // whichever Ensure ran first. The repeat changes nothing when the panel already exists.
    EnsureAnalysisPanel();
    EnsurePanel(m_panelData, &GUIFrame::CreateDataPanel,
                wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, nullptr);
}

void GUIFrame::EnsureBrowserPanel()
{
    EnsurePanel(m_panelBrowser, &GUIFrame::CreateBrowserPanel, wxEXPAND | wxALL,
                &GUIFrame::ConnectBrowserEvents);
}

void GUIFrame::EnsureRegressionPanel()
{
    EnsurePanel(m_panelRegression, &GUIFrame::CreateRegressionPanel, wxEXPAND | wxALL,
                &GUIFrame::ConnectRegressionEvents);
}

void GUIFrame::EnsureLoggerPanel()
{
    EnsurePanel(m_panelLogger, &GUIFrame::CreateLoggerPanel, wxEXPAND | wxALL, nullptr);
}

void GUIFrame::CreateMenus()
{
    // Separators are written as id 0 with no caption.
    static const MenuEntry fileEntries[] = {
        {ID_MENU_OPEN, "MenuOpen"},       {ID_MENU_CLOSE, "MenuClose"},
        {ID_MENU_SUMMARY, "MenuSummary"}, {ID_MENU_LOGGER, "MenuLogger"},
        {0, nullptr},                     {ID_MENU_EXPORT, "MenuExport"},
        {0, nullptr},                     {ID_MENU_PRINT, "MenuPrint"},
        {ID_MENU_PREVIEW, "MenuPreview"}, {0, nullptr},
        {ID_MENU_EXIT, "MenuExit"},
    };
    static const MenuEntry transferEntries[] = {{ID_MENU_DATA_TRANSFER, "MenuDataTransfer"}};
    static const MenuEntry criteriaEntries[] = {
        {ID_MENU_CRITERIA_DIN, "DIN 4150"}, {ID_MENU_CRITERIA_UNE, "UNE 22.381"},
        {ID_MENU_CRITERIA_USBM, "USBM"},    {ID_MENU_CRITERIA_NBR, "NBR 9653"},
        {ID_MENU_CRITERIA_SNI, "SNI 7571"},
    };
    static const MenuEntry utilBeforeCriteria[] = {{ID_MENU_CONFIG, "MenuConfig"}, {0, nullptr}};
    static const MenuEntry utilAfterCriteria[] = {{0, nullptr}, {ID_MENU_REGRESSION, "MenuRegression"}};
    static const MenuEntry helpEntries[] = {{ID_MENU_ABOUT, "MenuAbout"}};

    m_menubar = new wxMenuBar(0);

    m_menuFile = new wxMenu();
    AppendEntries(m_menuFile, fileEntries);

    m_menuTransfer = new wxMenu();
    AppendEntries(m_menuTransfer, transferEntries);

    m_menuUtil = new wxMenu();
    AppendEntries(m_menuUtil, utilBeforeCriteria);
    m_menuCriteria = new wxMenu();
    AppendEntries(m_menuCriteria, criteriaEntries);
    // The logic class finds this entry by its caption: it has no fixed id.
    m_menuUtil->Append(wxID_ANY, wxT("MenuCriteria"), m_menuCriteria, wxEmptyString);
    AppendEntries(m_menuUtil, utilAfterCriteria);

    m_menuHelp = new wxMenu();
    AppendEntries(m_menuHelp, helpEntries);

    // The menu titles are placeholders like the item captions. The logic class relabels them.
    m_menubar->Append(m_menuFile, wxT("MenuFile"));
    m_menubar->Append(m_menuTransfer, wxT("MenuTransfer"));
    m_menubar->Append(m_menuUtil, wxT("MenuUtil"));
    m_menubar->Append(m_menuHelp, wxT("MenuHelp"));
    SetMenuBar(m_menubar);
}

void GUIFrame::CreateToolBarAndControls()
{
    // picture null marks a separator.
    struct ToolEntry {
        int id;
        const char* const* picture;
        const char* label;
    };
    // Each null picture becomes a separator. Every tool shares the label "tool" except the exit
    // tool.
    static const ToolEntry tools[] = {
        {ID_TOOL_EXIT, tool_application_exit32x32_xpm, "tool_exit"},
        {0, nullptr, nullptr},
        {ID_TOOL_OPEN, document_open32x32_xpm, "tool"},
        {ID_TOOL_CLOSE, document_close32x32_xpm, "tool"},
        {ID_TOOL_SUMMARY, Summary32x32_xpm, "tool"},
        {ID_TOOL_LOGGER, Logger32x32_xpm, "tool"},
        {0, nullptr, nullptr},
        {ID_TOOL_PRINT, print32x32_xpm, "tool"},
        {ID_TOOL_PREVIEW, print_preview32x32_xpm, "tool"},
        {0, nullptr, nullptr},
        {ID_TOOL_PREVIOUS_FILE, arrow_left32x32_xpm, "tool"},
        {ID_TOOL_NEXT_FILE, arrow_right32x32_xpm, "tool"},
        {0, nullptr, nullptr},
        {ID_TOOL_CONFIG, configure32x32_xpm, "tool"},
        {0, nullptr, nullptr},
    };

    m_toolBar = CreateToolBar(wxTB_HORIZONTAL, ID_TOOLBAR, wxT("toolbar"));
    // The bitmap size is set to 22 by 22 before any tool is added.
    m_toolBar->SetToolBitmapSize(wxSize(22, 22));
    for (const ToolEntry& tool : tools) {
        if (tool.picture == nullptr)
            m_toolBar->AddSeparator();
        else
            m_toolBar->AddTool(tool.id, wxString::FromUTF8(tool.label), BitmapFromXpm(tool.picture),
                               wxNullBitmap, wxITEM_NORMAL, wxEmptyString, wxEmptyString, nullptr);
    }

    // The FFT combo box and slider go after the last tool and both start disabled. The slider
    // covers 0 to 100 and starts at 0.
    m_comboFFT = new wxComboBox(m_toolBar, ID_COMBO_FFT, wxEmptyString, wxDefaultPosition,
                                wxSize(100, -1), 0, nullptr, wxCB_READONLY, wxDefaultValidator,
                                wxT("comboBox"));
    m_comboFFT->Enable(false);
    m_toolBar->AddControl(m_comboFFT);

    m_sliderFFT = new wxSlider(m_toolBar, ID_SLIDER_FFT, 0, 0, 100, wxDefaultPosition,
                               wxSize(150, -1), wxSL_HORIZONTAL, wxDefaultValidator,
                               wxT("slider"));
    m_sliderFFT->Enable(false);
    m_toolBar->AddControl(m_sliderFFT);
    m_toolBar->AddSeparator();

    // The toolkit shows added tools and controls only after Realize, so this must run after the
    // last addition.
    m_toolBar->Realize();
}
