// What the prevention-criteria tests share: a recording of velocity
// channels set up and put back, the chart's value mapping, and readers of
// the SVG record.
#pragma once

#include "tests/charts/kit_fixture.h"

#include "recording/functions.h"
#include "state/main_window_services.h"
#include "tests/support/main_window_double.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace criteria_test {

// The screen chart's rectangle, spanning 300 to 1800 across and 100 to 1200 down.
inline constexpr int X0 = 300, Y0 = 100, W = 1500, H = 1100;   // the screen chart
inline const double kTwoPi = 2.0 * std::acos(-1.0);

// Axis bounds: frequency in Hz and velocity in the chart's unit. The log mapping needs fmin and
// vmin above zero; the linear DIN range starts at 0.
struct Range {
    double fmin, fmax, vmin, vmax;
};

// Where a value lands on logarithmic axes, as the chart maths defines it.
inline int LogX(const Range& r, double f, int x0 = X0, int w = W)
{
    // Truncates like the chart's integer cast. On UNE's 2 to 200 Hz axis, 20 Hz lies at half the
    // log span: 300 + 750 = 1050.
    return static_cast<int>(x0 + (std::log(f) - std::log(r.fmin)) * w /
                                     (std::log(r.fmax) - std::log(r.fmin)));
}

inline int LogY(const Range& r, double v, int y0 = Y0, int h = H)
{
    // Measured up from the bottom edge y0 + h, so v = vmax lands on y0 and v = vmin on the bottom.
    return static_cast<int>((y0 + h) - (std::log(v) - std::log(r.vmin)) * h /
                                           (std::log(r.vmax) - std::log(r.vmin)));
}

inline bool Near(const SvgLine& a, const SvgLine& b)
{
    // One pixel of slack at each end. The ends are compared in order, so a segment drawn in
    // reverse fails.
    return std::abs(a.x1 - b.x1) <= 1 && std::abs(a.y1 - b.y1) <= 1 && std::abs(a.x2 - b.x2) <= 1 &&
           std::abs(a.y2 - b.y2) <= 1;
}

// A text as drawn, with the SVG record's entities undone.
inline std::string Plain(const SvgItem& text)
{
    std::string plain = text.text;
    // &amp; is undone last, so an ampersand it yields is not read as the start of another entity
    // by an earlier pass.
    const std::pair<const char*, const char*> entities[] = {
        {"&apos;", "'"}, {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& e : entities) {
        for (size_t at = plain.find(e.first); at != std::string::npos; at = plain.find(e.first, at))
            plain.replace(at, std::strlen(e.first), e.second);
    }
    return plain;
}

inline std::vector<SvgLine> OfWidth(const std::vector<SvgLine>& lines, int width)
{
    // Keeps the drawing order, which the tests index into.
    std::vector<SvgLine> found;
    for (const SvgLine& l : lines)
        if (l.width == width)
            found.push_back(l);
    return found;
}

class CriteriaChartTest : public KitTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, then these globals are kept for putting back after the test.
        KitTest::SetUp();
        saved_.KeepAll(m_Conf_Criteria, m_Conf_TypeFreq, m_Conf_ShowMath, m_SISTime, m_SISsps,
                       m_SISVSum1, m_SISVSum2, m_SISVtime1, m_SISVtime2, m_SISIsKBfLong,
                       m_SISIsMonitor, m_SISIsKBfShort, m_PanelInfoLine1, m_PanelInfoLine2,
                       m_PanelInfoLegend1, m_PanelInfoLegend2, m_app, m_FilterFrequency,
                       m_TypeFilter, m_StartFFT);
        saved_.KeepAll(m_SISPeak, m_SISNumDecimals, m_SISFreqZC, m_SISFreqFFTPk, m_SISFreqFFT25,
                       m_SISFreqFFT50, m_SISFreqFFT75, m_MATHPeak);
        saved_.KeepAll(m_Trans, m_Math1);
        // The chart's calls to the main window go to the double, which counts them.
        m_app = &main_;
        m_Conf_ShowMath = false;
        m_Conf_TypeFreq = FREQ_ZERO_CROSSING;
        m_SISIsKBfLong = m_SISIsMonitor = m_SISIsKBfShort = false;
        m_SISTime = 4;
        m_SISsps = 1024;
        // A negative sum marks a vector-sum group as absent.
        m_SISVSum1 = m_SISVSum2 = -1.0f;
        // Clears every channel slot, not only the recorded ones, so stale peaks or frequencies
        // from another test cannot plot.
        for (int c = 0; c < kMaxChannels; ++c) {
            m_SISPeak[c] = 0.0f;
            m_SISNumDecimals[c] = 2;
            m_SISFreqZC[c] = m_SISFreqFFTPk[c] = m_SISFreqFFT25[c] = m_SISFreqFFT50[c] =
                m_SISFreqFFT75[c] = 0;
        }
    }

    MainWindowDouble main_;

private:
    SavedGlobals saved_;
};

}  // namespace criteria_test
