// One bank read by the sound-bank loader: queued, loading, loaded, finalizing.
#pragma once

#include <cstdint>

struct OpenAlSoundData;

struct OpenAlSoundLoadJob
{
    // Whose bank is read; not owned.
    OpenAlSoundData* soundData = nullptr;
    // The bytes read, from the loader's memory pool; null until read, and for good
    // when the bank was missing, could not be opened or read, or was too large.
    uint8_t* buffer = nullptr;
    uint32_t size = 0;
};
