// A 3D sound of the OpenAL sound system: a 2D instance with a position and a
// velocity in game coordinates, applied to its channel on start and in every
// update while it plays.
#pragma once

#include "CorePlatform/OpenAl/OpenAlSoundInstance.h"

class OpenAlSoundInstance3d : public OpenAlSoundInstance
{
public:
    explicit OpenAlSoundInstance3d(const PlaySoundParams& params);

    void Update() override;
    // Stored; applied at the next update.
    void Set3DAttributes(const Vector3& newPosition, const Vector3& newVelocity) override;
    void Apply3DAttributes() override;

    Vector3 position;
    Vector3 velocity;
};
