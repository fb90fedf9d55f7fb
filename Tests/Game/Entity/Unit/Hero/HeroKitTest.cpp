// The shipped heroes' kits at work on the shipped map, where they do more than hit: a strike that
// waits for its delay, a channel that a stun breaks, stealth and what reveals it, and damage that grows
// with what the target has lost. The heroes cast through their players' commands on two worlds that
// must stay equal tick by tick.
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Support/AbilityActionRun.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/TwoHeroMatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int32_t kHeroKitPlayer = 0;
constexpr int32_t kHeroKitEnemyPlayer = 1;
constexpr int32_t kHeroKitUltimateLevel = 6;

// Two heroes of the roster, on teams 0 and 1, at the level of their ultimates with every special
// learned to its first level.
class HeroKitTest : public TwoHeroMatch
{
protected:
    void Start(const char* heroName, const char* enemyName)
    {
        StartHeroes(heroName, enemyName, [](Entity& hero) {
            hero.IUnit()->experience.SetLevel(kHeroKitUltimateLevel, false);
            UnitAbilities& abilities = hero.IUnit()->abilities;
            for (int32_t slot = 0; slot < abilities.SpecialCount(abilities.ActiveAbilitySetIndex()); ++slot)
            {
                hero.IUnit()->experience.RefundAbilityPoint();
                abilities.SpecialAbility(slot)->IAbility()->IncreaseLevel();
            }
        });
    }

    Entity* Ours() const { return Hero(world, kHeroKitPlayer); }
    Entity* Theirs() const { return Hero(world, kHeroKitEnemyPlayer); }
    static bool Has(const Entity& hero, UnitTrait trait)
    {
        return static_cast<bool>(hero.IUnit()->traits.HasTrait(trait));
    }
};
} // namespace

namespace
{
struct HeroKitMarkedArea
{
    const char* hero;
    const char* ability;
    const char* effect;
};

const HeroKitMarkedArea kHeroKitMarkedAreas[] = {
    {"Hero_Cragmaw", "Ability_Cragmaw_Upheaval", "Buff_Stun"},
    {"Hero_Emberlyn", "Ability_Emberlyn_Scorch", "Buff_Slow"},
};

class HeroKitMarkedAreaTest : public HeroKitTest, public testing::WithParamInterface<HeroKitMarkedArea>
{
};
} // namespace

// Cragmaw's Upheaval and Emberlyn's Scorch mark their target; the area around it is struck a second
// later, not before.
TEST_P(HeroKitMarkedAreaTest, IsStruckOnlyAfterItsDelay)
{
    const HeroKitMarkedArea& each = GetParam();
    Start(each.hero, "Hero_Frostquill");
    const float full = HitPoints(*Theirs());
    const float neverExecuted = Ability(*Ours(), each.ability)->IAbility()->lastExecuteTime;
    Use(kHeroKitPlayer, each.ability);
    // The cast and the mark's flight take about half a second; then the mark waits a second.
    Run(kTicksPerSecond * 3 / 4);
    EXPECT_NE(Ability(*Ours(), each.ability)->IAbility()->lastExecuteTime, neverExecuted);
    EXPECT_EQ(HitPoints(*Theirs()), full);
    EXPECT_EQ(ActiveBuff(*Theirs(), each.effect), nullptr);
    Run(kTicksPerSecond);
    EXPECT_LT(HitPoints(*Theirs()), full);
    EXPECT_NE(ActiveBuff(*Theirs(), each.effect), nullptr);
    EXPECT_EQ(asserts, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(UpheavalAndScorch, HeroKitMarkedAreaTest, testing::ValuesIn(kHeroKitMarkedAreas),
                         [](const testing::TestParamInfo<HeroKitMarkedArea>& info) {
                             return std::string(info.param.ability + 8);
                         });

// Ashwarden's Pyre burns around him while he channels it; a stun ends the channel and the fire.
TEST_F(HeroKitTest, AStunBreaksTheChannelledPyreAndItsFire)
{
    Start("Hero_Ashwarden", "Hero_Cragmaw");
    const float full = HitPoints(*Theirs());
    Use(kHeroKitPlayer, "Ability_Ashwarden_Pyre");
    ASSERT_LT(RunUntilBuffed(*Ours(), "Buff_Ashwarden_Pyre"), kTicksPerSecond);
    Run(kTicksPerSecond);
    EXPECT_LT(HitPoints(*Theirs()), full);
    EXPECT_TRUE(Ability(*Ours(), "Ability_Ashwarden_Pyre")->IAbility()->IsUsingAbility());

    Use(kHeroKitEnemyPlayer, "Ability_Cragmaw_Shatter");
    ASSERT_LT(RunUntilBuffed(*Ours(), "Buff_Stun"), kTicksPerSecond);
    Run(1);
    EXPECT_EQ(ActiveBuff(*Ours(), "Buff_Ashwarden_Pyre"), nullptr) << "the pyre outlived the stun that broke it";
    EXPECT_FALSE(Ability(*Ours(), "Ability_Ashwarden_Pyre")->IAbility()->IsUsingAbility());
    // Cragmaw burns no more: what he has now he keeps, but for his own regeneration.
    const float afterStun = HitPoints(*Theirs());
    Run(kTicksPerSecond);
    EXPECT_GE(HitPoints(*Theirs()), afterStun);
    EXPECT_EQ(asserts, std::vector<std::string>());
}

// Duskfang's Shroud hides her from the other team; Gloamreed's Unveil finds her again.
TEST_F(HeroKitTest, AShroudedHeroIsHiddenUntilUnveiled)
{
    Start("Hero_Duskfang", "Hero_Gloamreed");
    ASSERT_TRUE(Ours()->IUnit()->detect.IsDetectedByTeam(1));
    Use(kHeroKitPlayer, "Ability_Duskfang_Shroud");
    ASSERT_LT(RunUntilBuffed(*Ours(), "Buff_Duskfang_Shroud"), kTicksPerSecond);
    Run(5);
    EXPECT_TRUE(Has(*Ours(), UnitTrait::Stealthed));
    EXPECT_FALSE(Ours()->IUnit()->detect.IsDetectedByTeam(1));

    Use(kHeroKitEnemyPlayer, "Ability_Gloamreed_Unveil");
    ASSERT_LT(RunUntilBuffed(*Ours(), "Buff_Revealed"), kTicksPerSecond);
    Run(5);
    EXPECT_FALSE(Has(*Ours(), UnitTrait::Stealthed));
    EXPECT_TRUE(Ours()->IUnit()->detect.IsDetectedByTeam(1));
    EXPECT_EQ(asserts, std::vector<std::string>());
}

namespace
{
class HeroKitDamageTest : public FenUnitWorld
{
};
} // namespace

// Thistlehorn's Rampage: 150 at its first level, and 400 more for a target with no hit points left,
// in proportion to the share of its hit points the target has lost.
TEST_F(HeroKitDamageTest, RampageGrowsWithTheHitPointsItsTargetHasLost)
{
    struct Case
    {
        float hitPointShare;
        float expected;
    };
    const Case cases[] = {{1.0f, 150.0f}, {0.8f, 230.0f}, {0.6f, 310.0f}};
    Entity* hero = CreateUnit("Hero_Thistlehorn", -1, 0);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.hitPointShare);
        CreateUnitParams params(FenUnitWorld::Proxy("Hero_Frostquill"), Vector3(2.0f, 0.0f, 0.0f), Matrix33());
        params.teamIndex = 1;
        Entity* target = nullptr;
        RunAsSimulation(world, [&] { target = world.Entities().CreateUnit(params); });
        ASSERT_NE(target, nullptr);
        IUnit& unit = *target->IUnit();
        RunAsSimulation(
            world, [&] { unit.damage.SetCurrentHitPoints(unit.damage.MaxHitPoints() * each.hitPointShare, false); });
        OutputCapture capture;
        const float before = unit.damage.CurrentHitPoints();
        RunAbilityAction(world, "Ability_Thistlehorn_Rampage", hero, target);
        EXPECT_NEAR(before - unit.damage.CurrentHitPoints(), each.expected, 0.5f);
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
    }
}
