// Missions: their names, definitions and shipped definitions, the mission entity's life with a
// behaviour of the test's kind, and what it archives and sums.
#include "Game/Entity/Mission/Mission.h"

#include "Core/Type/Pool.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/IMissionDef.h"
#include "Game/Entity/Mission/MissionEntityDef.h"
#include "Game/Entity/Mission/MissionType.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/IQuestDef.h"
#include "Game/Entity/Quest/QuestEntity.h"
#include "Game/Entity/Quest/QuestEntityDef.h"
#include "Game/Entity/Quest/TrollBridgeTreasureQuest.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldTeams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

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
    static constexpr MissionType kMissionType = MissionType::DefendBase;

    using Mission::Mission;

protected:
    bool OnUpdate(float) override { return g_testMissionUpdate ? g_testMissionUpdate(*this) : false; }
};

Mission* MakeTestMission(Pool& pool, Entity* missionEntity)
{
    return new (pool.Allocate(sizeof(TestMission))) TestMission(missionEntity);
}

EntityDef* ShippedDef(const char* name)
{
    EntityDefId id;
    id.SetName(name);
    Entity* proxy = id.GetProxyEntity();
    return proxy != nullptr ? proxy->Def() : nullptr;
}

IMissionDef MissionDefOf(MissionType type, const char* questDefName = "")
{
    IMissionDef def;
    def._missionType = type;
    if (IMissionDef::IsQuestMission(type))
        def.questMissionDefs[static_cast<int32_t>(type)].questDefId.SetName(questDefName);
    return def;
}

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
    EXPECT_STREQ(ToString(static_cast<MissionType>(13)), "DefendBase");
    EXPECT_STREQ(ToString(MissionType::TrollBridgeTreasure), "TrollBridgeTreasure");
    EXPECT_EQ(FromString<MissionType>("VIPEscort"), MissionType::VIPEscort);
    EXPECT_EQ(FromString<MissionType>("Invalid"), MissionType::Invalid);
    EXPECT_EQ(FromString<MissionType>("Patrol"), MissionType::Invalid);
}

TEST(IMissionDefTest, OnlyTheRecordOfTheDefsOwnTypeIsArchived)
{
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
        IMissionDef def = MissionDefOf(missionType, "Quest_Somewhere");
        const std::string quest = IMissionDef::IsQuestMission(missionType) ? "\tquestDefId \"Quest_Somewhere\"" : "";
        std::string expected =
            RoundTrip::Lines({"missionType \"" + std::string(ToString(missionType)) + "\"", keys[type]});
        if (!quest.empty())
            expected += RoundTrip::Lines({quest});
        EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, def), expected);
        ExpectRoundTrip(def, HaveEqualRecords);
    }
}

TEST(IMissionDefTest, ALaneDefLeavesTheQuestRecordsEmptyAndAnUnknownTypeArchivesNoRecord)
{
    IMissionDef lane;
    const RoundTrip::ReadResult read =
        RoundTrip::Read(RoundTrip::Form::Text,
                        RoundTrip::Lines({"missionType \"Lane\"", "laneMissionDef", "trollBridgeTreasureMissionDef",
                                          "\tquestDefId \"Quest_TrollBridge\""}),
                        lane);
    EXPECT_EQ(lane._missionType, MissionType::Lane);
    EXPECT_FALSE(read.consumedAll) << "the other type's record is not read";
    for (int32_t i = 0; i < IMissionDef::kQuestMissionTypeCount; ++i)
        EXPECT_TRUE(lane.questMissionDefs[i].questDefId.IsEmpty());
    EXPECT_EQ(lane.QuestDef(), nullptr);

    IMissionDef unknown;
    OutputCapture capture;
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, unknown), RoundTrip::Lines({"missionType \"\""}));
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
}

TEST(IMissionDefTest, TheShippedMissionsLoadAndValidateWithoutAReport)
{
    ScopedWorldSystems systems(false);
    systems.Data().GetDataSystem().SetupFileSystem(KESTU_DATA_DIR);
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
        EntityDef* def = ShippedDef(shipped.name);
        ASSERT_NE(def, nullptr);
        ASSERT_EQ(def->entityType, EntityType::Mission);
        def->Validate(nullptr);
        EXPECT_EQ(static_cast<MissionEntityDef*>(def)->iMissionDef._missionType, shipped.type);
    }
    // The troll bridge quest and its mission name each other.
    const IMissionDef& troll = static_cast<MissionEntityDef*>(ShippedDef("Mission-TrollBridgeTreasure"))->iMissionDef;
    ASSERT_NE(troll.QuestDef(), nullptr);
    EXPECT_EQ(troll.QuestDef()->questDefId.EntityDef(), ShippedDef("Quest_TrollBridge"));
    EntityDef* quest = ShippedDef("Quest_TrollBridge");
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(static_cast<QuestEntityDef*>(quest)->iQuestDef.missionDefId.EntityDef(),
              ShippedDef("Mission-TrollBridgeTreasure"));
    EXPECT_EQ(capture.Errors(), Strings());
    EXPECT_EQ(capture.Asserts(), Strings());

    // A quest mission whose quest is missing is reported with the mission as requester.
    MissionEntityDef missing;
    missing.entityType = EntityType::Mission;
    missing.entityDefId.SetName("Mission-Lost");
    missing.iMissionDef = MissionDefOf(MissionType::KillDragon, "Quest_Lost");
    missing.Validate(nullptr);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("EntityDefId not found: Quest_Lost"), std::string::npos);
    EXPECT_NE(capture.Errors()[0].find("Mission-Lost"), std::string::npos);
}

namespace
{
// A computer player with a hero at a seat of a team.
Entity* AddBotPlayer(World& target, int32_t playerIndex, int32_t teamIndex)
{
    PlayerSlot seat;
    seat._coreState.teamIndex = teamIndex;
    SeatAi(seat);
    seat._heroState._heroDefId.SetName("Hero_Marrowind");
    target.GetPlayerSlots().Slot(playerIndex) = seat;
    OutputCapture capture;
    World::RandModifiableScope simulating(target);
    return target.Entities().CreatePlayer(playerIndex, seat);
}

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
            if (each->IsStateValid())
                ReleaseMissions(*each);
        }
        g_entityPool->SetMissionStandIn(nullptr);
        g_testMissionUpdate = nullptr;
    }

    // The world releases no mission that no team keeps.
    static void ReleaseMissions(World& target)
    {
        while (!target.Entities().EntitiesOfType(EntityType::Mission).IsEmpty())
        {
            Entity* mission = target.Entities().EntitiesOfType(EntityType::Mission).First();
            OutputCapture capture;
            target.Entities().ReleaseEntity(mission);
        }
    }

    static Entity* CreateMission(World& target, const char* name, int32_t teamIndex = 0)
    {
        EntityDefId id;
        id.SetName(name);
        return target.Entities().CreateMission(id, target.Teams().GetTeam(teamIndex));
    }
    Entity* CreateMission(const char* name, int32_t teamIndex = 0) { return CreateMission(world, name, teamIndex); }

    static Entity* HeroOf(Entity* player) { return player->IPlayer()->avatar.Hero(); }

    Pool& BehaviourPool() { return g_entityPool->GetInternalMissionPool(); }

    // A copy of world's state read into other.
    void CopyStateToOther()
    {
        OutputCapture capture;
        ASSERT_TRUE(other.LoadWorld("Highmoor_Open"));
        WorldStateRecord written(world);
        const std::string data = RoundTrip::Write(RoundTrip::Form::TextFloatBits, written);
        WorldStateRecord read(other);
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::TextFloatBits, data, read);
        EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors)
                                      << testing::PrintToString(result.asserts);
        ASSERT_TRUE(read.isRead);
        EXPECT_TRUE(other.RestoreNonArchivableState(read.storedChecksum, true));
    }

    Entity* bots[2] = {};
    Entity* enemyBot = nullptr;
};
} // namespace

TEST_F(MissionTest, AMissionIsCreatedWithItsBehaviourAndTeamAndReleasedOnce)
{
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

    EXPECT_EQ(CreateMission("Mission-Nowhere"), nullptr);
    EXPECT_EQ(capture.Errors().size(), 1u) << "the name names no definition";
}

TEST_F(MissionTest, AMissionOfATypeWithoutItsClassIsReportedAndNeverUpdated)
{
    g_entityPool->SetMissionStandIn(nullptr);
    int32_t updates = 0;
    g_testMissionUpdate = [&](Mission&) { return ++updates > 0; };
    const uint32_t before = BehaviourPool().ObjectCount();
    OutputCapture capture;
    Entity* mission = CreateMission("Mission-Lane");
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->IMission()->_mission, nullptr);
    EXPECT_EQ(capture.Asserts(), Strings{"HasMission(missionType)"});
    EXPECT_FALSE(mission->IMission()->Update(0.01f)) << "it never finishes";
    EXPECT_EQ(updates, 0);
    capture.Clear();
    world.Entities().ReleaseEntity(mission);
    EXPECT_EQ(capture.Asserts(), Strings{"_mission != NULL"});
    EXPECT_EQ(BehaviourPool().ObjectCount(), before);
}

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
    EXPECT_EQ(part.GetQuestBehavior<TrollBridgeTreasureQuest>(), nullptr) << "no quest yet";
    Entity* quest = world.Entities().CreateEntity(ShippedDef("Quest_TrollBridge"), nullptr);
    ASSERT_NE(quest, nullptr);
    quest->IQuest()->CreateBehavior();
    part._quest = quest;
    EXPECT_NE(part.GetQuestBehavior<TrollBridgeTreasureQuest>(), nullptr);
    EXPECT_EQ(part.GetQuestBehavior<TrollBridgeTreasureQuest>(),
              static_cast<TrollBridgeTreasureQuest*>(quest->IQuest()->Behavior()));
    EXPECT_TRUE(capture.IsClean());

    // A quest of another type than the named definition's is refused.
    QuestEntityDef otherDef;
    otherDef.entityType = EntityType::Quest;
    otherDef.iQuestDef.questType = QuestType::KillLaneTowers;
    QuestEntity otherQuest(&otherDef);
    part._quest = &otherQuest;
    EXPECT_EQ(part.GetQuestBehavior<TrollBridgeTreasureQuest>(), nullptr);
    EXPECT_EQ(capture.Asserts(),
              Strings{"_quest->IQuest()->Def()->questType == questDefId.ProxyEntity()->IQuest()->Def()->questType"});
    part._quest = nullptr;
    world.Entities().ReleaseEntity(quest);
}

TEST_F(MissionTest, TheChecksumAddsTheTeamAndTheQuestAMissingOneCountingNothing)
{
    Entity* mission = CreateMission("Mission-TrollBridgeTreasure");
    ASSERT_NE(mission, nullptr);
    IMission& part = *mission->IMission();
    int32_t behaviour = 0;
    part._mission->GetChecksum(behaviour);
    int32_t checksum = 0;
    mission->GetChecksum(checksum);
    EXPECT_EQ(checksum, behaviour + part._team->GetId());

    Entity* quest = world.Entities().CreateEntity(ShippedDef("Quest_TrollBridge"), nullptr);
    ASSERT_NE(quest, nullptr);
    quest->IQuest()->CreateBehavior();
    part._quest = quest;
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
    Entity* copy = other.Entities().FindEntity(mission->GetId(), EntityType::Mission);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->IMission(), nullptr);
    EXPECT_NE(dynamic_cast<TestMission*>(copy->IMission()->_mission), nullptr);
    EXPECT_EQ(copy->IMission()->_mission->GetMissionEntity(), copy);
    EXPECT_EQ(copy->IMission()->_team, other.Teams().GetTeam(0));
    EXPECT_EQ(copy->IMission()->_quest, nullptr);
    EXPECT_TRUE(HaveEqualChecksums(world, other));
}
