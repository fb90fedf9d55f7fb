/*
 * Builds a buff setup from the running action, adjusts its owner and start, and adds the buff to
 * the primary unit, returning it in the result. The same buff id also answers property queries and
 * is checked by Validate, so all of them speak of one kind.
 */
#include "Game/World/Action/Operator/ApplyBuffOperatorAtomic.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/OperatorTargets.h"
#include "Game/World/Action/WorldActionBuffApplication.h"
#include "Game/World/Action/WorldActionParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ApplyBuffOperatorAtomic)

template <typename Io>
void ApplyBuffOperatorAtomic::Visit(Io& io)
{
    io.Field("buff", buff);
    io.Bool("copyParentBuffValues", copyParentBuffValues);
    io.Enum("overrideOwnershipActor", overrideOwnershipActor);
}

void ApplyBuffOperatorAtomic::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    WorldActionBuffApplication::ResolveReferences(buff, resolvedBuffDefs);
}

WorldActionResult ApplyBuffOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary, Entity* secondary,
                                                 float, float delayTime, float travelTime) const
{
    WorldActionResult result;
    IUnit* unit = OperatorTargets::UnitOf(primary);
    // A primary that is no unit is not an error: the result simply carries no created buff.
    if (unit == nullptr)
        return result;
    BuffSetup setup = WorldActionBuffApplication::Setup(params, primary);
    // The setup already has an owner from the params, so an override actor that resolves to
    // nothing leaves that owner in place.
    if (overrideOwnershipActor != WorldActionActor::Invalid)
    {
        Entity* owner = params.GetActorEntity(overrideOwnershipActor, primary, secondary);
        if (owner != nullptr)
        {
            setup.ownershipUnit = owner;
            // Team and player come only from a unit; another kind of entity becomes the ownership
            // unit while the ownership from the setup stays.
            if (owner->IUnit() != nullptr)
                setup.ownership = owner->IUnit()->ownership.GetOwnership();
        }
    }
    // A delay of 0.25 and a travel time of 0.5 give a start delay of 0.75.
    setup.startDelay = delayTime + travelTime;
    Entity* proxy = buff.IsValid() ? buff.GetProxyEntity() : nullptr;
    result.createdBuff = unit->buffs.AddBuff(proxy, setup, copyParentBuffValues);
    return result;
}

void ApplyBuffOperatorAtomic::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const
{
    if (property != WorldActionProperty::AppliedBuff)
        return;
    query.entity = buff.IsValid() ? buff.GetProxyEntity() : nullptr;
    query.found = true;
}

void ApplyBuffOperatorAtomic::Validate(const EntityDef& requestingDef) const
{
    // Returning here keeps the check below from asking an unresolved id for its definition.
    if (!buff.IsValid())
    {
        REPORT_ERROR("EntityDefId not found: %s", buff.GetName());
        return;
    }
    if (IBuffDef::FromDef(buff.EntityDef()) == nullptr)
        REPORT_ERROR("ApplyBuff names %s, which is not a buff\nContext: %s", buff.GetName(),
                     requestingDef.entityDefId.GetName());
}
