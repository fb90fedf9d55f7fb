/*
 * Reads and writes both durations through one Visit, and turns elapsed time into an opacity from 1
 * down to 0.
 */
#include "Core/Window/DisplayFadeDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DisplayFadeDef)

template <typename Io>
void DisplayFadeDef::Visit(Io& io)
{
    io.Float("displayDuration", displayDuration);
    io.Float("fadeDuration", fadeDuration);
}

float DisplayFadeDef::Alpha(float elapsedSeconds) const
{
    if (elapsedSeconds <= displayDuration)
        return 1.0f;
    const float t = fadeDuration > 0.0f ? (elapsedSeconds - displayDuration) / fadeDuration : 1.0f;
    // Shown for 2 s with a 4 s fade, at 3 s t is 0.25 and alpha 0.75.
    const float alpha = 1.0f - t;
    if (alpha < 0.0f)
        return 0.0f;
    return alpha > 1.0f ? 1.0f : alpha;
}
