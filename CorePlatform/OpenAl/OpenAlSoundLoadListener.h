// Told by the sound-bank loader, on the main thread, how each load ended.
#pragma once

#include <cstdint>

struct OpenAlSoundData;

class OpenAlSoundLoadListener
{
public:
    // The bank's size bytes; they go back to the loader after the call.
    virtual void FinalizeSoundDataLoadRequest(OpenAlSoundData* soundData, const uint8_t* buffer, uint32_t size) = 0;
    // The bank could not be had: the sound data will never get a sound.
    virtual void FailSoundDataLoadRequest(OpenAlSoundData* soundData) = 0;

protected:
    ~OpenAlSoundLoadListener() = default;
};
