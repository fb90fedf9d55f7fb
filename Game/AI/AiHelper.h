// Questions the computer players and the lane units ask about the match: who threatens whom, how
// long a fight takes, where the lanes run and which way along them is forward, which structures
// guard a base; and the orders a computer player gives its hero. Stateless; everything is read
// from the units, their sides and the world's points and point groups at the time of the call.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class Entity;
class IUnit;
class ITeam;
class NearbyUnits;
class World;
class WorldPointGroup;

class AiHelper
{
public:
    // The expected damage of one basic attack of attacker on target, critical strikes expected in
    // and the target's physical armour (after the attacker's penetration) taken off; 0 without an
    // attack ability, never below 0.
    static float AttackDamageAgainst(const Entity& attacker, const Entity& target);
    // The attacker's expected damage per second, each share through the target's armour of its
    // kind after penetration, less the target's hit-point restore rate; never below 0.
    static float DamagePerSecond(const Entity& attacker, const Entity& target);
    static float TotalDamagePerSecond(const EntityList& attackers, const Entity& target);
    // The seconds the attackers need to kill every target, counting the damage already on its way;
    // a target nothing outdamages makes it the largest float.
    static float TimeToKill(const EntityList& targets, const EntityList& attackers);
    // Whether every unit of units strictly outlives target; a tie is a loss, no units a win.
    static bool CanWinFight(const Entity& target, const EntityList& units, const EntityList& targetAttackers,
                            const EntityList& unitsAttackers);
    // TimeToKill of the target alone, plus the walk that brings it within the attacker's reach
    // (the larger of 3 and its cached ability range); the largest float for an attacker that
    // cannot walk.
    static float TimeToKillAfterApproach(const Entity& attacker, const Entity& target);

    // The living heroes of the other side's players, all of them, those within range of the unit
    // (world-action shapes) or those within range of point (box or circle edge, negative inside).
    // Without another side: reported, none.
    static EntityList GetEnemyHeroes(const Entity& unit);
    static EntityList GetEnemyHeroesInRange(const Entity& unit, float range);
    static EntityList GetEnemyHeroesNearPoint(const Entity& unit, const Vector3& point, float range);
    // The units of the list within range of the unit (world-action shapes), in list order.
    static EntityList GetUnitsInRange(const EntityList& units, const Entity& unit, float range);
    // The units of the list whose box or circle edge lies within range of point, in list order.
    static EntityList GetUnitsNearPoint(const EntityList& units, const Vector3& point, float range);
    // Whether some unit's box or circle edge lies within range of point; no units is reported.
    static bool IsAnyUnitNearPoint(const EntityList& units, const Vector3& point, float range);
    // The units of the list with some target within their own attack range, in list order.
    static EntityList GetUnitsInAttackRange(const EntityList& units, const EntityList& targets);
    // The units of the list whose attack range covers the spot some attacker reaches on its way
    // to reference: where it stands when reference is already in its attack range, else where it
    // would stop to attack it.
    static EntityList SelectUnitsByThreat(const EntityList& units, const EntityList& attackers,
                                          const Entity& reference);
    // Whether at least minCount units of the list are within the unit's attack range; an empty
    // list gives false whatever minCount.
    static bool IsAttackedByAny(const EntityList& units, const Entity& unit, int32_t minCount);
    // The largest projection of a living unit's ground position onto direction, at least 0.
    static float GetFurthestAlong(const EntityList& units, const Vector3& direction);

    // The units the unit's AI last saw near it on its own side, other than the unit itself, that
    // have the trait Minion.
    static EntityList GetNearbyFriendlyMinions(const Entity& unit);
    // The mean of the units' positions; an empty list is reported and answers the origin.
    static Vector3 GetCenterOfUnits(const EntityList& units);
    // The units whose AI counts as in combat, in list order.
    static EntityList GetUnitsInCombat(const EntityList& units);
    // Whether a living tower of the other side has a current Attack order on the unit.
    static bool IsTargetedByEnemyTower(const Entity& unit);

    // The path named by the spawn record of the side's wave spawner of the lane (0 to 2); null,
    // reported, without a spawner, spawn record or such a group.
    static const WorldPointGroup* GetLanePointGroup(const ITeam& team, int32_t laneIndex);
    // The smallest ground distance from position to the segments joining consecutive points of the
    // group; the largest float for a missing group or one of fewer than two points. A segment with
    // a point the world lacks is reported and left out.
    static float DistanceToPointGroup(const World& world, const Vector3& position, const WorldPointGroup* pointGroup);
    // DistanceToPointGroup from the unit's position to the lane of the side of teamIndex.
    static float DistanceToLane(const Entity& unit, int32_t laneIndex, int32_t teamIndex);
    static bool IsNearLane(const Entity& unit, int32_t laneIndex, int32_t teamIndex, float range);
    // IsNearLane for any lane of the map, in lane order; false on a map without lanes.
    static bool IsNearAnyLane(const Entity& unit, int32_t teamIndex, float range);
    // The unit direction on the ground (y 0) in which the group runs at position: along the segment
    // that ends at the point nearest to position when position projects onto it, else along the one
    // that starts there. False, reported, for a group of fewer than two points, a point the world
    // lacks or segments without length.
    static bool GetPointGroupDirection(const World& world, const Vector3& position, const WorldPointGroup& pointGroup,
                                       Vector3& direction);
    // The point-group direction of the lane of the wave spawner at its position; false, reported,
    // for a unit without a side, one that is not its side's wave spawner, or a lane without one.
    static bool GetLaneDirection(const Entity& waveSpawnerUnit, Vector3& direction);
    // Whether the centre of the units lies forward of the wave spawner's position along its lane;
    // false for no units or no lane direction.
    static bool IsAheadOfUnits(const EntityList& units, const Entity& waveSpawnerUnit);
    // The lane of the side of teamIndex nearest to the unit, the lower index on ties; -1 when the
    // map has no lanes.
    static int32_t GetNearestLaneIndex(const Entity& unit, int32_t teamIndex);
    // The first wave the lane's spawner sent, in spawn order, with at least 3 living members; null
    // when there is none (reported without a spawner).
    static Entity* GetFirstActiveWave(const ITeam& team, int32_t laneIndex);

    // Copies of the side's towers of the lane (0 to 2, else reported and none) and of its towers
    // outside the lanes, the living ones only when asked; and every living tower, lanes first.
    static EntityList GetLaneTowers(const ITeam& team, int32_t laneIndex, bool livingOnly);
    static EntityList GetNonLaneTowers(const ITeam& team, bool livingOnly);
    static EntityList GetTowers(const ITeam& team);
    // The lane's living tower nearest to the side's sanctuary; failing that the living tower
    // outside the lanes nearest to the lane; null without a sanctuary.
    static Entity* GetBestLaneStructure(const ITeam& team, int32_t laneIndex);
    // The keep, the towers outside the lanes, then for each lane its tower nearest to the
    // sanctuary and its inhibitor; none, reported, without a sanctuary.
    static EntityList GetBaseStructures(const ITeam& team);
    // Whether the unit stands on the sanctuary's side of each lane's line margin beyond its tower
    // nearest to the sanctuary; lanes without towers do not count; true, reported, without a
    // sanctuary.
    static bool IsWithinBase(const Entity& unit, const ITeam& team, float margin);
    // Whether the living tower of towerTeam nearest to the unit reaches it within its attack range
    // plus extra; false without a tower or, reported, without the unit or side.
    static bool IsInTowerRange(const Entity* unit, const ITeam* towerTeam, float extra);
    // Whether the spot from which attacker would hit target lies out of reach (attack range plus
    // extra) of the living tower of towerTeam nearest to attacker; true without a tower or,
    // reported, without an argument.
    static bool IsAttackPositionSafeFromTower(const Entity* attacker, const Entity* target, const ITeam* towerTeam,
                                              float extra);
    // True when the unit stands behind the friendly tower, within a quarter turn of the way from
    // the tower to the sanctuary and close by; otherwise orders it there at a random angle (one
    // draw from the world's stream) and answers false.
    static bool MoveToTowerCover(Entity& unit, const Entity& tower);
    // Sends a hero home: to cover behind a tower it is near, a recall when it may, else on foot to
    // the sanctuary.
    static void RetreatToBase(Entity& unit);

    // The mission and the nearby units the hero bot of the unit's owning player keeps; none and
    // empty lists for a unit without a player.
    static Entity* GetMissionFromUnitsPlayer(const Entity& unit);
    static EntityList GetNearbyAttackersFromUnitsPlayer(const Entity& unit);
    static EntityList GetNearbyEnemyHeroesFromUnitsPlayer(const Entity& unit);
    // All the nearby-unit lists of that bot; null for a unit without a player.
    static const NearbyUnits* GetNearbyUnitsFromUnitsPlayer(const Entity& unit);

    // Each adds one order as the player's own command, not queued, with the flags a player's
    // order has.
    static void MoveToPosition(Entity& unit, const Vector3& position, float duplicateTolerence, int32_t attackMoveType,
                               float arrivalDistance, const Vector3& offset);
    static void MoveToEntity(Entity& unit, Entity* target, int32_t attackMoveType, float arrivalDistance,
                             const Vector3& offset);
    // Nothing while the unit already attacks target.
    static void AttackUnit(Entity& unit, Entity* target);
    static void PickUp(Entity& unit, Entity* target);
    // Without the ability: reported, no order.
    static void Capture(Entity& unit, Entity* target);
    // Nothing while the unit recalls; without the ability: reported, no order.
    static void Recall(Entity& unit);

    // What the unit's current order is.
    static bool IsAttackingUnit(const Entity& unit, const Entity* target);
    static bool IsAttacking(const Entity& unit);
    static bool IsCapturing(const Entity& unit, const Entity* target);
    static bool IsRecalling(const Entity& unit);
    // The recall ability exists (else reported) and may be used now.
    static bool CanRecall(const Entity& unit);

    // Heroes (units or their definitions' proxies) that pass each test, in list order. A hero is
    // ranged when the damage its active set's attack describes is a ranged attack; every other,
    // one whose attack describes no damage too, is melee. Support and Mid come from the hero
    // definition's AI roles and positions.
    static bool HasRangedAttack(const Entity& hero);
    static EntityList GetMeleeHeroes(const EntityList& heroes);
    static EntityList GetRangedHeroes(const EntityList& heroes);
    static EntityList GetNonSupportMeleeHeroes(const EntityList& heroes);
    static EntityList GetSupportHeroes(const EntityList& heroes);
    static EntityList GetMidHeroes(const EntityList& heroes);
};
