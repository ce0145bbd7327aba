// The analysis panel's headings are in capitals in every language, accented
// and Cyrillic letters included.
#include "tests/app_main/program_fixture.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

using namespace app_test;

TEST(PanelHeadings, CapitalsInEveryLanguage)
{
    TempFolder folder;
    // One record with serial 1234 is written once and opened in each language below.
    sistest::RecordSpec spec = sistest::MakeEventRecord(3, 1024, 4);
    spec.serialNumber = 1234;
    folder.Write("0000002A.sis", spec);
    struct Case {
        const char* language;
        const char* special;   // heading 1048
        const char* data;
    };
    // Language codes as stored in the settings, each with its two headings in capitals.
    const Case cases[] = {
        {"5", "FONCTIONS SPÉCIALES", "DONNÉES"},
        {"4", "SONDERFUNKTIONEN", "DATEN"},
        {"3", "СПЕЦИАЛЬНЫЕ ФУНКЦИИ", "ДАННЫЕ"},
        {"2", "FUNÇÕES ESPECIAIS", "DADOS"},
    };
    for (const Case& c : cases) {
        RestartProgram({{"/Config_General/Language", c.language}}, {folder.File("0000002A.sis")});
        // Labels are compared as UTF-8, so accented and Cyrillic capitals must match byte for
        // byte.
        EXPECT_EQ(ControlById(GUIFrame::ID_LABEL_SPECIAL_TITLE)->GetLabel().utf8_string(), c.special)
            << c.language;
        EXPECT_EQ(DataTitle()->GetLabel().utf8_string(), c.data) << c.language;
    }
    // A final plain restart leaves the default language for later tests.
    RestartProgram();
}
