/*
 * Lists as inclusive ranges the catalogue ids a language fill sets, and tells whether an id falls
 * in one; {120, 121} holds two ids.
 */
#include "catalogue/catalogue_ids.h"

const CatalogueIdRange kCatalogueIdRanges[kCatalogueRangeCount] = {
    {10, 39},   {50, 66},   {70, 104},  {120, 121}, {130, 138}, {140, 146}, {150, 154},
    {160, 171}, {180, 185}, {190, 195}, {200, 217}, {220, 245}, {250, 252}, {260, 276},
    {280, 282}, {285, 290}, {300, 306}, {310, 332}, {340, 342}, {350, 351}, {355, 358},
    {360, 362},
};

bool IsFilledCatalogueId(int id)
{
    for (const CatalogueIdRange& range : kCatalogueIdRanges)
        if (id >= range.first && id <= range.last)
            return true;
    return false;
}
