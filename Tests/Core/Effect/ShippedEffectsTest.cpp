#include "Core/Data/FileWatcher.h"
#include "Core/Effect/EffectDef.h"
#include "Core/Effect/EffectDefSystem.h"
#include "Core/Effect/EffectSystem.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedEffectCore.h"
#include "Support/TestEffectHook.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Every shipped effect loads, sets up and runs to its end, its clean-up started when it would run
// for ever, without a report.
TEST(ShippedEffectsTest, EveryEffectOfTheDataFolderRunsToItsEndWithoutAReport)
{
    OutputCapture capture;
    ScopedEffectCore core;
    ScopedDataFolder data;
    data.GetDataSystem().TeardownProvider();
    data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    EffectDefSystem registry;
    EffectDefSystem* previousRegistry = g_effectDefSystem;
    g_effectDefSystem = &registry;
    registry.Setup();
    EffectSystem effects;
    effects.Setup(nullptr, nullptr);
    int32_t effectCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TestPaths::DataDir()) + "/Effect"))
    {
        if (entry.path().extension() != ".effect")
            continue;
        SCOPED_TRACE(entry.path().string());
        ++effectCount;
        EffectDef* def = registry.FindOrLoadEffectDef(entry.path().stem().string().c_str());
        EXPECT_FALSE(def->particleEffectDef.emitters.IsEmpty());
        TestEffectHook hook;
        ASSERT_TRUE(effects.CreateEffect(def, &hook));
        int32_t step = 0;
        bool hadParticles = false;
        constexpr int32_t kCleanUpStep = 500;
        constexpr int32_t kLastStep = 3000;
        for (; step < kLastStep && hook.GetEffect() != nullptr; ++step)
        {
            if (step == kCleanUpStep)
                hook.cleanUpStartTime = hook.GetEffect()->timeElapsed;
            effects.Update(0.01f);
            if (hook.GetEffect() != nullptr)
                hadParticles = hadParticles || static_cast<ParticleEffect*>(hook.GetEffect())->GetParticleCount() > 0;
        }
        EXPECT_LT(step, kLastStep) << "still running";
        EXPECT_TRUE(hadParticles);
    }
    EXPECT_GT(effectCount, 0);
    effects.Teardown();
    registry.UnloadAll();
    g_effectDefSystem = previousRegistry;
    EXPECT_TRUE(capture.IsClean()) << (capture.Errors().empty() ? "" : capture.Errors()[0])
                                   << (capture.Asserts().empty() ? "" : capture.Asserts()[0]);
}
