// The record browser in a real window on a folder of writer-made records:
// entering it, the table, the filters, the clicks, the file commands,
// showing and printing a selection, and the CSV export from the menu.
#include "charts/my_canvas.h"
#include "recording/browser_table.h"
#include "state/globals.h"
#include "tests/app_main/print_to_file.h"
#include "tests/app_main/program_fixture.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/calctrl.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dirctrl.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace app_test;

namespace {

namespace fs = std::filesystem;

// Looks the browser grid up by its id on every call. Before the browser is first entered the
// lookup gives null, as the first test checks, so each helper below needs Enter to have run first.
wxGrid* Table()
{
    return static_cast<wxGrid*>(ControlById(GUIFrame::ID_GRID_BROWSER));
}

// Gathers column 1, the file-name column, of every row from top to bottom. Tests compare the
// result with expected name lists, so its order is the table's row order.
std::vector<wxString> Files()
{
    std::vector<wxString> names;
    for (int row = 0; row < Table()->GetNumberRows(); ++row)
        names.push_back(Table()->GetCellValue(row, 1));
    return names;
}

// The table row that shows the file; -1 when none does.
int RowOf(const wxString& file)
{
    const std::vector<wxString> files = Files();
    const auto found = std::find(files.begin(), files.end(), file);
    // Files keeps row order, so the distance from begin is the row index. Names compare exactly,
    // case included.
    return found == files.end() ? -1 : static_cast<int>(found - files.begin());
}

// Searches only the direct children of the grid's parent panel and gives the first generic dir
// control found, or null when there is none.
wxGenericDirCtrl* FolderTree()
{
    for (wxWindow* child : Table()->GetParent()->GetChildren())
        if (auto* tree = dynamic_cast<wxGenericDirCtrl*>(child))
            return tree;
    return nullptr;
}

// Builds a grid event for the table and hands it straight to the table's own handler, so the
// browser's handlers run without any mouse processing by the grid. The tests pass -1 as the column
// for a row-label click and -1 as the row for a column-label click.
void ClickTable(wxEventType type, int row, int column)
{
    wxGridEvent event(Table()->GetId(), type, Table(), row, column);
    Table()->GetEventHandler()->ProcessEvent(event);
}

// Clearing first and then adding each row with addToSelected makes the selection exactly the rows
// given. The order given does not matter: ShowSelection passes {2, 0} and expects the records in
// table order.
void SelectRows(std::initializer_list<int> rows)
{
    Table()->ClearSelection();
    for (int row : rows)
        Table()->SelectRow(row, true);
}

// Takes the event record from MakeEventRecord, then overrides serial, day, month and the first
// note, and fixes the year at 2012. seconds defaults to 2; the waveform test uses 2 as a short
// record and 40 as one that is refused.
sistest::RecordSpec Event(int serial, int day, int month, const char* note1, int seconds = 2)
{
    sistest::RecordSpec spec = sistest::MakeEventRecord(3, 1000, seconds);
    spec.serialNumber = serial;
    spec.day = day;
    spec.month = month;
    spec.year = 2012;
    spec.note1 = note1;
    return spec;
}

// The prompts answer as a test tells them to, and remember what they showed.
struct Answers {
    // The value every confirm prompt returns; the delete test sets it false to check that nothing
    // is removed.
    bool confirm = true;
    // False acts as a cancelled folder choice. folder is still handed back, so the cancel path is
    // tried with a usable folder in hand.
    bool chooseFolder = true;
    wxString folder;
    // False acts as Cancel on the text prompt; text is still handed back.
    bool giveText = true;
    wxString text;
    // While this is empty the export chooser reports that no file was chosen.
    wxString exportPath;
    // Every message passed to tell, in order; tests count its size to see how many failures were
    // reported.
    std::vector<wxString> told;
};

// Each callback captures answers by reference, so a test can change answers_ between presses and
// the next prompt sees the new value. The fixture's answers_ lives for the whole test.
void Answer(Answers& answers)
{
    BrowserPrompts prompts;
    prompts.confirm = [&answers](wxWindow*, const wxString&, const wxString&) { return answers.confirm; };
    prompts.chooseFolder = [&answers](wxWindow*, const wxString&, const wxString&, wxString& folder) {
        folder = answers.folder;
        return answers.chooseFolder;
    };
    prompts.askText = [&answers](const wxString&, const wxString&, wxString& text) {
        text = answers.text;
        return answers.giveText;
    };
    prompts.tell = [&answers](wxWindow*, const wxString& message, const wxString&) {
        answers.told.push_back(message);
    };
    prompts.chooseExportFile = [&answers](wxWindow*, const wxString&, wxString& path) {
        path = answers.exportPath;
        return !path.empty();
    };
    Frame().SetBrowserPrompts(prompts);
}

class Browser : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Pins two settings before any record is written, so the column labels and date texts
        // compared below come out the same on each run.
        RestartProgram({{"/Config_General/Language", "1"}, {"/Config_General/DateFormat", "0"}});
        Answer(answers_);
        // Three readable event records, one monitor record, one with typeByte 0 and a five-byte
        // text file. Only four names reach the table, so the last two are left out.
        folder_.Write("B.sis", Event(1234, 25, 5, "north"));
        folder_.Write("0001.SIS", Event(1299, 3, 2, "south", 40));
        folder_.Write("report.sis", Event(77, 25, 5, "Abc"));
        sistest::RecordSpec monitor = sistest::MakeMonitorRecord(3, 61);
        monitor.serialNumber = 5000;
        folder_.Write("1000M.sis", monitor);
        sistest::RecordSpec refused = sistest::MakeEventRecord();
        // A zeroed type byte makes this record one the browser does not list.
        refused.typeByte = 0;
        folder_.Write("00000009.sis", refused);
        // The text "short" gives a file far too small to be a record.
        std::ofstream(folder_.File("00000008.sis")) << "short";
        // Points the browser's folder at the fixture's files; tests that set m_Dir and then call
        // Enter see the scan follow it.
        m_Dir = wxString::FromUTF8(folder_.Path());
    }
    void TearDown() override { RestartProgram(); }

    void Enter()
    {
        // Enters the browser through the summary menu item, then pumps events so the panel is
        // built and filled before any check.
        Choose(GUIFrame::ID_MENU_SUMMARY);
        Pump(50);
    }

    // Adds an event record of this name to the folder, enters the browser
    // and gives the record's row (-1 when it has none).
    int EnterWithRecord(const std::string& name)
    {
        // Written before Enter so that the scan on entry includes it. Serial 4321 and 26 May
        // differ from every record written in SetUp.
        folder_.Write(name, Event(4321, 26, 5, "east"));
        Enter();
        return RowOf(wxString::FromUTF8(name));
    }

    std::string Read(const std::string& path)
    {
        // Binary mode keeps the bytes exactly as written, so file contents compare equal and the
        // CSV's '\r' characters are still there to count.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempFolder folder_;
    Answers answers_;
};

TEST_F(Browser, EnteringListsTheLoadableRecordsInNameKeyOrder)
{
    EXPECT_EQ(ControlById(GUIFrame::ID_GRID_BROWSER), nullptr)
        << "the panel and its tree are made when the browser is first shown";
    // A stale name preloaded into the list; entering the browser must empty it, which is checked
    // further down.
    m_ASt_Name.Add("old.sis");
    Enter();
    ASSERT_NE(FolderTree(), nullptr);
    EXPECT_TRUE(ControlById(GUIFrame::ID_GRID_BROWSER)->GetParent()->IsShown());
    // The refused and too-short files are missing. The order is the browser's own key, not plain
    // alphabetical order, under which 0001.SIS would come first.
    EXPECT_EQ(Files(), (std::vector<wxString>{"report.sis", "0001.SIS", "B.sis", "1000M.sis"}));
    EXPECT_EQ(Table()->GetColLabelValue(0), "Equipments");
    EXPECT_EQ(Table()->GetColLabelValue(2), "Date/Time");
    EXPECT_EQ(Table()->GetColLabelValue(12), "Ch.7");
    // Row 2 is B.sis: serial 1234 in column 0, its day and month from Event, note "north" and a
    // length of 2 s.
    EXPECT_EQ(Table()->GetCellValue(2, 0), "1234");
    EXPECT_EQ(Table()->GetCellValue(2, 2), "25-05-2012 - 10:25:41");
    EXPECT_EQ(Table()->GetCellValue(2, 3), "north");
    EXPECT_EQ(Table()->GetCellValue(2, 5), "2 s");
    EXPECT_TRUE(Table()->GetCellValue(2, 6).EndsWith(" Hz"));
    EXPECT_TRUE(Table()->GetCellValue(2, 9).empty());
    EXPECT_TRUE(Table()->IsEditable() == false);
    // Rows and columns are sized to their contents, as the table itself would size them.
    std::vector<int> heights;
    std::vector<int> widths;
    for (int row = 0; row < Table()->GetNumberRows(); ++row)
        heights.push_back(Table()->GetRowSize(row));
    for (int column = 0; column < Table()->GetNumberCols(); ++column)
        widths.push_back(Table()->GetColSize(column));
    // AutoSize with setAsMin false measures every row and column again; matching sizes show that
    // the browser had already sized them the same way.
    Table()->AutoSizeRows(false);
    Table()->AutoSizeColumns(false);
    for (int row = 0; row < Table()->GetNumberRows(); ++row)
        EXPECT_EQ(Table()->GetRowSize(row), heights[row]) << row;
    for (int column = 0; column < Table()->GetNumberCols(); ++column)
        EXPECT_EQ(Table()->GetColSize(column), widths[column]) << column;

    EXPECT_EQ(m_CtrlCanvas, VIEW_BROWSER);
    ASSERT_NE(canvas, nullptr);
    // The canvas lies below the panel's client height, out of the area the table takes while it is
    // shown.
    EXPECT_GT(canvas->GetPosition().y, Table()->GetParent()->GetClientSize().GetHeight());
    EXPECT_TRUE(m_ASt_Name.empty());
    for (int tool : {1019, 1024, 1025})
        EXPECT_TRUE(ToolEnabled(tool)) << tool;
    for (int tool : {1020, 1021, 1022, 1023, 1026, 1027, 1028})
        EXPECT_FALSE(ToolEnabled(tool)) << tool;
    EXPECT_EQ(static_cast<wxButton*>(ControlById(1069))->GetLabel(), "Show all");
    EXPECT_EQ(static_cast<wxComboBox*>(ControlById(1074))->GetValue(), "January");

    wxString text;
    // Gives 4, the row count, for both calls: row 1 yields "0001.SIS", while row 9, past the end,
    // yields empty text.
    EXPECT_EQ(Frame().GetGridSummaryValues(1, 1, text), 4);
    EXPECT_EQ(text, "0001.SIS");
    EXPECT_EQ(Frame().GetGridSummaryValues(9, 1, text), 4);
    EXPECT_EQ(text, "");

    // Leaving hides the panel; entering again rescans the folder.
    Press(GUIFrame::ID_BUTTON_BROWSER_EXIT);
    EXPECT_FALSE(Table()->GetParent()->IsShown());
    // B.sis is removed while the browser is closed. The next entry lists three names, so each
    // entry scans the folder again.
    fs::remove(folder_.File("B.sis"));
    Enter();
    EXPECT_EQ(Files().size(), 3u);
}

// Row heights top to bottom, compared before and after the grid's own autosizing.
std::vector<int> RowHeights()
{
    std::vector<int> heights;
    for (int row = 0; row < Table()->GetNumberRows(); ++row)
        heights.push_back(Table()->GetRowSize(row));
    return heights;
}

// Column widths left to right, compared in the same way.
std::vector<int> ColumnWidths()
{
    std::vector<int> widths;
    for (int column = 0; column < Table()->GetNumberCols(); ++column)
        widths.push_back(Table()->GetColSize(column));
    return widths;
}

TEST_F(Browser, EveryRecordKindShowsItsRowsWithColumnsWideEnoughForEveryText)
{
    // Every kind of record, and more notes of about one width than are
    // laid out one by one, with kerning pairs, accents and Cyrillic.
    TempFolder many;
    // One record of each other kind under low names, ahead of the 48 event records below.
    many.Write("00000001.sis", sistest::MakeMonitorRecord(3, 61));
    many.Write("00000002.sis", sistest::MakeKBfLongRecord(10));
    many.Write("00000003.sis", sistest::MakeKBfShortRecord(1024, 2));
    many.Write("00000004.sis", sistest::MakeOlderLayoutRecord(3, 1000, 2));
    many.Write("00000005.sis", sistest::MakeEventRecord(7, 1024, 1));
    const char* const notes[] = {"AVAVAVAVAVAVAV", "WAWAWAWAWAWAWA", "To Ta Te Yo Va", "iiiiiiiiiiiiiiiiiiiiiiii",
                                 "ñandú Ŵåvë Ää", "Примечание абв", "mmmmmmmmmmmm", "ffi ffl fi fl ff ff",
                                 "1111111111111111", "LT'LT'LT'LT'LT", "r.r.r.r.r.r.r.r.r", "0000000000000"};
    for (int i = 0; i < 48; ++i) {
        // Day 1 + i % 28 and month 1 + i % 12 always give a valid date. Serials 1000 to 1047 are
        // all distinct.
        sistest::RecordSpec spec = Event(1000 + i, 1 + i % 28, 1 + i % 12, notes[i % 12]);
        // The second note is a prefix, 8 to 14 bytes long, of another note. substr counts bytes of
        // the UTF-8 text, not letters.
        spec.note2 = std::string(notes[(i + 5) % 12]).substr(0, static_cast<std::size_t>(8 + i % 7));
        // 0x100 + 48 - i names the files downwards: i = 0 gives "00000130.sis" and i = 47 gives
        // "00000101.sis". None of these collides with 00000001 to 00000005.
        many.Write(wxString::Format("%08X.sis", 0x100 + 48 - i).ToStdString(), spec);
    }
    m_Dir = wxString::FromUTF8(many.Path());
    Enter();

    // The same rows and texts, in the same order, as the scan gives them.
    std::vector<BrowserRow> scanned;
    // A fresh scan of the same folder must give the table's rows and texts cell for cell, in the
    // same order.
    ASSERT_TRUE(ScanRecordFolder(m_Dir, scanned));
    // 53 is the five records of other kinds plus the 48 event records.
    ASSERT_EQ(Table()->GetNumberRows(), 53);
    ASSERT_EQ(static_cast<int>(scanned.size()), Table()->GetNumberRows());
    for (int row = 0; row < Table()->GetNumberRows(); ++row)
        for (int column = 0; column < kBrowserColumns; ++column)
            ASSERT_EQ(Table()->GetCellValue(row, column), scanned[row][column]) << row << ", " << column;

    // Never narrower than the grid's own sizing to every cell, and at most a
    // few pixels wider; rows exactly as tall.
    const std::vector<int> widths = ColumnWidths();
    const std::vector<int> heights = RowHeights();
    Table()->AutoSizeColumns(false);
    Table()->AutoSizeRows(false);
    for (int column = 0; column < kBrowserColumns; ++column) {
        EXPECT_GE(widths[column], Table()->GetColSize(column)) << column;
        // Up to 12 pixels of slack over the grid's autosized width is allowed; any narrower would
        // clip a text.
        EXPECT_LE(widths[column], Table()->GetColSize(column) + 12) << column;
    }
    EXPECT_EQ(heights, RowHeights());

    // A filter keeps the rows' heights right for the rows it leaves.
    static_cast<wxCheckBox*>(ControlById(1075))->SetValue(true);
    // Only notes[0] contains "AV", and it is the first note for i = 0, 12, 24 and 36, so four rows
    // remain.
    static_cast<wxTextCtrl*>(ControlById(1076))->SetValue("AV");
    Press(GUIFrame::ID_BUTTON_APPLY_FILTER);
    EXPECT_EQ(Table()->GetNumberRows(), 4);
    const std::vector<int> filtered = RowHeights();
    Table()->AutoSizeRows(false);
    EXPECT_EQ(filtered, RowHeights());
    static_cast<wxCheckBox*>(ControlById(1075))->SetValue(false);
}

TEST_F(Browser, FiltersRemoveRowsAndEachClickStartsFromTheFolder)
{
    Enter();
    auto* month = static_cast<wxCheckBox*>(ControlById(1073));
    auto* note1 = static_cast<wxCheckBox*>(ControlById(1075));
    auto* serial = static_cast<wxCheckBox*>(ControlById(1079));
    month->SetValue(true);
    static_cast<wxComboBox*>(ControlById(1074))->SetValue("May");
    // Only report.sis and B.sis are dated 25 May.
    Press(GUIFrame::ID_BUTTON_APPLY_FILTER);
    EXPECT_EQ(Files(), (std::vector<wxString>{"report.sis", "B.sis"}));
    // A second apply with the same fields gives the same two rows.
    Press(GUIFrame::ID_BUTTON_APPLY_FILTER);
    EXPECT_EQ(Files(), (std::vector<wxString>{"report.sis", "B.sis"}));

    month->SetValue(false);
    note1->SetValue(true);
    static_cast<wxTextCtrl*>(ControlById(1076))->SetValue("no");
    Press(GUIFrame::ID_BUTTON_APPLY_FILTER);
    // "no" matches "north" and none of the other first notes.
    EXPECT_EQ(Files(), (std::vector<wxString>{"B.sis"}));
    static_cast<wxTextCtrl*>(ControlById(1076))->SetValue("");
    Press(GUIFrame::ID_BUTTON_APPLY_FILTER);
    // With the note filter on but its text empty, all four rows come back, so each apply starts
    // again from the folder rather than narrowing the rows already shown.
    EXPECT_EQ(Files().size(), 4u);

    note1->SetValue(false);
    serial->SetValue(true);
    // "12" matches serials 1234 and 1299, but not 77 or 5000.
    static_cast<wxTextCtrl*>(ControlById(1080))->SetValue("12");
    Press(GUIFrame::ID_BUTTON_APPLY_FILTER);
    EXPECT_EQ(Files(), (std::vector<wxString>{"0001.SIS", "B.sis"}));
    serial->SetValue(false);

    // A calendar day keeps that day's rows and ignores the filter fields.
    month->SetValue(true);
    auto* calendar = dynamic_cast<wxCalendarCtrl*>(Table()->GetParent()->FindWindowByName("CalendarCtrl"));
    ASSERT_NE(calendar, nullptr);
    calendar->SetDate(wxDateTime(3, wxDateTime::Feb, 2012));
    wxCalendarEvent day(calendar, calendar->GetDate(), wxEVT_CALENDAR_DOUBLECLICKED);
    calendar->GetEventHandler()->ProcessEvent(day);
    EXPECT_EQ(Files(), (std::vector<wxString>{"0001.SIS"}));
    month->SetValue(false);
}

TEST_F(Browser, QuickWaveformOfShortEventRecordsOnly)
{
    Enter();
    ClickTable(wxEVT_GRID_LABEL_LEFT_CLICK, 2, -1);   // B.sis, 2 s
    EXPECT_EQ(m_CtrlCanvas, VIEW_BROWSER_WAVEFORM);
    EXPECT_EQ(m_FileName, "B.sis");
    EXPECT_EQ(m_SISTime, 2);
    EXPECT_TRUE(answers_.told.empty());
    // A row-label click also selects that row.
    EXPECT_TRUE(Table()->IsInSelection(2, 1));

    // The 40 s record is refused with a message, but m_FileName still follows the click.
    ClickTable(wxEVT_GRID_LABEL_LEFT_CLICK, 1, -1);   // 0001.SIS, 40 s
    EXPECT_EQ(m_CtrlCanvas, VIEW_BROWSER);
    ASSERT_EQ(answers_.told.size(), 1u);
    EXPECT_EQ(answers_.told[0], "This option is not availlable\nfor Monitor/KBf records");
    EXPECT_EQ(m_FileName, "0001.SIS");

    ClickTable(wxEVT_GRID_LABEL_LEFT_CLICK, 3, -1);   // the monitor mark
    EXPECT_EQ(answers_.told.size(), 2u);
    EXPECT_EQ(m_CtrlCanvas, VIEW_BROWSER);

    // A record that fails to load: the empty canvas, not the last waveform.
    ClickTable(wxEVT_GRID_LABEL_LEFT_CLICK, 2, -1);
    EXPECT_EQ(m_CtrlCanvas, VIEW_BROWSER_WAVEFORM);
    // Cutting report.sis to 600 bytes makes it fail to load, so the canvas goes back to the plain
    // browser view.
    fs::resize_file(folder_.File("report.sis"), 600);
    ClickTable(wxEVT_GRID_LABEL_LEFT_CLICK, 0, -1);
    EXPECT_EQ(m_CtrlCanvas, VIEW_BROWSER);

    // A rescan leaves no waveform behind either.
    ClickTable(wxEVT_GRID_LABEL_LEFT_CLICK, 2, -1);
    EXPECT_EQ(m_CtrlCanvas, VIEW_BROWSER_WAVEFORM);
    // Applying a filter rescans the folder; the cut report.sis is no longer listed, which leaves
    // three rows.
    Press(GUIFrame::ID_BUTTON_APPLY_FILTER);
    EXPECT_EQ(m_CtrlCanvas, VIEW_BROWSER);
    EXPECT_EQ(Files(), (std::vector<wxString>{"0001.SIS", "B.sis", "1000M.sis"}));

    // A cell click adds its row and empties the canvas; a column label does nothing.
    ClickTable(wxEVT_GRID_LABEL_LEFT_CLICK, 0, -1);
    ClickTable(wxEVT_GRID_CELL_LEFT_CLICK, 1, 2);
    EXPECT_EQ(m_CtrlCanvas, VIEW_BROWSER);
    // Row -1 with a column makes a column-label click; the view stays unchanged.
    ClickTable(wxEVT_GRID_LABEL_LEFT_CLICK, -1, 3);
    EXPECT_EQ(m_CtrlCanvas, VIEW_BROWSER);
}

// A left click on a cell as the mouse gives it to the grid's window, so that
// the grid's own handling runs after the browser's.
void MouseClickCell(int row, int column, bool control)
{
    wxGrid* table = Table();
    const wxRect cell = table->CellToRect(row, column);
    // CellToRect gives unscrolled coordinates; CalcScrolledPosition turns them into window
    // coordinates, and half the cell's size aims the click at the cell's centre.
    const wxPoint at = table->CalcScrolledPosition(cell.GetPosition()) + wxPoint(cell.width / 2, cell.height / 2);
    wxWindow* window = table->GetGridWindow();
    // A press followed by a release, with the left button marked down only on the press, as a real
    // click arrives.
    for (const wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
        wxMouseEvent mouse(type);
        mouse.SetPosition(at);
        mouse.SetControlDown(control);
        mouse.SetLeftDown(type == wxEVT_LEFT_DOWN);
        mouse.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(mouse);
    }
    // Lets the handling queued by the grid's window finish before the caller checks the selection.
    Pump(10);
}

// A row selection covers every column, so checking column 1 is enough to find the selected rows.
std::vector<int> SelectedRowsOfTable()
{
    std::vector<int> rows;
    for (int row = 0; row < Table()->GetNumberRows(); ++row)
        if (Table()->IsInSelection(row, 1))
            rows.push_back(row);
    return rows;
}

TEST_F(Browser, CtrlClickAddsARowToTheSelectionAndTakesItAwayAgain)
{
    Enter();
    MouseClickCell(0, 2, false);
    EXPECT_EQ(SelectedRowsOfTable(), (std::vector<int>{0}));
    MouseClickCell(2, 3, true);
    EXPECT_EQ(SelectedRowsOfTable(), (std::vector<int>{0, 2}));
    MouseClickCell(3, 1, true);
    EXPECT_EQ(SelectedRowsOfTable(), (std::vector<int>{0, 2, 3}));
    // A Ctrl-click on row 2, already selected, takes it out and keeps 0 and 3.
    MouseClickCell(2, 5, true);
    EXPECT_EQ(SelectedRowsOfTable(), (std::vector<int>{0, 3}));
    MouseClickCell(1, 1, false);   // a plain click starts again
    EXPECT_EQ(SelectedRowsOfTable(), (std::vector<int>{1}));

    MouseClickCell(3, 4, true);
    Press(GUIFrame::ID_BUTTON_SHOW_SELECTED);
    // Rows 1 and 3 come out as their names in table order.
    EXPECT_EQ(m_ASt_Name, wxArrayString(2, std::vector<wxString>{"0001.SIS", "1000M.sis"}.data()));
}

TEST_F(Browser, ShowSelectionShowsTheSelectedRecordsInTableOrder)
{
    Enter();
    // With nothing selected a message is shown and the panel stays open.
    Press(GUIFrame::ID_BUTTON_SHOW_SELECTED);
    ASSERT_EQ(answers_.told.size(), 1u);
    EXPECT_EQ(answers_.told[0], "There are no selected events");
    EXPECT_TRUE(Table()->GetParent()->IsShown());

    SelectRows({2, 0});
    Press(GUIFrame::ID_BUTTON_SHOW_SELECTED);
    EXPECT_EQ(m_ASt_Name, wxArrayString(2, std::vector<wxString>{"report.sis", "B.sis"}.data()));
    EXPECT_EQ(m_CtrlCanvas, VIEW_RECORD_START);
    EXPECT_EQ(m_FileName, "report.sis");
    // Showing records hides the browser panel, and Next moves through the shown list.
    EXPECT_FALSE(Table()->GetParent()->IsShown());
    EXPECT_TRUE(ToolEnabled(GUIFrame::ID_TOOL_NEXT_FILE));
    Choose(GUIFrame::ID_TOOL_NEXT_FILE);
    EXPECT_EQ(m_FileName, "B.sis");
    EXPECT_EQ(m_CtrlCanvas, VIEW_RECORD_START);

    Choose(GUIFrame::ID_MENU_CLOSE);
    Enter();
    // After closing, Show all takes all four listed records whatever is selected.
    Press(GUIFrame::ID_BUTTON_SHOW_ALL);
    EXPECT_EQ(m_ASt_Name.size(), 4u);
}

// The next record of the list was overwritten since the table was made:
// Next closes the record view, says nothing and names no record, as a
// failed Open does.
TEST_F(Browser, NextOntoARecordThatNoLongerReadsClosesAndNamesNoRecord)
{
    Enter();
    Press(GUIFrame::ID_BUTTON_SHOW_ALL);
    ASSERT_EQ(m_CtrlCanvas, VIEW_RECORD_START);
    ASSERT_GE(m_ASt_Name.size(), 2u);
    const wxString shown = m_ASt_Name[0];
    const wxString next = m_ASt_Name[1];
    ASSERT_EQ(m_FileName, shown);
    ASSERT_EQ(StatusField(0), "File: " + shown);
    // Filling the next record's file with 3000 'j' bytes makes it unreadable while it is still in
    // the list.
    std::ofstream(folder_.File(next.ToStdString()), std::ios::binary | std::ios::trunc)
        << std::string(3000, 'j');

    Choose(GUIFrame::ID_TOOL_NEXT_FILE);
    EXPECT_EQ(m_CtrlCanvas, VIEW_NONE);
    EXPECT_EQ(canvas, nullptr);
    EXPECT_FALSE(ControlById(GUIFrame::ID_PANEL_ANALYSIS)->IsShown());
    EXPECT_FALSE(Table()->GetParent()->IsShown());
    for (int tool : {1019, 1020, 1022, 1023})
        EXPECT_TRUE(ToolEnabled(tool)) << tool;
    for (int tool : {1021, 1024, 1025, 1026, 1027})
        EXPECT_FALSE(ToolEnabled(tool)) << tool;
    // m_FileName keeps the next name while all three status fields are blank.
    EXPECT_EQ(m_FileName, next);
    EXPECT_EQ(StatusField(0), "");
    EXPECT_EQ(StatusField(1), "");
    EXPECT_EQ(StatusField(2), "");
    EXPECT_TRUE(answers_.told.empty());
}

TEST_F(Browser, DeleteAsksFirstAndRemovesTheSelectedFiles)
{
    Enter();
    SelectRows({0, 2});
    answers_.confirm = false;
    // Refused: both files and all four rows stay.
    Press(GUIFrame::ID_BUTTON_DELETE);
    EXPECT_EQ(Files().size(), 4u);
    EXPECT_TRUE(fs::exists(folder_.File("B.sis")));
    answers_.confirm = true;
    Press(GUIFrame::ID_BUTTON_DELETE);
    EXPECT_EQ(Files(), (std::vector<wxString>{"0001.SIS", "1000M.sis"}));
    EXPECT_FALSE(fs::exists(folder_.File("B.sis")));
    EXPECT_FALSE(fs::exists(folder_.File("report.sis")));
    Table()->ClearSelection();
    // With nothing selected, Delete removes nothing.
    Press(GUIFrame::ID_BUTTON_DELETE);
    EXPECT_EQ(Files().size(), 2u);
}

TEST_F(Browser, CopyAndMoveNeverReplaceAFileAndReportWhatFailed)
{
    TempFolder other;
    // The target already holds a B.sis with other contents, which copy and move must leave alone.
    other.Write("B.sis", Event(4321, 1, 1, "theirs"));
    const std::string theirs = Read(other.File("B.sis"));
    Enter();
    answers_.folder = wxString::FromUTF8(other.Path());

    SelectRows({0, 2});
    answers_.chooseFolder = false;
    // A cancelled folder choice copies nothing and keeps the selection.
    Press(GUIFrame::ID_BUTTON_COPY);
    EXPECT_FALSE(fs::exists(other.File("report.sis")));
    EXPECT_TRUE(Table()->IsInSelection(0, 1));

    answers_.chooseFolder = true;
    Press(GUIFrame::ID_BUTTON_COPY);
    EXPECT_TRUE(Read(other.File("report.sis")) == Read(folder_.File("report.sis")));
    EXPECT_TRUE(Read(other.File("B.sis")) == theirs);
    ASSERT_EQ(answers_.told.size(), 1u);
    // One message lists the file that failed; report.sis was copied and the table still shows four
    // rows.
    EXPECT_EQ(answers_.told[0], "Error:\nB.sis");
    EXPECT_EQ(Files().size(), 4u);

    // Removing the copy lets the move of report.sis succeed.
    fs::remove(other.File("report.sis"));
    SelectRows({0, 2});
    // Only report.sis leaves the table and the folder; B.sis stays in both and a second message is
    // recorded.
    Press(GUIFrame::ID_BUTTON_MOVE);
    EXPECT_EQ(Files(), (std::vector<wxString>{"0001.SIS", "B.sis", "1000M.sis"}));
    EXPECT_TRUE(fs::exists(other.File("report.sis")));
    EXPECT_FALSE(fs::exists(folder_.File("report.sis")));
    EXPECT_TRUE(fs::exists(folder_.File("B.sis")));
    EXPECT_TRUE(Read(other.File("B.sis")) == theirs);
    EXPECT_EQ(answers_.told.size(), 2u);
    // DirName comparison ignores a trailing separator, so this checks that m_Dir still names the
    // source folder after the move.
    EXPECT_TRUE(wxFileName::DirName(m_Dir).SameAs(wxFileName::DirName(folder_.Path())));
}

TEST_F(Browser, RenameOnTheFileColumnOnly)
{
    // Eight characters before the dot: a middle part leaves what the check
    // value covers alone.
    const int row = EnterWithRecord("0000002A.sis");
    ASSERT_GE(row, 0);
    answers_.text = "x";
    // A right-click outside the file column leaves the file as it is.
    ClickTable(wxEVT_GRID_CELL_RIGHT_CLICK, row, 2);   // the date column
    EXPECT_TRUE(fs::exists(folder_.File("0000002A.sis")));
    ClickTable(wxEVT_GRID_CELL_RIGHT_CLICK, row, 1);
    // The text is put between the name and its extension.
    EXPECT_EQ(Table()->GetCellValue(row, 1), "0000002A.x.sis");
    EXPECT_TRUE(fs::exists(folder_.File("0000002A.x.sis")));
    EXPECT_FALSE(fs::exists(folder_.File("0000002A.sis")));

    answers_.giveText = false;   // Cancel
    ClickTable(wxEVT_GRID_CELL_RIGHT_CLICK, row, 1);
    EXPECT_TRUE(fs::exists(folder_.File("0000002A.x.sis")));
    answers_.giveText = true;
    answers_.text = "";           // OK on an empty text: the original name
    ClickTable(wxEVT_GRID_CELL_RIGHT_CLICK, row, 1);
    EXPECT_EQ(Table()->GetCellValue(row, 1), "0000002A.sis");
    EXPECT_TRUE(fs::exists(folder_.File("0000002A.sis")));

    answers_.text = "../up";
    // A text with a path in it is refused with a message, and the name is unchanged.
    ClickTable(wxEVT_GRID_CELL_RIGHT_CLICK, row, 1);
    EXPECT_TRUE(fs::exists(folder_.File("0000002A.sis")));
    EXPECT_EQ(answers_.told.size(), 1u);

    // A file already under the target name makes the rename fail; the table keeps the old name and
    // the existing file's contents are not replaced.
    folder_.Write("0000002A.y.sis", Event(1, 1, 1, "taken"));
    answers_.text = "y";
    ClickTable(wxEVT_GRID_CELL_RIGHT_CLICK, row, 1);
    EXPECT_EQ(Table()->GetCellValue(row, 1), "0000002A.sis");
    EXPECT_EQ(answers_.told.size(), 2u);
    EXPECT_TRUE(Read(folder_.File("0000002A.y.sis")) != Read(folder_.File("0000002A.sis")));
}

TEST_F(Browser, RenameRefitsTheNameColumn)
{
    const int row = EnterWithRecord("0000002B.sis");
    ASSERT_GE(row, 0);
    answers_.text = "shaker-table-long-middle-part";
    ClickTable(wxEVT_GRID_CELL_RIGHT_CLICK, row, 1);
    const wxString renamed = Table()->GetCellValue(row, 1);
    ASSERT_EQ(renamed, "0000002B.shaker-table-long-middle-part.sis");
    // The cell shows its name whole, as wide as a fresh scan makes it.
    wxClientDC dc(Table()->GetGridWindow());
    // Measures with the grid's default cell font, the font the name is drawn in.
    dc.SetFont(Table()->GetDefaultCellFont());
    const int renamedWidth = Table()->GetColSize(1);
    EXPECT_GE(renamedWidth, dc.GetTextExtent(renamed).GetWidth());
    // A fresh scan sizes the column to the same width as the refit after the rename.
    Enter();
    EXPECT_EQ(renamedWidth, Table()->GetColSize(1));
}

TEST_F(Browser, RenameThatWouldMakeARecordUnreadableIsRefused)
{
    // "report.sis" to "report.z.sis" changes the first eight characters
    // the check value covers.
    Enter();
    ASSERT_EQ(Table()->GetCellValue(0, 1), "report.sis");
    answers_.text = "z";
    ClickTable(wxEVT_GRID_CELL_RIGHT_CLICK, 0, 1);
    EXPECT_EQ(Table()->GetCellValue(0, 1), "report.sis");
    EXPECT_TRUE(fs::exists(folder_.File("report.sis")));
    EXPECT_FALSE(fs::exists(folder_.File("report.z.sis")));
    ASSERT_EQ(answers_.told.size(), 1u);
    EXPECT_EQ(answers_.told[0], "Error:\nreport.sis");
}

TEST_F(Browser, PrintSelectionListsThePagesAndLeavesNoRecordIndex)
{
    PostScriptPrinter printer;
    printer.ps = folder_.File("job.ps");
    printer.pdf = folder_.File("job.pdf");
    // The runner captures the local printer by reference and is reset at the end, before that
    // printer goes out of scope.
    Frame().SetPrintRunner([&printer](wxWindow* parent, wxPrintDialogData& data, wxPrintout& job) {
        return printer(parent, data, job);
    });
    Enter();
    // With nothing selected nothing is printed and nothing is said.
    Press(GUIFrame::ID_BUTTON_PRINT_SELECTION);
    EXPECT_TRUE(answers_.told.empty());
    EXPECT_EQ(printer.runs, 0);

    m_Conf_PrintReports = 0x02;
    SelectRows({0, 2});
    Press(GUIFrame::ID_BUTTON_PRINT_SELECTION);
    EXPECT_EQ(m_ASt_Name.size(), 2u);
    // Two records take four pages in all.
    EXPECT_EQ(m_PrinterNumPages, 4);
    // Each record's first page names it; the job printed both records.
    EXPECT_EQ(printer.recordIndexes, (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(PdfPageCount(printer.pdf), 4);
    // Files()[0] is report.sis and Files()[2] is B.sis, the two selected rows.
    EXPECT_NE(PdfPageText(printer.pdf, 2).find(Files()[0].ToStdString()), std::string::npos);
    EXPECT_NE(PdfPageText(printer.pdf, 3).find(Files()[2].ToStdString()), std::string::npos);
    // Every page entry left behind after the job names file 0.
    for (const PrintPageEntry& entry : m_PrinterPageCanvas)
        EXPECT_EQ(entry.file, 0);
    EXPECT_TRUE(answers_.told.empty());
    EXPECT_TRUE(Table()->GetParent()->IsShown());
    EXPECT_EQ(m_CtrlCanvas, VIEW_BROWSER);

    // Printing while the browser is shown prints its table as the summary report.
    Choose(GUIFrame::ID_MENU_PRINT);
    EXPECT_EQ(PdfPageCount(printer.pdf), 1);
    const std::string report = PdfPageText(printer.pdf, 1);
    for (const wxString& name : Files())
        EXPECT_NE(report.find(name.ToStdString()), std::string::npos) << name;
    Frame().SetPrintRunner(nullptr);
}

TEST_F(Browser, ExportWritesTheLoadedRecordAndReportsAFailure)
{
    Enter();
    SelectRows({2});
    Press(GUIFrame::ID_BUTTON_SHOW_SELECTED);
    ASSERT_EQ(m_CtrlCanvas, VIEW_RECORD_START);
    EXPECT_TRUE(MenuEnabled(GUIFrame::ID_MENU_EXPORT));

    TempFolder out;
    // A name with no extension gets ".csv" added.
    answers_.exportPath = wxString::FromUTF8(out.File("b"));
    Choose(GUIFrame::ID_MENU_EXPORT);
    const std::string csv = Read(out.File("b.csv"));
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "\"Time\",\"Channel: 1\",\"Channel: 2\",\"Channel: 3\"");
    // Counts '\r', which the binary read keeps, so these are CRLF line endings: 2001 of them.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\r'), 2001);
    answers_.exportPath = wxString::FromUTF8(out.File("c.CSV"));
    Choose(GUIFrame::ID_MENU_EXPORT);
    // ".CSV" in capitals is not taken as the extension, so ".csv" is still added.
    EXPECT_TRUE(fs::exists(out.File("c.CSV.csv")));
    EXPECT_TRUE(answers_.told.empty());
    // The working directory is the record folder again after the export.
    EXPECT_TRUE(wxFileName::DirName(wxGetCwd()).SameAs(wxFileName::DirName(folder_.Path())));

    // A folder that does not exist makes the export fail, and the message starts with "Error:".
    answers_.exportPath = wxString::FromUTF8(out.File("missing/d.csv"));
    Choose(GUIFrame::ID_MENU_EXPORT);
    ASSERT_EQ(answers_.told.size(), 1u);
    EXPECT_TRUE(answers_.told[0].StartsWith("Error:"));
}

}  // namespace
