/*
 * Adds a stored position and velocity to the 2D instance and sends them to the channel it still
 * owns.
 */
#include "CorePlatform/OpenAl/OpenAlSoundInstance3d.h"

#include "CorePlatform/OpenAl/OpenAlChannel.h"

OpenAlSoundInstance3d::OpenAlSoundInstance3d(const PlaySoundParams& params)
    : OpenAlSoundInstance(params)
    , position(params.position)
    , velocity(params.velocity)
{
}

void OpenAlSoundInstance3d::Update()
{
    // The base goes first: a fade that ends there can stop the channel, which then needs no
    // position.
    OpenAlSoundInstance::Update();
    if (IsPlaying())
        Apply3DAttributes();
}

void OpenAlSoundInstance3d::Set3DAttributes(const Vector3& newPosition, const Vector3& newVelocity)
{
    position = newPosition;
    velocity = newVelocity;
}

void OpenAlSoundInstance3d::Apply3DAttributes()
{
    if (OpenAlChannel* owned = GetChannel())
        owned->Set3DAttributes(position, velocity);
}
