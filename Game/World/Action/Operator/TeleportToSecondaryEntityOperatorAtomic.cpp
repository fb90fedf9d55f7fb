/*
 * Places one unit next to another in a single step. Apply works out how far to go along the level
 * line between them, mirrors its starting point for a negative offset, and puts the result on the
 * ground before teleporting.
 */
#include "Game/World/Action/Operator/TeleportToSecondaryEntityOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Basis.h"
#include "Core/Math/MathLib.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"

DEFINE_READ_WRITE_THROUGH_VISIT(TeleportToSecondaryEntityOperatorAtomic)

template <typename Io>
void TeleportToSecondaryEntityOperatorAtomic::Visit(Io& io)
{
    io.Float("arrivalOffset", arrivalOffset);
    io.Bool("includeCollisionRadiiInOffset", includeCollisionRadiiInOffset);
    io.Bool("faceArrivalTarget", faceArrivalTarget);
    io.Bool("causesDisjoin", causesDisjoin);
}

WorldActionResult TeleportToSecondaryEntityOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary,
                                                                 Entity* secondary, float, float delayTime,
                                                                 float travelTime) const
{
    AssertActsNow(delayTime, travelTime);
    IUnit* unit = OperatorTargets::UnitOf(primary);
    const IUnit* destination = OperatorTargets::UnitOf(secondary);
    if (unit == nullptr || destination == nullptr || params.world == nullptr)
        return WorldActionResult();
    World& world = *params.world;
    // Optional here: without the flag, movements that have this unit as their source go on after
    // it has jumped away.
    if (causesDisjoin)
        world.Physics().StopEventPhysicsFromSource(primary);

    Vector3 from = unit->basis.Basis().position;
    Vector3 delta = destination->basis.Basis().position - from;
    float distance = includeCollisionRadiiInOffset
                         ? WorldPhysics::DistanceBetweenUnits(*unit, *destination, UnitBoundingType::WorldAction)
                         : delta.Length();
    // The sign of the offset only chooses the side, so its size is what shortens the way. With the
    // target 10 away, an offset of 2 leaves 8 to travel.
    distance -= Abs(arrivalOffset);
    if (arrivalOffset < 0.0f)
    {
        // The unit lands on the far side: measured back from a point as far beyond the target.
        from.x += 2.0f * delta.x;
        // With the unit at x = 0, the target at x = 10 and an offset of -2, the start becomes x =
        // 20 and the direction -1, so going 8 ends at x = 12, 2 beyond the target.
        from.z += 2.0f * delta.z;
        delta = -delta;
    }
    Vector3 direction(delta.x, 0.0f, delta.z);
    direction.Normalize();
    const Vector3 arrival = from + direction * distance;
    Basis moved = unit->basis.Basis();
    // Only x and z of the arrival are used; the height comes from the ground there.
    moved.position = world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(arrival.x, arrival.z);
    // The travel direction, which on the far side points back at the target; kept level so the
    // unit stays upright.
    if (faceArrivalTarget)
        moved.rotation.SetFromForwardAndUp(direction, Vector3(0.0f, 1.0f, 0.0f));
    unit->basis.TeleportTo(moved);
    return WorldActionResult();
}
