// The analysis panel's commands: zoom, moving the time window, switching
// among the views of the shown record, the notes, the FFT window and the
// signal commands with their result lines.
#include "app/tremolink_frame.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "charts/my_canvas.h"
#include "charts/time_cursor.h"
#include "charts/time_navigation.h"
#include "charts/zoom_window.h"
#include "dialogs/change_notes_dialog.h"
#include "dialogs/filter_dialog.h"
#include "dialogs/user_message.h"
#include "recording/functions.h"
#include "resources/program_icon.h"
#include "resources/xpm_picture.h"
#include "state/globals.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/icon.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

// Panel masks of the commands (PanelButtons bits).
// Zoom and navigation but the zoom-to-area button, which follows the marks.
constexpr PanelButtonsMask kTimeNavigation = PanelButtons::ZoomX1 | PanelButtons::ZoomOut |
                                             PanelButtons::ZoomIn | PanelButtons::GoStart |
                                             PanelButtons::GoEnd | PanelButtons::Forward |
                                             PanelButtons::Rewind;
constexpr PanelButtonsMask kEventTimePanel =
    kTimeNavigation | PanelButtons::Channel1 | PanelButtons::Wave | PanelButtons::Math1 |
    PanelButtons::ShowData | PanelButtons::ShowWave | PanelButtons::ShowCriteria |
    PanelButtons::Notes | PanelButtons::FrequencyAnalysis | PanelButtons::Filter |
    PanelButtons::Derivative | PanelButtons::Integral | PanelButtons::Rms;
// Fixes the mask's value at compile time, so adding, dropping or renumbering a PanelButtons bit in
// this list fails the build instead of silently changing the panel.
static_assert(kEventTimePanel == 0x3FF81FD, "event time panel");
// Long-term KBf and monitor records get this smaller time panel; ShowWave adds the criteria and
// math buttons case by case.
constexpr PanelButtonsMask kLongRecordTimePanel = kTimeNavigation | PanelButtons::Channel1 |
                                                  PanelButtons::Wave | PanelButtons::ShowData |
                                                  PanelButtons::ShowWave | PanelButtons::Notes;
static_assert(kLongRecordTimePanel == 0x1681FD, "long record time panel");
// The spectrum view offers only the way back to the start view.
constexpr PanelButtonsMask kFrequencyPanel = PanelButtons::ShowData;
// The panel after a filter, derivative, integral, RMS or weighting result: navigation, the
// result's data lines and Restore, but none of the signal commands.
constexpr PanelButtonsMask kDerivedPanel = kTimeNavigation | PanelButtons::Wave | PanelButtons::Math1 |
                                           PanelButtons::DataTitle | PanelButtons::DataLine1 |
                                           PanelButtons::DataLine2 | PanelButtons::Restore;
static_assert(kDerivedPanel == 0x9C0180FD, "derived panel");
// Tool bar: the FFT window combo box and slider.
constexpr int kFFTControls = BTN_FFT_COMBO | BTN_FFT_SLIDER;

// Status bar field numbers: the cursor read-out goes in field 1 and a signal command's result line
// in field 2.
constexpr int kStatusCursor = 1;
constexpr int kStatusResult = 2;

// A long-term KBf record holds only the window loaded for it.
void ReloadWindow()
{
    // Both bounds must be non-negative, because the casts to unsigned long would turn a negative
    // bound into a huge sample index.
    if (m_SISIsKBfLong && m_ShowStart >= 0 && m_ShowEnd >= 0)
        Functions().LoadKBfWave(static_cast<unsigned long>(m_ShowStart),
                                static_cast<unsigned long>(m_ShowEnd));
}

// Recomputes the texts of the data box from the current globals; called after every change of the
// shown window.
void RefreshDataBox()
{
    Functions().SetAnalisysStrings();
}

// Skips the repaint when no view is set or no canvas exists, so commands can call it on any
// screen.
void Repaint()
{
    if (m_CtrlCanvas != VIEW_NONE && canvas != nullptr)
        canvas->Refresh(true);
}

// Clamped so loops over the per-channel arrays stay inside kMaxChannels even when the header gives
// a negative or larger count.
int ChannelCount()
{
    return std::clamp(m_SISNumCh, 0, kMaxChannels);
}

// The name shown in the result line; a criterion not listed gives an empty name.
wxString WeightingName(int criterion)
{
    switch (criterion) {
    case CRIT_FRENCH_WEIGHTING: return wxString::FromUTF8("Fonction de Pondération");
    case CRIT_DIN_ANNEX_E_LINE1: return "DIN4150-Annex E - Zeile 1";
    case CRIT_DIN_ANNEX_E_LINE2: return "DIN4150-Annex E - Zeile 2";
    case CRIT_DIN_ANNEX_E_LINE3: return "DIN4150-Annex E - Zeile 3";
    default: return wxString();
    }
}

// "Math: <name> - Math Peak: Ch1: <peak> ..." for the channels listed; one
// blank between the parts keeps seven channels within the status bar.
wxString ResultLine(const wxString& name, const std::vector<int>& channels, bool fromRecord)
{
    Languages texts;
    Functions format;
    // The prefix is built once, then each listed channel adds its peak from m_MATHPeak.
    wxString line = texts.GetString(kIdMath) + ": " + name + " - " + texts.GetString(kIdMathPeak) + ":";
    // Indexes are shown from 1: channel index 0 prints as " Ch1: ".
    for (int i : channels)
        line += wxString::Format(" Ch%d: ", i + 1) +
                format.GetFormatValue(m_MATHPeak[i], i, fromRecord, true);
    return line;
}

// The filter's text id is kIdFilters offset by the filter type; with m_FilterFrequency 50 the
// suffix reads " - Fc= 50 Hz".
wxString FilterName()
{
    return Languages().GetString(kIdFilters + m_TypeFilter) +
           wxString::Format(" - Fc= %d Hz", m_FilterFrequency);
}

// Indexes of the channels with a velocity transducer; the derivative, integral and weighting
// results list only these.
std::vector<int> VelocityChannels()
{
    std::vector<int> channels;
    for (int i = 0; i < ChannelCount(); ++i)
        if (IsVelocityTransducer(m_SISTransType[i]))
            channels.push_back(i);
    return channels;
}

std::vector<int> AllChannels()
{
    std::vector<int> channels;
    for (int i = 0; i < ChannelCount(); ++i)
        channels.push_back(i);
    return channels;
}

}  // namespace

// Returns false for any id it does not handle, so the caller can pass the command on to other
// handlers; each zoom is skipped when there is no canvas.
bool TremolinkFrame::RunAnalysisCommand(int id)
{
    switch (id) {
    case ID_BUTTON_ZOOM_X1:
        if (canvas != nullptr)
            canvas->OnZoomx1();
        break;
    case ID_BUTTON_ZOOM_AREA:
        if (canvas != nullptr)
            canvas->OnZoomArea();
        break;
    case ID_BUTTON_ZOOM_OUT:
        if (canvas != nullptr)
            canvas->OnZoomMinus();
        break;
    case ID_BUTTON_ZOOM_IN:
        if (canvas != nullptr)
            canvas->OnZoomPlus();
        break;
    // The four navigation buttons share one handler, which maps the id to a TimeStep.
    case ID_BUTTON_GO_START:
    case ID_BUTTON_REWIND:
    case ID_BUTTON_FORWARD:
    case ID_BUTTON_GO_END:
        MoveShownWindow(id);
        break;
    // Both read-outs are cleared and the old canvas is destroyed before ShowSIS builds the start
    // view on a new one.
    case ID_BUTTON_SHOW_DATA:
        SetStatusText(wxEmptyString, kStatusCursor);
        SetStatusText(wxEmptyString, kStatusResult);
        DestroyCanvas();
        ShowSIS();
        break;
    case ID_BUTTON_SHOW_WAVE:
        ShowWave();
        break;
    case ID_BUTTON_SHOW_CRITERIA:
        ShowCriteriaView();
        break;
    case ID_BUTTON_NOTES:
        EditNotes();
        break;
    case ID_BUTTON_FFT:
        ShowFrequencyAnalysis();
        break;
    case ID_BUTTON_RESTORE:
        RestoreAnalysis();
        break;
    case ID_BUTTON_FILTER:
    case ID_BUTTON_DERIVATIVE:
    case ID_BUTTON_INTEGRAL:
    case ID_BUTTON_RMS:
    case ID_BUTTON_WEIGHTING:
        RunSignalCommand(id);
        break;
    case ID_COMBO_FFT:
        ChooseFFTWindow();
        break;
    default:
        return false;
    }
    return true;
}

void TremolinkFrame::MoveShownWindow(int id)
{
    // Start is the default, so ID_BUTTON_GO_START and any unlisted id jump to the start.
    TimeStep step = TimeStep::Start;
    if (id == ID_BUTTON_REWIND)
        step = TimeStep::Rewind;
    else if (id == ID_BUTTON_FORWARD)
        step = TimeStep::Forward;
    else if (id == ID_BUTTON_GO_END)
        step = TimeStep::End;
    TimeWindow window;
    window.start = m_ShowStart;
    window.end = m_ShowEnd;
    // When the move is refused the globals, marks and view stay exactly as they were.
    if (!MoveTimeWindow(step, RecordLengthMs(m_SISTime), window))
        return;
    // The new bounds are stored before ReloadWindow, which reads m_ShowStart and m_ShowEnd.
    m_ShowStart = window.start;
    m_ShowEnd = window.end;
    ResetCursorAndMarks();
    ReloadWindow();
    RefreshDataBox();
    Repaint();
}

// Channel 1's bit comes from the panel masks; this adds Channel1 << c for each further channel c
// the record has. With m_SISNumCh 3 it sets Channel1 << 1 and Channel1 << 2.
PanelButtonsMask TremolinkFrame::ChannelPanelBits() const
{
    PanelButtonsMask bits = 0;
    for (int channel = 1; channel < kMaxChannels; ++channel)
        if (m_SISNumCh > channel)
            bits |= PanelButtons::Channel1 << channel;
    return bits;
}

void TremolinkFrame::ShowWave()
{
    if (canvas != nullptr)
        canvas->StopScrolling();
    // The view is chosen by priority: monitor over long-term KBf over an event record.
    m_CtrlCanvas = VIEW_EVENT_TIME;
    if (m_SISIsKBfLong)
        m_CtrlCanvas = VIEW_KBF_LONG;
    if (m_SISIsMonitor)
        m_CtrlCanvas = VIEW_MONITOR;
    ResetCursorAndMarks();

    PanelButtonsMask mask;
    // Long records get the criteria button only when the criterion is not a weighting one; event
    // records get the weighting button only when it is.
    if (m_SISIsKBfLong || m_SISIsMonitor) {
        mask = kLongRecordTimePanel;
        if (!IsWeightingCriterion(m_Conf_Criteria))
            mask |= PanelButtons::ShowCriteria;
        if (m_SISIsKBfLong)
            mask |= PanelButtons::Math1 | PanelButtons::Math2;
    } else {
        mask = kEventTimePanel;
        if (m_SISIsKBfShort)
            mask |= PanelButtons::Math2;
        if (IsWeightingCriterion(m_Conf_Criteria))
            mask |= PanelButtons::Weighting;
    }
    // ChannelPanelBits is added on both paths, so each channel the record has gets its button.
    Enable_Panel_Analisys_Buttons(mask | ChannelPanelBits(), true);

    // The view starts from the whole record as FitTimeWindow fits it, discarding any earlier zoom
    // or step.
    const TimeWindow whole = FitTimeWindow(m_SISTime, m_SISIsKBfLong);
    m_ShowStart = whole.start;
    m_ShowEnd = whole.end;
    // The long-term window the start view left loaded may be another one.
    ReloadWindow();
    m_Txt_Data = Languages().GetString(kIdLength);
    RefreshDataBox();
    // A blank event makes GetCheckValues read the channel check boxes as if one had been clicked.
    wxCommandEvent none;
    GetCheckValues(none);
    m_gridData->Show();
}

void TremolinkFrame::ShowFrequencyAnalysis()
{
    m_comboFFT->Clear();
    // Halves the record length down to zero and inserts each value at the front. A 10 s record
    // lists 1, 2, 5 and 10 s; the last entry, the whole record, is selected. A length of 0 leaves
    // the list empty with no selection.
    for (int seconds = m_SISTime; seconds != 0; seconds /= 2)
        m_comboFFT->Insert(wxString::Format("%d s", seconds), 0);
    if (m_comboFFT->GetCount() > 0)
        m_comboFFT->SetSelection(static_cast<int>(m_comboFFT->GetCount()) - 1);
    Enable_Buttons(kFFTControls, false);

    m_StartFFT = 0;
    // The product is taken in 64 bits so that samples per second times seconds cannot overflow,
    // then clamped to 0..INT_MAX. For example, 1024 sps over 10 s gives 10240.
    const std::int64_t whole = static_cast<std::int64_t>(m_SISsps) * m_SISTime;
    m_FFTWindow = static_cast<int>(std::clamp<std::int64_t>(whole, 0, INT_MAX));
    Languages texts;
    m_PanelInfoLegend1 = texts.GetString(kIdFFTPeak);
    m_PanelInfoLegend2 = texts.GetString(kIdFFTEnergy50);
    SetStatusText(wxEmptyString, kStatusCursor);
    if (canvas != nullptr) {
        canvas->Scroll(0, 0);
        canvas->OnZoomx1();
        // The zoom above gave a sheet its page to scroll; the spectrum fills
        // the window instead.
        canvas->StopScrolling();
    }
    m_CtrlCanvas = VIEW_FREQUENCY_ANALYSIS;
    Enable_Panel_Analisys_Buttons(kFrequencyPanel, true);
    m_gridData->Show();
    Repaint();
}

void TremolinkFrame::ChooseFFTWindow()
{
    // Reads the number before the blank, e.g. "5 s" gives 5. With no selection, or text that does
    // not parse, the current FFT window is kept.
    const int chosen = m_comboFFT->GetSelection();
    long seconds = 0;
    if (chosen == wxNOT_FOUND || !m_comboFFT->GetString(chosen).BeforeFirst(' ').ToLong(&seconds))
        return;
    const std::int64_t window = static_cast<std::int64_t>(m_SISsps) * seconds;
    m_FFTWindow = static_cast<int>(std::clamp<std::int64_t>(window, 0, INT_MAX));
    // The window restarts at sample 0 whenever its length changes.
    m_StartFFT = 0;
    Repaint();
}

void TremolinkFrame::EditNotes()
{
    ChangeNotesDialog dialog(this);
    dialog.SetIcon(IconFromXpm(Tremolink_xpm));
    dialog.CentreOnParent(wxBOTH);
    dialog.SetTitle(Languages().GetString(kIdNotes));
    dialog.ShowModal();
    // The view is repainted after the modal dialog closes.
    Repaint();
}

void TremolinkFrame::RestoreAnalysis()
{
    EnsureRecordPanels();
    PanelButtonsMask mask = kEventTimePanel | ChannelPanelBits();
    if (IsWeightingCriterion(m_Conf_Criteria))
        mask |= PanelButtons::Weighting;
    if (m_SISIsKBfShort)
        mask |= PanelButtons::Math2;
    // Channel visibility is taken back from the check boxes, which undoes the weighting command's
    // choice of channels.
    for (int channel = 0; channel < kMaxChannels; ++channel)
        m_IsChShow[channel] = ChannelBox(channel)->GetValue();
    Enable_Panel_Analisys_Buttons(mask, true);
    // Drops the derived signal and resets every second data line to "-", so the view returns to
    // the record's own signal.
    m_IsMath1Calc = false;
    for (size_t i = 0; i < m_PanelInfoLine2.size(); ++i)
        m_PanelInfoLine2[i] = "-";
    SetStatusText(wxEmptyString, kStatusResult);
    Repaint();
}

void TremolinkFrame::ShowDerivedPanel()
{
    PanelButtonsMask mask = kDerivedPanel;
    if (m_SISIsKBfShort)
        mask |= PanelButtons::Math2;
    Enable_Panel_Analisys_Buttons(mask, true);
    m_gridData->Show();
}

void TremolinkFrame::RunSignalCommand(int id)
{
    Languages texts;
    Functions functions;
    switch (id) {
    case ID_BUTTON_FILTER: {
        FilterDialog dialog(this);
        dialog.SetIcon(IconFromXpm(Tremolink_xpm));
        dialog.CentreOnParent(wxBOTH);
        dialog.SetTitle(texts.GetString(kIdApplyFilter));
        dialog.ShowModal();
        // Any type outside low-pass to band-pass returns before filtering, leaving the shown
        // signal, panel and status line untouched.
        if (m_TypeFilter < FILTER_LOW_PASS || m_TypeFilter > FILTER_BAND_PASS)
            return;
        functions.IIRFilter();
        ShowDerivedPanel();
        SetStatusText(ResultLine(FilterName(), AllChannels(), true), kStatusResult);
        // The filter and RMS results are drawn without the math scale; the derivative and integral
        // results use it.
        m_ApplyMathScale = false;
        break;
    }
    case ID_BUTTON_DERIVATIVE:
        functions.Derivative(m_MATHPeak);
        ShowDerivedPanel();
        SetStatusText(ResultLine(texts.GetString(kIdDerivative), VelocityChannels(), false),
                      kStatusResult);
        m_ApplyMathScale = true;
        break;
    case ID_BUTTON_INTEGRAL:
        functions.Integrate(m_MATHPeak);
        ShowDerivedPanel();
        SetStatusText(ResultLine(texts.GetString(kIdIntegration), VelocityChannels(), false),
                      kStatusResult);
        m_ApplyMathScale = true;
        break;
    case ID_BUTTON_RMS:
        functions.RMS(m_MATHPeak);
        ShowDerivedPanel();
        SetStatusText(ResultLine(texts.GetString(kIdRms), AllChannels(), false), kStatusResult);
        m_ApplyMathScale = false;
        break;
    case ID_BUTTON_WEIGHTING: {
        // A record the criterion cannot weight keeps the signal shown before.
        if (!functions.FIRFilter(m_MATHPeak)) {
            ShowUserMessage(texts.GetString(kIdWeightingCriteria) + ": " + texts.GetString(kIdError),
                            texts.GetString(kIdWarning));
            return;
        }
        ShowDerivedPanel();
        // The scales are computed from the recorded peaks and from the weighted peaks, so the two
        // can be compared channel by channel.
        int recorded[kMaxChannels] = {};
        int weighted[kMaxChannels] = {};
        functions.GetSISScale(m_SISPeak, recorded, m_SISNumDecimals);
        functions.GetSISScale(m_MATHPeak, weighted, m_SISNumDecimals);
        // Only velocity channels stay shown, and each takes its transducer type and number of
        // decimals from the record.
        std::fill(m_IsChShow, m_IsChShow + kMaxChannels, false);
        bool ownScale = false;
        for (int i : VelocityChannels()) {
            m_MATHTransType[i] = m_SISTransType[i];
            m_MATHNumDecimals[i] = m_SISNumDecimals[i];
            m_IsChShow[i] = true;
            // The math scale is used if any velocity channel's weighted scale exceeds its recorded
            // one; recorded 10 against weighted 20 sets it.
            ownScale = ownScale || recorded[i] < weighted[i];
        }
        m_ApplyMathScale = ownScale;
        SetStatusText(ResultLine(WeightingName(m_Conf_Criteria), VelocityChannels(), true),
                      kStatusResult);
        break;
    }
    default:
        return;
    }
    // Only a command that produced a result gets here; the default case and the early returns skip
    // it.
    m_IsMath1Calc = true;
    Repaint();
}
