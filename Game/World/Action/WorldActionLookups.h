// The one place through which world actions read the numbers and parts of units, abilities, buffs
// and the world script: experience, attributes, hit points, resources, lifetimes, event physics,
// ability slots and charges, buff values and spawn locations. Each answers from the component that
// keeps the quantity; where a unit, an ability or a buff has no such component, the answer is
// nothing (0, no entity, not found), so a value, vector or sort that reads it gets its neutral
// result rather than reaching past a missing part.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Unit/PerLevelUnitValueQuery.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/World/Action/WorldActionValueEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

#include <cstdint>

class Entity;
class IUnit;
class World;
class WorldActionValueTable;
class WorldActionVector3;

namespace WorldActionLookups
{
// A unit has at most this many resource slots.
constexpr int32_t kResourceSlotCount = 2;

// The capped value of a query: ApplyCaps of CalculateUncappedValue.
float CappedValue(const PerLevelUnitValueQuery& query);

// Units.
// 0-based.
int32_t ExperienceLevel(const IUnit& unit);
// The unit's query of the attribute: capped value by ApplyCaps of CalculateUncappedValue, bonus by
// CalculateBonusValue.
PerLevelUnitValueQuery AttributeQuery(const IUnit& unit, UnitAttributeType type);
float CurrentHitPoints(const IUnit& unit);
// Current over capped maximum hit points, 0 when that maximum is not positive.
float HitPointFraction(const IUnit& unit);
// The resource type of slot 0 or 1 of the unit's definition; Invalid for a slot it does not have.
AbilityResourceType ResourceSlotType(const IUnit& unit, int32_t slot);
// The maximum-points query of the resource type; an empty query for a type the unit cannot use.
PerLevelUnitValueQuery MaxResourcePointsQuery(const IUnit& unit, AbilityResourceType type);
// 0 for a type the unit cannot use.
float ResourcePoints(const IUnit& unit, AbilityResourceType type);
// Current over capped maximum points of the type, 0 when that maximum is not positive.
float ResourceFraction(const IUnit& unit, AbilityResourceType type);
// What is left of a limited lifetime at worldTime: (death time - worldTime) / lifetime, 0 once
// passed; 1 for a unit without a lifetime.
float RemainingLifetimeFraction(const IUnit& unit, float worldTime);
// False when the unit has no active event physics.
bool GetEventPhysicsStartDirection(const IUnit& unit, Vector3& direction);
// The spawn location the world's script gives the player; false without one.
bool GetPlayerSpawnLocation(const World& world, int32_t playerIndex, Vector3& location);

// The buff waiting for the secondary action of ability: a secondary ability holds none of its
// own, so the buff is its primary's. Null, reported ("primaryAbility != NULL",
// "secondaryActionBuff != NULL"), when either is missing; null silently without an ability.
Entity* SecondaryActionBuff(Entity* ability);

// Abilities of a unit.
// The number of special slots of the unit's active ability set.
int32_t SpecialAbilitySlotCount(const IUnit& unit);
// The ability in a special slot of the active set; null for an empty slot.
Entity* SpecialAbility(const IUnit& unit, int32_t slot);
Entity* AttackAbility(const IUnit& unit);
Entity* RecallAbility(const IUnit& unit);

// Abilities.
// Null when the ability has none.
Entity* SecondaryAbility(const Entity& ability);
// The stored passive-cooldown progress, 0 to 1.
float PassiveCooldownProgress(const Entity& ability);
float Charges(const Entity& ability);
// The table and vector of the definition of the ability (or of its proxy); null when the
// definition offers none.
const WorldActionValueTable* FindValueTable(const Entity& ability, WorldActionValueType valueType,
                                            const Entity* owningPlayer);
const WorldActionVector3* FindVector3(const Entity& ability, WorldActionVector3ValueType valueType);

// Buffs.
Entity* BuffCompareUnit(const Entity& buff);
int32_t ActiveChildBuffCount(const Entity& buff);
int32_t PendingChildBuffCount(const Entity& buff);
// Float value 0, 1 or 2.
float BuffFloatValue(const Entity& buff, int32_t index);
// False when the buff holds no vector value.
bool GetBuffVector3Value(const Entity& buff, Vector3& value);
}
