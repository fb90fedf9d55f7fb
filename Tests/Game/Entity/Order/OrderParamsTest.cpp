#include "Game/Entity/Order/OrderParams.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

TEST(OrderParamsTest, ANewRecordBlocksTheAiAndMayWalkIntoRangeAndNothingElse)
{
    const OrderParams params;
    EXPECT_EQ(params.orderType, OrderType::Invalid);
    EXPECT_EQ(params.sourceType, OrderSourceType::Invalid);
    EXPECT_EQ(params.moveType, UnitMovePhysicsMoveType::Invalid);
    EXPECT_EQ(params.smartCastTarget, AbilitySmartCastTarget::Invalid);
    EXPECT_EQ(params.pointGroupIndex, -1);
    EXPECT_EQ(params.attackMoveType, OrderParams::kAttackMoveNone);
    EXPECT_TRUE(params.blocksAi);
    EXPECT_TRUE(params.canMoveToGetInCastingRange);
    for (bool flag :
         {params.IsQueued(), params.ShouldAddInFront(), params.forceAttemptStopAllOrders, params.hasfollowTarget,
          params.avoidTowers, params.ignoreIfDuplicateLastOrder, params.ignoreOffsetInDuplicateOrderParams,
          params.canCastToBestPositionIfNotInCastingRange, params.reversePointGroupOrder,
          params.canUseAbilityFSMMoveToLastKnownTargetPosition, params.canUpdatePriorityAutoAttackTarget,
          params.canUpdateShouldUnitMoveToAttack, params.ignoreAutoAttackHeroes, params.canMoveToUndetectedTargets})
        EXPECT_FALSE(flag);
    EXPECT_EQ(params.targetEntity, nullptr);
    EXPECT_EQ(params.ability, nullptr);
}

TEST(OrderParamsTest, AnOrderIsQueuedOrAddedInFrontNeverBoth)
{
    OrderParams params;
    params.SetIsQueued(true);
    OutputCapture capture;
    params.SetShouldAddInFront(true);
    EXPECT_EQ(capture.Asserts(), Strings{"!isQueued || !shouldAddInFront"});
    params.SetShouldAddInFront(false);
    params.SetIsQueued(true);
    EXPECT_EQ(capture.Asserts().size(), 1u);
}

class OrderParamsSetUpTest : public FenUnitWorld
{
};

TEST_F(OrderParamsSetUpTest, TheSourceAndTheUnitsMovementDecideTheCommonFlags)
{
    Entity* hero = CreateUnit("Hero_Marrowind", -1, 0);
    Entity* tower = CreateUnit("Tower_Highmoor", -1, 0);
    ASSERT_TRUE(static_cast<bool>(hero->IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear)));
    ASSERT_FALSE(static_cast<bool>(tower->IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear)));
    struct Case
    {
        const char* name;
        Entity* unit;
        OrderSourceType source;
        bool blocksAi;
        bool canMove;
        bool chasesLostTarget;
        bool updatesAi;
    };
    const Case cases[] = {
        {"a command for a walker", hero, OrderSourceType::Command, true, true, true, true},
        {"a command for a tower", tower, OrderSourceType::Command, true, false, false, true},
        {"the unit AI", hero, OrderSourceType::UnitAi, false, true, false, false},
        {"a script", hero, OrderSourceType::Script, true, true, false, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        OrderParams params;
        params.canUpdateShouldUnitMoveToAttack = true;
        params.InitCommon(*each.unit, each.source);
        EXPECT_EQ(params.sourceType, each.source);
        EXPECT_EQ(params.blocksAi, each.blocksAi);
        EXPECT_EQ(params.canMoveToGetInCastingRange, each.canMove);
        EXPECT_EQ(params.canUseAbilityFSMMoveToLastKnownTargetPosition, each.chasesLostTarget);
        EXPECT_EQ(params.canUpdatePriorityAutoAttackTarget, each.updatesAi);
        EXPECT_EQ(params.canUpdateShouldUnitMoveToAttack, each.updatesAi);
    }

    OrderParams toTower;
    toTower.SetupMoveToEntity(OrderSourceType::UnitAi, *hero, tower, OrderParams::kAttackMoveAll, Vector3(1, 0, 2));
    EXPECT_EQ(toTower.orderType, OrderType::Move);
    EXPECT_EQ(toTower.targetEntity, tower);
    EXPECT_EQ(toTower.moveType, tower->IUnit()->Def()->movePhysics.useMoveToEntityBoundary
                                    ? UnitMovePhysicsMoveType::MoveToEntityBoundary
                                    : UnitMovePhysicsMoveType::MoveToEntityPosition);
    EXPECT_EQ(toTower.attackMoveType, OrderParams::kAttackMoveAll);
    EXPECT_EQ(toTower.pointOffset.z, 2.0f);
    EXPECT_FALSE(toTower.blocksAi);

    OutputCapture capture;
    OrderParams toNothing;
    toNothing.SetupMoveToEntity(OrderSourceType::Command, *hero, nullptr, OrderParams::kAttackMoveNone, Vector3());
    EXPECT_EQ(capture.Asserts(), Strings{"_targetEntity != NULL"});
}

TEST_F(OrderParamsSetUpTest, TheChecksumCountsEveryFieldOnce)
{
    Entity* hero = CreateUnit("Hero_Marrowind", -1, 0);
    const auto checksumOf = [](const OrderParams& params) {
        int32_t checksum = 0;
        params.GetChecksum(checksum);
        return checksum;
    };
    const OrderParams empty;
    OrderParams target = empty;
    target.targetEntity = hero;
    EXPECT_EQ(checksumOf(target) - checksumOf(empty), hero->GetId());
    OrderParams queued = empty;
    queued.SetIsQueued(true);
    EXPECT_EQ(checksumOf(queued) - checksumOf(empty), 1);
    OrderParams ranged = empty;
    ranged.leashRange = 1.0f;
    EXPECT_EQ(checksumOf(ranged) - checksumOf(empty),
              static_cast<int32_t>(ComputeFletcher32(1.0f)) - static_cast<int32_t>(ComputeFletcher32(0.0f)));
    OrderParams typed = empty;
    typed.orderType = OrderType::PickUp;
    typed.smartCastTarget = AbilitySmartCastTarget::Self;
    EXPECT_EQ(checksumOf(typed) - checksumOf(empty), 7 + 3);
}
} // namespace
