// Questions the computer players and the lane units ask about the match: which units fight,
// where the lanes run and which way along them is forward. Stateless; everything is read from
// the units, their sides and the world's points and point groups at the time of the call.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class Entity;
class ITeam;
class World;
class WorldPointGroup;

class AiHelper
{
public:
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
};
