/*
 * Picks the ground point where a hero's dropped unit appears. A first point behind the hero is
 * pushed off blocked ground, then tested against the units that can never move; an overlap starts
 * a search in a circle around that unit. The work is done in the x-z plane, and the height comes
 * from the terrain at the very end.
 */
#include "Game/Entity/Item/ItemDropOffPlacement.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Vector2.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

Vector3 ItemDropOffPlacement::ClearOfBlockedGround(World& world, const Vector3& position, float radius, bool& moved)
{
    moved = false;
    NavMesh& navMesh = world.GetNavMesh();
    if (!navMesh.IsCreated())
        return position;
    // Vector2 carries the world's z in its y, and the return below turns it back.
    const Vector2 start(position.x, position.z);
    Vector2 result = start;
    moved = navMesh.MoveToClearPosition(navMesh.FindTriangle(start), result, start, radius, false);
    return Vector3(result.x, position.y, result.y);
}

Vector3 ItemDropOffPlacement::FindDropPoint(World& world, const Entity& hero, float newUnitRadius)
{
    const IUnit& heroUnit = *hero.IUnit();
    const Vector3 heroPosition = heroUnit.basis.Basis().position;
    const float heroRadius = heroUnit.movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction);
    bool moved = false;
    // With the hero at z 10 and a radius of 2, the first point lies at z 10 - 2.25 x 2 = 5.5.
    Vector3 point = ClearOfBlockedGround(
        world, Vector3(heroPosition.x, 0.0f, heroPosition.z - kBehindHeroRadii * heroRadius), heroRadius, moved);
    // The world's units in id order stand for the hero's nearby units: only one that overlaps counts.
    const EntityList& units = world.Entities().Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        const IUnit* blocker = (*i)->IUnit();
        if (blocker == nullptr || *i == &hero || !blocker->traits.HasTrait(UnitTrait::CanNeverMoveLinear))
            continue;
        const Vector3 centre = blocker->basis.Basis().position;
        const float blockerRadius = blocker->movePhysics.GetBoundingRadius(UnitBoundingType::Collision);
        const float dx = point.x - centre.x;
        const float dz = point.z - centre.z;
        const float touching = blockerRadius + newUnitRadius;
        // Squares are compared to spare a root; circles that just touch do not count as
        // overlapping.
        if (dx * dx + dz * dz >= touching * touching)
            continue;
        // The small clearance puts candidates just outside the touching distance, so the strict
        // comparison in the loop can pass.
        const float s = touching + kClearance;
        float towardsX = heroPosition.x - centre.x;
        float towardsZ = heroPosition.z - centre.z;
        const float length = Sqrt(towardsX * towardsX + towardsZ * towardsZ);
        if (length > 0.0f)
        {
            towardsX /= length;
            towardsZ /= length;
        }
        else
        {
            // A hero exactly on the unit's centre gives no direction and would divide by zero, so
            // +z is taken.
            towardsZ = 1.0f;
        }
        // A positive angle is followed by its negative, a negative one by the next step up: 10,
        // -10, then 10 - (-10) = 20 degrees.
        for (float a = kAngleStep; a <= kHalfTurn; a = a > 0.0f ? -a : kAngleStep - a)
        {
            const float c = Cos(a);
            const float sn = Sin(a);
            const Vector3 candidate(centre.x + s * (towardsX * c - towardsZ * sn), 0.0f,
                                    centre.z + s * (towardsX * sn + towardsZ * c));
            const float cx = candidate.x - centre.x;
            const float cz = candidate.z - centre.z;
            bool candidateMoved = false;
            // Only the flag matters here: a candidate that would have to be pushed is rejected,
            // not corrected.
            ClearOfBlockedGround(world, candidate, heroRadius, candidateMoved);
            if (cx * cx + cz * cz > touching * touching && !candidateMoved)
            {
                point = candidate;
                break;
            }
        }
        // The first overlapping unit ends the search, whether or not a candidate was found;
        // without one the point stays as it was.
        break;
    }
    return world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(point.x, point.z);
}
