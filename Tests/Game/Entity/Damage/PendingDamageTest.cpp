/*
 * Follows a pending damage or heal from being filled in, through the queue of the unit it is aimed
 * at, to a second world that reads it back. SetDamage and SetHeal stamp the start time, SetDealer
 * adds the dealer and its side, and the entry then waits in the target's list. The damage info
 * inside it is also tested alone, for reading from text and for its checksum. Checksums are the
 * main measure of equality, so each field that matters has to enter them.
 */
#include "Game/Entity/Damage/PendingDamage.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{
// GetChecksum works on a running sum passed by reference, so the sum starts at zero here to make
// separate calls comparable.
int32_t PendingDamageChecksumOf(const Checksummable& value)
{
    int32_t checksum = 0;
    value.GetChecksum(checksum);
    return checksum;
}

class PendingDamageTest : public FenUnitWorld
{
};

TEST(PendingDamageFactoryTest, TheNodesComeFromTheirNamedFactoryOfAThousand)
{
    // The function hands out a bare pointer that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<ListNodeFactory> factory(CreatePendingDamageListNodeFactory());
    EXPECT_STREQ(factory->Name(), "PendingDamagePoolListNodeFactory");
    EXPECT_EQ(factory->MaxObjectCount(), 1000u);
    // The thousand is no hard limit: the factory allows itself to grow past it.
    EXPECT_TRUE(factory->CanExceedMaxObjectCount());
}

TEST(DamageInfoTest, MoreThanThreeTraitsAreRefusedAndNoneIsRead)
{
    // Two faults are planted: a source type that no enum value has, and four traits where three
    // fit. Reading goes on after the first, so the vamp level behind it still arrives as Low.
    const std::string text =
        RoundTrip::Lines({"attackType \"Melee\"", "damageType \"\"", "damageTimeType \"Instant\"",
                          "damageSourceType \"Gust\"", "isAreaOfEffect false", "triggersAttackDamageVamp false",
                          "abilityDamageVampLevel \"Low\"", "damageTraitCount 4", "trait \"TowerVsHero\"",
                          "trait \"TowerVsHero\"", "trait \"TowerVsHero\"", "trait \"TowerVsHero\""});
    DamageInfo info;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, info);
    EXPECT_EQ(info.attackType, AttackType::Melee);
    EXPECT_EQ(info.damageType, DamageType::Invalid);
    EXPECT_EQ(info.damageSourceType, DamageSourceType::Invalid);
    EXPECT_EQ(info.abilityDamageVampLevel, AbilityDamageVampLevel::Low);
    EXPECT_EQ(info.damageTraits.Count(), 0);
    ASSERT_GE(result.errors.size(), 2u);
    // Errors are kept in reading order, so the source type comes before the trait count.
    EXPECT_EQ(result.errors[0], "Invalid Enum String found: Gust");
    EXPECT_EQ(result.errors[1], "damageTraitCount exceeds the maximum allowed. 4 requested but only 3 allowed.");
}

TEST(DamageInfoTest, TheChecksumAddsEachTraitByItsPlace)
{
    DamageInfo info;
    info.damageType = DamageType::Magic;
    info.canBeDodged = true;
    // -1 x 4 + 1 + 1 (the flag) = -2.
    EXPECT_EQ(PendingDamageChecksumOf(info), -2);
    info.damageTraits.PushBack(DamageTrait::TowerVsHero);
    info.damageTraits.PushBack(DamageTrait::WaveMinionVsHero);
    // Trait 1 at 0 adds 1; trait 2 at 1 adds 2 x 2 + 1.
    EXPECT_EQ(PendingDamageChecksumOf(info), -2 + 1 + 5);
}

TEST_F(PendingDamageTest, ADamageAndAHealStartNowAndKeepTheirDealersSide)
{
    AddPlayer(3, 1);
    Entity* hero = CreateUnit("Hero_Marrowind", 3);
    // A tick is a hundredth of a second: tick 250 gives the start time 2.5.
    world.SetTick(250);
    DamageInfo info;
    info.damageType = DamageType::Physical;
    info.canBeCriticalDamage = true;
    PendingDamage hit;
    hit.SetDamage(info, 40.0f, world);
    hit.SetDealer(hero);
    EXPECT_TRUE(hit.isDamage);
    EXPECT_EQ(hit.timeOfDamageStart, 2.5f);
    EXPECT_EQ(hit.damageDealerOwnership, Ownership(1, 3));
    EXPECT_FALSE(hit.IsCriticalDamage());
    // A critical hit needs both flags; canBeCriticalDamage alone left it an ordinary one.
    hit.isCriticalAttack = true;
    EXPECT_TRUE(hit.IsCriticalDamage());
    EXPECT_EQ(hit.GetDealerPlayer(world), world.Players().GetPlayer(3));
    // A dealer that is gone still names its player through its side.
    hit.damageDealer = nullptr;
    EXPECT_EQ(hit.GetDealerPlayer(world), world.Players().GetPlayer(3));
    // With the index at -1 no player is found, although the team is still set.
    hit.damageDealerOwnership.playerIndex = -1;
    EXPECT_EQ(hit.GetDealerPlayer(world), nullptr);

    PendingDamage heal;
    // The last two flags are the source's scalars and then the target's, so this heal uses the
    // target's only.
    heal.SetHeal(world, 12.0f, HealContext::PassiveRegeneration, false, true);
    EXPECT_FALSE(heal.isDamage);
    EXPECT_EQ(heal.healContext, HealContext::PassiveRegeneration);
    EXPECT_TRUE(heal.includeHealTargetScalars);
    EXPECT_FALSE(heal.includeHealSourceScalars);

    // SetDamage asserts on a default DamageInfo, whose type is Invalid; the capture collects that
    // assert so it can be compared.
    OutputCapture capture;
    PendingDamage untyped;
    untyped.SetDamage(DamageInfo(), 1.0f, world);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"_damageInfo.damageType != DamageType::Invalid"});
}

TEST_F(PendingDamageTest, QueuedDamagesAndHealsReadBackWithTheirChecksums)
{
    AddPlayer(3, 1);
    Entity* hero = CreateUnit("Hero_Marrowind", 3);
    Entity* minion = CreateUnit("Minion_Fenguard", -1, 0);
    DamageInfo info;
    info.damageType = DamageType::Magic;
    info.damageTraits.PushBack(DamageTrait::SummonVsStructure);
    PendingDamage hit;
    hit.SetDamage(info, 40.0f, world);
    hit.SetDealer(hero);
    // Start times ahead of the clock keep both entries queued; a hit already due would land at
    // once and leave nothing to save.
    hit.timeOfDamageStart = 9.0f;
    hit.abilityAmplifiedUseStates.states[1].isAmplified = true;
    PendingDamage heal;
    heal.SetHeal(world, 12.0f, HealContext::PassiveRegeneration, false, true);
    heal.timeOfDamageStart = 9.5f;
    {
        World::RandModifiableScope simulating(world);
        minion->IUnit()->damage.AddPendingDamage(hit);
        minion->IUnit()->damage.AddPendingHeal(heal);
    }
    ASSERT_EQ(minion->IUnit()->damage.PendingDamages().Count(), 2);
    // The heal was given no dealer, so the hero counts the hit only.
    EXPECT_EQ(hero->IUnit()->damage.DealtPendingDamageCount(), 1);

    // Both forms have to bring floats back bit for bit, since the checksums below must match
    // exactly.
    for (RoundTrip::Form form : {RoundTrip::Form::TextFloatBits, RoundTrip::Form::Binary})
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        OutputCapture capture;
        ASSERT_TRUE(other.LoadWorld("Fen_Open"));
        WorldStateRecord written(world);
        WorldStateRecord read(other);
        const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, written), read);
        EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors);
        ASSERT_TRUE(read.isRead);
        const Entity* copy = other.Entities().FindEntity(minion->GetId(), EntityType::Unit);
        ASSERT_NE(copy, nullptr);
        const PendingDamageList& queue = copy->IUnit()->damage.PendingDamages();
        ASSERT_EQ(queue.Count(), 2);
        const PendingDamageList& original = minion->IUnit()->damage.PendingDamages();
        EXPECT_EQ(queue.Checksum(), original.Checksum());
        // The copy points at the hero of its own world, so ids are compared and not pointers.
        EXPECT_EQ(queue.Begin()->damageDealer->GetId(), hero->GetId());
        EXPECT_EQ((++queue.Begin())->healContext, HealContext::PassiveRegeneration);
        // The grids are rebuilt apart from the state.
        WorldChecksumParams params = FullParams();
        params.includeGrids = false;
        EXPECT_TRUE(HaveEqualChecksums(world, other, params));
        // The next form loads into the same world, so each pass takes it down again, the state
        // before the world.
        other.TeardownState();
        other.Teardown();
    }
}
} // namespace
