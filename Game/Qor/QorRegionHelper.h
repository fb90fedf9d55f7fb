// Region lists as the settings hold them: value names of Qor::Region separated by ",".
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Type/FixedVector.h"
#include "Game/ServiceRecords/QorEnums.h"

namespace QorRegionHelper
{
constexpr int32_t kMaxRegionCount = 8;
using RegionList = FixedVector<Qor::Region, kMaxRegionCount>;

// The regions the pieces of text name, in order. A piece that names no region and a region named
// again are reported as errors and left out; an empty piece (an empty text, or two commas in a
// row) is no region and no error.
RegionList ParseRegions(const char* text);
// The value names joined by ",".
FixedString<256> RegionsToString(const RegionList& regions);
}
