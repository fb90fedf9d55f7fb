/*
 * Exercises the heaven escort quest: reading and writing its definition, spawning escorts,
 * following the beacon's carrier, the ability at the destination, completion and victory. The
 * tests start a quest in a fixture world, pick up a beacon, move units by teleport and then step
 * ticks, because the quest gives its orders on a tick and units take them up on a later pass.
 * Pickups, drops and triggers made between ticks go through RunAsSimulation. Some tests drive two
 * worlds through the same steps and compare checksums, so a step applied to one must be applied to
 * the other as well.
 */
#include "Game/Entity/Quest/HeavenEscortQuest.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Core/Math/RandomStream.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Order/OrderEnums.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/HeavenEscortQuestDef.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/Simulation/WorldSimulation.h"
#include "Game/World/World.h"
#include "Game/World/WorldPointGroups.h"
#include "Game/World/WorldPoints.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/LaneUnitSteps.h"
#include "Support/OutputCapture.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestTypeWorlds.h"
#include "Support/ReportsBesideMissingMissions.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScheduledQuest.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ShippedWorldConst.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Fills only the two names. The group may be one without points, in which case the escort spawns
// without a destination agent.
HeavenEscortDef Escort(const char* spawnPoint, const char* group)
{
    HeavenEscortDef def;
    def.spawnPoint = spawnPoint;
    def.destinationPointGroup = group;
    return def;
}

// The escort unit is the shipped seraph with its ascent as its destination ability; the
// beacon is the relic shard. Team 0 runs two escorts, the first with two destinations to draw from,
// team 1 one whose destination group is empty; two completions win. Destinations count within 3 of the unit's edge,
// carrier and escort at most 2 apart.
HeavenEscortQuestDef SeraphDef()
{
    HeavenEscortQuestDef def;
    def.pickUpEscortBeaconInstruction.SetId("Seraph_PickUp");
    def.dropOffEscortUnitInstruction.SetId("Seraph_DropOff");
    def.contestEnemyDropOffPositionInstruction.SetId("Seraph_Contest");
    // The order of these entries fixes the indices used throughout the tests: escortState[0] of
    // team 0 is the pair at Spawn-B and escortState[1] the single at Spawn-A. Swapping them would
    // break the position and draw checks.
    def.teamDef[0].escortDef.PushBack(Escort("Spawn-B", "Pair"));
    def.teamDef[0].escortDef.PushBack(Escort("Spawn-A", "Single"));
    def.teamDef[1].escortDef.PushBack(Escort("Spawn-C", "Empty"));
    def.destinationEffectAbilityDefId.SetName("Ability_TrollBridge_Spoils");
    def.escortUnitDefId.SetName("Escort_Seraph");
    def.escortUnitDestinationReachedAbilityDefId.SetName("Ability_HeavenEscort_Ascend");
    def.nonFollowDisableAbilityDefId.SetName("Ability_TrollBridge_Spoils");
    def.escortBeaconUnitDefId.SetName("Pickup_RelicShard");
    // The offset is relative to the spawn point and turns with it. At the unturned Spawn-A (3, 3)
    // it puts the escort unit at (5, 3), while the beacon lies on the point itself.
    def.escortUnitSpawnOffset = Vector2(2.0f, 0.0f);
    def.escortDisabledByDamageTriggerLabel = "Seraph-Disabled";
    def.escortCompletedTriggerLabel = "Seraph-Done";
    // Two completions are needed and team 0 has two escorts, but the same escort may count twice,
    // since it is spawned again after a completion that does not yet win.
    def.completedEscortsNeeded = 2;
    def.escortDestinationDistanceTolerance = 3.0f;
    def.maxDistanceToBeaconCarrierWhileUsingDestinationAbility = 2.0f;
    def.completedEscortRewardAbilityDefId.SetName("Ability_TrollBridge_Spoils");
    def.questFinishedRewardDesc.SetId("Seraph_Reward");
    return def;
}

// Spawn-B is turned a quarter about the up axis.
const std::vector<QuestPlace> kHeavenEscortQuestPlaces = {
    {"Spawn-A", 3.0f, 3.0f},   {"Spawn-B", 4.0f, 10.0f, 1.5707964f},
    {"Spawn-C", 13.0f, 13.0f}, {"Dest-S", 12.0f, 4.0f},
    {"Dest-P1", 6.0f, 14.0f},  {"Dest-P2", 9.0f, 14.0f}};
// The group sizes cover the three cases of choosing a destination: one point needs no random draw,
// two points need one, and no points leave the escort without a destination.
const std::vector<QuestPointGroup> kHeavenEscortQuestGroups = {
    {"Single", {"Dest-S"}}, {"Pair", {"Dest-P1", "Dest-P2"}}, {"Empty", {}}};

// Joins the common quest entity text with the definition written out as a nested record, so the
// worlds load the quest through the text reader instead of having its fields set directly.
std::string SeraphText()
{
    HeavenEscortQuestDef def = SeraphDef();
    return QuestEntityText("Quest_Seraph", "HeavenEscort", 0, -1, 0.0f) + NestedRecordText("heavenEscortQuestDef", def);
}

// One heaven escort quest "Quest_Seraph"; heroes at seat 2 (team 0) and seat 7 (team 1).
class HeavenEscortQuestTest : public QuestTypeWorlds<HeavenEscortQuest>
{
protected:
    HeavenEscortQuestTest()
        : QuestTypeWorlds("Quest_Seraph", SeraphText(), kHeavenEscortQuestPlaces, kHeavenEscortQuestGroups,
                          {{2, 0}, {7, 1}})
    {
        // The definition uses this one ability as destination effect, non-follow disable and
        // completion reward. Its context is set to Quest here, before a test starts the quest.
        IAbilityDef::FromDef(Named("Ability_TrollBridge_Spoils").EntityDef())->context = AbilityContext::Quest;
    }

    // After this the escort state refers to the beacon by its item and Carrier() returns the hero.
    // A caller that still needs the beacon unit's pointer must take it beforehand.
    static void PickUp(World& target, Entity& unit, Entity& hero)
    {
        RunAsSimulation(target, [&] { unit.IUnit()->pickUp.PickUp(hero); });
    }

    // Calls the quest's trigger handler directly with empty action parameters, so only the label
    // and the unit decide what happens. The unit is the one the label is raised on, an escort unit
    // or a hit hero.
    static void Trigger(World& target, const char* label, Entity* unit)
    {
        RunAsSimulation(target, [&] { Behavior(target).OnTrigger(label, unit, WorldActionParams(), 0.0f); });
    }

    // One slow period: the quest gives its order, and the orders pass of a unit that is no hero
    // takes it up on the period's tick.
    static void Run(World& target)
    {
        // A full period is run because the slow pass falls on one tick of it. Starting at any
        // tick, that many ticks contain the pass once.
        for (int32_t tick = 0; tick < WorldSimulation::kSlowAbilityPeriod; ++tick)
            RunWorldTick(target);
    }

    // Runs until the orders pass of a unit that is no hero has taken up its added orders, at most
    // one slow period.
    static void RunUntilOrdersTakenUp(World& target, const Entity* unit)
    {
        // The list is checked before each tick, so nothing runs if no order is waiting. The loop
        // also ends after one period with orders still waiting, so callers check the current order
        // afterwards.
        for (int32_t tick = 0;
             tick < WorldSimulation::kSlowAbilityPeriod && !unit->IUnit()->orders.AddedOrders().IsEmpty(); ++tick)
            RunWorldTick(target);
    }

    // The escort unit's own destination ability.
    static Entity* Ascent(World& target, const Entity* escortUnit)
    {
        // The definition names the ability, while the unit owns its own instance of it. The lookup
        // therefore goes by the proxy of the definition's id and yields the instance whose
        // cooldown the tests read.
        const EntityDefId& id = QuestOf(target).Def().heavenEscortQuestDef.escortUnitDestinationReachedAbilityDefId;
        return escortUnit->IUnit()->abilities.FindAbilityByProxy(id.GetProxyAbility());
    }

    // The kinds of the orders given to the unit and not yet taken up.
    static std::vector<OrderType> PendingOrderTypes(const Entity* unit)
    {
        // Reads the added orders without consuming them, in the order they are listed. An order
        // already taken up is no longer here and shows in CurrentOrderType instead.
        std::vector<OrderType> types;
        const EntityList& added = unit->IUnit()->orders.AddedOrders();
        for (EntityList::ConstIterator order = added.Begin(); order != added.End(); ++order)
            types.push_back((*order)->IOrder()->Order()->OrderParams().orderType);
        return types;
    }

    // Gives OrderType::Invalid when the unit has no current order, which the test of the dropped
    // beacon relies on.
    static OrderType CurrentOrderType(const Entity* unit) { return unit->IUnit()->orders.CurrentOrderType(); }

    // The single draws that lead from one state of a stream to another; -1 beyond 64.
    static int32_t DrawsBetween(RandomStream from, const RandomStream& to)
    {
        // The stream is taken by value, so stepping it leaves the caller's copy alone. Equality is
        // tested before each step, so identical states give 0, and a state reached after three
        // draws gives 3.
        for (int32_t draws = 0; draws <= 64; ++draws)
        {
            // Seed, Iy and the whole table must match. Comparing the seed alone could accept a
            // stream whose later numbers differ.
            bool isSame = from.GetSeed() == to.GetSeed() && from.GetIy() == to.GetIy();
            for (int32_t i = 0; i < RandomStream::kTableSize; ++i)
                isSame = isSame && from.GetTableEntry(i) == to.GetTableEntry(i);
            if (isSame)
                return draws;
            from.NextFloat();
        }
        return -1;
    }
};
} // namespace

TEST(HeavenEscortQuestDefTest, RoundTripsInsideTheQuestDefinitionAndRefusesAFourthEscort)
{
    IQuestDef def;
    def.questType = QuestType::HeavenEscort;
    def.heavenEscortQuestDef = SeraphDef();
    // The two definitions are compared by the text they write. A field that is written but not
    // read back correctly makes the texts differ, without a field by field comparison here.
    ExpectRoundTrip(def, [](const IQuestDef& a, const IQuestDef& b) {
        IQuestDef left = a;
        IQuestDef right = b;
        return RoundTrip::Write(RoundTrip::Form::Text, left) == RoundTrip::Write(RoundTrip::Form::Text, right);
    });
    // Each count stands before its elements and nesting adds one tab, so this fragment pins both
    // the layout and that team 0's first escort is the one at Spawn-B.
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    EXPECT_NE(text.find("teamDefCount 2\r\n\tteamDef\r\n\t\tescortDefCount 2\r\n\t\tescortDef\r\n\t\t\tspawnPoint "
                        "\"Spawn-B\""),
              std::string::npos);

    HeavenEscortTeamDef read;
    // The one entry put in beforehand tells a refused list from an emptied one: after the failed
    // read it must still be there, unchanged.
    read.escortDef.PushBack(Escort("Kept", "Kept"));
    // Announces four escorts and supplies all four complete, so the count is the only reason for
    // refusal, one above the limit of three.
    std::vector<std::string> lines = {"escortDefCount 4"};
    for (int32_t i = 0; i < 4; ++i)
    {
        lines.push_back("escortDef");
        lines.push_back("\tspawnPoint \"S\"");
        lines.push_back("\tdestinationPointGroup \"G\"");
    }
    std::string body;
    for (const std::string& line : lines)
        body += line + "\r\n";
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, body, read);
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(result.errors[0].find("escortDefCount exceeds the maximum allowed. 4 requested but only 3 allowed."),
              std::string::npos);
    ASSERT_EQ(read.escortDef.Count(), 1);
    EXPECT_STREQ(read.escortDef[0].spawnPoint.GetBuffer(), "Kept");
}

TEST(HeavenEscortQuestDefTest, APointNameTooLongForItsBufferNamesNoPointInsteadOfAPrefix)
{
    // As many letters as the buffer has places, so with the closing null it is one too long. This
    // is the shortest name that does not fit.
    const std::string overlong(HeavenEscortDef::kNameCapacity, 'S');
    MemoryStream stream;
    {
        // The inner block ends the archive's life before the stream's bytes are copied out below.
        BinaryStreamArchive archive(&stream);
        archive.WriteString("spawnPoint", overlong.c_str(), static_cast<int32_t>(overlong.size()) + 1);
        archive.WriteString("destinationPointGroup", "Group", 6);
    }
    const std::string data(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
    // Starts with both names filled, so the empty spawn point afterwards shows that the read
    // cleared the name, and was not just skipped.
    HeavenEscortDef read = Escort("Kept", "Kept");
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Binary, data, read);
    EXPECT_EQ(result.errors.size(), 1u);
    // The overlong name must still be consumed to its end. Otherwise the destination group after
    // it would be read from the wrong position.
    EXPECT_TRUE(result.consumedAll);
    EXPECT_STREQ(read.spawnPoint.GetBuffer(), "");
    EXPECT_STREQ(read.destinationPointGroup.GetBuffer(), "Group");
}

TEST_F(HeavenEscortQuestTest, EachEscortGetsItsDestinationUnitAndBeaconAndOnlyLargerGroupsDraw)
{
    OutputCapture capture;
    // A copy of the stream taken before the quest starts. Drawing from it later repeats the
    // quest's first draw without disturbing the world's own stream.
    RandomStream expected = world.GetRandomStreamState();
    HeavenEscortQuest& quest = StartQuest(world);
    ASSERT_EQ(quest.teamState[0].escortState.Count(), 2);
    ASSERT_EQ(quest.teamState[1].escortState.Count(), 1);
    const HeavenEscortState& single = quest.teamState[0].escortState[1];
    EXPECT_FLOAT_EQ(single.destinationPosition.x, 12.0f);
    ASSERT_NE(single.destinationBuffAgent, nullptr);
    EXPECT_EQ(single.destinationBuffAgent->IUnit()->ownership.TeamIndex(), 0);
    ASSERT_NE(single.escortUnit, nullptr);
    EXPECT_STREQ(single.escortUnit->Def()->entityDefId.GetName(), "Escort_Seraph");
    EXPECT_EQ(single.escortUnit->IUnit()->experience.Level(), 0);
    EXPECT_TRUE(single.escortUnit->IUnit()->quest.HasQuestOverlay());
    EXPECT_FLOAT_EQ(PositionOf(single.escortUnit).x, 5.0f);
    EXPECT_FLOAT_EQ(PositionOf(single.escortUnit).z, 3.0f);
    ASSERT_NE(single.escortBeaconUnit, nullptr);
    EXPECT_FLOAT_EQ(PositionOf(single.escortBeaconUnit).x, 3.0f);
    EXPECT_EQ(single.escortBeaconUnit->IUnit()->pickUp.PickUpItemLevel(), 0);
    EXPECT_EQ(single.escortBeaconUnit->IUnit()->pickUp.PickUpCount(), 1);
    // The turned spawn point turns the offset: two metres away, no longer along x.
    const HeavenEscortState& pair = quest.teamState[0].escortState[0];
    // The point is at (4, 10) and the offset is 2 along x. After a quarter turn x stays at 4 and
    // the whole distance lies along z; the check accepts either direction.
    const Vector3 turned = PositionOf(pair.escortUnit);
    EXPECT_NEAR(std::hypot(turned.x - 4.0f, turned.z - 10.0f), 2.0f, 1e-4f);
    EXPECT_NEAR(turned.x, 4.0f, 1e-4f);
    // The pair's destination is the start's first draw, before any unit is created.
    const int32_t drawn = expected.IntInRange(0, 1);
    EXPECT_FLOAT_EQ(pair.destinationPosition.x, drawn == 0 ? 6.0f : 9.0f);
    // Spawned again, the pair takes exactly one draw more than the single.
    auto drawsOfSpawn = [&](int32_t index) {
        HeavenEscortState& escort = quest.teamState[0].escortState[index];
        escort.destinationBuffAgent = nullptr;
        escort.escortUnit = nullptr;
        escort.escortBeaconUnit = nullptr;
        const RandomStream before = world.GetRandomStreamState();
        RunAsSimulation(world, [&] { quest.SpawnEscort(0, index); });
        return DrawsBetween(before, world.GetRandomStreamState());
    };
    // Both escorts create the same three kinds of unit, so those draws cancel out in the
    // comparison and the one left over is the choice between the pair's two points.
    const int32_t singleDraws = drawsOfSpawn(1);
    ASSERT_GT(singleDraws, 0) << "the created units draw their share of death rewards";
    EXPECT_EQ(drawsOfSpawn(0), singleDraws + 1);
    // Without a destination point there is nothing to attach the effect to, so the agent stays
    // null, yet the unit and its beacon are created as usual.
    const HeavenEscortState& empty = quest.teamState[1].escortState[0];
    EXPECT_EQ(empty.destinationBuffAgent, nullptr);
    EXPECT_NE(empty.escortUnit, nullptr);
    EXPECT_NE(empty.escortBeaconUnit, nullptr);
    // The streamed message is evaluated only when the check fails, and then the list has a first
    // element, so indexing it is valid.
    EXPECT_TRUE(AssertsBesideMissingMissions(capture).empty()) << AssertsBesideMissingMissions(capture)[0];
    ScopedStringSystem strings;
    strings.LoadTable({{"Seraph_Reward", "Blessings for the side"}});
    EXPECT_STREQ(quest.GetRewardItems().description.GetBuffer(), "Blessings for the side");
    EXPECT_EQ(quest.GetRewardItems().items.Count(), 0);
}

TEST_F(HeavenEscortQuestTest, TheEscortFollowsItsCarrierAndUsesItsAbilityOnceBothAreAtTheDestinationTogether)
{
    OutputCapture capture;
    HeavenEscortQuest& quest = StartQuest(world);
    HeavenEscortState& escort = quest.teamState[0].escortState[1];
    Entity* carrier = Hero(world, 2);
    Entity* escortUnit = escort.escortUnit;
    PickUp(world, *escort.escortBeaconUnit, *carrier);
    ASSERT_NE(escort.escortBeaconItem, nullptr);
    EXPECT_EQ(escort.Carrier(), carrier);
    EXPECT_TRUE(QuestOf(world).didPlayerParticipate[2]);
    EXPECT_TRUE(quest.IsParticipant(2));
    // The pickup alone gives no order; the quest does so on its next tick. The Move order is still
    // pending here and becomes current only after the orders pass.
    RunWorldTick(world);
    EXPECT_EQ(PendingOrderTypes(escortUnit), (std::vector<OrderType>{OrderType::Move}));
    RunUntilOrdersTakenUp(world, escortUnit);
    EXPECT_EQ(CurrentOrderType(escortUnit), OrderType::Move);
    EXPECT_EQ(escortUnit->IUnit()->orders.CurrentOrderTargetEntity(), carrier);

    // Both within the tolerance of the destination (12, 4) but four apart: it keeps following.
    TeleportUnit(world, carrier, 10.0f, 4.0f);
    TeleportUnit(world, escortUnit, 14.0f, 4.0f);
    RunWorldTick(world);
    EXPECT_TRUE(PendingOrderTypes(escortUnit).empty());
    // Close together at the destination: it is ordered once to use its ability there, and uses it.
    const IAbility& ascent = *Ascent(world, escortUnit)->IAbility();
    // A progress of 1 or more means the ability is ready. Without this check, the lower value
    // after the use would prove nothing.
    ASSERT_GE(ascent.useState.cooldownProgress.progress, 1.0f);
    // The carrier now stands on the destination and the escort 1 away, which meets both the
    // tolerance of 3 and the limit of 2.
    TeleportUnit(world, carrier, 12.0f, 4.0f);
    TeleportUnit(world, escortUnit, 12.0f, 5.0f);
    RunWorldTick(world);
    EXPECT_EQ(PendingOrderTypes(escortUnit), (std::vector<OrderType>{OrderType::UseAbility}));
    // The quest ticks again while the order may still be waiting. The order may have been taken up
    // by now, so zero or one pending is accepted, but never two.
    RunWorldTick(world);
    EXPECT_LE(PendingOrderTypes(escortUnit).size(), 1u) << "no copy of a waiting order piles up";
    RunUntilOrdersTakenUp(world, escortUnit);
    EXPECT_LT(ascent.useState.cooldownProgress.progress, 1.0f) << "the ascent was used";
    EXPECT_TRUE(AssertsBesideMissingMissions(capture).empty()) << AssertsBesideMissingMissions(capture)[0];
}

// The shipped ascent is over within the slow period in which a unit that is no hero takes up its
// orders; here the escort is ordered to use it beyond its range, so that the use lasts while it
// walks into range.
TEST_F(HeavenEscortQuestTest, DuringTheUseTheEscortFollowsACarrierWhoWalksOffAndStopsWhenTheBeaconIsDropped)
{
    OutputCapture capture;
    HeavenEscortQuest& quest = StartQuest(world);
    HeavenEscortState& escort = quest.teamState[0].escortState[1];
    Entity* carrier = Hero(world, 2);
    Entity* escortUnit = escort.escortUnit;
    PickUp(world, *escort.escortBeaconUnit, *carrier);
    // At (3, 12) and (4, 12) the two are 1 apart but about 12 from the destination at (12, 4), so
    // the quest orders a follow and does not itself order the ability.
    TeleportUnit(world, carrier, 3.0f, 12.0f);
    TeleportUnit(world, escortUnit, 4.0f, 12.0f);
    RunWorldTick(world);
    RunUntilOrdersTakenUp(world, escortUnit);
    auto useAscentFarAway = [&] {
        OrderParams params;
        params.SetupUseAbilityAtPoint(OrderSourceType::Quest, *escortUnit, Ascent(world, escortUnit), false,
                                      Vector3(40.0f, 0.0f, 40.0f));
        // The use must come ahead of the follow order that is already current. Placed behind it,
        // it would wait for a Move that keeps following the carrier.
        params.SetShouldAddInFront(true);
        RunAsSimulation(world, [&] { escortUnit->IUnit()->orders.AddOrder(params); });
        RunUntilOrdersTakenUp(world, escortUnit);
    };
    useAscentFarAway();
    ASSERT_EQ(CurrentOrderType(escortUnit), OrderType::UseAbility);
    RunWorldTick(world);
    EXPECT_TRUE(PendingOrderTypes(escortUnit).empty()) << "the carrier is close: the use goes on";

    // The carrier goes to z = 2 while the escort is still near z = 12, about 10 away and well
    // above the limit of 2, so the next tick replaces the use by a Move.
    TeleportUnit(world, carrier, 3.0f, 2.0f);
    RunWorldTick(world);
    EXPECT_EQ(PendingOrderTypes(escortUnit), (std::vector<OrderType>{OrderType::Move}));
    RunUntilOrdersTakenUp(world, escortUnit);
    EXPECT_EQ(CurrentOrderType(escortUnit), OrderType::Move);
    EXPECT_EQ(escortUnit->IUnit()->orders.CurrentOrderTargetEntity(), carrier);

    // Puts both back to the starting distance of 1, so that the second use is interrupted by the
    // drop and not by the distance.
    TeleportUnit(world, carrier, 3.0f, 12.0f);
    TeleportUnit(world, escortUnit, 4.0f, 12.0f);
    useAscentFarAway();
    ASSERT_EQ(CurrentOrderType(escortUnit), OrderType::UseAbility);
    // The item is fetched before the drop, because dropping turns the beacon back into a unit on
    // the ground and changes what the state refers to.
    Entity* item = escort.escortBeaconItem;
    RunAsSimulation(world, [&] { item->IItem()->dropOff.DropOff(false); });
    EXPECT_NE(escort.escortBeaconUnit, nullptr);
    EXPECT_EQ(escort.Carrier(), nullptr);
    // The drop itself ends the use, with no tick in between. The tick after it then confirms that
    // no new follow order is given.
    EXPECT_EQ(CurrentOrderType(escortUnit), OrderType::Invalid);
    RunWorldTick(world);
    EXPECT_TRUE(PendingOrderTypes(escortUnit).empty()) << "nobody carries the beacon to follow";
    EXPECT_TRUE(AssertsBesideMissingMissions(capture).empty()) << AssertsBesideMissingMissions(capture)[0];
}

TEST_F(HeavenEscortQuestTest, CompletionsRespawnTheEscortUntilTheSideWinsAndMidwayStatesReloadWhole)
{
    OutputCapture capture;
    // Both worlds get the same pickup and the same number of ticks, which is what makes their
    // checksums comparable from here on.
    for (World* each : {&world, &other})
    {
        HeavenEscortQuest& quest = StartQuest(*each);
        PickUp(*each, *quest.teamState[0].escortState[1].escortBeaconUnit, *Hero(*each, 2));
        Run(*each);
    }
    ASSERT_TRUE(HaveEqualChecksums(world, other));
    {
        // Copies the world while the beacon is carried, so the reloaded quest has to find its item
        // again. The reader's state is torn down before the world itself.
        World reader{"Reader"};
        EXPECT_TRUE(CopyWorldState(world, reader, "Fen_Open"));
        EXPECT_NE(Behavior(reader).teamState[0].escortState[1].escortBeaconItem, nullptr);
        reader.TeardownState();
        reader.Teardown();
    }

    HeavenEscortQuest& quest = Behavior(world);
    HeavenEscortState& escort = quest.teamState[0].escortState[1];
    // These pointers are kept because the completion refills the same state entry with a new unit,
    // agent and beacon.
    Entity* firstUnit = escort.escortUnit;
    Entity* firstAgent = escort.destinationBuffAgent;
    Entity* firstItem = escort.escortBeaconItem;
    // The outputs start at -1, so a value that was not written would show. With one beacon carried
    // and none delivered they read 0, 1 and 2.
    int32_t completed = -1;
    int32_t pending = -1;
    int32_t total = -1;
    quest.GetEscortPips(0, completed, pending, total);
    EXPECT_EQ((std::vector<int32_t>{completed, pending, total}), (std::vector<int32_t>{0, 1, 2}));
    for (World* each : {&world, &other})
    {
        // Another label, or the label on a unit that escorts nothing, completes nothing.
        Trigger(*each, "Seraph-Other", Behavior(*each).teamState[0].escortState[1].escortUnit);
        Trigger(*each, "Seraph-Done", Hero(*each, 2));
        EXPECT_EQ(Behavior(*each).teamState[0].completedEscortCount, 0);
        // The right label on the right unit counts one completion. The tick after it lets the
        // deaths and removals take effect before they are checked.
        Trigger(*each, "Seraph-Done", Behavior(*each).teamState[0].escortState[1].escortUnit);
        RunWorldTick(*each);
    }
    EXPECT_EQ(quest.teamState[0].completedEscortCount, 1);
    EXPECT_TRUE(firstAgent->IUnit()->death.IsDead());
    EXPECT_FALSE(firstUnit->IUnit()->death.IsDead()) << "the completed escort unit is left to its data";
    ASSERT_NE(escort.escortUnit, nullptr);
    EXPECT_NE(escort.escortUnit, firstUnit);
    EXPECT_NE(escort.escortBeaconUnit, nullptr);
    EXPECT_EQ(escort.escortBeaconItem, nullptr);
    const EntityList& items = world.Entities().EntitiesOfType(EntityType::Item);
    // The released item is compared by address only and not read, since it may no longer exist.
    for (EntityList::ConstIterator item = items.Begin(); item != items.End(); ++item)
        EXPECT_NE(*item, firstItem) << "the carried beacon is released";
    EXPECT_EQ(QuestOf(world).winningTeamIndex, -1);
    ASSERT_TRUE(HaveEqualChecksums(world, other));

    // The disabling label records the hit unit's player; team 1's escort never completes.
    for (World* each : {&world, &other})
        Trigger(*each, "Seraph-Disabled", Hero(*each, 7));
    EXPECT_TRUE(QuestOf(world).didPlayerParticipate[7]);
    EXPECT_EQ(quest.teamState[1].completedEscortCount, 0);

    // The second completion, by the beacon lying on the ground, wins without a new escort.
    std::vector<Entity*> units;
    for (int32_t t = 0; t < 2; ++t)
        for (int32_t i = 0; i < quest.teamState[t].escortState.Count(); ++i)
            units.push_back(quest.teamState[t].escortState[i].escortUnit);
    Entity* secondUnit = quest.teamState[0].escortState[0].escortUnit;
    Entity* beacon = quest.teamState[0].escortState[0].escortBeaconUnit;
    for (World* each : {&world, &other})
        Trigger(*each, "Seraph-Done", Behavior(*each).teamState[0].escortState[0].escortUnit);
    EXPECT_EQ(QuestOf(world).winningTeamIndex, 0);
    // This completion brings the count from 1 to the 2 that are needed, so the winner is set at
    // once and the entry stays empty instead of being spawned again.
    EXPECT_EQ(quest.teamState[0].escortState[0].escortUnit, nullptr);
    EXPECT_TRUE(beacon->IUnit()->death.IsDead());
    for (World* each : {&world, &other})
        RunWorldTick(*each);
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_TRUE(HaveEqualChecksums(world, other));
    // The tick after the win ends the quest and resets its state, so both the escort list and the
    // count are back to zero.
    EXPECT_EQ(quest.teamState[0].escortState.Count(), 0);
    EXPECT_EQ(quest.teamState[0].completedEscortCount, 0);
    for (Entity* unit : units)
        if (unit != secondUnit)
        {
            EXPECT_TRUE(unit->IUnit()->death.IsDead());
        }
}

TEST_F(HeavenEscortQuestTest, InstructionsFollowTheActivePlayersBeacon)
{
    // The client is attached before the quest starts so that it counts as the view of player 2 on
    // team 0, and is detached at the end so the world keeps no pointer to it.
    world.SetWorldClient(&client, nullptr);
    client.activeTeamIndex = 0;
    client.activePlayerIndex = 2;
    client.heroUnit = Hero(world, 2);
    HeavenEscortQuest& quest = StartQuest(world);
    EXPECT_EQ(InstructionStatuses(quest), (Strings{"Active", "Inactive", "Optional"}));
    // Uses the pair's beacon. Carrying either of the team's beacons would do for the player's own
    // instructions, which advance from picking up to dropping off, while the third stays optional.
    PickUp(world, *quest.teamState[0].escortState[0].escortBeaconUnit, *Hero(world, 2));
    EXPECT_EQ(InstructionStatuses(quest), (Strings{"Complete", "Active", "Optional"}));
    ASSERT_FALSE(client.dialogs.empty());
    EXPECT_EQ(client.dialogs.back().type, UnitDialogType::QuestUnderway_PickUpBeacon);
    world.SetWorldClient(nullptr, nullptr);
}

using HeavenEscortSkirmishTest = QuestSkirmishMatch;

// On the shipped map each side's two seraphs wait with their beacons; team 0's hero carries one
// and its seraph follows; the data's completion label, raised here as the destination ability's
// end raises it, counts three escorts and team 0 wins.
TEST_F(HeavenEscortSkirmishTest, TheShippedQuestRunsToItsWinnerOnTheShippedMap)
{
    OutputCapture capture;
    Entity* questEntity = AppendQuest(world, "Quest_HeavenEscort");
    ASSERT_NE(questEntity, nullptr);
    RunAsSimulation(world, [&] { world.Quests().StartQuest(questEntity); });
    // The cast is unchecked and relies on the named quest being a heaven escort quest.
    auto& quest = *static_cast<HeavenEscortQuest*>(questEntity->IQuest()->Behavior());
    for (int32_t t = 0; t < 2; ++t)
    {
        ASSERT_EQ(quest.teamState[t].escortState.Count(), 2);
        for (int32_t i = 0; i < 2; ++i)
        {
            EXPECT_NE(quest.teamState[t].escortState[i].destinationBuffAgent, nullptr);
            EXPECT_NE(quest.teamState[t].escortState[i].escortUnit, nullptr);
            EXPECT_NE(quest.teamState[t].escortState[i].escortBeaconUnit, nullptr);
        }
    }
    Entity* hero = world.Players().GetPlayer(0)->IPlayer()->avatar.Hero();
    HeavenEscortState& escort = quest.teamState[0].escortState[0];
    RunAsSimulation(world, [&] { escort.escortBeaconUnit->IUnit()->pickUp.PickUp(*hero); });
    ASSERT_EQ(escort.Carrier(), hero);
    // The follow order is given on the next tick and taken up on the slow orders pass after it.
    for (int32_t tick = 0; tick < 2 * WorldSimulation::kSlowAbilityPeriod; ++tick)
        RunWorldTick(world);
    EXPECT_EQ(escort.escortBeaconUnit, nullptr) << "the beacon is carried, not waiting";
    EXPECT_EQ(escort.escortUnit->IUnit()->orders.CurrentOrderTargetEntity(), hero);
    // Escort 0 appears twice: its first completion does not yet win, so it is spawned again and
    // the third pass completes the new unit. The pointer must therefore be read afresh in each
    // pass.
    for (int32_t index : {0, 1, 0})
    {
        Entity* unit = quest.teamState[0].escortState[index].escortUnit;
        ASSERT_NE(unit, nullptr);
        RunAsSimulation(world, [&] { quest.OnTrigger("HeavenEscort-Completed", unit, WorldActionParams(), 0.0f); });
    }
    EXPECT_EQ(questEntity->IQuest()->winningTeamIndex, 0);
    // The winner is known as soon as the third trigger returns, but the quest stays active until
    // this tick clears it.
    RunWorldTick(world);
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(quest.teamState[0].escortState.Count(), 0);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}
