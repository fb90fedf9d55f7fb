/*
 * Stores the input as the mesh animation "Fuzz", looks up its address in the data system and loads
 * it from there, then checks the loaded arrays against each other. A failed load ends the run once
 * the animation is seen to be empty.
 */
#include "Fuzz/FuzzMeshAnimation.h"

#include "Core/Render/Mesh/MeshAnimation.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"

void FuzzMeshAnimation(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzDataRoot root;
    if (!FUZZ_CHECK(!root.Write("MeshAnimation/Fuzz.meshAnimation", data, size).empty()))
        return;
    const DataAddress address = root.GetDataSystem().GetAddress(MeshAnimation::kFolder, MeshAnimation::kExtension,
                                                                "Fuzz", "FuzzMeshAnimation", false);
    if (!FUZZ_CHECK(address.IsValid()))
        return;

    MeshAnimation animation("Fuzz", address);
    if (!animation.Load())
    {
        FUZZ_CHECK(animation.keyFrames.IsEmpty() && animation.boneNames.IsEmpty() && animation.frameTimeStep == -1.0f);
        return;
    }
    FUZZ_CHECK(!animation.keyFrames.IsEmpty());
    FUZZ_CHECK(animation.frameTimeStep > 0.0f);
    for (const MeshKeyFrame& keyFrame : animation.keyFrames)
    {
        // With 3 bone names each key frame needs 3 matrices and 3 rotations, so one bone index
        // fits all three arrays.
        FUZZ_CHECK(keyFrame.boneMatrices.Count() == animation.boneNames.Count());
        FUZZ_CHECK(keyFrame.boneRotations.Count() == keyFrame.boneMatrices.Count());
    }
}
