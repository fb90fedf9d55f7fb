// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// One page of a hero's kit.
#pragma once

#include "Game/ServiceRecords/ItemGuide.h"
#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class HeroKit : public RecordOf<HeroKit>
{
public:
    DynamicString heroName;
    int32_t pageIndex = 0;
    DynamicVector<int32_t> attributePoints;
    DynamicVector<DynamicString> gearNames;
    DynamicVector<ItemGuide> itemGuides;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("heroName", heroName);
        io.Int("pageIndex", pageIndex);
        io.List("attributePoints", attributePoints);
        io.List("gearNames", gearNames);
        io.List("itemGuides", itemGuides);
    }
};
} // namespace Qor
