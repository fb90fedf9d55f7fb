// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// A good an account owns.
#pragma once

#include "Game/ServiceRecords/QorEnums.h"
#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class Good : public RecordOf<Good>
{
public:
    GoodType goodType = GoodType::Invalid;
    DynamicString goodName;
    int32_t quantity = 0;
    int64_t spawnerAccountId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("goodType", goodType);
        io.String("goodName", goodName);
        io.Int("quantity", quantity);
        io.Int64("spawnerAccountId", spawnerAccountId);
    }
};
} // namespace Qor
