// The frames of a benchmark on the headless OpenGL device: callbacks that draw what the benchmark
// hands them each frame, and the options of a Normal window of the benchmark's size.
#pragma once

#include "Core/Render/RenderCallbacks.h"
#include "Core/Render/RenderDeviceOptions.h"
#include "Core/Render/RenderDeviceWindowType.h"
#include "Support/CountingAllocator.h"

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

// The allocations counted within frames: every one, and those of the program's own code (see
// CountingAllocator).
struct FrameAllocations
{
    uint64_t all = 0;
    uint64_t program = 0;

    // Adds what was allocated while work ran.
    template <typename Work>
    void Count(Work&& work)
    {
        const uint64_t allBefore = CountingAllocator::AllocationCount();
        const uint64_t programBefore = CountingAllocator::ProgramAllocationCount();
        work();
        all += CountingAllocator::AllocationCount() - allBefore;
        program += CountingAllocator::ProgramAllocationCount() - programBefore;
    }
};

// The benchmark's frames, after three that make the programs', targets' and textures' device state;
// drawFrame adds the allocations it counts within a frame. Sets the counters "AllocationsPerFrame"
// (every allocation, the driver's included) and "ProgramAllocationsPerFrame" (the program's own).
inline void TimeFramesCountingAllocations(benchmark::State& state,
                                          const std::function<void(FrameAllocations&)>& drawFrame)
{
    FrameAllocations allocations;
    for (int32_t i = 0; i < 3; ++i)
        drawFrame(allocations);
    allocations = FrameAllocations();
    int64_t frames = 0;
    for (auto _ : state)
    {
        drawFrame(allocations);
        ++frames;
    }
    const double count = frames > 0 ? double(frames) : 1.0;
    state.counters["AllocationsPerFrame"] = double(allocations.all) / count;
    state.counters["ProgramAllocationsPerFrame"] = double(allocations.program) / count;
}
