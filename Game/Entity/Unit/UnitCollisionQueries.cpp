#include "Game/Entity/Unit/UnitCollisionQueries.h"

namespace
{
const UnitCollisionQueries g_programUnitCollisionQueries;
} // namespace

const UnitCollisionQueries* g_unitCollisionQueries = &g_programUnitCollisionQueries;

bool UnitCollisionQueries::IsEventPhysicsActive(const Entity&) const
{
    return false;
}

int32_t UnitCollisionQueries::EventPhysicsCollisionMode(const Entity&) const
{
    return -1;
}

int32_t UnitCollisionQueries::EventPhysicsCollisionBehavior(const Entity&) const
{
    return -1;
}

void UnitCollisionQueries::HandleEventPhysicsContact(Entity&, Entity&) const
{
}

void UnitCollisionQueries::HandleSkillShotCollisions(Entity&) const
{
}

bool UnitCollisionQueries::HasCurrentOrder(const Entity&) const
{
    return false;
}

bool UnitCollisionQueries::IsCurrentOrderBusy(const Entity&) const
{
    return false;
}

const Entity* UnitCollisionQueries::CurrentFollowTarget(const Entity&) const
{
    return nullptr;
}
