/*
 * Holds one process-wide copy of what the last accepted load read; each RememberLoadedRecord call
 * replaces it.
 */
#include "recording/loaded_record.h"

#include <algorithm>
#include <cstring>

namespace {

LoadedRecord g_last;

}  // namespace

void RememberLoadedRecord(const wxString& name, wxFileOffset size, const unsigned char* header,
                          std::size_t count)
{
    g_last.known = true;
    g_last.name = name;
    g_last.size = size;
    // A header longer than 512 bytes keeps only its first 512.
    g_last.count = std::min(count, LoadedRecord::kBytes);
    std::memcpy(g_last.bytes, header, g_last.count);
}

const LoadedRecord& LastLoadedRecord()
{
    return g_last;
}
