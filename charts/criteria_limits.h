// The limits of the prevention criteria that chart a limit velocity against
// frequency: the lines each chart draws and the limit velocities the
// calculator gives, held as data in one table. No drawing here.
#pragma once

// One piece of a limit for integer frequencies up to lastHz (the last piece
// of a curve covers every frequency above it): v = slope * f + offset.
struct LimitBand {
    int lastHz;
    float slope;
    float offset;
};

constexpr int kMostLimitBands = 5;
struct LimitCurve {
    int bandCount;
    LimitBand bands[kMostLimitBands];
};

// A drawn segment of a chart's limit lines, (f1, v1) to (f2, v2) in Hz and
// the chart's velocity unit, with the colour entry of its pen.
struct LimitSegment {
    float f1, v1, f2, v2;
    int colour;   // ColourIndex, or kLimitPenBlack
};

constexpr int kLimitPenBlack = -1;

// DIN 4150's chart is linear: 0 Hz to this across, 0 mm/s to this up.
constexpr int kDinChartTopHz = 120;
constexpr int kDinChartTopVelocity = 60;
constexpr int kMostLimitCurves = 5;
constexpr int kMostLimitSegments = 25;

struct CriterionLimits {
    int criterion;       // CriterionIndex
    const char* title;   // in the standard's own language
    // Chart ranges: frequency across (Hz), velocity up (mm/s, USBM in/s).
    float fMin, fMax, vMin, vMax;
    bool linear;         // linear axes (DIN 4150); logarithmic otherwise
    bool inchesPerSecond;
    // Structure classes 1..classCount pick curve class - 1; with no classes
    // the curves are the first and, when there is one, the second limit.
    int classCount;
    int curveCount;      // 0: the calculator knows no limit for it
    LimitCurve curves[kMostLimitCurves];
    int segmentCount;
    LimitSegment segments[kMostLimitSegments];
};

// The table entry of a charted criterion (1, 2, 6, 8, 10, 11), nullptr for
// any other value.
const CriterionLimits* FindCriterionLimits(int criterion);

// The charts whose points are told apart by axis, so that a legend of the
// three axis markers goes with them (SNI 7571 marks its points otherwise).
bool HasAxisLegend(int criterion);

// The limit velocities at an integer frequency: first and second differ
// only for USBM & OSMRE (plaster and drywall) between 3 and 14 Hz.
struct LimitVelocity {
    float first = 0.0f;
    float second = 0.0f;
};

// False, limit untouched, for a criterion without calculator limits or a
// structure class outside the criterion's classes (criteria without
// classes ignore it).
bool CriterionLimitAt(int criterion, int structureClass, int frequency, LimitVelocity& limit);

// SNI 7571's building classes 1-5 as the calculator and the criterion
// dialog name them, the same in every language.
constexpr int kSniBuildingClassCount = 5;
extern const char* const kSniBuildingClasses[kSniBuildingClassCount];

// The criteria the calculator gives a limit for, with the standard's name
// as its dialog shows it and the frequencies (Hz) it takes.
struct CalculatorCriterion {
    int criterion;      // CriterionIndex
    const char* name;   // the same in every language
    int lowestHz;
    int highestHz;
};
constexpr int kCalculatorCriterionCount = 5;
extern const CalculatorCriterion kCalculatorCriteria[kCalculatorCriterionCount];

// The calculator's entry of a criterion, nullptr for one it does not know.
const CalculatorCriterion* FindCalculatorCriterion(int criterion);
