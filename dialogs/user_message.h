// Messages to the user in a box with an OK button and no owner window.
// Tests put a recorder in place of the box, which would wait for a click.
#pragma once

#include <wx/string.h>

#include <functional>

void ShowUserMessage(const wxString& text, const wxString& caption);

using UserMessageSink = std::function<void(const wxString& text, const wxString& caption)>;
// An empty sink brings the message box back.
void SetUserMessageSink(UserMessageSink sink);
