// Missions: their names, definitions and shipped definitions, the mission entity's life with a
// behaviour of the test's kind, and what it archives and sums.
#include "Game/Entity/Mission/Mission.h"

#include "Core/Type/Pool.h"
#include "Game/AI/AiHelper.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/IMissionDef.h"
#include "Game/Entity/Mission/MissionEntityDef.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Mission/MissionType.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerAi.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestEntity.h"
#include "Game/Entity/Quest/QuestEntityDef.h"
#include "Game/Entity/Quest/TrollBridgeTreasureQuest.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldTeams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/ReleaseWorldMissions.h"
#include "Support/RunAsSimulation.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/TestPaths.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// The test kind's update; each test sets what it needs.
std::function<bool(Mission&)> g_testMissionUpdate;

// A mission kind of the test, standing in for every type: it does what g_testMissionUpdate says.
// It keeps no fields of its own, so it fits the pool's slots as the kinds will.
class TestMission : public Mission
{
public:
    // GetMission<TestMission>() compares this constant with the type in the mission's definition.
    // With DefendBase here the getter answers for Mission-DefendBase and refuses Mission-Lane with
    // an assert, although the same class plays both.
    static constexpr MissionType kMissionType = MissionType::DefendBase;

    using Mission::Mission;

protected:
    // An empty function counts as "not finished", so a mission that a test does not drive idles on
    // instead of ending. The elapsed time is dropped; a test that needs it must pass its own.
    bool OnUpdate(float) override { return g_testMissionUpdate ? g_testMissionUpdate(*this) : false; }
};

// Has the shape SetMissionStandIn expects. The object is built in place in a slot of the pool, so
// it goes back through the pool and must never be deleted; the tests follow this through the
// pool's object count.
Mission* MakeTestMission(Pool& pool, Entity* missionEntity)
{
    return new (pool.Allocate(sizeof(TestMission))) TestMission(missionEntity);
}

// Resolves a name to its loaded definition through the proxy entity and gives null when there is
// none. Callers that cast the result at once rely on the name being a shipped one and on the
// definitions being set up already.
EntityDef* MissionShippedDef(const char* name)
{
    EntityDefId id;
    id.SetName(name);
    Entity* proxy = id.GetProxyEntity();
    return proxy != nullptr ? proxy->Def() : nullptr;
}

// Only a quest type gets a quest name, and its number serves directly as the index into
// questMissionDefs. For a type such as Lane the name passed in is dropped, so callers may hand
// over the same name for all types.
IMissionDef MissionDefOf(MissionType type, const char* questDefName = "")
{
    IMissionDef def;
    def._missionType = type;
    if (IMissionDef::IsQuestMission(type))
        def.questMissionDefs[static_cast<int32_t>(type)].questDefId.SetName(questDefName);
    return def;
}

// Compares all quest records and not just the one of the def's own type, so a name read into the
// wrong record shows as a difference. The std::string on the left makes the comparison one of
// characters.
bool HaveEqualRecords(const IMissionDef& a, const IMissionDef& b)
{
    if (a._missionType != b._missionType)
        return false;
    for (int32_t i = 0; i < IMissionDef::kQuestMissionTypeCount; ++i)
    {
        if (std::string(a.questMissionDefs[i].questDefId.GetName()) != b.questMissionDefs[i].questDefId.GetName())
            return false;
    }
    return true;
}
} // namespace

TEST(MissionTypeTest, NamesReadBackAndAnUnknownTextIsInvalid)
{
    // Pins the number as well as the name: 13 is also the place of defendBaseMissionDef in the key
    // table of the archive test below.
    EXPECT_STREQ(ToString(static_cast<MissionType>(13)), "DefendBase");
    EXPECT_STREQ(ToString(MissionType::TrollBridgeTreasure), "TrollBridgeTreasure");
    EXPECT_EQ(FromString<MissionType>("VIPEscort"), MissionType::VIPEscort);
    EXPECT_EQ(FromString<MissionType>("Invalid"), MissionType::Invalid);
    // An unknown text and the text "Invalid" read back as the same value, so a reader cannot tell
    // from the result which of the two it met.
    EXPECT_EQ(FromString<MissionType>("Patrol"), MissionType::Invalid);
}

TEST(IMissionDefTest, OnlyTheRecordOfTheDefsOwnTypeIsArchived)
{
    // Indexed by the type's number, so the order must follow the enum: a type put in the middle
    // needs its key at the same place here. The keys are the archived spelling, which is why
    // VIPEscortMissionDef starts with capitals.
    const char* const keys[kMissionTypeCount] = {
        "trollBridgeTreasureMissionDef",
        "killLaneTowersMissionDef",
        "vericPlagueMissionDef",
        "killDragonMissionDef",
        "kingOfTheHillDragonDenMissionDef",
        "VIPEscortMissionDef",
        "necromancerMissionDef",
        "heavenEscortMissionDef",
        "raiseGryphonMissionDef",
        "hauntedMinionsMissionDef",
        "captureFaeWellMissionDef",
        "laneMissionDef",
        "killHeroMissionDef",
        "defendBaseMissionDef",
    };
    for (int32_t type = 0; type < kMissionTypeCount; ++type)
    {
        const MissionType missionType = static_cast<MissionType>(type);
        SCOPED_TRACE(ToString(missionType));
        // The quest name is given for every type and lands only in quest types. Type 0 therefore
        // expects three lines, the type, trollBridgeTreasureMissionDef and the indented
        // questDefId, while type 13 expects just the type and defendBaseMissionDef.
        IMissionDef def = MissionDefOf(missionType, "Quest_Somewhere");
        const std::string quest = IMissionDef::IsQuestMission(missionType) ? "\tquestDefId \"Quest_Somewhere\"" : "";
        std::string expected =
            RoundTrip::Lines({"missionType \"" + std::string(ToString(missionType)) + "\"", keys[type]});
        if (!quest.empty())
            expected += RoundTrip::Lines({quest});
        // The text form is compared literally, which fixes key names and nesting; the round trip
        // after it only shows that reading undoes writing and would not notice a renamed key.
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, def), expected);
        ExpectRoundTrip(def, HaveEqualRecords);
    }
}

TEST(IMissionDefTest, ALaneDefLeavesTheQuestRecordsEmptyAndAnUnknownTypeArchivesNoRecord)
{
    IMissionDef lane;
    // missionType is read first and decides which record is looked for. After "Lane" the reader
    // takes laneMissionDef and stops, so the troll bridge lines stay unread and its quest name
    // reaches no record.
    const RoundTrip::ReadResult read =
        RoundTrip::Read(RoundTrip::Form::Text,
                        RoundTrip::Lines({"missionType \"Lane\"", "laneMissionDef", "trollBridgeTreasureMissionDef",
                                          "\tquestDefId \"Quest_TrollBridge\""}),
                        lane);
    EXPECT_EQ(lane._missionType, MissionType::Lane);
    EXPECT_FALSE(read.consumedAll) << "the other type's record is not read";
    for (int32_t i = 0; i < IMissionDef::kQuestMissionTypeCount; ++i)
        EXPECT_TRUE(lane.questMissionDefs[i].questDefId.IsEmpty());
    // A type without a quest has no quest record to hand out, so callers of QuestDef() must be
    // ready for null.
    EXPECT_EQ(lane.QuestDef(), nullptr);

    // A default def holds no type that has a name. Writing it raises one assert, leaves the name
    // empty and adds no record line, so the output is still well formed.
    IMissionDef unknown;
    OutputCapture capture;
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, unknown), RoundTrip::Lines({"missionType \"\""}));
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
}

TEST(IMissionDefTest, TheShippedMissionsLoadAndValidateWithoutAReport)
{
    ScopedWorldSystems systems(false);
    systems.Data().GetDataSystem().SetupFileSystem(TestPaths::DataDir());
    // Capturing starts before the constants and definitions are set up, so the checks for no
    // errors and no asserts further down cover the loading as well as the validation. The data
    // directory has to be known before either setup runs.
    OutputCapture capture;
    systems.EntitySystems().Constants().Setup();
    systems.EntitySystems().DefSystem().Setup();
    struct Shipped
    {
        const char* name;
        MissionType type;
    };
    for (const Shipped& shipped :
         {Shipped{"Mission-DefendBase", MissionType::DefendBase}, Shipped{"Mission-Lane", MissionType::Lane},
          Shipped{"Mission-KillHero", MissionType::KillHero},
          Shipped{"Mission-TrollBridgeTreasure", MissionType::TrollBridgeTreasure}})
    {
        SCOPED_TRACE(shipped.name);
        EntityDef* def = MissionShippedDef(shipped.name);
        ASSERT_NE(def, nullptr);
        // Must hold before the static_cast below, which does not check that the definition really
        // is a mission's.
        ASSERT_EQ(def->entityType, EntityType::Mission);
        def->Validate(nullptr);
        EXPECT_EQ(static_cast<MissionEntityDef*>(def)->iMissionDef._missionType, shipped.type);
    }
    // The troll bridge quest and its mission name each other.
    const IMissionDef& troll =
        static_cast<MissionEntityDef*>(MissionShippedDef("Mission-TrollBridgeTreasure"))->iMissionDef;
    ASSERT_NE(troll.QuestDef(), nullptr);
    // Both sides resolve to the loaded definition, so this compares identity: the id in the
    // mission leads to the very object that the name finds.
    EXPECT_EQ(troll.QuestDef()->questDefId.EntityDef(), MissionShippedDef("Quest_TrollBridge"));
    EntityDef* quest = MissionShippedDef("Quest_TrollBridge");
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(static_cast<QuestEntityDef*>(quest)->iQuestDef.missionDefId.EntityDef(),
              MissionShippedDef("Mission-TrollBridgeTreasure"));
    EXPECT_EQ(capture.Errors(), Strings());
    EXPECT_EQ(capture.Asserts(), Strings());

    // A quest mission whose quest is missing is reported with the mission as requester.
    MissionEntityDef missing;
    // Built by hand and never registered; its own name is set only so that the report can name who
    // asked for the quest. The name Quest_Lost resolves to nothing, which is what Validate has to
    // notice.
    missing.entityType = EntityType::Mission;
    missing.entityDefId.SetName("Mission-Lost");
    missing.iMissionDef = MissionDefOf(MissionType::KillDragon, "Quest_Lost");
    missing.Validate(nullptr);
    // The same capture was found empty just above, so the one error counted here can only come
    // from this Validate call.
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("EntityDefId not found: Quest_Lost"), std::string::npos);
    EXPECT_NE(capture.Errors()[0].find("Mission-Lost"), std::string::npos);
}

namespace
{
// The shipped map's match with the human heroes of HighmoorHeroesMatch (seat 3 on team 0, seat 4
// on team 1) and computer players' heroes at seats 1 and 2 of team 0 and seat 5 of team 1. Missions
// get the test's kind whatever their type.
class MissionTest : public HighmoorHeroesMatch
{
protected:
    MissionTest()
    {
        bots[0] = AddBotPlayer(world, 1, 0);
        bots[1] = AddBotPlayer(world, 2, 0);
        enemyBot = AddBotPlayer(world, 5, 1);
        g_entityPool->SetMissionStandIn(&MakeTestMission);
    }

    ~MissionTest() override
    {
        for (World* each : {&world, &other})
        {
            // Many tests never load the second world, and a world without a valid state has no
            // missions to release.
            if (each->IsStateValid())
                ReleaseWorldMissions(*each);
        }
        g_entityPool->SetMissionStandIn(nullptr);
        g_testMissionUpdate = nullptr;
    }

    // Takes the world as an argument so that a test can make matching missions in both. The result
    // is null, with an error reported, when the name has no definition, so callers check it before
    // use.
    static Entity* CreateMission(World& target, const char* name, int32_t teamIndex = 0)
    {
        EntityDefId id;
        id.SetName(name);
        return target.Entities().CreateMission(id, target.Teams().GetTeam(teamIndex));
    }
    Entity* CreateMission(const char* name, int32_t teamIndex = 0) { return CreateMission(world, name, teamIndex); }

    static Entity* HeroOf(Entity* player) { return player->IPlayer()->avatar.Hero(); }
    // Dereferences the behaviour without a check. It is null for a mission whose type has no kind,
    // so such a mission must be looked at through IMission instead.
    static Mission& Behaviour(Entity* mission) { return *mission->IMission()->_mission; }
    static Entity* MissionOfPlayer(Entity* player) { return player->IPlayer()->ai.GetMission(); }

    // A running move order in each of the unit's lists: one placed, one queued behind it.
    static void GiveOrders(Entity* unit)
    {
        // The orders are given outside a tick, so the scope marks this world's random state as
        // open to change for as long as they are set up.
        World::RandModifiableScope simulating(*unit->World());
        UnitOrders& orders = unit->IUnit()->orders;
        OrderParams params;
        params.SetupMoveToPosition(OrderSourceType::Command, *unit, Vector3(95.0f, 0.0f, 25.0f),
                                   OrderParams::kAttackMoveNone, Vector3());
        orders.AddOrder(params);
        // Updating between the two calls takes the first order out of the added list and into the
        // unit's running ones. No update follows the second, so it stays in the added list, and
        // RunningOrders gives 1 + 1 = 2.
        orders.UpdateOrders();
        params.SetIsQueued(true);
        orders.AddOrder(params);
    }
    // The orders of both of the unit's lists that are not stopped.
    static int32_t RunningOrders(const Entity* unit)
    {
        // Both lists have to be counted: an order that was added but not yet taken up would
        // otherwise look as if it had been stopped. An order still listed but stopped adds 0.
        int32_t count = 0;
        const UnitOrders& orders = unit->IUnit()->orders;
        for (const EntityList* list : {&orders.AddedOrders(), &orders.Orders()})
        {
            for (EntityList::ConstIterator i = list->Begin(); i != list->End(); ++i)
                count += (*i)->IOrder()->IsStopped() ? 0 : 1;
        }
        return count;
    }

    // The pool belongs to the global entity pool and so serves both worlds. Tests compare its
    // count with one taken beforehand and do not expect a fixed number.
    Pool& BehaviourPool() { return g_entityPool->GetInternalMissionPool(); }

    // A copy of world's state read into other.
    void CopyStateToOther()
    {
        // Reports from loading the map are kept out of the caller's own capture. The map must be
        // loaded before the state is read into it. A failed ASSERT leaves only this helper, so
        // callers still check that the copied entity is there.
        OutputCapture capture;
        ASSERT_TRUE(other.LoadWorld("Highmoor_Open"));
        EXPECT_TRUE(ReadWorldState(other, RoundTrip::Form::TextFloatBits,
                                   WriteWorldState(world, RoundTrip::Form::TextFloatBits), world));
    }

    // The index is not the seat: bots[0] sits at seat 1 and bots[1] at seat 2.
    Entity* bots[2] = {};
    Entity* enemyBot = nullptr;
};
} // namespace

TEST_F(MissionTest, AMissionIsCreatedWithItsBehaviourAndTeamAndReleasedOnce)
{
    // Creating must add exactly one to this count and releasing must bring it back, which shows
    // that the behaviour is neither kept nor returned twice.
    const uint32_t before = BehaviourPool().ObjectCount();
    OutputCapture capture;
    Entity* mission = CreateMission("Mission-DefendBase");
    ASSERT_NE(mission, nullptr);
    ASSERT_NE(mission->IMission(), nullptr);
    EXPECT_EQ(mission->IQuest(), nullptr);
    EXPECT_EQ(mission->ITeam(), nullptr);
    const IMission& part = *mission->IMission();
    EXPECT_NE(dynamic_cast<TestMission*>(part._mission), nullptr);
    EXPECT_EQ(part._mission->GetMissionEntity(), mission);
    EXPECT_EQ(part._mission->GetIMission(), mission->IMission());
    EXPECT_EQ(part._team, world.Teams().GetTeam(0));
    EXPECT_EQ(part._quest, nullptr);
    EXPECT_EQ(BehaviourPool().ObjectCount(), before + 1u);
    EXPECT_EQ(world.Entities().EntitiesOfType(EntityType::Mission).Count(), 1);

    world.Entities().ReleaseEntity(mission);
    EXPECT_EQ(BehaviourPool().ObjectCount(), before);
    EXPECT_EQ(world.Entities().EntitiesOfType(EntityType::Mission).Count(), 0);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());

    // Comes after the check for a clean capture because the failed lookup reports an error of its
    // own.
    EXPECT_EQ(CreateMission("Mission-Nowhere"), nullptr);
    EXPECT_EQ(capture.Errors().size(), 1u) << "the name names no definition";
}

TEST_F(MissionTest, AMissionOfATypeOutsideTheKindsIsReportedAndNeverUpdated)
{
    g_entityPool->SetMissionStandIn(nullptr);
    int32_t updates = 0;
    // Would report the mission as finished on its first call, so the false expected from Update
    // below and the count of 0 both show that no behaviour was run.
    g_testMissionUpdate = [&](Mission&) { return ++updates > 0; };
    const uint32_t before = BehaviourPool().ObjectCount();
    OutputCapture capture;
    IMissionDef& def = static_cast<MissionEntityDef*>(MissionShippedDef("Mission-TrollBridgeTreasure"))->iMissionDef;
    // The count is the first number past the last type, so no kind matches it. The change is made
    // to the shared loaded definition.
    def._missionType = static_cast<MissionType>(kMissionTypeCount);
    Entity* mission = CreateMission("Mission-TrollBridgeTreasure");
    // Put back straight after the creation and before the first ASSERT, which could leave the test
    // early and pass the broken type on to whoever uses the definition next.
    def._missionType = MissionType::TrollBridgeTreasure;
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->IMission()->_mission, nullptr);
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
    EXPECT_FALSE(mission->IMission()->Update(0.01f)) << "it never finishes";
    EXPECT_EQ(updates, 0);
    capture.Clear();
    world.Entities().ReleaseEntity(mission);
    // Releasing reports the absent behaviour once but still goes through. The pool count is
    // unchanged because no slot was ever taken.
    EXPECT_EQ(capture.Asserts(), Strings{"_mission != NULL"});
    EXPECT_EQ(BehaviourPool().ObjectCount(), before);
}

// These numbers settle who may take a hero from whom: 9 for the defence stands above 8 for the
// hero hunt, 5 for the treasure and 0 for the lane. The values are small whole numbers, which a
// float holds exactly, so EXPECT_EQ is enough.
TEST_F(MissionTest, ThePriorityFollowsTheType)
{
    struct Case
    {
        const char* name;
        float priority;
    };
    // The hunt's 10 inside the base and the lane's 6 come with their classes.
    for (const Case& c : {Case{"Mission-DefendBase", 9.0f}, Case{"Mission-KillHero", 8.0f},
                          Case{"Mission-TrollBridgeTreasure", 5.0f}, Case{"Mission-Lane", 0.0f}})
    {
        SCOPED_TRACE(c.name);
        Entity* mission = CreateMission(c.name);
        ASSERT_NE(mission, nullptr);
        EXPECT_EQ(mission->IMission()->GetPriority(), c.priority);
    }
}

TEST_F(MissionTest, TheTypedGettersAnswerOnlyForTheirType)
{
    Entity* defend = CreateMission("Mission-DefendBase");
    Entity* lane = CreateMission("Mission-Lane");
    ASSERT_NE(defend, nullptr);
    ASSERT_NE(lane, nullptr);
    EXPECT_EQ(defend->IMission()->GetMission<TestMission>(), defend->IMission()->_mission);
    OutputCapture capture;
    EXPECT_EQ(lane->IMission()->GetMission<TestMission>(), nullptr);
    EXPECT_EQ(capture.Asserts(), Strings{"_def->_missionType == missionType"});

    // The quest's behaviour once the mission serves the quest its definition names.
    capture.Clear();
    Entity* treasure = CreateMission("Mission-TrollBridgeTreasure");
    ASSERT_NE(treasure, nullptr);
    IMission& part = *treasure->IMission();
    // Having no quest yet is an ordinary state: the answer is null without an assert, as the clean
    // capture further down confirms.
    EXPECT_EQ(part.GetQuestBehavior<TrollBridgeTreasureQuest>(), nullptr) << "no quest yet";
    Entity* quest = world.Entities().CreateEntity(MissionShippedDef("Quest_TrollBridge"), nullptr);
    ASSERT_NE(quest, nullptr);
    // Creating the quest entity does not give it its behaviour in this setup; without this call
    // the getter below would have nothing to return.
    quest->IQuest()->CreateBehavior();
    part._quest = quest;
    EXPECT_NE(part.GetQuestBehavior<TrollBridgeTreasureQuest>(), nullptr);
    EXPECT_EQ(part.GetQuestBehavior<TrollBridgeTreasureQuest>(),
              static_cast<TrollBridgeTreasureQuest*>(quest->IQuest()->Behavior()));
    EXPECT_TRUE(capture.IsClean());

    // A quest of another type than the named definition's is refused.
    QuestEntityDef otherDef;
    // A quest entity on the stack, outside any world, whose type differs from that of the quest
    // named in the mission's definition. Only the type matters for the comparison.
    otherDef.entityType = EntityType::Quest;
    otherDef.iQuestDef.questType = QuestType::KillLaneTowers;
    QuestEntity otherQuest(&otherDef);
    part._quest = &otherQuest;
    EXPECT_EQ(part.GetQuestBehavior<TrollBridgeTreasureQuest>(), nullptr);
    EXPECT_EQ(capture.Asserts(),
              Strings{"_quest->IQuest()->Def()->questType == questDefId.ProxyEntity()->IQuest()->Def()->questType"});
    // The mission lives on until the fixture is torn down, while otherQuest ends with this scope
    // and the real quest is released on the next line. The pointer must be cleared before either
    // is gone.
    part._quest = nullptr;
    world.Entities().ReleaseEntity(quest);
}

TEST_F(MissionTest, TheChecksumAddsTheTeamAndTheQuestAMissingOneCountingNothing)
{
    Entity* mission = CreateMission("Mission-TrollBridgeTreasure");
    ASSERT_NE(mission, nullptr);
    IMission& part = *mission->IMission();
    // The behaviour's share is taken alone, starting from zero, so that what the entity adds on
    // top can be told apart: the team's id, and later the quest's.
    int32_t behaviour = 0;
    part._mission->GetChecksum(behaviour);
    int32_t checksum = 0;
    mission->GetChecksum(checksum);
    EXPECT_EQ(checksum, behaviour + part._team->GetId());

    Entity* quest = world.Entities().CreateEntity(MissionShippedDef("Quest_TrollBridge"), nullptr);
    ASSERT_NE(quest, nullptr);
    quest->IQuest()->CreateBehavior();
    part._quest = quest;
    // checksum still holds the first sum at this point, yet the expected value contains the
    // behaviour and the team only once. The entity's GetChecksum therefore sets the value and does
    // not add to what it is given.
    mission->GetChecksum(checksum);
    EXPECT_EQ(checksum, behaviour + part._team->GetId() + quest->GetId());
    part._quest = nullptr;
    world.Entities().ReleaseEntity(quest);
}

TEST_F(MissionTest, AReadMissionGetsItsBehaviourBackBeforeItsFields)
{
    Entity* mission = CreateMission("Mission-DefendBase");
    ASSERT_NE(mission, nullptr);
    CopyStateToOther();
    // Entities keep their ids through the archive, so the original's id finds its copy in the
    // other world.
    Entity* copy = other.Entities().FindEntity(mission->GetId(), EntityType::Mission);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->IMission(), nullptr);
    EXPECT_NE(dynamic_cast<TestMission*>(copy->IMission()->_mission), nullptr);
    EXPECT_EQ(copy->IMission()->_mission->GetMissionEntity(), copy);
    EXPECT_EQ(copy->IMission()->_team, other.Teams().GetTeam(0));
    EXPECT_EQ(copy->IMission()->_quest, nullptr);
    EXPECT_TRUE(HaveEqualChecksums(world, other));
}

TEST_F(MissionTest, OnlyTheSidesComputerPlayedHeroesAreEverRecruited)
{
    Entity* mission = CreateMission("Mission-DefendBase");
    ASSERT_NE(mission, nullptr);
    Mission& defend = Behaviour(mission);
    struct Case
    {
        const char* what;
        Entity* unit;
        bool recruitable;
    };
    // Each refused case lacks one thing: the side, the computer's control, a player at all, or
    // being a hero. The last two units are made for team 0, so the side cannot be the reason for
    // refusing them.
    const Case cases[] = {
        {"a computer player's hero of the side", HeroOf(bots[0]), true},
        {"a computer player's hero of the other side", HeroOf(enemyBot), false},
        {"a human player's hero of the side", hero, false},
        {"a hero of the side without a player", CreateUnit("Hero_Marrowind", 0, 90.0f, 25.0f), false},
        {"a minion of the side", CreateUnit("Minion_Fenguard", 0, 92.0f, 25.0f), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.unit, nullptr);
        // Nobody holds these units, so the lasting rule and the momentary one agree. They part
        // once a hero is held by a mission that will not give it up.
        EXPECT_EQ(defend.CanEverRecruitUnit(*c.unit), c.recruitable);
        EXPECT_EQ(defend.CanRecruitUnit(*c.unit), c.recruitable);
        // The acceptable hero is not recruited, which keeps both lists empty for the check after
        // the loop.
        if (c.recruitable)
            continue;
        OutputCapture capture;
        defend.RecruitUnit(*c.unit, 0);
        EXPECT_EQ(capture.Asserts(), Strings{"CanEverRecruitUnit(unit)"});
        EXPECT_EQ(defend.GetRecruitListIndexOfUnit(c.unit), -1);
        EXPECT_EQ(AiHelper::GetMissionFromUnitsPlayer(*c.unit), nullptr);
    }
    EXPECT_TRUE(defend.Recruits(0).IsEmpty());
    EXPECT_TRUE(defend.Recruits(1).IsEmpty());

    // A human who hands the hero to the computer lends it to the missions too.
    player->IPlayer()->ai.SetHeroAiEnabled(true);
    // The same hero was refused a moment ago, so the answer depends on the player's present
    // setting and is not fixed when the match starts.
    EXPECT_TRUE(defend.CanRecruitUnit(*hero));
}

TEST_F(MissionTest, ARecruitJoinsItsListAndItsPlayersMissionAndABadListChangesNothing)
{
    Entity* mission = CreateMission("Mission-DefendBase");
    // Its priority is 5 against the defence's 9, so the defence could take heroes from it. The bad
    // index at the end relies on that.
    Entity* lesser = CreateMission("Mission-TrollBridgeTreasure");
    ASSERT_NE(mission, nullptr);
    ASSERT_NE(lesser, nullptr);
    Mission& defend = Behaviour(mission);
    Entity* first = HeroOf(bots[0]);
    Entity* second = HeroOf(bots[1]);
    OutputCapture capture;
    defend.RecruitUnit(*first, 1);
    defend.RecruitUnit(*second, 0);
    EXPECT_EQ(defend.GetRecruitListIndexOfUnit(first), 1);
    EXPECT_EQ(defend.GetRecruitListIndexOfUnit(second), 0);
    EXPECT_EQ(MissionOfPlayer(bots[0]), mission);
    EXPECT_EQ(MissionOfPlayer(bots[1]), mission);
    EXPECT_FALSE(defend.CanRecruitUnit(*first)) << "a mission does not take its own recruit again";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());

    // A free hero sent to a list that does not exist stays free; a recruit stays where it is.
    player->IPlayer()->ai.SetHeroAiEnabled(true);
    // The two values just outside the valid range, which runs from 0 to kRecruitListCount - 1.
    for (int32_t badIndex : {-1, Mission::kRecruitListCount})
    {
        SCOPED_TRACE(badIndex);
        capture.Clear();
        Behaviour(lesser).RecruitUnit(*hero, badIndex);
        defend.RecruitUnit(*hero, badIndex);
        // One assert from each of the two missions asked; neither call may leave the hero half
        // recruited, with a player's mission set but no list entry, or the reverse.
        EXPECT_EQ(capture.Asserts().size(), 2u);
        EXPECT_EQ(MissionOfPlayer(player), nullptr);
        EXPECT_EQ(Behaviour(lesser).GetRecruitListIndexOfUnit(hero), -1);
        EXPECT_EQ(defend.GetRecruitListIndexOfUnit(hero), -1);
    }
    Behaviour(lesser).RecruitUnit(*hero, 0);
    capture.Clear();
    // The defence would be allowed to take this hero, so the index is the only ground for refusal.
    // It has to be checked before the hero is taken out of its old mission, or the hero would end
    // up in neither.
    defend.RecruitUnit(*hero, Mission::kRecruitListCount);
    EXPECT_EQ(capture.Asserts().size(), 1u);
    EXPECT_EQ(MissionOfPlayer(player), lesser);
    EXPECT_EQ(Behaviour(lesser).GetRecruitListIndexOfUnit(hero), 0);
}

// The taker's priority must be strictly higher. With the treasure holding at 5 the defence asks
// with 9 and gets the hero; with the defence holding at 9, another defence asks with 9 and does
// not.
TEST_F(MissionTest, AMissionTakesAHeroOnlyFromOneOfLowerPriority)
{
    struct Case
    {
        const char* holder;
        const char* taker;
        bool takes;
    };
    // Equal priorities give way only between two hunts, by the hunt's own rule.
    const Case cases[] = {
        {"Mission-TrollBridgeTreasure", "Mission-DefendBase", true},
        {"Mission-DefendBase", "Mission-TrollBridgeTreasure", false},
        {"Mission-Lane", "Mission-KillHero", true},
        {"Mission-KillHero", "Mission-DefendBase", true},
        {"Mission-DefendBase", "Mission-KillHero", false},
        {"Mission-DefendBase", "Mission-DefendBase", false},
        {"Mission-TrollBridgeTreasure", "Mission-TrollBridgeTreasure", false},
    };
    Entity* recruit = HeroOf(bots[0]);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.holder) + " held, " + c.taker + " asks");
        Entity* holder = CreateMission(c.holder);
        Entity* taker = CreateMission(c.taker);
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(taker, nullptr);
        EXPECT_TRUE(Behaviour(taker).CanRecruitUnit(*recruit)) << "a free hero is anybody's";
        OutputCapture capture;
        Behaviour(holder).RecruitUnit(*recruit, 0);
        EXPECT_EQ(Behaviour(taker).CanRecruitUnit(*recruit), c.takes);
        if (c.takes)
        {
            // Nothing disbands the hero first: RecruitUnit itself takes it out of the holder's
            // list, so a hero never stands in two missions.
            Behaviour(taker).RecruitUnit(*recruit, 0);
            EXPECT_EQ(MissionOfPlayer(bots[0]), taker);
            EXPECT_EQ(Behaviour(holder).GetRecruitListIndexOfUnit(recruit), -1);
            EXPECT_EQ(Behaviour(taker).GetRecruitListIndexOfUnit(recruit), 0);
        }
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
        // Frees the shared hero for the next case. Otherwise the check that a free hero is
        // anybody's would meet the mission of the case before.
        ReleaseWorldMissions(world);
        EXPECT_EQ(MissionOfPlayer(bots[0]), nullptr);
    }
}

TEST_F(MissionTest, AHeroDisbandedOutsideAnUpdateIsFreedAndStoppedAtOnce)
{
    Entity* mission = CreateMission("Mission-DefendBase");
    Entity* lesser = CreateMission("Mission-TrollBridgeTreasure");
    ASSERT_NE(mission, nullptr);
    ASSERT_NE(lesser, nullptr);
    Mission& defend = Behaviour(mission);
    Entity* recruit = HeroOf(bots[0]);
    Entity* elsewhere = HeroOf(bots[1]);
    defend.RecruitUnit(*recruit, 1);
    Behaviour(lesser).RecruitUnit(*elsewhere, 0);
    // Both heroes get orders, so that the stopped ones of the first can be set against the
    // untouched ones of the second.
    GiveOrders(recruit);
    GiveOrders(elsewhere);
    ASSERT_EQ(RunningOrders(recruit), 2);

    EXPECT_TRUE(defend.CanDisbandUnit(*recruit));
    EXPECT_FALSE(defend.CanDisbandUnit(*elsewhere)) << "another mission's recruit";
    EXPECT_FALSE(defend.CanDisbandUnit(*hero)) << "a hero in no mission";
    OutputCapture capture;
    defend.DisbandUnit(*recruit);
    EXPECT_EQ(defend.GetRecruitListIndexOfUnit(recruit), -1);
    EXPECT_EQ(MissionOfPlayer(bots[0]), nullptr);
    EXPECT_EQ(RunningOrders(recruit), 0);
    // The list of disbanded units holds heroes only while an update is under way; outside one the
    // orders are stopped within the call and nothing is left to deal with.
    EXPECT_TRUE(defend.DisbandedUnits().IsEmpty());
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());

    // The first call names a hero that is free by now, the second one that belongs to the other
    // mission. Each is refused with its own assert, and the second hero keeps both its mission and
    // its two orders.
    defend.DisbandUnit(*recruit);
    defend.DisbandUnit(*elsewhere);
    EXPECT_EQ(capture.Asserts(), (Strings{"CanDisbandUnit(unit)", "CanDisbandUnit(unit)"}));
    EXPECT_EQ(MissionOfPlayer(bots[1]), lesser);
    EXPECT_EQ(RunningOrders(elsewhere), 2);

    // All at once, likewise.
    capture.Clear();
    Behaviour(lesser).DisbandAllUnits();
    EXPECT_EQ(MissionOfPlayer(bots[1]), nullptr);
    EXPECT_TRUE(Behaviour(lesser).Recruits(0).IsEmpty());
    EXPECT_EQ(RunningOrders(elsewhere), 0);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(MissionTest, OnlyTheRecruitLeavingTheWorldTakesItsPlayersMissionWithIt)
{
    Entity* mission = CreateMission("Mission-DefendBase");
    ASSERT_NE(mission, nullptr);
    Mission& defend = Behaviour(mission);
    Entity* recruit = HeroOf(bots[0]);
    defend.RecruitUnit(*recruit, 0);
    // A unit of the recruit's player, as a raised thrall is, comes and goes while the hero works.
    EntityDefId thrallId;
    thrallId.SetName("Pet_Marrowind_Thrall");
    CreateUnitParams params(thrallId.GetProxyUnit(), Vector3(), Matrix33());
    // Ownership by the bot's player is the point: ForgetUnit must look at the unit itself, since
    // going by the unit's player would drop the mission when a mere thrall leaves.
    params.playerIndex = bots[0]->IPlayer()->playerIndex;
    Entity* thrall = nullptr;
    {
        OutputCapture capture;
        World::RandModifiableScope simulating(world);
        thrall = world.Entities().CreateUnit(params);
    }
    ASSERT_NE(thrall, nullptr);
    // Without this the first ForgetUnit below would prove nothing, as a unit of no player has no
    // mission to lose.
    ASSERT_EQ(thrall->IUnit()->ownership.GetPlayer(), bots[0]);

    OutputCapture capture;
    defend.ForgetUnit(*thrall);
    EXPECT_EQ(MissionOfPlayer(bots[0]), mission);
    EXPECT_EQ(defend.GetRecruitListIndexOfUnit(recruit), 0);

    // Clears both sides of the bond, the player's mission and the list entry. Leaving either would
    // keep a pointer to a unit or a duty that is gone.
    defend.ForgetUnit(*recruit);
    EXPECT_EQ(MissionOfPlayer(bots[0]), nullptr);
    EXPECT_EQ(defend.GetRecruitListIndexOfUnit(recruit), -1);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(MissionTest, AReleasedMissionLetsItsHeroesGoFirst)
{
    Entity* mission = CreateMission("Mission-DefendBase");
    ASSERT_NE(mission, nullptr);
    Entity* recruit = HeroOf(bots[0]);
    Behaviour(mission).RecruitUnit(*recruit, 0);
    GiveOrders(recruit);
    OutputCapture capture;
    // The release has to disband the recruits while the mission still exists, because their
    // players hold a pointer to it and their orders were given for it.
    world.Entities().ReleaseEntity(mission);
    EXPECT_EQ(MissionOfPlayer(bots[0]), nullptr);
    EXPECT_EQ(RunningOrders(recruit), 0);
    // The bots hear of the hero's release without reaching the released mission.
    world.Entities().ReleaseEntity(recruit);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(MissionTest, InAnUpdateOnlyTheHeroesLeftFreeAreStoppedAndOnlyAtItsEnd)
{
    Entity* mission = CreateMission("Mission-DefendBase");
    Entity* lesser = CreateMission("Mission-TrollBridgeTreasure");
    ASSERT_NE(mission, nullptr);
    ASSERT_NE(lesser, nullptr);
    player->IPlayer()->ai.SetHeroAiEnabled(true);
    // The three heroes meet three ends: this one is recruited again by the same mission, the next
    // goes to the lesser mission, and the last is left free.
    Entity* kept = HeroOf(bots[0]);
    Entity* taken = HeroOf(bots[1]);
    Entity* freed = hero;
    Mission& defend = Behaviour(mission);
    defend.RecruitUnit(*kept, 0);
    defend.RecruitUnit(*taken, 0);
    defend.RecruitUnit(*freed, 1);
    for (Entity* each : {kept, taken, freed})
        GiveOrders(each);

    // Starting at -1, which neither count can give, shows whether the update function ran at all.
    int32_t runningAfterDisband = -1;
    int32_t disbandedDuringUpdate = -1;
    g_testMissionUpdate = [&](Mission& self) {
        self.DisbandAllUnits();
        runningAfterDisband = RunningOrders(kept) + RunningOrders(taken) + RunningOrders(freed);
        disbandedDuringUpdate = self.DisbandedUnits().Count();
        EXPECT_TRUE(self.IsUpdating());
        self.RecruitUnit(*kept, 1);
        // The lesser mission could not take this hero from the defence, 5 against 9. It can now,
        // because the disbanding has already freed the hero although its orders still run.
        Behaviour(lesser).RecruitUnit(*taken, 0);
        return false;
    };
    OutputCapture capture;
    // Goes through IMission::Update and not through the behaviour's OnUpdate, since the stopping
    // at the end is work done around OnUpdate. The false is the function's own answer handed on.
    EXPECT_FALSE(mission->IMission()->Update(0.5f));
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    // Three heroes with two orders each, all still running right after the disbanding.
    EXPECT_EQ(runningAfterDisband, 6) << "nothing stops before the update ends";
    EXPECT_EQ(disbandedDuringUpdate, 3);
    EXPECT_FALSE(defend.IsUpdating());
    EXPECT_TRUE(defend.DisbandedUnits().IsEmpty());
    // A hero recruited again before the end, by either mission, is no longer due to be stopped, so
    // it keeps both orders and passes on without a halt.
    EXPECT_EQ(RunningOrders(kept), 2);
    EXPECT_EQ(RunningOrders(taken), 2);
    EXPECT_EQ(RunningOrders(freed), 0);
    EXPECT_EQ(defend.GetRecruitListIndexOfUnit(kept), 1);
    EXPECT_EQ(MissionOfPlayer(bots[0]), mission);
    EXPECT_EQ(MissionOfPlayer(bots[1]), lesser);
    EXPECT_EQ(MissionOfPlayer(player), nullptr);
}

TEST_F(MissionTest, RecruitToOvercomeRaisesTheFirstGroupThatWinsOrNobody)
{
    Entity* mission = CreateMission("Mission-DefendBase");
    ASSERT_NE(mission, nullptr);
    Mission& defend = Behaviour(mission);
    Entity* first = HeroOf(bots[0]);
    Entity* second = HeroOf(bots[1]);
    // The order counts, because heroes are added to the group in turn: the human's is skipped,
    // then the first bot's is tried alone, then both together.
    EntityList candidates;
    // The human's hero is no candidate the mission may take: it is passed over.
    for (Entity* each : {hero, first, second})
        candidates.PushBack(each);
    EntityList bothBots;
    bothBots.PushBack(first);
    bothBots.PushBack(second);

    OutputCapture capture;
    // With no enemy there is nothing to overcome; the call asserts and recruits nobody instead of
    // calling it a win.
    EXPECT_FALSE(defend.RecruitToOvercome(candidates, EntityList()));
    EXPECT_EQ(capture.Asserts(), Strings{"enemyUnits.Count() > 0"});
    capture.Clear();

    EntityList towers;
    for (float x : {100.0f, 104.0f, 108.0f})
        towers.PushBack(CreateUnit("Tower_Highmoor", 1, x, 40.0f));
    // TimeToKill takes the victims first and the attackers second. The group wins only if the
    // enemies die sooner than it does, so this makes sure that even both heroes together lose.
    // Should unit values change, this fails first and tells why.
    ASSERT_GE(AiHelper::TimeToKill(towers, bothBots), AiHelper::TimeToKill(bothBots, towers))
        << "the towers must outlast both heroes";
    // Even the largest group loses, so none of the heroes tried on the way may remain recruited.
    EXPECT_FALSE(defend.RecruitToOvercome(candidates, towers));
    EXPECT_TRUE(defend.Recruits(0).IsEmpty());
    EXPECT_EQ(MissionOfPlayer(bots[0]), nullptr);
    EXPECT_EQ(MissionOfPlayer(bots[1]), nullptr);

    EntityList minion(CreateUnit("Minion_Fenguard", 1, 100.0f, 30.0f));
    EntityList firstAlone(first);
    ASSERT_LT(AiHelper::TimeToKill(minion, firstAlone), AiHelper::TimeToKill(firstAlone, minion))
        << "the first hero alone must beat the minion";
    EXPECT_TRUE(defend.RecruitToOvercome(candidates, minion));
    // The first hero is enough, so the search stops there and the second bot stays free. The group
    // is placed in list 0.
    ASSERT_EQ(defend.Recruits(0).Count(), 1);
    EXPECT_EQ(defend.Recruits(0).First(), first);
    EXPECT_EQ(MissionOfPlayer(bots[1]), nullptr);
    EXPECT_EQ(MissionOfPlayer(player), nullptr);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(MissionTest, TheRecruitableHeroesAreTheSidesLivingOnesThatTheMissionMayTake)
{
    Entity* mission = CreateMission("Mission-TrollBridgeTreasure");
    Entity* greater = CreateMission("Mission-DefendBase");
    ASSERT_NE(mission, nullptr);
    ASSERT_NE(greater, nullptr);
    player->IPlayer()->ai.SetHeroAiEnabled(true);
    // Puts the second bot's hero out of reach: its holder has priority 9 and the mission that asks
    // below has 5.
    Behaviour(greater).RecruitUnit(*HeroOf(bots[1]), 0);
    // In the side's order of players: the human of seat 3 joined before the bots. The other
    // side's computer-played hero is none of the side's.
    EntityList expected;
    expected.PushBack(hero);
    expected.PushBack(HeroOf(bots[0]));
    const EntityList recruitable = Behaviour(mission).GetRecruitableHeroes();
    // Comparing the printed lists checks members and order in one go, and a failure shows both.
    EXPECT_EQ(std::string(recruitable.ToString().GetBuffer()), expected.ToString().GetBuffer());
}

TEST_F(MissionTest, ARecruitsBotTakesAnObjectiveOnlyFromItsMissionAndIgnoresAnEqualOne)
{
    Entity* mission = CreateMission("Mission-DefendBase");
    Entity* lesser = CreateMission("Mission-TrollBridgeTreasure");
    ASSERT_NE(mission, nullptr);
    ASSERT_NE(lesser, nullptr);
    Entity* recruit = HeroOf(bots[0]);
    Entity* elsewhere = HeroOf(bots[1]);
    Behaviour(mission).RecruitUnit(*recruit, 0);
    Behaviour(lesser).RecruitUnit(*elsewhere, 0);
    MissionObjective objective;
    objective.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::AttackUnit);
    objective.targetUnits.PushBack(enemyHero);
    objective.attackMoveType = 1;

    OutputCapture capture;
    Behaviour(mission).SetRecruitObjective(*recruit, objective);
    // A reference to the bot's AI, so the checks below see its present objective and not an early
    // copy.
    const PlayerHeroAi2& bot = bots[0]->IPlayer()->ai.HeroAi();
    EXPECT_TRUE(bot.GetMissionObjective() == objective);
    // The stamp moves when the list is written to, even with the same content, so an unchanged
    // stamp shows that the second objective was dropped before any copying.
    const int32_t stamp = bot.GetMissionObjective().targetUnits.ChangeStamp();
    Behaviour(mission).SetRecruitObjective(*recruit, objective);
    EXPECT_EQ(bot.GetMissionObjective().targetUnits.ChangeStamp(), stamp) << "the equal objective is not copied";
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());

    // This hero works for the lesser mission. Its bot turns the objective down with an assert and
    // keeps the one it had.
    Behaviour(mission).SetRecruitObjective(*elsewhere, objective);
    EXPECT_EQ(capture.Asserts(), Strings{"mission == _mission"});
    EXPECT_FALSE(bots[1]->IPlayer()->ai.HeroAi().GetMissionObjective() == objective);
}

TEST_F(MissionTest, RecruitsAreArchivedAndSummedWithTheWorld)
{
    Entity* mission = CreateMission("Mission-DefendBase");
    ASSERT_NE(mission, nullptr);
    // Taken before the recruiting, so the inequality below shows that recruits count in the
    // world's checksum; otherwise two worlds could drift apart in them unnoticed.
    const WorldChecksum before = world.CalculateChecksum(WorldChecksumParams::Whole());
    Behaviour(mission).RecruitUnit(*HeroOf(bots[0]), 1);
    Behaviour(mission).RecruitUnit(*HeroOf(bots[1]), 0);
    EXPECT_FALSE(WorldChecksum::IsEqual(before, world.CalculateChecksum(WorldChecksumParams::Whole())));

    CopyStateToOther();
    Entity* copy = other.Entities().FindEntity(mission->GetId(), EntityType::Mission);
    ASSERT_NE(copy, nullptr);
    // Compared list by list, as the place matters too: the first bot's hero must come back in list
    // 1 and the second's in list 0.
    for (int32_t list = 0; list < Mission::kRecruitListCount; ++list)
        EXPECT_EQ(std::string(Behaviour(copy).Recruits(list).ToString().GetBuffer()),
                  Behaviour(mission).Recruits(list).ToString().GetBuffer());
    // Seat 1 is that of bots[0]. Its mission must lead to the copy in this world, not to the
    // original.
    Entity* copiedBot = other.Players().GetPlayer(1);
    ASSERT_NE(copiedBot, nullptr);
    EXPECT_EQ(copiedBot->IPlayer()->ai.GetMission(), copy);
    EXPECT_TRUE(HaveEqualChecksums(world, other));
}

TEST_F(MissionTest, TwoWorldsRecruitingAlikeKeepEqualChecksums)
{
    {
        OutputCapture capture;
        // The second world gets the same seats and teams, humans first and then bots, as in the
        // fixture's own match. The order of joining decides the order of the recruitable heroes,
        // so a different one would make the worlds part.
        StartMatch(other);
        AddHeroPlayer(other, 3, 0);
        AddHeroPlayer(other, 4, 1);
        AddBotPlayer(other, 1, 0);
        AddBotPlayer(other, 2, 0);
        AddBotPlayer(other, 5, 1);
    }
    ASSERT_TRUE(HaveEqualChecksums(world, other));
    // Each update frees everybody and raises a fresh group against the other side's heroes,
    // into the list of the update's parity; the recruits are sent to the enemy.
    int32_t updates = 0;
    Entity* missions[2] = {CreateMission(world, "Mission-DefendBase"), CreateMission(other, "Mission-DefendBase")};
    ASSERT_NE(missions[0], nullptr);
    ASSERT_NE(missions[1], nullptr);
    g_testMissionUpdate = [&](Mission& self) {
        // The team AI's own missions are played by the same stand-in: they stay idle.
        if (self.GetMissionEntity() != missions[0] && self.GetMissionEntity() != missions[1])
            return false;
        // Has to come before the heroes are asked for, because a mission does not count its own
        // recruits as recruitable.
        self.DisbandAllUnits();
        World& where = *self.GetMissionEntity()->World();
        const EntityList enemies = where.Teams().GetTeam(1)->ITeam()->GetLivingPlayerHeroes();
        const EntityList heroes = self.GetRecruitableHeroes();
        // The counter is shared by both missions, so halving it gives the round: calls 0 and 1 use
        // list 0, calls 2 and 3 list 1, calls 4 and 5 list 0 again. Both worlds thus use the same
        // list in the same round.
        const int32_t list = (updates++ / 2) % Mission::kRecruitListCount;
        for (EntityList::ConstIterator i = heroes.Begin(); i != heroes.End(); ++i)
        {
            self.RecruitUnit(**i, list);
            MissionObjective objective;
            objective.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::AttackUnit);
            objective.targetUnits = enemies;
            self.SetRecruitObjective(**i, objective);
        }
        return false;
    };
    for (World* each : {&world, &other})
    {
        // Running orders from the start make the first updates deal with heroes that already have
        // something to do, in both worlds alike.
        GiveOrders(each->Players().GetPlayer(1)->IPlayer()->avatar.Hero());
        GiveOrders(each->Players().GetPlayer(2)->IPlayer()->avatar.Hero());
    }
    OutputCapture capture;
    for (int32_t tick = 0; tick < 100; ++tick)
    {
        if (tick % 25 == 0)
        {
            // Both missions are updated in the same gap between ticks, and always both, or the
            // halved counter above would give the worlds different lists.
            for (Entity* mission : missions)
                mission->IMission()->Update(0.25f);
        }
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    }
    // Ticks 0, 25, 50 and 75 update two missions each, which makes 8. More would mean that
    // something besides this loop updates them.
    EXPECT_EQ(updates, 8);
    // The last round is number 3, and 3 % 2 gives list 1, which holds the side's two bot heroes.
    EXPECT_EQ(Behaviour(missions[0]).Recruits(1).Count(), 2);
    // The player-AI pass reports the human seats' missing difficulty each tick; nothing else.
    const Strings asserts = capture.Asserts();
    // Holds only if each assert reads "false": one with another text makes the count smaller than
    // the size.
    EXPECT_EQ(std::count(asserts.begin(), asserts.end(), "false"), static_cast<std::ptrdiff_t>(asserts.size()))
        << testing::PrintToString(asserts);
}

TEST_F(MissionTest, ARefusedStateReleasesEveryMissionItReadWithoutFollowingItsLists)
{
    // One mission the side's AI keeps, one made outside it, each with a recruit.
    RunAsSimulation(world, [&] { world.Teams().GetTeam(0)->ITeam()->ai.Update(0.5f); });
    // A reference to the AI's own list, still used at the end to show that the first world was
    // left alone.
    const EntityList& kept = world.Teams().GetTeam(0)->ITeam()->ai.Missions();
    ASSERT_FALSE(kept.IsEmpty());
    Entity* outside = CreateMission("Mission-TrollBridgeTreasure");
    ASSERT_NE(outside, nullptr);
    Behaviour(kept.First()).RecruitUnit(*HeroOf(bots[0]), 0);
    Behaviour(outside).RecruitUnit(*HeroOf(bots[1]), 0);
    // Only the first world has missions at this point, so this is the number the pool must return
    // to once the second is torn down.
    const uint32_t behavioursBefore = BehaviourPool().ObjectCount();
    const int32_t missionCount = world.Entities().EntitiesOfType(EntityType::Mission).Count();
    ASSERT_GE(missionCount, 2);

    // Cut before its checksum: every entity and team is read, then the state is refused.
    WorldStateRecord written(world);
    std::string data = RoundTrip::Write(RoundTrip::Form::TextFloatBits, written);
    // Searched from the end and with its line breaks, so that only a line made up of this one word
    // matches, and the last such line. The 2 added below keeps the break that ends the line before
    // it.
    const size_t checksum = data.rfind("\r\nchecksum\r\n");
    ASSERT_NE(checksum, std::string::npos);
    data.resize(checksum + 2);
    {
        OutputCapture capture;
        ASSERT_TRUE(other.LoadWorld("Highmoor_Open"));
    }
    WorldStateRecord read(other);
    // The refusal comes after the entities were made, so they stay in the second world until its
    // state is torn down; that leftover is what the rest examines.
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::TextFloatBits, data, read);
    ASSERT_FALSE(read.isRead);
    EXPECT_TRUE(result.asserts.empty()) << testing::PrintToString(result.asserts);
    EXPECT_EQ(other.Entities().EntitiesOfType(EntityType::Mission).Count(), missionCount);
    // Each mission read took one more slot, on top of those held by the first world.
    EXPECT_EQ(BehaviourPool().ObjectCount(), behavioursBefore + static_cast<uint32_t>(missionCount));

    OutputCapture capture;
    // The state was never completed, so what the missions' recruit lists point to cannot be relied
    // on. The teardown must give back every behaviour without disbanding through them, and without
    // an assert.
    other.TeardownState();
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    EXPECT_EQ(other.Entities().EntitiesOfType(EntityType::Mission).Count(), 0);
    EXPECT_EQ(BehaviourPool().ObjectCount(), behavioursBefore);
    // The world the state came from keeps its missions and their recruits.
    EXPECT_EQ(MissionOfPlayer(bots[0]), kept.First());
    EXPECT_EQ(MissionOfPlayer(bots[1]), outside);
}
