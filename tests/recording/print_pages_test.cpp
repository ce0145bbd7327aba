// The browser's share of the print page table: a recording's sheets, the
// summary report's pages and a selection of recordings one after another.
#include "recording/print_pages.h"
#include "state/globals.h"
#include "tests/recording/reader_fixture.h"
#include "tests/recording/saved_globals.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using reader_test::ReaderTest;

class PrintPages : public ReaderTest {
protected:
    // The base fixture's setup runs before the page globals are kept and zeroed, because these
    // cases both load records and fill the page table.
    void SetUp() override
    {
        ReaderTest::SetUp();
        saved_.KeepAll(m_PrinterPageCanvas, m_PrinterNumPages, m_Conf_PrintReports);
        for (PrintPageEntry& entry : m_PrinterPageCanvas)
            entry = PrintPageEntry{0, 0};
        m_PrinterNumPages = 0;
    }

    static std::vector<int> Views()
    {
        std::vector<int> views;
        for (int page = 1; page <= m_PrinterNumPages; ++page)
            views.push_back(m_PrinterPageCanvas[page].view);
        return views;
    }
    // Reads one page past the count, so the last value shows whether an index was left beyond the
    // listing; that entry reads 0 only because SetUp zeroed the table.
    static std::vector<int> Files()
    {
        std::vector<int> files;
        for (int page = 1; page <= m_PrinterNumPages + 1; ++page)
            files.push_back(m_PrinterPageCanvas[page].file);
        return files;
    }
    // Walks every entry, including entry 0 and the pages past the count, so a mark left anywhere
    // is caught.
    static bool NoRecordIndex()
    {
        for (const PrintPageEntry& entry : m_PrinterPageCanvas)
            if (entry.file != 0)
                return false;
        return true;
    }

    SavedGlobals saved_;
};

TEST_F(PrintPages, SheetsOfEachRecordKindFollowTheReportSettings)
{
    // As the listings below show, the third argument gives the record's detail-sheet count: eight
    // here, and three, two and one in the selection cases.
    sistest::RecordSpec event = sistest::MakeEventRecord(3, 1000, 8);
    WriteAndLoad(event, "1.sis", false);
    m_Conf_PrintReports = 0x43;
    ASSERT_TRUE(AppendRecordSheets());
    EXPECT_EQ(Views(), (std::vector<int>{100, 110, 120, 120, 120, 120, 120, 120, 120, 120}));

    // With all bits set this event lists 14 pages; the count is reset to 0 first so the earlier
    // ten are not kept.
    m_Conf_PrintReports = 0x7F;
    m_PrinterNumPages = 0;
    ASSERT_TRUE(AppendRecordSheets());
    EXPECT_EQ(m_PrinterNumPages, 14);
    EXPECT_EQ(Views().back(), 160);

    // No velocity channel: no acceleration or displacement sheet.
    sistest::RecordSpec air = sistest::MakeEventRecord(1, 1000, 1);
    air.channels[0].transducerType = 3;
    WriteAndLoad(air, "2.sis", false);
    m_PrinterNumPages = 0;
    m_Conf_PrintReports = 0x18;
    ASSERT_TRUE(AppendRecordSheets());
    EXPECT_EQ(m_PrinterNumPages, 0);

    // The empty listing just before left the count at 0, so this record's two pages start at page
    // 1. The monitor record after it is appended on page 3 without a reset.
    WriteAndLoad(sistest::MakeKBfLongRecord(10), "3.sis", false);
    m_Conf_PrintReports = 0x7F;
    ASSERT_TRUE(AppendRecordSheets());   // appends
    EXPECT_EQ(Views(), (std::vector<int>{100, 170}));
    WriteAndLoad(sistest::MakeMonitorRecord(3, 61), "4.sis", false);
    // 0x3F lists only the monitor sheet, with no text summary in front.
    m_Conf_PrintReports = 0x3F;
    ASSERT_TRUE(AppendRecordSheets());
    EXPECT_EQ(Views(), (std::vector<int>{100, 170, 180}));
}

TEST_F(PrintPages, SheetsThatWouldPassTheLastPageAreRefusedWhole)
{
    WriteAndLoad(sistest::MakeEventRecord(1, 2, 30000), "1.sis", false);
    m_Conf_PrintReports = 0x42;
    // Page 4 gets a sentinel view so a partial write of the refused sheets would show up; the
    // final page staying 0 shows that nothing was placed at the end either.
    m_PrinterNumPages = 3;
    m_PrinterPageCanvas[4].view = 77;
    EXPECT_FALSE(AppendRecordSheets());
    EXPECT_EQ(m_PrinterNumPages, 3);
    EXPECT_EQ(m_PrinterPageCanvas[4].view, 77);
    EXPECT_EQ(m_PrinterPageCanvas[kLastPrintPage].view, 0);
}

TEST_F(PrintPages, SummaryReportGivesOnePagePerStartedFiftyRows)
{
    const struct {
        int rows, pages;
    } cases[] = {{0, 1}, {1, 1}, {50, 1}, {51, 2}, {100, 2}, {120, 3}};
    for (const auto& c : cases) {
        ListSummaryReportPages(c.rows);
        EXPECT_EQ(m_PrinterNumPages, c.pages) << c.rows;
        EXPECT_EQ(SummaryReportPageCount(c.rows), c.pages);
        for (int page = 1; page <= c.pages; ++page) {
            EXPECT_EQ(m_PrinterPageCanvas[page].view, VIEW_SUMMARY_REPORT);
            EXPECT_EQ(m_PrinterPageCanvas[page].file, 0);
        }
    }
    // SummaryReportRows gives the rows one page shows: first is 50 times the page number less one,
    // and count is what is left, up to 50. Page 3 of 120 rows starts at 100 and holds 20; page 2
    // of 51 starts at 50 and holds 1.
    int first = 0;
    int count = 0;
    SummaryReportRows(3, 120, first, count);
    EXPECT_EQ(first, 100);
    EXPECT_EQ(count, 20);
    SummaryReportRows(2, 51, first, count);
    EXPECT_EQ(first, 50);
    EXPECT_EQ(count, 1);
    // With no rows, the single page still exists but holds none.
    SummaryReportRows(1, 0, first, count);
    EXPECT_EQ(count, 0);
}

TEST_F(PrintPages, SelectionListsEachRecordAndMarksWhereTheNextOneLoads)
{
    m_Conf_PrintReports = 0x02;   // detail pages only: one a second
    Write(sistest::MakeEventRecord(3, 1000, 3), "A.sis");
    Write(sistest::MakeEventRecord(3, 1000, 2), "B.sis");
    Write(sistest::MakeEventRecord(3, 1000, 1), "C.sis");
    wxString failed;
    wxArrayString names;
    names.Add("A.sis");
    names.Add("B.sis");
    ASSERT_EQ(ListSelectionPages(names, failed), SelectionListing::Listed);
    EXPECT_EQ(m_PrinterNumPages, 5);
    // A's three pages carry no mark. B starts on page 4 with index 1, its position in names, and
    // the entry past page 5 stays 0.
    EXPECT_EQ(Files(), (std::vector<int>{0, 0, 0, 1, 0, 0}));
    names.Add("C.sis");
    // The second listing starts again from page 1 rather than appending: C's one page is page 6
    // and carries index 2.
    ASSERT_EQ(ListSelectionPages(names, failed), SelectionListing::Listed);
    EXPECT_EQ(Files(), (std::vector<int>{0, 0, 0, 1, 0, 2, 0}));
    ClearPageRecordIndexes();
    EXPECT_TRUE(NoRecordIndex());
}

TEST_F(PrintPages, AFailedHeaderOrTooManyPagesStopsTheListingAndClearsIt)
{
    m_Conf_PrintReports = 0x02;
    Write(sistest::MakeEventRecord(3, 1000, 3), "A.sis");
    sistest::RecordSpec broken = sistest::MakeEventRecord();
    broken.checkMode = sistest::CheckMode::Wrong;
    Write(broken, "B.sis");
    wxString failed;
    wxArrayString names;
    names.Add("A.sis");
    names.Add("B.sis");
    // A was listed before B's check value failed, yet the count and every mark end at zero, and
    // failed holds B's name.
    EXPECT_EQ(ListSelectionPages(names, failed), SelectionListing::RecordFailed);
    EXPECT_EQ(failed, "B.sis");
    EXPECT_TRUE(NoRecordIndex());
    EXPECT_EQ(m_PrinterNumPages, 0);

    // 1700 pages a record: the third does not fit in 4999.
    Write(sistest::MakeEventRecord(1, 38, 1700), "L.sis");
    wxArrayString many;
    for (int i = 0; i < 3; ++i)
        many.Add("L.sis");
    // Three records of 1700 pages need 5100, and the whole listing is dropped, not just the third
    // record.
    EXPECT_EQ(ListSelectionPages(many, failed), SelectionListing::TooManyPages);
    EXPECT_TRUE(NoRecordIndex());
    EXPECT_EQ(m_PrinterNumPages, 0);
    many.RemoveAt(2);
    // The same name is listed twice, and each index follows the position in the list: page 1701,
    // the first page of the second copy, carries 1.
    EXPECT_EQ(ListSelectionPages(many, failed), SelectionListing::Listed);
    EXPECT_EQ(m_PrinterNumPages, 3400);
    EXPECT_EQ(m_PrinterPageCanvas[1701].file, 1);

    EXPECT_EQ(ListSelectionPages(wxArrayString(), failed), SelectionListing::Empty);
}

}  // namespace
