// The frequency analysis view drawn into a bitmap: where the window band
// lies on the trace panel, and the read-outs of the spectrum.
#include "tests/charts/kit_fixture.h"

#include "state/globals.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 600;
constexpr int kTracePanel = 800;   // 80 % of the width
constexpr int kRecordRows = 10000;  // 10 s at 1000 samples per second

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
        {0, kRecordRows, 0, 800}, // the whole record: the whole panel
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

TEST_F(FrequencyView, ChannelLabelsStayInsideTheSpectrumPanel)
{
    m_SISNumCh = 3;
    m_Conf_LinFreqAxis = true;
    for (int r = 0; r < kRecordRows; ++r)
        m_Trans[r][2] = static_cast<float>(3.0 * std::sin(2.0 * M_PI * 25.0 * r / 1000.0));
    // No window band: the vector record takes no inverting raster operation.
    m_StartFFT = 0;
    m_FFTWindow = 0;
    // Canvases as high for their width as the program's beside its panels:
    // the labels grow with the height, the panel with the width.
    for (int height : {750, 900}) {
        for (int language = 0; language < LANG_COUNT; ++language) {
            Languages().ChangeLanguage(language);
            const std::string channel = Languages().GetString(21).utf8_string();
            const std::string context = std::to_string(height) + " language " + std::to_string(language);
            SvgRecord svg(kWidth, height);
            kit.ShowAnalisysFFT(svg.dc());
            int labels = 0;
            for (const SvgItem& text : svg.Texts()) {
                if (text.text.rfind(channel, 0) != 0)
                    continue;
                ++labels;
                const double left = text.Num("x");
                const double right = left + text.Num("textLength");
                EXPECT_EQ(left, kTracePanel + 20) << context << ": " << text.text;
                EXPECT_LE(right, kWidth) << context << ": " << text.text;
                // Shrunk, the label stays at the top of its own band.
                EXPECT_GE(text.Num("y"), (labels - 1) * height / 3) << context << ": " << text.text;
                EXPECT_LT(text.Num("y"), (labels - 1) * height / 3 + height / 12)
                    << context << ": " << text.text;
            }
            EXPECT_EQ(labels, 3) << context;
        }
    }
    Languages().ChangeLanguage(LANG_ENGLISH);
}

TEST_F(FrequencyView, ChannelLabelsShareTheSizeAtWhichEveryOneFits)
{
    // Seven channels on the three axes and an air-wave channel last, as the
    // spectrum of a 1280-pixel window shows them: the page width across and
    // the canvas's height in page units.
    m_SISNumCh = kMaxChannels;
    m_Conf_LinFreqAxis = true;
    const int axes[kMaxChannels] = {AXIS_VERTICAL, AXIS_LONGITUDINAL, AXIS_TRANSVERSE, AXIS_VERTICAL,
                                    AXIS_LONGITUDINAL, AXIS_TRANSVERSE, AXIS_AIR_WAVE};
    for (int c = 0; c < kMaxChannels; ++c)
        m_SISTransAxis[c] = axes[c];
    for (int r = 0; r < kRecordRows; ++r)
        for (int c = 2; c < kMaxChannels; ++c)
            m_Trans[r][c] = 0.0f;
    m_StartFFT = 0;
    m_FFTWindow = 0;
    const int pageWidth = 2100;
    const int traceWidth = pageWidth * 80 / 100;
    const int right = pageWidth - 20;   // the labels keep off the panel's right edge
    struct Drawn {
        std::vector<SvgItem> labels;
        std::set<std::string> sizes;
    };
    auto draw = [this](int width, int height) {
        const std::string channel = Languages().GetString(21).utf8_string();
        SvgRecord svg(width, height);
        kit.ShowAnalisysFFT(svg.dc());
        Drawn drawn;
        for (const SvgItem& text : svg.Texts()) {
            if (text.text.rfind(channel, 0) != 0)
                continue;
            drawn.labels.push_back(text);
            drawn.sizes.insert(text.Font("font-size"));
        }
        return drawn;
    };
    for (int height : {1598, 1692}) {
        for (int language = 0; language < LANG_COUNT; ++language) {
            Languages().ChangeLanguage(language);
            const std::string context = std::to_string(height) + " language " + std::to_string(language);
            const Drawn drawn = draw(pageWidth, height);
            ASSERT_EQ(drawn.labels.size(), 7u) << context;
            EXPECT_EQ(drawn.sizes.size(), 1u) << context;
            double widest = 0;
            for (const SvgItem& label : drawn.labels) {
                const double end = label.Num("x") + label.Num("textLength");
                EXPECT_LE(end, right) << context << ": " << label.text;
                widest = std::max(widest, end);
            }
            // Shrunk only as far as the widest needs: a panel ten times as
            // wide gives them their full size.
            const Drawn full = draw(10 * pageWidth, height);
            ASSERT_EQ(full.sizes.size(), 1u) << context;
            if (*full.sizes.begin() != *drawn.sizes.begin()) {
                EXPECT_GT(widest - (traceWidth + 20), 0.85 * (right - (traceWidth + 20))) << context;
            }
        }
    }
    Languages().ChangeLanguage(LANG_ENGLISH);
}
