// Which catalogue the program starts in.
#include "app/tremolink_app_settings.h"

#include "catalogue/languages.h"
#include "state/settings_globals.h"

#include <wx/config.h>
#include <wx/intl.h>

namespace {

struct BaseLanguage {
    const char* code;   // ISO 639-1, lower case
    LanguageCode language;
};

// Lookup is by exact match on the lower-cased base code. Dutch ("nl") is given the German
// catalogue, and any code not listed here falls back to English in LanguageForLocaleName.
const BaseLanguage kBaseLanguages[] = {
    {"es", LANG_SPANISH}, {"pt", LANG_PORTUGUESE}, {"ru", LANG_RUSSIAN},
    {"de", LANG_GERMAN},  {"nl", LANG_GERMAN},     {"fr", LANG_FRENCH},
};

// Codes from LANG_SPANISH up to, but not including, LANG_COUNT have texts. The follow-system code
// is dealt with before this test is reached.
bool HasCatalogue(long code)
{
    return code >= LANG_SPANISH && code < LANG_COUNT;
}

}  // namespace

LanguageCode LanguageForLocaleName(const wxString& localeName)
{
    // "pt_BR", "fr-CA", "de_DE.UTF-8" and "pt" all name their base language first.
    const wxString base = localeName.BeforeFirst('_').BeforeFirst('-').BeforeFirst('.').Lower();
    for (const BaseLanguage& entry : kBaseLanguages) {
        if (base == entry.code)
            return entry.language;
    }
    return LANG_ENGLISH;
}

LanguageCode LanguageForSystemLanguage(int wxLanguageId)
{
    // These two identifiers name no particular language, so there is no locale name to map.
    if (wxLanguageId == wxLANGUAGE_UNKNOWN || wxLanguageId == wxLANGUAGE_DEFAULT)
        return LANG_ENGLISH;
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(wxLanguageId);
    if (info == nullptr)
        return LANG_ENGLISH;
    return LanguageForLocaleName(info->CanonicalName);
}

bool ReadLanguageSetting(wxConfigBase& store, int systemLanguage)
{
    long code = store.ReadLong(kLanguageKey, LANG_FOLLOW_SYSTEM);
    bool replaced = false;
    if (code == LANG_FOLLOW_SYSTEM) {
        // m_Conf_Lang receives the resolved code, not the follow-system code. WriteSettings
        // therefore stores that code, and the next start keeps this language even if the system's
        // language has changed.
        code = LanguageForSystemLanguage(systemLanguage);
    } else if (!HasCatalogue(code)) {
        // A code without texts would leave every label of the program empty.
        code = LANG_ENGLISH;
        replaced = true;
    }
    m_Conf_Lang = static_cast<int>(code);
    // The catalogue is filled here, so every Languages object created afterwards returns texts in
    // this language.
    Languages().ChangeLanguage(m_Conf_Lang);
    return replaced;
}
