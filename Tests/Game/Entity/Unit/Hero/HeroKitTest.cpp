// The shipped heroes' kits at work on the shipped map, where they do more than hit: a strike on the
// ground that waits for its delay, a channel that a stun breaks, stealth and what reveals it, and
// damage that grows with what the target has lost. The heroes cast through their players' commands
// on two worlds that must stay equal tick by tick.
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Ability/IncreaseAbilityLevelJob.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/WorldConst.h"
#include "Support/AbilityActionRun.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/ShippedHeroes.h"
#include "Support/TwoHeroMatch.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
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
struct HeroKitGroundStrike
{
    const char* hero;
    const char* ability;
    // What the agent at the point carries, and what the strike leaves on whom it hits.
    const char* buff;
    const char* effect;
};

const HeroKitGroundStrike kHeroKitGroundStrikes[] = {
    {"Hero_Cragmaw", "Ability_Cragmaw_Upheaval", "Buff_Cragmaw_Upheaval", "Buff_Stun"},
    {"Hero_Emberlyn", "Ability_Emberlyn_Scorch", "Buff_Emberlyn_Scorch", "Buff_Slow"},
};

// Where the strike is aimed, beside the enemy along x, and where the enemy walks as it is cast.
struct HeroKitStrikePlacement
{
    const char* name;
    float pointOffset;
    float enemyWalk;
    bool isStruck;
};

const HeroKitStrikePlacement kHeroKitStrikePlacements[] = {
    {"StandsThere", 0.0f, 0.0f, true},
    {"WalksOut", 0.0f, 8.0f, false},
    {"WalksIn", 4.0f, 4.0f, true},
};

class HeroKitGroundStrikeTest
    : public HeroKitTest,
      public testing::WithParamInterface<std::tuple<HeroKitGroundStrike, HeroKitStrikePlacement>>
{
protected:
    // The buff agents standing in the first world.
    std::vector<Entity*> Agents() const
    {
        std::vector<Entity*> agents;
        const EntityList& units = world.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            if ((*i)->Def() == g_worldConst->unit.buffAgent.EntityDef())
                agents.push_back(*i);
        }
        return agents;
    }
};
} // namespace

// Upheaval and Scorch strike the ground where they were aimed, a second after the cast: whoever
// stands there then is hit, whoever stood there and left is not. What carries the strike is gone
// once it has struck.
TEST_P(HeroKitGroundStrikeTest, StrikesWhoeverStandsAtThePointWhenItsDelayEnds)
{
    const HeroKitGroundStrike& strike = std::get<0>(GetParam());
    const HeroKitStrikePlacement& placement = std::get<1>(GetParam());
    Start(strike.hero, "Hero_Frostquill");
    const float full = HitPoints(*Theirs());
    const float neverExecuted = Ability(*Ours(), strike.ability)->IAbility()->lastExecuteTime;
    Vector3 point = Theirs()->IUnit()->basis.Basis().position;
    point.x += placement.pointOffset;
    UseAt(kHeroKitPlayer, strike.ability, point);
    if (placement.enemyWalk != 0.0f)
        MoveBy(kHeroKitEnemyPlayer, placement.enemyWalk);
    // The cast takes a third of a second; the strike waits a second more.
    Run(kTicksPerSecond * 3 / 4);
    EXPECT_NE(Ability(*Ours(), strike.ability)->IAbility()->lastExecuteTime, neverExecuted);
    const std::vector<Entity*> agents = Agents();
    ASSERT_EQ(agents.size(), 1u);
    EXPECT_NEAR(agents[0]->IUnit()->basis.Basis().position.x, point.x, 0.01f);
    EXPECT_NEAR(agents[0]->IUnit()->basis.Basis().position.z, point.z, 0.01f);
    EXPECT_NE(ActiveBuff(*agents[0], strike.buff), nullptr) << "the strike waits on a buff that never runs";
    EXPECT_EQ(HitPoints(*Theirs()), full);
    EXPECT_EQ(ActiveBuff(*Theirs(), strike.effect), nullptr);

    Run(kTicksPerSecond / 2);
    EXPECT_EQ(HitPoints(*Theirs()) < full, placement.isStruck);
    EXPECT_EQ(ActiveBuff(*Theirs(), strike.effect) != nullptr, placement.isStruck);
    Run(kTicksPerSecond);
    EXPECT_TRUE(Agents().empty()) << "the strike's agent outlived it";
    EXPECT_EQ(asserts, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(
    UpheavalAndScorch, HeroKitGroundStrikeTest,
    testing::Combine(testing::ValuesIn(kHeroKitGroundStrikes), testing::ValuesIn(kHeroKitStrikePlacements)),
    [](const testing::TestParamInfo<std::tuple<HeroKitGroundStrike, HeroKitStrikePlacement>>& info) {
        return std::string(std::get<0>(info.param).ability + 8) + std::get<1>(info.param).name;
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

namespace
{
class HeroKitLearningTest : public FenUnitWorld
{
protected:
    // The ability's level after the hero, at that experience level and with points to spend, asks
    // to learn it as a player's command would.
    int32_t LevelAfterLearning(Entity& hero, Entity& ability, int32_t experienceLevel)
    {
        RunAsSimulation(world, [&] {
            hero.IUnit()->experience.SetLevel(experienceLevel, false);
            hero.IUnit()->experience.RefundAbilityPoint();
            IncreaseAbilityLevelJob(&ability).Execute();
        });
        return ability.IAbility()->Level();
    }
};
} // namespace

// An ultimate waits for experience level 6, however the hero reached its level: one set directly
// to 5, with points to spend, still cannot learn it.
TEST_F(HeroKitLearningTest, AnUltimateIsLearnedNoSoonerThanLevelSix)
{
    OutputCapture capture;
    int32_t ultimates = 0;
    for (const char* name : ShippedHeroNames())
    {
        SCOPED_TRACE(name);
        Entity* hero = CreateUnit(name, -1, 0);
        ASSERT_NE(hero, nullptr);
        UnitAbilities& abilities = hero->IUnit()->abilities;
        for (int32_t slot = 0; slot < abilities.SpecialCount(abilities.ActiveAbilitySetIndex()); ++slot)
        {
            Entity* ability = abilities.SpecialAbility(slot);
            if (!ability->IAbility()->Def()->isUltimate)
                continue;
            ++ultimates;
            SCOPED_TRACE(ability->Def()->entityDefId.GetName());
            EXPECT_EQ(LevelAfterLearning(*hero, *ability, kHeroKitUltimateLevel - 1), -1);
            EXPECT_EQ(LevelAfterLearning(*hero, *ability, kHeroKitUltimateLevel), 0);
        }
    }
    EXPECT_EQ(ultimates, 8) << "one for each hero that joined the first two";
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}
