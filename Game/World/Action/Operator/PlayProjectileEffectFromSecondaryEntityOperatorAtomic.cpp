#include "Game/World/Action/Operator/PlayProjectileEffectFromSecondaryEntityOperatorAtomic.h"

#include "Core/Utility/Output.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Effect/PlayProjectileEffectParams.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Action/WorldActionEffectVisibility.h"
#include "Game/World/Action/WorldActionParams.h"

void PlayProjectileEffectFromSecondaryEntityOperatorAtomic::Read(Archive& archive)
{
    ReadEnum(archive, "sourceSpawnPoint", sourceSpawnPoint);
    ReadEnum(archive, "sourceAttachmentType", sourceAttachmentType);
    ReadEnum(archive, "destinationSpawnPoint", destinationSpawnPoint);
    archive.ReadBool("isSkinned", isSkinned);
    if (isSkinned)
    {
        archive.ReadBool("useAmplifiedLevel", useAmplifiedLevel);
        archive.ReadField("spawnEffectAliasId", spawnEffectAliasId);
        archive.ReadField("travelEffectAliasId", travelEffectAliasId);
        archive.ReadField("hitEffectAliasId", hitEffectAliasId);
    }
    else
    {
        archive.ReadField("spawnEffectId", spawnEffectId);
        archive.ReadField("spawnSoundId", spawnSoundId);
        archive.ReadField("travelEffectId", travelEffectId);
        archive.ReadField("travelSoundId", travelSoundId);
        archive.ReadField("hitEffectId", hitEffectId);
        archive.ReadField("hitSoundId", hitSoundId);
    }
    archive.ReadFloat("travelEffectInitialAngle", travelEffectInitialAngle);
    ReadEnum(archive, "effectVisibility", effectVisibility);
}

void PlayProjectileEffectFromSecondaryEntityOperatorAtomic::Write(Archive& archive)
{
    WriteEnum(archive, "sourceSpawnPoint", sourceSpawnPoint);
    WriteEnum(archive, "sourceAttachmentType", sourceAttachmentType);
    WriteEnum(archive, "destinationSpawnPoint", destinationSpawnPoint);
    archive.WriteBool("isSkinned", isSkinned);
    if (isSkinned)
    {
        archive.WriteBool("useAmplifiedLevel", useAmplifiedLevel);
        archive.WriteField("spawnEffectAliasId", spawnEffectAliasId);
        archive.WriteField("travelEffectAliasId", travelEffectAliasId);
        archive.WriteField("hitEffectAliasId", hitEffectAliasId);
    }
    else
    {
        archive.WriteField("spawnEffectId", spawnEffectId);
        archive.WriteField("spawnSoundId", spawnSoundId);
        archive.WriteField("travelEffectId", travelEffectId);
        archive.WriteField("travelSoundId", travelSoundId);
        archive.WriteField("hitEffectId", hitEffectId);
        archive.WriteField("hitSoundId", hitSoundId);
    }
    archive.WriteFloat("travelEffectInitialAngle", travelEffectInitialAngle);
    WriteEnum(archive, "effectVisibility", effectVisibility);
}

WorldActionResult PlayProjectileEffectFromSecondaryEntityOperatorAtomic::Apply(const WorldActionParams& params,
                                                                               Entity* primary, Entity* secondary,
                                                                               float, float delayTime,
                                                                               float travelTime) const
{
    IWorldEffects* effects = IWorldEffects::Of(params.world);
    if (primary == nullptr || secondary == nullptr || primary == secondary || effects == nullptr)
        return WorldActionResult();
    PlayProjectileEffectParams played;
    // Skins are not in the program yet: a skinned projectile shows nothing.
    if (!isSkinned)
    {
        played.spawnEffect = &spawnEffectId;
        played.travelEffect = &travelEffectId;
        played.hitEffect = &hitEffectId;
        played.spawnSound = &spawnSoundId;
        played.travelSound = &travelSoundId;
        played.hitSound = &hitSoundId;
    }
    played.clientVisibility =
        ToClientVisibility(params.world, params.ownershipUnitOwnership, params.currentSpawner, effectVisibility);
    played.sourceEntity = secondary;
    played.sourcePoint = sourceSpawnPoint;
    played.sourceSpace = sourceAttachmentType;
    played.targetEntity = primary;
    played.targetPoint = destinationSpawnPoint;
    played.delayTime = delayTime;
    played.travelTime = travelTime;
    played.initialAngle = travelEffectInitialAngle * kRadiansPerDegree;
    effects->PlayProjectileEffect(played);
    return WorldActionResult();
}

void PlayProjectileEffectFromSecondaryEntityOperatorAtomic::Validate(const EntityDef& def) const
{
    const char* name = def.entityDefId.GetName();
    if (sourceAttachmentType == WorldEffectBasisSpace::MeshPoint && sourceSpawnPoint == UnitMeshPointGroupId::Invalid)
        REPORT_ERROR("%s cannot have a MeshPoint sourceAttachmentType without a MeshGroupId", name);
    if (isSkinned)
    {
        if (spawnEffectAliasId.IsEmpty() && travelEffectAliasId.IsEmpty() && hitEffectAliasId.IsEmpty())
            OUTPUT_PRINT("***ERROR*** PlayProjectileEffectFromSecondaryEntity atomic has no effectAliasIds : %s", name);
        return;
    }
    const bool anyName = spawnEffectId.GetName()[0] != '\0' || spawnSoundId.GetName()[0] != '\0' ||
                         travelEffectId.GetName()[0] != '\0' || travelSoundId.GetName()[0] != '\0' ||
                         hitEffectId.GetName()[0] != '\0' || hitSoundId.GetName()[0] != '\0';
    if (!anyName)
        OUTPUT_PRINT("***ERROR*** PlayProjectileEffectFromSecondaryEntity (non-skinned) atomic has no effects or "
                     "sounds : %s",
                     name);
}
