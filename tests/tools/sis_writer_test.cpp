// The record writer's own checks: what a slip in the writer would break
// without the reader's tests showing clearly where. Offsets are written out
// here on purpose, not taken from the writer's constants.
#include "tools/sis_writer/sis_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using Bytes = std::vector<unsigned char>;
using namespace sistest;

// Little-endian readers over the file bytes: a signed byte, a signed 16-bit value and a float.
// at() throws on a read past the end instead of reading beyond the buffer.
int S8(const Bytes& b, std::size_t at) { return static_cast<signed char>(b.at(at)); }
// The low byte comes first; the cast to int16 makes bytes FF FF read as -1.
int I16(const Bytes& b, std::size_t at) { return static_cast<std::int16_t>(b.at(at) | (b.at(at + 1) << 8)); }
float F32(const Bytes& b, std::size_t at)
{
    // The top byte is widened to 32 bits before its shift by 24, since a promoted int shifted that
    // far could overflow.
    const std::uint32_t bits = b.at(at) | (b.at(at + 1) << 8) | (b.at(at + 2) << 16) |
                               (static_cast<std::uint32_t>(b.at(at + 3)) << 24);
    // memcpy reinterprets the four bytes as a float without breaking aliasing rules.
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// The size the header itself announces, read the way the format states it.
std::size_t AnnouncedSize(const Bytes& b)
{
    // Byte 44 at 2 or below selects the older layout, as the check offsets tied to it below show.
    // That layout is a 400-byte header followed by two bytes for each unit of the product of the
    // three header values.
    if (S8(b, 44) <= 2) return 400 + 2 * std::size_t(S8(b, 301)) * I16(b, 213) * S8(b, 300);
    const std::size_t count = S8(b, 192);
    // The kind byte at 9 picks how the data size after the 1024- or 8192-byte header is formed
    // from header values at 12, 208, 212 and 192.
    switch (S8(b, 9)) {
    case 1:
        return 8192 + 12288 * std::size_t(I16(b, 12));
    case 2:
        // The float at 12 is truncated, then halved in integer division: 601.7 gives 601 / 2 = 300
        // rows.
        return 1024 + 4 * count * (static_cast<int>(F32(b, 12)) / 2);
    default:
        return 1024 + 4 * count * I16(b, 212) * I16(b, 208);
    }
}

// The seven check characters sit at 280 in the older layout and at 160 otherwise. strtol skips the
// leading spaces of the right-aligned number.
long StoredCheck(const Bytes& b)
{
    const std::size_t at = S8(b, 44) <= 2 ? 280 : 160;
    return std::strtol(std::string(b.begin() + at, b.begin() + at + 7).c_str(), nullptr, 10);
}

// A missing or unreadable file yields an empty vector, which the size checks then reject.
Bytes ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TempFolder {
public:
    // Named after the running test and this process id, so tests and concurrent runs do not share
    // a folder. It must be built inside a test, because current_test_info is null outside one.
    TempFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_path = std::filesystem::temp_directory_path() /
                 ("sis_writer_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_path);
    }
    // Removes the folder with everything written into it, even when an assertion ended the test
    // early.
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

struct KindCase {
    const char* name;
    RecordSpec spec;
};

// Six specs of varied kinds and layouts that every loop below runs through.
std::vector<KindCase> EveryKind()
{
    RecordSpec monitor = MakeMonitorRecord(4, 600);
    // Set apart so that the announced row count comes from a fractional length.
    monitor.monitorSeconds = 601.7f;   // 601 s: 300 rows
    return {
        {"event1", MakeEventRecord(1, 512, 3)},
        {"event7", MakeEventRecord(7, 1024, 2)},
        {"kbfshort", MakeKBfShortRecord(1024, 2)},
        {"monitor", monitor},
        {"kbflong", MakeKBfLongRecord(61)},
        {"older", MakeOlderLayoutRecord(4, 1000, 2)},
    };
}

// Checks the size three ways: the bytes on disk, the size the header itself implies, and the
// writer's own ExpectedFileSize.
TEST(SisWriter, FileSizeIsWhatTheHeaderAnnounces)
{
    TempFolder folder;
    for (const KindCase& c : EveryKind()) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File("00000001.sis");
        ASSERT_TRUE(WriteRecord(c.spec, path));
        const Bytes file = ReadFile(path);
        EXPECT_EQ(file.size(), AnnouncedSize(file));
        EXPECT_EQ(file.size(), ExpectedFileSize(c.spec));

        // Written and built records agree once both form the check with the same name.
        RecordSpec named = c.spec;
        // WriteRecord forms the check from the file's name and BuildRecord from checkName, so only
        // equal names can give equal bytes.
        named.checkName = "00000001.sis";
        EXPECT_TRUE(BuildRecord(named) == file);
    }
}

TEST(SisWriter, CheckValueMatchesTheSumOverTheFormatsRanges)
{
    for (const KindCase& c : EveryKind()) {
        SCOPED_TRACE(c.name);
        RecordSpec spec = c.spec;
        spec.checkName = "0000002a.sis";
        const Bytes b = BuildRecord(spec);
        long sum = 0;
        // The name's share of the check: eight characters, upper-cased, so the lower 'a' counts as
        // 'A' and ".sis" adds nothing.
        const int name = '0' * 6 + '2' + 'A';
        if (S8(b, 44) <= 2) {
            for (int i = 0; i <= 39; ++i) sum += S8(b, i);
            for (int i = 147; i <= 215; ++i) sum += S8(b, i);
            for (int i = 298; i <= 302; ++i) sum += S8(b, i);
            // The older layout also counts byte 149 times kOlderCheckMultiplier, on top of its
            // place in the summed range.
            sum += name + S8(b, 149) * kOlderCheckMultiplier;
        } else {
            for (int i = 0; i <= 126; ++i) sum += S8(b, i);
            for (int i = 177; i <= 193; ++i) sum += S8(b, i);
            for (int i = 208; i <= 382; ++i) sum += S8(b, i);
            sum += name + kCheckAddend;
            // The byte right after the seven check characters at 160 must be zero.
            EXPECT_EQ(b[167], 0);
        }
        EXPECT_EQ(StoredCheck(b), sum);
    }
}

// One byte raised by one before the check is formed moves the check by one
// exactly when the byte is summed: pins both ends of every range.
TEST(SisWriter, CheckRangesEndWhereTheFormatSays)
{
    struct Case {
        Layout layout;
        std::size_t offset;
        int moves;
    };
    // For each range, its first and last byte move the check by one, and the bytes just outside it
    // move it by zero.
    const Case cases[] = {
        {Layout::Current, 0, 1},   {Layout::Current, 126, 1}, {Layout::Current, 127, 0},
        {Layout::Current, 176, 0}, {Layout::Current, 177, 1}, {Layout::Current, 193, 1},
        {Layout::Current, 194, 0}, {Layout::Current, 207, 0}, {Layout::Current, 208, 1},
        {Layout::Current, 382, 1}, {Layout::Current, 383, 0}, {Layout::Older, 0, 1},
        {Layout::Older, 39, 1},    {Layout::Older, 40, 0},    {Layout::Older, 146, 0},
        {Layout::Older, 147, 1},   {Layout::Older, 215, 1},   {Layout::Older, 216, 0},
        {Layout::Older, 297, 0},   {Layout::Older, 298, 1},   {Layout::Older, 302, 1},
        {Layout::Older, 303, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        RecordSpec spec = c.layout == Layout::Older ? MakeOlderLayoutRecord(3, 100, 1) : MakeEventRecord(3, 100, 1);
        spec.checkName = "00000001.sis";
        const Bytes plain = BuildRecord(spec);
        // The raised byte is taken before the patch is applied, so the test can confirm the patch
        // really landed.
        const unsigned char raised = static_cast<unsigned char>(plain[c.offset] + 1);
        // A byte at 127 would wrap to -128 and move the sum by -255 instead of 1.
        ASSERT_LT(S8(plain, c.offset), 127);
        spec.patches.push_back({c.offset, {raised}, true});
        const Bytes patched = BuildRecord(spec);
        EXPECT_EQ(patched[c.offset], raised);
        EXPECT_EQ(StoredCheck(patched) - StoredCheck(plain), c.moves);
    }
}

TEST(SisWriter, OlderCheckCountsByte149WithItsMultiplier)
{
    RecordSpec spec = MakeOlderLayoutRecord(3, 100, 1);
    spec.olderCheckByte = 0;
    const Bytes zero = BuildRecord(spec);
    spec.olderCheckByte = -3;
    const Bytes minusThree = BuildRecord(spec);
    EXPECT_EQ(S8(minusThree, 149), -3);
    // Byte 149 lies inside the summed range 147-215 too, so it counts once
    // more than its multiplier.
    EXPECT_EQ(StoredCheck(minusThree) - StoredCheck(zero), -3 * (kOlderCheckMultiplier + 1));
}

// Wrong mode may alter only the seven check characters, and it must still change the stored
// number.
TEST(SisWriter, WrongCheckDiffersOnlyInTheCheckField)
{
    for (const KindCase& c : EveryKind()) {
        SCOPED_TRACE(c.name);
        RecordSpec spec = c.spec;
        const Bytes right = BuildRecord(spec);
        spec.checkMode = CheckMode::Wrong;
        const Bytes wrong = BuildRecord(spec);
        ASSERT_EQ(right.size(), wrong.size());
        // The check field's offset depends on the layout, the same way StoredCheck picks it.
        const std::size_t field = S8(right, 44) <= 2 ? 280 : 160;
        for (std::size_t i = 0; i < right.size(); ++i)
            if (i < field || i >= field + 7) {
                ASSERT_EQ(right[i], wrong[i]) << "offset " << i;
            }
        EXPECT_NE(StoredCheck(right), StoredCheck(wrong));
    }
}

TEST(SisWriter, CheckFieldIsRightAlignedInSevenCharacters)
{
    RecordSpec spec = MakeEventRecord(3, 100, 1);
    spec.checkName = "A";
    const Bytes b = BuildRecord(spec);
    const std::string field(b.begin() + 160, b.begin() + 167);
    const std::string digits = std::to_string(StoredCheck(b));
    // With the one-letter name 'A' the value needs fewer than seven digits, so it is padded on the
    // left with spaces.
    EXPECT_EQ(field, std::string(7 - digits.size(), ' ') + digits);
}

TEST(SisWriter, NameEntersUpperCasedAndAtMostEightCharacters)
{
    EXPECT_EQ(NameCheckSum("0000002a.sis"), NameCheckSum("0000002A.SIS"));
    EXPECT_EQ(NameCheckSum("0000002a.sis"), '0' * 6 + '2' + 'A');
    // A short name adds only its own letters, upper-cased; the empty name adds nothing.
    EXPECT_EQ(NameCheckSum("ab"), 'A' + 'B');
    EXPECT_EQ(NameCheckSum(""), 0);
    EXPECT_EQ(NameCheckSum("\xC3\xA9"), 0xE9);   // é as one 16-bit code, kept as it is
}

TEST(SisWriter, WriteRecordFormsTheCheckWithItsOwnFileName)
{
    TempFolder folder;
    const RecordSpec spec = MakeEventRecord(3, 100, 1);
    ASSERT_TRUE(WriteRecord(spec, folder.File("0000000b.sis")));
    ASSERT_TRUE(WriteRecord(spec, folder.File("0000000C.sis")));
    const long b = StoredCheck(ReadFile(folder.File("0000000b.sis")));
    const long c = StoredCheck(ReadFile(folder.File("0000000C.sis")));
    // The names differ only in their last letter. Upper-casing turns 'b' into 'B', so the checks
    // differ by 'C' - 'B' = 1.
    EXPECT_EQ(c - b, 'C' - 'B');
}

TEST(SisWriter, PatchesAndTruncationShapeTheOutput)
{
    TempFolder folder;
    RecordSpec spec = MakeKBfLongRecord(2);
    spec.checkName = "00000001.sis";
    const Bytes plain = BuildRecord(spec);
    const std::size_t end = plain.size();

    spec.patches.push_back({302, {0x7F}});
    spec.patches.push_back({end + 3, {0xAA, 0xBB}});   // past the end: zero-filled gap
    Bytes expected = plain;
    expected[302] = 0x7F;
    // Three zero bytes fill offsets end to end + 2, before the two patched bytes, so the record
    // grows by five.
    expected.insert(expected.end(), {0, 0, 0, 0xAA, 0xBB});
    EXPECT_TRUE(BuildRecord(spec) == expected);

    // Truncation applies after the patches, so the cut keeps the patched byte at 302.
    spec.truncateTo = 9000;
    const Bytes cut = BuildRecord(spec);
    EXPECT_TRUE(cut == Bytes(expected.begin(), expected.begin() + 9000));

    // The streamed file takes the same patches and cut.
    ASSERT_TRUE(WriteRecord(spec, folder.File("00000001.sis")));
    EXPECT_TRUE(ReadFile(folder.File("00000001.sis")) == cut);
}

TEST(SisWriter, HeaderPeaksAreTheLargestSamples)
{
    RecordSpec event = MakeEventRecord(4, 256, 2);
    event.channels[2].signal = Values({0.5f, -3.25f, 3.25f, 1.0f});
    const Bytes e = BuildRecord(event);
    // The sample count per channel for this spec; channels follow one another as floats from
    // offset 1024.
    const std::size_t n = 512;
    for (int c = 0; c < 4; ++c) {
        float largest = 0.0f;
        for (std::size_t i = 0; i < n; ++i) largest = std::max(largest, std::abs(F32(e, 1024 + 4 * (c * n + i))));
        EXPECT_EQ(F32(e, 464 + 4 * c), largest) << "channel " << c;
    }
    // Channel 2 holds both 3.25 and -3.25, and the peak is their magnitude, 3.25.
    EXPECT_EQ(F32(e, 464 + 8), 3.25f);

    RecordSpec older = MakeOlderLayoutRecord(2, 100, 1);
    older.channels[1].signal = Values({0.1f, -1.23f});
    const Bytes o = BuildRecord(older);
    EXPECT_EQ(I16(o, 312), 123);              // peak x 10^2
    // The older layout stores samples as 16-bit values too. Channel 1's second sample, at index
    // 100 + 1, is -1.23 stored as -123.
    EXPECT_EQ(I16(o, 400 + 2 * (100 + 1)), -123);
}

TEST(SisWriter, LongTermBlocksHoldTheLargestKBfOfEachBlock)
{
    RecordSpec spec = MakeKBfLongRecord(61);   // blocks of 30, 30 and 1 s
    spec.kbfCurves = {Values({}), Values({}), Values({})};
    // One value per row, 61 s of 1024 rows. The nonzero values sit in rows 100, 40960 and 61447,
    // which fall into blocks 0, 1 and 2.
    std::vector<float> curve(61 * 1024, 0.0f);
    curve[100] = 0.5f;
    curve[40 * 1024] = 1.25f;
    curve[60 * 1024 + 7] = 2.0f;
    spec.kbfCurves[1] = Values(curve);
    const Bytes b = BuildRecord(spec);
    // Rows are twelve bytes long and start at 8192. Column 4 holds the second curve, 0.5 scaled by
    // 100.
    EXPECT_EQ(I16(b, 8192 + 12 * 100 + 8), 50);   // row 100, column 4
    // The block table starts at 512 with six bytes per block; +2 selects the second column.
    EXPECT_EQ(I16(b, 512 + 0 + 2), 50);
    EXPECT_EQ(I16(b, 512 + 6 + 2), 125);
    EXPECT_EQ(I16(b, 512 + 12 + 2), 200);
    EXPECT_EQ(I16(b, 512 + 18 + 2), 0);           // no fourth block
    // The value at 7936 + 4 is the root mean square of the three block maxima 0.5, 1.25 and 2.0.
    EXPECT_FLOAT_EQ(F32(b, 7936 + 4), std::sqrt((0.25f + 1.5625f + 4.0f) / 3.0f));
    EXPECT_EQ(I16(b, 12), 61);
}

}  // namespace
