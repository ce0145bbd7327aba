// The 244 ids that every language fill sets, in 22 ranges.
#pragma once

struct CatalogueIdRange {
    int first;
    int last;
};

constexpr int kCatalogueRangeCount = 22;
constexpr int kCatalogueIdCount = 244;
extern const CatalogueIdRange kCatalogueIdRanges[kCatalogueRangeCount];

bool IsFilledCatalogueId(int id);
