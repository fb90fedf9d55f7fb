/*
 * Computes one ratio bonus: a quantity taken from a unit, times the multiplier stored for the
 * action level. The quantity comes either from the state of the first spawner cached in the params
 * or from a live unit looked up through the chosen actor, and two parallel switches keep both
 * sources answering the same ratio types. The value table adds these bonuses to its own base
 * value. A missing unit or a level without a multiplier gives a bonus of 0 instead of stopping the
 * calculation.
 */
#include "Game/World/Action/WorldActionValueRatio.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Action/WorldActionParams.h"

namespace
{
// Answers from the cached state alone, so no live entity is needed. A type added to the enum needs
// a case both here and in UnitQuantity, or it ends in the assert for one of the two sources.
float CachedQuantity(const WorldActionCachedEntityState& state, WorldActionValueRatioType type)
{
    switch (type)
    {
    case WorldActionValueRatioType::UnitExperienceLevel:
        // The level is counted from 0 in the state, so one is added: a stored 0 contributes 1 and
        // a stored 5 contributes 6. UnitQuantity does the same, which keeps both sources on one
        // scale.
        return static_cast<float>(state.unitExperienceLevel + 1);
    case WorldActionValueRatioType::TotalAttackPower:
        return state.totalAttackPower;
    case WorldActionValueRatioType::BonusAttackPower:
        return state.bonusAttackPower;
    case WorldActionValueRatioType::TotalSpecialPower:
        return state.totalSpecialPower;
    case WorldActionValueRatioType::BonusSpecialPower:
        return state.bonusSpecialPower;
    case WorldActionValueRatioType::TotalMaxMana:
        return state.GetTotalMaxResourcePoints(AbilityResourceType::Mana);
    case WorldActionValueRatioType::BonusMaxMana:
        return state.GetBonusMaxManaPoints();
    case WorldActionValueRatioType::TotalMaxHealth:
        return state.totalMaxHitPoints;
    case WorldActionValueRatioType::BonusMaxHealth:
        return state.bonusMaxHitPoints;
    case WorldActionValueRatioType::TotalPhysicalArmor:
        return state.totalPhysicalArmor;
    case WorldActionValueRatioType::BonusPhysicalArmor:
        return state.bonusPhysicalArmor;
    case WorldActionValueRatioType::TotalMagicArmor:
        return state.totalMagicArmor;
    case WorldActionValueRatioType::BonusMagicArmor:
        return state.bonusMagicArmor;
    default:
        ASSERT(false);
        return 0.0f;
    }
}

// The total goes through CappedValue, while the bonus part is taken straight from the query
// without that step.
float AttributeQuantity(const IUnit& unit, UnitAttributeType attribute, bool isBonus)
{
    const PerLevelUnitValueQuery query = WorldActionLookups::AttributeQuery(unit, attribute);
    return isBonus ? query.CalculateBonusValue() : WorldActionLookups::CappedValue(query);
}

// The live counterpart of CachedQuantity. Total and Bonus types share a case, and the comparison
// with the Bonus member selects which part of the same query is returned.
float UnitQuantity(const IUnit& unit, WorldActionValueRatioType type)
{
    switch (type)
    {
    case WorldActionValueRatioType::UnitExperienceLevel:
        return static_cast<float>(WorldActionLookups::ExperienceLevel(unit) + 1);
    case WorldActionValueRatioType::TotalAttackPower:
    case WorldActionValueRatioType::BonusAttackPower:
        return AttributeQuantity(unit, UnitAttributeType::AttackPower,
                                 type == WorldActionValueRatioType::BonusAttackPower);
    case WorldActionValueRatioType::TotalSpecialPower:
    case WorldActionValueRatioType::BonusSpecialPower:
        return AttributeQuantity(unit, UnitAttributeType::SpecialPower,
                                 type == WorldActionValueRatioType::BonusSpecialPower);
    case WorldActionValueRatioType::TotalMaxMana:
    case WorldActionValueRatioType::BonusMaxMana:
    {
        // Mana is a resource and not a unit attribute here, so it has its own query and cannot go
        // through AttributeQuantity.
        const PerLevelUnitValueQuery query =
            WorldActionLookups::MaxResourcePointsQuery(unit, AbilityResourceType::Mana);
        return type == WorldActionValueRatioType::BonusMaxMana ? query.CalculateBonusValue()
                                                               : WorldActionLookups::CappedValue(query);
    }
    case WorldActionValueRatioType::TotalMaxHealth:
    case WorldActionValueRatioType::BonusMaxHealth:
        return AttributeQuantity(unit, UnitAttributeType::MaxHitPoints,
                                 type == WorldActionValueRatioType::BonusMaxHealth);
    case WorldActionValueRatioType::TotalPhysicalArmor:
    case WorldActionValueRatioType::BonusPhysicalArmor:
        return AttributeQuantity(unit, UnitAttributeType::PhysicalArmor,
                                 type == WorldActionValueRatioType::BonusPhysicalArmor);
    case WorldActionValueRatioType::TotalMagicArmor:
    case WorldActionValueRatioType::BonusMagicArmor:
        return AttributeQuantity(unit, UnitAttributeType::MagicArmor,
                                 type == WorldActionValueRatioType::BonusMagicArmor);
    default:
        ASSERT(false);
        return 0.0f;
    }
}
}

WorldActionValueRatio::WorldActionValueRatio()
{
    // Visit passes the table without a name, so the label set here is what carries "ratioValues".
    ratioValues.label = "ratioValues";
}

float WorldActionValueRatio::GetQuantity(const WorldActionParams& params, Entity* primary, Entity* secondary) const
{
    // The cached state is not an entity, so this choice is answered before the actor lookup.
    if (ratioActor == WorldActionActor::FirstSpawnerCachedState)
        return CachedQuantity(params.firstSpawnerCachedState, ratioType);
    const Entity* actor = params.GetActorEntity(ratioActor, primary, secondary);
    const IUnit* unit = actor != nullptr ? actor->IUnit() : nullptr;
    // Covers both an actor that was not found and an entity that is not a unit; either gives a
    // bonus of 0.
    if (unit == nullptr)
        return 0.0f;
    return UnitQuantity(*unit, ratioType);
}

float WorldActionValueRatio::GetBonus(const WorldActionParams& params, Entity* primary, Entity* secondary) const
{
    const float quantity = GetQuantity(params, primary, secondary);
    // The level is a 0-based index into the multipliers. With multipliers 0.2 and 0.3, level 1 and
    // a quantity of 150, the bonus is 0.3 * 150 = 45; level 2 is logged and gives 0.
    if (!ratioValues.values.IsIndexValid(params.level))
    {
        // Invalid has no name of its own, so it is printed as an empty string and not passed to
        // ToString.
        const char* typeName = ratioType == WorldActionValueRatioType::Invalid ? "" : ToString(ratioType);
        OUTPUT_PRINT("trying to get ratio bonus %s with invalid level %d", typeName, params.level);
        return 0.0f;
    }
    return ratioValues.values[params.level] * quantity;
}

// Read and Write both run through Visit, so a field added there is handled in both directions with
// the same name and order.
DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionValueRatio)

template <typename Io>
void WorldActionValueRatio::Visit(Io& io)
{
    io.Enum("ratioType", ratioType);
    io.Inline(ratioValues);
    io.Enum("ratioActor", ratioActor);
}

bool WorldActionValueRatio::operator==(const WorldActionValueRatio& rhs) const
{
    return ratioType == rhs.ratioType && ratioValues == rhs.ratioValues && ratioActor == rhs.ratioActor;
}
