/*
 * Checks the whole set of seats: how a configuration lays out the teams, how seats are stored,
 * searched, counted and reordered, and how bonus points and the offline modes come out. Setup or
 * one of the SetupFor calls makes the seats, and a second Setup is refused. Two helpers make a set
 * comparable: Describe gives a short text of teams and occupants, while WriteTheSame compares the
 * archive text. TwoFilledSeats supplies data in which a lost field would show.
 */
#include "Game/World/PlayerSlots/PlayerSlots.h"

#include "Game/ServiceRecords/HeroKit.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/LobbyHeroes.h"
#include "Support/OutputCapture.h"
#include "Support/TestSeats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Seat sets are equal when they write the same text: every field of every record.
bool WriteTheSame(const PlayerSlots& a, const PlayerSlots& b)
{
    // The writer is given copies, so the const arguments are left alone. The form with float bits
    // compares a value such as 0.1f exactly, not after rounding.
    PlayerSlots left = a;
    PlayerSlots right = b;
    return RoundTrip::Write(RoundTrip::Form::TextFloatBits, left) ==
           RoundTrip::Write(RoundTrip::Form::TextFloatBits, right);
}

// A human with every record away from its defaults, and a computer player.
PlayerSlots TwoFilledSeats()
{
    PlayerSlots slots;
    slots.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer_VsAi, PlayerAiDifficulty::Easy);
    PlayerSlotHumanDetails details;
    // Needs more than 32 bits and lies above 2 to the 53rd, so a cut to an int or a trip through a
    // double would change it.
    details.accountId = 81985529216486895;
    details.playerName.Format("%s", "Ysolde of the Fen");
    details.playerLevel = 7;
    details.unitAiEnabled = false;
    PlayerSlot& human = slots.Slot(0);
    human.OccupyWithHuman(details);
    human._coreState.humanServerDetails.warningLevel = 2;
    human._coreState.humanServerDetails.canBeRewardedChest = true;
    human._coreState.humanServerDetails.rewardPoints = 30;
    human._humanLoadState.worldTick = 420;
    human._humanLoadState.worldLoadProgress = 0.1f;
    human._humanPlayState.quitGameReason = QuitGameReason::JoiningAnotherMatchedGame;
    human._humanPlayState.disconnectCount = 3;
    human._humanPlayState.isAfk = true;
    human._heroState._isLocked = true;
    human._heroState._heroDefId.SetName("Unit-Hero-Brannoc");
    human._heroState._heroSkinDefId.SetName("Skin-Brannoc-Ash");
    human._heroState._familiarItemDefId.SetName("Item-Familiar-Owl");
    // A different value in each entry, so that swapped or shifted entries would be noticed.
    for (int32_t i = 0; i < PlayerSlotHeroKit::kAttributePointCount; ++i)
        human._heroState._heroKit._attributePoints[i] = i + 1;
    human._heroState._heroKit._gearDefIds[1].SetName("Item-HeroGear-Lantern");
    human.SetSocket(9);
    slots.Slot(1)._heroState._heroDefId.SetName("Unit-Hero-Quillon");
    return slots;
}

// Each seat as its team and who sits there: "-" free, "H" human, "E" or "D" a computer player
// of the Easy or Hard level.
std::string Describe(const PlayerSlots& slots)
{
    std::string text;
    for (int32_t i = 0; i < slots.Count(); ++i)
    {
        const PlayerSlot& slot = slots.Slot(i);
        text += (i > 0 ? " " : "") + std::to_string(slot.GetTeamIndex());
        if (slot.IsOccupiedWithAi())
            text += slot._coreState._playerAiDifficulty == PlayerAiDifficulty::Easy ? "E" : "D";
        else
            text += slot.IsOccupiedWithHuman() ? "H" : "-";
    }
    return text;
}
}

TEST(PlayerSlotsTest, SeatsRoundTripThroughTextAndBinaryArchives)
{
    const PlayerSlots slots = TwoFilledSeats();
    ExpectRoundTrip(slots, WriteTheSame);
    ExpectRoundTrip(PlayerSlots(), WriteTheSame);
    PlayerSlots full;
    full.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers_VsAi, PlayerAiDifficulty::Hard);
    ExpectRoundTrip(full, WriteTheSame);
}

TEST(PlayerSlotsTest, MoreThanSixteenStoredSeatsAreRefusedAndNothingIsRead)
{
    // One seat's text or bytes follow the count; none of them may be read.
    PlayerSlots one;
    one.Setup(PlayerSlotConfiguration::LastHitChallenge, PlayerAiDifficulty::Hard);
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        std::string data = RoundTrip::Write(form, one);
        // Just the stored count changes, from 1 to 17, one over the limit. In the binary form its
        // low byte comes first in the data; in the text form it is the leading field.
        if (form == RoundTrip::Form::Binary)
            data[0] = 17;
        else
            data.replace(0, std::strlen("slotCount 1"), "slotCount 17");
        // The target already holds seats, so a read that cleared or filled anything before
        // checking the count would show in the last comparison.
        PlayerSlots slots = TwoFilledSeats();
        const RoundTrip::ReadResult result = RoundTrip::Read(form, data, slots);
        EXPECT_EQ(Strings{"slotCount exceeds the maximum allowed. 17 requested but only 16 allowed."}, result.errors);
        // A binary archive cannot find the fields after the refused seats again: it stops.
        EXPECT_EQ(form == RoundTrip::Form::Binary, result.failed);
        EXPECT_FALSE(result.consumedAll);
        EXPECT_TRUE(WriteTheSame(TwoFilledSeats(), slots));
    }
}

TEST(PlayerSlotsTest, EachConfigurationSeatsItsTeamsInOrder)
{
    struct Case
    {
        PlayerSlotConfiguration configuration;
        const char* seats;
        int32_t maxSlotCount;
        int32_t playersPerTeam;
    };
    const Case cases[] = {
        {PlayerSlotConfiguration::TwoTeams_FivePlayers, "0- 0- 0- 0- 0- 1- 1- 1- 1- 1-", 10, 5},
        {PlayerSlotConfiguration::TwoTeams_FivePlayers_VsAi, "0- 0- 0- 0- 0- 1E 1E 1E 1E 1E", 10, 5},
        {PlayerSlotConfiguration::TwoTeams_TwoPlayers, "0- 0- 1- 1-", 4, 2},
        {PlayerSlotConfiguration::TwoTeams_OnePlayer, "0- 1-", 2, 1},
        {PlayerSlotConfiguration::TwoTeams_OnePlayer_VsAi, "0- 1E", 2, 1},
        {PlayerSlotConfiguration::TryHero_NoAlly, "0- 1E", 2, 1},
        {PlayerSlotConfiguration::TryHero_WithAlly, "0- 0E 1E", 3, 2},
        {PlayerSlotConfiguration::LastHitChallenge, "0-", 1, 1},
    };
    // One row per configuration: adding a configuration without a row here fails before the loop.
    ASSERT_EQ(kPlayerSlotConfigurationCount, static_cast<int32_t>(std::size(cases)));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.configuration));
        OutputCapture capture;
        PlayerSlots slots;
        slots.Setup(c.configuration, PlayerAiDifficulty::Easy);
        // The text fixes the order of the seats as well as their number. TryHero_WithAlly makes 3
        // seats, two on team 0 and one on team 1, so its team size is 2.
        EXPECT_EQ(c.seats, Describe(slots));
        // The browser's seat count is the seats made; the team size is the larger team's.
        EXPECT_EQ(c.maxSlotCount, GetMaxSlotCount(c.configuration));
        EXPECT_EQ(slots.Count(), GetMaxSlotCount(c.configuration));
        EXPECT_EQ(c.playersPerTeam, GetPlayersPerTeam(c.configuration));
        EXPECT_TRUE(capture.IsClean());
        // Free seats have no computer level.
        EXPECT_EQ(PlayerAiDifficulty::Invalid, slots.Slot(0)._coreState._playerAiDifficulty);
    }
}

TEST(PlayerSlotsTest, AnInvalidConfigurationOrASecondSetupAddsNoSeats)
{
    OutputCapture capture;
    PlayerSlots slots;
    // Both functions answer an invalid configuration with 0 seats and an assert, hence two
    // asserts. They are cleared so that the next check sees its own assert alone.
    slots.Setup(PlayerSlotConfiguration::Invalid, PlayerAiDifficulty::Hard);
    EXPECT_EQ(0, slots.Count());
    EXPECT_EQ(0, GetMaxSlotCount(PlayerSlotConfiguration::Invalid));
    EXPECT_EQ(Strings({"false", "false"}), capture.Asserts());
    capture.Clear();

    slots.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
    slots.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    EXPECT_EQ("0- 1-", Describe(slots));
    EXPECT_EQ(Strings{"slots.Count() == 0"}, capture.Asserts());
}

TEST(PlayerSlotsTest, KeepingTeamsContiguousMovesEachTeamsOccupiedSeatsFirstInTheirOrder)
{
    PlayerSlots slots;
    slots.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    SeatHuman(slots.Slot(1), "A");
    SeatHuman(slots.Slot(3), "B");
    SeatAi(slots.Slot(5));
    OutputCapture capture;
    // Team 0 starts as free, A, free, B, free. Seat 0 takes A from seat 1; seat 1 is now free and
    // takes B from seat 3. Team 1 already has its computer player first and needs no swap. A seat
    // index held from before the call may point at another occupant afterwards.
    slots.KeepTeamsContiguous();
    EXPECT_EQ("0H 0H 0- 0- 0- 1D 1- 1- 1- 1-", Describe(slots));
    EXPECT_STREQ("A", slots.Slot(0).PlayerName());
    EXPECT_STREQ("B", slots.Slot(1).PlayerName());
    EXPECT_EQ(Strings({"Swapping PlayerSlot:0 with PlayerSlot:1 to keep teams contigious.",
                       "Swapping PlayerSlot:1 with PlayerSlot:3 to keep teams contigious."}),
              capture.PrintedLines());
}

TEST(PlayerSlotsTest, CountsAndFindsFollowTheSeatsInOrder)
{
    OutputCapture capture;
    PlayerSlots slots;
    slots.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers_VsAi, PlayerAiDifficulty::Hard);
    slots.Slot(2).OccupyWithHuman(HumanDetails(7, "Seven"));
    slots.Slot(2).SetSocket(30);
    slots.Slot(4).OccupyWithHuman(HumanDetails(8, "Eight"));
    // Seats 0, 1 and 3 are free, 2 and 4 hold humans and 5 to 9 computer players. The human on
    // seat 4 has no socket, so it counts as a human but not as a connected one.
    EXPECT_EQ(3, slots.CountUnoccupied());
    EXPECT_EQ(2, slots.CountHumans());
    EXPECT_EQ(1, slots.CountConnectedHumans());
    EXPECT_EQ(5, slots.CountAi());
    EXPECT_EQ(4, slots.FindHumanSlotIndex(8));
    EXPECT_EQ(-1, slots.FindHumanSlotIndex(9));
    EXPECT_EQ(2, slots.FindSlotIndexBySocketUid(30));
    // 0 is the uid that a seat without a socket holds, so the search must pass over such seats
    // instead of returning the first of them.
    EXPECT_EQ(-1, slots.FindSlotIndexBySocketUid(0));
    // The second argument counts from 0 within the team: team 1 begins at seat 5, so its place 2
    // is seat 7. Team 0 has places 0 to 4, so place 5 finds nothing.
    EXPECT_EQ(7, slots.FindSlotIndexOnTeam(1, 2));
    EXPECT_EQ(-1, slots.FindSlotIndexOnTeam(0, 5));
    EXPECT_EQ(0, slots.FindFreeSlotOnTeam(0));
    EXPECT_FALSE(slots.HasFreeSlotOnTeam(1));
    EXPECT_FALSE(slots.AreAllHumanHeroesLocked());
    slots.Slot(2)._heroState._isLocked = true;
    slots.Slot(4)._heroState._isLocked = true;
    EXPECT_TRUE(slots.AreAllHumanHeroesLocked());

    // The human without a socket leaves; the connected one keeps its seat.
    slots.UnoccupyDisconnectedHumans();
    EXPECT_EQ("0- 0- 0H 0- 0- 1D 1D 1D 1D 1D", Describe(slots));
    EXPECT_TRUE(capture.IsClean());
}

TEST(PlayerSlotsTest, BonusPointsLiftEveryKitToTheStrongestAllowed)
{
    LobbyHeroes heroes;
    // A human's budget is level + 1 up to this cap, so level 3 gives 4 and level 6 gives 7. The
    // bonus is the gap to the strongest: 7 - 4 = 3 for seat 0, 0 for seat 2, and 0 for a free
    // seat.
    heroes.Constants().heroKits.totalMaxAttributePoints = 10;
    OutputCapture capture;
    PlayerSlots slots;
    slots.Setup(PlayerSlotConfiguration::TwoTeams_TwoPlayers, PlayerAiDifficulty::Hard);
    slots.Slot(0).OccupyWithHuman(HumanDetails(1, "Three", 3));
    slots.Slot(2).OccupyWithHuman(HumanDetails(2, "Six", 6));
    EXPECT_EQ(3, slots.BonusAttributePoints(0));
    EXPECT_EQ(0, slots.BonusAttributePoints(2));
    EXPECT_EQ(0, slots.BonusAttributePoints(1));

    // A computer player sets the top at the cap.
    SeatAi(slots.Slot(3));
    PlayerSlotHeroKit kit;
    kit._attributePoints[0] = 4;
    kit._attributePoints[5] = 3;
    // The kit adds up to 4 + 3 = 7, but the computer player raises the top to the cap of 10. The
    // bonuses become 10 - 4 = 6, 10 - 7 = 3 and, for the computer player itself, 10 - 7 = 3.
    slots.Slot(3).SetHeroKit(kit);
    EXPECT_EQ(6, slots.BonusAttributePoints(0));
    EXPECT_EQ(3, slots.BonusAttributePoints(2));
    EXPECT_EQ(3, slots.BonusAttributePoints(3));
    EXPECT_EQ(0, slots.BonusAttributePoints(1));
    EXPECT_TRUE(capture.IsClean());
}

TEST(PlayerSlotsTest, TheOfflineModesSeatTheLocalPlayerAndTheirComputerPlayers)
{
    LobbyHeroes heroes;
    OutputCapture capture;
    const PlayerSlotHumanDetails details = HumanDetails(5, "Local");

    PlayerSlots tutorial;
    // Setup with this configuration would leave the other nine seats free. The tutorial fills
    // them, with hard computer players beside the local player and easy ones against it.
    tutorial.SetupForTutorial(PlayerSlotConfiguration::TwoTeams_FivePlayers, details);
    EXPECT_EQ("0H 0D 0D 0D 0D 1E 1E 1E 1E 1E", Describe(tutorial));
    EXPECT_EQ(0, tutorial.Slot(0).GetSocketUid());

    PlayerSlots lastHit;
    lastHit.SetupForLastHitChallenge(PlayerSlotConfiguration::TwoTeams_OnePlayer, details, DefId("Hero_Marrowind"),
                                     DefId("Hero_Marrowind-Frost"));
    EXPECT_EQ("0H 1-", Describe(lastHit));
    EXPECT_STREQ("Hero_Marrowind-Frost", lastHit.Slot(0)._heroState._heroSkinDefId.GetName());
    EXPECT_EQ(0, lastHit.Slot(0).GetSocketUid());

    // The shipped Marrowind is tried beside Frostquill against Sedgeborn.
    const Entity* proxy = DefId("Hero_Marrowind").GetProxyUnit();
    Qor::HeroKit qorKit;
    qorKit.attributePoints.PushBack(1);
    PlayerSlots tryHero;
    // The hero is passed as its unit, the skin as an id and the kit as a Qor::HeroKit; the checks
    // below follow all three into seat 0. A single point fits even the budget of level 0, so the
    // kit is not cut.
    tryHero.SetupForTryHero(PlayerSlotConfiguration::TryHero_WithAlly, proxy, details, DefId("Hero_Marrowind-Frost"),
                            qorKit);
    EXPECT_EQ("0H 0D 1D", Describe(tryHero));
    EXPECT_STREQ("Hero_Marrowind", tryHero.Slot(0)._heroState._heroDefId.GetName());
    EXPECT_STREQ("Hero_Marrowind-Frost", tryHero.Slot(0)._heroState._heroSkinDefId.GetName());
    EXPECT_EQ(1, tryHero.Slot(0)._heroState._heroKit.AttributePointTotal());
    EXPECT_FALSE(tryHero.Slot(0)._serverState._hasSocket);
    EXPECT_STREQ("Hero_Frostquill", tryHero.Slot(1)._heroState._heroDefId.GetName());
    EXPECT_STREQ("Hero_Sedgeborn", tryHero.Slot(2)._heroState._heroDefId.GetName());
    EXPECT_TRUE(capture.IsClean());

    // A mode without the seat for the ally the hero has is a data fault: no computer player is
    // seated where the rule does not say.
    PlayerSlots misfit;
    // This configuration makes 2 seats where a hero with an ally needs 3, so the assert fires. The
    // opponent has its seat and level but is given no hero.
    misfit.SetupForTryHero(PlayerSlotConfiguration::TryHero_NoAlly, proxy, details, EntityDefId(), qorKit);
    EXPECT_EQ(Strings{"slots.Count() == 3"}, capture.Asserts());
    EXPECT_EQ("0H 1D", Describe(misfit));
    EXPECT_TRUE(misfit.Slot(1)._heroState._heroDefId.IsEmpty());
}
