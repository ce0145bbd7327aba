// The road of a record: choosing it, loading it, showing its start view,
// stepping to the previous or next record of the list, and closing back to
// the start state. With them the channel and curve boxes and the FFT slider.
#include "app/tremolink_frame.h"

#include "app/chosen_file.h"
#include "app/info_grid_row_labels.h"
#include "app/start_state.h"
#include "catalogue/languages.h"
#include "catalogue/text_case.h"
#include "catalogue/text_ids.h"
#include "charts/my_canvas.h"
#include "recording/browser_table.h"
#include "recording/functions.h"
#include "recording/print_pages.h"
#include "recording/record_files.h"
#include "state/globals.h"

#include <wx/checkbox.h>
#include <wx/cursor.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <cstdint>

namespace {

// The command-line record comes in as an Open without a dialog.
constexpr int kOpenWithoutDialog = 0;

// Tools and menu items while a record is shown, and the previous and next
// tools when there is a list to step through.
constexpr int kRecordButtons = BTN_EXIT | BTN_CLOSE | BTN_PRINT | BTN_PREVIEW | BTN_MENU_EXPORT;
static_assert(kRecordButtons == 0x1065, "record tools");
constexpr int kStepButtons = BTN_PREVIOUS | BTN_NEXT;
static_assert(kStepButtons == 0x180, "step tools");
// Analysis panel of an event record, and of a long-term KBf or monitor record.
constexpr PanelButtonsMask kEventPanel = PanelButtons::ShowWave | PanelButtons::ShowCriteria |
                                         PanelButtons::Notes | PanelButtons::FrequencyAnalysis;
static_assert(kEventPanel == 0x3C0000, "event panel");
constexpr PanelButtonsMask kLongRecordPanel = PanelButtons::ShowWave | PanelButtons::Notes;
static_assert(kLongRecordPanel == 0x140000, "long record panel");

bool SameFolder(const wxString& a, const wxString& b)
{
    wxFileName first = wxFileName::DirName(a);
    wxFileName second = wxFileName::DirName(b);
    first.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    second.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return first.GetPath() == second.GetPath();
}

}  // namespace

bool TremolinkFrame::ChooseFileToOpen(const RecordChooser& chooser, const wxString& patterns)
{
    wxString folder;
    wxString name;
    const bool chosen = chooser ? chooser(this, folder, name)
                                : ChooseWithFileDialog(this, patterns, folder, name);
    if (!chosen)
        return false;
    m_Dir = folder;
    m_FileName = name;
    EnterRecordFolder(m_Dir);
    return true;
}

void TremolinkFrame::SetRecordChooser(RecordChooser chooser)
{
    m_chooseRecord = std::move(chooser);
}

void TremolinkFrame::SetRecordListFolder(const wxString& folder)
{
    m_recordList = m_ASt_Name;
    m_recordListFolder = folder;
}

void TremolinkFrame::NoteRecordList()
{
    // Whoever makes a new list shows its records from the list's folder.
    if (m_ASt_Name != m_recordList) {
        m_recordList = m_ASt_Name;
        m_recordListFolder = m_Dir;
    }
}

void TremolinkFrame::OpenStartRecord()
{
    if (!NamesARecordFile(m_FileStart))
        return;
    // A bare or relative name counts from the folder the program started in,
    // so that the record folder kept in the settings is a whole path.
    wxFileName record(m_FileStart);
    record.MakeAbsolute();
    m_Dir = record.GetPath(wxPATH_GET_VOLUME);
    m_FileName = record.GetFullName();
    EnterRecordFolder(m_Dir);
    wxCommandEvent open(wxEVT_COMMAND_MENU_SELECTED, kOpenWithoutDialog);
    OnOpenSIS(open);
}

void TremolinkFrame::OnOpenSIS(wxCommandEvent& event)
{
    if (event.GetId() != kOpenWithoutDialog) {
        if (!ChooseFileToOpen(m_chooseRecord, "(*.sis;*.SIS)|*.sis;*.SIS"))
            return;
    }
    ClearPageRecordIndexes();
    if (Functions().LoadSIStoMEM(true))
        ShowSIS();
    else
        NameNoRecord();
    std::fill(m_IsChShow, m_IsChShow + kMaxChannels, true);
}

void TremolinkFrame::ShowSIS()
{
    EnsureRecordPanels();
    // Only one canvas may exist; the start view always gets a new one.
    DestroyCanvas();
    NoteRecordList();
    m_CtrlCanvas = VIEW_RECORD_START;
    m_IsMath1Calc = false;

    Enable_Buttons(m_ASt_Name.size() > 1 ? kRecordButtons | kStepButtons : kRecordButtons, true);
    PanelButtonsMask panel = kEventPanel;
    if (m_SISIsKBfLong || m_SISIsMonitor) {
        panel = kLongRecordPanel;
        if (!IsWeightingCriterion(m_Conf_Criteria))
            panel |= PanelButtons::ShowCriteria;
    }
    Enable_Panel_Analisys_Buttons(panel, true);
    LabelAnalysisPanel();
    TickChannelBoxes();

    ShowScreen(ScreenState::Record);
    m_gridData->Hide();
    const wxRect area = GetCanvasArea();
    canvas = new MyCanvas(GetCanvasParent(), area.GetPosition(), area.GetSize());
    canvas->SetCursor(wxCursor(wxCURSOR_CROSS));
    canvas->OnZoomx1();
    PrepareInformationGrid();

    SetStatusField(Languages().GetString(kIdFile) + ": " + m_FileName, 0);
    SetStatusField(wxEmptyString, 1);
    SetStatusField(wxEmptyString, 2);
    canvas->Refresh(true);
}

void TremolinkFrame::LabelAnalysisPanel()
{
    EnsureRecordPanels();
    Languages texts;
    const wxString math = texts.GetString(kIdMath);
    m_checkWave->SetLabel(texts.GetString(kIdWave));
    if (m_SISIsKBfLong) {
        m_checkMath1->SetLabel("KBf(t)");
        m_checkMath2->SetLabel("KBf(Ti)");
    } else if (m_SISIsKBfShort) {
        m_checkMath1->SetLabel(math + " 1");
        m_checkMath2->SetLabel("Kbf(t)");
    } else {
        m_checkMath1->SetLabel(math + " 1");
        m_checkMath2->SetLabel(math + " 2");
    }
    m_labelAnalysisTitle->SetLabel(UpperCase(texts.GetString(kIdAnalysisTitle)));
    m_labelChannelsTitle->SetLabel(UpperCase(texts.GetString(kIdChannelsTitle)));
    m_labelSpecialTitle->SetLabel(UpperCase(texts.GetString(kIdSpecialTitle)));
    m_labelMathTitle->SetLabel(UpperCase(texts.GetString(kIdMathTitle)));
    m_labelDataTitle->SetLabel(UpperCase(texts.GetString(kIdData)));
}

void TremolinkFrame::TickChannelBoxes()
{
    EnsureRecordPanels();
    ChannelBox(0)->SetValue(true);
    for (int channel = 1; channel < kMaxChannels; ++channel)
        ChannelBox(channel)->SetValue(m_SISNumCh > channel);
}

void TremolinkFrame::PrepareInformationGrid()
{
    EnsureRecordPanels();
    Languages texts;
    m_gridData->EnableEditing(false);
    KeepInformationColumnsSized();
    FitInformationRowLabels(*m_gridData);
    for (int channel = 0; channel < kMaxChannels; ++channel) {
        m_gridData->SetColLabelValue(channel,
                                     texts.GetString(kIdChannel) + wxString::Format(": %d", channel + 1));
    }
    m_gridData->ForceRefresh();
}

void TremolinkFrame::DestroyCanvas()
{
    if (m_CtrlCanvas != VIEW_NONE && canvas != nullptr)
        canvas->Destroy();
    canvas = nullptr;
    m_CtrlCanvas = VIEW_NONE;
}

void TremolinkFrame::OnChangeFile(wxCommandEvent& event)
{
    const int count = static_cast<int>(m_ASt_Name.size());
    int index = -1;
    for (int i = 0; i < count && index < 0; ++i) {
        if (m_ASt_Name[i] == m_FileName)
            index = i;
    }
    if (index < 0)
        return;
    if (event.GetId() == ID_TOOL_NEXT_FILE && index < count - 1)
        ++index;
    else if (event.GetId() == ID_TOOL_PREVIOUS_FILE && index > 0)
        --index;

    // The names are those of the list's folder, whichever folder an Open
    // has visited since.
    if (!m_recordListFolder.empty() && !SameFolder(m_recordListFolder, m_Dir)) {
        m_Dir = m_recordListFolder;
        EnterRecordFolder(m_Dir);
    }
    m_FileName = m_ASt_Name[index];
    if (Functions().LoadSIStoMEM(true)) {
        DestroyCanvas();
        ShowSIS();
    } else {
        wxCommandEvent close(wxEVT_COMMAND_MENU_SELECTED, ID_MENU_CLOSE);
        OnPanelExit(close);
        NameNoRecord();
    }
}

void TremolinkFrame::NameNoRecord()
{
    SetStatusField(wxEmptyString, 0);   // the record shown before is not the one asked for
}

void TremolinkFrame::OnPanelExit(wxCommandEvent&)
{
    Enable_Buttons(kStartState, true);
    ShowScreen(ScreenState::Start);
    DestroyCanvas();
    SetStatusField(wxEmptyString, 1);
    SetStatusField(wxEmptyString, 2);
}

void TremolinkFrame::GetCheckValues(wxCommandEvent&)
{
    EnsureRecordPanels();
    for (int channel = 0; channel < kMaxChannels; ++channel) {
        if (ChannelBox(channel)->IsThisEnabled())
            m_IsChShow[channel] = ChannelBox(channel)->GetValue();
    }
    if (m_checkWave->IsThisEnabled())
        m_IsWaveShow = m_checkWave->GetValue();
    if (m_checkMath1->IsThisEnabled())
        m_IsMath1Show = m_checkMath1->GetValue();
    if (m_checkMath2->IsThisEnabled())
        m_IsMath2Show = m_checkMath2->GetValue();
    if (m_CtrlCanvas != VIEW_NONE && canvas != nullptr)
        canvas->Refresh(true);
}

void TremolinkFrame::OnSliderFreq(wxScrollEvent&)
{
    const std::int64_t uncovered =
        static_cast<std::int64_t>(m_SISTime) * m_SISsps - static_cast<std::int64_t>(m_FFTWindow);
    // A window longer than the record starts at its beginning.
    const std::int64_t start = m_sliderFFT->GetValue() * std::max<std::int64_t>(uncovered, 0) / 100;
    m_StartFFT = static_cast<int>(start);
    if (m_CtrlCanvas != VIEW_NONE && canvas != nullptr)
        canvas->Refresh();
}
