// Layout of the about box: the three edition pictures (only the maker's
// shown), a notebook with the information, equipment and update pages, and
// OK. English placeholder captions and the maker's own details.
#pragma once

#include <wx/dialog.h>

// Forward declarations keep the wx control headers out of this header; the .cpp includes the ones
// it needs.
struct EditionContacts;
class wxButton;
class wxHyperlinkCtrl;
class wxNotebook;
class wxPanel;
class wxStaticBitmap;
class wxStaticLine;
class wxStaticText;
class wxSizer;
class wxStdDialogButtonSizer;

// Builds every control of the about box in its constructor and exposes them to the derived dialog
// as protected pointers.
class AboutDialogFunc : public wxDialog {
public:
    // Ids the derived dialog uses to find controls by lookup rather than through the pointers. The
    // picture, caption, value and model-line ids must stay distinct.
    enum WindowId {
        ID_PICTURE_MAKER = 1083,
        ID_PICTURE_PYRANDEL = 1084,
        ID_PICTURE_CALVENOR = 1085,
        ID_PAGE_INFORMATION = 1086,
        ID_NAME_CAPTION = 1087,
        ID_VERSION_CAPTION = 1088,
        ID_VERSION_VALUE = 1089,
        ID_COMPANY_CAPTION = 1090,
        ID_COMPANY_VALUE = 1091,
        ID_PHONE_CAPTION = 1092,
        ID_PHONE_VALUE = 1093,
        ID_WEB_CAPTION = 1094,
        ID_WEB_LINK = 1095,
        ID_MAIL_CAPTION = 1096,
        ID_MAIL_VALUE = 1097,
        ID_PAGE_EQUIPMENTS = 1098,
        ID_EQUIPMENTS_SENTENCE = 1099,
        ID_MODEL_LINE1 = 1100,
        ID_MODEL_LINE2 = 1101,
        ID_MODEL_LINE3 = 1102,
        ID_MODEL_LINE4 = 1103,
        ID_PAGE_UPDATES = 1104,
        ID_UPDATES_SENTENCE = 1105,
        ID_UPDATES_LINK = 1106
    };

    // Forwards its arguments to wxDialog, together with the window name "dialog".
    AboutDialogFunc(wxWindow* parent, int id, const wxString& title, const wxPoint& pos,
                    const wxSize& size, long style);
    // Nothing is deleted here; the child windows belong to the dialog through their wx parents.
    ~AboutDialogFunc() override;

protected:
    // Only the maker's picture is shown after construction; the derived dialog may switch to one
    // of the other two.
    wxStaticBitmap* MakerPicture;
    wxStaticBitmap* PyrandelPicture;
    wxStaticBitmap* CalvenorPicture;
    // Created before the three pages, each of which is parented on it.
    wxNotebook* AboutNotebook;
    wxPanel* InformationPage;
    wxStaticText* NameCaption;
    wxStaticText* NameValue;
    wxStaticText* VersionCaption;
    wxStaticText* VersionValue;
    wxStaticText* CompanyCaption;
    wxStaticText* CompanyValue;
    wxStaticText* PhoneCaption;
    wxStaticText* PhoneValue;
    wxStaticText* WebCaption;
    wxHyperlinkCtrl* WebLink;
    wxStaticText* MailCaption;
    wxStaticText* MailValue;
    wxPanel* EquipmentsPage;
    wxStaticText* EquipmentsSentence;
    wxStaticText* ModelLine1;
    wxStaticText* ModelLine2;
    wxStaticText* ModelLine3;
    wxStaticText* ModelLine4;
    wxPanel* UpdatesPage;
    wxStaticText* UpdatesSentence;
    wxHyperlinkCtrl* UpdatesLink;
    wxStaticLine* ButtonLine;
    wxStdDialogButtonSizer* ButtonSizer;
    wxButton* OkButton;

private:
    // The box top to bottom: the pictures, the notebook's three pages, OK.
    void AddEditionPictures(wxSizer* column);
    // Each page builder takes the maker's contacts for its initial values.
    void AddInformationPage(const EditionContacts& maker);
    void AddEquipmentsPage(const EditionContacts& maker);
    void AddUpdatesPage(const EditionContacts& maker);
    void AddOkButton(wxSizer* column);
};
