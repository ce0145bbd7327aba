// Capitals by Unicode's rules under the "C" locale the tests run in; the
// expected texts are Python's str.upper() of the inputs.
#include "catalogue/languages.h"
#include "catalogue/text_case.h"
#include "state/globals.h"

#include <gtest/gtest.h>

namespace {

struct CaseText {
    const char* text;
    const char* upper;
};

// The inputs cover accents, the œ ligature, ß becoming two letters, Cyrillic ё, digits and hyphens
// that stay as they are, and the empty text.
const CaseText kTexts[] = {
    {"Fonctions spéciales", "FONCTIONS SPÉCIALES"},
    {"Données", "DONNÉES"},
    {"Fonctions mathématiques", "FONCTIONS MATHÉMATIQUES"},
    {"cœur", "CŒUR"},
    {"Größe und Maße", "GRÖSSE UND MASSE"},
    {"Übersicht über Kanäle", "ÜBERSICHT ÜBER KANÄLE"},
    {"Данные", "ДАННЫЕ"},
    {"ёлка и щит", "ЁЛКА И ЩИТ"},
    {"Función número", "FUNCIÓN NÚMERO"},
    {"RECORD ANALYSIS 1-2", "RECORD ANALYSIS 1-2"},
    {"", ""},
};

}  // namespace

TEST(TextCase, CapitalsFollowUnicodeInEveryLanguage)
{
    // UpperCase and UpperCaseByBlocks must give the same capitals for every input.
    for (const CaseText& c : kTexts) {
        EXPECT_EQ(UpperCase(wxString::FromUTF8(c.text)).utf8_string(), c.upper) << c.text;
        EXPECT_EQ(UpperCaseByBlocks(wxString::FromUTF8(c.text)).utf8_string(), c.upper) << c.text;
    }
}

// The analysis panel's headings, whatever the language.
TEST(TextCase, HeadingsOfEveryLanguageComeOutInCapitals)
{
    struct Heading {
        int language;
        int id;
        const char* upper;
    };
    // Some languages store ids 212 to 215 and 318 in mixed case, so these rows check the capitals
    // made from the stored text.
    const Heading headings[] = {
        {5, 214, "FONCTIONS SPÉCIALES"},  {5, 318, "DONNÉES"},
        {5, 212, "ANALYSE DES ENREGISTREMENTS"},
        {4, 318, "DATEN"},                {4, 213, "KANÄLE ANZEIGEN"},
        {3, 318, "ДАННЫЕ"},               {3, 214, "СПЕЦИАЛЬНЫЕ ФУНКЦИИ"},
        {0, 215, "FUNCIONES MATEMÁTICAS"}, {2, 214, "FUNÇÕES ESPECIAIS"},
    };
    // The fill in force when the test ends is reset from the code found in m_Conf_Lang at the
    // start.
    const int saved = m_Conf_Lang;
    Languages texts;
    for (const Heading& h : headings) {
        texts.ChangeLanguage(h.language);
        EXPECT_EQ(UpperCase(texts.GetString(h.id)).utf8_string(), h.upper) << h.id;
    }
    texts.ChangeLanguage(saved);
}
