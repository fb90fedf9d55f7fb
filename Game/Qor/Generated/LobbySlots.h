// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// The seats taken in a game instance's lobby.
#pragma once

#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class LobbySlots : public RecordOf<LobbySlots>
{
public:
    DynamicVector<int64_t> humanAccountIds;
    int32_t aiCount = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.List("humanAccountIds", humanAccountIds);
        io.Int("aiCount", aiCount);
    }
};
} // namespace Qor
