/*
 * Builds the filter dialog as one column of rows: a heading block, one row per filter type with
 * its radio button and response picture, a second heading block, the cut-off spin with its unit, a
 * separator and OK/Cancel. Headings, radio buttons and the spin carry fixed ids, by which the
 * logic class relabels them and reads the choice. Cancel and OK clicks go to two virtual handlers
 * whose defaults let the event pass on.
 */
#include "dialogs/filter_dialog_func.h"

#include "dialogs/dialog_buttons.h"
#include "dialogs/event_connections.h"
#include "dialogs/flex_grid.h"
#include "dialogs/least_size.h"
#include "resources/filter_pictures.h"
#include "resources/xpm_picture.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace {

// The cut-off spin is requested 80 pixels wide, with a range of 1 to 512, starting at 100.
constexpr int kCutOffWidth = 80;
constexpr int kLowestCutOff = 1;
constexpr int kHighestCutOff = 512;
constexpr int kFirstCutOff = 100;

wxFont HeadingFont()
{
    // Bold, at the point size of the platform's default GUI font.
    const wxFont normal = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    return wxFont(normal.GetPointSize(), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                  wxFONTWEIGHT_BOLD, false);
}

}  // namespace

FilterDialogFunc::FilterDialogFunc(wxWindow* parent, int id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog")
{
    // One column; the rows follow from the items.
    auto* main = NewFlexGrid(0, 1);

    // Adds a line, a centred bold heading with the given id and another line, filling the caller's
    // three pointers.
    const auto headingBlock = [&](wxStaticLine*& above, wxStaticText*& heading, int headingId,
                                  const char* caption, wxStaticLine*& below) {
        auto* block = new wxBoxSizer(wxVERTICAL);
        above = new wxStaticLine(this, wxID_ANY);
        block->Add(above, 0, wxEXPAND | wxALL, 5);
        // wxST_NO_AUTORESIZE keeps the heading from resizing itself when relabelled, so its size
        // comes from the sizer.
        heading = new wxStaticText(this, headingId, caption, wxDefaultPosition, wxDefaultSize,
                                   wxST_NO_AUTORESIZE);
        heading->Wrap(-1);
        heading->SetFont(HeadingFont());
        block->Add(heading, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        below = new wxStaticLine(this, wxID_ANY);
        block->Add(below, 0, wxEXPAND | wxALL, 5);
        main->Add(block, 1, wxEXPAND, 5);
    };
    // Adds a radio button with the given id beside the picture built from the XPM data, filling
    // both pointers.
    const auto filterRow = [&](wxRadioButton*& radio, int radioId, const char* caption,
                               wxStaticBitmap*& picture, const char* const* xpm) {
        auto* row = NewFlexGrid(2, 2);
        radio = new wxRadioButton(this, radioId, caption);
        row->Add(radio, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        picture = new wxStaticBitmap(this, wxID_ANY, BitmapFromXpm(xpm));
        row->Add(picture, 0, wxALL, 5);
        main->Add(row, 1, wxEXPAND, 5);
    };

    // Rows appear in call order (low-pass, high-pass, band-pass), which differs from the order of
    // their ids.
    headingBlock(m_staticline1, FiltersHeading, ID_FILTERS_HEADING, "FILTERS", m_staticline2);
    filterRow(LowPassRadio, ID_LOW_PASS, "Low-Pass Filter  ", LowPassPicture, LowPassFilter_xpm);
    filterRow(HighPassRadio, ID_HIGH_PASS, "High-Pass Filter ", HighPassPicture, HighPass_xpm);
    filterRow(BandPassRadio, ID_BAND_PASS, "Band-Pass Filter", BandPassPicture, BandPass_xpm);
    headingBlock(m_staticline3, CutOffHeading, ID_CUT_OFF_HEADING, "Cut-Off frequency",
                 m_staticline4);

    auto* cutOff = new wxBoxSizer(wxHORIZONTAL);
    CutOffSpin = new wxSpinCtrl(this, ID_CUT_OFF, wxEmptyString, wxDefaultPosition,
                                wxSize(kCutOffWidth, -1), wxSP_ARROW_KEYS, kLowestCutOff,
                                kHighestCutOff, kFirstCutOff);
    // GTK 3 puts both step buttons beside the field: narrower than it needs,
    // the control loses its "+" button.
    GrowFromLeastSize(*CutOffSpin, wxSize(kCutOffWidth, -1));
    cutOff->Add(CutOffSpin, 0, wxALL, 5);
    HzLabel = new wxStaticText(this, wxID_ANY, "Hz", wxDefaultPosition, wxDefaultSize,
                               wxST_NO_AUTORESIZE);
    HzLabel->Wrap(-1);
    cutOff->Add(HzLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    main->Add(cutOff, 1, wxALIGN_CENTER_HORIZONTAL, 5);

    m_staticline5 = new wxStaticLine(this, wxID_ANY);
    main->Add(m_staticline5, 0, wxEXPAND | wxALL, 5);

    m_sdbSizer = MakeOkCancelRow(this, m_sdbSizerOK, m_sdbSizerCancel);
    // 20 pixels above and below the buttons, none at the sides.
    main->Add(m_sdbSizer, 1, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxBOTTOM, 20);

    SetSizer(main);
    Layout();
    main->Fit(this);
    Centre(wxBOTH);

    // Only these two clicks are connected; the radio buttons and the spin are read when OK runs.
    const wxEventType click = wxEVT_COMMAND_BUTTON_CLICKED;
    m_connections.Connect(
        {{m_sdbSizerCancel, click, wxCommandEventHandler(FilterDialogFunc::OnFilterDialogCancel)},
         {m_sdbSizerOK, click, wxCommandEventHandler(FilterDialogFunc::OnFilterDialogOK)}});
}

// Skipping leaves the click to the dialog's own handling of the standard ids; FilterDialog
// overrides both without skipping and ends the dialog itself.
void FilterDialogFunc::OnFilterDialogCancel(wxCommandEvent& event)
{
    event.Skip();
}

void FilterDialogFunc::OnFilterDialogOK(wxCommandEvent& event)
{
    event.Skip();
}
