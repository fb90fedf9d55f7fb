// The key frames of one list that playback passed going from frame `from` up to, not including,
// frame `to`, visited in list order.
#pragma once

#include "Core/Type/DynamicVector.h"

#include <cstdint>

template <typename Keyframe, typename Visit>
void ForEachKeyframeInRange(const DynamicVector<Keyframe>& keyframes, int32_t from, int32_t to, Visit visit)
{
    for (const Keyframe& keyframe : keyframes)
    {
        if (from <= keyframe.keyFrame && keyframe.keyFrame < to)
            visit(keyframe);
    }
}
