// Where one animation of a mesh stands: which animation plays, how far into it, and whether it
// loops. The caller's source lets it recognise a state it set; the mesh only copies it.
#pragma once

#include <cstdint>

class MeshAnimation;

struct MeshAnimationState
{
    MeshAnimationState() = default;
    MeshAnimationState(MeshAnimation* animation_, const void* source_, float time_, bool loop_)
        : animation(animation_)
        , source(source_)
        , time(time_)
        , loop(loop_)
    {
    }

    MeshAnimation* animation = nullptr;
    const void* source = nullptr;
    // Seconds into the animation.
    float time = 0.0f;
    int32_t keyFrameIndex = 0;
    bool loop = true;
};
