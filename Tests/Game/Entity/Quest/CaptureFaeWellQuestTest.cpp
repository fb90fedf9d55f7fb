/*
 * Plays the quest that puts a capturable well at each point of a group and is won by the first
 * side to reach a number of captures. The definition built here is written as text and loaded into
 * the fixture's worlds; a test starts the quest, lets units capture wells through Capture, and
 * reads the counts, the participation and the winner back from the behavior and its quest. The
 * long test drives two worlds through the same steps and compares their checksums, as both must
 * come to the same state from the same input.
 */
#include "Game/Entity/Quest/CaptureFaeWellQuest.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/CaptureFaeWellQuestDef.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestTypeWorlds.h"
#include "Support/ReportsBesideMissingMissions.h"
#include "Support/ScopedStringSystem.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The shipped well, abilities and item; three captures win.
CaptureFaeWellQuestDef WellsDef()
{
    CaptureFaeWellQuestDef def;
    def.capturePointsInstruction.SetId("Wells_Capture");
    def.spawnPointGroupName = "Wells";
    def.capturePointDefId.SetName("CapturePoint_FaeWell");
    def.pointCapturedRewardAbilityDefId.SetName("Ability_FaeWell_Blessing");
    def.pointCapturedDisablePointAbilityDefId.SetName("Ability_FaeWell_Spend");
    def.pointResetLabel = "Well-Reset";
    // The tests rely on this number: two captures a side must leave the quest open and the third
    // must end it.
    def.victoryCaptureCount = 3;
    def.rewardItemDefId.SetName("Item_FaeWellChalice");
    def.teamSummaryValueFormat.SetId("Quest_Wells_TeamCaptures");
    return def;
}

// Four wells in the group's order, a name between them that is no point, the third turned.
const std::vector<QuestPlace> kPlaces = {
    {"Well-A", 4.0f, 4.0f}, {"Well-B", 12.0f, 4.0f}, {"Well-C", 12.0f, 12.0f, 1.0f}, {"Well-D", 4.0f, 12.0f}};
// The order differs from kPlaces on purpose. The quest's wells are therefore 0 = Well-D, 1 =
// Well-A, 2 = Well-C and 3 = Well-B, and the missing name leaves no gap in the numbering.
const std::vector<QuestPointGroup> kGroups = {{"Wells", {"Well-D", "Well-A", "Well-Missing", "Well-C", "Well-B"}}};

std::string WellsText()
{
    CaptureFaeWellQuestDef def = WellsDef();
    return QuestEntityText("Quest_Wells", "CaptureFaeWell", 0, -1, 0.0f) +
           NestedRecordText("captureFaeWellQuestDef", def);
}

// One fae well quest "Quest_Wells"; heroes at seat 2 (team 0) and seat 7 (team 1).
class CaptureFaeWellQuestTest : public QuestTypeWorlds<CaptureFaeWellQuest>
{
protected:
    CaptureFaeWellQuestTest()
        : QuestTypeWorlds("Quest_Wells", WellsText(), kPlaces, kGroups, {{2, 0}, {7, 1}})
    {
    }

    // Copies the pointers in the quest's order. The copy stays filled when the quest empties its
    // own list at its end.
    static std::vector<Entity*> WellsOf(const CaptureFaeWellQuest& quest)
    {
        std::vector<Entity*> wells;
        for (EntityList::ConstIterator well = quest.capturePoints.Begin(); well != quest.capturePoints.End(); ++well)
            wells.push_back(*well);
        return wells;
    }

    // Goes through all items of the world, so it does not matter which slot of the player the
    // reward landed in. Both the owner and the definition's name have to match.
    static bool HoldsReward(World& target, int32_t seat)
    {
        const Entity* player = target.Players().GetPlayer(seat);
        const EntityList& items = target.Entities().EntitiesOfType(EntityType::Item);
        for (EntityList::ConstIterator each = items.Begin(); each != items.End(); ++each)
            if ((*each)->IItem()->Player() == player &&
                std::string((*each)->Def()->entityDefId.GetName()) == "Item_FaeWellChalice")
                return true;
        return false;
    }
};
} // namespace

TEST(CaptureFaeWellQuestDefTest, RoundTripsInsideTheQuestDefinitionInItsKeyOrder)
{
    IQuestDef def;
    def.questType = QuestType::CaptureFaeWell;
    def.captureFaeWellQuestDef = WellsDef();
    // Two definitions count as equal when their text is equal. The lambda gets const references
    // and hands copies that are not const to Write.
    ExpectRoundTrip(def, [](const IQuestDef& a, const IQuestDef& b) {
        IQuestDef left = a;
        IQuestDef right = b;
        return RoundTrip::Write(RoundTrip::Form::Text, left) == RoundTrip::Write(RoundTrip::Form::Text, right);
    });
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    // The whole block is searched as one string, so a key that moves, goes missing or changes its
    // name fails the test even though the round trip above would still succeed.
    EXPECT_NE(text.find("captureFaeWellQuestDef\r\n\tcapturePointsInstruction \"Wells_Capture\"\r\n"
                        "\tspawnPointGroupName \"Wells\"\r\n\tcapturePointDefId \"CapturePoint_FaeWell\"\r\n"
                        "\tpointCapturedRewardAbilityDefId \"Ability_FaeWell_Blessing\"\r\n"
                        "\tpointCapturedDisablePointAbilityDefId \"Ability_FaeWell_Spend\"\r\n"
                        "\tpointResetLabel \"Well-Reset\"\r\n\tvictoryCaptureCount 3\r\n"
                        "\trewardItemDefId \"Item_FaeWellChalice\"\r\n"
                        "\tteamSummaryValueFormat \"Quest_Wells_TeamCaptures\""),
              std::string::npos)
        << text;
}

TEST_F(CaptureFaeWellQuestTest, AWellStandsAtEachPointOfTheGroupInOrderAndAMissingPointIsLogged)
{
    OutputCapture capture;
    CaptureFaeWellQuest& quest = StartQuest(world);
    const std::vector<Entity*> wells = WellsOf(quest);
    // Fatal, because the checks below index the wells up to 3.
    ASSERT_EQ(wells.size(), 4u);
    // Positions of Well-D, Well-A, Well-C and Well-B, in the order of the group.
    const float expected[][2] = {{4.0f, 12.0f}, {4.0f, 4.0f}, {12.0f, 12.0f}, {12.0f, 4.0f}};
    for (size_t i = 0; i < wells.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_STREQ(wells[i]->Def()->entityDefId.GetName(), "CapturePoint_FaeWell");
        EXPECT_EQ(wells[i]->IUnit()->ownership.TeamIndex(), -1);
        EXPECT_EQ(wells[i]->IUnit()->ownership.GetPlayer(), nullptr);
        EXPECT_TRUE(wells[i]->IUnit()->quest.HasQuestOverlay());
        const Vector3 position = PositionOf(wells[i]);
        EXPECT_FLOAT_EQ(position.x, expected[i][0]);
        EXPECT_FLOAT_EQ(position.z, expected[i][1]);
        // A place gives only x and z; the height has to come from the ground beneath it.
        EXPECT_FLOAT_EQ(position.y,
                        world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(position.x, position.z).y);
    }
    Matrix33 turned;
    turned.SetRotationY(1.0f);
    // Only Well-C has a rotation, 1.0 in kPlaces. Two entries of the matrix, a sine and a cosine,
    // are enough to tell the angle.
    EXPECT_NEAR(wells[2]->IUnit()->basis.Basis().rotation.m[0][2], turned.m[0][2], 1e-6f);
    EXPECT_NEAR(wells[2]->IUnit()->basis.Basis().rotation.m[0][0], turned.m[0][0], 1e-6f);
    // The one name without a point is reported once, and the four wells add no report of their
    // own.
    EXPECT_EQ(ReportsBesideMissingMissions(capture), Strings{"WorldPoint not found: Well-Missing"});
    EXPECT_EQ(InstructionStatuses(quest), Strings{"Active"});
    ASSERT_EQ(quest.GetRewardItems().items.Count(), 1);
    EXPECT_STREQ(quest.GetRewardItems().items[0]->Def()->entityDefId.GetName(), "Item_FaeWellChalice");
}

TEST_F(CaptureFaeWellQuestTest, ACaptureCountsForTheCapturersSideAndOnlyAPlayerParticipates)
{
    // The client records the dialogs that the quest asks for, which is how the test hears the
    // hero's voice line.
    world.SetWorldClient(&client, nullptr);
    CaptureFaeWellQuest& quest = StartQuest(world);
    const std::vector<Entity*> wells = WellsOf(quest);
    Entity* monster = CreateUnit(world, "Creep_Bogwolf", -1, Vector3(6.0f, 0.0f, 6.0f));
    Entity* minion = CreateUnit(world, "Creep_Bogwolf", 1, Vector3(6.0f, 0.0f, 8.0f));
    // A unit that can be captured but was not placed by the quest.
    Entity* stranger = CreateUnit(world, "CapturePoint_Necromancer", -1, Vector3(8.0f, 0.0f, 8.0f));
    struct Case
    {
        const char* name;
        Entity* well;
        Entity* capturer;
        // The expected numbers are totals, since the cases run on in one quest. After hero 2's
        // capture team 0 stands at 1 capture and 2 agents, and these values are repeated in the
        // later rows.
        int32_t captures0;
        int32_t captures1;
        // Each counted capture casts two abilities for the side: on the well and on the capturer.
        int32_t agents0;
        int32_t agents1;
        bool participated2;
        size_t dialogs;
    };
    const Case cases[] = {
        {"a unit of no side: nothing", wells[0], monster, 0, 0, 0, 0, false, 0},
        {"team 0's hero", wells[0], Hero(world, 2), 1, 0, 2, 0, true, 1},
        {"team 1's unit without a player counts without a voice", wells[1], minion, 1, 1, 2, 2, true, 1},
        {"a capturable unit that is no well of the quest", stranger, Hero(world, 7), 1, 1, 2, 2, true, 1},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        Capture(world, *each.well, *each.capturer);
        EXPECT_EQ(quest.captureCountPerTeam[0], each.captures0);
        EXPECT_EQ(quest.captureCountPerTeam[1], each.captures1);
        EXPECT_EQ(AgentsOfTeam(world, 0), each.agents0);
        EXPECT_EQ(AgentsOfTeam(world, 1), each.agents1);
        EXPECT_EQ(QuestOf(world).didPlayerParticipate[2], each.participated2);
        // Seat 7 captures only the stranger, which is no well of the quest, so its player never
        // takes part.
        EXPECT_FALSE(QuestOf(world).didPlayerParticipate[7]);
        ASSERT_EQ(client.dialogs.size(), each.dialogs);
        if (each.dialogs > 0)
        {
            EXPECT_EQ(client.dialogs.back().type, UnitDialogType::QuestUnderway_Generic);
            // Later cases add no dialog, so the last one is still that of hero 2.
            EXPECT_EQ(client.dialogs.back().unit, Hero(world, 2));
        }
        // One capture for each side stays below the target of 3.
        EXPECT_EQ(QuestOf(world).winningTeamIndex, -1);
    }
    ScopedStringSystem strings;
    // The format's id comes from the definition; {0} is replaced by the side's capture count.
    strings.LoadTable({{"Quest_Wells_TeamCaptures", "{0} wells"}});
    QuestBehavior::ValueText text;
    quest.TeamSummaryValueText(text, 1);
    EXPECT_STREQ(text.GetBuffer(), "1 wells");
    world.SetWorldClient(nullptr, nullptr);
}

TEST_F(CaptureFaeWellQuestTest, OnlyTheResetLabelOnAWellOfTheQuestMakesItNeutral)
{
    CaptureFaeWellQuest& quest = StartQuest(world);
    Entity* well = WellsOf(quest)[0];
    Entity* stranger = CreateUnit(world, "CapturePoint_Necromancer", 0, Vector3(8.0f, 0.0f, 8.0f));
    struct Case
    {
        const char* name;
        const char* label;
        Entity* unit;
        // Teams expected after the trigger: -1 means the well was made neutral, 1 that it kept its
        // owner.
        int32_t wellTeam;
        int32_t strangerTeam;
    };
    const Case cases[] = {
        {"another label", "Well-Other", well, 1, 0},
        {"the label in other case", "well-reset", well, 1, 0},
        {"the label without a unit", "Well-Reset", nullptr, 1, 0},
        {"the label on a unit of no well", "Well-Reset", stranger, 1, 0},
        {"the label on the well", "Well-Reset", well, -1, 0},
    };
    WorldActionParams params;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Every case begins with a well owned by team 1, whatever the case before did to it.
        well->IUnit()->ownership.SetTeamIndex(1);
        // Changing the owner is a change of the simulated world, so the trigger runs inside this
        // scope.
        World::RandModifiableScope simulating(world);
        quest.OnTrigger(each.label, each.unit, params, 0.0f);
        EXPECT_EQ(well->IUnit()->ownership.TeamIndex(), each.wellTeam);
        EXPECT_EQ(stranger->IUnit()->ownership.TeamIndex(), each.strangerTeam);
    }
    EXPECT_EQ(quest.captureCountPerTeam[1], 0) << "a reset takes no capture back";
}

TEST_F(CaptureFaeWellQuestTest, TwoWorldsPlayToTheCaptureTargetAndAMidwayStateReloadsWhole)
{
    OutputCapture capture;
    // Both worlds get the same captures in the same order; team 0 comes to 2 and team 1 to 1, so
    // nobody has won yet.
    for (World* each : {&world, &other})
    {
        CaptureFaeWellQuest& quest = StartQuest(*each);
        const std::vector<Entity*> wells = WellsOf(quest);
        ASSERT_EQ(wells.size(), 4u);
        Capture(*each, *wells[0], *Hero(*each, 2));
        Capture(*each, *wells[1], *Hero(*each, 7));
        Capture(*each, *wells[2], *Hero(*each, 2));
    }
    ASSERT_TRUE(HaveEqualChecksums(world, other));
    for (int32_t tick = 1002; tick < 1100; ++tick)
    {
        RunTickAt(world, tick);
        RunTickAt(other, tick);
        // Compared after every tick, so a failure names the first tick at which the worlds part.
        ASSERT_TRUE(HaveEqualChecksums(world, other)) << tick;
    }
    {
        // A third world reads the state while the quest is running, so wells and counts have to
        // come from the state and not from a start of the quest.
        World reader{"Reader"};
        EXPECT_TRUE(CopyWorldState(world, reader, "Fen_Open"));
        EXPECT_EQ(WellsOf(Behavior(reader)).size(), 4u);
        EXPECT_EQ(Behavior(reader).captureCountPerTeam[0], 2);
        EXPECT_EQ(Behavior(reader).captureCountPerTeam[1], 1);
        reader.TeardownState();
        reader.Teardown();
    }
    EXPECT_EQ(QuestOf(world).winningTeamIndex, -1);
    // Taken now because the quest's list is empty once it has ended, and the wells are looked at
    // after that.
    const std::vector<Entity*> wells = WellsOf(Behavior(world));
    // Team 1 takes a third well first: exactly the target wins, whatever team 0 holds.
    for (World* each : {&world, &other})
    {
        const std::vector<Entity*> own = WellsOf(Behavior(*each));
        Capture(*each, *own[3], *Hero(*each, 7));
        // Well 0 was team 0's. Taking it over counts like any capture and brings team 1 to 1 + 1 +
        // 1 = 3.
        Capture(*each, *own[0], *Hero(*each, 7));
        EXPECT_EQ(QuestOf(*each).winningTeamIndex, 1);
        // Team 0 gets its third capture as well, before any tick has ended the quest.
        Capture(*each, *own[1], *Hero(*each, 2));
        EXPECT_EQ(QuestOf(*each).winningTeamIndex, 1) << "a later side reaching the target does not win";
    }
    // Stops as soon as the first world has no active quest, after 100 ticks at the latest. The
    // second world runs the same ticks and is held to the first by the checksum below.
    for (int32_t tick = 1100; tick < 1200 && world.Quests().ActiveQuest() != nullptr; ++tick)
    {
        RunTickAt(world, tick);
        RunTickAt(other, tick);
    }
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    EXPECT_TRUE(HaveEqualChecksums(world, other));
    // The end of the quest clears the behavior, so that nothing of this run is carried into
    // another.
    EXPECT_EQ(Behavior(world).capturePoints.Count(), 0);
    EXPECT_EQ(Behavior(world).captureCountPerTeam[0], 0);
    EXPECT_EQ(Behavior(world).captureCountPerTeam[1], 0);
    // The dead wells can still be read here, as death does not release them at once.
    for (Entity* well : wells)
        EXPECT_TRUE(well->IUnit()->death.IsDead());
    EXPECT_TRUE(HoldsReward(world, 7));
    // Hero 2 took part and reached the target too, but its side did not win, so it gets nothing.
    EXPECT_FALSE(HoldsReward(world, 2));
}
