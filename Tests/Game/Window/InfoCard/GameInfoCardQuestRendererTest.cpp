// The quest cards by the texts they queue and the colours they queue them in, on two worlds of one
// quest whose behaviour the test answers for: results of finished quests only, the time limit of
// a running one, instructions by how their steps stand, progress per side and per player, the
// rewards, and the timeline's times.
#include "Game/Window/InfoCard/GameInfoCardQuestRenderer.h"

#include "Core/String/StringId.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/NecromancerQuestDef.h"
#include "Game/Entity/Quest/QuestInstructionState.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Game/World/WorldTeams.h"
#include "Support/HeroPlayers.h"
#include "Support/InfoCardTestBed.h"
#include "Support/OutputCapture.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestRecordText.h"
#include "Support/QuestWorlds.h"
#include "Support/RecordingQuestBehavior.h"
#include "Support/ReportsBesideMissingMissions.h"
#include "Support/ScopedAllocationCount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Line = std::pair<std::string, std::string>;
using Lines = std::vector<Line>;

// Answers the cards' questions as the test sets them.
class CardQuestBehavior : public RecordingQuestBehavior
{
public:
    // Handed over anew on each call, so a test can change instructions between two draws and the
    // next card follows.
    QuestInstructionStates GetInstructionStates() const override { return instructions; }
    bool HasTeamSummaryValues() const override { return hasTeamValues; }
    // The text carries the team's index, so the expected lines show which side a value was asked
    // for.
    void TeamSummaryValueText(ValueText& text, int32_t teamIndex) const override { text.Format("team %d", teamIndex); }
    void PerPlayerValueText(ValueText& text, int32_t playerIndex) const override
    {
        // The number comes from the inherited PerPlayerValue, which the progress test feeds
        // through behavior.values: 5 for a seat makes "5 pts".
        text.Format("%d pts", PerPlayerValue(playerIndex));
    }
    QuestRewardItems GetRewardItems() const override { return rewards; }

    QuestInstructionStates instructions;
    // True by default. With false the summary is expected to shrink to its title, player lines
    // included.
    bool hasTeamValues = true;
    QuestRewardItems rewards;
};

// The card's colours by meaning, each its own, so that a queued text tells which it was given.
const char* const kColorNames[] = {
    "Info",           "Owned",       "PartiallyOwned", "Unowned",  "Available",  "Unavailable",
    "Disabled",       "SubTitle",    "Positive",       "Negative", "Friendly",   "Enemy",
    "Description",    "Lore",        "Label",          "Cost",     "Constraint", "InputMapping",
    "Cooldown",       "Mana",        "Health",         "Rage",     "Energy",     "NextLevelValueSeperator",
    "PhysicalDamage", "MagicDamage", "PureDamage"};
// Catches a colour added or removed without a name here. It does not catch a changed order, so the
// names have to be kept in the order of the enum by hand.
static_assert(sizeof(kColorNames) / sizeof(kColorNames[0]) == kGameInfoCardTextColorCount);

Color ColorOfIndex(int32_t i)
{
    // Steps of 1/64 in red are about four steps of an 8-bit channel, so the colours stay distinct
    // when Draw compares them packed into 32 bits. The last of the 27 is 27/64, well below 1.
    return Color(static_cast<float>(i + 1) / 64.0f, 0.5f, 0.25f, 1.0f);
}

// Quest_Card, a necromancer quest of 0 s or the given limit and 100 gold on "Fen"; seats 0 (Ada)
// and 5 (Bo) are humans without heroes, and the test seats heroes beside them. The active player
// of the client is on team 0.
class GameInfoCardQuestRendererTest : public QuestWorlds
{
protected:
    // The limit goes into the quest's definition text, which the base class loads, so it cannot be
    // changed later. A test that needs another limit derives a fixture, as
    // GameInfoCardQuestRendererNoLimitTest does.
    explicit GameInfoCardQuestRendererTest(float timeLimit = 300.0f)
        : QuestWorlds(1,
                      QuestEntityText("Quest_Card", "Necromancer", 0, -1, timeLimit) +
                          EmptyTypeRecord<NecromancerQuestDef>("necromancerQuestDef"),
                      {"Quest_Card"})
        // With the seated heroes' portraits, which the progress lines draw beside their names.
        , card({"Icon_QuestWon", "Gold", "Rewards", "EntityIcon_Item_RelicShard", "MiniMap_Marrowind"})
    {
        // "Side {0}" is filled with the team's name and then wrapped by LabelFormat, which adds
        // the colon seen in the progress lines.
        card.strings.LoadTable({{"LabelFormat", "{0}:"},
                                {"Expired", "Nobody won"},
                                {"Winner", "{0} won"},
                                {"TimeLimit", "Time limit"},
                                {"Optional", "Optional"},
                                {"InQuest", "Time left"},
                                {"UntilQuest", "Next event in"},
                                {"PerTeam", "Side {0}"},
                                {"Summary", "Progress"},
                                {"RewardsTitle", "Rewards"},
                                {"Step_One", "Find the crypt"},
                                {"Step_Two", "Break the seal"},
                                {"Step_Three", "Rest"},
                                {"Side_Task", "Spare the villagers"},
                                {"Item_RelicShard_Name", "Relic shard"},
                                {"Item_RelicShard_Text", "Hums faintly"}});
        GameInfoCardQuestRendererDef& def = card.def.questRendererDef;
        def.questExpiredText = StringId("Expired");
        def.winningTeamFormat = StringId("Winner");
        def.timeLimitText = StringId("TimeLimit");
        def.optionalInstructionHeaderText = StringId("Optional");
        def.timeRemainingInQuestText = StringId("InQuest");
        def.timeUntilQuestText = StringId("UntilQuest");
        def.perTeamValueFormat = StringId("PerTeam");
        def.summaryTitle = StringId("Summary");
        def.rewardsTitle = StringId("RewardsTitle");
        def.goldIcon = BrushId("Gold");
        // Gives each meaning its own colour, which is what lets Draw translate a queued text's
        // colour back into a name.
        for (int32_t i = 0; i < kGameInfoCardTextColorCount; ++i)
            card.def.colors[i].foreGround = ColorOfIndex(i);
        // The active team decides what counts as one's own side: it picks Positive or Negative for
        // a result and Friendly or Enemy for progress.
        client.activeTeamIndex = 0;
        client.activePlayerIndex = 0;
        world.SetWorldClient(&client, nullptr);
        world.Quests().SetMaxQuestCount(1);
        world.Quests().CreateQuestsInOrder(Ids({"Quest_Card"}));
        // One quest is created, so the first in the list is the one under test. The tests keep
        // this pointer for their whole run.
        quest = world.Quests().Quests().First();
        behavior.Attach(quest);
        // The quest keeps a pointer to a member of this fixture, which is why the destructor has
        // to take it back.
        quest->IQuest()->SetBehavior(&behavior);
    }

    ~GameInfoCardQuestRendererTest() override
    {
        // Members are destroyed before the base class that holds the world. Without this the quest
        // would still point to a destroyed behavior while the world is torn down.
        quest->IQuest()->SetBehavior(nullptr);
        world.SetWorldClient(nullptr, nullptr);
    }

    // The quest starts at 10 s and ends with the winner (-1 for none).
    void Finish(int32_t winner)
    {
        RunTickAt(world, 1000);
        // A fatal failure in a helper returns only from the helper: the test that called Finish
        // goes on.
        ASSERT_EQ(world.Quests().ActiveQuest(), quest);
        // Set before the quest is finished, so the winner is already known when the finish is
        // handled.
        quest->IQuest()->winningTeamIndex = winner;
        world.Quests().FinishActiveQuest();
        ASSERT_EQ(quest->IQuest()->state, QuestState::Finished);
    }

    // Each queued text with the name of its colour.
    Lines Draw(void (GameInfoCardQuestRenderer::*operation)(), float time = -1.0f, bool withQuest = true)
    {
        // A new renderer for each call, so the quest and time of one draw cannot leak into the
        // next.
        GameInfoCardQuestRenderer cards(card.renderer);
        // Without a quest the pointer is null, which RenderTimeline takes as waiting for the next
        // quest and the other operations take as nothing to draw.
        cards.quest = withQuest ? quest : nullptr;
        cards.questIndex = 0;
        cards.time = time;
        // The callback ignores its argument because the cards object was already built on the
        // bed's own renderer.
        card.Draw([&](GameInfoCardRenderer&) { (cards.*operation)(); }, Rect(0, 0, 600, 1400));
        Lines lines;
        for (const PaintText& text : card.recording.texts)
        {
            // Stays "?" for a text whose colour is none of the card's colours, as with the title
            // "Progress".
            std::string name = "?";
            // The colours differ from each other, so at most one index can match.
            for (int32_t i = 0; i < kGameInfoCardTextColorCount; ++i)
                if (Color::ToArgb32(text.style.textDefaultColor) == Color::ToArgb32(ColorOfIndex(i)))
                    name = kColorNames[i];
            lines.emplace_back(text.text, name);
        }
        return lines;
    }

    std::string TeamName(int32_t teamIndex) const
    {
        return world.Teams().GetTeam(teamIndex)->ITeam()->GetName().GetBuffer();
    }

    InfoCardTestBed card;
    CardQuestBehavior behavior;
    Entity* quest = nullptr;
    // Declared last, so it exists from the constructor body on: what creating the quest reports is
    // captured, but not what the base class did before.
    OutputCapture output;
};
} // namespace

TEST_F(GameInfoCardQuestRendererTest, AFinishedQuestShowsItsResultAndNoTimeLimit)
{
    // The test package's map names no teams: the winner's name is empty.
    ASSERT_EQ(TeamName(0), "");
    struct Case
    {
        const char* name;
        int32_t winner;
        int32_t activeTeam;
        Line result;
    };
    // The colour depends on whether the winner is the active team, not on the team's number: team
    // 1 is Negative for a player of team 0 and Positive for one of its own.
    const Case cases[] = {
        {"expired", -1, 0, {"Nobody won", "Unavailable"}},
        {"won by the local side", 0, 0, {TeamName(0) + " won", "Positive"}},
        {"won by the other side", 1, 0, {TeamName(1) + " won", "Negative"}},
        {"won by team 1 for its own player", 1, 1, {TeamName(1) + " won", "Positive"}},
    };
    // The quest is finished once. The loop then changes only the winner and the active team, since
    // the card reads both when it is drawn.
    Finish(-1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        quest->IQuest()->winningTeamIndex = c.winner;
        client.activeTeamIndex = c.activeTeam;
        const Lines lines = Draw(&GameInfoCardQuestRenderer::RenderQuestTitle);
        // Guards the access to lines[1] below, where the result stands, directly after the first
        // text.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[1], c.result);
        for (const Line& line : lines)
            EXPECT_NE(line.first, "Time limit:");
    }
    // Compared with an empty list instead of tested for emptiness, so a failure prints the reports
    // themselves.
    EXPECT_EQ(ReportsBesideMissingMissions(output), std::vector<std::string>{});
}

TEST_F(GameInfoCardQuestRendererTest, ARunningQuestShowsItsTimeLimitAndItsStepsByHowTheyStand)
{
    // A reference into the behavior, so clearing the secondary list further down changes what the
    // next draw is given.
    QuestInstructionStates& lines = behavior.instructions;
    // One step for each status, which the card tells apart by colour alone: Complete is Disabled,
    // Active is Label and Inactive is Description.
    lines.primary.PushBack(QuestInstructionState::Primary(StringId("Step_One"), QuestInstructionStatusType::Complete));
    lines.primary.PushBack(QuestInstructionState::Primary(StringId("Step_Two"), QuestInstructionStatusType::Active));
    lines.primary.PushBack(
        QuestInstructionState::Primary(StringId("Step_Three"), QuestInstructionStatusType::Inactive));
    lines.secondary.PushBack(QuestInstructionState::Secondary(StringId("Side_Task")));
    // The quest has to be running: the time limit is shown for a running quest and left out for a
    // finished one.
    RunTickAt(world, 1000);
    // 300 s is shown as minutes and seconds, the minutes padded to two places, hence the space in
    // front of 5:00.
    EXPECT_EQ(Draw(&GameInfoCardQuestRenderer::RenderQuestTitle), Lines({{"", "?"},
                                                                         {"Find the crypt", "Disabled"},
                                                                         {"Break the seal", "Label"},
                                                                         {"Rest", "Description"},
                                                                         {"Optional", "SubTitle"},
                                                                         {"Spare the villagers", "Disabled"},
                                                                         {"Time limit:", "Label"},
                                                                         {" 5:00", "Description"}}));

    // No optional instructions: no header.
    lines.secondary.Clear();
    const Lines withoutSideTasks = Draw(&GameInfoCardQuestRenderer::RenderQuestTitle);
    for (const Line& line : withoutSideTasks)
        EXPECT_NE(line.first, "Optional");
    // The eight lines above less the header and the one side task.
    EXPECT_EQ(withoutSideTasks.size(), 6u);
    EXPECT_EQ(ReportsBesideMissingMissions(output), std::vector<std::string>{});
}

class GameInfoCardQuestRendererNoLimitTest : public GameInfoCardQuestRendererTest
{
protected:
    // A limit of 0 stands for no limit, so the card must leave the row out and not show 0:00.
    GameInfoCardQuestRendererNoLimitTest()
        : GameInfoCardQuestRendererTest(0.0f)
    {
    }
};

TEST_F(GameInfoCardQuestRendererNoLimitTest, AQuestWithoutATimeLimitShowsNone)
{
    behavior.instructions = QuestInstructionStates();
    RunTickAt(world, 1000);
    EXPECT_EQ(Draw(&GameInfoCardQuestRenderer::RenderQuestTitle), Lines({{"", "?"}}));
    EXPECT_EQ(ReportsBesideMissingMissions(output), std::vector<std::string>{});
}

TEST_F(GameInfoCardQuestRendererTest, TheTimelineShowsItsTimeOnlyWhenThereIsOne)
{
    struct Case
    {
        const char* name;
        float time;
        bool withQuest;
        Lines lines;
    };
    const float infinite = std::numeric_limits<float>::infinity();
    // A negative time or one that is not a number draws nothing, while 0 is a real time and is
    // shown. Having a quest or not selects the label. 65 s is one minute and 5 s, and 3600 s stays
    // 60:00 because minutes do not carry over into hours.
    const Case cases[] = {
        {"no time", -1.0f, true, {}},
        {"65 s in a quest", 65.0f, true, {{"", "?"}, {"Time left:", "Label"}, {" 1:05", "Cooldown"}}},
        {"an hour until the next", 3600.0f, false, {{"", "?"}, {"Next event in:", "Label"}, {"60:00", "Cooldown"}}},
        {"no time at all", 0.0f, false, {{"", "?"}, {"Next event in:", "Label"}, {" 0:00", "Cooldown"}}},
        // Nothing to convert: the line stands without its value.
        {"an infinite time", infinite, true, {{"", "?"}, {"Time left:", "Label"}, {"", "Cooldown"}}},
        {"a time past a day",
         2.0f * GameInfoCardQuestRenderer::kMaxShownSeconds,
         false,
         {{"", "?"}, {"Next event in:", "Label"}, {"", "Cooldown"}}},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), true, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Draw(&GameInfoCardQuestRenderer::RenderTimeline, c.time, c.withQuest), c.lines);
    }
    EXPECT_EQ(ReportsBesideMissingMissions(output), std::vector<std::string>{});
}

TEST_F(GameInfoCardQuestRendererTest, ProgressListsEachSideAndItsScoringPlayersHighestFirst)
{
    Entity* first = AddHeroPlayer(world, 1, 0);
    Entity* second = AddHeroPlayer(world, 2, 0);
    Entity* third = AddHeroPlayer(world, 3, 0);
    // The one hero on team 1 gets no value, so that side is expected to show its own line and no
    // players.
    AddHeroPlayer(world, 6, 1);
    first->IPlayer()->name.Format("Cy");
    second->IPlayer()->name.Format("Di");
    third->IPlayer()->name.Format("Ed");
    // Seat 2 and seat 3 tie: seat order; seat 6 and the humans without heroes have nothing.
    behavior.values[1] = 2;
    // Two equal values test the tie: a sort that did not keep seat order could put Ed before Di.
    behavior.values[2] = 5;
    behavior.values[3] = 5;
    RunTickAt(world, 1000);
    // The players follow the line of their own side, with the highest value first: 5, 5, then 2.
    // The side's value is coloured by allegiance and the players' values are all in Info.
    EXPECT_EQ(Draw(&GameInfoCardQuestRenderer::RenderSummary), Lines({{"Progress", "?"},
                                                                      {"Side " + TeamName(0) + ":", "Label"},
                                                                      {"team 0", "Friendly"},
                                                                      {"Di:", "Label"},
                                                                      {"5 pts", "Info"},
                                                                      {"Ed:", "Label"},
                                                                      {"5 pts", "Info"},
                                                                      {"Cy:", "Label"},
                                                                      {"2 pts", "Info"},
                                                                      {"Side " + TeamName(1) + ":", "Label"},
                                                                      {"team 1", "Enemy"}}));

    // Seen from the other side, that side comes first.
    client.activeTeamIndex = 1;
    // Only the client's active team has changed. Index 2 is the first side's value, after the
    // title and the side's label.
    const Lines fromTheOtherSide = Draw(&GameInfoCardQuestRenderer::RenderSummary);
    ASSERT_GE(fromTheOtherSide.size(), 3u);
    EXPECT_EQ(fromTheOtherSide[2], Line("team 1", "Friendly"));

    behavior.hasTeamValues = false;
    // The players' values are still set, so this shows that their lines depend on the team values
    // being there.
    EXPECT_EQ(Draw(&GameInfoCardQuestRenderer::RenderSummary), Lines({{"Progress", "?"}}));
    EXPECT_EQ(ReportsBesideMissingMissions(output), std::vector<std::string>{});
}

TEST_F(GameInfoCardQuestRendererTest, RewardsShowTheGoldAndTheText)
{
    behavior.rewards.description = "A blessing on the side";
    const Lines lines = Draw(&GameInfoCardQuestRenderer::RenderRewards);
    // The gold comes from the quest's definition and the text from the behavior. The quest has not
    // been started here, so the rewards do not wait for it to run.
    EXPECT_EQ(lines, Lines({{"Rewards", "?"}, {"100", "Cost"}, {"A blessing on the side", "Description"}}));
    EXPECT_EQ(ReportsBesideMissingMissions(output), std::vector<std::string>{});
}

TEST_F(GameInfoCardQuestRendererTest, EachRewardItemShowsItsNameAndItsItemCardBody)
{
    Entity* shard = Named("Item_RelicShard").GetProxyItem();
    // Fatal, because the item is put into both reward lists below.
    ASSERT_NE(shard, nullptr);
    // The same item goes into both lists, and the card is expected to show it twice: entries are
    // not merged.
    behavior.rewards.items.PushBack(shard);
    behavior.rewards.otherItems.PushBack(shard);
    // Both lists in order, each entry its name in the subtitle colour and then its item card's
    // body with the purchase price (its label left empty by this test's definition).
    const Lines body = {{":", "Label"}, {"5", "Info"}, {"Hums faintly", "Description"}, {"", "Info"}};
    Lines expected = {{"Rewards", "?"}, {"100", "Cost"}};
    for (int32_t entry = 0; entry < 2; ++entry)
    {
        expected.emplace_back("Relic shard", "SubTitle");
        expected.insert(expected.end(), body.begin(), body.end());
    }
    EXPECT_EQ(Draw(&GameInfoCardQuestRenderer::RenderRewards), expected);
    EXPECT_EQ(ReportsBesideMissingMissions(output), std::vector<std::string>{});

    // A live item is no reward: reported and left out.
    behavior.rewards.items.Clear();
    behavior.rewards.otherItems.Clear();
    // The quest is an entity but no proxy item, so it fails the condition reported below.
    behavior.rewards.items.PushBack(quest);
    // Only the bad entry is left out; the title and the gold stay.
    EXPECT_EQ(Draw(&GameInfoCardQuestRenderer::RenderRewards), Lines({{"Rewards", "?"}, {"100", "Cost"}}));
    EXPECT_EQ(output.Asserts(), std::vector<std::string>({"item != NULL && item->IItem() != NULL && item->IsProxy()"}));
    output.Clear();
}

TEST_F(GameInfoCardQuestRendererTest, NoQuestOrAnInvalidStateDrawsNothing)
{
    // Having no quest is allowed: these draws add nothing and raise no assert, which the list of
    // asserts at the end confirms.
    for (auto operation : {&GameInfoCardQuestRenderer::RenderQuest, &GameInfoCardQuestRenderer::RenderQuestTitle,
                           &GameInfoCardQuestRenderer::RenderSummary, &GameInfoCardQuestRenderer::RenderRewards})
        EXPECT_EQ(Draw(operation, -1.0f, false), Lines());
    // With a quest present, an invalid state is an error. Each of the two draws below reports it
    // once and still queues nothing.
    quest->IQuest()->state = QuestState::Invalid;
    EXPECT_EQ(Draw(&GameInfoCardQuestRenderer::RenderQuest), Lines());
    EXPECT_EQ(Draw(&GameInfoCardQuestRenderer::RenderQuestTitle), Lines());
    EXPECT_EQ(output.Asserts(),
              std::vector<std::string>({"questState != QuestState::Invalid", "questState != QuestState::Invalid"}));
    output.Clear();
}

TEST_F(GameInfoCardQuestRendererTest, BothPassesGiveOneSizeAndAllocateNothing)
{
    behavior.rewards.description = "A blessing on the side";
    RunTickAt(world, 1000);
    // One object serves both passes, so the operations must not change its settings in a way that
    // would alter the second pass.
    GameInfoCardQuestRenderer cards(card.renderer);
    cards.quest = quest;
    cards.questIndex = 0;
    cards.time = 65.0f;
    // Captures by reference, so the cards object has to outlive every use of fill.
    const InfoCardTestBed::Fill fill = [&](GameInfoCardRenderer&) {
        cards.RenderQuest();
        cards.RenderSummary();
        cards.RenderTimeline();
    };
    const Size measured = card.Measure(fill);
    const Size drawn = card.Draw(fill, Rect(0, 0, 600, 1400));
    EXPECT_EQ(measured, drawn);
    // Two empty cards would also be equal in size, so this makes sure that something was measured.
    EXPECT_GT(measured.height, 0);
    if (!ScopedAllocationCount::IsAvailable())
        GTEST_SKIP() << "no allocation counter in this build";
    ScopedAllocationCount count(ScopedAllocationCount::Scope::ProgramOnly);
    // Runs after a full measure and draw of the same fill, so work done on first use is already
    // over and a count above 0 would come from the pass itself.
    card.Measure(fill);
    EXPECT_EQ(count.Count(), 0u);
}
