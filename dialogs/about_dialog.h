// The about box: the layout's captions in the current language, and the
// picture, contacts and models of the edition of the last record read.
#pragma once

#include "dialogs/about_dialog_func.h"

class AboutDialog : public AboutDialogFunc {
public:
    explicit AboutDialog(wxWindow* parent);
    ~AboutDialog() override;
};
