/*
 * Checks which quantities of a spawner have to be cached for later value lookups, and how such a
 * cached state is filled, read, summed and archived. Value tables go through
 * CollectNeededQuantities, which builds a list of quantities, and Cache then copies just those
 * from a unit into the state. One fully filled state serves as the known starting point for the
 * reader, checksum, archive and caching tests, so a field that changes or stays when it should not
 * is noticed.
 */
#include "Game/World/Action/WorldActionCachedEntityState.h"

#include "Core/Type/Checksum.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionValueTable.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeUnitAttributeSources.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Q = WorldActionCachedEntityStateType;
using Transform = WorldActionValueTransformType;
using Ratio = WorldActionValueRatioType;
using Actor = WorldActionActor;

// The ratio list stays empty, so whatever such a table needs comes from its transform alone until
// a test adds ratios.
WorldActionValueTable TableOf(Transform transform, Actor actor)
{
    WorldActionValueTable table;
    table.isValid = true;
    table.transformType = transform;
    table.transformActor = actor;
    return table;
}

WorldActionValueRatio RatioOf(Ratio type, Actor actor)
{
    WorldActionValueRatio ratio;
    ratio.ratioType = type;
    ratio.ratioActor = actor;
    return ratio;
}

// Feeds the tables in order into a single list, so the result also shows how quantities shared
// between tables are merged. The copy into a vector is there for comparison and printing.
std::vector<Q> Collected(std::initializer_list<WorldActionValueTable> tables)
{
    WorldActionCachedEntityStateTypes list;
    for (const WorldActionValueTable& table : tables)
        WorldActionCachedEntityState::CollectNeededQuantities(list, table);
    return std::vector<Q>(list.begin(), list.end());
}

// Runs each transform twice, once for the cached actor and once for the live one. Only the cached
// actor needs stored quantities, since a live actor can be read when the value is wanted.
TEST(WorldActionCachedEntityStateTest, TransformsOfTheCachedActorNeedTheirQuantities)
{
    const Actor kCached = Actor::FirstSpawnerCachedState;
    struct CollectCase
    {
        Transform transform;
        std::vector<Q> expected;
    };
    // Missing and percent transforms need both current and maximum, in that order. The bonus
    // maximum asks for plain MaxHitPoints, because caching that quantity fills the total and the
    // bonus together.
    const CollectCase cases[] = {
        {Transform::PerExperienceLevel, {Q::ExperienceLevel}},
        {Transform::PerPointOfCurrentHitPoints, {Q::CurrentHitPoints}},
        {Transform::PerPointOfMaxHitPoints, {Q::MaxHitPoints}},
        {Transform::PerPointOfBonusMaxHitPoints, {Q::MaxHitPoints}},
        {Transform::PerPointOfMissingHitPoints, {Q::CurrentHitPoints, Q::MaxHitPoints}},
        {Transform::PerPercentOfHitPoints, {Q::CurrentHitPoints, Q::MaxHitPoints}},
        {Transform::PerPercentOfMissingHitPoints, {Q::CurrentHitPoints, Q::MaxHitPoints}},
        {Transform::PerPointOfCurrentAbilityResourcePoints, {Q::CurrentAbilityResourcePoints}},
        {Transform::PerPointOfMaxAbilityResourcePoints, {Q::MaxAbilityResourcePoints}},
        {Transform::PerPointOfMissingAbilityResourcePoints,
         {Q::CurrentAbilityResourcePoints, Q::MaxAbilityResourcePoints}},
        {Transform::PerPercentOfAbilityResourcePoints, {Q::CurrentAbilityResourcePoints, Q::MaxAbilityResourcePoints}},
        {Transform::PerAttackPower, {Q::AttackPower}},
        {Transform::PerSpecialPower, {Q::SpecialPower}},
        {Transform::Fixed, {}},
        {Transform::IsFacingPreviousSpawner, {}},
        {Transform::PerSourceAbilityCharge, {}},
    };
    for (const CollectCase& each : cases)
    {
        SCOPED_TRACE(ToString(each.transform));
        EXPECT_EQ(Collected({TableOf(each.transform, kCached)}), each.expected);
        EXPECT_TRUE(Collected({TableOf(each.transform, Actor::FirstSpawner)}).empty()) << "a live actor needs nothing";
    }
    OutputCapture capture;
    // The type count is one past the last transform, so it stands for an unknown value: nothing is
    // collected and one assertion is raised.
    EXPECT_TRUE(Collected({TableOf(static_cast<Transform>(kWorldActionValueTransformTypeCount), kCached)}).empty());
    EXPECT_EQ(capture.Asserts().size(), 1u);
}

TEST(WorldActionCachedEntityStateTest, RatiosOfTheCachedActorNeedTheirQuantities)
{
    const Actor kCached = Actor::FirstSpawnerCachedState;
    // A Fixed transform with no actor needs nothing itself, so everything collected below must
    // come from the ratios.
    WorldActionValueTable table = TableOf(Transform::Fixed, Actor::Invalid);
    table.ratios.PushBack(RatioOf(Ratio::BonusMaxMana, kCached));
    table.ratios.PushBack(RatioOf(Ratio::BonusMagicArmor, kCached));
    WorldActionValueTable live = TableOf(Transform::Fixed, Actor::Invalid);
    // This ratio reads Target and not the cached spawner, so AttackPower must be missing from the
    // expected list.
    live.ratios.PushBack(RatioOf(Ratio::TotalAttackPower, Actor::Target));
    EXPECT_EQ(Collected({table, live}), (std::vector<Q>{Q::MaxAbilityResourcePoints, Q::MagicArmor}));

    // Total and bonus ratios lead to the same quantity, so it is enough that either one of a pair
    // is named here.
    const std::pair<Ratio, Q> ratios[] = {
        {Ratio::UnitExperienceLevel, Q::ExperienceLevel}, {Ratio::TotalAttackPower, Q::AttackPower},
        {Ratio::BonusSpecialPower, Q::SpecialPower},      {Ratio::TotalMaxMana, Q::MaxAbilityResourcePoints},
        {Ratio::BonusMaxHealth, Q::MaxHitPoints},         {Ratio::TotalPhysicalArmor, Q::PhysicalArmor},
        {Ratio::TotalMagicArmor, Q::MagicArmor},
    };
    for (const auto& [ratio, quantity] : ratios)
    {
        WorldActionValueTable one = TableOf(Transform::Fixed, Actor::Invalid);
        one.ratios.PushBack(RatioOf(ratio, kCached));
        EXPECT_EQ(Collected({one}), std::vector<Q>{quantity}) << ToString(ratio);
    }
}

// The first table gives current and maximum hit points and the second adds nothing. The third adds
// attack power from its transform while its health ratio is already covered, and the fourth adds
// nothing. Three entries remain.
TEST(WorldActionCachedEntityStateTest, EachQuantityIsNeededOnceInTheOrderFirstNeeded)
{
    const Actor kCached = Actor::FirstSpawnerCachedState;
    WorldActionValueTable withRatio = TableOf(Transform::PerAttackPower, kCached);
    withRatio.ratios.PushBack(RatioOf(Ratio::TotalMaxHealth, kCached));
    EXPECT_EQ(Collected({TableOf(Transform::PerPercentOfHitPoints, kCached),
                         TableOf(Transform::PerPointOfMaxHitPoints, kCached), withRatio,
                         TableOf(Transform::PerPointOfCurrentHitPoints, kCached)}),
              (std::vector<Q>{Q::CurrentHitPoints, Q::MaxHitPoints, Q::AttackPower}));
}

// Gives each field it sets a different value, so a field read from or written to the wrong place
// shows up. The second resource slot keeps its defaults, which the checksum test counts on.
WorldActionCachedEntityState Filled()
{
    WorldActionCachedEntityState state;
    state.unitExperienceLevel = 4;
    state.totalMaxHitPoints = 640.5f;
    state.bonusMaxHitPoints = 40.25f;
    state.currentHitPoints = 300.0f;
    state.resourceStates[0].type = AbilityResourceType::Mana;
    state.resourceStates[0].totalMaxPoints = 250.0f;
    state.resourceStates[0].bonusMaxPoints = 50.0f;
    state.resourceStates[0].currentPoints = 125.5f;
    state.totalAttackPower = 61.0f;
    state.bonusAttackPower = 11.0f;
    state.totalSpecialPower = 33.0f;
    state.bonusSpecialPower = 3.0f;
    state.totalPhysicalArmor = 21.0f;
    state.bonusPhysicalArmor = 1.0f;
    state.totalMagicArmor = 17.0f;
    state.bonusMagicArmor = 2.5f;
    return state;
}

TEST(WorldActionCachedEntityStateTest, ReadersOfTheResourceStates)
{
    const WorldActionCachedEntityState state = Filled();
    EXPECT_EQ(state.GetTotalMaxResourcePoints(AbilityResourceType::Mana), 250.0f);
    EXPECT_EQ(state.GetBonusMaxManaPoints(), 50.0f);
    EXPECT_EQ(state.GetCurrentResourcePoints(AbilityResourceType::Mana), 125.5f);
    // No slot holds Energy or Rage. A reader that finds no slot of the type answers 0, as does a
    // state with no resource at all.
    EXPECT_EQ(state.GetTotalMaxResourcePoints(AbilityResourceType::Energy), 0.0f);
    EXPECT_EQ(state.GetCurrentResourcePoints(AbilityResourceType::Rage), 0.0f);
    EXPECT_EQ(WorldActionCachedEntityState().GetBonusMaxManaPoints(), 0.0f);
}

// Rebuilds the checksum by hand: the level is added as a plain integer, each float through
// ComputeFletcher32. Adding is unsigned, so it may wrap without harm, and the signed result is
// cast before the comparison.
TEST(WorldActionCachedEntityStateTest, ChecksumSumsTheFloatsAndTheResourceStatesAsAnArray)
{
    const WorldActionCachedEntityState state = Filled();
    uint32_t expected = 4u;
    for (float value : {640.5f, 40.25f, 300.0f, 61.0f, 11.0f, 33.0f, 3.0f, 21.0f, 1.0f, 17.0f, 2.5f})
        expected += ComputeFletcher32(value);
    const uint32_t first = static_cast<uint32_t>(AbilityResourceType::Mana) + ComputeFletcher32(250.0f) +
                           ComputeFletcher32(50.0f) + ComputeFletcher32(125.5f);
    // The unused slot has the invalid type, -1, and three zero amounts. It still counts, so an
    // empty slot is part of the sum.
    const uint32_t second = static_cast<uint32_t>(-1) + 3u * ComputeFletcher32(0.0f);
    // The array adds, for each slot, its index plus the slot's sum times index + 1: 0 + 1 * first,
    // then 1 + 2 * second. The weights make the order of the slots matter.
    expected += 0u + 1u * first + 1u + 2u * second;
    int32_t checksum = 0;
    state.GetChecksum(checksum);
    EXPECT_EQ(static_cast<uint32_t>(checksum), expected);
    int32_t emptyChecksum = 0;
    WorldActionCachedEntityState().GetChecksum(emptyChecksum);
    EXPECT_NE(emptyChecksum, checksum);
}

TEST(WorldActionCachedEntityStateTest, RoundTripsAndRefusesAnotherResourceCount)
{
    ExpectRoundTrip(Filled());
    ExpectRoundTrip(WorldActionCachedEntityState());

    // Reads into a filled state to show what a refused read leaves behind. The fields before the
    // count are taken over, the level becoming 9, and the resource states after it are not
    // touched.
    WorldActionCachedEntityState read = Filled();
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text,
                        RoundTrip::Lines({"unitExperienceLevel 9", "totalMaxHitPoints 1.0", "bonusMaxHitPoints 2.0",
                                          "currentHitPoints 3.0", "abilityResourceStateCount 3"}),
                        read);
    // Fatal, because the next line takes the first error and there would be none to take.
    ASSERT_FALSE(result.errors.empty());
    EXPECT_EQ(result.errors[0], "abilityResourceStateCount does not have correct count. 3 specified but 2 required.");
    EXPECT_EQ(read.unitExperienceLevel, 9);
    EXPECT_EQ(read.resourceStates[0].totalMaxPoints, 250.0f) << "the states keep their values";
}

class WorldActionCachedEntityStateUnitTest : public FenUnitWorld
{
};

// Caches a few quantities over a filled state, then several from a unit with known attributes, and
// last from no unit.
TEST_F(WorldActionCachedEntityStateUnitTest, CachesOnlyTheNeededQuantities)
{
    Entity* unit = CreateUnit("Minion_Fenguard");
    WorldActionCachedEntityState state = Filled();
    WorldActionCachedEntityStateTypes needed;
    needed.PushBack(Q::ExperienceLevel);
    needed.PushBack(Q::CurrentAbilityResourcePoints);
    state.Cache(unit->IUnit(), needed);
    WorldActionCachedEntityState expected = Filled();
    // The level and the resource slots come from the unit, which has no resource slot: the states
    // keep their maxima but lose their types and current points.
    expected.unitExperienceLevel = 0;
    expected.resourceStates[0].type = AbilityResourceType::Invalid;
    expected.resourceStates[0].currentPoints = 0.0f;
    EXPECT_TRUE(state == expected);

    // Supplies the attribute parts for the second half of the test, so the totals can be worked
    // out by hand.
    FakeUnitAttributeSources sources;
    sources.defence.baseMaxHitPoints = 400.0f;
    sources.defence.perLevelMaxHitPoints = 40.0f;
    sources.dynamicTotals[UnitDynamicFloatModifierType::MaxHitPointsAdditive] = 60.0f;
    sources.defence.baseMagicArmor = 7.0f;
    sources.specialPowerBase = 20.0f;
    sources.dynamicTotals[UnitDynamicFloatModifierType::SpecialPowerAdditive] = 2.5f;
    // The level must be set before Cache, because per-level growth enters the totals at the moment
    // of caching.
    unit->IUnit()->experience.SetLevel(4, false);
    WorldActionCachedEntityStateTypes all;
    for (Q quantity : {Q::MagicArmor, Q::SpecialPower, Q::MaxHitPoints, Q::ExperienceLevel})
        all.PushBack(quantity);
    WorldActionCachedEntityState live;
    live.Cache(unit->IUnit(), all);
    EXPECT_EQ(live.unitExperienceLevel, 4);
    // Level 4 counts five steps of growth: 400 + 5 * 40 + 60 = 660. The bonus is just the additive
    // 60, as growth by level belongs to the base.
    EXPECT_EQ(live.totalMaxHitPoints, 400.0f + 5.0f * 40.0f + 60.0f);
    EXPECT_EQ(live.bonusMaxHitPoints, 60.0f);
    EXPECT_EQ(live.totalSpecialPower, 22.5f);
    EXPECT_EQ(live.bonusSpecialPower, 2.5f);
    EXPECT_EQ(live.totalMagicArmor, 7.0f);
    EXPECT_EQ(live.bonusMagicArmor, 0.0f);
    EXPECT_EQ(live.totalAttackPower, 0.0f) << "not needed, not cached";

    WorldActionCachedEntityState untouched = Filled();
    // Without a unit the call changes nothing, even for quantities that were asked for.
    untouched.Cache(nullptr, needed);
    EXPECT_TRUE(untouched == Filled());
}
}
