// What the online service keeps of one completed last-hit challenge: the hero and its kit, the
// streak and point totals, the last hits and spawns per kind of unit worth points and the items
// held at the end. Fixed-size, so that filling it allocates nothing.
#pragma once

#include "Core/String/FixedString.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

class QorLastHitChallengeReport
{
public:
    static constexpr int32_t kNameCapacity = 256;
    static constexpr int32_t kMaxGlyphCount = 2;
    static constexpr int32_t kMaxGearCount = 4;
    static constexpr int32_t kAttributePointCount = 9;
    static constexpr int32_t kMaxUnitCount = 4;
    static constexpr int32_t kMaxItemCount = 8;
    using Name = FixedString<kNameCapacity>;

    struct UnitResult
    {
        Name unitName;
        int32_t lastHitCount = 0;
        int32_t spawnCount = 0;
    };

    struct ItemResult
    {
        Name itemName;
        int32_t count = 0;
    };

    Name heroName;
    FixedVector<Name, kMaxGlyphCount> glyphItemNames;
    FixedVector<Name, kMaxGearCount> gearItemNames;
    FixedArray<int32_t, kAttributePointCount> attributePoints{};
    int32_t maxLastHitStreakValue = 0;
    float averageLastHitStreakValue = 0.0f;
    int32_t pointsFromLastHits = 0;
    int32_t pointsFromMultikillBonus = 0;
    int32_t pointsFromBasicAttackChainBonus = 0;
    int32_t pointsFromFirstBloodBonus = 0;
    int32_t pointsFromKillUnderTowerBonus = 0;
    FixedVector<UnitResult, kMaxUnitCount> units;
    FixedVector<ItemResult, kMaxItemCount> items;
};
