/*
 * Puts a buff at a place by creating an agent unit there to carry it. Apply fills the creation
 * parameters with owner and radius, creates the unit, adds the buff to it and then activates that
 * buff. The created buff travels back in the result, while QueryProperty names the buff's proxy
 * without creating anything.
 */
#include "Game/World/Action/Point/CreateBuffAgentPointOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/CreatedEntities.h"
#include "Game/World/Action/WorldActionBuffApplication.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"

DEFINE_READ_WRITE_THROUGH_VISIT(CreateBuffAgentPointOperatorAtomic)

template <typename Io>
void CreateBuffAgentPointOperatorAtomic::Visit(Io& io)
{
    io.Enum("buffAgentOverrideRadiusValue", buffAgentOverrideRadiusValue);
    io.Field("buff", buff);
    io.Enum("ownerActor", ownerActor);
    io.Bool("copyParentBuffValues", copyParentBuffValues);
}

void CreateBuffAgentPointOperatorAtomic::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    WorldActionBuffApplication::ResolveReferences(buff, resolvedBuffDefs);
}

WorldActionResult CreateBuffAgentPointOperatorAtomic::Apply(const WorldActionParams& params, const Vector3& point,
                                                            Entity* entity, float delayTime, float travelTime) const
{
    WorldActionResult result;
    CreateUnitParams createParams(g_worldConst->unit.buffAgent.GetProxyUnit(), point, Matrix33());
    CreatedEntities::SetOwner(params, CreatedEntities::AsUnit(params.GetActorEntity(ownerActor, entity, entity)),
                              createParams);
    createParams.boundingRadius = params.GetValue(buffAgentOverrideRadiusValue, entity, entity);
    // Without an agent proxy no creation is tried, which ends in the same assert and empty result
    // as a failed creation.
    Entity* agent = createParams.proxyUnit != nullptr ? params.world->Entities().CreateUnit(createParams) : nullptr;
    if (!ASSERT_AS(agent != NULL, "agent != NULL"))
        return result;
    // Both times add up to the buff's start delay: a delay of 0.5 and a travel time of 1.25 give
    // 1.75.
    result.createdBuff =
        CreatedEntities::AddBuff(params, agent, buff, copyParentBuffValues, point, delayTime + travelTime);
    // Processes the buff just added, so that it is active before the caller receives it.
    agent->IUnit()->buffs.UpdatePendingBuffs();
    return result;
}

void CreateBuffAgentPointOperatorAtomic::QueryProperty(WorldActionPropertyQuery& query,
                                                       WorldActionProperty property) const
{
    if (property != WorldActionProperty::AppliedBuff)
        return;
    // An invalid buff id still counts as an answer: found is set and the entity is null.
    query.entity = buff.IsValid() ? buff.GetProxyEntity() : nullptr;
    query.found = true;
}
