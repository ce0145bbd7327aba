/*
 * Builds the about box on top of its layout. It translates the notebook tab titles and the
 * captions through Languages, and writes the version label. It then finds the edition from the
 * last serial number. The maker's edition keeps the details and picture the layout already holds.
 * Any other edition gets its company, phone, mail and both links from ContactsOf. Only Pyrandel
 * also gets its model lines. The edition's picture is shown in place of the maker's.
 */
#include "dialogs/about_dialog.h"

#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "dialogs/control_by_id.h"
#include "dialogs/edition_contacts.h"
#include "state/recording_globals.h"

#include <wx/hyperlink.h>
#include <wx/notebook.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

// One caption: the window it labels, the text id looked up for it, and whether ":" is appended to
// the translated text.
struct CaptionText {
    int windowId;
    int textId;
    bool colon;
};

// Captions translated by window id; the web and mail captions are not in this table and keep the
// layout's text.
const CaptionText kAboutCaptions[] = {
    {AboutDialogFunc::ID_NAME_CAPTION, kIdName, true},
    {AboutDialogFunc::ID_VERSION_CAPTION, kIdVersion, true},
    {AboutDialogFunc::ID_EQUIPMENTS_SENTENCE, kIdValidEquipments, false},
    {AboutDialogFunc::ID_UPDATES_SENTENCE, kIdVisitWebSite, false},
    {AboutDialogFunc::ID_COMPANY_CAPTION, kIdCompany, true},
    {AboutDialogFunc::ID_PHONE_CAPTION, kIdPhone, true},
};
// Tab titles by page position. The constructor indexes this by the notebook's page count, so it
// needs an entry for each of the three pages.
const int kAboutTabTextIds[] = {kIdInformation, kIdEquipments, kIdSoftwareUpdate};

// Both links take the same label and target from the edition's contacts.
void SetLink(wxWindow* dialog, int id, const EditionContacts& contacts)
{
    wxHyperlinkCtrl* link = ControlById<wxHyperlinkCtrl>(dialog, id);
    link->SetLabel(contacts.webLabel);
    link->SetURL(contacts.webTarget);
}

// Shows exactly the picture with shownId and hides the other two, so a second call switches from
// one picture to another.
void ShowPicture(wxWindow* dialog, int shownId)
{
    for (int id : {AboutDialogFunc::ID_PICTURE_MAKER, AboutDialogFunc::ID_PICTURE_PYRANDEL,
                   AboutDialogFunc::ID_PICTURE_CALVENOR})
        ControlById<wxStaticBitmap>(dialog, id)->Show(id == shownId);
}

}  // namespace

AboutDialog::AboutDialog(wxWindow* parent)
    : AboutDialogFunc(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                      wxDEFAULT_DIALOG_STYLE)
{
    // Texts come in the current language.
    Languages texts;
    ShowPicture(this, ID_PICTURE_MAKER);
    for (size_t page = 0; page < AboutNotebook->GetPageCount(); ++page)
        AboutNotebook->SetPageText(page, texts.GetString(kAboutTabTextIds[page]));
    // The layout opens on the equipment page; the box always opens on the first.
    AboutNotebook->SetSelection(0);
    for (const CaptionText& caption : kAboutCaptions) {
        const wxString text = texts.GetString(caption.textId);
        ControlById<wxStaticText>(this, caption.windowId)->SetLabel(caption.colon ? text + ":" : text);
    }
    ControlById<wxStaticText>(this, ID_VERSION_VALUE)->SetLabel(kAboutVersionLabel);

    // The edition is chosen by the serial number of the last record read, not by any setting in
    // this dialog.
    const Edition edition = EditionOfSerial(m_LastSerialNum);
    if (edition == EDITION_TREMOLINK)
        return;   // the layout carries the maker's own details
    // Used only for non-maker editions; it overwrites the maker's values that the layout wrote
    // into the same controls.
    const EditionContacts& contacts = ContactsOf(edition);
    ControlById<wxStaticText>(this, ID_COMPANY_VALUE)->SetLabel(contacts.company);
    ControlById<wxStaticText>(this, ID_PHONE_VALUE)->SetLabel(contacts.phone);
    // Other editions keep the maker's four model lines from the layout.
    if (edition == EDITION_PYRANDEL) {
        const int lines[] = {ID_MODEL_LINE1, ID_MODEL_LINE2, ID_MODEL_LINE3, ID_MODEL_LINE4};
        // contacts.models must hold at least four entries.
        for (int k = 0; k < 4; ++k)
            ControlById<wxStaticText>(this, lines[k])->SetLabel(contacts.models[k]);
    }
    ControlById<wxStaticText>(this, ID_MAIL_VALUE)->SetLabel(contacts.mail);
    SetLink(this, ID_WEB_LINK, contacts);
    SetLink(this, ID_UPDATES_LINK, contacts);
    // Any edition that is neither the maker's nor Pyrandel shows the Calvenor picture.
    ShowPicture(this, edition == EDITION_PYRANDEL ? ID_PICTURE_PYRANDEL : ID_PICTURE_CALVENOR);
    // Not fitted again: the box keeps the size made around the maker's picture.
}

AboutDialog::~AboutDialog() = default;
