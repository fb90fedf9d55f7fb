/*
 * Runs the hero's mission steps on hand-made objectives and checks the orders they give for
 * attacking, picking up and moving. Each test sets the objective on the player's hero AI, runs a
 * mission as simulation while a recorder is alive, and reads the orders it gathered. Where an
 * order must already be under way, it is given to the hero's real orders first. World, player and
 * hero are shared by all cases of a test's table, so whatever a case does not reset carries over
 * to the next.
 */
#include "Game/Entity/Player/Ai/HeroMissionAi.h"

#include "Game/AI/AiHelper.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Mission/MissionObjective.h"
#include "Game/Entity/Mission/MissionObjectiveType.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Player/Ai/AttackUnitMissionAi.h"
#include "Game/Entity/Player/Ai/MoveToPositionMissionAi.h"
#include "Game/Entity/Player/Ai/MoveToUnitMissionAi.h"
#include "Game/Entity/Player/Ai/PickUpUnitMissionAi.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Support/EntityLists.h"
#include "Support/HeroPlayers.h"
#include "Support/LaneUnitSteps.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingUnitOrders.h"
#include "Support/RunAsSimulation.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Team 0's hero in the middle of the open map; the targets stand in its open middle, away from
// anything of team 0 that could see them.
class HeroMissionAiTest : public HighmoorHeroesMatch
{
protected:
    HeroMissionAiTest()
    {
        TeleportUnit(world, hero, 64.0f, 64.0f);
        // About 57 units from the hero (46 in x, 34 in z), so the enemy hero is no near target
        // until a case brings it closer.
        TeleportUnit(world, enemyHero, 110.0f, 30.0f);
    }

    // Attack objectives use the list and leave the single target null; pick-up objectives use the
    // single target with an empty list.
    void SetObjective(MissionObjectiveType type, const EntityList& targets, Entity* target)
    {
        MissionObjective objective;
        objective.missionObjectiveType = static_cast<int32_t>(type);
        objective.targetUnits = targets;
        objective.targetUnit = target;
        player->IPlayer()->ai.HeroAi().SetMissionObjective(nullptr, objective);
    }

    void Run(HeroMissionAi& mission)
    {
        RunAsSimulation(world, [&] { mission.Run(); });
    }

    // A real order of the hero's own, placed and started, as if an earlier pass had given it.
    void GiveHeroOrder(OrderParams params)
    {
        RunAsSimulation(world, [&] {
            // The update follows at once, so the order is already the current one when the mission
            // looks, without a world tick that would also move the hero.
            hero->IUnit()->orders.AddOrder(params);
            hero->IUnit()->orders.UpdateOrders();
        });
    }

    static Vector3 PositionOf(const Entity* unit) { return unit->IUnit()->basis.Basis().position; }

    static void SeenByTeamZero(Entity* unit, bool seen) { unit->IUnit()->detect.SetDetected(0, seen); }

    AutoCastStance Stance() const { return hero->IUnit()->autoCastAi.stance; }
};
} // namespace

TEST_F(HeroMissionAiTest, AnUnseenTargetIsSoughtWhereItWasLastSeenOrWhereItIsWhenNeverSeen)
{
    struct Case
    {
        const char* label;
        bool seenBefore;
    };
    const Case cases[] = {{"seen before", true}, {"never seen", false}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        // Each case makes its own minion. The one from the case before stays in the world, but the
        // new objective no longer lists it.
        Entity* target = CreateUnit("Minion_Fenguard", 1, 95.0f, 25.0f);
        SeenByTeamZero(target, false);
        // A negative time marks a unit never detected, which the second case relies on.
        ASSERT_LT(target->IUnit()->detect.DetectedInfo(0).lastDetectedTime, 0.0f) << "a new unit has not been seen";
        const Vector3 sighting = PositionOf(target);
        if (each.seenBefore)
        {
            // The minion is marked seen at (95, 25), moved to (100, 20) and only then marked
            // unseen. The walk must still go to (95, 25), so losing sight must not record the
            // later position.
            SeenByTeamZero(target, true);
            TeleportUnit(world, target, 100.0f, 20.0f);
            SeenByTeamZero(target, false);
        }
        SetObjective(MissionObjectiveType::AttackUnit, ListOf({target}), nullptr);
        AttackUnitMissionAi mission(player);
        // Created after the set-up and just before the run, so that it gathers the mission's
        // orders alone.
        RecordingUnitOrders recorder;
        Run(mission);
        // Asserted, not merely expected, because the next line indexes the first order.
        ASSERT_EQ(recorder.orders.size(), 1u);
        const OrderParams& move = recorder.orders[0];
        EXPECT_EQ(move.orderType, OrderType::Move);
        EXPECT_EQ(move.moveType, UnitMovePhysicsMoveType::MoveToPosition);
        const Vector3 expected = each.seenBefore ? sighting : PositionOf(target);
        EXPECT_TRUE(move.targetPosition.IsEqual(expected)) << move.targetPosition.x << ", " << move.targetPosition.z
                                                           << " instead of " << expected.x << ", " << expected.z;
        EXPECT_EQ(move.attackMoveType, OrderParams::kAttackMoveNearDestination);
        EXPECT_EQ(move.duplicateTargetPositionTolerence, 1.0f);
        EXPECT_EQ(move.arrivalDistance, 0.0f);
        EXPECT_TRUE(move.pointOffset.IsEqual(Vector3()));
        // A minion is no hero: the stance stays as it was.
        EXPECT_EQ(Stance(), AutoCastStance::None);
    }
}

TEST_F(HeroMissionAiTest, TheTargetKilledSoonestIsAttackedAndOfEqualTimesTheLowerId)
{
    // Both minions stand 2 units from the hero at (64, 64), one along x and one along z, and are
    // of the same kind, which gives them equal times.
    Entity* first = CreateUnit("Minion_Fenguard", 1, 66.0f, 64.0f);
    Entity* second = CreateUnit("Minion_Fenguard", 1, 64.0f, 66.0f);
    ASSERT_LT(first->GetId(), second->GetId());
    for (Entity* each : {first, second, enemyHero})
        SeenByTeamZero(each, true);
    // The tie has to be exact: the lower id decides only between equal times, so the first case
    // would prove nothing if these differed slightly.
    ASSERT_EQ(AiHelper::TimeToKillAfterApproach(*hero, *first), AiHelper::TimeToKillAfterApproach(*hero, *second));
    struct Case
    {
        const char* label;
        // The set-ups run one by one in the loop, not when the table is built, and they add up:
        // the minion wounded in the second case is still wounded in the third.
        std::function<void()> setup;
        Entity* attacked;
        AutoCastStance stance;
    };
    const Case cases[] = {
        {"equal times", [] {}, first, AutoCastStance::None},
        {"the second wounded",
         [&] { RunAsSimulation(world, [&] { second->IUnit()->damage.SetCurrentHitPoints(10.0f, false); }); }, second,
         AutoCastStance::None},
        {"a hero close by and nearly dead",
         [&] {
             // At 2 units the enemy hero is as near as the minions, so distance no longer counts
             // against it, and its 1 hit point undercuts the 10 left to the wounded minion.
             TeleportUnit(world, enemyHero, 62.0f, 64.0f);
             RunAsSimulation(world, [&] { enemyHero->IUnit()->damage.SetCurrentHitPoints(1.0f, false); });
         },
         enemyHero, AutoCastStance::KillHero},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        each.setup();
        // The list's own order does not count.
        SetObjective(MissionObjectiveType::AttackUnit, ListOf({enemyHero, second, first}), nullptr);
        // A new mission for each case cannot hold on to the target chosen in the one before.
        AttackUnitMissionAi mission(player);
        RecordingUnitOrders recorder;
        Run(mission);
        ASSERT_EQ(recorder.orders.size(), 1u);
        EXPECT_EQ(recorder.orders[0].orderType, OrderType::Attack);
        EXPECT_EQ(recorder.orders[0].targetEntity, each.attacked);
        // The stance follows the chosen target, not the list: the enemy hero is listed in each
        // case, but KillHero is expected only when it is the one attacked.
        EXPECT_EQ(Stance(), each.stance);
    }
}

TEST_F(HeroMissionAiTest, APickUpOrWalkAlreadyUnderWayIsNotGivenAgain)
{
    Entity* pile = CreateUnit("Pickup_RelicShard", -1, 58.0f, 66.0f);
    // Serves only as the target of a different pick-up, to show that the same order type on
    // another entity does not count as the wanted one.
    Entity* elsewhere = CreateUnit("Pickup_RelicShard", -1, 70.0f, 60.0f);
    enum class Current
    {
        None,
        PickUpOfIt,
        MoveToIt,
        PickUpOfAnother,
    };
    struct Case
    {
        const char* label;
        bool seen;
        Current current;
        // Invalid: no new order.
        OrderType ordered;
    };
    // Visibility decides the wanted order: a pick-up when the pile is seen, a walk when it is not.
    // It is left out only if the current order is of that type and for this pile, so a walk to a
    // seen pile still gives way to a pick-up.
    const Case cases[] = {
        {"seen, nothing under way", true, Current::None, OrderType::PickUp},
        {"seen, its pick-up under way", true, Current::PickUpOfIt, OrderType::Invalid},
        {"seen, a walk to it under way", true, Current::MoveToIt, OrderType::PickUp},
        {"seen, another pick-up under way", true, Current::PickUpOfAnother, OrderType::PickUp},
        {"unseen, nothing under way", false, Current::None, OrderType::Move},
        {"unseen, a walk to it under way", false, Current::MoveToIt, OrderType::Invalid},
        {"unseen, its pick-up under way", false, Current::PickUpOfIt, OrderType::Move},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        // Without this the order of the previous case would still be under way, and the cases with
        // nothing under way would be wrong.
        RunAsSimulation(world, [&] { hero->IUnit()->orders.ClearOrders(); });
        OrderParams params;
        params.InitCommon(*hero, OrderSourceType::Command);
        switch (each.current)
        {
        case Current::None:
            break;
        case Current::PickUpOfIt:
        case Current::PickUpOfAnother:
            params.orderType = OrderType::PickUp;
            params.targetEntity = each.current == Current::PickUpOfIt ? pile : elsewhere;
            GiveHeroOrder(params);
            break;
        case Current::MoveToIt:
            // This walk has no attack move, while the mission's own walk asks for one near the
            // destination. It must still count as under way, so that difference alone does not
            // cause a new order.
            params.SetupMoveToEntity(OrderSourceType::Command, *hero, pile, OrderParams::kAttackMoveNone, Vector3());
            GiveHeroOrder(params);
            break;
        }
        // Confirms the set-up itself: an order that failed to start would turn the case into one
        // with nothing under way.
        ASSERT_EQ(hero->IUnit()->orders.CurrentOrder() != nullptr, each.current != Current::None);
        SeenByTeamZero(pile, each.seen);
        SetObjective(MissionObjectiveType::PickUpUnit, EntityList(), pile);
        PickUpUnitMissionAi mission(player);
        RecordingUnitOrders recorder;
        Run(mission);
        if (each.ordered == OrderType::Invalid)
        {
            EXPECT_TRUE(recorder.orders.empty());
            continue;
        }
        ASSERT_EQ(recorder.orders.size(), 1u);
        const OrderParams& order = recorder.orders[0];
        EXPECT_EQ(order.orderType, each.ordered);
        // The walk names the pile as its target too, unlike the walk to an unseen attack target,
        // which goes to a position.
        EXPECT_EQ(order.targetEntity, pile);
        if (each.ordered == OrderType::Move)
        {
            EXPECT_EQ(order.attackMoveType, OrderParams::kAttackMoveNearDestination);
            EXPECT_EQ(order.arrivalDistance, 0.0f);
            EXPECT_TRUE(order.pointOffset.IsEqual(Vector3()));
        }
    }
}

TEST_F(HeroMissionAiTest, AMoveAlreadyUnderWayIsNotGivenAgain)
{
    Entity* friendly = CreateUnit("Minion_Fenguard", 0, 80.0f, 70.0f);
    MissionObjective toPosition;
    toPosition.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::MoveToPosition);
    toPosition.targetPosition = Vector3(90.0f, 0.0f, 60.0f);
    toPosition.duplicateTargetPositionTolerence = 1.0f;
    toPosition.attackMoveType = OrderParams::kAttackMoveNearDestination;
    toPosition.arrivalTolerence = 0.5f;
    MissionObjective toUnit;
    toUnit.missionObjectiveType = static_cast<int32_t>(MissionObjectiveType::MoveToUnit);
    toUnit.targetUnit = friendly;
    toUnit.attackMoveType = OrderParams::kAttackMoveNearDestination;
    // The missions are built before any objective is set, so each has to read it from the player's
    // AI when it runs.
    MoveToPositionMissionAi moveToPosition(player);
    MoveToUnitMissionAi moveToUnit(player);
    struct Case
    {
        const char* label;
        // References, so the objectives and missions declared above must outlive the table;
        // nothing is copied.
        const MissionObjective& objective;
        HeroMissionAi& mission;
        Entity* targetEntity;
    };
    const Case cases[] = {{"to a position", toPosition, moveToPosition, nullptr},
                          {"to a unit", toUnit, moveToUnit, friendly}};
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        RunAsSimulation(world, [&] { hero->IUnit()->orders.StopAllOrders(); });
        player->IPlayer()->ai.HeroAi().SetMissionObjective(nullptr, each.objective);
        OrderParams given;
        {
            // The recorder lives only in this block. The order is copied out before it goes, and
            // the second run below then reaches the hero's real orders.
            RecordingUnitOrders recorder;
            Run(each.mission);
            ASSERT_EQ(recorder.orders.size(), 1u);
            given = recorder.orders[0];
        }
        EXPECT_EQ(given.orderType, OrderType::Move);
        EXPECT_EQ(given.targetEntity, each.targetEntity);
        EXPECT_EQ(given.attackMoveType, OrderParams::kAttackMoveNearDestination);
        // The mission's own order is given back to the hero for real, so what runs is exactly what
        // the mission would ask for again.
        GiveHeroOrder(given);
        const Entity* running = hero->IUnit()->orders.CurrentOrder();
        ASSERT_NE(running, nullptr);
        // The hero's orders drop the same move again as a duplicate of the last one.
        Run(each.mission);
        // Two checks are needed: no added order is waiting, and the running entity is still the
        // same one, not an equal replacement.
        EXPECT_TRUE(hero->IUnit()->orders.AddedOrders().IsEmpty());
        EXPECT_EQ(hero->IUnit()->orders.CurrentOrder(), running);
    }
}
