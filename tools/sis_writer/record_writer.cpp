/*
 * Turns a RecordSpec into record bytes, held either in a memory vector or in a file. Both paths
 * run the same two steps on a RecordOutput: Emit writes the record through the writer chosen by
 * layout and kind, then ApplyLatePatches works on it, given that layout's header size. The two
 * paths differ in the name handed to Emit and in how they report failure.
 */
#include "tools/sis_writer/record_output.h"
#include "tools/sis_writer/record_parts.h"

#include <filesystem>

namespace sistest {

namespace {

bool Emit(const RecordSpec& spec, const std::string& checkName, RecordOutput& out)
{
    // The older layout is tested before the kind, so its writer handles every kind, Monitor and
    // KBfLong included.
    if (spec.layout == Layout::Older) return EmitOlder(spec, checkName, out);
    switch (spec.kind) {
    case Kind::Monitor:
        return EmitMonitor(spec, checkName, out);
    case Kind::KBfLong:
        return EmitKBfLong(spec, checkName, out);
    // Event and KBfShort fall through to the same current-layout writer.
    case Kind::Event:
    case Kind::KBfShort:
        break;
    }
    return EmitCurrentEvent(spec, checkName, out);
}

std::size_t HeaderSize(const RecordSpec& spec)
{
    if (spec.layout == Layout::Older) return older::kOffData;
    return spec.kind == Kind::KBfLong ? current::kOffKBfRows : current::kOffData;
}

std::string NameForCheck(const RecordSpec& spec, const std::string& path)
{
    if (!spec.checkName.empty()) return spec.checkName;
    // For example, "dir/0000002A.sis" gives "0000002A.sis".
    return std::filesystem::path(path).filename().string();
}

}  // namespace

std::size_t ExpectedFileSize(const RecordSpec& spec)
{
    const std::uint64_t channels = spec.channels.size();
    std::uint64_t size = 0;
    // The size is summed in 64 bits before it is narrowed. Older samples take 2 bytes and current
    // ones take 4, while long-term rows ignore the channel count. For example, if
    // EventSamplesPerChannel gives 4096 for 3 current channels, the size is 1024 + 4*4096*3 =
    // 50176.
    if (spec.layout == Layout::Older) {
        size = older::kOffData + 2 * EventSamplesPerChannel(spec) * channels;
    } else if (spec.kind == Kind::Monitor) {
        size = current::kOffData + 4 * MonitorRows(spec) * channels;
    } else if (spec.kind == Kind::KBfLong) {
        size = current::kOffKBfRows + current::kKBfRowSize * KBfLongRows(spec);
    } else {
        size = current::kOffData + 4 * EventSamplesPerChannel(spec) * channels;
    }
    return static_cast<std::size_t>(size);
}

std::vector<unsigned char> BuildRecord(const RecordSpec& spec)
{
    std::vector<unsigned char> bytes;
    bytes.reserve(ExpectedFileSize(spec));
    MemoryOutput out(bytes);
    // checkName is passed as it stands, with no fallback to a file name.
    Emit(spec, spec.checkName, out);
    ApplyLatePatches(spec, HeaderSize(spec), out);
    return bytes;
}

bool StreamRecord(const RecordSpec& spec, const std::string& path)
{
    FileOutput out(path);
    if (!out.IsOpen()) return false;
    bool ok = Emit(spec, NameForCheck(spec, path), out);
    // ApplyLatePatches is evaluated before the `&& ok`, so it still runs when Emit has failed.
    ok = ApplyLatePatches(spec, HeaderSize(spec), out) && ok;
    // Close is evaluated first, so the file is closed even after an earlier failure.
    return out.Close() && ok;
}

bool WriteRecord(const RecordSpec& spec, const std::string& path)
{
    return StreamRecord(spec, path);
}

}  // namespace sistest
