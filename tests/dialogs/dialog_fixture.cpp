/*
 * Runs the test-side half of scripted dialogs. Enter sorts each dialog about to go modal into one
 * of four cases. A message box is recorded and never shown. A file, font or colour chooser gets
 * the test's chooser or is cancelled. A dialog with no queued action is cancelled with its title
 * noted. Any other dialog opens and runs the next queued action inside its own loop. Press and
 * NotebookOf are lookups for those actions.
 */
#include "tests/dialogs/dialog_fixture.h"

#include "catalogue/languages.h"
#include "state/settings_globals.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/msgdlg.h>

namespace app_test {

DialogScript::DialogScript()
{
    Register();
}

DialogScript::~DialogScript()
{
    Unregister();
    // Actions still queued here mean the test expected more dialogs than the program showed.
    EXPECT_TRUE(m_actions.empty()) << m_actions.size() << " scripted dialogs never came";
}

void DialogScript::Then(Action action)
{
    m_actions.push_back(std::move(action));
}

void DialogScript::Choosers(Chooser chooser)
{
    m_chooser = std::move(chooser);
}

int DialogScript::Enter(wxDialog* dialog)
{
    if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog)) {
        m_messages.push_back({message->GetMessage(), message->GetTitle(),
                              message->GetMessageDialogStyle()});
        // Returning a result other than wxID_NONE stops the box from being shown, and the program
        // goes on as if OK were pressed.
        return wxID_OK;
    }
    if (dynamic_cast<wxFileDialogBase*>(dialog) != nullptr ||
        dynamic_cast<wxFontDialogBase*>(dialog) != nullptr ||
        dynamic_cast<wxColourDialog*>(dialog) != nullptr)
        return m_chooser ? m_chooser(*dialog) : wxID_CANCEL;
    if (m_actions.empty()) {
        m_unscripted.push_back(dialog->GetTitle());
        return wxID_CANCEL;
    }
    Action action = std::move(m_actions.front());
    m_actions.pop_front();
    // Runs once the dialog's own loop is going, as a user's clicks would.
    dialog->CallAfter([this, dialog, action]() {
        ++m_actionsRun;
        action(*dialog);
        // A dialog the action left open is cancelled so that its modal loop ends and the test does
        // not hang.
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    });
    // wxID_NONE lets the dialog show normally, so the queued call fires from inside its loop.
    return wxID_NONE;
}

void Press(wxWindow& window, int buttonId)
{
    wxWindow* button = window.FindWindow(buttonId);
    ASSERT_NE(button, nullptr) << "no button " << buttonId;
    wxCommandEvent click(wxEVT_COMMAND_BUTTON_CLICKED, buttonId);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

wxNotebook* NotebookOf(wxWindow& dialog)
{
    for (wxWindow* child : dialog.GetChildren())
        if (auto* notebook = dynamic_cast<wxNotebook*>(child))
            return notebook;
    return nullptr;
}

EnglishAfterwards::~EnglishAfterwards()
{
    m_Conf_Lang = LANG_ENGLISH;
    Languages().ChangeLanguage(LANG_ENGLISH);
}

}  // namespace app_test
