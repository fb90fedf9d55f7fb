/*
 * Exercises the grid that files units under the cells their circles cover, along with the distance
 * helpers of WorldPhysics. The fixture enters a placed unit into two grids at once: an AI grid
 * with 7 metre cells and the WorldAction circle, and a physics grid with 1 metre cells and the
 * Collision circle. Queries turn a circle into a range of cells, clip it to the grid and list each
 * unit found there once. The grid also keeps a running checksum, which the tests compare with a
 * sum over the cells. The caller hands over the cell range with each add, remove and update.
 */
#include "Game/Entity/Unit/UnitPatchGrid.h"

#include "Core/Math/MathLib.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldPhysics.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
// Units of the Fen world, entered into grids of a 70 by 70 metre map of their own.
class UnitPatchGridTest : public FenUnitWorld
{
protected:
    // Runs before the base class's destructor, while the world and its units still exist. Only
    // units listed in added are taken out of the grids.
    ~UnitPatchGridTest() override
    {
        for (Entity* unit : added)
        {
            aiGrid.RemoveUnit(*unit->IUnit(), aiGrid.GetCellRange(*unit->IUnit(), UnitBoundingType::WorldAction));
            physicsGrid.RemoveUnit(*unit->IUnit(),
                                   physicsGrid.GetCellRange(*unit->IUnit(), UnitBoundingType::Collision));
        }
    }

    void SetUp() override
    {
        aiGrid.Setup(Size(70, 70));
        physicsGrid.Setup(Size(70, 70));
    }

    // A unit at (x, z) whose circles have the radius, in both grids. Buff agents have no radius of
    // their own, so creation may give them one.
    Entity* Place(float x, float z, float radius)
    {
        CreateUnitParams params(Proxy("Agent_Buff"), Vector3(x, 0.0f, z), Matrix33());
        params.boundingRadius = radius;
        return Enter(world.Entities().CreateUnit(params));
    }

    // Each grid gets a range worked out from its own bounding type, and the unit is noted in added
    // for the destructor.
    Entity* Enter(Entity* unit)
    {
        aiGrid.AddUnit(*unit->IUnit(), aiGrid.GetCellRange(*unit->IUnit(), UnitBoundingType::WorldAction));
        physicsGrid.AddUnit(*unit->IUnit(), physicsGrid.GetCellRange(*unit->IUnit(), UnitBoundingType::Collision));
        added.push_back(unit);
        return unit;
    }

    // Keeps the list's order and any repeats, so a comparison also checks the order and that no
    // unit comes twice.
    static std::vector<int32_t> Ids(const EntityList& list)
    {
        std::vector<int32_t> ids;
        for (EntityList::ConstIterator i = list.Begin(); i != list.End(); ++i)
            ids.push_back((*i)->GetId());
        return ids;
    }

    // Asks with the grid's own bounding type, since a query with another type is reported by an
    // assertion.
    std::vector<int32_t> Near(UnitPatchGrid& grid, const Vector3& point, float range)
    {
        EntityList found;
        grid.GetUnitsWithinRange(found, grid.BoundingType(), range, point);
        return Ids(found);
    }

    UnitPatchGrid aiGrid{UnitPatchGrid::kAiKind, UnitBoundingType::WorldAction};
    UnitPatchGrid physicsGrid{UnitPatchGrid::kPhysicsKind, UnitBoundingType::Collision};
    std::vector<Entity*> added;
};
}

TEST(UnitPatchGridKindTest, EachKindHasItsCellSizeAndTheMapItsCells)
{
    UnitPatchGrid ai(UnitPatchGrid::kAiKind, UnitBoundingType::WorldAction);
    ai.Setup(Size(128, 100));
    EXPECT_EQ(7.0f, ai.CellSize());
    // A part of a cell at the map's edge counts as a whole one: 128 / 7 = 18.3 gives 19 and 100 /
    // 7 = 14.3 gives 15.
    EXPECT_EQ(Size(19, 15), ai.GetSize());
    UnitPatchGrid physics(UnitPatchGrid::kPhysicsKind, UnitBoundingType::Collision);
    physics.Setup(Size(128, 100));
    EXPECT_EQ(Size(128, 100), physics.GetSize());

    OutputCapture capture;
    // A kind other than the two named ones is reported and left with a cell size of -1.
    const UnitPatchGrid other(2, UnitBoundingType::Collision);
    EXPECT_EQ(-1.0f, other.CellSize());
    EXPECT_EQ((std::vector<std::string>{"false"}), capture.Asserts());
}

TEST(UnitPatchGridKindTest, CellRangesAreClippedToTheGridBeforeTheyBecomeIntegers)
{
    UnitPatchGrid grid(UnitPatchGrid::kAiKind, UnitBoundingType::WorldAction);
    grid.Setup(Size(70, 70));
    const float huge = std::numeric_limits<float>::max();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case
    {
        const char* name;
        Vector3 centre;
        float radius;
        Point first;
        Point last;
    };
    // The map has 10 x 10 cells. In the first row x spans 7 to 13, which is cell 1 only, and z
    // spans 17 to 23, which is cells 2 to 3. In the row of largest floats x runs from huge - huge
    // = 0 to an overflow to infinity, which clips to cell 9. A NaN ends up in cell 0.
    const Case cases[] = {
        {"inside", Vector3(10.0f, 0.0f, 20.0f), 3.0f, Point(1, 2), Point(1, 3)},
        {"on a cell border", Vector3(14.0f, 0.0f, 14.0f), 0.0f, Point(2, 2), Point(2, 2)},
        {"at the map edge", Vector3(69.0f, 0.0f, 0.5f), 3.0f, Point(9, 0), Point(9, 0)},
        {"far outside", Vector3(-1.0e30f, 0.0f, 1.0e30f), 1.0f, Point(0, 9), Point(0, 9)},
        {"largest floats", Vector3(huge, 0.0f, -huge), huge, Point(0, 0), Point(9, 0)},
        {"not a number", Vector3(nan, 0.0f, 5.0f), 1.0f, Point(0, 0), Point(0, 0)},
        {"infinite", Vector3(infinity, 0.0f, -infinity), 1.0f, Point(9, 0), Point(9, 0)},
        {"an infinite radius", Vector3(30.0f, 0.0f, 30.0f), infinity, Point(0, 0), Point(9, 9)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Converting a float that does not fit into an integer is undefined behaviour in C++, so
        // the bounds have to be clipped while they are still floats.
        const PointRange range = grid.GetCircleCellRange(c.centre, c.radius);
        EXPECT_EQ(c.first, range.anchor);
        EXPECT_EQ(c.last, range.Max());
    }
}

TEST_F(UnitPatchGridTest, AUnitIsInTheCellsItsCircleCoversInIdOrder)
{
    // The first circle spans 5 to 9 on both axes and crosses the border at 7 into four cells. The
    // second spans 7.5 to 8.5 in x and 5.5 to 6.5 in z, which is cell (1, 0) alone.
    Entity* first = Place(7.0f, 7.0f, 2.0f);
    Entity* second = Place(8.0f, 6.0f, 0.5f);
    const PointRange range = aiGrid.GetCellRange(*first->IUnit(), UnitBoundingType::WorldAction);
    EXPECT_EQ(Point(0, 0), range.anchor);
    EXPECT_EQ(Point(1, 1), range.Max());
    EXPECT_EQ((std::vector<int32_t>{first->GetId()}), Ids(aiGrid.CellUnits(0, 1)));
    EXPECT_EQ((std::vector<int32_t>{first->GetId(), second->GetId()}), Ids(aiGrid.CellUnits(1, 0)));

    OutputCapture capture;
    aiGrid.AddUnit(*second->IUnit(), PointRange(Point(1, 0), Size(1, 1)));
    EXPECT_EQ((std::vector<std::string>{"i.entity->Id() != unit->Id()"}), capture.Asserts());
    // Answers the extra AddUnit above, so that adds and removes balance before the destructor
    // takes the unit out.
    aiGrid.RemoveUnit(*second->IUnit(), PointRange(Point(1, 0), Size(1, 1)));
}

TEST_F(UnitPatchGridTest, AUnitSpanningCellsIsReportedOnceAndTouchingCirclesCount)
{
    // The circle spans 2 to 12 on both axes, so the unit is entered in four AI cells, and both
    // queries visit all four.
    Entity* wide = Place(7.0f, 7.0f, 5.0f);
    EXPECT_EQ((std::vector<int32_t>{wide->GetId()}), Near(aiGrid, Vector3(7.0f, 0.0f, 7.0f), 30.0f));
    EXPECT_EQ((std::vector<int32_t>{wide->GetId()}), Near(aiGrid, Vector3(7.0f, 0.0f, 7.0f), 1.0f));

    Entity* small = Place(40.0f, 40.0f, 1.0f);
    // The centres are 3 apart, exactly the unit's radius of 1 plus the range of 2, and touching
    // counts. The point's height of 9 plays no part. With 1.99 the sum is 2.99 and the unit is
    // missed.
    EXPECT_EQ((std::vector<int32_t>{small->GetId()}), Near(physicsGrid, Vector3(43.0f, 9.0f, 40.0f), 2.0f));
    EXPECT_TRUE(Near(physicsGrid, Vector3(43.0f, 0.0f, 40.0f), 1.99f).empty());
}

TEST_F(UnitPatchGridTest, QueriesReportCellsByRowAndIdsAscendingTheSameEachTime)
{
    Entity* a = Place(30.0f, 23.0f, 0.5f);
    Entity* b = Place(22.0f, 30.0f, 0.5f);
    Entity* c = Place(23.0f, 23.0f, 0.5f);
    Entity* far = Place(60.0f, 60.0f, 0.5f);
    // c and a begin in the same row of cells, c at the lower x, and b lies in a later row, so the
    // order follows the cells although c was created after a and b.
    const std::vector<int32_t> expected = {c->GetId(), a->GetId(), b->GetId()};
    EXPECT_EQ(expected, Near(physicsGrid, Vector3(25.0f, 0.0f, 25.0f), 8.0f));
    EXPECT_EQ(expected, Near(physicsGrid, Vector3(25.0f, 0.0f, 25.0f), 8.0f));

    EntityList inCells;
    aiGrid.GetUnitsInCells(inCells, PointRange(Point(3, 3), Size(6, 6)));
    EXPECT_EQ((std::vector<int32_t>{c->GetId(), a->GetId(), b->GetId(), far->GetId()}), Ids(inCells));

    // A range from outside, reaching far past the grid, visits only the grid's cells.
    EntityList wide;
    // The far end is -1000000000 + 2000000000 = 1000000000, which still fits a 32-bit integer.
    aiGrid.GetUnitsInCells(wide, PointRange(Point(-1000000000, -1000000000), Size(2000000000, 2000000000)));
    EXPECT_EQ((std::vector<int32_t>{c->GetId(), a->GetId(), b->GetId(), far->GetId()}), Ids(wide));

    // Around a unit: every unit of the covering cells, or only those within range of its circle.
    EntityList covering;
    // The reach is c's radius of 0.5 plus 6, so the cells searched end at 29 on both axes (23 +
    // 6.5 = 29.5), where a begins in x and b in z. c itself is reported too.
    physicsGrid.GetUnitsWithinRange(covering, UnitBoundingType::Collision, 6.0f, *c->IUnit(), false);
    EXPECT_EQ((std::vector<int32_t>{c->GetId(), a->GetId(), b->GetId()}), Ids(covering));
    EntityList exact;
    // a's centre is 7 away, a gap of 7 - 0.5 - 0.5 = 6, which just counts. b is sqrt(1 + 49) =
    // 7.07 away, a gap of 6.07, and is dropped.
    physicsGrid.GetUnitsWithinRange(exact, UnitBoundingType::Collision, 6.0f, *c->IUnit(), true);
    EXPECT_EQ((std::vector<int32_t>{c->GetId(), a->GetId()}), Ids(exact));

    OutputCapture capture;
    EntityList wrong;
    physicsGrid.GetUnitsWithinRange(wrong, UnitBoundingType::WorldAction, 1.0f, Vector3());
    EXPECT_EQ((std::vector<std::string>{"expectedBoundingType == boundingType"}), capture.Asserts());
}

TEST_F(UnitPatchGridTest, MovingUnitsFollowAndTheChecksumFollowsThem)
{
    // A minion's circles are narrower than a cell: at (3, 3) it covers four cells.
    Entity* unit = Enter(
        world.Entities().CreateUnit(CreateUnitParams(Proxy("Minion_Fenguard"), Vector3(3.0f, 0.0f, 3.0f), Matrix33())));
    int32_t before = 0;
    physicsGrid.GetChecksum(before);
    // Each covered cell adds the unit's id, so the sum depends on how many cells are covered and
    // not on where they lie.
    EXPECT_EQ(4 * unit->GetId(), before);

    // Taken before the move, because UpdateUnit needs the cells the unit is still entered in and
    // writes the new range back into the same variable.
    PointRange stored = physicsGrid.GetCellRange(*unit->IUnit(), UnitBoundingType::Collision);
    world.SetTick(world.GetTick() + 1);
    unit->IUnit()->basis.MoveToPosition(Vector3(10.0f, 0.0f, 3.0f));
    physicsGrid.UpdateUnit(*unit->IUnit(), stored);
    EXPECT_EQ(Point(9, 2), stored.anchor);
    EXPECT_TRUE(physicsGrid.CellUnits(2, 2).IsEmpty());
    EXPECT_EQ((std::vector<int32_t>{unit->GetId()}), Ids(physicsGrid.CellUnits(10, 3)));
    int32_t after = 0;
    physicsGrid.GetChecksum(after);
    EXPECT_EQ(before, after);
}

// The kept checksum against a walk of every cell, after each change: units placed in an order that
// puts a lower id before a higher one in a shared cell, moved across cells, and taken out.
TEST_F(UnitPatchGridTest, TheKeptChecksumIsTheSumOfEveryCellAfterEachChange)
{
    // Sums in unsigned arithmetic, where overflow wraps by definition, and compares the kept value
    // in the same type.
    const auto expectWalked = [](const UnitPatchGrid& grid, const char* step) {
        uint32_t walked = 0;
        for (int32_t z = 0; z < grid.GetSize().height; ++z)
        {
            for (int32_t x = 0; x < grid.GetSize().width; ++x)
                walked += grid.CellUnits(x, z).IdChecksum();
        }
        int32_t kept = 0;
        grid.GetChecksum(kept);
        EXPECT_EQ(walked, static_cast<uint32_t>(kept)) << step << ", kind " << grid.Kind();
    };
    Entity* first = Place(20.0f, 20.0f, 3.0f);
    // Minions, whose definition keeps them in the grids as they move.
    const auto minion = [this](float x, float z) {
        return Enter(
            world.Entities().CreateUnit(CreateUnitParams(Proxy("Minion_Fenguard"), Vector3(x, 0.0f, z), Matrix33())));
    };
    Entity* second = minion(21.0f, 20.0f);
    Entity* third = minion(20.5f, 20.5f);
    for (const UnitPatchGrid* grid : {&aiGrid, &physicsGrid})
        expectWalked(*grid, "placed");
    // The first unit leaves the shared cells, so the others move up in them.
    aiGrid.RemoveUnit(*first->IUnit(), aiGrid.GetCellRange(*first->IUnit(), UnitBoundingType::WorldAction));
    physicsGrid.RemoveUnit(*first->IUnit(), physicsGrid.GetCellRange(*first->IUnit(), UnitBoundingType::Collision));
    for (const UnitPatchGrid* grid : {&aiGrid, &physicsGrid})
        expectWalked(*grid, "the first taken out");
    // The first unit has the lowest id, so it has to go back in ahead of units already in the
    // shared cells.
    aiGrid.AddUnit(*first->IUnit(), aiGrid.GetCellRange(*first->IUnit(), UnitBoundingType::WorldAction));
    physicsGrid.AddUnit(*first->IUnit(), physicsGrid.GetCellRange(*first->IUnit(), UnitBoundingType::Collision));
    for (const UnitPatchGrid* grid : {&aiGrid, &physicsGrid})
        expectWalked(*grid, "the first back between the others");
    for (Entity* unit : {second, third})
    {
        PointRange aiRange = aiGrid.GetCellRange(*unit->IUnit(), UnitBoundingType::WorldAction);
        PointRange physicsRange = physicsGrid.GetCellRange(*unit->IUnit(), UnitBoundingType::Collision);
        world.SetTick(world.GetTick() + 1);
        // Both minions go to the same spot, so the second joins cells that the first one already
        // occupies.
        unit->IUnit()->basis.MoveToPosition(Vector3(40.0f, 0.0f, 33.0f));
        aiGrid.UpdateUnit(*unit->IUnit(), aiRange);
        physicsGrid.UpdateUnit(*unit->IUnit(), physicsRange);
        EXPECT_TRUE(physicsGrid.CellUnits(40, 33).Contains(unit));
        for (const UnitPatchGrid* grid : {&aiGrid, &physicsGrid})
            expectWalked(*grid, "moved together");
    }
    aiGrid.Setup(Size(70, 70));
    physicsGrid.Setup(Size(70, 70));
    // After the new Setup the units no longer count as entered, so the destructor must not take
    // them out again.
    added.clear();
    for (const UnitPatchGrid* grid : {&aiGrid, &physicsGrid})
        expectWalked(*grid, "set up anew");
}

TEST_F(UnitPatchGridTest, AUnitOutsideTheGridsIsMarkedInThemButNeverFound)
{
    Entity* agent = world.Entities().CreateUnit(CreateUnitParams(Proxy("Agent_WorldAbility"), Vector3(), Matrix33()));
    EXPECT_TRUE(agent->IUnit()->basis.IsInGrids());
    // Starts at a value other than the expected one, so a 0 shows that the call wrote it. The
    // agent stands at the origin, the centre of the query below, and is still not found.
    int32_t checksum = -1;
    world.UnitPatchGridForAi().GetChecksum(checksum);
    EXPECT_EQ(0, checksum);
    EntityList found;
    world.UnitPatchGridForAi().GetUnitsWithinRange(found, UnitBoundingType::WorldAction, 100.0f, Vector3());
    EXPECT_TRUE(found.IsEmpty());
}

TEST_F(UnitPatchGridTest, DistancesBetweenUnitsAndPoints)
{
    Entity* a = Place(10.0f, 10.0f, 1.0f);
    Entity* b = Place(11.5f, 10.0f, 1.0f);
    Entity* c = Place(20.0f, 10.0f, 2.0f);
    // A unit's distance to itself is 0, not the -2 that taking off both radii would give.
    // Otherwise the radii come off the centre distance: 1.5 - 2 = -0.5 for b and 10 - 3 = 7 for c,
    // while None leaves the full 10.
    EXPECT_EQ(0.0f, WorldPhysics::DistanceBetweenUnits(*a->IUnit(), *a->IUnit(), UnitBoundingType::Collision));
    EXPECT_EQ(-0.5f, WorldPhysics::DistanceBetweenUnits(*a->IUnit(), *b->IUnit(), UnitBoundingType::Collision));
    EXPECT_EQ(7.0f, WorldPhysics::DistanceBetweenUnits(*a->IUnit(), *c->IUnit(), UnitBoundingType::Collision));
    EXPECT_EQ(10.0f, WorldPhysics::DistanceBetweenUnits(*a->IUnit(), *c->IUnit(), UnitBoundingType::None));
    // Height is ignored: the point is 1 away from c's centre in z, and 1 - 2 = -1.
    EXPECT_EQ(-1.0f, WorldPhysics::DistanceFromPointToUnit(Vector3(20.0f, 5.0f, 11.0f), *c->IUnit(), true,
                                                           UnitBoundingType::Collision));

    EntityList candidates;
    candidates.PushBack(c);
    candidates.PushBack(b);
    EXPECT_EQ(b, WorldPhysics::FindClosestUnit(candidates, *a->IUnit(), UnitBoundingType::Collision));
    // b overlaps a by half its radius: not deeply.
    EXPECT_EQ(b,
              WorldPhysics::FindClosestUnitNotDeeplyOverlapping(candidates, *a->IUnit(), UnitBoundingType::Collision));
    // The centres are 0.2 apart, a gap of about -1.8. That is the closest by plain distance but
    // too deep for the second search, which falls back to b.
    Entity* deep = Place(10.2f, 10.0f, 1.0f);
    candidates.PushBack(deep);
    EXPECT_EQ(deep, WorldPhysics::FindClosestUnit(candidates, *a->IUnit(), UnitBoundingType::Collision));
    EXPECT_EQ(b,
              WorldPhysics::FindClosestUnitNotDeeplyOverlapping(candidates, *a->IUnit(), UnitBoundingType::Collision));
    // Ties go to the first.
    Entity* twin = Place(8.5f, 10.0f, 1.0f);
    // twin and b are both 1.5 - 2 = -0.5 from a, on opposite sides.
    EntityList tied;
    tied.PushBack(twin);
    tied.PushBack(b);
    EXPECT_EQ(twin, WorldPhysics::FindClosestUnit(tied, *a->IUnit(), UnitBoundingType::Collision));
    EXPECT_EQ(nullptr, WorldPhysics::FindClosestUnit(EntityList(), *a->IUnit(), UnitBoundingType::Collision));
}
