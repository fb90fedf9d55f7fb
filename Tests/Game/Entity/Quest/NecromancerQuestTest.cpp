/*
 * Checks a quest in which a team gathers energy by holding more capture points than the other
 * side. The fixture's places include empty and missing ones on purpose, and StartQuest comes first
 * because it creates the points that the tests capture or replace. From there a test follows one
 * of two paths: captures, which reward the side that takes a point, or Update, which compares the
 * living points of the teams and adds energy for the lead. Cleanup kills the points and clears the
 * energy. The last test plays the shipped definition on the shipped map.
 */
#include "Game/Entity/Quest/NecromancerQuest.h"

#include "Core/Math/RandomStream.h"
#include "Game/Core/GameSignal.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/NecromancerQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Game/World/WorldPointGroups.h"
#include "Game/World/WorldPoints.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestTypeWorlds.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ReportsBesideMissingMissions.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScheduledQuest.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ShippedWorldConst.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The shipped capture point, reward ability and item; rates 1, 2, 3, 4, 5 per second; 10 wins.
NecromancerQuestDef CoffinsDef()
{
    NecromancerQuestDef def;
    def.capturePointsInstruction.SetId("Coffins_Capture");
    const char* groups[] = {"Centre", "North", "East", "South", "West"};
    // Names go in by area index, so their order must follow the areas: index 0 is written as
    // CenterLine and index 1 as NorthJungle in the text form.
    for (int32_t area = 0; area < kNecromancerSpawnAreaCount; ++area)
        def.spawnPointGroupNames[area] = groups[area];
    def.capturePointDef.SetName("CapturePoint_Necromancer");
    def.pointCapturedRewardAbility.SetName("Ability_Necromancer_CoffinSpoils");
    def.energyBarOffset = Point(3, 4);
    // Whole channels: a text archive keeps a colour to 8 bits a channel.
    def.energyUnderlayColor = Color(1.0f, 0.0f, 1.0f, 1.0f);
    for (int32_t i = 0; i < NecromancerQuestDef::kMaxLead; ++i)
        def.energyTransferRate[i] = static_cast<float>(i + 1);
    def.thresholdEnergy = 10.0f;
    def.rewardItem.SetName("Item_NecromancerPhylactery");
    def.teamSummaryValueFormat.SetId("Quest_Necromancer_TeamEnergy");
    return def;
}

// Centre: two points; North: one, turned; East: an empty group; South: no group; West: two names
// that are no points.
const std::vector<QuestPlace> kNecromancerQuestPlaces = {
    {"Centre-A", 6.0f, 6.0f}, {"Centre-B", 10.0f, 10.0f}, {"North-A", 4.0f, 12.0f, 1.0f}};
const std::vector<QuestPointGroup> kNecromancerQuestGroups = {
    {"Centre", {"Centre-A", "Centre-B"}}, {"North", {"North-A"}}, {"East", {}}, {"West", {"Missing-A", "Missing-B"}}};

std::string CoffinsText()
{
    NecromancerQuestDef def = CoffinsDef();
    return QuestEntityText("Quest_Coffins", "Necromancer", 0, -1, 0.0f) + NestedRecordText("necromancerQuestDef", def);
}

// One necromancer quest "Quest_Coffins"; heroes at seat 2 (team 0) and seat 7 (team 1).
class NecromancerQuestTest : public QuestTypeWorlds<NecromancerQuest>
{
protected:
    NecromancerQuestTest()
        : QuestTypeWorlds("Quest_Coffins", CoffinsText(), kNecromancerQuestPlaces, kNecromancerQuestGroups,
                          {{2, 0}, {7, 1}})
    {
    }
};

// Returns a copy of the pointers, so a test can look at the points after the quest has emptied its
// own list, and can loop over them while captures or deaths change that list.
std::vector<Entity*> PointsOf(const NecromancerQuest& quest)
{
    std::vector<Entity*> points;
    for (EntityList::ConstIterator point = quest.capturePoints.Begin(); point != quest.capturePoints.End(); ++point)
        points.push_back(*point);
    return points;
}
} // namespace

TEST(NecromancerQuestDefTest, RoundTripsInsideTheQuestDefinitionAndRefusesAWrongRateCount)
{
    IQuestDef def;
    def.questType = QuestType::Necromancer;
    def.necromancerQuestDef = CoffinsDef();
    ExpectRoundTrip(def, [](const IQuestDef& a, const IQuestDef& b) {
        IQuestDef left = a;
        IQuestDef right = b;
        return RoundTrip::Write(RoundTrip::Form::Text, left) == RoundTrip::Write(RoundTrip::Form::Text, right);
    });
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    EXPECT_NE(text.find("spawnPointGroupNames\r\n\t\tCenterLine \"Centre\"\r\n\t\tNorthJungle \"North\""),
              std::string::npos);
    EXPECT_NE(text.find("energyTransferRateCount 5\r\n\tenergyTransferRate 1"), std::string::npos);

    NecromancerQuestDef coffins = CoffinsDef();
    std::string shorter = RoundTrip::Write(RoundTrip::Form::Text, coffins);
    const std::string five = "energyTransferRateCount 5";
    // The count no longer matches the five values that follow. A first rate of 0 instead of the
    // written 1 then shows that none of them was taken.
    shorter.replace(shorter.find(five), five.size(), "energyTransferRateCount 4");
    NecromancerQuestDef read;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, shorter, read);
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(result.errors[0].find("energyTransferRateCount does not have correct count. 4 specified but 5 required."),
              std::string::npos);
    EXPECT_FLOAT_EQ(read.energyTransferRate[0], 0.0f);
}

TEST_F(NecromancerQuestTest, EachAreaGetsOnePointAndOnlyGroupsOfSeveralPointsDraw)
{
    OutputCapture capture;
    // Copied before the start, because the start moves the world's stream on. The test then
    // advances the copy to predict what the quest drew.
    RandomStream expected = world.GetRandomStreamState();
    NecromancerQuest& quest = StartQuest(world);
    // Centre draws one number, North takes its only point, East and South are skipped, and West
    // draws and lands on a name that is no point.
    ASSERT_EQ(quest.capturePoints.Count(), 2);
    std::vector<Entity*> points = PointsOf(quest);
    for (Entity* point : points)
    {
        EXPECT_STREQ(point->Def()->entityDefId.GetName(), "CapturePoint_Necromancer");
        EXPECT_EQ(point->IUnit()->ownership.TeamIndex(), -1);
        EXPECT_EQ(point->IUnit()->experience.Level(), 0);
        EXPECT_TRUE(point->IUnit()->quest.HasQuestOverlay());
    }
    // The first draw belongs to Centre. Half the range goes to each of its two points, so 0.3
    // gives Centre-A at x 6 and 0.7 gives Centre-B at x 10.
    const float centreDraw = expected.NextFloat();
    const Vector3 centre = points[0]->IUnit()->basis.Basis().position;
    EXPECT_FLOAT_EQ(centre.x, centreDraw < 0.5f ? 6.0f : 10.0f);
    const Vector3 north = points[1]->IUnit()->basis.Basis().position;
    EXPECT_FLOAT_EQ(north.x, 4.0f);
    EXPECT_FLOAT_EQ(north.z, 12.0f);
    EXPECT_FLOAT_EQ(north.y, world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(4.0f, 12.0f).y);
    // The map's points are read from decimal text: the turn holds to a few units in the last place.
    Matrix33 turned;
    turned.SetRotationY(1.0f);
    const Matrix33& rotation = points[1]->IUnit()->basis.Basis().rotation;
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t column = 0; column < 3; ++column)
            EXPECT_NEAR(rotation.m[row][column], turned.m[row][column], 1e-6f) << row << ", " << column;
    // Six draws: Centre's choice, each created point's add-on seed and share of its death reward,
    // and West's choice; the stream goes on where a copy that drew six times goes on.
    for (int32_t i = 0; i < 5; ++i)
        expected.NextFloat();
    // The copy was advanced once for Centre and five times in the loop. Both streams now give
    // their seventh number, so one draw more or less in the quest would leave them out of step.
    World::RandModifiableScope simulating(world);
    EXPECT_EQ(world.GetRandomStream().NextFloat(), expected.NextFloat());
    // East, South and West pass without a report: an area with no usable point is allowed and
    // simply gets no capture point.
    EXPECT_EQ(AssertsBesideMissingMissions(capture), std::vector<std::string>());
}

TEST_F(NecromancerQuestTest, TheLeadDecidesTheRateAndEnergyIsNeverLost)
{
    NecromancerQuest& quest = StartQuest(world);
    world.Quests().ActiveQuest()->IQuest()->winningTeamIndex = -1;
    // The start has placed two points of its own. They are removed here so that a case counts only
    // the points it adds.
    quest.Cleanup();
    struct Case
    {
        const char* name;
        int32_t team0;
        int32_t team1;
        // These are in the quest's list although dead, to show that presence in the list is not
        // enough to count.
        int32_t deadTeam0;
        int32_t neutral;
        float energy0;
        float energy1;
    };
    // dt 0.5: rate r gives r / 2.
    const Case cases[] = {
        {"three against two: the first rate", 3, 2, 0, 0, 0.5f, 0.0f},
        {"two against none: the second rate", 2, 0, 0, 0, 1.0f, 0.0f},
        {"equal counts: nobody", 2, 2, 0, 0, 0.0f, 0.0f},
        {"dead and neutral points count for nobody", 1, 1, 3, 2, 0.0f, 0.0f},
        {"team 1 five ahead: the last rate", 0, 5, 2, 0, 0.0f, 2.5f},
    };
    // Three against two is a lead of one, 1 * 0.5 = 0.5; two against none gives 2 * 0.5 = 1; five
    // ahead gives 5 * 0.5 = 2.5. In the fourth case counting the dead would make it four against
    // one, a lead of three, and team 0 would gain 1.5, so zero proves they are left out.
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        OutputCapture capture;
        World::RandModifiableScope simulating(world);
        auto add = [&](int32_t teamIndex, int32_t count, bool dead) {
            for (int32_t i = 0; i < count; ++i)
            {
                Entity* point = CreateUnit(world, "CapturePoint_Necromancer", teamIndex, Vector3(8.0f, 0.0f, 8.0f));
                // A death the quest hears of removes the point; one it holds while dying still counts
                // for nobody.
                if (dead)
                    point->IUnit()->death.MakeDeadByType(DeathType::NoHitPoints);
                quest.capturePoints.PushBack(point);
            }
        };
        add(0, each.deadTeam0, true);
        add(0, each.team0, false);
        add(1, each.team1, false);
        add(-1, each.neutral, false);
        quest.energyPerTeam[0] = 0.0f;
        quest.energyPerTeam[1] = 0.0f;
        EXPECT_FALSE(quest.Update(0.5f));
        EXPECT_FLOAT_EQ(quest.energyPerTeam[0], each.energy0);
        EXPECT_FLOAT_EQ(quest.energyPerTeam[1], each.energy1);
        // Kills and drops the points of this case; left in the list, they would be counted in the
        // next one.
        quest.Cleanup();
    }

    // Team 0 banks energy, then team 1 leads: team 0 keeps what it has.
    World::RandModifiableScope simulating(world);
    Entity* first = CreateUnit(world, "CapturePoint_Necromancer", 0, Vector3(8.0f, 0.0f, 8.0f));
    quest.capturePoints.PushBack(first);
    EXPECT_FALSE(quest.Update(4.0f));
    EXPECT_FLOAT_EQ(quest.energyPerTeam[0], 4.0f);
    // One point gives a lead of one and 1 * 4 = 4 energy. The same point now changes owner, so
    // team 1 earns the next 4 while team 0 gains nothing and loses nothing.
    first->IUnit()->ownership.SetTeamIndex(1);
    EXPECT_FALSE(quest.Update(4.0f));
    EXPECT_FLOAT_EQ(quest.energyPerTeam[0], 4.0f);
    EXPECT_FLOAT_EQ(quest.energyPerTeam[1], 4.0f);
    // Reaching the threshold wins.
    EXPECT_TRUE(quest.Update(6.0f));
    // 4 + 6 lands exactly on 10, so reaching the threshold is enough and passing it is not
    // required.
    EXPECT_EQ(world.Quests().ActiveQuest()->IQuest()->winningTeamIndex, 1);
    // With a winner set the answer stays true even for a step of zero length.
    EXPECT_TRUE(quest.Update(0.0f));
    quest.Cleanup();
    EXPECT_EQ(quest.capturePoints.Count(), 0);
    EXPECT_FLOAT_EQ(quest.energyPerTeam[1], 0.0f);
    EXPECT_TRUE(first->IUnit()->death.IsDead());
}

TEST_F(NecromancerQuestTest, ACaptureRewardsTheCapturingSideAndWarnsTheSideThatLostThePoint)
{
    RecordingGameSlots slots;
    world.SetWorldClient(&client, nullptr);
    // Alerts are judged from this side's view: a lost point is announced when team 0 is the one
    // that lost it, not when team 1 is.
    client.activeTeamIndex = 0;
    NecromancerQuest& quest = StartQuest(world);
    Entity* point = *quest.capturePoints.Begin();
    struct Case
    {
        const char* name;
        Entity* capturer;
        // The numbers are running totals for the whole test, not gains per case.
        int32_t agents0;
        int32_t agents1;
        bool participated2;
        bool participated7;
        size_t alerts;
        size_t dialogs;
    };
    Entity* monster = CreateUnit(world, "Creep_Bogwolf", -1, Vector3(6.0f, 0.0f, 6.0f));
    const Case cases[] = {
        {"a neutral monster takes it: nothing", monster, 0, 0, false, false, 0, 0},
        {"team 0's hero takes it from nobody", Hero(world, 2), 1, 0, true, false, 0, 1},
        {"team 1's hero takes it from the active side", Hero(world, 7), 1, 1, true, true, 1, 2},
        {"team 0 takes it back: no alert for the active side", Hero(world, 2), 2, 1, true, true, 1, 3},
    };
    // One point passes through the cases, each starting with the owner the one before left, so
    // their order is part of the data. Team 0 first takes it from nobody; team 1 then takes it
    // from team 0 and raises the one alert; the last capture takes it from team 1, which adds an
    // agent and a dialog but no alert.
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        Capture(world, *point, *each.capturer);
        EXPECT_EQ(AgentsOfTeam(world, 0), each.agents0);
        EXPECT_EQ(AgentsOfTeam(world, 1), each.agents1);
        EXPECT_EQ(QuestOf(world).didPlayerParticipate[2], each.participated2);
        EXPECT_EQ(QuestOf(world).didPlayerParticipate[7], each.participated7);
        EXPECT_EQ(MajorAlerts(slots).size(), each.alerts);
        ASSERT_EQ(client.dialogs.size(), each.dialogs);
        // The first case expects no dialogs, and calling back() on an empty vector is undefined.
        if (each.dialogs > 0)
        {
            EXPECT_EQ(client.dialogs.back().type, UnitDialogType::QuestUnderway_CaptureCoffin);
        }
    }
    // Compared by address: the alert must be the one held in the quest's own definition, not an
    // equal copy.
    EXPECT_EQ(MajorAlerts(slots)[0].majorAlertDef,
              &QuestOf(world).Def().necromancerQuestDef.enemyCapturedFriendlyPointAlert);
    EXPECT_EQ(MajorAlerts(slots)[0].entity, nullptr);

    // A capturable unit that is no point of the quest earns nothing.
    Entity* other = CreateUnit(world, "Merchant_TrollBridge", -1, Vector3(12.0f, 0.0f, 12.0f));
    // The same hero did earn an agent on a real point before, so a total that stays at 1 shows
    // that the quest looks for the unit among its own points.
    Capture(world, *other, *Hero(world, 7));
    EXPECT_EQ(AgentsOfTeam(world, 1), 1);

    EXPECT_EQ(quest.GetInstructionStates().primary.Count(), 1);
    EXPECT_EQ(quest.GetInstructionStates().primary[0].statusType, QuestInstructionStatusType::Active);
    EXPECT_EQ(quest.GetInstructionStates().secondary.Count(), 0);
    // A fraction close to the next whole number tells cutting from rounding: 41.9 is shown as 41,
    // not 42.
    quest.energyPerTeam[1] = 41.9f;
    ScopedStringSystem strings;
    strings.LoadTable({{"Quest_Necromancer_TeamEnergy", "{0} energy"}});
    QuestBehavior::ValueText text;
    quest.TeamSummaryValueText(text, 1);
    EXPECT_STREQ(text.GetBuffer(), "41 energy");
    ASSERT_EQ(quest.GetRewardItems().items.Count(), 1);
    EXPECT_STREQ(quest.GetRewardItems().items[0]->Def()->entityDefId.GetName(), "Item_NecromancerPhylactery");
    world.SetWorldClient(nullptr, nullptr);
}

TEST_F(NecromancerQuestTest, TwoWorldsPlayTheQuestToItsWinnerAndAMidwayStateReloadsWhole)
{
    OutputCapture capture;
    for (World* each : {&world, &other})
    {
        NecromancerQuest& quest = StartQuest(*each);
        std::vector<Entity*> points = PointsOf(quest);
        ASSERT_EQ(points.size(), 2u);
        Capture(*each, *points[0], *Hero(*each, 2));
        Capture(*each, *points[1], *Hero(*each, 2));
    }
    ASSERT_TRUE(HaveEqualChecksums(world, other));
    // Two points ahead: 2 energy a second, 10 wins after five seconds.
    for (int32_t tick = 1002; tick < 1200; ++tick)
    {
        RunTickAt(world, tick);
        RunTickAt(other, tick);
        // Compared after each tick and labelled with it, so a difference is reported at the tick
        // where it first appears.
        ASSERT_TRUE(HaveEqualChecksums(world, other)) << tick;
    }
    // The loop runs 198 ticks of 0.01 s at 2 energy a second, which gives 3.96; the tolerance of
    // 0.05 covers the missing 0.04.
    EXPECT_NEAR(Behavior(world).energyPerTeam[0], 4.0f, 0.05f);
    {
        World reader{"Reader"};
        EXPECT_TRUE(CopyWorldState(world, reader, "Fen_Open"));
        EXPECT_EQ(Behavior(reader).capturePoints.Count(), 2);
        EXPECT_FLOAT_EQ(Behavior(reader).energyPerTeam[0], Behavior(world).energyPerTeam[0]);
        reader.TeardownState();
        reader.Teardown();
    }
    std::vector<Entity*> points = PointsOf(Behavior(world));
    Entity* player2 = world.Players().GetPlayer(2);
    // About 6 energy is still needed, which is three seconds or some 300 ticks, so the 400 allowed
    // leave room and still end the loop if nobody wins.
    for (int32_t tick = 1200; tick < 1600 && world.Quests().ActiveQuest() != nullptr; ++tick)
    {
        RunTickAt(world, tick);
        RunTickAt(other, tick);
    }
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(QuestOf(world).winningTeamIndex, 0);
    EXPECT_TRUE(HaveEqualChecksums(world, other));
    EXPECT_EQ(Behavior(world).capturePoints.Count(), 0);
    for (Entity* point : points)
        EXPECT_TRUE(point->IUnit()->death.IsDead());
    // Team 0's player with a hero holds the reward.
    bool hasReward = false;
    const EntityList& items = world.Entities().EntitiesOfType(EntityType::Item);
    for (EntityList::ConstIterator each = items.Begin(); each != items.End(); ++each)
        hasReward = hasReward || ((*each)->IItem()->Player() == player2 &&
                                  std::string((*each)->Def()->entityDefId.GetName()) == "Item_NecromancerPhylactery");
    EXPECT_TRUE(hasReward);
}

using NecromancerSkirmishTest = QuestSkirmishMatch;

// The shipped quest places a coffin in each of the map's five areas; once team 0 holds them all it
// gathers the threshold's energy and wins long before the time limit, and every coffin goes.
TEST_F(NecromancerSkirmishTest, TheShippedQuestRunsToItsWinnerOnTheShippedMap)
{
    OutputCapture capture;
    Entity* questEntity = AppendQuest(world, "Quest_Necromancer");
    ASSERT_NE(questEntity, nullptr);
    ASSERT_STREQ(questEntity->Def()->entityDefId.GetName(), "Quest_Necromancer");
    RunAsSimulation(world, [&] { world.Quests().StartQuest(questEntity); });
    // The cast is unchecked and rests on the definition name asserted above.
    auto& quest = *static_cast<NecromancerQuest*>(questEntity->IQuest()->Behavior());
    ASSERT_EQ(quest.capturePoints.Count(), kNecromancerSpawnAreaCount);
    Entity* hero = world.Players().GetPlayer(0)->IPlayer()->avatar.Hero();
    for (Entity* point : PointsOf(quest))
        RunAsSimulation(world, [&] {
            // The owner is changed before the quest is told, so that the quest finds the point
            // under team 0 when it handles the capture.
            point->IUnit()->ownership.SetTeamIndex(0);
            world.Quests().OnUnitCaptured(-1, *point, *hero);
        });
    EXPECT_TRUE(questEntity->IQuest()->didPlayerParticipate[0]);
    const int32_t start = world.GetTick();
    // The variable only counts steps, as RunWorldTick is given no tick number. The limit of 6000
    // is one minute at 100 ticks a second and ends the loop if nobody wins.
    for (int32_t tick = start; tick < start + 6000 && world.Quests().ActiveQuest() != nullptr; ++tick)
        RunWorldTick(world);
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(questEntity->IQuest()->winningTeamIndex, 0);
    EXPECT_EQ(quest.capturePoints.Count(), 0);
    EXPECT_EQ(AssertsBesideMissingMissions(capture), std::vector<std::string>());
}
