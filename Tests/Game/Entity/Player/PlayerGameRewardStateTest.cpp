/*
 * Checks what a player earns from a finished match: whether they are eligible, how many reward
 * points they get, which reward good they hold and which bounty point changes are recorded. The
 * fixture seats a human in slot 1 on team 1 and keeps the reward settings in a local
 * GameRewardInfo that is passed to the calls. Eligibility is read from the world's seat at the
 * time of the call, so tests change the seat after the player exists. Match win changes also read
 * the hero's definition, so tests that need a hero spawn it first.
 */
#include "Game/Entity/Player/PlayerGameRewardState.h"

#include "Core/Type/StringHash.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/ServiceRecords/GameRewardInfo.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class PlayerGameRewardStateTest : public FenUnitWorld
{
protected:
    PlayerGameRewardStateTest()
    {
        // These numbers are the basis for the expected points below. The over-time part grows from
        // 0 at 600 s to 30 at 1800 s, which is one point for every 40 s.
        settings.rewardPointsFromWin = 80;
        settings.rewardPointsFromLoss = 20;
        settings.minGameDuration = 600;
        settings.maxGameDuration = 1800;
        settings.rewardPointsFromOverTime = 30;
        SeatHuman(Seat(), "Ysolde");
        player = AddPlayer(1, 1);
    }

    PlayerSlot& Seat() { return world.GetPlayerSlots().Slot(1); }
    PlayerGameRewardState& Rewards() { return player->IPlayer()->gameRewardState; }
    PlayerBountyPointChanges& Bounties() { return player->IPlayer()->bountyPointChanges; }

    void GiveHero()
    {
        EntityDefId heroDefId;
        heroDefId.SetName("Hero_Marrowind");
        World::RandModifiableScope simulating(world);
        player->IPlayer()->avatar.SpawnHero(heroDefId, EntityDefId());
    }
    // A hero whose definition (this fixture's own) names these strengths and attack type.
    void GiveHero(std::initializer_list<HeroStrengthType> strengths, HeroAttackType attackType)
    {
        // The hero must be spawned first, because its definition is reached through the spawned
        // unit. Clearing the strengths then leaves only those passed in to be counted.
        GiveHero();
        UnitHeroDef& heroDef = player->IPlayer()->avatar.Hero()->IUnit()->Def()->hero;
        heroDef.strengths.Clear();
        for (HeroStrengthType type : strengths)
            heroDef.strengths.PushBack().type = type;
        heroDef.attackType = attackType;
    }

    // The type is a plain number so that tests can also build goods with values such as -1.
    static PlayerGameReward Good(int32_t type, const char* name, int32_t quantity)
    {
        PlayerGameReward good;
        good.goodType = type;
        good.goodName = name;
        good.quantity = quantity;
        return good;
    }

    Qor::GameRewardInfo settings;
    Entity* player;
};
}

TEST_F(PlayerGameRewardStateTest, EligibilityNamesTheFirstReasonAgainst)
{
    struct Case
    {
        const char* name;
        int32_t winPoints;
        bool isAi;
        int32_t warningLevel;
        bool isAfk;
        QuitGameReason quit;
        float seconds;
        PlayerGameRewardEligibility expected;
    };
    const QuitGameReason noQuit = QuitGameReason::Invalid;
    // Reason 0 is a real reason for quitting; only Invalid means that the player stayed.
    const QuitGameReason quit = static_cast<QuitGameReason>(0);
    using E = PlayerGameRewardEligibility;
    // The order of the checks is pinned by giving a row further reasons that would also apply. The
    // player who quit after 100 s, for example, is also below the 600 s minimum, but the quitting
    // is named. In the first row the loss points are still 20, so having no win points is enough
    // to make a match one without points.
    const Case cases[] = {
        {"a match without points, on an AI seat", 0, true, 1, true, quit, 900.0f, E::NoGameHasNoRewardPoints},
        {"an AI seat", 80, true, 1, true, quit, 900.0f, E::NoIsAi},
        {"a warned player away", 80, false, 1, true, quit, 900.0f, E::NoHasWarningLevel},
        {"a player away who quit", 80, false, 0, true, quit, 900.0f, E::NoIsAfk},
        {"a player who quit", 80, false, 0, false, quit, 100.0f, E::NoQuitGame},
        {"a short match", 80, false, 0, false, noQuit, 599.0f, E::NoGameDurationTooShort},
        {"at the over-time start", 80, false, 0, false, noQuit, 600.0f, E::Yes},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        if (each.isAi)
            SeatAi(Seat());
        else
            SeatHuman(Seat(), "Ysolde");
        // Each row writes every field it depends on after seating, so nothing carries over from
        // the row before.
        Seat()._coreState.humanServerDetails.warningLevel = each.warningLevel;
        Seat()._humanPlayState.isAfk = each.isAfk;
        Seat()._humanPlayState.quitGameReason = each.quit;
        settings.rewardPointsFromWin = each.winPoints;
        OutputCapture capture;
        EXPECT_EQ(Rewards().GetEligibility(settings, each.seconds), each.expected);
        EXPECT_TRUE(capture.IsClean());
    }
}

TEST_F(PlayerGameRewardStateTest, OverTimePointsAreTruncatedTowardZeroAndCappedAtTheMaximum)
{
    const struct
    {
        float seconds;
        // The points are 30 x (seconds - 600) / 1200. For 1200 s that is 15; for 2400 s it is 45,
        // capped at 30; for 300 s it is -7.5, cut to -7. There is no lower limit at zero, and each
        // call replaces the earlier value.
        int32_t points;
    } cases[] = {{1200.0f, 15}, {2400.0f, 30}, {300.0f, -7}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.seconds);
        OutputCapture capture;
        Rewards().GiveRewardPoints(true, each.seconds, settings);
        EXPECT_EQ(Rewards().RewardPointsOverTime(), each.points);
        EXPECT_EQ(capture.Prints(), Strings{"Player GiveRewardPoints { Player:1 , FromWin:80 , FromLoss:0 , OverTime:" +
                                            std::to_string(each.points) + " }\n"});
    }
    // Without an over-time span the points stay as they were.
    settings.maxGameDuration = settings.minGameDuration;
    OutputCapture capture;
    Rewards().GiveRewardPoints(false, 1200.0f, settings);
    EXPECT_EQ(Rewards().RewardPointsOverTime(), -7);
    EXPECT_EQ(Rewards().RewardPointsFromLoss(), 20);
}

TEST_F(PlayerGameRewardStateTest, OnlyTheEarnedPointsAreCappedInTheTotal)
{
    OutputCapture capture;
    Rewards().SetInitialRewardPoints(40);
    // Earned are 80 for the win and 30 for the over time, 110 in all, which count as 100. The
    // initial 40 come on top uncapped, giving 140.
    Rewards().GiveRewardPoints(true, 1800.0f, settings);
    EXPECT_EQ(Rewards().GetTotalRewardPoints(), 140);
    EXPECT_TRUE(capture.Asserts().empty());

    // The initial points are already 40, so a second setting is reported. The call with -1 breaks
    // both conditions and adds two reports.
    Rewards().SetInitialRewardPoints(10);
    Rewards().SetInitialRewardPoints(-1);
    EXPECT_EQ(capture.Asserts(),
              (Strings{"_initialRewardPoints == 0", "_initialRewardPoints == 0", "initialRewardPoints >= 0"}));
}

TEST_F(PlayerGameRewardStateTest, ASeatsRewardPointsAreTheInitialPointsOfItsPlayer)
{
    // This seat is separate from the world's slots: CreatePlayer takes the points from the seat it
    // is handed.
    PlayerSlot seat;
    seat._coreState.teamIndex = 0;
    SeatHuman(seat, "Cy");
    seat._coreState.humanServerDetails.rewardPoints = 25;
    Entity* seated = world.Entities().CreatePlayer(0, seat);
    EXPECT_EQ(seated->IPlayer()->gameRewardState.InitialRewardPoints(), 25);
    EXPECT_EQ(seated->IPlayer()->gameRewardState.GetTotalRewardPoints(), 25);
}

TEST_F(PlayerGameRewardStateTest, TheRewardGoodIsGivenOnceAndTravelsWithThePlayer)
{
    const PlayerGameReward first = Good(static_cast<int32_t>(Qor::GoodType::Chest), "Chest_Bronze", 1);
    EXPECT_FALSE(Rewards().Reward().IsValid());
    Rewards().SetReward(first);
    EXPECT_TRUE(Rewards().Reward().IsValid());
    EXPECT_EQ(std::string(Rewards().Reward().ToString()), "{ GoodType:Chest , GoodName:Chest_Bronze , Quantity:1 }");
    int32_t checksum = 0;
    Rewards().Reward().GetChecksum(checksum);
    // The sum is the type (9 for a chest), the quantity and the hash of the name.
    EXPECT_EQ(checksum, static_cast<int32_t>(9 + 1 + ComputeStringHash("Chest_Bronze")));

    OutputCapture capture;
    // A valid reward is already set, so giving another one is reported.
    Rewards().SetReward(Good(static_cast<int32_t>(Qor::GoodType::Boost), "Boost_Gold", 2));
    EXPECT_EQ(capture.Asserts(), Strings{"!_reward.IsValid()"});

    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        // Reading into a fresh state makes sure that the values come from the record and not from
        // the player's own state.
        PlayerGameRewardState read(player);
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, Rewards()), read);
        EXPECT_TRUE(result.IsClean());
        int32_t written = 0;
        Rewards().GetChecksum(written);
        int32_t readBack = 0;
        read.GetChecksum(readBack);
        EXPECT_EQ(readBack, written);
        EXPECT_EQ(std::string(read.Reward().goodName), std::string(Rewards().Reward().goodName));
    }
}

TEST_F(PlayerGameRewardStateTest, GoodsWithoutTypeNameOrQuantityAreNoReward)
{
    EXPECT_FALSE(Good(-1, "Chest_Bronze", 1).IsValid());
    EXPECT_FALSE(Good(9, "", 1).IsValid());
    EXPECT_FALSE(Good(9, "Chest_Bronze", 0).IsValid());
    // A type of -1 has no name and is printed as nothing.
    EXPECT_EQ(std::string(Good(-1, "", 0).ToString()), "{ GoodType: , GoodName: , Quantity:0 }");
}

TEST_F(PlayerGameRewardStateTest, AMatchWinCountsTheMatchAndTheHerosStrengthsAndAttackType)
{
    Bounties().AddMatchWinChanges(false, 2);
    EXPECT_EQ(Bounties().Changes().Count(), 0) << "a loss";

    GiveHero({HeroStrengthType::Durable, HeroStrengthType::Burst}, HeroAttackType::MagicRanged);
    OutputCapture capture;
    Bounties().AddMatchWinChanges(true, 2);
    EXPECT_TRUE(capture.IsClean());
    // One change for the match, one for each of the two strengths and one for the attack type.
    // Only the match change carries the match type; the others leave it Invalid.
    ASSERT_EQ(Bounties().Changes().Count(), 4);
    const DynamicVector<Qor::BountyPointChange>& changes = Bounties().Changes();
    EXPECT_EQ(changes[0].pointType, Qor::BountyPointType::MatchWin);
    EXPECT_EQ(changes[0].matchType, Qor::MatchType::Siege_FiveVsAi);
    EXPECT_EQ(changes[1].pointType, Qor::BountyPointType::HeroStrengthTypeWin);
    EXPECT_EQ(std::string(changes[1].heroStrengthType), "Durable");
    EXPECT_EQ(changes[1].matchType, Qor::MatchType::Invalid);
    EXPECT_EQ(std::string(changes[2].heroStrengthType), "Burst");
    EXPECT_EQ(changes[3].pointType, Qor::BountyPointType::HeroAttackTypeWin);
    EXPECT_EQ(std::string(changes[3].heroAttackType), "MagicRanged");
    EXPECT_TRUE(changes[3].heroStrengthType.IsEmpty());
    EXPECT_EQ(Bounties().FindFirstChangeIndexWithBountyPointType(Qor::BountyPointType::HeroAttackTypeWin), 3);
    EXPECT_EQ(Bounties().FindFirstChangeIndexWithBountyPointType(Qor::BountyPointType::QuestWin), -1);
    // Record i adds (1 x (i + 1) + i) + (type x (i + 1) + i), the types being 0, 1, 1 and 2.
    int32_t checksum = 0;
    Bounties().GetChecksum(checksum);
    // Only the point delta of 1 and the point type enter the sum. The strength, the attack type
    // and the match type add nothing, so two lists that differ only in those have the same
    // checksum.
    EXPECT_EQ(checksum, (1 + 0) + (0 + 0) + (2 + 1) + (2 + 1) + (3 + 2) + (3 + 2) + (4 + 3) + (8 + 3));

    // The changes of a match win may be added once for each player, and the MatchWin record
    // already in the list is how a second call is noticed.
    Bounties().AddMatchWinChanges(true, 2);
    EXPECT_EQ(capture.Asserts(),
              Strings{"FindFirstChangeIndexWithBountyPointType(Qor::BountyPointType::MatchWin) == -1"});
}

TEST_F(PlayerGameRewardStateTest, AMatchWinOfNoMatchTypeOrWithoutAHeroCountsLess)
{
    // Both -1 and 0 stand for no countable match, and even a win then adds nothing.
    for (int32_t matchType : {-1, 0})
    {
        PlayerBountyPointChanges changes(player);
        changes.AddMatchWinChanges(true, matchType);
        EXPECT_EQ(changes.Changes().Count(), 0) << matchType;
    }
    // This has to run before GiveHero below, since the case is about a player without one.
    Bounties().AddMatchWinChanges(true, 1);
    EXPECT_EQ(Bounties().Changes().Count(), 1) << "no hero";

    GiveHero({HeroStrengthType::Healer}, HeroAttackType::Invalid);
    // A fresh list is needed because the player's own one already holds a match win and would
    // report that as well. Its two changes are the match and the one strength; the invalid attack
    // type is reported and left out.
    PlayerBountyPointChanges invalidAttack(player);
    OutputCapture capture;
    invalidAttack.AddMatchWinChanges(true, 1);
    EXPECT_EQ(invalidAttack.Changes().Count(), 2);
    EXPECT_EQ(capture.Asserts(), Strings{"attackType != HeroAttackType::Invalid"});
}

TEST_F(PlayerGameRewardStateTest, TheWinningSideEarnsAQuestWinForTheFirstFiveQuests)
{
    Entity* enemy = AddPlayer(0, 0);
    // Any entity stands for the quest: its definition's name is what the change names.
    Entity* quest = Proxy("Minion_Fenguard");
    // The fifth quest still counts and the sixth does not, so one change is left after both calls.
    // Team 1 is the winner, and the enemy on team 0 gets nothing.
    world.Players().OnQuestEnded(*quest, 5, 1);
    world.Players().OnQuestEnded(*quest, 6, 1);
    ASSERT_EQ(Bounties().Changes().Count(), 1);
    EXPECT_EQ(Bounties().Changes()[0].pointType, Qor::BountyPointType::QuestWin);
    EXPECT_EQ(std::string(Bounties().Changes()[0].questName), "Minion_Fenguard");
    EXPECT_EQ(enemy->IPlayer()->bountyPointChanges.Changes().Count(), 0);

    const std::string sent = RoundTrip::Write(RoundTrip::Form::Text, Bounties());
    // The service's record form: enumerations by number.
    EXPECT_EQ(sent, RoundTrip::Lines({"changeCount 1", "change", "\tpointDelta 1", "\tpointType 3", "\tmatchType -1",
                                      "\theroStrengthType \"\"", "\theroAttackType \"\"", "\theroName \"\"",
                                      "\tquestName \"Minion_Fenguard\""}));
}
