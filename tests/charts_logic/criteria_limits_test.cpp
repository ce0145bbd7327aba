// The calculator's limit velocities against the published standards and
// against the figures its sheet prints.
#include "charts/criteria_limits.h"
#include "state/types.h"
#include "tests/charts_logic/published_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Returns the pair that CriterionLimitAt fills. A false return fails the test with the criterion,
// class and frequency, and the pair is still returned, so the caller's comparisons report too.
LimitVelocity LimitOf(int criterion, int structureClass, int f)
{
    LimitVelocity limit;
    EXPECT_TRUE(CriterionLimitAt(criterion, structureClass, f, limit))
        << criterion << " class " << structureClass << " at " << f;
    return limit;
}

// The tolerance is relative: a reference of 20 mm/s allows a gap of 0.2, and one of 0.5 allows
// 0.005.
void ExpectWithinOnePercent(double value, double reference, const std::string& what)
{
    EXPECT_LE(std::fabs(value - reference), 0.01 * reference)
        << what << ": " << value << " against " << reference;
}

std::string Printed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Every band edge and a frequency inside every band.
TEST(CriterionLimits, AgreeWithThePublishedStandardsWithinOnePercent)
{
    // The published tables index their arrays by type - 1, so only types 1 to 3 exist for DIN and
    // UNE.
    for (int type = 1; type <= 3; ++type) {
        // Each DIN band edge (10, 50, 100 Hz) is taken one below, at and one above, so a limit
        // jumping a band early or late shows.
        for (int f : {1, 5, 9, 10, 11, 30, 49, 50, 51, 75, 99, 100, 101, 150}) {
            ExpectWithinOnePercent(LimitOf(CRIT_DIN_4150, type, f).first,
                                   published::Din(type, f),
                                   "DIN line " + std::to_string(type) + " " + std::to_string(f));
        }
        // The same edge check for UNE's 15 and 75 Hz edges, plus points inside each band.
        for (int f : {2, 8, 14, 15, 16, 40, 74, 75, 76, 150}) {
            ExpectWithinOnePercent(LimitOf(CRIT_UNE_22381, type, f).first,
                                   published::Une(type, f),
                                   "UNE group " + std::to_string(type) + " " + std::to_string(f));
        }
    }
    // USBM has one class. Its first limit follows the 0.5 in/s plateau and its second the 0.75
    // in/s plateau of the published curve.
    for (int f : {1, 2, 3, 4, 6, 9, 10, 12, 14, 15, 20, 39, 40, 41, 80}) {
        const LimitVelocity limit = LimitOf(CRIT_USBM, 1, f);
        ExpectWithinOnePercent(limit.first, published::Usbm(0.5, f), "USBM V1 " + std::to_string(f));
        ExpectWithinOnePercent(limit.second, published::Usbm(0.75, f), "USBM V2 " + std::to_string(f));
    }
    // Straddles NBR's 15 and 40 Hz breakpoints.
    for (int f : {4, 8, 14, 15, 16, 30, 39, 40, 41, 100})
        ExpectWithinOnePercent(LimitOf(CRIT_NBR_9653, 1, f).first, published::Nbr(f),
                               "NBR " + std::to_string(f));
}

// The figures the calculator sheet prints, to its decimals.
TEST(CriterionLimits, GiveTheFiguresTheCalculatorSheetPrints)
{
    struct Case {
        int criterion, structureClass, f;
        int decimals;
        const char* first;
        const char* second;
    };
    const std::vector<Case> cases = {
        {CRIT_UNE_22381, 1, 14, 2, "20.00", "20.00"},
        {CRIT_UNE_22381, 1, 15, 2, "19.98", "19.98"},
        {CRIT_UNE_22381, 1, 75, 2, "99.90", "99.90"},
        {CRIT_UNE_22381, 1, 76, 2, "100.00", "100.00"},
        {CRIT_UNE_22381, 3, 14, 2, "4.00", "4.00"},
        {CRIT_UNE_22381, 3, 15, 2, "3.96", "3.96"},
        {CRIT_DIN_4150, 2, 9, 2, "5.00", "5.00"},
        {CRIT_DIN_4150, 2, 10, 2, "5.00", "5.00"},
        {CRIT_DIN_4150, 2, 49, 2, "14.75", "14.75"},
        {CRIT_DIN_4150, 2, 50, 2, "15.00", "15.00"},
        {CRIT_DIN_4150, 2, 100, 2, "20.00", "20.00"},
        {CRIT_DIN_4150, 2, 101, 2, "20.00", "20.00"},
        {CRIT_USBM, 1, 2, 3, "0.373", "0.373"},
        {CRIT_USBM, 1, 3, 3, "0.500", "0.563"},   // 0.5635 held in single precision
        {CRIT_USBM, 1, 6, 3, "0.500", "0.750"},
        {CRIT_USBM, 1, 10, 3, "0.500", "0.750"},
        {CRIT_USBM, 1, 14, 3, "0.700", "0.750"},
        {CRIT_USBM, 1, 20, 3, "1.000", "1.000"},
        {CRIT_USBM, 1, 40, 3, "2.000", "2.000"},
        {CRIT_NBR_9653, 1, 39, 2, "48.80", "48.80"},
        {CRIT_NBR_9653, 1, 40, 2, "50.00", "50.00"},
        {CRIT_SNI_7571, 3, 4, 1, "5.0", "5.0"},
        {CRIT_SNI_7571, 3, 5, 1, "7.0", "7.0"},
        {CRIT_SNI_7571, 3, 19, 1, "7.0", "7.0"},
        {CRIT_SNI_7571, 3, 20, 1, "12.0", "12.0"},
        {CRIT_SNI_7571, 1, 1, 1, "2.0", "2.0"},
        {CRIT_SNI_7571, 5, 100, 1, "40.0", "40.0"},
    };
    // Tags every failure in this pass, including those raised inside LimitOf, with the case's
    // criterion, class and frequency.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.criterion << " class " << c.structureClass << " at "
                                        << c.f);
        const LimitVelocity limit = LimitOf(c.criterion, c.structureClass, c.f);
        EXPECT_EQ(Printed(limit.first, c.decimals), c.first);
        EXPECT_EQ(Printed(limit.second, c.decimals), c.second);
    }
    // Where both limits are one, they are the same number.
    EXPECT_EQ(LimitOf(CRIT_USBM, 1, 20).first, LimitOf(CRIT_USBM, 1, 20).second);
    EXPECT_EQ(LimitOf(CRIT_USBM, 1, 15).first, LimitOf(CRIT_USBM, 1, 15).second);
}

// The sentinels 123 and 456 show that a rejected lookup writes neither member of the output.
TEST(CriterionLimits, NothingOutsideTheTables)
{
    struct Case {
        int criterion, structureClass;
    };
    // The list holds criteria with no limit table, numbers that name no criterion, and classes
    // just outside each table's range. SNI 7571 accepts class 5 in the earlier test, so 6 is the
    // first class it rejects.
    const std::vector<Case> cases = {
        {CRIT_NONE, 1},      {CRIT_DIN_ANNEX_E_LINE1, 1}, {CRIT_NP_2074, 1},
        {CRIT_FRENCH_WEIGHTING, 1}, {CRIT_BS_7385, 1},    {12, 1},
        {-1, 1},             {CRIT_UNE_22381, 0},         {CRIT_UNE_22381, 4},
        {CRIT_DIN_4150, -3}, {CRIT_DIN_4150, 4},          {CRIT_SNI_7571, 0},
        {CRIT_SNI_7571, 6},  {CRIT_SNI_7571, 1000000},
    };
    for (const Case& c : cases) {
        LimitVelocity limit;
        limit.first = 123.0f;
        limit.second = 456.0f;
        // 20 Hz falls inside a band of every table, so a rejection comes from the criterion or the
        // class, not the frequency.
        EXPECT_FALSE(CriterionLimitAt(c.criterion, c.structureClass, 20, limit))
            << c.criterion << " class " << c.structureClass;
        EXPECT_EQ(limit.first, 123.0f);
        EXPECT_EQ(limit.second, 456.0f);
    }
    // Criteria without classes take any class.
    LimitVelocity limit;
    EXPECT_TRUE(CriterionLimitAt(CRIT_NBR_9653, 77, 40, limit));
    EXPECT_TRUE(CriterionLimitAt(CRIT_USBM, 0, 40, limit));
    // FindCriterionLimits returns a table for BS 7385 even though CriterionLimitAt gave no limit
    // for it at class 1.
    EXPECT_EQ(FindCriterionLimits(CRIT_DIN_ANNEX_E_LINE2), nullptr);
    EXPECT_NE(FindCriterionLimits(CRIT_BS_7385), nullptr);
}

}  // namespace
