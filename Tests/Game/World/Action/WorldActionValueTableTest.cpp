/*
 * Pins down how a WorldActionValueTable turns an action level into a number. The value at that
 * level plus the bonuses of its ratios is multiplied by a quantity the transform picks, such as
 * world time, damage dealt or a unit's hit points. That quantity comes from the params, from a
 * cached snapshot of the first spawner, or from live units passed as primary and secondary. The
 * tests build tables with MakeTable and MakeRatio, evaluate them through GetValue, GetBonus or
 * GetFixedValue, and compare results, asserts and log lines exactly. The last group covers the
 * archive form, where the owner must set the level count first.
 */
#include "Game/World/Action/WorldActionValueTable.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeUnitAttributeSources.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/TextArchiveLabels.h"
#include "Support/WorldActionAbility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Transform = WorldActionValueTransformType;
using Value = WorldActionValueType;
using Actor = WorldActionActor;
using Ratio = WorldActionValueRatioType;

// Each position in levelValues is an action level, starting at 0. Setting isValid by hand replaces
// the Init calls, since GetValue reports a table without it. The list holds at most five values,
// so longer input would trip its assert.
WorldActionValueTable MakeTable(Transform transform, Actor actor, std::vector<float> levelValues)
{
    WorldActionValueTable table;
    table.isValid = true;
    table.transformType = transform;
    table.transformActor = actor;
    for (float value : levelValues)
        table.values.values.PushBack(value);
    return table;
}

// A ratio has its own list of level values and its own actor, both independent of the table it is
// put in. Its bonus is the value at the action level times the actor's quantity: 2 at level 2 with
// 70 attack power gives 140.
WorldActionValueRatio MakeRatio(Ratio type, Actor actor, std::vector<float> levelValues)
{
    WorldActionValueRatio ratio;
    ratio.ratioType = type;
    ratio.ratioActor = actor;
    for (float value : levelValues)
        ratio.ratioValues.values.PushBack(value);
    return ratio;
}

// The table's archive form inside an owner that sets the level count, as an ability definition does.
struct WorldActionValueTableTableOwner : public Archivable
{
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        // The level count tells the table how many values to read or write, because the record
        // itself does not carry that number. With 3 the text holds three "values" lines.
        io.archive.BeginTable(levelCount);
        // Inline puts the table's keys directly at the owner's level with no enclosing key, which
        // is why the key tests below can list them as top-level labels.
        io.Inline(table);
        io.archive.EndTable();
    }
    // The level count is left out because it is not archived. A reader has to be given its own
    // before it reads.
    bool operator==(const WorldActionValueTableTableOwner& rhs) const { return table == rhs.table; }

    int32_t levelCount = 3;
    WorldActionValueTable table;
};

// Holds one set of params at level 2 whose quantities differ enough that reading the wrong field
// changes the result. Tests may alter the params, since the fixture is built anew for each test.
class WorldActionValueTableTest : public testing::Test
{
protected:
    WorldActionValueTableTest()
    {
        // Gives the params a proxy for the ability, which supplies the name in log lines and the
        // definition that holds the vectors. No live source ability is set, and the cooldown and
        // charge cases rely on that.
        params.proxySourceAbility = &ability.proxy;
        params.level = 2;
        params.time = 12.5f;
        params.damageDealt = 40.0f;
        params.cappedDamageDealt = 25.0f;
        params.explicitTriggerEventValue = 3.5f;
        // Index 1 is the one amplified state set here, so the best amplified index is 1.
        params.sourceAbilityAmplifiedUseStates.states[1].isAmplified = true;
        WorldActionCachedEntityState& cached = params.firstSpawnerCachedState;
        // Levels count from 0, so a stored 6 acts as a quantity of 7 in both transforms and
        // ratios.
        cached.unitExperienceLevel = 6;
        cached.totalMaxHitPoints = 800.0f;
        cached.bonusMaxHitPoints = 120.0f;
        // With a maximum of 800 this leaves 600 missing, a fraction of 0.25 present and 0.75
        // missing.
        cached.currentHitPoints = 200.0f;
        cached.resourceStates[0] = WorldActionCachedResourceState{};
        cached.resourceStates[0].type = AbilityResourceType::Energy;
        cached.resourceStates[0].totalMaxPoints = 100.0f;
        cached.resourceStates[0].currentPoints = 30.0f;
        cached.resourceStates[1].type = AbilityResourceType::Mana;
        // The zero maximum makes the percentage a division by zero unless it is handled; the
        // expected answer is 0. The bonus of 45 is independent of it and is read by the
        // BonusMaxMana ratio.
        cached.resourceStates[1].totalMaxPoints = 0.0f;
        cached.resourceStates[1].bonusMaxPoints = 45.0f;
        cached.totalAttackPower = 70.0f;
        cached.bonusAttackPower = 20.0f;
        cached.totalSpecialPower = 90.0f;
        cached.bonusSpecialPower = 35.0f;
        cached.totalPhysicalArmor = 16.0f;
        cached.bonusMagicArmor = 9.0f;
        ability.def.Vector(WorldActionVector3ValueType::CustomPosition0)
            .InitPreset(WorldActionVector3ValueType::ParamsTargetPosition);
        WorldActionVector3& offset = ability.def.Vector(WorldActionVector3ValueType::CustomPosition1);
        offset.sourceType = WorldActionVector3SourceType::WorldSpaceDirection;
        // Seen from above this direction is 5 long (3 and 4). The height of 9 is there to show
        // that the distance transform leaves it out.
        offset.direction = Vector3(3.0f, 9.0f, 4.0f);
    }

    WorldActionAbility ability{"Ability_Values"};
    WorldActionParams params;
};

// The expected number is the final result, already multiplied by the level value, not the bare
// quantity.
struct WorldActionValueTableValueCase
{
    const char* name;
    Transform transform;
    Actor actor;
    AbilityResourceType resource;
    float expected;
    std::vector<std::string> asserts;
};

// With a level value of 2, each result is twice its quantity: 12.5 world time gives 25, cached
// level 6 gives 7 x 2 = 14, and missing hit points give (800 - 200) x 2 = 1200. Percentages are
// fractions, so 200 of 800 gives 0.25 x 2 = 0.5. A missing source ability or target quietly counts
// as 0, while a missing buff asserts. The cached state cannot answer a facing question and asserts
// too.
TEST_F(WorldActionValueTableTest, TransformQuantitiesFromTheParamsAndTheCachedState)
{
    const Actor kCached = Actor::FirstSpawnerCachedState;
    const AbilityResourceType kNone = AbilityResourceType::Invalid;
    const WorldActionValueTableValueCase cases[] = {
        {"fixed", Transform::Fixed, Actor::Invalid, kNone, 2.0f, {}},
        {"world time", Transform::WorldTime, Actor::Invalid, kNone, 25.0f, {}},
        {"action level", Transform::ActionLevel, Actor::Invalid, kNone, 4.0f, {}},
        {"best amplified index", Transform::BestSourceAbilityAmplifiedUseIndex, Actor::Invalid, kNone, 2.0f, {}},
        {"passive cooldown without a source ability",
         Transform::SourceAbilityPassiveCooldownPercentage,
         Actor::Invalid,
         kNone,
         0.0f,
         {}},
        {"active children without a buff",
         Transform::BuffActiveChildBuffCount,
         Actor::Invalid,
         kNone,
         0.0f,
         {"params.buff != NULL"}},
        {"float value without a buff",
         Transform::BuffFloatValue1,
         Actor::Invalid,
         kNone,
         0.0f,
         {"params.buff != NULL"}},
        {"explicit trigger value", Transform::ExplicitTriggerEventValue, Actor::Invalid, kNone, 7.0f, {}},
        {"damage dealt", Transform::PerPointOfDamageDealt, Actor::Invalid, kNone, 80.0f, {}},
        {"capped damage dealt", Transform::PerPointOfCappedDamageDealt, Actor::Invalid, kNone, 50.0f, {}},
        {"charges without a source ability", Transform::PerSourceAbilityCharge, Actor::Invalid, kNone, 0.0f, {}},
        {"cached level", Transform::PerExperienceLevel, kCached, kNone, 14.0f, {}},
        {"cached hit points", Transform::PerPointOfCurrentHitPoints, kCached, kNone, 400.0f, {}},
        {"cached maximum", Transform::PerPointOfMaxHitPoints, kCached, kNone, 1600.0f, {}},
        {"cached bonus maximum", Transform::PerPointOfBonusMaxHitPoints, kCached, kNone, 240.0f, {}},
        {"cached missing", Transform::PerPointOfMissingHitPoints, kCached, kNone, 1200.0f, {}},
        {"cached percent", Transform::PerPercentOfHitPoints, kCached, kNone, 0.5f, {}},
        {"cached missing percent", Transform::PerPercentOfMissingHitPoints, kCached, kNone, 1.5f, {}},
        {"cached energy",
         Transform::PerPointOfCurrentAbilityResourcePoints,
         kCached,
         AbilityResourceType::Energy,
         60.0f,
         {}},
        {"cached energy maximum",
         Transform::PerPointOfMaxAbilityResourcePoints,
         kCached,
         AbilityResourceType::Energy,
         200.0f,
         {}},
        {"cached missing energy",
         Transform::PerPointOfMissingAbilityResourcePoints,
         kCached,
         AbilityResourceType::Energy,
         140.0f,
         {}},
        {"cached energy percent",
         Transform::PerPercentOfAbilityResourcePoints,
         kCached,
         AbilityResourceType::Energy,
         0.6f,
         {}},
        {"cached mana percent of a zero maximum",
         Transform::PerPercentOfAbilityResourcePoints,
         kCached,
         AbilityResourceType::Mana,
         0.0f,
         {}},
        {"cached rage the unit has not",
         Transform::PerPointOfMaxAbilityResourcePoints,
         kCached,
         AbilityResourceType::Rage,
         0.0f,
         {}},
        {"cached attack power", Transform::PerAttackPower, kCached, kNone, 140.0f, {}},
        {"cached special power", Transform::PerSpecialPower, kCached, kNone, 180.0f, {}},
        {"cached facing", Transform::IsFacingPreviousSpawner, kCached, kNone, 0.0f, {"false"}},
        {"attack power of a missing target", Transform::PerAttackPower, Actor::Target, kNone, 0.0f, {}},
        {"facing of a missing target", Transform::IsFacingPreviousSpawner, Actor::Target, kNone, 0.0f, {}},
        {"distance between two vectors",
         Transform::DistanceBetweenWorldActionVector3s,
         Actor::Invalid,
         kNone,
         10.0f,
         {}},
    };
    for (const WorldActionValueTableValueCase& each : cases)
    {
        SCOPED_TRACE(each.name);
        // The values differ per level, so picking level 0 or 1 by mistake would give 0 or half the
        // expected result.
        WorldActionValueTable table = MakeTable(each.transform, each.actor, {0.0f, 1.0f, 2.0f});
        table.abilityResourceType = each.resource;
        table.transformVector = WorldActionVector3ValueType::CustomPosition0;
        table.secondaryTransformVector = WorldActionVector3ValueType::CustomPosition1;
        // Both ends of the distance case differ in height, here -5 against 9, yet the quantity is
        // the flat distance of 5, which gives 10 at level 2.
        params.targetPoint = Vector3(0.0f, -5.0f, 0.0f);
        OutputCapture capture;
        EXPECT_EQ(table.GetValue(params, nullptr, nullptr, Value::Damage0, true), each.expected);
        EXPECT_EQ(capture.Asserts(), each.asserts);
        EXPECT_TRUE(capture.Prints().empty());
    }
}

TEST_F(WorldActionValueTableTest, LogLinesForAnInvalidTableAndLevel)
{
    WorldActionValueTable invalid;
    OutputCapture capture;
    // An invalid table is reported but the evaluation goes on. It has no values either, so level 2
    // is out of range and adds the second line.
    EXPECT_EQ(invalid.GetValue(params, nullptr, nullptr, Value::Damage3, true), 0.0f);
    EXPECT_EQ(capture.Prints(), (std::vector<std::string>{
                                    "Ability_Values trying to get value from Damage3 which is invalid\n",
                                    "Ability_Values trying to get value Damage3 with invalid level 2\n",
                                }));
    capture.Clear();
    // Without a proxy ability or a value type the invalid table is not named.
    invalid.GetValue(params, nullptr, nullptr, Value::Invalid, true);
    // Value::Invalid has an empty name, hence the two spaces before "with".
    EXPECT_EQ(capture.Prints(), std::vector<std::string>{"Ability_Values trying to get value  with invalid level 2\n"});

    capture.Clear();
    WorldActionValueTable table = MakeTable(Transform::ActionLevel, Actor::Invalid, {1.0f, 2.0f, 3.0f});
    // The ratio has five level values against the table's three, so level 4 is out of range for
    // the table alone. That separates the two range checks: 0.5 x 70 = 35 still counts, and just
    // one line is logged.
    table.ratios.PushBack(
        MakeRatio(Ratio::TotalAttackPower, Actor::FirstSpawnerCachedState, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}));
    params.level = 4;
    // Only the ratio sum times the level: (35 + 0) x 4.
    EXPECT_EQ(table.GetValue(params, nullptr, nullptr, Value::Radius0, true), 140.0f);
    EXPECT_EQ(capture.Prints(),
              std::vector<std::string>{"Ability_Values trying to get value Radius0 with invalid level 4\n"});
    capture.Clear();
    // A negative level misses both lists. The table and the ratio each log a line, and the ratio's
    // line does not name the ability.
    params.level = -1;
    EXPECT_EQ(table.GetValue(params, nullptr, nullptr, Value::Radius0, true), 0.0f);
    EXPECT_EQ(capture.Prints(), (std::vector<std::string>{
                                    "Ability_Values trying to get value Radius0 with invalid level -1\n",
                                    "trying to get ratio bonus TotalAttackPower with invalid level -1\n",
                                }));
}

// The last argument of GetValue decides whether ratios are added. With them the table gives 14 +
// 21 + 30 = 65, without them the plain 30 of level 2.
TEST_F(WorldActionValueTableTest, RatiosOfTheCachedStateAndTheInfoCardsValueWithoutThem)
{
    WorldActionValueTable table = MakeTable(Transform::Fixed, Actor::Invalid, {10.0f, 20.0f, 30.0f});
    table.ratios.PushBack(MakeRatio(Ratio::BonusSpecialPower, Actor::FirstSpawnerCachedState, {0.1f, 0.2f, 0.4f}));
    table.ratios.PushBack(MakeRatio(Ratio::UnitExperienceLevel, Actor::FirstSpawnerCachedState, {1.0f, 2.0f, 3.0f}));
    // Spelled out in floats, not written as 35, because EXPECT_EQ compares exactly and 0.4 has no
    // exact float form. The 7 is the cached level 6 plus one.
    const float ratioSum = 0.4f * 35.0f + 3.0f * 7.0f;
    EXPECT_EQ(table.GetValue(params, nullptr, nullptr, Value::Damage0, true), ratioSum + 30.0f);
    EXPECT_EQ(table.GetValue(params, nullptr, nullptr, Value::Damage0, false), 30.0f);

    struct RatioCase
    {
        Ratio type;
        float quantity;
    };
    // Totals and bonuses are read as separate fields and not derived from each other. The total
    // magic armor and the bonus physical armor are 0 here because the fixture sets only their
    // counterparts.
    const RatioCase ratios[] = {
        {Ratio::TotalAttackPower, 70.0f}, {Ratio::BonusAttackPower, 20.0f},   {Ratio::TotalSpecialPower, 90.0f},
        {Ratio::TotalMaxMana, 0.0f},      {Ratio::BonusMaxMana, 45.0f},       {Ratio::TotalMaxHealth, 800.0f},
        {Ratio::BonusMaxHealth, 120.0f},  {Ratio::TotalPhysicalArmor, 16.0f}, {Ratio::BonusPhysicalArmor, 0.0f},
        {Ratio::TotalMagicArmor, 0.0f},   {Ratio::BonusMagicArmor, 9.0f},
    };
    for (const RatioCase& each : ratios)
    {
        SCOPED_TRACE(ToString(each.type));
        // The list is 0 at levels 0 and 1, so a bonus read at any level but 2 would vanish.
        EXPECT_EQ(
            MakeRatio(each.type, Actor::FirstSpawnerCachedState, {0.0f, 0.0f, 2.0f}).GetBonus(params, nullptr, nullptr),
            2.0f * each.quantity);
    }
    // A live actor that is missing gives no bonus, silently.
    OutputCapture capture;
    EXPECT_EQ(MakeRatio(Ratio::TotalAttackPower, Actor::Target, {1.0f, 1.0f, 1.0f}).GetBonus(params, nullptr, nullptr),
              0.0f);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(WorldActionValueTableTest, PresetsAtEveryLevel)
{
    struct PresetCase
    {
        Value type;
        float expected; // per level the level is added below for ActionLevel
    };
    params.buff = nullptr;
    // The enumerator of a value type is the index of its preset. The slots filled by number below
    // must therefore match the order of WorldActionValueType; a shifted enumerator would look up a
    // table that was never initialised.
    std::vector<WorldActionValueTable> presets(kWorldActionValueTypeCount);
    presets[0].InitFixed(-1.0f);
    presets[1].InitFixed(0.0f);
    presets[2].InitFixed(1.0f);
    presets[3].InitFixed(2.0f);
    // InitTransform uses a factor of 1 at each level, so the result is the quantity itself: 12.5
    // for world time at level 0 and at the highest level alike.
    presets[4].InitTransform(Transform::WorldTime);
    presets[5].InitTransform(Transform::ActionLevel);
    presets[6].InitTransform(Transform::BestSourceAbilityAmplifiedUseIndex);
    presets[7].InitTransform(Transform::SourceAbilityPassiveCooldownPercentage);
    presets[13].InitTransform(Transform::ExplicitTriggerEventValue);
    presets[14].InitTransform(Transform::PerPointOfDamageDealt);
    const PresetCase cases[] = {
        {Value::FixedNegativeOne, -1.0f},
        {Value::FixedZero, 0.0f},
        {Value::FixedOne, 1.0f},
        {Value::FixedTwo, 2.0f},
        {Value::WorldTime, 12.5f},
        {Value::PresetBestSourceAbilityAmplifiedUseIndex, 1.0f},
        {Value::PresetSourceAbilityPassiveCooldownPercentage, 0.0f},
        {Value::PresetExplicitTriggerEventValue, 3.5f},
        {Value::PresetPerPointOfDamageDealt, 40.0f},
    };
    // Replaces the fixture's level 2 in turn with each level an action can have, which shows that
    // the presets fill all their level values.
    for (int32_t level = 0; level < MaxActionLevelCount; ++level)
    {
        params.level = level;
        for (const PresetCase& each : cases)
        {
            SCOPED_TRACE(std::string(ToString(each.type)) + " at level " + std::to_string(level));
            EXPECT_EQ(presets[static_cast<int32_t>(each.type)].GetValue(params, nullptr, nullptr, each.type, true),
                      each.expected);
        }
        // Checked apart from the others since its result changes with the level: 0 at level 0, 3
        // at level 3.
        EXPECT_EQ(presets[5].GetValue(params, nullptr, nullptr, Value::PresetActionLevel, true),
                  static_cast<float>(level));
    }

    // The buff presets read the params' buff, which these params lack.
    const Transform buffTransforms[] = {Transform::BuffActiveChildBuffCount, Transform::BuffPendingChildBuffCount};
    for (Transform transform : buffTransforms)
    {
        WorldActionValueTable table;
        table.InitTransform(transform);
        OutputCapture capture;
        EXPECT_EQ(table.GetValue(params, nullptr, nullptr, Value::PresetBuffActiveChildBuffCount, true), 0.0f);
        EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"params.buff != NULL"});
        // RequiresBuff agrees with the assert above: it names in advance the transforms that need
        // params.buff.
        EXPECT_TRUE(WorldActionValueTable::RequiresBuff(transform));
    }
    for (int32_t index = 0; index < 3; ++index)
    {
        WorldActionValueTable table;
        table.InitBuffFloatValue(index);
        // The three buff float transforms must stay next to each other in the enum, because the
        // index is simply added to the first. Index 2 has to land on the third.
        EXPECT_EQ(table.transformType,
                  static_cast<Transform>(static_cast<int32_t>(Transform::BuffFloatValue0) + index));
        EXPECT_EQ(table.values.values.Count(), MaxActionLevelCount);
        EXPECT_TRUE(WorldActionValueTable::RequiresBuff(table.transformType));
    }
    EXPECT_FALSE(WorldActionValueTable::RequiresBuff(Transform::ExplicitTriggerEventValue));
    EXPECT_FALSE(WorldActionValueTable::RequiresBuff(Transform::ActionLevel));

    OutputCapture capture;
    WorldActionValueTable table;
    // Index 3 is just past the range and asserts, yet the call still marks the table valid. That
    // is why InitFixed then asserts as well: a table is meant to be initialised once.
    table.InitBuffFloatValue(3);
    table.InitFixed(1.0f);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"index >= 0 && index < 3", "!isValid"}));
}

// GetFixedValue works from a level and a time alone. A Fixed table ignores the time, giving 2.5 at
// level 1, while a WorldTime table multiplies by it: 2 x 4.25 = 8.5.
TEST(WorldActionValueTableFixedTest, FixedValueWithoutParams)
{
    WorldActionValueTable fixed = MakeTable(Transform::Fixed, Actor::Invalid, {1.5f, 2.5f, 3.5f});
    EXPECT_EQ(fixed.GetFixedValue(1, 99.0f), 2.5f);
    WorldActionValueTable timed = MakeTable(Transform::WorldTime, Actor::Invalid, {1.5f, 2.0f});
    EXPECT_EQ(timed.GetFixedValue(1, 4.25f), 8.5f);
    OutputCapture capture;
    // Three values end at level 2, so level 3 asserts and gives 0.
    EXPECT_EQ(fixed.GetFixedValue(3, 0.0f), 0.0f);
    WorldActionValueTable other = MakeTable(Transform::ActionLevel, Actor::Invalid, {1.0f});
    // One call breaks two rules at once, a transform that needs params and a ratio that needs an
    // actor. Both are asserted, so the first does not hide the second, and the result is 0.
    other.ratios.PushBack(WorldActionValueRatio());
    EXPECT_EQ(other.GetFixedValue(0, 5.0f), 0.0f);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{
                                     "values.IsIndexValid(level)",
                                     "transformType == WorldActionValueTransformType::Fixed || transformType == "
                                     "WorldActionValueTransformType::WorldTime",
                                     "ratios.Count() == 0",
                                 }));
}

// Live units: the attributes and hit points come from the unit's components.
class WorldActionValueTableUnitTest : public FenUnitWorld
{
protected:
    // Places the unit at height 0. The turn is a rotation about the vertical axis, and leaving it
    // out gives units the same heading.
    Entity* UnitAt(float x, float z, float turn = 0.0f)
    {
        Matrix33 rotation;
        rotation.SetRotationY(turn);
        CreateUnitParams unitParams(Proxy("Minion_Fenguard"), Vector3(x, 0.0f, z), rotation);
        return world.Entities().CreateUnit(unitParams);
    }
};

// Runs the same formulas against a live unit, so the quantities are built from its attributes and
// not copied from a snapshot.
TEST_F(WorldActionValueTableUnitTest, TransformsAndRatiosOfALiveUnit)
{
    FakeUnitAttributeSources sources;
    sources.defence.baseMaxHitPoints = 500.0f;
    sources.defence.perLevelMaxHitPoints = 50.0f;
    sources.specialPowerBase = 30.0f;
    sources.specialPowerPerLevel = 5.0f;
    // The additive modifiers alone make up the bonus quantities: 100 hit points and 4 special
    // power. Base and per-level amounts count toward the total but not the bonus.
    sources.dynamicTotals[UnitDynamicFloatModifierType::MaxHitPointsAdditive] = 100.0f;
    sources.dynamicTotals[UnitDynamicFloatModifierType::SpecialPowerAdditive] = 4.0f;
    sources.defence.basePhysicalArmor = 10.0f;
    // At unit level 2 three steps apply, so physical armor is 10 + 3 x 1 = 13. No armor modifier
    // is set, which keeps its bonus at 0.
    sources.defence.perLevelPhysicalArmor = 1.0f;
    Entity* unit = UnitAt(0.0f, 0.0f);
    unit->IUnit()->experience.SetLevel(2, false);
    unit->IUnit()->damage.SetCurrentHitPoints(375.0f, false);
    WorldActionParams params;
    // The action level is unrelated to the unit's level of 2. It just selects the second entry of
    // the level values.
    params.level = 1;
    struct LiveCase
    {
        Transform transform;
        float expected;
    };
    // Level 2: maximum hit points 500 + 3 x 50 + 100, special power 30 + 3 x 5 + 4; the unit has
    // half of its maximum left.
    const LiveCase cases[] = {
        {Transform::PerExperienceLevel, 3.0f},
        {Transform::PerPointOfMaxHitPoints, 750.0f},
        {Transform::PerPointOfBonusMaxHitPoints, 100.0f},
        {Transform::PerPointOfCurrentHitPoints, 375.0f},
        {Transform::PerPointOfMissingHitPoints, 375.0f},
        {Transform::PerSpecialPower, 49.0f},
        {Transform::PerPercentOfHitPoints, 0.5f},
        {Transform::PerPercentOfMissingHitPoints, 0.5f},
        {Transform::PerAttackPower, unit->IUnit()->attributes.GetAttributeValue(UnitAttributeType::AttackPower)},
    };
    for (const LiveCase& each : cases)
    {
        SCOPED_TRACE(ToString(each.transform));
        const WorldActionValueTable table = MakeTable(each.transform, Actor::Primary, {0.0f, 2.0f});
        // The unit is passed as primary here and as secondary in the next check. Since the table
        // asks for the primary, the second call must yield 0 and not fall back to the other unit.
        EXPECT_EQ(table.GetValue(params, unit, nullptr, Value::Damage0, true), 2.0f * each.expected);
        EXPECT_EQ(table.GetValue(params, nullptr, unit, Value::Damage0, true), 0.0f) << "the primary is missing";
    }
    struct RatioCase
    {
        Ratio type;
        float quantity;
    };
    const RatioCase ratios[] = {
        {Ratio::UnitExperienceLevel, 3.0f}, {Ratio::TotalMaxHealth, 750.0f},  {Ratio::BonusMaxHealth, 100.0f},
        {Ratio::TotalSpecialPower, 49.0f},  {Ratio::BonusSpecialPower, 4.0f}, {Ratio::TotalPhysicalArmor, 13.0f},
        {Ratio::BonusPhysicalArmor, 0.0f},  {Ratio::TotalMaxMana, 0.0f},
    };
    for (const RatioCase& each : ratios)
    {
        SCOPED_TRACE(ToString(each.type));
        // Now the ratio asks for the secondary, so the unit goes into the last argument. Total
        // health gives 0.5 x 750 = 375.
        EXPECT_EQ(MakeRatio(each.type, Actor::Secondary, {0.0f, 0.5f}).GetBonus(params, nullptr, unit),
                  0.5f * each.quantity);
    }
}

// The transform yields 1 when the actor faces the previous spawner and 0 otherwise, so the table
// gives either its value of 3 or nothing.
TEST_F(WorldActionValueTableUnitTest, IsFacingThePreviousSpawner)
{
    Entity* actor = UnitAt(0.0f, 0.0f);
    // Row 2 of the rotation is the forward axis. Taking it from the unit keeps the cases right
    // whatever heading it was created with.
    const Vector3 forward = actor->IUnit()->basis.Basis().rotation.GetRow(2);
    WorldActionParams params;
    params.target = actor;
    const WorldActionValueTable table = MakeTable(Transform::IsFacingPreviousSpawner, Actor::Target, {3.0f});
    struct FacingCase
    {
        const char* name;
        Vector3 offset;
        float expected;
    };
    // A quarter turn of forward in the ground plane. The dot product with forward, x times z minus
    // z times x, is exactly 0, so this case sits on the boundary, and the boundary does not count
    // as facing.
    const Vector3 side(forward.z, 0.0f, -forward.x);
    const FacingCase cases[] = {
        {"ahead", forward * 5.0f, 3.0f},
        {"behind", forward * -5.0f, 0.0f},
        {"exactly beside", side * 5.0f, 0.0f},
    };
    for (const FacingCase& each : cases)
    {
        SCOPED_TRACE(each.name);
        // The actor stands at the origin, so an offset is also a position. Units from earlier
        // cases stay in the world, but the params point to the newest one.
        params.previousSpawner = UnitAt(each.offset.x, each.offset.z);
        EXPECT_EQ(table.GetValue(params, nullptr, nullptr, Value::Damage0, true), each.expected);
    }
    // Without a previous spawner there is nothing to face, and the result is 0.
    params.previousSpawner = nullptr;
    EXPECT_EQ(table.GetValue(params, nullptr, nullptr, Value::Damage0, true), 0.0f);
}

// The record holds just the keys its transform uses: an actor, a resource type or two vectors come
// between the type and the values. The three "values" entries follow from the owner's level count
// of 3.
TEST(WorldActionValueTableRecordTest, ReadsTheKeysItsTransformNeeds)
{
    struct KeyCase
    {
        Transform transform;
        std::vector<std::string> keys;
    };
    const KeyCase cases[] = {
        {Transform::Fixed, {"transformType", "values", "values", "values", "ratioCount"}},
        {Transform::PerAttackPower, {"transformType", "transformActor", "values", "values", "values", "ratioCount"}},
        {Transform::IsFacingPreviousSpawner,
         {"transformType", "transformActor", "values", "values", "values", "ratioCount"}},
        {Transform::DistanceBetweenWorldActionVector3s,
         {"transformType", "transformVector", "secondaryTransformVector", "values", "values", "values", "ratioCount"}},
        {Transform::PerPercentOfAbilityResourcePoints,
         {"transformType", "transformActor", "abilityResourceType", "values", "values", "values", "ratioCount"}},
    };
    for (const KeyCase& each : cases)
    {
        SCOPED_TRACE(ToString(each.transform));
        WorldActionValueTableTableOwner owner;
        // A field without a key is not in the text and could not come back from it, so the actor
        // is set only for transforms that read one and otherwise stays Invalid.
        const Actor actor =
            WorldActionValueTable::ReadsTransformActor(each.transform) ? Actor::FirstSpawner : Actor::Invalid;
        owner.table = MakeTable(each.transform, actor, {1.0f, 2.0f, 3.0f});
        if (each.transform == Transform::DistanceBetweenWorldActionVector3s)
        {
            owner.table.transformVector = WorldActionVector3ValueType::CustomPosition0;
            owner.table.secondaryTransformVector = WorldActionVector3ValueType::ActorPositionTarget;
        }
        if (WorldActionValueTable::ReadsAbilityResourceType(each.transform))
            owner.table.abilityResourceType = AbilityResourceType::Mana;
        EXPECT_EQ(TopLevelLabels(RoundTrip::Write(RoundTrip::Form::Text, owner)), each.keys);
        ExpectRoundTrip(owner);
    }

    // Two ratios are the most a table accepts. They use different types, actors and values so that
    // swapped or merged entries would show up in the comparison.
    WorldActionValueTableTableOwner withRatios;
    withRatios.table = MakeTable(Transform::PerSpecialPower, Actor::Primary, {0.1f, 0.2f, 0.3f});
    withRatios.table.ratios.PushBack(MakeRatio(Ratio::BonusMaxMana, Actor::Secondary, {5.0f, 6.0f, 7.0f}));
    withRatios.table.ratios.PushBack(
        MakeRatio(Ratio::TotalMaxHealth, Actor::FirstSpawnerCachedState, {1.0f, 2.0f, 3.0f}));
    ExpectRoundTrip(withRatios);
}

// The list limit holds even when the owner asks for more. The text carries five values per list
// while the reader is told to expect seven; both the table and its ratio stop at five, with two
// asserts in all.
TEST(WorldActionValueTableRecordTest, NeverReadsMoreThanFiveLevelValues)
{
    WorldActionValueTableTableOwner written;
    written.levelCount = 5;
    written.table = MakeTable(Transform::Fixed, Actor::Invalid, {1.0f, 2.0f, 3.0f, 4.0f, 5.0f});
    written.table.ratios.PushBack(MakeRatio(Ratio::TotalAttackPower, Actor::Target, {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}));
    std::string text = RoundTrip::Write(RoundTrip::Form::Text, written);
    WorldActionValueTableTableOwner read;
    read.levelCount = 7;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
    EXPECT_EQ(read.table.values.values.Count(), 5);
    EXPECT_EQ(read.table.values.values[4], 5.0f);
    EXPECT_EQ(result.asserts, (std::vector<std::string>{"CanPushBack()", "CanPushBack()"}));
    // Stops the test if no ratio was read, since the next line indexes the first one.
    ASSERT_EQ(read.table.ratios.Count(), 1);
    EXPECT_EQ(read.table.ratios[0].ratioValues.values.Count(), 5);
}

// A count above two is refused as a whole: none of the three ratios is taken, not even the first
// two that would fit.
TEST(WorldActionValueTableRecordTest, AThirdRatioIsRefused)
{
    const std::string ratio = RoundTrip::Lines({"\tratioType \"TotalAttackPower\"", "\tratioActor \"Target\""});
    WorldActionValueTableTableOwner read;
    // With no levels the ratios need no value lines, which keeps the text down to type and actor.
    read.levelCount = 0;
    // A ratio of another type put in beforehand serves as a marker. Finding it alone and unchanged
    // at the end shows that the refused read neither cleared nor extended the list.
    read.table.ratios.PushBack(MakeRatio(Ratio::BonusMagicArmor, Actor::Target, {}));
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text,
                        RoundTrip::Lines({"transformType \"Fixed\"", "ratioCount 3", "ratio"}) + ratio +
                            RoundTrip::Lines({"ratio"}) + ratio + RoundTrip::Lines({"ratio"}) + ratio,
                        read);
    EXPECT_EQ(result.errors,
              std::vector<std::string>{"ratioCount exceeds the maximum allowed. 3 requested but only 2 allowed."});
    ASSERT_EQ(read.table.ratios.Count(), 1);
    EXPECT_EQ(read.table.ratios[0].ratioType, Ratio::BonusMagicArmor);
}
}
