// Print and preview: which pages a job prints, that each page draws its own
// record whatever order pages come in, and what the user sees of a preview.
#include "app/print_preview_frame.h"
#include "charts/my_canvas.h"
#include "charts/my_printout.h"
#include "state/globals.h"
#include "tests/app_main/print_to_file.h"
#include "tests/app_main/program_fixture.h"
#include "tests/support/modal_answers.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace app_test;

namespace {

// Answers every modal dialog at once and keeps its message.
class AnswerDialogs : public wxModalDialogHook {
public:
    // The hook answers dialogs only while this object lives: it registers on construction and
    // unregisters on destruction.
    AnswerDialogs() { Register(); }
    ~AnswerDialogs() override { Unregister(); }
    std::vector<wxString> messages;

protected:
    // Returning wxID_OK means the dialog is never shown and its caller gets OK at once; only
    // message boxes leave their text.
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog))
            messages.push_back(box->GetMessage());
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

// The length in seconds sets how many detail pages a record prints, one per second.
sistest::RecordSpec EventRecordLasting(int serial, int seconds)
{
    sistest::RecordSpec spec = sistest::MakeEventRecord(3, 1024, seconds);
    spec.serialNumber = serial;
    return spec;
}

class PrintingTest : public ::testing::Test {
protected:
    // Three records, A to C, lasting 3, 2 and 1 seconds with serials 2001 to 2003; the printer
    // writes its PostScript and PDF into the same folder.
    void SetUp() override
    {
        folder_.Write("0000000A.sis", EventRecordLasting(2001, 3));
        folder_.Write("0000000B.sis", EventRecordLasting(2002, 2));
        folder_.Write("0000000C.sis", EventRecordLasting(2003, 1));
        printer_.ps = folder_.File("job.ps");
        printer_.pdf = folder_.File("job.pdf");
    }
    // The page table, page count and name list are program-wide, so each test leaves them empty
    // for the next.
    void TearDown() override
    {
        for (PrintPageEntry& entry : m_PrinterPageCanvas)
            entry = PrintPageEntry{0, 0};
        m_PrinterNumPages = 0;
        m_ASt_Name.Clear();
    }

    void StartOn(const std::string& name)
    {
        RestartProgram({}, {folder_.File(name)});
        // The runner keeps a pointer to the fixture's printer, so its runs and page indexes count
        // on the fixture for every job the frame starts.
        auto* shared = &printer_;
        Frame().SetPrintRunner([shared](wxWindow* parent, wxPrintDialogData& data,
                                        wxPrintout& printout) {
            return (*shared)(parent, data, printout);
        });
    }

    // The page table a print of the three records as a selection makes:
    // A 3 detail pages, B 2, C 1; B and C named on their first page.
    void ListSelection()
    {
        m_ASt_Name.Clear();
        for (const char* name : {"0000000A.sis", "0000000B.sis", "0000000C.sis"})
            m_ASt_Name.Add(name);
        // Indexed by page; entry 0 is unused, and pages 1 to 6 get the same view.
        const int views[] = {0, 120, 120, 120, 120, 120, 120};
        for (int page = 1; page <= 6; ++page)
            m_PrinterPageCanvas[page] = PrintPageEntry{views[page], 0};
        // Only a record's first page names it: page 4 starts B and page 6 starts C. Pages 1 to 3
        // and page 5 keep file 0, so page 5 must belong to B through page 4.
        m_PrinterPageCanvas[4].file = 1;
        m_PrinterPageCanvas[6].file = 2;
        m_PrinterNumPages = 6;
    }

    app_test::TempFolder folder_;
    PostScriptPrinter printer_;
};

TEST_F(PrintingTest, PrintsTheShownRecordsSheetsAndKeepsTheDialogsChoice)
{
    StartOn("0000000A.sis");
    m_Conf_PrintReports = REPORT_TEXT_SUMMARY | REPORT_GRAPHIC_SUMMARY | REPORT_DETAIL;
    g_printData->SetNoCopies(1);
    Choose(1024);
    EXPECT_EQ(printer_.runs, 1);
    EXPECT_EQ(m_PrinterNumPages, 5);   // 100, 110 and three seconds of detail
    EXPECT_EQ(PdfPageCount(printer_.pdf), 5);
    // Three copies is what the printer's run left in the dialog data; a finished job keeps it in
    // the shared print settings.
    EXPECT_EQ(g_printData->GetNoCopies(), 3);
    // After the job the view is back at the record's start and the printing flag is off.
    EXPECT_EQ(m_CtrlCanvas, VIEW_RECORD_START);
    EXPECT_FALSE(m_CrtlPrinter);
}

TEST_F(PrintingTest, NothingToPrintShowsNoPrinter)
{
    StartOn("0000000A.sis");
    // With no report chosen, neither command reaches the printer and the frame stays enabled.
    m_Conf_PrintReports = 0;
    Choose(1024);
    Choose(1025);
    EXPECT_EQ(printer_.runs, 0);
    EXPECT_EQ(m_PrinterNumPages, 0);
    EXPECT_TRUE(Frame().IsEnabled());
}

TEST_F(PrintingTest, PrinterErrorIsReportedAndSettingsKept)
{
    StartOn("0000000A.sis");
    m_Conf_PrintReports = REPORT_TEXT_SUMMARY;
    g_printData->SetNoCopies(1);
    // This runner changes copies to 7 and fails: one error message results, and the shared
    // settings still hold 1.
    Frame().SetPrintRunner([](wxWindow*, wxPrintDialogData& data, wxPrintout&) {
        data.GetPrintData().SetNoCopies(7);
        return PrintOutcome::Failed;
    });
    AnswerDialogs dialogs;
    Choose(1024);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].StartsWith("Printing error"));
    EXPECT_EQ(g_printData->GetNoCopies(), 1);

    // A cancelled job shows no further message.
    Frame().SetPrintRunner([](wxWindow*, wxPrintDialogData&, wxPrintout&) {
        return PrintOutcome::Cancelled;
    });
    Choose(1024);
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(PrintingTest, EveryPageDrawsItsOwnRecordInAnyOrder)
{
    StartOn("0000000A.sis");
    ListSelection();
    // Pages are drawn straight into a memory bitmap, with no printer involved.
    MyPrintout printout("Tremolink");
    wxBitmap page(210, 297);
    wxMemoryDC dc(page);
    printout.SetDC(&dc);
    // Out of order, each page must still load its own record: page 5 comes right after page 2 of
    // A, yet shows B's serial 2002.
    const int order[] = {6, 4, 2, 5, 1, 3};
    const int serials[] = {0, 2001, 2001, 2001, 2002, 2002, 2003};
    for (int p : order) {
        ASSERT_TRUE(printout.OnPrintPage(p));
        EXPECT_EQ(m_SISSerialNum, serials[p]) << "page " << p;
        EXPECT_EQ(m_CtrlCanvas, VIEW_DETAIL_SHEET);
        // The active page counts from 0, so page 6 is 5.
        EXPECT_EQ(m_PrinterActPage, p - 1);
        EXPECT_FALSE(m_CrtlPrinter);
    }
    // Without a device context a page cannot be drawn, and the call returns false.
    printout.SetDC(nullptr);
    EXPECT_FALSE(printout.OnPrintPage(1));
}

TEST_F(PrintingTest, PageRangeFromTheMiddlePrintsItsOwnRecords)
{
    StartOn("0000000A.sis");
    ListSelection();
    // Pages 4 to 6 are B's two pages and C's one, so the PDF has three and the last record loaded
    // is C's, serial 2003.
    printer_.from = 4;
    printer_.to = 6;
    MyPrintout printout("Tremolink");
    m_IsPreview = true;   // no progress dialog for this job
    ASSERT_TRUE(Frame().RunPrinter(printout));
    EXPECT_EQ(PdfPageCount(printer_.pdf), 3);
    EXPECT_EQ(m_SISSerialNum, 2003);
}

TEST_F(PrintingTest, RecordThatNoLongerLoadsPrintsANoteInsteadOfOtherData)
{
    StartOn("0000000A.sis");
    ListSelection();
    // With B's file gone, its pages must not draw whatever record was loaded last.
    std::remove(folder_.File("0000000B.sis").c_str());
    MyPrintout printout("Tremolink");
    const std::string svg = folder_.File("page.svg");
    for (int p : {4, 5}) {
        {
            // The SVG context is closed at the end of the scope, so the file is complete before it
            // is searched for the note.
            wxSVGFileDC dc(wxString::FromUTF8(svg), 2100, 2970);
            printout.SetDC(&dc);
            ASSERT_TRUE(printout.OnPrintPage(p));
            printout.SetDC(nullptr);
        }
        std::ifstream in(svg);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find("0000000B.sis: Bad file format"), std::string::npos)
            << "page " << p;
    }
    wxBitmap page(210, 297);
    wxMemoryDC dc(page);
    printout.SetDC(&dc);
    // Page 6 still loads C.
    ASSERT_TRUE(printout.OnPrintPage(6));
    EXPECT_EQ(m_SISSerialNum, 2003);
}

TEST_F(PrintingTest, PageIsScaledToThePaperWithScaleAndOffsets)
{
    StartOn("0000000A.sis");
    struct Case {
        int scale, offsetX, offsetY;
    };
    // For scale 90 and offsets 10,20 the user scale is 496 / 2100 * 0.9, about 0.2126, equal on
    // both axes, and the origin moves to 30,60: three device units per offset unit.
    for (const Case& c : {Case{100, 0, 0}, Case{90, 10, 20}}) {
        m_Conf_ScalePrinter = c.scale;
        m_Conf_OffsetX = c.offsetX;
        m_Conf_OffsetY = c.offsetY;
        m_CtrlCanvas = VIEW_EVENT_TIME;   // prints blank
        wxBitmap page(496, 702);
        wxMemoryDC dc(page);
        MyPrintout printout("Tremolink");
        printout.DrawPage(&dc);
        double sx = 0, sy = 0;
        dc.GetUserScale(&sx, &sy);
        EXPECT_NEAR(sx, 496.0 / 2100.0 * c.scale / 100.0, 1e-5);
        EXPECT_NEAR(sy, sx, 1e-9);
        EXPECT_EQ(dc.GetDeviceOrigin(), wxPoint(3 * c.offsetX, 3 * c.offsetY));
    }
    // The scale and offsets are program-wide and go back to their plain values.
    m_Conf_ScalePrinter = 100;
    m_Conf_OffsetX = m_Conf_OffsetY = 0;
}

TEST_F(PrintingTest, PreviewIsModalPagesAndLeavesTheViewAsItWas)
{
    StartOn("0000000A.sis");
    // Text summary and detail of the 3-second record give 4 preview pages: one summary and three
    // seconds.
    m_Conf_PrintReports = REPORT_TEXT_SUMMARY | REPORT_DETAIL;
    Choose(1025);
    Pump(100);
    PrintPreviewFrame* frame = nullptr;
    // The preview frame is found among the top-level windows; while it is open the main frame is
    // disabled.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* preview = dynamic_cast<PrintPreviewFrame*>(window))
            frame = preview;
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(m_IsPreview);
    EXPECT_FALSE(Frame().IsEnabled());
    wxPrintPreviewBase* preview = frame->Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetMaxPage(), 4);
    // Paging the preview leaves the main view at the record's start.
    EXPECT_TRUE(preview->SetCurrentPage(4));
    Pump(100);
    EXPECT_EQ(m_CtrlCanvas, VIEW_RECORD_START);
    // Once closed, the preview re-enables the frame after idle time, and the canvas still renders.
    frame->Close(true);
    RunIdleTime();
    Pump(50);
    EXPECT_TRUE(Frame().IsEnabled());
    EXPECT_EQ(m_CtrlCanvas, VIEW_RECORD_START);
    EXPECT_NE(canvas, nullptr);
    const wxImage shown = RenderCanvas();
    EXPECT_TRUE(shown.IsOk());
}

}  // namespace

namespace {

// Drives the log viewer through injected choosers and prompts, so no file dialog or message box
// appears.
class LoggerTest : public ::testing::Test {
protected:
    // The log chooser answers with name in the test's folder.
    void WillChoose(const std::string& name)
    {
        const std::string folder = folder_.Path();
        // The lambda copies the folder and name, so it stays valid after this call.
        Frame().SetLogChooser([folder, name](wxWindow*, wxString& chosenFolder, wxString& chosenName) {
            chosenFolder = wxString::FromUTF8(folder);
            chosenName = wxString::FromUTF8(name);
            return true;
        });
    }
    // The messages of the program from here on, instead of message boxes.
    std::vector<wxString>& NoteMessages()
    {
        // Clearing first lets each test count only its own messages; the returned reference lives
        // as long as the fixture.
        told_.clear();
        BrowserPrompts prompts;
        prompts.tell = [this](wxWindow*, const wxString& message, const wxString&) { told_.push_back(message); };
        Frame().SetBrowserPrompts(prompts);
        return told_;
    }
    // The logger's text control, once shown.
    static wxTextCtrl* ShownLog()
    {
        // Returns the first text control among the frame's grandchildren that is shown on screen;
        // hidden ones are passed over.
        for (wxWindow* w : Frame().GetChildren())
            for (wxWindow* c : w->GetChildren())
                if (auto* text = dynamic_cast<wxTextCtrl*>(c); text != nullptr && c->IsShownOnScreen())
                    return text;
        return nullptr;
    }

    // The text the logger shows for the log chosen; empty when it shows none.
    wxString Show(const std::string& name)
    {
        WillChoose(name);
        Choose(1023);
        Pump(50);
        wxTextCtrl* text = ShownLog();
        // A missing log view records a failure and gives empty text rather than stopping the test.
        EXPECT_NE(text, nullptr) << name;
        return text != nullptr ? text->GetValue() : wxString();
    }

    app_test::TempFolder folder_;
    std::vector<wxString> told_;
};

TEST_F(LoggerTest, ShowsTheLogInAFixedPitchFontOverTheWindow)
{
    {
        std::ofstream log(folder_.File("unit.log"));
        log << "2026-12-01 08:00:00 start\n2026-12-01 08:05:12 trigger ch1\n";
    }
    RestartProgram();
    WillChoose("unit.log");
    Choose(1023);
    Pump(50);
    wxTextCtrl* text = ShownLog();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->GetValue().Contains("trigger ch1"));
    EXPECT_EQ(text->GetFont().GetFamily(), wxFONTFAMILY_TELETYPE);
    EXPECT_EQ(text->GetFont().GetPointSize(), 10);
    EXPECT_EQ(m_FileName, "unit.log");
    // While a log is shown, 1019 and 1021 are on and 1020 and 1023 are off.
    EXPECT_TRUE(ToolEnabled(1019));
    EXPECT_TRUE(ToolEnabled(1021));
    EXPECT_FALSE(ToolEnabled(1020));
    EXPECT_FALSE(ToolEnabled(1023));
    // The log's panel takes the whole client area of the frame.
    EXPECT_EQ(text->GetParent()->GetSize(), Frame().GetClientSize());

    // A log that cannot be read: reported, the window stays usable.
    Choose(1021);
    WillChoose("missing.log");
    {
        ModalAnswers answers;
        Choose(1023);
        EXPECT_EQ(answers.messages.size(), 1u);
    }
    // One report was answered; the chosen name is still taken and 1021 stays on.
    EXPECT_EQ(m_FileName, "missing.log");
    EXPECT_TRUE(ToolEnabled(1021));

    // Cancelled: nothing changes.
    Choose(1021);
    // A chooser returning false leaves the name as it was and shows nothing, so 1021 stays off.
    Frame().SetLogChooser([](wxWindow*, wxString&, wxString&) { return false; });
    m_FileName = "kept";
    Choose(1023);
    EXPECT_EQ(m_FileName, "kept");
    EXPECT_FALSE(ToolEnabled(1021));
}

// A log far longer than any instrument writes shows its first lines only,
// whole, at once, and the user is told so; a short one says nothing.
TEST_F(LoggerTest, ALongLogShowsItsStartAndSaysSo)
{
    // About 60 bytes a line, written until 3 MiB, three times the 1 MiB the viewer shows.
    const std::string line = "2026-12-01 08:05:12 trigger ch1 peak 12.345 mm/s freq 23 Hz\n";
    {
        std::ofstream log(folder_.File("long.log"), std::ios::binary);
        log << "first entry\n";
        for (std::size_t written = 0; written < (3u << 20); written += line.size())
            log << line;
        log << "last entry\n";
    }
    RestartProgram();
    std::vector<wxString>& told = NoteMessages();
    const wxString shown = Show("long.log");
    EXPECT_TRUE(shown.StartsWith("first entry\n"));
    EXPECT_FALSE(shown.Contains("last entry"));
    EXPECT_TRUE(shown.EndsWith(wxString::FromUTF8(line)));
    // The text is at most 1 MiB yet within one line of it, and it ends on a whole line, so the cut
    // falls on a line end before the limit.
    EXPECT_LE(shown.length(), 1u << 20);
    EXPECT_GT(shown.length(), (1u << 20) - line.size());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "This file is too long: only its beginning is shown.");

    Choose(1021);
    told.clear();
    {
        std::ofstream log(folder_.File("short.log"), std::ios::binary);
        log << "first entry\n" << line << "last entry\n";
    }
    WillChoose("short.log");
    Choose(1023);
    Pump(50);
    ASSERT_NE(ShownLog(), nullptr);
    EXPECT_TRUE(ShownLog()->GetValue().EndsWith("last entry\n"));
    // A short log shows through its last line and brings no message.
    EXPECT_TRUE(told.empty());
}

// Bytes that are not text each show as one U+FFFD, by the Unicode
// Standard's practice for ill-formed UTF-8 (one substitute for each
// maximal start of a sequence), so every line of the log is there.
TEST_F(LoggerTest, BytesThatAreNotTextShowAsSubstitutes)
{
    // Worked cases: an overlong C0 AF gives two substitutes because C0 never starts a character. A
    // surrogate ED A0 80 gives three because A0 cannot follow ED. A cut-short E2 82 gives one for
    // the pair.
    const wxString sub(wxUniChar(0xFFFD));
    struct Case {
        const char* what;
        std::string bytes;
        wxString shown;
    };
    const Case cases[] = {
        {"NUL bytes between lines", std::string("08:00 start\n08:05 trigger\n") + std::string(16, '\0') + "08:07 stop\n",
         "08:00 start\n08:05 trigger\n" + wxString(wxUniChar(0xFFFD), 16) + "08:07 stop\n"},
        {"control bytes", "a\x01" "b\x1b[0m\x7f\n", "a" + sub + "b" + sub + "[0m" + sub + "\n"},
        {"tab and line ends kept", "a\tb\r\nc\n", "a\tb\r\nc\n"},
        {"byte-order mark dropped", "\xef\xbb\xbf" "first\n", "first\n"},
        {"whole UTF-8 kept", "caf\xc3\xa9 \xd0\x94\xe2\x82\xac \xf0\x9f\x99\x82\n",
         wxString::FromUTF8("caf\xc3\xa9 \xd0\x94\xe2\x82\xac \xf0\x9f\x99\x82\n")},
        {"Latin-1 letter", "ni\xf1o\n", "ni" + sub + "o\n"},
        {"bytes that never start a character", "x\xff\xfe\x80y\n", "x" + sub + sub + sub + "y\n"},
        {"sequence cut short", "\xe2\x82 x\n", sub + " x\n"},
        {"overlong form", "\xc0\xaf\n", sub + sub + "\n"},
        {"surrogate", "\xed\xa0\x80\n", sub + sub + sub + "\n"},
        {"above U+10FFFF", "\xf4\x90\x80\x80\n", sub + sub + sub + sub + "\n"},
    };
    RestartProgram();
    std::vector<wxString>& told = NoteMessages();
    for (const Case& c : cases) {
        {
            std::ofstream log(folder_.File("unit.log"), std::ios::binary | std::ios::trunc);
            log << c.bytes;
        }
        EXPECT_EQ(Show("unit.log"), c.shown) << c.what;
        Choose(1021);
    }
    // No case is long, so none brings a message.
    EXPECT_TRUE(told.empty());
}

// A gigabyte of nothing (a sparse file) shows its first megabyte as
// substitutes and says that only its beginning is shown.
TEST_F(LoggerTest, ASparseGigabyteShowsSubstitutesAndSaysSo)
{
    {
        std::ofstream log(folder_.File("sparse.log"), std::ios::binary);
    }
    // Truncating an empty file to 1 GiB makes a sparse file of zero bytes without writing them.
    ASSERT_EQ(::truncate(folder_.File("sparse.log").c_str(), off_t(1) << 30), 0);
    RestartProgram();
    std::vector<wxString>& told = NoteMessages();
    const wxString shown = Show("sparse.log");
    // Every NUL is one substitute and there is no line end, so the text is exactly 1 MiB
    // characters.
    EXPECT_EQ(shown.length(), 1u << 20);
    EXPECT_EQ(shown.find_first_not_of(wxUniChar(0xFFFD)), wxString::npos);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "This file is too long: only its beginning is shown.");
}

// A log that is not there or is no plain file gets the same report as a
// table of blasts that cannot be opened, and the view shows no text of a
// log read before, neither under the report nor after it.
TEST_F(LoggerTest, ALogThatCannotBeOpenedIsReported)
{
    // A folder, a FIFO and a missing name each fail to open as a log.
    ASSERT_TRUE(wxFileName::Mkdir(wxString::FromUTF8(folder_.File("folder.log"))));
    ASSERT_EQ(::mkfifo(folder_.File("fifo.log").c_str(), 0644), 0);
    std::ofstream(folder_.File("earlier.log")) << "08:00 earlier log\n";
    RestartProgram();
    std::vector<wxString> told;
    wxString shownUnderReport;
    BrowserPrompts prompts;
    // The prompt records message and caption and the text the view holds at that moment, which
    // must already be empty.
    prompts.tell = [&](wxWindow*, const wxString& message, const wxString& caption) {
        told.push_back(message + "|" + caption);
        if (wxTextCtrl* text = ShownLog())
            shownUnderReport = text->GetValue();
    };
    Frame().SetBrowserPrompts(prompts);
    for (const char* name : {"missing.log", "folder.log", "fifo.log"}) {
        // Each round first shows a readable log, so stale text could survive into the failure.
        EXPECT_TRUE(Show("earlier.log").Contains("earlier log")) << name;
        Choose(1021);
        WillChoose(name);
        told.clear();
        shownUnderReport = "(no report)";
        Choose(1023);
        Pump(50);
        ASSERT_EQ(told.size(), 1u) << name;
        EXPECT_EQ(told[0], wxString("Error: ") + name + "|Warning");
        EXPECT_EQ(shownUnderReport, "") << name;
        ASSERT_NE(ShownLog(), nullptr) << name;
        EXPECT_EQ(ShownLog()->GetValue(), "") << name;
        EXPECT_TRUE(ToolEnabled(1021)) << name;
        Choose(1021);
    }
    // The prompts capture locals by reference, so the standard ones go back before those locals
    // end.
    Frame().SetBrowserPrompts(StandardBrowserPrompts());
}

}  // namespace

namespace {

class PrintedSheetsTest : public ::testing::Test {
protected:
    // Writes the record, restarts on it in language 1, routes printing to the PostScript printer
    // and prints the chosen reports.
    void Print(const std::string& name, const sistest::RecordSpec& spec, int reports)
    {
        folder_.Write(name, spec);
        RestartProgram({{"/Config_General/Language", "1"}}, {folder_.File(name)});
        printer_.ps = folder_.File("job.ps");
        printer_.pdf = folder_.File("job.pdf");
        auto* shared = &printer_;
        Frame().SetPrintRunner([shared](wxWindow* parent, wxPrintDialogData& data,
                                        wxPrintout& printout) {
            return (*shared)(parent, data, printout);
        });
        m_Conf_PrintReports = reports;
        // Cleared so a preview flag left by an earlier test cannot change the job.
        m_IsPreview = false;
        Choose(1024);
    }
    app_test::TempFolder folder_;
    PostScriptPrinter printer_;
};

TEST_F(PrintedSheetsTest, EveryRecordKindPrintsItsSheetsWithItsOwnData)
{
    struct Case {
        const char* name;
        sistest::RecordSpec spec;
        int reports;
        int pages;
    };
    sistest::RecordSpec event = sistest::MakeEventRecord(3, 1024, 2);
    sistest::RecordSpec kbf = sistest::MakeKBfLongRecord(120);
    sistest::RecordSpec monitor = sistest::MakeMonitorRecord(3, 600);
    const Case cases[] = {
        {"0000001A.sis", event, REPORT_TEXT_SUMMARY | REPORT_GRAPHIC_SUMMARY | REPORT_DETAIL, 4},
        {"0000001B.sis", kbf, REPORT_TEXT_SUMMARY | REPORT_DETAIL, 2},
        {"0000001C.sis", monitor, REPORT_GRAPHIC_SUMMARY, 1},
    };
    int serial = 2417;
    // Each case is copied so its serial can be set: 2418, 2419 and 2420 in turn. Every page names
    // the file, and page 1 the serial.
    for (Case c : cases) {
        c.spec.serialNumber = ++serial;
        Print(c.name, c.spec, c.reports);
        ASSERT_EQ(PdfPageCount(printer_.pdf), c.pages) << c.name;
        for (int page = 1; page <= c.pages; ++page) {
            const std::string text = PdfPageText(printer_.pdf, page);
            EXPECT_NE(text.find(c.name), std::string::npos) << c.name << " page " << page;
            if (page == 1) {
                EXPECT_NE(text.find(std::to_string(serial)), std::string::npos) << c.name;
            }
        }
    }
    // The event's detail pages: one second each, the second one from 1000 ms.
    Print(cases[0].name, cases[0].spec, REPORT_DETAIL);
    ASSERT_EQ(PdfPageCount(printer_.pdf), 2);
    // The second second's page is marked 1500 ms; the first page has 500 ms but not 1500 ms.
    EXPECT_EQ(PdfPageText(printer_.pdf, 1).find("1500 ms"), std::string::npos);
    EXPECT_NE(PdfPageText(printer_.pdf, 1).find("500 ms"), std::string::npos);
    EXPECT_NE(PdfPageText(printer_.pdf, 2).find("1500 ms"), std::string::npos);
}

}  // namespace
