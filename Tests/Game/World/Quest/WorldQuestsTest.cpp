/*
 * Drives the quest schedule of a loaded world tick by tick and checks when quests start, end and
 * expire, and how the list is filled, extended and stored. Schedule fills the list and puts a
 * FakeQuestBehavior into the scheduled quests, so a test decides through isFinished when a quest
 * is done. RunTickAt then moves the world on; 100 ticks make a second, so tick 1000 is 10 s. Tests
 * that do without Schedule work on the list itself or need the behaviours of the quest types.
 */
#include "Game/World/Quest/WorldQuests.h"

#include "Game/Command/Type/ExecuteDebugActionCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityDefIdList.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/World/Action/WorldActionConstraint.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeWorldClient.h"
#include "Support/FakeWorldScript.h"
#include "Support/FenWorldPackage.h"
#include "Support/OutputCapture.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestRecordText.h"
#include "Support/QuestWorlds.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ReportsBesideMissingMissions.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TestSeats.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A behaviour that finishes its quest when told to, and counts what it is told.
class FakeQuestBehavior : public QuestBehavior
{
public:
    FakeQuestBehavior()
        : QuestBehavior(nullptr)
    {
    }

    // Nothing is stored, read or summed up, so these fakes suit tests of timing and order. The
    // archive test leaves the types' own behaviours in place.
    void Read(Archive&) override {}
    void Write(Archive&) override {}
    void GetChecksum(int32_t& checksum) const override { checksum = 0; }
    void Start() override { ++startCount; }
    // Returning true ends the quest within the same tick. The step times are kept so that a test
    // can check both how many updates ran and how long a step was.
    bool Update(float dt) override
    {
        updateTimes.push_back(dt);
        return isFinished;
    }
    void OnFinished() override { ++finishCount; }
    void Cleanup() override { ++cleanupCount; }

    bool isFinished = false;
    int32_t startCount = 0;
    int32_t finishCount = 0;
    int32_t cleanupCount = 0;
    std::vector<float> updateTimes;
};

// The package "Fen" with six quest definitions of types whose rules the test's behaviours stand in
// for: Dragon (any place, 60 s), Bridge (place 0 only), Hill (place 1 only, locks out the dragon
// type), Well (place 1 only), Necro (any place) and Drake (a dragon from place 2 on); only the
// dragon has a time limit. The world constants enable all six; the game mode's first quest may
// start at 10 s, the later ones at 50 s, 40 s apart.
class WorldQuestsTest : public QuestWorlds
{
protected:
    // A record gives name, type, first and last place, time limit in seconds and, for the hill,
    // the type it locks out. A last place of -1 means no upper end: 0, -1 fits any place, and 2,
    // -1 fits the third place and later. Dragon and Drake share one type, so a lock on that type
    // hits both.
    WorldQuestsTest()
        : QuestWorlds(6,
                      QuestEntityText("Quest_Dragon", "RaiseGryphon", 0, -1, 60.0f) +
                          EmptyTypeRecord<RaiseGryphonQuestDef>("raiseGryphonQuestDef") +
                          QuestEntityText("Quest_Bridge", "VIPEscort", 0, 0, 0.0f) +
                          EmptyTypeRecord<VIPEscortQuestDef>("vipEscortQuestDef") +
                          QuestEntityText("Quest_Hill", "HauntedMinions", 1, 1, 0.0f, "RaiseGryphon") +
                          EmptyTypeRecord<HauntedMinionsQuestDef>("hauntedMinionsQuestDef") +
                          QuestEntityText("Quest_Well", "CaptureFaeWell", 1, 1, 0.0f) +
                          EmptyTypeRecord<CaptureFaeWellQuestDef>("captureFaeWellQuestDef") +
                          QuestEntityText("Quest_Necro", "Necromancer", 0, -1, 0.0f) +
                          EmptyTypeRecord<NecromancerQuestDef>("necromancerQuestDef") +
                          QuestEntityText("Quest_Drake", "RaiseGryphon", 2, -1, 0.0f) +
                          EmptyTypeRecord<RaiseGryphonQuestDef>("raiseGryphonQuestDef"),
                      {"Quest_Dragon", "Quest_Bridge", "Quest_Hill", "Quest_Well", "Quest_Necro", "Quest_Drake"})
    {
    }

    // Sums up the state of the random stream. Equal values before and after a call are taken to
    // mean that the call drew no random number.
    static int32_t StreamChecksum(const World& target)
    {
        int32_t checksum = 0;
        target.GetRandomStreamState().GetChecksum(checksum);
        return checksum;
    }

    // Schedules the quests in order, each with a behaviour of the test.
    void Schedule(World& target, std::initializer_list<const char*> names)
    {
        // Each world has its own behaviours, so their counters do not mix. A set holds eight and
        // the index below is not checked, so the world may have at most eight quests when this
        // runs.
        FakeQuestBehavior* own = &target == &world ? behaviors : otherBehaviors;
        target.Quests().SetMaxQuestCount(static_cast<int32_t>(names.size()));
        target.Quests().CreateQuestsInOrder(Ids(names));
        int32_t i = 0;
        // Walks the list from its start, so behaviors[n] belongs to quest n; the tests rely on
        // that match.
        for (EntityList::ConstIterator quest = target.Quests().Quests().Begin();
             quest != target.Quests().Quests().End(); ++quest)
            (*quest)->IQuest()->SetBehavior(&own[i++]);
    }

    FakeQuestBehavior behaviors[8];
    FakeQuestBehavior otherBehaviors[8];
};
} // namespace

TEST_F(WorldQuestsTest, AQuestStartsAtItsTimeAndTheNextOnTheTickAfterAnEndWithInstantStarts)
{
    Schedule(world, {"Quest_Necro", "Quest_Bridge"});
    WorldQuests& quests = world.Quests();
    EXPECT_EQ(quests.NextStartQuestAttemptTime(), 10.0f);
    // Tick 999 is 9.99 s, just short of the start time; tick 1000 reaches 10 s exactly, and that
    // is enough.
    RunTickAt(world, 999);
    EXPECT_EQ(quests.ActiveQuest(), nullptr);
    RunTickAt(world, 1000);
    ASSERT_EQ(quests.ActiveQuest(), quests.Quests().GetAt(0));
    EXPECT_EQ(behaviors[0].startCount, 1);
    EXPECT_EQ(quests.ActiveQuest()->IQuest()->state, QuestState::Active);
    EXPECT_EQ(quests.ActiveQuest()->IQuest()->startTime, 10.0f);
    RunTickAt(world, 1001);
    EXPECT_NEAR(behaviors[0].updateTimes.back(), 0.01f, 1e-5f);

    // The first quest ends at 15 s and the planned time for the next is still 50 s, but with this
    // switch on the tick at 15.01 s starts it anyway. The end and the next start take separate
    // ticks.
    world.GetDebugWorldState().instantQuestStartTimes = true;
    behaviors[0].isFinished = true;
    RunTickAt(world, 1500);
    EXPECT_EQ(quests.ActiveQuest(), nullptr);
    EXPECT_EQ(quests.CurrentQuestIndex(), 1);
    EXPECT_EQ(quests.NextStartQuestAttemptTime(), 50.0f);
    EXPECT_EQ(behaviors[0].cleanupCount, 1);
    EXPECT_EQ(quests.Quests().GetAt(0)->IQuest()->state, QuestState::Finished);
    RunTickAt(world, 1501);
    EXPECT_EQ(quests.ActiveQuest(), quests.Quests().GetAt(1));

    // Automatic starts can be switched off.
    behaviors[1].isFinished = true;
    world.GetDebugWorldState().disableAutomaticQuestStarts = true;
    // Ending a quest still works while automatic starts are off, and the index moves to 2, one
    // past the last quest.
    RunTickAt(world, 1502);
    EXPECT_EQ(quests.ActiveQuest(), nullptr);
    EXPECT_EQ(quests.CurrentQuestIndex(), 2);
}

TEST_F(WorldQuestsTest, AQuestWithALimitExpiresAndOneWithoutShowsNoTimeLeft)
{
    Schedule(world, {"Quest_Dragon", "Quest_Necro"});
    WorldQuests& quests = world.Quests();
    OutputCapture capture;
    // Before the first start these calls count down to it: 10 s are left, and 10 of the 40 s
    // between starts is 0.25.
    EXPECT_EQ(quests.TimeRemaining(), 10.0f);
    EXPECT_EQ(quests.PercentageRemaining(), 0.25f);
    RunTickAt(world, 1000);
    // The dragon began at 10 s. At 40 s it has used 30 of its 60 s, so half remains; at 70 s the
    // limit is reached exactly and the quest ends.
    RunTickAt(world, 4000);
    EXPECT_EQ(quests.TimeRemaining(), 30.0f);
    EXPECT_EQ(quests.PercentageRemaining(), 0.5f);
    RunTickAt(world, 7000);
    EXPECT_EQ(quests.ActiveQuest(), nullptr);
    EXPECT_EQ(quests.QuestState(0), ActivePlayerQuestStatus::Expired);
    // Updated at its start and at 40 s; at its end the time limit decides without an update.
    EXPECT_EQ(behaviors[0].updateTimes.size(), 2u);
    ASSERT_EQ(static_cast<FakeWorldScript*>(world.GetScript())->finishedQuests.size(), 1u);

    RunTickAt(world, 12000);
    ASSERT_EQ(quests.ActiveQuest(), quests.Quests().GetAt(1));
    // A quest without a limit reads 0 for both values while it runs, even at 9000 s, so 0 must not
    // be taken to mean that it has expired.
    EXPECT_EQ(quests.TimeRemaining(), 0.0f);
    EXPECT_EQ(quests.PercentageRemaining(), 0.0f);
    RunTickAt(world, 900000);
    EXPECT_EQ(quests.ActiveQuest(), quests.Quests().GetAt(1));
    EXPECT_EQ(ReportsBesideMissingMissions(capture), Strings{});
}

TEST_F(WorldQuestsTest, AWinnersStatusDependsOnTheActivePlayersTeam)
{
    client.activeTeamIndex = 1;
    Schedule(world, {"Quest_Necro", "Quest_Bridge", "Quest_Dragon"});
    WorldQuests& quests = world.Quests();
    OutputCapture capture;
    EXPECT_EQ(quests.QuestState(0), ActivePlayerQuestStatus::Normal);
    RunTickAt(world, 1000);
    // FinishActiveQuest takes no winner, so the quest must carry it beforehand; a quest that ends
    // without one counts as Expired.
    quests.ActiveQuest()->IQuest()->winningTeamIndex = 1;
    quests.FinishActiveQuest();
    // A world without a client cannot tell a won quest from a lost one.
    EXPECT_EQ(quests.QuestState(0), ActivePlayerQuestStatus::Invalid);
    world.SetWorldClient(&client, nullptr);
    EXPECT_EQ(quests.QuestState(0), ActivePlayerQuestStatus::Won);
    ASSERT_NE(quests.QuestStateIcon(0), nullptr);
    EXPECT_STREQ(quests.QuestStateIcon(0)->GetName(), "Icon_QuestWon");
    // The status is worked out anew for the client's current team, not stored: the same quest
    // reads Won for team 1 and Lost for team 0.
    client.activeTeamIndex = 0;
    EXPECT_EQ(quests.QuestState(0), ActivePlayerQuestStatus::Lost);
    EXPECT_EQ(quests.QuestState(1), ActivePlayerQuestStatus::Normal);
    EXPECT_EQ(quests.CountQuestsWonBy(1), 1);
    EXPECT_EQ(quests.CountQuestsWonBy(-1), 0);
    ASSERT_EQ(quests.QuestTypesWonBy(1).Count(), 1);
    EXPECT_EQ(quests.QuestTypesWonBy(1)[0], QuestType::Necromancer);
    EXPECT_EQ(ReportsBesideMissingMissions(capture), Strings{});
    capture.Clear();
    // Three quests have the indices 0 to 2, so 3 is the first invalid one.
    quests.QuestState(3);
    EXPECT_EQ(capture.Asserts(), Strings({"IsQuestIndexValid(questIndex)"}));
}

TEST_F(WorldQuestsTest, AStartAndAnEndAreSignalledOnAClient)
{
    world.SetWorldClient(&client, nullptr);
    Schedule(world, {"Quest_Necro"});
    // Created before the first tick so that it hears both signals. The start signal is checked for
    // its quest and the end signal for the winning team, which must be set before the tick that
    // ends the quest.
    RecordingGameSlots slots;
    RunTickAt(world, 1000);
    world.Quests().ActiveQuest()->IQuest()->winningTeamIndex = 0;
    behaviors[0].isFinished = true;
    RunTickAt(world, 1001);
    ASSERT_EQ(slots.Types(), std::vector<GameSignalType>({GameSignalType::QuestStarted, GameSignalType::QuestEnded}));
    EXPECT_EQ(slots.signals[0].entity, world.Quests().Quests().GetAt(0));
    EXPECT_EQ(slots.signals[1].teamIndex, 0);
}

TEST_F(WorldQuestsTest, OneCandidatePerPlaceDrawsNothing)
{
    // Two places with one fitting quest each: Bridge for 0 and Well for 1. With no choice to make,
    // the random stream must stay as it was, or later draws would shift.
    world.Quests().SetMaxQuestCount(2);
    const int32_t before = StreamChecksum(world);
    {
        World::RandModifiableScope simulating(world);
        world.Quests().GenerateRandomQuests(Ids({"Quest_Bridge", "Quest_Well"}));
    }
    EXPECT_EQ(StreamChecksum(world), before);
    ASSERT_EQ(world.Quests().Quests().Count(), 2);
    EXPECT_STREQ(world.Quests().Quests().GetAt(1)->Def()->entityDefId.GetName(), "Quest_Well");
    EXPECT_EQ(world.Quests().Quests().GetAt(1)->IQuest()->questLevel, 1);
}

TEST_F(WorldQuestsTest, ManyCandidatesAreDrawnAlikeInTwoWorldsAndLockOutTheirTypes)
{
    for (World* each : {&world, &other})
    {
        each->Quests().SetMaxQuestCount(2);
        World::RandModifiableScope simulating(*each);
        OutputCapture capture;
        // Place 0 can take Dragon, Bridge or Necro, and place 1 has several candidates as well, so
        // the worlds have a real choice to make here.
        each->Quests().GenerateRandomQuests(
            Ids({"Quest_Dragon", "Quest_Dragon", "Quest_Bridge", "Quest_Hill", "Quest_Well", "Quest_Necro"}));
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    }
    ASSERT_EQ(world.Quests().Quests().Count(), 2);
    for (int32_t i = 0; i < 2; ++i)
    {
        // Which quests come out depends on the stream and is not fixed here. What counts is that
        // both worlds agree on quests, levels, stream and checksum after the same calls.
        EXPECT_EQ(world.Quests().Quests().GetAt(i)->Def(), other.Quests().Quests().GetAt(i)->Def());
        EXPECT_EQ(world.Quests().Quests().GetAt(i)->IQuest()->questLevel, i);
    }
    EXPECT_EQ(StreamChecksum(world), StreamChecksum(other));
    int32_t a = 0;
    int32_t b = 0;
    world.Quests().GetChecksum(a);
    other.Quests().GetChecksum(b);
    EXPECT_EQ(a, b);
}

TEST_F(WorldQuestsTest, APlaceWhoseCandidatesAreAllLockedOutStaysEmpty)
{
    world.Quests().SetMaxQuestCount(3);
    World::RandModifiableScope simulating(world);
    OutputCapture capture;
    // Place 0 can only hold the dragon and place 1 only the hill, which locks the dragon type out
    // of place 2, the drake's only place.
    world.Quests().GenerateRandomQuests(Ids({"Quest_Dragon", "Quest_Hill", "Quest_Drake"}));
    // Places 0 and 1 are filled. The first assert is for place 2 running out of candidates, the
    // second for ending with 2 quests where 3 were wanted.
    EXPECT_EQ(world.Quests().Quests().Count(), 2);
    EXPECT_EQ(capture.Asserts(), Strings({"potentialQuestIds.Count() > 0", "quests.Count() == maxQuestCount"}));
}

TEST_F(WorldQuestsTest, ARandomQuestAddedLaterPrefersAFreshOneAndHonoursTheLockOuts)
{
    WorldQuests& quests = world.Quests();
    World::RandModifiableScope simulating(world);
    quests.SetMaxQuestCount(1);
    quests.CreateQuestsInOrder(Ids({"Quest_Hill"}));
    // The scheduled hill locks out the dragon's type, so nothing is added and the maximum stays 1.
    quests.AddRandomQuest(Ids({"Quest_Dragon"}));
    EXPECT_EQ(quests.MaxQuestCount(), 1);
    const int32_t before = StreamChecksum(world);
    // Dragon is locked out, which leaves Necro; in the next call Necro is already scheduled, which
    // leaves Bridge. With one candidate each time nothing is drawn, and the maximum grows with the
    // list to 3. Bridge lands on place 2 although its definition names place 0, so that range does
    // not bind a quest added later.
    quests.AddRandomQuest(Ids({"Quest_Necro", "Quest_Dragon"}));
    quests.AddRandomQuest(Ids({"Quest_Necro", "Quest_Bridge"}));
    EXPECT_EQ(StreamChecksum(world), before);
    ASSERT_EQ(quests.Quests().Count(), 3);
    EXPECT_EQ(quests.MaxQuestCount(), 3);
    EXPECT_STREQ(quests.Quests().GetAt(1)->Def()->entityDefId.GetName(), "Quest_Necro");
    EXPECT_STREQ(quests.Quests().GetAt(2)->Def()->entityDefId.GetName(), "Quest_Bridge");
    EXPECT_EQ(quests.Quests().GetAt(2)->IQuest()->questLevel, 2);
}

TEST_F(WorldQuestsTest, AnInsertedQuestRunsRightAfterTheActiveOneAndRaisesTheLaterLevels)
{
    world.Quests().SetMaxQuestCount(6);
    world.Quests().CreateQuestsInOrder(
        Ids({"Quest_Necro", "Quest_Bridge", "Quest_Well", "Quest_Hill", "Quest_Dragon", "Quest_Necro"}));
    ASSERT_EQ(world.Quests().Quests().Count(), 6);
    EXPECT_EQ(world.Quests().Quests().GetAt(5)->IQuest()->questLevel, 4);
    world.StartQuest(world.Quests().Quests().GetAt(0));
    // The new quest takes index 1 and level 1. The levels behind it were 1, 2, 3, 4 and 4; each
    // goes up by one but stops at 4, which gives 2, 3, 4, 4 and 4.
    world.Quests().InsertNextQuest(Named("Quest_Dragon"));
    const EntityList& quests = world.Quests().Quests();
    ASSERT_EQ(quests.Count(), 7);
    EXPECT_STREQ(quests.GetAt(1)->Def()->entityDefId.GetName(), "Quest_Dragon");
    const int32_t expected[] = {0, 1, 2, 3, 4, 4, 4};
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(quests.GetAt(i)->IQuest()->questLevel, expected[i]) << i;

    // A forced start ends the running quest without a winner, out of order.
    OutputCapture capture;
    // The requested level 9 is cut to 4. Quest 0 ends without a winner and moves the index to 1;
    // the forced quest does not move it when it ends, so quest 1 is still next.
    world.Quests().ForceStartQuest(quests.GetAt(4), 9);
    EXPECT_EQ(world.Quests().ActiveQuest(), quests.GetAt(4));
    EXPECT_EQ(quests.GetAt(4)->IQuest()->questLevel, 4);
    EXPECT_EQ(world.Quests().QuestState(0), ActivePlayerQuestStatus::Expired);
    EXPECT_EQ(world.Quests().CurrentQuestIndex(), 1);
    world.Quests().FinishActiveQuest();
    EXPECT_EQ(world.Quests().CurrentQuestIndex(), 1);
    EXPECT_EQ(ReportsBesideMissingMissions(capture), Strings{});
}

TEST_F(WorldQuestsTest, TheScheduleReadsIntoAnotherWorldWithItsChecksum)
{
    // The reading world's quests get their types' own behaviours, so the written ones keep theirs.
    world.Quests().SetMaxQuestCount(2);
    world.Quests().CreateQuestsInOrder(Ids({"Quest_Dragon", "Quest_Necro"}));
    // The ticks at 10 s and 12 s start the dragon and then update it, so the stored state holds a
    // running quest and two different times to compare.
    RunTickAt(world, 1000);
    RunTickAt(world, 1200);
    World reader{"Reader"};
    {
        // Loading has a capture of its own, so what it reports is not held against the clean check
        // at the end.
        OutputCapture capture;
        ASSERT_TRUE(reader.LoadWorld("Fen_Open"));
    }
    const std::string data = WriteWorldState(world, RoundTrip::Form::TextFloatBits);
    EXPECT_NE(data.find("\r\nquests\r\n\tcurrentQuestIndex 0\r\n"), std::string::npos);
    OutputCapture capture;
    ASSERT_TRUE(ReadWorldState(reader, RoundTrip::Form::TextFloatBits, data, world));
    WorldChecksumParams params;
    params.includeSystems = true;
    params.includeEntityContents = true;
    EXPECT_TRUE(HaveEqualChecksums(world, reader, params));
    ASSERT_NE(reader.Quests().ActiveQuest(), nullptr);
    // Compared by id, because each world has its own entities and the pointers differ.
    EXPECT_EQ(reader.Quests().ActiveQuest()->GetId(), world.Quests().ActiveQuest()->GetId());
    EXPECT_EQ(reader.Quests().ActiveQuest()->IQuest()->startTime, 10.0f);
    EXPECT_EQ(reader.Quests().LastUpdateTime(), 12.0f);
    // Torn down by hand while the capture is still open, so the last check covers what the
    // teardown reports too.
    reader.TeardownState();
    reader.Teardown();
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(WorldQuestsTest, TheActiveQuestConstraintHoldsOnlyWhileAQuestRuns)
{
    Schedule(world, {"Quest_Necro", "Quest_Bridge"});
    WorldActionConstraint constraint;
    constraint.SetType(WorldActionConstraintType::IsQuestActive);
    WorldActionParams params;
    params.world = &world;
    // The same constraint is asked before a start, during a quest and after its end. Bridge is
    // still waiting at the last call, and a waiting quest does not count as active.
    EXPECT_FALSE(constraint.Evaluate(params, nullptr, nullptr));
    RunTickAt(world, 1000);
    ASSERT_NE(world.Quests().ActiveQuest(), nullptr);
    EXPECT_TRUE(constraint.Evaluate(params, nullptr, nullptr));
    behaviors[0].isFinished = true;
    RunTickAt(world, 1001);
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_FALSE(constraint.Evaluate(params, nullptr, nullptr));
}

TEST_F(WorldQuestsTest, TheNextQuestInOrderFollowsTheSchedulesPlacesAndSkipsOneThatCannotBeMade)
{
    WorldQuests& quests = world.Quests();
    quests.SetMaxQuestCount(2);
    quests.CreateQuestsInOrder(Ids({"Quest_Necro", "Quest_Bridge", "Quest_Dragon"}));
    // The place picks the name and wraps around the list. The maximum of 2 left two quests, so
    // this adds place 2, Dragon; place 3 gives 3 mod 3 = 0, Necro. Place 4 of two names gives 0,
    // the unknown quest, so the one after it, Well, is taken.
    quests.AddNextQuest(Ids({"Quest_Necro", "Quest_Bridge", "Quest_Dragon"}));
    quests.AddNextQuest(Ids({"Quest_Necro", "Quest_Bridge", "Quest_Dragon"}));
    quests.AddNextQuest(Ids({"Quest_Unknown", "Quest_Well"}));
    ASSERT_EQ(quests.Quests().Count(), 5);
    EXPECT_EQ(quests.MaxQuestCount(), 5);
    const char* const names[] = {"Quest_Necro", "Quest_Bridge", "Quest_Dragon", "Quest_Necro", "Quest_Well"};
    for (int32_t i = 0; i < 5; ++i)
    {
        EXPECT_STREQ(quests.Quests().GetAt(i)->Def()->entityDefId.GetName(), names[i]) << i;
        EXPECT_EQ(quests.Quests().GetAt(i)->IQuest()->questLevel, std::min(i, 4)) << i;
    }
    OutputCapture capture;
    quests.AddNextQuest(Ids({"Quest_Unknown"}));
    quests.AddNextQuest(Ids({}));
    EXPECT_EQ(quests.MaxQuestCount(), 5) << "nothing that can be made adds nothing";
}

TEST_F(WorldQuestsTest, DebugActionsStartInsertAndFinishQuestsOfTheGameModesList)
{
    auto* script = static_cast<FakeWorldScript*>(world.GetScript());
    script->availableQuests = Ids({"Quest_Dragon", "Quest_Necro"});
    OutputCapture capture;
    // The value is passed both as level and as winning team, because an action here uses one of
    // them: starting a quest takes the level, finishing it takes the winner.
    const auto debugAction = [&](ExecuteDebugActionType action, int32_t questIndex, int32_t value) {
        ExecuteDebugActionCommand command;
        command.action = action;
        command.questIndex = questIndex;
        command.questLevel = value;
        command.winningTeamIndex = value;
        world.ExecuteCommand(command, 0);
    };

    // Indices outside the game mode's list start nothing.
    for (const int32_t index : {-1, 2})
        debugAction(ExecuteDebugActionType::StartQuest, index, 0);
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    debugAction(ExecuteDebugActionType::StartQuest, 1, 7);
    const Entity* necro = world.Quests().ActiveQuest();
    ASSERT_NE(necro, nullptr);
    EXPECT_STREQ(necro->Def()->entityDefId.GetName(), "Quest_Necro");
    EXPECT_EQ(necro->IQuest()->questLevel, WorldQuests::kMaxQuestLevel);
    EXPECT_EQ(ReportsBesideMissingMissions(capture), Strings{});
    capture.Clear();

    // A second quest never runs beside the first.
    debugAction(ExecuteDebugActionType::StartQuest, 0, 0);
    EXPECT_EQ(world.Quests().ActiveQuest(), necro);
    EXPECT_EQ(capture.Asserts(), Strings{"activeQuest == NULL"});

    // Index 0 inserts Dragon, while index 5 is outside the list of two and adds nothing. The count
    // of 1 also shows that the running Necro was started without being put into the schedule.
    debugAction(ExecuteDebugActionType::InsertNextQuest, 0, 0);
    debugAction(ExecuteDebugActionType::InsertNextQuest, 5, 0);
    ASSERT_EQ(world.Quests().Quests().Count(), 1);
    EXPECT_STREQ(world.Quests().Quests().GetAt(0)->Def()->entityDefId.GetName(), "Quest_Dragon");

    // A winner outside the teams leaves the quest running.
    debugAction(ExecuteDebugActionType::FinishActiveQuest, -1, 2);
    EXPECT_EQ(world.Quests().ActiveQuest(), necro);
    // The teams are 0 and 1, so 2 was refused above and 1 is accepted. The script is told once,
    // and the quest keeps its winner.
    debugAction(ExecuteDebugActionType::FinishActiveQuest, -1, 1);
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    ASSERT_EQ(script->finishedQuests.size(), 1u);
    EXPECT_EQ(script->finishedQuests[0]->IQuest()->winningTeamIndex, 1);
}
