#include "Core/Window/DisplayFadeDef.h"

void DisplayFadeDef::Read(Archive& archive)
{
    archive.ReadFloat("displayDuration", displayDuration);
    archive.ReadFloat("fadeDuration", fadeDuration);
}

void DisplayFadeDef::Write(Archive& archive)
{
    archive.WriteFloat("displayDuration", displayDuration);
    archive.WriteFloat("fadeDuration", fadeDuration);
}

float DisplayFadeDef::Alpha(float elapsedSeconds) const
{
    if (elapsedSeconds <= displayDuration)
        return 1.0f;
    const float t = fadeDuration > 0.0f ? (elapsedSeconds - displayDuration) / fadeDuration : 1.0f;
    const float alpha = 1.0f - t;
    if (alpha < 0.0f)
        return 0.0f;
    return alpha > 1.0f ? 1.0f : alpha;
}
