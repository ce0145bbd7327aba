// What the last accepted load read of its record: the name it opened, the
// file's size and the first sector. The notes rewrite compares the record
// on disk with it, so that notes typed for one record never land in
// another that has replaced it since.
#pragma once

#include <wx/filefn.h>
#include <wx/string.h>

#include <cstddef>

struct LoadedRecord {
    // The first sector holds every header field either layout has.
    static constexpr std::size_t kBytes = 512;

    bool known = false;
    wxString name;
    wxFileOffset size = -1;
    std::size_t count = 0;   // bytes held, fewer for a shorter file
    unsigned char bytes[kBytes] = {};
};

// Kept by each accepted load, header-only loads included.
void RememberLoadedRecord(const wxString& name, wxFileOffset size, const unsigned char* header,
                          std::size_t count);
const LoadedRecord& LastLoadedRecord();
