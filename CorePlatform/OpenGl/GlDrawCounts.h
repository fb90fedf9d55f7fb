// The draw calls the device made under each shader since the last reset: each draw of the platform
// layer counts under the shader started at the moment, or as unshaded when none is. What a frame's
// passes submitted shows in them, without touching the passes. Main thread only; a fixed table, no
// allocation.
#pragma once

#include "Core/Render/Shader/ShaderId.h"

#include <cstdint>

class GlDrawCounts
{
public:
    // The shader whose draws count from now; ShaderId::Invalid when none is started.
    static void SetStartedShader(ShaderId id) { started = id; }
    static void CountDraw()
    {
        const int32_t index = static_cast<int32_t>(started);
        if (index >= 0 && index < kShaderIdCount)
            ++draws[index];
        else
            ++unshadedDraws;
    }
    static void Reset()
    {
        for (int32_t& count : draws)
            count = 0;
        unshadedDraws = 0;
    }
    // An id outside the shaders' answers 0.
    static int32_t Of(ShaderId id)
    {
        const int32_t index = static_cast<int32_t>(id);
        return index >= 0 && index < kShaderIdCount ? draws[index] : 0;
    }
    static int32_t Unshaded() { return unshadedDraws; }

private:
    static inline ShaderId started = ShaderId::Invalid;
    static inline int32_t draws[kShaderIdCount] = {};
    static inline int32_t unshadedDraws = 0;
};
