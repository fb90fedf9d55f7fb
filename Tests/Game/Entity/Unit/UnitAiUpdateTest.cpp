/*
 * Runs UnitAi::Update on units placed in a match and checks the state each AI ends in and the
 * orders it gives. The single-update tests share a pattern: create a unit with an enemy beside it,
 * refresh its nearby units, force the AI fields under test, then update inside the simulation
 * scope. Orders are read from a recorder set up before the update, and failed asserts from an
 * output capture. The last test forces nothing: it fills two worlds alike, steps them together and
 * lets the units fight.
 */
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAi.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Game/World/WorldConst.h"
#include "Support/HeroPlayers.h"
#include "Support/LaneUnitSteps.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingUnitOrders.h"
#include "Support/RunAsSimulation.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
class UnitAiUpdateTest : public HighmoorHeroesMatch
{
protected:
    static UnitAi& Ai(Entity* unit) { return unit->IUnit()->ai; }

    static Vector3 PositionOf(const Entity* unit) { return unit->IUnit()->basis.Basis().position; }

    // An enemy minion that every side sees, beside unit.
    Entity* EnemyBeside(Entity* unit, float distance)
    {
        const Vector3 at = PositionOf(unit);
        // A unit of team 0 gets an enemy of team 1; a unit with any other team index gets one of
        // team 0.
        const int32_t team = unit->IUnit()->ownership.TeamIndex() == 0 ? 1 : 0;
        Entity* enemy = CreateUnit("Minion_Fenguard", team, at.x + distance, at.z);
        for (int32_t each : {-1, 0, 1})
            enemy->IUnit()->detect.SetDetected(each, true);
        return enemy;
    }

    // The leading :: picks the support function. Without it the name would find this two-parameter
    // member, which does not fit the call.
    void GiveAttackOrder(Entity* unit, Entity* target) { ::GiveAttackOrder(world, unit, target); }

    void UpdateAi(Entity* unit)
    {
        RunAsSimulation(world, [&] { Ai(unit).Update(); });
    }
};

TEST_F(UnitAiUpdateTest, AStopCommandOrAutoAttackSwitchedOffBlocksTheAiAndNothingElse)
{
    // setup runs after the nearby units are gathered and before the update; blocked is what
    // IsAiBlocked must then answer.
    struct Case
    {
        const char* label;
        bool isHero;
        std::function<void(Entity*)> setup;
        bool blocked;
    };
    const Case cases[] = {
        {"a wave minion", false, [](Entity*) {}, false},
        {"a wave minion after a stop command", false, [](Entity* unit) { Ai(unit).disabledByStopCommand = true; },
         true},
        {"a hero", true, [](Entity*) {}, false},
        {"a hero after a stop command", true, [](Entity* unit) { Ai(unit).disabledByStopCommand = true; }, true},
        {"a hero whose player switched auto-attack off", true,
         [this](Entity*) { player->IPlayer()->ai.SetUnitAiEnabled(false); }, true},
    };
    // The enemy player's hero starts beside ours: out of sight, it is no candidate.
    enemyHero->IUnit()->detect.SetDetected(0, false);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        // The player and the hero outlive a case, so both switches are put back to a known
        // position before each one.
        player->IPlayer()->ai.SetUnitAiEnabled(true);
        Entity* unit = each.isHero ? hero : CreateUnit("Minion_Fenguard", 0, 95.5f, 25.5f);
        Ai(unit).disabledByStopCommand = false;
        Entity* enemy = EnemyBeside(unit, 2.0f);
        // Gathered before setup, so the enemy is a known candidate in every case. A blocked unit
        // that gives no order then does so because of the block and not for want of a target.
        Ai(unit).UpdateNearbyUnits();
        ASSERT_TRUE(Ai(unit).nearbyEnemyUnits.Contains(enemy));
        each.setup(unit);
        // Created after setup and kept through both updates of a blocked case, so the single order
        // expected below also shows that the blocked update added none.
        RecordingUnitOrders orders;
        OutputCapture capture;
        UpdateAi(unit);
        EXPECT_EQ(Ai(unit).IsAiBlocked(), each.blocked);
        if (each.blocked)
        {
            EXPECT_EQ(Ai(unit).State(), UnitAiState::AiBlocked);
            EXPECT_TRUE(orders.orders.empty());
            // Lifted, the AI takes up the enemy at its next update.
            Ai(unit).disabledByStopCommand = false;
            player->IPlayer()->ai.SetUnitAiEnabled(true);
            UpdateAi(unit);
        }
        // Unblocked cases get here after one update, blocked ones after their second, and both
        // must look the same from here on.
        EXPECT_EQ(Ai(unit).State(), UnitAiState::AttackingAutoAcquiredTarget);
        ASSERT_EQ(orders.orders.size(), 1u);
        EXPECT_EQ(orders.orders[0].targetEntity, enemy) << orders.orders[0].targetEntity->Def()->entityDefId.GetName();
        // A human's hero keeps its AI's attack to itself.
        EXPECT_EQ(orders.orders[0].blocksAi, each.isHero);
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
        // The next case meets none of this one's units.
        World::RandModifiableScope simulating(world);
        // The hero belongs to the fixture and stays: its place in the list is null and skipped. A
        // minion case releases two units, a hero case just the enemy.
        for (Entity* gone : {enemy, each.isHero ? nullptr : unit})
        {
            if (gone == nullptr)
                continue;
            world.Entities().PrepareUnitRelease(gone);
            world.Entities().ReleaseEntity(gone);
        }
    }
}

// Both units start alike, with a running attack order, the aggro state and an aggro time past the
// shed limit. Just the minion lets go; the tower holds until its order is gone.
TEST_F(UnitAiUpdateTest, ATowerKeepsItsAggroTargetUntilTheAttackEndsAMinionShedsItInTime)
{
    Entity* tower = CreateUnit("Tower_Highmoor", 0, 95.5f, 25.5f);
    Entity* minion = CreateUnit("Minion_Fenguard", 0, 95.5f, 35.5f);
    Entity* towerTarget = EnemyBeside(tower, 4.0f);
    Entity* minionTarget = EnemyBeside(minion, 1.5f);
    // The aggro times below are counted back from the time at this tick.
    world.SetTick(2000);
    const float shedTime = g_worldConst->unit.waveMinionShedAggroTime;
    ASSERT_GT(shedTime, 0.0f);
    OutputCapture capture;
    for (Entity* unit : {tower, minion})
    {
        GiveAttackOrder(unit, unit == tower ? towerTarget : minionTarget);
        ASSERT_NE(unit->IUnit()->orders.CurrentOrder(), nullptr);
        RunAsSimulation(world, [&] { Ai(unit).SetState(UnitAiState::AttackingAggroTarget); });
        Ai(unit).priorityAutoAttackTarget = unit == tower ? towerTarget : minionTarget;
        // If the shed time were 3 s and the clock at 60 s, this would give 56.5, an aggro 3.5 s
        // old and past the limit. The later case adds 0.5 instead: 57.5, only 2.5 s old, and the
        // minion stays.
        Ai(unit).lastAggroTimeDueToAttackDamage = world.GetTimeSeconds() - shedTime - 0.5f;
        Ai(unit).UpdateNearbyUnits();
    }
    UpdateAi(tower);
    UpdateAi(minion);
    EXPECT_EQ(Ai(tower).State(), UnitAiState::AttackingAggroTarget);
    EXPECT_EQ(Ai(tower).priorityAutoAttackTarget, towerTarget);
    EXPECT_NE(Ai(minion).State(), UnitAiState::AttackingAggroTarget);
    EXPECT_EQ(Ai(minion).priorityAutoAttackTarget, nullptr);

    // Within the time the minion stays on its target.
    GiveAttackOrder(minion, minionTarget);
    // The update above took the minion out of this state and cleared its target, so both are set
    // again.
    RunAsSimulation(world, [&] { Ai(minion).SetState(UnitAiState::AttackingAggroTarget); });
    Ai(minion).priorityAutoAttackTarget = minionTarget;
    Ai(minion).lastAggroTimeDueToAttackDamage = world.GetTimeSeconds() - shedTime + 0.5f;
    UpdateAi(minion);
    EXPECT_EQ(Ai(minion).State(), UnitAiState::AttackingAggroTarget);

    // Its attack over, the tower is on its own again.
    RunAsSimulation(world, [&] {
        // The stop is followed by an order update before the test checks that no order is current,
        // since the tower's hold depends on that order.
        tower->IUnit()->orders.StopAllOrders();
        tower->IUnit()->orders.UpdateOrders();
    });
    ASSERT_EQ(tower->IUnit()->orders.CurrentOrder(), nullptr);
    RecordingUnitOrders orders;
    UpdateAi(tower);
    EXPECT_NE(Ai(tower).State(), UnitAiState::AttackingAggroTarget);
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
}

TEST_F(UnitAiUpdateTest, AUnitWithoutAnAiOrDeadIsLeftAlone)
{
    Entity* keep = CreateUnit("Keep_Highmoor", 0, 95.5f, 25.5f);
    Entity* minion = CreateUnit("Minion_Fenguard", 0, 95.5f, 35.5f);
    EnemyBeside(keep, 3.0f);
    EnemyBeside(minion, 1.5f);
    Ai(minion).UpdateNearbyUnits();
    Ai(keep).UpdateNearbyUnits();
    // The minion dies after its nearby units were gathered, so the dead unit is updated with what
    // it found while alive.
    RunAsSimulation(world, [&] { minion->IUnit()->damage.SetCurrentHitPoints(0.0f, true); });
    RecordingUnitOrders orders;
    OutputCapture capture;
    UpdateAi(keep);
    UpdateAi(minion);
    EXPECT_TRUE(orders.orders.empty());
    EXPECT_EQ(Ai(keep).State(), UnitAiState::SelfOrder);
}

using UnitAiLaneFightTest = HighmoorMatch;

TEST_F(UnitAiLaneFightTest, MinionsAndATowerOfTheShippedMapFightByThemselvesAlikeOnTwoWorlds)
{
    WorldChecksumParams full;
    full.includeSystems = true;
    full.includeEntityContents = true;
    StartMatch(other);
    // By id: the fallen are released as the fight goes on.
    std::vector<int32_t> fighters;
    for (World* each : {&world, &other})
    {
        std::vector<int32_t> ids;
        // Three rows at z 23.5, 25.5 and 27.5 face each other 4 apart, with a different minion in
        // the middle of team 1. Team 1's tower stands 3 behind its line.
        for (int32_t i = 0; i < 3; ++i)
        {
            const float z = 23.5f + 2.0f * static_cast<float>(i);
            ids.push_back(CreateUnit(*each, "Minion_Fenguard", 0, 93.5f, z)->GetId());
            ids.push_back(CreateUnit(*each, i == 1 ? "Minion_Reedslinger" : "Minion_Fenguard", 1, 97.5f, z)->GetId());
        }
        ids.push_back(CreateUnit(*each, "Tower_Highmoor", 1, 100.5f, 25.5f)->GetId());
        // Passes for the first world because fighters is still empty. The second must hand out the
        // same ids in the same order, so that one list serves both.
        ASSERT_TRUE(fighters.empty() || fighters == ids);
        fighters = ids;
    }
    // Gives null both for a unit already released and for one that is dead but still present. It
    // looks in world alone, not in other.
    const auto living = [this](int32_t id) {
        Entity* unit = world.Entities().FindEntity(id, EntityType::Unit);
        return unit != nullptr && !unit->IUnit()->death.IsDead() ? unit : nullptr;
    };
    int32_t attackingTicks = 0;
    for (int32_t tick = 0; tick < 1500; ++tick)
    {
        {
            OutputCapture capture;
            ASSERT_TRUE(RunTickInBothWorlds(world, other, tick));
        }
        for (int32_t id : fighters)
        {
            const Entity* unit = living(id);
            // Counts units per tick: two units attacking in the same tick add two.
            if (unit != nullptr && unit->IUnit()->ai.State() == UnitAiState::AttackingAutoAcquiredTarget)
                ++attackingTicks;
        }
    }
    EXPECT_GT(attackingTicks, 0);
    // The fallen count whole.
    float lostFraction = 0.0f;
    // A unit at 60% of its hit points adds 0.4 and a fallen one adds 1, so one death and one such
    // wound make 1.4.
    for (int32_t id : fighters)
    {
        const Entity* unit = living(id);
        lostFraction += unit != nullptr ? 1.0f - unit->IUnit()->damage.GetHitPointFraction() : 1.0f;
    }
    EXPECT_GT(lostFraction, 1.0f) << "the fight cost at least one unit's worth of hit points";
}
} // namespace
