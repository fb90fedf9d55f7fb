// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class SaveHeroKitResponse : public MessageOf<SaveHeroKitResponse, MessageId::SaveHeroKitResponse>
{
public:
    DynamicString heroName;
    int32_t pageIndex = 0;
    StatusCode statusCode = StatusCode::Invalid;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("heroName", heroName);
        io.Int("pageIndex", pageIndex);
        io.Enum("statusCode", statusCode);
    }
};
} // namespace Qor
