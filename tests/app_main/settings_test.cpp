// Start-up reads every setting and the exit writes it back; stored values
// the program cannot use are replaced.
#include "app/settings_file.h"
#include "app/tremolink_app.h"
#include "app/tremolink_app_settings.h"
#include "catalogue/languages.h"
#include "catalogue/text_ids.h"
#include "recording/file_replacement.h"
#include "state/globals.h"
#include "tests/app_main/program_fixture.h"
#include "tests/dialogs/dialog_fixture.h"
#include "tests/support/modal_answers.h"
#include "tests/support/ordinary_user.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

using namespace app_test;

namespace {

// Every key the exit save must write. The colour keys are checked separately, by component and
// index.
const char* const kAllKeys[] = {
    "/Config_General/Language",  "/Config_General/DateFormat", "/Config_General/Company1",
    "/Config_General/Company2",  "/Config_General/LogoPath",   "/Config_Printer/Reports",
    "/Config_Printer/Scale",     "/Config_Printer/OffsetX",    "/Config_Printer/OffsetY",
    "/Config_File/DefaultDir",   "/Config_Font/Family",        "/Config_Font/Type",
    "/Config_Font/ScaleScreen",  "/Config_Font/ScalePrint",    "/Config_Criteria/Criteria",
    "/Config_Criteria/Frequency", "/Config_Criteria/FFTRange", "/Config_Criteria/ShowRecWave",
    "/Config_Criteria/ShowMathWave", "/Config_Criteria/TypeAxisFFT", "/Config_Criteria/ShowVSum",
    "/Misc/LastSN", "/IP_Connexion/IP0", "/IP_Connexion/IP1", "/IP_Connexion/IP2",
    "/IP_Connexion/IP3", "/MainFrame/x", "/MainFrame/y", "/MainFrame/w", "/MainFrame/h",
};

// Counts what the program would have told the user through the log.
class CountingLog : public wxLog {
public:
    int messages = 0;

protected:
    // Counts every record whatever its level, and passes nothing on, so nothing is shown.
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { ++messages; }
};

class LogCounter {
public:
    // Installs the counting log as the active target for this object's lifetime. The destructor
    // puts back the target that was active before.
    LogCounter() : m_previous(wxLog::SetActiveTarget(&m_log)) {}
    ~LogCounter() { wxLog::SetActiveTarget(m_previous); }
    int Messages() const { return m_log.messages; }

private:
    CountingLog m_log;
    wxLog* m_previous;
};

// The settings of a file that holds a French language and serial number
// 2850, padded with comment lines to size bytes.
std::string SettingsText(std::size_t size)
{
    // The header alone is 47 bytes. Any size below that returns it unpadded, so SettingsText(0) is
    // the bare settings.
    std::string text = "[Config_General]\nLanguage=5\n[Misc]\nLastSN=2850\n";
    // Each comment line is 2 + 61 + 1 = 64 bytes.
    const std::string comment = "# " + std::string(61, '-') + "\n";
    // Example for size 200: two comment lines bring the text to 175 bytes, a third would pass 200,
    // so 24 '#' and a newline make up the last 25 bytes.
    while (text.size() + comment.size() <= size)
        text += comment;
    if (text.size() < size)
        text += std::string(size - text.size() - 1, '#') + "\n";
    return text;
}

// What tells one file from another one put in its place or written anew.
struct FileIdentity {
    // lstat describes a link itself rather than the file it names.
    struct stat info {};
    explicit FileIdentity(const std::string& path) { ::lstat(path.c_str(), &info); }
    bool operator==(const FileIdentity& other) const
    {
        // A file put in place of the old one has a new inode, and a file written anew has a new
        // modification time to the nanosecond, so either one compares unequal.
        return info.st_ino == other.info.st_ino && info.st_mode == other.info.st_mode &&
               info.st_size == other.info.st_size &&
               info.st_mtim.tv_sec == other.info.st_mtim.tv_sec &&
               info.st_mtim.tv_nsec == other.info.st_mtim.tv_nsec;
    }
};

std::string SettingsFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // The whole file as bytes. The result is empty when the file cannot be opened.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

long NumberIn(const std::string& path, const char* key)
{
    // Reads through a separate wxFileConfig on the given file, not through the program's own
    // store. It returns -1 when the key is absent.
    wxFileConfig file(wxEmptyString, wxEmptyString, wxString::FromUTF8(path), wxEmptyString,
                      wxCONFIG_USE_LOCAL_FILE);
    return file.ReadLong(key, -1);
}

// A folder every user may write in (the tests' home folder is private),
// removed with the object; empty when it cannot be made.
struct SharedFolder {
    std::filesystem::path path;
    SharedFolder()
    {
        // mkdtemp fills in the XXXXXX inside the string's own buffer and makes the folder for its
        // owner only. The chmod to 0777 opens it to every user. path is set only when both calls
        // succeed.
        std::string pattern = (std::filesystem::temp_directory_path() / "shared-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr && ::chmod(pattern.c_str(), 0777) == 0)
            path = pattern;
    }
    ~SharedFolder()
    {
        // The error is taken into ignored so that the destructor does not throw.
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
};

// A settings store held in memory only.
class MemoryStore : public wxFileConfig {
public:
    // No file names and style 0: nothing is read from disk or written to it.
    MemoryStore() : wxFileConfig(wxEmptyString, wxEmptyString, wxEmptyString, wxEmptyString, 0) {}
};

}  // namespace

TEST(Settings, EmptyStoreGivesTheDefaultsAndExitWritesEveryKey)
{
    // A restart with no stored entries shows what each setting falls back to.
    RestartProgram();
    EXPECT_EQ(m_Conf_Lang, LANG_ENGLISH);   // the C locale reads as English
    EXPECT_EQ(m_Conf_DateFormat, DATE_DD_MM_YY);
    EXPECT_EQ(m_Conf_PrintReports, REPORT_GRAPHIC_SUMMARY);
    EXPECT_EQ(m_Conf_ScalePrinter, 100);
    EXPECT_EQ(m_Conf_OffsetX, 0);
    EXPECT_EQ(m_Conf_OffsetY, 0);
    EXPECT_EQ(m_Conf_FontScScreen, 100);
    EXPECT_EQ(m_Conf_FontScPrinter, 100);
    EXPECT_EQ(m_Conf_Criteria, CRIT_NONE);
    EXPECT_EQ(m_Conf_TypeFreq, FREQ_ZERO_CROSSING);
    EXPECT_EQ(m_Conf_FreqRange, FFT_RANGE_256);
    EXPECT_TRUE(m_Conf_ShowRec);
    EXPECT_TRUE(m_Conf_ShowMath);
    EXPECT_TRUE(m_Conf_LinFreqAxis);
    EXPECT_TRUE(m_Conf_Show_VSum);
    EXPECT_EQ(m_LastSerialNum, 0);
    EXPECT_EQ(m_Dir, wxGetHomeDir());
    EXPECT_TRUE(m_Conf_Company1.empty());
    // The colours, indexed as m_Conf_Colors is.
    const wxColour defaults[kColourCount] = {wxColour(255, 255, 180), wxColour(192, 192, 192),
                                             wxColour(0, 0, 255),     wxColour(255, 0, 0),
                                             wxColour(0, 255, 0),     wxColour(255, 0, 255)};
    for (int c = 0; c < kColourCount; ++c)
        EXPECT_EQ(m_Conf_Colors[c], defaults[c]) << "colour " << c;
    EXPECT_EQ(m_Conf_CompanyBmp.GetWidth(), 22);   // the blank picture
    // The stored address parts have no set default here, so only the byte range is required.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(m_IP[i] >= 0 && m_IP[i] <= 255);

    // StopProgram runs the exit save, after which every key must be in the store.
    StopProgram();
    for (const char* key : kAllKeys)
        EXPECT_TRUE(IsStored(key)) << key;
    for (int c = 0; c < kColourCount; ++c) {
        EXPECT_EQ(StoredNumber("/Config_Color/Background_Red" + std::to_string(c)), defaults[c].Red());
        EXPECT_EQ(StoredNumber("/Config_Color/Background_Green" + std::to_string(c)),
                  defaults[c].Green());
        EXPECT_EQ(StoredNumber("/Config_Color/Background_Blue" + std::to_string(c)),
                  defaults[c].Blue());
    }
    EXPECT_EQ(StoredNumber("/Config_General/Language"), LANG_ENGLISH);   // never 99 again
    // The program is started again so that the next test finds it running.
    StartProgram();
}

TEST(Settings, StoredValuesAreReadAndWrittenBackUnchanged)
{
    TempFolder folder;
    // These values include $HOME inside a text, which must stay literal, and a single colour
    // component, to show that it changes only its own part.
    const StoredEntries stored = {
        {"/Config_General/DateFormat", "2"},   {"/Config_General/Company1", "Quarry $HOME Ltd"},
        {"/Config_General/Company2", "Bench 4"}, {"/Config_Printer/Reports", "71"},
        {"/Config_Printer/Scale", "80"},       {"/Config_Printer/OffsetX", "-12"},
        {"/Config_Printer/OffsetY", "7"},      {"/Config_File/DefaultDir", folder.Path()},
        {"/Config_Font/ScaleScreen", "120"},   {"/Config_Font/ScalePrint", "90"},
        {"/Config_Criteria/Criteria", "11"},   {"/Config_Criteria/Frequency", "4"},
        {"/Config_Criteria/FFTRange", "1"},    {"/Config_Criteria/ShowRecWave", "0"},
        {"/Config_Criteria/ShowMathWave", "0"}, {"/Config_Criteria/TypeAxisFFT", "0"},
        {"/Config_Criteria/ShowVSum", "0"},    {"/Misc/LastSN", "2850"},
        {"/IP_Connexion/IP0", "10"},           {"/IP_Connexion/IP1", "1"},
        {"/IP_Connexion/IP2", "2"},            {"/IP_Connexion/IP3", "254"},
        {"/Config_Color/Background_Green1", "17"},
    };
    RestartProgram(stored);
    EXPECT_EQ(m_Conf_DateFormat, DATE_MM_DD_YY);
    EXPECT_EQ(m_Conf_Company1, "Quarry $HOME Ltd");   // stored texts are not expanded
    EXPECT_EQ(m_Conf_PrintReports, 71);
    EXPECT_EQ(m_Conf_ScalePrinter, 80);
    EXPECT_EQ(m_Conf_OffsetX, -12);
    EXPECT_EQ(m_Dir, wxString::FromUTF8(folder.Path()));
    EXPECT_EQ(m_Conf_FontScScreen, 120);
    EXPECT_EQ(m_Conf_Criteria, CRIT_SNI_7571);
    EXPECT_EQ(m_Conf_TypeFreq, FREQ_FFT_ENERGY_75);
    EXPECT_EQ(m_Conf_FreqRange, FFT_RANGE_512);
    EXPECT_FALSE(m_Conf_ShowRec);
    EXPECT_FALSE(m_Conf_LinFreqAxis);
    EXPECT_EQ(m_LastSerialNum, 2850);
    EXPECT_EQ(m_IP[3], 254);
    // Index 1 defaults to (192, 192, 192); only its stored green of 17 replaces a part.
    EXPECT_EQ(m_Conf_Colors[COLOUR_FRAMES], wxColour(192, 17, 192));

    StopProgram();
    // Every entry goes back into the store exactly as the text that was stored.
    for (const auto& [key, value] : stored)
        EXPECT_EQ(StoredText(key), wxString::FromUTF8(value)) << key;
    StartProgram();
}

TEST(Settings, WhatARunChangesIsWhatTheNextStartFinds)
{
    EnglishAfterwards english;
    TempFolder folder;
    RestartProgram();
    // As the configuration dialog and the Open command would leave them.
    m_Conf_Lang = LANG_FRENCH;
    Languages().ChangeLanguage(LANG_FRENCH);
    m_Conf_Criteria = CRIT_USBM;
    m_Conf_Show_VSum = false;
    m_Conf_Colors[COLOUR_LINE2] = wxColour(10, 20, 30);
    m_Conf_Font.SetFamily(wxFONTFAMILY_ROMAN);
    m_Conf_Font.SetPointSize(17);
    m_Dir = wxString::FromUTF8(folder.Path());
    m_LastSerialNum = 2901;
    m_IP[1] = 42;

    // The exit save writes these values and the next start reads them back.
    RestartKeepingSettings();
    EXPECT_EQ(m_Conf_Lang, LANG_FRENCH);
    // The menu must now carry catalogue string 51 in French, which is not the English label.
    EXPECT_EQ(MenuLabel(GUIFrame::ID_MENU_OPEN), Languages().GetString(51));
    EXPECT_NE(MenuLabel(GUIFrame::ID_MENU_OPEN), "Open");
    EXPECT_EQ(m_Conf_Criteria, CRIT_USBM);
    EXPECT_FALSE(m_Conf_Show_VSum);
    EXPECT_EQ(m_Conf_Colors[COLOUR_LINE2], wxColour(10, 20, 30));
    EXPECT_EQ(m_Conf_Font.GetFamily(), wxFONTFAMILY_ROMAN);
    EXPECT_EQ(m_Conf_Font.GetPointSize(), 17);
    EXPECT_EQ(m_Dir, wxString::FromUTF8(folder.Path()));
    EXPECT_EQ(m_LastSerialNum, 2901);
    EXPECT_EQ(m_IP[1], 42);
    EXPECT_EQ(Frame().GetTitle(), Languages().GetString(1));
    // A restart on an empty store so that French does not carry over into later tests.
    RestartProgram();
}

TEST(Settings, FlagsReadAnyNonZeroAsTrueAndColoursKeepTheirLowByte)
{
    RestartProgram({{"/Config_Criteria/ShowVSum", "2"},
                    {"/Config_Criteria/ShowRecWave", "-1"},
                    {"/Config_Color/Background_Red0", "300"},
                    {"/Config_Color/Background_Blue5", "-1"}});
    EXPECT_TRUE(m_Conf_Show_VSum);
    EXPECT_TRUE(m_Conf_ShowRec);
    // Only the low byte is kept: 300 - 256 = 44, and -1 gives 255.
    EXPECT_EQ(m_Conf_Colors[COLOUR_BACKGROUND].Red(), 44);
    EXPECT_EQ(m_Conf_Colors[COLOUR_LINE4].Blue(), 255);
    StopProgram();
    // Flags are written back as 1 rather than as the value that was stored.
    EXPECT_EQ(StoredNumber("/Config_Criteria/ShowVSum"), 1);
    EXPECT_EQ(StoredNumber("/Config_Criteria/ShowRecWave"), 1);
    EXPECT_EQ(StoredNumber("/Config_Color/Background_Red0"), 44);
    StartProgram();
}

TEST(Settings, AbsurdStoredValuesAreReplacedAndTheProgramStillShowsARecord)
{
    struct Case {
        const char* key;
        const char* stored;
        const int* global;
        int expected;
    };
    const Case cases[] = {
        {"/Config_General/Language", "7", &m_Conf_Lang, LANG_ENGLISH},
        {"/Config_General/DateFormat", "9", &m_Conf_DateFormat, DATE_DD_MM_YY},
        {"/Config_Criteria/Criteria", "-1", &m_Conf_Criteria, CRIT_NONE},
        {"/Config_Criteria/Frequency", "5", &m_Conf_TypeFreq, FREQ_ZERO_CROSSING},
        {"/Config_Criteria/FFTRange", "2", &m_Conf_FreqRange, FFT_RANGE_256},
        {"/Config_Printer/Scale", "-50", &m_Conf_ScalePrinter, 100},
        {"/Config_Printer/OffsetX", "5000", &m_Conf_OffsetX, 0},
        {"/Config_Printer/OffsetY", "-101", &m_Conf_OffsetY, 0},
        {"/Config_Font/ScaleScreen", "0", &m_Conf_FontScScreen, 100},
        {"/Config_Font/ScalePrint", "100000", &m_Conf_FontScPrinter, 100},
        {"/IP_Connexion/IP0", "300", &m_IP[0], 192},
        {"/IP_Connexion/IP2", "-1", &m_IP[2], 0},
    };
    // An empty folder, a font type that cannot be read and a logo that is not there are stored
    // alongside the cases.
    StoredEntries stored = {{"/Config_File/DefaultDir", ""}, {"/Config_Font/Type", "%%%"},
                            {"/Config_General/LogoPath", "/no/such/logo.bmp"}};
    for (const Case& c : cases)
        stored.emplace_back(c.key, c.stored);

    TempFolder folder;
    folder.Write("0000002A.sis", sistest::MakeEventRecord(3));
    // Passing a record makes the start open it. The program must still draw it with the replaced
    // values.
    RestartProgram(stored, {folder.File("0000002A.sis")});
    for (const Case& c : cases)
        EXPECT_EQ(*c.global, c.expected) << c.key << " stored as " << c.stored;
    EXPECT_EQ(Languages().GetString(51), "Open");
    EXPECT_EQ(m_CtrlCanvas, VIEW_RECORD_START);
    EXPECT_TRUE(RenderCanvas().IsOk());

    StopProgram();
    // Each replacement is saved in place of the absurd value.
    for (const Case& c : cases)
        EXPECT_EQ(StoredNumber(c.key), c.expected) << c.key;
    // The folder of the record opened, not the empty one stored.
    EXPECT_EQ(StoredText("/Config_File/DefaultDir"), wxString::FromUTF8(folder.Path()));
    StartProgram();
}

TEST(Settings, StoredLanguageDecidesTheCatalogueAndTheLabels)
{
    EnglishAfterwards english;
    RestartProgram({{"/Config_General/Language", "5"}});
    EXPECT_EQ(m_Conf_Lang, LANG_FRENCH);
    // Catalogue string 50 is the File menu label, here in French.
    const wxString frenchFile = Languages().GetString(50);
    EXPECT_NE(frenchFile, "File");
    EXPECT_EQ(Frame().GetMenuBar()->GetMenuLabelText(0), frenchFile);
    StopProgram();
    EXPECT_EQ(StoredNumber("/Config_General/Language"), LANG_FRENCH);

    // A stored code of 1 gives the English labels again.
    RestartProgram({{"/Config_General/Language", "1"}});
    EXPECT_EQ(Frame().GetMenuBar()->GetMenuLabelText(0), "File");
    EXPECT_EQ(MenuLabel(GUIFrame::ID_MENU_OPEN), "Open");
}

TEST(Settings, SystemLanguageRuleGoesByTheBaseLanguage)
{
    struct Case {
        const char* locale;
        LanguageCode expected;
    };
    const Case cases[] = {
        {"es_ES", LANG_SPANISH},     {"es_MX", LANG_SPANISH},    {"pt_PT", LANG_PORTUGUESE},
        {"pt_BR", LANG_PORTUGUESE},  {"pt-BR", LANG_PORTUGUESE}, {"ru_RU", LANG_RUSSIAN},
        {"de_DE", LANG_GERMAN},      {"de_AT", LANG_GERMAN},     {"de_DE.UTF-8", LANG_GERMAN},
        {"nl_NL", LANG_GERMAN},      {"nl_BE", LANG_GERMAN},     {"fr_FR", LANG_FRENCH},
        {"fr_CA", LANG_FRENCH},      {"en_US", LANG_ENGLISH},    {"it_IT", LANG_ENGLISH},
        {"C", LANG_ENGLISH},         {"", LANG_ENGLISH},
    };
    // Only the base language before '_' or '-' matters, and an encoding suffix is ignored. Dutch
    // goes to German; Italian, "C" and the empty name go to English.
    for (const Case& c : cases)
        EXPECT_EQ(LanguageForLocaleName(c.locale), c.expected) << c.locale;

    const std::pair<int, LanguageCode> toolkit[] = {
        {wxLANGUAGE_SPANISH, LANG_SPANISH},
        {wxLANGUAGE_SPANISH_MEXICAN, LANG_SPANISH},
        {wxLANGUAGE_PORTUGUESE_BRAZILIAN, LANG_PORTUGUESE},
        {wxLANGUAGE_RUSSIAN, LANG_RUSSIAN},
        {wxLANGUAGE_GERMAN, LANG_GERMAN},
        {wxLANGUAGE_DUTCH, LANG_GERMAN},
        {wxLANGUAGE_FRENCH_CANADIAN, LANG_FRENCH},
        {wxLANGUAGE_ENGLISH_US, LANG_ENGLISH},
        {wxLANGUAGE_JAPANESE, LANG_ENGLISH},
        {wxLANGUAGE_UNKNOWN, LANG_ENGLISH},
    };
    // The same rule applied to toolkit language codes: Dutch goes to German, and Japanese or an
    // unknown language goes to English.
    for (const auto& [language, expected] : toolkit)
        EXPECT_EQ(LanguageForSystemLanguage(language), expected) << language;
}

TEST(Settings, FirstStartOnADutchSystemStoresGerman)
{
    EnglishAfterwards english;
    MemoryStore store;
    // An empty store takes the system language, Dutch here, which goes to German. Of the three
    // reads in this test, only the one facing the stored 42 returns true.
    EXPECT_FALSE(ReadLanguageSetting(store, wxLANGUAGE_DUTCH));
    EXPECT_EQ(m_Conf_Lang, LANG_GERMAN);
    // Writing the store makes German the stored language. The next read then keeps German even on
    // a French system.
    WriteSettings(store);
    EXPECT_EQ(store.ReadLong("/Config_General/Language", -1), LANG_GERMAN);

    // Once stored, the system no longer matters.
    EXPECT_FALSE(ReadLanguageSetting(store, wxLANGUAGE_FRENCH));
    EXPECT_EQ(m_Conf_Lang, LANG_GERMAN);

    // 42 is no language code, so the read replaces it with English and returns true.
    store.Write("/Config_General/Language", 42L);
    EXPECT_TRUE(ReadLanguageSetting(store, wxLANGUAGE_FRENCH));
    EXPECT_EQ(m_Conf_Lang, LANG_ENGLISH);
}

TEST(Settings, ReportFontFollowsTheFamilyTableAndTheNativeDescription)
{
    const wxFont saved = m_Conf_Font;
    // The family that a plain 10-point font gets, to compare against when a family name is not in
    // the table.
    const wxFontFamily untouched = wxFont(wxFontInfo(10)).GetFamily();

    ReadReportFont("wxROMAN", "");
    EXPECT_EQ(m_Conf_Font.GetFamily(), wxFONTFAMILY_ROMAN);
    EXPECT_EQ(FontFamilyName(m_Conf_Font), "wxROMAN");

    // Table names are matched with case. The Roman family from the call before is not kept.
    ReadReportFont("wxroman", "");   // not a table name
    EXPECT_EQ(m_Conf_Font.GetFamily(), untouched);

    // A native description decides the size and the weight.
    ReadReportFont("wxROMAN", "DejaVu Sans Bold 14");
    EXPECT_EQ(m_Conf_Font.GetPointSize(), 14);
    EXPECT_EQ(m_Conf_Font.GetWeight(), wxFONTWEIGHT_BOLD);

    // What the exit writes reads back as the same font.
    const wxString description = m_Conf_Font.GetNativeFontInfoDesc();
    // The family name and the native description are what the exit writes. Reading them back must
    // give an identical description.
    ReadReportFont(FontFamilyName(m_Conf_Font), description);
    EXPECT_EQ(m_Conf_Font.GetNativeFontInfoDesc(), description);
    m_Conf_Font = saved;
}

TEST(Settings, CompanyLogoIsCutToItsTopLeftCornerOrBlankWithoutAMessage)
{
    TempFolder folder;
    // One picture larger than the limit, one within it, and one file that only has the extension.
    wxImage(300, 200).SaveFile(folder.File("big.bmp"), wxBITMAP_TYPE_BMP);
    wxImage(100, 50).SaveFile(folder.File("small.bmp"), wxBITMAP_TYPE_BMP);
    std::ofstream(folder.File("text.bmp")) << "not a picture";

    struct Case {
        std::string path;
        wxSize expected;
    };
    // The 300 x 200 picture is cut to its 150 x 120 top-left corner, and the 100 x 50 one is kept
    // whole. An empty path, a missing file and a non-picture all give the 22 x 22 blank.
    const Case cases[] = {
        {folder.File("big.bmp"), wxSize(150, 120)},
        {folder.File("small.bmp"), wxSize(100, 50)},
        {"", wxSize(22, 22)},
        {folder.File("missing.bmp"), wxSize(22, 22)},
        {folder.File("text.bmp"), wxSize(22, 22)},
    };
    const wxString saved = m_Conf_PathToLogo;
    for (const Case& c : cases) {
        // A new counter for each case, so a count of zero means that this case logged nothing.
        LogCounter log;
        m_Conf_PathToLogo = wxString::FromUTF8(c.path);
        LoadCompanyLogo();
        ASSERT_TRUE(m_Conf_CompanyBmp.IsOk()) << c.path;
        EXPECT_EQ(m_Conf_CompanyBmp.GetSize(), c.expected) << c.path;
        EXPECT_EQ(log.Messages(), 0) << c.path;
    }
    // The logo path and picture are put back as they were.
    m_Conf_PathToLogo = saved;
    LoadCompanyLogo();
}

TEST(Settings, OnlyTheFirstArgumentNamesTheRecord)
{
    struct Case {
        std::vector<const char*> arguments;
        const char* expected;
    };
    const Case cases[] = {
        {{"tremolink"}, ""},
        {{"tremolink", "a.sis"}, "a.sis"},
        {{"tremolink", "/data/b.SIS", "c.sis"}, "/data/b.SIS"},
        {{"tremolink", "notes.txt"}, "notes.txt"},
    };
    for (const Case& c : cases) {
        wxArrayString arguments;
        for (const char* word : c.arguments)
            arguments.Add(word);
        // The second argument is taken whatever its extension, as "notes.txt" shows. Anything
        // after it is ignored, and with no argument the result is empty.
        EXPECT_EQ(RecordFromArguments(arguments), c.expected);
    }
}

// Text as UTF-16 (little end first) after its byte-order mark.
std::string Utf16(const std::string& ascii)
{
    // The FF FE mark, then each character followed by a zero byte, so "A" becomes FF FE 41 00.
    // This holds only for ASCII text.
    std::string bytes = "\xff\xfe";
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

// Settings take a few KiB. A file far larger, one that is not a plain file,
// or one the toolkit's store would not read whole, is not read: the program
// starts on its defaults (the language by the system's), says so, and
// leaves the file as it was at exit.
TEST(Settings, AFileTooLargeNotPlainOrNotReadWholeIsNeitherReadNorWrittenOver)
{
    EnglishAfterwards english;
    // The file of the program's own store, which StartProgram reads and StopProgram writes.
    const std::string path = SettingsPath();
    struct Case {
        const char* what;
        std::function<void()> make;
        bool read;
    };
    // Each maker writes the given bytes. bytes is copied into the maker, so each case keeps its
    // own, while path is taken by reference.
    const auto holding = [&path](const std::string& bytes) {
        return [&path, bytes] { std::ofstream(path, std::ios::binary) << bytes; };
    };
    // The bare settings, which read as French with serial number 2850.
    const std::string whole = SettingsText(0);
    const std::string utf16 = Utf16(whole);
    const Case cases[] = {
        {"UTF-16 text after its byte-order mark", holding(utf16), true},
        {"UTF-8 text after its byte-order mark", holding("\xef\xbb\xbf" + whole), true},
        {"a Latin-1 letter in a comment", holding(whole + "# caf\xe9\n"), true},
        {"UTF-16 text cut by one byte", holding(utf16.substr(0, utf16.size() - 1)), false},
        {"a NUL inside a value",
         holding(std::string("[Config_General]\nLanguage=5") + '\0' + "junk\nDateFormat=0\n[Misc]\nLastSN=2850\n"),
         false},
        {"a group line without its ]", holding("[Config_General\nLanguage=5\n[Misc]\nLastSN=2850\n"), false},
        {"a key twice", holding(whole + "LastSN=2851\n"), false},
        {"a group twice", holding(whole + "[Config_General]\nDateFormat=1\n"), false},
        {"settings padded to the largest size",
         [&] { std::ofstream(path, std::ios::binary) << SettingsText(kLargestSettingsFile); }, true},
        {"settings padded one byte past it",
         [&] { std::ofstream(path, std::ios::binary) << SettingsText(kLargestSettingsFile + 1); },
         false},
        {"settings followed by a 64 MiB hole",
         [&] {
             std::ofstream(path, std::ios::binary) << SettingsText(0);
             // truncate extends the file with a hole, so its reported size is 64 MiB although
             // little is written on disk.
             ASSERT_EQ(::truncate(path.c_str(), 64LL << 20), 0);
         },
         false},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, false},
    };
    for (const Case& c : cases) {
        // The program is stopped before the file is made, so its exit save cannot write over the
        // case's file.
        StopProgram();
        std::remove(path.c_str());
        c.make();
        // Taken before the start, to compare with the file once the exit has run.
        const FileIdentity before(path);
        {
            ModalAnswers answers;
            StartProgram();
            if (c.read) {
                EXPECT_TRUE(answers.messages.empty()) << c.what;
                EXPECT_EQ(m_LastSerialNum, 2850) << c.what;
                EXPECT_EQ(m_Conf_Lang, LANG_FRENCH) << c.what;
                // A file that reads is saved at exit as usual. Only refused files go on to the
                // check that nothing was written, and the next round's StopProgram does this
                // program's exit.
                continue;
            }
            EXPECT_EQ(m_LastSerialNum, 0) << c.what;
            EXPECT_EQ(m_Conf_Lang, LANG_ENGLISH) << c.what;   // the C locale's
            // Exactly one warning at start. It begins with the catalogue's refusal text and names
            // the file's path.
            EXPECT_EQ(answers.messages.size(), 1u) << c.what;
            for (const ModalAnswers::Message& message : answers.messages) {
                EXPECT_TRUE(message.text.StartsWith(Languages().GetString(kIdSettingsFileRefused)))
                    << c.what;
                EXPECT_TRUE(message.text.Contains(wxString::FromUTF8(path))) << c.what;
                EXPECT_EQ(message.caption, Languages().GetString(kIdWarning)) << c.what;
            }
        }
        // Whatever the run changed is not saved over the file.
        m_LastSerialNum = 2901;
        StopProgram();
        // The file, link or FIFO must be exactly as before: same inode, mode, size and time.
        EXPECT_TRUE(FileIdentity(path) == before) << c.what;
        std::remove(path.c_str());
        StartProgram();
    }
    RestartProgram();
}

// A file read at the largest size grows as the exit adds the settings it
// lacked: the save is then not made, and the next start reads the file as
// it was. A save of settings that fit is made as ever.
TEST(Settings, TheExitSaveNeverWritesWhatTheNextStartRefuses)
{
    EnglishAfterwards english;
    const std::string path = SettingsPath();
    // At the largest size, the exit would add the keys the file lacks and so pass the limit. At
    // size 0, the header alone leaves room to save.
    for (const std::size_t size : {std::size_t(kLargestSettingsFile), std::size_t(0)}) {
        StopProgram();
        std::ofstream(path, std::ios::binary) << SettingsText(size);
        const std::string old = SettingsFileBytes(path);
        {
            ModalAnswers answers;
            StartProgram();
            EXPECT_TRUE(answers.messages.empty()) << size;
            EXPECT_EQ(m_LastSerialNum, 2850) << size;
        }
        m_LastSerialNum = 2901;
        StopProgram();
        // Whatever the exit does, the file is never larger than the start would accept.
        EXPECT_LE(SettingsFileBytes(path).size(), std::size_t(kLargestSettingsFile)) << size;
        // The file is unchanged only for the file at the limit. The bare header is saved with
        // 2901.
        EXPECT_EQ(SettingsFileBytes(path) == old, size > 0) << size;
        {
            ModalAnswers answers;
            StartProgram();
            EXPECT_TRUE(answers.messages.empty()) << size;
            // The next start finds 2850 where the save was not made, and 2901 where it was.
            EXPECT_EQ(m_LastSerialNum, size > 0 ? 2850 : 2901) << size;
        }
    }
    StopProgram();
    std::remove(path.c_str());
    RestartProgram();
}

// A settings file kept elsewhere behind a link (as dotfile managers keep
// them) is read and saved through the link, which stays a link, also when
// the file it names is not there yet.
TEST(Settings, ASettingsFileBehindALinkIsSavedThroughIt)
{
    namespace fs = std::filesystem;
    const fs::path path = SettingsPath();
    // A dotfiles folder beside the settings file, which the link points into.
    const fs::path dotfiles = path.parent_path() / "dotfiles";
    // The link is tried both with its target present and with its target missing.
    for (const bool targetThere : {true, false}) {
        StopProgram();
        fs::remove(path);
        fs::remove_all(dotfiles);
        fs::create_directory(dotfiles);
        if (targetThere)
            std::ofstream(dotfiles / "tremolink", std::ios::binary) << SettingsText(0);
        // The relative link text is resolved from the link's own folder.
        fs::create_symlink("dotfiles/tremolink", path);
        {
            EnglishAfterwards english;
            StartProgram();
            // With the target missing, the start uses the defaults, so the serial number is 0.
            EXPECT_EQ(m_LastSerialNum, targetThere ? 2850 : 0) << targetThere;
        }
        // Set so the saved file can be checked for English as well as for the serial number.
        m_Conf_Lang = LANG_ENGLISH;
        m_LastSerialNum = 2901;
        StopProgram();
        // The link must still be a link with the same text, rather than a plain file put in its
        // place.
        EXPECT_TRUE(fs::is_symlink(path) && fs::read_symlink(path) == "dotfiles/tremolink")
            << targetThere;
        EXPECT_EQ(NumberIn((dotfiles / "tremolink").string(), "/Misc/LastSN"), 2901) << targetThere;
        EXPECT_EQ(NumberIn((dotfiles / "tremolink").string(), "/Config_General/Language"),
                  LANG_ENGLISH)
            << targetThere;
        // Nothing else is left beside either.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dotfiles))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"tremolink"}) << targetThere;
        StartProgram();
    }
    StopProgram();
    fs::remove(path);
    fs::remove_all(dotfiles);
    StartProgram();
}

// A save at exit that cannot be completed (here the disk fills up) leaves
// the settings file as the last good save made it, and nothing beside it.
TEST(Settings, AFailedSaveAtExitKeepsTheOldFileWhole)
{
    namespace fs = std::filesystem;
    const std::string path = SettingsPath();
    StopProgram();
    std::ofstream(path, std::ios::binary) << SettingsText(0);
    const std::string old = SettingsFileBytes(path);
    // The folder's entries before the run, to compare with after the failed save.
    std::vector<fs::path> before;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
        before.push_back(entry.path());
    {
        EnglishAfterwards english;
        StartProgram();
        EXPECT_EQ(m_LastSerialNum, 2850);
        m_LastSerialNum = 2901;
        // The limit holds only for this StopProgram and is set back to -1 right after it.
        SetFileReplacementSpaceForTesting(100);
        StopProgram();
        SetFileReplacementSpaceForTesting(-1);
    }
    // The settings file keeps the bytes of the last good save.
    EXPECT_TRUE(SettingsFileBytes(path) == old);
    std::vector<fs::path> after;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
        after.push_back(entry.path());
    // Directory order is not fixed, so both lists are sorted before comparing. Equal lists mean no
    // file was left beside the settings file.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    RestartProgram();
}

// A settings file its owner has made read-only stays as it is at exit,
// though its folder would let a rename through. Run as an ordinary user, so
// that the answer does not come from root's rights.
TEST(Settings, AWriteProtectedSettingsFileIsLeftAsItIs)
{
    const SharedFolder shared;
    const std::filesystem::path& folder = shared.path;
    // Nothing below can run without a folder that the ordinary user can reach.
    ASSERT_FALSE(folder.empty());
    const struct {
        const char* name;
        mode_t mode;
        bool saved;
    } files[] = {{"protected", 0444, false}, {"open", 0644, true}};
    const std::string old = SettingsText(0);
    for (const auto& f : files) {
        std::ofstream((folder / f.name).string(), std::ios::binary) << old;
        // The ordinary user becomes the owner, so the mode set next is the owner's own choice for
        // that user.
        ASSERT_TRUE(test_support::GiveToOrdinaryUser((folder / f.name).string()));
        ASSERT_EQ(::chmod((folder / f.name).string().c_str(), f.mode), 0);
    }

    // Runs the lambda as an ordinary user and returns its int. A negative answer means it could
    // not run that way.
    const int answers = test_support::RunAsOrdinaryUser([&] {
        // The child's copy of the running program's store is left alone.
        wxConfigBase::Set(nullptr);
        int saved = 0;
        for (std::size_t i = 0; i < std::size(files); ++i) {
            OpenSettingsFile(wxString::FromUTF8((folder / files[i].name).string()));
            wxConfigBase::Get(false)->Write("/Misc/LastSN", 2901L);
            // Bit i is set when closing file i saved it. The expected answer is 2: bit 0, the
            // protected file, clear and bit 1, the open file, set.
            saved |= (CloseSettingsFile() ? 1 : 0) << i;
        }
        return saved;
    });
    ASSERT_GE(answers, 0) << "could not work as an ordinary user";
    for (std::size_t i = 0; i < std::size(files); ++i) {
        const std::string path = (folder / files[i].name).string();
        EXPECT_EQ((answers >> i & 1) != 0, files[i].saved) << files[i].name;
        // The value in each file shows whether the close wrote it.
        EXPECT_EQ(NumberIn(path, "/Misc/LastSN"), files[i].saved ? 2901 : 2850) << files[i].name;
        EXPECT_EQ(SettingsFileBytes(path) == old, !files[i].saved) << files[i].name;
        struct stat info;
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // The permission bits stay as they were set, for both files.
        EXPECT_EQ(info.st_mode & 07777, files[i].mode) << files[i].name;
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Nothing but the two files is left in the folder.
    EXPECT_EQ(names, (std::vector<std::string>{"open", "protected"}));
}
