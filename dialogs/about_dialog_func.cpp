/*
 * Lays out the about box in one vertical sizer, top to bottom: the three edition pictures, a
 * notebook with the information, equipment and update pages, and an OK row. Each Add member
 * creates its controls and stores them in the protected fields. Every value starts from the maker
 * edition's contacts, and every caption starts as English text; the derived dialog later replaces
 * them by window id. The notebook must exist before the page builders run, because each page is
 * parented on it. The final Fit sizes the box while only the maker's picture is shown.
 */
#include "dialogs/about_dialog_func.h"

#include "dialogs/edition_contacts.h"
#include "resources/about_pictures.h"
#include "resources/xpm_picture.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

namespace {

// Width in pixels of the empty middle column between a caption and its value on the information
// page.
constexpr int kCaptionGap = 40;
// Height in pixels of the gap between the equipment sentence and the first model line.
constexpr int kModelGap = 10;

// Wrap(-1) keeps the caption on a single line.
wxStaticText* Text(wxWindow* parent, int id, const wxString& caption)
{
    wxStaticText* text = new wxStaticText(parent, id, caption);
    text->Wrap(-1);
    return text;
}

wxPanel* Page(wxNotebook* notebook, int id)
{
    return new wxPanel(notebook, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
}

// The page is fitted to its own content, so the notebook can size itself from its pages.
void FinishPage(wxPanel* page, wxSizer* sizer)
{
    page->SetSizer(sizer);
    page->Layout();
    sizer->Fit(page);
}

}  // namespace

AboutDialogFunc::AboutDialogFunc(wxWindow* parent, int id, const wxString& title,
                                 const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, wxT("dialog"))
{
    // The layout is built with the maker's details. Other editions overwrite them afterwards by
    // window id.
    const EditionContacts& maker = ContactsOf(EDITION_TREMOLINK);
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    AddEditionPictures(column);

    AboutNotebook = new wxNotebook(this, wxID_ANY);
    AddInformationPage(maker);
    AddEquipmentsPage(maker);
    AddUpdatesPage(maker);
    // Proportion 1 gives the notebook any extra height of the box.
    column->Add(AboutNotebook, 1, wxEXPAND | wxALL, 5);

    AddOkButton(column);
    SetSizer(column);
    Layout();
    // Hidden windows take no space in a wx sizer, so the box is fitted around the maker's picture
    // alone.
    column->Fit(this);
}

void AboutDialogFunc::AddEditionPictures(wxSizer* column)
{
    // Only the maker's picture stays visible. The other two are hidden but already placed, with
    // borders of 5 and 40 pixels against the maker's 20.
    MakerPicture = new wxStaticBitmap(this, ID_PICTURE_MAKER, BitmapFromXpm(FondoAbout_xpm));
    column->Add(MakerPicture, 0, wxALL, 20);
    PyrandelPicture =
        new wxStaticBitmap(this, ID_PICTURE_PYRANDEL, BitmapFromXpm(FondoAboutPRD_xpm));
    PyrandelPicture->Hide();
    column->Add(PyrandelPicture, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    CalvenorPicture =
        new wxStaticBitmap(this, ID_PICTURE_CALVENOR, BitmapFromXpm(Calvenor_Logo_xpm));
    CalvenorPicture->Hide();
    column->Add(CalvenorPicture, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 40);
}

void AboutDialogFunc::AddInformationPage(const EditionContacts& maker)
{
    InformationPage = Page(AboutNotebook, ID_PAGE_INFORMATION);
    // Three columns with zero rows, so rows are added as cells arrive: caption, a fixed 40-pixel
    // spacer, value.
    wxFlexGridSizer* grid = new wxFlexGridSizer(0, 3, 0, 0);
    grid->SetFlexibleDirection(wxBOTH);
    grid->SetNonFlexibleGrowMode(wxFLEX_GROWMODE_SPECIFIED);
    // Each call adds exactly three cells. This keeps every caption in the first column and every
    // value in the third.
    auto row = [grid](wxWindow* caption, wxWindow* value) {
        grid->Add(caption, 0, wxALL, 5);
        grid->Add(kCaptionGap, 0, 0, 0);
        grid->Add(value, 0, wxALL, 5);
    };
    NameCaption = Text(InformationPage, ID_NAME_CAPTION, wxT("Name:"));
    NameValue = Text(InformationPage, wxID_ANY, kAboutProgramName);
    row(NameCaption, NameValue);
    VersionCaption = Text(InformationPage, ID_VERSION_CAPTION, wxT("Version:"));
    // A placeholder version; the derived dialog replaces it with kAboutVersionLabel.
    VersionValue = Text(InformationPage, ID_VERSION_VALUE, wxT("2011.10"));
    row(VersionCaption, VersionValue);
    CompanyCaption = Text(InformationPage, ID_COMPANY_CAPTION, wxT("Company:"));
    CompanyValue = Text(InformationPage, ID_COMPANY_VALUE, maker.company);
    row(CompanyCaption, CompanyValue);
    PhoneCaption = Text(InformationPage, ID_PHONE_CAPTION, wxT("Phone:"));
    PhoneValue = Text(InformationPage, ID_PHONE_VALUE, maker.phone);
    row(PhoneCaption, PhoneValue);
    WebCaption = Text(InformationPage, ID_WEB_CAPTION, wxT("Web:"));
    WebLink = new wxHyperlinkCtrl(InformationPage, ID_WEB_LINK, maker.webLabel, maker.webTarget);
    row(WebCaption, WebLink);
    MailCaption = Text(InformationPage, ID_MAIL_CAPTION, wxT("E-Mail:"));
    MailValue = Text(InformationPage, ID_MAIL_VALUE, maker.mail);
    row(MailCaption, MailValue);
    FinishPage(InformationPage, grid);
    // Passing false means adding this page does not select it.
    AboutNotebook->AddPage(InformationPage, wxT("Information"), false);
}

void AboutDialogFunc::AddEquipmentsPage(const EditionContacts& maker)
{
    EquipmentsPage = Page(AboutNotebook, ID_PAGE_EQUIPMENTS);
    wxBoxSizer* models = new wxBoxSizer(wxVERTICAL);
    EquipmentsSentence = Text(EquipmentsPage, ID_EQUIPMENTS_SENTENCE,
                              wxT("This program is valid for the following equipments:"));
    models->Add(EquipmentsSentence, 0, wxALL, 5);
    // A spacer of zero width and kModelGap height.
    models->Add(0, kModelGap, 0, 0);
    // maker.models needs at least four entries.
    ModelLine1 = Text(EquipmentsPage, ID_MODEL_LINE1, maker.models[0]);
    ModelLine2 = Text(EquipmentsPage, ID_MODEL_LINE2, maker.models[1]);
    ModelLine3 = Text(EquipmentsPage, ID_MODEL_LINE3, maker.models[2]);
    ModelLine4 = Text(EquipmentsPage, ID_MODEL_LINE4, maker.models[3]);
    for (wxWindow* line : {ModelLine1, ModelLine2, ModelLine3, ModelLine4})
        models->Add(line, 0, wxALL, 5);
    FinishPage(EquipmentsPage, models);
    // The page shown when the box opens.
    AboutNotebook->AddPage(EquipmentsPage, wxT("Equipments"), true);
}

void AboutDialogFunc::AddUpdatesPage(const EditionContacts& maker)
{
    UpdatesPage = Page(AboutNotebook, ID_PAGE_UPDATES);
    wxBoxSizer* updates = new wxBoxSizer(wxVERTICAL);
    // Three stretch spacers of equal weight split the free height evenly above the sentence,
    // between it and the link, and below the link.
    updates->AddStretchSpacer(1);
    UpdatesSentence = Text(UpdatesPage, ID_UPDATES_SENTENCE,
                           wxT("Please visit our Website for checking software updates:"));
    updates->Add(UpdatesSentence, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    updates->AddStretchSpacer(1);
    // Uses the same label and target as the web link on the information page.
    UpdatesLink = new wxHyperlinkCtrl(UpdatesPage, ID_UPDATES_LINK, maker.webLabel, maker.webTarget);
    updates->Add(UpdatesLink, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    updates->AddStretchSpacer(1);
    FinishPage(UpdatesPage, updates);
    AboutNotebook->AddPage(UpdatesPage, wxT("Software updates"), false);
}

void AboutDialogFunc::AddOkButton(wxSizer* column)
{
    ButtonLine = new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    column->Add(ButtonLine, 0, wxEXPAND | wxALL, 5);

    ButtonSizer = new wxStdDialogButtonSizer();
    OkButton = new wxButton(this, wxID_OK);
    ButtonSizer->AddButton(OkButton);
    // Realize arranges the added button in the platform's order.
    ButtonSizer->Realize();
    // Added last, so the OK row sits at the bottom of the column.
    column->Add(ButtonSizer, 0, wxALIGN_CENTER_HORIZONTAL | wxRIGHT | wxTOP | wxBOTTOM, 20);
}

AboutDialogFunc::~AboutDialogFunc() = default;
