/*
 * Puts a hero on a path around a tower, kills the tower and then checks that saving, loading or
 * copying the world keeps that path instead of searching a new one. The fixture's walk leaves a
 * path that a fresh search would no longer give, and the comparison helper holds two worlds side
 * by side by triangle ids, end triangles and funnel corners. The last test leaves the saved worlds
 * aside and feeds edited id lists to a single path, which has to fall back to a search when the
 * ids cannot be followed.
 */
#include "Core/Math/Basis.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavMeshPath.h"
#include "Game/AI/NavMesh/NavMeshPathFinder.h"
#include "Game/AI/NavMesh/NavMeshPathParams.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/Entity/Death/UnitDeath.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldStateVersion.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/NavMeshPathInState.h"
#include "Support/NavMeshPathTriangles.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScopedTempFolder.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Ids = std::vector<int32_t>;

// The shipped map with a hero of team 0 on its way from kStart to kDestination, around the ground
// that team 1's outer top tower at (64, 111) covers, which the straight way crosses.
class RestoredPathTest : public HighmoorHeroesMatch
{
protected:
    static inline const Vector3 kStart{24.0f, 0.0f, 114.0f};
    static inline const Vector3 kDestination{66.0f, 0.0f, 72.0f};
    // TowerAt compares these with ==, so they have to be the tower's exact coordinates; whole
    // numbers of this size are held exactly by a float.
    static constexpr float kTowerX = 64.0f;
    static constexpr float kTowerZ = 111.0f;

    // Finds the tower by its place, so the same call works in either world without knowing an id.
    // It does not ask whether the tower is alive, so a dead one still listed among the units is
    // found too. Null when no tower stands exactly there.
    static Entity* TowerAt(World& target, float x, float z)
    {
        const EntityList& units = target.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            const IUnit* unit = (*i)->IUnit();
            const Vector3& position = unit->basis.Basis().position;
            if (unit->Def()->structure.isTower && position.x == x && position.z == z)
                return *i;
        }
        return nullptr;
    }

    // Pairs compare with == and print readably in a failure. The comparison has no tolerance, so a
    // corner that was recomputed slightly differently counts as a difference.
    static std::vector<std::pair<float, float>> CornersOf(const NavMeshPathFollower& follower)
    {
        std::vector<std::pair<float, float>> corners;
        const NavMeshFunnelPath& funnel = follower.TransitInfo().funnelPath;
        for (NavMeshFunnelPath::ConstIterator i = funnel.Begin(); i != funnel.End(); ++i)
            corners.emplace_back(i->position.x, i->position.y);
        return corners;
    }

    // One covered triangle on the path is enough.
    static bool IsCoveredBy(const NavMeshPath& path, const Entity* tower)
    {
        return CountTrianglesCoveredBy(path, tower, 1) > 0;
    }

    // Every unit of a's path equals the path of the unit of the same id in b: triangles, ends and corners.
    static void ExpectEqualPaths(World& a, World& b)
    {
        // The walk goes over a's units, so b is only asked for ids that a has.
        const EntityList& units = a.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            SCOPED_TRACE((*i)->GetId());
            const Entity* twin = b.Entities().FindEntity((*i)->GetId(), EntityType::Unit);
            // A fatal failure here leaves this helper only; the calling test runs on.
            ASSERT_NE(twin, nullptr);
            const NavMeshPathFollower& follower = (*i)->IUnit()->movePhysics.PathFollower();
            const NavMeshPathFollower& twinFollower = twin->IUnit()->movePhysics.PathFollower();
            const NavMeshPath& path = follower.TrianglePath();
            const NavMeshPath& twinPath = twinFollower.TrianglePath();
            EXPECT_EQ(TriangleIdsOf(path), TriangleIdsOf(twinPath));
            // Triangles are compared by id because each world is asked for its own objects, whose
            // addresses say nothing about equality. A missing triangle becomes -1, so two paths
            // that both lack one agree.
            const auto idOf = [](const NavTriangle* t) { return t != nullptr ? t->id : -1; };
            EXPECT_EQ(idOf(path.SourceTriangle()), idOf(twinPath.SourceTriangle()));
            EXPECT_EQ(idOf(path.DestinationTriangle()), idOf(twinPath.DestinationTriangle()));
            EXPECT_EQ(CornersOf(follower), CornersOf(twinFollower));
        }
    }

    // The hero sets out for kDestination, avoiding towers, and walks until it is past the tower's
    // side; then the tower dies.
    void WalkAroundTheTowerUntilItDies(Entity* tower)
    {
        // The teleport comes before the order, so that the hero sets out from kStart and not from
        // where the match placed it.
        RunAsSimulation(world, [&] { hero->IUnit()->basis.TeleportTo(Basis(Matrix33(), kStart)); });
        OrderParams move;
        move.SetupMoveToPosition(OrderSourceType::Command, *hero, kDestination, OrderParams::kAttackMoveNone,
                                 Vector3());
        // This has to reach the path's own parameters, which the first test checks; without it the
        // route need not bend around the tower.
        move.avoidTowers = true;
        RunAsSimulation(world, [&] { GetUnitCommandOrders().AddOrder(*hero, move); });
        for (int32_t tick = 0; tick < kTicksBeforeTheTowerDies; ++tick)
            RunWorldTick(world);
        RunAsSimulation(world, [&] { tower->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints); });
        // One tick runs with the tower dead, so callers see the path as it stands after the death.
        RunWorldTick(world);
    }

    // Long enough to get past the tower's side, yet short enough that the hero is still walking:
    // the first test needs a path that is not finished.
    static constexpr int32_t kTicksBeforeTheTowerDies = 100;
    static constexpr int32_t kTicksAfterTheLoad = 300;
};
} // namespace

// The host's path still bends around ground that is free by now. A load that searched again would
// take another way, as the next test shows, so equal ids right after the load mean the stored
// triangles were taken over.
TEST_F(RestoredPathTest, ALoadedSaveFollowsTheHostsPathsAfterTheTowerTheyAvoidDied)
{
    Entity* tower = TowerAt(world, kTowerX, kTowerZ);
    ASSERT_NE(tower, nullptr);
    WalkAroundTheTowerUntilItDies(tower);
    const NavMeshPath& path = hero->IUnit()->movePhysics.PathFollower().TrianglePath();
    // These checks secure the setup: with no path, or one that already crosses the tower's ground,
    // the comparisons below would prove nothing.
    ASSERT_TRUE(path.HasPath());
    ASSERT_TRUE(path.Params().avoidTowers);
    EXPECT_FALSE(IsCoveredBy(path, tower));
    ASSERT_TRUE(tower->IUnit()->death.IsDead());

    ScopedTempFolder folder;
    const std::string save = folder.Path() + "/nav.save";
    {
        OutputCapture capture;
        ASSERT_TRUE(world.WriteSavedGame(save.c_str()));
        ASSERT_TRUE(other.LoadSavedGame(save.c_str()));
        EXPECT_TRUE(capture.Errors().empty()) << testing::PrintToString(capture.Errors());
    }
    // Compared once before any tick, for the load itself, and once after 300 ticks, for how both
    // worlds go on from it.
    ExpectEqualPaths(world, other);
    for (int32_t tick = 0; tick < kTicksAfterTheLoad; ++tick)
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    ExpectEqualPaths(world, other);
}

TEST_F(RestoredPathTest, AStateOfTheFirstFormHasNoTrianglesAndItsPathsAreSearchedAgain)
{
    Entity* tower = TowerAt(world, kTowerX, kTowerZ);
    ASSERT_NE(tower, nullptr);
    WalkAroundTheTowerUntilItDies(tower);
    // A copy of the ids, kept to compare with the path that the other world finds for itself.
    const Ids hosts = TriangleIdsOf(hero->IUnit()->movePhysics.PathFollower().TrianglePath());
    {
        // The first form carries no add-ons: the units read from it wear none, so the worlds agree
        // beside the entities' contents only.
        OutputCapture capture;
        ASSERT_TRUE(other.LoadWorld("Highmoor_Open"));
    }
    other.GetPlayerSlots() = world.GetPlayerSlots();
    WorldChecksumParams beyondContents = WorldChecksumParams::Whole();
    beyondContents.includeEntityContents = false;
    // The same version is named for writing and for reading, since the reader must expect the
    // layout that was written.
    ASSERT_TRUE(ReadWorldState(other, RoundTrip::Form::Binary,
                               WriteWorldState(world, RoundTrip::Form::Binary, WorldStateVersion::kInitial), world,
                               WorldStateVersion::kInitial, beyondContents));
    const Entity* twin = other.Entities().FindEntity(hero->GetId(), EntityType::Unit);
    ASSERT_NE(twin, nullptr);
    const NavMeshPath& searched = twin->IUnit()->movePhysics.PathFollower().TrianglePath();
    ASSERT_TRUE(searched.HasPath());
    // With the tower dead, the search takes the lane the host's path went around.
    EXPECT_NE(TriangleIdsOf(searched), hosts);
    // The tower is looked up in other, the world that the searched path belongs to.
    EXPECT_TRUE(IsCoveredBy(searched, TowerAt(other, kTowerX, kTowerZ)));

    // The current form carries the triangles through the same copy.
    other.TeardownState();
    // The state that twin and searched point into ends here, so neither is used below.
    other.Teardown();
    ASSERT_TRUE(CopyWorldState(world, other, "Highmoor_Open"));
    ExpectEqualPaths(world, other);
}

// The world does not change between the search and the restores, so a new search finds the same
// ids again. Equal ids therefore cannot tell a restored path from a searched one; the number of
// errors does.
TEST_F(RestoredPathTest, IdsThatDoNotLeadFromTheSourceAreReportedAndThePathIsSearchedAgain)
{
    NavMeshPathParams params;
    params.sourcePosition = Vector2(kStart.x, kStart.z);
    params.destinationPosition = Vector2(kDestination.x, kDestination.z);
    NavMeshPath found;
    NavMeshPathInState written(world, found);
    ASSERT_EQ(NavMeshPathResult::Found, world.GetPathFinder().FindPath(found, params));
    const Ids ids = TriangleIdsOf(found);
    ASSERT_GT(ids.size(), 3u);
    const NavTriangle* first = found.SourceTriangle();
    // A triangle's id is its index in the mesh's list, so valid ids run from 0 to count - 1 and
    // count itself is the first one beyond.
    const NavTriangle* farthest = world.GetNavMesh().Triangles()[ids.back()];
    // The case of triangles that are no neighbours rests on this: the path's last triangle must
    // not touch its first.
    ASSERT_EQ(first->IndexOfAdjTriangle(farthest), -1);
    // The path's text up to its ids.
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, written);
    const std::string head = text.substr(0, text.find("triangleCount"));
    // Without the label, find gives npos and substr returns the whole text, so equal sizes mean
    // there was nothing to cut at.
    ASSERT_NE(head.size(), text.size());

    const int32_t count = world.GetNavMesh().Triangles().Count();
    // The bad ids in second place follow a valid first id, so that only the second can be the
    // cause. An empty list is no error and simply leads to a search.
    const struct
    {
        const char* name;
        Ids ids;
        bool isReported;
    } cases[] = {
        {"the path's own", ids, false},
        {"an id beyond the mesh", {ids[0], count}, true},
        {"a negative id", {ids[0], -1}, true},
        {"a start other than the source's triangle", {ids[1], ids[2]}, true},
        {"triangles that are no neighbours", {ids[0], ids.back()}, true},
        {"none", {}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The count is taken from the list itself, so it agrees with the ids that follow and only
        // their values are wrong.
        std::string data = head + "triangleCount " + std::to_string(c.ids.size()) + "\r\n";
        for (int32_t id : c.ids)
            data += "id " + std::to_string(id) + "\r\n";
        NavMeshPath restored;
        NavMeshPathInState read(world, restored);
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, data, read);
        // Reading the text does not judge the ids, so even the bad lists read without a report;
        // they are checked in Restore, which is given the world.
        ASSERT_TRUE(result.IsClean()) << testing::PrintToString(result.errors)
                                      << testing::PrintToString(result.asserts);
        OutputCapture capture;
        restored.Restore(&world);
        // A bad list gives one error as a whole, not one for each id.
        EXPECT_EQ(capture.Errors().size(), c.isReported ? 1u : 0u) << testing::PrintToString(capture.Errors());
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
        EXPECT_EQ(TriangleIdsOf(restored), ids);
        EXPECT_EQ(restored.SourceTriangle(), found.SourceTriangle());
        EXPECT_EQ(restored.DestinationTriangle(), found.DestinationTriangle());
    }
}
