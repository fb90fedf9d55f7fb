// What unit sequences and add-on sequences do alike with their effect key frames.
#pragma once

#include "Core/Debug/ProfilerScope.h"
#include "Core/Type/DynamicVector.h"
#include "Game/Entity/Unit/IUnitAnimationKeyframePlayer.h"
#include "Game/Entity/Unit/UnitAnimationEffectKeyframe.h"
#include "Game/Entity/Unit/UnitAnimationKeyframeRange.h"

#include <cstdint>

// Fires the effect key frames with from <= keyFrame < to through player, in list order.
inline void PlayEffectKeyframes(const DynamicVector<UnitAnimationEffectKeyframe>& keyframes, Entity& unit, int32_t from,
                                int32_t to, IUnitAnimationKeyframePlayer& player)
{
    ProfilerScope scope("effect.Play");
    ForEachKeyframeInRange(keyframes, from, to,
                           [&](const UnitAnimationEffectKeyframe& keyframe) { player.PlayEffect(unit, keyframe); });
}

// The key frames look their effect and sound up again once the effect or sound system reloaded
// (each id notices its system's generation moving on); a definition found anew has its resources
// loaded now rather than on the first frame that plays it. Empty names resolve to nothing.
inline void RefreshEffectKeyframes(DynamicVector<UnitAnimationEffectKeyframe>& keyframes)
{
    for (UnitAnimationEffectKeyframe& keyframe : keyframes)
    {
        keyframe.effectId.PreloadResources();
        keyframe.soundId.GetSoundDef();
    }
}
