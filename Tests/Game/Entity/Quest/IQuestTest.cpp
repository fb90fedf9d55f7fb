/*
 * Checks the rules that every quest shares, first on bare definitions passed through the text
 * archive and then on quests running in a world. The fixture tests schedule one definition by
 * name, put a recording behaviour in the quest and drive the world with RunTickAt: the first tick
 * makes the quest active, later ones update it. The recorder's settable fields, such as the winner
 * it names or its per-player values, are the inputs, and its counters are part of the result.
 * Reports are caught by OutputCapture and compared as ordered lists, so an extra or missing
 * assertion fails a test just as a wrong value does.
 */
#include "Game/Entity/Quest/IQuest.h"

#include "Core/Render/Paint/Painter.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Window/Hud/QuestWindow/QuestStatusDrawing.h"
#include "Game/Window/Hud/QuestWindow/QuestStatusPanelCommonDef.h"
#include "Game/World/Statistic/WorldStatistics.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestRecordText.h"
#include "Support/QuestWorlds.h"
#include "Support/RecordingQuestBehavior.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Two definitions count as equal when they write the same text, so a field that the text archive
// does not write cannot tell them apart. The arguments are const and the archive is given
// modifiable objects, hence the copies.
bool SameText(const IQuestDef& a, const IQuestDef& b)
{
    IQuestDef left = a;
    IQuestDef right = b;
    return RoundTrip::Write(RoundTrip::Form::Text, left) == RoundTrip::Write(RoundTrip::Form::Text, right);
}

// The body of a definition as the text archive writes it, with the type and locked-out lines given.
std::string DefLines(const char* type, const std::vector<std::string>& lockedOut)
{
    // The order is that of the archive, and the count line comes from the list itself: twelve
    // entries give "lockedOutQuestCount 12". No type record is appended, whatever the type.
    std::vector<std::string> lines = {"name \"\"",
                                      "desc \"\"",
                                      "questIcons",
                                      "\tNormal \"\"",
                                      "\tWon \"\"",
                                      "\tLost \"\"",
                                      "\tExpired \"\"",
                                      "objectiveSummaryIcon \"\"",
                                      "rewardSummaryIcon \"\"",
                                      "startSoundId \"\"",
                                      "successSoundId \"\"",
                                      "failureSoundId \"\"",
                                      "expiredSoundId \"\"",
                                      "minWorldQuestIndex 0",
                                      "maxWorldQuestIndex -1",
                                      "triggersMajorAlerts true",
                                      "timeLimit 0.0",
                                      "assetReward 0.0",
                                      "missionDefId \"\"",
                                      std::string("questType \"") + type + "\"",
                                      "lockedOutQuestCount " + std::to_string(lockedOut.size())};
    for (const std::string& each : lockedOut)
        lines.push_back("lockedOutQuest \"" + each + "\"");
    // Every line, the last one included, ends in a carriage return and a line feed, as in the text
    // the archive writes.
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}
} // namespace

// Most fields get a value other than the one a fresh definition has, so that a field lost in
// reading falls back to its default and changes the second text. 90.5 has an exact binary form and
// survives every form of archive unrounded.
TEST(IQuestDefTest, RoundTripsInEveryForm)
{
    IQuestDef def;
    def.name.SetId("Quest_Name");
    def.questIcons[static_cast<int32_t>(ActivePlayerQuestStatus::Lost)].SetName("Icon_Lost");
    def.objectiveSummaryIcon.SetName("Icon_Objective");
    def.expiredSoundId.SetName("Sound_Expired");
    def.minWorldQuestIndex = 1;
    def.maxWorldQuestIndex = -1;
    def.triggersMajorAlerts = false;
    def.timeLimit = 90.5f;
    def.assetReward = Assets(150.0f);
    def.questType = QuestType::TrollBridgeTreasure;
    def.lockedOutQuest.PushBack(QuestType::KillDragon);
    def.lockedOutQuest.PushBack(QuestType::CaptureFaeWell);
    ExpectRoundTrip(def, SameText);
}

TEST(IQuestDefTest, FaultyTypesAndListsAreReported)
{
    // One text to read and what reading it must leave behind: the reports in order, the type and
    // the length of the locked-out list.
    struct Case
    {
        const char* name;
        std::string text;
        Strings errors;
        Strings asserts;
        QuestType type;
        int32_t lockedOutCount;
        // The refused list leaves its lines unread, and the type's record that follows cannot be
        // read past them: only the first errors are the case's own.
        bool laterErrorsFollow;
    };
    // One more than the list's capacity of 11, the smallest count that is refused.
    const std::vector<std::string> twelve(12, "KillLaneTowers");
    const Case cases[] = {
        {"an unknown type reads no record of its own",
         DefLines("Bogus", {}),
         {"Invalid Enum String found: Bogus"},
         {"false"},
         QuestType::Invalid,
         0,
         false},
        {"twelve locked-out types are refused",
         DefLines("HauntedMinions", twelve),
         {"lockedOutQuestCount exceeds the maximum allowed. 12 requested but only 11 allowed."},
         {},
         QuestType::HauntedMinions,
         0,
         true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        IQuestDef read;
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, each.text, read);
        if (each.laterErrorsFollow)
        {
            // Stops the test before the iterator below could run past the end of a shorter list.
            // Being strictly greater, it also demands that later errors really follow.
            ASSERT_GT(result.errors.size(), each.errors.size());
            EXPECT_EQ(Strings(result.errors.begin(), result.errors.begin() + each.errors.size()), each.errors);
        }
        else
        {
            EXPECT_EQ(result.errors, each.errors);
        }
        EXPECT_EQ(result.asserts, each.asserts);
        // The type's line precedes the list, so HauntedMinions is kept even though its list is
        // refused. That list stays empty; it is not cut down to the first eleven.
        EXPECT_EQ(read.questType, each.type);
        EXPECT_EQ(read.lockedOutQuest.Count(), each.lockedOutCount);
    }
    IQuestDef invalid;
    OutputCapture capture;
    RoundTrip::Write(RoundTrip::Form::Text, invalid);
    // One "false" comes from the writing above and one from this call. The capture opens after the
    // loop, so nothing reported by the cases is counted here.
    invalid.Validate();
    EXPECT_EQ(capture.Asserts(), (Strings{"false", "false"})) << "writing and validating a type outside the eleven";
}

TEST(IQuestDefTest, EachStatusHasItsIconAndOthersNone)
{
    IQuestDef def;
    // Needs one name for each status, since both loops run to kActivePlayerQuestStatusCount and
    // index this array. Distinct names show up an icon returned for the wrong status.
    const char* names[] = {"Icon_Normal", "Icon_Won", "Icon_Lost", "Icon_Expired"};
    for (int32_t i = 0; i < kActivePlayerQuestStatusCount; ++i)
        def.questIcons[i].SetName(names[i]);
    for (int32_t i = 0; i < kActivePlayerQuestStatusCount; ++i)
    {
        const BrushId* icon = def.GetQuestIcon(static_cast<ActivePlayerQuestStatus>(i));
        ASSERT_NE(icon, nullptr);
        EXPECT_STREQ(icon->GetName(), names[i]);
    }
    // Neither Invalid nor the first value past the last status may index the icon array; both
    // answer null.
    EXPECT_EQ(def.GetQuestIcon(ActivePlayerQuestStatus::Invalid), nullptr);
    EXPECT_EQ(def.GetQuestIcon(static_cast<ActivePlayerQuestStatus>(kActivePlayerQuestStatusCount)), nullptr);
}

namespace
{
// Quest_Timed runs 60 s at most, Quest_Open has no limit; each pays 100 gold to every winner.

// Quest_Bogus names no quest type. Each world has a third human at seat 2 on team 0, with a hero.
class IQuestTest : public QuestWorlds
{
protected:
    // The three records form one text. Quest_Bogus has no type record after it because an unknown
    // type reads none. Seat 2 gives team 0 one player with a hero beside seat 0, who has none,
    // which the reward tests rely on.
    IQuestTest()
        : QuestWorlds(3,
                      QuestEntityText("Quest_Timed", "KillDragon", 0, -1, 60.0f) +
                          EmptyTypeRecord<KillDragonQuestDef>("killDragonQuestDef") +
                          QuestEntityText("Quest_Open", "Necromancer", 0, -1, 0.0f) +
                          EmptyTypeRecord<NecromancerQuestDef>("necromancerQuestDef") +
                          QuestEntityText("Quest_Bogus", "Bogus", 0, -1, 0.0f),
                      {"Quest_Timed", "Quest_Open", "Quest_Bogus"})
    {
        for (World* each : {&world, &other})
            AddHeroPlayer(*each, 2, 0);
    }

    // The recorders are members of this class and the worlds belong to the base, which is
    // destroyed later. Quests hold plain pointers to the recorders, so these are cleared while
    // both sides still exist.
    ~IQuestTest() override
    {
        for (World* each : {&world, &other})
        {
            for (EntityList::ConstIterator quest = each->Quests().Quests().Begin();
                 quest != each->Quests().Quests().End(); ++quest)
                (*quest)->IQuest()->SetBehavior(nullptr);
        }
    }

    // Schedules the definition as the only quest, run by the behaviour of the world.
    IQuest& Schedule(World& target, const char* name)
    {
        // With room for one quest, the list's first entry is the one just created. The name must
        // be one that can be scheduled: Quest_Bogus would leave the list empty and First() without
        // a quest.
        target.Quests().SetMaxQuestCount(1);
        target.Quests().CreateQuestsInOrder(Ids({name}));
        Entity* quest = target.Quests().Quests().First();
        // Each world has a recorder of its own, chosen by address, so that counts and settings of
        // the two never mix.
        RecordingQuestBehavior& behavior = &target == &world ? worldBehavior : otherBehavior;
        behavior.Attach(quest);
        quest->IQuest()->SetBehavior(&behavior);
        return *quest->IQuest();
    }

    static float Statistic(const World& target, WorldStatisticType type, int32_t playerIndex)
    {
        return target.Statistics().GetPlayerValue(playerIndex, type);
    }

    RecordingQuestBehavior worldBehavior;
    RecordingQuestBehavior otherBehavior;
};
} // namespace

TEST_F(IQuestTest, AQuestWhoseTimeRunsOutExpiresWithoutPaymentOrAFinalUpdate)
{
    IQuest& quest = Schedule(world, "Quest_Timed");
    RunTickAt(world, 1000);
    ASSERT_EQ(quest.state, QuestState::Active);
    // A second is 100 ticks. From the start at 1000 to here 3000 ticks or 30 s have passed, which
    // leaves 30 s of 60, a fraction of 0.5.
    RunTickAt(world, 4000);
    // Taken after the half-way tick, so the comparison below covers the expiring tick alone.
    const int32_t updates = worldBehavior.updateCount;
    EXPECT_FLOAT_EQ(quest.GetTimeRemaining(), 30.0f);
    EXPECT_FLOAT_EQ(quest.GetPercentageTimeRemaining(), 0.5f);
    // A winner the behaviour would name on the tick the time runs out comes too late.
    worldBehavior.winnerOnUpdate = 0;
    // 6000 ticks after the start make exactly 60 s, and reaching the limit is enough to expire.
    // The time is checked before the behaviour is updated: the update count stands still and the
    // winner set above is never picked up.
    RunTickAt(world, 7000);
    EXPECT_EQ(worldBehavior.updateCount, updates);
    EXPECT_EQ(quest.state, QuestState::Finished);
    EXPECT_EQ(quest.winningTeamIndex, -1);
    EXPECT_EQ(quest.GetTimeRemaining(), 0.0f);
    EXPECT_EQ(quest.GetPercentageTimeRemaining(), 0.0f);
    // Running out of time still goes through the finish and the cleanup, each once, although
    // nobody is paid.
    EXPECT_EQ(worldBehavior.finishCount, 1);
    EXPECT_EQ(worldBehavior.cleanupCount, 1);
    EXPECT_TRUE(Script(world).awards.empty());
    for (int32_t player : {0, 2, 5})
        EXPECT_EQ(Statistic(world, WorldStatisticType::QuestWins, player), 0.0f) << player;
    // The quest's own state is Finished for a win and for an expiry alike; this status is where
    // the two differ.
    EXPECT_EQ(world.Quests().QuestState(0), ActivePlayerQuestStatus::Expired);
}

TEST_F(IQuestTest, AWinPaysEveryPlayerOfTheTeamAndGivesItemsToThoseWithHeroes)
{
    IQuest& quest = Schedule(world, "Quest_Open");
    worldBehavior.rewardItem = Named("Item_RelicShard");
    // This tick only starts the quest. The winner is set after it, so that the win falls on the
    // tick at 1001.
    RunTickAt(world, 1000);
    worldBehavior.winnerOnUpdate = 0;
    OutputCapture capture;
    RunTickAt(world, 1001);
    EXPECT_EQ(quest.state, QuestState::Finished);
    EXPECT_EQ(quest.winningTeamIndex, 0);
    const std::vector<FakeWorldScript::Award>& awards = Script(world).awards;
    // One award each for seats 0 and 2. The 100 gold is paid in full to both players and not
    // shared between them.
    ASSERT_EQ(awards.size(), 2u);
    std::vector<int32_t> paid;
    for (const FakeWorldScript::Award& award : awards)
    {
        paid.push_back(award.player->IPlayer()->playerIndex);
        EXPECT_EQ(award.gold, 100.0f);
        EXPECT_EQ(award.reason, EconomyReason::ObjectiveIncome);
        EXPECT_EQ(award.unit, nullptr);
        EXPECT_FALSE(award.showEffect);
    }
    // The order of payment is not part of the rule, so the seats are sorted before they are
    // compared.
    std::sort(paid.begin(), paid.end());
    EXPECT_EQ(paid, (std::vector<int32_t>{0, 2}));
    for (int32_t player : {0, 2})
        EXPECT_EQ(Statistic(world, WorldStatisticType::QuestWins, player), 1.0f) << player;
    EXPECT_EQ(Statistic(world, WorldStatisticType::QuestWins, 5), 0.0f);
    Entity* proxyItem = Named("Item_RelicShard").GetProxyItem();
    // Items go to the hero, so only seat 2 can hold one; gold and the win statistic need no hero.
    EXPECT_NE(world.Players().GetPlayer(2)->IPlayer()->items.FindItem(proxyItem), nullptr);
    EXPECT_EQ(world.Players().GetPlayer(0)->IPlayer()->items.FindItem(proxyItem), nullptr);
    // A single report, for seat 0. Seat 2's item is handed over without one, and team 1 is not
    // asked at all.
    EXPECT_EQ(capture.Asserts(), Strings{"proxyItem != NULL && itemAbilityOwner != NULL"})
        << "the player without a hero gets no item";
}

TEST_F(IQuestTest, APlayerTakesPartOncePerQuest)
{
    IQuest& quest = Schedule(world, "Quest_Open");
    RunTickAt(world, 1000);
    // Seat 5 is recorded twice but counted once, since its flag is already set the second time. -1
    // and 16 lie just outside the seats 0 to 15 and must leave every flag alone.
    for (int32_t player : {5, 5, -1, 16})
        quest.RecordParticipation(player);
    EXPECT_EQ(Statistic(world, WorldStatisticType::QuestParticipations, 5), 1.0f);
    for (int32_t i = 0; i < IQuest::kPlayerCount; ++i)
        EXPECT_EQ(quest.didPlayerParticipate[i], i == 5) << i;
}

TEST_F(IQuestTest, PlayersSortByValueLargestFirstWithTiesInSeatOrder)
{
    IQuest& quest = Schedule(world, "Quest_Open");
    // Seat 1 holds nobody: its value does not count.
    worldBehavior.values[0] = 5;
    // The highest value of all, so seat 1 would head the list for all teams if empty seats were
    // not skipped.
    worldBehavior.values[1] = 9;
    worldBehavior.values[2] = 5;
    worldBehavior.values[5] = 7;
    struct Case
    {
        int32_t teamIndex;
        std::vector<int32_t> expected;
    };
    // Team -1 asks for all teams: 7 at seat 5 comes first, then the tie of 5 at seats 0 and 2 in
    // seat order. Team 0 keeps just the tied pair and team 1 just seat 5.
    const Case cases[] = {{-1, {5, 0, 2}}, {0, {0, 2}}, {1, {5}}};
    for (const Case& each : cases)
    {
        const IQuest::PlayerIndices sorted = quest.GetPlayersSortedByValue(each.teamIndex);
        EXPECT_EQ(std::vector<int32_t>(sorted.begin(), sorted.end()), each.expected) << each.teamIndex;
    }
    // A player whose value is zero is left out of the list instead of being sorted last, so team 0
    // shrinks from {0, 2} to {0}.
    worldBehavior.values[2] = 0;
    const IQuest::PlayerIndices withoutZero = quest.GetPlayersSortedByValue(0);
    EXPECT_EQ(std::vector<int32_t>(withoutZero.begin(), withoutZero.end()), std::vector<int32_t>{0});
    EXPECT_EQ(quest.GetPerPlayerValue(5), 7);
}

TEST_F(IQuestTest, QueriesOutsideTheirConditionReportAndAnswerNeutrally)
{
    IQuest& quest = Schedule(world, "Quest_Open");
    // Together with Quest_Open's limit of 0 and a world without a client, this leaves every query
    // below outside its condition.
    worldBehavior.hasPerPlayerValues = false;
    OutputCapture capture;
    EXPECT_EQ(quest.GetTimeLimit(), 0.0f);
    EXPECT_EQ(quest.GetTimeRemaining(), 0.0f);
    EXPECT_EQ(quest.GetPercentageTimeRemaining(), 0.0f);
    EXPECT_EQ(quest.GetPerPlayerValue(0), 0);
    EXPECT_TRUE(quest.GetPlayersSortedByValue(-1).Count() == 0);
    EXPECT_FALSE(quest.IsParticipant(0));
    const QuestInstructionStates states = quest.GetInstructionStates();
    EXPECT_TRUE(states.primary.Count() == 0);
    EXPECT_TRUE(states.secondary.Count() == 0);
    quest.GiveRewardItemToTeam(-1, Named("Item_RelicShard"));
    IQuest::RemoveQuestBuffs(nullptr);
    // One report per call, in the order of the calls. The instruction query fills two lists but
    // reports only once.
    EXPECT_EQ(capture.Asserts(), (Strings{"HasTimeLimit()", "timeLimit > 0.f", "timeLimit > 0.f",
                                          "HasPerPlayerValues()", "HasPerPlayerValues()", "HasParticipantUI()",
                                          "thisEntity->WorldClient() != NULL", "teamIndex != -1", "unit != NULL"}));
}

TEST_F(IQuestTest, AWorldWithAClientGetsTheBehavioursInstructions)
{
    IQuest& quest = Schedule(world, "Quest_Open");
    // The same query on a world without a client reports and gives two empty lists; with one, the
    // lists come from the recorder.
    world.SetWorldClient(&client, nullptr);
    const QuestInstructionStates states = quest.GetInstructionStates();
    ASSERT_EQ(states.primary.Count(), 1);
    EXPECT_EQ(states.primary[0].statusType, QuestInstructionStatusType::Active);
    EXPECT_TRUE(states.secondary.Count() == 0);
}

TEST_F(IQuestTest, TheMinimapMarksComeFromTheBehaviourOnlyOnAWorldWithAClient)
{
    struct CountingMarkers : QuestMiniMapMarkers
    {
        // Both kinds of drawing raise the same counter, so a count of 0 proves that neither was
        // called.
        void RenderQuestMinimapMarker(const Vector3&, QuestObjectiveType, bool, bool) override { ++count; }
        void RenderMinimapOverlay(const Vector3&, Brush*, const Point&) override { ++count; }
        int32_t count = 0;
    } markers;
    IQuest& quest = Schedule(world, "Quest_Open");
    {
        OutputCapture capture;
        quest.RenderMinimap(markers);
        EXPECT_EQ(capture.Asserts(), Strings{"thisEntity->WorldClient() != NULL"});
    }
    EXPECT_EQ(markers.count, 0);
    world.SetWorldClient(&client, nullptr);
    quest.RenderMinimap(markers);
    EXPECT_EQ(markers.count, 1);
}

TEST_F(IQuestTest, TheStatusPanelIsTheBehavioursToDrawOnlyOnAWorldWithAClient)
{
    // Draws nothing: the test needs some panel to pass in and reads its result from the recorder's
    // render count.
    struct NoDrawing : QuestStatusDrawing
    {
        QuestStatusPanelCommonDef& CommonDef() override { return common; }
        void RenderOneIconOneBar(Painter&, const QuestStatusRenderParams&, QuestStatusOneIconOneBarDef&) const override
        {
        }
        void RenderOneIconTwoBars(Painter&, const QuestStatusRenderParams&,
                                  QuestStatusOneIconTwoBarsDef&) const override
        {
        }
        void RenderIconAndPipCounts(Painter&, const QuestStatusRenderParams&,
                                    const QuestPipCountLayoutDef&) const override
        {
        }
        QuestStatusPanelCommonDef common;
    } panel;
    Painter painter;
    IQuest& quest = Schedule(world, "Quest_Open");
    {
        OutputCapture capture;
        quest.RenderStatusPanel(panel, painter);
        EXPECT_EQ(capture.Asserts(), Strings{"thisEntity->WorldClient() != NULL"});
    }
    EXPECT_EQ(worldBehavior.statusPanelRenderCount, 0);
    world.SetWorldClient(&client, nullptr);
    quest.RenderStatusPanel(panel, painter);
    EXPECT_EQ(worldBehavior.statusPanelRenderCount, 1);
}

TEST_F(IQuestTest, EachParticipationFlagAddsItsPlaceToTheChecksum)
{
    IQuest& quest = Schedule(world, "Quest_Open");
    int32_t before = 0;
    quest.GetChecksum(before);
    // Flag i adds i + (i + 1) when set: 3 + 4 against 3 alone.
    quest.didPlayerParticipate[3] = true;
    int32_t after = 0;
    quest.GetChecksum(after);
    // Nothing else in the quest changes between the two sums, so the difference belongs to the
    // flag alone: 7 less 3 is 4.
    EXPECT_EQ(after - before, 4);
}

TEST_F(IQuestTest, AStateWithAWrongParticipationCountIsRefusedAndKeepsItsFlags)
{
    IQuest& quest = Schedule(world, "Quest_Open");
    quest.questLevel = 3;
    quest.didPlayerParticipate[2] = true;
    std::string text = RoundTrip::Write(RoundTrip::Form::Text, quest);
    const std::string count = "didPlayerParticipateCount 16";
    // Without this check a failed search would hand npos to replace, which throws.
    ASSERT_NE(text.find(count), std::string::npos);
    text.replace(text.find(count), count.size(), "didPlayerParticipateCount 15");
    // From here the live quest differs from the text in its level and in its flags, which shows
    // field by field what was read and what was kept.
    quest.questLevel = 0;
    quest.didPlayerParticipate[2] = false;
    quest.didPlayerParticipate[7] = true;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, quest);
    EXPECT_EQ(result.errors,
              Strings{"didPlayerParticipateCount does not have correct count. 15 specified but 16 required."});
    // The level is read from the text. The flags are refused as a whole: seat 2 from the text does
    // not appear and seat 7 stays set.
    EXPECT_EQ(quest.questLevel, 3);
    for (int32_t i = 0; i < IQuest::kPlayerCount; ++i)
        EXPECT_EQ(quest.didPlayerParticipate[i], i == 7) << i;
}

TEST_F(IQuestTest, AQuestWithoutAKnownTypeIsNeverScheduled)
{
    OutputCapture capture;
    // There is room for both names, so the one quest in the list is due to the refusal and not to
    // the limit.
    world.Quests().SetMaxQuestCount(2);
    world.Quests().CreateQuestsInOrder(Ids({"Quest_Bogus", "Quest_Open"}));
    ASSERT_EQ(world.Quests().Quests().Count(), 1);
    EXPECT_STREQ(world.Quests().Quests().First()->Def()->entityDefId.GetName(), "Quest_Open");
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
    other.Quests().SetMaxQuestCount(2);
    // Drawing at random must pass over the unknown type as well. The loop below accepts any number
    // of quests, as long as none of them is Quest_Bogus.
    for (int32_t i = 0; i < 2; ++i)
        other.Quests().AddRandomQuest(Ids({"Quest_Bogus", "Quest_Timed"}));
    for (EntityList::ConstIterator quest = other.Quests().Quests().Begin(); quest != other.Quests().Quests().End();
         ++quest)
        EXPECT_STRNE((*quest)->Def()->entityDefId.GetName(), "Quest_Bogus");
}

TEST_F(IQuestTest, TwoWorldsRunningTheSameQuestKeepEqualChecksums)
{
    for (World* each : {&world, &other})
    {
        IQuest& quest = Schedule(*each, "Quest_Open");
        // Recorded before the first tick, so participation already counts while the quest is
        // scheduled but not yet active.
        quest.RecordParticipation(5);
    }
    for (int32_t tick : {1000, 1001, 1500})
    {
        for (World* each : {&world, &other})
        {
            RecordingQuestBehavior& behavior = each == &world ? worldBehavior : otherBehavior;
            // -2 does not end the quest, so it runs on through tick 1001. At tick 1500 both worlds
            // are told that team 1 wins.
            behavior.winnerOnUpdate = tick == 1500 ? 1 : -2;
            behavior.rewardItem = Named("Item_RelicShard");
            // No quest is active before the first tick has run, hence the null check. Later passes
            // record seat 2 again, which must change neither world.
            if (each->Quests().ActiveQuest() != nullptr)
                each->Quests().ActiveQuest()->IQuest()->RecordParticipation(2);
            RunTickAt(*each, tick);
        }
        // Compared after every tick, so a difference is tied to the tick that caused it.
        EXPECT_TRUE(HaveEqualChecksums(world, other)) << tick;
    }
    EXPECT_EQ(world.Quests().Quests().First()->IQuest()->winningTeamIndex, 1);
}
