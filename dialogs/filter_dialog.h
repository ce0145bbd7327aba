// The filter dialog: OK leaves the chosen filter type and cut-off in
// m_TypeFilter and m_FilterFrequency; Cancel, Escape and the close box
// leave no filter (m_TypeFilter 0).
#pragma once

#include "dialogs/filter_dialog_func.h"

class FilterDialog : public FilterDialogFunc {
public:
    explicit FilterDialog(wxWindow* parent);
    ~FilterDialog() override;

protected:
    void OnFilterDialogCancel(wxCommandEvent& event) override;
    void OnFilterDialogOK(wxCommandEvent& event) override;

private:
    void OnCloseBox(wxCloseEvent& event);
    void End(int code);
    // Set while OK closes the dialog, so that its close is not a Cancel.
    bool m_confirmed = false;
};
