/*
 * Checks how overlapping units are pushed apart: who gives way, how far a unit moves per update,
 * and when event physics or blocked ground changes the result. Most tests place units, set their
 * orders or event physics in a fake and run one collision update over a chosen list, then compare
 * positions. The collision code reaches the fake through a global pointer, which the fixture swaps
 * in and puts back. Heroes are moved in the fast update and minions in the slow one, so a test
 * must pick the rate that fits the unit it expects to move. Two tests run a second world beside
 * the first to show that equal input gives equal results.
 */
#include "Game/World/UnitCollision.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitCollisionQueries.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/World.h"
#include "Support/OutputCapture.h"
#include "Support/TarnUnitWorld.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Orders and event physics as a test sets them per unit; every call to a handler is noted.
class FakeUnitCollisionQueries : public UnitCollisionQueries
{
public:
    bool IsEventPhysicsActive(const Entity& unit) const override { return Find(unit).isEventPhysicsActive; }
    int32_t EventPhysicsCollisionMode(const Entity& unit) const override { return Find(unit).collisionMode; }
    int32_t EventPhysicsCollisionBehavior(const Entity& unit) const override { return Find(unit).collisionBehavior; }
    void HandleEventPhysicsContact(Entity& unit, Entity& other) const override
    {
        // The unit whose event physics handles the contact comes first, the unit it met second.
        // Tests compare these strings and their order exactly.
        calls.push_back("contact " + std::to_string(unit.GetId()) + " " + std::to_string(other.GetId()));
    }
    void HandleSkillShotCollisions(Entity& unit) const override
    {
        calls.push_back("skill shots " + std::to_string(unit.GetId()));
    }
    bool HasCurrentOrder(const Entity& unit) const override { return Find(unit).hasOrder; }
    bool IsCurrentOrderBusy(const Entity& unit) const override { return Find(unit).isBusy; }
    const Entity* CurrentFollowTarget(const Entity& unit) const override { return Find(unit).followTarget; }

    struct State
    {
        // The defaults describe an idle unit: no event physics, no order, no one to follow.
        bool isEventPhysicsActive = false;
        int32_t collisionMode = -1;
        int32_t collisionBehavior = -1;
        bool hasOrder = false;
        bool isBusy = false;
        const Entity* followTarget = nullptr;
    };
    // Creates the entry on first use, so a test sets just the fields that differ from the
    // defaults.
    State& Of(const Entity* unit) { return states[unit]; }

    // Mutable because the handlers that append to it are const in the interface.
    mutable Strings calls;

private:
    const State& Find(const Entity& unit) const
    {
        // Looks up without inserting, since the queries are const. A unit that no test has
        // configured gets the defaults in none.
        const auto found = states.find(&unit);
        return found != states.end() ? found->second : none;
    }

    // Keyed by address, and entries stay when a unit is released, so a test that releases units
    // and creates others should set their state anew.
    std::map<const Entity*, State> states;
    State none;
};

// A match on a flat map of 32 x 32 tiles with a skirt 2 wide and one blocker square of side 4
// about (24, 24); units are placed on its open ground.
class UnitCollisionTest : public TarnUnitWorld
{
protected:
    // Member initializers run before this body, so previousQueries already holds the old pointer
    // when it is replaced.
    UnitCollisionTest() { g_unitCollisionQueries = &queries; }
    // Puts the old pointer back before queries is destroyed, so the global never points to a dead
    // fake.
    ~UnitCollisionTest() override { g_unitCollisionQueries = previousQueries; }

    // A unit that takes part in collisions from now on, as the physics' refresh would have it,
    // unless left to the tick's refresh.
    static Entity* CreateUnit(World& target, const char* name, int32_t teamIndex, float x, float z, bool refresh = true)
    {
        // The qualified name is needed: a plain CreateUnit with these arguments would pick this
        // same function and recurse without end.
        Entity* unit = TarnUnitWorld::CreateUnit(target, name, teamIndex, x, z);
        if (!refresh)
            unit->IUnit()->movePhysics.State().canUnitCollide = false;
        return unit;
    }
    Entity* CreateUnit(const char* name, int32_t teamIndex, float x, float z)
    {
        return CreateUnit(world, name, teamIndex, x, z);
    }

    // Returns the definition itself, reached through the proxy unit, so a test can change its
    // traits.
    static IUnitDef& Def(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return *id.GetProxyUnit()->IUnit()->Def();
    }

    static float Radius(const Entity* unit)
    {
        return unit->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::Collision);
    }

    // One collision update of the given rate over units in world.
    void Update(World& target, std::initializer_list<Entity*> units, bool isFast)
    {
        // The list names the units whose collisions are tested. Units left out can still be met,
        // and even pushed, as the second of two idle allies is. The step is 0.01 s for the fast
        // rate and 0.05 s for the slow one.
        EntityList list;
        for (Entity* unit : units)
            list.PushBack(unit);
        UnitCollision collision(&target);
        collision.UpdateCollisions(list, skillShots, isFast ? 0.01f : 0.05f, isFast);
    }
    void Update(std::initializer_list<Entity*> units, bool isFast) { Update(world, units, isFast); }

    FakeUnitCollisionQueries queries;
    // Must keep its initializer: it saves the global before the constructor's body overwrites it.
    const UnitCollisionQueries* previousQueries = g_unitCollisionQueries;
    EntityList skillShots;
};
} // namespace

TEST_F(UnitCollisionTest, AHeroPushesAMinionOfItsOwnSideOnlyInTheSlowUpdate)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 10.0f, 10.0f);
    Entity* minion = CreateUnit("Minion_Fenguard", 0, 10.5f, 10.0f);
    // The minion is told it is busy: without the hero rule it would then not give way to a hero.
    queries.Of(minion).hasOrder = true;
    queries.Of(minion).isBusy = true;
    // The last argument turns the hero rule on. With it the busy minion yields to the hero,
    // without it the minion does not, and the hero does not yield to the minion even with it.
    EXPECT_TRUE(UnitCollision::Yield(*minion, *hero, true));
    EXPECT_FALSE(UnitCollision::Yield(*minion, *hero, false));
    EXPECT_FALSE(UnitCollision::Yield(*hero, *minion, true));

    Update({hero}, true);
    EXPECT_EQ(PositionOf(hero).x, 10.0f) << "the hero is not pushed";
    EXPECT_EQ(PositionOf(minion).x, 10.5f) << "a minion moves only in the slow update";
    Update({minion}, false);
    // The centres are 0.5 apart, so the circles overlap by the sum of their radii less 0.5. The
    // margin is added on top.
    const float overlap = Radius(hero) + Radius(minion) - 0.5f + UnitCollision::kOverlapMargin;
    // Three times the overlap per second over one slow step of 0.05 s, which is 15 percent of it.
    EXPECT_NEAR(PositionOf(minion).x, 10.5f + overlap * 0.05f * 3.0f, 1.0e-5f);
    // Both centres have the same z, so the push runs along x alone.
    EXPECT_EQ(PositionOf(minion).z, 10.0f);
    EXPECT_EQ(PositionOf(hero).x, 10.0f);
}

TEST_F(UnitCollisionTest, OfTwoIdleAlliesTheOneThatMovedLastIsPushed)
{
    // Run twice so that the unit that moved last is once the one under test and once the one it
    // meets.
    for (bool laterIsFirst : {false, true})
    {
        SCOPED_TRACE(laterIsFirst);
        world.SetTick(100);
        Entity* first = CreateUnit("Minion_Fenguard", 1, 12.0f, 12.0f);
        Entity* second = CreateUnit("Minion_Fenguard", 1, 12.6f, 12.0f);
        // Both hold orders that follow no one, at equal push priority: neither gives way.
        queries.Of(first).hasOrder = true;
        queries.Of(second).hasOrder = true;
        EXPECT_FALSE(UnitCollision::Yield(*first, *second, true));
        EXPECT_FALSE(UnitCollision::Yield(*second, *first, true));
        world.SetTick(101);
        Entity* later = laterIsFirst ? first : second;
        // The tiny step at tick 101 makes this unit the later mover. It goes along z, so a change
        // in x can come from nothing but the push.
        later->IUnit()->basis.MoveToPosition(PositionOf(later) + Vector3(0.0f, 0.0f, 0.01f));
        const Vector3 laterBefore = PositionOf(later);
        Entity* earlier = laterIsFirst ? second : first;
        const Vector3 earlierBefore = PositionOf(earlier);
        // The first tests the second: the second is pushed as rule 3 or the first as rule 4.
        Update({first}, false);
        EXPECT_NE(PositionOf(later).x, laterBefore.x);
        EXPECT_EQ(PositionOf(earlier).x, earlierBefore.x);
        OutputCapture capture;
        World::RandModifiableScope simulating(world);
        // The next pass places its pair on the same spots, so this one has to be gone by then.
        world.Entities().ReleaseEntity(first);
        world.Entities().ReleaseEntity(second);
    }
}

TEST_F(UnitCollisionTest, UnitsOnOneSpotPartAlikeInTwoWorlds)
{
    Start(other);
    Entity* pairs[2][2];
    World* worlds[2] = {&world, &other};
    for (int32_t i = 0; i < 2; ++i)
    {
        // With equal positions there is no direction from one centre to the other to push along.
        pairs[i][0] = CreateUnit(*worlds[i], "Minion_Fenguard", 0, 15.0f, 15.0f);
        pairs[i][1] = CreateUnit(*worlds[i], "Minion_Fenguard", 0, 15.0f, 15.0f);
        Update(*worlds[i], {pairs[i][0]}, false);
    }
    // The distance is zero, so the overlap is both radii in full plus the margin.
    const float overlap = 2.0f * Radius(pairs[0][0]) + UnitCollision::kOverlapMargin;
    // The second, idle, gives way to the first along a direction drawn from the physics' stream.
    const Vector3 moved = PositionOf(pairs[0][1]);
    EXPECT_TRUE(PositionOf(pairs[0][0]).IsEqual(Vector3(15.0f, 0.0f, 15.0f)));
    EXPECT_NEAR((moved - Vector3(15.0f, 0.0f, 15.0f)).Length(), overlap * 0.05f * 3.0f, 1.0e-5f);
    // The drawn direction lies in the ground plane.
    EXPECT_EQ(moved.y, 0.0f);
    EXPECT_TRUE(PositionOf(pairs[1][1]).IsEqual(moved));
    int32_t checksums[2] = {0, 0};
    world.Physics().GetChecksum(checksums[0]);
    other.Physics().GetChecksum(checksums[1]);
    EXPECT_EQ(checksums[0], checksums[1]);
    RandomStream unused;
    // A stream that has drawn nothing, for comparison. The check below tells a draw from no draw
    // as long as the world's physics stream starts from this same seed.
    unused.SetSeed(4711);
    int32_t unusedChecksum = 0;
    unused.GetChecksum(unusedChecksum);
    int32_t drawn = 0;
    world.Physics().GetRandomStream().GetChecksum(drawn);
    EXPECT_NE(drawn, unusedChecksum) << "the direction was drawn from the physics' stream";
}

TEST_F(UnitCollisionTest, ATerrainLikeUnitBlocksOnlyItsEnemies)
{
    Def("Minion_Reedslinger").traits.Set(UnitTrait::Terrain, true);
    Entity* post = CreateUnit("Minion_Reedslinger", 0, 20.0f, 10.0f);
    // Rooted as well, so the post stays put while the enemy is moved.
    post->IUnit()->traits.AddDynamicTrait(UnitTrait::Rooted);
    // Each overlaps the post, and they only touch each other.
    Entity* own = CreateUnit("Minion_Fenguard", 0, 20.0f, 9.5f);
    Entity* enemy = CreateUnit("Minion_Fenguard", 1, 20.0f, 10.5f);
    EXPECT_FALSE(UnitCollision::CanCollide(*own, *post));
    EXPECT_TRUE(UnitCollision::CanCollide(*enemy, *post));
    // The post is not in the list, yet the enemy is tested against it.
    Update({own, enemy}, false);
    EXPECT_TRUE(PositionOf(own).IsEqual(Vector3(20.0f, 0.0f, 9.5f)));
    // Enemy and post share their x, so the push goes along z, away from the post.
    EXPECT_EQ(PositionOf(enemy).x, 20.0f);
    EXPECT_GT(PositionOf(enemy).z, 10.5f) << "pushed away from the post";
    EXPECT_TRUE(PositionOf(post).IsEqual(Vector3(20.0f, 0.0f, 10.0f)));
}

TEST_F(UnitCollisionTest, AnOverlapIsWorkedOffAtThreeTimesItsSizePerSecondAtTheUnitsRate)
{
    struct Case
    {
        // The unit that is updated and moves; the blocker is the rooted one that stays.
        const char* pusher;
        const char* blocker;
        bool isFast;
        // Expected shift along x: an overlap of 1.0 times 3 per second gives 0.03 over 0.01 s and
        // 0.15 over 0.05 s. It is zero where the rate is not the unit's own.
        float moved;
    };
    const Case cases[] = {
        {"Hero_Marrowind", "Hero_Sedgeborn", true, 0.03f},
        {"Hero_Marrowind", "Hero_Sedgeborn", false, 0.0f},
        {"Minion_Fenguard", "Hero_Sedgeborn", false, 0.15f},
        {"Minion_Fenguard", "Hero_Sedgeborn", true, 0.0f},
    };
    float z = 6.0f;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(std::string(each.pusher) + (each.isFast ? " fast" : " slow"));
        // Each pair gets its own row, 4 apart, so it does not touch the pairs before it.
        z += 4.0f;
        Entity* blocker = CreateUnit(each.blocker, 1, 8.0f, z);
        blocker->IUnit()->traits.AddDynamicTrait(UnitTrait::Rooted);
        Entity* pusher = CreateUnit(each.pusher, 0, 4.0f, z);
        // An overlap of 1.0: the shapes reach 0.99 into each other.
        const float x = 8.0f + Radius(blocker) + Radius(pusher) - 0.99f;
        // The unit is created at a distance and moved afterwards, because its place depends on its
        // own radius.
        pusher->IUnit()->basis.MoveToPosition(Vector3(x, 0.0f, z));
        Update({pusher}, each.isFast);
        EXPECT_NEAR(PositionOf(pusher).x - x, each.moved, 1.0e-5f);
        EXPECT_EQ(PositionOf(blocker).x, 8.0f);
    }
}

TEST_F(UnitCollisionTest, AUnitOnBlockedGroundIsPushedOutUnlessItsEventPhysicsRuns)
{
    // Inside the blocker square's left half, which spans 22 to 26.
    Entity* stuck = CreateUnit("Minion_Fenguard", 0, 22.5f, 24.0f);
    Entity* flying = CreateUnit("Minion_Fenguard", 0, 22.5f, 25.5f);
    queries.Of(flying).isEventPhysicsActive = true;
    Update({stuck, flying}, false);
    // The left edge at 22 is the nearest, 0.5 away, so the way out is towards smaller x.
    EXPECT_LT(PositionOf(stuck).x, 22.5f);
    EXPECT_TRUE(PositionOf(flying).IsEqual(Vector3(22.5f, 0.0f, 25.5f)));
}

TEST_F(UnitCollisionTest, EventPhysicsThatHandlesContactsTakesThePushAndSkillShotsAreSettledOnce)
{
    Entity* knocked = CreateUnit("Minion_Fenguard", 0, 12.0f, 20.0f);
    Entity* standing = CreateUnit("Minion_Fenguard", 0, 12.5f, 20.0f);
    queries.Of(knocked).isEventPhysicsActive = true;
    queries.Of(knocked).collisionBehavior = UnitCollisionQueries::kHandlesContactsBehavior;
    skillShots.PushBack(standing);
    skillShots.PushBack(knocked);
    // Just the standing unit is updated, yet the contact goes to the knocked one, whose event
    // physics handles it in place of a push.
    Update({standing}, false);
    // The outer parentheses keep the commas within the braces from splitting the macro's
    // arguments. The contact comes first, then the skill shots in the order of their list.
    EXPECT_EQ(queries.calls,
              (Strings{"contact " + std::to_string(knocked->GetId()) + " " + std::to_string(standing->GetId()),
                       "skill shots " + std::to_string(standing->GetId()),
                       "skill shots " + std::to_string(knocked->GetId())}));
    EXPECT_EQ(PositionOf(standing).x, 12.5f);
    // The update empties the caller's list, so the same skill shots are not settled again by a
    // later one.
    EXPECT_EQ(skillShots.Count(), 0);

    // Limited to skill shots, it meets no unit at all.
    queries.Of(knocked).collisionMode = UnitCollisionQueries::kSkillShotsOnlyMode;
    // Asked both ways round, because the limit has to hold whichever unit is the one under test.
    EXPECT_FALSE(UnitCollision::CanCollide(*knocked, *standing));
    EXPECT_FALSE(UnitCollision::CanCollide(*standing, *knocked));
}

TEST_F(UnitCollisionTest, TheWorldsTicksPushUnitsAlikeInTwoWorlds)
{
    Start(other);
    WorldChecksumParams params;
    // With systems, entity contents and grids included, a difference between the worlds shows up
    // beyond mere positions.
    params.includeSystems = true;
    params.includeEntityContents = true;
    params.includeGrids = true;
    Entity* heroes[2];
    Entity* minions[2];
    World* worlds[2] = {&world, &other};
    for (int32_t i = 0; i < 2; ++i)
    {
        // The tick refreshes whether they collide.
        heroes[i] = CreateUnit(*worlds[i], "Hero_Marrowind", 0, 10.0f, 16.0f, false);
        // Created with collisions off, so the push seen below can come about only if the tick
        // switches them on.
        minions[i] = CreateUnit(*worlds[i], "Minion_Fenguard", 0, 10.5f, 16.0f, false);
    }
    for (int32_t tick = 0; tick < 10; ++tick)
    {
        // The assertion stops at the first tick that fails, before later ticks can blur the cause.
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick, params));
    }
    EXPECT_TRUE(PositionOf(heroes[0]).IsEqual(Vector3(10.0f, 0.0f, 16.0f)));
    EXPECT_GT(PositionOf(minions[0]).x, 10.5f);
    EXPECT_TRUE(PositionOf(minions[1]).IsEqual(PositionOf(minions[0])));
}
