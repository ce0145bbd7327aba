/*
 * Fills the record notes layout. It sets the three captions to the translated word for note plus a
 * number, and puts the three note globals into the fields. It then refits the dialog to the longer
 * captions. On OK it passes the three field texts to WriteSISNotes. When that returns false it
 * shows the notes message. It closes in either case.
 */
#include "dialogs/change_notes_dialog.h"

#include "catalogue/languages.h"
#include "catalogue/program_name.h"
#include "catalogue/text_ids.h"
#include "dialogs/least_size.h"
#include "dialogs/user_message.h"
#include "recording/functions.h"
#include "state/globals.h"

#include <wx/textctrl.h>

namespace {

// Reads a text field by window id. The result is an empty string when no child has that id.
wxString FieldText(wxWindow* dialog, int id)
{
    auto* field = static_cast<wxTextCtrl*>(dialog->FindWindow(id));
    return field != nullptr ? field->GetValue() : wxString();
}

}  // namespace

ChangeNotesDialog::ChangeNotesDialog(wxWindow* parent)
    : ChangeNotesDialogFunc(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_DIALOG_STYLE)
{
    Languages texts;
    const wxString note = texts.GetString(kIdNote);
    RelabelKeepingLeastSize(*FindWindow(ID_NOTE1_LABEL), note + " 1");
    RelabelKeepingLeastSize(*FindWindow(ID_NOTE2_LABEL), note + " 2");
    RelabelKeepingLeastSize(*FindWindow(ID_NOTE3_LABEL), note + " 3");
    // ChangeValue fills the field without sending a text-change event.
    static_cast<wxTextCtrl*>(FindWindow(ID_NOTE1_TEXT))->ChangeValue(m_SISNote1);
    static_cast<wxTextCtrl*>(FindWindow(ID_NOTE2_TEXT))->ChangeValue(m_SISNote2);
    // The third field shows m_SISNotePost, not a third numbered note global.
    static_cast<wxTextCtrl*>(FindWindow(ID_NOTE3_TEXT))->ChangeValue(m_SISNotePost);
    // Run after relabelling, so translated captions longer than the placeholders still fit.
    RefitDialog(*this);
}

ChangeNotesDialog::~ChangeNotesDialog() = default;

void ChangeNotesDialog::OnChangeNoteDialogOK(wxCommandEvent&)
{
    // The rewrite changes the notes globals only when the record took them.
    if (!Functions().WriteSISNotes(FieldText(this, ID_NOTE1_TEXT), FieldText(this, ID_NOTE2_TEXT),
                                   FieldText(this, ID_NOTE3_TEXT)))
        ShowUserMessage(Languages().GetString(kIdNotes), kProgramName);
    // Closes whether or not the notes were written.
    Close(true);
}
