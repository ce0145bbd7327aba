// The record browser: entering it, the folder scan that fills its table,
// and the table's cells as the rest of the program reads them.
#include "app/tremolink_frame.h"

#include "app/browser_grid.h"
#include "app/screen_layout.h"
#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/my_canvas.h"
#include "recording/browser_table.h"
#include "state/globals.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/cursor.h>
#include <wx/dirctrl.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/treebase.h>

#include <algorithm>
#include <utility>

namespace {

// Exit, print and preview.
constexpr int kBrowserButtons = BTN_EXIT | BTN_PRINT | BTN_PREVIEW;
static_assert(kBrowserButtons == 0x61, "browser tools");
constexpr int kMonths = 12;

struct Caption {
    wxWindow* control;
    int textId;
    const char* suffix;
};

}  // namespace

void TremolinkFrame::SetBrowserPrompts(BrowserPrompts prompts)
{
    if (prompts.confirm)
        m_prompts.confirm = std::move(prompts.confirm);
    if (prompts.chooseFolder)
        m_prompts.chooseFolder = std::move(prompts.chooseFolder);
    if (prompts.askText)
        m_prompts.askText = std::move(prompts.askText);
    if (prompts.tell)
        m_prompts.tell = std::move(prompts.tell);
    if (prompts.chooseExportFile)
        m_prompts.chooseExportFile = std::move(prompts.chooseExportFile);
}

void TremolinkFrame::OnShowSummary(wxCommandEvent&)
{
    EnsureBrowserPanel();
    Enable_Buttons(kBrowserButtons, true);

    Languages texts;
    m_buttonShowAll->SetLabel(texts.GetString(kIdShowAll));
    m_buttonShowSelected->SetLabel(texts.GetString(kIdShowSelection));
    m_buttonPrintSelection->SetLabel(texts.GetString(kIdPrintSelection));
    m_buttonDelete->SetToolTip(texts.GetString(kIdDeleteEvents));
    m_buttonBrowserExit->SetToolTip(texts.GetString(kIdExit));
    m_buttonCopy->SetToolTip(texts.GetString(kIdCopy));
    m_buttonMove->SetToolTip(texts.GetString(kIdMove));
    m_buttonApplyFilter->SetToolTip(texts.GetString(kIdApplyFilter));
    const Caption boxes[] = {{m_checkFilterDate, kIdDate, ""},
                             {m_checkFilterNote1, kIdNote, " 1"},
                             {m_checkFilterNote2, kIdNote, " 2"},
                             {m_checkFilterSerial, kIdSerialNumber, ""}};
    for (const Caption& box : boxes)
        box.control->SetLabel(texts.GetString(box.textId) + box.suffix);

    m_comboFilterMonth->Clear();
    for (int month = 0; month < kMonths; ++month)
        m_comboFilterMonth->Append(texts.GetString(kIdJanuary + month));
    m_comboFilterMonth->SetSelection(0);

    CreateFolderTree();
    m_gridBrowser->ClearSelection();

    // Only one canvas may exist; the browser's goes under the panel.
    DestroyCanvas();
    ShowScreen(ScreenState::Browser);
    m_CtrlCanvas = VIEW_BROWSER;
    const wxRect area = GetCanvasArea();
    canvas = new MyCanvas(this, area.GetPosition(), area.GetSize());
    canvas->SetCursor(wxCursor(wxCURSOR_CROSS));
    canvas->OnZoomx1();
    canvas->Refresh(true);

    // Pointing the tree at the folder selects it, and the selection scans
    // it; a tree that raises nothing (the folder already selected, or gone)
    // gets the scan here, once.
    const int scans = m_browserScans;
    const wxString folder = m_Dir;
    m_dirCtrl->GetTreeCtrl()->UnselectAll();
    m_dirCtrl->SetPath(folder);
    if (m_browserScans == scans)
        RescanBrowser();

    m_ASt_Name.Clear();
    SetRecordListFolder(m_Dir);
    m_panelBrowser->Show();
}

void TremolinkFrame::RescanBrowser()
{
    wxTreeEvent none;
    OnSummaryChangeDir(none);
}

void TremolinkFrame::OnSummaryChangeDir(wxTreeEvent&)
{
    ++m_browserScans;
    m_Dir = m_dirCtrl != nullptr ? m_dirCtrl->GetPath() : m_Dir;
    std::vector<BrowserRow> rows = browser_grid::TakeRows(m_gridBrowser);
    ScanRecordFolder(m_Dir, rows);
    browser_grid::Fill(m_gridBrowser, std::move(rows));

    // The scan read other headers over the globals: a quick waveform on
    // the canvas would no longer match them.
    if (m_CtrlCanvas == VIEW_BROWSER_WAVEFORM && canvas != nullptr) {
        m_CtrlCanvas = VIEW_BROWSER;
        canvas->Refresh(true);
    }
    // The rows may change the panel's height, and so the canvas's place.
    if (m_screen == ScreenState::Browser)
        ShowScreen(ScreenState::Browser);
    m_panelBrowser->Refresh();
}
