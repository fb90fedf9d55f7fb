#include "Core/Effect/EffectDefSystem.h"

#include "Core/Data/FileWatcher.h"
#include "Core/Effect/EffectDef.h"
#include "Core/Effect/EffectDefListener.h"
#include "Core/Effect/EffectId.h"
#include "Support/EffectDefBuilder.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedEffectCore.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class EffectDefSystemTest : public testing::Test
{
protected:
    EffectDefSystemTest()
        : previousSystem(g_effectDefSystem)
        , previousWatcher(g_fileWatcher)
    {
        g_effectDefSystem = &system;
        g_fileWatcher = &watcher;
        EffectDef spark("Spark", DataAddress());
        EffectDefBuilder::AddEmitter(spark, 10.0f);
        data.Write("Effect/Spark.effect", EffectDefBuilder::FileText(spark));
        system.Setup();
    }

    ~EffectDefSystemTest() override
    {
        if (system.IsSetup())
            system.UnloadAll();
        g_fileWatcher = previousWatcher;
        g_effectDefSystem = previousSystem;
    }

    OutputCapture capture;
    ScopedEffectCore core;
    ScopedDataFolder data;
    FileWatcher watcher;
    EffectDefSystem system;
    EffectDefSystem* previousSystem;
    FileWatcher* previousWatcher;
};
}

TEST_F(EffectDefSystemTest, ANameWithFolderAndExtensionAndOneInCapitalsGiveOneWatchedDefinition)
{
    EffectDef* first = system.FindOrLoadEffectDef("Effects/Spark.effect");
    ASSERT_NE(nullptr, first);
    EXPECT_STREQ("Spark", first->name);
    EXPECT_EQ(1, first->particleEffectDef.emitters.Count());
    // Set up on load: the records exist.
    EXPECT_EQ(1, first->particleEffectDef.emitterNodes.Count());
    EXPECT_EQ(first, system.FindOrLoadEffectDef("SPARK"));
    EXPECT_EQ(1, system.GetEffectDefCount());
    EXPECT_TRUE(watcher.IsWatched(&system, first));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(EffectDefSystemTest, AMissingFileStillGivesARegisteredDefinitionWithoutEmitters)
{
    EffectDef* missing = system.FindOrLoadEffectDef("Nowhere");
    ASSERT_NE(nullptr, missing);
    EXPECT_TRUE(missing->particleEffectDef.emitters.IsEmpty());
    EXPECT_EQ(missing, system.FindOrLoadEffectDef("nowhere"));
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_NE(std::string::npos, capture.Errors()[0].find("File not found")) << capture.Errors()[0];
}

TEST_F(EffectDefSystemTest, AnIdResolvesOncePerGenerationAndAnEmptyOneNever)
{
    EXPECT_FALSE(EffectId().IsValid());
    EXPECT_EQ(0, system.GetEffectDefCount());

    EffectId id("Spark");
    EffectDef* first = id.GetDef();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, id.GetDef());

    system.UnloadAll();
    EXPECT_EQ(0, system.GetEffectDefCount());
    EXPECT_FALSE(watcher.IsWatched(&system, first));
    system.Setup();
    EffectDef* again = id.GetDef();
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(1, system.GetEffectDefCount());
    EXPECT_EQ(1, again->particleEffectDef.emitters.Count());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(EffectDefSystemTest, ListenersAreKeptOnceEachAndAtMostTen)
{
    struct Listener : EffectDefListener
    {
        void OnEffectDefReloaded(EffectDef&) override {}
    } listeners[EffectDefSystem::kMaxListeners + 1];
    for (int32_t i = 0; i < EffectDefSystem::kMaxListeners; ++i)
        system.AddListener(&listeners[i]);
    EXPECT_TRUE(capture.IsClean());
    system.AddListener(&listeners[0]);
    system.AddListener(&listeners[EffectDefSystem::kMaxListeners]);
    EXPECT_EQ((std::vector<std::string>{"Find(newElement) == End()", "CanPushBack()"}), capture.Asserts());
    for (Listener& listener : listeners)
        system.RemoveListener(&listener);
}
