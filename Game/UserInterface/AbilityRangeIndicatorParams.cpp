/*
 * Turns an ability entity into the values the range indicator draws. Of turns away anything
 * without a learned active action, fills one set of action parameters at the ability's level and
 * reads both decal measures from the ability's value tables with them.
 */
#include "Game/UserInterface/AbilityRangeIndicatorParams.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionValueTable.h"

namespace
{
// A measure of the decal at the parameters' level; 0 for a measure the shape does not name.
float DecalMeasure(const IAbility& ability, WorldActionValueType valueType, const WorldActionParams& params)
{
    if (valueType == WorldActionValueType::Invalid)
        return 0.0f;
    // An ability that has no table for a named value type gives 0 as well.
    const WorldActionValueTable* table = ability.GetValueTable(valueType, ability.OwnerPlayer());
    return table != nullptr ? table->GetValue(params, nullptr, nullptr, valueType, true) : 0.0f;
}
} // namespace

AbilityRangeIndicatorParams AbilityRangeIndicatorParams::Of(const Entity* ability)
{
    const IAbility* part = ability != nullptr ? ability->IAbility() : nullptr;
    if (part == nullptr || part->Def() == nullptr || !part->Def()->HasActiveAction())
        return AbilityRangeIndicatorParams();
    const int32_t level = part->Level();
    // Level 0 passes; only a negative level counts as not learned.
    if (level < 0)
        return AbilityRangeIndicatorParams();
    const AbilityUiDecalDef& decal = part->Def()->activeActionUiDecal;
    WorldActionParams params;
    // Both measures below share these parameters, so range and radius belong to the same level,
    // player and unit.
    part->CreateActionParams(part->OwnerPlayer(), params, WorldActionValueType::Invalid, part->OwnerUnit(), level);
    AbilityRangeIndicatorParams result;
    result.ability = ability;
    result.level = level;
    result.decalType = decal.decalType;
    result.range = DecalMeasure(*part, decal.rangeValue, params);
    result.radius = DecalMeasure(*part, decal.radiusValue, params);
    return result;
}
