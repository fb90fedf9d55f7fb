/*
 * Checks how gathered targets are put in order before an action uses them, with real units in a
 * test world. A test fills the list, runs one sort inside the simulation and reads back the
 * integer keys to see where the entries went. Sorts by distance, hit points or lifetime fall back
 * on the entity id for equal values, so the result does not depend on the gathering order. The
 * random sort draws from the world's own stream, so both its order and its number of draws are
 * fixed by the stream's state.
 */
#include "Game/World/Action/WorldActionTargetSort.h"

#include "Core/Type/ListNodeFactory.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Sort = WorldActionTargetSortType;

// The key in a target serves as a label for the expectations. Many tests store the entity id in
// it; the others use small numbers, which lets one unit stand in the list several times.
class WorldActionTargetSortTest : public FenUnitWorld
{
protected:
    WorldActionTargetSortTest() { params.world = &world; }

    // The tests count on later units getting higher entity ids, since they expect ties to come out
    // in order of creation.
    Entity* UnitAt(float x, float z)
    {
        CreateUnitParams unitParams(Proxy("Minion_Fenguard"), Vector3(x, 0.0f, z), Matrix33());
        return world.Entities().CreateUnit(unitParams);
    }

    void Add(Entity* unit, int32_t key) { targets.PushBack(WorldActionTarget{unit, key}); }

    std::vector<int32_t> Keys() const
    {
        std::vector<int32_t> keys;
        for (List<WorldActionTarget>::ConstIterator each = targets.Begin(); each != targets.End(); ++each)
            keys.push_back(each->key);
        return keys;
    }

    // Builds a fresh sort for every call. The explicit unit and the actor default to none, which
    // is also how the case without a reference is produced.
    void SortBy(Sort type, const Entity* explicitUnit = nullptr, WorldActionActor actor = WorldActionActor::Invalid)
    {
        WorldActionTargetSort sort;
        sort.sortType = type;
        sort.contextActor = actor;
        RunAsSimulation(world, [&] { sort.Sort(explicitUnit, params, targets); });
    }

    // Comes before the list, which holds a pointer to it and must be destroyed first.
    ListNodeFactory factory{"WorldActionTargetListNodeFactory", List<WorldActionTarget>::kNodeSize, 16};
    List<WorldActionTarget> targets{&factory};
    WorldActionParams params;
};

TEST_F(WorldActionTargetSortTest, ClosestFirstWithEqualDistancesByEntityId)
{
    Entity* reference = UnitAt(0.0f, 0.0f);
    Entity* nearFirst = UnitAt(-2.0f, 0.0f);
    Entity* far = UnitAt(4.0f, 0.0f);
    Entity* nearSecond = UnitAt(0.0f, 2.0f);
    // Added in the reverse of the expected order. The two near units are both 2 away, so a sort
    // that merely kept the order of equal entries would put nearSecond ahead and fail.
    for (Entity* unit : {far, nearSecond, nearFirst})
        Add(unit, unit->GetId());
    params.target = reference;
    SortBy(Sort::ClosestToActor, nullptr, WorldActionActor::Target);
    EXPECT_EQ(Keys(), (std::vector<int32_t>{nearFirst->GetId(), nearSecond->GetId(), far->GetId()}));

    targets.Clear();
    Entity* farther = UnitAt(0.0f, 3.0f);
    Entity* nearer = UnitAt(0.0f, 1.0f);
    Add(farther, farther->GetId());
    Add(nearer, nearer->GetId());
    // The same rule with the reference passed in directly: distances 1 and 3, with the farther
    // unit added first.
    SortBy(Sort::ClosestToExplicitUnit, reference);
    EXPECT_EQ(Keys(), (std::vector<int32_t>{nearer->GetId(), farther->GetId()}));
}

// The farther unit is added first, so any sorting by distance would swap the keys. First the
// target in the params is null, then the explicit unit is.
TEST_F(WorldActionTargetSortTest, WithoutAReferenceUnitTheGatheredOrderStays)
{
    Add(UnitAt(4.0f, 0.0f), 7);
    Add(UnitAt(1.0f, 0.0f), 9);
    SortBy(Sort::ClosestToActor, nullptr, WorldActionActor::Target);
    EXPECT_EQ(Keys(), (std::vector<int32_t>{7, 9}));
    SortBy(Sort::ClosestToExplicitUnit, nullptr);
    EXPECT_EQ(Keys(), (std::vector<int32_t>{7, 9}));
}

TEST_F(WorldActionTargetSortTest, EqualValuesAreOrderedByEntityIdWhateverTheirOrderBefore)
{
    // The units answer equal hit-point and lifetime fractions.
    Entity* first = UnitAt(0.0f, 0.0f);
    Entity* second = UnitAt(1.0f, 0.0f);
    Entity* third = UnitAt(2.0f, 0.0f);
    // With equal fractions just the id is left to decide. The units go in as third, first, second,
    // which matches neither the ascending nor the descending order.
    for (Sort type : {Sort::LowestHitPointPercentage, Sort::LeastLifeTimePercentage,
                      Sort::WorstOfLowestHitPointOrLeastLifeTimePercentage})
    {
        SCOPED_TRACE(ToString(type));
        targets.Clear();
        for (Entity* unit : {third, first, second})
            Add(unit, unit->GetId());
        SortBy(type);
        EXPECT_EQ(Keys(), (std::vector<int32_t>{first->GetId(), second->GetId(), third->GetId()}));
    }
}

// After five seconds the remaining shares are nothing for the lifetime of 2, 3/8 = 0.375 for 8 and
// 5/10 = 0.5 for 10. The unit without a lifetime and the fresh one both count as 1, and the id
// places the earlier unit first.
TEST_F(WorldActionTargetSortTest, TheLeastLifetimeLeftComesFirstAndAUnitWithoutALifetimeCountsAsAWholeOne)
{
    Entity* passed = UnitAt(0.0f, 0.0f);
    Entity* threeOfEight = UnitAt(1.0f, 0.0f);
    Entity* half = UnitAt(2.0f, 0.0f);
    Entity* unlimited = UnitAt(3.0f, 0.0f);
    Entity* fresh = UnitAt(4.0f, 0.0f);
    passed->IUnit()->death.SetLifetime(2.0f);
    threeOfEight->IUnit()->death.SetLifetime(8.0f);
    half->IUnit()->death.SetLifetime(10.0f);
    // Five seconds on, a fresh lifetime is whole, as is a unit without one.
    world.SetTick(world.GetTick() + 500);
    // Must come after the clock has moved, or this lifetime of 4 would have run out like the first
    // one.
    fresh->IUnit()->death.SetLifetime(4.0f);
    for (Entity* unit : {fresh, unlimited, half, threeOfEight, passed})
        Add(unit, unit->GetId());
    SortBy(Sort::LeastLifeTimePercentage);
    EXPECT_EQ(Keys(), (std::vector<int32_t>{passed->GetId(), threeOfEight->GetId(), half->GetId(), unlimited->GetId(),
                                            fresh->GetId()}));
}

// The last entry left needs no choice, so three entries cost two draws, and one or none cost
// nothing. An extra draw would change every random result that follows in the simulation.
TEST_F(WorldActionTargetSortTest, RandomDrawsOneNumberFewerThanTheEntries)
{
    Entity* unit = UnitAt(0.0f, 0.0f);
    for (int32_t count : {0, 1, 3})
    {
        SCOPED_TRACE(count);
        targets.Clear();
        for (int32_t key = 0; key < count; ++key)
            Add(unit, key);
        RandomStream expected = world.GetRandomStreamState();
        // Written as draw + 1 < count so that a count of 0 gives no draws.
        for (int32_t draw = 0; draw + 1 < count; ++draw)
            expected.NextFloat();
        SortBy(Sort::Random);
        EXPECT_EQ(world.GetRandomStreamState().GetIy(), expected.GetIy());
        EXPECT_EQ(world.GetRandomStreamState().GetSeed(), expected.GetSeed());
        std::vector<int32_t> keys = Keys();
        // Sorted to ignore the drawn order: the keys must be exactly 0 to count - 1, which shows
        // that no entry was lost or doubled.
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(static_cast<int32_t>(keys.size()), count);
        for (int32_t key = 0; key < count; ++key)
            EXPECT_EQ(keys[key], key);
    }
}

TEST_F(WorldActionTargetSortTest, RandomTakesTheEntryAtTheDrawnIndex)
{
    Entity* unit = UnitAt(0.0f, 0.0f);
    for (int32_t key = 0; key < 4; ++key)
        Add(unit, key);
    RandomStream stream = world.GetRandomStreamState();
    std::vector<int32_t> remaining{0, 1, 2, 3};
    std::vector<int32_t> expected;
    // Rebuilds the expected order by drawing without replacement. With 4 left and a draw of 0.6,
    // the index is 2.4 cut to 2, so key 2 is taken and 0, 1, 3 remain in that order. Filling the
    // gap with the last entry instead would give a different sequence.
    while (!remaining.empty())
    {
        const int32_t n = static_cast<int32_t>(remaining.size());
        // The last entry is taken without a draw, in line with the count checked above. The upper
        // limit keeps the index inside the list should the product round up to n.
        const int32_t index = n == 1 ? 0 : std::min(static_cast<int32_t>(stream.NextFloat() * n), n - 1);
        expected.push_back(remaining[index]);
        remaining.erase(remaining.begin() + index);
    }
    SortBy(Sort::Random);
    EXPECT_EQ(Keys(), expected);
}

// The keys start in descending order, so an accidental sort by key or by id would show. The list
// stays as it was, and the unknown type is reported.
TEST_F(WorldActionTargetSortTest, AnUnknownSortLeavesTheList)
{
    Add(UnitAt(0.0f, 0.0f), 2);
    Add(UnitAt(0.0f, 0.0f), 1);
    OutputCapture capture;
    SortBy(Sort::Invalid);
    EXPECT_EQ(Keys(), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
}

// Needs no world, as it deals with the stored form alone. The actor is archived just for the sort
// that measures from it.
TEST(WorldActionTargetSortRecordTest, ContextActorOnlyForClosestToActor)
{
    WorldActionTargetSort closest;
    closest.sortType = Sort::ClosestToActor;
    closest.contextActor = WorldActionActor::FirstSpawner;
    EXPECT_EQ(TopLevelLabels(RoundTrip::Write(RoundTrip::Form::Text, closest)),
              (std::vector<std::string>{"sortType", "contextActor"}));
    ExpectRoundTrip(closest);

    WorldActionTargetSort lowest;
    lowest.sortType = Sort::LowestHitPointPercentage;
    EXPECT_EQ(TopLevelLabels(RoundTrip::Write(RoundTrip::Form::Text, lowest)), std::vector<std::string>{"sortType"});
    ExpectRoundTrip(lowest);

    // A context actor in the data of another sort is not read.
    WorldActionTargetSort read;
    // The leftover actor line is skipped rather than applied: the field keeps its default, and the
    // reader notes that not all the input was used.
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Text, RoundTrip::Lines({"sortType \"Random\"", "contextActor \"Target\""}), read);
    EXPECT_EQ(read.sortType, Sort::Random);
    EXPECT_EQ(read.contextActor, WorldActionActor::Invalid);
    EXPECT_FALSE(result.consumedAll);
}
}
