/*
 * Archives, checks and hands over the effects and sounds of a projectile effect, with isSkinned
 * choosing between two separate groups of fields. The flag is visited first because the keys after
 * it depend on it. Fill passes pointers into this set, not copies, so the set must outlive their
 * use.
 */
#include "Game/World/Action/ProjectileEffectSet.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Effect/PlayProjectileEffectParams.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ProjectileEffectSet)

template <typename Io>
void ProjectileEffectSet::Visit(Io& io)
{
    io.Bool("isSkinned", isSkinned);
    // The direct ids are not visited for a skinned set, so values left in them are not archived.
    if (isSkinned)
    {
        io.Bool("useAmplifiedLevel", useAmplifiedLevel);
        io.Field("spawnEffectAliasId", spawnEffectAliasId);
        io.Field("travelEffectAliasId", travelEffectAliasId);
        io.Field("hitEffectAliasId", hitEffectAliasId);
        return;
    }
    io.Field("spawnEffectId", spawnEffectId);
    io.Field("spawnSoundId", spawnSoundId);
    io.Field("travelEffectId", travelEffectId);
    io.Field("travelSoundId", travelSoundId);
    io.Field("hitEffectId", hitEffectId);
    io.Field("hitSoundId", hitSoundId);
}

void ProjectileEffectSet::Fill(PlayProjectileEffectParams& played) const
{
    // played keeps whatever pointers the caller had in it.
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
        // One alias out of the three is enough to pass.
        if (spawnEffectAliasId.IsEmpty() && travelEffectAliasId.IsEmpty() && hitEffectAliasId.IsEmpty())
            OUTPUT_PRINT("***ERROR*** %s atomic has no effectAliasIds : %s", actionName, defName);
        return;
    }
    // Without countsTravelSound, a set that names just a travel sound is still reported as having
    // nothing.
    const bool anyName = spawnEffectId.GetName()[0] != '\0' || spawnSoundId.GetName()[0] != '\0' ||
                         travelEffectId.GetName()[0] != '\0' ||
                         (countsTravelSound && travelSoundId.GetName()[0] != '\0') ||
                         hitEffectId.GetName()[0] != '\0' || hitSoundId.GetName()[0] != '\0';
    if (!anyName)
        OUTPUT_PRINT("***ERROR*** %s (non-skinned) atomic has no effects or sounds : %s", actionName, defName);
}
