// The pictures of the tool bar and the panel buttons, with their disabled twins.
#include "tests/app_layout/layout_probe.h"

namespace {

// ------------------------------------------------------------------ pictures

struct PictureRow {
    // Used as the trace text, so a failure names the picture.
    const char* name;
    const char* const* normal;
    const char* const* disabled;  // the twin, or null when there is none
    // Expected side in pixels; every picture is square.
    int size;
};

// Shared by both picture tests: each row gives a picture's XPM data, its disabled twin if it has
// one, and the side it must have.
const PictureRow kPictures[] = {
    {"tool_application_exit32x32", tool_application_exit32x32_xpm, nullptr, 32},
    {"document_open32x32", document_open32x32_xpm, nullptr, 32},
    {"document_close32x32", document_close32x32_xpm, nullptr, 32},
    {"Summary32x32", Summary32x32_xpm, nullptr, 32},
    {"Logger32x32", Logger32x32_xpm, nullptr, 32},
    {"print32x32", print32x32_xpm, nullptr, 32},
    {"print_preview32x32", print_preview32x32_xpm, nullptr, 32},
    {"arrow_left32x32", arrow_left32x32_xpm, nullptr, 32},
    {"arrow_right32x32", arrow_right32x32_xpm, nullptr, 32},
    {"configure32x32", configure32x32_xpm, nullptr, 32},
    {"zoom_original48x48", zoom_original48x48_xpm, zoom_original48x48_dis_xpm, 48},
    {"zoom48x48", zoom48x48_xpm, zoom48x48_dis_xpm, 48},
    {"zoom_out48x48", zoom_out48x48_xpm, zoom_out48x48_dis_xpm, 48},
    {"zoom_in48x48", zoom_in48x48_xpm, zoom_in48x48_dis_xpm, 48},
    {"go_first48x48", go_first48x48_xpm, go_first48x48_dis_xpm, 48},
    {"go_previous48x48", go_previous48x48_xpm, go_previous48x48_dis_xpm, 48},
    {"go_next48x48", go_next48x48_xpm, go_next48x48_dis_xpm, 48},
    {"go_last48x48", go_last48x48_xpm, go_last48x48_dis_xpm, 48},
    {"txt32x32", txt32x32_xpm, txt32x32_dis_xpm, 32},
    {"Wave32x32", Wave32x32_xpm, Wave32x32_dis_xpm, 32},
    {"Prevention32x32", Prevention32x32_xpm, Prevention32x32_dis_xpm, 32},
    {"Text32x32", Text32x32_xpm, Text32x32_dis_xpm, 32},
    {"FFT32x32", FFT32x32_xpm, FFT32x32_dis_xpm, 32},
    {"view_refresh", view_refresh_xpm, view_refresh_dis_xpm, 32},
    {"view_filter32x32", view_filter32x32_xpm, view_filter32x32_dis_xpm, 32},
    {"Derivada32x32", Derivada32x32_xpm, Derivada32x32_dis_xpm, 32},
    {"Integral32x32", Integral32x32_xpm, Integral32x32_dis_xpm, 32},
    {"RMS32x32", RMS32x32_xpm, RMS32x32_dis_xpm, 32},
    {"WaveCriteria32x32", WaveCriteria32x32_xpm, nullptr, 32},
    {"trash_empty48x48", trash_empty48x48_xpm, nullptr, 48},
    {"copy48x48", copy48x48_xpm, nullptr, 48},
    {"move48x48", move48x48_xpm, nullptr, 48},
    {"dialog_cancel48x48", dialog_cancel48x48_xpm, nullptr, 48},
    {"view_filter48x48", view_filter48x48_xpm, nullptr, 48},
    {"Tremolink", Tremolink_xpm, nullptr, 32},
};

// True when red, green and blue are equal, which includes black and white.
bool IsGrey(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == image.GetGreen(x, y) && image.GetGreen(x, y) == image.GetBlue(x, y);
}

// A picture without a mask has no transparent pixels here, so each of its pixels counts as drawn.
bool IsTransparent(const wxImage& image, int x, int y)
{
    return image.HasMask() ? image.IsTransparent(x, y) : false;
}

// Each picture must load at its stated size, be more than one eighth opaque, and have at least one
// opaque pixel that is not grey.
TEST(GuiFramePictures, EachPictureHasItsSizeAndSomethingDrawn)
{
    for (const PictureRow& row : kPictures) {
        SCOPED_TRACE(row.name);
        const wxImage image = wxBitmap(row.normal).ConvertToImage();
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), wxSize(row.size, row.size));
        int drawn = 0;
        bool coloured = false;
        for (int y = 0; y < row.size; ++y)
            for (int x = 0; x < row.size; ++x)
                if (!IsTransparent(image, x, y)) {
                    ++drawn;
                    coloured = coloured || !IsGrey(image, x, y);
                }
        // For 32 pixels the bound is 1024 / 8 = 128, so at least 129 pixels must be drawn; for 48
        // it is 2304 / 8 = 288.
        EXPECT_GT(drawn, row.size * row.size / 8);
        EXPECT_TRUE(coloured);
    }
}

// A twin must have exactly the normal picture's mask, pixel for pixel, and grey in every pixel it
// draws. Both kinds of difference add to one count, which must stay zero.
TEST(GuiFramePictures, DisabledTwinsAreGreyCopiesOfTheSameShape)
{
    for (const PictureRow& row : kPictures) {
        if (row.disabled == nullptr)
            continue;
        SCOPED_TRACE(row.name);
        const wxImage normal = wxBitmap(row.normal).ConvertToImage();
        const wxImage disabled = wxBitmap(row.disabled).ConvertToImage();
        // Stopping here keeps the loop from reading pixels outside a twin of another size.
        ASSERT_EQ(disabled.GetSize(), normal.GetSize());
        int mismatches = 0;
        for (int y = 0; y < row.size; ++y)
            for (int x = 0; x < row.size; ++x) {
                // A pixel clear in only one of the two pictures counts as one mismatch.
                const bool clear = IsTransparent(normal, x, y);
                mismatches += clear != IsTransparent(disabled, x, y) ? 1 : 0;
                if (!IsTransparent(disabled, x, y))
                    mismatches += IsGrey(disabled, x, y) ? 0 : 1;
            }
        EXPECT_EQ(mismatches, 0);
    }
}

// Compares colour and transparency at every pixel and returns false at the first difference, or at
// once when the sizes differ.
bool SamePixels(const wxBitmap& a, const wxBitmap& b)
{
    const wxImage ia = a.ConvertToImage();
    const wxImage ib = b.ConvertToImage();
    if (ia.GetSize() != ib.GetSize())
        return false;
    for (int y = 0; y < ia.GetHeight(); ++y)
        for (int x = 0; x < ia.GetWidth(); ++x)
            if (ia.GetRed(x, y) != ib.GetRed(x, y) || ia.GetGreen(x, y) != ib.GetGreen(x, y) ||
                ia.GetBlue(x, y) != ib.GetBlue(x, y) ||
                IsTransparent(ia, x, y) != IsTransparent(ib, x, y))
                return false;
    return true;
}

// Each button found by its id must be an auto-drawn bitmap button named "button" that shows
// exactly its picture. Its disabled picture must match the row's, or be absent when the row gives
// none.
TEST(GuiFramePictures, PanelButtonsShowTheirPicturesAndDisabledTwins)
{
    const struct {
        int id;
        const char* const* normal;
        const char* const* disabled;  // null: no disabled picture set
    } rows[] = {
        {1033, zoom_original48x48_xpm, zoom_original48x48_dis_xpm},
        {1034, zoom48x48_xpm, zoom48x48_dis_xpm},
        {1035, zoom_out48x48_xpm, zoom_out48x48_dis_xpm},
        {1036, zoom_in48x48_xpm, zoom_in48x48_dis_xpm},
        {1037, go_first48x48_xpm, go_first48x48_dis_xpm},
        {1038, go_previous48x48_xpm, go_previous48x48_dis_xpm},
        {1039, go_next48x48_xpm, go_next48x48_dis_xpm},
        {1040, go_last48x48_xpm, go_last48x48_dis_xpm},
        {1049, txt32x32_xpm, txt32x32_dis_xpm},
        {1050, Wave32x32_xpm, Wave32x32_dis_xpm},
        {1051, Prevention32x32_xpm, Prevention32x32_dis_xpm},
        {1052, Text32x32_xpm, Text32x32_dis_xpm},
        {1053, FFT32x32_xpm, FFT32x32_dis_xpm},
        {1054, view_refresh_xpm, view_refresh_dis_xpm},
        {1055, view_filter32x32_xpm, view_filter32x32_dis_xpm},
        {1056, Derivada32x32_xpm, Derivada32x32_dis_xpm},
        {1057, Integral32x32_xpm, Integral32x32_dis_xpm},
        {1058, RMS32x32_xpm, RMS32x32_dis_xpm},
        // The weighting button borrows the show-wave button's disabled picture.
        {1059, WaveCriteria32x32_xpm, Wave32x32_dis_xpm},
        {1064, trash_empty48x48_xpm, nullptr},
        {1065, copy48x48_xpm, nullptr},
        {1066, move48x48_xpm, nullptr},
        {1067, dialog_cancel48x48_xpm, nullptr},
        {1072, view_filter48x48_xpm, nullptr},
    };
    ProbePtr frame = NewProbe();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        // The cast gives null for any other kind of control, so the ASSERT stops this row instead
        // of letting it dereference a wrong type.
        wxBitmapButton* button = dynamic_cast<wxBitmapButton*>(Find(frame.get(), row.id));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->HasFlag(wxBU_AUTODRAW));
        EXPECT_EQ(button->GetName(), wxString("button"));
        EXPECT_TRUE(SamePixels(button->GetBitmapLabel(), wxBitmap(row.normal)));
        if (row.disabled != nullptr)
            EXPECT_TRUE(SamePixels(button->GetBitmapDisabled(), wxBitmap(row.disabled)));
        else
            EXPECT_FALSE(button->GetBitmapDisabled().IsOk());
    }
}

}  // namespace
