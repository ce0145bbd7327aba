// The analysis panel's data box: shown window, marks and their distance.
#include "catalogue/languages.h"
#include "recording/functions.h"
#include "state/globals.h"
#include "tests/recording/comma_decimal_locale.h"
#include "tests/recording/saved_globals.h"
#include "tests/support/main_window_double.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Fixture for SetAnalisysStrings: it keeps the view, window, mark and text globals and m_app, then
// points m_app at a window double that records each call made on it.
class AnalysisTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept before anything is changed, so saved_ holds the values from before the test.
        saved_.KeepAll(m_CtrlCanvas, m_ShowStart, m_ShowEnd, m_PosCursorMark1, m_PosCursorMark2,
                       m_Txt_Data1, m_Txt_Data2, m_Txt_Data3, m_Txt_Data4, m_app);
        // English, because the expected lines are built from catalogue texts and one test quotes
        // them literally.
        Languages().ChangeLanguage(LANG_ENGLISH);
        m_app = &window_;
    }

    // Sets the view, the shown window in ms and both marks, then builds the four lines with a
    // fresh Functions; in the cases below a mark of -1 leaves its cursor line empty.
    void Show(int view, int start, int end, float mark1, float mark2)
    {
        m_CtrlCanvas = view;
        m_ShowStart = start;
        m_ShowEnd = end;
        m_PosCursorMark1 = mark1;
        m_PosCursorMark2 = mark2;
        Functions().SetAnalisysStrings();
    }

    // Catalogue label followed by the formatted value.
    static wxString Line(int labelId, const char* utf8Value)
    {
        // No separator is added: each expected value begins with its own space.
        return Languages().GetString(labelId) + wxString::FromUTF8(utf8Value);
    }

    // Each build for a time view must make exactly one window call, Enable_Panel_Analisys_Buttons
    // with this mask and false; the list is cleared so the next case starts from none.
    void ExpectShownOnce()
    {
        ASSERT_EQ(window_.calls.size(), 1u);
        EXPECT_EQ(window_.calls[0].name, "Enable_Panel_Analisys_Buttons");
        EXPECT_EQ(window_.calls[0].mask, 0x7C000000);
        EXPECT_FALSE(window_.calls[0].flag);
        window_.calls.clear();
    }

    MainWindowDouble window_;
    SavedGlobals saved_;
};

TEST_F(AnalysisTextsTest, LinesOfTheTimeViews)
{
    struct Case {
        int view, start, end;
        float mark1, mark2;
        const char* line1;   // values after the labels 181 to 184; nullptr: empty line
        const char* line2;
        const char* line3;
        const char* line4;
    };
    // The per-division value is a tenth of the window: (2000 - 0) / 10 gives 200.0 and (9005 -
    // 1000) / 10 gives 800.5. In the monitor view the marks 1999 and 7000.5 show as 1 s and 7 s,
    // yet their distance of 5001.5 ms shows as 5 s, not 7 - 1.
    const Case cases[] = {
        {300, 0, 2000, -1, -1, " 0 ms", " 2000 ms  (200.0 ms/div)", nullptr, nullptr},
        // Cursor 1 always labels the earlier mark.
        {300, 0, 2000, 500, 250, " 0 ms", " 2000 ms  (200.0 ms/div)", " 250.0 ms",
         " 500.0 ms (\xCE\x94t = 250.0 ms)"},
        {300, 0, 2000, 250, 500, " 0 ms", " 2000 ms  (200.0 ms/div)", " 250.0 ms",
         " 500.0 ms (\xCE\x94t = 250.0 ms)"},
        {300, 0, 2000, -1, 750, " 0 ms", " 2000 ms  (200.0 ms/div)", nullptr, " 750.0 ms"},
        {300, 0, 2000, 1250.5f, -1, " 0 ms", " 2000 ms  (200.0 ms/div)", " 1250.5 ms", nullptr},
        {300, 0, 2000, 300, 300, " 0 ms", " 2000 ms  (200.0 ms/div)", " 300.0 ms",
         " 300.0 ms (\xCE\x94t = 0.0 ms)"},
        {300, 120, 121, 0, 0.5f, " 120 ms", " 121 ms  (0.1 ms/div)", " 0.0 ms",
         " 0.5 ms (\xCE\x94t = 0.5 ms)"},
        {170, 1000, 9005, 1500.25f, 8000.75f, " 1000 ms", " 9005 ms  (800.5 ms/div)", " 1500.2 ms",
         " 8000.8 ms (\xCE\x94t = 6500.5 ms)"},
        // The monitor view counts whole seconds, truncated.
        {180, 0, 3600000, 1999, -1, " 0 s", " 3600 s  (360 s/div)", " 1 s", nullptr},
        {180, 5999, 65999, 7000.5f, 1999, " 5 s", " 65 s  (6 s/div)", " 1 s",
         " 7 s (\xCE\x94t = 5 s)"},
        {180, 0, 9999, -1, -1, " 0 s", " 9 s  (0 s/div)", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.view << " " << c.start << "-" << c.end << " marks "
                                          << c.mark1 << ", " << c.mark2);
        Show(c.view, c.start, c.end, c.mark1, c.mark2);
        EXPECT_EQ(m_Txt_Data1, Line(181, c.line1));
        EXPECT_EQ(m_Txt_Data2, Line(182, c.line2));
        // A null expectation means an empty string, not a bare label.
        EXPECT_EQ(m_Txt_Data3, c.line3 ? Line(183, c.line3) : wxString());
        EXPECT_EQ(m_Txt_Data4, c.line4 ? Line(184, c.line4) : wxString());
        ExpectShownOnce();
    }
}

TEST_F(AnalysisTextsTest, QuotedEnglishLines)
{
    Show(300, 0, 2000, 500, 250);
    EXPECT_EQ(m_Txt_Data1, "Start: 0 ms");
    EXPECT_EQ(m_Txt_Data2, "End: 2000 ms  (200.0 ms/div)");
    EXPECT_EQ(m_Txt_Data3, "Cursor 1: 250.0 ms");
    EXPECT_EQ(m_Txt_Data4, wxString::FromUTF8("Cursor 2: 500.0 ms (\xCE\x94t = 250.0 ms)"));
}

TEST_F(AnalysisTextsTest, OtherViewsLeaveTheLinesAndTheWindowAlone)
{
    const std::initializer_list<int> views = {
        VIEW_NONE,           VIEW_BROWSER,           VIEW_RECORD_START,     VIEW_GRAPHIC_SUMMARY,
        VIEW_CRITERIA_CHART, VIEW_FREQUENCY_ANALYSIS, VIEW_BROWSER_WAVEFORM, VIEW_ATTENUATION_LAW, -1};
    for (int view : views) {
        // Preset texts reveal any write; joining all four lets one check cover them.
        m_Txt_Data1 = "a";
        m_Txt_Data2 = "b";
        m_Txt_Data3 = "c";
        m_Txt_Data4 = "d";
        Show(view, 0, 2000, 100, 200);
        EXPECT_EQ(m_Txt_Data1 + m_Txt_Data2 + m_Txt_Data3 + m_Txt_Data4, "abcd") << view;
        EXPECT_TRUE(window_.calls.empty()) << view;
    }
}

TEST_F(AnalysisTextsTest, LinesAreBuiltEvenWithoutAMainWindow)
{
    // With no main window the lines must still be built, so the test passes only if the window
    // call is skipped rather than made through a null pointer.
    m_app = nullptr;
    Show(300, 0, 2000, -1, -1);
    EXPECT_EQ(m_Txt_Data1, Line(181, " 0 ms"));
}

TEST_F(AnalysisTextsTest, DecimalPointUnderACommaLocale)
{
    // The expected texts keep a decimal point even under a comma locale: 2005 / 10 gives 200.5 and
    // 500 - 250.5 gives 249.5.
    CommaDecimalLocale comma;
    Show(300, 0, 2005, 250.5f, 500);
    EXPECT_EQ(m_Txt_Data2, Line(182, " 2005 ms  (200.5 ms/div)"));
    EXPECT_EQ(m_Txt_Data3, Line(183, " 250.5 ms"));
    EXPECT_EQ(m_Txt_Data4, Line(184, " 500.0 ms (\xCE\x94t = 249.5 ms)"));
    // The checks run first, so a failure is still reported; a pass only turns into a skip when the
    // C library could not be switched to a comma.
    if (!comma.CLibraryUsesComma())
        GTEST_SKIP() << "no locale with a decimal comma could be set up for the C library";
}

}  // namespace
