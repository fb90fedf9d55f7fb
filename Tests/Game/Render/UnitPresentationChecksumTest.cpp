// A bot match on the shipped map, recorded by its host, played back on a client world twice: once
// plainly and once with its units presented as the main view presents them each frame (meshes of
// the shipped files, the potentially visible units, the entity passes with their visibility,
// screen positions and scale easing under a camera that follows a hero). Both keep the host's
// checksum at every tick: drawing and picking change nothing simulated. It plays a bounded opening
// of the match on three worlds: it runs in the optimised build.
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Support/HeadlessMatch.h"
#include "Support/PresentedReplay.h"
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
} // namespace

TEST(UnitPresentationChecksumTest, AClientWorldPresentingItsUnitsKeepsTheChecksumsOfOneThatDoesNot)
{
    PresentedHeadlessMatch match(PresentedHeadlessMatch::BotSeats(ShippedHeroNames()), kPresentationSeed,
                                 kPresentationGameMode);
    ASSERT_TRUE(match.RunHost(kPresentationTicks, [](PresentedHeadlessMatch&, int32_t) {}));
    const PresentedHeadlessMatch::Difference plain = match.Replay();
    ASSERT_EQ(plain.tick, -1) << "the plain client parts from the host";
    match.ResetClient();

    ScopedMeshSystems systems;
    // The client world loads the shipped map and its units the shipped meshes.
    systems.folder.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    int32_t framesShowingUnits = 0;
    int32_t posedUnitFrames = 0;
    PresentedReplay replay(match);
    const PresentedHeadlessMatch::Difference presented = replay.Run([&](int32_t) {
        const EntityList& visible = replay.GetEntities().GetVisibleUnits();
        framesShowingUnits += visible.IsEmpty() ? 0 : 1;
        // The visible units' blend jobs, as each drawn frame begins them: the animator poses the
        // meshes, the render bases and scales are taken for the frame.
        for (Entity* unit : visible)
        {
            unit->IUnit()->blendJob.Build(*unit->IUnit());
            posedUnitFrames += unit->IUnit()->blendJob.GetFrame() == replay.GetClock().frameCounter ? 1 : 0;
        }
    });
    EXPECT_EQ(presented.tick, -1) << "the presenting client parts from the host at this tick";
    EXPECT_GT(systems.meshes.GetCreatedMeshCount(), 10) << "the client's units wear meshes";
    EXPECT_GT(framesShowingUnits, kPresentationTicks / 2) << "the camera saw units";
    EXPECT_GT(posedUnitFrames, framesShowingUnits) << "the seen units' blend jobs ran";
}
