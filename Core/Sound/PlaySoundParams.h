// A request to play a sound: the definition and how to start it. Callers fill
// the fields they need and leave the rest at their defaults.
#pragma once

#include "Core/Math/Vector3.h"

class SoundDef;

struct PlaySoundParams
{
    // The definition to play; a null one is refused.
    SoundDef* def = nullptr;
    // Multiplier of the instance's volume.
    float volume = 1.0f;
    // Start silent and fade in to stopFadePercent of the start volume over fadeDuration seconds.
    bool fadeIn = false;
    // 0 to 1; above 0 when fadeIn.
    float stopFadePercent = -1.0f;
    float fadeDuration = -1.0f;
    // Game coordinates of a 3D sound.
    Vector3 position = Vector3(0.0f, 0.0f, 0.0f);
    Vector3 velocity = Vector3(0.0f, 0.0f, 0.0f);
    // Play regardless of maxInstances and minRestartTime.
    bool ignoreLimits = false;
    // Repeat until stopped.
    bool loop = false;
};
