// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// A named list of items to buy.
#pragma once

#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class ItemGuide : public RecordOf<ItemGuide>
{
public:
    DynamicString guideName;
    DynamicVector<DynamicString> itemNames;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("guideName", guideName);
        io.List("itemNames", itemNames);
    }
};
} // namespace Qor
