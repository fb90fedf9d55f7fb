// The program's render callbacks: the frame as the core draws it, and after each presented frame
// an account of its draws under each shader (GlDrawCounts), kept for the end of the run: the
// last frame's draws and the number of frames that drew under each shader at all. Main thread
// only; a fixed table, nothing allocated per frame.
#pragma once

#include "Core/Render/RenderCallbacks.h"
#include "Core/Render/Shader/ShaderId.h"

#include <array>
#include <cstdint>

class ProgramRenderCallbacks : public RenderCallbacks
{
public:
    // Takes the frame's draws into the account and starts the next frame's from 0.
    void AfterPresent() override;

    // Logs, for every shader that drew in any frame, the last frame's draws under it (and of
    // those, the draws of the scene's colour passes) and the frames that drew under it.
    void LogDraws() const;
    // The last presented frame's draws under the shader, all of them or those of the scene's
    // colour passes.
    int32_t LastFrameDrawsOf(ShaderId id) const { return lastFrameDraws[static_cast<size_t>(id)]; }
    int32_t LastFrameSceneColorDrawsOf(ShaderId id) const { return lastFrameSceneColorDraws[static_cast<size_t>(id)]; }

private:
    std::array<int32_t, kShaderIdCount> lastFrameDraws = {};
    std::array<int32_t, kShaderIdCount> lastFrameSceneColorDraws = {};
    std::array<int32_t, kShaderIdCount> framesDrawing = {};
    int32_t lastFrameUnshadedDraws = 0;
    int32_t framesCounted = 0;
};
