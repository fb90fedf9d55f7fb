/*
 * Adds a unit to a creep camp later, through the camp's own spawn queue. Apply goes from the
 * chosen actor to its unit and on to that unit's camp, then queues the proxy with a due time and
 * the point; no unit is created here.
 */
#include "Game/World/Action/Point/CreateDelayedUnitInCreepCampPointOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/CreatedEntities.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(CreateDelayedUnitInCreepCampPointOperatorAtomic)

template <typename Io>
void CreateDelayedUnitInCreepCampPointOperatorAtomic::Visit(Io& io)
{
    io.Field("unitTypeToCreate", unitTypeToCreate);
    io.Enum("creepCampMemberActor", creepCampMemberActor);
}

WorldActionResult CreateDelayedUnitInCreepCampPointOperatorAtomic::Apply(const WorldActionParams& params,
                                                                         const Vector3& point, Entity* entity,
                                                                         float delayTime, float travelTime) const
{
    const Entity* member = CreatedEntities::AsUnit(params.GetActorEntity(creepCampMemberActor, entity, entity));
    Entity* camp = member != nullptr ? member->IUnit()->creep.CreepCamp() : nullptr;
    // The camp's own world supplies the clock below, so a camp outside a world cannot queue.
    if (camp == nullptr || camp->World() == nullptr)
        return WorldActionResult();
    Entity* proxy = unitTypeToCreate.IsValid() ? unitTypeToCreate.GetProxyUnit() : nullptr;
    // The queue takes an absolute time: at world time 100, a delay of 1 and a travel time of 2
    // make the spawn due at 103.
    camp->IUnit()->creepCamp.QueueDelayedSpawn(proxy, camp->World()->GetTimeSeconds() + delayTime + travelTime, point);
    return WorldActionResult();
}
