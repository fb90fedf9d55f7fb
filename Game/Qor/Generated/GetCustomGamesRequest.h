// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
class GetCustomGamesRequest : public MessageOf<GetCustomGamesRequest, MessageId::GetCustomGamesRequest>
{
public:
    DynamicVector<Region> regions;

    template <typename Io>
    void Visit(Io& io)
    {
        io.BoundedEnumList("regions", regions);
    }
};
} // namespace Qor
