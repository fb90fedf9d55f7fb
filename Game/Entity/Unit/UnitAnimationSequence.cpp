/*
 * Archives one animation variant and fires the key frames that playback passed. Effects go through
 * their own helper, while the other three lists are filtered by frame range and handed one by one
 * to the player, which does the showing.
 */
#include "Game/Entity/Unit/UnitAnimationSequence.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Game/Entity/Unit/IUnitAnimationKeyframePlayer.h"
#include "Game/Entity/Unit/UnitAnimationEffectKeyframes.h"
#include "Game/Entity/Unit/UnitAnimationKeyframeRange.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitAnimationSequence)

template <typename Io>
void UnitAnimationSequence::Visit(Io& io)
{
    io.Field("animationId", animationId);
    io.DynamicList("effectCount", "effect", effects);
    io.DynamicList("groundEffectCount", "groundEffect", groundEffects);
    io.DynamicList("footstepCount", "footstep", footsteps);
    io.DynamicList("unitDialogCount", "unitDialog", unitDialogs);
}

void UnitAnimationSequence::PlayKeyframes(Entity& unit, int32_t from, int32_t to,
                                          IUnitAnimationKeyframePlayer& player) const
{
    // Equal frames mean playback stayed within one frame, so a key frame on it does not fire again
    // on each update.
    if (from == to)
        return;
    PlayEffectKeyframes(effects, unit, from, to, player);
    {
        // The braces end this profiler scope before the footsteps begin; the last scope below
        // simply runs to the end of the method.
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
