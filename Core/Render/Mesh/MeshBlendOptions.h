// The three switches of a blend pass, from the developers' render debug settings.
#pragma once

struct MeshBlendOptions
{
    // Off: the skinning matrices keep what they hold.
    bool animate = true;
    // Off: the primary animation alone shapes the pose, whatever the blend weight.
    bool blend = true;
    // Off: each key frame is held for its whole frame step.
    bool interpolate = true;
};
