/*
 * Tests FillCursorReadout, which writes one record row's formatted cursor values into the two
 * global panel read-out lines. SetUp saves every global the tests touch, installs a two-channel
 * event record with known samples and derived values at one row, and TearDown puts them all back.
 * Each test can therefore change channel counts, flags or list lengths freely. Tests choose the
 * record kind, the KBf-short flag and the row, then compare whole lines, where "old" marks an
 * entry the read-out left alone.
 */
#include "charts/cursor_readout.h"

#include "recording/functions.h"
#include "state/globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The only row given values. TearDown zeroes it again.
constexpr int kRow = 500;

// A small event record in the globals; everything touched is put back.
class CursorReadout : public testing::Test {
protected:
    void SetUp() override
    {
        savedChannels_ = m_SISNumCh;
        std::memcpy(savedTrans_, m_SISTransType, sizeof savedTrans_);
        std::memcpy(savedDecimals_, m_SISNumDecimals, sizeof savedDecimals_);
        std::memcpy(savedOverRange_, m_SISOverRange, sizeof savedOverRange_);
        std::memcpy(savedMathTrans_, m_MATHTransType, sizeof savedMathTrans_);
        std::memcpy(savedMathDecimals_, m_MATHNumDecimals, sizeof savedMathDecimals_);
        savedMathCalc_ = m_IsMath1Calc;
        savedLine1_ = m_PanelInfoLine1;
        savedLine2_ = m_PanelInfoLine2;

        m_SISNumCh = 2;
        std::fill(std::begin(m_SISTransType), std::end(m_SISTransType), TRANS_GEOPHONE_8HZ);
        std::fill(std::begin(m_SISNumDecimals), std::end(m_SISNumDecimals), 2);
        std::fill(std::begin(m_SISOverRange), std::end(m_SISOverRange), false);
        std::fill(std::begin(m_MATHTransType), std::end(m_MATHTransType), TRANS_ACCELEROMETER_G);
        std::fill(std::begin(m_MATHNumDecimals), std::end(m_MATHNumDecimals), 3);
        m_IsMath1Calc = false;
        // A distinct value in each column shows which column lands in which entry, so the 0.11 of
        // column 3 can be traced to entry 3.
        const float samples[kMaxChannels] = {1.25f, -0.5f, 2.0f, 0.11f, 0.22f, 0.33f, 9.0f};
        std::memcpy(m_Trans[kRow], samples, sizeof samples);
        // With m_IsMath1Calc set, these values are shown at three decimals with the accelerometer
        // unit, so 0.125 reads "0.125 g".
        const float derived[kMaxChannels] = {0.125f, 0.25f, 0.5f, 0, 0, 0, 0};
        std::memcpy(m_Math1[kRow], derived, sizeof derived);
        // The lists get one entry per channel, so entries past the record's channels stay visible
        // as "old".
        SetLines(kMaxChannels);
    }

    void TearDown() override
    {
        std::memset(m_Trans[kRow], 0, sizeof m_Trans[kRow]);
        std::memset(m_Math1[kRow], 0, sizeof m_Math1[kRow]);
        m_SISNumCh = savedChannels_;
        std::memcpy(m_SISTransType, savedTrans_, sizeof savedTrans_);
        std::memcpy(m_SISNumDecimals, savedDecimals_, sizeof savedDecimals_);
        std::memcpy(m_SISOverRange, savedOverRange_, sizeof savedOverRange_);
        std::memcpy(m_MATHTransType, savedMathTrans_, sizeof savedMathTrans_);
        std::memcpy(m_MATHNumDecimals, savedMathDecimals_, sizeof savedMathDecimals_);
        m_IsMath1Calc = savedMathCalc_;
        m_PanelInfoLine1 = savedLine1_;
        m_PanelInfoLine2 = savedLine2_;
    }

    // Entries the read-out must not touch keep "old".
    static void SetLines(int entries)
    {
        // The length is a parameter so a test can hand the read-out lists shorter than the channel
        // count.
        m_PanelInfoLine1.assign(entries, "old");
        m_PanelInfoLine2.assign(entries, "old");
    }

    static std::vector<std::string> Line(const wxArrayString& line)
    {
        std::vector<std::string> entries;
        for (const wxString& entry : line)
            entries.push_back(entry.ToStdString());
        return entries;
    }

    // Each call uses a new Functions formatter, so only the globals carry between fills.
    static void Fill(CursorRecordKind kind, bool kbfShort, int row)
    {
        Functions format;
        FillCursorReadout(format, kind, kbfShort, row);
    }

private:
    // Copies of the globals as they were before SetUp, restored in TearDown.
    int savedChannels_ = 0;
    int savedTrans_[kMaxChannels] = {};
    int savedDecimals_[kMaxChannels] = {};
    bool savedOverRange_[kMaxChannels] = {};
    int savedMathTrans_[kMaxChannels] = {};
    int savedMathDecimals_[kMaxChannels] = {};
    bool savedMathCalc_ = false;
    wxArrayString savedLine1_, savedLine2_;
};

using Entries = std::vector<std::string>;

TEST_F(CursorReadout, EventRecordShowsSamplesAndTheDerivedSignalWhenComputed)
{
    Fill(CursorRecordKind::Event, false, kRow);
    EXPECT_EQ(Line(m_PanelInfoLine1), (Entries{"1.25 mm/s", "-0.50 mm/s", "old", "old", "old", "old", "old"}));
    EXPECT_EQ(Line(m_PanelInfoLine2), (Entries{"-", "-", "old", "old", "old", "old", "old"}));

    m_IsMath1Calc = true;
    Fill(CursorRecordKind::Event, false, kRow);
    EXPECT_EQ(Line(m_PanelInfoLine2), (Entries{"0.125 g", "0.250 g", "old", "old", "old", "old", "old"}));
}

TEST_F(CursorReadout, KBfShortRecordAddsTheKBfCurvesInEntriesThreeToFive)
{
    m_SISNumCh = 3;
    // With the KBf-short flag, entries 3 to 5 take columns 3 to 5 with no unit, after three
    // channel values in mm/s.
    Fill(CursorRecordKind::Event, true, kRow);
    EXPECT_EQ(Line(m_PanelInfoLine1),
              (Entries{"1.25 mm/s", "-0.50 mm/s", "2.00 mm/s", "0.11", "0.22", "0.33", "old"}));
}

TEST_F(CursorReadout, LongTermKBfRecordShowsKBfInTheSecondRow)
{
    m_SISNumCh = 4;   // a fourth channel has no KBf column
    m_IsMath1Calc = true;
    Fill(CursorRecordKind::KBfLong, false, kRow);
    EXPECT_EQ(Line(m_PanelInfoLine1),
              (Entries{"1.25 mm/s", "-0.50 mm/s", "2.00 mm/s", "0.11 mm/s", "old", "old", "old"}));
    EXPECT_EQ(Line(m_PanelInfoLine2), (Entries{"0.11", "0.22", "0.33", "-", "old", "old", "old"}));
}

TEST_F(CursorReadout, ChannelOverRangeReadsOvR)
{
    // The flag replaces the formatted value of channel 1 only.
    m_SISOverRange[1] = true;
    Fill(CursorRecordKind::Event, false, kRow);
    EXPECT_EQ(Line(m_PanelInfoLine1)[1], "OvR!");
}

TEST_F(CursorReadout, ARecordWithoutRowsReadsDashes)
{
    // Row -1 gives "-" for each channel in both lines.
    Fill(CursorRecordKind::Event, false, -1);
    EXPECT_EQ(Line(m_PanelInfoLine1), (Entries{"-", "-", "old", "old", "old", "old", "old"}));
    EXPECT_EQ(Line(m_PanelInfoLine2), (Entries{"-", "-", "old", "old", "old", "old", "old"}));
}

TEST_F(CursorReadout, ShortListsKeepTheirLengthAndCorruptChannelCountsStayInTheStore)
{
    SetLines(2);
    // Five channels plus the KBf-short entries meet lists of two: both keep length 2, and only the
    // two channel values are written.
    m_SISNumCh = 5;
    Fill(CursorRecordKind::Event, true, kRow);
    EXPECT_EQ(Line(m_PanelInfoLine1), (Entries{"1.25 mm/s", "-0.50 mm/s"}));
    EXPECT_EQ(m_PanelInfoLine2.GetCount(), 2u);

    SetLines(kMaxChannels);
    m_SISNumCh = 1000;
    Fill(CursorRecordKind::KBfLong, false, kRow);
    EXPECT_EQ(Line(m_PanelInfoLine1)[6], "9.00 mm/s");
    EXPECT_EQ(Line(m_PanelInfoLine2)[6], "-");
}

}  // namespace
