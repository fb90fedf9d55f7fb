// The draw calls the device made under each shader since the last reset: each draw of the platform
// layer counts under the shader started at the moment, or as unshaded when none is, and apart under
// the shader when its technique draws the scene's colours (not a shadow, outline or depth pass).
// What a frame's passes submitted shows in them, without touching the passes. Main thread only; a
// fixed table, no allocation.
#pragma once

#include "Core/Render/Shader/ShaderId.h"

#include <cstdint>

class GlDrawCounts
{
public:
    // The shader whose draws count from now; ShaderId::Invalid when none is started.
    static void SetStartedShader(ShaderId id, bool drawsSceneColors = false)
    {
        started = id;
        isStartedForSceneColors = drawsSceneColors;
    }
    static void CountDraw()
    {
        const int32_t index = static_cast<int32_t>(started);
        if (index < 0 || index >= kShaderIdCount)
        {
            ++unshadedDraws;
            return;
        }
        ++draws[index];
        if (isStartedForSceneColors)
            ++sceneColorDraws[index];
    }
    static void Reset()
    {
        for (int32_t& count : draws)
            count = 0;
        for (int32_t& count : sceneColorDraws)
            count = 0;
        unshadedDraws = 0;
    }
    // An id outside the shaders' answers 0.
    static int32_t Of(ShaderId id)
    {
        const int32_t index = static_cast<int32_t>(id);
        return index >= 0 && index < kShaderIdCount ? draws[index] : 0;
    }
    // Of those, the draws of the scene's colour passes.
    static int32_t InSceneColorsOf(ShaderId id)
    {
        const int32_t index = static_cast<int32_t>(id);
        return index >= 0 && index < kShaderIdCount ? sceneColorDraws[index] : 0;
    }
    static int32_t Unshaded() { return unshadedDraws; }

private:
    static inline ShaderId started = ShaderId::Invalid;
    static inline bool isStartedForSceneColors = false;
    static inline int32_t draws[kShaderIdCount] = {};
    static inline int32_t sceneColorDraws[kShaderIdCount] = {};
    static inline int32_t unshadedDraws = 0;
};
