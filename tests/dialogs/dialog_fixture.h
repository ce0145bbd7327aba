// Dialogs driven as a user drives them: a script runs inside the modal loop
// of each dialog the program shows, message boxes are read instead of shown,
// and the toolkit's choosers answer as the test says.
#pragma once

#include <wx/modalhook.h>
#include <wx/string.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class wxDialog;
class wxNotebook;
class wxWindow;

namespace app_test {

struct ShownMessage {
    wxString text;
    wxString caption;
    long style;
};

class DialogScript : public wxModalDialogHook {
public:
    using Action = std::function<void(wxDialog& dialog)>;
    using Chooser = std::function<int(wxDialog& chooser)>;

    DialogScript();
    ~DialogScript() override;

    // The next dialog of the program (or the toolkit's text entry) runs this
    // inside its modal loop; a dialog still open afterwards is cancelled.
    // A dialog without an action is cancelled unseen and its title noted.
    void Then(Action action);
    // File, font and colour choosers: the result they return (the default
    // cancels each one unseen).
    void Choosers(Chooser chooser);

    const std::vector<ShownMessage>& Messages() const { return m_messages; }
    const std::vector<wxString>& UnscriptedTitles() const { return m_unscripted; }
    int ActionsRun() const { return m_actionsRun; }

protected:
    int Enter(wxDialog* dialog) override;

private:
    std::deque<Action> m_actions;
    Chooser m_chooser;
    std::vector<ShownMessage> m_messages;
    std::vector<wxString> m_unscripted;
    int m_actionsRun = 0;
};

// A click on a button (found by id among the window's descendants).
void Press(wxWindow& window, int buttonId);
// The notebook among a dialog's children; null when it has none.
wxNotebook* NotebookOf(wxWindow& dialog);

// The catalogue is shared: a test that switches it puts English back.
struct EnglishAfterwards {
    ~EnglishAfterwards();
};

}  // namespace app_test
