/*
 * These tests check the record a unit keeps of the last damage it took: amount, share of hit
 * points, time, and the times of hits from enemies and from single players. The fixture's tests
 * call Record directly with chosen numbers, then send a real hit through the unit's damage part
 * and compare what it left behind. The archive tests need no match: they write the record out,
 * read it back and use checksums to show that two records agree or differ by one field.
 */
#include "Game/Entity/Unit/UnitLastDamage.h"

#include "Game/Entity/Damage/PendingDamage.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Gives the tests units with a known remainder of hit points, because Record takes the damage as
// already applied and works back from what is left.
class UnitLastDamageTest : public HighmoorMatch
{
protected:
    // A minion of team 0 with hitPoints left after the damage.
    Entity* DamagedUnit(float hitPoints)
    {
        Entity* unit = CreateUnit("Minion_Fenguard", 0, 40.0f, 40.0f);
        unit->IUnit()->damage.SetCurrentHitPoints(hitPoints, false);
        return unit;
    }
};
} // namespace

TEST_F(UnitLastDamageTest, TheShareIsOfTheHitPointsBeforeTheDamage)
{
    UnitLastDamage record;
    // The unit has 150 left after losing 50, so it had 200 before, and 50 / 200 gives the share
    // 0.25. Dividing by what is left would give 0.33.
    record.Record(*DamagedUnit(150.0f), nullptr, -1, 50.0f, 3.0f);
    EXPECT_FLOAT_EQ(record.percentageOfLastDamage, 0.25f);
    EXPECT_FLOAT_EQ(record.amountOfLastDamage, 50.0f);
    EXPECT_FLOAT_EQ(record.timeOfLastDamage, 3.0f);
    EXPECT_EQ(record.timeOfLastDamageFromEnemy, 0.0f) << "no dealer and no player: nobody to blame";

    // The same record is written again, so the new hit has to replace the old share: 80 / (0 + 80)
    // is 1. Zero hit points left is the edge where dividing by the remainder would fail.
    record.Record(*DamagedUnit(0.0f), nullptr, -1, 80.0f, 4.0f);
    EXPECT_EQ(record.percentageOfLastDamage, 1.0f) << "a killing blow takes everything";
}

TEST_F(UnitLastDamageTest, DealersAndEnemyPlayersLeaveTheirTimes)
{
    // The new game's seats are open: two humans with heroes take the first seat of each side.
    AddHeroPlayer(world, 0, 0);
    // Seat and team differ on purpose: player 0 shares the damaged unit's team and player 1 does
    // not, which the checks on enemies below rely on.
    AddHeroPlayer(world, 1, 1);
    Entity* player0 = world.Players().GetPlayer(0);
    Entity* player1 = world.Players().GetPlayer(1);
    ASSERT_NE(player0, nullptr);
    ASSERT_NE(player1, nullptr);
    ASSERT_EQ(player0->IPlayer()->teamIndex, 0);
    ASSERT_EQ(player1->IPlayer()->teamIndex, 1);
    Entity* unit = DamagedUnit(100.0f);

    UnitLastDamage record;
    // A player's own unit as the dealer: its player is taken from the unit, not the argument.
    Entity* hero = player1->IPlayer()->avatar.Hero();
    ASSERT_NE(hero, nullptr);
    // The seat argument 5 contradicts the hero's own player 1, so the two checks on single players
    // show which of them was used.
    record.Record(*unit, hero, 5, 10.0f, 2.0f);
    EXPECT_EQ(record.timeOfLastDamageFromEnemy, 2.0f);
    EXPECT_EQ(record.TimeOfLastDamageFromPlayer(1), 2.0f);
    EXPECT_EQ(record.TimeOfLastDamageFromPlayer(5), 0.0f);

    // Without a dealer only an enemy player counts.
    record.Record(*unit, nullptr, 0, 10.0f, 3.0f);
    // The hit at 3.0 from a teammate leaves the enemy time of the earlier hit at 2.0; it is
    // neither moved nor cleared.
    EXPECT_EQ(record.timeOfLastDamageFromEnemy, 2.0f);
    EXPECT_EQ(record.TimeOfLastDamageFromPlayer(0), 0.0f) << "player 0 is on the unit's team";
    record.Record(*unit, nullptr, 1, 10.0f, 4.0f);
    EXPECT_EQ(record.timeOfLastDamageFromEnemy, 4.0f);
    EXPECT_EQ(record.TimeOfLastDamageFromPlayer(1), 4.0f);
    // An index without a player must not count as an enemy, so the time stays at the 4.0 of the
    // hit before.
    record.Record(*unit, nullptr, 9, 10.0f, 5.0f);
    EXPECT_EQ(record.timeOfLastDamageFromEnemy, 4.0f) << "no player sits at seat 9";
}

TEST_F(UnitLastDamageTest, TheUnitsDamageKeepsTheRecord)
{
    Entity* unit = CreateUnit("Minion_Fenguard", 0, 40.0f, 40.0f);
    Entity* enemy = CreateUnit("Minion_Fenguard", 1, 42.0f, 40.0f);
    // Read before the hit, since the share is measured against this value and the damage part
    // keeps only the current one up to date here.
    const float before = unit->IUnit()->damage.CurrentHitPoints();
    {
        OutputCapture capture;
        World::RandModifiableScope simulating(world);
        DamageInfo info;
        info.damageType = DamageType::Pure;
        PendingDamage hit;
        hit.SetDamage(info, 20.0f, world);
        hit.SetDealer(enemy);
        unit->IUnit()->damage.AddPendingDamage(hit);
    }
    const UnitLastDamage& record = unit->IUnit()->damage.LastDamage();
    // The loss is measured rather than taken as the 20 that was asked for, so the test holds even
    // if the unit's own values change the damage on the way.
    const float dealt = before - unit->IUnit()->damage.CurrentHitPoints();
    // Without a real loss the comparisons below could pass on a record that was never written.
    ASSERT_GT(dealt, 0.0f);
    EXPECT_FLOAT_EQ(record.amountOfLastDamage, dealt);
    EXPECT_FLOAT_EQ(record.percentageOfLastDamage, dealt / before);
    EXPECT_EQ(record.timeOfLastDamageFromEnemy, world.GetTimeSeconds());
}

TEST(UnitLastDamageArchiveTest, OnlyPlayersWhoHitTheUnitAreWritten)
{
    UnitLastDamage record;
    record.timeOfLastDamage = 7.0f;
    const std::string none = RoundTrip::Write(RoundTrip::Form::Text, record);
    EXPECT_NE(none.find("playerCount 0\r\n"), std::string::npos) << none;

    record.timeOfLastDamageFromPlayer[3] = 5.5f;
    record.timeOfLastDamageFromPlayer[12] = 6.5f;
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, record);
    // The players come in rising order of index, each index followed by its time. The expected
    // text stops after index 12, so that player's time is checked by the reading loop below.
    EXPECT_NE(text.find("playerCount 2\r\nplayerIndex 3\r\ntimeOfLastDamageFromPlayer 5.5\r\nplayerIndex 12\r\n"),
              std::string::npos)
        << text;
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        UnitLastDamage read;
        // Seat 0 is not in the written list; a value other than zero shows whether reading clears
        // the seats it does not find.
        read.timeOfLastDamageFromPlayer[0] = 1.0f;
        EXPECT_TRUE(RoundTrip::Read(form, RoundTrip::Write(form, record), read).IsClean());
        EXPECT_EQ(read.timeOfLastDamageFromPlayer[3], 5.5f);
        EXPECT_EQ(read.timeOfLastDamageFromPlayer[12], 6.5f);
        EXPECT_EQ(read.timeOfLastDamageFromPlayer[0], 1.0f) << "a player the state does not list keeps the time";
        // The checksum covers this seat too, so the leftover 1.0 has to go before the two records
        // can sum to the same value.
        read.timeOfLastDamageFromPlayer[0] = 0.0f;
        int32_t a = 0;
        int32_t b = 0;
        read.GetChecksum(a);
        record.GetChecksum(b);
        EXPECT_EQ(a, b);
    }
}

TEST(UnitLastDamageArchiveTest, ASeatOutsideTheMatchIsRefusedWithItsLocationAndSkipped)
{
    UnitLastDamage read;
    // Index 16 is one past the last seat, 15. Its time of 9.0 must still be read and dropped, or
    // the next playerIndex line would be out of step and seat 2 would not get its 1.0.
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Text,
        RoundTrip::Lines({"timeOfLastDamage 1.0", "amountOfLastDamage 2.0", "percentageOfLastDamage 0.5",
                          "timeOfLastDamageFromEnemy 1.0", "playerCount 2", "playerIndex 16",
                          "timeOfLastDamageFromPlayer 9.0", "playerIndex 2", "timeOfLastDamageFromPlayer 1.0"}),
        read);
    EXPECT_TRUE(result.asserts.empty());
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("playerIndex"), std::string::npos) << result.errors[0];
    EXPECT_TRUE(result.consumedAll);
    EXPECT_EQ(read.timeOfLastDamageFromPlayer[2], 1.0f);

    // Each of the twenty values counts.
    UnitLastDamage changed = read;
    int32_t a = 0;
    int32_t b = 0;
    read.GetChecksum(a);
    changed.timeOfLastDamageFromPlayer[15] = 3.0f;
    changed.GetChecksum(b);
    // Only seat 15 differs, so the difference of the sums is that seat's new term less its old
    // one. Unsigned arithmetic lets the subtraction wrap without undefined behaviour.
    EXPECT_EQ(static_cast<uint32_t>(b) - static_cast<uint32_t>(a), ComputeFletcher32(3.0f) - ComputeFletcher32(0.0f));
}
