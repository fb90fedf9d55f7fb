/*
 * Checks which team and player a unit belongs to, how units compare with each other and with
 * players, and how the two indices are first set. The fixture sets up two players and five units
 * that cover the combinations: neither index, a team without a player, and a player with a team.
 * An OutputCapture opened before the calls collects assertion texts, which lets a test tell a
 * silent false from a reported one. An index of -1 means no team or no player.
 */
#include "Game/Entity/Unit/UnitOwnership.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitEntity.h"
#include "Game/Entity/Unit/UnitEntityDef.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class UnitOwnershipTest : public FenUnitWorld
{
protected:
    // The players are added first because the hero and the pet are given only player 3 and still
    // end up on team 1, that player's team. The tower is given a team but no player, and the
    // creeps neither.
    UnitOwnershipTest()
    {
        redPlayer = AddPlayer(3, 1);
        bluePlayer = AddPlayer(0, 0);
        creep = CreateUnit("Minion_Fenguard");
        otherCreep = CreateUnit("Minion_Fenguard");
        tower = CreateUnit("Tower_Highmoor", -1, 0);
        hero = CreateUnit("Hero_Marrowind", 3);
        pet = CreateUnit("Minion_Fenguard", 3);
    }

    static int32_t ChecksumOf(const Entity* unit)
    {
        int32_t checksum = 0;
        unit->IUnit()->ownership.GetChecksum(checksum);
        return checksum;
    }

    Entity* redPlayer;
    Entity* bluePlayer;
    Entity* creep;
    Entity* otherCreep;
    Entity* tower;
    Entity* hero;
    Entity* pet;
};
} // namespace

TEST_F(UnitOwnershipTest, SidesCompareByTeamIndexNeutralsIncluded)
{
    struct Case
    {
        const char* name;
        Entity* a;
        Entity* b;
        bool sameTeam;
    };
    const Case cases[] = {
        {"two creeps are on the neutral side together", creep, otherCreep, true},
        {"a creep and team 0's tower", creep, tower, false},
        {"team 0's tower and team 1's hero", tower, hero, false},
        {"a hero and its player's pet", hero, pet, true},
        {"a unit and itself", tower, tower, true},
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnitOwnership::AreOnSameTeam(c.a, c.b), c.sameTeam);
        // The two questions are opposites only while both units exist: with a null argument both
        // answer false.
        EXPECT_EQ(UnitOwnership::AreOnDifferentTeams(c.a, c.b), !c.sameTeam);
        EXPECT_EQ(UnitOwnership::AreOnSameTeam(c.b, c.a), c.sameTeam);
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(UnitOwnershipTest, UnitsRelateToPlayersByOwnerAndByTeam)
{
    struct Case
    {
        const char* name;
        Entity* unit;
        Entity* player;
        bool isOwned;
        bool isOnTeam;
    };
    // The tower row separates the two relations: it is on player 0's team, yet that player does
    // not own it.
    const Case cases[] = {
        {"the hero of player 3", hero, redPlayer, true, true},
        {"a pet of player 3", pet, redPlayer, true, true},
        {"player 3's hero against player 0", hero, bluePlayer, false, false},
        {"a tower of player 0's team", tower, bluePlayer, false, true},
        {"a creep", creep, bluePlayer, false, false},
    };
    OutputCapture capture;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UnitOwnership::IsOwnedByPlayer(c.unit, c.player), c.isOwned);
        EXPECT_EQ(UnitOwnership::IsOnPlayersTeam(c.unit, c.player), c.isOnTeam);
        EXPECT_EQ(UnitOwnership::IsNotOnPlayersTeam(c.unit, c.player), !c.isOnTeam);
    }
    EXPECT_EQ(hero->IUnit()->ownership.GetPlayer(), redPlayer);
    EXPECT_EQ(tower->IUnit()->ownership.GetPlayer(), nullptr);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(UnitOwnershipTest, MissingArgumentsAreFalseAndWrongKindsReported)
{
    OutputCapture capture;
    EXPECT_FALSE(UnitOwnership::AreOnSameTeam(creep, nullptr));
    EXPECT_FALSE(UnitOwnership::AreOnDifferentTeams(nullptr, creep));
    EXPECT_FALSE(UnitOwnership::IsOwnedByPlayer(nullptr, redPlayer));
    EXPECT_FALSE(UnitOwnership::IsOnPlayersTeam(hero, nullptr));
    EXPECT_FALSE(UnitOwnership::IsNotOnPlayersTeam(nullptr, redPlayer));
    EXPECT_TRUE(capture.IsClean());

    struct Reported
    {
        bool answer;
        const char* assert;
    };
    // The calls run while the array is initialised, and a braced list is evaluated from left to
    // right, so the assertions are captured in row order. Each call passes an entity of the wrong
    // kind, is reported once and still returns false.
    const Reported reported[] = {
        {UnitOwnership::AreOnSameTeam(creep, redPlayer), "unitA->IUnit() != NULL && unitB->IUnit() != NULL"},
        {UnitOwnership::IsOwnedByPlayer(hero, hero), "unit->IUnit() != NULL && player->IPlayer() != NULL"},
        {UnitOwnership::IsOnPlayersTeam(hero, pet), "player->IPlayer() != NULL"},
        {UnitOwnership::IsNotOnPlayersTeam(redPlayer, redPlayer), "unit->IUnit() != NULL"},
    };
    Strings expected;
    for (const Reported& r : reported)
    {
        EXPECT_FALSE(r.answer) << r.assert;
        expected.push_back(r.assert);
    }
    EXPECT_EQ(capture.Asserts(), expected);
}

TEST_F(UnitOwnershipTest, TheChecksumIsTeamPlusPlayer)
{
    // The missing team and player count as -1 each, so the creep gives -1 + -1 = -2. The hero
    // gives 1 + 3 = 4 and the tower 0 + -1 = -1.
    EXPECT_EQ(ChecksumOf(creep), -2);
    EXPECT_EQ(ChecksumOf(hero), 4);
    EXPECT_EQ(ChecksumOf(tower), -1);
}

TEST_F(UnitOwnershipTest, IndicesBeyondTheTablesAreRefusedAndASecondSetupReported)
{
    UnitEntityDef def;
    def.entityType = EntityType::Unit;
    struct Case
    {
        const char* name;
        int32_t teamIndex;
        int32_t playerIndex;
        Ownership expected;
        Strings asserts;
    };
    // Team 2 and player 16 are the first indices refused at the top, while -1 is accepted as none.
    // Values below -1 are reported with the same upper-bound text, and a refused index stays at
    // -1.
    const Case cases[] = {
        {"a third team", 2, -1, {-1, -1}, {"_teamIndex < MaxTeamCount"}},
        {"a team below none", -3, -1, {-1, -1}, {"_teamIndex < MaxTeamCount"}},
        {"a seventeenth seat", -1, 16, {-1, -1}, {"_playerIndex < MaxPlayerCount"}},
        {"a seat below none", -1, -2, {-1, -1}, {"_playerIndex < MaxPlayerCount"}},
        {"the last team and seat", 1, 15, {1, 15}, {}},
        {"nobody", -1, -1, {-1, -1}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs a new unit, because setting an index that is no longer -1 is itself
        // reported.
        UnitEntity unit(&def);
        OutputCapture capture;
        unit.IUnit()->ownership.SetupPlayerIndex(c.playerIndex);
        unit.IUnit()->ownership.SetupTeamIndex(c.teamIndex);
        EXPECT_EQ(unit.IUnit()->ownership.GetOwnership(), c.expected);
        EXPECT_EQ(capture.Asserts(), c.asserts);
    }

    UnitEntity unit(&def);
    OutputCapture capture;
    // A second setup is reported but still takes effect: team 0 becomes 1 and player 4 becomes 5.
    unit.IUnit()->ownership.SetupTeamIndex(0);
    unit.IUnit()->ownership.SetupTeamIndex(1);
    unit.IUnit()->ownership.SetupPlayerIndex(4);
    unit.IUnit()->ownership.SetupPlayerIndex(5);
    EXPECT_EQ(capture.Asserts(), (Strings{"ownership.teamIndex == -1", "ownership.playerIndex == -1"}));
    EXPECT_EQ(unit.IUnit()->ownership.GetOwnership(), Ownership(1, 5));
}
