// The configuration dialog: every setting of the program shown in the
// layout's controls in the current language, stored back at OK (which also
// switches the catalogue to the chosen language). The logo and font
// choosers change their settings at once; a chosen colour waits for OK.
//
// Defined across two files by theme:
//   config_dialog.cpp            captions, loading the settings, OK
//   config_dialog_choosers.cpp   the logo, font and colour buttons
#pragma once

#include "dialogs/config_dialog_func.h"

class ConfigDialog : public ConfigDialogFunc {
public:
    explicit ConfigDialog(wxWindow* parent);
    ~ConfigDialog() override;

protected:
    void OnOpenLogo(wxCommandEvent& event) override;
    void OnDeleteLogo(wxCommandEvent& event) override;
    void OnSelectFont(wxCommandEvent& event) override;
    void OnButtonColor(wxCommandEvent& event) override;
    void OnConfigDialogOK(wxCommandEvent& event) override;

private:
    void LabelControls();
    void LoadSettings();
    // The sample shows the report font's face as the chooser keeps it.
    void ShowFontSample();
};
