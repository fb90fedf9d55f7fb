#include "Game/World/PlayerSlots/PlayerSlots.h"

#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"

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
        if (form == RoundTrip::Form::Binary)
            data[0] = 17;
        else
            data.replace(0, std::strlen("slotCount 1"), "slotCount 17");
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
    };
    const Case cases[] = {
        {PlayerSlotConfiguration::TwoTeams_FivePlayers, "0- 0- 0- 0- 0- 1- 1- 1- 1- 1-"},
        {PlayerSlotConfiguration::TwoTeams_FivePlayers_VsAi, "0- 0- 0- 0- 0- 1E 1E 1E 1E 1E"},
        {PlayerSlotConfiguration::TwoTeams_TwoPlayers, "0- 0- 1- 1-"},
        {PlayerSlotConfiguration::TwoTeams_OnePlayer, "0- 1-"},
        {PlayerSlotConfiguration::TwoTeams_OnePlayer_VsAi, "0- 1E"},
        {PlayerSlotConfiguration::TryHero_NoAlly, "0- 1E"},
        {PlayerSlotConfiguration::TryHero_WithAlly, "0- 0E 1E"},
        {PlayerSlotConfiguration::LastHitChallenge, "0-"},
    };
    ASSERT_EQ(kPlayerSlotConfigurationCount, static_cast<int32_t>(std::size(cases)));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.configuration));
        OutputCapture capture;
        PlayerSlots slots;
        slots.Setup(c.configuration, PlayerAiDifficulty::Easy);
        EXPECT_EQ(c.seats, Describe(slots));
        EXPECT_TRUE(capture.IsClean());
        // Free seats have no computer level.
        EXPECT_EQ(PlayerAiDifficulty::Invalid, slots.Slot(0)._coreState._playerAiDifficulty);
    }
}

TEST(PlayerSlotsTest, AnInvalidConfigurationOrASecondSetupAddsNoSeats)
{
    OutputCapture capture;
    PlayerSlots slots;
    slots.Setup(PlayerSlotConfiguration::Invalid, PlayerAiDifficulty::Hard);
    EXPECT_EQ(0, slots.Count());
    EXPECT_EQ(Strings{"false"}, capture.Asserts());
    capture.Clear();

    slots.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
    slots.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    EXPECT_EQ("0- 1-", Describe(slots));
    EXPECT_EQ(Strings{"slots.Count() == 0"}, capture.Asserts());
}
