/*
 * Keeps the current language's texts in one table indexed by catalogue id and answers lookups from
 * it. ChangeLanguage picks a language's SetStrings_ function, which writes its texts through
 * FillTextTable; entries it does not set keep what an earlier fill wrote. Language names, the
 * company name and the product description are answered apart, the description being rebuilt from
 * the last serial number's edition and the configured language.
 */
#include "catalogue/languages.h"
#include "catalogue/program_name.h"

#include "catalogue/text_ids.h"
#include "catalogue/text_table.h"
#include "state/globals.h"

// Entries no fill has set hold empty texts.
wxString es[kCatalogueSize];

namespace {

const char* const kLanguageNames[LANG_COUNT] = {
    "Español", "English", "Português", "Русский", "Deutsch", "Français",
};

// An edition without a brand of its own gets kProgramName.
wxString Brand(int serialNumber)
{
    switch (EditionOfSerial(serialNumber)) {
    case EDITION_PYRANDEL:
        return "Pyrandel";
    case EDITION_CALVENOR:
        return "Calvenor LQM1";
    case EDITION_TREMOLINK:
        break;
    }
    return kProgramName;
}

// Stores the description of the current language in entry 1; an unknown
// language leaves the entry as the last valid request made it.
void RebuildProductDescription()
{
    const wxString brand = Brand(m_LastSerialNum);
    switch (m_Conf_Lang) {
    case LANG_SPANISH:
        es[kIdProduct] = wxString::FromUTF8("Medidor de vibraciones ") + brand;
        break;
    case LANG_ENGLISH:
    case LANG_FRENCH:
        es[kIdProduct] = brand + " Digital Dadadovid Avovo";
        break;
    case LANG_PORTUGUESE:
        es[kIdProduct] = wxString::FromUTF8("Medidor de vibraçoes ") + brand;
        break;
    case LANG_RUSSIAN:
        es[kIdProduct] = wxString::FromUTF8("Цифровой Сейсмограф ") + brand;
        break;
    case LANG_GERMAN:
        es[kIdProduct] = brand + " Digital-Schwingungsmesser";
        break;
    default:
        break;
    }
}

}  // namespace

// Pairs are written in order, so a later pair with the same id wins.
void FillTextTable(const CatalogueText* texts, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        es[texts[i].id] = wxString::FromUTF8(texts[i].utf8);
}

wxString Languages::GetString(int id)
{
    // These ids are answered before the range check, from the fixed names, whatever language is
    // loaded.
    if (id >= kIdFirstLanguageName && id < kIdFirstLanguageName + LANG_COUNT)
        return wxString::FromUTF8(kLanguageNames[id - kIdFirstLanguageName]);
    if (id == kIdCompanyName)
        return EditionOfSerial(m_LastSerialNum) == EDITION_PYRANDEL ? "Pyrandel Werke GmbH"
                                                                    : "Kestrelvox, S.L.U.";
    // The product entry is rebuilt, then read from the table below like any other id.
    if (id == kIdProduct)
        RebuildProductDescription();
    // Ids can come from record bytes or stored settings: never index outside.
    if (id < 0 || id >= kCatalogueSize)
        return wxString();
    return es[id];
}

void Languages::ChangeLanguage(int code)
{
    switch (code) {
    case LANG_SPANISH:
        SetStrings_es();
        break;
    case LANG_ENGLISH:
        SetStrings_en();
        break;
    case LANG_PORTUGUESE:
        SetStrings_pt();
        break;
    case LANG_RUSSIAN:
        SetStrings_ru();
        break;
    case LANG_GERMAN:
        SetStrings_de();
        break;
    case LANG_FRENCH:
        SetStrings_fr();
        break;
    default:
        break;
    }
}
