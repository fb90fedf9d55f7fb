// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// An item held at the end of a last-hit challenge.
#pragma once

#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class ItemInfo : public RecordOf<ItemInfo>
{
public:
    DynamicString name;
    int32_t quantity = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("name", name);
        io.Int("quantity", quantity);
    }
};
} // namespace Qor
