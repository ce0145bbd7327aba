// The catalogue's table of texts and the way a language fill writes it.
// Only the catalogue (and its tests) include this.
#pragma once

#include <cstddef>

#include <wx/string.h>

constexpr int kCatalogueSize = 500;

// The texts of the current language, indexed by catalogue id.
extern wxString es[kCatalogueSize];

struct CatalogueText {
    int id;
    const char* utf8;
};

// Writes each (id, text) pair into the table; touches no other entry.
void FillTextTable(const CatalogueText* texts, std::size_t count);

template <std::size_t N>
void FillTextTable(const CatalogueText (&texts)[N])
{
    FillTextTable(texts, N);
}
