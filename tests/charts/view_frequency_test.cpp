// The frequency analysis view drawn into a bitmap: where the window band
// lies on the trace panel, and the read-outs of the spectrum.
#include "tests/charts/kit_fixture.h"

#include "recording/state/globals.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cmath>
#include <cstring>

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 600;
constexpr int kTracePanel = 800;   // 80 % of the width
constexpr int kRecordRows = 10000;       // 10 s at 1000 samples per second

class FrequencyView : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        mine_.KeepAll(m_SISTime, m_SISsps, m_StartFFT, m_FFTWindow, m_Scale, canvas, m_app,
                       m_PanelInfoLine1, m_PanelInfoLine2, m_SISPeak, m_SISNumDecimals,
                       m_SISFreqFFTPk, m_SISFreqFFT50, m_SISFreqFFT25, m_SISFreqFFT75);
        mine_.Keep(m_Trans);
        m_SISTime = 10;
        m_SISsps = 1000;
        m_SISNumCh = 2;
        m_Scale = 1.0f;
        canvas = nullptr;
        m_app = nullptr;
        m_Conf_LinFreqAxis = false;
        m_Conf_FreqRange = FFT_RANGE_256;
        m_PanelInfoLine1.assign(kMaxChannels, "-");
        m_PanelInfoLine2.assign(kMaxChannels, "-");
        for (int c = 0; c < kMaxChannels; ++c) {
            m_SISPeak[c] = 5.0f;
            m_SISNumDecimals[c] = 2;
        }
        for (int r = 0; r < kRecordRows; ++r) {
            m_Trans[r][0] = static_cast<float>(4.0 * std::sin(2.0 * M_PI * 12.0 * r / 1000.0));
            m_Trans[r][1] = static_cast<float>(4.0 * std::sin(2.0 * M_PI * 40.0 * r / 1000.0));
        }
    }

    wxImage Draw(int start, int window)
    {
        m_StartFFT = start;
        m_FFTWindow = window;
        wxBitmap bitmap(kWidth, kHeight, 24);
        {
            wxMemoryDC dc(bitmap);
            kit.ShowAnalisysFFT(dc);
        }
        return bitmap.ConvertToImage();
    }

    SavedGlobals mine_;
};

bool Inverted(const wxImage& plain, const wxImage& banded, int x, int y)
{
    return banded.GetRed(x, y) == 255 - plain.GetRed(x, y) &&
           banded.GetGreen(x, y) == 255 - plain.GetGreen(x, y) &&
           banded.GetBlue(x, y) == 255 - plain.GetBlue(x, y);
}

bool Same(const wxImage& a, const wxImage& b, int x, int y)
{
    return a.GetRed(x, y) == b.GetRed(x, y) && a.GetGreen(x, y) == b.GetGreen(x, y) &&
           a.GetBlue(x, y) == b.GetBlue(x, y);
}

}  // namespace

TEST_F(FrequencyView, TheWindowBandInvertsItsStretchOfTheTraces)
{
    // No band: a window of no length at the start.
    const wxImage plain = Draw(0, 0);
    struct Case {
        int start, window;
        int x1, x2;
    };
    const Case cases[] = {
        {2000, 4096, 160, 487},   // 6096 * 800 / 10 / 1000
        {0, kRecordRows, 0, 800},       // the whole record: the whole panel
        {5000, 1000, 400, 480},
    };
    for (const Case& c : cases) {
        const wxImage banded = Draw(c.start, c.window);
        for (int x = 0; x < kTracePanel; ++x) {
            if (std::abs(x - c.x1) <= 1 || std::abs(x - c.x2) <= 1)
                continue;   // edges may be shaded
            for (int y : {3, 100, 301, 550, kHeight - 3}) {
                const bool inside = x >= c.x1 && x < c.x2 && y >= 5 && y < kHeight - 5;
                if (inside)
                    ASSERT_TRUE(Inverted(plain, banded, x, y)) << c.start << ": " << x << "," << y;
                else
                    ASSERT_TRUE(Same(plain, banded, x, y)) << c.start << ": " << x << "," << y;
            }
        }
    }
}

TEST_F(FrequencyView, ReadOutsGiveThePeakAndHalfEnergyFrequencies)
{
    Draw(0, kRecordRows);
    EXPECT_EQ(m_PanelInfoLine1[0], "12 Hz");
    EXPECT_EQ(m_PanelInfoLine1[1], "40 Hz");
    EXPECT_EQ(m_PanelInfoLine2[0], "12 Hz");
    EXPECT_EQ(m_PanelInfoLine2[1], "40 Hz");
    EXPECT_EQ(m_PanelInfoLine1[2], "-");   // beyond the record's channels
}

TEST_F(FrequencyView, ARecordWithoutLengthDrawsNoBand)
{
    const wxImage plain = Draw(0, 0);
    m_SISTime = 0;
    const wxImage drawn = Draw(0, 0);
    for (int x = 0; x < kTracePanel; x += 7)
        EXPECT_FALSE(Inverted(plain, drawn, x, 301)) << x;
}
