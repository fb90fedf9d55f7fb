/*
 * Drives the troll bridge quest through its phases: the troll lives, the treasure lies on the
 * ground, a hero carries it, and a capture of the merchant decides the winner. The fixture builds
 * a small quest definition and two named points as text, and its worlds hold one hero per team.
 * Tests either play real deaths and pick-ups or report events straight to the world's quests, then
 * read the quest's fields. Direct changes to a world are made inside a RandModifiableScope, and
 * the quest must have been started first. Each phase is also saved and read into a fresh world to
 * show that nothing is lost.
 */
#include "Game/Entity/Quest/TrollBridgeTreasureQuest.h"

#include "Game/Core/GameSignal.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Death/DeathType.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/Quest/WorldQuests.h"
#include "Game/World/World.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Game/World/WorldPoints.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/QuestEntityText.h"
#include "Support/QuestRecordText.h"
#include "Support/QuestWorlds.h"
#include "Support/RecordingGameSlots.h"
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

// The troll Creep_Bogwolf at "Bridge", the treasure Pickup_RelicShard / Item_RelicShard two
// metres to the troll's side and turned a quarter, the merchant Shrine_Highmoor at "Market"; the
// killers' side uses Ability_Recall.
TrollBridgeTreasureQuestDef BridgeDef()
{
    TrollBridgeTreasureQuestDef def;
    def.killTrollInstruction.SetId("Bridge_KillTroll");
    def.pickUpTreasureInstruction.SetId("Bridge_PickUp");
    def.returnTreasureToMerchantInstruction.SetId("Bridge_Return");
    def.killEnemyTreasureBearerInstruction.SetId("Bridge_KillBearer");
    def.spawnUnitDefId.SetName("Creep_Bogwolf");
    // This name and the drop-off name must match the points written by
    // TrollBridgeTreasureQuestPointsText, since the quest finds its places by name.
    def.spawnPointName = "Bridge";
    def.dropOffPointName = "Market";
    def.dropOffUnitDefId.SetName("Shrine_Highmoor");
    def.trollSummaryIcon.SetName("Icon_Troll");
    def.treasureSummaryIcon.SetName("Icon_Treasure");
    def.friendlyTreasureBearerSummaryIcon.SetName("Icon_FriendlyBearer");
    def.enemyTreasureBearerSummaryIcon.SetName("Icon_EnemyBearer");
    // With the troll at (5, 5) this puts the treasure at x = 7 and z = 5, which the phase test
    // checks.
    def.treasureSpawnOffsetPosition = Vector2(2.0f, 0.0f);
    def.treasureSpawnOffsetAngle = 90.0f;
    def.treasureItem.SetName("Item_RelicShard");
    def.treasureUnit.SetName("Pickup_RelicShard");
    def.killerTeamOnTrollDeathAbility.SetName("Ability_Recall");
    return def;
}

std::string TrollBridgeTreasureQuestPointsText(bool withPoints)
{
    WorldPoints points;
    WorldPoint bridge;
    bridge.name = "Bridge";
    bridge.position = Vector2(5.0f, 5.0f);
    WorldPoint market;
    market.name = "Market";
    market.position = Vector2(11.0f, 10.0f);
    // In radians, unlike the treasure's offset angle in the definition, which is in degrees.
    market.rotation.SetRotationY(1.0f);
    // Without the points the text is still a valid, empty set, so the world loads and it is the
    // quest's lookups that find nothing.
    if (withPoints)
    {
        points.Add(bridge);
        points.Add(market);
    }
    return "TXT\r\nversionNumber 0\r\n" + RoundTrip::Write(RoundTrip::Form::Text, points);
}

// One troll bridge quest "Quest_Bridge" on "Fen"; each world has a hero at seat 2 on team 0 and
// one at seat 7 on team 1. The quest starts at 10 s.
class TrollBridgeTreasureQuestTest : public QuestWorlds
{
protected:
    explicit TrollBridgeTreasureQuestTest(bool withPoints = true)
        : QuestWorlds(1, BridgeText(), {"Quest_Bridge"}, TrollBridgeTreasureQuestPointsText(withPoints))
    {
        LoadShippedWorldConst(systems);
        // Changes the loaded definition in place, so it has to happen after the base class has set
        // up the entities and before a quest casts the ability.
        IAbilityDef::FromDef(Named("Ability_Recall").EntityDef())->context = AbilityContext::Quest;
        for (World* each : {&world, &other})
        {
            AddHeroPlayer(*each, 2, 0);
            AddHeroPlayer(*each, 7, 1);
        }
    }

    // Static because it is called for the base class's arguments, when this object does not exist
    // yet.
    static std::string BridgeText()
    {
        TrollBridgeTreasureQuestDef def = BridgeDef();
        // The general quest record comes first and the troll bridge part is nested after it, under
        // the field name that the definition reads.
        return QuestEntityText("Quest_Bridge", "TrollBridgeTreasure", 0, -1, 0.0f) +
               NestedRecordText("trollBridgeTreasureQuestDef", def);
    }

    // Places the quest and runs the world up to its start.
    TrollBridgeTreasureQuest& StartQuest(World& target)
    {
        target.Quests().SetMaxQuestCount(1);
        target.Quests().CreateQuestsInOrder(Ids({"Quest_Bridge"}));
        // At 100 ticks to the second, 1001 is the first tick past the quest's start at 10 s.
        RunTickAt(target, 1001);
        // Has to be an EXPECT: a fatal assertion needs a function that returns nothing, and this
        // one returns the quest.
        EXPECT_NE(target.Quests().ActiveQuest(), nullptr);
        return Behavior(target);
    }

    static TrollBridgeTreasureQuest& Behavior(World& target)
    {
        // Takes the first quest placed, not the active one, so it also works on a reloaded world
        // and after the quest has ended. The cast relies on the fixture placing this one kind of
        // quest.
        return *static_cast<TrollBridgeTreasureQuest*>(target.Quests().Quests().First()->IQuest()->Behavior());
    }

    static Entity* Hero(World& target, int32_t playerIndex)
    {
        return target.Players().GetPlayer(playerIndex)->IPlayer()->avatar.Hero();
    }

    static Entity* CreateUnit(World& target, const char* name, int32_t teamIndex, const Vector3& position)
    {
        CreateUnitParams params(Named(name).GetProxyUnit(), position, Matrix33());
        params.teamIndex = teamIndex;
        // Must be alive while the unit is created; it ends when the function returns, after the
        // call.
        World::RandModifiableScope simulating(target);
        return target.Entities().CreateUnit(params);
    }

    // Goes through the unit's own death, so the quest hears of it as it would in play. A killer
    // without a player is passed with the index -1.
    static void Kill(World& target, Entity& unit, Entity* killer, int32_t killerPlayerIndex)
    {
        World::RandModifiableScope simulating(target);
        unit.IUnit()->death.MakeDead(DeathType::NoHitPoints, killer, killerPlayerIndex, DamageInfo(), nullptr, nullptr);
    }

    // The world's state read into a world that has only loaded the map gives the same whole
    // checksum and the same quest state.
    void ExpectReloadKeepsChecksum(const char* phase)
    {
        SCOPED_TRACE(phase);
        // A separate world that knows the map but has run no quest, so whatever the checks find in
        // it came from the saved state.
        World reader{"Reader"};
        // Keeps the output of loading and reading out of the test's log.
        OutputCapture capture;
        ASSERT_TRUE(reader.LoadWorld("Fen_Open"));
        EXPECT_TRUE(
            ReadWorldState(reader, RoundTrip::Form::Binary, WriteWorldState(world, RoundTrip::Form::Binary), world));
        const TrollBridgeTreasureQuest& copy = Behavior(reader);
        const TrollBridgeTreasureQuest& source = Behavior(world);
        EXPECT_EQ(copy.questPhase, source.questPhase);
        // The two worlds hold different objects, so entities are compared by id. A missing one
        // counts as -1, which makes null match only null.
        for (const auto& [mine, theirs] :
             {std::pair{copy.troll, source.troll}, std::pair{copy.treasureUnit, source.treasureUnit},
              std::pair{copy.treasureItem, source.treasureItem}, std::pair{copy.dropOffUnit, source.dropOffUnit}})
            EXPECT_EQ(mine != nullptr ? mine->GetId() : -1, theirs != nullptr ? theirs->GetId() : -1);
        reader.TeardownState();
        reader.Teardown();
    }

    // Reduces the primary instructions to their status names, in display order, so that a phase
    // can be compared with a short list.
    static Strings Lines(const QuestInstructionStates& states)
    {
        Strings lines;
        for (const QuestInstructionState& line : states.primary)
            lines.push_back(ToString(line.statusType));
        return lines;
    }

    // Picks the major alerts out of all recorded signals and keeps their order, which the tests
    // use to tell the first from the second.
    static std::vector<GameSignal> MajorAlerts(const RecordingGameSlots& slots)
    {
        std::vector<GameSignal> alerts;
        for (const GameSignal& signal : slots.signals)
            if (signal.type == GameSignalType::ShowMajorAlert)
                alerts.push_back(signal);
        return alerts;
    }

    // Counts the helper units that stand for a world ability in play. The tests use the number per
    // team to see which side was given the troll's ability.
    static int32_t AgentsOfTeam(const World& target, int32_t teamIndex)
    {
        int32_t count = 0;
        const EntityList& units = target.Entities().EntitiesOfType(EntityType::Unit);
        for (EntityList::ConstIterator unit = units.Begin(); unit != units.End(); ++unit)
            if (std::string((*unit)->Def()->entityDefId.GetName()) == "Agent_WorldAbility" &&
                (*unit)->IUnit()->ownership.TeamIndex() == teamIndex)
                ++count;
        return count;
    }
};

// The same fixture with an empty set of points, to see how the quest copes when its names lead
// nowhere.
class TrollBridgeWithoutPointsTest : public TrollBridgeTreasureQuestTest
{
protected:
    TrollBridgeWithoutPointsTest()
        : TrollBridgeTreasureQuestTest(false)
    {
    }
};
} // namespace

TEST(TrollBridgeTreasureQuestDefTest, RoundTripsInEveryFormInsideTheQuestDefinition)
{
    IQuestDef def;
    def.questType = QuestType::TrollBridgeTreasure;
    def.trollBridgeTreasureQuestDef = BridgeDef();
    def.trollBridgeTreasureQuestDef.showObjectiveSummaryHealthAsPercentage = true;
    // Equality is judged by the text form, so a field that is written but not read back shows up.
    // The arguments are const, hence the copies handed to Write.
    ExpectRoundTrip(def, [](const IQuestDef& a, const IQuestDef& b) {
        IQuestDef left = a;
        IQuestDef right = b;
        return RoundTrip::Write(RoundTrip::Form::Text, left) == RoundTrip::Write(RoundTrip::Form::Text, right);
    });
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, def);
    // Pins the layout as well: the nested record carries its field name, and its first field
    // follows on a new line, indented by a tab.
    EXPECT_NE(text.find("trollBridgeTreasureQuestDef\r\n\tkillTrollInstruction \"Bridge_KillTroll\""),
              std::string::npos);
    EXPECT_NE(text.find("treasureSpawnOffsetAngle 90"), std::string::npos);
}

TEST_F(TrollBridgeTreasureQuestTest, TheTreasureTravelsFromTrollToMerchantAndEveryPhaseSavesWhole)
{
    TrollBridgeTreasureQuest& quest = StartQuest(world);
    StartQuest(other);
    ASSERT_NE(quest.troll, nullptr);
    EXPECT_EQ(quest.questPhase, TrollBridgeTreasureQuest::kPhaseTroll);
    EXPECT_STREQ(quest.troll->Def()->entityDefId.GetName(), "Creep_Bogwolf");
    const Vector3 trollPosition = quest.troll->IUnit()->basis.Basis().position;
    EXPECT_FLOAT_EQ(trollPosition.x, 5.0f);
    EXPECT_FLOAT_EQ(trollPosition.z, 5.0f);
    // The height is not in the world point, which is flat; it has to come from the ground at the
    // troll's place.
    EXPECT_FLOAT_EQ(trollPosition.y, world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(5.0f, 5.0f).y);
    EXPECT_EQ(quest.ObjectiveUnit(), quest.troll);
    ExpectReloadKeepsChecksum("troll alive");

    // A neutral monster kills the troll: treasure and merchant appear, no side earns the ability.
    Entity* monster = CreateUnit(world, "Creep_Bogwolf", -1, Vector3(3.0f, 0.0f, 3.0f));
    // Kept as a local because the quest clears its own field when the troll dies.
    Entity* troll = quest.troll;
    Kill(world, *troll, monster, -1);
    RunTickAt(world, 1002);
    EXPECT_EQ(quest.troll, nullptr);
    ASSERT_NE(quest.treasureUnit, nullptr);
    ASSERT_NE(quest.dropOffUnit, nullptr);
    EXPECT_EQ(quest.questPhase, TrollBridgeTreasureQuest::kPhaseTreasureOnGround);
    // The sum covers both sides, so a monster's kill must leave the ability unused by either.
    EXPECT_EQ(AgentsOfTeam(world, 0) + AgentsOfTeam(world, 1), 0);
    EXPECT_STREQ(quest.treasureUnit->Def()->entityDefId.GetName(), "Pickup_RelicShard");
    EXPECT_EQ(quest.treasureUnit->IUnit()->ownership.TeamIndex(), -1);
    EXPECT_EQ(quest.treasureUnit->IUnit()->pickUp.PickUpItemLevel(), 0);
    // Two metres along the troll's x axis, turned a quarter about the up axis.
    const Basis& treasureBasis = quest.treasureUnit->IUnit()->basis.Basis();
    EXPECT_NEAR(treasureBasis.position.x, 7.0f, 1e-4f);
    EXPECT_NEAR(treasureBasis.position.z, 5.0f, 1e-4f);
    Matrix33 quarter;
    // A quarter turn in radians, 90 * 0.017453293 = 1.5708, to match the 90 degrees in the
    // definition.
    quarter.SetRotationY(90.0f * 0.017453293f);
    EXPECT_TRUE(treasureBasis.rotation.IsEqual(quarter));
    EXPECT_TRUE(quest.dropOffUnit->IUnit()->quest.HasQuestOverlay());
    const Vector3 merchantPosition = quest.dropOffUnit->IUnit()->basis.Basis().position;
    EXPECT_FLOAT_EQ(merchantPosition.x, 11.0f);
    EXPECT_FLOAT_EQ(merchantPosition.z, 10.0f);
    EXPECT_EQ(quest.ObjectiveUnit(), quest.treasureUnit);
    ExpectReloadKeepsChecksum("treasure on the ground");

    // The hero of team 0 picks it up, drops it and picks it up again.
    Entity* hero = Hero(world, 2);
    // Both passes run the same checks, which shows that a treasure that was dropped behaves like a
    // fresh one. The drop happens at the end of the first pass, so the loop ends with the treasure
    // carried.
    for (const char* step : {"first pick-up", "pick-up after the drop"})
    {
        // The scope for the pick-up is closed again before the tick is run.
        SCOPED_TRACE(step);
        {
            World::RandModifiableScope simulating(world);
            quest.treasureUnit->IUnit()->pickUp.PickUp(*hero);
        }
        RunTickAt(world, world.GetTick() + 1);
        ASSERT_NE(quest.treasureItem, nullptr);
        EXPECT_EQ(quest.questPhase, TrollBridgeTreasureQuest::kPhaseTreasureCarried);
        EXPECT_EQ(quest.treasureUnit, nullptr);
        EXPECT_EQ(quest.GetTreasureBearer(), hero);
        // What the quest points at moves with the phase: first the troll, then the treasure on the
        // ground, now the hero who carries it.
        EXPECT_EQ(quest.ObjectiveUnit(), hero);
        EXPECT_TRUE(quest.IsParticipant(2));
        EXPECT_FALSE(quest.IsParticipant(7));
        EXPECT_TRUE(world.Quests().ActiveQuest()->IQuest()->didPlayerParticipate[2]);
        ExpectReloadKeepsChecksum("treasure carried");
        if (std::string(step) == "first pick-up")
        {
            World::RandModifiableScope simulating(world);
            // The drop takes effect at once: the item is gone and the treasure unit back before
            // any tick, so the phase is checked right here.
            quest.treasureItem->IItem()->dropOff.DropOff(false);
            EXPECT_EQ(quest.treasureItem, nullptr);
            ASSERT_NE(quest.treasureUnit, nullptr);
            EXPECT_EQ(quest.questPhase, TrollBridgeTreasureQuest::kPhaseTreasureOnGround);
            EXPECT_EQ(quest.GetTreasureBearer(), nullptr);
        }
    }

    // Team 1, without the treasure, captures the merchant and wins.
    Entity* capturer = Hero(world, 7);
    // Kept for the death check, as the cleanup sets the quest's field to null.
    Entity* merchant = quest.dropOffUnit;
    {
        World::RandModifiableScope simulating(world);
        // The merchant was neutral, hence the previous team of -1. The capture decides the quest
        // even though the treasure is in the hands of the other side.
        world.Quests().OnUnitCaptured(-1, *merchant, *capturer);
    }
    // The winner is set at once, but the quest stays active until the next tick. That short state
    // in between is saved and reloaded too.
    EXPECT_EQ(world.Quests().ActiveQuest()->IQuest()->winningTeamIndex, 1);
    ExpectReloadKeepsChecksum("merchant captured");
    RunTickAt(world, world.GetTick() + 1);
    EXPECT_EQ(world.Quests().ActiveQuest(), nullptr);
    // -1 is no phase at all; the cleanup leaves the quest there.
    EXPECT_EQ(quest.questPhase, -1);
    EXPECT_EQ(quest.treasureItem, nullptr);
    EXPECT_EQ(quest.dropOffUnit, nullptr);
    EXPECT_TRUE(merchant->IUnit()->death.IsDead());
    // Searches all items of the world, because an item could be gone from the quest's field and
    // still sit with the hero.
    const EntityList& items = world.Entities().EntitiesOfType(EntityType::Item);
    for (EntityList::ConstIterator each = items.Begin(); each != items.End(); ++each)
        EXPECT_STRNE((*each)->Def()->entityDefId.GetName(), "Item_RelicShard") << "the carried treasure goes";
    ExpectReloadKeepsChecksum("after the cleanup");
}

TEST_F(TrollBridgeTreasureQuestTest, TheKillersSideEarnsTheAbilityWhetherTheKillerOrOnlyItsPlayerIsKnown)
{
    // withKiller tells whether the killing hero is passed along or just the player who gets the
    // credit; the expected side is the same for both.
    struct Case
    {
        const char* name;
        bool withKiller;
        int32_t expectedTeam;
    };
    const Case cases[] = {{"a hero of team 1 kills", true, 1}, {"only the player of team 1 is credited", false, 1}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Each case has a world of its own, so the second one starts with a living troll and no
        // ability from the first.
        World& target = each.withKiller ? world : other;
        TrollBridgeTreasureQuest& quest = StartQuest(target);
        Entity* hero = Hero(target, 7);
        CreateUnit(target, "Sanctuary_Highmoor", 1, Vector3(2.0f, 0.0f, 2.0f));
        OutputCapture capture;
        {
            World::RandModifiableScope simulating(target);
            // The kill is reported to the quests directly, which allows a null killer next to a
            // known player. The player of seat 7 is passed in both cases.
            target.Quests().OnUnitKilled(*quest.troll, each.withKiller ? hero : nullptr, target.Players().GetPlayer(7),
                                         nullptr);
        }
        EXPECT_EQ(quest.troll, nullptr);
        EXPECT_NE(quest.treasureUnit, nullptr);
        // Asserts and errors caught on the way are added to the message, since a failed cast would
        // otherwise leave just a wrong count.
        EXPECT_EQ(AgentsOfTeam(target, each.expectedTeam), 1)
            << testing::PrintToString(capture.Asserts()) << testing::PrintToString(capture.Errors());
        EXPECT_EQ(AgentsOfTeam(target, 1 - each.expectedTeam), 0);
    }
}

TEST_F(TrollBridgeTreasureQuestTest, InstructionsAndIconsFollowThePhaseAndTheActiveSide)
{
    // The client is attached before the quest starts, because the icons and the third instruction
    // depend on its active side.
    world.SetWorldClient(&client, nullptr);
    client.activeTeamIndex = 1;
    TrollBridgeTreasureQuest& quest = StartQuest(world);
    // Three lines in a fixed order: kill the troll, pick up the treasure, and last what is to be
    // done about the carried treasure.
    EXPECT_EQ(Lines(quest.GetInstructionStates()), (Strings{"Active", "Inactive", "Inactive"}));
    EXPECT_STREQ(quest.ObjectiveSummaryIcon()->GetName(), "Icon_Troll");
    {
        World::RandModifiableScope simulating(world);
        world.Quests().OnUnitKilled(*quest.troll, nullptr, nullptr, nullptr);
    }
    EXPECT_EQ(Lines(quest.GetInstructionStates()), (Strings{"Complete", "Active", "Inactive"}));
    EXPECT_STREQ(quest.ObjectiveSummaryIcon()->GetName(), "Icon_Treasure");
    {
        World::RandModifiableScope simulating(world);
        quest.treasureUnit->IUnit()->pickUp.PickUp(*Hero(world, 2));
    }
    // Team 0 carries it: the active side, team 1, is told to kill the bearer.
    EXPECT_EQ(Lines(quest.GetInstructionStates()), (Strings{"Complete", "Complete", "Active"}));
    EXPECT_STREQ(quest.ObjectiveSummaryIcon()->GetName(), "Icon_EnemyBearer");
    // Changing the active side is enough to change the icon; the quest's phase and the bearer stay
    // as they are.
    client.activeTeamIndex = 0;
    EXPECT_STREQ(quest.ObjectiveSummaryIcon()->GetName(), "Icon_FriendlyBearer");
    // Detached again so that the world does not keep a pointer to the client while the test is
    // torn down.
    world.SetWorldClient(nullptr, nullptr);
}

TEST_F(TrollBridgeTreasureQuestTest, MajorAlertsAreRaisedOnlyOnAWorldWithAClient)
{
    // Has to exist before the first quest starts, or its signals would go unrecorded.
    RecordingGameSlots slots;
    // The world without a client goes first, while the record is still empty, so an alert from it
    // could not be confused with one from the other world.
    StartQuest(other);
    EXPECT_TRUE(MajorAlerts(slots).empty()) << "a world without a client";
    world.SetWorldClient(&client, nullptr);
    TrollBridgeTreasureQuest& quest = StartQuest(world);
    ASSERT_EQ(MajorAlerts(slots).size(), 1u);
    // Compared by address: the signal must point into the running quest's definition, not at an
    // equal copy.
    EXPECT_EQ(MajorAlerts(slots)[0].majorAlertDef,
              &world.Quests().ActiveQuest()->IQuest()->Def().trollBridgeTreasureQuestDef.trollSpawnedAlert);
    {
        World::RandModifiableScope simulating(world);
        world.Quests().OnUnitKilled(*quest.troll, nullptr, nullptr, nullptr);
    }
    Entity* hero = Hero(world, 2);
    // The bearer is listed as detected by the client before the pick-up, so the alert is tested
    // for a hero the client can see.
    client.detectedUnits.push_back(hero);
    {
        World::RandModifiableScope simulating(world);
        quest.treasureUnit->IUnit()->pickUp.PickUp(*hero);
    }
    // The troll's death adds no major alert of its own: the count goes from one to two over both
    // events.
    ASSERT_EQ(MajorAlerts(slots).size(), 2u);
    EXPECT_EQ(MajorAlerts(slots)[1].majorAlertDef,
              &world.Quests().ActiveQuest()->IQuest()->Def().trollBridgeTreasureQuestDef.treasureItemPickedUpAlert);
    EXPECT_EQ(MajorAlerts(slots)[1].entity, hero);
    world.SetWorldClient(nullptr, nullptr);
}

TEST_F(TrollBridgeWithoutPointsTest, MissingPointsAreReportedAndTheQuestGoesOn)
{
    // Set up before the quest is placed, so that no report is missed.
    OutputCapture capture;
    world.Quests().SetMaxQuestCount(1);
    world.Quests().CreateQuestsInOrder(Ids({"Quest_Bridge"}));
    RunTickAt(world, 1001);
    TrollBridgeTreasureQuest& quest = Behavior(world);
    // The test's quest names no mission either: each side's team AI says so.
    EXPECT_EQ(capture.Asserts(), (Strings{"spawnPoint != NULL", "dropOffPoint != NULL",
                                          "!questDef->missionDefId.IsEmpty()", "!questDef->missionDefId.IsEmpty()"}));
    ASSERT_NE(quest.troll, nullptr);
    EXPECT_EQ(quest.questPhase, TrollBridgeTreasureQuest::kPhaseTroll);
    // With no point to stand on, the troll appears at the origin and the quest enters its first
    // phase as usual.
    EXPECT_FLOAT_EQ(quest.troll->IUnit()->basis.Basis().position.x, 0.0f);
    EXPECT_FLOAT_EQ(quest.troll->IUnit()->basis.Basis().position.z, 0.0f);
}
