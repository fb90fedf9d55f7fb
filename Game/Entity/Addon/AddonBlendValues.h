// How the owner's animator blends and advances its mesh, handed on to the add-on meshes that follow
// it so that they blend alike.
#pragma once

struct AddonBlendValues
{
    // A new sequence takes the whole weight at once.
    bool snap = false;
    // A sequence that is the mesh's secondary swaps places with its primary.
    bool swapWithSecondary = false;
    // The primary's weight the advance moves towards, over blendTime seconds.
    float targetWeight = 1.0f;
    float blendTime = 0.0f;
    // The secondary is dropped once the weight reached 1.
    bool dropPreviousWhenBlended = true;
};
