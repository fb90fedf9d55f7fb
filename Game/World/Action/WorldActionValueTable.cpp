/*
 * Turns a per-level table of numbers into one value for a world action. The transform type picks a
 * quantity, such as a constant 1, the world time, a hit point fraction or a buff's float, and the
 * result is the level's base value plus the ratio bonuses, times that quantity. Types that read an
 * actor go to the cached first spawner state or to a live unit; the rest are answered from the
 * params. The same type tests that steer this lookup also decide which fields are archived, so the
 * two stay in step. A table is filled either by one of the presets or by reading an archive, and
 * both mark it valid.
 */
#include "Game/World/Action/WorldActionValueTable.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Action/WorldActionParams.h"

namespace
{
// Compares by position in the enum, both ends included, so the result depends on the order of the
// header's list.
bool IsBetween(WorldActionValueTransformType type, WorldActionValueTransformType first,
               WorldActionValueTransformType last)
{
    return static_cast<int32_t>(type) >= static_cast<int32_t>(first) &&
           static_cast<int32_t>(type) <= static_cast<int32_t>(last);
}

const char* ValueTypeName(WorldActionValueType valueType)
{
    // Invalid is printed as an empty string and does not reach ToString.
    return valueType == WorldActionValueType::Invalid ? "" : ToString(valueType);
}

// The fraction part over whole, 0 when the whole is not positive.
float Fraction(float part, float whole)
{
    return whole > 0.0f ? part / whole : 0.0f;
}

// The highest of the three amplified states that is set, -1 for none.
float BestAmplifiedUseIndex(const WorldActionParams& params)
{
    // Searches from the top so that the first hit is the highest. With states 0 and 1 amplified
    // and 2 not, the result is 1. The index is used as a multiplier, so a positive sum gives 0
    // when only state 0 is set and a negative value when none is.
    for (int32_t i = AbilityAmplifiedUseStates::kCount - 1; i >= 0; --i)
    {
        if (params.sourceAbilityAmplifiedUseStates.states[i].isAmplified)
            return static_cast<float>(i);
    }
    return -1.0f;
}

// Gives 1 when the previous spawner lies in the half plane in front of the actor, otherwise 0, so
// the table's value is either kept or dropped. A missing spawner, or one that is not a unit,
// counts as not faced.
float IsFacing(const IUnit& actor, const Entity* previousSpawner)
{
    const IUnit* other = previousSpawner != nullptr ? previousSpawner->IUnit() : nullptr;
    if (other == nullptr)
        return 0.0f;
    const Basis& basis = actor.basis.Basis();
    Vector3 toOther = other->basis.Basis().position - basis.position;
    toOther.Normalize();
    // Row 2 of the rotation serves as the forward direction.
    const Vector3 forward = basis.rotation.GetRow(2);
    const float alongX = forward.x * toOther.x;
    const float alongZ = forward.z * toOther.z;
    // This is the dot product without its y part, so height does not affect the sign. With forward
    // (0, 0, 1) and a spawner offset by (3, 0, 4), the normalized offset is (0.6, 0, 0.8) and the
    // sum 0.8 gives 1. A spawner exactly to the side gives 0, because the comparison is strict.
    return alongX + alongZ > 0.0f ? 1.0f : 0.0f;
}
}

WorldActionValueTable::WorldActionValueTable()
{
    // Names the table for the archive, since Visit passes it without a name.
    values.label = "values";
}

// Covers the two child buff counts and the three buff floats. GetTransformQuantity relies on this
// test before it dereferences the buff, so a new type that reads the buff must lie inside the
// range.
bool WorldActionValueTable::RequiresBuff(WorldActionValueTransformType type)
{
    return IsBetween(type, WorldActionValueTransformType::BuffActiveChildBuffCount,
                     WorldActionValueTransformType::BuffFloatValue2);
}

// The range holds the quantities of a unit. IsFacingPreviousSpawner is tested separately because
// it stands later in the enum, after the damage types, which read the params and need no actor.
bool WorldActionValueTable::ReadsTransformActor(WorldActionValueTransformType type)
{
    return IsBetween(type, WorldActionValueTransformType::PerExperienceLevel,
                     WorldActionValueTransformType::PerSpecialPower) ||
           type == WorldActionValueTransformType::IsFacingPreviousSpawner;
}

// These four types also lie inside the range of ReadsTransformActor, so they use an actor and a
// resource type together.
bool WorldActionValueTable::ReadsAbilityResourceType(WorldActionValueTransformType type)
{
    return IsBetween(type, WorldActionValueTransformType::PerPointOfCurrentAbilityResourcePoints,
                     WorldActionValueTransformType::PerPercentOfAbilityResourcePoints);
}

// Sets up a blank table for the public presets. The actor, vector and resource choices are reset
// to Invalid, so a type that reads one of them gets no choice from here.
void WorldActionValueTable::InitPreset(WorldActionValueTransformType type, float levelValue)
{
    // Presets are for tables not yet filled; one that was read or preset before is already valid
    // and trips this assert.
    ASSERT(!isValid);
    isValid = true;
    transformType = type;
    transformActor = WorldActionActor::Invalid;
    transformVector = WorldActionVector3ValueType::Invalid;
    secondaryTransformVector = WorldActionVector3ValueType::Invalid;
    abilityResourceType = AbilityResourceType::Invalid;
    // Fills all five levels with the same number, so the result differs between levels only if the
    // quantity does.
    values.Fill(MaxActionLevelCount, levelValue);
    ratios.Clear();
}

void WorldActionValueTable::InitFixed(float constant)
{
    // Fixed has the quantity 1, so GetValue returns the constant itself for levels 0 to 4.
    InitPreset(WorldActionValueTransformType::Fixed, constant);
}

void WorldActionValueTable::InitTransform(WorldActionValueTransformType type)
{
    // A level value of 1 passes the quantity through unchanged: with ActionLevel at level 2 the
    // result is 1 * 2 = 2.
    InitPreset(type, 1.0f);
}

void WorldActionValueTable::InitBuffFloatValue(int32_t index)
{
    constexpr WorldActionValueTransformType kFloatValues[] = {WorldActionValueTransformType::BuffFloatValue0,
                                                              WorldActionValueTransformType::BuffFloatValue1,
                                                              WorldActionValueTransformType::BuffFloatValue2};
    // The result of the assert is kept because it guards the array access below; an index outside
    // 0 to 2 selects the Invalid type and reads nothing.
    const bool isKnown = ASSERT(index >= 0 && index < 3);
    InitPreset(isKnown ? kFloatValues[index] : WorldActionValueTransformType::Invalid, 1.0f);
}

// Answers the types of ReadsTransformActor from the state stored in the params, so it works
// without a live unit. Its cases mirror those of GetUnitQuantity, and a new actor type needs a
// case in both.
float WorldActionValueTable::GetCachedQuantity(const WorldActionParams& params) const
{
    const WorldActionCachedEntityState& state = params.firstSpawnerCachedState;
    switch (transformType)
    {
    case WorldActionValueTransformType::PerExperienceLevel:
        // The stored level counts from 0, so level 0 multiplies by 1 and does not wipe out the
        // value.
        return static_cast<float>(state.unitExperienceLevel + 1);
    case WorldActionValueTransformType::PerPointOfCurrentHitPoints:
        return state.currentHitPoints;
    case WorldActionValueTransformType::PerPointOfMaxHitPoints:
        return state.totalMaxHitPoints;
    case WorldActionValueTransformType::PerPointOfBonusMaxHitPoints:
        return state.bonusMaxHitPoints;
    case WorldActionValueTransformType::PerPointOfMissingHitPoints:
        return state.totalMaxHitPoints - state.currentHitPoints;
    case WorldActionValueTransformType::PerPercentOfHitPoints:
        // Despite the word percent this is a fraction from 0 upwards, not a number out of 100.
        // With 30 of 120 hit points it is 0.25, so a level value of 50 yields 12.5.
        return Fraction(state.currentHitPoints, state.totalMaxHitPoints);
    case WorldActionValueTransformType::PerPercentOfMissingHitPoints:
        // The complement of the case above: 30 of 120 hit points gives 0.75. A maximum of 0 makes
        // the fraction 0 and therefore this quantity 1.
        return 1.0f - Fraction(state.currentHitPoints, state.totalMaxHitPoints);
    case WorldActionValueTransformType::PerPointOfCurrentAbilityResourcePoints:
        return state.GetCurrentResourcePoints(abilityResourceType);
    case WorldActionValueTransformType::PerPointOfMaxAbilityResourcePoints:
        return state.GetTotalMaxResourcePoints(abilityResourceType);
    case WorldActionValueTransformType::PerPointOfMissingAbilityResourcePoints:
        return state.GetTotalMaxResourcePoints(abilityResourceType) -
               state.GetCurrentResourcePoints(abilityResourceType);
    case WorldActionValueTransformType::PerPercentOfAbilityResourcePoints:
        return Fraction(state.GetCurrentResourcePoints(abilityResourceType),
                        state.GetTotalMaxResourcePoints(abilityResourceType));
    case WorldActionValueTransformType::PerAttackPower:
        return state.totalAttackPower;
    case WorldActionValueTransformType::PerSpecialPower:
        return state.totalSpecialPower;
    default:
        // The cached state holds no position: IsFacingPreviousSpawner needs a live unit.
        ASSERT(false);
        return 0.0f;
    }
}

// The live counterpart of GetCachedQuantity, with values looked up on the unit at the time of the
// call. The params are needed only for the previous spawner in the facing test.
float WorldActionValueTable::GetUnitQuantity(const WorldActionParams& params, const IUnit& unit) const
{
    switch (transformType)
    {
    case WorldActionValueTransformType::PerExperienceLevel:
        return static_cast<float>(WorldActionLookups::ExperienceLevel(unit) + 1);
    case WorldActionValueTransformType::PerPointOfCurrentHitPoints:
        return WorldActionLookups::CurrentHitPoints(unit);
    case WorldActionValueTransformType::PerPointOfMaxHitPoints:
        return WorldActionLookups::CappedValue(
            WorldActionLookups::AttributeQuery(unit, UnitAttributeType::MaxHitPoints));
    case WorldActionValueTransformType::PerPointOfBonusMaxHitPoints:
        // The bonus part is taken from the query directly, without the CappedValue step that the
        // totals go through.
        return WorldActionLookups::AttributeQuery(unit, UnitAttributeType::MaxHitPoints).CalculateBonusValue();
    case WorldActionValueTransformType::PerPointOfMissingHitPoints:
        return WorldActionLookups::CappedValue(
                   WorldActionLookups::AttributeQuery(unit, UnitAttributeType::MaxHitPoints)) -
               WorldActionLookups::CurrentHitPoints(unit);
    case WorldActionValueTransformType::PerPercentOfHitPoints:
        return WorldActionLookups::HitPointFraction(unit);
    case WorldActionValueTransformType::PerPercentOfMissingHitPoints:
        return 1.0f - WorldActionLookups::HitPointFraction(unit);
    case WorldActionValueTransformType::PerPointOfCurrentAbilityResourcePoints:
        return WorldActionLookups::ResourcePoints(unit, abilityResourceType);
    case WorldActionValueTransformType::PerPointOfMaxAbilityResourcePoints:
    // Maximum and missing share a case because both start from the capped maximum; missing then
    // subtracts the current points, for example 100 - 35 = 65.
    case WorldActionValueTransformType::PerPointOfMissingAbilityResourcePoints:
    {
        // No resource type reads as an empty query.
        const PerLevelUnitValueQuery query =
            abilityResourceType == AbilityResourceType::Invalid
                ? PerLevelUnitValueQuery()
                : WorldActionLookups::MaxResourcePointsQuery(unit, abilityResourceType);
        const float maximum = WorldActionLookups::CappedValue(query);
        if (transformType == WorldActionValueTransformType::PerPointOfMaxAbilityResourcePoints)
            return maximum;
        return maximum - WorldActionLookups::ResourcePoints(unit, abilityResourceType);
    }
    case WorldActionValueTransformType::PerPercentOfAbilityResourcePoints:
        return WorldActionLookups::ResourceFraction(unit, abilityResourceType);
    case WorldActionValueTransformType::PerAttackPower:
        return WorldActionLookups::CappedValue(
            WorldActionLookups::AttributeQuery(unit, UnitAttributeType::AttackPower));
    case WorldActionValueTransformType::PerSpecialPower:
        return WorldActionLookups::CappedValue(
            WorldActionLookups::AttributeQuery(unit, UnitAttributeType::SpecialPower));
    case WorldActionValueTransformType::IsFacingPreviousSpawner:
        return IsFacing(unit, params.previousSpawner);
    // Not reached through GetTransformQuantity, which calls this only for types that have a case
    // above.
    default:
        return 0.0f;
    }
}

// Finds the multiplier for the whole table. The order is the buff check, then the types that read
// an actor, then the switch for the rest. When something the type needs is absent, such as the
// buff, the unit, the source ability or a vector, the quantity is 0 and so is the final value.
float WorldActionValueTable::GetTransformQuantity(const WorldActionParams& params, Entity* primary,
                                                  Entity* secondary) const
{
    // Has to come first, because the buff cases further down dereference the pointer without
    // another test.
    if (RequiresBuff(transformType) && !ASSERT_AS(params.buff != nullptr, "params.buff != NULL"))
        return 0.0f;
    if (ReadsTransformActor(transformType))
    {
        // The cached state is no entity, so it is handled before the actor lookup.
        if (transformActor == WorldActionActor::FirstSpawnerCachedState)
            return GetCachedQuantity(params);
        const Entity* actor = params.GetActorEntity(transformActor, primary, secondary);
        const IUnit* unit = actor != nullptr ? actor->IUnit() : nullptr;
        return unit != nullptr ? GetUnitQuantity(params, *unit) : 0.0f;
    }
    switch (transformType)
    {
    case WorldActionValueTransformType::Fixed:
        // The neutral multiplier: the level value and its ratios pass through as they are.
        return 1.0f;
    case WorldActionValueTransformType::WorldTime:
        return params.time;
    case WorldActionValueTransformType::ActionLevel:
        // The raw 0-based level, without the one that is added to experience levels; at level 0
        // the result is therefore 0.
        return static_cast<float>(params.level);
    case WorldActionValueTransformType::BestSourceAbilityAmplifiedUseIndex:
        return BestAmplifiedUseIndex(params);
    case WorldActionValueTransformType::SourceAbilityPassiveCooldownPercentage:
        return params.sourceAbility != nullptr ? WorldActionLookups::PassiveCooldownProgress(*params.sourceAbility)
                                               : 0.0f;
    case WorldActionValueTransformType::BuffActiveChildBuffCount:
        return static_cast<float>(WorldActionLookups::ActiveChildBuffCount(*params.buff));
    case WorldActionValueTransformType::BuffPendingChildBuffCount:
        return static_cast<float>(WorldActionLookups::PendingChildBuffCount(*params.buff));
    case WorldActionValueTransformType::BuffFloatValue0:
        return WorldActionLookups::BuffFloatValue(*params.buff, 0);
    case WorldActionValueTransformType::BuffFloatValue1:
        return WorldActionLookups::BuffFloatValue(*params.buff, 1);
    case WorldActionValueTransformType::BuffFloatValue2:
        return WorldActionLookups::BuffFloatValue(*params.buff, 2);
    case WorldActionValueTransformType::ExplicitTriggerEventValue:
        return params.explicitTriggerEventValue;
    case WorldActionValueTransformType::PerPointOfDamageDealt:
        return params.damageDealt;
    case WorldActionValueTransformType::PerPointOfCappedDamageDealt:
        return params.cappedDamageDealt;
    case WorldActionValueTransformType::DistanceBetweenWorldActionVector3s:
    {
        const WorldActionVector3Result first = params.GetVector3(transformVector, primary, secondary, Vector3());
        const WorldActionVector3Result second =
            params.GetVector3(secondaryTransformVector, primary, secondary, Vector3());
        // Both ends must resolve. One invalid vector makes the quantity 0, so no distance is
        // measured from a placeholder position.
        if (!first.isValid || !second.isValid)
            return 0.0f;
        return Vector3::DistanceXZ(first.value, second.value);
    }
    case WorldActionValueTransformType::PerSourceAbilityCharge:
        return params.sourceAbility != nullptr ? WorldActionLookups::Charges(*params.sourceAbility) : 0.0f;
    default:
        return 0.0f;
    }
}

float WorldActionValueTable::GetValue(const WorldActionParams& params, Entity* primary, Entity* secondary,
                                      WorldActionValueType valueType, bool withRatios) const
{
    // Only logs; the calculation continues with whatever the fields hold. The message is limited
    // to calls that have a proxy source ability and name a value type.
    if (!isValid && params.proxySourceAbility != nullptr && valueType != WorldActionValueType::Invalid)
    {
        OUTPUT_PRINT("%s trying to get value from %s which is invalid", params.GetSourceDefinitionName(),
                     ValueTypeName(valueType));
    }
    const float quantity = GetTransformQuantity(params, primary, secondary);
    float base = 0.0f;
    // A level outside the table leaves the base at 0 but does not end the call. Each ratio checks
    // the level against its own multipliers, so a ratio with enough entries still contributes.
    if (values.values.IsIndexValid(params.level))
    {
        base = values.values[params.level];
    }
    else
    {
        OUTPUT_PRINT("%s trying to get value %s with invalid level %d", params.GetSourceDefinitionName(),
                     ValueTypeName(valueType), params.level);
    }
    float ratioSum = 0.0f;
    if (withRatios)
    {
        // Each ratio resolves its own actor, which may differ from the actor of the transform. A
        // caller that wants only the table's own part passes withRatios as false.
        for (const WorldActionValueRatio& ratio : ratios)
            ratioSum += ratio.GetBonus(params, primary, secondary);
    }
    const float sum = ratioSum + base;
    // The quantity scales the ratio bonuses as well as the base, so a quantity of 0 removes both.
    return sum * quantity;
}

// A shortcut for callers without params or entities: level and time come in as arguments. That is
// why it is limited to the two types that need nothing more.
float WorldActionValueTable::GetFixedValue(int32_t level, float worldTime) const
{
    ASSERT(transformType == WorldActionValueTransformType::Fixed ||
           transformType == WorldActionValueTransformType::WorldTime);
    // Ratio bonuses need params and actors, which this method does not have, so the table must
    // hold none.
    ASSERT(ratios.Count() == 0);
    // Stays 0 for a type other than the two below, so the result is then 0. With WorldTime, a
    // level value of 2 and a time of 30, the result is 60.
    float quantity = 0.0f;
    if (transformType == WorldActionValueTransformType::Fixed)
        quantity = 1.0f;
    else if (transformType == WorldActionValueTransformType::WorldTime)
        quantity = worldTime;
    // Unlike GetValue, a level outside the table ends the call here with 0.
    if (!ASSERT_AS(values.values.IsIndexValid(level), "values.IsIndexValid(level)"))
        return 0.0f;
    return values.values[level] * quantity;
}

// Read and Write share Visit, so both follow the same conditions and field order.
DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionValueTable)

template <typename Io>
void WorldActionValueTable::Visit(Io& io)
{
    // Must come first: when reading, the conditions below test the type that this line has just
    // filled in.
    io.Enum("transformType", transformType);
    // The tests are the ones GetTransformQuantity and its helpers depend on. A field the type does
    // not use is skipped, and when reading it keeps the value it had before.
    if (ReadsTransformActor(transformType))
        io.Enum("transformActor", transformActor);
    if (transformType == WorldActionValueTransformType::DistanceBetweenWorldActionVector3s)
    {
        io.Enum("transformVector", transformVector);
        io.Enum("secondaryTransformVector", secondaryTransformVector);
    }
    if (ReadsAbilityResourceType(transformType))
        io.Enum("abilityResourceType", abilityResourceType);
    io.Inline(values);
    io.List("ratioCount", "ratio", ratios, true);
    // The flag itself is not archived. Reading sets it, which is what marks a loaded table as
    // usable, and writing leaves it alone.
    if (io.IsReading())
        isValid = true;
}

// Compares every choice field, including those the current type does not use, so two tables that
// yield the same value can still be unequal.
bool WorldActionValueTable::operator==(const WorldActionValueTable& rhs) const
{
    if (isValid != rhs.isValid || transformType != rhs.transformType || transformActor != rhs.transformActor ||
        transformVector != rhs.transformVector || secondaryTransformVector != rhs.secondaryTransformVector ||
        abilityResourceType != rhs.abilityResourceType || !(values == rhs.values) ||
        ratios.Count() != rhs.ratios.Count())
        return false;
    // The counts were found equal above, so one index serves both lists. The order counts: the
    // same ratios in a different sequence compare as unequal.
    for (int32_t i = 0; i < ratios.Count(); ++i)
    {
        if (!(ratios[i] == rhs.ratios[i]))
            return false;
    }
    return true;
}
