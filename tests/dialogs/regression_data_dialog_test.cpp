// The regression data dialog in a real window: the grid and its editing,
// Exit with its checks, the ".ley" save and open, and the import of a
// folder of records.
#include "catalogue/languages.h"
#include "dialogs/input_regression_data_dialog.h"
#include "state/globals.h"
#include "tests/recording/saved_globals.h"
#include "tests/support/modal_answers.h"
#include "tools/sis_writer/sis_writer.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

using Request = InputRegressionDataDialog::PathRequest;
using Dlg = InputRegressionDataFunc;

// Binary mode keeps the '\r' separators untranslated. A missing file yields an empty string, so a
// comparison shows what was not written.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class RegressionDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Every global these tests change is handed to saved_ first.
        saved_.KeepAll(m_Trans, m_StartFFT, m_FileName, m_Dir, m_Conf_Lang, m_Conf_TypeFreq,
                       m_SISNumCh, m_SISTransAxis, m_SISTransType, m_SISPeak, m_SISNumDecimals,
                       m_SISOverRange, m_LastSerialNum);
        previousDir_ = std::filesystem::current_path();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tremolink-ley-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place and creates the folder. On null, the ASSERT ends
        // SetUp and the test body does not run.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        Languages().ChangeLanguage(LANG_ENGLISH);
        // No stored rows and a non-empty name, so each test can see whether the dialog empties
        // m_FileName.
        std::memset(m_Trans, 0, sizeof m_Trans);
        m_StartFFT = 0;
        m_FileName = "earlier.ley";
        m_Dir = wxString::FromUTF8(previousDir_.string());
    }

    void TearDown() override
    {
        // Cleared first, so no chooser that captured a test's local request list outlives that
        // test.
        InputRegressionDataDialog::SetPathChooser(nullptr);
        // The dialog goes before the working directory is put back, since a save moves the
        // directory to the chosen folder.
        dialog_.reset();
        std::filesystem::current_path(previousDir_);
        std::error_code ignored;
        // Owner permissions are restored so that remove_all can delete everything. Errors land in
        // ignored instead of being thrown.
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }

    InputRegressionDataDialog& Open()
    {
        // Each call replaces any earlier dialog, and the new one reads the stored table and
        // globals when it is built.
        dialog_ = std::make_unique<InputRegressionDataDialog>(nullptr);
        dialog_->Show();
        return *dialog_;
    }

    wxGrid& Grid() { return *static_cast<wxGrid*>(dialog_->FindWindow(Dlg::ID_REGRESSION_GRID)); }

    void Press(int id)
    {
        wxWindow* button = dialog_->FindWindow(id);
        wxCommandEvent click(wxEVT_COMMAND_BUTTON_CLICKED, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    // Types a text into a cell as the user does: the grid then tells the dialog.
    void Type(int row, int column, const wxString& text)
    {
        Grid().SetCellValue(row, column, text);
        // The grid-changed event is what makes the dialog rewrite the cell. SetCellValue alone
        // raises none, which FillRow relies on.
        wxGridEvent changed(Grid().GetId(), wxEVT_GRID_CELL_CHANGED, &Grid(), row, column);
        Grid().GetEventHandler()->ProcessEvent(changed);
    }

    // The texts are set without events, so the dialog first sees them when it reads the grid, for
    // example at Exit.
    void FillRow(int row, const std::vector<wxString>& texts)
    {
        for (std::size_t c = 0; c < texts.size(); ++c)
            Grid().SetCellValue(row, static_cast<int>(c), texts[c]);
    }

    // Every file or folder dialog answers with this path (empty: cancel).
    void Answer(const std::string& path, std::vector<Request>* asked = nullptr)
    {
        // The chooser returns false for an empty path, which the dialog takes as a cancel. Each
        // request kind is appended to asked when a list is given.
        InputRegressionDataDialog::SetPathChooser(
            [path, asked](wxWindow*, Request request, wxString& chosen) {
                if (asked != nullptr)
                    asked->push_back(request);
                chosen = wxString::FromUTF8(path);
                return !path.empty();
            });
    }

    std::string File(const std::string& name) const { return (folder_ / name).string(); }

    static void StoreTable(const std::vector<std::vector<float>>& rows)
    {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                SetRegressionValue(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
        // The row count goes into m_StartFFT, which the dialog reads as the number of stored rows.
        m_StartFFT = static_cast<int>(rows.size());
    }

    ModalAnswers answers_;
    std::unique_ptr<InputRegressionDataDialog> dialog_;
    std::filesystem::path folder_;

private:
    SavedGlobals saved_;
    std::filesystem::path previousDir_;
};

const std::vector<wxString> kGoodRow = {"12.50", "100.00", "2.31", "1.80", "0.95", "25", "30", "18"};
// A saved row is its eight cell texts, each followed by '\r', with nothing between rows.
const std::string kGoodBytes = "12.50\r100.00\r2.31\r1.80\r0.95\r25\r30\r18\r";

TEST_F(RegressionDialogTest, OpensOnTheTableWithItsCaptions)
{
    StoreTable({{12.5f, 100, 2.31f, 1.8f, 0.95f, 25, 17.8f, 18},
                {3, 40, 7, 6, 5, 11, 12, 13},
                {1, 2, 3, 4, 5, 6, 7, 8.9f}});
    Open();
    ASSERT_EQ(Grid().GetNumberRows(), 3);
    EXPECT_EQ(Grid().GetNumberCols(), 8);
    EXPECT_EQ(Grid().GetCellValue(0, 0), "12.50");
    EXPECT_EQ(Grid().GetCellValue(0, 1), "100.00");
    // Frequency columns show whole numbers truncated, so 17.8 becomes "17". The other columns show
    // two decimals.
    EXPECT_EQ(Grid().GetCellValue(0, 6), "17");   // frequencies truncated
    EXPECT_EQ(Grid().GetCellValue(2, 7), "8");
    const char* captions[] = {"Charge", "Distance", "Vert.", "Long.", "Trans.", "Freq. V", "Freq. L", "Freq. T"};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(Grid().GetColLabelValue(c), captions[c]);
    EXPECT_EQ(dialog_->FindWindow(Dlg::ID_ADD_FROM_DISK)->GetLabel(), "Add from file");
    EXPECT_EQ(dialog_->FindWindow(Dlg::ID_EXIT)->GetLabel(), "Exit");
    EXPECT_EQ(m_FileName, "earlier.ley");   // a table with rows keeps the name
}

TEST_F(RegressionDialogTest, ButtonCaptionsAreWholeInEveryLanguage)
{
    const int buttons[] = {Dlg::ID_ADD_ROW, Dlg::ID_DELETE_ROW, Dlg::ID_ADD_FROM_DISK,
                           Dlg::ID_OPEN_FILE, Dlg::ID_EXIT};
    for (int language = 0; language < LANG_COUNT; ++language) {
        m_Conf_Lang = language;
        Languages().ChangeLanguage(language);
        Open();
        wxYield();
        for (int id : buttons) {
            wxWindow& button = *dialog_->FindWindow(id);
            const wxString caption = button.GetLabel();
            const std::string context =
                "language " + std::to_string(language) + " \"" + caption.utf8_string() + "\"";
            EXPECT_LE(button.GetTextExtent(caption).GetWidth(), button.GetClientSize().GetWidth())
                << context;
            button.InvalidateBestSize();
            EXPECT_GE(button.GetSize().GetWidth(), button.GetBestSize().GetWidth()) << context;
            EXPECT_GE(button.GetSize().GetWidth(), Dlg::BUTTON_LEAST_WIDTH) << context;
            EXPECT_LE(button.GetRect().GetRight(), dialog_->GetClientSize().GetWidth()) << context;
        }
        dialog_.reset();
    }
    Languages().ChangeLanguage(LANG_ENGLISH);
}

TEST_F(RegressionDialogTest, EmptyTableEmptiesTheNameAndExitJustCloses)
{
    std::vector<Request> asked;
    Answer(File("never.ley"), &asked);
    Open();
    EXPECT_EQ(Grid().GetNumberRows(), 0);
    // An empty table empties the file name, unlike the kept "earlier.ley" when rows are present.
    EXPECT_EQ(m_FileName, "");
    Press(Dlg::ID_EXIT);
    EXPECT_FALSE(dialog_->IsShown());
    // With no rows and no edits, Exit asks for no file and shows no message.
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(answers_.messages.empty());
}

TEST_F(RegressionDialogTest, EditedCellsAreRewrittenAsNumbers)
{
    Open();
    Press(Dlg::ID_ADD_ROW);
    const struct {
        int column;
        const char* typed;
        const char* shown;
    } cases[] = {{0, "abc", "0.00"},   {6, "12.9", "12"},      {6, "-3.7", "-3"},
                 {2, "7.891", "7.89"}, {2, "3", "3.00"},       {2, "2.5 mm/s", "2.50"},
                 {1, " 1e2", "100.00"}};
    // The cases trace the parsing. "abc" becomes 0.00. Frequencies truncate toward zero, so -3.7
    // becomes -3. A leading number survives trailing text, so "2.5 mm/s" becomes 2.50, and " 1e2"
    // becomes 100.00.
    for (const auto& c : cases) {
        Type(0, c.column, c.typed);
        EXPECT_EQ(Grid().GetCellValue(0, c.column), c.shown) << c.typed;
    }
}

TEST_F(RegressionDialogTest, CellStillBeingTypedInCountsAtExit)
{
    Answer("");
    Open();
    Press(Dlg::ID_ADD_ROW);
    FillRow(0, kGoodRow);
    Grid().SetGridCursor(0, REG_VELOCITY_V);
    Grid().EnableCellEditControl();
    ASSERT_TRUE(Grid().IsCellEditControlShown());
    // GetCellEditor adds a reference, which DecRef gives back. The edit control then holds "4.567"
    // while Exit is pressed.
    wxGridCellEditor* editor = Grid().GetCellEditor(0, REG_VELOCITY_V);
    static_cast<wxTextCtrl*>(editor->GetControl())->SetValue("4.567");
    editor->DecRef();
    Press(Dlg::ID_EXIT);
    // Exit commits the open editor's text, rounded to two decimals, both in the grid and in the
    // stored table.
    EXPECT_EQ(Grid().GetCellValue(0, REG_VELOCITY_V), "4.57");
    EXPECT_FLOAT_EQ(GetRegressionValue(0, REG_VELOCITY_V), 4.57f);
}

TEST_F(RegressionDialogTest, ExitRefusesEachKindOfInvalidCellInTurn)
{
    Open();
    const struct {
        int column;
        const char* text;
        const char* message;
    } cases[] = {
        {0, "0", "Invalid data in row: 2 - column: 1 - Value: 0"},
        {0, "30001", "Invalid data in row: 2 - column: 1 - Value: 30001"},
        {1, "0.001", "Invalid data in row: 2 - column: 2 - Value: 0"},
        {2, "600", "Invalid data in row: 2 - column: 3 - Value: 600"},
        {3, "0.0005", "Invalid data in row: 2 - column: 4 - Value: 0"},
        {4, "abc", "Invalid data in row: 2 - column: 5 - Value: 0"},
        {4, "", "Invalid data in row: 2 - column: 5 - Value: 0"},
    };
    // Row 2 in each message is grid row 1 counted from one. The value is printed as a whole
    // number, so 0.001 reads as 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The grid is emptied each round, so every case starts from three good rows.
        if (Grid().GetNumberRows() > 0)
            Grid().DeleteRows(0, Grid().GetNumberRows());
        Grid().AppendRows(3);
        for (int r = 0; r < 3; ++r)
            FillRow(r, kGoodRow);
        Grid().SetCellValue(1, c.column, c.text);
        answers_.messages.clear();
        Press(Dlg::ID_EXIT);
        ASSERT_EQ(answers_.messages.size(), 1u);
        EXPECT_EQ(answers_.messages[0].text, c.message);
        EXPECT_EQ(answers_.messages[0].caption, "Warning");
        EXPECT_TRUE(dialog_->IsShown());
        // Every row was stored all the same.
        EXPECT_EQ(m_StartFFT, 3);
        EXPECT_FLOAT_EQ(GetRegressionValue(2, REG_DISTANCE), 100.0f);
    }
    // The bottom-most invalid row is named first, then the next one up.
    Grid().SetCellValue(0, REG_VELOCITY_T, "600");
    Grid().SetCellValue(1, REG_VELOCITY_T, "0.95");
    Grid().SetCellValue(2, REG_CHARGE, "0");
    // Rows 1 and 3 are now both invalid. The first Exit names row 3 only; after its charge is
    // fixed, the second Exit names row 1.
    answers_.messages.clear();
    Press(Dlg::ID_EXIT);
    Grid().SetCellValue(2, REG_CHARGE, "5");
    Press(Dlg::ID_EXIT);
    ASSERT_EQ(answers_.messages.size(), 2u);
    EXPECT_EQ(answers_.messages[0].text, "Invalid data in row: 3 - column: 1 - Value: 0");
    EXPECT_EQ(answers_.messages[1].text, "Invalid data in row: 1 - column: 5 - Value: 600");
}

TEST_F(RegressionDialogTest, FrequenciesOutOfRangeAreStoredAsZeroWithoutAMessage)
{
    Answer("");   // the save is cancelled
    Open();
    Press(Dlg::ID_ADD_ROW);
    FillRow(0, kGoodRow);
    Grid().SetCellValue(0, REG_FREQUENCY_V, "600");
    Grid().SetCellValue(0, REG_FREQUENCY_T, "0.001");
    Press(Dlg::ID_EXIT);
    EXPECT_TRUE(answers_.messages.empty());
    // A frequency of 600 and one of 0.001 are both stored as 0 without a warning, while the valid
    // 30 stays.
    EXPECT_EQ(GetRegressionValue(0, REG_FREQUENCY_V), 0.0f);
    EXPECT_EQ(GetRegressionValue(0, REG_FREQUENCY_L), 30.0f);
    EXPECT_EQ(GetRegressionValue(0, REG_FREQUENCY_T), 0.0f);
    // The save was cancelled, yet the dialog still closes and the name is emptied.
    EXPECT_EQ(m_FileName, "");
    EXPECT_FALSE(dialog_->IsShown());
}

TEST_F(RegressionDialogTest, MoreRowsThanTheTableHoldsAreRefusedWithAMessage)
{
    StoreTable({{1, 2, 3, 4, 5, 6, 7, 8}});
    Open();
    // Adds 57344 more rows to the one stored row, one row over what the table holds.
    Grid().AppendRows(kRegressionCapacity);
    Press(Dlg::ID_EXIT);
    ASSERT_EQ(answers_.messages.size(), 1u);
    EXPECT_EQ(answers_.messages[0].text, "Error: 57345 > 57344");
    EXPECT_TRUE(dialog_->IsShown());
    // The refusal comes before anything is stored, so the old single row is untouched.
    EXPECT_EQ(m_StartFFT, 1);   // nothing stored, nothing cut off
    EXPECT_EQ(GetRegressionValue(0, REG_FREQUENCY_T), 8.0f);
}

TEST_F(RegressionDialogTest, SaveWritesTheGridAndNamesTheFile)
{
    const struct {
        const char* chosen;
        int rows;
        const char* written;
        const char* fileName;
    } cases[] = {
        {"data", 1, "data.ley", ""},   // one row: written, but no data for the law
        {"data", 2, "data.ley", "data.ley"},
        {"x.ley", 2, "x.ley", "x.ley"},
        {"DATA.LEY", 2, "DATA.LEY.ley", "DATA.LEY.ley"},
    };
    // ".ley" is appended unless the name already ends in lowercase ".ley", so "DATA.LEY" gains a
    // second extension. A one-row table is written, but m_FileName stays empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        Answer(File(c.chosen));
        m_StartFFT = 0;
        Open();
        for (int r = 0; r < c.rows; ++r) {
            Press(Dlg::ID_ADD_ROW);
            FillRow(r, kGoodRow);
        }
        Grid().SetCellValue(0, REG_FREQUENCY_L, "");   // written as 0
        Grid().SetCellValue(0, REG_FREQUENCY_L, "30");
        Press(Dlg::ID_EXIT);
        EXPECT_FALSE(dialog_->IsShown());
        std::string expected;
        for (int r = 0; r < c.rows; ++r)
            expected += kGoodBytes;
        EXPECT_EQ(FileBytes(File(c.written)), expected);
        EXPECT_EQ(m_FileName, c.fileName);
        // After a save, both m_Dir and the process's working directory point to the chosen folder.
        EXPECT_EQ(m_Dir, wxString::FromUTF8(folder_.string()));
        EXPECT_EQ(wxGetCwd(), wxString::FromUTF8(folder_.string()));
    }
}

TEST_F(RegressionDialogTest, SaveThatCannotBeWrittenIsReportedAndTheDialogStays)
{
    // The folder "missing" does not exist, so the write fails, yet m_FileName still takes the name
    // with ".ley" added.
    Answer(File("missing/data"));
    Open();
    Press(Dlg::ID_ADD_ROW);
    FillRow(0, kGoodRow);
    Press(Dlg::ID_EXIT);
    ASSERT_EQ(answers_.messages.size(), 1u);
    EXPECT_TRUE(answers_.messages[0].text.StartsWith("The file doesn't have writing permissions"));
    EXPECT_TRUE(dialog_->IsShown());
    EXPECT_EQ(m_FileName, "data.ley");
}

TEST_F(RegressionDialogTest, EmptyCellIsSavedAsZero)
{
    Answer(File("zero.ley"));
    Open();
    Press(Dlg::ID_ADD_ROW);
    Press(Dlg::ID_ADD_ROW);
    FillRow(0, kGoodRow);
    FillRow(1, kGoodRow);
    Grid().SetCellValue(1, REG_FREQUENCY_T, "");
    Press(Dlg::ID_EXIT);
    // The second row's empty T frequency is written as "0".
    EXPECT_EQ(FileBytes(File("zero.ley")), kGoodBytes + "12.50\r100.00\r2.31\r1.80\r0.95\r25\r30\r0\r");
}

TEST_F(RegressionDialogTest, OpenReadsAFileAndAppendsItsRows)
{
    {
        // The last value has no trailing '\r' and is still read, giving two rows.
        std::ofstream(File("two.ley"), std::ios::binary) << kGoodBytes << "1\r2\r3\r4\r5\r6\r7\r8";
    }
    std::vector<Request> asked;
    Answer(File("two.ley"), &asked);
    Open();
    Press(Dlg::ID_OPEN_FILE);
    ASSERT_EQ(Grid().GetNumberRows(), 2);
    EXPECT_EQ(Grid().GetCellValue(1, 7), "8");
    EXPECT_EQ(m_FileName, "two.ley");
    // Opened again: the rows already there stay, the file's follow.
    Press(Dlg::ID_OPEN_FILE);
    ASSERT_EQ(Grid().GetNumberRows(), 4);
    EXPECT_EQ(Grid().GetCellValue(0, 0), "12.50");
    EXPECT_EQ(Grid().GetCellValue(2, 0), "12.50");
    EXPECT_EQ(Grid().GetCellValue(3, 0), "1");
    // Opening changes nothing that asks for a save.
    Press(Dlg::ID_EXIT);
    EXPECT_FALSE(dialog_->IsShown());
    // Only the two OpenFile requests appear, so Exit asked for no save, and it still stored all
    // four rows.
    EXPECT_EQ(asked, (std::vector<Request>{Request::OpenFile, Request::OpenFile}));
    EXPECT_EQ(m_FileName, "two.ley");
    EXPECT_EQ(m_StartFFT, 4);
}

TEST_F(RegressionDialogTest, OpenThatFailsIsReportedAndEmptiesTheName)
{
    Answer(File("absent.ley"));
    Open();
    Press(Dlg::ID_OPEN_FILE);
    ASSERT_EQ(answers_.messages.size(), 1u);
    // The message names the file without its folder.
    EXPECT_EQ(answers_.messages[0].text, "Error: absent.ley");
    EXPECT_EQ(m_FileName, "");
    EXPECT_EQ(Grid().GetNumberRows(), 0);

    m_FileName = "kept";
    // A cancelled open empties the name as well.
    Answer("");
    Press(Dlg::ID_OPEN_FILE);
    EXPECT_EQ(m_FileName, "");
}

TEST_F(RegressionDialogTest, FileWithAValueLongerThanAnyNumberIsRefusedAndTheGridKept)
{
    {
        // One good row is followed by a megabyte of '7'. The whole file is refused, and not even
        // its first row reaches the grid.
        std::ofstream(File("long.ley"), std::ios::binary) << kGoodBytes << std::string(1u << 20, '7');
    }
    StoreTable({{1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f}});
    Answer(File("long.ley"));
    Open();
    Press(Dlg::ID_OPEN_FILE);
    ASSERT_EQ(answers_.messages.size(), 1u);
    EXPECT_EQ(answers_.messages[0].text, "Error: long.ley");
    EXPECT_EQ(m_FileName, "");
    ASSERT_EQ(Grid().GetNumberRows(), 1);
    EXPECT_EQ(Grid().GetCellValue(0, 0), "1.00");
    EXPECT_EQ(Grid().GetCellValue(0, 7), "8");
}

TEST_F(RegressionDialogTest, DeleteRemovesTheSelectedRows)
{
    StoreTable({{1, 1, 1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2, 2, 2}, {3, 3, 3, 3, 3, 3, 3, 3}});
    Answer("");
    Open();
    Grid().SelectRow(0);
    // true adds to the selection, so rows 0 and 2 are both selected and only the row of 2s
    // remains.
    Grid().SelectRow(2, true);
    Press(Dlg::ID_DELETE_ROW);
    ASSERT_EQ(Grid().GetNumberRows(), 1);
    EXPECT_EQ(Grid().GetCellValue(0, 0), "2.00");
    // Delete counts as a change even with nothing selected: Exit asks to save.
    Grid().ClearSelection();
    // With nothing selected no row goes, but the dialog now counts as changed.
    Press(Dlg::ID_DELETE_ROW);
    std::vector<Request> asked;
    Answer("", &asked);
    Press(Dlg::ID_EXIT);
    EXPECT_EQ(asked, std::vector<Request>{Request::SaveFile});
}

TEST_F(RegressionDialogTest, ImportAddsTheRowsOfTheFolderRecords)
{
    // Zero-crossing mode takes the freqZC values. Channels 0 to 3 lie on axes 1, 0, 2 and 3, with
    // peaks 1.5, 3.0, 4.5 and 6.0 and frequencies 10, 20, 30 and 40.
    m_Conf_TypeFreq = FREQ_ZERO_CROSSING;
    sistest::RecordSpec spec = sistest::MakeEventRecord(4, 256, 1);
    const int axes[] = {1, 0, 2, 3};
    for (int c = 0; c < 4; ++c) {
        spec.channels[c].axis = axes[c];
        spec.channels[c].decimals = 2;
        spec.channels[c].peak = 1.5f * (c + 1);
        spec.channels[c].freqZC = 10 * (c + 1);
    }
    ASSERT_TRUE(sistest::WriteRecord(spec, File("00000001.sis")));
    { std::ofstream(File("readme.txt")) << "not a record"; }

    Answer(folder_.string());
    Open();
    Press(Dlg::ID_ADD_ROW);
    FillRow(0, kGoodRow);
    Press(Dlg::ID_ADD_FROM_DISK);
    ASSERT_EQ(Grid().GetNumberRows(), 2);
    // Peaks under their axis, frequencies by the channel's place in the group.
    const char* row[] = {"", "", "3.00", "1.50", "4.50", "10", "20", "30"};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(Grid().GetCellValue(1, c), row[c]) << c;
    EXPECT_EQ(m_Dir, wxString::FromUTF8(folder_.string()));
    // The empty charge and distance stop the next Exit.
    Press(Dlg::ID_EXIT);
    ASSERT_EQ(answers_.messages.size(), 1u);
    // The imported row leaves charge and distance empty, so Exit is refused on row 2.
    EXPECT_EQ(answers_.messages[0].text, "Invalid data in row: 2 - column: 2 - Value: 0");
}

TEST_F(RegressionDialogTest, ImportFromAFolderThatCannotBeOpenedIsReported)
{
    Answer(File("no-such-folder"));
    Open();
    Press(Dlg::ID_ADD_FROM_DISK);
    ASSERT_EQ(answers_.messages.size(), 1u);
    EXPECT_EQ(answers_.messages[0].text, "Can't open directory");
    // This message uses the program's own caption, not the "Warning" caption of the cell checks.
    EXPECT_EQ(answers_.messages[0].caption, "Tremolink");
    EXPECT_EQ(Grid().GetNumberRows(), 0);
}

}  // namespace
