// The detailed result of a player's best last-hit challenge game with one hero as the REST
// interface gives it, with the fields of the service's last-hit challenge report in its order.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Type/DynamicVector.h"
#include "Game/ServiceRecords/ItemInfo.h"
#include "Game/ServiceRecords/UnitInfo.h"

#include <cstdint>

class QorRestJsonObject;

class QorRestLastHitChallengeReport
{
public:
    // Every member is optional; the unit and item lists are replaced by the body's.
    void ReadJson(const QorRestJsonObject& json);

    DynamicString heroName;
    DynamicVector<DynamicString> glyphNames;
    DynamicVector<int32_t> attributePoints;
    DynamicVector<DynamicString> gearNames;
    int32_t highestStreak = 0;
    float averageStreak = 0.0f;
    int32_t pointsFromUnitKills = 0;
    int32_t pointsFromMultiKillBonus = 0;
    int32_t pointsFromBasicAttackChainBonus = 0;
    int32_t pointsFromFirstBloodBonus = 0;
    int32_t pointsFromKillUnderTowerBonus = 0;
    DynamicVector<Qor::UnitInfo> unitInfos;
    DynamicVector<Qor::ItemInfo> itemInfos;
};
