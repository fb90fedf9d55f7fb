#include "Game/World/Const/HeroKitsConstData.h"

#include "Core/Utility/Output.h"

void HeroKitsConstData::Read(Archive& archive)
{
    archive.ReadInt("accountLevelsPerGearPoint", accountLevelsPerGearPoint);
    archive.ReadInt("totalMaxGearPoints", totalMaxGearPoints);
    archive.ReadInt("totalMaxAttributePoints", totalMaxAttributePoints);
    archive.ReadInt("weakPenaltyPointThreshold", weakPenaltyPointThreshold);
    archive.ReadInt("strongPenaltyPointThreshold", strongPenaltyPointThreshold);
    ReadDynamicVector(archive, "attributePipValueCount", "attributePipValue", attributePipValue);
    archive.ReadInt("totalMaxAttributePipValue", totalMaxAttributePipValue);
    ReadFixedArray(archive, "attributeCount", "attribute", attribute);
    ReadDynamicVector(archive, "offlineHeroKitCount", "offlineHeroKit", offlineHeroKit);
}

void HeroKitsConstData::Write(Archive& archive)
{
    archive.WriteInt("accountLevelsPerGearPoint", accountLevelsPerGearPoint);
    archive.WriteInt("totalMaxGearPoints", totalMaxGearPoints);
    archive.WriteInt("totalMaxAttributePoints", totalMaxAttributePoints);
    archive.WriteInt("weakPenaltyPointThreshold", weakPenaltyPointThreshold);
    archive.WriteInt("strongPenaltyPointThreshold", strongPenaltyPointThreshold);
    WriteDynamicVector(archive, "attributePipValueCount", "attributePipValue", attributePipValue);
    archive.WriteInt("totalMaxAttributePipValue", totalMaxAttributePipValue);
    WriteFixedArray(archive, "attributeCount", "attribute", attribute);
    WriteDynamicVector(archive, "offlineHeroKitCount", "offlineHeroKit", offlineHeroKit);
}

int32_t HeroKitsConstData::FindAttributeIndex(UnitAttributeType type) const
{
    for (int32_t i = 0; i < attribute.Count(); ++i)
    {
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
    const int32_t strongPoints = points - strongPenaltyPointThreshold > 0 ? points - strongPenaltyPointThreshold : 0;
    const int32_t weakPoints =
        points - strongPoints - weakPenaltyPointThreshold > 0 ? points - strongPoints - weakPenaltyPointThreshold : 0;
    const int32_t normalPoints = points - strongPoints - weakPoints;
    return record.normalPointValue * static_cast<float>(normalPoints) +
           record.weakPenaltyPointValue * static_cast<float>(weakPoints) +
           record.strongPenaltyPointValue * static_cast<float>(strongPoints);
}

int32_t HeroKitsConstData::GetAttributePipValue(int32_t attributePoints) const
{
    ASSERT_AS(attributePoints >= 0 && attributePoints <= totalMaxAttributePoints,
              "attributePoints >= 0 && attributePoints <= _totalMaxAttributePoints");
    for (const HeroKitAttributePipValue& step : attributePipValue)
    {
        if (step.maxPoints >= attributePoints)
            return step.pipValue;
    }
    return 0;
}
