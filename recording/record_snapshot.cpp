#include "recording/record_snapshot.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace {

template <typename T>
void CopyField(T& to, const T& from)
{
    if constexpr (std::is_array_v<T>)
        std::copy(std::begin(from), std::end(from), std::begin(to));
    else
        to = from;
}

}  // namespace

RecordSnapshot CaptureRecordGlobals()
{
    RecordSnapshot s;
#define RECORD_SNAPSHOT_CAPTURE(member, global) CopyField(s.member, global);
    RECORD_SNAPSHOT_FIELDS(RECORD_SNAPSHOT_CAPTURE)
#undef RECORD_SNAPSHOT_CAPTURE
    return s;
}

void CommitRecordGlobals(const RecordSnapshot& s)
{
#define RECORD_SNAPSHOT_COMMIT(member, global) CopyField(global, s.member);
    RECORD_SNAPSHOT_FIELDS(RECORD_SNAPSHOT_COMMIT)
#undef RECORD_SNAPSHOT_COMMIT
}
