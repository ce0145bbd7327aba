// The prevention-criterion dialog: the structure class and frequency for the
// criterion the criteria menu left in m_FilterFrequency; OK shows that
// criterion's calculator sheet (view 220) on a new canvas, ready to print.
#pragma once

#include "dialogs/criteria_dialog_func.h"

class CriteriaDialog : public CriteriaDialogFunc {
public:
    explicit CriteriaDialog(wxWindow* parent);
    ~CriteriaDialog() override;

protected:
    void OnCriteriaDialogOK(wxCommandEvent& event) override;
};
