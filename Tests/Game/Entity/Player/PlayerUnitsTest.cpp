/*
 * Checks which units a player's minion list takes in, how a released unit leaves it, and how the
 * list comes through a write and read of the world state. The fixture puts players and units into
 * `world`; the state tests write that world and read it into `other`, where the lists must hold
 * the reading world's own units. Where a test tears a state down it does so under an OutputCapture
 * that must hold no asserts, so a list that troubles its player's release shows up there.
 */
#include "Game/Entity/Player/PlayerUnits.h"

#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldStateVersion.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Ids = std::vector<int32_t>;

// Players 2 and 3 of team 0 and player 5 of team 1; Minion_Fenguard carries the Minion trait,
// Hero_Marrowind does not.
class PlayerUnitsTest : public FenUnitWorld
{
protected:
    PlayerUnitsTest()
    {
        owner = AddPlayer(2, 0);
        ally = AddPlayer(3, 0);
        AddPlayer(5, 1);
    }

    static const PlayerUnits& UnitsOf(const Entity* player) { return player->IPlayer()->units; }
    // Ids are taken in list order, so a comparison with the result checks the order of creation as
    // well as the membership.
    static Ids IdsOf(const EntityList& list)
    {
        Ids ids;
        for (EntityList::ConstIterator i = list.Begin(); i != list.End(); ++i)
            ids.push_back((*i)->GetId());
        return ids;
    }
    // The preparation has to come while the unit still exists. Read the unit's id before calling
    // this, as the pointer is not to be used afterwards.
    void Release(Entity* unit)
    {
        world.Entities().PrepareUnitRelease(unit);
        world.Entities().ReleaseEntity(unit);
    }
    // Two minions of the owner and one of the ally, with the other world loaded to read a state
    // of them into.
    void CreateMinionsAndLoadTheOtherWorld()
    {
        first = CreateUnit("Minion_Fenguard", 2);
        second = CreateUnit("Minion_Fenguard", 2);
        allysMinion = CreateUnit("Minion_Fenguard", 3);
        OutputCapture capture;
        // A failed ASSERT leaves only this helper, which is why the tests call it inside
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(other.LoadWorld("Fen_Open"));
        // The reading world gets the same seats as the written one, so that players 2 and 3 of the
        // state find theirs.
        other.GetPlayerSlots() = world.GetPlayerSlots();
    }

    Entity* owner;
    Entity* ally;
    Entity* first = nullptr;
    Entity* second = nullptr;
    Entity* allysMinion = nullptr;
};
}

TEST_F(PlayerUnitsTest, OnlyUnitsWithTheMinionTraitCreatedForThePlayerAreItsMinionsNewestLast)
{
    Entity* minion = CreateUnit("Minion_Fenguard", 2);
    CreateUnit("Hero_Marrowind", 2);
    CreateUnit("Minion_Fenguard", -1, 0);
    // A seat without a player: the unit is its team's alone.
    CreateUnit("Minion_Fenguard", 4, 0);
    Entity* newest = CreateUnit("Minion_Fenguard", 2);
    EXPECT_EQ(IdsOf(UnitsOf(owner).Minions()), (Ids{minion->GetId(), newest->GetId()}));
    // The ally shares team 0 with two of the units above, so a list filled by team instead of by
    // player would fail here.
    EXPECT_EQ(UnitsOf(ally).Count(), 0);

    // Each minion counts at its place: i + (i + 1) * id.
    int32_t checksum = 0;
    // GetChecksum adds to the value passed in, hence the start at 0. With ids 10 and 12 the sum
    // would be 0 + 1 * 10 + 1 + 2 * 12 = 35, so swapped minions give another sum.
    UnitsOf(owner).GetChecksum(checksum);
    EXPECT_EQ(checksum, 0 + 1 * minion->GetId() + 1 + 2 * newest->GetId());
    // The player's sum holds the minions' sum: with them gone it is short of exactly that.
    int32_t playerSum = 0;
    owner->IPlayer()->GetChecksum(playerSum);
    Release(minion);
    Release(newest);
    int32_t afterRelease = 0;
    owner->IPlayer()->GetChecksum(afterRelease);
    // The subtraction is done unsigned because the player's sum may wrap around, and signed
    // overflow is undefined.
    EXPECT_EQ(static_cast<uint32_t>(afterRelease), static_cast<uint32_t>(playerSum) - static_cast<uint32_t>(checksum));
}

TEST_F(PlayerUnitsTest, AReleasedMinionLeavesItsPlayerSoThePlayerGoesWithAnEmptyList)
{
    Entity* minion = CreateUnit("Minion_Fenguard", 2);
    Entity* kept = CreateUnit("Minion_Fenguard", 2);
    OutputCapture capture;
    Release(minion);
    EXPECT_EQ(IdsOf(UnitsOf(owner).Minions()), Ids{kept->GetId()});
    // The rest go with the match: every unit before every player.
    world.TeardownState();
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(PlayerUnitsTest, AStateReadKeepsEachPlayersMinionsAsTheReadWorldsUnits)
{
    ASSERT_NO_FATAL_FAILURE(CreateMinionsAndLoadTheOtherWorld());
    for (RoundTrip::Form form : {RoundTrip::Form::Binary, RoundTrip::Form::TextFloatBits})
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        // The second form finds the state read by the first still in place; it has to go before
        // another is read.
        if (other.IsStateValid())
        {
            OutputCapture capture;
            other.TeardownState();
        }
        ASSERT_TRUE(ReadWorldState(other, form, WriteWorldState(world, form), world));
        const Entity* readOwner = other.Entities().FindPlayerAtIndex(2);
        const EntityList& read = UnitsOf(readOwner).Minions();
        EXPECT_EQ(IdsOf(read), (Ids{first->GetId(), second->GetId()}));
        // The ids are equal in both worlds, so only the world pointer tells a unit of the read
        // world from one of the written world.
        for (EntityList::ConstIterator i = read.Begin(); i != read.End(); ++i)
            EXPECT_EQ((*i)->World(), &other);
        EXPECT_EQ(IdsOf(UnitsOf(other.Entities().FindPlayerAtIndex(3)).Minions()), Ids{allysMinion->GetId()});
    }
    OutputCapture capture;
    other.TeardownState();
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(PlayerUnitsTest, AStateOfTheFormBeforeMinionsReadsNoneAndItsUnitsStillGo)
{
    ASSERT_NO_FATAL_FAILURE(CreateMinionsAndLoadTheOtherWorld());
    WorldStateRecord state(other);
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Binary, WriteWorldState(world, RoundTrip::Form::Binary, WorldStateVersion::kUnitAddons), state,
        WorldStateVersion::kUnitAddons);
    ASSERT_TRUE(state.isRead);
    EXPECT_TRUE(result.IsClean());
    EXPECT_EQ(UnitsOf(other.Entities().FindPlayerAtIndex(2)).Count(), 0);
    // The units themselves are all read; only their place in the players' lists is lacking, and
    // the teardown below has to manage without it.
    EXPECT_EQ(other.Entities().Units().Count(), world.Entities().Units().Count());
    OutputCapture capture;
    other.TeardownState();
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(PlayerUnitsTest, AStateWhosePlayerListsAnotherPlayersMinionIsRefusedAndGoesWithoutAReport)
{
    ASSERT_NO_FATAL_FAILURE(CreateMinionsAndLoadTheOtherWorld());
    // The text form is used so that a single entry can be exchanged by a plain string replacement.
    std::string data = WriteWorldState(world, RoundTrip::Form::TextFloatBits);
    // The owner's list is the only one of two; its first entry comes to name the ally's minion.
    const size_t list = data.find("minions 2\r\n");
    ASSERT_NE(list, std::string::npos);
    const std::string entry = "id " + std::to_string(first->GetId()) + "\r\n";
    // The search starts at the list, since the same id line could also stand earlier in the text.
    const size_t at = data.find(entry, list);
    ASSERT_NE(at, std::string::npos);
    // The count of 2 stays true and the named unit exists in the state, so the only thing wrong is
    // whose minion it is.
    data.replace(at, entry.size(), "id " + std::to_string(allysMinion->GetId()) + "\r\n");

    WorldStateRecord state(other);
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::TextFloatBits, data, state);
    EXPECT_FALSE(state.isRead);
    ASSERT_EQ(result.errors.size(), 1u) << testing::PrintToString(result.errors);
    EXPECT_NE(result.errors[0].find("The world state's players list minions that are not theirs."), std::string::npos)
        << result.errors[0];
    EXPECT_TRUE(result.asserts.empty()) << testing::PrintToString(result.asserts);
    OutputCapture capture;
    // The refused read may have left entities behind, and these too must go without an assert.
    other.TeardownState();
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}
