// The effects of the match client are presentation: a client world ticked with fifty shipped
// effects running keeps, tick by tick, the whole checksum of the same world ticked with none.
#include "Core/Effect/EffectDef.h"
#include "Core/Effect/EffectDefSystem.h"
#include "Core/Effect/EffectSystem.h"
#include "Core/Effect/Particle/ParticleEffect.h"
#include "Core/Effect/Particle/ParticleEffectSystem.h"
#include "Core/File/FileSystem.h"
#include "Game/Command/Type/HeroStopCommand.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/WorldClient/WorldClient.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedEffectCore.h"
#include "Support/TestEffectHook.h"
#include "Support/TestWorldClient.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
constexpr int32_t kChecksumEffectCount = 50;
constexpr int32_t kChecksumStartFrameBudget = 60;
constexpr int32_t kChecksumTickedFrames = 150;
constexpr const char* kChecksumShippedEffects[] = {"Ember_Rise",  "Hit_Spark",   "Level_Up_Ring", "Trailing_Projectile",
                                                   "Ground_Ring", "Mesh_Debris", "Looping_Aura"};

struct EffectChecksumRun
{
    std::vector<TestWorldClient::Tick> ticks;
    // The most particles alive at the end of any tick.
    int32_t mostParticles = 0;
};

WorldClientSetupParams EffectChecksumTryHeroParams()
{
    WorldClientSetupParams params;
    EntityDefId hero;
    hero.SetName("Hero_Marrowind");
    PlayerSlotHumanDetails human;
    human.accountId = 42;
    human.playerName.Append("Ada");
    params.SetupForTryHero(hero, EntityDefId(), Qor::HeroKit(), human);
    params.ShouldSendGameSignals = false;
    FilePath folder;
    g_fileSystem->GetUserFilePath(folder, "Capture");
    std::filesystem::create_directories(folder.GetBuffer());
    params.EventCaptureFileName = (std::string(folder.GetBuffer()) + "/client.ecap").c_str();
    return params;
}

int32_t LiveParticleCount(EffectSystem& effects)
{
    int32_t count = 0;
    for (const ParticleEffect& effect : effects.GetParticleEffectSystem().GetEffects())
        count += effect.GetParticleCount();
    return count;
}

// A try-hero match of the shipped data from its start, a command at its first tick, with
// effectCount shipped effects kept running on the client's effect system (one that ends is made
// anew), for the same frames every run.
EffectChecksumRun RunEffectChecksumMatch(int32_t effectCount)
{
    // Setting up the systems over the shipped data reports what they replace; the match reports nothing.
    ClientMatchSystems systems;
    OutputCapture capture;
    ScopedEffectCore core;
    EffectDefSystem registry;
    EffectDefSystem* previousRegistry = g_effectDefSystem;
    g_effectDefSystem = &registry;
    registry.Setup();
    EffectChecksumRun run;
    {
        std::array<TestEffectHook, kChecksumEffectCount> hooks;
        TestWorldClient client;
        client.keepChecksums = true;
        client.Setup(EffectChecksumTryHeroParams());
        for (int32_t frame = 0; frame < kChecksumStartFrameBudget && !client.IsGameStarted(); ++frame)
            client.Update(1);
        EXPECT_TRUE(client.IsGameStarted());
        EffectSystem* effects = client.GetEffectSystem();
        EXPECT_NE(nullptr, effects);
        HeroStopCommand stop;
        client.SendCommand(stop);
        for (int32_t frame = 0; frame < kChecksumTickedFrames && effects != nullptr; ++frame)
        {
            for (int32_t i = 0; i < effectCount; ++i)
            {
                TestEffectHook& hook = hooks[static_cast<size_t>(i)];
                if (hook.GetEffect() != nullptr)
                    continue;
                hook.basis.position = Vector3(static_cast<float>(i % 10), 0.0f, static_cast<float>(i / 10));
                EffectDef* def =
                    registry.FindOrLoadEffectDef(kChecksumShippedEffects[i % std::size(kChecksumShippedEffects)]);
                EXPECT_TRUE(effects->CreateEffect(def, &hook));
            }
            client.Update(1);
            run.mostParticles = std::max(run.mostParticles, LiveParticleCount(*effects));
        }
        run.ticks = client.ticks;
        client.Teardown("test");
    }
    registry.UnloadAll();
    g_effectDefSystem = previousRegistry;
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
    return run;
}
}

TEST(EffectWorldChecksumTest, AClientWorldWithFiftyEffectsRunningKeepsTheChecksumsOfOneWithout)
{
    const EffectChecksumRun without = RunEffectChecksumMatch(0);
    const EffectChecksumRun with = RunEffectChecksumMatch(kChecksumEffectCount);
    EXPECT_EQ(0, without.mostParticles);
    EXPECT_GT(with.mostParticles, kChecksumEffectCount);
    ASSERT_GT(without.ticks.size(), 100u);
    ASSERT_EQ(without.ticks.size(), with.ticks.size());
    // The world moves on under the effects, so equal checksums say something.
    EXPECT_FALSE(WorldChecksum::IsEqual(without.ticks.front().checksum, without.ticks.back().checksum));
    for (size_t i = 0; i < with.ticks.size(); ++i)
    {
        ASSERT_EQ(without.ticks[i].tick, with.ticks[i].tick);
        ASSERT_TRUE(WorldChecksum::IsEqual(without.ticks[i].checksum, with.ticks[i].checksum))
            << "tick " << with.ticks[i].tick << ": without " << without.ticks[i].checksum.ToString().GetBuffer()
            << ", with " << with.ticks[i].checksum.ToString().GetBuffer();
    }
}
