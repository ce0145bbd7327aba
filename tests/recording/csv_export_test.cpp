// CSV export of every record kind, compared byte for byte with the format
// (header, LF CR, quoted fields, "%.1f" times, "%.4f" values), read back
// by pandas, and written alike under a decimal-comma locale.
#include "catalogue/languages.h"
#include "recording/functions.h"
#include "state/globals.h"
#include "tests/recording/comma_decimal_locale.h"
#include "tests/recording/reader_fixture.h"
#include "tests/recording/saved_globals.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

namespace {

using reader_test::ReaderTest;

// Every field of the export is wrapped in double quotes, numbers included, so expected fields are
// built the same way.
std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// Formats under the current C locale, as the export's "%.1f" and "%.4f" fields are meant to read;
// 64 bytes hold the widest value used here, -7e20 at four decimals, which is 27 characters.
std::string Printed(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return Quoted(text);
}

// Each test writes a record into folder_ and loads it through ReaderTest, then exports the CSV
// into the same folder.
class CsvExport : public ReaderTest {
protected:
    void SetUp() override
    {
        ReaderTest::SetUp();
        // KeepAll must see m_Dir before it is pointed at the test folder, so that the value saved
        // is the one in use before the test.
        saved_.KeepAll(m_Dir, m_Conf_Lang);
        m_Dir = wxString::FromUTF8(folder_.string());
        // English captions give the "Time" and "Channel: N" headers that the expected strings
        // spell out.
        Languages().ChangeLanguage(LANG_ENGLISH);
    }
    void TearDown() override
    {
        // Resetting before the base teardown means a test that switched to Russian or French
        // leaves no other language behind.
        Languages().ChangeLanguage(LANG_ENGLISH);
        ReaderTest::TearDown();
    }

    std::string Export(const std::string& name = "out.csv")
    {
        EXPECT_TRUE(Functions().ExportCSV(wxString::FromUTF8((folder_ / name).string())));
        // Binary mode keeps the LF CR pairs byte for byte.
        std::ifstream in(folder_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // What the format gives for the event or monitor record held in the
    // globals: time q * step / divisor, then the samples of each channel.
    static std::string Expected(const std::string& header, int rows, double step, double divisor)
    {
        // Rows end in LF then CR, the reverse of the usual CR LF, and the header takes the same
        // ending.
        std::string text = header + "\n\r";
        for (int q = 0; q < rows; ++q) {
            // Time in ms: with step 1000 and divisor 1024, row 3 gives 2.9296875, printed "2.9"; a
            // monitor record uses step 2 and divisor 1, so row 29 gives "58.0".
            text += Printed("%.1f", q * step / divisor);
            // Reads m_SISNumCh and m_Trans, so it must be called after WriteAndLoad has filled
            // them for the record under test.
            for (int ch = 0; ch < m_SISNumCh; ++ch)
                text += "," + Printed("%.4f", m_Trans[q][ch]);
            text += "\n\r";
        }
        return text;
    }

    SavedGlobals saved_;
};

std::size_t Lines(const std::string& text)
{
    std::size_t count = 0;
    // Advancing two past each match counts LF CR pairs without overlap; the header's pair is
    // included, so a file of n rows gives n + 1.
    for (std::size_t at = text.find("\n\r"); at != std::string::npos; at = text.find("\n\r", at + 2))
        ++count;
    return count;
}

TEST_F(CsvExport, EventRecordOfTwoSecondsAtAThousandSamples)
{
    sistest::RecordSpec spec = sistest::MakeEventRecord(2, 1000, 2);
    spec.channels[1].signal = sistest::Sine(7.0, 3.25) + sistest::Constant(-0.00004);
    WriteAndLoad(spec, "1.sis", true);
    const std::string csv = Export();
    // Two seconds at 1000 samples per second give 2000 rows; the last row's time is 1999 * 1000 /
    // 1000 = 1999.0.
    EXPECT_EQ(csv, Expected("\"Time\",\"Channel: 1\",\"Channel: 2\"", 2000, 1000.0, 1000.0));
    EXPECT_EQ(Lines(csv), 2001u);
    // Every row starts with a quote, so a CR LF could only appear if some pair were written the
    // other way round.
    EXPECT_EQ(csv.find("\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\n\r\"1999.0\","), std::string::npos);
}

TEST_F(CsvExport, KBfShortRecordAndAnOddRate)
{
    WriteAndLoad(sistest::MakeKBfShortRecord(1024, 2), "2.sis", true);
    // At 1024 samples per second the rows lie 1000/1024 ms apart, so row 1 reads "1.0" from
    // 0.9765625.
    EXPECT_EQ(Export(), Expected("\"Time\",\"Channel: 1\",\"Channel: 2\",\"Channel: 3\"", 2048, 1000.0, 1024.0));

    // A second WriteAndLoad replaces the loaded record; at 3000 per second row 1 is 0.333 ms,
    // printed "0.3".
    WriteAndLoad(sistest::MakeEventRecord(1, 3000, 1), "3.sis", true);
    EXPECT_EQ(Export(), Expected("\"Time\",\"Channel: 1\"", 3000, 1000.0, 3000.0));
}

TEST_F(CsvExport, RoundingMatchesPrintfAtTiesSignsAndLargeValues)
{
    // 1/32 and 3/32 are exact halves at the fourth decimal: ties to even.
    const std::vector<float> values = {0.03125f, 0.09375f, -0.03125f, -0.00004f, -0.0f, 0.00005f,
                                       1.00005f, -2.5f, 123456.78f, 1e-9f, 0.12345f, 1e10f,
                                       5e14f, -7e20f, 999.99995f};
    // Row 1 falls at 1000/4000 = 0.25 ms, an exact binary tie that "%.1f" rounds to the even
    // "0.2", while row 3's 0.75 goes to "0.8".
    sistest::RecordSpec spec = sistest::MakeEventRecord(1, 4000, 1);   // 0.25 ms steps: ties in the time too
    spec.channels[0].signal = sistest::Values(values);
    WriteAndLoad(spec, "1.sis", true);
    const std::string csv = Export();
    EXPECT_EQ(csv, Expected("\"Time\",\"Channel: 1\"", 4000, 1000.0, 4000.0));
    // 0.03125 rounds down to the even 0.0312 and 0.09375 up to the even 0.0938.
    EXPECT_NE(csv.find("\"0.0312\""), std::string::npos);
    EXPECT_NE(csv.find("\"0.0938\""), std::string::npos);
    // -0.00004 and -0.0f both keep their sign after rounding to zero.
    EXPECT_NE(csv.find("\"-0.0000\""), std::string::npos);
    EXPECT_NE(csv.find("\n\r\"0.2\","), std::string::npos);   // 0.25 ms
}

TEST_F(CsvExport, MonitorRecordOfSixtyOneSecondsGivesThirtyRows)
{
    // Rows lie 2 seconds apart from 0, so the 61 seconds give 30 rows and the last one reads 29 *
    // 2 = 58.0.
    WriteAndLoad(sistest::MakeMonitorRecord(3, 61), "0000M.sis", true);
    const std::string csv = Export();
    EXPECT_EQ(csv, Expected("\"Time\",\"Channel: 1\",\"Channel: 2\",\"Channel: 3\"", 30, 2.0, 1.0));
    EXPECT_EQ(Lines(csv), 31u);
    EXPECT_NE(csv.find("\n\r\"58.0\","), std::string::npos);
}

// Builds the expected export from the record file's bytes: rows start at offset 8192, and each
// holds six little-endian 16-bit values, three channels and then three KBf(t) columns, each
// printed as raw / 100.
std::string KBfExpected(const std::string& path, int seconds)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::string text =
        "\"Time\",\"Channel: 1\",\"Channel: 2\",\"Channel: 3\",\"Ch1.KBf(t)\",\"Ch2.KBf(t)\",\"Ch3.KBf(t)\"\n\r";
    // There are 1024 rows per second, and row q starts 12 * q bytes into the sample data.
    for (long q = 0; q < seconds * 1024L; ++q) {
        text += Printed("%.1f", q * 1000.0 / 1024.0);
        for (int c = 0; c < 6; ++c) {
            const std::size_t at = 8192 + 12 * q + 2 * c;
            // The int16_t cast restores the sign: bytes 0x9C, 0xFF give -100, printed "-1.0000".
            const auto raw = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[at]) |
                                                       (static_cast<unsigned char>(bytes[at + 1]) << 8));
            text += "," + Printed("%.4f", raw / 100.0);
        }
        text += "\n\r";
    }
    return text;
}

TEST_F(CsvExport, LongTermRecordRowsComeFromTheRecordFileAtFullResolution)
{
    // The expected rows are read back from 0000L.sis itself, so every stored sample has to appear.
    WriteAndLoad(sistest::MakeKBfLongRecord(10), "0000L.sis", false);
    // Written elsewhere, the rows still come from the record folder.
    std::filesystem::create_directory(folder_ / "elsewhere");
    const std::string csv = Export("elsewhere/long.csv");
    EXPECT_EQ(csv, KBfExpected((folder_ / "0000L.sis").string(), 10));
    // Ten seconds at 1024 rows per second give 10240 rows plus the header; row 3's 2.93 ms prints
    // "2.9".
    EXPECT_EQ(Lines(csv), 10241u);
    EXPECT_NE(csv.find("\n\r\"2.9\","), std::string::npos);
}

// The rows of a long-term record come from its file at export time: when
// that file has changed since the load, the export fails and an existing
// file of the chosen name keeps every byte, with nothing left beside it.
TEST_F(CsvExport, AFailedExportLeavesTheOldFileAsItWas)
{
    namespace fs = std::filesystem;
    const fs::path record = folder_ / "0000L.sis";
    // Each change puts the loaded record out of step with its file: gone, cut to the 8192 bytes
    // before the rows plus 100 rows and 5 stray bytes, or replaced by 2 seconds instead of 10.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"record moved", [&] { fs::rename(record, folder_ / "moved.sis"); }},
        {"record cut short", [&] { fs::resize_file(record, 8192 + 12 * 100 + 5); }},
        {"record replaced by a shorter one",
         [&] { ASSERT_TRUE(sistest::WriteRecord(sistest::MakeKBfLongRecord(2), record.string())); }},
    };
    const std::string old = "\"Time\",\"an export the user keeps\"\n\r";
    for (const auto& c : cases) {
        // Emptying the folder first stops a moved.sis or an earlier out.csv from one case reaching
        // the next.
        for (const auto& entry : fs::directory_iterator(folder_))
            fs::remove_all(entry.path());
        WriteAndLoad(sistest::MakeKBfLongRecord(10), "0000L.sis", false);
        std::ofstream(folder_ / "out.csv", std::ios::binary) << old;
        c.change();
        // The listing is taken after the change, so a renamed record counts as already there and
        // only files the export leaves behind can show up.
        std::set<std::string> before;
        for (const auto& entry : fs::directory_iterator(folder_))
            before.insert(entry.path().filename().string());

        EXPECT_FALSE(Functions().ExportCSV(wxString::FromUTF8((folder_ / "out.csv").string()))) << c.what;
        std::ifstream in(folder_ / "out.csv", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old) << c.what;
        std::set<std::string> after;
        for (const auto& entry : fs::directory_iterator(folder_))
            after.insert(entry.path().filename().string());
        // Equal listings mean no temporary or partial file was left beside out.csv.
        EXPECT_EQ(after, before) << c.what;
    }
}

TEST_F(CsvExport, FailuresAreNotReportedAsSuccess)
{
    // A file that cannot be made.
    WriteAndLoad(sistest::MakeEventRecord(3, 1000, 2), "1.sis", true);
    // The parent folders do not exist, so the file cannot be created.
    EXPECT_FALSE(Functions().ExportCSV(wxString::FromUTF8((folder_ / "no/such/folder.csv").string())));
    // Writes to /dev/full fail with no space left, which tests a write error after a successful
    // open; the check is skipped where the device cannot be opened.
    if (std::FILE* full = std::fopen("/dev/full", "w")) {
        std::fclose(full);
        EXPECT_FALSE(Functions().ExportCSV("/dev/full"));
    }
}

TEST_F(CsvExport, RussianCaptionsAreWrittenInUtf8AndOtherLanguagesInLatin1)
{
    WriteAndLoad(sistest::MakeEventRecord(1, 1000, 1), "1.sis", true);
    Languages().ChangeLanguage(LANG_RUSSIAN);
    std::string csv = Export();
    // The header's second field must be exactly these UTF-8 bytes.
    EXPECT_EQ(csv.substr(0, csv.find("\n\r")), "\"Time\",\"\xD0\x9A\xD0\xB0\xD0\xBD\xD0\xB0\xD0\xBB: 1\"");
    EXPECT_EQ(Lines(csv), 1001u);
    Languages().ChangeLanguage(LANG_FRENCH);
    csv = Export();
    // This caption is plain ASCII, so the check shows that the caption follows the language
    // change.
    EXPECT_EQ(csv.substr(0, csv.find("\n\r")), "\"Time\",\"Voie: 1\"");
}

TEST_F(CsvExport, DecimalPointsUnderADecimalCommaLocale)
{
    WriteAndLoad(sistest::MakeEventRecord(3, 1000, 1), "1.sis", true);
    // This is built before the comma locale exists, so its printf output uses points, and the
    // export made afterwards must match it even when printf itself prints commas.
    const std::string expected = Expected("\"Time\",\"Channel: 1\",\"Channel: 2\",\"Channel: 3\"", 1000, 1000.0, 1000.0);
    // Its destructor restores both locales at the end of the test, after Export.
    CommaDecimalLocale comma;
    EXPECT_EQ(Export(), expected);
}

TEST_F(CsvExport, PandasReadsTheFileBack)
{
    // The test is skipped, not failed, where python3 or pandas is missing.
    if (std::system("/usr/bin/python3 -c 'import pandas' 2>/dev/null") != 0)
        GTEST_SKIP() << "python3-pandas is not installed";
    sistest::RecordSpec spec = sistest::MakeEventRecord(3, 1000, 2);
    WriteAndLoad(spec, "1.sis", true);
    Export();
    const std::string script = folder_.string() + "/check.py";
    std::ofstream(script) << R"(
import sys, pandas
frame = pandas.read_csv(sys.argv[1], encoding='latin-1')
assert list(frame.columns) == ['Time', 'Channel: 1', 'Channel: 2', 'Channel: 3'], list(frame.columns)
assert len(frame) == 2000, len(frame)
assert frame['Time'].iloc[1999] == 1999.0
with open(sys.argv[2]) as sums:
    expected = [float(x) for x in sums.read().split()]
for column, total in zip(['Channel: 1', 'Channel: 2', 'Channel: 3'], expected):
    assert abs(frame[column].abs().sum() - total) < 1e-6 * max(1.0, total), (column, frame[column].abs().sum(), total)
)";
    // Each sum adds absolute values after the same "%.4f" rounding the file holds, so pandas
    // parses the same numbers; 17 digits let the doubles round-trip.
    std::ofstream sums(folder_ / "sums.txt");
    sums.precision(17);
    for (int ch = 0; ch < 3; ++ch) {
        double total = 0;
        for (int q = 0; q < 2000; ++q) {
            char text[32];
            std::snprintf(text, sizeof text, "%.4f", m_Trans[q][ch]);
            total += std::abs(std::atof(text));
        }
        sums << total << "\n";
    }
    // Closing flushes the sums before the script reads them.
    sums.close();
    const std::string command = "/usr/bin/python3 " + script + " " + (folder_ / "out.csv").string() + " " +
                                (folder_ / "sums.txt").string();
    // A failed assert in the script gives a non-zero exit status.
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
