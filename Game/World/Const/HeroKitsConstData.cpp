/*
 * Loads and saves the hero kit rules and turns attribute points into values and pips.
 * GetAttributeValue finds the attribute's record, then splits the points into three bands that are
 * each weighted by their own value; GetAttributePipValue walks a separate step list shared by all
 * attributes.
 */
#include "Game/World/Const/HeroKitsConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

#include <algorithm>

DEFINE_READ_WRITE_THROUGH_VISIT(HeroKitsConstData)

template <typename Io>
void HeroKitsConstData::Visit(Io& io)
{
    io.Int("accountLevelsPerGearPoint", accountLevelsPerGearPoint);
    io.Int("totalMaxGearPoints", totalMaxGearPoints);
    io.Int("totalMaxAttributePoints", totalMaxAttributePoints);
    io.Int("weakPenaltyPointThreshold", weakPenaltyPointThreshold);
    io.Int("strongPenaltyPointThreshold", strongPenaltyPointThreshold);
    io.DynamicList("attributePipValueCount", "attributePipValue", attributePipValue);
    io.Int("totalMaxAttributePipValue", totalMaxAttributePipValue);
    io.Array("attributeCount", "attribute", attribute);
    io.DynamicList("offlineHeroKitCount", "offlineHeroKit", offlineHeroKit);
}

int32_t HeroKitsConstData::FindAttributeIndex(UnitAttributeType type) const
{
    for (int32_t i = 0; i < attribute.Count(); ++i)
    {
        // If two records share a type, the first one wins.
        if (attribute[i].type == type)
            return i;
    }
    return -1;
}

float HeroKitsConstData::GetAttributeValue(UnitAttributeType type, int32_t points) const
{
    const int32_t index = FindAttributeIndex(type);
    if (index == -1)
        return 0.0f;
    const HeroKitAttribute& record = attribute[index];
    // Wide: a seat's kit from a peer or a recording and the thresholds of a constants file may
    // hold any points, whose differences leave the 32-bit range.
    const int64_t all = points;
    // Strong points come off first, because the weak band is measured on what is left. With
    // thresholds 5 and 10, 12 points split into 2 strong, 5 weak and 5 normal, while 3 points are
    // all normal.
    const int64_t strongPoints = std::max<int64_t>(all - strongPenaltyPointThreshold, 0);
    const int64_t weakPoints = std::max<int64_t>(all - strongPoints - weakPenaltyPointThreshold, 0);
    const int64_t normalPoints = all - strongPoints - weakPoints;
    return record.normalPointValue * static_cast<float>(normalPoints) +
           record.weakPenaltyPointValue * static_cast<float>(weakPoints) +
           record.strongPenaltyPointValue * static_cast<float>(strongPoints);
}

int32_t HeroKitsConstData::GetAttributePipValue(int32_t attributePoints) const
{
    // The report does not stop the lookup; the walk below still runs with the count as given.
    ASSERT_AS(attributePoints >= 0 && attributePoints <= totalMaxAttributePoints,
              "attributePoints >= 0 && attributePoints <= _totalMaxAttributePoints");
    for (const HeroKitAttributePipValue& step : attributePipValue)
    {
        // The first match wins, so the steps must be stored with rising maxPoints. With steps (3,
        // 1) and (6, 2), 4 points show 2 pips and 7 points show 0.
        if (step.maxPoints >= attributePoints)
            return step.pipValue;
    }
    return 0;
}
