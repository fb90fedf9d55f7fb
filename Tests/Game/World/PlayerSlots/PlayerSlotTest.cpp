/*
 * Checks a single PlayerSlot: which records a change of occupant or socket resets, and how hero,
 * skin and kit requests are accepted or refused. SeatedHuman fills a seat with values away from
 * their reset state, so a reset shows. The PlayerSlotHeroTest fixture adds heroes and texts for
 * the tests that look up names, skins or kit limits. An OutputCapture opened before the calls
 * under test collects asserts and printed lines, so a refusal is checked by the state it leaves
 * and by what it reports.
 */
#include "Game/World/PlayerSlots/PlayerSlot.h"

#include "Game/Entity/Unit/UnitSkinGroupDef.h"
#include "Support/LobbyHeroes.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedStringSystem.h"
#include "Support/TestSeats.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The order matters: OccupyWithHuman resets the host notes, so rewardPoints is set after it, while
// the team is set before it and survives. The worldTick of 300 and the disconnectCount of 1 differ
// from the -1 and 0 that a reset leaves.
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
    // The uid passed in must match the seat's own. On a match the socket, the load record and the
    // play record are reset together.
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
    // Both calls are refused by an assert and change nothing: 5 is not the seat's uid 4, and a
    // seat must lose its socket before it takes another. The asserts are listed in call order.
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
    // Unoccupy resets what belongs to the occupant: difficulty, details, hero and load progress.
    // The host notes outlast it and are reset when the next human is seated.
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

    // PlayerName on a seat without a human asserts, yet still returns an empty text. It is called
    // after the clean check so that its assert is the one captured.
    EXPECT_STREQ("", slot.PlayerName());
    EXPECT_EQ(Strings{"IsOccupiedWithHuman()"}, capture.Asserts());
}

namespace
{
// Seats on the shipped heroes, with a few texts of the English table.
class PlayerSlotHeroTest : public testing::Test
{
protected:
    PlayerSlotHeroTest()
    {
        strings.LoadTable({{"Lobby_RandomAvatarAiName", "Random Hero"},
                           {"Lobby_UnassignedAvatarName", "Unassigned"},
                           {"Unit_Hero_Marrowind_AiName", "Marrowind Bot"},
                           {"Good_Hero_Marrowind_Name", "Marrowind"},
                           {"Unit_SkinGroup_Frost_Name", "Rimefrost"}});
    }

    static PlayerSlot Human(int32_t level)
    {
        PlayerSlot slot;
        slot._coreState.teamIndex = 0;
        slot.OccupyWithHuman(HumanDetails(42, "Orrin", level));
        return slot;
    }

    static PlayerSlot Ai()
    {
        PlayerSlot slot;
        slot._coreState.teamIndex = 1;
        SeatAi(slot);
        return slot;
    }

    // Members are built in this order and destroyed in reverse, so the pools and the string system
    // exist before the heroes are built and outlive them.
    PoolRegistryScope pools;
    ScopedStringSystem strings;
    LobbyHeroes heroes;
};
}

TEST_F(PlayerSlotHeroTest, NamesComeFromTheHeroOrTheTextsForASeatWithoutOne)
{
    OutputCapture capture;
    PlayerSlot ai = Ai();
    // Without a hero the two names differ: AiName takes the random hero text and HeroName the
    // unassigned one. The skin name is empty and the skin group null, and none of these calls
    // asserts.
    EXPECT_STREQ("Random Hero", ai.AiName());
    EXPECT_STREQ("Unassigned", ai.HeroName());
    EXPECT_STREQ("", ai.HeroSkinName());
    EXPECT_EQ(nullptr, ai.HeroSkinGroupDef());
    EXPECT_STREQ(
        "{ Status:OccupiedWithAi , Name:Random Hero , Hero:Unassigned , Skin: , TeamIndex:1 , HasSocket:false , "
        "SocketUid:0 }",
        ai.ToText().GetBuffer());

    ai.SetAiHero(DefId("Hero_Marrowind"));
    EXPECT_STREQ("Marrowind Bot", ai.AiName());
    EXPECT_STREQ("Marrowind", ai.HeroName());
    // Without a chosen skin the hero's first group stands.
    ASSERT_NE(nullptr, ai.HeroSkinGroupDef());
    EXPECT_STREQ("Default", ai.HeroSkinGroupDef()->groupName.GetBuffer());
    ai.SetHeroSkin(DefId("Hero_Marrowind-Frost"));
    EXPECT_STREQ("Rimefrost", ai.HeroSkinName());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(PlayerSlotHeroTest, SettingTheHeroEmptiesTheSkinAndAForeignSkinIsRefused)
{
    OutputCapture capture;
    PlayerSlot slot = Human(3);
    slot.SetHero(DefId("Hero_Marrowind"));
    slot.SetHeroSkin(DefId("Hero_Marrowind-Frost"));
    slot.SetFamiliarItem(DefId("Item_IronBlade"));
    EXPECT_STREQ("Hero_Marrowind-Frost", slot._heroState._heroSkinDefId.GetName());

    // A new hero drops the skin, because a skin belongs to one hero; the familiar item is not tied
    // to the hero and stays.
    slot.SetHero(DefId("Hero_Sedgeborn"));
    EXPECT_TRUE(slot._heroState._heroSkinDefId.IsEmpty());
    EXPECT_STREQ("Item_IronBlade", slot._heroState._familiarItemDefId.GetName());
    // A skin of another hero is refused with a printed warning, not an assert, and the skin stays
    // empty.
    slot.SetHeroSkin(DefId("Hero_Marrowind-Frost"));
    EXPECT_TRUE(slot._heroState._heroSkinDefId.IsEmpty());
    EXPECT_EQ(Strings{"Warning : ignoring ChangeHeroSkin as hero does not contain skin { Hero:Hero_Sedgeborn , "
                      "Skin:Hero_Marrowind-Frost }"},
              capture.PrintedLines());

    // A locked hero stays.
    slot._heroState._isLocked = true;
    slot.SetHero(DefId("Hero_Marrowind"));
    EXPECT_STREQ("Hero_Sedgeborn", slot._heroState._heroDefId.GetName());
    EXPECT_EQ(Strings{"!_heroState._isLocked"}, capture.Asserts());
}

TEST_F(PlayerSlotHeroTest, AHumanKitIsCutToTheBudgetsOfThePlayersLevel)
{
    // The shipped kits: one gear point per 5 levels, at most 30 attribute points.
    struct Case
    {
        int32_t level;
        std::vector<int32_t> points;
        std::vector<int32_t> kept;
        bool logged;
    };
    // The budget is level + 1, capped at 30, and is spent from the first entry on. At level 4 it
    // is 5: of 2, 2, 2 the last is cut to 1. At level 99 it is 30, so the fourth 10 is lost.
    // INT32_MAX must give 30 too, without the + 1 overflowing. At level 5 the -3 becomes 0 and
    // earns no extra points, so 7 is cut to 6.
    const Case cases[] = {
        {0, {1, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {0, {0, 2, 3, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0, 0, 0}, true},
        {4, {2, 2, 2, 0, 0, 0, 0, 0, 0}, {2, 2, 1, 0, 0, 0, 0, 0, 0}, true},
        {99, {10, 10, 10, 10, 0, 0, 0, 0, 0}, {10, 10, 10, 0, 0, 0, 0, 0, 0}, true},
        {INT32_MAX, {30, 0, 0, 0, 0, 0, 0, 0, 0}, {30, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {5, {-3, 7, 0, 0, 0, 0, 0, 0, 0}, {0, 6, 0, 0, 0, 0, 0, 0, 0}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("level " + std::to_string(c.level) + " " + testing::PrintToString(c.points));
        OutputCapture capture;
        PlayerSlot slot = Human(c.level);
        PlayerSlotHeroKit kit;
        for (int32_t i = 0; i < PlayerSlotHeroKit::kAttributePointCount; ++i)
            kit._attributePoints[i] = c.points[static_cast<size_t>(i)];
        slot.SetHeroKit(kit);
        std::vector<int32_t> kept;
        for (int32_t i = 0; i < PlayerSlotHeroKit::kAttributePointCount; ++i)
            kept.push_back(slot._heroState._heroKit._attributePoints[i]);
        EXPECT_EQ(c.kept, kept);
        EXPECT_EQ(c.logged ? Strings{"Detected Invalid HeroKit from Player { AccountId:42 }"} : Strings{},
                  capture.PrintedLines());
    }

    // A computer player's kit is its hero's and stays whole.
    PlayerSlot ai = Ai();
    PlayerSlotHeroKit big;
    // 500 is far above the cap of 30, so keeping it shows that neither budget nor cap is applied
    // to a computer player.
    big._attributePoints[0] = 500;
    ai.SetHeroKit(big);
    EXPECT_EQ(500, ai._heroState._heroKit.AttributePointTotal());
}

TEST_F(PlayerSlotHeroTest, ARejoiningPlayerBringsItsCurrentDetailsToItsOwnSeatOnly)
{
    OutputCapture capture;
    PlayerSlot slot = Human(3);
    PlayerSlotHumanDetails details = HumanDetails(42, "Orrin the Second", 9);
    details.unitAiEnabled = false;
    slot.UpdateHumanDetails(details);
    EXPECT_STREQ("Orrin the Second", slot.PlayerName());
    EXPECT_EQ(9, slot.HumanDetails().playerLevel);
    EXPECT_FALSE(slot.HumanDetails().unitAiEnabled);
    EXPECT_TRUE(capture.IsClean());

    // The account id decides whose seat it is: 43 does not match 42, so the call asserts and the
    // old details stay.
    slot.UpdateHumanDetails(HumanDetails(43, "Someone Else", 1));
    EXPECT_STREQ("Orrin the Second", slot.PlayerName());
    EXPECT_EQ(Strings{"_coreState._humanDetails.accountId == newDetails.accountId"}, capture.Asserts());
}
