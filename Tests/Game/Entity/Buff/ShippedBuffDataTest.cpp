// The shipped buffs at work in a match on the shipped map: the heroes cast the abilities that apply
// them through their players' commands, on two worlds that must stay equal tick by tick.
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Support/RunAsSimulation.h"
#include "Support/TwoHeroMatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr int32_t kMarrowindPlayer = 0;
constexpr int32_t kSedgebornPlayer = 1;

// Marrowind (team 0) and Sedgeborn (team 1) face each other three units apart in the open middle
// of the map, every special ability learned to its first level, on both worlds.
class ShippedBuffDataTest : public TwoHeroMatch
{
protected:
    ShippedBuffDataTest()
    {
        // The heroes act only on their players' commands, so that their own auto-attacks do not
        // blur what the buffs do.
        StartHeroes("Hero_Marrowind", "Hero_Sedgeborn", [](Entity& hero) {
            for (const char* name :
                 {"Ability_Marrowind_BoneLance", "Ability_Marrowind_Gravequake", "Ability_Marrowind_Marrowmend",
                  "Ability_Sedgeborn_ThornDart", "Ability_Sedgeborn_ReedStorm", "Ability_Sedgeborn_MossCloak"})
            {
                Entity* ability = Ability(hero, name);
                if (ability == nullptr)
                    continue;
                hero.IUnit()->experience.RefundAbilityPoint();
                ability->IAbility()->IncreaseLevel();
            }
        });
    }

    Entity* Marrowind() const { return Hero(world, kMarrowindPlayer); }
    Entity* Sedgeborn() const { return Hero(world, kSedgebornPlayer); }

    static bool CanUse(const Entity& hero, const char* abilityName)
    {
        UseAbilityQuery query;
        Ability(hero, abilityName)->IAbility()->CreateUseAbilityQuery(false, query);
        return query.CanUse(false, false);
    }
};

TEST_F(ShippedBuffDataTest, AStunnedHeroCannotUseAbilitiesUntilTheStunEnds)
{
    ASSERT_TRUE(CanUse(*Sedgeborn(), "Ability_Sedgeborn_ThornDart"));
    Use(kMarrowindPlayer, "Ability_Marrowind_Gravequake");
    ASSERT_LT(RunUntilBuffed(*Sedgeborn(), "Buff_Stun"), kTicksPerSecond);
    EXPECT_TRUE(static_cast<bool>(Sedgeborn()->IUnit()->traits.HasTrait(UnitTrait::Stunned)));
    EXPECT_FALSE(CanUse(*Sedgeborn(), "Ability_Sedgeborn_ThornDart"));

    // At its first level the stun lasts at most 0.75 seconds, less by the hero's tenacity.
    Run(kTicksPerSecond * 3 / 4 + 2);
    EXPECT_EQ(ActiveBuff(*Sedgeborn(), "Buff_Stun"), nullptr);
    EXPECT_FALSE(static_cast<bool>(Sedgeborn()->IUnit()->traits.HasTrait(UnitTrait::Stunned)));
    EXPECT_TRUE(CanUse(*Sedgeborn(), "Ability_Sedgeborn_ThornDart"));
    EXPECT_EQ(asserts, std::vector<std::string>());
}

TEST_F(ShippedBuffDataTest, ASlowedHeroWalksSlowerUntilTheSlowEnds)
{
    const float fullSpeed = Marrowind()->IUnit()->attributes.GetAttributeValue(UnitAttributeType::MaxLinearSpeed);
    Use(kSedgebornPlayer, "Ability_Sedgeborn_ThornDart");
    ASSERT_LT(RunUntilBuffed(*Marrowind(), "Buff_Slow"), kTicksPerSecond);
    EXPECT_TRUE(static_cast<bool>(Marrowind()->IUnit()->traits.HasTrait(UnitTrait::Slowed)));
    // The first level slows by 30 percent.
    EXPECT_NEAR(Marrowind()->IUnit()->attributes.GetAttributeValue(UnitAttributeType::MaxLinearSpeed), fullSpeed * 0.7f,
                fullSpeed * 0.01f);

    const float start = Marrowind()->IUnit()->basis.Basis().position.x;
    MoveBy(kMarrowindPlayer, -20.0f);
    Run(40);
    const float slowStep = start - Marrowind()->IUnit()->basis.Basis().position.x;
    EXPECT_GT(slowStep, 0.0f);

    Run(2 * kTicksPerSecond);
    EXPECT_EQ(ActiveBuff(*Marrowind(), "Buff_Slow"), nullptr);
    EXPECT_EQ(Marrowind()->IUnit()->attributes.GetAttributeValue(UnitAttributeType::MaxLinearSpeed), fullSpeed);
    const float again = Marrowind()->IUnit()->basis.Basis().position.x;
    MoveBy(kMarrowindPlayer, -20.0f);
    Run(40);
    EXPECT_GT(again - Marrowind()->IUnit()->basis.Basis().position.x, slowStep * 1.2f);
    EXPECT_EQ(asserts, std::vector<std::string>());
}

TEST_F(ShippedBuffDataTest, TheBoneShieldAbsorbsDamageUntilItsPointsAreGone)
{
    Use(kMarrowindPlayer, "Ability_Marrowind_Marrowmend");
    ASSERT_LT(RunUntilBuffed(*Marrowind(), "Buff_BoneShield"), kTicksPerSecond);
    const Entity* shield = ActiveBuff(*Marrowind(), "Buff_BoneShield");
    // Its first level holds 80 points.
    EXPECT_EQ(shield->IBuff()->BuffFloatValue(0), 80.0f);

    const float before = HitPoints(*Marrowind());
    Use(kSedgebornPlayer, "Ability_Sedgeborn_ThornDart");
    Run(kTicksPerSecond / 2);
    const Entity* worn = ActiveBuff(*Marrowind(), "Buff_BoneShield");
    ASSERT_NE(worn, nullptr) << "the dart alone does not break the shield";
    EXPECT_LT(worn->IBuff()->BuffFloatValue(0), 80.0f);
    EXPECT_EQ(HitPoints(*Marrowind()), before);

    // The reed storm's burst breaks the rest of the shield; what is left over reaches the hero.
    Run(2 * kTicksPerSecond);
    Use(kSedgebornPlayer, "Ability_Sedgeborn_ReedStorm");
    Run(kTicksPerSecond / 2);
    EXPECT_EQ(ActiveBuff(*Marrowind(), "Buff_BoneShield"), nullptr);
    EXPECT_LT(HitPoints(*Marrowind()), before);
    EXPECT_EQ(asserts, std::vector<std::string>());
}

TEST_F(ShippedBuffDataTest, BleedingWearsTheHeroDownEverySecondAndRegenerationBuildsItUp)
{
    Use(kSedgebornPlayer, "Ability_Sedgeborn_ReedStorm");
    ASSERT_LT(RunUntilBuffed(*Marrowind(), "Buff_Bleed"), kTicksPerSecond);
    // It bleeds once a second for three seconds, from a second after it began: each of these
    // spans, half a second off the beat, holds one bleed, which outweighs the hero's own regeneration.
    Run(kTicksPerSecond / 2);
    std::vector<float> seconds = {HitPoints(*Marrowind())};
    for (int32_t second = 0; second < 3; ++second)
    {
        Run(kTicksPerSecond);
        seconds.push_back(HitPoints(*Marrowind()));
    }
    for (size_t i = 1; i < seconds.size(); ++i)
        EXPECT_LT(seconds[i], seconds[i - 1]) << "second " << i;
    EXPECT_EQ(ActiveBuff(*Marrowind(), "Buff_Bleed"), nullptr);

    // Sedgeborn, badly hurt, heals itself at once and then by eight points a second.
    for (World* each : {&world, &other})
    {
        Entity* hero = Hero(*each, kSedgebornPlayer);
        RunAsSimulation(*each, [&] { hero->IUnit()->damage.SetCurrentHitPoints(HitPoints(*hero) / 4.0f, false); });
    }
    Use(kSedgebornPlayer, "Ability_Sedgeborn_MossCloak");
    ASSERT_LT(RunUntilBuffed(*Sedgeborn(), "Buff_Regeneration"), kTicksPerSecond);
    const float healed = HitPoints(*Sedgeborn());
    Run(2 * kTicksPerSecond + 10);
    EXPECT_GE(HitPoints(*Sedgeborn()), healed + 16.0f);
    EXPECT_EQ(asserts, std::vector<std::string>());
}
} // namespace
