// Every stored setting: its key, its default and its global.
#include "app/tremolink_app_settings.h"

#include "catalogue/program_name.h"
#include "resources/company_logo.h"
#include "resources/pictures.h"
#include "resources/xpm_picture.h"
#include "state/recording_globals.h"
#include "state/settings_globals.h"
#include "state/window_globals.h"

#include <wx/bitmap.h>
#include <wx/config.h>
#include <wx/font.h>
#include <wx/fontutil.h>
#include <wx/utils.h>

#include <algorithm>
#include <iterator>

const char* const kSettingsVendorName = "Kestrelvox";
const char* const kSettingsAppName = kProgramName;
const char* const kLanguageKey = "/Config_General/Language";

namespace {

// One integer key: the key itself, the value used when the key is absent, and the global it fills.
// ReadInts and WriteInts both go through the same tables, so a key that is read is always written
// back too.
struct IntSetting {
    const char* key;
    long fallback;
    int* global;
};

// A stored flag is written as 1 or 0. On reading, any value other than zero counts as true.
struct FlagSetting {
    const char* key;
    bool* global;
};

// Integer keys in the order start-up reads them, split where other reads
// come in between.
const IntSetting kGeneralInts[] = {
    {"/Config_General/DateFormat", DATE_DD_MM_YY, &m_Conf_DateFormat},
};
const IntSetting kPrinterInts[] = {
    {"/Config_Printer/Reports", REPORT_GRAPHIC_SUMMARY, &m_Conf_PrintReports},
    {"/Config_Printer/Scale", 100, &m_Conf_ScalePrinter},
    {"/Config_Printer/OffsetX", 0, &m_Conf_OffsetX},
    {"/Config_Printer/OffsetY", 0, &m_Conf_OffsetY},
};
const IntSetting kFontScaleInts[] = {
    {"/Config_Font/ScaleScreen", 100, &m_Conf_FontScScreen},
    {"/Config_Font/ScalePrint", 100, &m_Conf_FontScPrinter},
};
const IntSetting kCriteriaInts[] = {
    {"/Config_Criteria/Criteria", CRIT_NONE, &m_Conf_Criteria},
    {"/Config_Criteria/Frequency", FREQ_ZERO_CROSSING, &m_Conf_TypeFreq},
    {"/Config_Criteria/FFTRange", FFT_RANGE_256, &m_Conf_FreqRange},
};
const FlagSetting kCriteriaFlags[] = {
    {"/Config_Criteria/ShowRecWave", &m_Conf_ShowRec},
    {"/Config_Criteria/ShowMathWave", &m_Conf_ShowMath},
    {"/Config_Criteria/TypeAxisFFT", &m_Conf_LinFreqAxis},
    {"/Config_Criteria/ShowVSum", &m_Conf_Show_VSum},
};
const IntSetting kMiscInts[] = {
    {"/Misc/LastSN", 0, &m_LastSerialNum},
};

// The instrument's address until the user gives another: a host of a
// private network.
const int kDefaultAddress[4] = {192, 168, 0, 100};
// Entry i of this array, entry i of kDefaultAddress and m_IP[i] all refer to the same address
// octet.
const char* const kAddressKeys[4] = {
    "/IP_Connexion/IP0", "/IP_Connexion/IP1", "/IP_Connexion/IP2", "/IP_Connexion/IP3"};

const char* const kCompany1Key = "/Config_General/Company1";
const char* const kCompany2Key = "/Config_General/Company2";
const char* const kLogoPathKey = "/Config_General/LogoPath";
const char* const kDefaultDirKey = "/Config_File/DefaultDir";
const char* const kFontFamilyKey = "/Config_Font/Family";
const char* const kFontTypeKey = "/Config_Font/Type";

// All six colours share the "Background_" names; only the index differs.
const char* const kColourKeyStems[3] = {
    "/Config_Color/Background_Red", "/Config_Color/Background_Green",
    "/Config_Color/Background_Blue"};
// There is one row per colour index c, holding red, green and blue. Row c is stored under the stem
// with c appended to it.
const unsigned char kDefaultColours[kColourCount][3] = {
    {255, 255, 180}, {192, 192, 192}, {0, 0, 255}, {255, 0, 0}, {0, 255, 0}, {255, 0, 255},
};

struct FamilyName {
    const char* name;
    wxFontFamily family;
};
// Names are matched by their exact text. The first entry serves as the fallback in FontFamilyName.
const FamilyName kFontFamilies[] = {
    {"wxDEFAULT", wxFONTFAMILY_DEFAULT}, {"wxDECORATIVE", wxFONTFAMILY_DECORATIVE},
    {"wxROMAN", wxFONTFAMILY_ROMAN},     {"wxSCRIPT", wxFONTFAMILY_SCRIPT},
    {"wxSWISS", wxFONTFAMILY_SWISS},     {"wxMODERN", wxFONTFAMILY_MODERN},
    {"wxTELETYPE", wxFONTFAMILY_TELETYPE},
};

// The size the report font starts at; every text sets its own.
constexpr int kReportFontPoints = 10;

// The ranges the configuration dialog offers, and the defaults that replace
// stored values outside them.
struct Range {
    // Read and reset in place by RepairStoredSettings.
    int* global;
    int lowest;
    int highest;
    int fallback;
    // Added to the list that RepairStoredSettings returns when the value is replaced.
    const char* key;
};

template <std::size_t N>
void ReadInts(wxConfigBase& store, const IntSetting (&settings)[N])
{
    for (const IntSetting& s : settings)
        *s.global = static_cast<int>(store.ReadLong(s.key, s.fallback));
}

template <std::size_t N>
void WriteInts(wxConfigBase& store, const IntSetting (&settings)[N])
{
    for (const IntSetting& s : settings)
        store.Write(s.key, static_cast<long>(*s.global));
}

wxString ColourKey(int stem, int colour)
{
    // For stem 1 and colour 2, the key is "/Config_Color/Background_Green2".
    return wxString(kColourKeyStems[stem]) << colour;
}

void ReadColours(wxConfigBase& store)
{
    for (int c = 0; c < kColourCount; ++c) {
        unsigned char rgb[3];
        for (int stem = 0; stem < 3; ++stem) {
            // A missing component falls back to that colour's default component.
            const long value = store.ReadLong(ColourKey(stem, c), kDefaultColours[c][stem]);
            // Only the low 8 bits make the component, whatever was stored.
            rgb[stem] = static_cast<unsigned char>(value & 0xFF);
        }
        m_Conf_Colors[c] = wxColour(rgb[0], rgb[1], rgb[2]);
    }
}

void WriteColours(wxConfigBase& store)
{
    for (int c = 0; c < kColourCount; ++c) {
        // A colour that is not valid is written as its default, so the next start reads the same
        // colour it would have had with no key at all.
        const wxColour colour = m_Conf_Colors[c].IsOk()
                                    ? m_Conf_Colors[c]
                                    : wxColour(kDefaultColours[c][0], kDefaultColours[c][1],
                                               kDefaultColours[c][2]);
        store.Write(ColourKey(0, c), static_cast<long>(colour.Red()));
        store.Write(ColourKey(1, c), static_cast<long>(colour.Green()));
        store.Write(ColourKey(2, c), static_cast<long>(colour.Blue()));
    }
}

bool InRange(int value, int lowest, int highest)
{
    // Both bounds are inclusive.
    return value >= lowest && value <= highest;
}

}  // namespace

void ReadSettings(wxConfigBase& store)
{
    ReadInts(store, kGeneralInts);
    m_Conf_Company1 = store.Read(kCompany1Key, wxString());
    m_Conf_Company2 = store.Read(kCompany2Key, wxString());
    m_Conf_PathToLogo = store.Read(kLogoPathKey, wxString());
    // This must come after the logo path has been read, because the logo is loaded from
    // m_Conf_PathToLogo.
    LoadCompanyLogo();

    ReadInts(store, kPrinterInts);

    // The home folder is used when no folder has been stored.
    m_Dir = store.Read(kDefaultDirKey, wxGetHomeDir());

    // The default encoding is set before the report font is built on the next lines.
    wxFont::SetDefaultEncoding(wxFONTENCODING_SYSTEM);
    const wxString family = store.Read(kFontFamilyKey, wxString("wxDEFAULT"));
    const wxString type = store.Read(kFontTypeKey, wxString());
    ReadReportFont(family, type);
    ReadInts(store, kFontScaleInts);

    ReadColours(store);

    ReadInts(store, kCriteriaInts);
    for (const FlagSetting& flag : kCriteriaFlags)
        *flag.global = store.ReadLong(flag.key, 1) != 0;
    ReadInts(store, kMiscInts);
    for (int i = 0; i < 4; ++i)
        m_IP[i] = static_cast<int>(store.ReadLong(kAddressKeys[i], kDefaultAddress[i]));
}

wxArrayString RepairStoredSettings()
{
    // The key texts here repeat those in the tables above. A key changed in one place must be
    // changed in the other as well.
    const Range ranges[] = {
        {&m_Conf_DateFormat, DATE_DD_MM_YY, DATE_MM_DD_YY, DATE_DD_MM_YY, "/Config_General/DateFormat"},
        {&m_Conf_Criteria, CRIT_NONE, CRIT_SNI_7571, CRIT_NONE, "/Config_Criteria/Criteria"},
        {&m_Conf_TypeFreq, FREQ_ZERO_CROSSING, FREQ_FFT_ENERGY_75, FREQ_ZERO_CROSSING,
         "/Config_Criteria/Frequency"},
        {&m_Conf_FreqRange, FFT_RANGE_256, FFT_RANGE_512, FFT_RANGE_256, "/Config_Criteria/FFTRange"},
        {&m_Conf_ScalePrinter, 20, 120, 100, "/Config_Printer/Scale"},
        {&m_Conf_OffsetX, -100, 100, 0, "/Config_Printer/OffsetX"},
        {&m_Conf_OffsetY, -100, 100, 0, "/Config_Printer/OffsetY"},
        {&m_Conf_FontScScreen, 30, 150, 100, "/Config_Font/ScaleScreen"},
        {&m_Conf_FontScPrinter, 30, 150, 100, "/Config_Font/ScalePrint"},
    };
    wxArrayString replaced;
    for (const Range& range : ranges) {
        // For example, a stored printer scale of 200 lies outside 20–120. It becomes 100, and
        // "/Config_Printer/Scale" is added to the list.
        if (!InRange(*range.global, range.lowest, range.highest)) {
            *range.global = range.fallback;
            replaced.Add(range.key);
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (!InRange(m_IP[i], 0, 255)) {
            m_IP[i] = kDefaultAddress[i];
            replaced.Add(kAddressKeys[i]);
        }
    }
    // An empty folder would stand for whatever the current directory is.
    if (m_Dir.empty()) {
        m_Dir = wxGetHomeDir();
        replaced.Add(kDefaultDirKey);
    }
    return replaced;
}

void WriteSettings(wxConfigBase& store)
{
    // The language is written from m_Conf_Lang, which by now holds the resolved code rather than
    // the follow-system code.
    store.Write(kLanguageKey, static_cast<long>(m_Conf_Lang));
    WriteInts(store, kGeneralInts);
    store.Write(kCompany1Key, m_Conf_Company1);
    store.Write(kCompany2Key, m_Conf_Company2);
    store.Write(kLogoPathKey, m_Conf_PathToLogo);
    WriteInts(store, kPrinterInts);
    store.Write(kDefaultDirKey, m_Dir);
    store.Write(kFontFamilyKey, FontFamilyName(m_Conf_Font));
    // A font that is not valid is stored with an empty description. On the next start,
    // ReadReportFont then keeps the font built from the family name alone.
    store.Write(kFontTypeKey, m_Conf_Font.IsOk() ? m_Conf_Font.GetNativeFontInfoDesc() : wxString());
    WriteInts(store, kFontScaleInts);
    WriteColours(store);
    WriteInts(store, kCriteriaInts);
    for (const FlagSetting& flag : kCriteriaFlags)
        store.Write(flag.key, *flag.global ? 1L : 0L);
    WriteInts(store, kMiscInts);
    for (int i = 0; i < 4; ++i)
        store.Write(kAddressKeys[i], static_cast<long>(m_IP[i]));
}

void LoadCompanyLogo()
{
    // This calls the overload that takes a path and a bitmap, not this function itself.
    if (!LoadCompanyLogo(m_Conf_PathToLogo, m_Conf_CompanyBmp))
        m_Conf_CompanyBmp = BitmapFromXpm(BmpNull_xpm);
}

void ReadReportFont(const wxString& familyName, const wxString& nativeDescription)
{
    // The font starts from the default family at 10 points. A family name not found in the table
    // leaves the default family in place.
    m_Conf_Font = wxFont(wxFontInfo(kReportFontPoints));
    for (const FamilyName& entry : kFontFamilies) {
        if (familyName == entry.name) {
            m_Conf_Font.SetFamily(entry.family);
            break;
        }
    }
    if (nativeDescription.empty())
        return;
    wxNativeFontInfo info;
    // A description that parses and yields a valid font replaces everything set above, including
    // the family and the size. Anything else leaves the family-based font as it is.
    if (info.FromString(nativeDescription)) {
        const wxFont described(info);
        if (described.IsOk())
            m_Conf_Font = described;
    }
}

wxString FontFamilyName(const wxFont& font)
{
    if (font.IsOk()) {
        const wxFontFamily family = font.GetFamily();
        for (const FamilyName& entry : kFontFamilies) {
            if (entry.family == family)
                return entry.name;
        }
    }
    // Reached both for a font that is not valid and for a family missing from the table.
    return kFontFamilies[0].name;
}
