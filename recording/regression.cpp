#include "recording/functions.h"
#include "recording/regression_table.h"
#include "state/recording_globals.h"
#include "state/regression_globals.h"
#include "state/types.h"
#include "state/view_globals.h"

#include <algorithm>
#include <cmath>

namespace {

// Columns of a blast in the regression table.
constexpr int kChargeColumn = 0;
constexpr int kDistanceColumn = 1;
constexpr int kFirstVelocityColumn = 2;
constexpr int kVelocityColumns = 3;   // vertical, longitudinal, transverse

constexpr float kFirstRatio = -0.9f;
constexpr float kLastRatio = -0.1f;
constexpr float kRatioStep = 0.01f;

int TableRows()
{
    return RegressionRows();
}

// A point takes part only with a positive, finite charge, distance and
// velocity: the table shares its store with the recorded samples, and a
// logarithm of anything else means nothing.
bool IsUsable(float value)
{
    return value > 0.0f && std::isfinite(value);
}

// Calls visit(q, d, v) for every usable point of the table.
template <typename Visit>
void ForEachPoint(Visit visit)
{
    const int rows = TableRows();
    for (int i = 0; i < rows; ++i) {
        const float q = m_Trans[i][kChargeColumn];
        const float d = m_Trans[i][kDistanceColumn];
        if (!IsUsable(q) || !IsUsable(d))
            continue;
        for (int axis = 0; axis < kVelocityColumns; ++axis) {
            const float v = m_Trans[i][kFirstVelocityColumn + axis];
            if (m_Ley_Calc[axis] && IsUsable(v))
                visit(q, d, v);
        }
    }
}

struct LineFit {
    float k;       // 10^intercept
    float slope;
    float r;       // correlation coefficient, 0 to 1
};

// Least squares of log10 v on log10(d * q^ratio). The sums are taken about
// the first point, which leaves the centred sums exactly 0 when every
// point shares a value, instead of a rounding residue that would pass for a
// fit. False when the points leave no correlation to form.
bool FitAtRatio(float ratio, LineFit& fit)
{
    int n = 0;
    float x0 = 0.0f, y0 = 0.0f;
    float sx = 0.0f, sy = 0.0f, sxy = 0.0f, sxx = 0.0f, syy = 0.0f;
    ForEachPoint([&](float q, float d, float v) {
        const float scaled = d * std::pow(q, ratio);
        const float x = std::log10(scaled);
        const float y = std::log10(v);
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        if (n == 0) {
            x0 = x;
            y0 = y;
        }
        const float dx = x - x0;
        const float dy = y - y0;
        ++n;
        sx += dx;
        sy += dy;
        sxy += dx * dy;
        sxx += dx * dx;
        syy += dy * dy;
    });
    if (n < 2)
        return false;
    const float count = static_cast<float>(n);
    const float cxy = sxy - sx * sy / count;
    const float cxx = sxx - sx * sx / count;
    const float cyy = syy - sy * sy / count;
    if (!(cxx > 0.0f) || !(cyy > 0.0f))
        return false;
    const float slope = cxy / cxx;
    const float r = std::min(1.0f, std::sqrt(cxy * cxy / cxx / cyy));
    const float intercept = (y0 + sy / count) - slope * (x0 + sx / count);
    const float k = std::pow(10.0f, intercept);
    if (!std::isfinite(slope) || !std::isfinite(r) || !std::isfinite(k))
        return false;
    fit = LineFit{k, slope, r};
    return true;
}

void ClearLaw()
{
    m_Ley_K = 0.0f;
    m_Ley_ALFA = 0.0f;
    m_Ley_Beta = 0.0f;
    m_Ley_KS = 0.0f;
    m_Ley_R = 0.0f;
}

}  // namespace

bool Functions::CalcRegression()
{
    ClearLaw();
    bool fitted = false;
    LineFit best{0.0f, 0.0f, 0.0f};
    float bestRatio = 0.0f;
    auto tryRatio = [&](float ratio) {
        LineFit fit;
        // Strictly better only: among equal correlations the lowest ratio stays.
        if (FitAtRatio(ratio, fit) && fit.r > best.r) {
            best = fit;
            bestRatio = ratio;
            fitted = true;
        }
    };
    if (m_Ley_IsABForced) {
        tryRatio(m_Ley_AB);
    } else {
        for (float ratio = kFirstRatio; ratio <= kLastRatio; ratio += kRatioStep)
            tryRatio(ratio);
    }
    if (!fitted)
        return false;

    m_Ley_R = best.r;
    m_Ley_Beta = best.slope;
    m_Ley_ALFA = bestRatio * best.slope;
    m_Ley_K = best.k;

    // Safety line: the same exponents through the highest point at 100 %.
    float kMax = 0.0f;
    ForEachPoint([&](float q, float d, float v) {
        const float k = v / (std::pow(q, m_Ley_ALFA) * std::pow(d, m_Ley_Beta));
        if (std::isfinite(k))
            kMax = std::max(kMax, k);
    });
    m_Ley_KS = m_Ley_K + (kMax - m_Ley_K) * (m_Ley_Confidence - 50.0f) / 50.0f;
    return true;
}
