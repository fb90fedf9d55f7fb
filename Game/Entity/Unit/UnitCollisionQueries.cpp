/*
 * Answers collision questions by passing them on to the unit's event physics and orders, and keeps
 * no state of its own. Callers go through the global pointer, so another implementation can be put
 * in its place. The methods take the unit's component without a null check, so they must be given
 * entities that are units.
 */
#include "Game/Entity/Unit/UnitCollisionQueries.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"

namespace
{
const UnitCollisionQueries g_programUnitCollisionQueries;
} // namespace

// Points at a static object, so it is set before any code can ask.
const UnitCollisionQueries* g_unitCollisionQueries = &g_programUnitCollisionQueries;

namespace
{
// The unit must be in a world.
bool IsUpdatingSlowCollisions(const Entity& unit)
{
    return unit.World()->Physics().IsUpdatingSlowCollisions();
}
} // namespace

bool UnitCollisionQueries::IsEventPhysicsActive(const Entity& unit) const
{
    return unit.IUnit()->eventPhysics.IsActive();
}

int32_t UnitCollisionQueries::EventPhysicsCollisionMode(const Entity& unit) const
{
    const UnitEventPhysics& physics = unit.IUnit()->eventPhysics;
    // The parameters are read only while the physics runs, so a stopped motion gives -1 and not
    // its last mode.
    return physics.IsActive() ? static_cast<int32_t>(physics.GetParams().collideWithType) : -1;
}

int32_t UnitCollisionQueries::EventPhysicsCollisionBehavior(const Entity& unit) const
{
    const UnitEventPhysics& physics = unit.IUnit()->eventPhysics;
    return physics.IsActive() ? static_cast<int32_t>(physics.GetParams().collisionType) : -1;
}

void UnitCollisionQueries::HandleEventPhysicsContact(Entity& unit, Entity& other) const
{
    // The contact is registered together with the kind of collision pass the world is in; the
    // skill-shot update below passes the same flag.
    unit.IUnit()->eventPhysics.AddCollidedUnit(&other, IsUpdatingSlowCollisions(unit));
}

void UnitCollisionQueries::HandleSkillShotCollisions(Entity& unit) const
{
    // A skill shot stopped after its contacts has nothing left to tell.
    UnitEventPhysics& physics = unit.IUnit()->eventPhysics;
    if (physics.IsSkillShot())
        physics.UpdateCollidedUnits(IsUpdatingSlowCollisions(unit));
}

bool UnitCollisionQueries::HasCurrentOrder(const Entity& unit) const
{
    return unit.IUnit()->orders.CurrentOrder() != nullptr;
}

bool UnitCollisionQueries::IsCurrentOrderBusy(const Entity&) const
{
    // No kind of order reports itself busy.
    return false;
}

const Entity* UnitCollisionQueries::CurrentFollowTarget(const Entity& unit) const
{
    return unit.IUnit()->orders.CurrentFollowTarget();
}
