// Rules of the catalogue that hold whatever the languages' wording.
#include "catalogue/catalogue_ids.h"
#include "catalogue/languages.h"
#include "catalogue/text_table.h"
#include "state/globals.h"

#include <gtest/gtest.h>

namespace {

// Tests here set the globals m_Conf_Lang and m_LastSerialNum, which GetString(0) and GetString(1)
// read. The fixture saves both before each test and restores them after, so later tests see the
// values that were there at the start.
class CatalogueRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedLang = m_Conf_Lang;
        savedSerial = m_LastSerialNum;
    }
    void TearDown() override
    {
        m_Conf_Lang = savedLang;
        m_LastSerialNum = savedSerial;
    }
    Languages lang;
    int savedLang = 0;
    int savedSerial = 0;
};

TEST_F(CatalogueRules, ProductDescriptionFollowsEditionAndLanguage)
{
    struct Case {
        int serial;
        int language;
        const char* text;
    };
    // Serials 2800 to 2999 select a second edition name and 5000 and up a third. Every other
    // serial, zero and negatives included, gives the first. The rows sit on each boundary, and the
    // last five show the wording of the other languages.
    const Case cases[] = {
        {0, 1, "Tremolink Digital Dadadovid Avovo"},
        {-1, 1, "Tremolink Digital Dadadovid Avovo"},
        {2799, 1, "Tremolink Digital Dadadovid Avovo"},
        {2800, 1, "Calvenor LQM1 Digital Dadadovid Avovo"},
        {2999, 1, "Calvenor LQM1 Digital Dadadovid Avovo"},
        {3000, 1, "Tremolink Digital Dadadovid Avovo"},
        {4999, 1, "Tremolink Digital Dadadovid Avovo"},
        {5000, 1, "Pyrandel Digital Dadadovid Avovo"},
        {100, 0, "Medidor de vibraciones Tremolink"},
        {2900, 2, "Medidor de vibraçoes Calvenor LQM1"},
        {6000, 3, "Цифровой Сейсмограф Pyrandel"},
        {100, 4, "Tremolink Digital-Schwingungsmesser"},
        {100, 5, "Tremolink Digital Dadadovid Avovo"},
    };
    for (const Case& c : cases) {
        m_LastSerialNum = c.serial;
        m_Conf_Lang = c.language;
        EXPECT_EQ(lang.GetString(1), wxString::FromUTF8(c.text)) << c.serial << " " << c.language;
    }
}

TEST_F(CatalogueRules, ProductDescriptionIsRebuiltOnEveryCall)
{
    m_Conf_Lang = 1;
    m_LastSerialNum = 100;
    // Text 1 is built from the globals at each call, so changing the serial alone, and then the
    // language alone, each change the result.
    const wxString maker = lang.GetString(1);
    m_LastSerialNum = 5000;
    EXPECT_NE(lang.GetString(1), maker);
    m_Conf_Lang = 0;
    EXPECT_EQ(lang.GetString(1), wxString::FromUTF8("Medidor de vibraciones Pyrandel"));
}

TEST_F(CatalogueRules, UnknownLanguageKeepsTheLastDescription)
{
    m_Conf_Lang = 1;
    m_LastSerialNum = 100;
    const wxString english = lang.GetString(1);
    // Codes outside 0 to 5 rebuild nothing, so the text built for serial 100 in English stays.
    for (int code : {99, 6, -1}) {
        m_Conf_Lang = code;
        m_LastSerialNum = 5000;   // ignored: nothing is rebuilt
        EXPECT_EQ(lang.GetString(1), english) << code;
    }
}

TEST_F(CatalogueRules, CompanyNameKnowsTwoEditions)
{
    const struct {
        int serial;
        const char* name;
    } cases[] = {{0, "Kestrelvox, S.L.U."},
                 {2900, "Kestrelvox, S.L.U."},
                 {4999, "Kestrelvox, S.L.U."},
                 {5000, "Pyrandel Werke GmbH"}};
    // Serials below 5000 give one company name, and 5000 and up give the other.
    for (const auto& c : cases) {
        m_LastSerialNum = c.serial;
        EXPECT_EQ(lang.GetString(0), c.name) << c.serial;
    }
}

TEST_F(CatalogueRules, LanguageNamesAreTheSameInEveryLanguage)
{
    const char* names[] = {"Español", "English", "Português", "Русский", "Deutsch", "Français"};
    // Switching the fill from 0 to 1 and back must leave ids 10000 to 10005 naming each language
    // in its own tongue.
    for (int fill : {0, 1, 0}) {
        lang.ChangeLanguage(fill);
        for (int code = 0; code < 6; ++code)
            EXPECT_EQ(lang.GetString(10000 + code), wxString::FromUTF8(names[code]));
    }
}

TEST_F(CatalogueRules, IdsOutsideTheTableReadEmpty)
{
    lang.ChangeLanguage(1);
    // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int. Together with 2147483647, it tests the range checks at both limits of int.
    for (int id : {-1, -10000, 500, 501, 9999, 10006, 20000, 2147483647, -2147483647 - 1})
        EXPECT_TRUE(lang.GetString(id).empty()) << id;
}

TEST_F(CatalogueRules, UnknownLanguageCodeChangesNothing)
{
    lang.ChangeLanguage(1);
    const wxString ok = lang.GetString(10);
    const wxString file = lang.GetString(50);
    // The texts read after a valid fill must stay untouched after each unknown code.
    for (int code : {6, -1, 99, 1000}) {
        lang.ChangeLanguage(code);
        EXPECT_EQ(lang.GetString(10), ok);
        EXPECT_EQ(lang.GetString(50), file);
    }
}

TEST_F(CatalogueRules, IdsBetweenTheRangesAreNeverSet)
{
    int filled = 0;
    for (int id = 0; id < kCatalogueSize; ++id)
        filled += IsFilledCatalogueId(id) ? 1 : 0;
    // Ids 0 and 1 are among the ids never filled, though GetString answers them from the globals,
    // as the tests above show.
    EXPECT_EQ(filled, kCatalogueIdCount);
    for (int id : {0, 1, 9, 40, 49, 67, 69, 105, 119, 359, 499})
        EXPECT_FALSE(IsFilledCatalogueId(id)) << id;
}

}  // namespace
