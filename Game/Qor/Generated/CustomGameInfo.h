// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// A custom game the service lists.
#pragma once

#include "Game/ServiceRecords/QorEnums.h"
#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class CustomGameInfo : public RecordOf<CustomGameInfo>
{
public:
    int64_t gameId = 0;
    Region region = Region::Invalid;
    DynamicString gameName;
    bool hasPassword = false;
    DynamicString worldGameModeId;
    int32_t humanCount = 0;
    int32_t aiCount = 0;
    LobbyMode lobbyMode = LobbyMode::Invalid;
    DynamicString publicEndPoint;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("gameId", gameId);
        io.Enum("region", region);
        io.String("gameName", gameName);
        io.Bool("hasPassword", hasPassword);
        io.String("worldGameModeId", worldGameModeId);
        io.Int("humanCount", humanCount);
        io.Int("aiCount", aiCount);
        io.Enum("lobbyMode", lobbyMode);
        io.String("publicEndPoint", publicEndPoint);
    }
};
} // namespace Qor
