// Records for the browser benchmarks, made by the test writer in a folder
// the caller owns: 1000 records whose listing order is not their name order,
// nine in ten of the current layout.
#pragma once

#include "tools/sis_writer/sis_writer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace benchmark_records {

constexpr int kFolderRecords = 1000;

inline void WriteOrDie(const sistest::RecordSpec& spec, const std::filesystem::path& path)
{
    if (!sistest::WriteRecord(spec, path.string())) {
        std::fprintf(stderr, "could not write %s\n", path.c_str());
        std::exit(1);
    }
}

// The names, written into folder once.
inline const std::vector<std::string>& MakeFolder(const std::filesystem::path& folder)
{
    static const std::vector<std::string> names = [&folder] {
        std::filesystem::create_directories(folder);
        std::vector<std::string> list;
        for (int i = 0; i < kFolderRecords; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "%08X.sis", 0x9000 - i);
            sistest::RecordSpec spec = i % 10 == 9 ? sistest::MakeOlderLayoutRecord(3, 1000, 2)
                                                   : sistest::MakeEventRecord(3 + i % 5, 1024, 2);
            spec.serialNumber = 1000 + i;
            WriteOrDie(spec, folder / name);
            list.push_back(name);
        }
        return list;
    }();
    return names;
}

// A folder of count records under root, written once and kept for later
// runs (a mark beside it says it is whole): names in falling order, so that
// listing order is far from name order; nine in ten of the current layout,
// of three to seven channels.
inline std::filesystem::path KeptFolder(const std::filesystem::path& root, int count)
{
    const std::filesystem::path folder = root / std::to_string(count);
    const std::filesystem::path whole = root / (std::to_string(count) + ".whole");
    if (std::filesystem::exists(whole))
        return folder;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%08X.sis", 0x10000000 - i);
        sistest::RecordSpec spec = i % 10 == 9 ? sistest::MakeOlderLayoutRecord(3, 256, 2)
                                               : sistest::MakeEventRecord(3 + i % 5, 256, 2);
        spec.serialNumber = 1000 + i % 9000;
        WriteOrDie(spec, folder / name);
    }
    std::ofstream(whole) << count << "\n";
    return folder;
}

}  // namespace benchmark_records
