// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/AccountBoosts.h"
#include "Game/Qor/Generated/AccountLevel.h"
#include "Game/Qor/Generated/AccountWarning.h"
#include "Game/Qor/Generated/Bounty.h"
#include "Game/Qor/Generated/Good.h"
#include "Game/Qor/Generated/MatchSearchingState.h"
#include "Game/Qor/Generated/MessageOf.h"
#include "Game/Qor/Generated/PartyInfo.h"
#include "Game/Qor/Generated/RejoinGameInfo.h"
#include "Game/ServiceRecords/QorEnums.h"

#include <cstdint>

namespace Qor
{
// Carries the account's state after a login attempt in one message: identity, goods, bounties,
// level, boosts, warning, party, rejoinable games and any match search. Read and Write from
// MessageOf pass a reader or a writer to the same Visit, which walks the fields in wire order.
// Visit has no branch on statusCode, so a failed login goes through the same field sequence as a
// successful one.
class LoginResponse : public MessageOf<LoginResponse, MessageId::LoginResponse>
{
public:
    StatusCode statusCode = StatusCode::Invalid;
    DateTime lastLoginTime;
    int64_t accountId = 0;
    int32_t moderatorLevel = 0;
    DynamicVector<Good> goods;
    DynamicVector<Bounty> bounties;
    DynamicVector<int64_t> completedBountyIds;
    AccountLevel level;
    int32_t karmaLevel = 0;
    AccountBoosts boosts;
    AccountWarning warning;
    DynamicVector<RejoinGameInfo> rejoinGameInfos;
    PartyInfo partyInfo;
    int64_t partyInviterAccountId = 0;
    int32_t rewardPoints = 0;
    // Held by value, so it exists even when no search runs; a default one has an empty
    // matchSearches list.
    MatchSearchingState matchSearchingState;
    bool canEverGiveTwitchStreamRewards = false;
    DateTime nextGiveTwitchStreamRewardTime;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("statusCode", statusCode);
        io.Time("lastLoginTime", lastLoginTime);
        io.Int64("accountId", accountId);
        io.Int("moderatorLevel", moderatorLevel);
        io.List("goods", goods);
        io.List("bounties", bounties);
        // Bare int64 ids, unlike the full Bounty records in the list before it, though both go
        // through io.List.
        io.List("completedBountyIds", completedBountyIds);
        io.Object("level", level);
        io.Int("karmaLevel", karmaLevel);
        io.Object("boosts", boosts);
        io.Object("warning", warning);
        io.List("rejoinGameInfos", rejoinGameInfos);
        io.Object("partyInfo", partyInfo);
        io.Int64("partyInviterAccountId", partyInviterAccountId);
        io.Int("rewardPoints", rewardPoints);
        io.Object("matchSearchingState", matchSearchingState);
        io.Bool("canEverGiveTwitchStreamRewards", canEverGiveTwitchStreamRewards);
        io.Time("nextGiveTwitchStreamRewardTime", nextGiveTwitchStreamRewardTime);
    }
};
} // namespace Qor
