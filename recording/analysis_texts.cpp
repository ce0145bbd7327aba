// The four data-box lines of the analysis panel: shown window and the two
// measurement marks of the time views.
#include "recording/functions.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "recording/decimal_text.h"
#include "state/globals.h"
#include "state/main_window_services.h"

#include <cmath>
#include <cstdint>

namespace {

// A mark of -1 (or any negative time) is not placed.
bool IsSet(float mark)
{
    return mark >= 0.0f;
}

wxString OneDecimal(double value)
{
    return DecimalText(value, 1);
}

wxString WholeSeconds(double ms)
{
    // Truncates toward zero, so a mark at 1999 ms shows as 1 s.
    return DecimalText(std::trunc(ms / 1000.0), 0);
}

wxString Int(std::int64_t value)
{
    return wxString::Format("%lld", static_cast<long long>(value));
}

const wxString& DeltaPrefix()
{
    // Converted from UTF-8 once, on first use, and then reused.
    static const wxString prefix = wxString::FromUTF8(" (\xCE\x94t = ");
    return prefix;
}

}  // namespace

void Functions::SetAnalisysStrings()
{
    // The monitor view shows seconds, and the event-time and long views show milliseconds. Any
    // other view leaves the four texts as they were.
    const bool seconds = m_CtrlCanvas == VIEW_MONITOR;
    if (!seconds && m_CtrlCanvas != VIEW_EVENT_TIME && m_CtrlCanvas != VIEW_KBF_LONG)
        return;

    // Cursor 1 always labels the earlier mark.
    float first = m_PosCursorMark1;
    float second = m_PosCursorMark2;
    // The marks keep their order when mark 2 lies after mark 1 or is unset, and otherwise they
    // swap. For example, with marks at 300 and 120, cursor 1 shows 120.
    if (!(m_PosCursorMark2 > m_PosCursorMark1 || m_PosCursorMark2 < 0.0f)) {
        first = m_PosCursorMark2;
        second = m_PosCursorMark1;
    }

    Languages texts;
    const std::int64_t start = m_ShowStart;
    const std::int64_t end = m_ShowEnd;
    const double delta = std::fabs(static_cast<double>(second) - static_cast<double>(first));

    if (seconds) {
        // Start and end are in milliseconds, and integer division truncates, so 59999 shows as 59
        // s. Dividing the span by 10000 gives a tenth of it in seconds: 600000 ms gives 60 s/div.
        m_Txt_Data1 = texts.GetString(kIdStart) + " " + Int(start / 1000) + " s";
        m_Txt_Data2 = texts.GetString(kIdEnd) + " " + Int(end / 1000) + " s  (" +
                      Int((end - start) / 10000) + " s/div)";
    } else {
        m_Txt_Data1 = texts.GetString(kIdStart) + " " + Int(start) + " ms";
        // A tenth of the span, with one decimal: a 1234 ms span gives 123.4 ms/div.
        m_Txt_Data2 = texts.GetString(kIdEnd) + " " + Int(end) + " ms  (" +
                      OneDecimal(static_cast<double>(end - start) / 10.0) + " ms/div)";
    }

    const auto markText = [&](float mark) {
        return seconds ? " " + WholeSeconds(mark) + " s" : " " + OneDecimal(mark) + " ms";
    };
    m_Txt_Data3 = IsSet(first) ? texts.GetString(kIdCursor1) + markText(first) : wxString();
    m_Txt_Data4 = IsSet(second) ? texts.GetString(kIdCursor2) + markText(second) : wxString();
    // The difference is appended only when both marks are set. It is computed in double from the
    // float marks.
    if (IsSet(first) && IsSet(second)) {
        m_Txt_Data4 += DeltaPrefix() + (seconds ? WholeSeconds(delta) + " s)" : OneDecimal(delta) + " ms)");
    }

    // Without a main window the texts are still set, but no panel is told.
    if (m_app != nullptr)
        m_app->Enable_Panel_Analisys_Buttons(PanelButtons::DataTexts, false);
}
