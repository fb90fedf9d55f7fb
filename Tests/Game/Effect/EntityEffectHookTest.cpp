// Effects on a unit of a client world: they start only while the active side sees the unit (or
// when they may show regardless), keep and fade their spawn sounds, wind down, sit on the unit's
// mesh points, and a hook pair hands out the hook for the next run.
#include "Game/Effect/EntityEffectHook.h"

#include "Core/Effect/Effect.h"
#include "Core/Effect/EffectId.h"
#include "Core/Sound/SoundId.h"
#include "Game/Effect/EntityEffectHookPair.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Support/EffectUnitWorld.h"
#include "Support/ExpectNearBasis.h"
#include "Support/RunAsSimulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
// One test unit of the client world with three hooks bound to it.
class EntityEffectHookTest : public EffectUnitWorld
{
protected:
    EntityEffectHookTest()
    {
        unit = CreatePresentedUnit("Test_Plain");
        hook.SetOwnerEntity(unit);
        second.SetOwnerEntity(unit);
    }
    ~EntityEffectHookTest() override
    {
        hook.ClearOwnerEntity(unit);
        second.ClearOwnerEntity(unit);
        pair.ClearOwnerEntity(unit);
    }

    void See(bool isSeen) { EffectUnitWorld::See(unit, isSeen); }
    // The glow with the 3D sound (or another) on the unit itself, the sound kept.
    void StartGlow(EntityEffectHook& on, bool canPlayIfNotDetected = false, const SoundId* sound = nullptr)
    {
        on.Start(&glowId, sound != nullptr ? sound : &sound3d, canPlayIfNotDetected, MeshPointId::Invalid, nullptr,
                 MeshPointId::Invalid, false);
    }
    RecordingSoundInstance* Instance(const EntityEffectHook& of) const
    {
        return static_cast<RecordingSoundInstance*>(of.GetSpawnSoundInstance());
    }
    void Step(int32_t count = 1) { StepEffects(count); }
    bool Reported(const std::string& text) const
    {
        const auto& errors = output.Errors();
        return std::find(errors.begin(), errors.end(), text) != errors.end();
    }

    Entity* unit = nullptr;
    EffectId glowId{"Test_Glow"};
    SoundId sound3d{"spawn_3d"};
    SoundId sound2d{"spawn_2d"};
    EntityEffectHook hook;
    EntityEffectHook second;
    EntityEffectHookPair pair;
};
} // namespace

TEST_F(EntityEffectHookTest, AnUnseenOwnerGetsNothingUntilSeenUnlessItMayPlayUndetected)
{
    See(false);
    StartGlow(hook);
    hook.Update();
    EXPECT_EQ(hook.GetEffect(), nullptr);
    EXPECT_TRUE(sounds.played.empty()) << "no spawn sound for a fogged owner";

    See(true);
    ++frames.frameCounter;
    hook.Update();
    ASSERT_NE(hook.GetEffect(), nullptr);
    EXPECT_EQ(hook.GetLastRenderUpdate(), frames.frameCounter);
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_STREQ(sounds.PlayedName(0), "spawn_3d");
    EXPECT_EQ(sounds.calls.back(), "PlaySound3d");
    ExpectVectorNear(unit->IUnit()->basis.GetRenderBasis().position, sounds.played[0].position);
    EXPECT_FLOAT_EQ(sounds.played[0].volume, 1.0f);
    ASSERT_NE(Instance(hook), nullptr);
    EXPECT_EQ(Instance(hook)->callback, &hook);
    // The kept 3D sound follows the hook.
    RunAsSimulation(client, [&] { unit->IUnit()->basis.TeleportTo(Basis(Matrix33(), Vector3(4.0f, 0.0f, 1.0f))); });
    hook.Update();
    ASSERT_FALSE(Instance(hook)->positions.empty());
    ExpectVectorNear(unit->IUnit()->basis.GetRenderBasis().position, Instance(hook)->positions.back());

    // Out of sight again: the effect stops at the next step and its kept sound fades.
    RecordingSoundInstance* kept = Instance(hook);
    See(false);
    EXPECT_TRUE(hook.ShouldStopEffect());
    Step();
    EXPECT_EQ(hook.GetEffect(), nullptr);
    EXPECT_EQ(hook.GetSpawnSoundInstance(), nullptr);
    ASSERT_EQ(kept->fades.size(), 1u);
    EXPECT_FLOAT_EQ(kept->fades[0].targetFraction, 0.0f);

    // One that may play undetected starts at once, with a 2D sound played flat.
    StartGlow(second, true, &sound2d);
    EXPECT_NE(second.GetEffect(), nullptr);
    EXPECT_EQ(sounds.calls.back(), "PlaySound2d");
    EXPECT_STREQ(sounds.PlayedName(sounds.played.size() - 1), "spawn_2d");
    EXPECT_TRUE(output.Asserts().empty()) << output.Asserts().front();
}

TEST_F(EntityEffectHookTest, ARestartFadesThePreviousSoundAndADetachedSoundIsForgotten)
{
    See(true);
    StartGlow(hook);
    RecordingSoundInstance* first = Instance(hook);
    ASSERT_NE(first, nullptr);
    StartGlow(hook);
    ASSERT_EQ(first->fades.size(), 1u);
    EXPECT_FLOAT_EQ(first->fades[0].targetFraction, 0.0f);
    EXPECT_FLOAT_EQ(first->fades[0].duration, EntityEffectHook::kSpawnSoundFadeSeconds);
    EXPECT_EQ(first->callback, nullptr) << "the faded sound no longer reports to the hook";
    ASSERT_NE(Instance(hook), nullptr);
    EXPECT_NE(Instance(hook), first);
    EXPECT_NE(hook.GetEffect(), nullptr);

    // The kept sound ends by itself: the hook forgets it, and an update plays it again.
    RecordingSoundInstance* restarted = Instance(hook);
    sounds.Release(restarted);
    EXPECT_EQ(hook.GetSpawnSoundInstance(), nullptr);
    const size_t playedBefore = sounds.played.size();
    hook.Update();
    EXPECT_EQ(sounds.played.size(), playedBefore + 1);

    // Detached, the sound plays and is never faded or recreated by the hook.
    second.Start(&glowId, &sound3d, false, MeshPointId::Invalid, nullptr, MeshPointId::Invalid, true);
    EXPECT_EQ(second.GetSpawnSoundInstance(), nullptr);
    RecordingSoundInstance& detached = *sounds.instances.back();
    EXPECT_EQ(detached.callback, nullptr);
    const size_t playedWithDetached = sounds.played.size();
    second.Update();
    second.StartCleanUp();
    second.Start(&glowId, &sound3d, false, MeshPointId::Invalid, nullptr, MeshPointId::Invalid, true);
    EXPECT_TRUE(detached.fades.empty());
    EXPECT_EQ(sounds.played.size(), playedWithDetached + 1) << "only the restart plays";
    EXPECT_TRUE(output.Asserts().empty()) << output.Asserts().front();
}

TEST_F(EntityEffectHookTest, ACleanUpKeepsTheSoundOfAValidEffectAndFadesOneWithout)
{
    See(true);
    StartGlow(hook);
    Step(5);
    ASSERT_NE(hook.GetEffect(), nullptr);
    const float effectTime = hook.GetEffect()->timeElapsed;
    hook.StartCleanUp();
    EXPECT_TRUE(hook.IsCleaningUp());
    EXPECT_FLOAT_EQ(hook.cleanUpStartTime, effectTime);
    ASSERT_NE(Instance(hook), nullptr);
    EXPECT_TRUE(Instance(hook)->fades.empty());
    // A second call keeps the first start; a cleaning hook recreates nothing.
    Step(3);
    hook.StartCleanUp();
    EXPECT_FLOAT_EQ(hook.cleanUpStartTime, effectTime);
    sounds.Release(Instance(hook));
    const size_t played = sounds.played.size();
    hook.Update();
    EXPECT_EQ(sounds.played.size(), played);

    // A sound without an effect fades at the clean-up.
    second.Start(nullptr, &sound3d, false, MeshPointId::Invalid, nullptr, MeshPointId::Invalid, false);
    RecordingSoundInstance* alone = Instance(second);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(second.GetEffect(), nullptr);
    second.StartCleanUp();
    EXPECT_FLOAT_EQ(second.cleanUpStartTime, 0.0f);
    EXPECT_EQ(second.GetSpawnSoundInstance(), nullptr);
    ASSERT_EQ(alone->fades.size(), 1u);
    EXPECT_TRUE(output.Asserts().empty()) << output.Asserts().front();
}

TEST_F(EntityEffectHookTest, TheEffectSitsOnItsMeshPointAndAMissingPointIsReported)
{
    See(true);
    hook.Start(&glowId, nullptr, false, MeshPointId::Target0, nullptr, MeshPointId::Invalid, false);
    const float scale = unit->IUnit()->render.GetVisualScale();
    RunAsSimulation(client, [&] { unit->IUnit()->basis.TeleportTo(Basis(Matrix33(), Vector3(3.0f, 0.0f, -2.0f))); });
    const Basis render = unit->IUnit()->basis.GetRenderBasis();
    ExpectVectorNear(render.TransformPoint(Vector3(0.0f, 2.0f, 0.0f) * scale), hook.GetBasis().position);
    ExpectVectorNear(render.position, hook.GetMeshPointBasis(MeshPointId::Invalid).position);
    // No beam end: the identity.
    ExpectVectorNear(Vector3(), hook.GetBeamEndBasis().position);
    EXPECT_TRUE(output.Errors().empty());

    hook.Start(&glowId, nullptr, false, MeshPointId::Face, nullptr, MeshPointId::Invalid, false);
    ExpectVectorNear(Vector3(), hook.GetBasis().position);
    EXPECT_TRUE(Reported("MeshPointId::Face does not exist, requested from unit Test_Plain by effect Test_Glow."));
    second.Start(nullptr, &sound2d, false, MeshPointId::LeftHand, nullptr, MeshPointId::Invalid, false);
    second.GetBasis();
    EXPECT_TRUE(
        Reported("MeshPointId::LeftHand does not exist, requested from unit Test_Plain by effect NULL EffectId."));
}

TEST_F(EntityEffectHookTest, APairHandsOutAnIdleHookElseTheLongestCleaningAndNoneWhileBothRun)
{
    See(true);
    pair.SetOwnerEntity(unit);
    EXPECT_EQ(pair.GetHookToStart(), &pair.first);
    EXPECT_EQ(pair.Start(&glowId, nullptr, false, MeshPointId::Invalid, nullptr, MeshPointId::Invalid, false),
              &pair.first);
    EXPECT_EQ(pair.GetHookToStart(), &pair.second);
    pair.Start(&glowId, nullptr, false, MeshPointId::Invalid, nullptr, MeshPointId::Invalid, false);
    Effect* firstRun = pair.first.GetEffect();
    Effect* secondRun = pair.second.GetEffect();
    ASSERT_NE(firstRun, nullptr);
    ASSERT_NE(secondRun, nullptr);

    // Both busy, neither cleaning up: reported, and a start starts nothing.
    EXPECT_EQ(pair.GetHookToStart(), nullptr);
    EXPECT_EQ(std::count(output.Asserts().begin(), output.Asserts().end(), "false"), 1);
    EXPECT_EQ(pair.Start(&glowId, nullptr, false, MeshPointId::Invalid, nullptr, MeshPointId::Invalid, false), nullptr);
    EXPECT_EQ(pair.first.GetEffect(), firstRun);
    EXPECT_EQ(pair.second.GetEffect(), secondRun);

    // The one cleaning up; of two cleaning up, the one that began first.
    pair.second.StartCleanUp();
    EXPECT_EQ(pair.GetHookToStart(), &pair.second);
    Step(4);
    pair.first.StartCleanUp();
    EXPECT_EQ(pair.GetHookToStart(), &pair.second);
    pair.Start(&glowId, nullptr, false, MeshPointId::Invalid, nullptr, MeshPointId::Invalid, false);
    EXPECT_FALSE(pair.second.IsCleaningUp());
    EXPECT_EQ(pair.GetHookToStart(), &pair.first);
}
