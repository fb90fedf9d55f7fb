#include "Game/World/PlayerSlots/PlayerSlot.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

PlayerSlot SeatedHuman()
{
    PlayerSlotHumanDetails details;
    details.accountId = 77;
    details.playerName.Format("%s", "Orrin");
    PlayerSlot slot;
    slot._coreState.teamIndex = 1;
    slot.OccupyWithHuman(details);
    slot._coreState.humanServerDetails.rewardPoints = 5;
    slot._heroState._heroDefId.SetName("Unit-Hero-Brannoc");
    slot._humanLoadState.worldTick = 300;
    slot._humanPlayState.disconnectCount = 1;
    slot.SetSocket(4);
    return slot;
}
}

TEST(PlayerSlotTest, AHumanIsSeatedAtTheHardLevelWithFreshHostNotes)
{
    PlayerSlot slot;
    slot._coreState.humanServerDetails.warningLevel = 3;
    PlayerSlotHumanDetails details;
    details.accountId = 12;
    details.playerName.Format("%s", "Orrin");
    slot.OccupyWithHuman(details);
    EXPECT_TRUE(slot.IsOccupiedWithHuman());
    EXPECT_TRUE(slot.IsOccupiedWithHumanOrAi());
    EXPECT_FALSE(slot.IsOccupiedWithAi());
    EXPECT_EQ(PlayerAiDifficulty::Hard, slot._coreState._playerAiDifficulty);
    EXPECT_EQ(0, slot._coreState.humanServerDetails.warningLevel);
    EXPECT_STREQ("Orrin", slot.PlayerName());
    EXPECT_EQ(12, slot.HumanDetails().accountId);
}

TEST(PlayerSlotTest, ClearingTheSocketForgetsTheLoadAndPlayOfTheClient)
{
    OutputCapture capture;
    PlayerSlot slot = SeatedHuman();
    EXPECT_EQ(4, slot.GetSocketUid());
    slot.ClearSocket(4);
    EXPECT_FALSE(slot._serverState._hasSocket);
    EXPECT_EQ(0, slot._serverState._socketUid);
    EXPECT_EQ(-1, slot._humanLoadState.worldTick);
    EXPECT_EQ(0, slot._humanPlayState.disconnectCount);
    // The seat stays the human's, so the player can rejoin it.
    EXPECT_TRUE(slot.IsOccupiedWithHuman());
    EXPECT_TRUE(capture.IsClean());

    // Another client's socket is neither cleared nor replaced: the seated client keeps its seat.
    PlayerSlot other = SeatedHuman();
    other.ClearSocket(5);
    other.SetSocket(6);
    EXPECT_EQ(Strings({"_serverState._socketUid == socketUid", "!_serverState._hasSocket"}), capture.Asserts());
    EXPECT_EQ(4, other.GetSocketUid());
    EXPECT_EQ(300, other._humanLoadState.worldTick);
}

TEST(PlayerSlotTest, AFreedSeatKeepsItsTeamHostNotesAndSocket)
{
    OutputCapture capture;
    PlayerSlot slot = SeatedHuman();
    slot.Unoccupy();
    EXPECT_FALSE(slot.IsOccupiedWithHumanOrAi());
    EXPECT_EQ(PlayerAiDifficulty::Invalid, slot._coreState._playerAiDifficulty);
    EXPECT_EQ(0, slot._coreState._humanDetails.accountId);
    EXPECT_TRUE(slot._heroState._heroDefId.IsEmpty());
    EXPECT_EQ(-1, slot._humanLoadState.worldTick);
    EXPECT_EQ(1, slot.GetTeamIndex());
    EXPECT_EQ(5, slot._coreState.humanServerDetails.rewardPoints);
    EXPECT_EQ(4, slot.GetSocketUid());
    EXPECT_TRUE(capture.IsClean());

    EXPECT_STREQ("", slot.PlayerName());
    EXPECT_EQ(Strings{"IsOccupiedWithHuman()"}, capture.Asserts());
}
