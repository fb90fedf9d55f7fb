/*
 * Returns a unit to its player's spawn location. Apply first ends the movements that have the unit
 * as their source, then looks up the location by the player index in the params and teleports the
 * unit there.
 */
#include "Game/World/Action/Operator/TeleportToFirstSpawnerSpawnPointOperatorAtomic.h"

#include "Core/Math/Basis.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldPhysics.h"

WorldActionResult TeleportToFirstSpawnerSpawnPointOperatorAtomic::Apply(const WorldActionParams& params,
                                                                        Entity* primary, Entity*, float,
                                                                        float delayTime, float travelTime) const
{
    AssertActsNow(delayTime, travelTime);
    IUnit* unit = OperatorTargets::UnitOf(primary);
    if (unit == nullptr || params.world == nullptr)
        return WorldActionResult();
    World& world = *params.world;
    // Happens before the lookup, so these movements end even when no spawn location is found.
    world.Physics().StopEventPhysicsFromSource(primary);
    const int32_t playerIndex = params.ownershipUnitOwnership.playerIndex;
    // Starts as a copy of the unit's present basis because the lookup fills in only the position;
    // the rotation is carried over from here.
    Basis home = unit->basis.Basis();
    if (WorldActionLookups::GetPlayerSpawnLocation(world, playerIndex, home.position))
        unit->basis.TeleportTo(home);
    ASSERT_AS(world.Entities().FindPlayerAtIndex(playerIndex) != NULL, "player != NULL");
    return WorldActionResult();
}
