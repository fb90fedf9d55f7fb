/*
 * Turns one set of archived fields into a finished unit in two halves, with the creation itself
 * left to the caller in between. MakeParams fills the creation parameters from the running action,
 * and the unit made from them goes to FinishUnit for its buff, link and callback. Both halves
 * resolve the owner actor again from primary and secondary, so a caller must hand both the same
 * pair or the unit may be owned by one actor and linked to another. Neither half reads
 * unitCountValue or changes the fields, so one instance serves a whole batch of units.
 */
#include "Game/World/Action/CreatedUnitFields.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Game/World/Action/CreatedEntities.h"
#include "Game/World/Action/WorldActionBuffApplication.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Entities/CreateUnitParams.h"

// Read and Write both run through Visit, so a field added there is archived in both directions, in
// the order of the calls.
DEFINE_READ_WRITE_THROUGH_VISIT(CreatedUnitFields)

template <typename Io>
void CreatedUnitFields::Visit(Io& io)
{
    io.Field("unitTypeToCreate", unitTypeToCreate);
    io.Enum("unitOwnerActor", unitOwnerActor);
    io.Bool("useActionLevelAsUnitLevel", useActionLevelAsUnitLevel);
    io.Enum("unitCountValue", unitCountValue);
    io.Enum("spawnOrientationForwardValue", spawnOrientationForwardValue);
    io.Enum("unitLifetimeValue", unitLifetimeValue);
    io.Field("buffOnCreatedUnit", buffOnCreatedUnit);
    io.Bool("copyParentBuffValues", copyParentBuffValues);
    io.Enum("createdUnitLinkType", createdUnitLinkType);
    io.Enum("skinGroupInheritanceActor", skinGroupInheritanceActor);
    io.Enum("creationCallbackActor", creationCallbackActor);
}

CreateUnitParams CreatedUnitFields::MakeParams(const WorldActionParams& params, const Vector3& point,
                                               const Entity* fallbackUnit, Entity* primary, Entity* secondary) const
{
    const Matrix33 rotation = CreatedEntities::SpawnRotation(params, spawnOrientationForwardValue, fallbackUnit, point);
    // An id that does not resolve is never asked for its proxy; null goes into the parameters
    // instead.
    CreateUnitParams createParams(unitTypeToCreate.IsValid() ? unitTypeToCreate.GetProxyUnit() : nullptr, point,
                                  rotation);
    // An actor that is missing or not a unit becomes null here, which leaves the unit with the
    // params' own team and player.
    CreatedEntities::SetOwner(
        params, CreatedEntities::AsUnit(params.GetActorEntity(unitOwnerActor, primary, secondary)), createParams);
    // With the flag set, an action of level 3 creates a unit with level 3 in its parameters;
    // without it they hold 0.
    createParams.level = useActionLevelAsUnitLevel ? params.level : 0;
    // The lifetime is evaluated without primary or secondary, so it cannot depend on the actors of
    // this creation.
    createParams.lifetime = params.GetValue(unitLifetimeValue, nullptr, nullptr);
    if (skinGroupInheritanceActor != WorldActionActor::Invalid)
    {
        const Entity* inheritedFrom =
            CreatedEntities::AsUnit(params.GetActorEntity(skinGroupInheritanceActor, primary, secondary));
        const UnitSkinGroupDef* group =
            inheritedFrom != nullptr ? inheritedFrom->IUnit()->skins.GetCurrentSkinGroupDef() : nullptr;
        // The name stays as constructed when no actor is set, the actor is no unit, or its unit
        // has no current group.
        if (group != nullptr)
            createParams.skinGroupName.SetName(group->groupName.GetBuffer());
    }
    return createParams;
}

Entity* CreatedUnitFields::FinishUnit(const WorldActionParams& params, Entity* newUnit, const Vector3& buffPoint,
                                      Entity* primary, Entity* secondary) const
{
    Entity* buff = CreatedEntities::AddBuff(params, newUnit, buffOnCreatedUnit, copyParentBuffValues, buffPoint, 0.0f);
    CreatedEntities::Link(createdUnitLinkType,
                          CreatedEntities::AsUnit(params.GetActorEntity(unitOwnerActor, primary, secondary)), newUnit);
    // The callback comes last, so the buffs that hear it meet a unit that already has its buff and
    // its link.
    CreatedEntities::AnnounceCreated(params.GetActorEntity(creationCallbackActor, primary, secondary), newUnit);
    return buff;
}

void CreatedUnitFields::Validate(const EntityDef& def, const char* kindText) const
{
    CreatedEntities::ValidateDefined(unitTypeToCreate);
    // An empty buff id means no buff and passes; a filled one must resolve.
    if (!buffOnCreatedUnit.IsEmpty())
        CreatedEntities::ValidateDefined(buffOnCreatedUnit);
    if (unitOwnerActor != WorldActionActor::Invalid)
        return;
    if (createdUnitLinkType == WorldActionCreatedEntityLinkType::OwnerPets)
        REPORT_ERROR("%s %s's createdUnitLinkType is set to 'OwnerPets' but doesn't define a valid unitOwnerActor.",
                     def.entityDefId.GetName(), kindText);
    else if (createdUnitLinkType == WorldActionCreatedEntityLinkType::OwnerFamiliars)
        REPORT_ERROR(
            "%s %s's createdUnitLinkType is set to 'OwnerFamiliars' but doesn't define a valid unitOwnerActor.",
            def.entityDefId.GetName(), kindText);
}

void CreatedUnitFields::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs) const
{
    WorldActionBuffApplication::ResolveReferences(buffOnCreatedUnit, resolvedBuffDefs);
}

bool CreatedUnitFields::QueryAppliedBuff(WorldActionPropertyQuery& query, WorldActionProperty property) const
{
    // False tells the caller that the query was left untouched.
    if (property != WorldActionProperty::AppliedBuff)
        return false;
    query.entity = buffOnCreatedUnit.IsValid() ? buffOnCreatedUnit.GetProxyEntity() : nullptr;
    // Found is set even when the buff does not resolve, so a caller must still check the entity
    // for null.
    query.found = true;
    return true;
}
