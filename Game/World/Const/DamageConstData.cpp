#include "Game/World/Const/DamageConstData.h"

#include "Core/Math/MathLib.h"

void DamageConstData::Read(Archive& archive)
{
    archive.ReadFloat("hitPointPercentageIncreasePerArmorPoint", hitPointPercentageIncreasePerArmorPoint);
    archive.ReadFloat("recentlyInCombatTimeThreshold", recentlyInCombatTimeThreshold);
    archive.ReadFloat("lastUnitToDamageTimeThreshold", lastUnitToDamageTimeThreshold);
    archive.ReadFloat("lastUnitToDamageRangeThreshold", lastUnitToDamageRangeThreshold);
    archive.ReadObject("abilityDamageVampLevels", abilityDamageVampLevels);
    archive.ReadFloat("creepPassiveRegenerationBonus", creepPassiveRegenerationBonus);
    archive.ReadObject("unitTraitDamageReductionScalars", unitTraitDamageReductionScalars);
    archive.ReadObject("damageResponsesPerResponder", damageResponsesPerResponder);
    archive.ReadObject("defenseResponsesPerResponder", defenseResponsesPerResponder);
}

void DamageConstData::Write(Archive& archive)
{
    archive.WriteFloat("hitPointPercentageIncreasePerArmorPoint", hitPointPercentageIncreasePerArmorPoint);
    archive.WriteFloat("recentlyInCombatTimeThreshold", recentlyInCombatTimeThreshold);
    archive.WriteFloat("lastUnitToDamageTimeThreshold", lastUnitToDamageTimeThreshold);
    archive.WriteFloat("lastUnitToDamageRangeThreshold", lastUnitToDamageRangeThreshold);
    archive.WriteObject("abilityDamageVampLevels", abilityDamageVampLevels);
    archive.WriteFloat("creepPassiveRegenerationBonus", creepPassiveRegenerationBonus);
    archive.WriteObject("unitTraitDamageReductionScalars", unitTraitDamageReductionScalars);
    archive.WriteObject("damageResponsesPerResponder", damageResponsesPerResponder);
    archive.WriteObject("defenseResponsesPerResponder", defenseResponsesPerResponder);
}

float DamageConstData::GetArmorDamageScalar(float armor) const
{
    const float k = hitPointPercentageIncreasePerArmorPoint;
    if (armor >= 0.0f)
    {
        const float scaled = armor * k;
        return scaled / (scaled + 1.0f);
    }
    return -(1.0f - Pow(1.0f - k, -armor));
}

int32_t DamageConstData::FindDefenseResponseIndex(DefenseResponderType responder, float baseAmount,
                                                  float damageAmount) const
{
    const int32_t responderIndex = static_cast<int32_t>(responder);
    if (!defenseResponsesPerResponder.IsIndexValid(responderIndex))
        return -1;
    float share = 0.0f;
    if (damageAmount > 0.0f)
        share = Clamp(damageAmount / (damageAmount + baseAmount), 0.0f, 1.0f);
    const DefenseResponseList& list = defenseResponsesPerResponder[responderIndex];
    int32_t found = -1;
    for (int32_t i = 0; i < list.responses.Count(); ++i)
    {
        const DefenseResponse& response = list.responses[i];
        if (response.minDamagePercentage > share)
            break;
        const float low = response.minDamagePercentage < response.maxDamagePercentage ? response.minDamagePercentage
                                                                                      : response.maxDamagePercentage;
        const float high = response.minDamagePercentage < response.maxDamagePercentage ? response.maxDamagePercentage
                                                                                       : response.minDamagePercentage;
        if (share >= low && share <= high)
            return i;
        found = i;
    }
    return found;
}
