// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// The good a game granted a player.
#pragma once

#include "Game/ServiceRecords/QorEnums.h"
#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class GoodReward : public RecordOf<GoodReward>
{
public:
    GoodType goodType = GoodType::Invalid;
    DynamicString goodName;
    int32_t quantity = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("goodType", goodType);
        io.String("goodName", goodName);
        io.Int("quantity", quantity);
    }
};
} // namespace Qor
