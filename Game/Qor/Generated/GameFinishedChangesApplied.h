// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
#pragma once

#include "Game/Qor/Generated/AccountBoosts.h"
#include "Game/Qor/Generated/AccountLevel.h"
#include "Game/Qor/Generated/AccountWarning.h"
#include "Game/Qor/Generated/GoodChange.h"
#include "Game/Qor/Generated/MessageOf.h"

#include <cstdint>

namespace Qor
{
class GameFinishedChangesApplied : public MessageOf<GameFinishedChangesApplied, MessageId::GameFinishedChangesApplied>
{
public:
    int64_t gameId = 0;
    int32_t newRewardPoints = 0;
    AccountLevel accountLevel;
    DynamicVector<GoodChange> playerLevelIncreasedGoodChanges;
    DynamicVector<GoodChange> gameRewardGoodChanges;
    AccountBoosts accountBoosts;
    AccountWarning accountWarning;
    int32_t experienceFromGame = 0;
    int32_t experienceFromBoosts = 0;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("gameId", gameId);
        io.Int("newRewardPoints", newRewardPoints);
        io.Object("accountLevel", accountLevel);
        io.List("playerLevelIncreasedGoodChanges", playerLevelIncreasedGoodChanges);
        io.List("gameRewardGoodChanges", gameRewardGoodChanges);
        io.Object("accountBoosts", accountBoosts);
        io.Object("accountWarning", accountWarning);
        io.Int("experienceFromGame", experienceFromGame);
        io.Int("experienceFromBoosts", experienceFromBoosts);
    }
};
} // namespace Qor
