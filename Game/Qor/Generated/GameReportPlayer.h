// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// One seated player of a game report.
#pragma once

#include "Game/Qor/Generated/GoodReward.h"
#include "Game/Qor/Generated/NamedEntry.h"
#include "Game/ServiceRecords/RecordOf.h"

#include <cstdint>

namespace Qor
{
class GameReportPlayer : public RecordOf<GameReportPlayer>
{
public:
    int64_t accountId = 0;
    DynamicString playerName;
    int32_t playerLevel = 0;
    int32_t team = 0;
    DynamicString heroName;
    DynamicString skinName;
    DynamicVector<int32_t> attributePoints;
    DynamicVector<DynamicString> gearNames;
    bool isAi = false;
    int32_t disconnectCount = 0;
    bool isAfk = false;
    bool joinedAnotherMatchedGame = false;
    int32_t rewardPoints = 0;
    DynamicVector<NamedEntry> items;
    DynamicVector<NamedEntry> glyphs;
    GoodReward reward;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int64("accountId", accountId);
        io.String("playerName", playerName);
        io.Int("playerLevel", playerLevel);
        io.Int("team", team);
        io.String("heroName", heroName);
        io.String("skinName", skinName);
        io.List("attributePoints", attributePoints);
        io.List("gearNames", gearNames);
        io.Bool("isAi", isAi);
        io.Int("disconnectCount", disconnectCount);
        io.Bool("isAfk", isAfk);
        io.Bool("joinedAnotherMatchedGame", joinedAnotherMatchedGame);
        io.Int("rewardPoints", rewardPoints);
        io.List("items", items);
        io.List("glyphs", glyphs);
        io.Object("reward", reward);
    }
};
} // namespace Qor
