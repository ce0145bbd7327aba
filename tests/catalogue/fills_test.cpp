// Rules that every language fill keeps whatever its wording, and the Spanish
// and English texts whose exact form callers rely on.
#include "catalogue/catalogue_ids.h"
#include "catalogue/languages.h"
#include "catalogue/text_table.h"
#include "recording/state/types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

// Language codes whose fill is written; each one runs every rule below.
constexpr int kFilledLanguages[] = {0, 1, 2, 3, 4, 5};

namespace {

const wxString kSentinel = "\x01unset";

std::vector<int> FilledIds()
{
    std::vector<int> ids;
    for (const CatalogueIdRange& range : kCatalogueIdRanges)
        for (int id = range.first; id <= range.last; ++id)
            ids.push_back(id);
    return ids;
}

std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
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

class EveryFill : public CatalogueTable, public ::testing::WithParamInterface<int> {
protected:
    wxString Text(int id) { return lang.GetString(id); }
};

TEST_P(EveryFill, SetsExactlyTheFilledIds)
{
    FillSentinels();
    lang.ChangeLanguage(GetParam());
    for (int id = 0; id < kCatalogueSize; ++id)
        EXPECT_EQ(es[id] != kSentinel, IsFilledCatalogueId(id)) << "id " << id;
}

TEST_P(EveryFill, ReplacesEveryTextOfTheLanguageBefore)
{
    const int code = GetParam();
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
    lang.ChangeLanguage(GetParam());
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

TEST_P(EveryFill, MonthNamesAreSetAndTellTheMonthsApart)
{
    lang.ChangeLanguage(GetParam());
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
    lang.ChangeLanguage(GetParam());
    for (const std::vector<int>& ids : lists)
        for (std::size_t i = 0; i < ids.size(); ++i)
            for (std::size_t j = i + 1; j < ids.size(); ++j)
                EXPECT_NE(Text(ids[i]), Text(ids[j])) << "ids " << ids[i] << " and " << ids[j];
}

TEST_P(EveryFill, TextsThatCallersExtendCutOrCapitaliseAreSet)
{
    lang.ChangeLanguage(GetParam());
    for (int id : {21, 217, 212, 213, 214, 215, 318, 240, 241, 242, 243, 244, 245}) {
        const wxString text = Text(id);
        ASSERT_FALSE(text.empty()) << "id " << id;
        // Cut before the first blank, a leading blank would leave nothing.
        EXPECT_NE(text[0], ' ') << "id " << id;
    }
}

TEST_P(EveryFill, OnlyTheNotesToolTipMayBeEmpty)
{
    lang.ChangeLanguage(GetParam());
    for (int id : FilledIds())
        if (id != 208) {
            EXPECT_FALSE(Text(id).empty()) << "id " << id;
        }
}

TEST_P(EveryFill, TextsFollowedByAValueEndInABlank)
{
    lang.ChangeLanguage(GetParam());
    for (int id : {269, 271, 328, 329, 332, 340, 341, 342}) {
        const wxString text = Text(id);
        ASSERT_FALSE(text.empty()) << "id " << id;
        EXPECT_EQ(text.Last(), ' ') << "id " << id;
    }
}

TEST_P(EveryFill, TwoLineMessagesHoldOneLineBreak)
{
    lang.ChangeLanguage(GetParam());
    for (int id : {151, 185, 300, 301, 305}) {
        const wxString text = Text(id);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "id " << id;
    }
}

std::string LanguageTag(const ::testing::TestParamInfo<int>& info)
{
    static const char* const tags[] = {"es", "en", "pt", "ru", "de", "fr"};
    if (info.param >= 0 && info.param < LANG_COUNT)
        return tags[info.param];
    return "code" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryFill, ::testing::ValuesIn(kFilledLanguages), LanguageTag);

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

TEST_F(SpanishAndEnglish, EnglishTransducerNamesWholeAndShort)
{
    lang.ChangeLanguage(LANG_ENGLISH);
    EXPECT_EQ(lang.GetString(240).BeforeFirst(' '), "Geophone");
    EXPECT_EQ(lang.GetString(241).BeforeFirst(' '), "Geophone");
    EXPECT_EQ(lang.GetString(242), "Microphone");
    EXPECT_EQ(lang.GetString(242).BeforeFirst(' '), "Microphone");
}

TEST_F(SpanishAndEnglish, NotesToolTipIsEmpty)
{
    for (int code : {LANG_SPANISH, LANG_ENGLISH}) {
        es[208] = kSentinel;
        lang.ChangeLanguage(code);
        EXPECT_TRUE(lang.GetString(208).empty()) << "language " << code;
    }
    // German may carry a tool tip; English must clear it again.
    es[208] = kSentinel;
    lang.ChangeLanguage(LANG_GERMAN);
    lang.ChangeLanguage(LANG_ENGLISH);
    EXPECT_TRUE(lang.GetString(208).empty());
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
