// The surrender vote window as the program draws it: a match of five a side on the shipped map's
// skirmish with fast surrender, a vote of the active player's team started by a team mate and
// answered by another (one yes, one no) while the local player has not answered, the answers'
// animations over on the test clock, compared, cut to the window's area, with a kept picture.
#include "Game/Command/Type/SurrenderVoteCommand.h"
#include "Game/Window/Hud/SurrenderVoteWindow/SurrenderVoteWindow.h"
#include "Game/World/Surrender/WorldSurrender.h"
#include "Support/HudPictureScreen.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

namespace
{
class SurrenderVotePictureTest : public HudPictureScreen
{
protected:
    // The command as the host executes it for the seat of team 0, with five voters.
    void Vote(int32_t seatOnTeam, bool desiresSurrender)
    {
        Entity* player = world.Players().GetPlayer(world.GetPlayerSlots().FindSlotIndexOnTeam(0, seatOnTeam));
        ASSERT_NE(player, nullptr);
        SurrenderVoteCommand command;
        command.playerId = EntityReference(player->GetId());
        command.desiresSurrender = desiresSurrender;
        command.votingPlayerCount = 5;
        OutputCapture quiet;
        World::RandModifiableScope simulating(world);
        command.Execute(world, player->IPlayer()->playerIndex);
    }

    ScopedTestClock clock;
};
} // namespace

TEST_F(SurrenderVotePictureTest, AVoteOfTheOwnTeamWithTwoAnswersLooksAsKept)
{
    DebugWorldState fast;
    fast.fastSurrender = true;
    StartGame(5, {}, fast, "Highmoor_Skirmish");
    ASSERT_FALSE(HasFatalFailure());
    client.isSetup = true;
    client.SetActivePlayer(client.activePlayerIndex, false);
    StartHud();
    ASSERT_FALSE(HasFatalFailure());
    Vote(1, true);
    Vote(2, false);
    ASSERT_TRUE(world.Surrender().IsVoteActive(0));
    hud->Update(0.01f);
    SurrenderVoteWindow& vote = hud->GetSurrenderVoteWindow();
    ASSERT_TRUE(vote.IsVisible());
    // Past the answers' animations: each slot shows its icon.
    clock.Advance(2000);
    root.RefreshLayoutRecursive();
    ExpectLooksAsKept(vote, vote.Area(), "Tests/Game/Window/Hud/SurrenderVoteWindow/Fixtures/SurrenderVoteWindow.bmp");
    // What the running program counts and tells: the countdown once, every shown slot's icon once.
    const VoteStatePanel& state = vote.GetVoteStatePanel();
    EXPECT_EQ(state.DrawnCountdownCount(), 1);
    EXPECT_EQ(state.GetSlotsPanel().DrawnSlotCount(), state.GetSlotsPanel().ShownSlotCount());
    EXPECT_GT(state.GetSlotsPanel().ShownSlotCount(), 0);
}
