/*
 * Rewrites an effect file while an effect built from it is running, then checks that the reload
 * ends the effect and refills the same EffectDef object, from which a new effect can start. The
 * test reports the change by calling OnFileChanged itself. The effect system lives in an inner
 * block and is torn down there, so it is gone before the registry unloads the definitions.
 */
#include "Core/Data/FileWatcher.h"
#include "Core/Effect/EffectDef.h"
#include "Core/Effect/EffectDefSystem.h"
#include "Core/Effect/EffectSystem.h"
#include "Support/EffectDefBuilder.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedEffectCore.h"
#include "Support/ScopedGlobal.h"
#include "Support/TestEffectHook.h"

#include <gtest/gtest.h>

namespace
{
// Every emitter gets one Alpha modifier, added under the number i + 1: 1 for the first emitter, 12
// for the twelfth.
std::string SparkFile(int32_t emitterCount)
{
    EffectDef spark("Spark", DataAddress());
    for (int32_t i = 0; i < emitterCount; ++i)
    {
        EffectDefBuilder::AddEmitter(spark, 50.0f);
        EffectDefBuilder::AddModifier(spark, i + 1, ParticleModifierType::Alpha);
    }
    return EffectDefBuilder::FileText(spark);
}
}

TEST(EffectHotReloadTest, AFileRewrittenWhileItsEffectRunsEndsTheEffectAndReadsTheNewDefinition)
{
    OutputCapture capture;
    ScopedEffectCore core;
    ScopedDataFolder data;
    FileWatcher watcher;
    const ScopedGlobal<FileWatcher> fileWatcherGlobal(g_fileWatcher, &watcher);
    EffectDefSystem registry;
    const ScopedGlobal<EffectDefSystem> effectDefSystemGlobal(g_effectDefSystem, &registry);
    registry.Setup();
    const std::string path = data.Write("Effect/Spark.effect", SparkFile(1));
    {
        EffectSystem effects;
        effects.Setup(nullptr, nullptr);
        EffectDef* def = registry.FindOrLoadEffectDef("Spark");
        TestEffectHook hook;
        hook.CreateParticleEffectState();
        ASSERT_TRUE(effects.CreateEffect(def, &hook));
        effects.Update(0.1f);
        // Live particles are needed here, otherwise the particle count of 0 after the reload would
        // prove nothing.
        ASSERT_GT(static_cast<ParticleEffect*>(hook.GetEffect())->GetParticleCount(), 0);

        // Enough emitters that every list of the definition moves to new storage.
        data.Write("Effect/Spark.effect", SparkFile(12));
        // The definition is reloaded in place, so def stays usable below and now shows 12 emitters
        // instead of 1.
        registry.OnFileChanged(def, path.c_str());
        // The hook has let go of its effect and was told once, while its particle state still
        // holds data.
        EXPECT_EQ(nullptr, hook.GetEffect());
        EXPECT_EQ(1, hook.removedCount);
        EXPECT_TRUE(hook.GetParticleEffectState()->hasData);
        EXPECT_EQ(0, core.counters.particles.GetIntValue());
        EXPECT_EQ(12, def->particleEffectDef.emitters.Count());
        EXPECT_EQ(12, def->particleEffectDef.emitterNodes.Count());

        // The owner starts the new definition on its own schedule.
        TestEffectHook next;
        ASSERT_TRUE(effects.CreateEffect(def, &next));
        effects.Update(0.1f);
        EXPECT_EQ(12, static_cast<ParticleEffect*>(next.GetEffect())->Emitters().Count());
        effects.Teardown();
    }
    registry.UnloadAll();
    EXPECT_TRUE(capture.Asserts().empty());
}
