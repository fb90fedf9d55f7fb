/*
 * Archives and checks the fields of a projectile launch and carries it out. Launch keeps a fixed
 * order, as each step needs the one before: the rotation and creation params, the unit, then the
 * buff on that unit. boundsType decides which size fields are archived, while Launch passes it
 * with all three size fields to SetBounds. QueryProperty answers from the same fields without
 * launching anything.
 */
#include "Game/World/Action/SkillshotProjectileFields.h"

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

DEFINE_READ_WRITE_THROUGH_VISIT(SkillshotProjectileFields)

template <typename Io>
void SkillshotProjectileFields::Visit(Io& io)
{
    io.Field("projectile", projectile);
    io.Enum("projectileSpawnOrientationForwardValue", projectileSpawnOrientationForwardValue);
    io.Enum("boundsType", boundsType);
    if (boundsType == WorldActionCreatedEntityBoundsType::BoundingRadius)
    {
        io.Enum("projectileBoundingRadiusValue", projectileBoundingRadiusValue);
    }
    else if (boundsType == WorldActionCreatedEntityBoundsType::BoundingBox)
    {
        io.Enum("halfBoundingBoxWidthValue", halfBoundingBoxWidthValue);
        io.Enum("halfBoundingBoxLengthValue", halfBoundingBoxLengthValue);
    }
    else
    {
        // EntityDefined has no size keys. The default, Invalid, also ends up here and is reported.
        ASSERT_AS(boundsType == WorldActionCreatedEntityBoundsType::EntityDefined, "false");
    }
    io.Field("buffOnProjectile", buffOnProjectile);
    io.Bool("copyParentBuffValues", copyParentBuffValues);
}

bool SkillshotProjectileFields::Launch(const WorldActionParams& params, const Vector3& spawnPoint,
                                       const Entity* fallbackUnit, const Vector3& targetPoint,
                                       Entity*& createdBuff) const
{
    const Matrix33 rotation =
        CreatedEntities::SpawnRotation(params, projectileSpawnOrientationForwardValue, fallbackUnit, spawnPoint);
    // An id that is not valid gives a null proxy, which skips the creation below, so a single
    // assertion covers both a missing definition and a failed creation.
    CreateUnitParams createParams(projectile.IsValid() ? projectile.GetProxyUnit() : nullptr, spawnPoint, rotation);
    // The owner comes from the params, not from fallbackUnit, which serves for the facing alone.
    createParams.teamIndex = params.ownershipUnitOwnership.teamIndex;
    createParams.playerIndex = params.ownershipUnitOwnership.playerIndex;
    CreatedEntities::SetBounds(params, boundsType, projectileBoundingRadiusValue, halfBoundingBoxWidthValue,
                               halfBoundingBoxLengthValue, createParams);
    Entity* unit = createParams.proxyUnit != nullptr ? params.world->Entities().CreateUnit(createParams) : nullptr;
    // On this path createdBuff is not written and keeps the caller's value.
    if (!ASSERT_AS(unit != NULL, "projectileEntity != NULL"))
        return false;
    createdBuff = CreatedEntities::AddBuff(params, unit, buffOnProjectile, copyParentBuffValues, targetPoint, 0.0f);
    // Has to follow AddBuff: it brings the new buff out of its pending state before the return,
    // and the projectile's flight depends on that buff.
    unit->IUnit()->buffs.UpdatePendingBuffs();
    return true;
}

void SkillshotProjectileFields::Validate(const EntityDef& def, const char* kindName) const
{
    CreatedEntities::ValidateProjectile(projectile, def, kindName);
    // The buff is optional, so an empty id is no error, while the projectile is checked in every
    // case.
    if (!buffOnProjectile.IsEmpty())
        CreatedEntities::ValidateDefined(buffOnProjectile);
    CreatedEntities::ValidateBoundsType(boundsType, def, kindName);
}

void SkillshotProjectileFields::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs) const
{
    WorldActionBuffApplication::ResolveReferences(buffOnProjectile, resolvedBuffDefs);
}

bool SkillshotProjectileFields::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const
{
    switch (property)
    {
    case WorldActionProperty::AppliedBuff:
        // An id that is not valid still counts as found, with a null entity, so a caller must test
        // both.
        query.entity = buffOnProjectile.IsValid() ? buffOnProjectile.GetProxyEntity() : nullptr;
        break;
    case WorldActionProperty::Width:
        // For a box this is half the width, not the full one. Types other than BoundingRadius also
        // answer with it, even if it is still Invalid.
        query.value = boundsType == WorldActionCreatedEntityBoundsType::BoundingRadius ? projectileBoundingRadiusValue
                                                                                       : halfBoundingBoxWidthValue;
        break;
    case WorldActionProperty::Length:
        query.value = halfBoundingBoxLengthValue;
        break;
    default:
        // Returns before found is set, leaving query as it came in.
        return false;
    }
    query.found = true;
    return true;
}
