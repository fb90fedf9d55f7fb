#include "Game/World/Action/ProjectileEffectSet.h"

#include "Core/Utility/Output.h"
#include "Game/Effect/PlayProjectileEffectParams.h"

void ProjectileEffectSet::Read(Archive& archive)
{
    archive.ReadBool("isSkinned", isSkinned);
    if (isSkinned)
    {
        archive.ReadBool("useAmplifiedLevel", useAmplifiedLevel);
        archive.ReadField("spawnEffectAliasId", spawnEffectAliasId);
        archive.ReadField("travelEffectAliasId", travelEffectAliasId);
        archive.ReadField("hitEffectAliasId", hitEffectAliasId);
        return;
    }
    archive.ReadField("spawnEffectId", spawnEffectId);
    archive.ReadField("spawnSoundId", spawnSoundId);
    archive.ReadField("travelEffectId", travelEffectId);
    archive.ReadField("travelSoundId", travelSoundId);
    archive.ReadField("hitEffectId", hitEffectId);
    archive.ReadField("hitSoundId", hitSoundId);
}

void ProjectileEffectSet::Write(Archive& archive)
{
    archive.WriteBool("isSkinned", isSkinned);
    if (isSkinned)
    {
        archive.WriteBool("useAmplifiedLevel", useAmplifiedLevel);
        archive.WriteField("spawnEffectAliasId", spawnEffectAliasId);
        archive.WriteField("travelEffectAliasId", travelEffectAliasId);
        archive.WriteField("hitEffectAliasId", hitEffectAliasId);
        return;
    }
    archive.WriteField("spawnEffectId", spawnEffectId);
    archive.WriteField("spawnSoundId", spawnSoundId);
    archive.WriteField("travelEffectId", travelEffectId);
    archive.WriteField("travelSoundId", travelSoundId);
    archive.WriteField("hitEffectId", hitEffectId);
    archive.WriteField("hitSoundId", hitSoundId);
}

void ProjectileEffectSet::Fill(PlayProjectileEffectParams& played) const
{
    if (isSkinned)
        return;
    played.spawnEffect = &spawnEffectId;
    played.travelEffect = &travelEffectId;
    played.hitEffect = &hitEffectId;
    played.spawnSound = &spawnSoundId;
    played.travelSound = &travelSoundId;
    played.hitSound = &hitSoundId;
}

void ProjectileEffectSet::Validate(const char* actionName, const char* defName, bool countsTravelSound) const
{
    if (isSkinned)
    {
        if (spawnEffectAliasId.IsEmpty() && travelEffectAliasId.IsEmpty() && hitEffectAliasId.IsEmpty())
            OUTPUT_PRINT("***ERROR*** %s atomic has no effectAliasIds : %s", actionName, defName);
        return;
    }
    const bool anyName = spawnEffectId.GetName()[0] != '\0' || spawnSoundId.GetName()[0] != '\0' ||
                         travelEffectId.GetName()[0] != '\0' ||
                         (countsTravelSound && travelSoundId.GetName()[0] != '\0') ||
                         hitEffectId.GetName()[0] != '\0' || hitSoundId.GetName()[0] != '\0';
    if (!anyName)
        OUTPUT_PRINT("***ERROR*** %s (non-skinned) atomic has no effects or sounds : %s", actionName, defName);
}
