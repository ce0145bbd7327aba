// The instrument address dialog: the octets shown, what OK accepts and
// refuses, and the address it opens.
#include "catalogue/languages.h"
#include "dialogs/connexion_dialog.h"
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"
#include "tests/dialogs/dialog_fixture.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/log.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/utils.h>

#include <array>
#include <memory>

using namespace app_test;

namespace {

using Octets = std::array<int, 4>;

Octets StoredAddress()
{
    // m_IP is global state shared with the dialog. These two helpers copy all four octets out and
    // write them back in.
    return {m_IP[0], m_IP[1], m_IP[2], m_IP[3]};
}

void StoreAddress(const Octets& octets)
{
    for (int k = 0; k < 4; ++k)
        m_IP[k] = octets[k];
}

wxTextCtrl* Field(wxWindow& dialog, int k)
{
    // The four octet fields take consecutive ids from 1174 to 1177. If a window is not a text
    // control, dynamic_cast gives null, and the first test checks for that.
    return dynamic_cast<wxTextCtrl*>(dialog.FindWindow(1174 + k));
}

// Records the addresses the dialog opens instead of starting a browser.
class BrowserDouble {
public:
    explicit BrowserDouble(bool starts = true)
    {
        // The launcher captures this, so the double must stay alive and at the same address while
        // the dialog can launch. Returning starts as false makes the launch count as failed.
        ConnexionDialog::SetBrowserLauncher([this, starts](const wxString& address) {
            opened.push_back(address);
            return starts;
        });
    }
    ~BrowserDouble()
    {
        // The destructor installs a launcher that always fails. After this, the dialog never calls
        // into a destroyed double and never starts a real browser in later tests.
        ConnexionDialog::SetBrowserLauncher([](const wxString&) { return false; });
    }
    std::vector<wxString> opened;
};

class AddressGuard {
public:
    // The guard saves m_IP when it is built and writes it back when it goes out of scope. Each
    // test, or each loop round, therefore leaves the global address as it found it.
    AddressGuard() : m_saved(StoredAddress()) {}
    ~AddressGuard() { StoreAddress(m_saved); }

private:
    Octets m_saved;
};

// The lines of a box's message, as its static texts show them.
wxString MessageLines(wxWindow& box)
{
    wxString lines;
    // Static texts add their labels. Other non-dialog children are searched recursively, and child
    // dialogs are skipped so that their text is not mixed in.
    for (wxWindow* child : box.GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            lines += (lines.empty() ? "" : "\n") + text->GetLabel();
        else if (!dynamic_cast<wxDialog*>(child))
            lines += (lines.empty() ? "" : "\n") + MessageLines(*child);
    }
    // A child that contributes nothing still adds a newline. Replace collapses pairs of newlines,
    // and Strip trims what is left at both ends.
    lines.Replace("\n\n", "\n");
    return lines.Strip(wxString::both);
}

// The next box is the one that offers the address to copy: its text is
// kept in offered, its message in told, its title in caption, and it is
// closed with OK.
void ExpectAddressOffered(DialogScript& script, wxString& offered, wxString* told = nullptr,
                          wxString* caption = nullptr)
{
    // offered is captured by reference, and the other outputs by pointer. All of them must live
    // until the box appears during Choose. Pressing OK closes the box so that Choose can return.
    script.Then([&offered, told, caption](wxDialog& fallback) {
        auto* entry = dynamic_cast<wxTextEntryDialog*>(&fallback);
        ASSERT_NE(entry, nullptr);
        offered = entry->GetValue();
        if (told)
            *told = MessageLines(fallback);
        if (caption)
            *caption = fallback.GetTitle();
        Press(fallback, wxID_OK);
    });
}

}  // namespace

TEST(ConnexionDialog, FieldsShowTheStoredOctetsInPlainDecimal)
{
    Frame();
    AddressGuard guard;
    // 300 is out of octet range, but the fields still show it plainly, so the display does no
    // range checking.
    StoreAddress({7, 10, 0, 300});
    ConnexionDialog dialog(&Frame());
    const char* const expected[] = {"7", "10", "0", "300"};
    for (int k = 0; k < 4; ++k) {
        wxTextCtrl* field = Field(dialog, k);
        ASSERT_NE(field, nullptr) << "id " << 1174 + k;
        EXPECT_EQ(field->GetValue(), expected[k]);
        EXPECT_TRUE(field->HasFlag(wxTE_RIGHT));
        EXPECT_EQ(field->GetSize().GetWidth(), 50);
    }
    // Every caption is the layout's own; OK and Cancel are the stock buttons.
    std::vector<wxString> labels;
    // Only direct children are examined. The expected list is the leading caption followed by the
    // three dots between the fields.
    for (wxWindow* child : dialog.GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            labels.push_back(text->GetLabel());
    EXPECT_EQ(labels, (std::vector<wxString>{"I.P.", ".", ".", "."}));
    EXPECT_NE(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK)), nullptr);
    EXPECT_NE(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL)), nullptr);
}

TEST(ConnexionDialog, OkReadsEachFieldByItsLeadingNumber)
{
    Frame();
    struct Case {
        std::array<const char*, 4> typed;
        bool accepted;
        Octets stored;
    };
    // Each field is read by its leading decimal number. Empty text, a space or "-" gives 0. "010"
    // gives 10, not octal. "0x1F" stops at x and gives 0. "1.5" gives 1. "12abc" gives 12. A
    // leading space or a plus sign is accepted. Values above 255, "-1", and an overflowing number
    // are refused, and a refusal leaves {1, 2, 3, 4} stored.
    const Case cases[] = {
        {{"", "", " ", "-"}, true, {0, 0, 0, 0}},
        {{"010", "0x1F", "1.5", "12abc"}, true, {10, 0, 1, 12}},
        {{" 7", "+8", "255", "255"}, true, {7, 8, 255, 255}},
        {{"256", "1", "1", "1"}, false, {1, 2, 3, 4}},
        {{"1", "1", "1", "-1"}, false, {1, 2, 3, 4}},
        {{"1", "99999999999999", "1", "1"}, false, {1, 2, 3, 4}},
        {{"300", "-5", "999", "1"}, false, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        AddressGuard guard;
        // A known address is stored first, so a refusal can be seen to change nothing.
        StoreAddress({1, 2, 3, 4});
        BrowserDouble browser;
        DialogScript script;
        ConnexionDialog dialog(&Frame());
        for (int k = 0; k < 4; ++k)
            Field(dialog, k)->SetValue(c.typed[k]);
        Press(dialog, wxID_OK);
        const std::string context = std::string(c.typed[0]) + "|" + c.typed[1] + "|" +
                                    c.typed[2] + "|" + c.typed[3];
        EXPECT_EQ(StoredAddress(), c.stored) << context;
        if (c.accepted) {
            EXPECT_TRUE(script.Messages().empty()) << context;
            ASSERT_EQ(browser.opened.size(), 1u) << context;
            // An accepted address is opened in the form InstrumentAddress builds from the newly
            // stored octets.
            EXPECT_EQ(browser.opened[0], ConnexionDialog::InstrumentAddress(m_IP)) << context;
        } else {
            // One message however many fields are wrong; the typing stays.
            ASSERT_EQ(script.Messages().size(), 1u) << context;
            EXPECT_EQ(script.Messages()[0].text, "Wrong IP Address");
            EXPECT_EQ(script.Messages()[0].caption, "Warning");
            EXPECT_TRUE(browser.opened.empty()) << context;
            // After a refusal, the typed text stays in the field, and the dialog shows one warning
            // even when several fields are wrong.
            EXPECT_EQ(Field(dialog, 0)->GetValue(), c.typed[0]) << context;
        }
    }
}

TEST(ConnexionDialog, ConnectCommandOpensTheFtpShareAndCloses)
{
    Frame();
    AddressGuard guard;
    StoreAddress({192, 168, 0, 100});
    BrowserDouble browser;
    DialogScript script;
    wxString title;
    bool centred = false;
    script.Then([&](wxDialog& dialog) {
        title = dialog.GetTitle();
        const wxRect frame = Frame().GetScreenRect();
        const wxPoint middle = dialog.GetScreenRect().GetPosition() + dialog.GetSize() / 2;
        // Only horizontal centring over the frame is checked, with a tolerance of 2 pixels.
        centred = std::abs(middle.x - (frame.x + frame.width / 2)) <= 2;
        EXPECT_TRUE(dialog.GetIcon().IsOk());
        Field(dialog, 3)->SetValue("7");
        Press(dialog, wxID_OK);
        // OK closes the dialog while the script's action is still running.
        EXPECT_FALSE(dialog.IsModal()) << "OK closes the dialog";
    });
    Choose(1009);
    // One action run means that no other box, such as a warning or an offer, came up.
    EXPECT_EQ(script.ActionsRun(), 1);
    EXPECT_EQ(title, "Connect");
    EXPECT_TRUE(centred);
    EXPECT_EQ(StoredAddress(), (Octets{192, 168, 0, 7}));
    EXPECT_EQ(browser.opened, std::vector<wxString>{"ftp://192.168.0.7"});
}

TEST(ConnexionDialog, CancelAfterARefusalKeepsTheOldAddress)
{
    Frame();
    AddressGuard guard;
    StoreAddress({10, 0, 0, 1});
    BrowserDouble browser;
    DialogScript script;
    script.Then([&](wxDialog& dialog) {
        Field(dialog, 0)->SetValue("256");
        Press(dialog, wxID_OK);
        // A refusal keeps the dialog modal, so Cancel is still available. Cancel then closes the
        // dialog, and the old address is kept.
        EXPECT_TRUE(dialog.IsModal()) << "a refusal keeps the dialog open";
        Press(dialog, wxID_CANCEL);
        EXPECT_FALSE(dialog.IsModal());
    });
    Choose(1009);
    EXPECT_EQ(script.Messages().size(), 1u);
    EXPECT_EQ(StoredAddress(), (Octets{10, 0, 0, 1}));
    EXPECT_TRUE(browser.opened.empty());
}

TEST(ConnexionDialog, WithoutABrowserTheAddressIsOfferedToCopy)
{
    Frame();
    AddressGuard guard;
    StoreAddress({10, 0, 0, 1});
    BrowserDouble browser(false);
    DialogScript script;
    wxString offered;
    script.Then([&](wxDialog& dialog) {
        // The launcher reports failure, yet OK still closes the dialog. A text entry box then
        // follows as the second scripted action.
        Press(dialog, wxID_OK);
        EXPECT_FALSE(dialog.IsModal());
    });
    ExpectAddressOffered(script, offered);
    Choose(1009);
    EXPECT_EQ(script.ActionsRun(), 2);
    EXPECT_EQ(offered, "ftp://10.0.0.1");
    EXPECT_EQ(StoredAddress(), (Octets{10, 0, 0, 1}));
}

TEST(ConnexionDialog, TitleAndMessageFollowTheLanguage)
{
    Frame();
    EnglishAfterwards english;
    for (int language = 0; language < LANG_COUNT; ++language) {
        m_Conf_Lang = language;
        Languages().ChangeLanguage(language);
        AddressGuard guard;
        BrowserDouble browser;
        DialogScript script;
        wxString title;
        script.Then([&](wxDialog& dialog) {
            title = dialog.GetTitle();
            // "-3" is always refused, so each language produces a warning whose text and caption
            // can be compared with the catalogue.
            Field(dialog, 1)->SetValue("-3");
            Press(dialog, wxID_OK);
        });
        Choose(1009);
        EXPECT_EQ(title, Languages().GetString(58)) << "language " << language;
        ASSERT_EQ(script.Messages().size(), 1u);
        EXPECT_EQ(script.Messages()[0].text, Languages().GetString(121)) << "language " << language;
        EXPECT_EQ(script.Messages()[0].caption, Languages().GetString(12));
    }
}

TEST(ConnexionDialog, WithoutABrowserOnlyTheProgramsOwnBoxShows)
{
    Frame();
    AddressGuard guard;
    StoreAddress({10, 0, 0, 2});
    // The toolkit's own launcher, with nothing on the path to start a browser.
    ConnexionDialog::SetBrowserLauncher(nullptr);
    wxString path;
    wxGetEnv("PATH", &path);
    TempFolder empty;
    wxSetEnv("PATH", wxString::FromUTF8(empty.Path()));
    DialogScript script;
    wxString offered;
    script.Then([&](wxDialog& dialog) { Press(dialog, wxID_OK); });
    ExpectAddressOffered(script, offered);
    Choose(1009);
    // Whatever the toolkit logged comes up now.
    wxLog::FlushActive();
    Pump(50);
    // PATH and the failing launcher are restored before the expectations, so later tests do not
    // inherit the empty PATH.
    wxSetEnv("PATH", path);
    ConnexionDialog::SetBrowserLauncher([](const wxString&) { return false; });
    EXPECT_EQ(script.ActionsRun(), 2);
    EXPECT_EQ(offered, "ftp://10.0.0.2");
    // Any recorded message box, or any dialog outside the script, counts as a failure. The only
    // box allowed is the program's own offer of the address.
    for (const ShownMessage& message : script.Messages())
        ADD_FAILURE() << "also shown: " << message.text.utf8_string();
    EXPECT_TRUE(script.UnscriptedTitles().empty());
}

TEST(ConnexionDialog, TheOfferOfTheAddressSpeaksTheLanguage)
{
    Frame();
    EnglishAfterwards english;
    const struct {
        int language;
        const char* firstLine;
    } cases[] = {
        {LANG_SPANISH, "No se pudo iniciar el navegador predeterminado."},
        {LANG_ENGLISH, "The default browser could not be started."},
        {LANG_PORTUGUESE, "Não foi possível iniciar o navegador predefinido."},
        {LANG_RUSSIAN, "Не удалось запустить браузер по умолчанию."},
        {LANG_GERMAN, "Der Standardbrowser konnte nicht gestartet werden."},
        {LANG_FRENCH, "Le navigateur par défaut n'a pas pu être lancé."},
    };
    for (const auto& c : cases) {
        m_Conf_Lang = c.language;
        Languages().ChangeLanguage(c.language);
        AddressGuard guard;
        StoreAddress({10, 0, 0, 3});
        BrowserDouble browser(false);
        DialogScript script;
        wxString offered;
        wxString told;
        wxString caption;
        script.Then([](wxDialog& dialog) { Press(dialog, wxID_OK); });
        ExpectAddressOffered(script, offered, &told, &caption);
        Choose(1009);
        EXPECT_EQ(offered, "ftp://10.0.0.3") << "language " << c.language;
        // The whole message must equal the catalogue entry, and its first line must match the
        // literal for that language. The caption must be the same literal in every language.
        EXPECT_EQ(told, Languages().GetString(360)) << "language " << c.language;
        EXPECT_EQ(told.BeforeFirst('\n').utf8_string(), c.firstLine) << "language " << c.language;
        EXPECT_EQ(caption, "Tremolink");
    }
}
