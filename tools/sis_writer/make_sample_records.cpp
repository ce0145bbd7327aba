// make_sample_records <folder>: writes a varied folder of records to open
// in the program by hand.
#include "tools/sis_writer/sis_writer.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using namespace sistest;

namespace {

// The year is always set to 2024 here. A caller that wants another year must overwrite it
// afterwards.
void SetStart(RecordSpec& spec, int day, int month, int hour, int minute, int second)
{
    spec.day = day;
    spec.month = month;
    spec.year = 2024;
    spec.hour = hour;
    spec.minute = minute;
    spec.second = second;
}

// Pairs of file name and spec, written in this order. The names are used exactly as given,
// including the upper-case extensions and the letter suffixes.
std::vector<std::pair<std::string, RecordSpec>> SampleRecords()
{
    std::vector<std::pair<std::string, RecordSpec>> records;

    RecordSpec blast = MakeEventRecord(3, 1024, 4);
    SetStart(blast, 14, 3, 10, 25, 41);
    blast.notePost = "Reviewed, within limits";
    records.emplace_back("0000002A.sis", blast);

    RecordSpec tone = MakeEventRecord(1, 512, 6);
    SetStart(tone, 15, 3, 8, 2, 10);
    // Replaces the blast on the single geophone with a steady 25 Hz tone.
    tone.channels[0].signal = Sine(25.0, 2.5) + Noise(0.05, 11);
    tone.note1 = "Calibration shaker";
    tone.note2 = "25 Hz";
    records.emplace_back("0000002B.SIS", tone);

    // Four channels, so channel 3 is a microphone and carries the air blast.
    RecordSpec withAir = MakeEventRecord(4, 2048, 3);
    SetStart(withAir, 18, 3, 13, 47, 5);
    withAir.note1 = "House 14, garden";
    withAir.note2 = "Blast 43";
    withAir.notePost = "Neighbour present";
    records.emplace_back("0000002C.sis", withAir);

    // Seven channels: six geophones, then the microphone last.
    RecordSpec seven = MakeEventRecord(7, 1024, 8);
    SetStart(seven, 21, 3, 16, 5, 59);
    seven.serialNumber = 1301;
    seven.note1 = "Two houses, one mic";
    seven.note2 = "Blast 44";
    records.emplace_back("0000002D.sis", seven);

    RecordSpec knocks = MakeEventRecord(3, 1024, 2);
    SetStart(knocks, 22, 3, 9, 30, 0);
    // Overwrites the blast. The first knock moves with the channel (0.5, 0.6, 0.7 s), while the
    // second, negative one is at 1.4 s on all channels.
    for (std::size_t c = 0; c < knocks.channels.size(); ++c)
        knocks.channels[c].signal = Noise(0.08, 40 + static_cast<std::uint32_t>(c)) +
                                    Impulse(0.5 + 0.1 * c, 1.6) + Impulse(1.4, -0.9);
    knocks.note1 = "Hammer test";
    // note2 is set to an empty string rather than the factory's text.
    knocks.note2 = "";
    records.emplace_back("0000002E.sis", knocks);

    RecordSpec kbfShort = MakeKBfShortRecord(1024, 4);
    SetStart(kbfShort, 25, 3, 11, 12, 30);
    records.emplace_back("0000002F.sis", kbfShort);

    // A 1800 s monitor with three geophones.
    RecordSpec monitor = MakeMonitorRecord(3, 1800);
    SetStart(monitor, 26, 3, 7, 0, 0);
    records.emplace_back("00000030M.sis", monitor);

    RecordSpec kbfLong = MakeKBfLongRecord(240);
    SetStart(kbfLong, 27, 3, 22, 15, 0);
    records.emplace_back("00000031L.sis", kbfLong);

    RecordSpec older = MakeOlderLayoutRecord(3, 1000, 5);
    older.serialNumber = 612;
    SetStart(older, 3, 11, 12, 1, 44);
    // Set after SetStart, which would otherwise overwrite the year with 2024.
    older.year = 2009;
    older.calYear = 2009;
    older.notePost = "Imported from the old unit";
    records.emplace_back("00000032.SIS", older);

    return records;
}

}  // namespace

int main(int argc, char** argv)
{
    // Exits with 2 on wrong usage, distinct from the 1 used for write failures.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // An existing folder is not an error. Only a real failure sets error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
        return 1;
    }
    int failures = 0;
    // A failed record does not stop the loop; every remaining record is still attempted.
    for (const auto& [name, spec] : SampleRecords()) {
        const std::string path = (folder / name).string();
        if (WriteRecord(spec, path)) {
            std::printf("%s\n", path.c_str());
        } else {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failures;
        }
    }
    // Exits with 1 when at least one record could not be written.
    return failures == 0 ? 0 : 1;
}
