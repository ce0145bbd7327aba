/*
 * Shows a text in an OK message box, or passes it to the sink when SetUserMessageSink has set one.
 */
#include "dialogs/user_message.h"

#include <wx/msgdlg.h>

namespace {

UserMessageSink& Sink()
{
    static UserMessageSink sink;
    return sink;
}

}  // namespace

void ShowUserMessage(const wxString& text, const wxString& caption)
{
    if (Sink()) {
        Sink()(text, caption);
        return;
    }
    wxMessageBox(text, caption, wxOK);
}

void SetUserMessageSink(UserMessageSink sink)
{
    Sink() = std::move(sink);
}
