// How values, units, names, dates, times and full scales read on every sheet.
#include "catalogue/languages.h"
#include "recording/functions.h"
#include "state/globals.h"
#include "tests/recording/comma_decimal_locale.h"
#include "tests/recording/saved_globals.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

// Fixture for the formatting functions. They read the recording and configuration globals rather
// than take them as arguments, so each test sets those globals before calling into f_.
class FormatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every global that a test writes is handed to saved_ before the assignments below. What
        // it keeps are therefore the values in place before this test, not the defaults set here.
        saved_.KeepAll(m_Conf_DateFormat, m_Conf_TypeFreq, m_SISNumCh, m_SISIsKBfLong, m_SISIsMonitor,
                       m_SISIsKBfShort, m_SISTransType, m_SISTransAxis, m_SISNumDecimals,
                       m_SISOverRange, m_SISFreqZC, m_SISFreqFFTPk, m_SISFreqFFT25, m_SISFreqFFT50,
                       m_SISFreqFFT75, m_MATHTransType, m_MATHNumDecimals);
        // English is selected because later tests compare against literal English texts such as
        // "Geophone fn = 4.5 Hz".
        Languages().ChangeLanguage(LANG_ENGLISH);
        m_Conf_DateFormat = DATE_DD_MM_YY;
        m_SISIsKBfLong = m_SISIsMonitor = m_SISIsKBfShort = false;
        // Every channel up to kMaxChannels is reset, not just m_SISNumCh of them. Any channel
        // index a test picks therefore starts as an 8 Hz vertical geophone with two decimals and
        // no over-range. That default is why channel 1 below reads "5.50 mm/s".
        for (int c = 0; c < kMaxChannels; ++c) {
            m_SISTransType[c] = TRANS_GEOPHONE_8HZ;
            m_SISTransAxis[c] = AXIS_VERTICAL;
            m_SISNumDecimals[c] = 2;
            m_SISOverRange[c] = false;
            m_MATHTransType[c] = TRANS_GEOPHONE_8HZ;
            m_MATHNumDecimals[c] = 2;
        }
    }

    // One Functions object serves every call in a test; its results depend only on the globals set
    // just before each call.
    Functions f_;
    SavedGlobals saved_;
};

// Format 0 is day-month-year, 1 is year-month-day and 2 is month-day-year; any other code gives an
// empty text. Day and month take two digits each, while the year is printed as given but padded to
// two digits, so year 9 reads "09" and year 2012 stays "2012".
TEST_F(FormatTest, DateFollowsTheConfiguredOrder)
{
    struct Case {
        int format, day, month, year;
        const char* expected;
    };
    const Case cases[] = {
        {0, 25, 5, 2012, "25-05-2012"}, {1, 25, 5, 2012, "2012-05-25"},
        {2, 25, 5, 2012, "05-25-2012"}, {0, 3, 4, 9, "03-04-09"},   // calibration year without century
        {1, 1, 12, 12, "12-12-01"},     {0, 31, 12, 1999, "31-12-1999"},
        {3, 25, 5, 2012, ""},           {-1, 25, 5, 2012, ""},
        {99, 25, 5, 2012, ""},
    };
    // The format is a global, so it is set before each call rather than passed in.
    for (const Case& c : cases) {
        m_Conf_DateFormat = c.format;
        EXPECT_EQ(f_.GetFormatedDate(c.day, c.month, c.year), c.expected)
            << c.format << " " << c.day << "/" << c.month << "/" << c.year;
    }
}

// Each field is zero-padded to two digits, so 9:5:7 reads "09:05:07".
TEST_F(FormatTest, TimeHasTwoDigitsPerField)
{
    EXPECT_EQ(f_.GetFormatedTime(9, 5, 7), "09:05:07");
    EXPECT_EQ(f_.GetFormatedTime(0, 0, 0), "00:00:00");
    EXPECT_EQ(f_.GetFormatedTime(23, 59, 59), "23:59:59");
}

// GetEndTime adds the given number of seconds to the start and carries into day, month and year.
// For example, 23:59:50 on 25-05-2012 plus 20 s is 00:00:10 on 26-05-2012. Leap years follow the
// Gregorian rule: 2012 and 2000 have 29 February, while 2013 and 1900 do not. Adding 366 days from
// 1 January 2012 lands on 1 January 2013. The date in parentheses follows m_Conf_DateFormat, and
// an unknown format leaves the parentheses empty.
TEST_F(FormatTest, EndTimeCarriesByTheGregorianCalendar)
{
    struct Case {
        int hour, minute, second, day, month, year, seconds;
        bool withDate;
        int format;
        const char* expected;
    };
    const Case cases[] = {
        {23, 59, 50, 25, 5, 2012, 20, true, 0, "00:00:10 (26-05-2012)"},
        {23, 59, 50, 25, 5, 2012, 20, false, 0, "00:00:10"},
        {12, 0, 0, 1, 1, 2012, 100, false, 0, "12:01:40"},
        {10, 0, 0, 14, 3, 2012, 0, true, 0, "10:00:00 (14-03-2012)"},   // the start itself
        {23, 59, 50, 31, 5, 2012, 20, true, 0, "00:00:10 (01-06-2012)"},
        {23, 59, 59, 31, 12, 2012, 1, true, 0, "00:00:00 (01-01-2013)"},
        {23, 0, 0, 28, 2, 2012, 3600, true, 0, "00:00:00 (29-02-2012)"},   // leap year
        {23, 0, 0, 28, 2, 2013, 3600, true, 0, "00:00:00 (01-03-2013)"},
        {23, 0, 0, 28, 2, 1900, 3600, true, 0, "00:00:00 (01-03-1900)"},   // century, not leap
        {23, 0, 0, 28, 2, 2000, 3600, true, 0, "00:00:00 (29-02-2000)"},   // 400th year, leap
        {10, 0, 0, 1, 1, 2012, 366 * 86400, true, 0, "10:00:00 (01-01-2013)"},
        {23, 59, 50, 25, 5, 2012, 20, true, 1, "00:00:10 (2012-05-26)"},
        {23, 59, 50, 25, 5, 2012, 20, true, 2, "00:00:10 (05-26-2012)"},
        {23, 59, 50, 25, 5, 2012, 20, true, 7, "00:00:10 ()"},
        // Months outside 1-12 carry into the year rather than read a wrong month.
        {12, 0, 0, 1, 13, 2012, 0, true, 0, "12:00:00 (01-01-2013)"},
        {12, 0, 0, 31, 0, 2013, 0, true, 0, "12:00:00 (31-12-2012)"},
    };
    for (const Case& c : cases) {
        m_Conf_DateFormat = c.format;
        EXPECT_EQ(f_.GetEndTime(c.hour, c.minute, c.second, c.day, c.month, c.year, c.seconds, c.withDate),
                  c.expected)
            << c.expected;
    }
}

// Months as extreme as INT_MIN and INT_MAX must neither lose the time text nor break the call.
// Only the time and the opening parenthesis are checked; the date inside is not.
TEST_F(FormatTest, EndTimeOfAbsurdMonthsStillGivesATime)
{
    for (int month : {INT_MIN, -1, 1000, INT_MAX}) {
        const wxString text = f_.GetEndTime(12, 0, 0, 1, month, 2012, 0, true);
        EXPECT_TRUE(text.StartsWith("12:00:00 (")) << month << " " << text;
    }
}

// Decimals from 0 to 5 are honoured and anything else gives an empty text. Rounding is to nearest:
// 12.345678 with two decimals reads 12.35. The value -1.25 is exact as a float, and it reads
// "-1.2" with one decimal, so a tie is not rounded away from zero here.
TEST_F(FormatTest, ValueTakesTheChannelsDecimals)
{
    struct Case {
        float value;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {12.345678f, 0, "12"},      {12.345678f, 1, "12.3"},     {12.345678f, 2, "12.35"},
        {12.345678f, 3, "12.346"},  {12.345678f, 4, "12.3457"},  {12.345678f, 5, "12.34568"},
        {-1.25f, 1, "-1.2"},        {0.0f, 3, "0.000"},          {1234567.0f, 0, "1234567"},
        {12.345678f, -1, ""},       {12.345678f, 6, ""},         {12.345678f, INT_MIN, ""},
        {12.345678f, INT_MAX, ""},
    };
    for (const Case& c : cases) {
        // Channel 3 with fromRecord true takes its decimals from m_SISNumDecimals.
        m_SISNumDecimals[3] = c.decimals;
        EXPECT_EQ(f_.GetFormatValue(c.value, 3, true, false), c.expected) << c.decimals;
    }
}

// The third argument picks the source. True uses the record's decimals and transducer unit; false
// uses the derived-signal arrays. Here that means three decimals and "g" against the record's one
// decimal and "mm/s". The fourth argument appends the unit after a space.
TEST_F(FormatTest, ValueOfDerivedSignalUsesItsOwnDecimalsAndUnit)
{
    m_SISNumDecimals[1] = 1;
    m_MATHNumDecimals[1] = 3;
    m_MATHTransType[1] = TRANS_ACCELEROMETER_G;
    EXPECT_EQ(f_.GetFormatValue(0.12345f, 1, false, true), "0.123 g");
    EXPECT_EQ(f_.GetFormatValue(0.12345f, 1, true, true), "0.1 mm/s");
    EXPECT_EQ(f_.GetFormatValue(0.12345f, 1, false, false), "0.123");
}

// Six decimals is out of range, so the number is empty but the unit is still appended.
TEST_F(FormatTest, UnitFollowsEmptyNumberWhenDecimalsAreOutOfRange)
{
    m_SISNumDecimals[0] = 6;
    EXPECT_EQ(f_.GetFormatValue(3.0f, 0, true, true), " mm/s");
}

// m_SISOverRange is a per-channel flag. When set, it replaces the whole text with "OvR!" for
// record and derived values alike, with or without unit. Channel 1 is not flagged and reads
// normally.
TEST_F(FormatTest, OverRangeReadsOvRWithoutUnitForRecordAndDerived)
{
    m_SISOverRange[2] = true;
    for (bool fromRecord : {true, false})
        for (bool withUnit : {true, false})
            EXPECT_EQ(f_.GetFormatValue(5.5f, 2, fromRecord, withUnit), "OvR!") << fromRecord << withUnit;
    EXPECT_EQ(f_.GetFormatValue(5.5f, 1, true, true), "5.50 mm/s");
}

// Any channel below 0 or at kMaxChannels and above gives empty texts. The frequency for such a
// channel falls back to 1.
TEST_F(FormatTest, ChannelsOutsideTheRecordGiveEmptyTexts)
{
    for (int channel : {-1, kMaxChannels, 100, INT_MIN}) {
        EXPECT_EQ(f_.GetFormatValue(1.0f, channel, true, true), "") << channel;
        EXPECT_EQ(f_.GetUnitsName(channel, true), "") << channel;
        EXPECT_EQ(f_.GetTransducerName(channel, true), "") << channel;
        EXPECT_EQ(f_.GetAxisName(channel), "") << channel;
        EXPECT_EQ(f_.GetFrequency(channel), 1) << channel;
    }
}

// The comma locale is active while both calls run, yet the numbers must still use a decimal point.
// The value -0.03125 is exact as a float; with four decimals it reads "-0.0312". The expectations
// run before the skip, so they count even when no comma locale exists. The skip only reports that
// the locale was not really exercised.
TEST_F(FormatTest, ValuesKeepTheDecimalPointUnderACommaLocale)
{
    CommaDecimalLocale comma;
    m_SISNumDecimals[0] = 2;
    m_MATHNumDecimals[0] = 4;
    EXPECT_EQ(f_.GetFormatValue(1.5f, 0, true, true), "1.50 mm/s");
    EXPECT_EQ(f_.GetFormatValue(-0.03125f, 0, false, false), "-0.0312");
    if (!comma.CLibraryUsesComma())
        GTEST_SKIP() << "no locale with a decimal comma could be set up for the C library";
}

// Record and derived signals share one code-to-unit table. Codes 1 to 7 are the metric transducers
// and 101, 102 and 107 their inch variants; any other code gives an empty unit.
TEST_F(FormatTest, UnitPerTransducerCode)
{
    struct Case {
        int code;
        const char* utf8;
    };
    const Case cases[] = {
        {1, " mm/s"},  {2, " mm/s"}, {3, " Pa"},         {4, " g"},
        {5, " m/s\xC2\xB2"},         {6, " hPa"},        {7, " \xCE\xBCm"},
        {101, " in/s"}, {102, " in/s"}, {107, " in\xC2\xB7" "10E-3"},
        {0, ""},       {50, ""},     {8, ""},            {103, ""},
        {-1, ""},      {150, ""},
    };
    for (const Case& c : cases) {
        m_SISTransType[4] = c.code;
        // The other array holds a different transducer, so a pass shows that only the array picked
        // by the second argument is read.
        m_MATHTransType[4] = TRANS_MICROPHONE;
        EXPECT_EQ(f_.GetUnitsName(4, true), wxString::FromUTF8(c.utf8)) << c.code;
        m_SISTransType[4] = TRANS_MICROPHONE;
        m_MATHTransType[4] = c.code;
        EXPECT_EQ(f_.GetUnitsName(4, false), wxString::FromUTF8(c.utf8)) << c.code;
    }
}

// For an event record, and KBf-short counts as one, m_Conf_TypeFreq picks the stored frequency.
// Code 0 is zero-crossing, 1 is the FFT peak, and 2 to 4 are the 25, 50 and 75 entries. Any other
// code, such as 5 or -1, falls to the 75 entry. A KBf-long or monitor record always uses
// zero-crossing, whatever the type.
TEST_F(FormatTest, FrequencyFollowsRecordKindAndConfiguredType)
{
    m_SISFreqZC[5] = 11;
    m_SISFreqFFTPk[5] = 22;
    m_SISFreqFFT25[5] = 33;
    m_SISFreqFFT50[5] = 44;
    m_SISFreqFFT75[5] = 55;
    struct Case {
        bool kbfLong, monitor, kbfShort;
        int typeFreq;
        int expected;
    };
    const Case cases[] = {
        {false, false, false, 0, 11}, {false, false, false, 1, 22}, {false, false, false, 2, 33},
        {false, false, false, 3, 44}, {false, false, false, 4, 55}, {false, false, false, 5, 55},
        {false, false, false, -1, 55}, {false, false, true, 1, 22},   // KBf-short is an event record
        {true, false, false, 1, 11},  {true, false, false, 4, 11},  {false, true, false, 3, 11},
        {false, true, false, 0, 11},
    };
    for (const Case& c : cases) {
        m_SISIsKBfLong = c.kbfLong;
        m_SISIsMonitor = c.monitor;
        m_SISIsKBfShort = c.kbfShort;
        m_Conf_TypeFreq = c.typeFreq;
        EXPECT_EQ(f_.GetFrequency(5), c.expected) << c.kbfLong << c.monitor << c.kbfShort << " " << c.typeFreq;
    }
}

// A stored frequency of zero or below, INT_MIN included, reads as 1. This holds on the FFT path
// and on the zero-crossing path used by monitor records.
TEST_F(FormatTest, FrequencyIsAtLeastOneHertz)
{
    m_Conf_TypeFreq = FREQ_FFT_PEAK;
    for (int stored : {0, -3, INT_MIN}) {
        m_SISFreqFFTPk[0] = stored;
        EXPECT_EQ(f_.GetFrequency(0), 1) << stored;
    }
    m_SISFreqFFTPk[0] = 1;
    EXPECT_EQ(f_.GetFrequency(0), 1);
    m_SISIsMonitor = true;
    m_SISFreqZC[0] = 0;
    EXPECT_EQ(f_.GetFrequency(0), 1);
}

// The whole name comes from a catalogue text per code, and the inch variants share the metric
// text. With the second argument false, geophones (codes 1, 2, 101 and 102) shorten to their first
// word "Geophone", while other transducers keep the whole name. Codes outside the family give an
// empty text.
TEST_F(FormatTest, TransducerNameWholeOrFirstWord)
{
    Languages texts;
    struct Case {
        int code;
        int id;                 // 0: no name
        const char* firstWord;  // nullptr: the whole name
    };
    const Case cases[] = {
        {1, 240, "Geophone"}, {101, 240, "Geophone"}, {2, 241, "Geophone"}, {102, 241, "Geophone"},
        {3, 242, nullptr},    {4, 243, nullptr},      {5, 244, nullptr},    {6, 245, nullptr},
        {7, 246, nullptr},    {107, 246, nullptr},
        // Codes outside the transducer family must not name an unrelated text.
        {0, 0, nullptr},      {50, 0, nullptr},       {8, 0, nullptr},      {-1, 0, nullptr},
        {99, 0, nullptr},     {100, 0, nullptr},      {150, 0, nullptr},    {207, 0, nullptr},
    };
    for (const Case& c : cases) {
        m_SISTransType[6] = c.code;
        // Expected names are taken from the same catalogue, so the table checks the mapping from
        // code to text id; the literal checks further down pin the English wording.
        const wxString whole = c.id == 0 ? wxString() : texts.GetString(c.id);
        const wxString first = c.firstWord != nullptr ? wxString(c.firstWord) : whole;
        EXPECT_EQ(f_.GetTransducerName(6, true), whole) << c.code;
        EXPECT_EQ(f_.GetTransducerName(6, false), first) << c.code;
    }
    // The quoted English names, as the sheets rely on them.
    m_SISTransType[6] = TRANS_GEOPHONE_4_5HZ;
    EXPECT_EQ(f_.GetTransducerName(6, true), "Geophone fn = 4.5 Hz");
    EXPECT_EQ(f_.GetTransducerName(6, false), "Geophone");
    m_SISTransType[6] = TRANS_MICROPHONE;
    EXPECT_EQ(f_.GetTransducerName(6, false), "Microphone");
}

// Axis codes 0 to 3 map to texts 22 to 25; every other code gives an empty text.
TEST_F(FormatTest, AxisNameFromItsCode)
{
    Languages texts;
    struct Case {
        int axis;
        int id;   // 0: no name
    };
    const Case cases[] = {
        {0, 22}, {1, 23}, {2, 24}, {3, 25}, {4, 0}, {5, 0}, {-1, 0}, {100, 0}, {INT_MIN, 0},
    };
    for (const Case& c : cases) {
        m_SISTransAxis[2] = c.axis;
        EXPECT_EQ(f_.GetAxisName(2), c.id == 0 ? wxString() : texts.GetString(c.id)) << c.axis;
    }
    // Text 22 must not be empty, otherwise the empty expectations for unknown axes would prove
    // nothing.
    EXPECT_FALSE(texts.GetString(22).empty());
}

// One channel alone: its peak and decimals decide the step.
TEST_F(FormatTest, FullScaleSteps)
{
    // The step is the smallest one from a fixed ladder that covers the peak. With two decimals, a
    // peak may equal a step up to 10 (8 reads 8). From 20 upward, an equal peak moves on: 20 reads
    // 30, 100 reads 110 and 150 reads 200. With zero or one decimal, the lowest step is 10.
    // Negative and NaN peaks get the lowest step.
    struct Case {
        float peak;
        int decimals;
        int expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.3f, 2, 1},     {1.0f, 2, 1},    {1.2f, 2, 2},     {2.5f, 2, 3},    {3.0f, 2, 3},
        {4.2f, 2, 5},     {5.0f, 2, 5},    {6.0f, 2, 8},     {7.0f, 2, 8},    {8.0f, 2, 8},
        {9.0f, 2, 10},    {10.0f, 2, 10},  {10.5f, 2, 20},   {20.0f, 2, 30},  {20.5f, 2, 30},
        {99.0f, 2, 100},  {100.0f, 2, 110}, {100.5f, 2, 150}, {150.0f, 2, 200}, {151.0f, 2, 200},
        {250.0f, 2, 300}, {7.0f, 0, 10},   {7.0f, 1, 10},    {0.3f, 1, 10},   {12.0f, 0, 20},
        {-5.0f, 2, 1},    {nan, 2, 1},     {nan, 0, 10},
    };
    // With one channel in the record, only index 0 of each array is read or written.
    m_SISNumCh = 1;
    for (const Case& c : cases) {
        float peaks[kMaxChannels] = {c.peak};
        int decimals[kMaxChannels] = {c.decimals};
        int scales[kMaxChannels] = {};
        f_.GetSISScale(peaks, scales, decimals);
        EXPECT_EQ(scales[0], c.expected) << c.peak << " with " << c.decimals << " decimals";
    }
}

// Channels with the same transducer type share the step of their largest peak. Type 1 has peaks 3,
// 12 and 0.5, so its largest is 12 and all three get 20. Type 3 has peaks 50 and 20 with one
// decimal, so both get 60.
TEST_F(FormatTest, FullScaleIsSharedByChannelsOfOneTransducerType)
{
    m_SISNumCh = 5;
    const int types[] = {1, 1, 3, 1, 3, 1, 1};
    for (int c = 0; c < kMaxChannels; ++c)
        m_SISTransType[c] = types[c];
    float peaks[kMaxChannels] = {3.0f, 12.0f, 50.0f, 0.5f, 20.0f, 900.0f, 900.0f};
    int decimals[kMaxChannels] = {2, 2, 1, 2, 1, 2, 2};
    int scales[kMaxChannels] = {-7, -7, -7, -7, -7, -7, -7};
    f_.GetSISScale(peaks, scales, decimals);
    // Channels 6 and 7 are beyond the record: neither written nor counted.
    const int expected[kMaxChannels] = {20, 20, 60, 20, 60, -7, -7};
    for (int c = 0; c < kMaxChannels; ++c)
        EXPECT_EQ(scales[c], expected[c]) << "channel " << c;
}

// A channel count of zero or below writes nothing. A count above kMaxChannels is treated as
// kMaxChannels, so each channel gets the step of 5, which is 5, and no write falls past the
// arrays.
TEST_F(FormatTest, FullScaleStaysInsideTheArraysWhateverTheChannelCount)
{
    float peaks[kMaxChannels] = {5, 5, 5, 5, 5, 5, 5};
    int decimals[kMaxChannels] = {2, 2, 2, 2, 2, 2, 2};
    for (int count : {-3, 0, 8, 1000, INT_MAX}) {
        m_SISNumCh = count;
        int scales[kMaxChannels] = {-7, -7, -7, -7, -7, -7, -7};
        f_.GetSISScale(peaks, scales, decimals);
        for (int c = 0; c < kMaxChannels; ++c)
            EXPECT_EQ(scales[c], count > 0 ? 5 : -7) << count << " channel " << c;
    }
}

// Very large or infinite peaks must still give a whole step of at least one billion, not a
// negative or wrapped value.
TEST_F(FormatTest, FullScaleOfAnAbsurdPeakStaysAPositiveWholeNumber)
{
    m_SISNumCh = 1;
    for (float peak : {3.0e9f, 1.0e30f, std::numeric_limits<float>::infinity()}) {
        float peaks[kMaxChannels] = {peak};
        int decimals[kMaxChannels] = {2};
        int scales[kMaxChannels] = {};
        f_.GetSISScale(peaks, scales, decimals);
        EXPECT_GE(scales[0], 1000000000) << peak;
    }
}

}  // namespace
