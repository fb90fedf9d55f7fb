/*
 * Tries up to three ways to find a point on the ground plane, and takes a height only for the
 * point it settles on, so the height of wanted plays no part.
 */
#include "Game/World/Action/NavMeshSafePosition.h"

#include "Core/Math/Vector2.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/World/World.h"

namespace
{
constexpr float kCastArrivalDistance = 1.0f;
constexpr float kClearPositionDistance = 0.5f;

Vector2 OnGround(const Vector3& position)
{
    // World z becomes the 2D y, which is why chosen.y is passed as z at the end.
    return Vector2(position.x, position.z);
}
}

Vector3 NavMeshSafePosition::Find(World& world, const Vector3& from, const Vector3& wanted)
{
    NavMesh& navMesh = world.GetNavMesh();
    const Vector2 target = OnGround(wanted);
    Vector2 chosen;
    navMesh.CastTowards(OnGround(from), target, chosen);
    // A walk that stops 0.8 short of the target is kept; one that stops 1.5 short goes on to the
    // push.
    if ((chosen - target).Length() > kCastArrivalDistance)
    {
        Vector2 cleared = target;
        navMesh.MoveToClearPosition(navMesh.FindTriangle(target), cleared, target, 0.0f, false);
        if ((cleared - target).Length() <= kClearPositionDistance)
            chosen = cleared;
        else
            navMesh.FindWalkablePositionTowards(target, OnGround(from), chosen);
    }
    return world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(chosen.x, chosen.y);
}
