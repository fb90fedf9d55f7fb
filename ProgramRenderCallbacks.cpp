/*
 * Copies the GlDrawCounts figures into per-shader tables after each presented frame; LogDraws
 * prints those tables.
 */
#include "ProgramRenderCallbacks.h"

#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/GlDrawCounts.h"

void ProgramRenderCallbacks::AfterPresent()
{
    for (int32_t i = 0; i < kShaderIdCount; ++i)
    {
        const ShaderId id = static_cast<ShaderId>(i);
        const size_t index = static_cast<size_t>(i);
        lastFrameDraws[index] = GlDrawCounts::Of(id);
        lastFrameSceneColorDraws[index] = GlDrawCounts::InSceneColorsOf(id);
        // Counts frames, not draws: 3 draws in one frame and none in the next add 1.
        if (lastFrameDraws[index] > 0)
            ++framesDrawing[index];
    }
    lastFrameUnshadedDraws = GlDrawCounts::Unshaded();
    ++framesCounted;
    // Must come last: the reads above need these counts, and the next frame must not include them.
    GlDrawCounts::Reset();
}

void ProgramRenderCallbacks::LogDraws() const
{
    OUTPUT_PRINT("Draws of the last frame by shader, of %d frames counted; unshaded: %d", framesCounted,
                 lastFrameUnshadedDraws);
    for (int32_t i = 0; i < kShaderIdCount; ++i)
    {
        const size_t index = static_cast<size_t>(i);
        // This count never falls, so a shader idle in the last frame is still logged.
        if (framesDrawing[index] == 0)
            continue;
        OUTPUT_PRINT("Draws under %s: %d in the last frame (%d of its scene colours), in %d frames",
                     ToString(static_cast<ShaderId>(i)), lastFrameDraws[index], lastFrameSceneColorDraws[index],
                     framesDrawing[index]);
    }
}
