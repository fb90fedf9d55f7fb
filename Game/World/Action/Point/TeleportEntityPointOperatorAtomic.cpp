/*
 * Moves a unit to a point in one step. Apply optionally stops the unit's event physics, copies its
 * basis, replaces the position and perhaps the rotation, and hands the finished basis over in a
 * single teleport.
 */
#include "Game/World/Action/Point/TeleportEntityPointOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Basis.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/CreatedEntities.h"
#include "Game/World/Action/NavMeshSafePosition.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"

DEFINE_READ_WRITE_THROUGH_VISIT(TeleportEntityPointOperatorAtomic)

template <typename Io>
void TeleportEntityPointOperatorAtomic::Visit(Io& io)
{
    io.Bool("faceTravelDirection", faceTravelDirection);
    io.Bool("constrainAlongTravelDirection", constrainAlongTravelDirection);
    io.Bool("causesDisjoin", causesDisjoin);
}

WorldActionResult TeleportEntityPointOperatorAtomic::Apply(const WorldActionParams& params, const Vector3& point,
                                                           Entity* entity, float, float) const
{
    IUnit* unit = entity != nullptr ? entity->IUnit() : nullptr;
    if (params.world == nullptr || unit == nullptr)
        return WorldActionResult();
    World& world = *params.world;
    // Done before the move, while the unit still stands at its old place.
    if (causesDisjoin)
        world.Physics().StopEventPhysicsFromSource(entity);
    // Working on a copy keeps the current rotation when the unit is not asked to face its travel
    // direction.
    Basis moved = unit->basis.Basis();
    const Vector3 from = moved.position;
    moved.position = constrainAlongTravelDirection ? NavMeshSafePosition::Find(world, from, point)
                                                   : CreatedEntities::OnGround(world, point.x, point.z);
    if (faceTravelDirection)
    {
        // Measured to where the unit lands, not to the requested point, so the destination must be
        // settled first. Landing at (6, 0, 0) from the origin gives the direction (1, 0, 0).
        Vector3 direction = moved.position - from;
        direction.Normalize();
        moved.rotation.SetFromForwardAndUp(direction, Vector3(0.0f, 1.0f, 0.0f));
    }
    unit->basis.TeleportTo(moved);
    return WorldActionResult();
}
