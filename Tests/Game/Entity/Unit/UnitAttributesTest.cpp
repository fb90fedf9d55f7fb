/*
 * Checks how buffs, items and player bonuses become the values a unit answers with. An accumulator
 * combines the modifiers that must not simply add up, a modifier state holds the results, and
 * attribute queries work from that state. The tests with units put modifiers into fake sources,
 * gather them with RecalculateModifierState and then read, while traits and the attack ability's
 * values are looked up by the query itself. World constants and definitions are shared beyond one
 * unit, so a test writes them before the rebuild or query that uses them. The state's archive form
 * and checksum are tested as well.
 */
#include "Game/Entity/Unit/UnitAttributes.h"

#include "Core/Archive/Archive.h"
#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitModifierAccumulator.h"
#include "Game/Entity/Unit/UnitModifierState.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeUnitAttributeSources.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace
{
using M = UnitFloatModifierType;
using A = UnitAttributeType;
using Strings = std::vector<std::string>;

// The slow a set of offered slows adds, with a lesser-slow scalar of 0.5.
float CombinedSlow(std::initializer_list<std::pair<M, float>> offers)
{
    UnitModifierAccumulator accumulator;
    for (const auto& [type, value] : offers)
        accumulator.Offer(type, value, true);
    UnitModifierState state;
    accumulator.Finish(0.5f, state);
    return state[M::MaxMovementSpeedSlowScalar];
}

// Gives the tests a hero and a minion made for the same player. Only the hero is entered in the
// sources as that player's hero, which is one of the conditions for items to reach a unit.
class UnitAttributesTest : public FenUnitWorld
{
protected:
    UnitAttributesTest()
    {
        player = AddPlayer(3, 1);
        hero = CreateUnit("Hero_Marrowind", 3);
        minion = CreateUnit("Minion_Fenguard", 3);
        sources.heroes[player] = hero;
    }

    static UnitAttributes& AttributesOf(Entity* unit) { return unit->IUnit()->attributes; }
    // Reads the state as the last rebuild left it, so a test that has added modifiers calls
    // RecalculateModifierState first.
    static float ModifierOf(Entity* unit, M type) { return AttributesOf(unit).ModifierState()[type]; }

    FakeUnitAttributeSources sources;
    Entity* player;
    Entity* hero;
    Entity* minion;
};
} // namespace

TEST(UnitModifierAccumulatorTest, SlowsCombineStrongestFirstWithTheLesserOnesReduced)
{
    struct Case
    {
        const char* name;
        // The list does not own its elements. Their arrays live as long as cases, because they
        // initialize its members directly; a copy of a Case kept beyond that would point at
        // nothing.
        std::initializer_list<std::pair<M, float>> offers;
        float slow;
    };
    // At most five slows take part, counted in the order of the offers, and the strongest of them
    // counts in full. In the item and monster case 0.2 loses to 0.4, which leads, and 0.3 counts
    // as 0.15: 1 - 0.6 x 0.85 = 0.49. In the last case the plain slows fill all five places, so
    // the two of 0.9 change nothing.
    const Case cases[] = {
        {"none", {}, 0.0f},
        // (1 - 0.5) x (1 - 0.3 x 0.5) = 0.425, whichever comes first.
        {"two", {{M::MaxMovementSpeedSlowScalar, 0.3f}, {M::MaxMovementSpeedSlowScalar, 0.5f}}, 0.575f},
        {"two reversed", {{M::MaxMovementSpeedSlowScalar, 0.5f}, {M::MaxMovementSpeedSlowScalar, 0.3f}}, 0.575f},
        {"zero ignored", {{M::MaxMovementSpeedSlowScalar, 0.0f}, {M::MaxMovementSpeedSlowScalar, 0.4f}}, 0.4f},
        // The sixth slow, the strongest, comes too late to count: 1 - 0.9 x 0.95^4.
        {"six",
         {{M::MaxMovementSpeedSlowScalar, 0.1f},
          {M::MaxMovementSpeedSlowScalar, 0.1f},
          {M::MaxMovementSpeedSlowScalar, 0.1f},
          {M::MaxMovementSpeedSlowScalar, 0.1f},
          {M::MaxMovementSpeedSlowScalar, 0.1f},
          {M::MaxMovementSpeedSlowScalar, 0.8f}},
         1.0f - 0.9f * 0.95f * 0.95f * 0.95f * 0.95f},
        // Only the best item-passive and neutral-monster slows join, and as the stronger here.
        {"best item and monster slows",
         {{M::MaxMovementSpeedItemPassiveSlowScalar, 0.2f},
          {M::MaxMovementSpeedItemPassiveSlowScalar, 0.4f},
          {M::MaxMovementSpeedNeutralMonsterBuffSlowScalar, 0.3f}},
         1.0f - 0.6f * 0.85f},
        {"five slows leave no room for the best ones",
         {{M::MaxMovementSpeedSlowScalar, 0.1f},
          {M::MaxMovementSpeedSlowScalar, 0.1f},
          {M::MaxMovementSpeedSlowScalar, 0.1f},
          {M::MaxMovementSpeedSlowScalar, 0.1f},
          {M::MaxMovementSpeedSlowScalar, 0.1f},
          {M::MaxMovementSpeedItemPassiveSlowScalar, 0.9f},
          {M::MaxMovementSpeedNeutralMonsterBuffSlowScalar, 0.9f}},
         1.0f - 0.9f * 0.95f * 0.95f * 0.95f * 0.95f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CombinedSlow(c.offers), c.slow) << c.name;
}

TEST(UnitModifierAccumulatorTest, TakesOnlyTheTypesItCombinesAndKeepsTheBestOfEach)
{
    UnitModifierAccumulator accumulator;
    // True means that the accumulator has taken the value and will write it in Finish, so the
    // caller must not add it as well; false leaves the adding to the caller. The last argument
    // tells a buff from an item and makes no difference to the best of a kind: 0.4 from an item
    // beats 0.2 and 0.3 from buffs.
    EXPECT_TRUE(accumulator.Offer(M::HealingReceivedReductionScalar, 0.2f, true));
    EXPECT_TRUE(accumulator.Offer(M::HealingReceivedReductionScalar, 0.4f, false));
    EXPECT_TRUE(accumulator.Offer(M::HealingReceivedReductionScalar, 0.3f, true));
    EXPECT_TRUE(accumulator.Offer(M::AttackCriticalDamagePercentAdditive, 0.5f, false));
    EXPECT_TRUE(accumulator.Offer(M::AttackCriticalDamagePercentAdditive, 0.25f, false));
    // Haste is added as usual; from a buff it marks the state.
    EXPECT_FALSE(accumulator.Offer(M::MaxMovementSpeedHasteScalar, 0.1f, false));
    EXPECT_FALSE(accumulator.Offer(M::AttackPowerAdditive, 10.0f, true));

    UnitModifierState state;
    // The state may already hold something for a combined type. Finish adds to it and does not
    // overwrite: 0.05 + 0.4 = 0.45.
    state[M::HealingReceivedReductionScalar] = 0.05f;
    accumulator.Finish(0.5f, state);
    EXPECT_FLOAT_EQ(state[M::HealingReceivedReductionScalar], 0.45f) << "the best added to what is there";
    EXPECT_EQ(state[M::AttackCriticalDamagePercentAdditive], 0.5f);
    EXPECT_EQ(state[M::MaxMovementSpeedSlowScalar], 0.0f);
    EXPECT_FALSE(state.hasMovementModifierFromBuffs) << "haste from an item";

    for (M haste : {M::MaxMovementSpeedHasteAdditive, M::MaxMovementSpeedHasteScalar})
    {
        // The value decides as well as the source: haste of 0 from a buff leaves the flag down.
        // The same accumulator then takes another offer after Finish and is finished again into a
        // fresh state, so Finish does not close it.
        UnitModifierAccumulator fromBuff;
        fromBuff.Offer(haste, 0.0f, true);
        UnitModifierState unhasted;
        fromBuff.Finish(0.5f, unhasted);
        EXPECT_FALSE(unhasted.hasMovementModifierFromBuffs) << "no haste at 0";
        fromBuff.Offer(haste, 1.0f, true);
        UnitModifierState hasted;
        fromBuff.Finish(0.5f, hasted);
        EXPECT_TRUE(hasted.hasMovementModifierFromBuffs) << ToString(haste);
    }
}

TEST(UnitModifierAccumulatorTest, ANegativeSlowIsReportedAndDropped)
{
    OutputCapture capture;
    UnitModifierAccumulator accumulator;
    // The value is dropped, yet the answer is true, because the type is one that the accumulator
    // handles. False would tell the caller to add the -0.5 itself, and a negative slow would raise
    // the speed.
    EXPECT_TRUE(accumulator.Offer(M::MaxMovementSpeedSlowScalar, -0.5f, true));
    UnitModifierState state;
    accumulator.Finish(0.5f, state);
    EXPECT_EQ(state[M::MaxMovementSpeedSlowScalar], 0.0f);
    // The capture records an assert by the text of its condition, so this string has to follow the
    // condition in the code.
    EXPECT_EQ(capture.Asserts(), Strings{"slowValue >= 0.f"});
}

TEST(UnitModifierStateTest, WritesOnlyTheValuesThatAreNotZeroByName)
{
    UnitModifierState state;
    state[M::AttackPowerAdditive] = 12.5f;
    state[M::AbilityCooldownRateScalar] = -0.25f;
    state.hasMovementModifierFromBuffs = true;
    ExpectRoundTrip(state);
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, state);
    // The count covers the two values that are not zero and leaves the flag out. The entries come
    // in the order of the modifier types and not in the order set: AttackPowerAdditive was set
    // first and is written second.
    EXPECT_NE(text.find("nonZeroModifierCount 2"), std::string::npos) << text;
    EXPECT_LT(text.find("\"AbilityCooldownRateScalar\""), text.find("\"AttackPowerAdditive\"")) << text;

    // The target starts with a value that the text does not mention. Reading lays the named
    // entries over it and clears nothing else, so whoever wants exactly the archived state has to
    // start from an empty one.
    UnitModifierState read;
    read[M::GoldRateAdditive] = 3.0f;
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, text, read).IsClean());
    UnitModifierState expected = state;
    expected[M::GoldRateAdditive] = 3.0f;
    EXPECT_TRUE(read == expected) << "a value the archive does not name keeps its own";

    UnitModifierState empty;
    EXPECT_NE(RoundTrip::Write(RoundTrip::Form::Text, empty).find("nonZeroModifierCount 0"), std::string::npos);
}

TEST(UnitModifierStateTest, AnEntryNamingNoModifierIsReportedAndSkipped)
{
    // The name comes from outside: an unknown one, an empty one and "Invalid" are refused by
    // the reader, not asserted, and the following entry and the flag still read.
    const struct
    {
        const char* name;
        Strings errors;
    } cases[] = {
        {"Sprint", {"Invalid Enum String found: Sprint", "modifier names no unit modifier: the entry is skipped"}},
        {"", {"modifier names no unit modifier: the entry is skipped"}},
        {"Invalid", {"modifier names no unit modifier: the entry is skipped"}},
    };
    for (const auto& entry : cases)
    {
        UnitModifierState read;
        // The count of 2 includes the bad entry. Its value line has to be consumed with it, or the
        // reader would meet 1.0 where the next entry should begin. TenacityAdditive at 0.5 and the
        // flag show that it is still in step.
        const RoundTrip::ReadResult result = RoundTrip::Read(
            RoundTrip::Form::Text,
            RoundTrip::Lines({"nonZeroModifierCount 2", "modifier \"" + std::string(entry.name) + "\"", "value 1.0",
                              "modifier \"TenacityAdditive\"", "value 0.5", "hasMovementModifierFromBuffs true"}),
            read);
        // An unknown name gives two errors, one from the enum lookup and one for the skipped
        // entry; the other two cases give just the second.
        EXPECT_EQ(result.errors, entry.errors) << entry.name;
        EXPECT_EQ(result.asserts, Strings{}) << entry.name;
        UnitModifierState expected;
        expected[M::TenacityAdditive] = 0.5f;
        expected.hasMovementModifierFromBuffs = true;
        EXPECT_TRUE(read == expected) << entry.name;
    }
}

TEST(UnitModifierStateTest, EachValueCountsByItsIndexAndTheFlagByOne)
{
    UnitModifierState state;
    int32_t zero = 0;
    state.GetChecksum(zero);
    // An empty state sums to the same as a plain container of zeros. The differences below are
    // measured from this base.
    EXPECT_EQ(static_cast<uint32_t>(zero), ComputeContainerChecksum(UnitFloatModifiers()));

    for (M type : {M::AbilityCooldownRateScalar, M::ExperienceGainScalar, M::GoldEarnedFromBountyScalar})
    {
        UnitModifierState changed;
        changed[type] = 2.0f;
        int32_t checksum = 0;
        changed.GetChecksum(checksum);
        // The value at index i weighs i + 1, so the same value in another slot gives another sum:
        // at index 2, going from 0 to 2.0 moves it by three times the difference of the two value
        // checksums. The arithmetic is unsigned, so it wraps without signed overflow.
        const uint32_t i = static_cast<uint32_t>(type);
        const uint32_t expected =
            static_cast<uint32_t>(zero) + (i + 1u) * (ComputeFletcher32(2.0f) - ComputeFletcher32(0.0f));
        EXPECT_EQ(static_cast<uint32_t>(checksum), expected) << ToString(type);
    }
    state.hasMovementModifierFromBuffs = true;
    int32_t flagged = 0;
    state.GetChecksum(flagged);
    EXPECT_EQ(flagged, zero + 1);

    // Every value set, among them the bit patterns a zero test by value would take for zero.
    UnitModifierState full;
    const float patterns[] = {
        -0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::denorm_min(), -1.5f, 0.25f, 3.0e38f,
        1.0f};
    // Seven patterns and a factor that depends on the index modulo 3 repeat together after 21
    // slots, which brings up a pattern both with and without the factor. At i = 5, 3.0e38 x 7
    // overflows to infinity, one more bit pattern for the sum.
    for (int32_t i = 0; i < full.values.Count(); ++i)
        full.values[i] = patterns[i % 7] * (i % 3 == 0 ? 1.0f : 7.0f);
    int32_t fullChecksum = 0;
    full.GetChecksum(fullChecksum);
    // The flag is down here, so the state's sum has to equal the container's with nothing added.
    EXPECT_EQ(static_cast<uint32_t>(fullChecksum), ComputeContainerChecksum(full.values));
}

TEST_F(UnitAttributesTest, AUnitStartsWithoutModifiersAndAnswersItsDefinitionsValues)
{
    const UnitAttackDef& attack = hero->IUnit()->Def()->attack;
    // The test calls no rebuild: the state of a new unit compares equal to an empty one, and its
    // attributes can be read at once.
    EXPECT_TRUE(AttributesOf(hero).ModifierState() == UnitModifierState());
    // A new hero's attack power already holds one per-level share: a base of 50 with 4 per level
    // would answer 54.
    EXPECT_FLOAT_EQ(AttributesOf(hero).GetAttributeValue(A::AttackPower),
                    attack.baseAttackPower + attack.perLevelAttackPower);
    EXPECT_EQ(AttributesOf(hero).GetAttributeValue(A::CriticalStrikeDamage),
              g_worldConst->attack.baseAttackCriticalDamagePercent);
    EXPECT_EQ(AttributesOf(hero).GetAttributeValue(A::CriticalStrikeChance), attack.baseAttackCriticalChance);
}

TEST_F(UnitAttributesTest, BuffModifiersAddUpButTheCombinedKindsCountOnce)
{
    sources.AddBuffModifier(minion, M::AttackPowerAdditive, 10.0f);
    sources.AddBuffModifier(minion, M::AttackPowerAdditive, 5.0f);
    sources.AddBuffModifier(minion, M::HealingReceivedReductionScalar, 0.2f);
    sources.AddBuffModifier(minion, M::HealingReceivedReductionScalar, 0.4f);
    sources.AddBuffModifier(minion, M::MaxMovementSpeedSlowScalar, 0.3f);
    sources.AddBuffModifier(minion, M::MaxMovementSpeedSlowScalar, 0.5f);
    sources.AddBuffModifier(minion, M::MaxMovementSpeedHasteAdditive, 1.0f);
    // Set before the rebuild, which is when the slows are combined. The 0.5 then leads although
    // 0.3 was added first: 1 - 0.5 x 0.85 = 0.575.
    g_worldConst->unit.lesserStackedSlowReductionScalar = 0.5f;

    AttributesOf(minion).RecalculateModifierState();
    EXPECT_EQ(ModifierOf(minion, M::AttackPowerAdditive), 15.0f);
    EXPECT_EQ(ModifierOf(minion, M::HealingReceivedReductionScalar), 0.4f) << "the best, not 0.6";
    EXPECT_FLOAT_EQ(ModifierOf(minion, M::MaxMovementSpeedSlowScalar), 0.575f);
    EXPECT_EQ(ModifierOf(minion, M::MaxMovementSpeedHasteAdditive), 1.0f);
    EXPECT_TRUE(AttributesOf(minion).ModifierState().hasMovementModifierFromBuffs);
    // Seven modifiers were gathered, but one rebuild gives one notification.
    EXPECT_EQ(sources.stateChangedCount, 1) << "hit points, resources and views follow the new state";
    const UnitAttackDef& attack = minion->IUnit()->Def()->attack;
    EXPECT_FLOAT_EQ(AttributesOf(minion).GetAttributeValue(A::AttackPower),
                    attack.baseAttackPower + attack.perLevelAttackPower + 15.0f);

    // A rebuild starts afresh: an ended buff leaves nothing behind.
    sources.buffModifiers.clear();
    AttributesOf(minion).RecalculateModifierState();
    EXPECT_TRUE(AttributesOf(minion).ModifierState() == UnitModifierState());
}

TEST_F(UnitAttributesTest, AnEntryReadingALiveActorIsReportedAndAddsNothing)
{
    struct Case
    {
        WorldActionValueTransformType transformType;
        WorldActionActor transformActor;
        bool hasRatioOfLiveActor;
        bool readsActor;
    };
    // In this table three things make an entry read an actor: certain transform types by
    // themselves, the actor FirstSpawnerCachedState even for a Fixed value, and the ratio flag.
    // Naming an actor is not enough, since ActionLevel with FirstSpawner passes.
    const Case cases[] = {
        {WorldActionValueTransformType::Fixed, WorldActionActor::Null, false, false},
        {WorldActionValueTransformType::ActionLevel, WorldActionActor::FirstSpawner, false, false},
        {WorldActionValueTransformType::ExplicitTriggerEventValue, WorldActionActor::Null, false, false},
        {WorldActionValueTransformType::PerExperienceLevel, WorldActionActor::Null, false, true},
        {WorldActionValueTransformType::PerSpecialPower, WorldActionActor::Null, false, true},
        {WorldActionValueTransformType::PerPointOfDamageDealt, WorldActionActor::Null, false, false},
        {WorldActionValueTransformType::IsFacingPreviousSpawner, WorldActionActor::Null, false, true},
        {WorldActionValueTransformType::Fixed, WorldActionActor::FirstSpawnerCachedState, false, true},
        {WorldActionValueTransformType::Fixed, WorldActionActor::Null, true, true},
    };
    // An ordinary unit serves as the buff: the test needs an entity for the entry to belong to and
    // a name for the report.
    Entity* buff = CreateUnit("Minion_Fenguard");
    for (const Case& c : cases)
    {
        sources.buffModifiers.clear();
        UnitBuffModifierEntry entry;
        entry.type = M::AttackPowerScalar;
        entry.transformType = c.transformType;
        entry.transformActor = c.transformActor;
        entry.hasRatioOfLiveActor = c.hasRatioOfLiveActor;
        sources.AddBuffEntry(minion, buff, entry, 0.5f);
        // Set back before the rebuild, so that a count of 0 afterwards means the value of the
        // refused entry was not even asked for.
        sources.evaluatedCount = 0;
        OutputCapture capture;
        AttributesOf(minion).RecalculateModifierState();
        const std::string name = ToString(c.transformType);
        if (c.readsActor)
        {
            // The whole list of errors is compared, so a second report would fail the test as
            // surely as a missing one. The text has to name the unit, the buff, the modifier and
            // the value type.
            const std::string expected =
                "**** Warning - RefreshBuffModifierState with actor referencing Modifier: unit=" +
                std::string(minion->ToString().GetBuffer()) + " , buff=" + buff->ToString().GetBuffer() +
                " , modifier=AttackPowerScalar , worldActionValueType=" + name;
            EXPECT_EQ(capture.Errors(), Strings{expected}) << name;
            EXPECT_EQ(sources.evaluatedCount, 0) << name;
            EXPECT_EQ(ModifierOf(minion, M::AttackPowerScalar), 0.0f) << name;
        }
        else
        {
            EXPECT_TRUE(capture.IsClean()) << name;
            EXPECT_EQ(ModifierOf(minion, M::AttackPowerScalar), 0.5f) << name;
        }
    }
}

TEST_F(UnitAttributesTest, ItemsReachOnlyAHeroWhoseDefinitionLetsThem)
{
    sources.AddItemModifier(player, M::AttackPowerAdditive, 7.0f);
    sources.AddItemModifier(player, M::MaxMovementSpeedItemPassiveSlowScalar, 0.25f);
    UnitAttributeValues bonuses;
    // A player bonus is stored by attribute and not by modifier. It does not show in the modifier
    // state and joins when the attribute is asked for.
    bonuses[static_cast<int32_t>(A::AttackPower)] = 3.0f;
    sources.playerAttributes[player] = bonuses;
    IUnitDef& heroDef = *hero->IUnit()->Def();
    // One flag governs both items and player bonuses. It sits on the definition, so it is set
    // before the rebuild that should see it and cleared at the end of the test.
    heroDef.attributes.isAffectedByPlayerItemsAndAttributes = false;
    const float plain = hero->IUnit()->Def()->attack.baseAttackPower + hero->IUnit()->Def()->attack.perLevelAttackPower;
    AttributesOf(hero).RecalculateModifierState();
    EXPECT_TRUE(AttributesOf(hero).ModifierState() == UnitModifierState()) << "no items for this hero";
    EXPECT_EQ(AttributesOf(hero).GetAttributeValue(A::AttackPower), plain) << "nor player bonuses";

    heroDef.attributes.isAffectedByPlayerItemsAndAttributes = true;
    AttributesOf(hero).RecalculateModifierState();
    EXPECT_EQ(ModifierOf(hero, M::AttackPowerAdditive), 7.0f);
    // Offered under the item-passive type, the slow arrives under the plain slow type, in full
    // because it is the only one. Coming from an item, it leaves the buff flag down.
    EXPECT_EQ(ModifierOf(hero, M::MaxMovementSpeedSlowScalar), 0.25f) << "an item-passive slow on the holder";
    EXPECT_FALSE(AttributesOf(hero).ModifierState().hasMovementModifierFromBuffs);
    // The 7 come from the item by way of the modifier state, the 3 from the player's bonus outside
    // it.
    EXPECT_FLOAT_EQ(AttributesOf(hero).GetAttributeValue(A::AttackPower), plain + 7.0f + 3.0f);

    // The player's minion of the same definition is no hero: bonuses, but no items.
    minion->IUnit()->Def()->attributes.isAffectedByPlayerItemsAndAttributes = true;
    AttributesOf(minion).RecalculateModifierState();
    EXPECT_TRUE(AttributesOf(minion).ModifierState() == UnitModifierState());
    heroDef.attributes.isAffectedByPlayerItemsAndAttributes = false;
    minion->IUnit()->Def()->attributes.isAffectedByPlayerItemsAndAttributes = false;
}

TEST_F(UnitAttributesTest, SlowsLowerTheSpeedUnlessTheUnitCannotBeSlowedWhileHasteAlwaysCounts)
{
    // The base speed is taken from the fake sources, so the expected speeds do not depend on the
    // minion's definition.
    sources.movement.baseMaxSpeedLinear = 4.0f;
    sources.AddBuffModifier(minion, M::MaxMovementSpeedSlowScalar, 0.5f);
    sources.AddBuffModifier(minion, M::MaxMovementSpeedHasteAdditive, 1.0f);
    AttributesOf(minion).RecalculateModifierState();
    // (4 + 1) x (1 - 0.5), below the minimum soft cap's threshold of the shipped constants.
    const PerLevelUnitValueQuery slowed = AttributesOf(minion).GetAttributeQuery(A::MaxLinearSpeed);
    EXPECT_FLOAT_EQ(slowed.CalculateUncappedValue(), 2.5f);
    EXPECT_TRUE(slowed.hasSoftCaps);

    // No rebuild follows the trait. The query itself leaves the slow out, although the state was
    // built with it, and 4 + 1 = 5 remains with the haste still counted.
    minion->IUnit()->traits.AddDynamicTrait(UnitTrait::CannotBeSlowedDynamic);
    EXPECT_FLOAT_EQ(AttributesOf(minion).GetAttributeQuery(A::MaxLinearSpeed).CalculateUncappedValue(), 5.0f);
}

TEST_F(UnitAttributesTest, PassiveGoldAndDerivedAttackValuesNeedTheirSource)
{
    // A default query is the answer where the source is absent: gold income for a unit that is no
    // hero, and attack range and rate while the sources hold no attack ability.
    EXPECT_TRUE(AttributesOf(minion).GetAttributeQuery(A::PassiveGoldIncome) == PerLevelUnitValueQuery())
        << "not a hero";
    EXPECT_TRUE(AttributesOf(hero).GetAttributeQuery(A::DerivedAttackRange) == PerLevelUnitValueQuery());
    EXPECT_TRUE(AttributesOf(hero).GetAttributeQuery(A::DerivedAttacksPerSecond) == PerLevelUnitValueQuery());
    EXPECT_EQ(AttributesOf(hero).GetAttributeQuery(A::PassiveGoldIncome).level, 0) << "the hero's query is filled";

    g_worldConst->attack.minAttackCooldownTime = 0.25f;
    // A range of 5.5 and a cooldown of 2 s. The derived values follow without a rebuild, because
    // the query takes them from the ability's values.
    sources.attackAbility = UnitAttackAbilityValues{true, 5.5f, 2.0f};
    EXPECT_EQ(AttributesOf(hero).GetAttributeValue(A::DerivedAttackRange), 5.5f);
    // Half an attack a second, and the cooldown rate's bonus over it.
    EXPECT_FLOAT_EQ(AttributesOf(hero).GetAttributeValue(A::DerivedAttacksPerSecond),
                    (1.0f + AttributesOf(hero).GetAttributeQuery(A::AttackCooldownRate).CalculateUncappedValue()) /
                        2.0f);
    // This bonus is a modifier and does need the rebuild. It asks for far more attacks than the
    // shortest cooldown allows, so the answer stops at 1 / 0.25 = 4 a second.
    sources.AddBuffModifier(hero, M::AttackCooldownRateScalar, 100.0f);
    AttributesOf(hero).RecalculateModifierState();
    EXPECT_EQ(AttributesOf(hero).GetAttributeValue(A::DerivedAttacksPerSecond),
              1.0f / g_worldConst->attack.minAttackCooldownTime)
        << "capped by the shortest cooldown";
}

TEST_F(UnitAttributesTest, TenacityShortensCrowdControlButNeverBelowNothing)
{
    g_worldConst->buff.maxTenacityHardCap = 0.6f;
    EXPECT_EQ(AttributesOf(minion).TenacityDurationScalar(), 1.0f);
    sources.AddBuffModifier(minion, M::TenacityAdditive, 0.25f);
    sources.AddBuffModifier(minion, M::ExtraTenacityAdditive, 0.5f);
    AttributesOf(minion).RecalculateModifierState();
    // The two kinds multiply as the shares they leave: (1 - 0.25) x (1 - 0.5) = 0.375 of the
    // duration.
    EXPECT_FLOAT_EQ(AttributesOf(minion).TenacityDurationScalar(), 0.75f * 0.5f);
    sources.AddBuffModifier(minion, M::TenacityAdditive, 1.0f);
    AttributesOf(minion).RecalculateModifierState();
    // The tenacity of 0.25 + 1.0 is cut to the cap, while the extra tenacity stays at 0.5: 0.4 x
    // 0.5 = 0.2.
    EXPECT_FLOAT_EQ(AttributesOf(minion).TenacityDurationScalar(), 0.4f * 0.5f) << "tenacity capped at 0.6";

    sources.AddBuffModifier(minion, M::ExtraTenacityAdditive, 1.5f);
    AttributesOf(minion).RecalculateModifierState();
    // The cap does not cover the extra tenacity, which is now 0.5 + 1.5 = 2. Its share of 1 - 2
    // would make the duration negative, so the result is held at 0.
    EXPECT_EQ(AttributesOf(minion).TenacityDurationScalar(), 0.0f);
}

TEST_F(UnitAttributesTest, ATypeOutsideTheTableIsReportedAndAnswersAnEmptyQuery)
{
    OutputCapture capture;
    // The count is one past the last type of the table. The query asserts and answers with a
    // default, so a caller goes on with an empty query instead of an entry from beyond the table.
    EXPECT_TRUE(AttributesOf(minion).GetAttributeQuery(static_cast<A>(kUnitAttributeTypeCount)) ==
                PerLevelUnitValueQuery());
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
}

TEST_F(UnitAttributesTest, ARebuildOrAReadOfTheModifiersMovesTheKeptSum)
{
    // Asks the attributes for the sum they keep, while fresh below computes it from the state. The
    // two agree only as long as whatever changes the state also renews the kept sum.
    const auto sum = [this] {
        int32_t checksum = 0;
        AttributesOf(minion).GetChecksum(checksum);
        return checksum;
    };
    const auto fresh = [this] {
        int32_t checksum = 0;
        AttributesOf(minion).ModifierState().GetChecksum(checksum);
        return checksum;
    };
    const int32_t none = sum();
    EXPECT_EQ(none, fresh());
    sources.AddBuffModifier(minion, M::AttackPowerAdditive, 10.0f);
    AttributesOf(minion).RecalculateModifierState();
    const int32_t buffed = sum();
    EXPECT_EQ(buffed, fresh());
    EXPECT_NE(buffed, none);

    // Read from a unit whose only modifier is a haste flag.
    sources.buffModifiers.clear();
    sources.AddBuffModifier(hero, M::MaxMovementSpeedHasteAdditive, 1.0f);
    AttributesOf(hero).RecalculateModifierState();
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, AttributesOf(hero));
    // Reading changes the minion's state without a rebuild, the second way in which the kept sum
    // could go stale. It has to match a fresh sum and also differ from buffed, which shows that it
    // has moved.
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, text, AttributesOf(minion)).IsClean());
    EXPECT_EQ(sum(), fresh());
    EXPECT_NE(sum(), buffed);
}
