// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
// The two enums start as Invalid and the strings empty; nothing here checks that they were filled
// in.
class CreateCustomGameRequest : public MessageOf<CreateCustomGameRequest, MessageId::CreateCustomGameRequest>
{
public:
    Region region = Region::Invalid;
    DynamicString gameName;
    DynamicString password;
    // The game mode travels as a text id, unlike the region and lobby mode, which are enums.
    DynamicString worldGameModeId;
    LobbyMode lobbyMode = LobbyMode::Invalid;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("region", region);
        io.String("gameName", gameName);
        io.String("password", password);
        io.String("worldGameModeId", worldGameModeId);
        io.Enum("lobbyMode", lobbyMode);
    }
};
} // namespace Qor
