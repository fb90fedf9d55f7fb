/*
 * Archives the damage constants and answers two questions from them: how strongly armor scales
 * damage, and which defense response suits a hit. Both answers are computed from the loaded values
 * without changing them, so they mean something only after the section has been read.
 */
#include "Game/World/Const/DamageConstData.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/MathLib.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DamageConstData)

template <typename Io>
void DamageConstData::Visit(Io& io)
{
    io.Float("hitPointPercentageIncreasePerArmorPoint", hitPointPercentageIncreasePerArmorPoint);
    io.Float("recentlyInCombatTimeThreshold", recentlyInCombatTimeThreshold);
    io.Float("lastUnitToDamageTimeThreshold", lastUnitToDamageTimeThreshold);
    io.Float("lastUnitToDamageRangeThreshold", lastUnitToDamageRangeThreshold);
    io.Object("abilityDamageVampLevels", abilityDamageVampLevels);
    io.Float("creepPassiveRegenerationBonus", creepPassiveRegenerationBonus);
    io.Object("unitTraitDamageReductionScalars", unitTraitDamageReductionScalars);
    io.Object("damageResponsesPerResponder", damageResponsesPerResponder);
    io.Object("defenseResponsesPerResponder", defenseResponsesPerResponder);
}

float DamageConstData::GetArmorDamageScalar(float armor) const
{
    const float k = hitPointPercentageIncreasePerArmorPoint;
    // Each point of armor adds the share k to effective hit points. With k = 0.01, armor 100 gives
    // 1 / (1 + 1) = 0.5, and the result nears 1 without reaching it.
    if (armor >= 0.0f)
    {
        const float scaled = armor * k;
        return scaled / (scaled + 1.0f);
    }
    // Negative armor gives a negative result: with k = 0.01, armor -10 gives -(1 - 0.99^10), about
    // -0.096. Both branches give 0 at armor 0, so there is no jump between them.
    return -(1.0f - Pow(1.0f - k, -armor));
}

int32_t DamageConstData::FindDefenseResponseIndex(DefenseResponderType responder, float baseAmount,
                                                  float damageAmount) const
{
    const int32_t responderIndex = static_cast<int32_t>(responder);
    if (!defenseResponsesPerResponder.IsIndexValid(responderIndex))
        return -1;
    // The share is the damage's part of damage plus base amount, from 0 to 1: 30 damage on a base
    // of 70 gives 0.3. Without positive damage it stays 0, which also avoids dividing 0 by 0.
    float share = 0.0f;
    if (damageAmount > 0.0f)
        share = Clamp(damageAmount / (damageAmount + baseAmount), 0.0f, 1.0f);
    const DefenseResponseList& list = defenseResponsesPerResponder[responderIndex];
    int32_t found = -1;
    for (int32_t i = 0; i < list.responses.Count(); ++i)
    {
        const DefenseResponse& response = list.responses[i];
        // The early exit relies on the responses being sorted by rising minDamagePercentage; a
        // fitting entry behind a higher one would be missed.
        if (response.minDamagePercentage > share)
            break;
        const float low = response.minDamagePercentage < response.maxDamagePercentage ? response.minDamagePercentage
                                                                                      : response.maxDamagePercentage;
        const float high = response.minDamagePercentage < response.maxDamagePercentage ? response.maxDamagePercentage
                                                                                       : response.minDamagePercentage;
        if (share >= low && share <= high)
            return i;
        // Remembers the last response that starts at or below the share, for shares that fall in a
        // gap. With ranges 0 to 0.2 and 0.5 to 1, a share of 0.3 gives index 0. The result stays
        // -1 if the list is empty or its first entry starts above the share.
        found = i;
    }
    return found;
}
