// The frames of a benchmark on the headless OpenGL device: callbacks that draw what the benchmark
// hands them each frame, and the options of a Normal window of the benchmark's size.
#pragma once

#include "Core/Render/RenderCallbacks.h"
#include "Core/Render/RenderDeviceOptions.h"
#include "Core/Render/RenderDeviceWindowType.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

class HeadlessBenchCallbacks : public RenderCallbacks
{
public:
    void OnRender(const RenderParams&) override
    {
        if (draw)
            draw();
    }
    void OnResize(int32_t, int32_t) override {}
    void AfterPresent() override {}

    std::function<void()> draw;
};

inline RenderDeviceOptions HeadlessBenchWindow(const Size& size)
{
    RenderDeviceOptions options;
    options.windowType = static_cast<int32_t>(RenderDeviceWindowType::Normal);
    options.windowSize = size;
    options.shouldFitWindowIntoDesktop = false;
    return options;
}

// The benchmark's frames, after three that make the programs', targets' and textures' device state;
// drawFrame adds the allocations it counts within a frame. Answers the allocations a frame.
inline double TimeFramesCountingAllocations(benchmark::State& state, const std::function<void(uint64_t&)>& drawFrame)
{
    uint64_t allocations = 0;
    for (int32_t i = 0; i < 3; ++i)
        drawFrame(allocations);
    allocations = 0;
    int64_t frames = 0;
    for (auto _ : state)
    {
        drawFrame(allocations);
        ++frames;
    }
    return frames > 0 ? double(allocations) / double(frames) : 0.0;
}
