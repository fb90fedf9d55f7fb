/*
 * Plays the quest in which a minion that dies on a lane may leave a ghost, and the first side to
 * kill enough ghosts wins. The fixture starts a skirmish in two worlds and overwrites the shipped
 * definition with small numbers; Start then forces the quest to run. Spawn, Kill and
 * KillAndTellTheQuest change a world as its simulation would, and the tests read the lane and team
 * states of the behavior. KillAndTellTheQuest leaves out the tick, which allows random draws to be
 * counted, while the long test runs real ticks in both worlds and compares checksums.
 */
#include "Game/Entity/Quest/HauntedMinionsQuest.h"

#include "Core/Math/Basis.h"
#include "Core/Math/RandomStream.h"
#include "Game/AI/AiHelper.h"
#include "Game/Command/Type/HeroAttackTargetCommand.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/HauntedMinionsQuestDef.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestEntityDef.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPointGroup.h"
#include "Game/World/WorldPoints.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeWorldClient.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

constexpr const char* kHauntedMinionsQuestGameMode = "Highmoor_Skirmish";
constexpr const char* kQuest = "Quest_HauntedMinions";

// With a chance of 1 each draw succeeds, so the interval and the maximum alone decide whether a
// ghost comes. The tests also rely on 20 s, two ghosts a lane and two kills.
HauntedMinionsQuestDef LanternDef()
{
    HauntedMinionsQuestDef def;
    def.killGhostInstruction.SetId("Ghosts_Kill");
    def.victoryKillCount = 2;
    def.objectiveUnitDefId.SetName("Ghost_HauntedMinion");
    def.objectiveUnitSpawnChance = 1.0f;
    def.minObjectiveUnitSpawnIntervalPerLane = 20.0f;
    def.maxObjectiveUnitCountPerLane = 2;
    def.unitInLaneTolerance = 6.0f;
    def.rewardItemDefId.SetName("Item_HauntedLantern");
    return def;
}

// The shipped quest on the shipped skirmish in two worlds, its definition changed to the test's
// (every minion death on a lane leaves a ghost, 20 s apart, two a lane, two kills win); heroes at
// seat 3 on team 0 and seat 4 on team 1.
class HauntedMinionsQuestTest : public HighmoorMatch
{
protected:
    HauntedMinionsQuestTest()
        : HighmoorMatch(kHauntedMinionsQuestGameMode)
    {
        StartMatch(other, kHauntedMinionsQuestGameMode);
        // Both worlds get the same players in the same order, as their checksums are compared
        // later.
        for (World* each : {&world, &other})
        {
            AddHeroPlayer(*each, 3, 0);
            AddHeroPlayer(*each, 4, 1);
        }
        // The definition is reached through its proxy and not through a world, so one change
        // serves both worlds. It is made before any test starts the quest.
        Def() = LanternDef();
    }

    ~HauntedMinionsQuestTest() override
    {
        // `client` is a member of this class and is destroyed before the base class with its
        // worlds, so the world has to let go of it first.
        world.SetWorldClient(nullptr, nullptr);
        TeardownWorlds();
    }

    // Returns the live definition, not a copy. What a test writes here takes effect for a quest
    // that is already running, which the table of spawn cases uses to change the chance.
    static HauntedMinionsQuestDef& Def()
    {
        EntityDefId id;
        id.SetName(kQuest);
        return static_cast<QuestEntityDef*>(id.GetProxyEntity()->Def())->iQuestDef.hauntedMinionsQuestDef;
    }

    // Scheduled next and started at once at level 0, at tick 100.
    static HauntedMinionsQuest& Start(World& target)
    {
        RunAsSimulation(target, [&] {
            EntityDefId id;
            id.SetName(kQuest);
            target.Quests().InsertNextQuest(id);
            // The quest is looked up in the world's list by name, because InsertNextQuest is given
            // only a definition and ForceStartQuest needs the entity.
            for (EntityList::ConstIterator quest = target.Quests().Quests().Begin();
                 quest != target.Quests().Quests().End(); ++quest)
                if (std::string((*quest)->Def()->entityDefId.GetName()) == kQuest)
                    target.Quests().ForceStartQuest(*quest, 0);
        });
        // Puts the world's time at 1 s, from which the spawn cases reckon their intervals.
        target.SetTick(100);
        return Behavior(target);
    }

    // The cast holds only because kQuest names a quest of this type; with another quest name it
    // would be wrong.
    static HauntedMinionsQuest& Behavior(World& target)
    {
        return *static_cast<HauntedMinionsQuest*>(QuestOf(target).Behavior());
    }

    static IQuest& QuestOf(World& target)
    {
        Entity* found = nullptr;
        for (EntityList::ConstIterator quest = target.Quests().Quests().Begin();
             quest != target.Quests().Quests().End(); ++quest)
            if (std::string((*quest)->Def()->entityDefId.GetName()) == kQuest)
                found = *quest;
        EXPECT_NE(found, nullptr);
        return *found->IQuest();
    }

    // A mark of team 0's path of the lane, past the shared base anchor.
    static Vector3 LaneMark(World& target, int32_t lane, int32_t index = 2)
    {
        const WorldPointGroup* path = AiHelper::GetLanePointGroup(*target.Teams().GetTeam(0)->ITeam(), lane);
        const WorldPoint* point = target.GetWorldPoints().FindPoint(path->GetPointName(index));
        // A world point is flat: its y is the world's z. The height is left at 0.
        return Vector3(point->position.x, 0.0f, point->position.y);
    }

    // No player is set, so the unit belongs to its team alone. Ghosts are spawned with team -1,
    // and the quest takes them into a lane by itself when they are created.
    static Entity* Spawn(World& target, const char* name, const Vector3& position, int32_t teamIndex = 0)
    {
        EntityDefId id;
        id.SetName(name);
        CreateUnitParams params(id.GetProxyUnit(), position, Matrix33());
        params.teamIndex = teamIndex;
        Entity* unit = nullptr;
        RunAsSimulation(target, [&] { unit = target.Entities().CreateUnit(params); });
        return unit;
    }

    // Killed by the hero of the seat, or by nothing for -1; the next tick processes the death.
    static void Kill(World& target, Entity* unit, int32_t seat)
    {
        RunAsSimulation(target, [&] {
            if (seat == -1)
                unit->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints);
            else
                unit->IUnit()->death.MakeDead(DeathType::NoHitPoints, Hero(target, seat), seat, DamageInfo(), nullptr,
                                              nullptr);
        });
    }

    // Killed as Kill does, and the quest told at once as the tick's death step tells it, so that
    // nothing else of a tick draws from the stream or changes the world meanwhile. No tick may
    // follow: it would process the death a second time.
    static void KillAndTellTheQuest(World& target, Entity* unit, int32_t seat)
    {
        Kill(target, unit, seat);
        RunAsSimulation(target, [&] {
            // The killer passed here has to agree with the one in Kill, so it comes from the same
            // seat, with null standing for no killer.
            target.Quests().OnUnitKilled(*unit, seat == -1 ? nullptr : Hero(target, seat), nullptr, nullptr);
        });
    }

    static Entity* Hero(World& target, int32_t seat)
    {
        return target.Players().GetPlayer(seat)->IPlayer()->avatar.Hero();
    }

    // How many numbers the world's stream drew since it was before; -1 for more than 64.
    static int32_t DrawsSince(const RandomStream& before, const World& target)
    {
        int32_t now = 0;
        target.GetRandomStreamState().GetChecksum(now);
        RandomStream copy = before;
        // The comparison comes before the step, so a stream that has not moved gives 0. The bound
        // keeps a stream that never matches from looping forever.
        for (int32_t n = 0; n <= 64; ++n)
        {
            int32_t checksum = 0;
            copy.GetChecksum(checksum);
            if (checksum == now)
                return n;
            copy.NextFloat();
        }
        return -1;
    }

    // The unit appended last.
    static Entity* Newest(const EntityList& units)
    {
        Entity* newest = nullptr;
        for (EntityList::ConstIterator unit = units.Begin(); unit != units.End(); ++unit)
            newest = *unit;
        return newest;
    }

    // Counts what the lanes hold, so a ghost off every lane is not included.
    static int32_t GhostCount(const HauntedMinionsQuest& quest)
    {
        int32_t count = 0;
        for (int32_t lane = 0; lane < HauntedMinionsQuest::kLaneCount; ++lane)
            count += quest.laneStates[lane].spawnedObjectiveUnits.Count();
        return count;
    }

    FakeWorldClient client;
};
} // namespace

TEST(HauntedMinionsQuestDefTest, RoundTripsInsideTheQuestDefinitionInItsKeyOrder)
{
    IQuestDef def;
    def.questType = QuestType::HauntedMinions;
    def.hauntedMinionsQuestDef = LanternDef();
    // A value other than the 1.0 of LanternDef, so that a fraction is seen to survive the round
    // trip.
    def.hauntedMinionsQuestDef.objectiveUnitSpawnChance = 0.25f;
    ExpectRoundTrip(def, [](const IQuestDef& a, const IQuestDef& b) {
        IQuestDef left = a;
        IQuestDef right = b;
        return RoundTrip::Write(RoundTrip::Form::Text, left) == RoundTrip::Write(RoundTrip::Form::Text, right);
    });
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    // One string for the whole block, so the order and the names of the keys are checked along
    // with the values.
    EXPECT_NE(text.find("hauntedMinionsQuestDef\r\n\tkillGhostInstruction \"Ghosts_Kill\"\r\n"
                        "\tvictoryKillCount 2\r\n\tobjectiveUnitDefId \"Ghost_HauntedMinion\"\r\n"
                        "\tobjectiveUnitSpawnChance 0.25\r\n\tminObjectiveUnitSpawnIntervalPerLane 20.0\r\n"
                        "\tmaxObjectiveUnitCountPerLane 2\r\n\tunitInLaneTolerance 6.0\r\n"
                        "\trewardItemDefId \"Item_HauntedLantern\""),
              std::string::npos)
        << text;
}

TEST(HauntedMinionsQuestStateTest, ArraysOfAnotherCountAreRefusedAndKeepTheirValues)
{
    struct Case
    {
        const char* name;
        const char* from;
        const char* to;
        const char* error;
    };
    const Case cases[] = {
        {"one team", "teamStateCount 2", "teamStateCount 1",
         "teamStateCount does not have correct count. 1 specified but 2 required."},
        {"four lanes", "laneStateCount 3", "laneStateCount 4",
         "laneStateCount does not have correct count. 4 specified but 3 required."},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // The state is written and read without a quest entity, as only the arrays matter here.
        HauntedMinionsQuest written(nullptr);
        written.teamStates[1].killCount = 5;
        written.laneStates[2].lastSpawnTime = 12.5f;
        std::string text = RoundTrip::Write(RoundTrip::Form::Text, written);
        ASSERT_NE(text.find(each.from), std::string::npos) << text;
        // Only the count changes; the elements that follow stay as they were written.
        text.replace(text.find(each.from), std::string(each.from).size(), each.to);
        HauntedMinionsQuest read(nullptr);
        // Values that differ from the written 5 and 12.5, so that an array left alone can be told
        // from one that was read.
        read.teamStates[1].killCount = 9;
        read.laneStates[2].lastSpawnTime = 3.0f;
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
        ASSERT_FALSE(result.errors.empty());
        EXPECT_NE(result.errors[0].find(each.error), std::string::npos) << result.errors[0];
        // The refused array keeps its values; the text read goes on past it, so the other array is read.
        const bool teamsRefused = std::string(each.from) == "teamStateCount 2";
        // For "one team" the kills stay at 9 and the lane's time becomes 12.5; for "four lanes"
        // the kills become 5 and the time stays at 3.
        EXPECT_EQ(read.teamStates[1].killCount, teamsRefused ? 9 : 5);
        EXPECT_FLOAT_EQ(read.laneStates[2].lastSpawnTime, teamsRefused ? 12.5f : 3.0f);
    }
}

TEST_F(HauntedMinionsQuestTest, AMinionLeavesAGhostOnlyOutsideTheIntervalBelowTheMaximumAndWithinTheChance)
{
    OutputCapture capture;
    HauntedMinionsQuest& quest = Start(world);
    EXPECT_EQ(GhostCount(quest), 0);
    struct Case
    {
        const char* name;
        const char* minion;
        // -1: off every lane.
        int32_t lane;
        // 1.0 lets every draw succeed and 0.0 none, so no case depends on the number drawn.
        float chance;
        // Ghosts already on the lane. Two is the maximum and blocks the spawn; one still leaves
        // room.
        int32_t ghostsBefore;
        // Seconds. At 1 s a last spawn at -19 is exactly 20 s back and passes, one at -18.5 is
        // 19.5 s back and fails, and -30 is well outside the interval.
        float lastSpawnTime;
        bool spawns;
        // Besides the minion's own death: whether the chance is drawn.
        bool drawsChance;
    };
    // The world's time is 1 s (tick 100).
    const Case cases[] = {
        {"a melee minion, chance 1: a ghost", "Minion_Fenguard", 0, 1.0f, 0, -30.0f, true, true},
        {"a ranged minion on another lane", "Minion_Reedslinger", 1, 1.0f, 1, -19.0f, true, true},
        {"inside the interval: no draw", "Minion_Fenguard", 2, 1.0f, 0, -18.5f, false, false},
        {"the lane at its maximum: no draw", "Minion_Fenguard", 0, 1.0f, 2, -30.0f, false, false},
        {"the draw above the chance", "Minion_Fenguard", 0, 0.0f, 0, -30.0f, false, true},
        {"off every lane", "Minion_Fenguard", -1, 1.0f, 0, -30.0f, false, false},
        {"no lane minion", "Creep_Bogwolf", 0, 1.0f, 0, -30.0f, false, false},
    };
    // Each minion's death alone, off the lanes with nothing to draw for.
    Entity* baseline = Spawn(world, "Minion_Fenguard", Vector3(34.0f, 0.0f, 62.0f));
    // Taken after the minion was spawned, so that only the numbers drawn by its death are counted.
    RandomStream before = world.GetRandomStreamState();
    KillAndTellTheQuest(world, baseline, -1);
    const int32_t deathDraws = DrawsSince(before, world);
    // DrawsSince gives -1 when it finds no match, and that would spoil every sum below.
    ASSERT_GE(deathDraws, 0);
    // A ghost's own creation, as any unit's.
    before = world.GetRandomStreamState();
    Spawn(world, "Ghost_HauntedMinion", LaneMark(world, 0), -1);
    const int32_t ghostDraws = DrawsSince(before, world);
    ASSERT_GE(ghostDraws, 0);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Clears away the ghosts of the case before, and for the first case the one spawned to
        // count its draws.
        RunAsSimulation(world, [&] { quest.Cleanup(); });
        // The quest is already running and reads the chance from this definition at the next
        // death.
        Def().objectiveUnitSpawnChance = each.chance;
        const Vector3 place = each.lane == -1 ? Vector3(34.0f, 0.0f, 62.0f) : LaneMark(world, each.lane);
        for (int32_t i = 0; i < each.ghostsBefore; ++i)
            Spawn(world, "Ghost_HauntedMinion", place, -1);
        // The case off every lane has no lane of its own, so lane 0 is watched to see that it
        // stays untouched.
        const int32_t lane = each.lane == -1 ? 0 : each.lane;
        ASSERT_EQ(quest.laneStates[lane].spawnedObjectiveUnits.Count(), each.lane == -1 ? 0 : each.ghostsBefore);
        // Set after the cleanup and the spawns, so that the case's value is the one in force at
        // the death.
        quest.laneStates[lane].lastSpawnTime = each.lastSpawnTime;
        Entity* minion = Spawn(world, each.minion, place);
        // Read while the minion lives, for the comparison with its ghost.
        const int32_t level = minion->IUnit()->experience.Level();
        before = world.GetRandomStreamState();
        KillAndTellTheQuest(world, minion, -1);
        // The baseline was measured with a lane minion; the number of draws at a creep's death may
        // differ, so it is not compared.
        if (std::string(each.minion) != "Creep_Bogwolf")
        {
            // A spawned ghost costs the death's draws, one for the chance and those of its
            // creation. A failed chance costs the death's draws and one, and a case that is ruled
            // out earlier only the death's.
            EXPECT_EQ(DrawsSince(before, world),
                      deathDraws + (each.drawsChance ? 1 : 0) + (each.spawns ? ghostDraws : 0));
        }
        EXPECT_EQ(GhostCount(quest), each.ghostsBefore + (each.spawns ? 1 : 0));
        // Only a ghost that comes restarts the interval, at the present 1 s. A failed draw leaves
        // the old time, so the next death may try again.
        EXPECT_FLOAT_EQ(quest.laneStates[lane].lastSpawnTime, each.spawns ? 1.0f : each.lastSpawnTime);
        if (each.spawns)
        {
            // The ranged minion's lane already holds one ghost, so the first in the list would be
            // the wrong one.
            Entity* ghost = Newest(quest.laneStates[lane].spawnedObjectiveUnits);
            EXPECT_STREQ(ghost->Def()->entityDefId.GetName(), "Ghost_HauntedMinion");
            // The ghost is neutral although the minion was of team 0, so either side may kill it.
            EXPECT_EQ(ghost->IUnit()->ownership.TeamIndex(), -1);
            EXPECT_EQ(ghost->IUnit()->ownership.GetPlayer(), nullptr);
            EXPECT_EQ(ghost->IUnit()->experience.Level(), level);
            EXPECT_FLOAT_EQ(ghost->IUnit()->basis.Basis().position.x, minion->IUnit()->basis.Basis().position.x);
            EXPECT_FLOAT_EQ(ghost->IUnit()->basis.Basis().position.z, minion->IUnit()->basis.Basis().position.z);
        }
    }
    RunAsSimulation(world, [&] { quest.Cleanup(); });
    EXPECT_EQ(capture.Asserts(), Strings());
}

TEST_F(HauntedMinionsQuestTest, GhostsAreKeptByTheirLaneUntilReleasedAndOneOffTheLanesIsReported)
{
    HauntedMinionsQuest& quest = Start(world);
    Entity* onMid = Spawn(world, "Ghost_HauntedMinion", LaneMark(world, 1), -1);
    ASSERT_EQ(quest.laneStates[1].spawnedObjectiveUnits.Count(), 1);
    EXPECT_EQ(quest.GetLaneIndexOfUnit(*onMid), 1);
    {
        OutputCapture capture;
        // A place off every lane: the quest reports the ghost by an assert and keeps it in no
        // list.
        Entity* astray = Spawn(world, "Ghost_HauntedMinion", Vector3(34.0f, 0.0f, 62.0f), -1);
        EXPECT_EQ(quest.GetLaneIndexOfUnit(*astray), -1);
        EXPECT_EQ(capture.Asserts(), Strings{"laneStates.IsIndexValid(lane)"});
        EXPECT_EQ(GhostCount(quest), 1);
    }
    // Being told of the release is enough for the lane to drop the ghost; nothing has died here.
    RunAsSimulation(world, [&] { world.Quests().OnUnitReleased(*onMid); });
    EXPECT_EQ(GhostCount(quest), 0);
    const QuestInstructionStates states = quest.GetInstructionStates();
    ASSERT_EQ(states.primary.Count(), 1);
    EXPECT_EQ(states.primary[0].statusType, QuestInstructionStatusType::Active);
    EXPECT_EQ(states.secondary.Count(), 0);
    ASSERT_EQ(quest.GetRewardItems().items.Count(), 1);
    EXPECT_STREQ(quest.GetRewardItems().items[0]->Def()->entityDefId.GetName(), "Item_HauntedLantern");
}

TEST_F(HauntedMinionsQuestTest, AGhostKillCountsForTheKillingPlayersSideUntilASideReachesTheTarget)
{
    world.SetWorldClient(&client, nullptr);
    HauntedMinionsQuest& quest = Start(world);
    IPlayer& seat4 = *world.Players().GetPlayer(4)->IPlayer();
    struct Case
    {
        const char* name;
        int32_t seat;
        // Takes seat 4's player out of its team for the time of this one kill.
        bool seatWithoutTeam;
        // Totals, since all cases run in one quest. Each counted kill adds 1 to its side and one
        // dialog, so team 0 reaches the target of 2 in the fifth case.
        int32_t kills0;
        int32_t kills1;
        bool participated3;
        bool participated4;
        size_t dialogs;
        int32_t winner;
    };
    const Case cases[] = {
        {"without a killing player: nobody", -1, false, 0, 0, false, false, 0, -1},
        {"seat 3 kills for team 0", 3, false, 1, 0, true, false, 1, -1},
        {"a player of no side: nobody", 4, true, 1, 0, true, false, 1, -1},
        {"seat 4 kills for team 1", 4, false, 1, 1, true, true, 2, -1},
        {"team 0 reaches exactly the target", 3, false, 2, 1, true, true, 3, 0},
        {"a kill after the winner is not counted", 4, false, 2, 1, true, true, 3, 0},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        Entity* ghost = Spawn(world, "Ghost_HauntedMinion", LaneMark(world, 1), -1);
        // The kill is credited by the player's team at the moment the quest is told of it, so the
        // team is changed before and put back straight after.
        seat4.teamIndex = each.seatWithoutTeam ? -1 : 1;
        // No tick runs between the cases, so the quest is still there after team 0 has won, and
        // the last case can show that a later kill changes nothing.
        KillAndTellTheQuest(world, ghost, each.seat);
        seat4.teamIndex = 1;
        EXPECT_EQ(quest.teamStates[0].killCount, each.kills0);
        EXPECT_EQ(quest.teamStates[1].killCount, each.kills1);
        EXPECT_EQ(QuestOf(world).didPlayerParticipate[3], each.participated3);
        EXPECT_EQ(QuestOf(world).didPlayerParticipate[4], each.participated4);
        ASSERT_EQ(client.dialogs.size(), each.dialogs);
        if (each.dialogs > 0)
        {
            EXPECT_EQ(client.dialogs.back().type, UnitDialogType::QuestUnderway_AttackShadowCreature);
        }
        EXPECT_EQ(QuestOf(world).winningTeamIndex, each.winner);
    }
    QuestBehavior::ValueText text;
    quest.TeamSummaryValueText(text, 0);
    // Without a loaded format the summary is just the side's kill count.
    EXPECT_STREQ(text.GetBuffer(), "2");
    RunAsSimulation(world, [&] { quest.Cleanup(); });
}

// The quest as it is meant to be played: the hero strikes the ghost down by attack orders.
TEST_F(HauntedMinionsQuestTest, AGhostAHeroFightsDownCountsForItsSide)
{
    HauntedMinionsQuest& quest = Start(world);
    const Vector3 mark = LaneMark(world, 1);
    Entity* ghost = Spawn(world, "Ghost_HauntedMinion", mark, -1);
    Entity* hero = Hero(world, 3);
    // The hero is put 3 units from the ghost, so the approach takes little of the time allowed
    // below.
    RunAsSimulation(world,
                    [&] { hero->IUnit()->basis.TeleportTo(Basis(Matrix33(), mark + Vector3(3.0f, 0.0f, 0.0f))); });
    OutputCapture capture;
    // Waits, for 100 ticks at most, until the hero can detect the ghost, so that the order is
    // given for a target it can see.
    for (int32_t tick = 0; tick < 100 && !DetectGrid::IsUnitDetectedBy(hero, ghost); ++tick)
        RunWorldTick(world);
    HeroAttackTargetCommand attack;
    // Commands name their target by entity id, not by pointer.
    attack.targetId.id = ghost->GetId();
    world.ExecuteCommand(attack, 3);
    // Ends with the first counted kill; the bound of 3000 ticks keeps a hero that never attacks
    // from hanging the test.
    for (int32_t tick = 0; tick < 3000 && quest.teamStates[0].killCount == 0; ++tick)
        RunWorldTick(world);
    EXPECT_TRUE(ghost->IUnit()->death.IsDead());
    EXPECT_EQ(quest.teamStates[0].killCount, 1);
    EXPECT_EQ(quest.teamStates[1].killCount, 0);
    EXPECT_TRUE(QuestOf(world).didPlayerParticipate[3]);
    RunAsSimulation(world, [&] { quest.Cleanup(); });
}

TEST_F(HauntedMinionsQuestTest, TwoWorldsPlayToTheWinnerAndAMidwayStateReloadsWhole)
{
    OutputCapture capture;
    // Past the lanes' interval after the match's start, when no ghost has come yet.
    int32_t tick = 2500;
    // Runs the same code in both worlds, then moves them on tick by tick side by side and says
    // whether they still agree. `tick` is captured by reference, so each call goes on where the
    // last one stopped: 2500 to 2549, then 2550 to 2559, then 2560 to 2564.
    auto both = [&](const std::function<void(World&)>& code, int32_t ticks) {
        for (World* each : {&world, &other})
            code(*each);
        for (int32_t i = 0; i < ticks; ++i, ++tick)
            for (World* each : {&world, &other})
            {
                each->SetTick(tick);
                each->ExecuteTick();
            }
        return HaveEqualChecksums(world, other);
    };
    for (World* each : {&world, &other})
        Start(*each);
    ASSERT_TRUE(both(
        [&](World& target) {
            // One minion of each team dies on its own lane, so that the lanes' intervals do not
            // touch each other. Kill leaves the death to the next tick, which then tells the
            // quest.
            Kill(target, Spawn(target, "Minion_Fenguard", LaneMark(target, 0)), -1);
            Kill(target, Spawn(target, "Minion_Reedslinger", LaneMark(target, 2), 1), -1);
        },
        50));
    HauntedMinionsQuest& quest = Behavior(world);
    ASSERT_EQ(quest.laneStates[0].spawnedObjectiveUnits.Count(), 1);
    ASSERT_EQ(quest.laneStates[2].spawnedObjectiveUnits.Count(), 1);
    // Kept because the lanes' lists are empty after the quest has ended, while the ghosts are
    // still to be checked.
    std::vector<Entity*> ghosts = {quest.laneStates[0].spawnedObjectiveUnits.First(),
                                   quest.laneStates[2].spawnedObjectiveUnits.First()};
    // Each world kills its own ghost, so the code looks it up in the world it is given.
    ASSERT_TRUE(both(
        [&](World& target) { Kill(target, Behavior(target).laneStates[0].spawnedObjectiveUnits.First(), 3); }, 10));
    EXPECT_EQ(quest.teamStates[0].killCount, 1);
    {
        World reader{"Reader"};
        // The state is copied between the two kills, with one ghost dead and the other alive, so
        // both counts have something to lose.
        EXPECT_TRUE(CopyWorldState(world, reader, kHauntedMinionsQuestGameMode));
        EXPECT_EQ(Behavior(reader).teamStates[0].killCount, 1);
        EXPECT_EQ(Behavior(reader).laneStates[2].spawnedObjectiveUnits.Count(), 1);
        // The ghost came at tick 2500, the first that was run, which is 25 s.
        EXPECT_FLOAT_EQ(Behavior(reader).laneStates[2].lastSpawnTime, 25.0f);
        reader.TeardownState();
        reader.Teardown();
    }
    // The second kill reaches the target, and the quest has to be over within these 5 ticks.
    ASSERT_TRUE(
        both([&](World& target) { Kill(target, Behavior(target).laneStates[2].spawnedObjectiveUnits.First(), 3); }, 5));
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(QuestOf(world).winningTeamIndex, 0);
    // The winner is kept by the quest, while the behavior's own counts, ghosts and spawn times are
    // cleared at the end.
    EXPECT_EQ(quest.teamStates[0].killCount, 0);
    EXPECT_EQ(GhostCount(quest), 0);
    EXPECT_FLOAT_EQ(quest.laneStates[2].lastSpawnTime, 0.0f);
    // This covers the ghost nobody needs to fight any more as well as the killed one: no ghost may
    // outlive the quest.
    for (Entity* ghost : ghosts)
        EXPECT_TRUE(ghost->IUnit()->death.IsDead());
    bool hasReward = false;
    const EntityList& items = world.Entities().EntitiesOfType(EntityType::Item);
    // Both the holder and the definition's name must match; once found, the result stays true for
    // the rest of the items.
    for (EntityList::ConstIterator each = items.Begin(); each != items.End(); ++each)
        hasReward = hasReward || ((*each)->IItem()->Player() == world.Players().GetPlayer(3) &&
                                  std::string((*each)->Def()->entityDefId.GetName()) == "Item_HauntedLantern");
    EXPECT_TRUE(hasReward);
}
