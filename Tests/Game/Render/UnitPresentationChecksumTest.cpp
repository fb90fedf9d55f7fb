// A bot match on the shipped map, recorded by its host, played back on a client world twice: once
// plainly and once with its units presented as the main view presents them each frame (meshes of
// the shipped files, the potentially visible units, the entity passes with their visibility,
// screen positions and scale easing under a camera that follows a hero). Both keep the host's
// checksum at every tick: drawing and picking change nothing simulated. It plays a bounded opening
// of the match on three worlds: it runs in the optimised build.
#include "Core/Render/Camera/Camera.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Render/MainViewEntities.h"
#include "Game/World/WorldPlayers.h"
#include "Support/BasisUnit.h"
#include "Support/HeadlessMatch.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/ShippedHeroes.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
constexpr const char* kPresentationGameMode = "Highmoor_Skirmish";
constexpr int32_t kPresentationSeed = 5;
// Past the first waves' spawn, so that minions walk the lanes under the camera as well as heroes.
constexpr int32_t kPresentationTicks = 4000;
constexpr float kPresentationFrameSeconds = 0.01f;

// Looks down at the hero of player 0 from behind and above, as the match camera does.
void FollowFirstHero(World& world, Camera& camera)
{
    const Entity* player = world.Players().GetPlayer(0);
    const Entity* hero = player != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
    const Vector3 target = hero != nullptr ? hero->IUnit()->basis.Basis().position : Vector3();
    camera.basis = Basis(target + Vector3(0.0f, 18.0f, -14.0f), target, Vector3(0.0f, 1.0f, 0.0f));
    camera.UpdateTransforms();
}
} // namespace

TEST(UnitPresentationChecksumTest, AClientWorldPresentingItsUnitsKeepsTheChecksumsOfOneThatDoesNot)
{
    HeadlessMatch match(HeadlessMatch::BotSeats(ShippedHeroNames()), kPresentationSeed, kPresentationGameMode);
    ASSERT_TRUE(match.RunHost(kPresentationTicks, [](HeadlessMatch&, int32_t) {}));
    const HeadlessMatch::Difference plain = match.Replay();
    ASSERT_EQ(plain.tick, -1) << "the plain client parts from the host";
    match.ResetClient();

    ScopedMeshSystems systems;
    // The client world loads the shipped map and its units the shipped meshes.
    systems.folder.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    World& clientWorld = match.ClientWorld();
    FakeWorldClient& client = match.Client();
    TestClock clock;
    clientWorld.SetUnitRenderClock(&clock);
    Camera camera;
    camera.viewport = Viewport(640u, 360u, 0.0f, 1.0f);
    int32_t framesShowingUnits = 0;
    int32_t posedUnitFrames = 0;
    HeadlessMatch::Difference presented;
    {
        MainViewEntities entities(client);
        ASSERT_TRUE(match.StartReplay());
        WorldRecordPlaybacker& playbacker = client.recordPlaybacker;
        while (clientWorld.GetTick() < playbacker.Header().endTick)
        {
            const int32_t before = clientWorld.GetTick();
            playbacker.UpdatePlaybacking();
            client.GetPotentiallyVisibleUnits().Update();
            ++clock.frameCounter;
            FollowFirstHero(clientWorld, camera);
            entities.Update(clock.frameCounter, kPresentationFrameSeconds, camera, false);
            framesShowingUnits += entities.GetVisibleUnits().IsEmpty() ? 0 : 1;
            // The visible units' blend jobs, as each drawn frame begins them: the animator poses
            // the meshes, the render bases and scales are taken for the frame.
            for (Entity* unit : entities.GetVisibleUnits())
            {
                unit->IUnit()->blendJob.Build(*unit->IUnit());
                posedUnitFrames += unit->IUnit()->blendJob.GetFrame() == clock.frameCounter ? 1 : 0;
            }
            entities.ClearRenderGroups();
            const int32_t tick = clientWorld.GetTick();
            if (match.Differs(tick, clientWorld.CalculateChecksum(match.ChecksumParamsAt(tick)), tick == before,
                              presented))
                break;
        }
        entities.Clear();
    }
    EXPECT_EQ(presented.tick, -1) << "the presenting client parts from the host at this tick";
    EXPECT_GT(systems.meshes.GetCreatedMeshCount(), 10) << "the client's units wear meshes";
    EXPECT_GT(framesShowingUnits, kPresentationTicks / 2) << "the camera saw units";
    EXPECT_GT(posedUnitFrames, framesShowingUnits) << "the seen units' blend jobs ran";
    match.ResetClient();
    clientWorld.SetUnitRenderClock(nullptr);
}
