#include "recording/record_snapshot.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>

namespace {

template <typename T>
void CopyField(T& to, const T& from, SnapshotNotes notes)
{
    // Arrays of plain values by one copy of known size, which the compiler
    // does in place rather than through a call per array.
    if constexpr (std::is_array_v<T> && std::is_trivially_copyable_v<T>)
        std::memcpy(&to, &from, sizeof to);
    else if constexpr (std::is_array_v<T>)
        std::copy(std::begin(from), std::end(from), std::begin(to));
    else if constexpr (std::is_same_v<T, wxString>) {   // the notes: the only strings
        if (notes == SnapshotNotes::kIncluded)
            to = from;
    } else
        to = from;
}

}  // namespace

RecordSnapshot CaptureRecordGlobals(SnapshotNotes notes)
{
    RecordSnapshot s;
#define RECORD_SNAPSHOT_CAPTURE(member, global) CopyField(s.member, global, notes);
    RECORD_SNAPSHOT_FIELDS(RECORD_SNAPSHOT_CAPTURE)
#undef RECORD_SNAPSHOT_CAPTURE
    return s;
}

void CommitRecordGlobals(const RecordSnapshot& s, SnapshotNotes notes)
{
#define RECORD_SNAPSHOT_COMMIT(member, global) CopyField(global, s.member, notes);
    RECORD_SNAPSHOT_FIELDS(RECORD_SNAPSHOT_COMMIT)
#undef RECORD_SNAPSHOT_COMMIT
}
