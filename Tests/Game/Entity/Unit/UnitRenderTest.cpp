// A unit's render state: the scale adjustment drawn alike by every world and kept by a saved
// state, the easing of the visual scale, and the camera passes that decide whether the main view
// shows a unit (by its own bounds, or through a visible unit its buffs hold) and where its overlay
// and status bars stand.
#include "Game/Entity/Unit/UnitRender.h"

#include "Core/Render/Camera/Camera.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitMetaData.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/BasisUnit.h"
#include "Support/BuffUnitWorld.h"
#include "Support/ClientAbilityUnitWorld.h"
#include "Support/ExpectNearBasis.h"
#include "Support/OutputCapture.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Gives each test a server and a client world, a frame clock the test advances by hand and a
// camera with a known view. Visibility and screen positions are computed only when a test calls
// UpdateVisibility.
class UnitRenderTest : public ClientAbilityUnitWorld
{
protected:
    UnitRenderTest()
        : ClientAbilityUnitWorld({BuffUnitWorld::BuffText("Test_Sight"), BuffUnitWorld::BuffText("Test_Mark")})
    {
        // The middle of this view is at 320, 240, which the screen positions below are measured
        // against.
        camera.viewport = Viewport(640u, 480u, 0.0f, 1.0f);
        // The camera stands at z -10 and looks along +z, so units near the origin are before it
        // and units at z -30 are behind it.
        camera.basis = Basis(Vector3(0.0f, 1.0f, -10.0f), Vector3(0.0f, 1.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
        // Called once the viewport and the basis are both set.
        camera.UpdateTransforms();
    }
    // Puts back the render definition, which a test may have changed through PlainDef.
    ~UnitRenderTest() override { PlainDef().render = keptRender; }

    // The definition is reached through the proxy and is shared by the units made from it, so a
    // change to it affects units created later.
    static IUnitDef& PlainDef() { return *Proxy("Test_Plain")->IUnit()->Def(); }

    // A client unit shown through the frame clock, at position.
    Entity* ShownUnit(const Vector3& position)
    {
        // Set before the unit is made; the test's frame counter then decides which frame the
        // unit's render data belongs to.
        client.SetUnitRenderClock(&clock);
        CreateUnitParams params(Proxy("Test_Plain"), position, Matrix33());
        // Creating a unit draws its scale adjustment from the world's random stream, which this
        // scope opens for the call.
        World::RandModifiableScope simulating(client);
        return client.Entities().CreateUnit(params);
    }

    TestClock clock;
    Camera camera;
    // Initialised after the base class has been built, so the proxy already exists, and before any
    // test body can change the definition.
    UnitRenderDef keptRender = PlainDef().render;
};
} // namespace

TEST_F(UnitRenderTest, EveryWorldDrawsTheSameScaleFromItsStreamAndAStateKeepsIt)
{
    PlainDef().render.visualScaleAdjustRange = FloatRange(0.8f, 1.25f);
    std::vector<float> drawn;
    for (int32_t i = 0; i < 3; ++i)
    {
        // The two worlds create their units in step, so their random streams advance equally and
        // the draws match.
        Entity* hostUnit = CreateUnit(server, "Test_Plain");
        Entity* clientUnit = CreateUnit(client, "Test_Plain");
        const UnitRender& render = hostUnit->IUnit()->render;
        EXPECT_EQ(render.GetScaleAdjust(), clientUnit->IUnit()->render.GetScaleAdjust());
        EXPECT_GE(render.GetScaleAdjust(), 0.8f);
        EXPECT_LE(render.GetScaleAdjust(), 1.25f);
        // The definition's own scale is multiplied by the drawn adjustment.
        EXPECT_EQ(render.GetVisualScale(), PlainDef().movePhysics.scale * render.GetScaleAdjust());
        drawn.push_back(render.GetScaleAdjust());
        EXPECT_TRUE(HaveEqualChecksums(server, client, FullParams())) << i;
    }
    EXPECT_NE(drawn[0], drawn[1]) << "each unit draws its own";
    for (int32_t tick = 0; tick < 5; ++tick)
        ASSERT_TRUE(RunTickInBothWorlds(server, client, tick, FullParams()));

    // A range with equal ends leaves a single possible result, so the scale is exactly 1. The unit
    // is made in the server alone, and the worlds stay unequal until the state is copied.
    PlainDef().render.visualScaleAdjustRange = FloatRange(1.0f, 1.0f);
    EXPECT_EQ(CreateUnit(server, "Test_Plain")->IUnit()->render.GetScaleAdjust(), 1.0f);

    ASSERT_TRUE(CopyStateToClient());
    EXPECT_TRUE(HaveEqualChecksums(server, client, FullParams()));
    const EntityList& hostUnits = server.Entities().Units();
    const EntityList& clientUnits = client.Entities().Units();
    ASSERT_EQ(hostUnits.Count(), clientUnits.Count());
    for (int32_t i = 0; i < hostUnits.Count(); ++i)
    {
        // The range is now 1 to 1, so a client that drew afresh could not arrive at the first
        // three units' scales; they must come from the saved state.
        const UnitRender& read = clientUnits.GetAt(i)->IUnit()->render;
        EXPECT_EQ(read.GetScaleAdjust(), hostUnits.GetAt(i)->IUnit()->render.GetScaleAdjust());
        EXPECT_EQ(read.GetVisualScale(), hostUnits.GetAt(i)->IUnit()->render.GetVisualScale());
    }
}

TEST_F(UnitRenderTest, TheVisualScaleEasesTowardItsTargetAtTheScaleRateAndTheSizeModifierScalesIt)
{
    // Opposite modifiers cancel: 2.0 * 0.5 = 1.0.
    EXPECT_EQ(UnitRender::SizeFactor(1.0f), 2.0f);
    EXPECT_EQ(UnitRender::SizeFactor(-1.0f), 0.5f);
    EXPECT_EQ(UnitRender::SizeFactor(0.0f), 1.0f);

    Entity* unit = CreateUnit(client, "Test_Plain");
    UnitRender& render = unit->IUnit()->render;
    // Reading sets the adjustment, and with it the target of 2.0, but leaves the visual scale
    // where it was.
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines({"scaleAdjust 2.0"}), render).IsClean());
    EXPECT_EQ(render.GetVisualScale(), 1.0f) << "until the state is restored";
    // The world constants are global, so the rate is kept and put back below. The checks between
    // are EXPECTs, which go on after a failure; an ASSERT would return and leave the changed rate
    // behind.
    const float keptRate = g_worldConst->render.scaleRate;
    const float rate = 1.5f;
    g_worldConst->render.scaleRate = rate;
    render.UpdateScale(0.1f);
    // One step adds rate times time: 1.0 + 1.5 * 0.1 = 1.15.
    EXPECT_FLOAT_EQ(render.GetVisualScale(), 1.0f + rate * 0.1f);
    // This step would add 150, so the scale must stop at the target.
    render.UpdateScale(100.0f);
    EXPECT_EQ(render.GetVisualScale(), 2.0f) << "never past the target";
    render.UpdateScale(1.0f);
    EXPECT_EQ(render.GetVisualScale(), 2.0f);
    EXPECT_EQ(render.GetOutlineScale(), 2.0f);
    int32_t checksum = 0;
    render.GetChecksum(checksum);
    EXPECT_EQ(static_cast<uint32_t>(checksum), ComputeFletcher32(2.0f));
    g_worldConst->render.scaleRate = keptRate;

    // A unit shrunk to nothing keeps the outline width of scale 1 instead of an infinite one.
    for (const char* adjust : {"scaleAdjust 0.0", "scaleAdjust -0.5"})
    {
        ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines({adjust}), render).IsClean());
        // Moves the visual scale straight to the adjustment just read, without easing.
        render.RestoreNonArchivableState();
        EXPECT_EQ(render.GetOutlineScale(), 1.0f) << adjust;
    }
}

TEST_F(UnitRenderTest, AUnitBeforeTheCameraIsShownWithItsOverlayAndOneBehindIsNot)
{
    Entity* ahead = ShownUnit(Vector3(0.0f, 0.0f, 0.0f));
    Entity* behind = ShownUnit(Vector3(0.0f, 0.0f, -30.0f));
    Entity* hiddenByDay = ShownUnit(Vector3(1.0f, 0.0f, 0.0f));
    // This unit stands in the camera's view, so the day flag alone is what hides it.
    hiddenByDay->IUnit()->CreateMetaData().visibleDuringDay = false;
    // The last argument is false for the first pass, which judges a unit by its own bounds, and
    // true for the second, which looks at the units its buffs hold.
    for (Entity* unit : {ahead, behind, hiddenByDay})
        unit->IUnit()->render.UpdateVisibility(clock.frameCounter, camera, false);

    const UnitRender& shown = ahead->IUnit()->render;
    EXPECT_TRUE(shown.IsVisibleInMainView());
    EXPECT_TRUE(shown.IsScreenPosValid());
    // Measured from the camera to the unit's position at its feet: the root of 1 + 100, about
    // 10.05.
    EXPECT_FLOAT_EQ(shown.GetDistanceToCamera(), Vector3(0.0f, 1.0f, -10.0f).Length());
    OutputCapture capture;
    const Point overlay = shown.GetScreenPosition();
    EXPECT_EQ(overlay.x, 320) << "straight ahead";
    // Screen y grows downwards, so a smaller y is higher up.
    EXPECT_LT(overlay.y, 240) << "the overlay stands above the unit's middle";
    const Point status = shown.GetStatusPosition();
    EXPECT_EQ(status.x, overlay.x);
    EXPECT_EQ(status.y, overlay.y - g_worldConst->render.nonHeroStatusOffset);
    EXPECT_TRUE(capture.Asserts().empty());
    // Without a viewer the detection is asked for team -1.
    EXPECT_TRUE(shown.IsVisibleAndDetected(nullptr) == ahead->IUnit()->detect.IsDetectedByTeam(-1));

    EXPECT_FALSE(behind->IUnit()->render.IsVisibleInMainView());
    EXPECT_FALSE(hiddenByDay->IUnit()->render.IsVisibleInMainView()) << "placed for the night only";
    EXPECT_FALSE(hiddenByDay->IUnit()->render.IsScreenPosValid());
    // Called for its report alone; the returned point is not used.
    hiddenByDay->IUnit()->render.GetScreenPosition();
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"IsScreenPosValid()"});

    // The next frame invalidates this frame's positions until the pass runs again.
    ++clock.frameCounter;
    // The positions carry the frame they were computed in, so advancing the counter is enough to
    // make them invalid.
    EXPECT_FALSE(shown.IsScreenPosValid());
    ahead->IUnit()->render.UpdateVisibility(clock.frameCounter, camera, false);
    EXPECT_TRUE(shown.IsScreenPosValid());
    const Circle2 circle = shown.GetScreenCircle(camera);
    EXPECT_NEAR(circle.centre.x, 320.0f, 0.5f);
    EXPECT_GT(circle.radius, 0.0f);
}

TEST_F(UnitRenderTest, TheBlendJobSnapshotsTheVisualScaleAndTheRenderBasisForTheFrame)
{
    Entity* unit = ShownUnit(Vector3(2.0f, 0.0f, 3.0f));
    IUnit& part = *unit->IUnit();
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Lines({"scaleAdjust 1.5"}), part.render).IsClean());
    part.render.RestoreNonArchivableState();
    // Build stamps the snapshot with the current frame.
    part.blendJob.Build(part);
    EXPECT_EQ(part.blendJob.GetFrame(), clock.frameCounter);
    ++clock.frameCounter;
    ASSERT_TRUE(part.blendJob.IsRenderDataValid(clock.frameCounter)) << "read in the frame after";
    const UnitBlendJobRenderData& data = part.blendJob.GetRenderData(clock.frameCounter);
    EXPECT_EQ(data.renderScale, 1.5f);
    ExpectVectorNear(Vector3(2.0f, 0.0f, 3.0f), data.basis.position);

    // Without a view there is nothing to build for.
    Entity* hostUnit = CreateUnit(server, "Test_Plain");
    OutputCapture capture;
    hostUnit->IUnit()->blendJob.Build(*hostUnit->IUnit());
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"thisEntity->WorldClient() != NULL"});
    // The refused build leaves the job marked stale, so no frame can take its data for current.
    EXPECT_EQ(hostUnit->IUnit()->blendJob.GetFrame(), UnitBlendJob::kStaleFrame);
}

TEST_F(UnitRenderTest, AUnitOutsideTheCameraIsShownInTheSecondPassWhileAUnitItsBuffsHoldIsShown)
{
    // Allows a holder of this buff to be shown through the units that carry the buff's children.
    BuffUnitWorld::BuffDef("Test_Sight").childrenCauseVisibility = true;
    // A parent keeps its children only when it depends on them.
    BuffUnitWorld::AddAction(BuffUnitWorld::EventGroup("Test_Sight", BuffActionTriggerEvent::OnChildBuffDead),
                             [](const WorldActionParams&) {});
    Entity* ahead = ShownUnit(Vector3(0.0f, 0.0f, 0.0f));
    Entity* holder = ShownUnit(Vector3(0.0f, 0.0f, -30.0f));
    // Stands as far behind the camera as holder but has no buff, so it shows that the second pass
    // alone makes nothing visible.
    Entity* alone = ShownUnit(Vector3(2.0f, 0.0f, -30.0f));
    // The inner call puts Test_Sight on holder and serves as the parent of the Test_Mark put on
    // ahead, which links holder to ahead.
    BuffUnitWorld::AddActiveBuff(client, ahead, "Test_Mark",
                                 BuffUnitWorld::AddActiveBuff(client, holder, "Test_Sight"));
    // Plays one frame: the first pass runs for the given units, then the second for holder and
    // alone if they are still hidden. The order matters, since the second pass relies on what the
    // first found for ahead.
    const auto twoPasses = [&](const std::vector<Entity*>& firstPass) {
        ++clock.frameCounter;
        for (Entity* unit : firstPass)
            unit->IUnit()->render.UpdateVisibility(clock.frameCounter, camera, false);
        for (Entity* unit : {holder, alone})
            if (!unit->IUnit()->render.IsVisibleInMainView())
                unit->IUnit()->render.UpdateVisibility(clock.frameCounter, camera, true);
    };

    twoPasses({ahead, holder, alone});
    EXPECT_TRUE(holder->IUnit()->render.IsVisibleInMainView()) << "the unit its buff's child sits on is shown";
    EXPECT_FALSE(holder->IUnit()->render.IsScreenPosValid()) << "still behind the camera";
    EXPECT_FALSE(alone->IUnit()->render.IsVisibleInMainView());

    // A unit the first pass of this frame did not show shows nothing through it.
    twoPasses({holder, alone});
    // The visibility of ahead dates from the frame before and no longer counts.
    EXPECT_FALSE(holder->IUnit()->render.IsVisibleInMainView());
}
