#include "Game/Entity/Unit/UnitAutoCastAi.h"

#include "Core/Math/RandomStream.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/AbilityUseSearch.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingUnitOrders.h"
#include "Support/RunAsSimulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The shipped hero's mending special, which heals the hero by itself below 40 % of its hit points
// in the stance None, at its first level (the hero's one skill point); its other specials have no
// conditions in that stance.
class UnitAutoCastAiTest : public HighmoorHeroesMatch
{
protected:
    UnitAutoCastAiTest()
    {
        mend = hero->IUnit()->abilities.SpecialAbility(2);
        RunAsSimulation(world, [&] { mend->IAbility()->IncreaseLevel(); });
        world.SetTick(6000);
    }

    void SetHitPointFraction(float fraction)
    {
        IUnit& part = *hero->IUnit();
        RunAsSimulation(world, [&] { part.damage.SetCurrentHitPoints(part.damage.MaxHitPoints() * fraction, false); });
    }

    // Runs the request and answers whether it cast; draws counts the stream's floats it took.
    bool TryAutoCast(int32_t& draws)
    {
        const RandomStream before = world.GetRandomStreamState();
        bool cast = false;
        RunAsSimulation(world, [&] { cast = hero->IUnit()->autoCastAi.TryAutoCast(false); });
        draws = -1;
        RandomStream replay = before;
        for (int32_t taken = 0; taken <= 8; ++taken)
        {
            RandomStream after = world.GetRandomStreamState();
            RandomStream probe = replay;
            if (probe.NextFloat() == after.NextFloat())
            {
                draws = taken;
                break;
            }
            replay.NextFloat();
        }
        return cast;
    }

    Entity* mend = nullptr;
};

TEST_F(UnitAutoCastAiTest, AStanceWithCasterConditionsOnlyCastsOnTheCasterAfterAShuffleOfNMinusOneDraws)
{
    struct Case
    {
        const char* label;
        AutoCastStance stance;
        float hitPoints;
        bool cast;
        // The specials' shuffle: four draws for five.
        int32_t draws;
    };
    const Case cases[] = {
        {"switched off", AutoCastStance::Invalid, 0.3f, false, 0},
        {"healthy", AutoCastStance::None, 0.9f, false, 4},
        {"hurt", AutoCastStance::None, 0.3f, true, 4},
        {"hurt, in a stance without the mending's rules", AutoCastStance::PushLane, 0.3f, false, 4},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.label);
        hero->IUnit()->autoCastAi.stance = each.stance;
        SetHitPointFraction(each.hitPoints);
        RecordingUnitOrders orders;
        OutputCapture capture;
        int32_t draws = -1;
        EXPECT_EQ(TryAutoCast(draws), each.cast);
        EXPECT_EQ(draws, each.draws);
        EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];
        ASSERT_EQ(orders.orders.size(), each.cast ? 1u : 0u);
        if (!each.cast)
            continue;
        const OrderParams& use = orders.orders[0];
        EXPECT_EQ(use.orderType, OrderType::UseAbility);
        EXPECT_EQ(use.ability, mend);
        EXPECT_EQ(use.sourceType, OrderSourceType::UnitAi);
        EXPECT_TRUE(use.ShouldAddInFront());
        EXPECT_FALSE(use.avoidTowers) << "a human's hero";
        EXPECT_TRUE(use.targetEntity == nullptr || use.targetEntity == hero);
    }
}

TEST_F(UnitAutoCastAiTest, TheStanceTravelsWithTheUnitAndIsItsChecksum)
{
    UnitAutoCastAi& ai = hero->IUnit()->autoCastAi;
    for (AutoCastStance stance : {AutoCastStance::Invalid, AutoCastStance::Retreat, AutoCastStance::KillQuestMinions})
    {
        SCOPED_TRACE(ToString(stance));
        ai.stance = stance;
        int32_t checksum = 0;
        ai.GetChecksum(checksum);
        EXPECT_EQ(checksum, static_cast<int32_t>(stance));
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, ai);
        ai.stance = AutoCastStance::None;
        EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, text, ai).IsClean());
        EXPECT_EQ(ai.stance, stance);
    }
    OutputCapture capture;
    EXPECT_FALSE(RoundTrip::Read(RoundTrip::Form::Text, "stance 9\r\n", ai).IsClean())
        << "a stance outside its numbers";
    EXPECT_EQ(ai.stance, AutoCastStance::None);
}
} // namespace

namespace
{
// The other side's hero and its leap to a point (range 7 at its first level), from the open middle.
class UnitAbilityCastPointTest : public HighmoorHeroesMatch
{
protected:
    UnitAbilityCastPointTest()
    {
        leap = enemyHero->IUnit()->abilities.SpecialAbility(3);
        RunAsSimulation(world, [&] { leap->IAbility()->IncreaseLevel(); });
        Basis basis = enemyHero->IUnit()->basis.Basis();
        basis.position = world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(95.0f, 25.0f);
        RunAsSimulation(world, [&] { enemyHero->IUnit()->basis.TeleportTo(basis); });
    }

    Entity* leap = nullptr;
};
} // namespace

TEST_F(UnitAbilityCastPointTest, ATargetInRangeIsTheCastPointAndOneBeyondItIsAimedAtItsNearEdge)
{
    ASSERT_STREQ(leap->Def()->entityDefId.GetName(), "Ability_Marrowind_Leap");
    ASSERT_EQ(leap->IAbility()->Level(), 0);
    const UnitAi& ai = enemyHero->IUnit()->ai;
    Entity* near = CreateUnit("Minion_Fenguard", 0, 95.0f, 28.0f);
    Entity* far = CreateUnit("Minion_Fenguard", 0, 95.0f, 40.0f);
    OutputCapture capture;
    const Vector3& nearPosition = near->IUnit()->basis.Basis().position;
    const Vector3 inRange = ai.GetAbilityCastPoint(leap, near);
    EXPECT_EQ(inRange.x, nearPosition.x);
    EXPECT_EQ(inRange.z, nearPosition.z);
    EXPECT_TRUE(ai.CanReachTarget(leap, near));

    // Beyond the range the point lies on the line to the target, where the target's shape begins.
    const Vector3 beyond = ai.GetAbilityCastPoint(leap, far);
    const float farRadius = far->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction);
    EXPECT_NEAR(beyond.x, 95.0f, 1e-4f);
    EXPECT_NEAR(beyond.z, 40.0f - farRadius, 1e-4f);
    EXPECT_GT(beyond.z, 25.0f + 7.0f);
    EXPECT_EQ(beyond.y, world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(beyond.x, beyond.z).y);
    // Out of range but on the same ground: a hero free to move walks there and casts.
    EXPECT_TRUE(ai.CanMoveToUse());
    EXPECT_TRUE(ai.CanReachTarget(leap, far));
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());

    // A hero holding its position does not walk to cast.
    OrderParams hold;
    hold.InitCommon(*enemyHero, OrderSourceType::Command);
    hold.orderType = OrderType::HoldPosition;
    RunAsSimulation(world, [&] {
        enemyHero->IUnit()->orders.AddOrder(hold);
        enemyHero->IUnit()->orders.UpdateOrders();
    });
    EXPECT_FALSE(ai.CanMoveToUse());
}

// A point ability has no entity filters to ask: the computer player judges where it would land.
TEST_F(UnitAbilityCastPointTest, APointAbilityIsJudgedWhereItWouldLandWithoutEntityFilters)
{
    const UnitAi& ai = enemyHero->IUnit()->ai;
    Entity* near = CreateUnit("Minion_Fenguard", 0, 95.0f, 28.0f);
    Entity* far = CreateUnit("Minion_Fenguard", 0, 95.0f, 33.0f);
    RunAsSimulation(world, [&] {
        enemyHero->IUnit()->detect.UpdateStandardDetection();
        near->IUnit()->detect.UpdateDetectedInfo();
        far->IUnit()->detect.UpdateDetectedInfo();
    });
    ASSERT_TRUE(DetectGrid::IsUnitDetectedBy(enemyHero, far));
    ASSERT_GT(ai.GetAbilityCastPoint(leap, far).z, 25.0f + 7.0f) << "the far one lies beyond the range";
    const AutoAttackPermission permission = ai.GetAutoAttackPermission(false);
    ASSERT_NE(permission, AutoAttackPermission::None);
    OutputCapture capture;
    EXPECT_TRUE(ai.CanUseAbilityOnTarget(leap, near, permission)) << "its landing point is open ground in range";
    EXPECT_TRUE(ai.CanUseAbilityOnTarget(leap, far, permission)) << "the hero walks until it is in range";
    // A search over several targets keeps what it works out from the ability for the next: each
    // target, in either order, is answered as a test of its own answers it, one the hero does not
    // see among them.
    Entity* unseen = CreateUnit("Minion_Fenguard", 0, 96.0f, 28.0f);
    unseen->IUnit()->detect.SetDetected(enemyHero->IUnit()->ownership.TeamIndex(), false);
    ASSERT_FALSE(DetectGrid::IsUnitDetectedBy(enemyHero, unseen));
    for (const std::vector<Entity*>& order :
         {std::vector<Entity*>{unseen, near, far}, std::vector<Entity*>{far, unseen}})
    {
        AbilityUseSearch search(leap);
        for (Entity* target : order)
            EXPECT_EQ(ai.CanUseAbilityOnTarget(target, permission, search),
                      ai.CanUseAbilityOnTarget(leap, target, permission));
    }
    EXPECT_FALSE(ai.CanUseAbilityOnTarget(leap, unseen, permission));
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}
