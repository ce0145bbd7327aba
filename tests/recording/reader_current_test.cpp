// Reading records of the current layout: header fields, the three record
// kinds and their data areas, and the files the reader must refuse without
// touching the record loaded before.
#include "reader_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using reader_test::Checked;
using reader_test::LoadedState;
using reader_test::ReaderTest;
using reader_test::Refusal;
using sistest::RecordSpec;

// Returns the value's low 16 bits as two bytes, low byte first. For example, -2 gives 0xFE then
// 0xFF, and -256 gives 0x00 then 0xFF, so negative patches carry their two's-complement form.
std::vector<unsigned char> Int16Bytes(int value)
{
    return {static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>((value >> 8) & 0xFF)};
}

// Copies the float's four bytes in host memory order with memcpy, so any bit pattern, NaN
// included, reaches the patch unchanged.
std::vector<unsigned char> FloatBytes(float value)
{
    unsigned char b[4];
    std::memcpy(b, &value, 4);
    return {b[0], b[1], b[2], b[3]};
}

// An event record whose every header field differs from its neighbours.
RecordSpec DistinctEventRecord()
{
    // Four channels at 512 samples a second for 3 s. HeaderFieldsGoToTheirGlobals expects exactly
    // these in m_SISNumCh, m_SISsps and m_SISTime.
    RecordSpec spec = sistest::MakeEventRecord(4, 512, 3);
    spec.serialNumber = 2871;
    spec.day = 7, spec.month = 11, spec.year = 2023;
    spec.hour = 21, spec.minute = 4, spec.second = 58;
    // HeaderFieldsGoToTheirGlobals expects the 2022 set here to come back as 22 in m_SISCalYear.
    spec.calDay = 30, spec.calMonth = 6, spec.calYear = 2022;
    spec.preTriggerMs = 125;
    spec.triggerMode = 2;
    spec.recordMode = 5;
    spec.vref = 3.25f;
    spec.note1 = "Quarry north";
    spec.note2 = "Blast 12";
    spec.notePost = "Checked";
    // Every per-channel value depends on c, and the three flags follow three different patterns,
    // so a field read into the wrong channel or the wrong global fails.
    for (int c = 0; c < 4; ++c) {
        sistest::ChannelSpec& ch = spec.channels[c];
        ch.decimals = c + 1;
        ch.triggerUsed = c % 2 == 0;
        ch.overRange = c == 1;
        ch.selfTestPassed = c != 2;
        ch.triggerLevel = 0.25f * (c + 1);
        ch.sensitivity = 10.0f + c;
        ch.peak = 1.5f + c;
        ch.freqZC = 10 + c;
        ch.freqFFTPk = 20 + c;
        ch.freqFFT25 = 30 + c;
        ch.freqFFT50 = 40 + c;
        ch.freqFFT75 = 50 + c;
    }
    // A negative vector sum and a zero time are included, so a sign or zero mix-up between the
    // four vector fields shows.
    spec.vectorSum1 = 6.5f;
    spec.vectorSum2 = -1.0f;
    spec.vectorTime1 = 412.0f;
    spec.vectorTime2 = 0.0f;
    return spec;
}

TEST_F(ReaderTest, HeaderFieldsGoToTheirGlobals)
{
    // Both load modes must put every header field into the same globals; only the spectrum
    // frequencies differ, as the check inside the loop allows.
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "header only");
        RecordSpec spec = DistinctEventRecord();
        // The type byte must be nonzero, because the "type byte 0" case in Refusals is refused.
        spec.typeByte = 5;
        WriteAndLoad(spec, "00000100.sis", full);

        EXPECT_EQ(m_SISDay, 7);
        EXPECT_EQ(m_SISMonth, 11);
        EXPECT_EQ(m_SISYear, 2023);
        EXPECT_EQ(m_SISHour, 21);
        EXPECT_EQ(m_SISMin, 4);
        EXPECT_EQ(m_SISSec, 58);
        EXPECT_EQ(m_SISCalDay, 30);
        EXPECT_EQ(m_SISCalMonth, 6);
        EXPECT_EQ(m_SISCalYear, 22) << "the calibration year is taken as stored";
        EXPECT_EQ(m_SISSerialNum, 2871);
        // A successful load copies the serial number into m_LastSerialNum as well.
        EXPECT_EQ(m_LastSerialNum, 2871);
        EXPECT_EQ(m_SISTypeEquip, 5);
        EXPECT_EQ(m_SISTime, 3);
        EXPECT_EQ(m_SISsps, 512);
        EXPECT_EQ(m_SISNumCh, 4);
        EXPECT_EQ(m_SISPreTrg, 125);
        EXPECT_EQ(m_SISTrgMode, 2);
        EXPECT_EQ(m_SISRecMode, 5);
        EXPECT_FLOAT_EQ(m_SISVref, 3.25f);
        // An ordinary event record sets none of the three mode flags.
        EXPECT_FALSE(m_SISIsKBfLong || m_SISIsMonitor || m_SISIsKBfShort);
        EXPECT_EQ(m_SISNote1, "Quarry north");
        EXPECT_EQ(m_SISNote2, "Blast 12");
        EXPECT_EQ(m_SISNotePost, "Checked");
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(m_SISNumDecimals[c], c + 1);
            EXPECT_EQ(m_SISIsTrgUsed[c], c % 2 == 0);
            EXPECT_EQ(m_SISOverRange[c], c == 1);
            EXPECT_EQ(m_SISGeoTest[c], c != 2);
            EXPECT_FLOAT_EQ(m_SISTrgLevel[c], 0.25f * (c + 1));
            EXPECT_FLOAT_EQ(m_SISTrSens[c], 10.0f + c);
            EXPECT_FLOAT_EQ(m_SISPeak[c], 1.5f + c);
            // Transducer type and axis are left at the writer's defaults, so they are compared
            // with the spec rather than with constants.
            EXPECT_EQ(m_SISTransType[c], spec.channels[c].transducerType);
            EXPECT_EQ(m_SISTransAxis[c], spec.channels[c].axis);
            EXPECT_EQ(m_SISFreqZC[c], 10 + c);
            if (!full) {   // a full load recomputes the spectrum frequencies
                EXPECT_EQ(m_SISFreqFFTPk[c], 20 + c);
                EXPECT_EQ(m_SISFreqFFT25[c], 30 + c);
                EXPECT_EQ(m_SISFreqFFT50[c], 40 + c);
                EXPECT_EQ(m_SISFreqFFT75[c], 50 + c);
            }
        }
        EXPECT_FLOAT_EQ(m_SISVSum1, 6.5f);
        EXPECT_FLOAT_EQ(m_SISVSum2, -1.0f);
        EXPECT_FLOAT_EQ(m_SISVtime1, 412.0f);
        EXPECT_FLOAT_EQ(m_SISVtime2, 0.0f);
    }
}

// Entries at and above the channel count keep the previous record's values,
// except those read for all seven channels.
TEST_F(ReaderTest, ChannelsAboveTheCountKeepTheirValues)
{
    // Sentinel values go into all kMaxChannels entries before a two-channel record loads, so any
    // entry the reader writes shows.
    for (int c = 0; c < kMaxChannels; ++c) {
        m_SISNumDecimals[c] = 9;
        m_SISTransType[c] = 77;
        m_SISTransAxis[c] = 8;
        m_SISOverRange[c] = true;
        m_SISFreqFFT50[c] = 444;
        m_SISTrgLevel[c] = 99.0f;
        m_SISPeak[c] = 99.0f;
        m_SISFreqZC[c] = 99;
    }
    RecordSpec spec = sistest::MakeEventRecord(2, 256, 2);
    WriteAndLoad(spec, "00000101.sis", false);
    // Entries 2 and up lie above the record's two channels.
    for (int c = 2; c < kMaxChannels; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(m_SISNumDecimals[c], 9);
        EXPECT_EQ(m_SISTransType[c], 77);
        EXPECT_EQ(m_SISTransAxis[c], 8);
        EXPECT_TRUE(m_SISOverRange[c]);
        EXPECT_EQ(m_SISFreqFFT50[c], 444);
        // Read for all seven: the writer leaves them 0.
        EXPECT_EQ(m_SISTrgLevel[c], 0.0f);
        EXPECT_EQ(m_SISPeak[c], 0.0f);
        EXPECT_EQ(m_SISFreqZC[c], 0);
    }
}

TEST_F(ReaderTest, FullEventLoadFillsSamplesAndPeakTimes)
{
    RecordSpec spec = sistest::MakeEventRecord(3, 250, 2);   // 500 samples a channel
    std::vector<float> first(500, 0.0f), second(500, 0.0f);
    first[10] = 1.25f;
    first[120] = -3.5f;   // largest magnitude, and again later: the first wins
    first[300] = 3.5f;
    second[499] = 0.75f;
    spec.channels[0].signal = sistest::Values(first);
    spec.channels[1].signal = sistest::Values(second);
    spec.channels[2].signal = sistest::Silence();
    // The record has 500 rows, so rows 500 to 599 of column 2 show whether the reader writes past
    // the record's length.
    for (int row = 0; row < 600; ++row)
        m_Trans[row][2] = 42.0f;
    WriteAndLoad(spec, "00000102.sis", true);

    EXPECT_EQ(m_Trans[10][0], 1.25f);
    EXPECT_EQ(m_Trans[120][0], -3.5f);
    EXPECT_EQ(m_Trans[300][0], 3.5f);
    EXPECT_EQ(m_Trans[499][1], 0.75f);
    EXPECT_EQ(m_Trans[499][2], 0.0f);
    EXPECT_EQ(m_Trans[500][2], 42.0f) << "rows past the record keep old data";
    // The peak time is the sample index × 1000 / sps. Channel 0 peaks at 120 × 1000 / 250 = 480
    // ms, and channel 1 at 499 × 4 = 1996 ms.
    EXPECT_FLOAT_EQ(m_SISPkTime[0], 120 * 1000.0f / 250);
    EXPECT_FLOAT_EQ(m_SISPkTime[1], 499 * 1000.0f / 250);
    EXPECT_EQ(m_SISPkTime[2], 0.0f) << "a silent channel peaks at 0 ms";
}

TEST_F(ReaderTest, FullEventLoadRecomputesTheSpectrumFrequencies)
{
    // One channel at 1024 samples a second for 4 s.
    RecordSpec spec = sistest::MakeEventRecord(1, 1024, 4);
    spec.channels[0].signal = sistest::Sine(40.0, 2.0);
    // The stored peak frequency of 99 differs from what the samples give, so the two loads below
    // tell the stored value from the recomputed one.
    spec.channels[0].freqFFTPk = 99;
    Write(spec, "00000103.sis");

    // A header-only load keeps the stored 99, while a full load recomputes 40 from the samples.
    ASSERT_TRUE(Load("00000103.sis", false));
    EXPECT_EQ(m_SISFreqFFTPk[0], 99);
    ASSERT_TRUE(Load("00000103.sis", true));
    EXPECT_EQ(m_SISFreqFFTPk[0], 40);
}

TEST_F(ReaderTest, HeaderOnlyEventLoadLeavesSamplesAndPeakTimes)
{
    // Sentinels that a header-only event load must leave alone.
    m_Trans[0][0] = 123.0f;
    m_SISPkTime[0] = 77.0f;
    WriteAndLoad(sistest::MakeEventRecord(3, 1024, 1), "00000104.sis", false);
    EXPECT_EQ(m_Trans[0][0], 123.0f);
    EXPECT_EQ(m_SISPkTime[0], 77.0f);
}

TEST_F(ReaderTest, MonitorRecordLoadsItsRowsEvenHeaderOnly)
{
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "header only");
        RecordSpec spec = sistest::MakeMonitorRecord(2, 601);
        spec.monitorSeconds = 601.9f;   // truncated: 601 s, 300 rows
        std::vector<float> column0, column1;
        for (int r = 0; r < 300; ++r) {
            column0.push_back(0.5f * r);
            column1.push_back(-0.25f * r);
        }
        spec.channels[0].signal = sistest::Values(column0);
        spec.channels[1].signal = sistest::Values(column1);
        // Row 300 lies just past the 300 rows this monitor record holds, so it must keep its 55.
        m_Trans[300][0] = 55.0f;
        WriteAndLoad(spec, "00000105.sis", full);

        EXPECT_TRUE(m_SISIsMonitor);
        EXPECT_FALSE(m_SISIsKBfLong);
        // m_SISTime takes the truncated whole seconds, 601, not 601.9.
        EXPECT_EQ(m_SISTime, 601);
        EXPECT_EQ(m_SISNumCh, 2);
        // Row r holds 0.5 × r and -0.25 × r, so row 299 gives 149.5 and -74.75.
        EXPECT_EQ(m_Trans[1][0], 0.5f);
        EXPECT_EQ(m_Trans[299][0], 149.5f);
        EXPECT_EQ(m_Trans[299][1], -74.75f);
        EXPECT_EQ(m_Trans[300][0], 55.0f);
    }
}

TEST_F(ReaderTest, KBfShortRecordShowsThreeChannels)
{
    struct Case {
        const char* name;
        RecordSpec spec;
        bool kbfShort;
    };
    // A seven-channel event whose fourth channel has transducer type 50; the test expects it to be
    // taken as KBf short.
    RecordSpec seventh = sistest::MakeEventRecord(7, 256, 2);
    seventh.channels[3].transducerType = 50;
    Case cases[] = {
        {"six channels, 4-6 weighted", sistest::MakeKBfShortRecord(512, 2), true},
        {"seven channels, channel 4 weighted", seventh, true},
        {"three channels", sistest::MakeEventRecord(3, 256, 2), false},
        {"four channels, a microphone fourth", sistest::MakeEventRecord(4, 256, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_SISIsKBfShort = true;   // never carried over from the record before
        // Preset to 5 so that the -1 expected below can only come from the load.
        m_SISVSum2 = 5.0f;
        WriteAndLoad(c.spec, "00000106.sis", true);
        EXPECT_EQ(m_SISIsKBfShort, c.kbfShort);
        if (c.kbfShort) {
            // Both KBf short cases show three channels, whether six or seven are stored.
            EXPECT_EQ(m_SISNumCh, 3);
            EXPECT_EQ(m_SISVSum2, -1.0f);
        } else {
            // Records that are not KBf short keep the stored channel count.
            EXPECT_EQ(m_SISNumCh, static_cast<int>(c.spec.channels.size()));
        }
    }
}

TEST_F(ReaderTest, KBfShortCurvesStayInColumnsThreeToFive)
{
    RecordSpec spec = sistest::MakeKBfShortRecord(256, 2);
    // 512 rows, from 256 samples a second for 2 s.
    std::vector<float> curve(512, 0.0f);
    curve[17] = 0.375f;
    // The curve of stored channel 5 must land in m_Trans column 4, even though only three channels
    // are shown.
    spec.channels[4].signal = sistest::Values(curve);
    WriteAndLoad(spec, "00000107.sis", true);
    EXPECT_EQ(m_Trans[17][4], 0.375f);
    EXPECT_EQ(m_SISTransType[3], 50);
}

TEST_F(ReaderTest, LongTermRecordHeader)
{
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "header only");
        RecordSpec spec = sistest::MakeKBfLongRecord(61);
        // The three kbfTm values must reach m_SISKBfTm unchanged.
        spec.kbfTm = std::array<float, 3>{1.5f, 2.5f, 3.5f};
        // Each decimal count is distinct, so the expected copy into entries 3 to 5 is checked
        // position by position.
        spec.channels[0].decimals = 1;
        spec.channels[1].decimals = 2;
        spec.channels[2].decimals = 4;
        WriteAndLoad(spec, "00000108.sis", full);

        EXPECT_TRUE(m_SISIsKBfLong);
        EXPECT_FALSE(m_SISIsMonitor || m_SISIsKBfShort);
        EXPECT_EQ(m_SISTime, 61);
        EXPECT_EQ(m_SISNumCh, 3);
        EXPECT_EQ(m_SISKBfTm[0], 1.5f);
        EXPECT_EQ(m_SISKBfTm[2], 3.5f);
        EXPECT_EQ(m_SISNumDecimals[3], 1);
        EXPECT_EQ(m_SISNumDecimals[4], 2);
        EXPECT_EQ(m_SISNumDecimals[5], 4);
        // Channels 4-6 carry the KBf(t) curves once the window is loaded.
        EXPECT_EQ(m_SISTransType[3], full ? 50 : spec.channels[0].transducerType);
        EXPECT_EQ(m_SISTransType[5], full ? 50 : spec.channels[2].transducerType);
        // Peak entries 4-6 are the KBf(t) peaks of channels 1-3: the largest
        // value of each curve in the whole-record overview.
        for (int c = 0; c < 3 && full; ++c) {
            // This is the largest magnitude over the 8192 overview rows of m_Math1 columns 3 to 5,
            // the curve columns of channels 1 to 3.
            float largest = 0.0f;
            for (int k = 0; k < 8192; ++k)
                largest = std::max(largest, std::fabs(m_Math1[k][c + 3]));
            EXPECT_GT(m_SISPeak[c + 3], 0.0f) << c;
            EXPECT_NEAR(m_SISPeak[c + 3], largest, 0.011f) << c;
        }
    }
}

TEST_F(ReaderTest, NotesAreUtf8UpToTheirNul)
{
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;   // at note 1, 32 bytes
        wxString expected;
    };
    // Thirty-two bytes with no NUL: the note is expected to be all 32 characters.
    std::vector<unsigned char> full(32, 'x');
    std::vector<unsigned char> umlaut = {'S', 0xC3, 0xBC, 'd', 0};
    umlaut.resize(32, 'z');   // bytes after the NUL are not part of it
    // 0xC3 must be followed by a byte from 0x80 to 0xBF in UTF-8, and 0x28 is not. The reader is
    // expected to give an empty note.
    std::vector<unsigned char> broken = {'a', 0xC3, 0x28, 'b', 0};
    broken.resize(32, 0);
    Case cases[] = {
        {"32 bytes without a NUL", full, wxString(32, 'x')},
        {"NUL-terminated", umlaut, wxString::FromUTF8("S\xC3\xBC" "d")},
        {"not UTF-8", broken, wxString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordSpec spec = sistest::MakeEventRecord(1, 128, 1);
        // The patch covers note 1 and keeps the check value sound, so only the note bytes vary.
        spec.patches.push_back(Checked(64, c.bytes));
        WriteAndLoad(spec, "00000109.sis", false);
        EXPECT_EQ(m_SISNote1, c.expected);
    }
}

TEST_F(ReaderTest, LastSerialNumberFollowsEverySuccessfulLoadOnly)
{
    RecordSpec spec = sistest::MakeEventRecord(1, 128, 1);
    spec.serialNumber = 5123;
    WriteAndLoad(spec, "00000110.sis", false);
    EXPECT_EQ(m_LastSerialNum, 5123);

    spec.serialNumber = 777;
    // The check value is made wrong, so the load is refused, and m_LastSerialNum must keep 5123
    // rather than take 777.
    spec.checkMode = sistest::CheckMode::Wrong;
    Write(spec, "00000111.sis");
    EXPECT_FALSE(Load("00000111.sis", true));
    EXPECT_EQ(m_LastSerialNum, 5123);
}

// Each case breaks one thing about an otherwise sound record; every other
// field still passes, so the reader must refuse for that reason alone.

std::vector<Refusal> Refusals()
{
    std::vector<Refusal> cases;
    // Each case takes its own copy of the spec, so reusing s afterwards does not change cases
    // already added.
    auto add = [&cases](const char* name, RecordSpec spec) { cases.push_back({name, std::move(spec)}); };
    // Factories for a sound record of each kind. Each case starts from a fresh one, so exactly one
    // thing is broken.
    auto event = [] { return sistest::MakeEventRecord(3, 256, 2); };
    auto monitor = [] { return sistest::MakeMonitorRecord(3, 60); };
    auto longTerm = [] { return sistest::MakeKBfLongRecord(31); };

    RecordSpec s = event();
    s.checkMode = sistest::CheckMode::Wrong;
    add("check value one off", s);

    s = event();
    s.typeByte = 0;
    add("type byte 0", s);

    // Channel counts of 0, 8 and -3 are refused, while seven-channel records load elsewhere in
    // this file.
    for (int count : {0, 8, -3}) {
        s = event();
        s.storedChannelCount = count;
        add(count == 0 ? "no channels" : count == 8 ? "eight channels" : "negative channel count", s);
    }

    s = event();
    // Patches go through Checked, so the check value still matches and the patched field alone
    // causes the refusal.
    s.patches.push_back(Checked(212, Int16Bytes(0)));
    add("rate 0", s);
    s = event();
    s.patches.push_back(Checked(212, Int16Bytes(-256)));
    add("negative rate", s);
    s = event();
    s.patches.push_back(Checked(208, Int16Bytes(0)));
    add("length 0", s);
    s = event();
    s.patches.push_back(Checked(208, Int16Bytes(-2)));
    add("negative length", s);
    // 16384 samples a second × 5 s gives 81920 samples a channel. This is one second more than the
    // 16384 × 4 = 65536 that reader_event_rows_test.cpp loads as the whole store.
    add("81920 samples a channel", sistest::MakeEventRecord(3, 16384, 5));
    s = event();
    // Both fields are set to the largest 16-bit value, so their product runs far past the store.
    s.patches.push_back(Checked(212, Int16Bytes(32767)));
    s.patches.push_back(Checked(208, Int16Bytes(32767)));
    add("largest rate and length", s);

    s = monitor();
    // At two seconds a row, as in MonitorRecordLoadsItsRowsEvenHeaderOnly (601 s, 300 rows),
    // 131074 s gives 65537 rows.
    s.monitorSeconds = 131074.0f;
    add("monitor of 65537 rows", s);
    s = monitor();
    // 0.5 s truncates to zero whole seconds.
    s.monitorSeconds = 0.5f;
    add("monitor shorter than a second", s);
    s = monitor();
    // For monitors the length patched here is a float. Long-term records below patch the same
    // offset as a 16-bit integer.
    s.patches.push_back(Checked(12, FloatBytes(-60.0f)));
    add("monitor of negative length", s);
    s = monitor();
    s.patches.push_back(Checked(12, FloatBytes(std::numeric_limits<float>::quiet_NaN())));
    add("monitor length not a number", s);
    s = monitor();
    // 3e9 is above the largest 32-bit int, 2147483647.
    s.patches.push_back(Checked(12, FloatBytes(3e9f)));
    add("monitor length past any integer", s);
    s = monitor();
    s.patches.push_back(Checked(212, Int16Bytes(0)));
    add("monitor at rate 0", s);

    s = longTerm();
    s.patches.push_back(Checked(12, Int16Bytes(0)));
    add("long-term of length 0", s);
    s = longTerm();
    s.patches.push_back(Checked(12, Int16Bytes(-30)));
    add("long-term of negative length", s);
    s = longTerm();
    s.storedChannelCount = 0;
    add("long-term without channels", s);

    s = event();
    // ExpectedFileSize gives the size the writer produces, so subtracting 1 leaves the data one
    // byte short.
    s.truncateTo = sistest::ExpectedFileSize(s) - 1;
    add("event one byte short", s);
    s = event();
    s.truncateTo = 600;
    add("event header cut", s);
    s = event();
    s.truncateTo = 40;
    add("shorter than the type byte", s);
    s = event();
    s.truncateTo = 0;
    add("empty file", s);
    s = monitor();
    // Four bytes short means one float value is missing from the monitor rows.
    s.truncateTo = sistest::ExpectedFileSize(s) - 4;
    add("monitor one value short", s);
    s = longTerm();
    s.truncateTo = sistest::ExpectedFileSize(s) - 1;
    add("long-term one byte short", s);
    s = longTerm();
    s.truncateTo = 7940;
    add("long-term cut in the block table", s);
    return cases;
}

TEST_F(ReaderTest, RefusedRecordsLeaveThePreviousRecordUntouched)
{
    // A full seven-channel load fills every global with data a refused load could spoil.
    RecordSpec previous = sistest::MakeEventRecord(7, 1024, 2);
    previous.notePost = "on screen";
    WriteAndLoad(previous, "00000001.sis", true);

    for (const Refusal& c : Refusals()) {
        // Every refusal is tried under both load modes.
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (full ? ", full" : ", header only"));
            Write(c.spec, "00000002.sis");
            // ExpectUnchanged compares the header fields one by one, m_LastSerialNum, and the four
            // sample arrays byte for byte against this capture.
            const LoadedState before = LoadedState::Capture();
            EXPECT_FALSE(Load("00000002.sis", full));
            reader_test::ExpectUnchanged(before);
        }
    }
}

TEST_F(ReaderTest, FilesThatCannotBeReadAreRefused)
{
    // A record is loaded first, so there is state that the failed opens must leave alone.
    WriteAndLoad(sistest::MakeEventRecord(2, 256, 1), "00000001.sis", true);
    // A directory carrying a record's name exists but cannot be read as a record.
    std::filesystem::create_directory(folder_ / "00000003.sis");
    const LoadedState before = LoadedState::Capture();
    for (const char* name : {"missing.sis", "00000003.sis", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Load(name, true));
        reader_test::ExpectUnchanged(before);
    }
}

// Plain ASCII names go to the system as they stand; any other name, and one
// too long for that, through the toolkit's file-name conversion.
TEST_F(ReaderTest, RecordsOpenUnderAnyNameTheFolderHolds)
{
    // Two 120-character directory levels make the path longer than the plain buffer named in the
    // last two cases.
    const std::string deep = std::string(120, 'd') + "/" + std::string(120, 'e') + "/";
    struct Case {
        const char* name;
        std::string path;   // UTF-8, relative to the folder
    };
    const Case cases[] = {
        {"ASCII", "0000A001.sis"},
        {"accented", "B\xC3\xA9" "00A002.sis"},
        {"outside 16 bits", "\xF0\x9D\x84\x9E" "0A003.sis"},
        {"longer than the plain buffer", deep + "0000A004.sis"},
        {"accented beyond the plain buffer", deep + "\xC3\xA9" "000A005.sis"},
    };
    std::filesystem::create_directories(folder_ / deep);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordSpec spec = sistest::MakeEventRecord(2, 256, 1);
        // The check value is computed with the case's path.
        spec.checkName = c.path;
        // Each record's note 1 holds its case name, so reading it back proves that this file, not
        // an earlier one, was opened.
        spec.note1 = c.name;
        WriteAndLoad(spec, c.path, false);
        EXPECT_EQ(m_SISNote1, c.name);
    }
}

}  // namespace
