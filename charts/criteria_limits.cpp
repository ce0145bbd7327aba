#include "charts/criteria_limits.h"

#include "recording/din4150_lines.h"
#include "state/types.h"

#include <climits>

const char* const kSniBuildingClasses[kSniBuildingClassCount] = {
    "Class 1: Historical/sensitive buildings",
    "Class 2: Bad structure houses / without slope",
    "Class 3: Medium structure houses / with slope",
    "Class 4: Good structure houses / frame struct",
    "Class 5: Industrial buildings",
};

const CalculatorCriterion kCalculatorCriteria[kCalculatorCriterionCount] = {
    {CRIT_UNE_22381, "UNE 22-381/93", 2, 200},
    {CRIT_DIN_4150, "DIN 4150", 1, 120},
    {CRIT_USBM, "USBM RI8507", 1, 100},
    {CRIT_NBR_9653, "NBR 9653", 4, 200},
    {CRIT_SNI_7571, "SNI 7571", 1, 100},
};

namespace {

constexpr int kAbove = INT_MAX;   // the last band of a curve
constexpr int kLine = COLOUR_LINE1;

// A DIN 4150-3 line as the calculator's bands: at 10 and 50 Hz both pieces
// meet, so whole frequencies from 10 on may start the next piece.
constexpr LimitCurve DinCurve(const DinLine& line)
{
    return {4,
            {{9, 0, line.below10},
             {49, line.slope10to50, line.offset10to50},
             {100, line.slope50to100, line.offset50to100},
             {kAbove, 0, line.above100}}};
}

// The piece of a DIN 4150-3 line from f1 to f2, drawn straight.
constexpr LimitSegment DinSegment(const DinLine& line, float f1, float f2)
{
    return {f1, DinLimitAt(line, f1), f2, DinLimitAt(line, f2), kLine};
}

// The lines the charts draw and the limits the calculator gives. Each chart
// line runs straight between round corner values, which keeps it easy to read
// off. Set against the published standards, the calculator limits agree
// within 1 % (USBM below 3 Hz is 0.1865 f + 0.0004 against 2 pi 0.03 f, -0.8 to -1.0 %;
// the 0.008 in line is 0.05 f against 0.0503 f, -0.5 %). Where the chart lines
// depart from the published values:
// - UNE 22-381: the three 15-75 Hz lines are drawn from (15, v) to (75, 5 v)
//   instead of v = 2 pi f d: group I +0.1 %, group II +0.5 %, group III
//   +1.0 % (4 mm/s at 15 Hz is d = 0.0424 mm against 0.042 mm).
// - USBM & OSMRE: the 0.03 in line is drawn from (1, 0.19) to (4, 0.75),
//   +0.8 % at 1 Hz and -0.5 % at 4 Hz; the 0.008 in line through (10, 0.5)
//   and (40, 2), -0.5 %; the 0.75 in/s plateau runs on to 15.2 Hz, past the
//   14.9 Hz where the 0.008 in line meets it; the 0.5 in/s plateau runs
//   from 2.7 to 10 Hz instead of 2.65 to 9.95 Hz.
// - NBR 9653: the standard's limit grows linearly with frequency from 15 to
//   20 mm/s (4-15 Hz) and from 20 to 50 mm/s (15-40 Hz); the chart draws
//   those pieces straight on log-log axes, above the standard by up to
//   +3.7 % near 8 Hz and +0.7 % near 24 Hz. The calculator follows the
//   standard (below 4 Hz it carries the 4-15 Hz line on down).
// - DIN 4150-3 Table 1 and BS 7385-2 Table 1 (line 2 drawn straight on
//   log-log axes, as the standard's figure draws it) are drawn as published.
const CriterionLimits kCriterionLimits[] = {
    {CRIT_UNE_22381, "Norma UNE 22-381", 2, 200, 1, 200, false, false,
     3, 3,
     {
         {3, {{14, 0, 20}, {75, 6.2832f * 0.212f, 0}, {kAbove, 0, 100}}},
         {3, {{14, 0, 9}, {75, 6.2832f * 0.095f, 0}, {kAbove, 0, 45}}},
         {3, {{14, 0, 4}, {75, 6.2832f * 0.042f, 0}, {kAbove, 0, 20}}},
     },
     9,
     {
         {2, 4, 15, 4, kLine}, {15, 4, 75, 20, kLine}, {75, 20, 200, 20, kLine},
         {2, 9, 15, 9, kLine}, {15, 9, 75, 45, kLine}, {75, 45, 200, 45, kLine},
         {2, 20, 15, 20, kLine}, {15, 20, 75, 100, kLine}, {75, 100, 200, 100, kLine},
     }},
    {CRIT_DIN_4150, "DIN 4150", 0, kDinChartTopHz, 0, kDinChartTopVelocity, true, false,
     kDinLineCount, kDinLineCount,
     {DinCurve(kDinLines[0]), DinCurve(kDinLines[1]), DinCurve(kDinLines[2])},
     12,
     {
         DinSegment(kDinLines[2], 0, 10), DinSegment(kDinLines[2], 10, 50),
         DinSegment(kDinLines[2], 50, 100), DinSegment(kDinLines[2], 100, kDinChartTopHz),
         DinSegment(kDinLines[1], 0, 10), DinSegment(kDinLines[1], 10, 50),
         DinSegment(kDinLines[1], 50, 100), DinSegment(kDinLines[1], 100, kDinChartTopHz),
         DinSegment(kDinLines[0], 0, 10), DinSegment(kDinLines[0], 10, 50),
         DinSegment(kDinLines[0], 50, 100), DinSegment(kDinLines[0], 100, kDinChartTopHz),
     }},
    // Two limits, in/s: V1 (plaster, 0.5 in/s) and V2 (drywall, 0.75 in/s).
    {CRIT_USBM, "USBM & OSMRE", 1, 100, 0.1f, 4, false, true,
     0, 2,
     {
         {4, {{2, 0.1865f, 0.0004f}, {9, 0, 0.5f}, {39, 0.05f, 0}, {kAbove, 0, 2}}},
         {5, {{2, 0.1865f, 0.0004f}, {3, 0.1865f, 0.004f}, {14, 0, 0.75f}, {39, 0.05f, 0},
              {kAbove, 0, 2}}},
     },
     5,
     {
         {1, 0.19f, 4, 0.75f, kLine}, {4, 0.75f, 15.2f, 0.75f, kLine},
         {10, 0.5f, 40, 2, kLine}, {40, 2, 100, 2, kLine}, {2.7f, 0.5f, 10, 0.5f, kLine},
     }},
    {CRIT_NBR_9653, "NBR 9653", 2, 250, 1, 100, false, false,
     0, 1,
     {
         {3, {{14, 0.4545f, 13.1818f}, {39, 1.2f, 2}, {kAbove, 0, 50}}},
     },
     3,
     {
         {4, 15, 15, 20, kLine}, {15, 20, 40, 50, kLine}, {40, 50, 250, 50, kLine},
     }},
    {CRIT_BS_7385, "BS 7385", 4, 250, 1, 100, false, false,
     0, 0,
     {},
     3,
     {
         {4, 50, 250, 50, kLine}, {4, 15, 15, 20, kLine}, {15, 20, 40, 50, kLine},
     }},
    // Building classes 1-5, each a step curve with its own pen.
    {CRIT_SNI_7571, "SNI 7571:2010", 1, 100, 1, 200, false, false,
     5, 5,
     {
         {3, {{4, 0, 2}, {19, 0, 3}, {kAbove, 0, 5}}},
         {3, {{4, 0, 3}, {19, 0, 5}, {kAbove, 0, 7}}},
         {3, {{4, 0, 5}, {19, 0, 7}, {kAbove, 0, 12}}},
         {3, {{4, 0, 7}, {19, 0, 12}, {kAbove, 0, 20}}},
         {3, {{4, 0, 12}, {19, 0, 20}, {kAbove, 0, 40}}},
     },
     25,
     {
         {1, 2, 5, 2, COLOUR_LINE1}, {5, 2, 5, 3, COLOUR_LINE1}, {5, 3, 20, 3, COLOUR_LINE1},
         {20, 3, 20, 5, COLOUR_LINE1}, {20, 5, 100, 5, COLOUR_LINE1},
         {1, 3, 5, 3, COLOUR_LINE2}, {5, 3, 5, 5, COLOUR_LINE2}, {5, 5, 20, 5, COLOUR_LINE2},
         {20, 5, 20, 7, COLOUR_LINE2}, {20, 7, 100, 7, COLOUR_LINE2},
         {1, 5, 5, 5, COLOUR_LINE3}, {5, 5, 5, 7, COLOUR_LINE3}, {5, 7, 20, 7, COLOUR_LINE3},
         {20, 7, 20, 12, COLOUR_LINE3}, {20, 12, 100, 12, COLOUR_LINE3},
         {1, 7, 5, 7, COLOUR_LINE4}, {5, 7, 5, 12, COLOUR_LINE4}, {5, 12, 20, 12, COLOUR_LINE4},
         {20, 12, 20, 20, COLOUR_LINE4}, {20, 20, 100, 20, COLOUR_LINE4},
         {1, 12, 5, 12, kLimitPenBlack}, {5, 12, 5, 20, kLimitPenBlack},
         {5, 20, 20, 20, kLimitPenBlack}, {20, 20, 20, 40, kLimitPenBlack},
         {20, 40, 100, 40, kLimitPenBlack},
     }},
};

float LimitOf(const LimitCurve& curve, int frequency)
{
    for (int i = 0; i < curve.bandCount; ++i) {
        const LimitBand& band = curve.bands[i];
        if (frequency <= band.lastHz || i == curve.bandCount - 1)
            return band.slope * static_cast<float>(frequency) + band.offset;
    }
    return 0.0f;
}

}  // namespace

const CriterionLimits* FindCriterionLimits(int criterion)
{
    for (const CriterionLimits& limits : kCriterionLimits)
        if (limits.criterion == criterion)
            return &limits;
    return nullptr;
}

const CalculatorCriterion* FindCalculatorCriterion(int criterion)
{
    for (const CalculatorCriterion& entry : kCalculatorCriteria)
        if (entry.criterion == criterion)
            return &entry;
    return nullptr;
}

bool CriterionLimitAt(int criterion, int structureClass, int frequency, LimitVelocity& limit)
{
    const CriterionLimits* limits = FindCriterionLimits(criterion);
    if (limits == nullptr || limits->curveCount < 1)
        return false;
    if (limits->classCount > 0) {
        if (structureClass < 1 || structureClass > limits->classCount)
            return false;
        limit.first = LimitOf(limits->curves[structureClass - 1], frequency);
        limit.second = limit.first;
        return true;
    }
    limit.first = LimitOf(limits->curves[0], frequency);
    limit.second = limits->curveCount > 1 ? LimitOf(limits->curves[1], frequency) : limit.first;
    return true;
}

bool HasAxisLegend(int criterion)
{
    return criterion == CRIT_UNE_22381 || criterion == CRIT_DIN_4150 || criterion == CRIT_USBM ||
           criterion == CRIT_NBR_9653 || criterion == CRIT_BS_7385;
}
