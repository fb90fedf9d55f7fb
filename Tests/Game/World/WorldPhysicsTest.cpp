#include "Game/World/WorldPhysics.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class WorldPhysicsTest : public FenUnitWorld
{
protected:
    WorldPhysics& physics() { return world.Physics(); }

    void UpdateAt(int32_t tick)
    {
        world.SetTick(tick);
        physics().Update();
    }

    static std::string Ids(const EntityList& list) { return list.ToString().GetBuffer(); }
    static std::string Ids(std::initializer_list<Entity*> units)
    {
        EntityList list;
        for (Entity* unit : units)
            list.PushBack(unit);
        return Ids(list);
    }

    static int32_t ChecksumOf(const Checksummable& value)
    {
        int32_t checksum = 0;
        value.GetChecksum(checksum);
        return checksum;
    }
};
} // namespace

TEST_F(WorldPhysicsTest, TheStreamStartsAtFiveAndEachNewGameAtTheMatchSeed)
{
    WorldPhysics fresh(&other);
    RandomStream five;
    five.SetSeed(5);
    EXPECT_EQ(ChecksumOf(fresh), ChecksumOf(five));

    RandomStream matchSeed;
    matchSeed.SetSeed(kSeed);
    EXPECT_EQ(ChecksumOf(physics()), ChecksumOf(matchSeed));
    EXPECT_NE(ChecksumOf(matchSeed), ChecksumOf(five));
}

TEST_F(WorldPhysicsTest, NewUnitsJoinAtTheNextStepOfTheirRate)
{
    // A unit that may move joins the list of its rate when created: heroes the fast one.
    world.SetTick(3);
    Entity* minion = CreateUnit("Minion_Fenguard");
    Entity* hero = CreateUnit("Hero_Marrowind");
    CreateUnit("Tower_Highmoor");
    EXPECT_EQ(Ids(physics().NewlyCreatedSlowMovableUnits()), Ids({minion}));
    EXPECT_EQ(Ids(physics().NewlyCreatedFastMovableUnits()), Ids({hero}));

    // Created at tick 3: the hero moves in tick 3's step, the minion first at tick 5.
    UpdateAt(3);
    EXPECT_EQ(Ids(physics().FastMovableUnits()), Ids({hero}));
    EXPECT_TRUE(physics().NewlyCreatedFastMovableUnits().IsEmpty());
    EXPECT_TRUE(physics().SlowMovableUnits().IsEmpty());
    UpdateAt(4);
    EXPECT_EQ(Ids(physics().NewlyCreatedSlowMovableUnits()), Ids({minion}));
    UpdateAt(5);
    EXPECT_EQ(Ids(physics().SlowMovableUnits()), Ids({minion}));
    EXPECT_TRUE(physics().NewlyCreatedSlowMovableUnits().IsEmpty());
    EXPECT_FALSE(physics().IsUpdatingSlowCollisions());
    EXPECT_FALSE(physics().IsUpdatingFastCollisions());
}

TEST_F(WorldPhysicsTest, AReleasedUnitLeavesWhicheverListHoldsIt)
{
    Entity* moving = CreateUnit("Minion_Fenguard");
    Entity* hero = CreateUnit("Hero_Sedgeborn");
    UpdateAt(0);
    Entity* waiting = CreateUnit("Minion_Fenguard");
    physics().AddEventPhysicsUnit(hero);

    OutputCapture capture;
    for (Entity* unit : {waiting, moving})
    {
        world.Entities().PrepareUnitRelease(unit);
        world.Entities().ReleaseEntity(unit);
    }
    EXPECT_TRUE(physics().NewlyCreatedSlowMovableUnits().IsEmpty());
    EXPECT_TRUE(physics().SlowMovableUnits().IsEmpty());
    EXPECT_TRUE(capture.IsClean());

    EXPECT_EQ(Ids(physics().FastMovableUnits()), Ids({hero}));
    physics().RemoveEventPhysicsUnit(hero);
}

TEST_F(WorldPhysicsTest, TheListsAndTheStreamGoWithTheWorldStateAndItsChecksum)
{
    Entity* minion = CreateUnit("Minion_Fenguard");
    Entity* walker = CreateUnit("Hero_Marrowind");
    Entity* jumper = CreateUnit("Hero_Sedgeborn");
    UpdateAt(0);
    Entity* late = CreateUnit("Minion_Fenguard");
    physics().AddEventPhysicsUnit(jumper);
    physics().GetRandomStream().NextFloat();
    // Each unit's abilities take the ids after it: a minion one, a hero seven; then its add-ons:
    // Marrowind's blade, and the banner Sedgeborn may draw.
    ASSERT_EQ(minion->GetId(), 2);
    ASSERT_EQ(walker->GetId(), 4);
    ASSERT_EQ(jumper->GetId(), 13);
    const int32_t lateId = 21 + jumper->IUnit()->addons.Addons().Count();
    ASSERT_EQ(late->GetId(), lateId);

    const int32_t stream = ChecksumOf(physics().GetRandomStream());
    // The stream, then slow [2], newly slow [late], fast [4, 13], event physics [13]: i + (i + 1) x id.
    EXPECT_EQ(ChecksumOf(physics()), stream + 2 + lateId + (4 + (1 + 2 * 13)) + 13);
    // A sum kept from the checksum before follows a list's change.
    physics().RemoveEventPhysicsUnit(jumper);
    EXPECT_EQ(ChecksumOf(physics()), stream + 2 + lateId + (4 + (1 + 2 * 13)));
    physics().AddEventPhysicsUnit(jumper);

    OutputCapture capture;
    ASSERT_TRUE(other.LoadWorld("Fen_Open"));
    WorldStateRecord written(world);
    const std::string data = RoundTrip::Write(RoundTrip::Form::Binary, written);
    WorldStateRecord read(other);
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Binary, data, read);
    EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors);
    ASSERT_TRUE(read.isRead);
    const WorldPhysics& copy = other.Physics();
    EXPECT_EQ(ChecksumOf(copy), ChecksumOf(physics()));
    EXPECT_EQ(Ids(copy.SlowMovableUnits()), "[2]");
    EXPECT_EQ(Ids(copy.NewlyCreatedSlowMovableUnits()), "[" + std::to_string(lateId) + "]");
    EXPECT_EQ(Ids(copy.FastMovableUnits()), "[4, 13]");
    EXPECT_EQ(Ids(copy.EventPhysicsUnits()), "[13]");
    EXPECT_TRUE(copy.SkillShotCollisionUnits().IsEmpty());
    // The grids are rebuilt from the units' bases, as a loaded game does.
    EXPECT_TRUE(other.RestoreNonArchivableState(world.CalculateChecksum(FullParams()), true));

    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, written);
    EXPECT_NE(
        text.find(RoundTrip::Lines({"\tfastMovableUnits 2", "\tid 4", "\tid 13", "\tnewlyCreatedFastMovableUnits 0",
                                    "\teventPhysicsUnits 1", "\tid 13", "\tskillShotCollisionUnits 0"})),
        std::string::npos);
    physics().RemoveEventPhysicsUnit(jumper);
    other.Physics().RemoveEventPhysicsUnit(other.Entities().FindEntity(jumper->GetId(), EntityType::Unit));
}

TEST_F(WorldPhysicsTest, SkillShotContactsDoubleEntriesAndAPhysicsDestroyedWithUnitsAreReported)
{
    Entity* unit = CreateUnit("Minion_Fenguard");
    OutputCapture capture;
    {
        WorldPhysics physics(&world);
        const auto AddEverywhere = [&] {
            physics.AddNewlyCreatedMovableUnit(unit, false);
            physics.AddNewlyCreatedMovableUnit(unit, true);
            physics.AddEventPhysicsUnit(unit);
            physics.AddSkillShotCollisionUnit(unit);
        };
        AddEverywhere();
        world.SetTick(0);
        physics.Update();
        // What a list holds once is not added again; it is reported and kept twice. The step's
        // collisions settled the skill-shot contacts and emptied their list.
        AddEverywhere();
        EXPECT_EQ(capture.Asserts(), Strings{"!Contains(data)"});
        capture.Clear();

        // A unit with skill-shot contacts of the step may not leave; it leaves every list all the
        // same, each entry of it, so that none outlives it.
        physics.RemoveUnit(unit);
        EXPECT_EQ(capture.Asserts(), Strings{"!skillShotCollisionUnits.Contains(unit)"});
        for (const EntityList* list : {&physics.SlowMovableUnits(), &physics.NewlyCreatedSlowMovableUnits(),
                                       &physics.FastMovableUnits(), &physics.NewlyCreatedFastMovableUnits(),
                                       &physics.EventPhysicsUnits(), &physics.SkillShotCollisionUnits()})
            EXPECT_TRUE(list->IsEmpty());
        capture.Clear();
        AddEverywhere();
        physics.Update();
        // A contact registered after the step's collisions is still listed.
        physics.AddSkillShotCollisionUnit(unit);
    }
    EXPECT_EQ(capture.Asserts(), (Strings{"slowMovableUnits.Count() == 0", "fastMovableUnits.Count() == 0",
                                          "eventPhysicsUnits.Count() == 0", "skillShotCollisionUnits.Count() == 0"}));
}
