/*
 * Runs the lane bot one pass at a time on the skirmish map and checks the order it gives and the
 * stance it leaves on the hero. A test places the wave and the heroes, writes the lists of nearby
 * units by hand, and then runs the pass with a recorder that catches the orders. Starting a new
 * match replaces the units, so towers, members and lists have to be set up again after it and
 * before the pass. The last test leaves the recorder out and lets the orders take effect in two
 * worlds that must stay equal.
 */
#include "Game/Entity/Player/Ai/LaneMissionAi.h"

#include "Game/AI/AiHelper.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Game/World/WorldTeams.h"
#include "Support/EntityLists.h"
#include "Support/HeroPlayers.h"
#include "Support/HighmoorMatch.h"
#include "Support/LaneUnitSteps.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingUnitOrders.h"
#include "Support/RunAsSimulation.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Splits a distance along the diagonal lane into its x and z parts: a way of 1.41421356 moves 1 on
// each axis.
constexpr float kLaneMissionAiSqrt2 = 1.41421356f;
// Team 0's middle lane runs from (28, 28) to (100, 100).
const Vector3 kLaneDirection(1.0f / kLaneMissionAiSqrt2, 0.0f, 1.0f / kLaneMissionAiSqrt2);

struct LaneMissionAiSpot
{
    float x, z;
};

// The skirmish on the shipped map with a hero on each side; team 0's hero plays the middle lane
// (lane 1). Team 0's sanctuary stands at (11, 11), its middle towers at (31, 27) and (49, 45);
// team 1's at (79, 83) and (97, 101). The enemy hero waits at home unless a test brings it.
class LaneMissionAiTest : public HighmoorMatch
{
protected:
    // One world's share of a test. The entities belong to their world and are no longer valid once
    // it is torn down; only the lane object is owned here.
    struct Side
    {
        Entity* player = nullptr;
        Entity* hero = nullptr;
        Entity* enemyHero = nullptr;
        std::unique_ptr<LaneMissionAi> lane;
    };

    LaneMissionAiTest()
        : HighmoorMatch("Highmoor_Skirmish")
    {
        Seat(world, side);
        hero = side.hero;
        enemyHero = side.enemyHero;
    }

    // A new game for the next case of a table.
    void Restart()
    {
        {
            // The capture covers only the teardown and is gone before the new match starts.
            OutputCapture capture;
            world.TeardownState();
        }
        StartMatch(world, "Highmoor_Skirmish");
        // Replaces the pointers and the lane object left from the old match. The two shortcuts
        // below are copies and have to be set again as well.
        Seat(world, side);
        hero = side.hero;
        enemyHero = side.enemyHero;
    }

    // Takes the world as a parameter so that a second world can be seated in exactly the same way.
    static void Seat(World& target, Side& seated)
    {
        seated.player = AddHeroPlayer(target, 3, 0);
        seated.hero = seated.player->IPlayer()->avatar.Hero();
        seated.enemyHero = AddHeroPlayer(target, 4, 1)->IPlayer()->avatar.Hero();
        seated.lane = std::make_unique<LaneMissionAi>(seated.player);
        // The lane object reads its lane from the bot's mission, so without this objective it
        // would not know it plays lane 1.
        MissionObjective objective;
        objective.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::Lane);
        objective.laneIndex = 1;
        seated.player->IPlayer()->ai.HeroAi().SetMissionObjective(nullptr, objective);
        // Behind team 1's tower at (97, 101), far from the middle of the lane, so the enemy hero
        // influences a pass only where a test wants it to.
        TeleportUnit(target, seated.enemyHero, 112.0f, 112.0f);
    }

    ITeam& Team(int32_t index) { return *world.Teams().GetTeam(index)->ITeam(); }
    // The bot's own lists, which a pass judges from. Tests write to them directly, and what they
    // write stays until it is replaced.
    NearbyUnits& Nearby() { return side.player->IPlayer()->ai.HeroAi().GetNearbyUnits(); }
    AutoCastStance Stance() const { return hero->IUnit()->autoCastAi.stance; }
    // Looked up at each call and not kept, because a restart puts a new tower in its place.
    Entity* InnerTower() { return TowerAt(Team(0), 1, 31.0f, 27.0f); }
    Entity* EnemyOuterTower() { return TowerAt(Team(1), 1, 79.0f, 83.0f); }

    // A wave of team 0's middle lane with members at the spots; those from index living on die.
    static std::vector<Entity*> Wave(World& target, const std::vector<LaneMissionAiSpot>& spots, size_t living)
    {
        Entity* spawner = target.Teams().GetTeam(0)->ITeam()->GetWaveSpawner(1);
        // A fatal assertion cannot be used in a function that returns a value, so the missing
        // spawner is reported here and an empty wave returned below.
        EXPECT_NE(spawner, nullptr);
        std::vector<Entity*> members;
        if (spawner == nullptr)
            return members;
        Entity* wave = nullptr;
        RunAsSimulation(target, [&] { wave = spawner->IUnit()->waveSpawner.CreateDynamicWave(); });
        for (const LaneMissionAiSpot& at : spots)
            members.push_back(CreateUnit(target, "Minion_Fenguard", 0, at.x, at.z));
        // All join while alive and only then do some die, so the wave has really lost members.
        // With four spots and living at 2, the members 2 and 3 are killed; they remain in the
        // returned list, which keeps its indices equal to those of the spots.
        for (Entity* member : members)
            wave->IUnit()->wave.AddUnit(member);
        for (size_t i = living; i < members.size(); ++i)
            Kill(target, members[i]);
        return members;
    }
    std::vector<Entity*> Wave(const std::vector<LaneMissionAiSpot>& spots, size_t living)
    {
        return Wave(world, spots, living);
    }

    static void Kill(World& target, Entity* unit)
    {
        RunAsSimulation(target, [&] { unit->IUnit()->damage.SetCurrentHitPoints(0.0f, true); });
    }

    // One pass of the lane object, as the bot runs it inside the simulation.
    void Run()
    {
        // The pass may draw random numbers, for instance the angle at which the hero follows its
        // wave, so it has to run as part of the simulation.
        RunAsSimulation(world, [&] { side.lane->Run(); });
    }

    // A pass that must give exactly one order and report nothing; the order (a default one when
    // there is none).
    OrderParams RunForOneOrder()
    {
        // Both live only for this pass, so orders and reports from the setup or from an earlier
        // case are not counted.
        RecordingUnitOrders recorder;
        OutputCapture capture;
        Run();
        EXPECT_EQ(recorder.orders.size(), 1u);
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
        // The count above is only an EXPECT and lets the function go on, and taking the last
        // element of an empty vector would be undefined.
        return recorder.orders.empty() ? OrderParams() : recorder.orders.back();
    }

    // Back to the lane's tower nearest to the sanctuary, approached from behind.
    void ExpectFellBack(const OrderParams& order)
    {
        EXPECT_EQ(order.orderType, OrderType::Move);
        // The inner tower at (31, 27) is nearer to the sanctuary at (11, 11) than the outer one at
        // (49, 45).
        EXPECT_EQ(order.targetEntity, InnerTower());
        EXPECT_EQ(Stance(), AutoCastStance::FallBackLane);
    }

    static float AttackRange(const Entity* unit)
    {
        return unit->IUnit()->attributes.GetAttributeValue(UnitAttributeType::DerivedAttackRange);
    }

    // The point distance from the enemy's outer tower towards team 0's base, shifted across the lane.
    static LaneMissionAiSpot BeforeEnemyTower(float distance, float across)
    {
        // For example, distance 10 and across 0 give about (71.9, 75.9). The shift runs at right
        // angles to the lane: across 1 adds 0.71 to x and takes 0.71 from z, so the progress along
        // the lane stays the same.
        return LaneMissionAiSpot{79.0f - distance / kLaneMissionAiSqrt2 + across / kLaneMissionAiSqrt2,
                                 83.0f - distance / kLaneMissionAiSqrt2 - across / kLaneMissionAiSqrt2};
    }

    // Destroyed before the base class, so the lane object goes while the match it was made for is
    // still there.
    Side side;
    Entity* hero = nullptr;
    Entity* enemyHero = nullptr;
};

// The three living members of a wave between the outer towers and a dead one ahead of them; the
// living member furthest along the lane stands at (58, 56).
const std::vector<LaneMissionAiSpot> kMidWave = {{54.0f, 54.0f}, {58.0f, 56.0f}, {55.0f, 57.0f}, {62.0f, 62.0f}};
} // namespace

TEST_F(LaneMissionAiTest, WithoutAWaveOfThreeLivingMinionsTheHeroFallsBackToItsBestTower)
{
    struct Case
    {
        const char* label;
        std::vector<LaneMissionAiSpot> spots;
        size_t living;
        bool fallsBack;
    };
    const Case cases[] = {
        {"no wave", {}, 0, true},
        {"a wave of two living and two dead", kMidWave, 2, true},
        {"a wave of three living", kMidWave, 3, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        // Waves and stances of the case before would otherwise still count in this one.
        Restart();
        std::vector<Entity*> members;
        // Without spots no wave is created at all, which is a different situation from a wave
        // whose members have died.
        if (!each.spots.empty())
            members = Wave(each.spots, each.living);
        TeleportUnit(world, hero, 50.0f, 50.0f);

        const OrderParams order = RunForOneOrder();
        if (each.fallsBack)
            ExpectFellBack(order);
        else
        {
            // Measured by x + z the living members stand at 108, 114 and 112, so the second is the
            // front. The dead one at 124 is further ahead but does not count.
            EXPECT_EQ(order.targetEntity, members[1]);
            EXPECT_EQ(Stance(), AutoCastStance::FarmLane);
        }
    }
}

TEST_F(LaneMissionAiTest, UnderAnEnemyTowerTheHeroStaysOnlyWithThreeOfItsMinionsInTheTowersReach)
{
    Entity* tower = EnemyOuterTower();
    ASSERT_NE(tower, nullptr);
    const float range = AttackRange(tower);
    // The minions are spread by up to 1 to each side, so the range has to be clearly larger than
    // that for them to stay within it. At 3 the outer ones would be about 1.6 away.
    ASSERT_GT(range, 3.0f);
    struct Case
    {
        const char* label;
        size_t minionsInReach;
        bool enemyHeroNearOurTower;
        bool fallsBack;
    };
    const Case cases[] = {
        {"two minions in reach", 2, false, true},
        {"three minions in reach", 3, false, false},
        // Each threat alone sends the hero back; both together still give one order.
        {"two minions in reach and an enemy hero nearer our tower", 2, true, true},
        {"three minions in reach and an enemy hero nearer our tower", 3, true, true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        Restart();
        // The tower found above served only to read the range; the restart has put another in its
        // place.
        tower = EnemyOuterTower();
        std::vector<LaneMissionAiSpot> spots;
        // Those in reach stand side by side at -1, 0 and 1 across the lane. The others wait at
        // (60, 60), about 30 away from the tower.
        for (size_t i = 0; i < 3; ++i)
            spots.push_back(i < each.minionsInReach ? BeforeEnemyTower(0.4f * range, static_cast<float>(i) - 1.0f)
                                                    : LaneMissionAiSpot{60.0f, 60.0f});
        const std::vector<Entity*> members = Wave(spots, 3);
        // Further from the tower than the minions at 0.4 of the range but still within reach, so
        // the tower is a threat to the hero.
        const LaneMissionAiSpot heroAt = BeforeEnemyTower(0.7f * range, 0.0f);
        TeleportUnit(world, hero, heroAt.x, heroAt.z);
        if (each.enemyHeroNearOurTower)
            TeleportUnit(world, enemyHero, 45.0f, 40.0f);
        // These checks prove the placement before the pass runs, so a changed tower range shows up
        // here and not as a wrong order.
        ASSERT_TRUE(tower->IUnit()->ai.IsInAttackRange(*hero->IUnit(), 0.0f));
        for (size_t i = 0; i < members.size(); ++i)
            ASSERT_EQ(tower->IUnit()->ai.IsInAttackRange(*members[i]->IUnit(), 0.0f), i < each.minionsInReach);
        Nearby().enemyTowers = ListOf({tower});
        // All three are listed in every case, so it is their being in the tower's reach that
        // decides and not the length of the list.
        Nearby().friendlyNonHeroes = ListOf({members[0], members[1], members[2]});

        const OrderParams order = RunForOneOrder();
        if (each.fallsBack)
            ExpectFellBack(order);
        else
        {
            // On to the front, walking past the enemy heroes while the tower has the hero in reach.
            EXPECT_EQ(order.orderType, OrderType::Move);
            // The three stand level along the lane, so rounding may decide which of them is taken
            // for the front.
            EXPECT_TRUE(order.targetEntity == members[0] || order.targetEntity == members[1] ||
                        order.targetEntity == members[2]);
            EXPECT_TRUE(order.ignoreAutoAttackHeroes);
            EXPECT_EQ(Stance(), AutoCastStance::FarmLane);
        }
    }
}

TEST_F(LaneMissionAiTest, AnEnemyMinionOneAttackKillsIsAttacked)
{
    Wave(kMidWave, 3);
    TeleportUnit(world, hero, 50.0f, 50.0f);
    Entity* enemy = CreateUnit("Minion_Fenguard", 1, 60.0f, 58.0f);
    Entity* healthy = CreateUnit("Minion_Fenguard", 1, 61.0f, 58.0f);
    // Measured against this very enemy, so the limits in the table follow the actual damage
    // whatever the attributes are.
    const float blow = AiHelper::AttackDamageAgainst(*hero, *enemy);
    ASSERT_GT(blow, 0.0f);
    // The healthy minion comes first in the list below, so the pass has to step over it to reach
    // the one it can kill.
    ASSERT_GT(healthy->IUnit()->damage.CurrentHitPoints(), blow);
    struct Case
    {
        const char* label;
        float hitPoints;
        bool attacked;
    };
    // The limit itself belongs to the kill: with a blow of 50, the hit points 50 and 25 are
    // attacked while 75 are not.
    const Case cases[] = {
        {"exactly one blow left", blow, true},
        {"less than one blow left", 0.5f * blow, true},
        {"more than one blow left", 1.5f * blow, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        RunAsSimulation(world, [&] { enemy->IUnit()->damage.SetCurrentHitPoints(each.hitPoints, false); });
        // The first case depends on exact equality, so hit points that were rounded or capped on
        // the way would spoil it.
        ASSERT_EQ(enemy->IUnit()->damage.CurrentHitPoints(), each.hitPoints);
        // The first minion that one blow kills is the one attacked.
        Nearby().enemyMinions = ListOf({healthy, enemy});
        const OrderParams order = RunForOneOrder();
        if (each.attacked)
        {
            EXPECT_EQ(order.orderType, OrderType::Attack);
            EXPECT_EQ(order.targetEntity, enemy);
            EXPECT_EQ(order.sourceType, OrderSourceType::Command);
            EXPECT_FALSE(order.IsQueued());
            EXPECT_TRUE(order.avoidTowers && order.blocksAi && order.canMoveToGetInCastingRange);
            EXPECT_TRUE(order.canUpdatePriorityAutoAttackTarget && order.canUpdateShouldUnitMoveToAttack);
        }
        else
        {
            // With no minion to finish off, the hero goes on following its wave.
            EXPECT_EQ(order.orderType, OrderType::Move);
        }
        // The stance is the same with and without an attack, since the hero has not left its place
        // behind the wave.
        EXPECT_EQ(Stance(), AutoCastStance::FarmLane);
    }
}

TEST_F(LaneMissionAiTest, AHeroWhoseMinionsAlmostFinishItsTargetWalksOnWithoutStriking)
{
    struct Case
    {
        const char* label;
        // The target's hit points beyond what the minions' blows take, in hero blows.
        float restInHeroBlows;
        int32_t attackMoveType;
    };
    const Case cases[] = {
        {"the hero's blow would finish it", 0.5f, OrderParams::kAttackMoveNone},
        {"more than the hero's blow is left", 2.0f, OrderParams::kAttackMoveAll},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        Restart();
        const std::vector<Entity*> members = Wave(kMidWave, 3);
        TeleportUnit(world, hero, 50.0f, 50.0f);
        Entity* enemy = CreateUnit("Minion_Fenguard", 1, 52.0f, 51.0f);
        enemy->IUnit()->detect.SetDetected(0, true);
        float minionBlows = 0.0f;
        // Only the three living members strike; the fourth is dead.
        for (size_t i = 0; i < 3; ++i)
        {
            GiveAttackOrder(world, members[i], enemy);
            ASSERT_EQ(members[i]->IUnit()->orders.CurrentAttackTarget(), enemy);
            minionBlows += AiHelper::AttackDamageAgainst(*members[i], *enemy);
        }
        // Given before the recorder exists, so this order reaches the hero and it is truly
        // attacking when the pass begins.
        GiveAttackOrder(world, hero, enemy);
        ASSERT_TRUE(AiHelper::IsAttacking(*hero));
        // If three minions did 10 each and the hero 40, the first case would set 30 + 20 = 50: the
        // 20 left after the minions are less than one hero blow. The second would set 30 + 80 =
        // 110 and leave 80, more than a blow.
        const float hitPoints = minionBlows + each.restInHeroBlows * AiHelper::AttackDamageAgainst(*hero, *enemy);
        RunAsSimulation(world, [&] { enemy->IUnit()->damage.SetCurrentHitPoints(hitPoints, false); });
        ASSERT_EQ(enemy->IUnit()->damage.CurrentHitPoints(), hitPoints);
        // The pass has to find the minions here to count their blows against the target.
        Nearby().friendlyNonHeroes = ListOf({members[0], members[1], members[2]});

        const OrderParams order = RunForOneOrder();
        EXPECT_EQ(order.orderType, OrderType::Move);
        EXPECT_EQ(order.targetEntity, members[1]);
        // The hero walks to the front in both cases; whether it may strike on the way is the only
        // difference.
        EXPECT_EQ(order.attackMoveType, each.attackMoveType);
    }
}

TEST_F(LaneMissionAiTest, TheHeroKeepsToTheHalfCircleBehindTheFrontOfItsWave)
{
    const std::vector<Entity*> members = Wave(kMidWave, 3);
    TeleportUnit(world, hero, 50.0f, 50.0f);
    // Kept over all the passes, unlike in the tests with a single order, so that the offsets can
    // be compared with each other.
    RecordingUnitOrders recorder;
    OutputCapture capture;
    // The recorder keeps the hero without an order, so each pass moves it again with a new draw.
    for (int32_t pass = 0; pass < 12; ++pass)
        Run();
    ASSERT_EQ(recorder.orders.size(), 12u);
    std::vector<float> across;
    for (const OrderParams& order : recorder.orders)
    {
        EXPECT_EQ(order.orderType, OrderType::Move);
        EXPECT_EQ(order.targetEntity, members[1]);
        EXPECT_EQ(order.moveType, OrderParams::MoveTypeToEntity(members[1]));
        EXPECT_EQ(order.attackMoveType, OrderParams::kAttackMoveAll);
        EXPECT_EQ(order.arrivalDistance, 0.0f);
        EXPECT_FALSE(order.ignoreAutoAttackHeroes);
        const Vector3& offset = order.pointOffset;
        // The point lies on a circle around the front minion and not anywhere within it; only the
        // angle changes.
        EXPECT_NEAR(offset.Length(), 3.5f, 1e-4f);
        EXPECT_EQ(offset.y, 0.0f);
        // A negative product lies behind the minion and zero beside it. An offset of (-3.5, 0, 0)
        // gives about -2.5 and passes, while (2.47, 0, 2.47) points up the lane, gives 3.5 and
        // fails. The tolerance is for rounding at the edge of the half circle.
        EXPECT_LE(Vector3::Dot(offset, kLaneDirection), 1e-4f) << offset.x << ", " << offset.z;
        // The sign tells the side of the lane: (2.47, 0, -2.47) gives 4.94 and its mirror image
        // -4.94.
        across.push_back(offset.x - offset.z);
    }
    // The angle is drawn: the offsets spread across both sides of the lane.
    EXPECT_LT(*std::min_element(across.begin(), across.end()), 0.0f);
    EXPECT_GT(*std::max_element(across.begin(), across.end()), 0.0f);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(LaneMissionAiTest, EverySituationLeavesTheHeroWithAStance)
{
    struct Case
    {
        const char* label;
        std::vector<LaneMissionAiSpot> wave;
        LaneMissionAiSpot heroAt;
        // Gets the members of the case's own wave, which do not exist yet when the table is
        // written.
        std::function<void(const std::vector<Entity*>&)> setup;
        // The order's target: -1 the inner tower, else the wave member of that index.
        int32_t target;
        int32_t attackMoveType;
        AutoCastStance stance;
    };
    const auto none = [](const std::vector<Entity*>&) {};
    // By x + z the front of the middle wave is at 114, so a hero at (50, 50) is behind it and one
    // at (70, 70) ahead. In the last case the wave reaches 41 and the hero 46, both short of the
    // inner tower's 58, so the tower is the goal and not the wave.
    const Case cases[] = {
        {"no wave", {}, {50.0f, 50.0f}, none, -1, OrderParams::kAttackMoveNone, AutoCastStance::FallBackLane},
        {"under attack",
         kMidWave,
         {50.0f, 50.0f},
         [this](const std::vector<Entity*>&) { Nearby().attackers = ListOf({enemyHero}); },
         -1,
         OrderParams::kAttackMoveNone,
         AutoCastStance::FallBackLane},
        {"behind the wave", kMidWave, {50.0f, 50.0f}, none, 1, OrderParams::kAttackMoveAll, AutoCastStance::FarmLane},
        {"ahead of the wave, away from it",
         kMidWave,
         {70.0f, 70.0f},
         none,
         1,
         OrderParams::kAttackMoveNearDestination,
         AutoCastStance::FallBackLane},
        {"ahead of the wave with too few minions and an enemy hero about",
         kMidWave,
         {70.0f, 70.0f},
         [this](const std::vector<Entity*>& members) {
             // One friend against an enemy hero is too few, so the hero returns to the tower; with
             // nobody about it would return to the wave from the same spot.
             Nearby().friendlyNonHeroes = ListOf({members[0]});
             Nearby().enemyHeroes = ListOf({enemyHero});
         },
         -1,
         OrderParams::kAttackMoveNone,
         AutoCastStance::FallBackLane},
        {"wave and hero behind the best tower",
         {{20.0f, 20.0f}, {21.0f, 20.0f}, {20.0f, 21.0f}},
         {26.0f, 20.0f},
         none,
         -1,
         OrderParams::kAttackMoveNone,
         AutoCastStance::FallBackLane},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        Restart();
        std::vector<Entity*> members;
        if (!each.wave.empty())
            members = Wave(each.wave, 3);
        TeleportUnit(world, hero, each.heroAt.x, each.heroAt.z);
        // Comes after the restart and the placing, since the lists hold pointers to the units of
        // this match.
        each.setup(members);

        const OrderParams order = RunForOneOrder();
        // No pass may leave the hero without a stance. This is checked apart from the expected
        // value so that a breach is named as such.
        EXPECT_NE(Stance(), AutoCastStance::None);
        EXPECT_EQ(Stance(), each.stance);
        EXPECT_EQ(order.orderType, OrderType::Move);
        EXPECT_EQ(order.targetEntity, each.target == -1 ? InnerTower() : members[each.target]);
        EXPECT_EQ(order.attackMoveType, each.attackMoveType);
    }
}

TEST_F(LaneMissionAiTest, WithoutAnyStructureTheHeroHasNowhereToGoAndSaysSo)
{
    // Neither a tower on the lane nor outside it, a keep or a sanctuary: the side's structures die.
    for (Entity* each : UnitsOf(Team(0).GetTowers()))
        Kill(world, each);
    // Both are fetched when the list is built, before either of them dies. A map may have no keep,
    // hence the null check.
    for (Entity* each : {Team(0).GetKeep(false), Team(0).GetSanctuary()})
    {
        if (each != nullptr)
            Kill(world, each);
    }
    // A dead sanctuary is no longer handed out by the team. If it were, the hero would still have
    // somewhere to go.
    ASSERT_EQ(Team(0).GetSanctuary(), nullptr);
    TeleportUnit(world, hero, 50.0f, 50.0f);
    // The helper for a single order does not fit here, since it expects one order and no reports.
    RecordingUnitOrders recorder;
    OutputCapture capture;
    Run();
    EXPECT_TRUE(recorder.orders.empty());
    // The order of the reports matters: first no structure is found, then, as no order was given
    // and no stance set, the check at the end of the pass fails too.
    EXPECT_EQ(capture.Asserts(), (Strings{"bestFriendlyStructure != NULL",
                                          "GetHero()->IUnit()->autoCastAi.GetStance() != AutoCastStance::None"}));
}

TEST_F(LaneMissionAiTest, TwoWorldsPlayingTheLaneTheSameWayKeepEqualChecksums)
{
    StartMatch(other, "Highmoor_Skirmish");
    // Local to this test, so its lane object is gone before the fixture and its worlds are.
    Side twin;
    Seat(other, twin);
    for (auto* each : {&side, &twin})
    {
        World& target = each == &side ? world : other;
        Wave(target, kMidWave, 3);
        TeleportUnit(target, each->hero, 40.0f, 40.0f);
        CreateUnit(target, "Minion_Fenguard", 1, 66.0f, 64.0f);
    }
    // Checked after the waves are set up, so both worlds have made the same draws and hold the
    // same units before the first pass.
    ASSERT_TRUE(HaveEqualChecksums(world, other));
    OutputCapture capture;
    for (int32_t tick = 0; tick < 300; ++tick)
    {
        // Both lanes are run before the worlds tick together. No recorder is in place, so the
        // orders reach the heroes, and a difference in a single order would grow into different
        // positions and checksums.
        for (auto* each : {&side, &twin})
        {
            World& target = each == &side ? world : other;
            RunAsSimulation(target, [&] { each->lane->Run(); });
        }
        ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
    }
    // The hero went up the lane with its wave.
    EXPECT_GT(hero->IUnit()->basis.Basis().position.x, 40.0f);
}
