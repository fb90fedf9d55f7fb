// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/ChecksumParams.h"
#include "Game/Qor/Generated/GameAccount.h"
#include "Game/Qor/Generated/MessageOf.h"
#include "Game/ServiceRecords/GameRewardInfo.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
// Describes a game to be hosted: its port, version, identity, mode, the accounts taking part,
// rewards and debugging switches. MessageOf drives Visit with a reader or a writer, so this single
// sequence defines the layout for both directions and its order has to match what the other side
// uses.
class ProvisionGameRequest : public MessageOf<ProvisionGameRequest, MessageId::ProvisionGameRequest>
{
public:
    int32_t port = 0;
    DynamicString gameVersion;
    int64_t gameId = 0;
    GameType gameType = GameType::Invalid;
    MatchType matchType = MatchType::Invalid;
    DynamicString gameName;
    DynamicString password;
    int64_t ownerAccountId = 0;
    DynamicString worldGameModeId;
    DynamicVector<DynamicString> earlyAccessHeroNames;
    DynamicVector<GameAccount> accounts;
    GameRewardInfo gameRewardInfo;
    LobbyMode lobbyMode = LobbyMode::Invalid;
    // This switch and the two logging and capture switches below start false, so a sender has to
    // turn each on explicitly.
    bool allowDebugCommands = false;
    ChecksumParams checksumParams;
    bool enableWorldEventLogging = false;
    bool enableEventCapture = false;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("port", port);
        io.String("gameVersion", gameVersion);
        io.Int64("gameId", gameId);
        io.Enum("gameType", gameType);
        io.Enum("matchType", matchType);
        io.String("gameName", gameName);
        io.String("password", password);
        io.Int64("ownerAccountId", ownerAccountId);
        io.String("worldGameModeId", worldGameModeId);
        io.List("earlyAccessHeroNames", earlyAccessHeroNames);
        // List takes elements of different kinds: plain strings for the hero names above, whole
        // GameAccount records here.
        io.List("accounts", accounts);
        io.Object("gameRewardInfo", gameRewardInfo);
        io.Enum("lobbyMode", lobbyMode);
        io.Bool("allowDebugCommands", allowDebugCommands);
        io.Object("checksumParams", checksumParams);
        io.Bool("enableWorldEventLogging", enableWorldEventLogging);
        io.Bool("enableEventCapture", enableEventCapture);
    }
};
} // namespace Qor
