/*
 * Converts between the text form of a region list and the list itself, in both directions keeping
 * the order.
 */
#include "Game/Qor/QorRegionHelper.h"

#include "Core/String/SplitString.h"
#include "Core/Utility/Output.h"

namespace QorRegionHelper
{
// If A and B are the valid names, "A,,A,X,B" gives A and B with two errors, one for the second A
// and one for X.
RegionList ParseRegions(const char* text)
{
    RegionList regions;
    // Splitting skips empty pieces: a list with a stray comma is no error.
    for (const DynamicString& piece : SplitString(text != nullptr ? text : "", ","))
    {
        const auto region = FromString<Qor::Region>(piece.GetBuffer());
        if (region == Qor::Region::Invalid)
            REPORT_ERROR("Failed to parse region : '%s'", piece.GetBuffer());
        else if (regions.Contains(region))
            REPORT_ERROR("Duplicate region : '%s'", piece.GetBuffer());
        else if (ASSERT(regions.CanPushBack()))
            regions.PushBack(region);
    }
    return regions;
}

FixedString<256> RegionsToString(const RegionList& regions)
{
    DynamicString text;
    for (int32_t i = 0; i < regions.Count(); ++i)
    {
        // The comma goes before every name but the first, so none is left at the end.
        if (i > 0)
            text.Append(",");
        text.Append(ToString(regions[i]));
    }
    return FixedString<256>(text.GetBuffer());
}
}
