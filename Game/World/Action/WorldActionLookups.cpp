/*
 * Forwards each question to the object that holds the answer and keeps no state of its own, so the
 * functions can be called in any order. Those that take a unit go straight to its members, while
 * those that take an ability or buff entity first test that the entity has that part and fall back
 * to null, 0 or false. Definition tables are reached through the entity's definition instead, with
 * a null test at each step. SecondaryActionBuff is the one lookup that moves from one ability to
 * another before it answers.
 */
#include "Game/World/Action/WorldActionLookups.h"

#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionDefinitionTables.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"

// The caps are applied to the uncapped result of the same query, so both steps see the same unit
// and attribute.
float WorldActionLookups::CappedValue(const PerLevelUnitValueQuery& query)
{
    return query.ApplyCaps(query.CalculateUncappedValue());
}

int32_t WorldActionLookups::ExperienceLevel(const IUnit& unit)
{
    return unit.experience.Level();
}

PerLevelUnitValueQuery WorldActionLookups::AttributeQuery(const IUnit& unit, UnitAttributeType type)
{
    return unit.attributes.GetAttributeQuery(type);
}

float WorldActionLookups::CurrentHitPoints(const IUnit& unit)
{
    return unit.damage.CurrentHitPoints();
}

float WorldActionLookups::HitPointFraction(const IUnit& unit)
{
    return unit.damage.GetHitPointFraction();
}

AbilityResourceType WorldActionLookups::ResourceSlotType(const IUnit& unit, int32_t slot)
{
    return unit.abilities.ResourceTypeOfSlot(slot);
}

PerLevelUnitValueQuery WorldActionLookups::MaxResourcePointsQuery(const IUnit& unit, AbilityResourceType type)
{
    return unit.abilities.MaxResourcePointsQuery(type);
}

float WorldActionLookups::ResourcePoints(const IUnit& unit, AbilityResourceType type)
{
    return unit.abilities.ResourcePoints(type);
}

float WorldActionLookups::ResourceFraction(const IUnit& unit, AbilityResourceType type)
{
    return unit.abilities.ResourceFraction(type);
}

// With an expected death at 130 and a total lifetime of 40, the result is 10 / 40 = 0.25 at time
// 120 and 0 from time 130 on.
float WorldActionLookups::RemainingLifetimeFraction(const IUnit& unit, float worldTime)
{
    const UnitDeath& death = unit.death;
    // Must come before the division: a unit without a finite lifetime has no meaningful total to
    // divide by, and counts as having all of its life left.
    if (!death.HasFiniteLifetime())
        return 1.0f;
    // Only the lower end is clamped. A death time further away than the total lifetime gives a
    // result above 1.
    return Max(death.ExpectedTimeOfDeath() - worldTime, 0.0f) / death.TotalLifetime();
}

// On false, direction keeps what the caller put there, so it may be read only after a true result.
bool WorldActionLookups::GetEventPhysicsStartDirection(const IUnit& unit, Vector3& direction)
{
    if (!unit.eventPhysics.IsActive())
        return false;
    direction = unit.eventPhysics.GetParams().startDirection;
    return true;
}

bool WorldActionLookups::GetPlayerSpawnLocation(const World& world, int32_t playerIndex, Vector3& location)
{
    const WorldScript* script = world.GetScript();
    // A world can be without a script; location is then left untouched.
    if (script == nullptr)
        return false;
    location = script->PlayerSpawnLocation(playerIndex).position;
    return true;
}

int32_t WorldActionLookups::SpecialAbilitySlotCount(const IUnit& unit)
{
    const int32_t setIndex = unit.abilities.ActiveAbilitySetIndex();
    // The index is checked against the definition's sets before it is used to count, so a unit
    // whose active set is not valid reports 0 slots and a loop over them does nothing.
    return unit.abilities.Def().abilitySets.IsIndexValid(setIndex) ? unit.abilities.SpecialCount(setIndex) : 0;
}

Entity* WorldActionLookups::SpecialAbility(const IUnit& unit, int32_t slot)
{
    return unit.abilities.SpecialAbility(slot);
}

Entity* WorldActionLookups::AttackAbility(const IUnit& unit)
{
    // A proxy answers null here before its abilities are asked. The special and recall lookups
    // make no such distinction.
    return unit.ThisEntity()->IsProxy() ? nullptr : unit.abilities.AttackAbility();
}

Entity* WorldActionLookups::RecallAbility(const IUnit& unit)
{
    return unit.abilities.RecallAbility();
}

Entity* WorldActionLookups::SecondaryAbility(const Entity& ability)
{
    return ability.IAbility() != nullptr ? ability.IAbility()->SecondaryAbility() : nullptr;
}

float WorldActionLookups::PassiveCooldownProgress(const Entity& ability)
{
    return ability.IAbility() != nullptr ? ability.IAbility()->passiveCooldownProgress.progress : 0.0f;
}

float WorldActionLookups::Charges(const Entity& ability)
{
    return ability.IAbility() != nullptr ? static_cast<float>(ability.IAbility()->charges) : 0.0f;
}

// Null can mean that the entity has no definition, that the definition has no world-action tables,
// or that the tables return none for this type and player; callers cannot tell these apart.
const WorldActionValueTable* WorldActionLookups::FindValueTable(const Entity& ability, WorldActionValueType valueType,
                                                                const Entity* owningPlayer)
{
    const WorldActionDefinitionTables* tables = ability.Def() != nullptr ? ability.Def()->WorldActionTables() : nullptr;
    return tables != nullptr ? tables->GetValueTable(valueType, owningPlayer) : nullptr;
}

const WorldActionVector3* WorldActionLookups::FindVector3(const Entity& ability, WorldActionVector3ValueType valueType)
{
    const WorldActionDefinitionTables* tables = ability.Def() != nullptr ? ability.Def()->WorldActionTables() : nullptr;
    return tables != nullptr ? tables->GetVector3(valueType) : nullptr;
}

Entity* WorldActionLookups::BuffCompareUnit(const Entity& buff)
{
    return buff.IBuff() != nullptr ? buff.IBuff()->BuffCompareUnit() : nullptr;
}

int32_t WorldActionLookups::ActiveChildBuffCount(const Entity& buff)
{
    return buff.IBuff() != nullptr ? buff.IBuff()->CountActiveChildBuffs() : 0;
}

int32_t WorldActionLookups::PendingChildBuffCount(const Entity& buff)
{
    return buff.IBuff() != nullptr ? buff.IBuff()->CountPendingChildBuffs() : 0;
}

float WorldActionLookups::BuffFloatValue(const Entity& buff, int32_t index)
{
    return buff.IBuff() != nullptr ? buff.IBuff()->BuffFloatValue(index) : 0.0f;
}

bool WorldActionLookups::GetBuffVector3Value(const Entity& buff, Vector3& value)
{
    if (buff.IBuff() == nullptr)
        return false;
    value = buff.IBuff()->BuffVector3Value();
    return true;
}

// Works in two steps: settle which ability keeps the buff, then read the buff from that ability's
// use state.
Entity* WorldActionLookups::SecondaryActionBuff(Entity* ability)
{
    if (ability == nullptr || ability->IAbility() == nullptr)
        return nullptr;
    const IAbility* part = ability->IAbility();
    // An ability whose definition is null is not redirected: the buff is then looked up on the
    // ability itself.
    if (part->Def() != nullptr && !part->Def()->hasSecondaryAction)
    {
        // Replaces the local ability, not part, so the read of the use state below goes to the
        // primary. The primary's own definition is not examined, so the redirect happens at most
        // once.
        ability = part->PrimaryAbility();
        // Only a missing primary is reported. A primary that exists but has no ability part gives
        // null without a report.
        if (!ASSERT_AS(ability != NULL, "primaryAbility != NULL") || ability->IAbility() == nullptr)
            return nullptr;
    }
    Entity* buff = ability->IAbility()->useState.secondaryActionBuff;
    // An entity without a buff part is turned into null as well, so a caller that gets a result
    // can use its IBuff() without another test.
    if (!ASSERT_AS(buff != NULL, "secondaryActionBuff != NULL") || buff->IBuff() == nullptr)
        return nullptr;
    return buff;
}
