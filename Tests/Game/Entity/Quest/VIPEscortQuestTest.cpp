/*
 * Plays a VIP escort quest from its start through pick-up and checkpoint captures to the winner,
 * and checks what the quest behavior does at each step. The fixture writes an in-memory definition
 * out as text, hands it to the shared quest worlds together with points and point groups, and
 * seats three heroes. Tests then start the quest, let a hero pick up a side's envoy, report
 * captures to the quests, and run a tick, after which rewards and the quest's end can be read. The
 * long chain test makes the same moves in two worlds so that their checksums can be compared. The
 * last test repeats the flow with the shipped quest and map.
 */
#include "Game/Entity/Quest/VIPEscortQuest.h"

#include "Game/Core/GameSignal.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/VIPEscortQuestDef.h"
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

// The shipped units, items and abilities; team 0's chain "Chain-0" has two checkpoints, team 1's
// "Chain-1" one.
VIPEscortQuestDef EnvoyDef(const char* group1 = "Chain-1")
{
    VIPEscortQuestDef def;
    def.becomeVIPInstruction.SetId("Envoy_Become");
    def.escortVIPInstruction.SetId("Envoy_Escort");
    def.killEnemyVIPInstruction.SetId("Envoy_Kill");
    def.checkpointUnitDefId.SetName("Checkpoint_VIPEscort");
    // The array index is the team index, here and for the pick-up points. Only team 1's group can
    // be swapped by the caller, so team 0 keeps its two checkpoints in every variant.
    def.checkpointGroupName[0] = "Chain-0";
    def.checkpointGroupName[1] = group1;
    def.vipPickupPointName[0] = "PickUp-0";
    def.vipPickupPointName[1] = "PickUp-1";
    def.pickupObjectiveSummaryIcon.SetName("Icon_PickUp");
    def.vipObjectiveSummaryIcon.SetName("Icon_VIP");
    def.checkpointCompletedRewardAbility.SetName("Ability_VIPEscort_CheckpointReward");
    def.rewardItemForVIP.SetName("Item_VIPLaurel");
    def.rewardItemForNonVIP.SetName("Item_EscortToken");
    def.activeCheckpointAbility.SetName("Ability_VIPEscort_ActiveCheckpoint");
    def.inactiveCheckpointAbility.SetName("Ability_VIPEscort_InactiveCheckpoint");
    def.activeFinalCheckpointAbility.SetName("Ability_VIPEscort_FinalCheckpoint");
    def.pickUpPointAbility.SetName("Ability_VIPEscort_PickUpPoint");
    def.vipPickupUnit.SetName("Pickup_VIP");
    def.vipPickupItem.SetName("Item_VIP");
    return def;
}

// "Broken" names a point that does not exist.
const std::vector<QuestPlace> kVIPEscortQuestPlaces = {{"PickUp-0", 3.0f, 3.0f},
                                                       {"PickUp-1", 13.0f, 13.0f},
                                                       {"A-0", 6.0f, 4.0f},
                                                       {"B-0", 9.0f, 5.0f},
                                                       {"A-1", 10.0f, 12.0f}};
// The order of the points in a group is the order of the checkpoints: tests expect team 0's first
// checkpoint at x 6 (A-0) and the next at x 9 (B-0). Swapping the two names breaks them.
const std::vector<QuestPointGroup> kVIPEscortQuestGroups = {
    {"Chain-0", {"A-0", "B-0"}}, {"Chain-1", {"A-1"}}, {"Broken", {"Nowhere"}}};

std::string EnvoyText(const char* group1)
{
    VIPEscortQuestDef def = EnvoyDef(group1);
    // The quest's own record follows the general entity text, so the definition reaches the worlds
    // as text and not as a ready-made object.
    return QuestEntityText("Quest_Envoy", "VIPEscort", 0, -1, 0.0f) + NestedRecordText("vipEscortQuestDef", def);
}

// One VIP escort quest "Quest_Envoy"; heroes at seats 2 and 3 (team 0) and 7 (team 1).
class VIPEscortQuestTest : public QuestTypeWorlds<VIPEscortQuest>
{
protected:
    // Each pair at the end is a seat and its team. Team 0 has two heroes so that tests can tell
    // the envoy's player from a winner who merely shares the side.
    explicit VIPEscortQuestTest(const char* group1 = "Chain-1")
        : QuestTypeWorlds("Quest_Envoy", EnvoyText(group1), kVIPEscortQuestPlaces, kVIPEscortQuestGroups,
                          {{2, 0}, {3, 0}, {7, 1}})
    {
    }

    // The checkpoint keeps its side: the capture reaches the quests alone.
    static void CaptureCheckpoint(World& target, Entity& point, Entity& capturer)
    {
        // Held until the function returns, so that the capture below runs inside it; the release
        // of an item in the edges test is wrapped the same way.
        World::RandModifiableScope simulating(target);
        // The team passed is the checkpoint's, not the capturer's. If seat 2 of team 0 captures a
        // point owned by team 1, the quests are told 1, and team 1 is the side that advances.
        target.Quests().OnUnitCaptured(point.IUnit()->ownership.TeamIndex(), point, capturer);
    }

    // The names of the reward items each player holds, in seat order.
    static Strings Rewards(const World& target)
    {
        Strings names;
        const EntityList& items = target.Entities().EntitiesOfType(EntityType::Item);
        // Seats form the outer loop, so the result is sorted by seat whatever order the items have
        // in the world, and can be compared with a fixed list. A reward given twice would appear
        // twice and fail that comparison.
        for (int32_t seat : {2, 3, 7})
            for (EntityList::ConstIterator item = items.Begin(); item != items.End(); ++item)
            {
                const std::string name = (*item)->Def()->entityDefId.GetName();
                // The holder is matched by identity with the seat's player entity. The name filter
                // keeps other items, such as the envoy's own, out of the list.
                if ((*item)->IItem()->Player() == target.Players().GetPlayer(seat) &&
                    (name == "Item_VIPLaurel" || name == "Item_EscortToken"))
                    names.push_back(std::to_string(seat) + " " + name);
            }
        return names;
    }
};

// Team 1's definition names "Missing", which matches no point group, while team 0 still has its
// full chain. This gives one side without checkpoints beside a normal one.
class VIPEscortWithoutChainTest : public VIPEscortQuestTest
{
protected:
    VIPEscortWithoutChainTest()
        : VIPEscortQuestTest("Missing")
    {
    }
};
} // namespace

TEST(VIPEscortQuestDefTest, RoundTripsInsideTheQuestDefinitionAndRefusesAThirdSide)
{
    IQuestDef def;
    def.questType = QuestType::VIPEscort;
    def.vipEscortQuestDef = EnvoyDef();
    // Two definitions count as equal when their text forms are identical, so the comparison covers
    // the fields that the text form writes and needs no field-by-field list here.
    ExpectRoundTrip(def, [](const IQuestDef& a, const IQuestDef& b) {
        IQuestDef left = a;
        IQuestDef right = b;
        return RoundTrip::Write(RoundTrip::Form::Text, left) == RoundTrip::Write(RoundTrip::Form::Text, right);
    });
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    EXPECT_NE(text.find("vipEscortQuestDef\r\n\tbecomeVIPInstruction \"Envoy_Become\""), std::string::npos);
    EXPECT_NE(text.find("checkpointGroupNameCount 2\r\n\tcheckpointGroupName \"Chain-0\""), std::string::npos);

    // Each definition has two sides, so a count of 3 must be refused. The empty fields lead up to
    // the count, and the message is looked for in the first error, so nothing before the count may
    // fail.
    VIPEscortQuestDef read;
    const RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Text,
        RoundTrip::Lines({"becomeVIPInstruction \"\"", "escortVIPInstruction \"\"", "killEnemyVIPInstruction \"\"",
                          "checkpointUnitDefId \"\"", "checkpointGroupNameCount 3", "checkpointGroupName \"a\"",
                          "checkpointGroupName \"b\"", "checkpointGroupName \"c\""}),
        read);
    // Stops the test on an empty list, because the next check reads the first element.
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(
        result.errors[0].find("checkpointGroupNameCount does not have correct count. 3 specified but 2 required."),
        std::string::npos);
}

TEST_F(VIPEscortQuestTest, EachSideGetsItsEnvoyAndItsChainOfCheckpoints)
{
    OutputCapture capture;
    world.Quests().SetMaxQuestCount(1);
    world.Quests().CreateQuestsInOrder(Ids({"Quest_Envoy"}));
    // Set before the tick that places the envoys, since the level is taken over at that point.
    // Below, the pick-up's item level is 2 while the unit's own level stays 0.
    QuestOf(world).questLevel = 2;
    RunTickAt(world, 1001);
    VIPEscortQuest& quest = Behavior(world);
    const int32_t chainLengths[] = {2, 1};
    for (int32_t t = 0; t < 2; ++t)
    {
        SCOPED_TRACE(t);
        const VIPEscortTeamState& state = quest.teamState[t];
        ASSERT_NE(state.vipPickupUnit, nullptr);
        EXPECT_STREQ(state.vipPickupUnit->Def()->entityDefId.GetName(), "Pickup_VIP");
        EXPECT_EQ(state.vipPickupUnit->IUnit()->ownership.TeamIndex(), t);
        EXPECT_EQ(state.vipPickupUnit->IUnit()->experience.Level(), 0);
        EXPECT_EQ(state.vipPickupUnit->IUnit()->pickUp.PickUpItemLevel(), 2);
        ASSERT_NE(state.vipPickUpBuffAgent, nullptr);
        EXPECT_STREQ(state.vipPickUpBuffAgent->Def()->entityDefId.GetName(), "Agent_Buff");
        // PickUp-0 lies at 3, 3 and PickUp-1 at 13, 13. The agent is checked by x and the stored
        // position by z, so each side is shown to use its own point.
        EXPECT_FLOAT_EQ(PositionOf(state.vipPickUpBuffAgent).x, t == 0 ? 3.0f : 13.0f);
        EXPECT_FLOAT_EQ(state.pickupPosition.z, t == 0 ? 3.0f : 13.0f);
        EXPECT_EQ(state.totalCheckpointCount, chainLengths[t]);
        EXPECT_EQ(state.checkpointBuffAgents.Count(), chainLengths[t]);
        // No capturable unit exists until the envoy is picked up; up to then the chain consists of
        // its agents alone.
        EXPECT_EQ(state.checkpointUnit, nullptr);
        // The pick-up point's ability and one ability per checkpoint.
        EXPECT_EQ(AgentsOfTeam(world, t), 1 + chainLengths[t]);
        // Starting at -1 makes an output that the call leaves untouched show up as a failure,
        // since 0 is an expected value.
        int32_t completed = -1;
        int32_t pending = -1;
        int32_t total = -1;
        quest.GetCheckpointPips(t, completed, pending, total);
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(pending, 0);
        EXPECT_EQ(total, chainLengths[t]);
    }
    EXPECT_FLOAT_EQ(PositionOf(*quest.teamState[0].checkpointBuffAgents.Begin()).x, 6.0f);
    EXPECT_EQ(AssertsBesideMissingMissions(capture), Strings());
}

TEST_F(VIPEscortQuestTest, TheEnvoyTravelsTheChainToTheWinAndEveryPhaseSavesWhole)
{
    OutputCapture capture;
    // Both worlds get exactly the same steps. Any action done in one alone would make the later
    // checksum comparison fail for reasons that have nothing to do with the quest.
    for (World* each : {&world, &other})
    {
        VIPEscortQuest& quest = StartQuest(*each);
        // Seat 2 picks up team 0's envoy.
        Entity* agent = quest.teamState[0].vipPickUpBuffAgent;
        // The agent's pointer was read before this call because the pick-up clears it from the
        // team state; afterwards its death could not be checked through the state.
        PickUp(*each, *quest.teamState[0].vipPickupUnit, *Hero(*each, 2));
        EXPECT_TRUE(agent->IUnit()->death.IsDead());
        EXPECT_EQ(quest.teamState[0].vipPickUpBuffAgent, nullptr);
        ASSERT_NE(quest.teamState[0].vipPickupItem, nullptr);
        EXPECT_EQ(quest.teamState[0].VIPHero(), Hero(*each, 2));
        ASSERT_NE(quest.teamState[0].checkpointUnit, nullptr);
        EXPECT_FLOAT_EQ(PositionOf(quest.teamState[0].checkpointUnit).x, 6.0f);
        EXPECT_TRUE(quest.teamState[0].checkpointUnit->IUnit()->quest.HasQuestOverlay());
        EXPECT_EQ(quest.teamState[0].checkpointUnit->IUnit()->ownership.TeamIndex(), 0);
        EXPECT_TRUE(QuestOf(*each).didPlayerParticipate[2]);
        // Taking the envoy makes seat 2 a participant. Seat 3 is on the same team but has done
        // nothing yet, so being on the side is not enough.
        EXPECT_TRUE(quest.IsParticipant(2));
        EXPECT_FALSE(quest.IsParticipant(3));
    }
    // Both worlds must reach the same tick before their checksums are compared.
    RunTickAt(world, 1002);
    RunTickAt(other, 1002);
    ASSERT_TRUE(HaveEqualChecksums(world, other));
    {
        // Copies the state into a fresh world in the middle of the escort, with two checkpoint
        // agents and a live checkpoint unit, to show that the lists and entity references arrive
        // filled.
        World reader{"Reader"};
        EXPECT_TRUE(CopyWorldState(world, reader, "Fen_Open"));
        EXPECT_EQ(Behavior(reader).teamState[0].checkpointBuffAgents.Count(), 2);
        EXPECT_NE(Behavior(reader).teamState[0].checkpointUnit, nullptr);
        reader.TeardownState();
        reader.Teardown();
    }

    // The first capture advances team 0: the reward on its envoy, the final checkpoint's ability
    // on the last agent, and a checkpoint unit there.
    VIPEscortQuest& quest = Behavior(world);
    for (World* each : {&world, &other})
    {
        VIPEscortQuest& behavior = Behavior(*each);
        // The agent, the unit and the agent count are read before the capture, which removes the
        // first agent from the list and puts a new unit in the state.
        Entity* first = *behavior.teamState[0].checkpointBuffAgents.Begin();
        Entity* checkpoint = behavior.teamState[0].checkpointUnit;
        const int32_t agentsBefore = AgentsOfTeam(*each, 0);
        CaptureCheckpoint(*each, *checkpoint, *Hero(*each, 2));
        EXPECT_TRUE(checkpoint->IUnit()->death.IsDead());
        EXPECT_TRUE(first->IUnit()->death.IsDead()) << "the completed checkpoint's agent goes";
        EXPECT_EQ(behavior.teamState[0].checkpointBuffAgents.Count(), 1);
        // The rise is exactly two, for the envoy's reward and the final checkpoint's ability, even
        // though the completed checkpoint's agent has died in the same step.
        EXPECT_EQ(AgentsOfTeam(*each, 0), agentsBefore + 2);
        ASSERT_NE(behavior.teamState[0].checkpointUnit, nullptr);
        EXPECT_FLOAT_EQ(PositionOf(behavior.teamState[0].checkpointUnit).x, 9.0f);
        EXPECT_EQ(QuestOf(*each).winningTeamIndex, -1);
    }
    int32_t completed = 0;
    int32_t pending = 0;
    int32_t total = 0;
    quest.GetCheckpointPips(0, completed, pending, total);
    // With two checkpoints in the chain, one is completed and the second is pending: 1, 1, 2.
    // Before any pick-up the pending number was 0.
    EXPECT_EQ((std::vector<int32_t>{completed, pending, total}), (std::vector<int32_t>{1, 1, 2}));
    RunTickAt(world, 1003);
    RunTickAt(other, 1003);
    ASSERT_TRUE(HaveEqualChecksums(world, other));
    {
        // The same copy once more, now with a shortened agent list and the final checkpoint's unit
        // in place.
        World reader{"Reader"};
        EXPECT_TRUE(CopyWorldState(world, reader, "Fen_Open"));
        reader.TeardownState();
        reader.Teardown();
    }

    // The last capture wins; the envoy's player gets the better item, the other winner the token.
    std::vector<Entity*> left;
    // Collected before the last capture, because the end of the quest resets the team state and
    // these pointers could no longer be reached through it. Team 1 never picked up its envoy, so
    // its checkpoint unit is null here and the check further down has to skip nulls.
    for (int32_t t = 0; t < 2; ++t)
    {
        left.push_back(quest.teamState[t].vipPickupUnit);
        left.push_back(quest.teamState[t].checkpointUnit);
        for (EntityList::ConstIterator agent = quest.teamState[t].checkpointBuffAgents.Begin();
             agent != quest.teamState[t].checkpointBuffAgents.End(); ++agent)
            left.push_back(*agent);
    }
    Entity* envoyItem = quest.teamState[0].vipPickupItem;
    for (World* each : {&world, &other})
    {
        CaptureCheckpoint(*each, *Behavior(*each).teamState[0].checkpointUnit, *Hero(*each, 2));
        // The winner is already set when the capture returns; it takes the following tick for the
        // quest to stop being the active one.
        EXPECT_EQ(QuestOf(*each).winningTeamIndex, 0);
        RunTickAt(*each, 1004);
        EXPECT_EQ(each->Quests().ActiveQuest(), nullptr);
    }
    EXPECT_TRUE(HaveEqualChecksums(world, other));
    // Seat 7 is on the losing side and is missing from the list, so losers get neither item.
    EXPECT_EQ(Rewards(world), (Strings{"2 Item_VIPLaurel", "3 Item_EscortToken"}));
    for (Entity* unit : left)
        if (unit != nullptr)
        {
            EXPECT_TRUE(unit->IUnit()->death.IsDead()) << unit->Def()->entityDefId.GetName();
        }
    EXPECT_EQ(quest.teamState[0].vipPickupItem, nullptr);
    EXPECT_EQ(quest.teamState[0].totalCheckpointCount, 0);
    // The envoy's item is searched for by address alone. The saved pointer is never followed,
    // since the item should be gone by now.
    const EntityList& items = world.Entities().EntitiesOfType(EntityType::Item);
    for (EntityList::ConstIterator item = items.Begin(); item != items.End(); ++item)
        EXPECT_NE(*item, envoyItem) << "the envoy's item is released";
}

TEST_F(VIPEscortQuestTest, EdgesOfTheChainTheCapturerAndAReleasedEnvoy)
{
    OutputCapture capture;
    // Team 1's chain of one checkpoint: its first capture wins, whoever captures it; its envoy
    // item was released first, so every winner gets the token.
    VIPEscortQuest& quest = StartQuest(world);
    PickUp(world, *quest.teamState[1].vipPickupUnit, *Hero(world, 7));
    ASSERT_NE(quest.teamState[1].checkpointUnit, nullptr);
    // The capture by team 0's hero still advances team 1, whose checkpoint it was.
    Entity* checkpoint = quest.teamState[1].checkpointUnit;
    // Counted before the item is released, so the later comparison covers both steps: neither the
    // release nor the final capture may change the number of agents.
    const int32_t agentsBefore = AgentsOfTeam(world, 1);
    {
        World::RandModifiableScope simulating(world);
        world.Entities().ReleaseItem(quest.teamState[1].vipPickupItem, true);
    }
    // The quest itself drops its reference when the item is released from outside; the test does
    // not touch the state.
    EXPECT_EQ(quest.teamState[1].vipPickupItem, nullptr);
    EXPECT_EQ(quest.teamState[1].checkpointUnit, checkpoint) << "the checkpoint stays";
    CaptureCheckpoint(world, *checkpoint, *Hero(world, 2));
    // Team 1's chain has one checkpoint, so this single capture completes it. Seat 2 made the
    // capture but is on team 0, and so is absent from the rewards checked below.
    EXPECT_EQ(QuestOf(world).winningTeamIndex, 1);
    EXPECT_EQ(AgentsOfTeam(world, 1), agentsBefore) << "the last checkpoint casts nothing";
    EXPECT_EQ(quest.teamState[0].checkpointBuffAgents.Count(), 2) << "team 0 did not move";
    RunTickAt(world, 1002);
    EXPECT_EQ(Rewards(world), (Strings{"7 Item_EscortToken"}));

    // A neutral pick-up unit or a capturable unit of no chain touches no side.
    VIPEscortQuest& again = StartQuest(other);
    Entity* stray = CreateUnit(other, "Pickup_VIP", -1, Vector3(5.0f, 0.0f, 5.0f));
    // Gives the neutral unit the same item as a real envoy, so the unit's missing side is what
    // sets it apart from a side's own pick-up.
    stray->IUnit()->pickUp.SetPickUp(Named("Item_VIP"), 0, 1);
    capture.Clear();
    PickUp(other, *stray, *Hero(other, 3));
    ASSERT_NE(again.teamState[0].vipPickupItem, nullptr) << "the item counts for its holder's side";
    EXPECT_NE(again.teamState[0].vipPickUpBuffAgent, nullptr) << "the side's own pick-up point stays";
    Entity* merchant = CreateUnit(other, "Merchant_TrollBridge", -1, Vector3(8.0f, 0.0f, 8.0f));
    Capture(other, *merchant, *Hero(other, 7));
    EXPECT_EQ(QuestOf(other).winningTeamIndex, -1);
}

TEST_F(VIPEscortQuestTest, InstructionsIconAndAlertsFollowTheActiveSide)
{
    RecordingGameSlots slots;
    world.SetWorldClient(&client, nullptr);
    // The viewer is seat 3 of team 0, an ally of the hero who will carry the envoy. Statuses, icon
    // and alerts below are those of this viewer, and the client is attached before the quest
    // starts so that nothing is missed.
    client.activeTeamIndex = 0;
    client.activePlayerIndex = 3;
    client.heroUnit = Hero(world, 3);
    VIPEscortQuest& quest = StartQuest(world);
    EXPECT_EQ(InstructionStatuses(quest), (Strings{"Active", "Inactive", "Optional"}));
    EXPECT_STREQ(quest.ObjectiveSummaryIcon()->GetName(), "Icon_PickUp");
    // Must be a reference to the quest's own definition: alerts are compared by address below, and
    // a copy would never match.
    const VIPEscortQuestDef& def = QuestOf(world).Def().vipEscortQuestDef;

    // An ally picks it up: the friendly alert with the ally.
    PickUp(world, *quest.teamState[0].vipPickupUnit, *Hero(world, 2));
    ASSERT_EQ(MajorAlerts(slots).size(), 1u);
    EXPECT_EQ(MajorAlerts(slots)[0].majorAlertDef, &def.friendlyPlayerPickUpFinishedAlert);
    EXPECT_EQ(MajorAlerts(slots)[0].entity, Hero(world, 2));
    // The pick-up moves the first status from Active to Complete and the second from Inactive to
    // Active. The third stays Optional throughout.
    EXPECT_EQ(InstructionStatuses(quest), (Strings{"Complete", "Active", "Optional"}));
    EXPECT_STREQ(quest.ObjectiveSummaryIcon()->GetName(), "Icon_VIP");
    ASSERT_FALSE(client.dialogs.empty());
    EXPECT_EQ(client.dialogs.back().type, UnitDialogType::QuestUnderway_Generic);

    // The enemy picks its own up: no alert for team 0; its checkpoint completes: the enemy alert.
    PickUp(world, *quest.teamState[1].vipPickupUnit, *Hero(world, 7));
    // The total is still the one alert from the ally's pick-up. Counts in this test run on and are
    // not reset between steps.
    EXPECT_EQ(MajorAlerts(slots).size(), 1u);
    CaptureCheckpoint(world, *quest.teamState[0].checkpointUnit, *Hero(world, 2));
    ASSERT_EQ(MajorAlerts(slots).size(), 1u) << "the envoy is not the active player's hero: no alert";
    // The dialog is separate from the alert: it is raised for this capture although no alert is.
    EXPECT_EQ(client.dialogs.back().type, UnitDialogType::QuestUnderway_CaptureCheckpoint);
    // The viewer changes to seat 7 of team 1 before the deciding capture, so the end of the quest
    // is seen from the losing side and brings the other player's completion alert.
    client.activeTeamIndex = 1;
    client.heroUnit = Hero(world, 7);
    client.activePlayerIndex = 7;
    // The checkpoint unit is read from the state again, as the capture above replaced it with the
    // one at the second point.
    CaptureCheckpoint(world, *quest.teamState[0].checkpointUnit, *Hero(world, 2));
    ASSERT_EQ(MajorAlerts(slots).size(), 1u) << "the last checkpoint only decides the winner";
    RunTickAt(world, 1002);
    // The completion alert comes with the tick and not with the capture: the count goes from 1 to
    // 2 only here.
    ASSERT_EQ(MajorAlerts(slots).size(), 2u);
    EXPECT_EQ(MajorAlerts(slots)[1].majorAlertDef, &def.otherPlayerQuestCompleteAlert);
    EXPECT_EQ(MajorAlerts(slots)[1].entity, Hero(world, 2));
    // Detaches the client while it still exists, so the world does not keep a pointer to it after
    // the test body.
    world.SetWorldClient(nullptr, nullptr);
}

TEST_F(VIPEscortWithoutChainTest, AnEnvoyWithoutCheckpointsIsReportedAndPlacesNone)
{
    OutputCapture capture;
    VIPEscortQuest& quest = StartQuest(world);
    // The failed lookup is reported once, for team 1 alone; team 0's group is found.
    EXPECT_EQ(AssertsBesideMissingMissions(capture), (Strings{"pointGroup != NULL"}));
    EXPECT_EQ(quest.teamState[1].totalCheckpointCount, 0);
    // Drops the report from the start, so that the next check sees just what the pick-up itself
    // reports.
    capture.Clear();
    PickUp(world, *quest.teamState[1].vipPickupUnit, *Hero(world, 7));
    EXPECT_EQ(capture.Asserts(), (Strings{"checkpointBuffAgents.Count() > 0"}));
    // The pick-up still goes through with an empty chain: the item is recorded for the side, and
    // only the checkpoint unit is left out.
    EXPECT_NE(quest.teamState[1].vipPickupItem, nullptr);
    EXPECT_EQ(quest.teamState[1].checkpointUnit, nullptr);
}

using VIPEscortSkirmishTest = QuestSkirmishMatch;

// On the shipped map each side's envoy waits at its point and its chain holds three checkpoints;
// team 1's hero picks its envoy up and takes the three in turn, wins, and holds the laurel.
TEST_F(VIPEscortSkirmishTest, TheShippedQuestRunsToItsWinnerOnTheShippedMap)
{
    OutputCapture capture;
    Entity* questEntity = AppendQuest(world, "Quest_VIPEscort");
    ASSERT_NE(questEntity, nullptr);
    // Starts the appended quest directly inside a simulation step, where the first test relies on
    // a tick to do it.
    RunAsSimulation(world, [&] { world.Quests().StartQuest(questEntity); });
    auto& quest = *static_cast<VIPEscortQuest*>(questEntity->IQuest()->Behavior());
    for (int32_t t = 0; t < 2; ++t)
    {
        ASSERT_NE(quest.teamState[t].vipPickupUnit, nullptr);
        EXPECT_EQ(quest.teamState[t].checkpointBuffAgents.Count(), 3);
    }
    Entity* player = world.Players().GetPlayer(1);
    Entity* hero = player->IPlayer()->avatar.Hero();
    RunAsSimulation(world, [&] { quest.teamState[1].vipPickupUnit->IUnit()->pickUp.PickUp(*hero); });
    for (int32_t checkpoint = 0; checkpoint < 3; ++checkpoint)
    {
        // Checked on every pass, because each capture must have put up the next unit before it can
        // be used. The pass number in the message tells which link of the chain is absent.
        ASSERT_NE(quest.teamState[1].checkpointUnit, nullptr) << checkpoint;
        Entity* unit = quest.teamState[1].checkpointUnit;
        RunAsSimulation(world, [&] { world.Quests().OnUnitCaptured(1, *unit, *hero); });
        // After the third capture this tick also ends the quest, which is why no active quest is
        // left after the loop.
        RunWorldTick(world);
    }
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_EQ(questEntity->IQuest()->winningTeamIndex, 1);
    bool hasLaurel = false;
    const EntityList& items = world.Entities().EntitiesOfType(EntityType::Item);
    // Once found, the laurel stays found, whatever items follow. The name is wrapped in a string
    // so that its characters are compared and not its address.
    for (EntityList::ConstIterator item = items.Begin(); item != items.End(); ++item)
        hasLaurel = hasLaurel || ((*item)->IItem()->Player() == player &&
                                  std::string((*item)->Def()->entityDefId.GetName()) == "Item_VIPLaurel");
    EXPECT_TRUE(hasLaurel);
    EXPECT_EQ(AssertsBesideMissingMissions(capture), Strings());
}
