// What an add-on keeps for each of its meshes beside the mesh itself: its scale, its turn about the
// definition's axis and the sequences it plays. Presentation only: neither archived nor summed.
#pragma once

#include "Core/Math/Matrix33.h"

class UnitAddonAnimationSequence;

struct AddonMeshState
{
    float scale = 1.0f;
    Matrix33 rotation;
    // Seconds the mesh has turned.
    float rotationTime = 0.0f;
    // A mesh that turns pauses in the owner's black-listed animator states.
    bool shouldBeRotating = false;
    bool isVisible = true;
    // The sequence the mesh plays, and the one it blends out of; null for none.
    const UnitAddonAnimationSequence* currentSequence = nullptr;
    const UnitAddonAnimationSequence* previousSequence = nullptr;
};
