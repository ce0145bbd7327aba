// The record notes dialog: shows the loaded record's three notes and, on
// OK, rewrites them in the record file.
#pragma once

#include "dialogs/change_notes_dialog_func.h"

class ChangeNotesDialog : public ChangeNotesDialogFunc {
public:
    explicit ChangeNotesDialog(wxWindow* parent);
    ~ChangeNotesDialog() override;

protected:
    void OnChangeNoteDialogOK(wxCommandEvent& event) override;
};
