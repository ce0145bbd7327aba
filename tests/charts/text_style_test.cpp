// A screen view's texts look the same whatever was drawn before it: after
// the long-term KBf sheet, whose texts are all italic, and after a drawing
// that left other heights and weights behind.
#include "tests/charts/sheet_fixture.h"

#include <ostream>

namespace sheet_test {
namespace {

// The five attributes of one drawn text, as the SVG record reports them. Comparing all five
// catches a leftover colour or weight as well as a leftover style.
struct TextLook {
    std::string text;
    std::string size;
    std::string style;
    std::string weight;
    std::string colour;

    bool operator==(const TextLook& o) const
    {
        return text == o.text && size == o.size && style == o.style && weight == o.weight &&
               colour == o.colour;
    }
};

// Prints the text in quotes, then size, style, weight and colour, so a failing EXPECT_EQ names the
// text whose look changed.
std::ostream& operator<<(std::ostream& out, const TextLook& t)
{
    return out << "\"" << t.text << "\" " << t.size << " " << t.style << " " << t.weight << " "
               << t.colour;
}

// Each call draws into a new SvgRecord with a new GraphsFunctions. Only global state can carry
// from one call to the next. The looks come back in drawing order, so two drawings of the same
// view compare entry by entry.
std::vector<TextLook> Looks(const DrawSheet& draw)
{
    SvgRecord svg;
    GraphsFunctions graphs;
    draw(graphs, svg.dc());
    std::vector<TextLook> looks;
    for (const SvgItem& item : svg.Texts())
        looks.push_back({item.text, item.Font("font-size"), item.Font("font-style"),
                         item.Font("font-weight"), item.Font("fill")});
    return looks;
}

const DrawSheet kCriteriaView = [](GraphsFunctions& g, wxDC& dc) { g.ShowPreventionCriteria(dc); };
const DrawSheet kTimeView = [](GraphsFunctions& g, wxDC& dc) { g.ShowAnalisys(dc); };
const DrawSheet kKBfSheet = [](GraphsFunctions& g, wxDC& dc) { g.ShowSummaryKBfLong(dc); };

// Bold, tall, italic and red: what a careless drawing could leave.
const DrawSheet kLeftovers = [](GraphsFunctions& g, wxDC& dc) {
    // These globals stay set after the lambda returns, and the red foreground stays on the dc. The
    // single "x" becomes the first text in the record.
    m_TxtHeight = 77;
    m_TxtBold = m_TxtItalic = true;
    dc.SetTextForeground(*wxRED);
    g.PutText("x", 0, 0, dc);
};

class TextStyleTest : public SheetTest {};

TEST_F(TextStyleTest, ScreenViewsLookTheSameAfterAnyOtherDrawing)
{
    // The KBf sheet needs a loaded long-term KBf record to draw its texts.
    WriteAndLoad(sistest::MakeKBfLongRecord(120), "0000004D.sis", true);
    // With every channel shown, each channel's texts enter the comparison.
    for (int c = 0; c < kMaxChannels; ++c)
        m_IsChShow[c] = true;
    struct View {
        const char* name;
        int criterion;
        DrawSheet draw;
    };
    const View views[] = {
        {"UNE 22-381 chart", CRIT_UNE_22381, kCriteriaView},
        {"DIN 4150 chart", CRIT_DIN_4150, kCriteriaView},
        {"USBM chart", CRIT_USBM, kCriteriaView},
        {"time view", CRIT_UNE_22381, kTimeView},
    };
    for (const View& view : views) {
        m_Conf_Criteria = view.criterion;
        // As a fresh program starts: nothing set yet.
        m_TxtHeight = 0;
        m_TxtBold = m_TxtItalic = false;
        // The screen views are drawn with m_CrtlPrinter false. Only the KBf sheet is drawn with it
        // true, and it is reset before the redraw. The second drawing therefore differs from the
        // first only by what the KBf sheet left in the globals.
        m_CrtlPrinter = false;
        const std::vector<TextLook> alone = Looks(view.draw);
        // An empty baseline would let every later comparison pass with nothing compared.
        ASSERT_FALSE(alone.empty()) << view.name;
        for (const TextLook& look : alone)
            EXPECT_EQ(look.style, "normal") << view.name << ": " << look;

        m_CrtlPrinter = true;
        const std::vector<TextLook> sheet = Looks(kKBfSheet);
        ASSERT_FALSE(sheet.empty());
        // The KBf sheet really did set italics, so a view that came back unchanged did not just
        // miss a leftover that was never there.
        EXPECT_EQ(sheet.back().style, "italic");
        m_CrtlPrinter = false;
        EXPECT_EQ(Looks(view.draw), alone) << view.name << " after the KBf sheet";

        // One recorder and one GraphsFunctions serve both drawings, so whatever kLeftovers leaves
        // on the dc or the object reaches the view.
        SvgRecord svg;
        GraphsFunctions graphs;
        kLeftovers(graphs, svg.dc());
        view.draw(graphs, svg.dc());
        std::vector<TextLook> after;
        for (const SvgItem& item : svg.Texts())
            after.push_back({item.text, item.Font("font-size"), item.Font("font-style"),
                             item.Font("font-weight"), item.Font("fill")});
        // Drops the "x" from kLeftovers, which is the first text recorded, so that after lines up
        // with alone.
        after.erase(after.begin());
        EXPECT_EQ(after, alone) << view.name << " after tall bold red italics";
    }
}

}  // namespace
}  // namespace sheet_test
