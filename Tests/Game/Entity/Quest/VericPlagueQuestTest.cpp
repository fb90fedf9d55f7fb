/*
 * Runs the plague quest inside small worlds and checks its waves, the pelts that kills yield, the
 * win and the cleanup, along with the text form of its definition. The fixture builds two worlds
 * from the same texts. StartQuest creates the quest and ticks it to its first wave, Kill ends a
 * monster, and the next tick turns that kill into pelts. A test that compares the two worlds has
 * to do the same thing to both before it ticks them. Times handed to RunTickAt count hundredths of
 * a second, so 1001 is 10.01 s.
 */
#include "Game/Entity/Quest/VericPlagueQuest.h"

#include "Core/Math/RandomStream.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/VericPlagueQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestRecordText.h"
#include "Support/QuestWorlds.h"
#include "Support/ReportsBesideMissingMissions.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Waves of two Creep_Bogwolf at the points of "Dens" every 5 s, at most 3 alive; a kill yields 3
// Item_RelicShard pelts (dropped as Pickup_RelicShard); 6 win, 3 make a participant.
VericPlagueQuestDef PlagueDef(const char* groupName)
{
    VericPlagueQuestDef def;
    def.killVericsInstruction.SetId("Plague_Kill");
    def.killEnemyHeroesInstruction.SetId("Plague_KillHeroes");
    VericDef& veric = def.vericDefs.PushBack();
    veric.unitDefId.SetName("Creep_Bogwolf");
    veric.count = 2;
    veric.peltValue = 3;
    // Taken from the caller so that a fixture can point the quest at a group the map does not
    // have.
    def.spawnPointGroupName = groupName;
    def.timeBetweenSpawns = 5.0f;
    def.maxAliveVericCount = 3;
    // Two kills by one team reach it, 3 + 3 = 6, while a single kill already meets the participant
    // threshold of 3. The tests below count on both sums.
    def.victoryThresholdPelts = 6;
    def.participantThresholdPelts = 3;
    def.rewardItem.SetName("Item_IronBlade");
    def.perPlayerValueIcon.SetName("Icon_Pelt");
    def.peltUnit.SetName("Pickup_RelicShard");
    def.peltItem.SetName("Item_RelicShard");
    def.teamSummaryValueFormat.SetId("Plague_TeamPelts");
    return def;
}

// Compares without tolerance, so an expected position has to come from the same ground lookup the
// quest uses or be a copy of the quest's own value.
bool VericPlagueQuestIsSame(const Vector3& a, const Vector3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// One veric plague quest "Quest_Plague" on "Fen" whose group is "Dens" (the dens "Den-A" at
// (3, 3) and "Den-B" at (13, 13)), or another group name the map lacks; each world has heroes at
// seats 2 and 3 on team 0 and 7 on team 1. The quest starts at 10 s.
class VericPlagueQuestTest : public QuestWorlds
{
protected:
    // The group name goes only to the quest, while the map's group is called "Dens" whatever is
    // passed. The list of dens fills that group, and both points stay on the map even when the
    // list leaves them out.
    explicit VericPlagueQuestTest(const char* groupName = "Dens",
                                  std::initializer_list<const char*> dens = {"Den-A", "Den-B"})
        : QuestWorlds(1, PlagueText(groupName), {"Quest_Plague"},
                      WorldPointsText({NamedPoint("Den-A", 3.0f, 3.0f), NamedPoint("Den-B", 13.0f, 13.0f)}),
                      WorldPointGroupText("Dens", dens))
    {
        // The heroes stand in the corners away from the dens, out of the monsters' reach.
        for (World* each : {&world, &other})
            for (int32_t seat : {2, 3, 7})
            {
                AddHeroPlayer(*each, seat, seat < 5 ? 0 : 1);
                World::RandModifiableScope simulating(*each);
                // Both corners are equally far from the two dens: from (3, 3) to (2, 14) is the
                // root of 1 + 121, about 11 units, and the other three distances are the same.
                const Vector3 corner = seat == 7 ? Vector3(14.0f, 0.0f, 2.0f) : Vector3(2.0f, 0.0f, 14.0f);
                Hero(*each, seat)->IUnit()->basis.TeleportTo(Basis(Matrix33(), corner));
            }
    }

    static std::string PlagueText(const char* groupName)
    {
        // The definition is nested under the field name by which the quest definition reads it,
        // behind the common quest header.
        VericPlagueQuestDef def = PlagueDef(groupName);
        return QuestEntityText("Quest_Plague", "VericPlague", 0, -1, 0.0f) +
               NestedRecordText("vericPlagueQuestDef", def);
    }

    // Creates the quest and runs one tick at 10.01 s, just past its start time of 10 s. On return
    // the quest is active and its first wave has appeared. Call it once per world, since Behavior
    // and QuestOf look at the first quest in the list.
    VericPlagueQuest& StartQuest(World& target)
    {
        target.Quests().SetMaxQuestCount(1);
        target.Quests().CreateQuestsInOrder(Ids({"Quest_Plague"}));
        RunTickAt(target, 1001);
        EXPECT_NE(target.Quests().ActiveQuest(), nullptr);
        return Behavior(target);
    }

    // Takes the first entry of the quest list instead of the active quest. The cast is unchecked,
    // so that entry must exist and be a VericPlague quest, as PlagueText makes it.
    static VericPlagueQuest& Behavior(World& target)
    {
        return *static_cast<VericPlagueQuest*>(target.Quests().Quests().First()->IQuest()->Behavior());
    }

    static IQuest& QuestOf(World& target) { return *target.Quests().Quests().First()->IQuest(); }
    static Entity* Hero(World& target, int32_t seat)
    {
        return target.Players().GetPlayer(seat)->IPlayer()->avatar.Hero();
    }

    // The killer and the killing player are separate arguments; null and -1 describe a death
    // nobody gets credit for. Nothing is ticked here, so callers run a tick before they read pelt
    // counts.
    static void Kill(World& target, Entity& unit, Entity* killer, int32_t killerPlayerIndex)
    {
        World::RandModifiableScope simulating(target);
        unit.IUnit()->death.MakeDead(DeathType::NoHitPoints, killer, killerPlayerIndex, DamageInfo(), nullptr, nullptr);
    }

    static Entity* CreateUnit(World& target, const char* name, const Vector3& position)
    {
        CreateUnitParams params(Named(name).GetProxyUnit(), position, Matrix33());
        World::RandModifiableScope simulating(target);
        return target.Entities().CreateUnit(params);
    }
};

// The quest asks for "Swamps" while the map still has just "Dens", so the group lookup comes back
// empty-handed.
class VericPlagueWithoutGroupTest : public VericPlagueQuestTest
{
protected:
    VericPlagueWithoutGroupTest()
        : VericPlagueQuestTest("Swamps")
    {
    }
};

// Here the group is found but lists no points, which leads to a different report from that of a
// missing group.
class VericPlagueWithEmptyGroupTest : public VericPlagueQuestTest
{
protected:
    VericPlagueWithEmptyGroupTest()
        : VericPlagueQuestTest("Dens", {})
    {
    }
};
} // namespace

TEST(VericPlagueQuestDefTest, RoundTripsInEveryFormInsideTheQuestDefinition)
{
    IQuestDef def;
    def.questType = QuestType::VericPlague;
    def.vericPlagueQuestDef = PlagueDef("Dens");
    // A value inside the nested overlay makes the round trip carry a field below the record's own
    // level too.
    def.vericPlagueQuestDef.mainViewOverlay.textFont = "Font_Small";
    // Two definitions count as equal when their text forms match. The comparison writes copies,
    // which leaves its const arguments alone.
    ExpectRoundTrip(def, [](const IQuestDef& a, const IQuestDef& b) {
        IQuestDef left = a;
        IQuestDef right = b;
        return RoundTrip::Write(RoundTrip::Form::Text, left) == RoundTrip::Write(RoundTrip::Form::Text, right);
    });
    // Pins the field order, the line ends, one tab per nesting level and the count that precedes
    // its elements.
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    EXPECT_NE(
        text.find("vericPlagueQuestDef\r\n\tkillVericsInstruction \"Plague_Kill\"\r\n\tkillEnemyHeroesInstruction "
                  "\"Plague_KillHeroes\"\r\n\tvericDefsCount 1\r\n\tvericDef\r\n\t\tunitDefId \"Creep_Bogwolf\""),
        std::string::npos);
    // A third monster kind is refused.
    VericPlagueQuestDef record = PlagueDef("Dens");
    std::string recordText = RoundTrip::Write(RoundTrip::Form::Text, record);
    // "vericDefsCount 1" is 16 characters long, so the replacement swaps exactly that text. One
    // monster record still follows; the count of 3 alone breaks the limit of 2.
    recordText.replace(recordText.find("vericDefsCount 1"), 16, "vericDefsCount 3");
    VericPlagueQuestDef read;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, recordText, read);
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(result.errors[0].find("vericDefsCount exceeds the maximum allowed. 3 requested but only 2 allowed."),
              std::string::npos);
    // A count left unset is reported by the validation.
    VericPlagueQuestDef unset = PlagueDef("Dens");
    unset.vericDefs[0].count = -1;
    OutputCapture capture;
    unset.Validate(nullptr);
    // The whole list is compared, so a further assert fails the test just as a missing one does.
    EXPECT_EQ(AssertsBesideMissingMissions(capture), (Strings{"count >= 0"}));
}

// Follows one quest to its end: an uncredited death, a kill by seat 2 for 3 pelts, a second wave,
// then a kill by seat 3 that brings team 0 to 6. The kills go to both worlds between ticks to keep
// them in step.
TEST_F(VericPlagueQuestTest, KillsYieldPeltsAndAPickUpAtTheThresholdWins)
{
    VericPlagueQuest& quest = StartQuest(world);
    StartQuest(other);
    ASSERT_EQ(quest.spawnPositions.Count(), 2);
    const Vector3 denA = world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(3.0f, 3.0f);
    const Vector3 denB = world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(13.0f, 13.0f);
    // The start shuffles the dens, so either order is right as long as both are there.
    EXPECT_TRUE((VericPlagueQuestIsSame(quest.spawnPositions[0], denA) &&
                 VericPlagueQuestIsSame(quest.spawnPositions[1], denB)) ||
                (VericPlagueQuestIsSame(quest.spawnPositions[0], denB) &&
                 VericPlagueQuestIsSame(quest.spawnPositions[1], denA)));
    // The first wave used position 0, which leaves 1 as the next.
    EXPECT_EQ(quest.nextSpawnPositionIndex, 1);
    ASSERT_EQ(quest.aliveVerics.Count(), 2);
    // Both monsters of a wave share one den, and the wave adds one minimap position, not one per
    // monster.
    ASSERT_EQ(quest.minimapPositions.Count(), 1);
    EXPECT_TRUE(VericPlagueQuestIsSame(quest.minimapPositions[0], quest.spawnPositions[0]));
    EXPECT_NEAR(quest.timeOfLastSpawn, 10.01f, 1e-4f);
    EXPECT_TRUE(HaveEqualChecksums(world, other));

    // A kill without a killing player yields nothing.
    for (World* each : {&world, &other})
        Kill(*each, *Behavior(*each).aliveVerics.First(), nullptr, -1);
    ASSERT_TRUE(RunTickInBothWorlds(world, other, 0));
    EXPECT_EQ(quest.aliveVerics.Count(), 1);
    EXPECT_EQ(quest.TeamPeltCount(0) + quest.TeamPeltCount(1), 0);

    // The hero of seat 2 kills one: three pelts, a participant, no winner yet.
    for (World* each : {&world, &other})
        Kill(*each, *Behavior(*each).aliveVerics.First(), Hero(*each, 2), 2);
    ASSERT_TRUE(RunTickInBothWorlds(world, other, 1));
    EXPECT_EQ(quest.PerPlayerValue(2), 3);
    EXPECT_EQ(quest.TeamPeltCount(0), 3);
    EXPECT_TRUE(quest.IsParticipant(2));
    EXPECT_FALSE(quest.IsParticipant(3));
    // Participation also has to reach the general quest record, not just the plague behavior.
    EXPECT_TRUE(QuestOf(world).didPlayerParticipate[2]);
    // The three pelts arrive as a single item: one watched entry, yet a count of 3.
    EXPECT_EQ(quest.peltWatcher.items.Count(), 1);
    EXPECT_EQ(QuestOf(world).winningTeamIndex, -1);
    // Copies the world in the middle of the quest, with pelts held and a wave used up. The id
    // checksums show that the copy refers to the same monsters and items.
    World reader{"Reader"};
    ASSERT_TRUE(CopyWorldState(world, reader, "Fen_Open"));
    const VericPlagueQuest& copy = Behavior(reader);
    EXPECT_EQ(copy.spawnPositions.Count(), 2);
    EXPECT_EQ(copy.nextSpawnPositionIndex, quest.nextSpawnPositionIndex);
    EXPECT_EQ(copy.aliveVerics.IdChecksum(), quest.aliveVerics.IdChecksum());
    EXPECT_EQ(copy.peltWatcher.items.IdChecksum(), quest.peltWatcher.items.IdChecksum());
    reader.TeardownState();
    reader.Teardown();

    // The next wave comes 5 s after the first; the hero of seat 3 kills one of it and team 0 has
    // its six pelts when the pick-up completes.
    for (int32_t tick = 2; quest.aliveVerics.Count() < 2 && tick < 600; ++tick)
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    // 10.01 + 5 = 15.01, with slack of little more than a hundredth of a second.
    EXPECT_NEAR(quest.timeOfLastSpawn, 15.01f, 0.011f);
    for (World* each : {&world, &other})
        Kill(*each, *Behavior(*each).aliveVerics.First(), Hero(*each, 3), 3);
    // The loop stops below 600, so the tick numbers keep rising. This tick completes the pick-up
    // and names the winner; by the following one the quest has ended and given up its monsters,
    // pelts and positions.
    ASSERT_TRUE(RunTickInBothWorlds(world, other, 600));
    EXPECT_EQ(QuestOf(world).winningTeamIndex, 0);
    ASSERT_TRUE(RunTickInBothWorlds(world, other, 601));
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(quest.aliveVerics.Count(), 0);
    EXPECT_TRUE(quest.peltWatcher.IsEmpty());
    EXPECT_EQ(quest.spawnPositions.Count(), 0);
    EXPECT_EQ(quest.PerPlayerValue(2), 0) << "the pelts go with the quest";
}

TEST_F(VericPlagueQuestTest, TwoPositionsAreShuffledWithOneDrawAndAgainAfterEveryRound)
{
    VericPlagueQuest& quest = StartQuest(world);
    // Held for the whole test, because Start, Update and Cleanup are called directly here and not
    // from a world tick.
    World::RandModifiableScope simulating(world);
    // Start again by hand, so that nothing else draws between the snapshot and the shuffle.
    quest.Cleanup();
    for (int32_t round = 0; round < 6; ++round)
    {
        SCOPED_TRACE(round);
        // A copy of the stream, taken before the quest draws from it. Shuffling with the copy
        // predicts the order without advancing the world's own stream.
        RandomStream predicted = world.GetRandomStreamState();
        VericPlagueQuest::Positions expected;
        if (round == 0)
        {
            // The unshuffled order is that of the group's list, Den-A before Den-B. Swapping these
            // two would make the prediction wrong.
            expected.PushBack(world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(3.0f, 3.0f));
            expected.PushBack(world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(13.0f, 13.0f));
            quest.Start();
        }
        else
        {
            // Every second wave draws the next order before its monsters appear.
            expected = quest.spawnPositions;
            // Cleanup removes the last wave, so the limit of 3 cannot shorten the next one, but it
            // also empties the positions. They are put back, with the index on the last of them.
            quest.Cleanup();
            quest.spawnPositions = expected;
            quest.nextSpawnPositionIndex = 1;
            // Read before the update, which reorders the array; the wave must appear at the den
            // that was next in the old order.
            const Vector3 position = quest.spawnPositions[1];
            // A step of zero is enough, as a wave is due at once after Cleanup.
            quest.Update(0.0f);
            ASSERT_EQ(quest.aliveVerics.Count(), 2);
            EXPECT_TRUE(VericPlagueQuestIsSame(quest.aliveVerics.First()->IUnit()->basis.Basis().position, position));
        }
        expected = expected.Shuffled(predicted);
        ASSERT_EQ(quest.spawnPositions.Count(), 2);
        EXPECT_TRUE(VericPlagueQuestIsSame(quest.spawnPositions[0], expected[0]));
        EXPECT_TRUE(VericPlagueQuestIsSame(quest.spawnPositions[1], expected[1]));
        // After the start, position 0 is used and 1 is next. In later rounds the wave used
        // position 1, the last, so the new order begins again at 0.
        EXPECT_EQ(quest.nextSpawnPositionIndex, round == 0 ? 1 : 0);
    }
    quest.Cleanup();
}

TEST_F(VericPlagueQuestTest, AFullWaveAddsNothingButRestartsTheTimer)
{
    VericPlagueQuest& quest = StartQuest(world);
    ASSERT_EQ(quest.aliveVerics.Count(), 2);
    // The second wave brings only one: three may live.
    RunTickAt(world, 1502);
    EXPECT_EQ(quest.aliveVerics.Count(), 3);
    EXPECT_EQ(quest.minimapPositions.Count(), 2);
    EXPECT_NEAR(quest.timeOfLastSpawn, 15.02f, 1e-4f);
    // The third adds none and records nothing, but the next is again 5 s away.
    const VericPlagueQuest::Positions minimap = quest.minimapPositions;
    const int32_t next = quest.nextSpawnPositionIndex;
    // 20.03 s is just past 15.02 + 5. The timer counts from the tick that ran the last wave, not
    // from a fixed grid of 5 s steps.
    RunTickAt(world, 2003);
    EXPECT_EQ(quest.aliveVerics.Count(), 3);
    EXPECT_NEAR(quest.timeOfLastSpawn, 20.03f, 1e-4f);
    EXPECT_EQ(quest.minimapPositions.Count(), minimap.Count());
    EXPECT_NE(quest.nextSpawnPositionIndex, next) << "the position is used up all the same";
}

TEST_F(VericPlagueQuestTest, OnlyTheCountWhenAPickUpCompletesDecides)
{
    VericPlagueQuest& quest = StartQuest(world);
    Kill(world, *quest.aliveVerics.First(), Hero(world, 2), 2);
    RunTickAt(world, 1002);
    ASSERT_EQ(quest.TeamPeltCount(0), 3);
    // Seat 2's pelts go back to the ground: team 0 falls back below the threshold.
    {
        World::RandModifiableScope simulating(world);
        // Drops the pelts without a tick, so the zero below shows that the team count follows what
        // its players hold at that moment.
        world.Players().GetPlayer(2)->IPlayer()->items.questItems.ItemAt(0)->IItem()->dropOff.DropOff(false);
    }
    EXPECT_EQ(quest.TeamPeltCount(0), 0);
    EXPECT_EQ(quest.peltWatcher.units.Count(), 1) << "the dropped pelts are watched";
    Kill(world, *quest.aliveVerics.First(), Hero(world, 3), 3);
    RunTickAt(world, 1003);
    // Team 0 has gathered 3 + 3 = 6 pelts in all but holds 3 now, so nobody wins. Participation
    // follows the held pelts too, and seat 2 loses it with the drop.
    EXPECT_EQ(quest.TeamPeltCount(0), 3);
    EXPECT_EQ(QuestOf(world).winningTeamIndex, -1);
    EXPECT_FALSE(quest.IsParticipant(2));
    EXPECT_TRUE(quest.IsParticipant(3));
}

TEST_F(VericPlagueWithoutGroupTest, AMissingGroupIsReportedOnceAndNoWaveAppears)
{
    // Opened before the quest starts, because the report is made during the start. The two later
    // ticks run past further waves and must not repeat it.
    OutputCapture capture;
    VericPlagueQuest& quest = StartQuest(world);
    RunTickAt(world, 2002);
    RunTickAt(world, 3003);
    EXPECT_EQ(AssertsBesideMissingMissions(capture), (Strings{"pointGroup != NULL"}));
    EXPECT_EQ(quest.aliveVerics.Count(), 0);
    EXPECT_EQ(quest.minimapPositions.Count(), 0);
    // The timer restarts even though no monster could be placed.
    EXPECT_NEAR(quest.timeOfLastSpawn, 30.03f, 1e-4f);
}

TEST_F(VericPlagueWithEmptyGroupTest, AnEmptyGroupIsReportedOnceAndNoWaveAppears)
{
    OutputCapture capture;
    VericPlagueQuest& quest = StartQuest(world);
    RunTickAt(world, 2002);
    EXPECT_EQ(AssertsBesideMissingMissions(capture), (Strings{"spawnPositions.Count() > 0"}));
    EXPECT_EQ(quest.aliveVerics.Count(), 0);
}
