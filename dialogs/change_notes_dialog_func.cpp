/*
 * Builds the notes dialog in one outer grid. The grid holds a line, a two-column grid of three
 * caption and text-field rows, a second line, the OK/Cancel row and a bottom spacer. The captions
 * are placeholders that the derived dialog relabels. The OK click is connected to the virtual
 * OnChangeNoteDialogOK. Its base version only skips the event, so the click's default handling
 * still runs unless a derived class overrides it.
 */
#include "dialogs/change_notes_dialog_func.h"

#include "dialogs/dialog_buttons.h"
#include "dialogs/event_connections.h"
#include "dialogs/flex_grid.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Width of each note field in pixels; the height stays the default.
constexpr int kNoteWidth = 300;
// A typed note is limited to 31 characters.
constexpr unsigned long kNoteMaxLength = 31;

}  // namespace

ChangeNotesDialogFunc::ChangeNotesDialogFunc(wxWindow* parent, int id, const wxString& title,
                                             const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style)
{
    auto* main = NewFlexGrid(5, 1);

    m_staticline1 = new wxStaticLine(this, wxID_ANY);
    main->Add(m_staticline1, 0, wxEXPAND | wxALL, 5);

    auto* rows = NewFlexGrid(3, 2);
    // Creates one caption and one field, stores them through the reference parameters, and adds
    // them as one row of the two-column grid.
    const auto addRow = [&](int labelId, const char* caption, int textId, wxStaticText*& label,
                            wxTextCtrl*& text) {
        // wxST_NO_AUTORESIZE stops the caption from resizing itself when its label changes later.
        label = new wxStaticText(this, labelId, caption, wxDefaultPosition, wxDefaultSize,
                                 wxST_NO_AUTORESIZE);
        label->Wrap(-1);
        rows->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        text = new wxTextCtrl(this, textId, wxEmptyString, wxDefaultPosition,
                              wxSize(kNoteWidth, -1));
        text->SetMaxLength(kNoteMaxLength);
        rows->Add(text, 0, wxALL, 5);
    };
    addRow(ID_NOTE1_LABEL, "Note 1xxxx:", ID_NOTE1_TEXT, Note1Label, Note1Text);
    addRow(ID_NOTE2_LABEL, "Note 2xxxx:", ID_NOTE2_TEXT, Note2Label, Note2Text);
    addRow(ID_NOTE3_LABEL, "Note 3xxxx:", ID_NOTE3_TEXT, Note3Label, Note3Text);
    main->Add(rows, 1, wxEXPAND | wxALL, 10);

    m_staticline2 = new wxStaticLine(this, wxID_ANY);
    main->Add(m_staticline2, 0, wxEXPAND | wxALL, 5);

    m_sdbSizer = MakeOkCancelRow(this, m_sdbSizerOK, m_sdbSizerCancel);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(m_sdbSizer, 0, wxALL, 10);
    main->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // An empty item whose 5-pixel top and bottom borders leave a margin below the buttons.
    main->Add(0, 0, 0, wxTOP | wxBOTTOM, 5);

    SetSizer(main);
    Layout();
    main->Fit(this);
    Centre(wxBOTH);

    // Connected after the layout exists. m_connections keeps the connection for the life of the
    // dialog.
    m_connections.Connect({{m_sdbSizerOK, wxEVT_COMMAND_BUTTON_CLICKED,
                            wxCommandEventHandler(ChangeNotesDialogFunc::OnChangeNoteDialogOK)}});
}

void ChangeNotesDialogFunc::OnChangeNoteDialogOK(wxCommandEvent& event)
{
    // Skip passes the click on, so its default handling goes on.
    event.Skip();
}
