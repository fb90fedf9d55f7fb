// One cached sound of the OpenAL sound system: the bank it comes from, how many
// instances hold it, and the device's sound once it exists. Data for streamed
// music is made per request; data of sounds in memory is shared by bank name
// and kept after its last user until the cache needs room.
#pragma once

#include "Core/String/FixedString.h"

#include <cfloat>
#include <cstdint>

class OpenAlSound;

struct OpenAlSoundData
{
    // The bank's name, without folder and extension.
    FixedString<256> fileName;
    // Instances (and passing users) holding it; never negative.
    int32_t refCount = 0;
    // Null while loading and after a failed load.
    OpenAlSound* sound = nullptr;
    // The mode flags it is created with: streamed or not, 2D or 3D.
    uint32_t mode = 0;
    // True while the loader holds a job for it.
    bool loading = false;
    // Program-clock seconds of the last acquisition.
    float lastUsedTime = 0.0f;
};
