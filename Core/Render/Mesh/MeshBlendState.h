// The part of a mesh that a blend job copies: its primary and secondary animations, cross-faded by
// the primary's weight, an overlay held at one key frame, and the skinning matrices they give.
#pragma once

#include "Core/Math/Matrix44.h"
#include "Core/Render/Mesh/MeshAnimationState.h"
#include "Core/Render/Mesh/MeshIndexField.h"
#include "Core/Type/FixedArray.h"

class Mesh;

struct MeshBlendState
{
    MeshAnimationState primary;
    MeshAnimationState secondary;
    MeshAnimationState overlay;
    // The primary's weight, 0 to 1.
    float blend = 1.0f;
    // Mesh space to animated mesh space, one per bone (row vectors).
    FixedArray<Matrix44, kMeshMaxBones> boneTransforms;
    Mesh* owner = nullptr;
};
