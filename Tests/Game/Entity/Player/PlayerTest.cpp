/*
 * Checks what a player entity archives, what it reads back and which of its state counts in its
 * checksum, and how an AI switch reports a conflict. The tests write to the entity's IPlayer part
 * and its components, then archive or sum through the entity. The checksum is a plain sum over
 * those parts: one test builds it from constants, another adds it up again from the parts after
 * each change. The name is archived but not summed, so it needs a comparison of its own. The
 * players share the fixture's def, which has to outlive them.
 */
#include "Core/Type/StringHash.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerEntity.h"
#include "Game/Entity/Player/PlayerEntityDef.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/KeptPartChanges.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedEntitySystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class PlayerTest : public testing::Test
{
protected:
    PlayerTest() { def.entityDefId.SetName("Player"); }

    // GetChecksum hands its result back through the reference, so the sum starts from zero for
    // each player.
    static int32_t ChecksumOf(const PlayerEntity& player)
    {
        int32_t checksum = 0;
        player.GetChecksum(checksum);
        return checksum;
    }

    // Members are built in this order and destroyed in reverse, so the systems are there before
    // the def and go after it. The players are locals of the test bodies and are gone before
    // either.
    ScopedEntitySystems systems;
    PlayerEntityDef def;
};

// Compares the seat, the AI switches and the name. The name matters most here, because two players
// that differ in name alone have equal checksums; gold, items and the other parts are left to the
// checksum comparison beside this one.
bool ArePlayersEqual(const PlayerEntity& a, const PlayerEntity& b)
{
    const IPlayer& x = *a.IPlayer();
    const IPlayer& y = *b.IPlayer();
    return std::string(x.name) == std::string(y.name) && x.teamIndex == y.teamIndex && x.playerIndex == y.playerIndex &&
           x.playerIndexOnTeam == y.playerIndexOnTeam && x.ai.IsHeroAiEnabled() == y.ai.IsHeroAiEnabled() &&
           x.ai.IsHeroDisconnectedAiEnabled() == y.ai.IsHeroDisconnectedAiEnabled() &&
           x.ai.IsUnitAiEnabled() == y.ai.IsUnitAiEnabled();
}
}

TEST_F(PlayerTest, AFreshPlayerArchivesNoSeatAndOnlyUnitAi)
{
    PlayerEntity player(&def);
    // The whole text is compared, so the order of the fields, their nesting by tabs and their
    // defaults are all fixed here, and a field added to any part has to be added to this list.
    // Counted lists write their count first, as with 9 attribute points and 26 values. The item
    // maps write a button for each slot even when empty: 8 inventory, 2 glyph, 1 quest and 1 quest
    // reward. Units, pets and familiars write just their heading when there are none.
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, player), RoundTrip::Lines({
                                                                   "name \"\"",
                                                                   "teamIndex -1",
                                                                   "playerIndex -1",
                                                                   "playerIndexOnTeam -1",
                                                                   "economy",
                                                                   "\tassets 0.0",
                                                                   "ai",
                                                                   "\theroAi2",
                                                                   "\theroAiEnabled false",
                                                                   "\theroDisconnectedAiEnabled false",
                                                                   "\tunitAiEnabled true",
                                                                   "avatar",
                                                                   "\tkillStreak 0",
                                                                   "\tdeathStreak 0",
                                                                   "\theroMultiKill 0",
                                                                   "\ttimeOfLastHeroKill 0.0",
                                                                   "attributes",
                                                                   "\tattributePointCount 9",
                                                                   "\tattributePoint 0",
                                                                   "\tattributePoint 0",
                                                                   "\tattributePoint 0",
                                                                   "\tattributePoint 0",
                                                                   "\tattributePoint 0",
                                                                   "\tattributePoint 0",
                                                                   "\tattributePoint 0",
                                                                   "\tattributePoint 0",
                                                                   "\tattributePoint 0",
                                                                   "\tlowLevelPlayerPoints 0",
                                                                   "\tattributeValueCount 26",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "\tattributeValue 0.0",
                                                                   "items",
                                                                   "\tinventoryItems",
                                                                   "\t\tbutton",
                                                                   "\t\t\titemIndex 0",
                                                                   "\t\t\tisConsumable false",
                                                                   "\t\tbutton",
                                                                   "\t\t\titemIndex 1",
                                                                   "\t\t\tisConsumable false",
                                                                   "\t\tbutton",
                                                                   "\t\t\titemIndex 2",
                                                                   "\t\t\tisConsumable false",
                                                                   "\t\tbutton",
                                                                   "\t\t\titemIndex 3",
                                                                   "\t\t\tisConsumable false",
                                                                   "\t\tbutton",
                                                                   "\t\t\titemIndex 4",
                                                                   "\t\t\tisConsumable false",
                                                                   "\t\tbutton",
                                                                   "\t\t\titemIndex 5",
                                                                   "\t\t\tisConsumable false",
                                                                   "\t\tbutton",
                                                                   "\t\t\titemIndex 6",
                                                                   "\t\t\tisConsumable false",
                                                                   "\t\tbutton",
                                                                   "\t\t\titemIndex 7",
                                                                   "\t\t\tisConsumable false",
                                                                   "\tglyphItems",
                                                                   "\t\tbutton",
                                                                   "\t\t\titemIndex 0",
                                                                   "\t\t\tisConsumable false",
                                                                   "\t\tbutton",
                                                                   "\t\t\titemIndex 1",
                                                                   "\t\t\tisConsumable false",
                                                                   "\tquestItems",
                                                                   "\t\tbutton",
                                                                   "\t\t\titemIndex 0",
                                                                   "\t\t\tisConsumable false",
                                                                   "\tquestRewardItems",
                                                                   "\t\tbutton",
                                                                   "\t\t\titemIndex 0",
                                                                   "\t\t\tisConsumable false",
                                                                   "\tproxyAllGlyphItems 0",
                                                                   "\treleasedItemCooldownInfoCount 0",
                                                                   "units",
                                                                   "pets",
                                                                   "familiars",
                                                                   "changeLog",
                                                                   "\tplayer -1",
                                                                   "\talliedChangesCount 0",
                                                                   "\tenemyChangesCount 0",
                                                                   "gameRewardState",
                                                                   "\tinitialRewardPoints 0",
                                                                   "\trewardPointsFromWin 0",
                                                                   "\trewardPointsFromLoss 0",
                                                                   "\trewardPointsOverTime 0",
                                                                   "\treward",
                                                                   "\t\tgoodType -1",
                                                                   "\t\tgoodName \"\"",
                                                                   "\t\tquantity 0",
                                                                   "shopTransactionHistory",
                                                                   "\tshopTransactionCount 0",
                                                                   "\twasInRangeOfShop false",
                                                                   "\tshouldClearTransactions false",
                                                               }));
    // The pauses left do not appear in the text above, so their starting value is checked on the
    // part itself.
    EXPECT_EQ(player.IPlayer()->pauseAvailableCount, 3);
    // Compared by address: the part points into the entity's def instead of holding a copy, so the
    // def has to live as long as the player.
    EXPECT_EQ(player.IPlayer()->Def(), &def.iPlayerDef);
}

TEST_F(PlayerTest, APlayerReadsBackAsItWasWritten)
{
    PlayerEntity player(&def);
    IPlayer& part = *player.IPlayer();
    // Each value set here differs from a fresh player's, which has an empty name, indices of -1,
    // hero AI off and unit AI on. A field lost in writing or reading would fall back to its
    // default and be noticed.
    part.name.Append("Ysolde");
    part.teamIndex = 1;
    part.playerIndex = 6;
    part.playerIndexOnTeam = 2;
    part.ai.SetHeroAiEnabled(true);
    part.ai.SetUnitAiEnabled(false);
    for (RoundTrip::Form form : RoundTrip::kAllForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        // A new player for each form, so that values read from one form cannot hide a loss in the
        // next.
        PlayerEntity read(&def);
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, player), read);
        EXPECT_TRUE(result.IsClean());
        // A reader that stops early can finish without an error and still leave data behind, so
        // this is checked apart from IsClean.
        EXPECT_TRUE(result.consumedAll);
        EXPECT_TRUE(ArePlayersEqual(player, read));
        // Covers the parts that ArePlayersEqual does not look at, while that function covers the
        // name, which the checksum leaves out.
        EXPECT_EQ(ChecksumOf(read), ChecksumOf(player));
    }
}

TEST_F(PlayerTest, NameAndPausesLeftStayOutOfTheChecksum)
{
    PlayerEntity a(&def);
    PlayerEntity b(&def);
    // Both players get the same seat, and playerIndexOnTeam stays at its default of -1. From here
    // on they differ only in name and pauses left.
    a.IPlayer()->teamIndex = b.IPlayer()->teamIndex = 0;
    a.IPlayer()->playerIndex = b.IPlayer()->playerIndex = 3;
    a.IPlayer()->name.Append("Brannoc");
    b.IPlayer()->name.Append("Ilsa");
    b.IPlayer()->pauseAvailableCount = 1;
    EXPECT_EQ(ChecksumOf(a), ChecksumOf(b));
    // teamIndex + playerIndex + playerIndexOnTeam, no gold, the hero bot, the AI switches (unit AI on), no hero
    // nor streaks nor a time of a hero kill, no attribute points (the indices 0 .. 8) nor values
    // (the indices 0 .. 25 and 1 .. 26 times a zero float), no minions, a change log of no player
    // (id -1) without changes, no reward points nor good; empty item slot maps count their slot
    // and button indices (8 inventory slots: 28 + 196, 2 glyph slots: 4).
    const uint32_t zeroFloat = ComputeFletcher32(0.0f);
    // 36 is 0 + 1 + .. + 8 for the points and 325 is 0 + 1 + .. + 25 for the values. Value i also
    // counts its float i + 1 times, and 1 + 2 + .. + 26 gives the 351.
    const uint32_t attributes = 36 + 325 + 351 * zeroFloat;
    // 28 + 196 + 4. The quest and quest reward maps have a single button of index 0 each, which
    // adds nothing.
    const uint32_t emptyItems = 228;
    // The sums are unsigned, so -1 wraps to 4294967295 and going past 32 bits is well defined. The
    // quantity of 0 needs no term.
    const uint32_t noGood = -1 + ComputeStringHash("");
    // The hero bot: no difficulty, no glyph pair, and the default objective (no type, lane nor
    // attack move; zero position, offset and distances).
    const float zeroWords[3] = {0.0f, 0.0f, 0.0f};
    // The first two -1 are the missing difficulty and glyph pair, and the brackets hold the
    // objective. Position and offset are hashed as three floats at once, hence the array, while
    // the two distances are hashed one by one.
    const uint32_t bot = -1 + -1 + (-1 + 2 * ComputeFletcher32(zeroWords, 3) + 2 * zeroFloat + -1 + -1);
    // The terms are seat 0 + 3 + -1, the hero bot, the gold, 1 for the unit AI switch, the time of
    // the last hero kill, the attributes, the item maps, 0 for the minions, -1 for the change
    // log's player and the reward good. The order is free, as this is a plain sum. The shop
    // history has no term because no transactions and two false flags add nothing.
    EXPECT_EQ(ChecksumOf(a), static_cast<int32_t>(0 + 3 + -1 + bot + zeroFloat + 1 + zeroFloat + attributes +
                                                  emptyItems + 0 + -1 + noGood));
    b.IPlayer()->playerIndexOnTeam = 0;
    EXPECT_NE(ChecksumOf(a), ChecksumOf(b));
    // Set back to the value it shares with a, so that the next difference comes from the hero AI
    // switch alone. In a plain sum, two changes at once could also cancel each other out.
    b.IPlayer()->playerIndexOnTeam = -1;
    b.IPlayer()->ai.SetHeroAiEnabled(true);
    EXPECT_NE(ChecksumOf(a), ChecksumOf(b));
}

// The player gathers the kept sums of its parts that change only at a hero's coming, a kill, the
// match's start and end or a purchase: a change of each through its writers moves the player's
// sum, which stays the sum of its parts, and asked again with nothing changed it answers the same.
TEST_F(PlayerTest, AChangeOfEachKeptPartMovesThePlayersChecksumToTheSumOfItsParts)
{
    // Each part is summed from zero and returned unsigned, so that adding the parts wraps round
    // instead of overflowing a signed integer.
    const auto partSum = [](const Checksummable& part) {
        int32_t checksum = 0;
        part.GetChecksum(checksum);
        return static_cast<uint32_t>(checksum);
    };
    // Lists what counts in the player's checksum: the three seat indices and eleven parts. A part
    // added to that checksum needs a term here too, or the two sums drift apart. Name and pauses
    // left have none.
    const auto sumOfParts = [&partSum](const IPlayer& part) {
        return static_cast<int32_t>(static_cast<uint32_t>(part.teamIndex) + static_cast<uint32_t>(part.playerIndex) +
                                    static_cast<uint32_t>(part.playerIndexOnTeam) + partSum(part.economy) +
                                    partSum(part.ai) + partSum(part.avatar) + partSum(part.attributes) +
                                    partSum(part.items) + partSum(part.units) + partSum(part.pets) +
                                    partSum(part.familiars) + partSum(part.changeLog) + partSum(part.gameRewardState) +
                                    partSum(part.shopTransactionHistory));
    };
    // The part's text state with the line of key's value replaced.
    const auto readEdited = [](Archivable& part, const std::string& line, const std::string& replacement) {
        // Reading an archive is one more way to change a part, and a sum kept from before the read
        // has to be given up then too. Writing the part, changing one line and reading it back
        // into the same part changes just that value.
        std::string text = RoundTrip::Write(RoundTrip::Form::Text, part);
        const size_t at = text.find(line);
        // Returns from this lambda only, not from the test. The line is looked up with its old
        // value, so it has to be still unchanged when its case runs.
        ASSERT_NE(at, std::string::npos) << line << " in " << text;
        text.replace(at, line.size(), replacement);
        EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, text, part).IsClean());
    };
    PlayerGameReward good;
    // A fresh reward has type -1 and quantity 0, so both values set here differ from it.
    good.goodType = 2;
    good.quantity = 3;
    // The cases share one player and build on each other, so their order matters. The last three
    // belong together: a transaction is recorded, then a clear is asked for, and
    // UpdateClearRequest finally carries it out. Without the request before it, the last case
    // would have nothing to clear and the sum would not move.
    const KeptPartChange<IPlayer> cases[] = {
        {"avatar read", [&](IPlayer& part) { readEdited(part.avatar, "killStreak 0", "killStreak 2"); }},
        {"attributes read",
         [&](IPlayer& part) { readEdited(part.attributes, "lowLevelPlayerPoints 0", "lowLevelPlayerPoints 3"); }},
        {"reward points", [](IPlayer& part) { part.gameRewardState.SetInitialRewardPoints(40); }},
        {"reward good", [&](IPlayer& part) { part.gameRewardState.SetReward(good); }},
        {"reward read",
         [&](IPlayer& part) { readEdited(part.gameRewardState, "rewardPointsFromWin 0", "rewardPointsFromWin 15"); }},
        {"shop transaction",
         [](IPlayer& part) { part.shopTransactionHistory.NewTransaction().assetsDelta = Assets(5.0f); }},
        {"shop clear asked", [](IPlayer& part) { part.shopTransactionHistory.RequestClear(); }},
        {"shop cleared", [](IPlayer& part) { part.shopTransactionHistory.UpdateClearRequest(); }},
    };
    PlayerEntity player(&def);
    // The total is asked of the entity and the expected value is added up from the parts, so a
    // total kept too long shows as a gap between them. A part whose own kept sum was out of date
    // would mislead both sides alike; that is caught by the demand that the total moves.
    ExpectEachKeptPartChangeMovesTheTotal(
        *player.IPlayer(), cases, [&player] { return ChecksumOf(player); }, sumOfParts);
}

TEST_F(PlayerTest, DisconnectedAiOnAnAiSeatIsReportedAndStillStored)
{
    World world("Server");
    // The tick of the world and the player's index both turn up in the printed line, so they get
    // values that differ from the defaults and from the entity's id of 4.
    world.SetTick(250);
    PlayerEntity player(&def);
    player.SetWorld(&world);
    player.SetId(4);
    player.IPlayer()->playerIndex = 3;
    PlayerAi& ai = player.IPlayer()->ai;
    ai.SetHeroAiEnabled(true);

    // The capture begins after the hero AI is switched on, so that nothing from the setup gets
    // into the lists, which are compared as a whole.
    OutputCapture capture;
    ai.SetHeroDisconnectedAiEnabled(true);
    // The assert reports the conflict but does not stop the setter: the switch is on afterwards,
    // together with the hero AI.
    EXPECT_TRUE(ai.IsHeroDisconnectedAiEnabled());
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"!heroAiEnabled || !heroDisconnectedAiEnabled"});
    EXPECT_EQ(capture.Prints(), std::vector<std::string>{"PlayerAi::SetHeroDisconnectedAiEnabled { tick:250 , "
                                                         "playerIndex:3 , enabled:true }\n"});

    capture.Clear();
    // Both switches are on at this point. Turning the hero AI off first ends the conflict, so
    // neither call asserts.
    ai.SetHeroAiEnabled(false);
    ai.SetHeroDisconnectedAiEnabled(false);
    EXPECT_TRUE(capture.Asserts().empty());
    // Only the last print is compared, so it does not matter whether the hero AI setter printed
    // something before it.
    EXPECT_EQ(capture.Prints().back(), "PlayerAi::SetHeroDisconnectedAiEnabled { tick:250 , playerIndex:3 , "
                                       "enabled:false }\n");
}
