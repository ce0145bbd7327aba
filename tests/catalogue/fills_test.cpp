// Rules that every language fill keeps whatever its wording, and the Spanish
// and English texts whose exact form callers rely on.
#include "catalogue/catalogue_ids.h"
#include "catalogue/languages.h"
#include "catalogue/text_table.h"
#include "fixed_text.h"
#include "state/types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// What differs in form from one language's fill to the next; every rule below
// runs on each row.
struct LanguageShape {
    int code;
    const char* tag;
    // Texts that end in a blank beside those a value follows.
    std::set<int> moreEndingInABlank;
    // Label texts lined up by padding, ending in more than one blank.
    std::set<int> paddedLabels;
    // Whether the notes button goes without a tool tip.
    bool notesToolTipEmpty;
    // 327 with row 4, column 2, value 12.4, and 330 with 0.876.
    const char* invalidCell;
    const char* correlation;
    // First words of the transducer names, which short labels show.
    const char* geophone;
    const char* microphone;
    const char* accelerometer;
    const char* hydrophone;
};

void PrintTo(const LanguageShape& shape, std::ostream* out)
{
    *out << shape.tag;
}

const LanguageShape kLanguageShapes[] = {
    {LANG_SPANISH, "es", {}, {328}, true,
     "Dato incorrecto en file: 4 - columna: 2 - Valor: 12", "Coeficiente de correlación: 0.88",
     "Geófono", "Micrófono", "Acelerómetro", "Hidrófono"},
    {LANG_ENGLISH, "en", {}, {}, true,
     "Invalid data in row: 4 - column: 2 - Value: 12", "Correlation coefficient: 0.88",
     "Geophone", "Microphone", "Accelerometer", "Hydrophone"},
    {LANG_PORTUGUESE, "pt", {306}, {}, false,
     "Dados inválidos na linha: 4 - coluna: 2 - Valor: 12", "Coeficiente de correlação: 0.88",
     "Geofone", "Microfone", "Acelerómetro", "Hidrofone"},
    {LANG_RUSSIAN, "ru", {}, {328}, true,
     "Неправильные данные в файле: 4 - столбец: 2 - Значение: 12", "Коэффициент корреляции: 0.88",
     "Геофон", "Микрофон", "Акселерометр", "Гидрофон"},
    {LANG_GERMAN, "de", {}, {}, false,
     "Ungültige Daten in Zeile: 4 - Spalte: 2 - Wert: 12", "Korrelationskoeffizient: 0.88",
     "Geophon", "Mikrophon", "Beschleunigungsmesser", "Hydrophon"},
    {LANG_FRENCH, "fr", {}, {}, false,
     "Données non valides dans la rangée: 4 - colonne: 2 - Valeur: 12", "Coefficient de corrélation: 0.88",
     "Géophone", "Microphone", "Accéléromètre", "Hydrophone"},
};

// Texts a value follows directly, right behind their blank.
const std::set<int> kFollowedByAValue = {269, 271, 328, 329, 332, 340, 341, 342};
const std::set<int> kTwoLineMessages = {39, 151, 185, 300, 301, 305, 360, 362};
// Formats, energy names and the safety-line label: no other text holds a
// percent sign.
const std::set<int> kWithAPercentSign = {102, 103, 104, 266, 267, 268, 270, 317, 327, 330};

const wxString kSentinel = "\x01unset";

std::vector<int> FilledIds()
{
    std::vector<int> ids;
    for (const CatalogueIdRange& range : kCatalogueIdRanges)
        for (int id = range.first; id <= range.last; ++id)
            ids.push_back(id);
    return ids;
}

// The printf conversions of a text, in order. A percent sign followed by a
// blank or a letter outside the set ("25% energía") is plain text.
std::vector<std::string> Conversions(const wxString& text)
{
    static const std::regex conversion("%[0-9]*(\\.[0-9]*)?[dfsi]");
    const std::string utf8 = Utf8(text);
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(utf8.begin(), utf8.end(), conversion);
         it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

// Every test here writes the shared table; it is put back as found so that
// the order of tests does not matter.
class CatalogueTable : public ::testing::Test {
protected:
    void SetUp() override { std::copy(std::begin(es), std::end(es), saved.begin()); }
    void TearDown() override { std::copy(saved.begin(), saved.end(), std::begin(es)); }

    static void FillSentinels() { std::fill(std::begin(es), std::end(es), kSentinel); }

    // The table after one fill on a table of sentinels.
    std::vector<wxString> FillOnSentinels(int code)
    {
        FillSentinels();
        lang.ChangeLanguage(code);
        return std::vector<wxString>(std::begin(es), std::end(es));
    }

    Languages lang;
    std::vector<wxString> saved = std::vector<wxString>(kCatalogueSize);
};

class EveryFill : public CatalogueTable, public ::testing::WithParamInterface<LanguageShape> {
protected:
    void SetUp() override
    {
        CatalogueTable::SetUp();
        code = GetParam().code;
    }

    wxString Text(int id) { return lang.GetString(id); }

    int code = LANG_ENGLISH;
};

TEST_P(EveryFill, SetsExactlyTheFilledIds)
{
    FillSentinels();
    lang.ChangeLanguage(code);
    for (int id = 0; id < kCatalogueSize; ++id)
        EXPECT_EQ(es[id] != kSentinel, IsFilledCatalogueId(id)) << "id " << id;
}

TEST_P(EveryFill, ReplacesEveryTextOfTheLanguageBefore)
{
    const std::vector<wxString> english = FillOnSentinels(LANG_ENGLISH);
    lang.ChangeLanguage(code);
    lang.ChangeLanguage(LANG_ENGLISH);
    for (int id : FilledIds())
        EXPECT_EQ(es[id], english[id]) << "id " << id;

    const std::vector<wxString> own = FillOnSentinels(code);
    lang.ChangeLanguage(LANG_ENGLISH);
    lang.ChangeLanguage(code);
    for (int id : FilledIds())
        EXPECT_EQ(es[id], own[id]) << "id " << id;
}

TEST_P(EveryFill, KeepsTheConversionsOfTheEnglishText)
{
    const std::vector<wxString> english = FillOnSentinels(LANG_ENGLISH);
    lang.ChangeLanguage(code);
    for (int id : FilledIds()) {
        const std::vector<std::string> expected = Conversions(english[id]);
        EXPECT_EQ(Conversions(es[id]), expected) << "id " << id << ": " << Utf8(es[id]);
        // A stray percent sign in a format text would eat an argument.
        if (!expected.empty()) {
            EXPECT_EQ(static_cast<std::size_t>(std::count(es[id].begin(), es[id].end(), '%')),
                      expected.size())
                << "id " << id;
        }
    }
}

TEST_P(EveryFill, FormatTextsTakeTheirValuesInOrderWithAPoint)
{
    lang.ChangeLanguage(code);
    EXPECT_EQ(Utf8(wxString::Format(Text(327), 4, 2, 12.4)), GetParam().invalidCell);
    EXPECT_EQ(Utf8(wxString::Format(Text(330), 0.876)), GetParam().correlation);
}

TEST_P(EveryFill, MonthNamesAreSetAndTellTheMonthsApart)
{
    // The browser's month filter maps a name back to the first month that
    // bears it: names that differ map back to their own month.
    lang.ChangeLanguage(code);
    for (int month = 1; month <= 12; ++month) {
        const wxString name = Text(159 + month);
        EXPECT_FALSE(name.empty()) << "month " << month;
        for (int other = month + 1; other <= 12; ++other)
            EXPECT_NE(name, Text(159 + other)) << "months " << month << " and " << other;
    }
}

TEST_P(EveryFill, ChoicesOfOneListDiffer)
{
    const std::vector<std::vector<int>> lists = {
        {22, 23, 24, 25},             // axes
        {79, 99},                     // reports to print
        {100, 101, 102, 103, 104},    // frequency types
        {250, 251, 252},              // trigger modes
        {286, 287, 288},              // filters
        {356, 357},                   // spectrum axis
    };
    lang.ChangeLanguage(code);
    for (const std::vector<int>& ids : lists)
        for (std::size_t i = 0; i < ids.size(); ++i)
            for (std::size_t j = i + 1; j < ids.size(); ++j)
                EXPECT_NE(Text(ids[i]), Text(ids[j])) << "ids " << ids[i] << " and " << ids[j];
}

TEST_P(EveryFill, ShortTransducerNameIsItsFirstWord)
{
    const LanguageShape& shape = GetParam();
    // Transducer codes; one above 99 names the transducer of code - 100.
    const struct {
        int type;
        const char* shortName;
    } cases[] = {
        {1, shape.geophone},      {2, shape.geophone},   {102, shape.geophone},
        {3, shape.microphone},    {4, shape.accelerometer}, {5, shape.accelerometer},
        {6, shape.hydrophone},
    };
    lang.ChangeLanguage(code);
    for (const auto& c : cases) {
        const int type = c.type > 99 ? c.type - 100 : c.type;
        EXPECT_EQ(Utf8(Text(239 + type).BeforeFirst(' ')), c.shortName) << "type " << c.type;
    }
    EXPECT_EQ(Utf8(Text(242)), shape.microphone);
    EXPECT_EQ(Text(243), Text(244));
}

TEST_P(EveryFill, ForcedCoefficientsKeepTheirSymbols)
{
    lang.ChangeLanguage(code);
    EXPECT_TRUE(Text(316).Contains(wxString::FromUTF8("α/β"))) << Utf8(Text(316));
}

TEST_P(EveryFill, OnlyTheNotesToolTipMayBeEmpty)
{
    lang.ChangeLanguage(code);
    for (int id : FilledIds())
        EXPECT_EQ(Text(id).empty(), id == 208 && GetParam().notesToolTipEmpty) << "id " << id;
}

TEST_P(EveryFill, NoTextStartsWithABlank)
{
    // Texts are cut before their first blank, extended and capitalised: a
    // leading blank would leave nothing.
    lang.ChangeLanguage(code);
    for (int id : FilledIds()) {
        const wxString text = Text(id);
        if (!text.empty()) {
            EXPECT_NE(text[0], ' ') << "id " << id;
        }
    }
}

TEST_P(EveryFill, OnlyTextsFollowedByAValueEndInABlank)
{
    const LanguageShape& shape = GetParam();
    lang.ChangeLanguage(code);
    for (int id : FilledIds()) {
        const wxString text = Text(id);
        if (text.empty())
            continue;
        const bool followed = kFollowedByAValue.count(id) == 1;
        EXPECT_EQ(text.Last() == ' ', followed || shape.moreEndingInABlank.count(id) == 1) << "id " << id;
        if (followed) {
            EXPECT_EQ(text.EndsWith("  "), shape.paddedLabels.count(id) == 1) << "id " << id;
        }
    }
}

TEST_P(EveryFill, OnlyTwoLineMessagesHoldALineBreak)
{
    lang.ChangeLanguage(code);
    for (int id : FilledIds()) {
        const wxString text = Text(id);
        const bool twoLines = kTwoLineMessages.count(id) == 1;
        EXPECT_EQ(text.Freq('\n'), twoLines ? 1u : 0u) << "id " << id;
        if (twoLines) {
            // Both lines hold text.
            ASSERT_FALSE(text.empty()) << "id " << id;
            EXPECT_NE(text[0], '\n') << "id " << id;
            EXPECT_NE(text.Last(), '\n') << "id " << id;
        }
    }
}

TEST_P(EveryFill, OnlyFormatTextsAndEnergyNamesHoldAPercentSign)
{
    lang.ChangeLanguage(code);
    for (int id : FilledIds())
        EXPECT_EQ(Text(id).Contains("%"), kWithAPercentSign.count(id) == 1) << "id " << id;
}

std::string LanguageTag(const ::testing::TestParamInfo<LanguageShape>& info)
{
    return info.param.tag;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryFill, ::testing::ValuesIn(kLanguageShapes), LanguageTag);

using SpanishAndEnglish = CatalogueTable;

TEST_F(SpanishAndEnglish, SpanishTextsThatCarryForm)
{
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {327, "Dato incorrecto en file: %d - columna: %d - Valor: %.f"},
        {330, "Coeficiente de correlación: %.2f"},
        {270, "FFT Calculada entre %d y %d ms"},
        {102, "25% energía FFT"},
        {103, "50% energía FFT"},
        {104, "75% energía FFT"},
        {266, "Frecuencia aplicada al criterio de prevención: 25% energía FFT"},
        {267, "Frecuencia aplicada al criterio de prevención: 50% energía FFT"},
        {268, "Frecuencia aplicada al criterio de prevención: 75% energía FFT"},
        {317, "% Recta de seguridad"},
        {269, "Nota: "},
        {271, "Filtros aplicados: "},
        {328, "Recta de ajuste:    "},
        {329, "Recta de seguridad: "},
        {332, "Para V = "},
        {340, "Estructura tipo: "},
        {341, "Tipo "},
        {342, "Velocidad máxima: "},
        {151, "Atención, se borrarán los\nregistros seleccionados"},
        {185, "Cambiar el nombre del archivo\n(Dejar en blanco para el nombre original)"},
        {300, "Problema de impresión\ncompruebe la configuración"},
        {301, "El archivo no tiene permisos de\nescritura es necesario cambiarlos"},
        {305, "Esta opción no está disponible\npara registros en modo Monitor/KBf"},
        {208, ""},
        {21, "Canal"},
        {217, "Transformada"},
        {212, "ANÁLISIS DEL REGISTRO"},
        {213, "MOSTRAR CANALES"},
        {214, "FUNCIONES ESPECIALES"},
        {215, "FUNCIONES MATEMÁTICAS"},
        {318, "Datos"},
        {240, "Geófono fn = 8 Hz"},
        {241, "Geófono fn = 4.5 Hz"},
        {242, "Micrófono"},
        {243, "Acelerómetro"},
        {244, "Acelerómetro"},
        {245, "Hidrófono"},
    };
    lang.ChangeLanguage(LANG_SPANISH);
    for (const auto& c : cases)
        EXPECT_EQ(lang.GetString(c.id), wxString::FromUTF8(c.text)) << "id " << c.id;
}

TEST_F(SpanishAndEnglish, SpanishLawLabelsLineUp)
{
    lang.ChangeLanguage(LANG_SPANISH);
    EXPECT_EQ(lang.GetString(328).length(), 20u);
    EXPECT_EQ(lang.GetString(329).length(), 20u);
}

TEST_F(SpanishAndEnglish, SpanishMonthNames)
{
    const char* const months[] = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                  "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
    lang.ChangeLanguage(LANG_SPANISH);
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(lang.GetString(159 + month), months[month - 1]) << "month " << month;
    EXPECT_EQ(lang.GetString(162), "Marzo");
}

TEST_F(SpanishAndEnglish, EqualEnglishWordsAreWordedApartInSpanish)
{
    lang.ChangeLanguage(LANG_ENGLISH);
    EXPECT_EQ(lang.GetString(61), lang.GetString(310));
    lang.ChangeLanguage(LANG_SPANISH);
    EXPECT_EQ(lang.GetString(61), wxString::FromUTF8("Leyes de amortiguación"));
    EXPECT_EQ(lang.GetString(310), wxString::FromUTF8("Ley de Amortiguación"));
}

}  // namespace
