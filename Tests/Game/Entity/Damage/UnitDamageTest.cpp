/*
 * Puts a hero and an enemy minion through hits and heals and checks hit points, random draws, log
 * events and checksums. A hit that is due lands inside AddPendingDamage; a later one waits in the
 * target's queue, counted by its dealer, until ProcessPendingDamage finds its time has come.
 * ApplyDamageWithDodge puts the dodge roll in front, while CalculateFinalDamage only works out the
 * amount. Tests tune the unit definitions, the global constants and the debug state before they
 * hit, and the amounts follow from those values.
 */
#include "Game/Entity/Damage/UnitDamage.h"

#include "Core/Math/MathLib.h"
#include "Core/Type/Checksum.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/WorldConst.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingCombat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace
{
// The two units stand on opposite teams, 0 and 1, and belong to no player, so what a test sees
// comes from the units alone.
class UnitDamageTest : public FenUnitWorld
{
protected:
    UnitDamageTest()
        : hero(CreateUnit("Hero_Marrowind", -1, 0))
        , minion(CreateUnit("Minion_Fenguard", -1, 1))
    {
    }

    // Builds a hit that is due at the world's current time; a test that wants it to wait moves
    // timeOfDamageStart afterwards. The dealer may be null, which leaves out whatever depends on
    // who strikes.
    PendingDamage Hit(float amount, DamageType type, Entity* dealer, bool canBeDodged = false)
    {
        DamageInfo info;
        info.damageType = type;
        info.canBeDodged = canBeDodged;
        PendingDamage hit;
        hit.SetDamage(info, amount, world);
        hit.SetDealer(dealer);
        return hit;
    }

    static UnitDamage& DamageOf(Entity* unit) { return unit->IUnit()->damage; }

    static int32_t ChecksumOf(const Checksummable& value)
    {
        int32_t checksum = 0;
        value.GetChecksum(checksum);
        return checksum;
    }

    // Members are set up in the order of their declaration, so the hero is always created before
    // the minion.
    Entity* hero;
    Entity* minion;
};

TEST_F(UnitDamageTest, ACreatedUnitStartsWithItsMaximumHitPoints)
{
    // The definition's base plus one level's worth at the first level.
    EXPECT_EQ(DamageOf(minion).CurrentHitPoints(), 462.0f);
    EXPECT_EQ(DamageOf(minion).GetHitPointFraction(), 1.0f);
    EXPECT_EQ(DamageOf(hero).CurrentHitPoints(), 705.0f);
}

TEST_F(UnitDamageTest, OnlyAPositiveDodgeableHitFromADealerThatSeesDrawsTheDodgeRoll)
{
    RecordingDamagePresentation presentation;
    World::RandModifiableScope simulating(world);
    // A copy to be advanced by hand with the draws that are expected. Equal checksums then show
    // that the world drew the same number of values, here none.
    RandomStream expected = world.GetRandomStreamState();
    DamageOf(minion).ApplyDamageWithDodge(Hit(0.0f, DamageType::Physical, hero, true));
    DamageOf(minion).ApplyDamageWithDodge(Hit(10.0f, DamageType::Physical, hero, false));
    // A blinded dealer misses without a dodge roll, so this hit leaves the stream alone although
    // it could be dodged.
    hero->IUnit()->traits.AddDynamicTrait(UnitTrait::Blinded);
    DamageOf(minion).ApplyDamageWithDodge(Hit(10.0f, DamageType::Physical, hero, true));
    // The trait has to go before the next part, or those hits would miss as well and draw nothing.
    hero->IUnit()->traits.RemoveDynamicTrait(UnitTrait::Blinded);
    EXPECT_EQ(ChecksumOf(world.GetRandomStreamState()), ChecksumOf(expected));

    // Two dodgeable hits draw two values, in the order they are applied; a certain dodge drops both.
    minion->IUnit()->Def()->damage.baseDodgeChance = 1.0f;
    const float hitPoints = DamageOf(minion).CurrentHitPoints();
    DamageOf(minion).ApplyDamageWithDodge(Hit(10.0f, DamageType::Physical, hero, true));
    DamageOf(minion).ApplyDamageWithDodge(Hit(10.0f, DamageType::Physical, hero, true));
    expected.FloatInRange(0.0f, 1.0f);
    expected.FloatInRange(0.0f, 1.0f);
    EXPECT_EQ(ChecksumOf(world.GetRandomStreamState()), ChecksumOf(expected));
    EXPECT_EQ(DamageOf(minion).CurrentHitPoints(), hitPoints);
    // The host's world shows neither the miss nor the dodges.
    EXPECT_TRUE(presentation.calls.empty());
}

TEST_F(UnitDamageTest, ArmourReducesByTheOneArmourFormulaAndSelfInflictedDamageIgnoresIt)
{
    struct Case
    {
        float armor;
        float k;
        float expectedFinal;
    };
    // In the first case 100 points at 0.01 each double the effective hit points, so 100 damage
    // counts as 50. In the second, negative armour adds damage: 0.9 to the tenth is about 0.349,
    // the factor is 1 - (0.349 - 1) = 1.651, and 100 becomes about 165.1. No armour changes
    // nothing, whatever k is.
    const Case cases[] = {
        {100.0f, 0.01f, 50.0f},
        {-10.0f, 0.1f, 100.0f * (1.0f - (std::pow(0.9f, 10.0f) - 1.0f))},
        {0.0f, 0.06f, 100.0f},
    };
    UnitDamageDef& def = minion->IUnit()->Def()->damage;
    // Without a part per level, the armour in force is exactly the base value of the case.
    def.perLevelPhysicalArmor = 0.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.armor);
        // The definition and the constant are read anew by each calculation, so changing them
        // between cases is enough.
        def.basePhysicalArmor = c.armor;
        g_worldConst->damage.hitPointPercentageIncreasePerArmorPoint = c.k;
        EXPECT_NEAR(DamageOf(minion).CalculateFinalDamage(Hit(100.0f, DamageType::Physical, nullptr)).finalDamage,
                    c.expectedFinal, 0.001f);
        EXPECT_EQ(DamageOf(minion).CalculateFinalDamage(Hit(30.0f, DamageType::SelfInflicted, nullptr)).finalDamage,
                  30.0f);
    }
    World::RandModifiableScope simulating(world);
    const float before = DamageOf(minion).CurrentHitPoints();
    DamageOf(minion).AddPendingDamage(Hit(30.0f, DamageType::SelfInflicted, hero));
    EXPECT_EQ(DamageOf(minion).CurrentHitPoints(), before - 30.0f);
}

TEST_F(UnitDamageTest, AnOverkillRemovesTheHitPointsLeftButLogsTheWholeDamage)
{
    RecordingCombatLog log(world);
    World::RandModifiableScope simulating(world);
    // Fewer hit points than the hit takes away, so 30 of its 50 have nothing left to remove.
    DamageOf(minion).SetCurrentHitPoints(20.0f, false);
    PendingDamage hit = Hit(50.0f, DamageType::Pure, hero);
    hit.registerForStats = true;
    DamageOf(minion).AddPendingDamage(hit);
    EXPECT_EQ(DamageOf(minion).CurrentHitPoints(), 0.0f);
    EXPECT_TRUE(minion->IUnit()->death.IsDead());
    const std::vector<WorldCombatLogEvent> damages = log.OfKind(CombatLogEventKind::Damage);
    ASSERT_EQ(damages.size(), 1u);
    // The event and LastDamage carry the amount of the hit, not the 20 points actually lost. Code
    // that wants the loss can't take it from here.
    EXPECT_EQ(damages[0]._damageDealt, 50.0f);
    EXPECT_EQ(damages[0]._source, hero);
    EXPECT_TRUE(damages[0]._countsForStatistics);
    EXPECT_EQ(DamageOf(minion).LastDamage().amountOfLastDamage, 50.0f);
    // The death also reaches the simulation's list, with the dealer that struck the blow.
    ASSERT_EQ(world.Simulation().DeadUnits().Count(), 1);
    EXPECT_EQ(world.Simulation().DeadUnits().Begin()->damageDealer, hero);
}

TEST_F(UnitDamageTest, IgnoreDeathLeavesAKillingBlowOneHitPoint)
{
    // With this flag a killing blow stops at one hit point: 462 - 5000 ends at 1, and the unit
    // isn't marked dead.
    world.GetDebugWorldState().ignoreDeath = true;
    World::RandModifiableScope simulating(world);
    DamageOf(minion).AddPendingDamage(Hit(5000.0f, DamageType::Pure, hero));
    EXPECT_EQ(DamageOf(minion).CurrentHitPoints(), 1.0f);
    EXPECT_FALSE(minion->IUnit()->death.IsDead());
}

TEST_F(UnitDamageTest, AHealAtFullHitPointsIsAllOverheal)
{
    RecordingCombatLog log(world);
    World::RandModifiableScope simulating(world);
    PendingDamage heal;
    heal.SetHeal(world, 40.0f, HealContext::WorldAction, false, true);
    const float full = DamageOf(minion).MaxHitPoints();
    DamageOf(minion).AddPendingHeal(heal);
    EXPECT_EQ(DamageOf(minion).CurrentHitPoints(), full);
    const std::vector<WorldCombatLogEvent> heals = log.OfKind(CombatLogEventKind::Heal);
    ASSERT_EQ(heals.size(), 1u);
    // The heal amount includes the overheal: of these 40 points none was used, yet the event is
    // still logged.
    EXPECT_EQ(heals[0]._healAmount, 40.0f);
    EXPECT_EQ(heals[0]._overHealAmount, 40.0f);
    EXPECT_EQ(heals[0]._healContext, HealContext::WorldAction);

    // With 20 points missing, the same heal of 40 fills 20 and reports the other 20 as overheal.
    DamageOf(minion).SetCurrentHitPoints(full - 20.0f, false);
    DamageOf(minion).AddPendingHeal(heal);
    EXPECT_EQ(DamageOf(minion).CurrentHitPoints(), full);
    EXPECT_EQ(log.OfKind(CombatLogEventKind::Heal).back()._overHealAmount, 20.0f);
}

TEST_F(UnitDamageTest, ALaterHitWaitsInTheQueueAndItsDealerCountsItUntilItLands)
{
    World::RandModifiableScope simulating(world);
    world.SetTick(1000);
    DamageOf(minion).SetCurrentHitPoints(450.0f, false);
    PendingDamage now = Hit(10.0f, DamageType::Pure, hero);
    DamageOf(minion).AddPendingDamage(now);
    EXPECT_EQ(DamageOf(minion).CurrentHitPoints(), 440.0f);
    PendingDamage later = Hit(15.0f, DamageType::Pure, hero);
    // Tick 1000 is 10 seconds, so this hit is due at 10.5, which is tick 1050.
    later.timeOfDamageStart = world.GetTimeSeconds() + 0.5f;
    DamageOf(minion).AddPendingDamage(later);
    EXPECT_EQ(DamageOf(minion).PendingDamages().Count(), 1);
    EXPECT_EQ(DamageOf(hero).DealtPendingDamageCount(), 1);
    // Effective hit points already subtract what is queued: 440 - 15 = 425.
    EXPECT_EQ(DamageOf(minion).GetEffectiveHitPoints(), 425.0f);

    // 10.2 seconds is too early and the hit stays queued; tick 1060, at 10.6, is past its time.
    world.SetTick(1020);
    DamageOf(minion).ProcessPendingDamage();
    EXPECT_EQ(DamageOf(minion).CurrentHitPoints(), 440.0f);
    world.SetTick(1060);
    DamageOf(minion).ProcessPendingDamage();
    EXPECT_EQ(DamageOf(minion).CurrentHitPoints(), 425.0f);
    EXPECT_EQ(DamageOf(minion).PendingDamages().Count(), 0);
    EXPECT_EQ(DamageOf(hero).DealtPendingDamageCount(), 0);

    // A dealer released while its hit waits gives its count back; the hit stays without it.
    later.timeOfDamageStart = world.GetTimeSeconds() + 0.5f;
    DamageOf(minion).AddPendingDamage(later);
    EXPECT_EQ(DamageOf(hero).DealtPendingDamageCount(), 1);
    world.Entities().PrepareUnitRelease(hero);
    world.Entities().ReleaseEntity(hero);
    ASSERT_EQ(DamageOf(minion).PendingDamages().Count(), 1);
    // The queued hit points straight at its dealer, so the release has to clear that pointer. The
    // side copied by SetDealer stays and still names team 0. From here on the test must not touch
    // the hero.
    EXPECT_EQ(DamageOf(minion).PendingDamages().Begin()->damageDealer, nullptr);
    EXPECT_EQ(DamageOf(minion).PendingDamages().Begin()->damageDealerOwnership.teamIndex, 0);
}

TEST_F(UnitDamageTest, RegenerationHealsAWoundedUnitOnly)
{
    World::RandModifiableScope simulating(world);
    const float full = DamageOf(hero).MaxHitPoints();
    // The argument is the elapsed time in seconds, and a unit at full hit points gains nothing
    // from it.
    DamageOf(hero).UpdateHitPointRegeneration(0.5f);
    EXPECT_EQ(DamageOf(hero).CurrentHitPoints(), full);
    DamageOf(hero).SetCurrentHitPoints(600.0f, false);
    const float rate = hero->IUnit()->attributes.GetAttributeValue(UnitAttributeType::HitPointRestoreRate);
    // With a rate of zero the next check would pass without any regeneration at work.
    ASSERT_GT(rate, 0.0f);
    DamageOf(hero).UpdateHitPointRegeneration(0.5f);
    EXPECT_EQ(DamageOf(hero).CurrentHitPoints(), 600.0f + rate * 0.5f);
    // The third call must leave the value of the second, as the flag stops passive regeneration
    // even for a wounded unit.
    world.GetDebugWorldState().ignorePassiveRegeneration = true;
    DamageOf(hero).UpdateHitPointRegeneration(0.5f);
    EXPECT_EQ(DamageOf(hero).CurrentHitPoints(), 600.0f + rate * 0.5f);
}

TEST_F(UnitDamageTest, AHeroHitOnAnotherHeroIsScaledByTheTraitReductionAndTheDebugScalar)
{
    Entity* tower = CreateUnit("Tower_Highmoor", -1, 1);
    // A constant of zero takes armour out of the sums, whatever the definitions give the units.
    g_worldConst->damage.hitPointPercentageIncreasePerArmorPoint = 0.0f;
    PendingDamage fromTower = Hit(100.0f, DamageType::Pure, tower);
    fromTower.damageInfo.damageTraits.PushBack(DamageTrait::TowerVsHero);
    // The scalar is the part taken away, not the part kept: 100 x (1 - 0.75) = 25. It counts only
    // if the target has the named trait, so the minion below takes the full 100.
    g_worldConst->damage.unitTraitDamageReductionScalars[static_cast<int32_t>(DamageTrait::TowerVsHero)]
        .damageReductionScalar = 0.75f;
    g_worldConst->damage.unitTraitDamageReductionScalars[static_cast<int32_t>(DamageTrait::TowerVsHero)].targetTrait =
        UnitTrait::Hero;
    EXPECT_EQ(DamageOf(hero).CalculateFinalDamage(fromTower).finalDamage, 25.0f);
    EXPECT_EQ(DamageOf(minion).CalculateFinalDamage(fromTower).finalDamage, 100.0f);
    // The debug scalar doubles the hero's hit on the minion, 10 to 20, but leaves its hit on the
    // tower at 10.
    world.GetDebugWorldState().heroDamageScalar = 2.0f;
    EXPECT_EQ(DamageOf(minion).CalculateFinalDamage(Hit(10.0f, DamageType::Pure, hero)).finalDamage, 20.0f);
    EXPECT_EQ(DamageOf(tower).CalculateFinalDamage(Hit(10.0f, DamageType::Pure, hero)).finalDamage, 10.0f);
}
} // namespace

// The hit points' term is kept beside their bits: each change, a change of the last bit and a
// return to the first value, moves the sum by the Fletcher-32 terms of the values.
TEST_F(UnitDamageTest, TheSumFollowsEveryChangeOfTheHitPoints)
{
    World::RandModifiableScope simulating(world);
    const float full = DamageOf(hero).CurrentHitPoints();
    // Unsigned, so that the sums and differences below wrap around in a defined way.
    const uint32_t atFull = static_cast<uint32_t>(ChecksumOf(DamageOf(hero)));
    for (const float points : {600.0f, std::nextafter(600.0f, 0.0f), 0.25f, full})
    {
        SCOPED_TRACE(points);
        DamageOf(hero).SetCurrentHitPoints(points, false);
        // The value has to be stored bit for bit, or its Fletcher term below would belong to
        // another number.
        ASSERT_EQ(DamageOf(hero).CurrentHitPoints(), points);
        // Each expected sum starts from atFull and swaps one term, so an error carried over from
        // an earlier pass would show. On the last pass both terms are the same and cancel out.
        EXPECT_EQ(static_cast<uint32_t>(ChecksumOf(DamageOf(hero))),
                  atFull - ComputeFletcher32(full) + ComputeFletcher32(points));
    }
}
