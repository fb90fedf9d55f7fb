// The key frames a sequence passed while its animation advanced from frame `from` to frame `to`:
// when `to` lies before `from` a loop went round, and the frames to its end come first, then those
// from its start.
#pragma once

#include <cstdint>

class Entity;
class IUnitAnimationKeyframePlayer;

template <typename Sequence>
void PlayKeyframesPassed(const Sequence& sequence, Entity& unit, int32_t from, int32_t to, int32_t frameCount,
                         IUnitAnimationKeyframePlayer& player)
{
    if (to >= from)
    {
        sequence.PlayKeyframes(unit, from, to, player);
        return;
    }
    sequence.PlayKeyframes(unit, from, frameCount, player);
    sequence.PlayKeyframes(unit, 0, to, player);
}
