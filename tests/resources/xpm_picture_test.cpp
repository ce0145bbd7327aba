// Our XPM decoder against the toolkit's own (wxImage(xpm), wxBitmap(xpm),
// wxIcon(xpm)): same size, same colour for every opaque pixel, transparent
// exactly where the toolkit's picture is.
#include "resources/xpm_picture.h"

#include "tests/resources/compiled_pictures.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Compares two images pixel by pixel. A pixel matches when both images agree on transparency and,
// where the reference pixel is opaque, on red, green and blue; colour under a transparent pixel is
// ignored. An invalid image or a size difference ends the helper at the first failing ASSERT,
// while the calling test continues.
void ExpectSamePicture(const wxImage& reference, const wxImage& image)
{
    ASSERT_TRUE(reference.IsOk());
    ASSERT_TRUE(image.IsOk());
    ASSERT_EQ(image.GetWidth(), reference.GetWidth());
    ASSERT_EQ(image.GetHeight(), reference.GetHeight());
    int mismatches = 0;
    for (int y = 0; y < reference.GetHeight(); ++y) {
        for (int x = 0; x < reference.GetWidth(); ++x) {
            const bool clear = reference.IsTransparent(x, y);
            const bool same =
                clear == image.IsTransparent(x, y) &&
                (clear || (image.GetRed(x, y) == reference.GetRed(x, y) &&
                           image.GetGreen(x, y) == reference.GetGreen(x, y) &&
                           image.GetBlue(x, y) == reference.GetBlue(x, y)));
            // Only the first five mismatches are described, which keeps a badly decoded picture
            // from flooding the output. The count still includes every mismatch.
            if (!same && ++mismatches <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y
                              << (clear ? " should be transparent" : "")
                              << ": " << int(image.GetRed(x, y)) << "," << int(image.GetGreen(x, y))
                              << "," << int(image.GetBlue(x, y)) << " against "
                              << int(reference.GetRed(x, y)) << "," << int(reference.GetGreen(x, y))
                              << "," << int(reference.GetBlue(x, y));
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Reads a whole file as one string; a file that cannot be opened yields an empty string.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(CompiledPictures, TableListsEveryDeclaredPicture)
{
    std::set<std::string> declared;
    // Matches an identifier ending in _xpm followed directly by [], as in an array declaration,
    // and captures only the name.
    const std::regex declaration(R"((\w+_xpm)\[\])");
    const std::filesystem::path folder = std::filesystem::path(TREMOLINK_SOURCE_DIR) / "resources";
    // Scans only the .h files directly in the folder; directory_iterator does not descend into
    // subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".h")
            continue;
        const std::string text = ReadText(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), declaration);
             it != std::sregex_iterator(); ++it)
            declared.insert((*it)[1].str());
    }
    std::set<std::string> listed;
    for (const CompiledPicture& picture : kCompiledPictures)
        listed.insert(picture.name);
    // A floor on the count gives its own failure when the scan finds nothing or too little, for
    // example when the source folder is wrong.
    EXPECT_GT(declared.size(), 60u);
    EXPECT_EQ(listed, declared);
}

TEST(CompiledPictures, EveryPictureDecodesLikeTheToolkit)
{
    for (const CompiledPicture& picture : kCompiledPictures) {
        SCOPED_TRACE(picture.name);
        // wxImage built from the same data is the reference, and ImageFromXpm must match it pixel
        // for pixel.
        ExpectSamePicture(wxImage(picture.xpm), ImageFromXpm(picture.xpm));
    }
}

TEST(CompiledPictures, BitmapsKeepTheToolkitsMask)
{
    for (const CompiledPicture& picture : kCompiledPictures) {
        SCOPED_TRACE(picture.name);
        const wxBitmap reference(picture.xpm);
        const wxBitmap bitmap = BitmapFromXpm(picture.xpm);
        ASSERT_TRUE(bitmap.IsOk());
        // The two bitmaps must agree on whether they carry a mask, and then on every pixel after
        // conversion to images.
        EXPECT_EQ(bitmap.GetMask() != nullptr, reference.GetMask() != nullptr);
        ExpectSamePicture(reference.ConvertToImage(), bitmap.ConvertToImage());
    }
}

TEST(CompiledPictures, ProgramIconKeepsTheToolkitsMask)
{
    // Both icons are copied into bitmaps before comparing, because the pixels are read through
    // wxBitmap::ConvertToImage. The icon must also be 32 pixels wide.
    const wxIcon reference(Tremolink_xpm);
    const wxIcon icon = IconFromXpm(Tremolink_xpm);
    ASSERT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 32);
    wxBitmap referenceBitmap, bitmap;
    referenceBitmap.CopyFromIcon(reference);
    bitmap.CopyFromIcon(icon);
    ExpectSamePicture(referenceBitmap.ConvertToImage(), bitmap.ConvertToImage());
}

namespace {

// One hand-written picture. The vector holds exactly the listed rows with no terminating null, so
// reading past the declared rows would leave the array. A nullptr entry is a row that is not
// there.
struct XpmCase {
    const char* what;
    std::vector<const char*> xpm;   // exactly the lines given, nothing after
    // The test asserts this against wxImage first, so a case the toolkit judges differently fails
    // at once instead of checking the wrong outcome.
    bool valid;                     // what the toolkit makes of it
};

// A header reads width, height, colours and characters per pixel. For example, "5 3 4 2" declares
// 5 by 3 pixels, four colours and two characters per pixel, so each pixel row is ten characters.
// The toolkit accepts a row longer than declared. It refuses short rows, rows ending inside a key,
// missing rows or colours, unknown keys, a non-numeric header and zero width.
const XpmCase kXpmCases[] = {
    {"two characters a pixel, with None",
     {"5 3 4 2", "   c None", ".. c #102030", "a. c #FFFFFF", ".a c #fedcba",
      "  ..a..a  ", "a.a.a.a.a.", "  ......  "},
     true},
    {"None beside the lowest colours",
     {"5 2 5 1", "  c None", ". c #000000", "x c #000001", "o c #000002", "+ c #000003",
      " .xo+", "+ox. "},
     true},
    {"lower and upper case digits", {"3 1 2 1", "a c #a0B0c0", "b c #FfEeDd", "aba"}, true},
    {"a colour name", {"3 2 3 1", "  c None", ". c red", "x c #102030", " .x", "x. "}, true},
    {"a symbolic name before the colour", {"2 1 1 1", ". s edge c #102030", ".."}, true},
    {"a row longer than declared", {"2 1 1 1", ". c #102030", "...."}, true},
    {"three characters a pixel", {"2 1 2 3", "... c #102030", "abc c None", "...abc"}, true},
    {"a row shorter than declared", {"4 2 1 1", ". c #102030", "....", ".."}, false},
    {"a row ending inside a key", {"2 1 1 2", ".. c #102030", "..."}, false},
    {"fewer rows than declared", {"4 3 1 1", ". c #102030", "....", nullptr}, false},
    {"fewer colours than declared", {"4 1 3 1", ". c #102030", nullptr}, false},
    {"an undeclared key", {"4 1 1 1", ". c #102030", "..x."}, false},
    {"a header that is not numbers", {"4 x 1 1", ". c #102030", "...."}, false},
    {"a picture without width", {"0 1 1 1", ". c #102030", ""}, false},
};

}  // namespace

TEST(XpmDecoding, EdgeCasesAsTheToolkit)
{
    for (const XpmCase& test : kXpmCases) {
        SCOPED_TRACE(test.what);
        // wxLogNull silences the toolkit's log output until the end of this loop pass.
        wxLogNull quiet;   // the toolkit names what is wrong with the damaged ones
        const wxImage reference(test.xpm.data());
        const wxImage image = ImageFromXpm(test.xpm.data());
        ASSERT_EQ(reference.IsOk(), test.valid);
        // Valid cases must decode identically. Invalid ones must give an image that is not OK,
        // never a partial picture.
        if (test.valid)
            ExpectSamePicture(reference, image);
        else
            EXPECT_FALSE(image.IsOk());
    }
}

TEST(XpmDecoding, NoDataGivesNoPicture)
{
    // Covers a null array and an array whose header row is null; all three entry points must
    // return an object that is not OK.
    const char* const noHeader[] = {nullptr};
    EXPECT_FALSE(ImageFromXpm(nullptr).IsOk());
    EXPECT_FALSE(ImageFromXpm(noHeader).IsOk());
    EXPECT_FALSE(BitmapFromXpm(nullptr).IsOk());
    EXPECT_FALSE(IconFromXpm(noHeader).IsOk());
}

// The toolkit's decoder makes only the last "None" key transparent and
// paints the others black; every "None" pixel is transparent here.
TEST(XpmDecoding, EveryNoneKeyIsTransparent)
{
    // Keys " " and "x" both map to None and must be transparent wherever they appear. The single
    // colour pixel at x = 2 keeps #102030, that is red 0x10, green 0x20 and blue 0x30.
    const char* const xpm[] = {"4 1 3 1", "  c None", "x c None", ". c #102030", " x.x"};
    const wxImage image = ImageFromXpm(xpm);
    ASSERT_TRUE(image.IsOk());
    EXPECT_TRUE(image.IsTransparent(0, 0));
    EXPECT_TRUE(image.IsTransparent(1, 0));
    EXPECT_TRUE(image.IsTransparent(3, 0));
    ASSERT_FALSE(image.IsTransparent(2, 0));
    EXPECT_EQ(image.GetRed(2, 0), 0x10);
    EXPECT_EQ(image.GetGreen(2, 0), 0x20);
    EXPECT_EQ(image.GetBlue(2, 0), 0x30);
}
