// Texts sized in page units, and boxes.
#include "tests/charts/kit_fixture.h"

#include <wx/dcmemory.h>

namespace {

// Mixed letters, digits and punctuation; the size tests divide the wanted height by this text's
// measured height at 10 points.
const char* const kReference = "abcdefghijk01234567.,-+!=";

// Height of the reference string at 10 points on dc, in its logical units.
int ReferenceHeightAt10(wxDC& dc, bool bold, bool italic)
{
    wxFont font = m_Conf_Font;
    font.SetWeight(bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    font.SetStyle(italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    font.SetPointSize(10);
    dc.SetFont(font);
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(kReference, &w, &h);
    return h;
}

class TextTest : public KitTest {};

// One sizing case: the wanted height, the attributes, which device flag is set, and the screen and
// printer factors in percent.
struct SizeCase {
    int height;
    bool bold, italic, printer;
    int screenFactor, printerFactor;
};

TEST_F(TextTest, PointSizeFollowsWantedHeightAndTheFactorOfTheDevice)
{
    const SizeCase cases[] = {
        {50, false, false, false, 100, 100},
        {50, false, false, true, 100, 90},    // printer factor on paper
        {50, false, false, false, 80, 300},   // screen factor off paper
        {30, true, false, false, 100, 100},
        {120, false, true, true, 100, 100},
        {25, true, true, false, 150, 100},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height << " printer " << c.printer);
        SvgRecord svg;
        const int h10 = ReferenceHeightAt10(svg.dc(), c.bold, c.italic);
        ASSERT_GT(h10, 0);
        m_TxtHeight = c.height;
        m_TxtBold = c.bold;
        m_TxtItalic = c.italic;
        m_CrtlPrinter = c.printer;
        m_Conf_FontScScreen = c.screenFactor;
        m_Conf_FontScPrinter = c.printerFactor;
        kit.PutText("x", 0, 0, svg.dc());

        // Only the factor of the device named by m_CrtlPrinter applies; the 80/300 case shows that
        // the other one is ignored.
        const int factor = c.printer ? c.printerFactor : c.screenFactor;
        // Integer steps from left to right: if the reference measured 16 units, then 50 * 10 / 16
        // = 31, times 90 is 2790, and over 100 gives 27 points.
        const int expected = c.height * 10 / h10 * factor / 100;
        EXPECT_EQ(m_Conf_Font.GetPointSize(), expected);
        const auto texts = svg.Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(std::stod(texts[0].Font("font-size")), expected);
        EXPECT_EQ(texts[0].Font("font-weight"), c.bold ? "700" : "400");
        EXPECT_EQ(texts[0].Font("font-style"), c.italic ? "italic" : "normal");
    }
}

TEST_F(TextTest, PointSizeNeverFallsBelowOne)
{
    // Zero, tiny and negative heights, and zero or negative factors, all end at point size 1; with
    // height 1, 10 / h10 is already 0 once the reference is taller than 10 units.
    struct Case {
        int height, factor;
    } cases[] = {{0, 100}, {1, 100}, {-40, 100}, {50, 0}, {50, -100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height << " factor " << c.factor);
        SvgRecord svg;
        m_TxtHeight = c.height;
        m_Conf_FontScScreen = c.factor;
        kit.SetText(svg.dc());
        EXPECT_EQ(m_Conf_Font.GetPointSize(), 1);
    }
}

TEST_F(TextTest, AHugeFactorStillGivesAUsableFont)
{
    SvgRecord svg;
    m_TxtHeight = 2000;
    // The product of 2000, 10 and this factor lies far beyond the int range, yet the point size
    // must still land between 1 and 5000.
    m_Conf_FontScScreen = 2000000000;
    kit.SetText(svg.dc());
    EXPECT_GE(m_Conf_Font.GetPointSize(), 1);
    EXPECT_LE(m_Conf_Font.GetPointSize(), 5000);
}

// Rows of dark pixels in a bitmap: the ink height of what was drawn.
int InkHeight(wxBitmap& bitmap)
{
    // A pixel counts as ink when its red value is below 128; with no ink the height is 0.
    const wxImage image = bitmap.ConvertToImage();
    int top = image.GetHeight(), bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return bottom < 0 ? 0 : bottom - top + 1;
}

TEST_F(TextTest, TextKeepsItsPageHeightAtEveryZoom)
{
    int inkAtZoom1 = 0;
    for (double zoom : {1.0, 0.5, 2.0}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        wxBitmap bitmap(900, 400, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            // The user scale changes device pixels per logical unit, yet SetText must still give
            // text about 60 logical units tall.
            dc.SetUserScale(zoom, zoom);
            m_TxtHeight = 60;
            kit.SetText(dc);
            wxCoord w = 0, h = 0;
            dc.GetTextExtent(kReference, &w, &h);
            // In page units; truncating to whole points loses at most a point.
            EXPECT_LE(h, 60 + 2);
            EXPECT_GE(h, 60 * 8 / 10);
            kit.PutText("HHHH", 10, 10, dc);
        }
        // On the device the text grows and shrinks with the zoom.
        const int ink = InkHeight(bitmap);
        if (zoom == 1.0)
            inkAtZoom1 = ink;
        else
            EXPECT_NEAR(ink, inkAtZoom1 * zoom, inkAtZoom1 * 0.15);
    }
    // More than 20 rows at zoom 1 keeps the 15% tolerance meaningful.
    EXPECT_GT(inkAtZoom1, 20);
}

TEST_F(TextTest, FontNeverEndsUnderlinedAndAttributesStaySet)
{
    // The shared font starts underlined, so the test shows that PutText strips the underline from
    // m_Conf_Font itself and not only from what it draws.
    m_Conf_Font.SetUnderlined(true);
    m_TxtBold = true;
    m_TxtItalic = true;
    SvgRecord svg;
    kit.PutText("first", 10, 10, svg.dc());
    // A later routine that sets nothing inherits bold and italic.
    kit.CenterText("second", 500, 500, svg.dc());
    EXPECT_FALSE(m_Conf_Font.GetUnderlined());
    for (const SvgItem& text : svg.Texts()) {
        EXPECT_EQ(text.Font("text-decoration"), "none");
        EXPECT_EQ(text.Font("font-weight"), "700");
        EXPECT_EQ(text.Font("font-style"), "italic");
    }
}

TEST_F(TextTest, AnUnsetFontIsReplacedRatherThanUsed)
{
    // A default wxFont is not IsOk, so PutText must install a usable font and still draw.
    m_Conf_Font = wxFont();
    SvgRecord svg;
    kit.PutText("x", 0, 0, svg.dc());
    EXPECT_TRUE(m_Conf_Font.IsOk());
    EXPECT_EQ(svg.Texts().size(), 1u);
}

// Where the text's box is, from the baseline the SVG record keeps.
struct TextBox {
    int left, top, width, height;
};

TextBox BoxOf(wxDC& dc, const SvgItem& text)
{
    wxCoord w = 0, h = 0, descent = 0;
    dc.GetTextExtent(wxString::FromUTF8(text.text), &w, &h, &descent);
    // The top is the baseline y less the ascent (height minus descent); the width and height are
    // the full text extent.
    return {static_cast<int>(text.Num("x")), static_cast<int>(text.Num("y")) - (h - descent), w, h};
}

// A text that fits keeps its height and place; one that does not is drawn
// smaller at its place, within its bounds. Either way the attributes stay
// as the caller set them.
TEST_F(TextTest, TextsWithinBoundsShrinkOnlyWhereTheyWouldCrossThem)
{
    const char* const text = "Structure type: 1";
    SvgRecord measure;
    m_TxtHeight = 40;
    m_TxtBold = true;
    // The width at height 40 in bold with no bound; every case compares its drawn width against
    // this value.
    const int full = kit.TextWidth(text, measure.dc());
    ASSERT_GT(full, 100);
    // Rooms larger than, equal to, half of and far below the full width. Centred rooms of full / 2
    // + 20 per side fit with 40 to spare; full / 4 per side does not fit.
    struct Case {
        int room;   // from the text's left end, or either side of its centre
        bool centred;
    } cases[] = {{full + 50, false}, {full, false}, {full / 2, false}, {5, false},
                 {full / 2 + 20, true}, {full / 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "room " << c.room << (c.centred ? " centred" : ""));
        SvgRecord svg;
        m_TxtHeight = 40;
        m_TxtBold = true;
        int end = 0;
        if (c.centred)
            kit.CenterTextWithin(text, 1000, 500, 1000 - c.room, 1000 + c.room, svg.dc());
        else
            end = kit.PutTextWithin(text, 1000, 500, 1000 + c.room, svg.dc());
        // The within routines must restore the caller's height and bold after any shrinking.
        EXPECT_EQ(m_TxtHeight, 40);
        EXPECT_TRUE(m_TxtBold);
        const auto texts = svg.Texts();
        ASSERT_EQ(texts.size(), 1u);
        const int width = static_cast<int>(texts[0].Num("textLength"));
        const int left = static_cast<int>(texts[0].Num("x"));
        // A room exactly equal to the width counts as fitting and keeps the full size.
        const bool fits = (c.centred ? 2 * c.room : c.room) >= full;
        if (fits) {
            EXPECT_EQ(width, full);
        } else {
            EXPECT_LT(width, full);
        }
        if (c.centred) {
            EXPECT_GE(left, 1000 - c.room);
            EXPECT_LE(left + width, 1000 + c.room);
        } else {
            EXPECT_EQ(left, 1000);
            // PutTextWithin returns the x where the drawn text ends.
            EXPECT_EQ(end, 1000 + width);
            // Nothing is too small to be drawn at all: height 1 at the least.
            if (c.room >= 20) {
                EXPECT_LE(end, 1000 + c.room);
            }
        }
    }
}

TEST_F(TextTest, PlacedTextsStartWhereTheyAreAnchored)
{
    struct Case {
        const char* text;
        int x, y;
        bool centred;
    } cases[] = {
        {"Record summary", 1000, 500, true},
        {"M", 1000, 500, true},
        {"Channel: 1 Vertical", 20, 3, false},
        {"-12.5", 300, 2800, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SvgRecord svg;
        m_TxtHeight = 50;
        if (c.centred)
            kit.CenterText(c.text, c.x, c.y, svg.dc());
        else
            kit.PutText(c.text, c.x, c.y, svg.dc());
        const auto texts = svg.Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.text);
        SvgRecord measure;
        kit.SetText(measure.dc());
        const TextBox box = BoxOf(measure.dc(), texts[0]);
        if (c.centred) {
            // Centred texts put the middle of their box on the point, using integer halves of the
            // width and height.
            EXPECT_EQ(box.left, c.x - box.width / 2);
            EXPECT_EQ(box.top, c.y - box.height / 2);
        } else {
            EXPECT_EQ(box.left, c.x);
            EXPECT_EQ(box.top, c.y);
        }
    }
}

TEST_F(TextTest, VerticalTextRunsUpFromItsPointCentredAcrossIt)
{
    SvgRecord svg;
    m_TxtHeight = 40;
    kit.PutVertText("Velocity", 350, 910, svg.dc());
    const auto texts = svg.Texts();
    ASSERT_EQ(texts.size(), 1u);
    // The SVG record writes the quarter turn as a rotate(-90.00...) transform.
    EXPECT_NE(texts[0].attr.at("transform").find("rotate(-90.00"), std::string::npos);

    SvgRecord measure;
    kit.SetText(measure.dc());
    wxCoord w = 0, h = 0, descent = 0;
    measure.dc().GetTextExtent("Velocity", &w, &h, &descent);
    // Turned a quarter left, the baseline sits one ascent right of the
    // band's left edge x - h/2, and the text starts at y.
    EXPECT_EQ(static_cast<int>(texts[0].Num("x")), 350 - h / 2 + (h - descent));
    EXPECT_EQ(static_cast<int>(texts[0].Num("y")), 910);
}

TEST_F(TextTest, VerticalTextInkStandsAboveItsPoint)
{
    wxBitmap bitmap(300, 600, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    m_TxtHeight = 40;
    kit.PutVertText("HHHHHH", 150, 500, dc);
    // wxWidgets expects a bitmap to be out of any memory DC before its pixels are read.
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    int minX = 300, maxX = -1, minY = 600, maxY = -1;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 300; ++x)
            if (image.GetRed(x, y) < 128) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0) << "nothing drawn";
    // The ink ends at or above the point at 500, and within 20 pixels of it.
    EXPECT_LE(maxY, 500);
    EXPECT_GT(maxY, 480);
    EXPECT_LT(minY, 400);   // reads upwards, taller than wide
    // The ink is centred across x = 150, to within 10 pixels.
    EXPECT_NEAR((minX + maxX) / 2.0, 150.0, 10.0);
}

TEST_F(TextTest, RectangleSpansItsTwoCornersWithTheCurrentBrush)
{
    SvgRecord svg;
    svg.dc().SetBrush(wxBrush(wxColour(1, 2, 3)));
    // The corners (300, 100) and (2000, 2900) give a width of 1700 and a height of 2800; the fill
    // is the brush set above, written as #010203.
    kit.Rectangle(300, 100, 2000, 2900, svg.dc());
    const auto rects = svg.OfKind("rect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].Num("x"), 300);
    EXPECT_EQ(rects[0].Num("y"), 100);
    EXPECT_EQ(rects[0].Num("width"), 1700);
    EXPECT_EQ(rects[0].Num("height"), 2800);
    EXPECT_EQ(rects[0].Pen("fill"), "#010203");
}

}  // namespace
