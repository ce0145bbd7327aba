// Reading records of the older layout: slots mapped to channels, scaled
// integer samples, the vector sums worked out on loading, and refusals.
#include "reader_fixture.h"
#include "saved_globals.h"

#include <cmath>

namespace {

using reader_test::Checked;
using reader_test::LoadedState;
using reader_test::ReaderTest;
using reader_test::Refusal;
using sistest::ChannelSpec;
using sistest::RecordSpec;

// Builds one channel of an older-layout record from its slot, transducer type, axis and decimal
// count; decimals default to 2, and every other ChannelSpec field keeps its default.
ChannelSpec Slot(int slot, int type, int axis, int decimals = 2)
{
    ChannelSpec ch;
    ch.slot = slot;
    ch.transducerType = type;
    ch.axis = axis;
    ch.decimals = decimals;
    return ch;
}

// Starts from a one-channel older-layout record at the given rate and length, then swaps in the
// given channel list, so the channel count written follows the list unless a test sets
// storedChannelCount.
RecordSpec OlderRecord(std::vector<ChannelSpec> channels, int sps = 100, int seconds = 2)
{
    RecordSpec spec = sistest::MakeOlderLayoutRecord(1, sps, seconds);
    spec.channels = std::move(channels);
    return spec;
}

TEST_F(ReaderTest, OlderHeaderFieldsAndFixedValues)
{
    // The same header must come out of a header-only load and a full load.
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "header only");
        RecordSpec spec = sistest::MakeOlderLayoutRecord(3, 500, 3);
        spec.serialNumber = 612;
        spec.day = 3, spec.month = 11, spec.year = 2009;
        spec.hour = 12, spec.minute = 1, spec.second = 44;
        spec.calDay = 2, spec.calMonth = 5, spec.calYear = 2008;
        spec.vref = 5.0f;
        spec.preTriggerMs = 200;
        spec.note1 = "Old bench";
        spec.note2 = "Blast 7";
        spec.notePost = "Revis\xC3\xA9";
        spec.channels[1].freqZC = 200;   // stored unsigned
        spec.channels[0].sensitivity = 31.5f;
        // These globals are preset to values the older layout must overwrite, so each expectation
        // below shows that the loader assigned the field rather than left it.
        m_SISTypeEquip = 9;
        m_SISIsKBfLong = m_SISIsMonitor = m_SISIsKBfShort = true;
        for (int c = 0; c < kMaxChannels; ++c) {
            m_SISIsTrgUsed[c] = true;
            m_SISOverRange[c] = true;
            m_SISGeoTest[c] = false;
            m_SISTrgLevel[c] = 3.0f;
        }
        m_SISTrgMode = 2;
        m_SISRecMode = 4;
        WriteAndLoad(spec, "0000A100.sis", full);

        EXPECT_EQ(m_SISDay, 3);
        EXPECT_EQ(m_SISMonth, 11);
        EXPECT_EQ(m_SISYear, 2009);
        EXPECT_EQ(m_SISHour, 12);
        EXPECT_EQ(m_SISMin, 1);
        EXPECT_EQ(m_SISSec, 44);
        EXPECT_EQ(m_SISCalDay, 2);
        EXPECT_EQ(m_SISCalMonth, 5);
        EXPECT_EQ(m_SISCalYear, 2008);
        EXPECT_EQ(m_SISSerialNum, 612);
        // Loading also copies the serial number into m_LastSerialNum.
        EXPECT_EQ(m_LastSerialNum, 612);
        EXPECT_EQ(m_SISTypeEquip, 9) << "the older layout stores no equipment type";
        EXPECT_EQ(m_SISVref, 5.0f);
        EXPECT_EQ(m_SISsps, 500);
        EXPECT_EQ(m_SISTime, 3);
        EXPECT_EQ(m_SISPreTrg, 200);
        EXPECT_EQ(m_SISNumCh, 3);
        // Whatever was preset, the older layout yields trigger and record mode 0, all three flags
        // false, no trigger used, no over-range, geo test true and trigger level -1 on every
        // channel.
        EXPECT_EQ(m_SISTrgMode, 0);
        EXPECT_EQ(m_SISRecMode, 0);
        EXPECT_FALSE(m_SISIsKBfLong || m_SISIsMonitor || m_SISIsKBfShort);
        EXPECT_EQ(m_SISNote1, "Old bench");
        EXPECT_EQ(m_SISNote2, "Blast 7");
        EXPECT_EQ(m_SISNotePost, wxString::FromUTF8("Revis\xC3\xA9"));
        EXPECT_EQ(m_SISFreqZC[1], 200);
        EXPECT_EQ(m_SISTrSens[0], 31.5f);
        for (int c = 0; c < kMaxChannels; ++c) {
            SCOPED_TRACE(c);
            EXPECT_FALSE(m_SISIsTrgUsed[c]);
            EXPECT_FALSE(m_SISOverRange[c]);
            EXPECT_TRUE(m_SISGeoTest[c]);
            EXPECT_EQ(m_SISTrgLevel[c], -1.0f);
        }
    }
}

TEST_F(ReaderTest, OlderShortNotesReadAsUtf8OrOneCharacterPerByte)
{
    // Bytes that are not UTF-8 (Latin-1 here) give one character per byte,
    // the byte widened with its sign.
    wxString latin1 = "A";
    // 0xE9 read as a signed char is -23, and widened to 16 bits that is 0xFFE9.
    latin1 += wxUniChar(0xFFE9);
    latin1 += "Z";
    const struct {
        const char* bytes;
        wxString note;
    } cases[] = {
        {"Bench 4", "Bench 4"},
        {"\xC3\xB1" "and\xC3\xBA", wxString::FromUTF8("\xC3\xB1" "and\xC3\xBA")},   // as the notes dialog writes
        {"A\xE9Z", latin1},
        {"\xC3", wxString(wxUniChar(0xFFC3))},   // a sequence cut short
    };
    for (const auto& c : cases) {
        RecordSpec spec = sistest::MakeOlderLayoutRecord(1, 100, 1);
        spec.note1 = c.bytes;
        spec.note2 = c.bytes;
        // The notes are in the header, so a header-only load is enough.
        WriteAndLoad(spec, "0000A101.sis", false);
        EXPECT_EQ(m_SISNote1, c.note) << c.bytes;
        EXPECT_EQ(m_SISNote2, c.note) << c.bytes;
    }
}

TEST_F(ReaderTest, OlderNotesWrittenByTheNotesDialogReadBackAsTyped)
{
    SavedGlobals saved;
    saved.KeepAll(m_Dir);
    Write(sistest::MakeOlderLayoutRecord(1, 100, 1), "0000A102.sis");
    // m_Dir and m_FileName name the record just written, so that WriteSISNotes targets it.
    m_Dir = wxString::FromUTF8(folder_.string());
    m_FileName = "0000A102.sis";
    const wxString typed = wxString::FromUTF8("\xC3\xB1" "and\xC3\xBA");
    // Notes are saved into the record that was loaded.
    ASSERT_TRUE(Load("0000A102.sis", false));
    ASSERT_TRUE(Functions().WriteSISNotes(typed, typed, wxEmptyString));
    // Keeps the note exactly as the write left it in the global, to compare with what is read back
    // from disk.
    const wxString written = m_SISNote1;
    ASSERT_TRUE(Load("0000A102.sis", false));
    // The reloaded note may hold more after the typed text, but it must begin with it and equal
    // what the write itself produced.
    EXPECT_TRUE(m_SISNote1.StartsWith(typed)) << m_SISNote1.utf8_str();
    EXPECT_EQ(m_SISNote1, written);
    EXPECT_TRUE(m_SISNote2.StartsWith(typed)) << m_SISNote2.utf8_str();
}

// A note that fills its field has no zero byte after it: it ends where the
// next field begins, whose bytes belong to that field.
TEST_F(ReaderTest, OlderNotesStopAtTheNextFieldWithoutAZeroByte)
{
    RecordSpec spec = sistest::MakeOlderLayoutRecord(1, 100, 1);
    spec.note2 = "Blast 7";
    const std::string fullNote1 = "ABCDEFGHIJKLMNOP";                 // bytes 6-21
    const std::string fullPost(50, 'x');                              // bytes 97-146
    spec.patches.push_back({6, std::vector<unsigned char>(fullNote1.begin(), fullNote1.end()), true});
    spec.patches.push_back({97, std::vector<unsigned char>(fullPost.begin(), fullPost.end()), true});
    WriteAndLoad(spec, "0000A110.sis", false);
    // The 16 bytes of note 1 are read in full and stop there, so note 2 still reads as its own
    // value.
    EXPECT_EQ(m_SISNote1, wxString(fullNote1));
    EXPECT_EQ(m_SISNote2, "Blast 7");
    EXPECT_EQ(m_SISNotePost, wxString(fullPost));
    // The serial number, which lies past the full post note, is still read from its own bytes.
    EXPECT_EQ(m_SISSerialNum, spec.serialNumber);
}

TEST_F(ReaderTest, OlderTypeBytesOfTwoOrLessAreAllOlderRecords)
{
    // -1 and -128 are type bytes with the sign bit set; as signed values they are at most 2 and so
    // still older records.
    for (int type : {1, 2, -1, -128}) {
        SCOPED_TRACE(type);
        RecordSpec spec = sistest::MakeOlderLayoutRecord(2, 100, 1);
        spec.typeByte = type;
        // A distinct serial per case (601, 602, 599, 472) shows that each load read its own
        // record.
        spec.serialNumber = 600 + type;
        WriteAndLoad(spec, "0000A102.sis", true);
        EXPECT_EQ(m_SISSerialNum, 600 + type);
    }
}

TEST_F(ReaderTest, OlderSlotsBecomeChannelsInOrder)
{
    // Slots 0, 1 and 3: the third channel's type comes from slot 3, its peak
    // from the third peak field.
    RecordSpec spec = OlderRecord({Slot(0, 1, 0), Slot(1, 2, 1), Slot(3, 4, 2, 3)});
    spec.channels[0].peak = 1.25f;
    spec.channels[2].peak = 0.875f;
    spec.channels[1].sensitivity = 12.5f;
    spec.channels[2].sensitivity = 7.0f;
    WriteAndLoad(spec, "0000A103.sis", false);

    EXPECT_EQ(m_SISNumCh, 3);
    EXPECT_EQ(m_SISTransType[0], 1);
    EXPECT_EQ(m_SISTransType[1], 2);
    EXPECT_EQ(m_SISTransType[2], 4);
    EXPECT_EQ(m_SISTransAxis[2], 2);
    EXPECT_EQ(m_SISNumDecimals[2], 3);
    EXPECT_EQ(m_SISTrSens[1], 12.5f);
    EXPECT_EQ(m_SISTrSens[2], 7.0f);
    EXPECT_FLOAT_EQ(m_SISPeak[0], 1.25f);
    EXPECT_FLOAT_EQ(m_SISPeak[2], 0.875f);
}

TEST_F(ReaderTest, OlderMicrophoneIsAlwaysAirWave)
{
    // The second channel is type 3 but written with axis 1.
    RecordSpec spec = OlderRecord({Slot(0, 1, 0), Slot(1, 3, 1)});
    WriteAndLoad(spec, "0000A104.sis", false);
    EXPECT_EQ(m_SISTransAxis[0], 0);
    // The loader reports axis 3 for the type-3 channel while the type-1 channel keeps its axis 0.
    EXPECT_EQ(m_SISTransAxis[1], 3);
}

TEST_F(ReaderTest, OlderSamplesAreScaledByTheirDecimals)
{
    // Channel 0 keeps 3 decimals, so 1.234 is stored as the integer 1234; channel 1 keeps 1, so
    // 12.3 is stored as 123.
    RecordSpec spec = OlderRecord({Slot(0, 1, 0, 3), Slot(1, 1, 1, 1)}, 100, 2);
    std::vector<float> first(200, 0.0f), second(200, 0.0f);
    first[5] = 1.234f;
    first[60] = -2.5f;
    second[199] = 12.3f;
    spec.channels[0].signal = sistest::Values(first);
    spec.channels[1].signal = sistest::Values(second);
    WriteAndLoad(spec, "0000A105.sis", true);

    EXPECT_FLOAT_EQ(m_Trans[5][0], 1.234f);
    EXPECT_FLOAT_EQ(m_Trans[60][0], -2.5f);
    EXPECT_FLOAT_EQ(m_Trans[199][1], 12.3f);
    EXPECT_EQ(m_Trans[6][0], 0.0f);
    // Channel 0 peaks at sample 60 (|-2.5| beats 1.234); at 100 samples a second that is 600 ms.
    // Channel 1 peaks at sample 199, giving 1990 ms.
    EXPECT_FLOAT_EQ(m_SISPkTime[0], 600.0f);
    EXPECT_FLOAT_EQ(m_SISPkTime[1], 1990.0f);
}

TEST_F(ReaderTest, OlderChannelWithoutDecimalsIsScaledToItsPeak)
{
    // A channel with 0 decimals is read as 2 decimals, and its samples are rescaled so that the
    // largest magnitude equals the stored peak.
    RecordSpec spec = OlderRecord({Slot(0, 1, 0, 0)}, 100, 1);
    std::vector<float> wave(100, 0.0f);
    wave[20] = 1.0f;
    wave[40] = -2.5f;   // largest magnitude: becomes the stored peak, negative
    spec.channels[0].signal = sistest::Values(wave);
    spec.channels[0].peak = 3.75f;
    WriteAndLoad(spec, "0000A106.sis", true);

    EXPECT_EQ(m_SISNumDecimals[0], 2);
    EXPECT_FLOAT_EQ(m_SISPeak[0], 3.75f);
    // -2.5 is the largest magnitude, so it becomes -3.75 exactly, and 1.0 becomes 1.0 × 3.75 / 2.5
    // = 1.5; the peak at sample 40 is at 400 ms.
    EXPECT_EQ(m_Trans[40][0], -3.75f);
    EXPECT_FLOAT_EQ(m_Trans[20][0], 1.5f);
    EXPECT_FLOAT_EQ(m_SISPkTime[0], 400.0f);
}

// Vector sums: only the channels of a group's used slots, below the channel
// count, and only when their axes OR to 3.
TEST_F(ReaderTest, OlderVectorSumsTakeTheGroupsOwnChannels)
{
    struct Case {
        const char* name;
        std::vector<ChannelSpec> channels;
        int storedCount;          // -1: as many as channels
        std::vector<std::vector<float>> samples;   // 4 per channel
        float sum1, time1, sum2, time2;            // sum -1: no group
    };
    // Four zero samples, for channels that must not change a sum.
    const std::vector<float> q = {0, 0, 0, 0};
    // First case: at sample 1 the three axes hold 2, 2, 1, giving sqrt(4+4+1) = 3 at 10 ms; sample
    // 3 ties, and the earlier time is kept. Six-slot case: the second group reaches sqrt(4+4+1) =
    // 3 at sample 3, or 30 ms. Air-wave case: the lone axis-3 slot forms a group by itself, and
    // its largest magnitude, 2, is at 20 ms.
    const Case cases[] = {
        {"slots 0-2 on three axes", {Slot(0, 1, 0), Slot(1, 1, 1), Slot(2, 1, 2)}, -1,
         {{1, 2, 0, 2}, {0, 2, 0, 2}, {0, 1, 0, 1}}, 3.0f, 10.0f, -1.0f, 0.0f},
        {"vertical slot unused: axes 1 and 2 still form a group", {Slot(1, 1, 1), Slot(2, 1, 2)}, -1,
         {{3, 0, 0, 0}, {4, 0, 0, 0}}, 5.0f, 0.0f, -1.0f, 0.0f},
        {"one air-wave slot", {Slot(0, 3, 3)}, -1, {{0, -1.5f, 2, 0}}, 2.0f, 20.0f, -1.0f, 0.0f},
        {"all vertical: no group", {Slot(0, 1, 0), Slot(1, 1, 0), Slot(2, 1, 0)}, -1,
         {{1, 1, 1, 1}, q, q}, -1.0f, 0.0f, -1.0f, 0.0f},
        {"slot 3 belongs to the second group", {Slot(0, 1, 1), Slot(1, 1, 2), Slot(3, 1, 0)}, -1,
         {{0, 3, 0, 0}, {0, 4, 0, 0}, {0, 0, 9, 0}}, 5.0f, 10.0f, -1.0f, 0.0f},
        {"channels beyond the count are left out", {Slot(0, 1, 1), Slot(1, 1, 2), Slot(2, 1, 0)}, 2,
         {{0, 0, 3, 0}, {0, 0, 4, 0}, {9, 9, 9, 9}}, 5.0f, 20.0f, -1.0f, 0.0f},
        {"six slots, two groups",
         {Slot(0, 1, 0), Slot(1, 1, 1), Slot(2, 1, 2), Slot(3, 1, 0), Slot(4, 1, 1), Slot(5, 1, 2)}, -1,
         {{1, 0, 0, 0}, q, q, {0, 0, 0, 2}, {0, 0, 0, 2}, {0, 0, 0, 1}}, 1.0f, 0.0f, 3.0f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordSpec spec = OlderRecord(c.channels, 100, 1);
        for (std::size_t ch = 0; ch < c.channels.size(); ++ch) {
            std::vector<float> wave = c.samples[ch];
            // Pads the four given samples with zeros to the full 100 samples (100 per second for 1
            // s).
            wave.resize(100, 0.0f);
            spec.channels[ch].signal = sistest::Values(wave);
        }
        if (c.storedCount >= 0)
            spec.storedChannelCount = c.storedCount;
        // Each case starts from zero times, so a time left by the case before cannot meet this
        // case's expectation.
        m_SISVtime1 = m_SISVtime2 = 0.0f;
        WriteAndLoad(spec, "0000A107.sis", true);
        EXPECT_FLOAT_EQ(m_SISVSum1, c.sum1);
        EXPECT_FLOAT_EQ(m_SISVSum2, c.sum2);
        // Times are compared only for groups that exist; with no group, only the -1 sum is
        // required.
        if (c.sum1 >= 0) {
            EXPECT_FLOAT_EQ(m_SISVtime1, c.time1);
        }
        if (c.sum2 >= 0) {
            EXPECT_FLOAT_EQ(m_SISVtime2, c.time2);
        }
    }
}

TEST_F(ReaderTest, OlderHeaderOnlyLoadLeavesWhatTheLayoutDoesNotStore)
{
    // These nonzero presets show that a header-only load leaves samples, peak times, vector sums
    // and the KBf times untouched.
    m_Trans[3][0] = 8.0f;
    m_SISPkTime[0] = 11.0f;
    m_SISVSum1 = 4.0f;
    m_SISVtime2 = 6.0f;
    m_SISKBfTm[1] = 2.0f;
    WriteAndLoad(sistest::MakeOlderLayoutRecord(3, 100, 1), "0000A108.sis", false);
    EXPECT_EQ(m_Trans[3][0], 8.0f);
    EXPECT_EQ(m_SISPkTime[0], 11.0f);
    EXPECT_EQ(m_SISVSum1, 4.0f);
    EXPECT_EQ(m_SISVtime2, 6.0f);
    EXPECT_EQ(m_SISKBfTm[1], 2.0f);
}

// Lists named records that any load must refuse. Each starts from a fresh 3-channel record at 250
// samples a second for 2 s, so the patches of one case never carry into the next.
std::vector<Refusal> OlderRefusals()
{
    std::vector<Refusal> cases;
    auto add = [&cases](const char* name, RecordSpec spec) { cases.push_back({name, std::move(spec)}); };
    auto older = [] { return sistest::MakeOlderLayoutRecord(3, 250, 2); };

    RecordSpec s = older();
    s.checkMode = sistest::CheckMode::Wrong;
    add("check value one off", s);
    s = older();
    s.patches.push_back(Checked(302, {1}));
    add("byte 302 set, check value right", s);
    s = older();
    s.storedChannelCount = 0;
    add("no channels", s);
    s = older();
    s.storedChannelCount = 8;
    add("eight channels", s);
    s = older();
    // Four channels are stored, but the record has only three used slots.
    s.storedChannelCount = 4;
    add("more channels than used slots", s);
    s = older();
    s.patches.push_back(Checked(213, {0, 0}));
    add("rate 0", s);
    s = older();
    // The high byte 0x80 sets the sign bit of the two-byte rate.
    s.patches.push_back(Checked(213, {0x00, 0x80}));
    add("negative rate", s);
    s = older();
    s.patches.push_back(Checked(300, {0}));
    add("length 0", s);
    s = older();
    // 0xFB as a signed byte is -5.
    s.patches.push_back(Checked(300, {0xFB}));
    add("negative length", s);
    // 32767 samples a second for 3 s is 98301 samples per channel, which is refused.
    add("98301 samples a channel", sistest::MakeOlderLayoutRecord(1, 32767, 3));
    s = older();
    s.truncateTo = sistest::ExpectedFileSize(s) - 1;
    add("one byte short", s);
    s = older();
    s.truncateTo = 350;
    add("header cut", s);
    return cases;
}

TEST_F(ReaderTest, RefusedOlderRecordsLeaveThePreviousRecordUntouched)
{
    // A full event record is loaded first, so every refusal has real state it must not disturb.
    RecordSpec previous = sistest::MakeEventRecord(4, 512, 2);
    WriteAndLoad(previous, "00000001.sis", true);
    for (const Refusal& c : OlderRefusals()) {
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (full ? ", full" : ", header only"));
            Write(c.spec, "0000A109.sis");
            // The state is captured right before each load, and the failed load must leave it
            // exactly as it was, in both load modes.
            const LoadedState before = LoadedState::Capture();
            EXPECT_FALSE(Load("0000A109.sis", full));
            reader_test::ExpectUnchanged(before);
        }
    }
}

}  // namespace
