// Page plans of the print job: which sheets a record prints, the summary
// report's pages and which record each page of a selection belongs to.
#include "recording/print_pages.h"

#include "state/globals.h"
#include "tests/recording/saved_globals.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PrintPlanTest : public ::testing::Test {
protected:
    // Every global the cases write is handed to KeepAll before SetUp changes it, so each case
    // starts from the same three-channel record with every transducer an 8 Hz geophone.
    void SetUp() override
    {
        saved_.KeepAll(m_PrinterPageCanvas, m_PrinterNumPages, m_Conf_PrintReports, m_SISTime,
                       m_SISNumCh, m_SISTransType, m_SISIsKBfLong, m_SISIsMonitor);
        // Both fields are zeroed because later checks read view 0 on pages nothing wrote and file
        // 0 on pages nothing marked.
        for (PrintPageEntry& entry : m_PrinterPageCanvas)
            entry = PrintPageEntry{0, 0};
        m_PrinterNumPages = 0;
        m_SISIsKBfLong = m_SISIsMonitor = false;
        m_SISNumCh = 3;
        for (int ch = 0; ch < kMaxChannels; ++ch)
            m_SISTransType[ch] = TRANS_GEOPHONE_8HZ;
        // With m_SISTime at 8, a detail request yields eight detail sheets, as the first case's
        // expected list shows.
        m_SISTime = 8;
    }

    // Pages are numbered from 1 and entry 0 is never read, so the list holds exactly the pages
    // counted by m_PrinterNumPages.
    static std::vector<int> Views()
    {
        std::vector<int> views;
        for (int page = 1; page <= m_PrinterNumPages; ++page)
            views.push_back(m_PrinterPageCanvas[page].view);
        return views;
    }

    SavedGlobals saved_;
};

TEST_F(PrintPlanTest, EventRecordSheetsFollowTheReportBits)
{
    struct Case {
        int reports;
        bool velocity;
        std::vector<int> views;
    };
    const std::vector<int> eightDetails(8, VIEW_DETAIL_SHEET);
    std::vector<int> textGraphicDetails = {VIEW_TEXT_SUMMARY, VIEW_GRAPHIC_SUMMARY};
    textGraphicDetails.insert(textGraphicDetails.end(), eightDetails.begin(), eightDetails.end());
    // Acceleration and displacement sheets need a velocity channel: 0x18 lists nothing when every
    // channel is an accelerometer, and 0x7D lists only four sheets in that case.
    const Case cases[] = {
        {0x43, true, textGraphicDetails},
        {0x00, true, {}},
        {0x18, false, {}},
        {0x18, true, {VIEW_ACCELERATION_SHEET, VIEW_DISPLACEMENT_SHEET}},
        {0x7D, false, {VIEW_TEXT_SUMMARY, VIEW_GRAPHIC_SUMMARY, VIEW_FREQUENCY_SHEET, VIEW_RMS_SHEET}},
        {0x3C, true, {VIEW_FREQUENCY_SHEET, VIEW_ACCELERATION_SHEET, VIEW_DISPLACEMENT_SHEET,
                      VIEW_RMS_SHEET}},
    };
    for (const Case& c : cases) {
        // The count is reset for each case because AppendRecordSheets adds after the pages already
        // listed rather than starting over.
        m_PrinterNumPages = 0;
        m_Conf_PrintReports = c.reports;
        // In the velocity cases only channel 2 is a geophone and the rest are microphones, so one
        // velocity channel among the three in use is enough.
        for (int ch = 0; ch < kMaxChannels; ++ch)
            m_SISTransType[ch] = c.velocity ? (ch == 2 ? TRANS_GEOPHONE_4_5HZ_IMPERIAL
                                                       : TRANS_MICROPHONE)
                                            : TRANS_ACCELEROMETER_G;
        EXPECT_TRUE(AppendRecordSheets());
        EXPECT_EQ(Views(), c.views) << "reports 0x" << std::hex << c.reports;
    }
}

TEST_F(PrintPlanTest, VelocityChannelsCountOnlyAmongTheChannelsInUse)
{
    m_Conf_PrintReports = REPORT_ACCELERATION;
    m_SISNumCh = 2;
    // Channel 2 is a geophone but lies past m_SISNumCh of 2, so it does not count and no
    // acceleration sheet is listed.
    m_SISTransType[0] = m_SISTransType[1] = TRANS_MICROPHONE;
    m_SISTransType[2] = TRANS_GEOPHONE_8HZ;
    EXPECT_TRUE(AppendRecordSheets());
    EXPECT_EQ(m_PrinterNumPages, 0);
}

TEST_F(PrintPlanTest, LongTermAndMonitorRecordsIgnoreTheEventBits)
{
    for (bool kbf : {true, false}) {
        m_SISIsKBfLong = kbf;
        m_SISIsMonitor = !kbf;
        // For these kinds the event bits choose nothing: 0x3F lists only the record's own sheet,
        // and 0x7F adds the text summary in front of it.
        const int sheet = kbf ? VIEW_KBF_LONG : VIEW_MONITOR;
        m_Conf_PrintReports = 0x3F;
        m_PrinterNumPages = 0;
        EXPECT_TRUE(AppendRecordSheets());
        EXPECT_EQ(Views(), std::vector<int>{sheet});
        m_Conf_PrintReports = 0x7F;
        m_PrinterNumPages = 0;
        EXPECT_TRUE(AppendRecordSheets());
        EXPECT_EQ(Views(), (std::vector<int>{VIEW_TEXT_SUMMARY, sheet}));
    }
}

TEST_F(PrintPlanTest, AppendingKeepsRecordIndexesAndEarlierPages)
{
    m_Conf_PrintReports = REPORT_TEXT_SUMMARY | REPORT_GRAPHIC_SUMMARY;
    ASSERT_TRUE(AppendRecordSheets());
    // Set between the two calls, this mark on page 3 survives the second append, so appending
    // writes the view of each new page and leaves its file field as it was.
    m_PrinterPageCanvas[3].file = 1;
    ASSERT_TRUE(AppendRecordSheets());
    EXPECT_EQ(Views(), (std::vector<int>{100, 110, 100, 110}));
    EXPECT_EQ(m_PrinterPageCanvas[3].file, 1);
}

TEST_F(PrintPlanTest, SheetsThatDoNotFitLeaveTheTableAsItWas)
{
    m_Conf_PrintReports = REPORT_DETAIL;
    // Ten detail sheets after page kPrintPages-10 would end on kPrintPages, one past the last
    // usable page; nine end on kPrintPages-1 and are accepted. A refusal writes none of the
    // sheets, not just the overflowing one.
    m_SISTime = 10;
    m_PrinterNumPages = kPrintPages - 10;
    EXPECT_FALSE(AppendRecordSheets());
    EXPECT_EQ(m_PrinterNumPages, kPrintPages - 10);
    for (int page = kPrintPages - 9; page < kPrintPages; ++page)
        EXPECT_EQ(m_PrinterPageCanvas[page].view, 0);
    m_SISTime = 9;
    EXPECT_TRUE(AppendRecordSheets());
    EXPECT_EQ(m_PrinterNumPages, kPrintPages - 1);
    // A record far longer than the table never writes past it.
    m_PrinterNumPages = 0;
    m_SISTime = 100000;
    EXPECT_FALSE(AppendRecordSheets());
    EXPECT_EQ(m_PrinterNumPages, 0);
}

TEST_F(PrintPlanTest, SummaryReportHasOnePagePerStartedFiftyRows)
{
    // The page count is the row count divided by 50 and rounded up, with at least one page: 51
    // rows give 2 and 120 give 3, and zero or negative counts still give one page. The largest int
    // clamps to kPrintPages-1 instead of wrapping.
    const int cases[][2] = {{0, 1}, {1, 1}, {49, 1}, {50, 1}, {51, 2}, {100, 2}, {120, 3},
                            {-5, 1}, {2147483647, kPrintPages - 1}};
    for (const auto& c : cases) {
        ListSummaryReportPages(c[0]);
        EXPECT_EQ(m_PrinterNumPages, c[1]) << c[0] << " rows";
        // The first and the last listed page both carry the summary view, whatever the count.
        EXPECT_EQ(m_PrinterPageCanvas[1].view, VIEW_SUMMARY_REPORT);
        EXPECT_EQ(m_PrinterPageCanvas[m_PrinterNumPages].view, VIEW_SUMMARY_REPORT);
    }
}

TEST_F(PrintPlanTest, EachPageKnowsItsRecord)
{
    // Three records of 3, 2 and 1 pages; the second and third are named on
    // their first page.
    for (int page = 1; page <= 6; ++page)
        m_PrinterPageCanvas[page].view = VIEW_DETAIL_SHEET;
    m_PrinterPageCanvas[4].file = 1;
    m_PrinterPageCanvas[6].file = 2;
    m_PrinterNumPages = 6;
    // Entry 0 only pads the array so it can be indexed by page. An unmarked page takes the index
    // of the nearest marked page before it, and pages before any mark get 0.
    const int items[] = {0, 0, 0, 0, 1, 1, 2};
    for (int page = 1; page <= 6; ++page)
        EXPECT_EQ(PageRecordItem(page), items[page]) << "page " << page;
    // Page 0 and page kPrintPages, both outside the listed pages, report record 0.
    EXPECT_EQ(PageRecordItem(0), 0);
    EXPECT_EQ(PageRecordItem(kPrintPages), 0);

    // After the clear, the mark on page 6 is gone and the page reports record 0.
    ClearPageRecordIndexes();
    EXPECT_EQ(PageRecordItem(6), 0);
}

}  // namespace
