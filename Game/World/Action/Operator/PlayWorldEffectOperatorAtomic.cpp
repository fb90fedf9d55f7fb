#include "Game/World/Action/Operator/PlayWorldEffectOperatorAtomic.h"

#include "Core/Utility/Output.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Effect/PlayPointEffectParams.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Action/WorldActionEffectVisibility.h"
#include "Game/World/Action/WorldActionParams.h"

void PlayWorldEffectOperatorAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "spawnPoint", spawnPoint);
    effect.Read(archive);
    ReadEnum(archive, "spawnAttachmentType", spawnAttachmentType);
    archive.ReadBool("hasDestination", hasDestination);
    if (hasDestination)
    {
        ReadEnum(archive, "destinationPoint", destinationPoint);
        ReadEnum(archive, "destinationAttachmentType", destinationAttachmentType);
    }
    archive.ReadBool("useTravelDelayAsLifeTime", useTravelDelayAsLifeTime);
    ReadEnum(archive, "effectVisibility", effectVisibility);
}

void PlayWorldEffectOperatorAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "spawnPoint", spawnPoint);
    effect.Write(archive);
    WriteEnum(archive, "spawnAttachmentType", spawnAttachmentType);
    archive.WriteBool("hasDestination", hasDestination);
    if (hasDestination)
    {
        WriteEnum(archive, "destinationPoint", destinationPoint);
        WriteEnum(archive, "destinationAttachmentType", destinationAttachmentType);
    }
    archive.WriteBool("useTravelDelayAsLifeTime", useTravelDelayAsLifeTime);
    WriteEnum(archive, "effectVisibility", effectVisibility);
}

WorldActionResult PlayWorldEffectOperatorAtomic::Apply(const WorldActionParams& params, Entity* primary,
                                                       Entity* secondary, float, float, float) const
{
    if (!ASSERT_AS(primary != NULL && primary->IUnit() != NULL,
                   "primaryEntity != NULL && primaryEntity->IUnit() != NULL"))
        return WorldActionResult();
    IWorldEffects* effects = IWorldEffects::Of(params.world);
    // A beam has nowhere to start without the other party.
    if (effects == nullptr || (hasDestination && secondary == nullptr))
        return WorldActionResult();
    const WorldEffectClientVisibility visibility =
        ToClientVisibility(params.world, params.ownershipUnitOwnership, params.currentSpawner, effectVisibility);
    PlayPointEffectParams played(effect.Effect(), effect.Sound(), visibility);
    played.sourceEntity = hasDestination ? secondary : primary;
    played.sourcePoint = spawnPoint;
    played.sourceSpace = spawnAttachmentType;
    if (hasDestination)
    {
        played.targetEntity = primary;
        played.targetPoint = destinationPoint;
        played.targetSpace = destinationAttachmentType;
    }
    effects->PlayPointEffect(played);
    return WorldActionResult();
}

void PlayWorldEffectOperatorAtomic::Validate(const EntityDef& def) const
{
    if (spawnAttachmentType == WorldEffectBasisSpace::MeshPoint && spawnPoint == UnitMeshPointGroupId::Invalid)
        REPORT_ERROR("%s cannot have a MeshPoint spawnAttachmentType without a MeshGroupId", def.entityDefId.GetName());
    if (hasDestination && destinationAttachmentType == WorldEffectBasisSpace::MeshPoint &&
        destinationPoint == UnitMeshPointGroupId::Invalid)
        REPORT_ERROR("%s cannot have a MeshPoint destinationAttachmentType without a MeshGroupId",
                     def.entityDefId.GetName());
    effect.Validate("PlayWorldEffect", def);
}
