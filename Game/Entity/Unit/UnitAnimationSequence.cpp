#include "Game/Entity/Unit/UnitAnimationSequence.h"

#include "Core/Debug/ProfilerScope.h"
#include "Game/Entity/Unit/IUnitAnimationKeyframePlayer.h"
#include "Game/Entity/Unit/UnitAnimationEffectKeyframes.h"
#include "Game/Entity/Unit/UnitAnimationKeyframeRange.h"

void UnitAnimationSequence::Read(Archive& archive)
{
    archive.ReadField("animationId", animationId);
    ReadDynamicVector(archive, "effectCount", "effect", effects);
    ReadDynamicVector(archive, "groundEffectCount", "groundEffect", groundEffects);
    ReadDynamicVector(archive, "footstepCount", "footstep", footsteps);
    ReadDynamicVector(archive, "unitDialogCount", "unitDialog", unitDialogs);
}

void UnitAnimationSequence::Write(Archive& archive)
{
    archive.WriteField("animationId", animationId);
    WriteDynamicVector(archive, "effectCount", "effect", effects);
    WriteDynamicVector(archive, "groundEffectCount", "groundEffect", groundEffects);
    WriteDynamicVector(archive, "footstepCount", "footstep", footsteps);
    WriteDynamicVector(archive, "unitDialogCount", "unitDialog", unitDialogs);
}

void UnitAnimationSequence::PlayKeyframes(Entity& unit, int32_t from, int32_t to,
                                          IUnitAnimationKeyframePlayer& player) const
{
    if (from == to)
        return;
    PlayEffectKeyframes(effects, unit, from, to, player);
    {
        ProfilerScope scope("groundEffect.Play");
        ForEachKeyframeInRange(groundEffects, from, to, [&](const UnitAnimationGroundEffectKeyframe& keyframe) {
            player.PlayGroundEffect(unit, keyframe);
        });
    }
    {
        ProfilerScope scope("footstep.Play");
        ForEachKeyframeInRange(footsteps, from, to, [&](const UnitAnimationFootstepKeyframe& keyframe) {
            player.PlayFootstep(unit, keyframe);
        });
    }
    ProfilerScope scope("unitDialog.Play");
    ForEachKeyframeInRange(unitDialogs, from, to,
                           [&](const UnitAnimationDialogKeyframe& keyframe) { player.PlayDialog(unit, keyframe); });
}

void UnitAnimationSequence::RefreshResources()
{
    RefreshEffectKeyframes(effects);
}
