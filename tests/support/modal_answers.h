// Answers the modal dialogs that code under test opens, instead of showing
// them: message boxes are noted and answered with OK; any other dialog is
// handed to onDialog (which may work it and returns its answer) or
// cancelled. Registered for the life of the object.
#pragma once

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <functional>
#include <vector>

class ModalAnswers : public wxModalDialogHook {
public:
    struct Message {
        wxString text;
        wxString caption;
        long style;
    };

    ModalAnswers() { Register(); }
    ~ModalAnswers() override { Unregister(); }

    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
            messages.push_back({box->GetMessage(), box->GetCaption(), box->GetMessageDialogStyle()});
            return wxID_OK;
        }
        ++dialogs;
        return onDialog ? onDialog(dialog) : wxID_CANCEL;
    }

    std::function<int(wxDialog*)> onDialog;
    std::vector<Message> messages;
    int dialogs = 0;
};
