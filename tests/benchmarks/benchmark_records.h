// Records for the browser benchmarks, made by the test writer in a folder
// the caller owns: 1000 records whose listing order is not their name order,
// nine in ten of the current layout.
#pragma once

#include "tools/sis_writer/sis_writer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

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

}  // namespace benchmark_records
