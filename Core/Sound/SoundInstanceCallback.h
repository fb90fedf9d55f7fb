// Told when the sound system drops an instance (it finished or was stopped);
// the instance must not be used after the call.
#pragma once

class SoundInstance;

class SoundInstanceCallback
{
public:
    virtual void OnSoundFinished(SoundInstance* instance) = 0;

protected:
    ~SoundInstanceCallback() = default;
};
