// Written by Tools/make-qor-protocol.py from Tools/qor-protocol.txt: change the table, not this file.
// The result of one run of the last-hit challenge: the hero and its kit, the streak and point
// totals, and the units and items.
#pragma once

#include "Game/ServiceRecords/ItemInfo.h"
#include "Game/ServiceRecords/RecordOf.h"
#include "Game/ServiceRecords/UnitInfo.h"

#include <cstdint>

namespace Qor
{
class LastHitChallengeReport : public RecordOf<LastHitChallengeReport>
{
public:
    DynamicString heroName;
    DynamicVector<DynamicString> glyphs;
    DynamicVector<int32_t> attributePoints;
    DynamicVector<DynamicString> gearNames;
    int32_t highestStreak = 0;
    float averageStreak = 0.0f;
    int32_t pointsFromUnitKills = 0;
    int32_t pointsFromMultiKillBonus = 0;
    int32_t pointsFromBasicAttackChainBonus = 0;
    int32_t pointsFromFirstBloodBonus = 0;
    int32_t pointsFromKillUnderTowerBonus = 0;
    DynamicVector<UnitInfo> unitInfos;
    DynamicVector<ItemInfo> itemInfos;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("heroName", heroName);
        io.List("glyphs", glyphs);
        io.List("attributePoints", attributePoints);
        io.List("gearNames", gearNames);
        io.Int("highestStreak", highestStreak);
        io.Float("averageStreak", averageStreak);
        io.Int("pointsFromUnitKills", pointsFromUnitKills);
        io.Int("pointsFromMultiKillBonus", pointsFromMultiKillBonus);
        io.Int("pointsFromBasicAttackChainBonus", pointsFromBasicAttackChainBonus);
        io.Int("pointsFromFirstBloodBonus", pointsFromFirstBloodBonus);
        io.Int("pointsFromKillUnderTowerBonus", pointsFromKillUnderTowerBonus);
        io.List("unitInfos", unitInfos);
        io.List("itemInfos", itemInfos);
    }
};
} // namespace Qor
