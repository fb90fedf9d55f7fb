// A minion walking round another on Tarn's open ground, its move drawn into recording batches
// piece by piece: the destinations, positions and facing as lines, what collision avoidance tested
// as boxes and spheres, the funnel corners and the path's triangles; and the match the same with
// the drawing switches on and off.
#include "Game/Entity/Unit/Movement/MovePhysicsDebugDrawing.h"

#include "Core/Render/Color.h"
#include "Game/AI/NavMesh/NavMeshDebugDrawing.h"
#include "Game/AI/NavMesh/NavMeshPathFollower.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/Movement/CollisionAvoidance.h"
#include "Game/Entity/Unit/Movement/CollisionAvoidanceDebugRecord.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysics.h"
#include "Support/FakeWorldClient.h"
#include "Support/NavMeshPathTriangles.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPrim3D.h"
#include "Support/RecordingShaderSystem.h"
#include "Support/StandInMoveOrder.h"
#include "Support/TarnUnitWorld.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
Color MoveDebugPreset(ColorId id)
{
    return Color::FromColorId(id);
}

bool IsMoveDebugColor(const Color& a, const Color& b)
{
    return Color::ToArgb32(a) == Color::ToArgb32(b);
}

class MovePhysicsDebugDrawingTest : public TarnUnitWorld
{
protected:
    // The mover heads from (6, 10) to (18, 10); the other minion, of the other team, stands in its way.
    static constexpr float kStartX = 6.0f;
    static constexpr float kZ = 10.0f;
    static constexpr float kGoalX = 18.0f;
    static constexpr float kBlockerX = 8.5f;
    static constexpr int32_t kMaxTicks = 400;

    MovePhysicsDebugDrawingTest()
        : previousTri(g_prim3DTri)
        , previousLine(g_prim3DLine)
        , previousMesh(g_prim3DMesh)
    {
        g_prim3DTri = &tri;
        g_prim3DLine = &line;
        g_prim3DMesh = &mesh;
        camera.viewport = Viewport(640, 480, 0.0f, 1.0f);
        camera.basis = Basis(Vector3(12.0f, 30.0f, 10.0f), Vector3(12.0f, 0.0f, 10.0f), Vector3(0.0f, 0.0f, 1.0f));
        camera.UpdateTransforms();
    }

    ~MovePhysicsDebugDrawingTest() override
    {
        g_showCollisionAvoidance = false;
        g_collisionAvoidanceSelectedUnit = nullptr;
        g_collisionAvoidanceDebugRecord.Start(nullptr, 0);
        g_prim3DMesh = previousMesh;
        g_prim3DLine = previousLine;
        g_prim3DTri = previousTri;
        world.SetWorldClient(nullptr, nullptr);
        other.SetWorldClient(nullptr, nullptr);
        TeardownWorlds();
    }

    // The mover and the minion in its way, the mover walking to the goal.
    static Entity* StartScene(World& target)
    {
        Entity* mover = TarnUnitWorld::CreateUnit(target, "Minion_Fenguard", 0, kStartX, kZ);
        Entity* blocker = TarnUnitWorld::CreateUnit(target, "Minion_Fenguard", 1, kBlockerX, kZ);
        // Held as a stop command holds them, the units' AI leaves them to the move.
        mover->IUnit()->ai.disabledByStopCommand = true;
        blocker->IUnit()->ai.disabledByStopCommand = true;
        UnitMoveParams params;
        params.moveType = UnitMovePhysicsMoveType::MoveToPosition;
        params.targetPosition = Vector3(kGoalX, 0.0f, kZ);
        World::RandModifiableScope simulating(target);
        mover->IUnit()->movePhysics.Start(CreateStandInMoveOrder(target, mover), params);
        return mover;
    }

    // Ticks until the mover steers round the other minion; false when it never does.
    bool RunUntilAvoiding(Entity* mover)
    {
        for (int32_t i = 0; i < kMaxTicks; ++i)
        {
            RunTick(world);
            if (mover->IUnit()->movePhysics.State().avoidingCollision)
                return true;
        }
        return false;
    }

    void ClearDraws()
    {
        tri.draws.clear();
        line.draws.clear();
        mesh.draws.clear();
    }

    std::vector<Prim3DLine::Line> AllLines() const
    {
        std::vector<Prim3DLine::Line> all;
        for (const std::vector<Prim3DLine::Line>& flush : line.draws)
            all.insert(all.end(), flush.begin(), flush.end());
        return all;
    }

    int32_t CountLines(const Color& color) const
    {
        int32_t count = 0;
        for (const Prim3DLine::Line& each : AllLines())
            count += IsMoveDebugColor(each.startColor, color) ? 1 : 0;
        return count;
    }

    bool HasLine(const Vector3& start, const Vector3& end, const Color& color) const
    {
        for (const Prim3DLine::Line& each : AllLines())
        {
            if (Vector3::Distance(each.start, start) < 1e-4f && Vector3::Distance(each.end, end) < 1e-4f &&
                IsMoveDebugColor(each.startColor, color))
                return true;
        }
        return false;
    }

    Prim3DTri* previousTri;
    Prim3DLine* previousLine;
    Prim3DMesh* previousMesh;
    RecordingShaderSystem shaders;
    RecordingPrim3DTri tri;
    RecordingPrim3DLine line;
    RecordingPrim3DMesh mesh{*static_cast<RecordingShader*>(shaders.GetShader(ShaderId::Prim3DMesh))};
    Camera camera;
};
} // namespace

TEST_F(MovePhysicsDebugDrawingTest, EachPieceDrawsWhatTheMoveHoldsInBatchesOfItsOwn)
{
    OutputCapture capture;
    FakeWorldClient client;
    world.SetWorldClient(&client, nullptr);
    Entity* mover = StartScene(world);
    g_showCollisionAvoidance = true;
    g_collisionAvoidanceSelectedUnit = mover;
    ASSERT_TRUE(RunUntilAvoiding(mover));
    const UnitMovePhysics& move = mover->IUnit()->movePhysics;
    const UnitMovePhysicsState& state = move.State();
    const NavMeshPathFollower& follower = move.PathFollower();
    const Vector3 position = PositionOf(mover);
    const int32_t corners = follower.TransitInfo().funnelPath.Count();
    const int32_t pathTriangles = follower.TrianglePath().Triangles().Count();
    const CollisionAvoidanceDebugRecord& record = g_collisionAvoidanceDebugRecord;
    ASSERT_GT(corners, 0);
    ASSERT_GT(pathTriangles, 0);
    ASSERT_EQ(record.unit, mover);
    ASSERT_GT(record.sweeps.Count(), 0);

    const int32_t circleLines = Prim3DLine::kCircleSegmentCount;
    const struct
    {
        const char* name;
        std::function<void(MovePhysicsDebugPieces&)> turnOn;
        std::function<void()> check;
    } cases[] = {
        {"nothing", [](MovePhysicsDebugPieces&) {},
         [&] {
             EXPECT_TRUE(line.draws.empty());
             EXPECT_TRUE(tri.draws.empty());
             EXPECT_TRUE(mesh.draws.empty());
         }},
        {"destinations", [](MovePhysicsDebugPieces& p) { p.destinations = true; },
         [&] {
             // A line to each of the three and a marker circle round each.
             EXPECT_TRUE(HasLine(position, state.currentDestination.position, MoveDebugPreset(ColorId::Yellow)));
             EXPECT_TRUE(HasLine(position, state.nextPathDestination.position, MoveDebugPreset(ColorId::SkyBlue)));
             EXPECT_TRUE(HasLine(position, state.finalDestination.position, MoveDebugPreset(ColorId::Red)));
             EXPECT_EQ(CountLines(MoveDebugPreset(ColorId::Red)), 1 + circleLines);
             EXPECT_EQ(line.draws.size(), 1u);
         }},
        {"positions", [](MovePhysicsDebugPieces& p) { p.previousPosition = p.currentPosition = true; },
         [&] {
             EXPECT_EQ(CountLines(MoveDebugPreset(ColorId::LightRed)), circleLines);
             EXPECT_EQ(CountLines(MoveDebugPreset(ColorId::Green)), circleLines);
         }},
        {"position and destination", [](MovePhysicsDebugPieces& p) { p.positionAndDestination = true; },
         [&] { EXPECT_TRUE(HasLine(position, state.currentDestination.position, MoveDebugPreset(ColorId::White))); }},
        {"desired forward", [](MovePhysicsDebugPieces& p) { p.desiredForward = true; },
         [&] {
             EXPECT_TRUE(HasLine(
                 position, position + state.currentDestination.forward * MovePhysicsDebugDrawing::kDesiredForwardLength,
                 MoveDebugPreset(ColorId::Blue)));
         }},
        {"collision avoidance", [](MovePhysicsDebugPieces& p) { p.collisionAvoidance = true; },
         [&] {
             // A box for each sweep and a sphere for each circle weighed, in one batch.
             EXPECT_EQ(static_cast<int32_t>(mesh.draws.size()), record.sweeps.Count() + record.circles.Count());
             EXPECT_TRUE(line.draws.empty());
         }},
        {"funnel path", [](MovePhysicsDebugPieces& p) { p.funnelPath = true; },
         [&] {
             EXPECT_EQ(CountLines(MoveDebugPreset(ColorId::Green)), corners);
             EXPECT_EQ(CountLines(MoveDebugPreset(ColorId::SkyBlue)), corners * circleLines);
             // The lines run from the start through every corner to the last.
             Vector2 last;
             for (const NavMeshFunnelPathNode& node : follower.TransitInfo().funnelPath)
                 last = node.position;
             Vector3 lastEnd;
             for (const Prim3DLine::Line& each : AllLines())
             {
                 if (IsMoveDebugColor(each.startColor, MoveDebugPreset(ColorId::Green)))
                     lastEnd = each.end;
             }
             EXPECT_NEAR(lastEnd.x, last.x, 1e-4f);
             EXPECT_NEAR(lastEnd.z, last.y, 1e-4f);
         }},
        {"triangle path", [](MovePhysicsDebugPieces& p) { p.navMeshPath = true; },
         [&] {
             ASSERT_EQ(tri.draws.size(), 1u);
             EXPECT_EQ(static_cast<int32_t>(tri.draws[0].indices.size()), 3 * pathTriangles);
             EXPECT_EQ(static_cast<int32_t>(AllLines().size()), pathTriangles);
             EXPECT_EQ(static_cast<int32_t>(mesh.draws.size()), 2 * pathTriangles);
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ClearDraws();
        MovePhysicsDebugPieces pieces;
        c.turnOn(pieces);
        MovePhysicsDebugDrawing::Render(*mover, pieces, camera);
        c.check();
        EXPECT_FALSE(g_prim3DLine->IsRendering());
        EXPECT_FALSE(g_prim3DTri->IsRendering());
        EXPECT_FALSE(g_prim3DMesh->IsRendering());
    }
    // Whole ticks on the small map let the team AI report the missions it lacks; no assertion may fire.
    EXPECT_TRUE(capture.Asserts().empty()) << CapturedReportsText(capture);
}

TEST_F(MovePhysicsDebugDrawingTest, AnotherUnitsAvoidanceRecordIsNotDrawnForThisOne)
{
    OutputCapture capture;
    FakeWorldClient client;
    world.SetWorldClient(&client, nullptr);
    Entity* mover = StartScene(world);
    g_showCollisionAvoidance = true;
    g_collisionAvoidanceSelectedUnit = mover;
    ASSERT_TRUE(RunUntilAvoiding(mover));
    Entity* bystander = CreateUnit("Minion_Fenguard", 0, 4.0f, 4.0f);
    MovePhysicsDebugPieces pieces;
    pieces.collisionAvoidance = true;
    MovePhysicsDebugDrawing::Render(*bystander, pieces, camera);
    EXPECT_TRUE(mesh.draws.empty());
    // Whole ticks on the small map let the team AI report the missions it lacks; no assertion may fire.
    EXPECT_TRUE(capture.Asserts().empty()) << CapturedReportsText(capture);
}

// Drawing and recording never reach the match: a client's world with its mover selected, the
// avoidance record filling and every piece drawn after each tick, against another client's world
// with the switches off.
TEST_F(MovePhysicsDebugDrawingTest, TheMatchIsTheSameWithTheSwitchesOnAndOff)
{
    OutputCapture capture;
    Start(other);
    // Both worlds are clients' worlds: only the switches differ.
    FakeWorldClient client;
    FakeWorldClient otherClient;
    world.SetWorldClient(&client, nullptr);
    other.SetWorldClient(&otherClient, nullptr);
    Entity* drawn = StartScene(world);
    StartScene(other);
    MovePhysicsDebugPieces every;
    every.destinations = every.previousPosition = every.currentPosition = every.positionAndDestination = true;
    every.collisionAvoidance = every.desiredForward = every.funnelPath = every.navMeshPath = true;
    bool avoided = false;
    for (int32_t i = 0; i < kMaxTicks; ++i)
    {
        g_showCollisionAvoidance = true;
        g_collisionAvoidanceSelectedUnit = drawn;
        RunTick(world);
        MovePhysicsDebugDrawing::Render(*drawn, every, camera);
        g_showCollisionAvoidance = false;
        RunTick(other);
        avoided = avoided || drawn->IUnit()->movePhysics.State().avoidingCollision;
        ASSERT_TRUE(HaveEqualChecksums(world, other, FullParams())) << "tick " << world.GetTick();
    }
    EXPECT_TRUE(avoided);
    // The drawn world's refreshes did fill the record.
    EXPECT_EQ(g_collisionAvoidanceDebugRecord.unit, drawn);
    // Whole ticks on the small map let the team AI report the missions it lacks; no assertion may fire.
    EXPECT_TRUE(capture.Asserts().empty()) << CapturedReportsText(capture);
}
