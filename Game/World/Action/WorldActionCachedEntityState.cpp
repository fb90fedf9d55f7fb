/*
 * Takes a snapshot of a unit's numbers and answers for them later without the unit.
 * CollectNeededQuantities is run first over the value tables, gathering what their
 * FirstSpawnerCachedState transforms and ratios read; Cache then copies those quantities from the
 * unit, so the list is the link between the two. Resource points sit in slots found by type, and
 * the getters answer 0 for a type no slot has. Archiving, checksum and equality each cover the
 * whole state.
 */
#include "Game/World/Action/WorldActionCachedEntityState.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Action/WorldActionValueTable.h"

namespace
{
// The list has room for nine entries, one for each quantity, so refusing repeats is also what
// keeps it within its capacity.
void AddOnce(WorldActionCachedEntityStateTypes& list, WorldActionCachedEntityStateType type)
{
    if (!list.Contains(type))
        list.PushBack(type);
}

// Both figures come from one query, but only the total passes through CappedValue; the bonus is
// the query's own figure.
void CacheAttribute(const IUnit& unit, UnitAttributeType type, float& total, float& bonus)
{
    const PerLevelUnitValueQuery query = WorldActionLookups::AttributeQuery(unit, type);
    total = WorldActionLookups::CappedValue(query);
    bonus = query.CalculateBonusValue();
}

// The quantities a transform of the cached actor reads, in the order they are added.
void CollectTransformQuantities(WorldActionCachedEntityStateTypes& list, WorldActionValueTransformType type)
{
    using Q = WorldActionCachedEntityStateType;
    switch (type)
    {
    case WorldActionValueTransformType::PerExperienceLevel:
        AddOnce(list, Q::ExperienceLevel);
        break;
    case WorldActionValueTransformType::PerPointOfCurrentHitPoints:
        AddOnce(list, Q::CurrentHitPoints);
        break;
    // Total and bonus share one quantity, because Cache fills both members from a single query.
    case WorldActionValueTransformType::PerPointOfMaxHitPoints:
    case WorldActionValueTransformType::PerPointOfBonusMaxHitPoints:
        AddOnce(list, Q::MaxHitPoints);
        break;
    // A missing amount or a percentage takes two numbers: 300 of 1000 points is 700 missing and 30
    // percent.
    case WorldActionValueTransformType::PerPointOfMissingHitPoints:
    case WorldActionValueTransformType::PerPercentOfHitPoints:
    case WorldActionValueTransformType::PerPercentOfMissingHitPoints:
        AddOnce(list, Q::CurrentHitPoints);
        AddOnce(list, Q::MaxHitPoints);
        break;
    // The quantity does not say which resource is meant; Cache fills both slots, and the type is
    // chosen when the points are asked for.
    case WorldActionValueTransformType::PerPointOfCurrentAbilityResourcePoints:
        AddOnce(list, Q::CurrentAbilityResourcePoints);
        break;
    case WorldActionValueTransformType::PerPointOfMaxAbilityResourcePoints:
        AddOnce(list, Q::MaxAbilityResourcePoints);
        break;
    case WorldActionValueTransformType::PerPointOfMissingAbilityResourcePoints:
    case WorldActionValueTransformType::PerPercentOfAbilityResourcePoints:
        AddOnce(list, Q::CurrentAbilityResourcePoints);
        AddOnce(list, Q::MaxAbilityResourcePoints);
        break;
    case WorldActionValueTransformType::PerAttackPower:
        AddOnce(list, Q::AttackPower);
        break;
    case WorldActionValueTransformType::PerSpecialPower:
        AddOnce(list, Q::SpecialPower);
        break;
    default:
        // Transforms numbered up to PerSourceAbilityCharge that have no case above add nothing and
        // pass quietly; only a higher number is reported.
        ASSERT(static_cast<int32_t>(type) <=
               static_cast<int32_t>(WorldActionValueTransformType::PerSourceAbilityCharge));
        break;
    }
}

void CollectRatioQuantities(WorldActionCachedEntityStateTypes& list, WorldActionValueRatioType type)
{
    using Q = WorldActionCachedEntityStateType;
    // Unlike the transforms, a ratio type without a case is reported whatever its number, so a new
    // ratio that reads the cached state needs its case here.
    switch (type)
    {
    case WorldActionValueRatioType::UnitExperienceLevel:
        AddOnce(list, Q::ExperienceLevel);
        break;
    case WorldActionValueRatioType::TotalAttackPower:
    case WorldActionValueRatioType::BonusAttackPower:
        AddOnce(list, Q::AttackPower);
        break;
    case WorldActionValueRatioType::TotalSpecialPower:
    case WorldActionValueRatioType::BonusSpecialPower:
        AddOnce(list, Q::SpecialPower);
        break;
    // No quantity stands for mana alone: the maximum of both slots is cached, and the Mana slot is
    // picked out by type later.
    case WorldActionValueRatioType::TotalMaxMana:
    case WorldActionValueRatioType::BonusMaxMana:
        AddOnce(list, Q::MaxAbilityResourcePoints);
        break;
    case WorldActionValueRatioType::TotalMaxHealth:
    case WorldActionValueRatioType::BonusMaxHealth:
        AddOnce(list, Q::MaxHitPoints);
        break;
    case WorldActionValueRatioType::TotalPhysicalArmor:
    case WorldActionValueRatioType::BonusPhysicalArmor:
        AddOnce(list, Q::PhysicalArmor);
        break;
    case WorldActionValueRatioType::TotalMagicArmor:
    case WorldActionValueRatioType::BonusMagicArmor:
        AddOnce(list, Q::MagicArmor);
        break;
    default:
        ASSERT(false);
        break;
    }
}
}

void WorldActionCachedEntityState::Cache(const IUnit* unit, const WorldActionCachedEntityStateTypes& neededQuantities)
{
    if (unit == nullptr)
        return;
    // Slot types are set before the loop because both resource cases read them, which makes the
    // order of neededQuantities irrelevant. They are set even when the list is empty.
    for (int32_t slot = 0; slot < kResourceStateCount; ++slot)
        resourceStates[slot].type = WorldActionLookups::ResourceSlotType(*unit, slot);
    // Quantities not listed are not reset: a second call with a shorter list leaves the earlier
    // numbers of the rest in place.
    for (WorldActionCachedEntityStateType quantity : neededQuantities)
    {
        switch (quantity)
        {
        case WorldActionCachedEntityStateType::ExperienceLevel:
            unitExperienceLevel = WorldActionLookups::ExperienceLevel(*unit);
            break;
        case WorldActionCachedEntityStateType::MaxHitPoints:
            CacheAttribute(*unit, UnitAttributeType::MaxHitPoints, totalMaxHitPoints, bonusMaxHitPoints);
            break;
        case WorldActionCachedEntityStateType::CurrentHitPoints:
            currentHitPoints = WorldActionLookups::CurrentHitPoints(*unit);
            break;
        case WorldActionCachedEntityStateType::MaxAbilityResourcePoints:
            for (int32_t slot = 0; slot < kResourceStateCount; ++slot)
            {
                WorldActionCachedResourceState& state = resourceStates[slot];
                // An unusable slot reads as an empty query.
                const PerLevelUnitValueQuery query =
                    state.type == AbilityResourceType::Invalid
                        ? PerLevelUnitValueQuery()
                        : WorldActionLookups::MaxResourcePointsQuery(*unit, state.type);
                state.totalMaxPoints = WorldActionLookups::CappedValue(query);
                state.bonusMaxPoints = query.CalculateBonusValue();
            }
            break;
        case WorldActionCachedEntityStateType::CurrentAbilityResourcePoints:
            for (int32_t slot = 0; slot < kResourceStateCount; ++slot)
            {
                WorldActionCachedResourceState& state = resourceStates[slot];
                // An unusable slot gets 0 instead of a lookup with an Invalid type, and points it
                // held before are overwritten.
                state.currentPoints = state.type == AbilityResourceType::Invalid
                                          ? 0.0f
                                          : WorldActionLookups::ResourcePoints(*unit, state.type);
            }
            break;
        case WorldActionCachedEntityStateType::AttackPower:
            CacheAttribute(*unit, UnitAttributeType::AttackPower, totalAttackPower, bonusAttackPower);
            break;
        case WorldActionCachedEntityStateType::SpecialPower:
            CacheAttribute(*unit, UnitAttributeType::SpecialPower, totalSpecialPower, bonusSpecialPower);
            break;
        case WorldActionCachedEntityStateType::PhysicalArmor:
            CacheAttribute(*unit, UnitAttributeType::PhysicalArmor, totalPhysicalArmor, bonusPhysicalArmor);
            break;
        case WorldActionCachedEntityStateType::MagicArmor:
            CacheAttribute(*unit, UnitAttributeType::MagicArmor, totalMagicArmor, bonusMagicArmor);
            break;
        default:
            ASSERT(false);
            break;
        }
    }
}

void WorldActionCachedEntityState::CollectNeededQuantities(WorldActionCachedEntityStateTypes& neededQuantities,
                                                           const WorldActionValueTable& table)
{
    // Transforms and ratios of other actors add nothing. A PerPercentOfHitPoints transform and a
    // BonusMaxHealth ratio, both of the cached actor, give CurrentHitPoints and MaxHitPoints: the
    // ratio finds its quantity already listed.
    if (table.transformActor == WorldActionActor::FirstSpawnerCachedState)
        CollectTransformQuantities(neededQuantities, table.transformType);
    for (int32_t ratioIndex = 0; ratioIndex < table.ratios.Count(); ++ratioIndex)
    {
        const WorldActionValueRatio& ratio = table.ratios[ratioIndex];
        if (ratio.ratioActor == WorldActionActor::FirstSpawnerCachedState)
            CollectRatioQuantities(neededQuantities, ratio.ratioType);
    }
}

// The first slot of the type wins. With slots Mana and Invalid, Mana gives slot 0, and a type
// neither slot has gives null. The pointer refers into this object, so it must not outlive it.
const WorldActionCachedResourceState* WorldActionCachedEntityState::FindResourceState(AbilityResourceType type) const
{
    for (int32_t slot = 0; slot < kResourceStateCount; ++slot)
    {
        if (resourceStates[slot].type == type)
            return &resourceStates[slot];
    }
    return nullptr;
}

float WorldActionCachedEntityState::GetTotalMaxResourcePoints(AbilityResourceType type) const
{
    const WorldActionCachedResourceState* state = FindResourceState(type);
    return state != nullptr ? state->totalMaxPoints : 0.0f;
}

float WorldActionCachedEntityState::GetBonusMaxManaPoints() const
{
    // Mana is fixed here, whereas the other two getters take the type from the caller.
    const WorldActionCachedResourceState* state = FindResourceState(AbilityResourceType::Mana);
    return state != nullptr ? state->bonusMaxPoints : 0.0f;
}

float WorldActionCachedEntityState::GetCurrentResourcePoints(AbilityResourceType type) const
{
    const WorldActionCachedResourceState* state = FindResourceState(type);
    return state != nullptr ? state->currentPoints : 0.0f;
}

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionCachedEntityState)

template <typename Io>
void WorldActionCachedEntityState::Visit(Io& io)
{
    // These names and their order make up the archived form. A new member needs a line here, a
    // term in GetChecksum and one in operator==, or that step would pass it over.
    io.Int("unitExperienceLevel", unitExperienceLevel);
    io.Float("totalMaxHitPoints", totalMaxHitPoints);
    io.Float("bonusMaxHitPoints", bonusMaxHitPoints);
    io.Float("currentHitPoints", currentHitPoints);
    io.Array("abilityResourceStateCount", "resourceState", resourceStates);
    io.Float("totalAttackPower", totalAttackPower);
    io.Float("bonusAttackPower", bonusAttackPower);
    io.Float("totalSpecialPower", totalSpecialPower);
    io.Float("bonusSpecialPower", bonusSpecialPower);
    io.Float("totalPhysicalArmor", totalPhysicalArmor);
    io.Float("bonusPhysicalArmor", bonusPhysicalArmor);
    io.Float("totalMagicArmor", totalMagicArmor);
    io.Float("bonusMagicArmor", bonusMagicArmor);
}

void WorldActionCachedEntityState::GetChecksum(int32_t& checksum) const
{
    // Summed unsigned because overflow then wraps by definition; signed overflow would be
    // undefined behaviour.
    uint32_t sum = static_cast<uint32_t>(unitExperienceLevel);
    for (float value :
         {totalMaxHitPoints, bonusMaxHitPoints, currentHitPoints, totalAttackPower, bonusAttackPower, totalSpecialPower,
          bonusSpecialPower, totalPhysicalArmor, bonusPhysicalArmor, totalMagicArmor, bonusMagicArmor})
        sum += ComputeFletcher32(value);
    // Slot position counts: slot checksums 10 and 20 add (0 + 1 x 10) + (1 + 2 x 20) = 51, while
    // exchanged they add 20 + 21 = 41.
    sum += ComputeContainerChecksum(resourceStates);
    checksum = static_cast<int32_t>(sum);
}

bool WorldActionCachedEntityState::operator==(const WorldActionCachedEntityState& rhs) const
{
    // Slots are compared by position, so the same two resources in exchanged slots are unequal.
    for (int32_t i = 0; i < kResourceStateCount; ++i)
    {
        if (!(resourceStates[i] == rhs.resourceStates[i]))
            return false;
    }
    // Floats are compared exactly, without tolerance; a NaN in one makes the state unequal even to
    // itself.
    return unitExperienceLevel == rhs.unitExperienceLevel && totalMaxHitPoints == rhs.totalMaxHitPoints &&
           bonusMaxHitPoints == rhs.bonusMaxHitPoints && currentHitPoints == rhs.currentHitPoints &&
           totalAttackPower == rhs.totalAttackPower && bonusAttackPower == rhs.bonusAttackPower &&
           totalSpecialPower == rhs.totalSpecialPower && bonusSpecialPower == rhs.bonusSpecialPower &&
           totalPhysicalArmor == rhs.totalPhysicalArmor && bonusPhysicalArmor == rhs.bonusPhysicalArmor &&
           totalMagicArmor == rhs.totalMagicArmor && bonusMagicArmor == rhs.bonusMagicArmor;
}
