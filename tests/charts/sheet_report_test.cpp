// The summary report page read back from a vector record: its rows, their
// numbers and cells, and where the table closes.
#include "state/globals.h"
#include "tests/charts/kit_fixture.h"
#include "tests/support/main_window_double.h"

#include <algorithm>

namespace {

// Draws the summary report through the kit's ShowSummaryReport. m_app points at a main window
// double whose grid rows the report reads, and the printer flag is on while the page globals are
// kept.
class SummaryReport : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        // Keeps the page globals and printer flag the tests overwrite, so other tests see their
        // previous values.
        saved_.KeepAll(m_PrinterActPage, m_PrinterNumPages, m_CrtlPrinter);
        // The current m_app is remembered so TearDown can put it back in place of the double.
        previous_ = m_app;
        m_app = &main_;
        m_CrtlPrinter = true;
    }
    void TearDown() override { m_app = previous_; }

    // Each row has 13 cells. Cell 1 is the row index as eight hex digits, so row index 100 gives
    // "00000064.sis". Cells 6 onward hold a channel's peak and frequency on two lines, for example
    // "1.500 mm/s\n10 Hz". Cells of channels past `channels` stay empty.
    void FillRows(int count, int channels = 3)
    {
        main_.grid.clear();
        for (int r = 0; r < count; ++r) {
            std::vector<wxString> row(13);
            row[0] = "1234";
            row[1] = wxString::Format("%08X.sis", r);
            row[2] = "25-05-2012 - 10:00:00";
            row[3] = wxString::Format("note %d", r);
            row[4] = "second";
            row[5] = "4 s";
            for (int c = 0; c < channels; ++c)
                row[6 + c] = wxString::Format("%d.500 mm/s\n%d Hz", c + 1, 10 + c);
            main_.grid.push_back(row);
        }
    }

    // Texts of the page, in the order drawn.
    std::vector<std::string> DrawPage(int page, int pages)
    {
        // Tests pass one-based page numbers; the global is zero-based, so page 3 becomes 2.
        m_PrinterActPage = page - 1;
        m_PrinterNumPages = pages;
        SvgRecord record;
        kit.ShowSummaryReport(record.dc());
        std::vector<std::string> texts;
        for (const SvgItem& text : record.Texts())
            texts.push_back(text.text);
        // The record's lines are kept so ClosingY can look for the table's bottom border after
        // drawing.
        lines_ = record.Lines();
        return texts;
    }

    static bool Has(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // The closing border: the widest horizontal line of width 4 at the bottom.
    int ClosingY() const
    {
        // The last line that matches wins; -1 when the page drew no such line.
        int y = -1;
        for (const SvgLine& line : lines_)
            if (line.width == 4 && line.y1 == line.y2 && line.x1 == 350 && line.x2 == 1950)
                y = line.y1;
        return y;
    }

    MainWindowDouble main_;
    std::vector<SvgLine> lines_;

private:
    MainWindowServices* previous_ = nullptr;
    SavedGlobals saved_;
};

// At 50 rows a page, page 3 of 120 rows holds rows 101 to 120. The table closes 20 rows of 50
// units below the empty table's 350, at 1350.
TEST_F(SummaryReport, ThirdPageOfAHundredAndTwentyRowsListsRowsOneHundredAndOneOn)
{
    FillRows(120);
    const std::vector<std::string> texts = DrawPage(3, 3);
    EXPECT_TRUE(Has(texts, "Page: 3/3"));
    EXPECT_TRUE(Has(texts, "101"));
    EXPECT_TRUE(Has(texts, "120"));
    EXPECT_FALSE(Has(texts, "100"));
    EXPECT_FALSE(Has(texts, "121"));
    // Row 101 is grid index 100, written 0x64.
    EXPECT_TRUE(Has(texts, "00000064.sis"));   // row 101
    EXPECT_TRUE(Has(texts, "note 119"));
    // Each two-line cell is drawn as separate texts. Channel index 2 of any row gives "12 Hz".
    EXPECT_TRUE(Has(texts, "1.500 mm/s"));
    EXPECT_TRUE(Has(texts, "12 Hz"));
    EXPECT_FALSE(Has(texts, "1234"));            // the serial number is not printed
    EXPECT_EQ(ClosingY(), 1350);
}

// 50 rows fill one page and close at 350 + 50 * 50 = 2850. With no rows, the header still lists
// every column up to "Ch 7", and the border closes right under it at 350.
TEST_F(SummaryReport, FullPagesHoldFiftyRowsAndAnEmptyTableOnlyTheHeader)
{
    FillRows(50);
    std::vector<std::string> texts = DrawPage(1, 1);
    EXPECT_TRUE(Has(texts, "1"));
    EXPECT_TRUE(Has(texts, "50"));
    EXPECT_EQ(ClosingY(), 2850);

    FillRows(0);
    texts = DrawPage(1, 1);
    EXPECT_TRUE(Has(texts, "Page: 1/1"));
    EXPECT_TRUE(Has(texts, "File"));
    EXPECT_TRUE(Has(texts, "Peak values"));
    EXPECT_TRUE(Has(texts, "Ch 7"));
    EXPECT_FALSE(Has(texts, "1"));
    EXPECT_EQ(ClosingY(), 350);
}

// Row 51 is grid index 50 (0x32) and is drawn alone on page 2, closing at 350 + 50 = 400. Channel
// 4's cell was left empty, so no "4.500 mm/s" is drawn.
TEST_F(SummaryReport, FiftyFirstRowIsAloneOnPageTwoAndEmptyChannelsPrintNothing)
{
    FillRows(51, 3);
    const std::vector<std::string> texts = DrawPage(2, 2);
    EXPECT_TRUE(Has(texts, "51"));
    EXPECT_TRUE(Has(texts, "00000032.sis"));
    EXPECT_EQ(ClosingY(), 400);
    EXPECT_FALSE(Has(texts, "4.500 mm/s"));
}

}  // namespace
