/*
 * Tests which nav mesh triangles are listed as covered by a tower, and how that listing affects
 * path finding and a walking hero. Coverage is first recomputed from geometry and compared with
 * the lists stored on the triangles; the later tests then rely on those lists to judge paths. Path
 * tests place a hero with a teleport before searching, because the search is given the unit and a
 * destination but no separate start. The last test issues the same move order in two worlds and
 * requires their checksums to stay equal.
 */
#include "Game/AI/NavMesh/NavMeshTowerRange.h"

#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavMeshPath.h"
#include "Game/AI/NavMesh/NavMeshPathFinder.h"
#include "Game/AI/NavMesh/NavMeshPathParams.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/HeroPlayers.h"
#include "Support/NavMeshPathTriangles.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
// The shipped map with a hero on each team. Team 1's outer top tower stands at (64, 111); the
// straight way from kApproach to kBeyond, both out of every tower's reach, passes the ground it covers.
class NavMeshTowerRangeTest : public HighmoorHeroesMatch
{
protected:
    // TowerAt compares these with ==, so they must equal the tower's position exactly; both values
    // are exact in a float.
    static constexpr float kTowerX = 64.0f;
    static constexpr float kTowerZ = 111.0f;
    // The y of these vectors holds world z. The two points lie about 40.1 and 39.1 from the tower,
    // while the straight line between them passes within about 26.2 of it, nearest at (45.5,
    // 92.5).
    static inline const Vector2 kApproach{24.0f, 114.0f};
    static inline const Vector2 kBeyond{66.0f, 72.0f};

    static std::vector<Entity*> TeamTowers(World& target)
    {
        std::vector<Entity*> towers;
        const EntityList& units = target.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            const IUnit* unit = (*i)->IUnit();
            // Towers with team index -1 are left out because the helpers use the index to pick a
            // list in coveringTowers.
            if (unit->Def()->structure.isTower && unit->ownership.TeamIndex() != -1)
                towers.push_back(*i);
        }
        return towers;
    }

    // Height is ignored, and nullptr comes back when no team tower stands exactly there.
    static Entity* TowerAt(World& target, float x, float z)
    {
        for (Entity* tower : TeamTowers(target))
        {
            const Vector3& position = tower->IUnit()->basis.Basis().position;
            if (position.x == x && position.z == z)
                return tower;
        }
        return nullptr;
    }

    // How far from its centre the tower's coverage must reach: the range of its attack at the
    // ability's level, the coverage margin and the tower's world-action radius.
    static float Reach(const Entity& tower)
    {
        // Needs a tower that has an attack ability, since the pointers are followed without a
        // check.
        const IUnit& unit = *tower.IUnit();
        const IAbility& attack = *unit.abilities.AttackAbility()->IAbility();
        return attack.ActiveRange(attack.Level()) + NavMesh::kTowerCoverageMargin +
               unit.movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction);
    }

    // A triangle counts as soon as its nearest point is in reach, even if most of it lies outside.
    // Squares are compared, so no root is needed, and the edge is included: with a reach of 10, a
    // nearest point 6 and 8 away gives 100 <= 100.
    static bool IsWithin(const NavTriangle& t, const Entity& tower, float reach)
    {
        const Vector3& position = tower.IUnit()->basis.Basis().position;
        float squared = 0.0f;
        bool isInside = false;
        t.GetTriangle2().ClosestPoint(Vector2(position.x, position.z), squared, isInside);
        return isInside || squared <= reach * reach;
    }

    // Looks only in the list of the tower's own team; the first test checks the other team's list
    // separately.
    static bool Covers(const NavTriangle& t, const Entity* tower)
    {
        return ListsEntity(t.coveringTowers[tower->IUnit()->ownership.TeamIndex()], tower);
    }

    static int32_t CountCoveredBy(const NavMeshPath& path, const Entity* tower)
    {
        return CountTrianglesCoveredBy(path, tower, tower->IUnit()->ownership.TeamIndex());
    }
};
} // namespace

TEST_F(NavMeshTowerRangeTest, EveryTeamTowerCoversTheTrianglesWithinItsAttackRangeAndNoneBeyond)
{
    const NavMesh& mesh = world.GetNavMesh();
    const std::vector<Entity*> towers = TeamTowers(world);
    ASSERT_FALSE(towers.empty());
    bool hasTeam[2] = {false, false};
    for (const Entity* tower : towers)
    {
        SCOPED_TRACE(tower->GetId());
        const int32_t team = tower->IUnit()->ownership.TeamIndex();
        // Guards the indexing below: both hasTeam[team] and coveringTowers[1 - team] need 0 or 1.
        ASSERT_TRUE(team == 0 || team == 1);
        hasTeam[team] = true;
        const IAbility& attack = *tower->IUnit()->abilities.AttackAbility()->IAbility();
        ASSERT_GT(attack.ActiveRange(attack.Level()), 0.0f) << "the shipped tower attacks from afar";
        const float reach = Reach(*tower);
        int32_t covered = 0;
        for (const NavTriangle* t : mesh.Triangles())
        {
            // Equality checks both directions at once: a triangle in reach that is not listed
            // fails, and so does a listed one out of reach.
            ASSERT_EQ(IsWithin(*t, *tower, reach), Covers(*t, tower)) << "triangle " << t->id;
            ASSERT_FALSE(ListsEntity(t->coveringTowers[1 - team], tower)) << "triangle " << t->id;
            covered += Covers(*t, tower) ? 1 : 0;
        }
        // Without this, a tower covering nothing would pass whenever the geometry agreed that
        // nothing is in reach.
        EXPECT_GT(covered, 0);
    }
    EXPECT_TRUE(hasTeam[0] && hasTeam[1]);
}

TEST_F(NavMeshTowerRangeTest, APathThatAvoidsTowersGoesAroundAnEnemyTowersCoverage)
{
    const Entity* tower = TowerAt(world, kTowerX, kTowerZ);
    ASSERT_NE(tower, nullptr);
    ASSERT_EQ(tower->IUnit()->ownership.TeamIndex(), 1);
    NavMeshPathFinder& finder = world.GetPathFinder();
    RunAsSimulation(
        world, [&] { hero->IUnit()->basis.TeleportTo(Basis(Matrix33(), Vector3(kApproach.x, 0.0f, kApproach.y))); });
    const Vector3 destination(kBeyond.x, 0.0f, kBeyond.y);
    // Created before both searches so that asserts raised during them are captured.
    OutputCapture capture;
    NavMeshPath plain;
    ASSERT_EQ(NavMeshPathResult::Found, finder.FindPath(plain, NavMeshPathParams(hero, destination, false)));
    NavMeshPath avoiding;
    ASSERT_EQ(NavMeshPathResult::Found, finder.FindPath(avoiding, NavMeshPathParams(hero, destination, true)));
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    // Shows that the tower matters on this route; otherwise the zero for the avoiding path would
    // prove nothing.
    EXPECT_GT(CountCoveredBy(plain, tower), 0) << "the lane leads through the tower's reach";
    EXPECT_EQ(CountCoveredBy(avoiding, tower), 0);
    // Together with the next check, this rules out a path that avoids the tower merely by stopping
    // short or ending elsewhere.
    EXPECT_EQ(plain.DestinationTriangle(), avoiding.DestinationTriangle());
    EXPECT_EQ(LastTriangleOf(avoiding), avoiding.DestinationTriangle()) << "the way around arrives";

    // Its own tower is no cause for team 1's hero to go around.
    RunAsSimulation(world, [&] {
        enemyHero->IUnit()->basis.TeleportTo(Basis(Matrix33(), Vector3(kApproach.x, 0.0f, kApproach.y)));
    });
    ASSERT_EQ(NavMeshPathResult::Found, finder.FindPath(plain, NavMeshPathParams(enemyHero, destination, false)));
    ASSERT_EQ(NavMeshPathResult::Found, finder.FindPath(avoiding, NavMeshPathParams(enemyHero, destination, true)));
    // The avoid flag is set here too, yet covered triangles remain on the path, and the ids match
    // those found without the flag.
    EXPECT_GT(CountCoveredBy(avoiding, tower), 0);
    EXPECT_EQ(TriangleIdsOf(plain), TriangleIdsOf(avoiding));
}

TEST_F(NavMeshTowerRangeTest, TwoWorldsOfAHeroWalkingAroundAnEnemyTowerKeepEqualChecksums)
{
    StartMatch(other);
    AddHeroPlayer(other, 3, 0);
    AddHeroPlayer(other, 4, 1);
    // Equal checksums before the walk mean that a later difference must arise during the run.
    ASSERT_TRUE(HaveEqualChecksums(world, other));
    const auto walk = [&](World& target) {
        // Each world holds its own entities, so the hero is looked up by id instead of using the
        // fixture's pointer, which belongs to one world.
        Entity* walker = target.Entities().FindEntity(hero->GetId(), EntityType::Unit);
        // A failed ASSERT here leaves only the lambda, not the whole test.
        ASSERT_NE(walker, nullptr);
        RunAsSimulation(target, [&] {
            walker->IUnit()->basis.TeleportTo(Basis(Matrix33(), Vector3(kApproach.x, 0.0f, kApproach.y)));
        });
        OrderParams move;
        move.SetupMoveToPosition(OrderSourceType::Command, *walker, Vector3(kBeyond.x, 0.0f, kBeyond.y),
                                 OrderParams::kAttackMoveNone, Vector3());
        move.avoidTowers = true;
        RunAsSimulation(target, [&] { GetUnitCommandOrders().AddOrder(*walker, move); });
    };
    const auto walksOn = [] { return false; };
    ASSERT_TRUE(RunTwinWorlds(world, other, walk, walksOn, 300));
    const NavMeshPath& path = hero->IUnit()->movePhysics.PathFollower().TrianglePath();
    // The hero must still have a path after the run, or there would be no triangles to inspect
    // below.
    ASSERT_TRUE(path.HasPath());
    EXPECT_EQ(CountCoveredBy(path, TowerAt(world, kTowerX, kTowerZ)), 0);
    const Vector3& position = hero->IUnit()->basis.Basis().position;
    // Guards against a hero that holds a path but stands still. Ending at (28, 110) would be about
    // 5.7 from the start and pass; (27, 111), about 4.2 away, would not.
    EXPECT_GT((Vector2(position.x, position.z) - kApproach).Length(), 5.0f) << "the hero is on its way";
}
