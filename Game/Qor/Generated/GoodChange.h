// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// A change to one good of an account.
#pragma once

#include "Game/ServiceRecords/QorEnums.h"
#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class GoodChange : public RecordOf<GoodChange>
{
public:
    GoodType goodType = GoodType::Invalid;
    DynamicString goodName;
    int64_t spawnerAccountId = 0;
    int32_t quantityDelta = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("goodType", goodType);
        io.String("goodName", goodName);
        io.Int64("spawnerAccountId", spawnerAccountId);
        io.Int("quantityDelta", quantityDelta);
    }
};
} // namespace Qor
