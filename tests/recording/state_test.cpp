// The shapes and start values of the shared state that every subsystem relies on.
#include "state/globals.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

namespace {

// Deduces the real row and column counts of a two-dimensional array from its type and compares
// them with the expected ones. A pointer or a one-dimensional array does not match the parameter
// and fails to compile.
template <typename T, std::size_t Rows, std::size_t Cols>
constexpr bool IsTable(const T (&)[Rows][Cols], std::size_t rows, std::size_t cols)
{
    return Rows == rows && Cols == cols;
}

TEST(SharedState, SampleStoresHaveRowsOfSevenChannels)
{
    // Exact types, not only sizes: a change of element type or of either dimension stops this test
    // from building. The large stores have 65536 rows of seven floats, the smaller ones 1024 or
    // 512 rows, and the two transform buffers are flat.
    static_assert(std::is_same_v<decltype(m_Trans), float[65536][7]>);
    static_assert(std::is_same_v<decltype(m_Math1), float[65536][7]>);
    static_assert(std::is_same_v<decltype(m_KBTi), float[1024][7]>);
    static_assert(std::is_same_v<decltype(m_KBTiAll), float[1024][7]>);
    static_assert(std::is_same_v<decltype(m_FFT_Real), float[65536]>);
    static_assert(std::is_same_v<decltype(m_FFT_Imag), float[65536]>);
    static_assert(std::is_same_v<decltype(m_FFTFqSp), float[512][7]>);
    static_assert(std::is_same_v<decltype(m_FFTEnSp), float[512][7]>);
    // [sample][channel]: consecutive channels of one sample are adjacent.
    EXPECT_EQ(&m_Trans[1][0] - &m_Trans[0][0], 7);
    EXPECT_TRUE(IsTable(m_Math1, 65536, 7));
}

// The numbers as the program finds them, taken while the test binary starts,
// before any test can write them.
struct StartValues {
    int numCh = m_SISNumCh;
    // One value for three flags: false only when none of the three is set.
    bool anyKind = m_SISIsKBfLong || m_SISIsMonitor || m_SISIsKBfShort;
    float scale = m_Scale;
    int view = m_CtrlCanvas;
    const void* mainFrame = m_MainFrame;
    const void* services = m_app;
    const void* currentCanvas = canvas;
    const void* printData = g_printData;
};
// Copied once; the test below reads only these copies, so writes other tests make to the live
// globals cannot change what it sees.
const StartValues kAtStart;

TEST(SharedState, EverythingStartsEmptyBeforeStartUp)
{
    EXPECT_EQ(kAtStart.numCh, 0);
    EXPECT_FALSE(kAtStart.anyKind);
    EXPECT_EQ(kAtStart.scale, 0.0f);
    // Compared with the named VIEW_NONE rather than a number, so the check holds whatever value
    // that constant has.
    EXPECT_EQ(kAtStart.view, VIEW_NONE);
    EXPECT_EQ(kAtStart.mainFrame, nullptr);
    EXPECT_EQ(kAtStart.services, nullptr);
    EXPECT_EQ(kAtStart.currentCanvas, nullptr);
    EXPECT_EQ(kAtStart.printData, nullptr);
    // No headless test builds a main window or a browser selection.
    EXPECT_TRUE(m_PanelInfoLine1.IsEmpty());
    EXPECT_TRUE(m_PanelInfoLine2.IsEmpty());
    EXPECT_TRUE(m_ASt_Name.IsEmpty());
    // A default-constructed wxBitmap is not OK, so this confirms that no company picture has been
    // loaded into the live object.
    EXPECT_FALSE(m_Conf_CompanyBmp.IsOk());
}

TEST(SharedState, EditionFollowsSerialNumberRanges)
{
    struct Case {
        int serial;
        Edition edition;
    };
    // Serials 2800 to 2999 give one edition and 5000 and above another. Everything else gives the
    // same edition as 0, including negatives and the block from 3000 to 4999. Each boundary is
    // tested on both sides.
    const Case cases[] = {
        {0, EDITION_TREMOLINK},    {-5, EDITION_TREMOLINK},  {2799, EDITION_TREMOLINK},
        {2800, EDITION_CALVENOR},  {2999, EDITION_CALVENOR}, {3000, EDITION_TREMOLINK},
        {4999, EDITION_TREMOLINK}, {5000, EDITION_PYRANDEL}, {2147483647, EDITION_PYRANDEL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditionOfSerial(c.serial), c.edition) << c.serial;
}

TEST(SharedState, VelocityChannelsAreTheGeophones)
{
    // Only 1, 2, 101 and 102 count. The false list covers 0, a negative, 3 to 7, and codes near
    // the true ones such as 50 and 107.
    for (int code : {1, 2, 101, 102})
        EXPECT_TRUE(IsVelocityTransducer(code)) << code;
    for (int code : {0, 3, 4, 5, 6, 7, 50, 107, -1})
        EXPECT_FALSE(IsVelocityTransducer(code)) << code;
}

TEST(SharedState, WeightingCriteriaAreDinAnnexEAndFrench)
{
    // Sweeps -1 to 12, so any code that joins or leaves the set {3, 4, 5, 9} fails and is printed.
    for (int c = -1; c <= 12; ++c)
        EXPECT_EQ(IsWeightingCriterion(c), c == 3 || c == 4 || c == 5 || c == 9) << c;
}

}  // namespace

// Shapes the compiler checks: per-channel arrays of seven entries, scalars of
// their stored width, and the print table of 5000 two-int pages.
static_assert(std::is_same_v<decltype(m_SISTransType), int[7]>);
// Per-channel settings have seven entries, one for each column of the sample stores.
static_assert(std::is_same_v<decltype(m_SISTransAxis), int[7]>);
static_assert(std::is_same_v<decltype(m_SISNumDecimals), int[7]>);
static_assert(std::is_same_v<decltype(m_SISOverRange), bool[7]>);
static_assert(std::is_same_v<decltype(m_SISPeak), float[7]>);
static_assert(std::is_same_v<decltype(m_SISFreqFFT75), int[7]>);
static_assert(std::is_same_v<decltype(m_MATHPeak), float[7]>);
static_assert(std::is_same_v<decltype(m_IsChShow), bool[7]>);
static_assert(std::is_same_v<decltype(m_SISKBfTm), float[3]>);
static_assert(std::is_same_v<decltype(m_Conf_Colors), wxColour[6]>);
static_assert(std::is_same_v<decltype(m_IP), int[4]>);
static_assert(std::is_same_v<decltype(m_Logo), wxBitmap[3]>);
static_assert(std::is_same_v<decltype(m_Ley_Calc), bool[3]>);
// The width assertions around here rely on these sizes; on a platform where they differ, the build
// stops at this line.
static_assert(sizeof(int) == 4 && sizeof(float) == 4 && sizeof(bool) == 1);
static_assert(std::is_same_v<decltype(m_SISVref), float>);
static_assert(std::is_same_v<decltype(m_Scale), float>);
static_assert(std::is_same_v<decltype(m_PosCursor), float>);
static_assert(std::is_same_v<decltype(m_PosCursorMark1), float>);
static_assert(std::is_same_v<decltype(m_ShowStart), int>);
// The panel button mask is a signed 64-bit integer, so 64 bits are available to it.
static_assert(std::is_same_v<PanelButtonsMask, std::int64_t>);
static_assert(std::is_same_v<decltype(m_PrinterPageCanvas), PrintPageEntry[5000]>);
// Each of the 5000 print-page entries must be exactly two ints, with no padding and no further
// members.
static_assert(sizeof(PrintPageEntry) == 2 * sizeof(int));

