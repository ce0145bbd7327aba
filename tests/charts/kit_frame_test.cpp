// The frame of every printable sheet.
#include "tests/charts/kit_fixture.h"

#include "catalogue/languages.h"
#include "resources/edition_logos.h"

#include <wx/dcmemory.h>

#include <algorithm>

namespace {

class FrameTest : public KitTest {
protected:
    void SetUp() override
    {
        // KitTest::SetUp has to run first: it keeps the serial, company lines, company picture and
        // logos before they are overwritten here, and it sets the known font, colours and language
        // the checks below compare against.
        KitTest::SetUp();
        // The edition logos go into m_Logo and m_LogoP; the tests that expect two images (logo
        // plus company picture) rely on this load.
        LoadEditionLogos();
        m_SISSerialNum = 1234;
        m_Conf_Company1 = "Quarry Works";
        m_Conf_Company2 = "North Pit";
        m_Conf_CompanyBmp = CompanyPicture();
    }

    // A plain 150 by 120 blue picture: its size is what the company-cell test reads back, and its
    // blue is what the pixel test samples inside the cell.
    static wxBitmap CompanyPicture()
    {
        wxBitmap picture(150, 120, 24);
        {
            // The memory DC lives in its own block so it lets go of the bitmap before the bitmap
            // is returned; a bitmap still selected into a wxMemoryDC should not be used elsewhere.
            wxMemoryDC dc(picture);
            dc.SetBackground(*wxBLUE_BRUSH);
            dc.Clear();
        }
        return picture;
    }
};

// SvgLine's == compares only the end points, so expected lines can carry a width of 0 and an empty
// colour, and this finds a segment whatever its pen.
bool Has(const std::vector<SvgLine>& lines, const SvgLine& wanted)
{
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

TEST_F(FrameTest, DrawsPageBorderAndTitleBlockLines)
{
    SvgRecord svg;
    kit.DrawTremolinkFrame("Product", "Record summary", svg.dc());

    // The two rectangles come in drawing order: the page first, then the border over it.
    const auto rects = svg.OfKind("rect");
    ASSERT_EQ(rects.size(), 2u);
    // The page, filled under an invisible pen.
    EXPECT_EQ(rects[0].Num("x"), 0);
    EXPECT_EQ(rects[0].Num("y"), 0);
    EXPECT_EQ(rects[0].Num("width"), 2100);
    EXPECT_EQ(rects[0].Num("height"), 2970);
    // The SVG record writes a transparent pen as a stroke opacity of "0.0"; Lines() skips such
    // paths for the same reason.
    EXPECT_EQ(rects[0].Pen("stroke-opacity"), "0.0");
    // The border, 8 wide, black.
    EXPECT_EQ(rects[1].Num("x"), 300);
    EXPECT_EQ(rects[1].Num("y"), 100);
    EXPECT_EQ(rects[1].Num("width"), 1700);
    EXPECT_EQ(rects[1].Num("height"), 2800);
    EXPECT_EQ(rects[1].Pen("stroke-width"), "8");
    EXPECT_EQ(rects[1].Pen("stroke"), "#000000");

    // The border spans x 300 to 2000 and y 100 to 2900; the three title-block lines close a strip
    // 150 high under its top edge and cut it at x 600 and 1500 into the logo, title and company
    // cells.
    const auto lines = svg.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(Has(lines, {300, 250, 2000, 250, 0, ""}));
    EXPECT_TRUE(Has(lines, {600, 100, 600, 250, 0, ""}));
    EXPECT_TRUE(Has(lines, {1500, 100, 1500, 250, 0, ""}));
    // Width and colour are checked here because the Has lookup above ignores them.
    for (const SvgLine& line : lines) {
        EXPECT_EQ(line.width, 8) << line;
        EXPECT_EQ(line.colour, "#000000") << line;
    }
}

TEST_F(FrameTest, PageTakesTheBackgroundOnScreenAndWhiteOnPaper)
{
    for (bool printer : {false, true}) {
        SCOPED_TRACE(printer ? "printer" : "screen");
        // m_CrtlPrinter is the only input changed between the two passes, so any difference in
        // fill comes from it.
        m_CrtlPrinter = printer;
        SvgRecord svg;
        kit.DrawTremolinkFrame("Product", "Sheet", svg.dc());
        const auto rects = svg.OfKind("rect");
        ASSERT_FALSE(rects.empty());
        const std::string page = printer ? "#FFFFFF" : Hex(m_Conf_Colors[COLOUR_BACKGROUND]);
        EXPECT_EQ(rects[0].Pen("fill"), page);
        // The border keeps the page brush, so the inside matches the page.
        EXPECT_EQ(rects[1].Pen("fill"), page);
    }
}

TEST_F(FrameTest, ScreenPixelsInsideAndOutsideTheBorderAreTheBackground)
{
    // At a user scale of 0.25 the 2100 by 2970 page maps onto 525 by 742.5 pixels, so this bitmap
    // holds the whole page.
    wxBitmap bitmap(525, 743, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetUserScale(0.25, 0.25);
        // The block ends the DC before ConvertToImage, so the drawing is in the bitmap when it is
        // read.
        kit.DrawTremolinkFrame("Product", "Sheet", dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    const wxColour background = m_Conf_Colors[COLOUR_BACKGROUND];
    // In page units these are (80, 80) above and left of the border, (1000, 1600) inside it below
    // the title block, and (2040, 2920) right of and below it.
    for (const wxPoint& p : {wxPoint(20, 20), wxPoint(250, 400), wxPoint(510, 730)}) {
        EXPECT_EQ(image.GetRed(p.x, p.y), background.Red()) << p.x << "," << p.y;
        EXPECT_EQ(image.GetGreen(p.x, p.y), background.Green()) << p.x << "," << p.y;
        EXPECT_EQ(image.GetBlue(p.x, p.y), background.Blue()) << p.x << "," << p.y;
    }
    // The border line (x 300 page units) is black; the company picture is in its cell.
    EXPECT_LT(image.GetRed(75, 400), 60);
    // Pixel (475, 44) is page (1900, 176), inside the picture that fills x 1840 to 1990 and y 115
    // to 235, so it reads the blue brush as (0, 0, 255).
    EXPECT_EQ(image.GetBlue(475, 44), 255);
    EXPECT_EQ(image.GetRed(475, 44), 0);
}

TEST_F(FrameTest, LogoFollowsTheEditionOfTheSerialAndTheDevice)
{
    // Every expected rectangle is centred in the logo cell: for example 330 + 240 / 2 = 450 and
    // 144 + 63 / 2 = 175.5, against the cell's middle (450, 175); serials 2799 and 3000 sit just
    // outside the range whose ends 2800 and 2999 pick the other picture.
    struct Case {
        int serial;
        bool printer;
        int left, top, width, height;
    } cases[] = {
        {5000, false, 355, 137, 190, 76},    // Pyrandel
        {5000, true, 355, 137, 190, 76},
        {2800, false, 331, 148, 239, 54},    // Calvenor, screen picture
        {2999, true, 330, 148, 240, 54},     // Calvenor, printed picture
        {2799, false, 330, 144, 240, 63},    // the maker's own
        {3000, true, 330, 144, 240, 63},
        {-7, false, 330, 144, 240, 63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "serial " << c.serial << " printer " << c.printer);
        m_SISSerialNum = c.serial;
        m_CrtlPrinter = c.printer;
        SvgRecord svg;
        kit.DrawTremolinkFrame("Product", "Sheet", svg.dc());
        const auto images = svg.OfKind("image");
        // The logo is drawn before the company picture, so images[0] is the logo.
        ASSERT_EQ(images.size(), 2u);
        EXPECT_EQ(images[0].Num("x"), c.left);
        EXPECT_EQ(images[0].Num("y"), c.top);
        EXPECT_EQ(images[0].Num("width"), c.width);
        EXPECT_EQ(images[0].Num("height"), c.height);
    }
}

TEST_F(FrameTest, CompanyPictureSitsRightInTheCompanyCell)
{
    SvgRecord svg;
    kit.DrawTremolinkFrame("Product", "Sheet", svg.dc());
    const auto images = svg.OfKind("image");
    ASSERT_EQ(images.size(), 2u);
    // The picture's right edge, 1840 + 150 = 1990, sits 10 units inside the border at 2000, and
    // its top is 15 below the border's 100.
    EXPECT_EQ(images[1].Num("x"), 1840);
    EXPECT_EQ(images[1].Num("y"), 115);
    EXPECT_EQ(images[1].Num("width"), 150);
    EXPECT_EQ(images[1].Num("height"), 120);
}

TEST_F(FrameTest, MissingPicturesAreLeftOut)
{
    // Null bitmaps for every logo and for the company picture must be skipped without disturbing
    // the page and border rectangles.
    for (int i = 0; i < kLogoCount; ++i)
        m_Logo[i] = m_LogoP[i] = wxNullBitmap;
    m_Conf_CompanyBmp = wxNullBitmap;
    SvgRecord svg;
    kit.DrawTremolinkFrame("Product", "Sheet", svg.dc());
    EXPECT_TRUE(svg.OfKind("image").empty());
    EXPECT_EQ(svg.OfKind("rect").size(), 2u);
}

TEST_F(FrameTest, TitlesAndCompanyLinesAreCentredInTheirCells)
{
    SvgRecord svg;
    kit.DrawTremolinkFrame("Product", "Record summary", svg.dc());
    std::vector<SvgItem> texts;
    // Only texts with content are counted; the order expected is the company lines first, then the
    // two titles.
    for (const SvgItem& t : svg.Texts())
        if (!t.text.empty())
            texts.push_back(t);
    ASSERT_EQ(texts.size(), 4u);

    struct Expect {
        const char* text;
        int x, y;
        const char* style;
    } wanted[] = {
        {"Quarry Works", 1675, 150, "normal"},
        {"North Pit", 1675, 200, "normal"},
        {"Product", 1050, 145, "italic"},
        {"Record summary", 1050, 205, "italic"},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(wanted[i].text);
        EXPECT_EQ(texts[i].text, wanted[i].text);
        // All four lines are bold; only the style tells company lines (upright) from titles
        // (italic).
        EXPECT_EQ(texts[i].Font("font-weight"), "700");
        EXPECT_EQ(texts[i].Font("font-style"), wanted[i].style);
        // Centred: the text's middle is on the anchor.
        const double middle = texts[i].Num("x") + texts[i].Num("textLength") / 2;
        EXPECT_NEAR(middle, wanted[i].x, 1.0);
    }
    // The titles are larger than the company lines.
    EXPECT_GT(std::stod(texts[2].Font("font-size")), std::stod(texts[0].Font("font-size")));
}

TEST_F(FrameTest, LeavesBoldItalicHeight50AndTheThinPen)
{
    // Starting from values the frame does not use shows that the 50, bold and italic afterwards
    // come from the frame itself.
    m_TxtBold = false;
    m_TxtItalic = false;
    m_TxtHeight = 12;
    SvgRecord svg;
    kit.DrawTremolinkFrame("Product", "Sheet", svg.dc());
    EXPECT_TRUE(m_TxtBold);
    EXPECT_TRUE(m_TxtItalic);
    EXPECT_EQ(m_TxtHeight, 50);
    // dc() still reaches the live DC because Items() has not yet ended the drawing, so the pen
    // left selected can be read.
    EXPECT_EQ(svg.dc().GetPen().GetWidth(), 5);
    EXPECT_EQ(svg.dc().GetPen().GetColour(), *wxBLACK);
}

TEST_F(FrameTest, EmptyCompanyLinesShowNoText)
{
    m_Conf_Company1.clear();
    m_Conf_Company2.clear();
    SvgRecord svg;
    kit.DrawTremolinkFrame("Product", "Sheet", svg.dc());
    int visible = 0;
    for (const SvgItem& t : svg.Texts())
        visible += t.text.empty() ? 0 : 1;
    // With both company lines empty only the two titles carry text, while the logo and company
    // picture are still drawn.
    EXPECT_EQ(visible, 2);
    EXPECT_EQ(svg.OfKind("image").size(), 2u);
}

}  // namespace

namespace {

// A sheet's first and second drawing show the same frame: the company
// lines stand upright though the frame leaves italics on for the sheet.
TEST_F(FrameTest, CompanyLinesStandUprightWhateverTheDrawingBeforeLeft)
{
    m_TxtItalic = false;
    // The first call leaves m_TxtItalic on, so the second call starts from exactly the state a
    // sheet would leave behind.
    SvgRecord first;
    kit.DrawTremolinkFrame("Product", "Sheet", first.dc());
    ASSERT_TRUE(m_TxtItalic);
    SvgRecord second;
    kit.DrawTremolinkFrame("Product", "Sheet", second.dc());

    const auto before = first.Texts();
    const auto after = second.Texts();
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before[i].text);
        EXPECT_EQ(before[i].text, after[i].text);
        // Comparing the whole attribute maps catches any change of position, length or style
        // between the two calls.
        EXPECT_EQ(before[i].attr, after[i].attr);
    }
    for (const auto* texts : {&before, &after})
        for (const SvgItem& t : *texts)
            if (t.text == "Quarry Works" || t.text == "North Pit") {
                EXPECT_EQ(t.Font("font-style"), "normal") << t.text;
            }
}

// Long company lines and every sheet's titles in every language stay in
// their cells: the company lines left of the company picture.
TEST_F(FrameTest, TitlesAndCompanyLinesStayInTheirCellsInEveryLanguage)
{
    // Long lines with non-ASCII letters, given in UTF-8, to check that measured widths still fit
    // the cell.
    m_Conf_Company1 = wxString::FromUTF8("Compa\xc3\xb1\xc3\xad"
                                         "a Internacional de Voladuras Controladas");
    m_Conf_Company2 = wxString::FromUTF8("Pol\xc3\xadgono Industrial de la Sierra Norte, nave 27");
    // Catalogue string numbers passed to GetString as the sheet titles, tried in every language.
    const int titles[] = {53, 60, 190, 191, 193, 194, 195, 239, 310, 350};
    for (int language = 0; language < LANG_COUNT; ++language) {
        Languages().ChangeLanguage(language);
        for (int title : titles) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", title " << title);
            SvgRecord svg;
            kit.DrawTremolinkFrame(Languages().GetString(1), Languages().GetString(title),
                                   svg.dc());
            // The company lines, then the two titles.
            std::vector<SvgItem> texts;
            for (const SvgItem& t : svg.Texts())
                if (!t.text.empty())
                    texts.push_back(t);
            ASSERT_EQ(texts.size(), 4u);
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const bool company = i < 2;
                const double left = texts[i].Num("x");
                const double right = left + texts[i].Num("textLength");
                // Company lines must stay between the cell's left line at 1500 and the picture at
                // 1840; titles between the lines at 600 and 1500.
                EXPECT_GE(left, company ? 1500 : 600) << texts[i].text;
                EXPECT_LE(right, company ? 1840 : 1500) << texts[i].text;
            }
        }
    }
}

}  // namespace
