#include "Core/Math/RandomStream.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAi.h"
#include "Game/World/Const/UnitConstData.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldConst.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingUnitOrders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Priorities of the wave minions' row, put back when the test ends.
class PriorityRow
{
public:
    explicit PriorityRow(AutoAttackTargetterType attacker)
        : row(g_worldConst->unit.autoAttackPriorities[static_cast<int32_t>(attacker)])
        , shipped(row)
    {
    }
    ~PriorityRow() { row = shipped; }
    PriorityRow(const PriorityRow&) = delete;
    PriorityRow& operator=(const PriorityRow&) = delete;

    void Set(AutoAttackTargetType column, float priority) { row[static_cast<int32_t>(column)] = priority; }

private:
    AutoAttackPriorities& row;
    const AutoAttackPriorities shipped;
};

// In the open middle of the map; the grass patch ends between columns 61 and 62 of row 70.
constexpr float kOpenX = 95.5f;
constexpr float kOpenZ = 25.5f;
constexpr float kGrassX = 60.5f;
constexpr float kGrassZ = 70.5f;

// Three columns a candidate may stand for, in candidate order.
constexpr AutoAttackTargetType kColumns[] = {AutoAttackTargetType::WaveMinion, AutoAttackTargetType::HeroMinion,
                                             AutoAttackTargetType::Creep};

class AutoAttackTargetingTest : public HighmoorMatch
{
protected:
    static UnitAi& Ai(Entity* unit) { return unit->IUnit()->ai; }

    // A unit that every side sees.
    Entity* SeenUnit(const char* name, int32_t teamIndex, float x, float z)
    {
        Entity* unit = CreateUnit(name, teamIndex, x, z);
        for (int32_t team : {-1, 0, 1})
            unit->IUnit()->detect.SetDetected(team, true);
        created.push_back(unit);
        return unit;
    }

    // Releases the units SeenUnit created.
    void ReleaseAll()
    {
        World::RandModifiableScope simulating(world);
        for (Entity* unit : created)
        {
            world.Entities().PrepareUnitRelease(unit);
            world.Entities().ReleaseEntity(unit);
        }
        created.clear();
    }

    std::vector<Entity*> created;

    // The stream's next value, without moving the world's stream.
    float PeekNextFloat() const
    {
        RandomStream copy = world.GetRandomStreamState();
        return copy.NextFloat();
    }
};

TEST_F(AutoAttackTargetingTest, PermissionFollowsTheAttackStealthGrassAndWhoSeesAHeroThere)
{
    struct Case
    {
        const char* label;
        const char* unitName;
        bool cannotAttack;
        bool stealthed;
        bool inGrass;
        bool seenByEnemy;
        bool seenByNeutral;
        AutoAttackPermission expected;
    };
    const Case cases[] = {
        {"open ground", "Hero_Marrowind", false, false, false, false, false, AutoAttackPermission::Any},
        {"no attack ability", "ShopKeeper_Highmoor", false, false, false, true, true, AutoAttackPermission::None},
        {"cannot attack", "Hero_Marrowind", true, false, false, true, true, AutoAttackPermission::None},
        {"stealthed", "Hero_Marrowind", false, true, false, true, true, AutoAttackPermission::None},
        {"grass, unseen", "Hero_Marrowind", false, false, true, false, false, AutoAttackPermission::None},
        {"grass, seen by both", "Hero_Marrowind", false, false, true, true, true, AutoAttackPermission::Any},
        {"grass, seen by the enemy", "Hero_Marrowind", false, false, true, true, false,
         AutoAttackPermission::DestructablesOnly},
        {"grass, seen by the neutral side", "Hero_Marrowind", false, false, true, false, true,
         AutoAttackPermission::CreepsOnly},
        // Only a hero hides in grass.
        {"a minion in grass, unseen", "Minion_Fenguard", false, false, true, false, false, AutoAttackPermission::Any},
    };
    OutputCapture capture;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        Entity* unit = each.inGrass ? CreateUnit(each.unitName, 0, kGrassX, kGrassZ)
                                    : CreateUnit(each.unitName, 0, kOpenX, kOpenZ);
        IUnit& part = *unit->IUnit();
        ASSERT_EQ(world.GetDetectGrid().IsUnitInGrass(part, world.GetDayNightState()), each.inGrass);
        if (each.cannotAttack)
            part.traits.AddDynamicTrait(UnitTrait::CannotAttack);
        if (each.stealthed)
            part.traits.AddDynamicTrait(UnitTrait::Stealthed);
        part.detect.SetDetected(1, each.seenByEnemy);
        part.detect.SetDetected(-1, each.seenByNeutral);
        EXPECT_EQ(part.ai.GetAutoAttackPermission(), each.expected);
    }
}

TEST_F(AutoAttackTargetingTest, TheTopPriorityGroupGivesAWaveMinionARandomMemberAndTheOthersTheNearest)
{
    struct Case
    {
        float priorities[3];
        bool random;
        // Into the candidates; -1 for none.
        int32_t expected;
    };
    // The candidates stand 4, 2 and 3 metres away; a random choice is drawn among the tied group
    // in candidate order.
    const Case cases[] = {
        {{5.0f, 5.0f, 5.0f}, false, 1},    {{6.0f, 5.0f, 5.0f}, false, 0},    {{4.0f, 5.0f, 5.0f}, false, 1},
        {{5.0f, 4.0f, 5.0f}, false, 2},    {{-1.0f, -2.0f, -3.0f}, false, 0}, {{-1.5f, -2.0f, -3.0f}, false, -1},
        {{-2.0f, -2.0f, -2.0f}, true, -1}, {{5.0f, 5.0f, 5.0f}, true, 3},     {{5.0f, 3.0f, 5.0f}, true, 3},
        {{3.0f, 5.0f, 3.0f}, true, 1},
    };
    PriorityRow row(AutoAttackTargetterType::WaveMinion);
    Entity* minion = CreateUnit("Minion_Fenguard", 0, kOpenX, kOpenZ);
    Entity* candidates[] = {CreateUnit("Minion_Fenguard", 1, kOpenX + 4.0f, kOpenZ),
                            CreateUnit("Minion_Fenguard", 1, kOpenX + 2.0f, kOpenZ),
                            CreateUnit("Minion_Fenguard", 1, kOpenX + 3.0f, kOpenZ)};
    EntityList list;
    for (int32_t i = 0; i < 3; ++i)
    {
        Ai(candidates[i]).autoAttackTargetType = kColumns[i];
        list.PushBack(candidates[i]);
    }
    World::RandModifiableScope simulating(world);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.priorities[0] << " " << each.priorities[1] << " " << each.priorities[2]
                                        << (each.random ? " random" : " nearest"));
        for (int32_t i = 0; i < 3; ++i)
            row.Set(kColumns[i], each.priorities[i]);
        // A random choice among a tied group of two or more takes one draw.
        std::vector<int32_t> group;
        const float top = *std::max_element(std::begin(each.priorities), std::end(each.priorities));
        for (int32_t i = 0; i < 3 && top >= -1.0f; ++i)
        {
            if (each.priorities[i] == top)
                group.push_back(i);
        }
        RandomStream expectedStream = world.GetRandomStreamState();
        int32_t expected = each.expected;
        if (each.random && group.size() > 1)
            expected = group[expectedStream.IntInRange(0, static_cast<int32_t>(group.size()) - 1)];
        ASSERT_TRUE(expected != 3) << "a random case picks a group member";
        Entity* chosen = Ai(minion).ChooseAutoAttackTarget(list, each.random);
        EXPECT_EQ(chosen, expected == -1 ? nullptr : candidates[expected]);
        EXPECT_EQ(PeekNextFloat(), expectedStream.NextFloat()) << "the draws taken";
    }
}

TEST_F(AutoAttackTargetingTest, AWaveMinionKeepsItsTargetUntilABetterOneComesOrItsChaseRunsOut)
{
    struct Case
    {
        const char* label;
        float currentPriority;
        float otherPriority;
        bool hasCurrent;
        bool chaseExpired;
        bool otherIsPriorityTarget;
        // 0 none, 1 the current target, 2 the other one.
        int32_t expectedOrder;
    };
    // The current target stands 4.5 metres off, beyond the minion's reach; the other one 1.5 metres.
    const Case cases[] = {
        {"no target yet, a single top candidate", 5.0f, 4.0f, false, false, false, 1},
        {"an equal candidate", 5.0f, 5.0f, true, false, false, 0},
        {"a better candidate", 5.0f, 6.0f, true, false, false, 2},
        {"the chase ran out: the nearest of the tied", 5.0f, 5.0f, true, true, false, 2},
        {"the chase ran out, the target still the best", 6.0f, 5.0f, true, true, false, 0},
        {"a priority target, even of lower priority", 5.0f, 1.0f, true, false, true, 2},
    };
    PriorityRow row(AutoAttackTargetterType::WaveMinion);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        world.SetTick(world.GetTick() + 1000);
        ReleaseAll();
        Entity* minion = SeenUnit("Minion_Fenguard", 0, kOpenX, kOpenZ);
        Entity* current = SeenUnit("Minion_Fenguard", 1, kOpenX + 4.5f, kOpenZ);
        Entity* other = SeenUnit("Minion_Fenguard", 1, kOpenX + 1.5f, kOpenZ);
        Ai(current).autoAttackTargetType = AutoAttackTargetType::WaveMinion;
        Ai(other).autoAttackTargetType = AutoAttackTargetType::Creep;
        row.Set(AutoAttackTargetType::WaveMinion, each.currentPriority);
        row.Set(AutoAttackTargetType::Creep, each.otherPriority);
        UnitAi& ai = Ai(minion);
        ai.UpdateNearbyUnits();
        ASSERT_TRUE(ai.nearbyEnemyUnits.Contains(current));
        ASSERT_TRUE(ai.nearbyEnemyUnits.Contains(other));
        ASSERT_TRUE(ai.nearbyFriendlyUnits.Contains(minion)) << "a minion is among its own friends";
        ASSERT_FALSE(ai.IsInAttackRange(*current->IUnit(), 0.0f));

        RecordingUnitOrders orders;
        const float now = world.GetTimeSeconds();
        if (each.hasCurrent)
        {
            orders.attackTarget = current;
            ai.lastAutoAcquiredTargetTime = now - (each.chaseExpired ? 5.0f : 0.5f);
            ai.maxTimeToEngageAutoAcquiredTarget = 2.0f;
        }
        if (each.otherIsPriorityTarget)
            ai.priorityAutoAttackTarget = other;
        OutputCapture capture;
        {
            World::RandModifiableScope simulating(world);
            ai.AttemptToAutoAttack();
        }
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
        if (each.expectedOrder == 0)
        {
            EXPECT_TRUE(orders.orders.empty());
            EXPECT_TRUE(orders.stops.empty());
            continue;
        }
        ASSERT_EQ(orders.orders.size(), 1u);
        const OrderParams& attack = orders.orders[0];
        EXPECT_EQ(attack.targetEntity, each.expectedOrder == 1 ? current : other);
        EXPECT_EQ(attack.orderType, OrderType::Attack);
        EXPECT_EQ(attack.sourceType, OrderSourceType::UnitAi);
        EXPECT_TRUE(attack.ShouldAddInFront());
        EXPECT_FALSE(attack.blocksAi);
        EXPECT_EQ(orders.stops, Strings{"attack"});
        EXPECT_EQ(ai.State(), UnitAiState::AttackingAutoAcquiredTarget);
        EXPECT_EQ(ai.lastAutoAcquiredTargetTime, now);
        // The chase may last the walk's time and a little more, at least a second.
        EXPECT_GE(ai.maxTimeToEngageAutoAcquiredTarget, 1.0f);
        EXPECT_LT(ai.maxTimeToEngageAutoAcquiredTarget, FLT_MAX);
    }
}

TEST_F(AutoAttackTargetingTest, ATowerKeepsATargetInReachAndNeverChasesOne)
{
    Entity* tower = SeenUnit("Tower_Highmoor", 0, kOpenX, kOpenZ);
    Entity* inReach = SeenUnit("Minion_Fenguard", 1, kOpenX + 3.0f, kOpenZ);
    Entity* better = SeenUnit("Hero_Marrowind", 1, kOpenX + 2.5f, kOpenZ);
    UnitAi& ai = Ai(tower);
    ai.UpdateNearbyUnits();
    ASSERT_TRUE(ai.IsInAttackRange(*inReach->IUnit(), 0.0f));
    PriorityRow row(AutoAttackTargetterType::Tower);
    row.Set(AutoAttackTargetType::WaveMinion, 2.0f);
    row.Set(AutoAttackTargetType::Hero, 8.0f);
    RecordingUnitOrders orders;
    orders.attackTarget = inReach;
    OutputCapture capture;
    World::RandModifiableScope simulating(world);
    ai.AttemptToAutoAttack();
    EXPECT_TRUE(orders.orders.empty()) << "the minion in reach is kept";

    // Without a target the tower takes the best one, standing still.
    orders.attackTarget = nullptr;
    ai.AttemptToAutoAttack();
    ASSERT_EQ(orders.orders.size(), 1u);
    EXPECT_EQ(orders.orders[0].targetEntity, better);
    EXPECT_FALSE(orders.orders[0].canMoveToGetInCastingRange);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}

TEST_F(AutoAttackTargetingTest, TheShippedSiegeMinionIsATowersFirstTargetAndGoesForTowersItself)
{
    // The siege minion stands farther from the tower than the plain minion: only its kind's
    // priority makes it the choice.
    Entity* tower = SeenUnit("Tower_Highmoor", 0, kOpenX, kOpenZ);
    Entity* minion = SeenUnit("Minion_Fenguard", 1, kOpenX + 2.0f, kOpenZ);
    Entity* siege = SeenUnit("Minion_Mirebreaker", 1, kOpenX + 3.0f, kOpenZ);
    EXPECT_EQ(Ai(siege).autoAttackTargetType, AutoAttackTargetType::WaveMinionSiege);
    EXPECT_EQ(Ai(siege).autoAttackTargetterType, AutoAttackTargetterType::WaveMinionSiege);
    EXPECT_TRUE(siege->IUnit()->traits.HasTrait(UnitTrait::WaveMinion)) << "still a member of the wave";

    World::RandModifiableScope simulating(world);
    EntityList candidates;
    candidates.PushBack(minion);
    candidates.PushBack(siege);
    EXPECT_EQ(Ai(tower).ChooseAutoAttackTarget(candidates, false), siege);

    // The siege minion itself prefers the tower to the minion beside it, however near.
    Entity* enemyTower = SeenUnit("Tower_Highmoor", 0, kOpenX + 7.0f, kOpenZ);
    Entity* enemyMinion = SeenUnit("Minion_Fenguard", 0, kOpenX + 3.5f, kOpenZ);
    EntityList siegeCandidates;
    siegeCandidates.PushBack(enemyMinion);
    siegeCandidates.PushBack(enemyTower);
    EXPECT_EQ(Ai(siege).ChooseAutoAttackTarget(siegeCandidates, false), enemyTower);
}

TEST_F(AutoAttackTargetingTest, TheTargetRulesLeaveOutTheUnseenTheDeadAndHeroesAnOrderIgnores)
{
    Entity* minion = SeenUnit("Minion_Fenguard", 0, kOpenX, kOpenZ);
    Entity* enemy = SeenUnit("Minion_Fenguard", 1, kOpenX + 2.0f, kOpenZ);
    Entity* friendly = SeenUnit("Minion_Fenguard", 0, kOpenX - 2.0f, kOpenZ);
    Entity* far = SeenUnit("Minion_Fenguard", 1, kOpenX + 20.0f, kOpenZ);
    UnitAi& ai = Ai(minion);
    const AutoAttackPermission any = AutoAttackPermission::Any;
    EXPECT_TRUE(ai.IsValidAutoAttackTarget(enemy, any));
    EXPECT_FALSE(ai.IsValidAutoAttackTarget(far, any)) << "beyond the search range";
    EXPECT_FALSE(ai.IsAutoAttackTargetAllowed(enemy, AutoAttackPermission::CreepsOnly));
    EXPECT_FALSE(ai.IsAutoAttackTargetAllowed(enemy, AutoAttackPermission::DestructablesOnly));
    EXPECT_TRUE(ai.IsAbilityTargetValid(minion->IUnit()->abilities.AttackAbility(), enemy));
    EXPECT_FALSE(ai.IsAbilityTargetValid(minion->IUnit()->abilities.AttackAbility(), friendly))
        << "the attack takes no friend";
    enemy->IUnit()->detect.SetDetected(0, false);
    EXPECT_FALSE(ai.IsValidAutoAttackTarget(enemy, any)) << "unseen";
    // A wave minion searches at least 5 metres about it, a walking hero of a human none beyond its reach.
    EXPECT_EQ(ai.SearchRange(1.0f), 5.0f);
    EXPECT_EQ(ai.SearchRange(4.0f), 6.0f);
    EXPECT_EQ(Ai(CreateUnit("Tower_Highmoor", 0, kOpenX, kOpenZ + 20.0f)).SearchRange(7.0f), 7.0f);
    EXPECT_EQ(Ai(CreateUnit("Hero_Marrowind", 0, kOpenX, kOpenZ + 30.0f)).SearchRange(1.0f), 3.0f);
}
} // namespace
