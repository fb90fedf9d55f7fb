/*
 * Checks how the quest missions choose bot heroes and what objectives they hand them, by running
 * single mission updates against quest state written directly into the quest's behaviour object. A
 * test creates a quest and its mission through the fixture, fills in units, items, phases or
 * positions, places heroes, and calls Update. It then reads back the recruit lists and the
 * objective held by the bots. Update returning true means the mission is finished; false means it
 * goes on, even when it recruits nobody. Tests often reuse one mission over several states, so
 * later steps also show that recruits and objectives change or are dropped. The last test runs the
 * same setup in two worlds and compares checksums as they tick.
 */
#include "Game/Entity/Mission/QuestMission.h"

#include "Core/Math/RandomStream.h"
#include "Game/Entity/Ability/AutoCastStance.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/KillDragonMission.h"
#include "Game/Entity/Mission/KingOfTheHillDragonDenMission.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Mission/NecromancerMission.h"
#include "Game/Entity/Mission/TrollBridgeTreasureMission.h"
#include "Game/Entity/Mission/VIPEscortMission.h"
#include "Game/Entity/Mission/VericPlagueMission.h"
#include "Game/Entity/Quest/IQuest.h"
#include "Game/Entity/Quest/KillDragonQuest.h"
#include "Game/Entity/Quest/KingOfTheHillQuest.h"
#include "Game/Entity/Quest/NecromancerQuest.h"
#include "Game/Entity/Quest/TrollBridgeTreasureQuest.h"
#include "Game/Entity/Quest/VIPEscortQuest.h"
#include "Game/Entity/Quest/VericPlagueQuest.h"
#include "Support/EntityLists.h"
#include "Support/OutputCapture.h"
#include "Support/SkirmishMissionMatch.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using Units = std::vector<Entity*>;

// The objective stores its type and default stance as plain integers, so the enum values are cast
// once here to let EXPECT_EQ compare like with like. A stored type of -1 stands for no objective.
constexpr int32_t kMoveToUnit = static_cast<int32_t>(MissionObjectiveType::MoveToUnit);
constexpr int32_t kMoveToPosition = static_cast<int32_t>(MissionObjectiveType::MoveToPosition);
constexpr int32_t kPickUpUnit = static_cast<int32_t>(MissionObjectiveType::PickUpUnit);
constexpr int32_t kCapture = static_cast<int32_t>(MissionObjectiveType::Capture);
constexpr int32_t kLane = static_cast<int32_t>(MissionObjectiveType::Lane);
constexpr int32_t kAttackUnit = static_cast<int32_t>(MissionObjectiveType::AttackUnit);
constexpr int32_t kQuestStance = static_cast<int32_t>(AutoCastStance::KillQuestMinions);

// Team 0's bots serve quests whose state each test sets by hand, in the open field about (60, 40)
// unless a test moves them.
class QuestMissionTest : public SkirmishMissionMatch
{
protected:
    // Missions go before quests, because a served mission still holds a pointer to its quest in
    // _quest.
    ~QuestMissionTest() override
    {
        for (World* each : {&world, &other})
        {
            // The second world is started only by the test that needs it, so a world without valid
            // state is passed over.
            if (each->IsStateValid())
                ReleaseWorldMissions(*each);
        }
        // A quest has to be released through the entity list of the world that created it, which
        // is why the world is stored beside it.
        for (const auto& [target, quest] : quests)
            target->Entities().ReleaseEntity(quest);
    }

    // A quest of the shipped definition with its behaviour, not started, and the shipped mission
    // serving it for team 0.
    Entity* Serve(World& target, const char* missionName, const char* questName)
    {
        // The quest entity is built straight from its definition and given its behaviour by hand.
        // Since nothing starts it, the test decides which units, items and phase the mission will
        // see.
        EntityDefId id;
        id.SetName(questName);
        Entity* quest = target.Entities().CreateEntity(id.GetProxyEntity()->Def(), nullptr);
        EXPECT_NE(quest, nullptr);
        quest->IQuest()->CreateBehavior();
        // Recorded before the mission is made, so the destructor releases the quest even if a
        // later expectation fails.
        quests.push_back({&target, quest});
        Entity* mission = CreateMission(target, missionName);
        EXPECT_NE(mission, nullptr);
        // This link is what the mission reads its quest state through; QuestOf follows the same
        // pointer to reach the behaviour.
        mission->IMission()->_quest = quest;
        return mission;
    }
    Entity* Serve(const char* missionName, const char* questName) { return Serve(world, missionName, questName); }
    template <typename Quest>
    static Quest& QuestOf(Entity* mission)
    {
        // The cast is unchecked: Quest must be the behaviour class that belongs to the quest name
        // passed to Serve, or the returned reference is to the wrong type.
        return *static_cast<Quest*>(mission->IMission()->_quest->IQuest()->Behavior());
    }

    // Recruits come back in the order the mission holds them, and the tests compare that order
    // too. What a list number means depends on the mission: for the treasure, list 1 is the bearer
    // and list 0 the escorts; for the Veric quest, the number is that of the spot.
    static Units RecruitsOf(Entity* mission, int32_t list) { return UnitsOf(Behaviour(mission).Recruits(list)); }
    // Keeps the order of the indices, so an expected value such as {3, 1} also states who must
    // come first.
    Units BotHeroes(const std::vector<int32_t>& indices) const
    {
        Units units;
        for (int32_t i : indices)
            units.push_back(BotHero(i));
        return units;
    }
    // Bot 0 stands at x and the others follow in a row along the x axis. A negative spacing
    // extends the row towards lower x: (52, 40, -1.5) gives x = 52, 50.5, 49 and 47.5, which
    // leaves bot 0 nearest to something at x = 60.
    void PlaceBotsAround(float x, float z, float spacing)
    {
        for (int32_t i = 0; i < kBotCount; ++i)
            MoveTo(BotHero(i), x + spacing * static_cast<float>(i), z);
    }
    // The fraction is of the unit's own maximum, so heroes with different maximums end up equally
    // hurt in proportion.
    void SetHitPoints(Entity* unit, float fraction)
    {
        RunAsSimulation(world, [&] {
            unit->IUnit()->damage.SetCurrentHitPoints(unit->IUnit()->damage.MaxHitPoints() * fraction, false);
        });
    }
    // The item is owned by the player entity, not by the hero. A mission therefore has to go from
    // owner to hero to find the bearer, and the tests use a player without a hero to exercise that
    // step.
    Entity* GiveItem(const char* name, Entity* player)
    {
        EntityDefId id;
        id.SetName(name);
        World::RandModifiableScope simulating(world);
        return world.Entities().CreateItem(id.GetProxyItem(), player, -1, 0);
    }
    // Passing nullptr as target checks that no unit is targeted, which also catches a target left
    // over from an earlier update.
    void ExpectObjective(int32_t bot, int32_t type, Entity* target)
    {
        SCOPED_TRACE(bot);
        EXPECT_EQ(ObjectiveOf(Bot(bot)).missionObjectiveType, type);
        EXPECT_EQ(ObjectiveOf(Bot(bot)).targetUnit, target);
    }

    // Filled by Serve and emptied of its quests only in the destructor; each quest is paired with
    // the world that owns it.
    std::vector<std::pair<World*, Entity*>> quests;
};
} // namespace

TEST_F(QuestMissionTest, EachShippedQuestRecordMakesItsKindsClassAndTheGenericKindFinishesAtOnce)
{
    struct Case
    {
        const char* mission;
        // A dynamic_cast of a null mission gives null, so a record that made no mission object
        // fails the expectation instead of crashing.
        std::function<bool(const Mission*)> isOfKind;
    };
    const Case cases[] = {
        {"Mission-TrollBridgeTreasure",
         [](const Mission* m) { return dynamic_cast<const TrollBridgeTreasureMission*>(m) != nullptr; }},
        {"Mission-KillDragon", [](const Mission* m) { return dynamic_cast<const KillDragonMission*>(m) != nullptr; }},
        {"Mission-KingOfTheHill",
         [](const Mission* m) { return dynamic_cast<const KingOfTheHillDragonDenMission*>(m) != nullptr; }},
        {"Mission-Necromancer", [](const Mission* m) { return dynamic_cast<const NecromancerMission*>(m) != nullptr; }},
        {"Mission-VIPEscort", [](const Mission* m) { return dynamic_cast<const VIPEscortMission*>(m) != nullptr; }},
        {"Mission-VericPlague", [](const Mission* m) { return dynamic_cast<const VericPlagueMission*>(m) != nullptr; }},
        {"Mission-KillLaneTowers", [](const Mission* m) { return dynamic_cast<const QuestMission*>(m) != nullptr; }},
        {"Mission-HeavenEscort", [](const Mission* m) { return dynamic_cast<const QuestMission*>(m) != nullptr; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mission);
        // A fresh capture per record ties any output to the record named in the trace.
        OutputCapture capture;
        Entity* mission = CreateMission(c.mission);
        ASSERT_NE(mission, nullptr);
        EXPECT_TRUE(c.isOfKind(mission->IMission()->_mission));
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    }
    // This mission is made without Serve, so the test gives it no quest. All four bots are placed
    // close together and still none may be recruited, as the first update already reports the
    // mission finished.
    Entity* generic = CreateMission("Mission-KillLaneTowers");
    PlaceBotsAround(60.0f, 40.0f, 2.0f);
    EXPECT_TRUE(Update(generic));
    EXPECT_TRUE(RecruitsOf(generic, 0).empty());
}

TEST_F(QuestMissionTest, TheTrollIsFoughtOnlyByAGroupThatWinsAndAttackedOnceAllAreNear)
{
    Entity* mission = Serve("Mission-TrollBridgeTreasure", "Quest_TrollBridge");
    TrollBridgeTreasureQuest& quest = QuestOf<TrollBridgeTreasureQuest>(mission);
    quest.questPhase = TrollBridgeTreasureQuest::kPhaseTroll;
    quest.troll = CreateUnit("Troll_Bridge", -1, 60.0f, 40.0f);
    ASSERT_NE(quest.troll, nullptr);
    struct Case
    {
        // An objective of -1 means that no hero may be recruited at all.
        const char* what;
        float heroHitPoints;
        float x;
        int32_t objective;
    };
    // The rows share one mission and change one thing at a time: first health at the near
    // position, then distance at full health. From x = 52 the bots are 8 to 12.5 units from the
    // troll; from x = 18 they are 42 to 46.5 away, which is out of range.
    const Case cases[] = {
        {"too weak to win", 0.01f, 52.0f, -1},
        {"strong enough and far away", 1.0f, 18.0f, kLane},
        {"strong enough and in range", 1.0f, 52.0f, kAttackUnit},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        PlaceBotsAround(c.x, 40.0f, -1.5f);
        // All heroes get the same fraction, so the rows differ in the strength of the whole group
        // and not in that of one hero.
        for (int32_t i = 0; i < kBotCount; ++i)
            SetHitPoints(BotHero(i), c.heroHitPoints);
        OutputCapture capture;
        EXPECT_FALSE(Update(mission));
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
        const Units recruits = RecruitsOf(mission, 0);
        if (c.objective == -1)
        {
            EXPECT_TRUE(recruits.empty());
            continue;
        }
        ASSERT_FALSE(recruits.empty());
        // Nearest first: bot 0 stands nearest the troll.
        const Units nearest = BotHeroes({0, 1, 2, 3});
        // The group size is left open, since it depends on how many heroes are needed to win.
        // Whatever the size, the group must be the nearest heroes in order: two recruits have to
        // be bots 0 and 1.
        EXPECT_EQ(recruits, Units(nearest.begin(), nearest.begin() + static_cast<int32_t>(recruits.size())));
        for (size_t i = 0; i < recruits.size(); ++i)
        {
            // Because the recruits were just shown to be the first bots in order, index i names
            // both recruit i and bot i.
            const MissionObjective& objective = ObjectiveOf(Bot(static_cast<int32_t>(i)));
            EXPECT_EQ(objective.missionObjectiveType, c.objective);
            if (c.objective == kLane)
            {
                EXPECT_EQ(objective.laneIndex, 2);
                EXPECT_EQ(objective.defaultMissionAutoCastStance, 0);
            }
            else
            {
                EXPECT_EQ(UnitsOf(objective.targetUnits), Units{quest.troll});
                EXPECT_EQ(objective.defaultMissionAutoCastStance, kQuestStance);
                // The objective only carries the default stance; this checks that it has also
                // reached the hero's own auto-cast setting.
                EXPECT_EQ(recruits[i]->IUnit()->autoCastAi.stance, AutoCastStance::KillQuestMinions);
            }
        }
    }
}

TEST_F(QuestMissionTest, TheTreasureIsPickedUpWhenSeenAndTheHeroesGoToTheLaneOtherwise)
{
    Entity* mission = Serve("Mission-TrollBridgeTreasure", "Quest_TrollBridge");
    TrollBridgeTreasureQuest& quest = QuestOf<TrollBridgeTreasureQuest>(mission);
    quest.questPhase = TrollBridgeTreasureQuest::kPhaseTreasureOnGround;
    quest.treasureUnit = CreateUnit("Pickup_TrollTreasure", -1, 60.0f, 40.0f);
    ASSERT_NE(quest.treasureUnit, nullptr);
    PlaceBotsAround(50.0f, 40.0f, 2.0f);
    // Seen comes first so that the second pass starts with bots already sent to the pickup. They
    // must then switch to the lane and lose their target.
    for (bool seen : {true, false})
    {
        SCOPED_TRACE(seen);
        // Detection is set for team 0, the side the mission serves.
        RunAsSimulation(world, [&] { quest.treasureUnit->IUnit()->detect.SetDetected(0, seen); });
        EXPECT_FALSE(Update(mission));
        EXPECT_EQ(RecruitsOf(mission, 0), BotHeroes({0, 1, 2, 3}));
        for (int32_t i = 0; i < kBotCount; ++i)
        {
            ExpectObjective(i, seen ? kPickUpUnit : kLane, seen ? quest.treasureUnit : nullptr);
            if (!seen)
            {
                EXPECT_EQ(ObjectiveOf(Bot(i)).laneIndex, 0);
            }
        }
    }
    // A phase that is none of those used above ends the mission, and finishing must also let go of
    // the four heroes recruited before.
    quest.questPhase = -1;
    EXPECT_TRUE(Update(mission)) << "the quest is over";
    EXPECT_TRUE(RecruitsOf(mission, 0).empty());
}

TEST_F(QuestMissionTest, TheOwnBearerCapturesWithEscortsAndAnEnemyOrMissingBearerSendsAllToTheLane)
{
    Entity* mission = Serve("Mission-TrollBridgeTreasure", "Quest_TrollBridge");
    TrollBridgeTreasureQuest& quest = QuestOf<TrollBridgeTreasureQuest>(mission);
    quest.questPhase = TrollBridgeTreasureQuest::kPhaseTreasureCarried;
    quest.dropOffUnit = CreateUnit("Minion_Fenguard", -1, 30.0f, 30.0f);
    PlaceBotsAround(50.0f, 40.0f, 2.0f);

    quest.treasureItem = GiveItem("Item_TrollTreasure", Bot(2));
    ASSERT_NE(quest.treasureItem, nullptr);
    OutputCapture capture;
    EXPECT_FALSE(Update(mission));
    // The bearer is the hero of the item's owner, wherever the others stand, and is kept out of
    // the escort list.
    EXPECT_EQ(RecruitsOf(mission, 1), Units{BotHero(2)});
    ExpectObjective(2, kCapture, quest.dropOffUnit);
    EXPECT_EQ(RecruitsOf(mission, 0), BotHeroes({0, 1, 3}));
    for (int32_t i : {0, 1, 3})
    {
        ExpectObjective(i, kMoveToUnit, BotHero(2));
        EXPECT_EQ(ObjectiveOf(Bot(i)).attackMoveType, 2);
        // Only the length of the offset is checked, so escorts may stand in any direction, 3 units
        // from the bearer.
        EXPECT_NEAR(ObjectiveOf(Bot(i)).offset.Length(), 3.0f, 1e-4f);
    }
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());

    // An enemy bearer, then an owner that plays no hero.
    Entity* heroless = CreateSeatedPlayer(world, 9, world.GetPlayerSlots().Slot(9), "");
    ASSERT_NE(heroless, nullptr);
    // The second row below relies on this player having no hero, so it is confirmed before use.
    ASSERT_EQ(HeroOf(heroless), nullptr);
    struct Case
    {
        const char* what;
        Entity* owner;
        // The exact assert texts expected. An enemy bearer is an ordinary state and logs nothing,
        // while an owner without a hero trips one assert and must still leave the bots with a
        // usable objective.
        Strings asserts;
    };
    const Case cases[] = {
        {"enemy bearer", Enemy(0), {}},
        {"owner without a hero", heroless, {"treasureBearer != NULL"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Only the quest's pointer moves to the new item; the one given to bot 2 is not removed.
        // Bot 2 must nevertheless leave list 1 and rejoin the others.
        quest.treasureItem = GiveItem("Item_TrollTreasure", c.owner);
        capture.Clear();
        EXPECT_FALSE(Update(mission));
        EXPECT_EQ(capture.Asserts(), c.asserts);
        EXPECT_TRUE(RecruitsOf(mission, 1).empty());
        EXPECT_EQ(RecruitsOf(mission, 0), BotHeroes({0, 1, 2, 3}));
        for (int32_t i = 0; i < kBotCount; ++i)
        {
            EXPECT_EQ(ObjectiveOf(Bot(i)).missionObjectiveType, kLane);
            EXPECT_EQ(ObjectiveOf(Bot(i)).laneIndex, 0);
        }
    }
}

TEST_F(QuestMissionTest, TheDragonIsFoughtFromItsLaneAndTheMissionEndsWithoutIt)
{
    Entity* mission = Serve("Mission-KillDragon", "Quest_KillDragon");
    KillDragonQuest& quest = QuestOf<KillDragonQuest>(mission);
    // The same mission is updated again once a dragon exists, and then goes on.
    EXPECT_TRUE(Update(mission)) << "no dragon";
    quest.dragonUnit = CreateUnit("Dragon_Lair", -1, 60.0f, 40.0f);
    ASSERT_NE(quest.dragonUnit, nullptr);
    // This is an absolute value of one hit point, not a fraction, so the group's strength is no
    // obstacle and distance alone decides between attack and lane.
    RunAsSimulation(world, [&] { quest.dragonUnit->IUnit()->damage.SetCurrentHitPoints(1.0f, false); });
    // Within the dragon's wider engage range of 60, though far beyond the troll's 20.
    PlaceBotsAround(20.0f, 40.0f, -1.0f);
    EXPECT_FALSE(Update(mission));
    ASSERT_FALSE(RecruitsOf(mission, 0).empty());
    EXPECT_EQ(ObjectiveOf(Bot(0)).missionObjectiveType, kAttackUnit);
    // The row now runs from x = -30 to -33, at least 90 units from the dragon and so beyond 60.
    // Before, at 40 to 43 units, the bots were inside it.
    PlaceBotsAround(-30.0f, 40.0f, -1.0f);
    EXPECT_FALSE(Update(mission));
    ASSERT_FALSE(RecruitsOf(mission, 0).empty());
    EXPECT_EQ(ObjectiveOf(Bot(0)).missionObjectiveType, kLane);
    EXPECT_EQ(ObjectiveOf(Bot(0)).laneIndex, 1);
}

TEST_F(QuestMissionTest, TheHillTakesOneHeroMoreThanTheEnemiesAboutItNearestFirst)
{
    Entity* mission = Serve("Mission-KingOfTheHill", "Quest_KingOfTheHill");
    KingOfTheHillQuest& quest = QuestOf<KingOfTheHillQuest>(mission);
    quest.hillPosition = Vector3(60.0f, 0.0f, 40.0f);
    // The match's two enemy heroes are not enough for the row with three enemies near the hill.
    Entity* extraEnemy = AddHeroPlayer(world, 7, 1);
    ASSERT_NE(HeroOf(extraEnemy), nullptr);
    OutputCapture capture;
    // Without a valkryn the update asserts and recruits nobody, yet does not finish, so the
    // mission can pick up once the unit is set.
    EXPECT_FALSE(Update(mission));
    EXPECT_EQ(capture.Asserts(), Strings{"valkryn != NULL"});
    EXPECT_TRUE(RecruitsOf(mission, 0).empty());

    quest.valkryn = CreateUnit("Minion_Fenguard", -1, 60.0f, 40.0f);
    // By distance to the hill: 3, 1, 2, 0.
    const float xs[kBotCount] = {95.0f, 75.0f, 85.0f, 66.0f};
    for (int32_t i = 0; i < kBotCount; ++i)
        MoveTo(BotHero(i), xs[i], 40.0f);
    struct Case
    {
        int32_t enemiesNear;
        std::vector<int32_t> recruits;
    };
    // Recruits number one more than the enemies near: 0 gives 1, 1 gives 2 and 3 gives 4, which
    // takes all the bots. The hero distances are 35, 15, 25 and 6, hence the order 3, 1, 2, 0.
    const Case cases[] = {{0, {3}}, {1, {3, 1}}, {3, {3, 1, 2, 0}}};
    Entity* enemies[] = {EnemyHero(0), EnemyHero(1), HeroOf(extraEnemy)};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.enemiesNear);
        // The first enemiesNear enemies stand about 10 to 11 units from the hill; the rest wait at
        // (112, 100), some 79 units off, where they must not be counted.
        for (int32_t i = 0; i < 3; ++i)
            MoveTo(enemies[i], i < c.enemiesNear ? 50.0f : 112.0f, i < c.enemiesNear ? 40.0f + 2.0f * i : 100.0f);
        capture.Clear();
        EXPECT_FALSE(Update(mission)) << "the hill mission never finishes";
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
        EXPECT_EQ(RecruitsOf(mission, 0), BotHeroes(c.recruits));
        for (int32_t i : c.recruits)
        {
            ExpectObjective(i, kMoveToUnit, quest.valkryn);
            EXPECT_EQ(ObjectiveOf(Bot(i)).attackMoveType, 2);
            EXPECT_NEAR(ObjectiveOf(Bot(i)).offset.Length(), 5.0f * 0.6f, 1e-4f);
        }
    }
}

TEST_F(QuestMissionTest, CapturePointsTheSideHoldsAreNoTargets)
{
    Entity* mission = Serve("Mission-Necromancer", "Quest_Necromancer");
    NecromancerQuest& quest = QuestOf<NecromancerQuest>(mission);
    EXPECT_TRUE(Update(mission)) << "no points";

    // The second argument is the team: 0 is the bots' side, 1 the enemy and -1 neither.
    Entity* ours = CreateUnit("CapturePoint_Necromancer", 0, 50.0f, 40.0f);
    Entity* theirs = CreateUnit("CapturePoint_Necromancer", 1, 80.0f, 40.0f);
    Entity* free = CreateUnit("CapturePoint_Necromancer", -1, 60.0f, 70.0f);
    for (Entity* point : {ours, theirs, free})
        quest.capturePoints.PushBack(point);
    MoveTo(BotHero(0), 51.0f, 42.0f);
    MoveTo(BotHero(1), 79.0f, 42.0f);
    MoveTo(BotHero(2), 60.0f, 68.0f);
    MoveTo(BotHero(3), 62.0f, 70.0f);
    // Bot 3 stands by while bot 2 captures the free point; bot 0 goes past its own side's point.
    RunAsSimulation(world, [&] { free->IUnit()->captureTarget.SetCaptureSource(BotHero(2)); });
    EXPECT_FALSE(Update(mission));
    EXPECT_EQ(RecruitsOf(mission, 0), BotHeroes({0, 1, 2, 3}));
    // Bot 0 is about 2 units from its own side's point, which must be skipped. Of the others, the
    // enemy point is 29.07 away and the free one 29.41, so a small change to these coordinates
    // could turn the expected target round.
    EXPECT_EQ(ObjectiveOf(Bot(0)).targetUnit, theirs);
    ExpectObjective(1, kCapture, theirs);
    ExpectObjective(2, kCapture, free);
    // Bot 3 is as close to the free point as bot 2, 2 units, but the capture source is already bot
    // 2's hero, so it moves to the point instead of capturing.
    ExpectObjective(3, kMoveToUnit, free);
    EXPECT_EQ(ObjectiveOf(Bot(3)).arrivalTolerence, 3.0f);
    EXPECT_EQ(ObjectiveOf(Bot(3)).attackMoveType, 2);

    // Having points but no targets differs from having no points: here the mission lets its heroes
    // go and stays alive, whereas above it finished.
    RunAsSimulation(world, [&] {
        theirs->IUnit()->ownership.SetTeamIndex(0);
        free->IUnit()->ownership.SetTeamIndex(0);
    });
    EXPECT_FALSE(Update(mission)) << "every point held: the mission waits";
    EXPECT_TRUE(RecruitsOf(mission, 0).empty());
}

TEST_F(QuestMissionTest, TheNearestHeroPicksUpTheVIPAndTheOthersEscortTheVIPOrGoToTheCheckpoint)
{
    Entity* mission = Serve("Mission-VIPEscort", "Quest_VIPEscort");
    // A reference, so the changes below act on the state the mission reads at its next update.
    VIPEscortTeamState& state = QuestOf<VIPEscortQuest>(mission).teamState[0];
    const Entity* keep = Team(0).GetKeep(false);
    ASSERT_NE(keep, nullptr);
    const Vector3 home = keep->IUnit()->basis.Basis().position;
    PlaceBotsAround(50.0f, 40.0f, 2.0f);

    // Waiting beside the keep: only the picker goes.
    state.vipPickupUnit = CreateUnit("Pickup_VIP", -1, home.x + 3.0f, home.z + 3.0f);
    // Bot 2 is now about 9.9 units from the VIP, while the others stay in the field.
    MoveTo(BotHero(2), home.x + 10.0f, home.z + 10.0f);
    EXPECT_FALSE(Update(mission));
    EXPECT_EQ(RecruitsOf(mission, 1), Units{BotHero(2)});
    ExpectObjective(2, kPickUpUnit, state.vipPickupUnit);
    EXPECT_TRUE(RecruitsOf(mission, 0).empty());

    // Waiting out in the field: the others gather about the picker.
    MoveTo(state.vipPickupUnit, 58.0f, 40.0f);
    EXPECT_FALSE(Update(mission));
    // The picker is chosen afresh: bot 3 at x = 56 is 2 units from the VIP's new place, so it
    // takes over from bot 2, which joins the others.
    EXPECT_EQ(RecruitsOf(mission, 1), Units{BotHero(3)});
    EXPECT_EQ(RecruitsOf(mission, 0), BotHeroes({0, 1, 2}));
    for (int32_t i : {0, 1, 2})
    {
        ExpectObjective(i, kMoveToUnit, BotHero(3));
        EXPECT_NEAR(ObjectiveOf(Bot(i)).offset.Length(), 3.0f, 1e-4f);
    }

    // Carried by bot 1's hero.
    state.vipPickupUnit = nullptr;
    state.checkpointUnit = CreateUnit("Minion_Fenguard", -1, 90.0f, 40.0f);
    state.vipPickupItem = GiveItem("Item_VIP", Bot(1));
    OutputCapture capture;
    EXPECT_FALSE(Update(mission));
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    // Carrying decides here, not distance: bot 1 leads because its player owns the item.
    EXPECT_EQ(RecruitsOf(mission, 1), Units{BotHero(1)});
    ExpectObjective(1, kCapture, state.checkpointUnit);
    EXPECT_EQ(RecruitsOf(mission, 0), BotHeroes({0, 2, 3}));
    for (int32_t i : {0, 2, 3})
        ExpectObjective(i, kMoveToUnit, BotHero(1));

    // The VIP item gone, or owned by a player without a hero: no VIP, the checkpoint leads.
    Entity* heroless = CreateSeatedPlayer(world, 4, world.GetPlayerSlots().Slot(4), "");
    ASSERT_EQ(HeroOf(heroless), nullptr);
    // The null needs its cast so that both list elements have type Entity*. The list is built
    // before the first pass, so the second item already exists while the "gone" case runs.
    for (Entity* item : {static_cast<Entity*>(nullptr), GiveItem("Item_VIP", heroless)})
    {
        SCOPED_TRACE(item == nullptr ? "gone" : "heroless owner");
        state.vipPickupItem = item;
        capture.Clear();
        EXPECT_FALSE(Update(mission));
        // Both cases end in the same assert, and the bots still get an objective: all four go to
        // the checkpoint.
        EXPECT_EQ(capture.Asserts(), Strings{"vip != NULL"});
        EXPECT_TRUE(RecruitsOf(mission, 1).empty());
        EXPECT_EQ(RecruitsOf(mission, 0), BotHeroes({0, 1, 2, 3}));
        for (int32_t i = 0; i < kBotCount; ++i)
            ExpectObjective(i, kMoveToUnit, state.checkpointUnit);
    }
}

TEST_F(QuestMissionTest, EachVericSpotHasItsOwnListAndHurtHeroesStayAway)
{
    Entity* mission = Serve("Mission-VericPlague", "Quest_VericPlague");
    VericPlagueQuest& quest = QuestOf<VericPlagueQuest>(mission);
    quest.spawnPositions.PushBack(Vector3(40.0f, 0.0f, 60.0f));
    quest.spawnPositions.PushBack(Vector3(80.0f, 0.0f, 40.0f));
    // Both Verics stand 1 unit away from their spots, so the position checks below can tell a spot
    // from the Veric beside it.
    quest.aliveVerics.PushBack(CreateUnit("Veric_Plague", -1, 41.0f, 60.0f));
    quest.aliveVerics.PushBack(CreateUnit("Veric_Plague", -1, 80.0f, 41.0f));
    MoveTo(BotHero(0), 40.0f, 52.0f);
    MoveTo(BotHero(1), 40.0f, 48.0f);
    MoveTo(BotHero(2), 80.0f, 50.0f);
    MoveTo(BotHero(3), 80.0f, 54.0f);
    // Bot 0 is the nearest to the even spot but hurt; an enemy hero at the odd spot calls two.
    SetHitPoints(BotHero(0), 0.4f);
    MoveTo(EnemyHero(0), 82.0f, 40.0f);
    OutputCapture capture;
    EXPECT_FALSE(Update(mission));
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    // Bot 1, 12 units away, is taken although bot 0 is only 8 away, because bot 0 is at 40 percent
    // health. No enemy is near this spot, so one hero is enough.
    EXPECT_EQ(RecruitsOf(mission, 0), BotHeroes({1}));
    EXPECT_EQ(RecruitsOf(mission, 1), BotHeroes({2, 3}));
    for (int32_t i : {1, 2, 3})
    {
        SCOPED_TRACE(i);
        const MissionObjective& objective = ObjectiveOf(Bot(i));
        EXPECT_EQ(objective.missionObjectiveType, kMoveToPosition);
        // Bot 1 serves the first spot, bots 2 and 3 the second, matching the lists checked above.
        EXPECT_EQ(objective.targetPosition.x, quest.spawnPositions[i == 1 ? 0 : 1].x);
        EXPECT_EQ(objective.targetPosition.z, quest.spawnPositions[i == 1 ? 0 : 1].z);
        EXPECT_EQ(objective.attackMoveType, 1);
        EXPECT_EQ(objective.duplicateTargetPositionTolerence, 5.0f);
        EXPECT_NEAR(objective.offset.Length(), 5.0f, 1e-4f);
        EXPECT_EQ(objective.defaultMissionAutoCastStance, kQuestStance);
        EXPECT_EQ(BotHero(i)->IUnit()->autoCastAi.stance, AutoCastStance::KillQuestMinions);
    }
    // Being passed over leaves bot 0 with no objective at all, not with a waiting one.
    EXPECT_EQ(ObjectiveOf(Bot(0)).missionObjectiveType, -1);

    // A pelt goes to the nearest hero, whatever its health.
    Entity* pelt = CreateUnit("Pickup_VericPelt", -1, 40.0f, 50.0f);
    quest.peltWatcher.units.PushBack(pelt);
    quest.aliveVerics.Clear();
    EXPECT_FALSE(Update(mission));
    EXPECT_EQ(RecruitsOf(mission, 0), BotHeroes({0}));
    ExpectObjective(0, kPickUpUnit, pelt);
}

TEST_F(QuestMissionTest, TwoWorldsRunningTheQuestMissionsAlikeKeepEqualChecksums)
{
    StartMatch(other, "Highmoor_Skirmish");
    Seated twin;
    Seat(other, twin);
    struct Served
    {
        Entity* troll;
        Entity* hill;
        Entity* verics;
    };
    // Both worlds must go through the same steps in the same order, so the setup is written once.
    // The seats are passed in because the fixture's BotHero helper does not take a world.
    const auto serve = [&](World& target, const Seated& seats) {
        // Braced initialisation evaluates its elements from left to right, so the quests and
        // missions are created in the same order in both worlds.
        Served served{Serve(target, "Mission-TrollBridgeTreasure", "Quest_TrollBridge"),
                      Serve(target, "Mission-KingOfTheHill", "Quest_KingOfTheHill"),
                      Serve(target, "Mission-VericPlague", "Quest_VericPlague")};
        for (int32_t i = 0; i < kBotCount; ++i)
            TeleportUnit(target, HeroOf(seats.bots[i]), 50.0f + 2.0f * i, 40.0f);
        TrollBridgeTreasureQuest& troll = QuestOf<TrollBridgeTreasureQuest>(served.troll);
        troll.questPhase = TrollBridgeTreasureQuest::kPhaseTreasureCarried;
        troll.dropOffUnit = CreateUnit(target, "Minion_Fenguard", -1, 30.0f, 30.0f);
        // Stays in force until the lambda returns, covering the item and the units created after
        // it.
        World::RandModifiableScope simulating(target);
        EntityDefId item;
        item.SetName("Item_TrollTreasure");
        troll.treasureItem = target.Entities().CreateItem(item.GetProxyItem(), seats.bots[0], -1, 0);
        KingOfTheHillQuest& hill = QuestOf<KingOfTheHillQuest>(served.hill);
        hill.hillPosition = Vector3(60.0f, 0.0f, 40.0f);
        hill.valkryn = CreateUnit(target, "Minion_Fenguard", -1, 60.0f, 40.0f);
        VericPlagueQuest& verics = QuestOf<VericPlagueQuest>(served.verics);
        verics.spawnPositions.PushBack(Vector3(50.0f, 0.0f, 40.0f));
        verics.aliveVerics.PushBack(CreateUnit(target, "Veric_Plague", -1, 50.0f, 42.0f));
        return served;
    };
    const Served mine = serve(world, seated);
    const Served theirs = serve(other, twin);
    // Shows that the setup itself made no difference, so a later mismatch must come from the
    // updates or ticks.
    ASSERT_TRUE(HaveEqualChecksums(world, other));
    for (int32_t tick = 0; tick < 20; ++tick)
    {
        // The missions are updated in the same order in both worlds, before the shared tick.
        // Asserting inside the loop stops at the first tick that differs.
        for (Entity* mission : {mine.troll, mine.hill, mine.verics})
            Update(world, mission);
        for (Entity* mission : {theirs.troll, theirs.hill, theirs.verics})
            Update(other, mission);
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    }
    // Guards against an empty success: two worlds whose missions did nothing would also stay
    // equal.
    EXPECT_FALSE(RecruitsOf(mine.troll, 0).empty());
}
