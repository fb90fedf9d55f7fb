// An effect hook at a basis of the test's choice that records what it is told and asks what the
// test sets: to stop, to be seen, a render scale.
#pragma once

#include "Core/Effect/Effect.h"
#include "Core/Effect/EffectHook.h"

#include <cstdint>

class TestEffectHook : public EffectHook
{
public:
    ~TestEffectHook() override
    {
        DetachEffect();
        ReleaseParticleEffectState();
    }

    Basis GetBasis() override { return basis; }
    bool ShouldStopEffect() override { return shouldStop; }
    bool IsVisible() override { return isVisible; }
    float GetRenderScale() override { return renderScale; }
    void OnEffectRemoved(Effect& removed) override
    {
        ++removedCount;
        removedAtTime = removed.timeElapsed;
    }

    Basis basis;
    bool shouldStop = false;
    bool isVisible = true;
    float renderScale = 1.0f;
    int32_t removedCount = 0;
    // The effect time of the effect last removed.
    float removedAtTime = -1.0f;
};
