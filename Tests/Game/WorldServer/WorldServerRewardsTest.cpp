/*
 * Checks who gets a reward after a game, which goods one game may give, and how the results reach
 * the clients. Start builds a running match with a single joined client, and the tests then set
 * points directly in the server's world and replace the global drop table with one whose outcome
 * is known. GivePlayersRewards picks players in an order that depends on the seed, so the tests
 * read that order back from the printed lines. One test goes through the real game over instead,
 * and the last checks how a seed is made from a clock reading.
 */
#include "Game/WorldServer/WorldServerRewards.h"

#include "Game/Entity/Player/IPlayer.h"
#include "Game/Network/Packets/ChangePlayerGameRewardStatePacket.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPlayers.h"
#include "Support/TestMatchHost.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Seats below this number hold humans, the rest computer players, so player 5 is the first
// computer player.
constexpr int32_t kRewardedHumanCount = 5;
constexpr int32_t kRewardsSeed = 8061;

// Five humans (accounts 601 to 605, each of whom may win a chest) on team 0 against five computer
// players; the human at seat 0 has a joined client.
class WorldServerRewardsTest : public testing::Test
{
protected:
    // Starts in hero selection because the seats are already given; the client then joins by its
    // account, 601 for seat 0.
    static Lobby FiveHumansLobby()
    {
        Lobby lobby;
        lobby.initialLobbyState = LobbyState::AvatarSelection;
        lobby.state = LobbyState::AvatarSelection;
        // Setup creates the seats, so it has to come before the loop that fills them.
        lobby.playerSlots.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
        for (int32_t i = 0; i < lobby.playerSlots.Count(); ++i)
        {
            PlayerSlot& slot = lobby.playerSlots.Slot(i);
            if (i >= kRewardedHumanCount)
            {
                SeatAi(slot);
                continue;
            }
            PlayerSlotHumanDetails details;
            // Seat and account go together: seat 3 has account 604. The expected lines further
            // down compute the account the same way.
            details.accountId = 601 + i;
            details.playerName.Append(("Player" + std::to_string(i)).c_str());
            slot.OccupyWithHuman(details);
            // Set on the seat itself once the human sits in it; the pick's printed line shows it
            // as canBeRewardedChest.
            slot._coreState.humanServerDetails.canBeRewardedChest = true;
        }
        return lobby;
    }

    // Called by each test rather than from SetUp because it takes the reward settings, and it may
    // run several times in one test. It returns void, as the ASSERT macros in it require.
    void Start(const Qor::GameRewardInfo& settings = Qor::GameRewardInfo())
    {
        // The client belongs to the host, so the pointer is cleared before the host goes away.
        client = nullptr;
        // Ends the old host before the next is built. The assignment alone would create the new
        // one first and have both alive for a moment.
        host.reset();
        host = std::make_unique<TestMatchHost>();
        host->setup.GameRewardInfo = settings;
        ASSERT_TRUE(host->Start(FiveHumansLobby()));
        client = &host->Connect();
        ASSERT_NE(nullptr, host->Join(*client, 601, "Player0"));
        ASSERT_TRUE(host->server.StartGame());
        rewards = std::make_unique<WorldServerRewards>(host->server);
        AddGood(kChest, 2);
        AddGood(kJunk, 0);
    }

    static constexpr const char* kChest = "Chest_Moorland";
    static constexpr const char* kJunk = "Ingredient_HeatherTwig";
    static constexpr const char* kPage = "LorePage_Highmoor_1";

    // Enters a good in the global list with a type that follows from its rarity: 0 makes an
    // ingredient, anything else a chest. The lore page is not entered, since its tests only
    // compare the name.
    static void AddGood(const char* name, int32_t rarity)
    {
        GoodDef& good = g_worldConst->goods.good.PushBack();
        good.goodType = rarity == 0 ? Qor::GoodType::Ingredient : Qor::GoodType::Chest;
        good.goodName = name;
        good.rarity = rarity;
    }

    // Adds a group with a single item, so choosing the group settles the good as well. Each call
    // also adds a weight of 1 for the item's rarity; groups with different rarities thus get equal
    // rarity weights.
    static GoodRewardsDef::DropGroup& AddGroup(GoodRewardsDef& table, const char* name, int32_t weight,
                                               Qor::GoodType type, const char* goodName, int32_t rarity)
    {
        GoodRewardsDef::DropGroup& group = table.dropGroup.PushBack();
        group.name = name;
        group.dropWeight = weight;
        GoodRewardsDef::DropGroupItem& item = group.item.PushBack();
        item.goodType = type;
        item.goodName = goodName;
        item.rarity = rarity;
        // Equal limits leave no chance in the quantity.
        item.minQuantity = 1;
        item.maxQuantity = 1;
        GoodRewardsDef::RarityDropWeight& weightEntry = table.rarityDropWeight.PushBack();
        weightEntry.rarity = rarity;
        weightEntry.dropWeight = 1;
        return group;
    }

    // Returns the state the server itself uses, so changes made through it count when rewards are
    // given, and reads show what the server decided.
    PlayerGameRewardState& RewardState(int32_t playerIndex)
    {
        return host->server.GetServerWorld().Players().GetPlayer(playerIndex)->IPlayer()->gameRewardState;
    }
    // The player counts as a winner exactly when fromWin is above 0, otherwise fromLoss applies.
    // GivePoints(1, 20, 40, 0) starts player 1 at 20 and adds 40 for a win; GivePoints(1, 0, 0,
    // 150) would add 150 for a loss.
    void GivePoints(int32_t playerIndex, int32_t initial, int32_t fromWin, int32_t fromLoss)
    {
        Qor::GameRewardInfo settings;
        settings.rewardPointsFromWin = fromWin;
        settings.rewardPointsFromLoss = fromLoss;
        OutputCapture capture;
        RewardState(playerIndex).SetInitialRewardPoints(initial);
        RewardState(playerIndex).GiveRewardPoints(fromWin > 0, 0.0f, settings);
    }

    // The players of the "PickingPlayerGameReward" lines, in order.
    std::vector<int32_t> PickedPlayers()
    {
        std::vector<int32_t> players;
        const std::string start = "PickingPlayerGameReward { PlayerIndex:";
        for (const std::string& line : host->Lines())
        {
            // Searching backwards from position 0 can only match at the start of the line. The
            // number is then read up to the next blank, so "3 , AccountId" yields 3.
            if (line.rfind(start, 0) == 0)
                players.push_back(std::stoi(line.substr(start.size())));
        }
        return players;
    }

    // The rewards object refers to the host's server. Being declared after the host, it is
    // destroyed before it.
    std::unique_ptr<TestMatchHost> host;
    TestMatchHost::Client* client = nullptr;
    std::unique_ptr<WorldServerRewards> rewards;
};

TEST_F(WorldServerRewardsTest, ACandidateNeedsMoreThanAHundredPointsOfWhichTheEarnedCountAtMostAHundred)
{
    Start();
    struct Case
    {
        int32_t initial;
        int32_t fromWin;
        int32_t fromLoss;
        bool isCandidate;
    };
    // Traced: 60 + 50 = 110 is enough. The earned 150 counts as 100, which is not more than 100.
    // The initial 150 is not cut, so 150 + 1 passes. Nothing at all fails.
    const Case cases[] = {{60, 50, 0, true}, {0, 0, 150, false}, {150, 0, 1, true}, {0, 0, 0, false}};
    for (int32_t i = 0; i < 4; ++i)
        GivePoints(i, cases[i].initial, cases[i].fromWin, cases[i].fromLoss);
    GoodRewardsDef& table = g_worldConst->goodRewards;
    // Assigning an empty table removes the groups and weights that were there, so only the page
    // can drop.
    table = GoodRewardsDef();
    AddGroup(table, "Pages", 1, Qor::GoodType::LorePage, kPage, 2);
    rewards->GivePlayersRewards(kRewardsSeed);
    EXPECT_TRUE(host->HasLine("Giving players rewards. Seed=" + std::to_string(kRewardsSeed)));
    const std::vector<int32_t> picked = PickedPlayers();
    for (int32_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        const bool isPicked = std::find(picked.begin(), picked.end(), i) != picked.end();
        EXPECT_EQ(cases[i].isCandidate, isPicked);
        EXPECT_EQ(cases[i].isCandidate, RewardState(i).Reward().IsValid());
    }
    // At most one other candidate can have been served before player 0, which is too few to use up
    // the allowance of two, so both permissions are still true.
    EXPECT_TRUE(host->HasLine("PickingPlayerGameReward { PlayerIndex:0 , AccountId:601 , canBeRewardedChest:true , "
                              "canBeRewardedJunk:true , onlyBeRewardedJunk:false }"));
    EXPECT_EQ(kPage, std::string(RewardState(0).Reward().goodName.GetBuffer()));
}

TEST_F(WorldServerRewardsTest, OneGameGivesAtMostTwoChestsAndTwoLowRarityGoods)
{
    Start();
    // 150 initial points make each of the five humans a candidate without anything earned.
    for (int32_t i = 0; i < kRewardedHumanCount; ++i)
        GivePoints(i, 150, 0, 0);
    // A chest whenever one may be given, else junk whenever that may be given.
    GoodRewardsDef& table = g_worldConst->goodRewards;
    table = GoodRewardsDef();
    // Names the group that counts as the chest group, so that it can be left out for players who
    // may not get a chest.
    table.chestDropGroupName = "Chests";
    // The weight is one below the largest int32_t, so adding the junk group's 1 gives exactly that
    // largest value and the sum does not overflow. Chests win practically every draw in which they
    // are allowed.
    AddGroup(table, "Chests", std::numeric_limits<int32_t>::max() - 1, Qor::GoodType::Chest, kChest, 2);
    AddGroup(table, "Junk", 1, Qor::GoodType::Ingredient, kJunk, 0);
    rewards->GivePlayersRewards(kRewardsSeed);
    const std::vector<int32_t> picked = PickedPlayers();
    // Must stop the test on failure, because five expected goods and picked[4] are indexed below.
    ASSERT_EQ(static_cast<size_t>(kRewardedHumanCount), picked.size());
    // Ordered by pick and not by player index: two chests, then two pieces of junk, then nothing.
    const char* expected[] = {kChest, kChest, kJunk, kJunk, ""};
    for (size_t i = 0; i < picked.size(); ++i)
    {
        SCOPED_TRACE(picked[i]);
        EXPECT_STREQ(expected[i], RewardState(picked[i]).Reward().goodName.GetBuffer());
    }
    const std::string last = "PickingPlayerGameReward { PlayerIndex:" + std::to_string(picked[4]) +
                             " , AccountId:" + std::to_string(601 + picked[4]) +
                             " , canBeRewardedChest:false , canBeRewardedJunk:false , onlyBeRewardedJunk:false }";
    EXPECT_TRUE(host->HasLine(last));
    // The last may get neither: the pick finds nothing it may give.
    EXPECT_EQ((Strings{"potentialRarities.Count() > 0", "false", "sortedRarities.IsIndexValid(rarityIndex)",
                       "potentialDropGroupItems.Count() > 0", "pickedReward.IsValid()"}),
              host->Asserts());
}

TEST_F(WorldServerRewardsTest, EverySeatsStateGoesToTheJoinedClientsWithOrWithoutAReward)
{
    Start();
    GivePoints(0, 150, 0, 0);
    // 20 + 40 = 60 points stay below the limit, so player 1 gets no reward but still has points
    // worth sending.
    GivePoints(1, 20, 40, 0);
    GoodRewardsDef& table = g_worldConst->goodRewards;
    table = GoodRewardsDef();
    AddGroup(table, "Pages", 1, Qor::GoodType::LorePage, kPage, 2);
    rewards->GivePlayersRewards(kRewardsSeed);
    rewards->SendPlayerGameRewardStates();
    // Counts the computer players' seats too; a state is expected for each of them.
    const int32_t seatCount = host->server.GetLobby().playerSlots.Count();
    ASSERT_TRUE(host->Pump(
        [&] { return client->CountOf(WorldPacketId::ChangePlayerGameRewardState) == static_cast<size_t>(seatCount); }));
    const std::vector<ChangePlayerGameRewardStatePacket*> states = client->Of<ChangePlayerGameRewardStatePacket>();
    for (int32_t i = 0; i < seatCount; ++i)
    {
        SCOPED_TRACE(i);
        // The states must arrive in seat order, which lets the loop index them by seat.
        EXPECT_EQ(i, states[static_cast<size_t>(i)]->playerIndex);
        const PlayerGameRewardState& sent = states[static_cast<size_t>(i)]->state;
        EXPECT_EQ(i == 0, sent.Reward().IsValid());
        EXPECT_EQ(RewardState(i).InitialRewardPoints(), sent.InitialRewardPoints());
        EXPECT_EQ(RewardState(i).RewardPointsFromWin(), sent.RewardPointsFromWin());
    }
    EXPECT_EQ(kPage, std::string(states[0]->state.Reward().goodName.GetBuffer()));
    EXPECT_EQ(40, states[1]->state.RewardPointsFromWin());
}

// Each case ends a fresh game through SetGameOver, so the server's own handling runs here and not
// the fixture's rewards object.
TEST_F(WorldServerRewardsTest, TheGameOverGivesPointsOnlyToEligiblePlayersAndPrintsWhyTheOthersGetNone)
{
    struct Case
    {
        const char* name;
        int32_t rewardPointsFromWin;
        int32_t tick;
        const char* humanLine;
    };
    // The first case still has 10 points for a loss, so it is the missing win points that make a
    // game count as one without points. In the last case 4 of the 20 overtime points are due, as
    // the game ends between the minimum and maximum duration.
    const Case cases[] = {
        {"a game without points", 0, 12000,
         "Player not eligable for RewardPoints { Player:0 , Reason:NoGameHasNoRewardPoints }"},
        {"a game too short", 30, 3000,
         "Player not eligable for RewardPoints { Player:0 , Reason:NoGameDurationTooShort }"},
        {"an eligible player", 30, 12000,
         "Player GiveRewardPoints { Player:0 , FromWin:30 , FromLoss:0 , OverTime:4 }"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        Qor::GameRewardInfo settings;
        settings.rewardPointsFromWin = each.rewardPointsFromWin;
        settings.rewardPointsFromLoss = 10;
        settings.minGameDuration = 60;
        settings.maxGameDuration = 360;
        settings.rewardPointsFromOverTime = 20;
        Start(settings);
        // The tick has to be set before the game over, since the game's duration is judged at that
        // moment.
        host->server.GetServerWorld().SetTick(each.tick);
        // Team 0 wins, so the human at seat 0 is due the points for a win.
        host->server.GetServerWorld().GetGameOver().SetGameOver(0, WorldGameOverType::KeepKill);
        EXPECT_TRUE(host->HasLine(each.humanLine));
        // In the game without points that reason takes the place of this one. In the short game
        // player 5 is still reported as a computer player, so that check comes before the
        // duration.
        if (each.rewardPointsFromWin != 0)
        {
            EXPECT_TRUE(host->HasLine("Player not eligable for RewardPoints { Player:5 , Reason:NoIsAi }"));
        }
        // Expected in all three cases, even where nobody earned points. The seed comes from the
        // clock, so only the start of the line is compared.
        EXPECT_TRUE(host->HasLineStartingWith("Giving players rewards. Seed="));
        // The states go out at the end.
        EXPECT_TRUE(host->Pump([&] {
            return client->CountOf(WorldPacketId::ChangePlayerGameRewardState) ==
                   static_cast<size_t>(host->server.GetLobby().playerSlots.Count());
        }));
    }
}

TEST(WorldServerRewardsSeedTest, AClockReadingThatIsNotPositiveBecomesAPositiveSeed)
{
    struct Case
    {
        int32_t milliseconds;
        int32_t seed;
    };
    // The results equal clearing the sign bit and turning 0 into 1: -1 becomes the maximum, -5 the
    // maximum less 4, and the minimum becomes 0 and then 1. Negating the value would overflow for
    // the minimum, hence its own case.
    const Case cases[] = {
        {5, 5},
        {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()},
        {0, 1},
        {-1, std::numeric_limits<int32_t>::max()},
        {-5, std::numeric_limits<int32_t>::max() - 4},
        {std::numeric_limits<int32_t>::min(), 1},
    };
    for (const Case& each : cases)
        EXPECT_EQ(each.seed, WorldServerRewards::MakeSeed(each.milliseconds)) << each.milliseconds;
}
}
