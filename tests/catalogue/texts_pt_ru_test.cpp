// Portuguese and Russian texts whose exact form other code relies on.
#include "catalogue/languages.h"
#include "fixed_text.h"

#include <gtest/gtest.h>

namespace {

// Language codes for ChangeLanguage; the fixture returns to code 1 after each test.
constexpr int kPortuguese = 2;
constexpr int kRussian = 3;

// Rows are checked only against their own language, so their order in the table does not matter.
// The Russian 328 is padded with four blanks after its colon, the Portuguese 306 ends in a blank
// after its dots, and the Russian 208 is empty; each must match exactly, blanks included. The
// percent signs in 266 to 268 and 317 are plain text, while 270, 327 and 330 hold the conversions
// that callers fill in order. Russian has no 185 row, because its rename prompt is checked only
// for naming the file.
const FixedText kPortugueseRussianTexts[] = {
    // Coded names: callers compute the id from a recording or setting code.
    {kPortuguese, 22, "Vertical"},
    {kPortuguese, 23, "Longitudinal"},
    {kPortuguese, 24, "Transversal"},
    {kPortuguese, 25, "Onda Aérea"},
    {kPortuguese, 100, "Semiperiodo"},
    {kPortuguese, 101, "Pico FFT"},
    {kPortuguese, 102, "25% energia FFT"},
    {kPortuguese, 103, "50% energia FFT"},
    {kPortuguese, 104, "75% energia FFT"},
    {kPortuguese, 236, "Erro"},
    {kPortuguese, 237, "OK"},
    {kPortuguese, 250, "Automático"},
    {kPortuguese, 251, "Manual"},
    {kPortuguese, 252, "Externo"},
    {kPortuguese, 286, "Passa-Baixo"},
    {kPortuguese, 287, "Passa-Alto"},
    {kPortuguese, 288, "Passa-banda"},
    {kRussian, 22, "Вертикальная"},
    {kRussian, 23, "Продольная"},
    {kRussian, 24, "Поперечная"},
    {kRussian, 25, "Воздушная волна"},
    {kRussian, 100, "Полупериод"},
    {kRussian, 101, "Пик FFT"},
    {kRussian, 102, "25% энергии FFT"},
    {kRussian, 103, "50% энергии FFT"},
    {kRussian, 104, "75% энергии FFT"},
    {kRussian, 236, "Ошибка"},
    {kRussian, 237, "Верно"},
    {kRussian, 250, "Автоматически"},
    {kRussian, 251, "Вручную"},
    {kRussian, 252, "Внешне"},
    {kRussian, 286, "Фильтр низких частот"},
    {kRussian, 287, "Фильтр верхних частот"},
    {kRussian, 288, "Полосовой фильтр"},

    // Month names, January to December.
    {kPortuguese, 160, "Janeiro"},
    {kPortuguese, 161, "Fevereiro"},
    {kPortuguese, 162, "Março"},
    {kPortuguese, 163, "Abril"},
    {kPortuguese, 164, "Maio"},
    {kPortuguese, 165, "Junho"},
    {kPortuguese, 166, "Julho"},
    {kPortuguese, 167, "Agosto"},
    {kPortuguese, 168, "Setembro"},
    {kPortuguese, 169, "Outubro"},
    {kPortuguese, 170, "Novembro"},
    {kPortuguese, 171, "Dezembro"},
    {kRussian, 160, "Январь"},
    {kRussian, 161, "Февраль"},
    {kRussian, 162, "Март"},
    {kRussian, 163, "Апрель"},
    {kRussian, 164, "Май"},
    {kRussian, 165, "Июнь"},
    {kRussian, 166, "Июль"},
    {kRussian, 167, "Август"},
    {kRussian, 168, "Сентябрь"},
    {kRussian, 169, "Октябрь"},
    {kRussian, 170, "Ноябрь"},
    {kRussian, 171, "Декабрь"},

    // Transducer names, shown whole or cut at the first blank.
    {kPortuguese, 240, "Geofone fn = 8 Hz"},
    {kPortuguese, 241, "Geofone fn = 4.5 Hz"},
    {kPortuguese, 242, "Microfone"},
    {kPortuguese, 243, "Acelerómetro"},
    {kPortuguese, 244, "Acelerómetro"},
    {kPortuguese, 245, "Hidrofone"},
    {kRussian, 240, "Геофон fn = 8 Hz"},
    {kRussian, 241, "Геофон fn = 4.5 Hz"},
    {kRussian, 242, "Микрофон"},
    {kRussian, 243, "Акселерометр"},
    {kRussian, 244, "Акселерометр"},
    {kRussian, 245, "Гидрофон"},

    // Format texts.
    {kPortuguese, 270, "FFT Calculada entre %d e %d ms"},
    {kPortuguese, 327, "Dados inválidos na linha: %d - coluna: %d - Valor: %.f"},
    {kPortuguese, 330, "Coeficiente de correlação: %.2f"},
    {kRussian, 270, "FFT Расчеты производились %d и %d ms"},
    {kRussian, 327, "Неправильные данные в файле: %d - столбец: %d - Значение: %.f"},
    {kRussian, 330, "Коэффициент корреляции: %.2f"},

    // Texts the caller appends a value to, right behind the blanks.
    {kPortuguese, 269, "Nota: "},
    {kPortuguese, 271, "Filtros aplicados: "},
    {kPortuguese, 328, "Linha de regressão: "},
    {kPortuguese, 329, "Linha de confiança: "},
    {kPortuguese, 332, "Para V = "},
    {kPortuguese, 340, "Estrutura tipo: "},
    {kPortuguese, 341, "Tipo "},
    {kPortuguese, 342, "Velocidade máxima: "},
    {kRussian, 269, "Примечание: "},
    {kRussian, 271, "Примененные фильтры: "},
    {kRussian, 328, "Линия соответствия:    "},
    {kRussian, 329, "Линия безопасности: "},
    {kRussian, 332, "Для V = "},
    {kRussian, 340, "Тип структуры: "},
    {kRussian, 341, "Тип "},
    {kRussian, 342, "Максимальная скорость: "},

    // Two-line messages and prompts.
    {kPortuguese, 151, "Atenção, todos os registos\nselecionados serão apagados"},
    {kPortuguese, 185, "Renomear arquivo\n(Deixe em branco para o nome original)"},
    {kPortuguese, 300, "Problema de impressão\ncomprove a configuração"},
    {kPortuguese, 301, "O arquivo não tem permissão de\nescrita é necessário mudá-los"},
    {kPortuguese, 305, "Esta opção não está disponível\npara o Modo Monitor/KBf"},
    {kRussian, 151, "Внимание, удалятся\nвыбранные записи"},
    {kRussian, 300, "Проблема печати\nпроверьте конфигурацию"},
    {kRussian, 301, "Файл не имеет разрешений\nнаписания необходимо их изменить"},
    {kRussian, 305, "Эта опция недоступна\nдля записей в режиме Монитор/KBf"},

    // Texts that differ in form from the English ones.
    {kPortuguese, 208, "Nota pós-registo"},
    {kPortuguese, 306, "Abrindo o arquivo da onda.... "},
    {kRussian, 208, ""},
    {kRussian, 306, "Загрузка данных волны..."},

    // Percent signs that never pass through a format.
    {kPortuguese, 266, "Frequência aplicada ao critério de prevenção: 25% energia FFT"},
    {kPortuguese, 267, "Frequência aplicada ao critério de prevenção: 50% energia FFT"},
    {kPortuguese, 268, "Frequência aplicada ao critério de prevenção: 75% energia FFT"},
    {kPortuguese, 317, "Linha de segurança (%)"},
    {kRussian, 266, "Частота, примененная к критерию предотвращения: 25% энергии FFT"},
    {kRussian, 267, "Частота, примененная к критерию предотвращения: 50% энергии FFT"},
    {kRussian, 268, "Частота, примененная к критерию предотвращения: 75% энергии FFT"},
    {kRussian, 317, "% Прямая безопасности"},

    // Channel word, the analysis panel's section titles.
    {kPortuguese, 21, "Canal"},
    {kPortuguese, 212, "ANÁLISE DE REGISTRO"},
    {kPortuguese, 213, "MOSTRAR CANAIS"},
    {kPortuguese, 214, "FUNÇÕES ESPECIAIS"},
    {kPortuguese, 215, "FUNÇÕES MATEMÁTICAS"},
    {kPortuguese, 318, "Dados"},
    {kRussian, 21, "Канал"},
    {kRussian, 212, "АНАЛИЗ ЗАПИСИ"},
    {kRussian, 213, "ПОКАЗАТЬ КАНАЛЫ"},
    {kRussian, 214, "СПЕЦИАЛЬНЫЕ ФУНКЦИИ"},
    {kRussian, 215, "МАТЕМАТИЧЕСКИЕ ФУНКЦИИ"},
    {kRussian, 318, "Данные"},
};

// The fixture shares one Languages object, and after each test it resets the fill it leaves to
// code 1.
class PortugueseRussianTexts : public ::testing::Test {
protected:
    // Code 1 is the English fill, the same one the German and French fixture returns to.
    void TearDown() override { lang.ChangeLanguage(1); }
    // Returns the wxString itself; the UTF-8 literals of the table are converted with FromUTF8
    // before comparing.
    wxString Text(int id) { return lang.GetString(id); }
    Languages lang;
};

// Portuguese is filled first and Russian second, and each row is compared only while its own
// language is in force.
TEST_F(PortugueseRussianTexts, FixedTextsReadExactly)
{
    for (int language : {kPortuguese, kRussian}) {
        // ChangeLanguage runs once per language, before the rows are scanned, so each row is read
        // from a complete fill.
        lang.ChangeLanguage(language);
        for (const FixedText& fixed : kPortugueseRussianTexts) {
            if (fixed.language == language) {
                // Comparing whole strings makes trailing blanks, line breaks and the empty Russian
                // 208 count. A row of the other language never reaches this check.
                EXPECT_EQ(Text(fixed.id), wxString::FromUTF8(fixed.utf8))
                    << "language " << language << " id " << fixed.id;
            }
        }
    }
}

TEST_F(PortugueseRussianTexts, RussianRenamePromptNamesTheFile)
{
    // Our own wording: only that it speaks of the file is fixed.
    lang.ChangeLanguage(kRussian);
    // This is a substring test, so a prompt holding "файла" or "файлов" also passes because each
    // begins with the word searched for. A prompt that speaks only of a record fails.
    EXPECT_TRUE(Text(185).find(wxString::FromUTF8("файл")) != wxString::npos);
}

}  // namespace
