// The sounds of the world for a client's player alone, not placed in the scene.
#pragma once

class SoundId;

class WorldClientSounds2d
{
public:
    // An empty name plays nothing.
    virtual void PlaySound2d(const SoundId& sound) = 0;

protected:
    ~WorldClientSounds2d() = default;
};
