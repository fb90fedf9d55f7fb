// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class UseGoodRequest : public MessageOf<UseGoodRequest, MessageId::UseGoodRequest>
{
public:
    DynamicString goodName;
    UseGoodAction action = UseGoodAction::Invalid;
    int64_t spawnerAccountId = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("goodName", goodName);
        io.Enum("action", action);
        io.Int64("spawnerAccountId", spawnerAccountId);
    }
};
} // namespace Qor
