// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/CustomGameInfo.h"
#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class GetCustomGamesResponse : public MessageOf<GetCustomGamesResponse, MessageId::GetCustomGamesResponse>
{
public:
    DynamicVector<CustomGameInfo> customGames;

    template <typename Io>
    void Visit(Io& io)
    {
        io.List("customGames", customGames);
    }
};
} // namespace Qor
