// The compiled-in pictures of the sheets and the empty canvas.
#include "tests/charts/kit_fixture.h"

#include "resources/edition_logos.h"
#include "resources/pictures.h"

#include <wx/image.h>

namespace {

// Adds nothing to KitTest; the tests below work on its fixture state, such as the m_Logo and
// m_LogoP arrays.
class PicturesTest : public KitTest {};

// Holds a bitmap's pixel size as one value, so EXPECT_EQ can compare sizes through the operator==
// below and print a mismatch through the operator<<.
struct Size {
    int width, height;
};

Size SizeOf(const wxBitmap& bitmap)
{
    return {bitmap.GetWidth(), bitmap.GetHeight()};
}

bool operator==(const Size& a, const Size& b)
{
    return a.width == b.width && a.height == b.height;
}

std::ostream& operator<<(std::ostream& out, const Size& s)
{
    return out << s.width << " x " << s.height;
}

// Share of the picture's pixels that are see-through.
double TransparentShare(const char* const* xpm)
{
    const wxImage image = wxBitmap(xpm).ConvertToImage();
    int clear = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            clear += image.IsTransparent(x, y) ? 1 : 0;
    // The result runs from 0.0, when every pixel is opaque, to 1.0, when every pixel is
    // see-through.
    return double(clear) / (image.GetWidth() * image.GetHeight());
}

TEST_F(PicturesTest, EditionLogosGoToTheirEditionAndDevice)
{
    // Both arrays are emptied first, so the IsOk checks prove that LoadEditionLogos filled them
    // and not an earlier test.
    for (int i = 0; i < kLogoCount; ++i)
        m_Logo[i] = m_LogoP[i] = wxNullBitmap;
    LoadEditionLogos();
    // Screen and printer sizes differ only for EDITION_CALVENOR, 239 against 240 wide, so that
    // case also shows that the two arrays get different pictures.
    struct Case {
        Edition edition;
        Size screen, printer;
    } cases[] = {
        {EDITION_TREMOLINK, {240, 63}, {240, 63}},
        {EDITION_PYRANDEL, {190, 76}, {190, 76}},
        {EDITION_CALVENOR, {239, 54}, {240, 54}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "edition " << c.edition);
        ASSERT_TRUE(m_Logo[c.edition].IsOk());
        ASSERT_TRUE(m_LogoP[c.edition].IsOk());
        EXPECT_EQ(SizeOf(m_Logo[c.edition]), c.screen);
        EXPECT_EQ(SizeOf(m_LogoP[c.edition]), c.printer);
    }
}

TEST_F(PicturesTest, PicturesWithABackgroundAreTheOnesNamedSo)
{
    // "Fondo" pictures carry a background; the others let the page show.
    struct Case {
        const char* name;
        const char* const* xpm;
        bool background;
    } cases[] = {
        {"Logo", Logo_xpm, false},
        {"LogoFondo", LogoFondo_xpm, true},
        {"LogoPRDFondo", LogoPRDFondo_xpm, true},
        {"LogoPRD", LogoPRD_xpm, false},
        {"LogoCalvenor", LogoCalvenor_xpm, false},
        {"LogoCalvenorFondo", LogoCalvenorFondo_xpm, true},
    };
    for (const Case& c : cases) {
        const double clear = TransparentShare(c.xpm);
        // A background picture must be fully opaque and any other more than 30% see-through; every
        // picture must stay under 95% so that it still draws something.
        if (c.background)
            EXPECT_EQ(clear, 0.0) << c.name;
        else
            EXPECT_GT(clear, 0.3) << c.name;
        EXPECT_LT(clear, 0.95) << c.name << " shows nothing";
    }
}

TEST_F(PicturesTest, CanvasPictureAndBlankCompanyPicture)
{
    const wxBitmap mouse(MouseIndicator_xpm);
    EXPECT_EQ(SizeOf(mouse), (Size{198, 135}));
    EXPECT_GT(TransparentShare(MouseIndicator_xpm), 0.3);
    EXPECT_LT(TransparentShare(MouseIndicator_xpm), 0.95);

    const wxBitmap blank(BmpNull_xpm);
    EXPECT_EQ(SizeOf(blank), (Size{22, 22}));
    // The blank picture has no visible pixel at all, so its share is exactly 1.0.
    EXPECT_EQ(TransparentShare(BmpNull_xpm), 1.0);
}

}  // namespace
