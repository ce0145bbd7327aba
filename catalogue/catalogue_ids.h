// The 241 ids that every language fill sets, in 21 ranges.
#pragma once

struct CatalogueIdRange {
    int first;
    int last;
};

constexpr int kCatalogueRangeCount = 21;
constexpr int kCatalogueIdCount = 241;
extern const CatalogueIdRange kCatalogueIdRanges[kCatalogueRangeCount];

bool IsFilledCatalogueId(int id);
