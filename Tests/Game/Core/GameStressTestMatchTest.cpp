// The stress test's whole match on the shipped data, driven through the game object's frames on a
// loopback port the system chose, with a fixed seed and a short validation interval, in a program
// that draws (a headless device) and has the shipped effect definitions and unit meshes, as the
// program itself: the first client is shown and plays its units' effects, the hidden ones play
// none. Long enough (past 60 s of world time) that clients 1 and 2 leave and rejoin, after which
// every validation has agreed and no client saved a mismatch; the host's recording then plays back
// through a client world to its end without a mismatch, the teardown leaves no pooled object,
// thread or open file behind, and nothing of it made an error or assertion report. It plays some
// seven thousand ticks on four worlds: it runs in the optimised build.
#include "Core/Effect/EffectSystem.h"
#include "Core/Effect/Particle/ParticleEffectSystem.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Type/Pool.h"
#include "Game/Core/GameStressTest.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientSetupParams.h"
#include "Game/WorldServer/WorldServer.h"
#include "Support/ScopedGlDevice.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/ScopedShippedEffects.h"
#include "Support/StressTestGame.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;

constexpr int32_t kStressValidationInterval = 250;
// Past the last possible first rejoin (60 s) with room for the rejoined clients to catch up.
constexpr int32_t kStressMatchTicks = 7000;
constexpr int32_t kStressStepsPerFrame = 5;

size_t EntriesIn(const char* folder)
{
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

int32_t PooledObjectCount()
{
    int32_t count = 0;
    if (g_pools == nullptr)
        return 0;
    for (int32_t i = 0; i < g_pools->Count(); ++i)
        count += static_cast<int32_t>((*g_pools)[i]->ObjectCount());
    return count;
}

bool HasMismatchError(const std::vector<std::string>& errors)
{
    for (const std::string& error : errors)
    {
        if (error.rfind("Client checksum does not match Server or Recorded checksum!", 0) == 0)
            return true;
    }
    return false;
}

// The program's drawing device for a test's scope, as g_renderDevice: the stress test shows its
// first client in a program that draws.
class ScopedProgramDevice
{
public:
    ScopedProgramDevice()
        : previous(g_renderDevice)
    {
        g_renderDevice = &device.Device();
    }
    ~ScopedProgramDevice() { g_renderDevice = previous; }
    ScopedProgramDevice(const ScopedProgramDevice&) = delete;
    ScopedProgramDevice& operator=(const ScopedProgramDevice&) = delete;

    ScopedGlDevice device;

private:
    RenderDevice* previous;
};

int32_t ParticleEffectCount(const WorldClient& client)
{
    EffectSystem* effects = client.GetEffectSystem();
    return effects != nullptr ? effects->GetParticleEffectSystem().GetEffects().Count() : 0;
}

class GameStressTestMatchTest : public testing::Test
{
protected:
    // All three outlive the game and its worlds, whose effects, meshes and views they serve. The
    // units' meshes are read from the shipped data the game's world systems point the data root at,
    // so the effects the shown client puts on their mesh points find them.
    ScopedShippedEffects effects;
    ScopedProgramDevice device;
    ScopedMeshSystems meshes;
    StressTestGame game;
    GameStressTest& stress = game.StressTest();
};

TEST_F(GameStressTestMatchTest, TheClientsRejoinAndAgreeWithTheHostAndTheRecordingPlaysBackToItsEnd)
{
    const size_t threadsBefore = EntriesIn("/proc/self/task");
    const size_t filesBefore = EntriesIn("/proc/self/fd");
    const int32_t pooledBefore = PooledObjectCount();
    stress.validateChecksumFrequency.SetValue(kStressValidationInterval);
    stress.Start();
    ASSERT_TRUE(stress.IsRunning());
    ASSERT_EQ(stress.GetClientCount(), 3);
    WorldServer& host = *stress.GetServer();
    // Only the shown client plays effects.
    ASSERT_NE(stress.GetClient(0).worldClient->GetPresentedMainView(), nullptr);
    EXPECT_NE(stress.GetClient(0).worldClient->GetEffectSystem(), nullptr);
    for (int32_t i = 1; i < 3; ++i)
    {
        EXPECT_EQ(stress.GetClient(i).worldClient->GetPresentedMainView(), nullptr) << i;
        EXPECT_EQ(stress.GetClient(i).worldClient->GetEffectSystem(), nullptr) << i;
    }
    int32_t mostShownEffects = 0;

    ASSERT_TRUE(WaitUntil(
        [&] {
            game.Frame(kStressStepsPerFrame);
            mostShownEffects = std::max(mostShownEffects, ParticleEffectCount(*stress.GetClient(0).worldClient));
            return host.IsGameStarted() && host.GetServerWorld().GetTick() >= kStressMatchTicks &&
                   !game.UserFiles("Diagnostics", "Rejoin-Client1(").empty() &&
                   !game.UserFiles("Diagnostics", "Rejoin-Client2(").empty();
        },
        600s))
        << "host tick " << host.GetServerWorld().GetTick();
    // Every client is back in the match and has caught up close to the host.
    ASSERT_TRUE(WaitUntil(
        [&] {
            game.Frame(kStressStepsPerFrame);
            for (int32_t i = 0; i < stress.GetClientCount(); ++i)
            {
                WorldClient& client = *stress.GetClient(i).worldClient;
                if (!client.IsPlaying() ||
                    client.GetWorld()->GetTick() + 2 * kStressValidationInterval < host.GetServerWorld().GetTick())
                    return false;
            }
            return true;
        },
        120s));

    const std::vector<std::string> errors = game.Errors();
    EXPECT_FALSE(HasMismatchError(errors));
    EXPECT_TRUE(game.UserFiles("Diagnostics", "Checksum-Client(").empty());
    // The host validated from the start at every interval; each client compared those it ran.
    EXPECT_GE(game.CountLinesStartingWith("Validating Checksum. Tick:"),
              static_cast<size_t>(kStressMatchTicks / kStressValidationInterval));
    for (int32_t i = 0; i < stress.GetClientCount(); ++i)
    {
        EXPECT_FALSE(stress.GetClient(i).worldClient->HasSavedChecksumMismatch()) << i;
        EXPECT_TRUE(stress.GetClient(i).savePending == false) << i;
    }
    // The shown client's units played their effects; the rejoined hidden ones still play none.
    EXPECT_GT(mostShownEffects, 0);
    for (int32_t i = 1; i < 3; ++i)
        EXPECT_EQ(stress.GetClient(i).worldClient->GetEffectSystem(), nullptr) << i;
    // The first client never rejoins.
    EXPECT_TRUE(game.UserFiles("Diagnostics", "Rejoin-Client0(").empty());
    EXPECT_EQ(stress.GetClient(0).nextRejoinTime, 0.0f);
    for (int32_t i = 1; i < 3; ++i)
        EXPECT_GT(stress.GetClient(i).nextRejoinTime, 60.0f) << i;
    // The heroes acted: every client's last action is one of the eight.
    for (int32_t i = 0; i < stress.GetClientCount(); ++i)
        EXPECT_NE(stress.GetClient(i).lastActionType, StressTestActionType::Invalid) << i;

    // The teardown leaves nothing of the match behind, and the host's recording is complete.
    stress.Teardown();
    EXPECT_FALSE(stress.IsRunning());
    EXPECT_EQ(stress.GetServer(), nullptr);
    EXPECT_EQ(stress.GetClientCount(), 0);
    EXPECT_EQ(PooledObjectCount(), pooledBefore);
    EXPECT_TRUE(WaitUntil([&] { return EntriesIn("/proc/self/task") <= threadsBefore; }, 10s));
    EXPECT_EQ(EntriesIn("/proc/self/fd"), filesBefore);

    const std::vector<std::string> recordings = game.UserFiles(GameStressTest::kRecordFolderName, "");
    ASSERT_EQ(recordings.size(), 1u);
    WorldClient& viewer = game.game->GetWorldClient();
    WorldClientSetupParams params;
    params.SetupForWatchRecordedGame(recordings.front().c_str());
    params.ShouldSendGameSignals = false;
    params.HasEffects = false;
    viewer.Setup(params);
    ASSERT_TRUE(viewer.GetRecordPlaybacker().IsPlaybacking());
    const int32_t endTick = viewer.GetRecordPlaybacker().Header().endTick;
    EXPECT_GE(endTick, kStressMatchTicks);
    ASSERT_TRUE(WaitUntil(
        [&] {
            viewer.Update(kStressStepsPerFrame);
            return viewer.GetWorld()->GetTick() >= endTick;
        },
        300s))
        << "playback tick " << viewer.GetWorld()->GetTick() << " of " << endTick;
    EXPECT_FALSE(viewer.HasSavedChecksumMismatch());
    EXPECT_FALSE(HasMismatchError(game.Errors()));
    viewer.Teardown("GameStressTestMatchTest");
    // The match, its rejoins, its teardown and its playback made no error or assertion report.
    const std::vector<std::string> reported = game.Reports();
    EXPECT_TRUE(reported.empty()) << CapturedReportsText(reported);
}
} // namespace
