#include "Game/AI/AiHelper.h"

#include "Core/Math/LineSegment2.h"
#include "Core/Math/Vector2.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPointGroup.h"
#include "Game/World/WorldPointGroups.h"
#include "Game/World/WorldPoints.h"

#include <cfloat>

namespace
{
bool IsLiving(const Entity* unit)
{
    return unit != nullptr && unit->IUnit() != nullptr && !unit->IUnit()->death.IsDead();
}

const Vector3& PositionOf(const Entity& unit)
{
    return unit.IUnit()->basis.Basis().position;
}

// The world's point of the group at index, or null; a missing point is the map's fault and is
// reported by the caller, which knows what it skips.
const WorldPoint* PointOf(const World& world, const WorldPointGroup& group, int32_t index)
{
    const WorldPoints& points = world.GetWorldPoints();
    const int32_t pointIndex = points.FindPointIndex(group.GetPointName(index), false);
    return pointIndex != -1 ? points.GetPoint(pointIndex) : nullptr;
}

Vector2 Ground(const Vector3& position)
{
    return Vector2(position.x, position.z);
}

// The unit direction from the group's point first to its point second, on the ground; false
// when a point is missing or they coincide.
bool SegmentDirection(const World& world, const WorldPointGroup& group, int32_t first, int32_t second,
                      Vector3& direction)
{
    const WorldPoint* firstPoint = PointOf(world, group, first);
    const WorldPoint* secondPoint = PointOf(world, group, second);
    if (!ASSERT_AS(firstPoint != nullptr && secondPoint != nullptr, "firstPoint != NULL && secondPoint != NULL"))
        return false;
    Vector3 laneDirection(secondPoint->position.x - firstPoint->position.x, 0.0f,
                          secondPoint->position.y - firstPoint->position.y);
    if (!ASSERT_AS(laneDirection.LengthSquared() > 0.0f, "laneDirection.LengthSquared() > 0.f"))
        return false;
    direction = laneDirection.Normalize();
    return true;
}

const ITeam* TeamAt(const World& world, int32_t teamIndex)
{
    const Entity* team = teamIndex == 0 || teamIndex == 1 ? world.Teams().GetTeam(teamIndex) : nullptr;
    return team != nullptr ? team->ITeam() : nullptr;
}
} // namespace

EntityList AiHelper::GetNearbyFriendlyMinions(const Entity& unit)
{
    EntityList result;
    const EntityList& nearby = unit.IUnit()->ai.nearbyFriendlyUnits;
    for (auto i = nearby.Begin(); i != nearby.End(); ++i)
    {
        Entity* other = *i;
        if (other != &unit && other->IUnit() != nullptr && other->IUnit()->traits.HasTrait(UnitTrait::Minion))
            result.PushBack(other);
    }
    return result;
}

Vector3 AiHelper::GetCenterOfUnits(const EntityList& units)
{
    if (!ASSERT_AS(units.Count() > 0, "units.Count() > 0"))
        return Vector3();
    Vector3 sum;
    for (auto i = units.Begin(); i != units.End(); ++i)
        sum += PositionOf(**i);
    return sum * (1.0f / static_cast<float>(units.Count()));
}

EntityList AiHelper::GetUnitsInCombat(const EntityList& units)
{
    EntityList result;
    for (auto i = units.Begin(); i != units.End(); ++i)
    {
        if ((*i)->IUnit()->ai.IsInCombat())
            result.PushBack(*i);
    }
    return result;
}

bool AiHelper::IsTargetedByEnemyTower(const Entity& unit)
{
    const World* world = unit.World();
    const int32_t teamIndex = unit.IUnit()->ownership.TeamIndex();
    if (world == nullptr || teamIndex == -1)
        return false;
    const ITeam* enemies = TeamAt(*world, 1 - teamIndex);
    if (enemies == nullptr)
        return false;
    const EntityList towers = enemies->GetTowers();
    for (auto i = towers.Begin(); i != towers.End(); ++i)
    {
        if (IsLiving(*i) && (*i)->IUnit()->orders.CurrentAttackTarget() == &unit)
            return true;
    }
    return false;
}

const WorldPointGroup* AiHelper::GetLanePointGroup(const ITeam& team, int32_t laneIndex)
{
    const Entity* waveSpawner = team.GetWaveSpawner(laneIndex);
    if (!ASSERT_AS(waveSpawner != nullptr, "waveSpawner != NULL"))
        return nullptr;
    const UnitMetaData* record = waveSpawner->IUnit()->MetaData();
    if (!ASSERT_AS(record != nullptr, "waveSpawner->IUnit()->MetaData() != NULL"))
        return nullptr;
    const WorldPointGroup* group = waveSpawner->World()->GetWorldPointGroups().FindGroup(record->pointGroupName);
    ASSERT_AS(group != nullptr, "pointGroup != NULL");
    return group;
}

float AiHelper::DistanceToPointGroup(const World& world, const Vector3& position, const WorldPointGroup* pointGroup)
{
    if (!ASSERT_AS(pointGroup != nullptr, "pointGroup != NULL"))
        return FLT_MAX;
    float best = FLT_MAX;
    for (int32_t p = 0; p + 1 < pointGroup->GetPointNameCount(); ++p)
    {
        const WorldPoint* firstPoint = PointOf(world, *pointGroup, p);
        const WorldPoint* secondPoint = PointOf(world, *pointGroup, p + 1);
        if (!ASSERT_AS(firstPoint != nullptr && secondPoint != nullptr, "firstPoint != NULL && secondPoint != NULL"))
            continue;
        const LineSegment2 segment(firstPoint->position, secondPoint->position - firstPoint->position);
        Vector2 unused;
        const float distance = segment.Distance(Ground(position), unused);
        if (distance < best)
            best = distance;
    }
    return best;
}

float AiHelper::DistanceToLane(const Entity& unit, int32_t laneIndex, int32_t teamIndex)
{
    const World* world = unit.World();
    const ITeam* team = world != nullptr ? TeamAt(*world, teamIndex) : nullptr;
    if (!ASSERT_AS(team != nullptr, "team != NULL"))
        return FLT_MAX;
    return DistanceToPointGroup(*world, PositionOf(unit), GetLanePointGroup(*team, laneIndex));
}

bool AiHelper::IsNearLane(const Entity& unit, int32_t laneIndex, int32_t teamIndex, float range)
{
    return DistanceToLane(unit, laneIndex, teamIndex) <= range;
}

bool AiHelper::GetPointGroupDirection(const World& world, const Vector3& position, const WorldPointGroup& pointGroup,
                                      Vector3& direction)
{
    const int32_t count = pointGroup.GetPointNameCount();
    if (!ASSERT_AS(count > 1, "pointGroup->PointCount() > 1"))
        return false;
    const Vector2 ground = Ground(position);
    int32_t nearest = -1;
    float nearestDistance = FLT_MAX;
    for (int32_t p = 0; p < count; ++p)
    {
        const WorldPoint* point = PointOf(world, pointGroup, p);
        if (!ASSERT_AS(point != nullptr, "point != NULL"))
            continue;
        const float distance = (point->position - ground).LengthSquared();
        if (distance < nearestDistance)
        {
            nearestDistance = distance;
            nearest = p;
        }
    }
    if (nearest == -1)
        return false;
    if (nearest == 0)
        return SegmentDirection(world, pointGroup, 0, 1, direction);
    if (nearest == count - 1)
        return SegmentDirection(world, pointGroup, count - 2, count - 1, direction);
    const WorldPoint* previous = PointOf(world, pointGroup, nearest - 1);
    if (previous != nullptr)
    {
        const LineSegment2 incoming(previous->position,
                                    PointOf(world, pointGroup, nearest)->position - previous->position);
        const float t = incoming.ClosestT(ground, false);
        if (incoming.delta.LengthSquared() == 0.0f || (t >= 0.0f && t <= 1.0f))
            return SegmentDirection(world, pointGroup, nearest - 1, nearest, direction);
    }
    return SegmentDirection(world, pointGroup, nearest, nearest + 1, direction);
}

bool AiHelper::GetLaneDirection(const Entity& waveSpawnerUnit, Vector3& direction)
{
    const World* world = waveSpawnerUnit.World();
    const int32_t teamIndexForLaneIndex = waveSpawnerUnit.IUnit()->ownership.TeamIndex();
    if (!ASSERT_AS(teamIndexForLaneIndex != -1, "teamIndexForLaneIndex != -1") || world == nullptr)
        return false;
    const ITeam* team = TeamAt(*world, teamIndexForLaneIndex);
    if (team == nullptr)
        return false;
    const int32_t laneIndex = team->GetWaveSpawnerLaneIndex(&waveSpawnerUnit);
    if (!ASSERT_AS(laneIndex != -1, "laneIndex != -1"))
        return false;
    const WorldPointGroup* group = GetLanePointGroup(*team, laneIndex);
    return group != nullptr && GetPointGroupDirection(*world, PositionOf(waveSpawnerUnit), *group, direction);
}

bool AiHelper::IsAheadOfUnits(const EntityList& units, const Entity& waveSpawnerUnit)
{
    if (units.Count() == 0)
        return false;
    Vector3 laneDirection;
    if (!GetLaneDirection(waveSpawnerUnit, laneDirection))
        return false;
    // Unnormalised, the product has the same sign, and a centre on the unit itself is not ahead.
    return Vector3::Dot(GetCenterOfUnits(units) - PositionOf(waveSpawnerUnit), laneDirection) > 0.0f;
}
