#include "Game/Entity/Unit/Movement/CollisionAvoidance.h"

#include "Core/Math/MathLib.h"
#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysics.h"
#include "Game/World/WorldPhysics.h"
#include "Support/FakeWorldClient.h"
#include "Support/OutputCapture.h"
#include "Support/StandInMoveOrder.h"
#include "Support/TarnUnitWorld.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A mover at (10, 10) heading for a corner at (16, 10), and units placed about it.
class CollisionAvoidanceTest : public TarnUnitWorld
{
protected:
    static constexpr float kX = 10.0f;
    static constexpr float kZ = 10.0f;

    Entity* Mover(const char* name)
    {
        Entity* mover = CreateUnit(name, 0, kX, kZ);
        UnitMovePhysicsState& state = mover->IUnit()->movePhysics.State();
        state.nextPathDestination.position = Vector3(16.0f, 0.0f, kZ);
        state.nextPathDestination.forward = Vector3(1.0f, 0.0f, 0.0f);
        state.finalDestination = state.nextPathDestination;
        return mover;
    }

    // The side of the mover's way to the corner that point lies on: +1 or -1 as the side search
    // turns, 0 straight ahead.
    static int32_t SideOf(const Vector3& point)
    {
        const float side = (point.x - kX) * 0.0f - (point.z - kZ) * 1.0f;
        return side > 0.0f ? 1 : side < 0.0f ? -1 : 0;
    }

    static Vector3 Turned(float degrees)
    {
        const float a = degrees * 0.017453293f;
        return Vector3(static_cast<float>(CMath::Cos(a)), 0.0f, static_cast<float>(-CMath::Sin(a)));
    }

    static void StartMoving(Entity* unit, const Vector3& velocity)
    {
        UnitMoveParams params;
        params.moveType = UnitMovePhysicsMoveType::MoveInDirection;
        params.targetPosition = velocity;
        unit->IUnit()->movePhysics.Start(CreateStandInMoveOrder(*unit->World(), unit), params);
        unit->IUnit()->movePhysics.State().velocity = velocity;
    }
};

TEST_F(CollisionAvoidanceTest, WhoStandsInTheWay)
{
    struct Case
    {
        const char* name;
        const char* definition;
        int32_t teamIndex;
        Vector3 position;
        Vector3 velocity;
        bool isBlocking;
    };
    // Heroes may push minions of either side: only heroes and terrain stand in a hero's way.
    const Case cases[] = {
        {"an enemy ahead", "Hero_Sedgeborn", 1, Vector3(12.0f, 0.0f, kZ), Vector3(), true},
        {"an enemy behind", "Hero_Sedgeborn", 1, Vector3(8.0f, 0.0f, kZ), Vector3(), false},
        {"an enemy abeam", "Hero_Sedgeborn", 1, Vector3(kX, 0.0f, 12.0f), Vector3(), false},
        {"a minion the hero may push", "Minion_Fenguard", 1, Vector3(12.0f, 0.0f, kZ), Vector3(), false},
        {"an enemy walking away", "Hero_Sedgeborn", 1, Vector3(12.0f, 0.0f, kZ), Vector3(3.0f, 0.0f, 1.0f), false},
        {"an enemy walking away too far aside", "Hero_Sedgeborn", 1, Vector3(12.0f, 0.0f, kZ),
         Vector3(1.0f, 0.0f, 3.0f), true},
        {"an enemy overlapping while walking away", "Hero_Sedgeborn", 1, Vector3(10.6f, 0.0f, kZ),
         Vector3(3.0f, 0.0f, 0.0f), true},
        {"an allied hero", "Hero_Sedgeborn", 0, Vector3(12.0f, 0.0f, kZ), Vector3(), true},
    };
    Entity* hero = Mover("Hero_Marrowind");
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        Entity* other = CreateUnit(each.definition, each.teamIndex, each.position.x, each.position.z);
        if (each.velocity.LengthSquared() > 0.0f)
            StartMoving(other, each.velocity);
        EXPECT_EQ(each.isBlocking, CollisionAvoidance(*hero).IsPotentiallyBlocking(*other, 0.0f));
        other->IUnit()->movePhysics.Stop(other);
        Release(world, other);
    }
    EXPECT_FALSE(CollisionAvoidance(*hero).IsPotentiallyBlocking(*hero, 0.0f));
}

TEST_F(CollisionAvoidanceTest, EnemyTerrainStandsInTheWayWhereverItLies)
{
    EntityDefId post;
    post.SetName("Minion_Reedslinger");
    post.GetProxyUnit()->IUnit()->Def()->traits.Set(UnitTrait::Terrain, true);
    struct Case
    {
        const char* name;
        int32_t teamIndex;
        Vector3 position;
        bool isBlocking;
    };
    const Case cases[] = {
        {"enemy terrain ahead", 1, Vector3(12.0f, 0.0f, kZ), true},
        {"enemy terrain behind", 1, Vector3(8.0f, 0.0f, kZ), true},
        {"enemy terrain abeam", 1, Vector3(kX, 0.0f, 12.0f), true},
        {"own terrain ahead", 0, Vector3(12.0f, 0.0f, kZ), false},
        {"own terrain behind", 0, Vector3(8.0f, 0.0f, kZ), false},
    };
    Entity* hero = Mover("Hero_Marrowind");
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        Entity* other = CreateUnit("Minion_Reedslinger", each.teamIndex, each.position.x, each.position.z);
        EXPECT_EQ(each.isBlocking, CollisionAvoidance(*hero).IsPotentiallyBlocking(*other, 0.0f));
        Release(world, other);
    }
}

TEST_F(CollisionAvoidanceTest, HeadOnTheSideIsChosenByMomentumThenFunnelThenFacing)
{
    Entity* mover = Mover("Minion_Fenguard");
    Entity* blocker = CreateUnit("Minion_Fenguard", 1, 11.2f, kZ);
    EntityList units;
    units.PushBack(blocker);
    const CollisionAvoidance::TriangleList noTriangles(g_navTriangleListNodeFactory);
    struct Case
    {
        const char* name;
        Vector3 momentum;
        std::vector<Vector2> funnel;
        float facingDegrees;
        int32_t side;
    };
    const Case cases[] = {
        {"momentum to the positive side", Turned(30.0f), {}, 0.0f, 1},
        {"momentum to the negative side", Turned(-30.0f), {}, 0.0f, -1},
        {"the funnel turns negative", Turned(0.0f), {Vector2(12.0f, kZ), Vector2(14.0f, 14.0f)}, 0.0f, -1},
        {"the funnel turns positive", Turned(0.0f), {Vector2(12.0f, kZ), Vector2(14.0f, 6.0f)}, 0.0f, 1},
        {"facing decides", Turned(0.0f), {Vector2(16.0f, kZ)}, -20.0f, -1},
        {"all equal: positive", Turned(0.0f), {}, 0.0f, 1},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        NavMeshFunnelPath funnel(g_navMeshFunnelPathListNodeFactory);
        for (const Vector2& corner : each.funnel)
            funnel.PushBack(NavMeshFunnelPathNode(corner));
        const Vector3 facing = Turned(each.facingDegrees);
        mover->IUnit()->basis.MoveTo(
            Basis(Vector3(kX, 0.0f, kZ), Vector3(kX, 0.0f, kZ) + facing, Vector3(0.0f, 1.0f, 0.0f)));
        Vector3 point;
        ASSERT_TRUE(CollisionAvoidance(*mover).FindUnblockedPath(point, noTriangles, units, Turned(0.0f), each.momentum,
                                                                 funnel, 1.0f, 0.0f));
        EXPECT_EQ(each.side, SideOf(point)) << point.ToString().GetBuffer();
        EXPECT_NEAR(1.0f, Vector3::Distance(point, Vector3(kX, 0.0f, kZ)), 1e-5f);
    }
}

TEST_F(CollisionAvoidanceTest, TheDecisionIsPrintedForTheSelectedUnitOfAClientOnly)
{
    Entity* mover = Mover("Minion_Fenguard");
    Entity* blocker = CreateUnit("Minion_Fenguard", 1, 11.2f, kZ);
    EntityList units;
    units.PushBack(blocker);
    const CollisionAvoidance::TriangleList noTriangles(g_navTriangleListNodeFactory);
    const NavMeshFunnelPath funnel(g_navMeshFunnelPathListNodeFactory);
    FakeWorldClient client;
    g_showCollisionAvoidance = true;
    g_collisionAvoidanceSelectedUnit = mover;
    Strings printed[2];
    for (int32_t hasClient = 0; hasClient < 2; ++hasClient)
    {
        world.SetWorldClient(hasClient != 0 ? &client : nullptr, nullptr);
        OutputCapture capture;
        Vector3 point;
        CollisionAvoidance(*mover).FindUnblockedPath(point, noTriangles, units, Turned(0.0f), Turned(40.0f), funnel,
                                                     1.0f, 0.0f);
        printed[hasClient] = capture.Prints();
    }
    world.SetWorldClient(nullptr, nullptr);
    g_showCollisionAvoidance = false;
    g_collisionAvoidanceSelectedUnit = nullptr;
    EXPECT_TRUE(printed[0].empty());
    ASSERT_EQ(8u, printed[1].size());
    EXPECT_NE(std::string::npos, printed[1][0].find("Tick: 0"));
    EXPECT_NE(std::string::npos, printed[1][3].find("foundPositiveDirection: True"));
    EXPECT_NE(std::string::npos, printed[1][7].find("Result: Chose Positive: Positive closer to momentum direction"));
}

TEST_F(CollisionAvoidanceTest, WithoutProgressTheUnitPausesAndWaitsUntilTheWayClears)
{
    Entity* mover = Mover("Minion_Fenguard");
    Entity* blocker = CreateUnit("Minion_Fenguard", 1, 11.2f, kZ);
    UnitMovePhysicsState& state = mover->IUnit()->movePhysics.State();
    CollisionAvoidance(*mover).UpdateCurrentDestination(100);
    ASSERT_TRUE(state.avoidingCollision);
    EXPECT_FALSE(state.avoidingCollisionPaused);
    EXPECT_EQ(blocker, state.avoidCollisionUnit);
    EXPECT_NE(0, SideOf(state.currentDestination.position)) << "steers round the blocker";

    // Standing where it started for 5 s.
    CollisionAvoidance(*mover).UpdateCurrentDestination(599);
    EXPECT_FALSE(state.avoidingCollisionPaused);
    CollisionAvoidance(*mover).UpdateCurrentDestination(610);
    EXPECT_TRUE(state.avoidingCollisionPaused);
    EXPECT_TRUE(state.currentDestination.position.IsEqual(PositionOf(mover))) << "waits on the spot";

    Release(world, blocker);
    CollisionAvoidance(*mover).UpdateCurrentDestination(625);
    EXPECT_FALSE(state.avoidingCollision);
    EXPECT_TRUE(state.currentDestination.position.IsEqual(state.nextPathDestination.position));
}

TEST_F(CollisionAvoidanceTest, AHeroBlockedAtItsFinalCornerHasArrived)
{
    for (float cornerX : {11.1f, 12.0f})
    {
        SCOPED_TRACE(cornerX);
        Entity* hero = Mover("Hero_Marrowind");
        UnitMovePhysicsState& state = hero->IUnit()->movePhysics.State();
        state.nextPathDestination.position = Vector3(cornerX, 0.0f, kZ);
        state.finalDestination = state.nextPathDestination;
        Entity* blocker = CreateUnit("Hero_Sedgeborn", 1, cornerX, kZ);
        CollisionAvoidance(*hero).UpdateCurrentDestination(10);
        const bool isWithinTwoRadii = cornerX - kX <= 2.0f * 0.6f;
        EXPECT_EQ(isWithinTwoRadii, state.doneLinearState == UnitMoveDoneState::Done);
        EXPECT_EQ(isWithinTwoRadii, state.doneAngularState == UnitMoveDoneState::Done);
        Release(world, blocker);
        Release(world, hero);
    }
}

TEST_F(CollisionAvoidanceTest, AMoveToBlockedGroundFailsAtItsLastCorner)
{
    Entity* mover = CreateUnit("Minion_Fenguard", 0, 16.0f, 24.0f);
    UnitMoveParams params;
    params.moveType = UnitMovePhysicsMoveType::MoveToPosition;
    params.targetPosition = Vector3(24.0f, 0.0f, 24.0f);
    UnitMovePhysics& move = mover->IUnit()->movePhysics;
    move.Start(mover, params);
    for (int32_t tick = 1; tick < 2000 && !move.HasFailed(); ++tick)
    {
        world.SetTick(tick);
        world.Physics().Update();
    }
    EXPECT_TRUE(move.HasFailed());
    EXPECT_LT(PositionOf(mover).x, 22.0f);
    move.Stop(mover);
}

TEST_F(CollisionAvoidanceTest, TwoWorldsOfUnitsWalkingIntoEachOtherStayEqual)
{
    Start(other);
    for (World* each : {&world, &other})
    {
        Entity* units[] = {CreateUnit(*each, "Hero_Marrowind", 0, 6.0f, 10.0f),
                           CreateUnit(*each, "Minion_Fenguard", 1, 14.0f, 10.0f),
                           CreateUnit(*each, "Minion_Fenguard", 1, 10.0f, 10.3f)};
        const Vector3 targets[] = {Vector3(16.0f, 0.0f, 10.0f), Vector3(4.0f, 0.0f, 10.0f), Vector3(10.0f, 0.0f, 3.0f)};
        for (int32_t i = 0; i < 3; ++i)
        {
            UnitMoveParams params;
            params.moveType = UnitMovePhysicsMoveType::MoveToPosition;
            params.targetPosition = targets[i];
            units[i]->IUnit()->movePhysics.Start(CreateStandInMoveOrder(*units[i]->World(), units[i]), params);
        }
    }
    for (int32_t tick = 0; tick < 300; ++tick)
    {
        RunTick(world);
        RunTick(other);
        ASSERT_TRUE(HaveEqualChecksums(world, other, FullParams())) << tick;
    }
    for (World* each : {&world, &other})
    {
        for (EntityList::ConstIterator i = each->Entities().Units().Begin(); i != each->Entities().Units().End(); ++i)
            (*i)->IUnit()->movePhysics.Stop(*i);
    }
}
} // namespace
