/*
 * Creates an agent unit at an offset from an actor and puts a buff on it. Execute runs in a fixed
 * order: find the actor, turn the offset into a ground point, create the agent under the params'
 * ownership, then add the buff, which needs the agent to exist. An actor that is no unit ends the
 * action quietly with an empty result, while a failed creation is reported.
 */
#include "Game/World/Action/CreateBuffAgentOffsetFromActorAtomic.h"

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

DEFINE_READ_WRITE_THROUGH_VISIT(CreateBuffAgentOffsetFromActorAtomic)

template <typename Io>
void CreateBuffAgentOffsetFromActorAtomic::Visit(Io& io)
{
    io.Enum("actor", actor);
    io.Enum("buffAgentOverrideRadiusValue", buffAgentOverrideRadiusValue);
    io.Field("buff", buff);
    io.Bool("copyParentBuffValues", copyParentBuffValues);
    io.Vector2("offsetInEntitySpace", offsetInEntitySpace);
}

void CreateBuffAgentOffsetFromActorAtomic::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    WorldActionBuffApplication::ResolveReferences(buff, resolvedBuffDefs);
}

WorldActionResult CreateBuffAgentOffsetFromActorAtomic::Execute(const WorldActionParams& params)
{
    WorldActionResult result;
    Entity* anchor = CreatedEntities::AsUnit(params.GetActorEntity(actor, nullptr, nullptr));
    if (anchor == nullptr)
        return result;
    const Basis& basis = anchor->IUnit()->basis.Basis();
    // Row 0 is the right axis and row 2 the forward axis, so the y of the two-dimensional offset
    // runs along forward. For an actor at x 10, z 5 with an unturned basis, an offset of (2, 3)
    // leads to x 12, z 8.
    const Vector3 offset =
        basis.rotation.GetRow(0) * offsetInEntitySpace.x + basis.rotation.GetRow(2) * offsetInEntitySpace.y;
    // Just x and z are passed on; the height comes from the ground at the new point, not from the
    // actor.
    const Vector3 point =
        CreatedEntities::OnGround(*params.world, basis.position.x + offset.x, basis.position.z + offset.z);
    const float radius = params.GetValue(buffAgentOverrideRadiusValue, nullptr, nullptr);
    // The actor's rotation serves to place the agent and is not handed to it.
    CreateUnitParams createParams(g_worldConst->unit.buffAgent.GetProxyUnit(), point, Matrix33());
    createParams.teamIndex = params.ownershipUnitOwnership.teamIndex;
    createParams.playerIndex = params.ownershipUnitOwnership.playerIndex;
    createParams.boundingRadius = radius;
    // A missing proxy unit skips creation and ends in the same report as a creation that fails.
    Entity* agent = createParams.proxyUnit != nullptr ? params.world->Entities().CreateUnit(createParams) : nullptr;
    if (!ASSERT_AS(agent != NULL, "agent != NULL"))
        return result;
    result.createdBuff = CreatedEntities::AddBuff(params, agent, buff, copyParentBuffValues, params.targetPoint, 0.0f);
    return result;
}

void CreateBuffAgentOffsetFromActorAtomic::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property,
                                                         const void*) const
{
    if (property != WorldActionProperty::AppliedBuff)
        return;
    // Found is set even when the buff id is not valid, so whoever asks must expect a null entity.
    query.entity = buff.IsValid() ? buff.GetProxyEntity() : nullptr;
    query.found = true;
}

WorldActionTargetingType CreateBuffAgentOffsetFromActorAtomic::TargetingType() const
{
    return actor == WorldActionActor::Target ? WorldActionTargetingType::EntityTarget
                                             : WorldActionTargetingType::Untargeted;
}

void CreateBuffAgentOffsetFromActorAtomic::Validate(const EntityDef&) const
{
    CreatedEntities::ValidateDefined(buff);
}
