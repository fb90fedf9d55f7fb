/*
 * Checks how ability definitions are read, written, compared, refused and linked to one another.
 * Most tests take a fixture text, often with a few lines swapped, read it into a fresh definition
 * and compare fields, errors, asserts and log lines; clean definitions are then written in each
 * archive form and read back. Which keys are visited depends on the actions and their targeting,
 * so the labels of the written text are compared too. Reading also touches shared state, a global
 * pointer to the definition being read and the archive's table size, and the tests check that both
 * are left as they were found.
 */
#include "Game/Entity/Ability/IAbilityDef.h"

#include "Game/Entity/Ability/AbilityEntityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityPool.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/TestPaths.h"
#include "Support/TestWorldActionAtomic.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Value = WorldActionValueType;

// Returns the whole file as one string. A file that cannot be opened gives an empty one, which
// ReadFixture turns into a failed expectation.
std::string IAbilityDefFixture(const std::string& name)
{
    // Binary mode keeps the "\r\n" line ends on every platform. Tests further down search the text
    // for keys together with their line end, so a translated file would no longer match.
    std::ifstream file(std::string(TestPaths::SourceDir()) + "/Tests/Game/Entity/Ability/Fixtures/" + name,
                       std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// An exact match on the whole string, not a search for part of a label.
bool IAbilityDefContains(const std::vector<std::string>& labels, const std::string& label)
{
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

// A text read whose log lines are kept too.
RoundTrip::ReadResult ReadKeepingPrints(const std::string& text, IAbilityDef& def, std::vector<std::string>& prints)
{
    RoundTrip::ReadResult result;
    OutputCapture capture;
    MemoryStream stream(text.data(), static_cast<uint32_t>(text.size()));
    {
        // The archive lives in a block of its own and is gone before the stream is asked what
        // remains.
        TextStreamArchive archive(&stream, false);
        def.Read(archive);
    }
    // Left-over bytes mean the reader lost its place or stopped early, even when it reported
    // nothing.
    result.consumedAll = stream.GetReadRemaining() == 0;
    for (const std::string& error : capture.Errors())
        result.errors.push_back(RoundTrip::WithoutLocation(error));
    result.asserts = capture.Asserts();
    prints = capture.Prints();
    return result;
}

// Looks for one error and lets others pass. It suits damaged texts in which the first fault may
// cause further reports; tests that know every error compare the whole list instead.
bool HasError(const RoundTrip::ReadResult& result, const std::string& error)
{
    return IAbilityDefContains(result.errors, error);
}

class IAbilityDefTest : public testing::Test
{
protected:
    // Must be set before a definition is read, because the scaling happens in the read. It does
    // not touch every ability: the point target fixture's executeTime of 0.4 becomes 0.2, while
    // the entity target fixture's 0.4 stays 0.4.
    IAbilityDefTest() { systems.Constants().hero.debugAttackAbilityDebugTimeScalar = 0.5f; }

    // The fixture read as text; every kind of action the program has no atomic for is reported once.
    RoundTrip::ReadResult ReadFixture(const std::string& name, IAbilityDef& def)
    {
        const std::string text = IAbilityDefFixture(name);
        // An expectation and not an assertion, since GoogleTest allows its fatal checks only in
        // functions that return void. The read goes on with the empty text and the message names
        // the fixture.
        EXPECT_FALSE(text.empty()) << name << " could not be read";
        return RoundTrip::Read(RoundTrip::Form::Text, text, def);
    }

    // Written in every form and read back into an equal definition with the same reports.
    static void ExpectReadsBack(IAbilityDef& def, const std::vector<std::string>& asserts)
    {
        for (RoundTrip::Form form : RoundTrip::kAllForms)
        {
            SCOPED_TRACE(RoundTrip::FormName(form));
            const std::string data = RoundTrip::Write(form, def);
            // A new definition for each form, so nothing left by one form can hide a key that
            // another form loses.
            IAbilityDef read;
            const RoundTrip::ReadResult result = RoundTrip::Read(form, data, read);
            // The first error is looked up only when the expectation fails, and so never in an
            // empty list.
            EXPECT_TRUE(result.errors.empty()) << result.errors[0];
            EXPECT_EQ(result.asserts, asserts);
            EXPECT_TRUE(result.consumedAll);
            EXPECT_TRUE(read == def);
            // Compares the time after scaling. If the scaled time were written, 0.4 would be
            // stored as 0.2 and come back as 0.1; as the unscaled time is stored, both sides give
            // 0.2.
            EXPECT_EQ(read.ExecuteTime(), def.ExecuteTime());
        }
    }

    // GoogleTest builds a new fixture object for each test, so every test has its own systems
    // object and the constructor sets the scalar again.
    ScopedEntitySystems systems;
};

TEST_F(IAbilityDefTest, APointTargetedAbilityReadsEveryKeyAndWritesBackTheSame)
{
    IAbilityDef def;
    const RoundTrip::ReadResult result = ReadFixture("AbilityPointTarget.txt", def);
    EXPECT_TRUE(result.errors.empty()) << result.errors[0];
    EXPECT_TRUE(result.asserts.empty());
    EXPECT_TRUE(result.consumedAll);
    // The global points at a definition only during its read. A pointer left behind would outlive
    // the local definition, so this is checked again after a faulty read and after a nested one.
    EXPECT_EQ(g_abilityDefBeingRead, nullptr);

    EXPECT_EQ(def.context, AbilityContext::Special);
    EXPECT_EQ(def.levelCount, 3);
    EXPECT_EQ(def.minExperienceLevelRequired.values.Count(), 3);
    // Lists per level count from zero, so index 2 is the third of the three levels.
    EXPECT_EQ(def.minExperienceLevelRequired.values[2], 7);
    EXPECT_EQ(def.customDisablingTrait, UnitTrait::Hero);
    ASSERT_EQ(def.ReadValueTypes().Count(), 2);
    EXPECT_EQ(def.ReadValueTypes()[1], Value::Range0);
    EXPECT_EQ(def.ValueTable(Value::Damage0)->GetFixedValue(2, 0.0f), 80.0f);
    EXPECT_EQ(def.ReadVector3Types().Count(), 1);
    // A vector that the data does not name is returned as null.
    EXPECT_NE(def.GetVector3(WorldActionVector3ValueType::CustomDirection0), nullptr);
    EXPECT_EQ(def.GetVector3(WorldActionVector3ValueType::CustomDirection1), nullptr);
    EXPECT_EQ(def.ReadTargetFilterTypes().Count(), 1);
    const TargetFilter& custom = *def.GetTargetFilter(TargetFilterType::CustomTargetFilter0);
    EXPECT_TRUE(custom.isValid);
    EXPECT_EQ(custom.objects.Count(), 2);
    EXPECT_EQ(custom.ownership[0], TargetFilterOwnership::Enemy);
    ASSERT_EQ(custom.constraints.Count(), 2);
    EXPECT_EQ(custom.constraints[1].hitPointsComparison.compareValue, Value::Damage0);
    EXPECT_FALSE(custom.respectCannotBeTargetedTraits);
    // Filters differ from vectors here: one the data does not name still has an entry, marked as
    // not valid, so callers have to check isValid and not just the pointer.
    EXPECT_FALSE(def.GetTargetFilter(TargetFilterType::CustomTargetFilter1)->isValid);
    EXPECT_FALSE(def.HasPassiveAction());
    EXPECT_TRUE(def.HasActiveAction());
    EXPECT_EQ(def.activeAction.TargetingType(), WorldActionTargetingType::PointTarget);
    EXPECT_EQ(def.activeActionUiDecal.radiusValue, Value::Radius0);
    EXPECT_EQ(def.activeActionUiDecal.innerRadiusValue, Value::Radius1);
    EXPECT_EQ(def.navMeshValidRadiusValue, Value::Radius0);
    EXPECT_EQ(def.validNearbyUnitTargetFilters.Count(), 2);
    // The fixture's action aims at a point, so the list of filters for an entity target stays
    // empty while the filters for nearby units are filled.
    EXPECT_EQ(def.activeActionTargetFilters.Count(), 0);
    ASSERT_EQ(def.resourceCosts.Count(), 2);
    EXPECT_TRUE(def.HasManaCost());
    EXPECT_TRUE(def.useConstraint.IsValidForAbilityConstraint());
    EXPECT_EQ(def.overrideIsAmplifiedAbilityUseTargetFilter, TargetFilterType::EnemyHeroes);
    EXPECT_EQ(def.effectsDef.firstUseCooldownTime, 8.0f);
    EXPECT_STREQ(def.effectsDef.executeCriticalEffectAliasId.GetName(), "Cleave_Crit");
    const AutoCastConditions& killHero = *def.autoCastConditions.GetConditions(AutoCastStance::KillHero);
    EXPECT_EQ(killHero.casterConditions.conditions.Count(), 1);
    ASSERT_EQ(killHero.targetConditions.conditions.Count(), 2);
    // Reaches an inner record through the pointer, which shows that nested conditions are read
    // inside a whole definition as well.
    EXPECT_EQ(killHero.targetConditions.conditions[1].conditionA->conditionType, AutoCastConditionType::MustBeInCombat);
    EXPECT_EQ(def.ui.descriptionSections.Count(), 1);

    // The hero constants halve the attack times on reading; writing keeps the times as read, so
    // reading the written definition again does not halve them twice.
    EXPECT_FLOAT_EQ(def.ExecuteTime(), 0.2f);
    EXPECT_FLOAT_EQ(def.StopTime(), 0.5f);
    // The text must hold the time as it stood in the fixture, not the 0.2 that ExecuteTime
    // returns.
    EXPECT_NE(RoundTrip::Write(RoundTrip::Form::Text, def).find("executeTime 0.4\r\n"), std::string::npos);
    ExpectReadsBack(def, {});
}

// Reads one definition of each targeting type and compares the labels it writes. Entity targets
// bring a filter list, point targets bring validity keys, and an untargeted action brings neither.
TEST_F(IAbilityDefTest, TheTargetingTypeDecidesWhichTargetKeysAreVisited)
{
    IAbilityDef entity;
    const RoundTrip::ReadResult result = ReadFixture("AbilityEntityTarget.txt", entity);
    EXPECT_TRUE(result.errors.empty()) << result.errors[0];
    EXPECT_EQ(entity.activeActionTargetFilters.Count(), 2);
    EXPECT_EQ(entity.ExecuteTime(), 0.4f);
    // The fixture gives no experience levels, and an empty list writes no key at all, unlike the
    // counted lists, which write a count of zero.
    EXPECT_EQ(entity.minExperienceLevelRequired.values.Count(), 0);
    const std::vector<std::string> entityLabels = TopLevelLabels(RoundTrip::Write(RoundTrip::Form::Text, entity));
    EXPECT_TRUE(IAbilityDefContains(entityLabels, "activeActionTargetFilterCount"));
    EXPECT_FALSE(IAbilityDefContains(entityLabels, "pointTargetValidity"));
    EXPECT_FALSE(IAbilityDefContains(entityLabels, "minExperienceLevelRequired"));
    ExpectReadsBack(entity, {});

    IAbilityDef point;
    // The result is not checked here, as the previous test already covers the reading of this
    // fixture.
    ReadFixture("AbilityPointTarget.txt", point);
    const std::vector<std::string> pointLabels = TopLevelLabels(RoundTrip::Write(RoundTrip::Form::Text, point));
    EXPECT_FALSE(IAbilityDefContains(pointLabels, "activeActionTargetFilterCount"));
    EXPECT_TRUE(IAbilityDefContains(pointLabels, "validNearbyUnitTargetFilterCount"));

    // An untargeted action visits neither.
    point.activeAction.type = WorldActionType::AddBonusDamage;
    const std::vector<std::string> untargeted = TopLevelLabels(RoundTrip::Write(RoundTrip::Form::Text, point));
    EXPECT_FALSE(IAbilityDefContains(untargeted, "pointTargetValidity"));
    EXPECT_FALSE(IAbilityDefContains(untargeted, "activeActionTargetFilterCount"));
    // The action is still there, so keys that belong to any active action go on being written.
    EXPECT_TRUE(IAbilityDefContains(untargeted, "resourceCostCount"));
}

TEST_F(IAbilityDefTest, WithoutActionsOnlyTheCommonKeysAndTheInterfaceAreVisited)
{
    IAbilityDef def;
    def.levelCount = 1;
    def.context = AbilityContext::Emote;
    // Only the constraints are given a type. The actions keep the type they were built with, so
    // the definition has neither a passive nor an active action.
    def.passiveAction.constraint.SetType(WorldActionConstraintType::None);
    def.activeAction.constraint.SetType(WorldActionConstraintType::None);
    // The exact keys and their order. Both actions are still written, as the reader needs them to
    // know which further keys follow.
    const std::vector<std::string> expected = {"context",
                                               "levelCount",
                                               "levelSource",
                                               "minDisablingEventPhysicsLevel",
                                               "canBeDisabledByTraits",
                                               "customDisablingTrait",
                                               "ignoreSilencedIfActionHasExecuted",
                                               "actionValueCount",
                                               "actionVector3Count",
                                               "targetFilterCount",
                                               "passiveAction",
                                               "activeAction",
                                               "ui"};
    EXPECT_EQ(TopLevelLabels(RoundTrip::Write(RoundTrip::Form::Text, def)), expected);
    ExpectReadsBack(def, {});

    IAbilityDef passive;
    const RoundTrip::ReadResult result = ReadFixture("AbilityPassiveOnly.txt", passive);
    EXPECT_TRUE(result.errors.empty()) << result.errors[0];
    EXPECT_TRUE(passive.HasPassiveAction());
    EXPECT_FALSE(passive.HasActiveAction());
    EXPECT_EQ(passive.passiveCooldownTimeValue, Value::AbilityPassiveCooldown);
    // The effects are not among the keys of a definition without an active action, so the cooldown
    // still holds -1 after the read.
    EXPECT_EQ(passive.effectsDef.firstUseCooldownTime, -1.0f);
    // A passive action adds its own decal key but not the effects, which come with an active
    // action.
    const std::vector<std::string> labels = TopLevelLabels(RoundTrip::Write(RoundTrip::Form::Text, passive));
    EXPECT_TRUE(IAbilityDefContains(labels, "passiveActionUiDecal"));
    EXPECT_FALSE(IAbilityDefContains(labels, "effectsDef"));
    ExpectReadsBack(passive, {});
}

// A definition body of an entity-targeted ability with the given lines in place of its value list
// and of its target filter list.
std::string EntityTargetBody(const std::vector<std::string>& valueLines, const std::vector<std::string>& filterLines)
{
    std::string text = IAbilityDefFixture("AbilityEntityTarget.txt");
    // Swaps the text from the first occurrence of one key up to, but not including, the next key.
    // With "actionValueCount 0" as the only line, the old count and all its tables go and
    // "actionVector3Count" follows directly. The first key must be in the fixture, or the string's
    // replace throws.
    const auto replace = [&text](const std::string& from, const std::string& to,
                                 const std::vector<std::string>& lines) {
        const size_t begin = text.find(from);
        const size_t end = text.find(to, begin);
        std::string replacement;
        for (const std::string& line : lines)
            replacement += line + "\r\n";
        text.replace(begin, end - begin, replacement);
    };
    replace("actionValueCount", "actionVector3Count", valueLines);
    replace("activeActionTargetFilterCount", "resourceCostCount", filterLines);
    return text;
}

// Each case damages one list and then checks two things: what was kept of the list, and that the
// keys after it were still read in step.
TEST_F(IAbilityDefTest, RefusedListItemsAreReportedAndTheRestReads)
{
    // A list with a single filter, for the cases whose fault lies in the value list. It accounts
    // for the count of 1 expected after the read.
    const std::vector<std::string> twoFilters = {"activeActionTargetFilterCount 1", "targetFilter \"EnemyHeroes\""};
    struct Case
    {
        const char* name;
        std::vector<std::string> valueLines;
        std::vector<std::string> filterLines;
        std::string error;
        std::vector<std::string> asserts;
        // The start of the expected log line; when empty, the log is not looked at.
        std::string print;
        // How many value types the definition holds after the read, with dropped items not
        // counted.
        int valueCount;
        // Does double duty: a number is the expected first value of Damage0, and zero means that
        // no valid Damage0 table is expected.
        float damageAtLevel0;
    };
    // In the first case two Damage0 tables hold 1, 2, 3 and 9, 9, 9; the second is read to its end
    // and dropped, so level 0 gives 1 and one type is counted. In the second, Damage9 is reported
    // twice, as an error and an assert, and its lines are still consumed, so Damage0 reads 4.
    // FixedZero is reported yet counted. Five filters exceed the four allowed, and the text
    // carries just the count, because a refused list reads no items.
    const std::vector<Case> cases = {
        {"a repeated value type keeps the first table",
         {"actionValueCount 2", "actionValueType \"Damage0\"", "\ttransformType \"Fixed\"", "\tvalues 1", "\tvalues 2",
          "\tvalues 3", "\tratioCount 0", "actionValueType \"Damage0\"", "\ttransformType \"Fixed\"", "\tvalues 9",
          "\tvalues 9", "\tvalues 9", "\tratioCount 0"},
         twoFilters,
         "",
         {},
         "Warning: multiple actionValueTables for Damage0 found in",
         1,
         1.0f},
        {"a value type that is no name is read through and dropped",
         {"actionValueCount 2", "actionValueType \"Damage9\"", "\ttransformType \"Fixed\"", "\tvalues 1", "\tvalues 2",
          "\tvalues 3", "\tratioCount 0", "actionValueType \"Damage0\"", "\ttransformType \"Fixed\"", "\tvalues 4",
          "\tvalues 5", "\tvalues 6", "\tratioCount 0"},
         twoFilters,
         "Invalid Enum String found: Damage9",
         {"actionValueType != WorldActionValueType::Invalid"},
         "",
         1,
         4.0f},
        {"FixedZero is reported and still read",
         {"actionValueCount 1", "actionValueType \"FixedZero\"", "\ttransformType \"Fixed\"", "\tvalues 3",
          "\tvalues 3", "\tvalues 3", "\tratioCount 0"},
         twoFilters,
         "",
         {"actionValueType != WorldActionValueType::FixedZero"},
         "",
         1,
         0.0f},
        {"five entity filters are refused",
         {"actionValueCount 0"},
         {"activeActionTargetFilterCount 5"},
         "activeActionTargetFilterCount exceeds the maximum allowed. 5 requested but only 4 allowed.",
         {},
         "",
         0,
         0.0f},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        IAbilityDef def;
        std::vector<std::string> prints;
        const RoundTrip::ReadResult result =
            ReadKeepingPrints(EntityTargetBody(each.valueLines, each.filterLines), def, prints);
        // An empty string stands for no error. The whole list is compared, so an unexpected error
        // fails the case too.
        const std::vector<std::string> expectedErrors =
            each.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{each.error};
        EXPECT_EQ(result.errors, expectedErrors);
        EXPECT_EQ(result.asserts, each.asserts);
        EXPECT_TRUE(result.consumedAll);
        EXPECT_EQ(def.ReadValueTypes().Count(), each.valueCount);
        // ValueTable returns an entry for every value type, filled or not, which is why validity
        // is asked of the table and the pointer is used unchecked.
        EXPECT_EQ(def.ValueTable(Value::Damage0)->isValid, each.damageAtLevel0 != 0.0f);
        if (each.damageAtLevel0 != 0.0f)
        {
            EXPECT_EQ(def.ValueTable(Value::Damage0)->GetFixedValue(0, 0.0f), each.damageAtLevel0);
        }
        if (!each.print.empty())
        {
            // Stops the test before the first log line is used when there is none.
            ASSERT_EQ(prints.size(), 1u);
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix. The log line goes on after "found in", and the rest is not compared.
            EXPECT_EQ(prints[0].rfind(each.print, 0), 0u) << prints[0];
        }
        // The keys after the lists read as written: the definition keeps its interface texts.
        EXPECT_EQ(def.activeActionTargetFilters.Count(), each.filterLines.size() > 1 ? 1 : 0);
        // The icon comes after the lists in the text. Had a list read one line too many or too
        // few, this key would have been missed.
        EXPECT_STREQ(def.ui.abilityBarIcon.GetName(), "Icon_Cleave");
    }
}

TEST_F(IAbilityDefTest, CustomTargetFiltersReadByTypeAndRefusedItemsAreReported)
{
    const std::vector<std::string> heroFilter = {"\ttraitCount 1", "\ttrait \"Hero\"", "\townershipCount 0",
                                                 "\tconstraintCount 0", "\trespectCannotBeTargetedTraits true"};
    // Puts the type line in front of a filter body, so the same body can be used under different
    // types.
    const auto item = [&heroFilter](const std::string& type, const std::vector<std::string>& body) {
        std::vector<std::string> lines = {"targetFilterType \"" + type + "\""};
        lines.insert(lines.end(), body.begin(), body.end());
        return lines;
    };
    const std::vector<std::string> minionFilter = {"\ttraitCount 1", "\ttrait \"Minion\"", "\townershipCount 0",
                                                   "\tconstraintCount 0", "\trespectCannotBeTargetedTraits true"};
    // A trait count of zero with no trait lines, which makes a filter that is well formed but
    // matches no objects.
    const std::vector<std::string> noObjects = {"\ttraitCount 0", "\townershipCount 0", "\tconstraintCount 0",
                                                "\trespectCannotBeTargetedTraits true"};
    struct Case
    {
        const char* name;
        std::vector<std::vector<std::string>> items;
        std::string error;
        std::vector<std::string> asserts;
        std::string print;
        // The types the definition lists as read, in the order of the text and without the dropped
        // ones. It must not be empty, as the first entry is looked up below.
        std::vector<TargetFilterType> readTypes;
    };
    // The text of one assert, whose condition spans the four custom types; it is a single report,
    // not four.
    const std::string standardAssert = "targetFilterType == TargetFilterType::CustomTargetFilter0 || "
                                       "targetFilterType == TargetFilterType::CustomTargetFilter1 || "
                                       "targetFilterType == TargetFilterType::CustomTargetFilter2 || "
                                       "targetFilterType == TargetFilterType::CustomTargetFilter3";
    // The filters are told apart by trait, Hero or Minion. In the repeated case the Hero filter
    // comes first and is kept. In the unknown case the Minion filter goes with its name, and the
    // Hero filter after it still reads. A standard type and a filter without objects are reported,
    // but both are kept and listed as read.
    const std::vector<Case> cases = {
        {"two custom filters",
         {item("CustomTargetFilter2", heroFilter), item("CustomTargetFilter0", minionFilter)},
         "",
         {},
         "",
         {TargetFilterType::CustomTargetFilter2, TargetFilterType::CustomTargetFilter0}},
        {"a repeated type keeps the first filter",
         {item("CustomTargetFilter2", heroFilter), item("CustomTargetFilter2", minionFilter)},
         "",
         {},
         "Warning: multiple targetFilters for CustomTargetFilter2 found in",
         {TargetFilterType::CustomTargetFilter2}},
        {"a type that is no name is read through and dropped",
         {item("CustomTargetFilter9", minionFilter), item("CustomTargetFilter2", heroFilter)},
         "Invalid Enum String found: CustomTargetFilter9",
         {"targetFilterType != TargetFilterType::Invalid"},
         "",
         {TargetFilterType::CustomTargetFilter2}},
        {"a standard type is reported and replaces the standard filter",
         {item("EnemyMinions", heroFilter)},
         "",
         {standardAssert},
         "",
         {TargetFilterType::EnemyMinions}},
        {"a filter without objects is reported",
         {item("CustomTargetFilter2", noObjects)},
         "",
         {"objects.Count() > 0"},
         "",
         {TargetFilterType::CustomTargetFilter2}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // The count is taken from the items, so it always agrees with what follows.
        std::string lines = "targetFilterCount " + std::to_string(each.items.size()) + "\r\n";
        for (const std::vector<std::string>& filter : each.items)
        {
            for (const std::string& line : filter)
                lines += line + "\r\n";
        }
        std::string text = IAbilityDefFixture("AbilityPassiveOnly.txt");
        // The 21 characters are the key, the space, the zero and the two line end characters. The
        // new lines bring their own line ends, so the next key starts on a line of its own.
        text.replace(text.find("targetFilterCount 0\r\n"), 21, lines);
        IAbilityDef def;
        std::vector<std::string> prints;
        const RoundTrip::ReadResult result = ReadKeepingPrints(text, def, prints);
        const std::vector<std::string> expectedErrors =
            each.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{each.error};
        EXPECT_EQ(result.errors, expectedErrors);
        EXPECT_EQ(result.asserts, each.asserts);
        EXPECT_TRUE(result.consumedAll);
        // Copied into a standard vector so that it can be compared with the expected list in one
        // step, order included.
        const std::vector<TargetFilterType> readTypes(def.ReadTargetFilterTypes().begin(),
                                                      def.ReadTargetFilterTypes().end());
        EXPECT_EQ(readTypes, each.readTypes);
        if (!each.print.empty())
        {
            ASSERT_EQ(prints.size(), 1u);
            EXPECT_EQ(prints[0].rfind(each.print, 0), 0u) << prints[0];
        }
        // The first item read of a type is the one kept: the hero filter in every case above.
        const TargetFilter& first = *def.GetTargetFilter(each.readTypes[0]);
        // Holds for the filter without objects as well: it is reported, but it still counts as
        // valid.
        EXPECT_TRUE(first.isValid);
        // The case without objects has no first trait to compare.
        if (first.objects.Count() > 0)
        {
            EXPECT_EQ(first.objects[0], UnitTrait::Hero);
        }
        // Each item in the cases gives a constraint count of zero. For the standard type this
        // shows that the data replaced the filter and was not merged into it.
        EXPECT_EQ(first.constraints.Count(), 0);
        // The filters not named keep what the definition was built with.
        EXPECT_FALSE(def.GetTargetFilter(TargetFilterType::CustomTargetFilter3)->isValid);
        EXPECT_EQ(def.GetTargetFilter(TargetFilterType::EnemyHeroes)->constraints.Count(), 1);
        // The keys after the list read as written.
        EXPECT_STREQ(def.ui.abilityBarIcon.GetName(), "Icon_Cleave");
    }
}

TEST_F(IAbilityDefTest, ResourceCostsAndLevelsAboveTheirCapacitiesAreReported)
{
    std::string text = IAbilityDefFixture("AbilityEntityTarget.txt");
    // Raises the count and leaves the two cost items in the text. They may cause reports of their
    // own, so one error is looked for instead of comparing the list.
    text.replace(text.find("resourceCostCount 2"), 19, "resourceCostCount 3");
    IAbilityDef costs;
    const RoundTrip::ReadResult costResult = RoundTrip::Read(RoundTrip::Form::Text, text, costs);
    EXPECT_TRUE(HasError(costResult, "resourceCostCount exceeds the maximum allowed. 3 requested but only 2 allowed."));
    // As with the other counted lists, a count above the limit keeps nothing, not even the two
    // that would fit.
    EXPECT_EQ(costs.resourceCosts.Count(), 0);

    // Six levels: reported, and no table reads more than its five.
    std::string levels = IAbilityDefFixture("AbilityPassiveOnly.txt");
    // Twelve characters are the key with its number. The level count comes before the tables, so
    // it is already settled when they are read.
    levels.replace(levels.find("levelCount 1"), 12, "levelCount 6");
    // One table with six values, one for each level the text claims, so a reader that trusted the
    // count would overrun its five places.
    levels.replace(levels.find("actionValueCount 0"), 18,
                   "actionValueCount 1\r\nactionValueType \"Damage0\"\r\n\ttransformType \"Fixed\"\r\n\tvalues 1\r\n"
                   "\tvalues 2\r\n\tvalues 3\r\n\tvalues 4\r\n\tvalues 5\r\n\tvalues 6\r\n\tratioCount 0");
    IAbilityDef def;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, levels, def);
    EXPECT_TRUE(HasError(result, "levelCount 6 is outside the 0 to 5 levels an ability can have."));
    // Unlike a list count, which is refused outright, the level count is lowered to the maximum: 6
    // becomes 5, and the table takes the values 1 to 5.
    EXPECT_EQ(def.levelCount, MaxActionLevelCount);
    EXPECT_EQ(def.ValueTable(Value::Damage0)->values.values.Count(), MaxActionLevelCount);
    // Cleared even though the read went wrong.
    EXPECT_EQ(g_abilityDefBeingRead, nullptr);

    // The next definition reads cleanly.
    IAbilityDef next;
    // Uses the same systems as the faulty read, so a limit or pointer left over from it would show
    // up as an error here.
    const RoundTrip::ReadResult nextResult = ReadFixture("AbilityPassiveOnly.txt", next);
    EXPECT_TRUE(nextResult.errors.empty());
    EXPECT_TRUE(nextResult.asserts.empty());
}

TEST_F(IAbilityDefTest, NumbersOutsideTheirRangesAndNegativeCountsAreRefusedWithTheirLine)
{
    struct Case
    {
        // The undamaged line as it stands in the fixture; the first occurrence is replaced.
        std::string line;
        std::string damaged;
        // Part of the expected message, without the place in the file.
        std::string report;
    };
    // Covers the ways a number can be unusable. The words "nan" and "inf" are parsed and then
    // refused as not finite. 1e30 is finite but far beyond the 86400 allowed for a time, 720 is
    // above an angle's 360, and -1 is below a variance's 0. A negative count is refused before it
    // can be used as a size.
    const std::vector<Case> cases = {
        {"executeTime 0.4", "executeTime nan", "executeTime is not a finite number. value = nan"},
        {"stopTime 1", "stopTime 1e30", "stopTime is out of range. value = 1e+30 , allowed = [-86400, 86400]"},
        {"firingArcAngle 30", "firingArcAngle 720", "firingArcAngle is out of range. value = 720 , allowed = [0, 360]"},
        {"activeCooldownTimeMaxVariance 0.25", "activeCooldownTimeMaxVariance -1",
         "activeCooldownTimeMaxVariance is out of range. value = -1 , allowed = [0, 1]"},
        {"\tvalues 5.5", "\tvalues inf", "values is not a finite number. value = inf"},
        {"targetFilterCount 0", "targetFilterCount -3", "targetFilterCount element count is negative. requested = -3"},
    };
    const std::string fixture = IAbilityDefFixture("AbilityEntityTarget.txt");
    IAbilityDef clean;
    // Read once without damage, so that the errors in the cases can be put down to the damaged
    // line. The result is checked after the loop.
    const RoundTrip::ReadResult cleanResult = RoundTrip::Read(RoundTrip::Form::Text, fixture, clean);
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.damaged);
        std::string text = fixture;
        const size_t at = text.find(item.line);
        // Without this, a changed fixture would leave nothing to damage and the case would test an
        // intact text.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, item.line.size(), item.damaged);
        IAbilityDef def;
        OutputCapture capture;
        // The read is done by hand instead of through the round trip helper, because the archive
        // itself has to be asked whether it refused data.
        MemoryStream stream(text.data(), static_cast<uint32_t>(text.size()));
        TextStreamArchive archive(&stream, false);
        def.Read(archive);
        // The damaged file is refused as a whole, its line named; the field keeps what it held.
        EXPECT_TRUE(archive.HasRefusedData());
        bool isReported = false;
        // The location is left on these errors. A match needs the message anywhere in the text and
        // the stream's name at its very start.
        for (const std::string& error : capture.Errors())
            isReported =
                isReported || (error.find(item.report) != std::string::npos && error.find("MemoryStream(") == 0);
        EXPECT_TRUE(isReported) << testing::PrintToString(capture.Errors());
        // Asked in every case, though it matters most for the first: had the "nan" been stored,
        // the execute time would no longer be finite.
        EXPECT_EQ(std::isfinite(def.ExecuteTime()), true);
        EXPECT_LE(def.activeCooldownTimeMaxVariance, 1.0f);
    }
    EXPECT_TRUE(cleanResult.errors.empty());
}

// A definition read by a record that has set the archive's table size for records of its own.
class TableOwner : public Archivable
{
public:
    void Read(Archive& archive) override
    {
        // Sets a table size before the definition is read. The definition's own lists set one as
        // well, so the archive meets a size that is already in place.
        archive.BeginTable(2);
        archive.ReadObject("iAbilityDef", def);
        // Taken before the table is ended, as afterwards the size would no longer be the one set
        // here.
        tableSizeAfterRead = archive.TableSize();
        archive.EndTable();
    }
    void Write(Archive& archive) override { archive.WriteObject("iAbilityDef", def); }

    IAbilityDef def;
    // Starts at a value other than the expected 2, so a read that never got this far fails the
    // test.
    int32_t tableSizeAfterRead = 0;
};

TEST_F(IAbilityDefTest, TheReadGivesBackTheArchivesTableSize)
{
    TableOwner owner;
    // The smallest definition that writes and reads without other reports: one level, and no
    // action.
    owner.def.levelCount = 1;
    owner.def.passiveAction.constraint.SetType(WorldActionConstraintType::None);
    owner.def.activeAction.constraint.SetType(WorldActionConstraintType::None);
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, owner);
    TableOwner read;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
    // The nested table is reported, and that is the only report. The read still has to finish and
    // hand the size of 2 back to its owner.
    EXPECT_EQ(result.asserts, std::vector<std::string>{"tableSize == -1"});
    EXPECT_EQ(read.tableSizeAfterRead, 2);
    EXPECT_EQ(read.def.levelCount, 1);
    EXPECT_EQ(g_abilityDefBeingRead, nullptr);
}

// Creates an ability through the entity pool, as any other kind of entity, and checks what a
// definition holds before any data is read into it.
TEST_F(IAbilityDefTest, TheAbilityKindJoinsTheEntityDefinitions)
{
    EXPECT_TRUE(EntityPool::CanCreateDef(EntityType::Ability));
    EXPECT_TRUE(EntityPool::CanCreateEntity(EntityType::Ability));
    EntityDef* def = systems.Pool().CreateDef(EntityType::Ability);
    ASSERT_NE(def, nullptr);
    // Set by the test before the proxy is made from the definition.
    def->entityType = EntityType::Ability;
    Entity* proxy = systems.Pool().CreateProxy(def);
    ASSERT_NE(proxy, nullptr);
    EXPECT_TRUE(proxy->IsProxy());
    EXPECT_EQ(proxy->Def(), def);
    IAbilityDef* ability = IAbilityDef::FromDef(def);
    ASSERT_NE(ability, nullptr);
    // The ability part itself serves as the table source of its entity definition, so both ways
    // lead to the same object.
    EXPECT_EQ(def->WorldActionTables(), ability);

    // The presets are built with the definition.
    const struct
    {
        Value type;
        WorldActionValueTransformType transform;
    } presets[] = {
        {Value::FixedTwo, WorldActionValueTransformType::Fixed},
        {Value::WorldTime, WorldActionValueTransformType::WorldTime},
        {Value::PresetBuffPendingChildBuffCount, WorldActionValueTransformType::BuffPendingChildBuffCount},
        {Value::PresetBuffFloatValue2, WorldActionValueTransformType::BuffFloatValue2},
        {Value::PresetExplicitTriggerEventValue, WorldActionValueTransformType::ExplicitTriggerEventValue},
        {Value::PresetPerPointOfDamageDealt, WorldActionValueTransformType::PerPointOfDamageDealt},
    };
    for (const auto& preset : presets)
    {
        // The preset types have tables without any data, each with the transform listed for it.
        const WorldActionValueTable* table = ability->GetValueTable(preset.type, nullptr);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->transformType, preset.transform);
    }
    // Index 4 is the fifth and last level, so the preset holds its value over all levels and not
    // just the first.
    EXPECT_EQ(ability->GetValueTable(Value::FixedNegativeOne, nullptr)->GetFixedValue(4, 0.0f), -1.0f);
    // GetValueTable gives null for a type without data, where ValueTable would give the entry
    // marked as not valid.
    EXPECT_EQ(ability->GetValueTable(Value::Damage0, nullptr), nullptr);
    // Directions the program knows by itself are there from the start; custom ones stay null until
    // data names them.
    EXPECT_NE(ability->GetVector3(WorldActionVector3ValueType::ActorForwardTarget), nullptr);
    EXPECT_EQ(ability->GetVector3(WorldActionVector3ValueType::CustomPosition0), nullptr);
    // So are the standard target filters; the custom ones wait for data.
    for (int32_t i = 0; i < kTargetFilterTypeCount; ++i)
    {
        const TargetFilterType type = static_cast<TargetFilterType>(i);
        SCOPED_TRACE(ToString(type));
        // Relies on the order of the enum: the standard types come first and the custom ones last.
        // A standard type added after CustomTargetFilter0 would break this comparison.
        EXPECT_EQ(ability->GetTargetFilter(type)->isValid, type < TargetFilterType::CustomTargetFilter0);
    }
    const TargetFilter& neutral = *ability->GetTargetFilter(TargetFilterType::NeutralMinions);
    // Stops the test before the first constraint is used if the list is not as expected.
    ASSERT_EQ(neutral.constraints.Count(), 2);
    EXPECT_EQ(neutral.constraints[0].constraintType, TargetConstraintType::HasNoTeam);

    OutputCapture capture;
    // The count is one past the last valid type, the nearest number the index check has to refuse.
    EXPECT_EQ(ability->ValueTable(static_cast<Value>(kWorldActionValueTypeCount)), nullptr);
    EXPECT_EQ(ability->GetTargetFilter(TargetFilterType::Invalid), nullptr);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"IsIndexValid(i)", "IsIndexValid(i)"}));
    // The cast gives the null a pointer type. Null in gives null out.
    EXPECT_EQ(IAbilityDef::FromDef(static_cast<EntityDef*>(nullptr)), nullptr);
    // The test owns both objects. The proxy refers to the definition and so is deleted first.
    delete proxy;
    delete def;
}

// Loads three abilities from a temporary data folder: two that name each other as secondary, and
// one whose secondary does not exist. Counting atomics then show how often each definition was
// resolved.
TEST_F(IAbilityDefTest, ReferencesFollowTheSecondaryAbilitiesAndStopAtACycle)
{
    ScopedDataFolder folder;
    // Builds one entity entry from the entity target fixture: three header lines, then the ability
    // body one level deeper.
    const auto definition = [](const char* name, const char* secondary) {
        std::string text = "entityName \"" + std::string(name) + "\"\r\nentityType \"Ability\"\r\niAbilityDef\r\n";
        std::string body = IAbilityDefFixture("AbilityEntityTarget.txt");
        // The 24 characters are the key, a space and "false". Turning the flag on makes room for
        // the secondary's name, which is written as a key of its own.
        body.replace(body.find("hasSecondaryAction false"), 24,
                     "hasSecondaryAction true\r\nsecondaryAbility \"" + std::string(secondary) + "\"");
        std::istringstream lines(body);
        std::string line;
        // Splitting at "\n" leaves the "\r" at the end of each line, so adding "\n" restores the
        // full line end. The tab in front puts the line under the "iAbilityDef" key.
        while (std::getline(lines, line))
            text += "\t" + line + "\n";
        return text;
    };
    folder.Write("Entity/_EntityManifest.entityManifest",
                 "TXT\r\nversionNumber 0\r\nmanifestItemCount 1\r\nmanifestItem \"Abilities\"\r\n");
    // Slash leads to its return and the return leads back to Slash, which closes the circle. The
    // count of three has to match the entries that follow.
    folder.Write("Entity/Abilities.entity", "TXT\r\nversionNumber 0\r\nentityCount 3\r\n" +
                                                definition("Ability_Slash", "Ability_Slash_Return") +
                                                definition("Ability_Slash_Return", "Ability_Slash") +
                                                definition("Ability_Lonely", "Ability_Missing"));
    {
        // Reports made during loading are dropped with this block; the count of definitions below
        // is what shows that loading worked.
        OutputCapture capture;
        systems.Constants().Setup();
        systems.DefSystem().Setup();
    }
    ASSERT_EQ(systems.DefSystem().GetDefCount(), 3);
    IAbilityDef* slash =
        IAbilityDef::FromDef(systems.DefSystem().GetDef(systems.DefSystem().FindDefIndex("Ability_Slash")));
    IAbilityDef* back =
        IAbilityDef::FromDef(systems.DefSystem().GetDef(systems.DefSystem().FindDefIndex("Ability_Slash_Return")));
    IAbilityDef* lonely =
        IAbilityDef::FromDef(systems.DefSystem().GetDef(systems.DefSystem().FindDefIndex("Ability_Lonely")));
    ASSERT_NE(slash, nullptr);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(lonely, nullptr);
    // The counting atomics are put in after loading, one on an active and one on a passive action,
    // so both kinds of action are seen to be resolved.
    TestWorldActionAtomic* slashAtomic =
        MakeTestAction(slash->activeAction, WorldActionType::AddBonusDamage, WorldActionConstraintType::None);
    TestWorldActionAtomic* backAtomic =
        MakeTestAction(back->passiveAction, WorldActionType::AddBonusDamage, WorldActionConstraintType::None);

    DynamicVector<EntityDef*> buffs;
    // Only Slash is asked. It resolves itself, then follows its secondary, whose own secondary is
    // Slash again; there the chain stops. Both counts end at 1, where a second round would make
    // them 2 and an unchecked circle would not end.
    slash->ResolveReferences(buffs);
    EXPECT_EQ(slashAtomic->resolveCount, 1);
    EXPECT_EQ(backAtomic->resolveCount, 1);

    // A secondary ability that names no definition ends the chain without a report.
    TestWorldActionAtomic* lonelyAtomic =
        MakeTestAction(lonely->activeAction, WorldActionType::AddBonusDamage, WorldActionConstraintType::None);
    OutputCapture capture;
    // The ability's own action is still resolved although its secondary cannot be found.
    lonely->ResolveReferences(buffs);
    EXPECT_EQ(lonelyAtomic->resolveCount, 1);
    EXPECT_TRUE(capture.Errors().empty());
}

TEST(AbilityEnumsTest, AbilitySetContextsAndResourceBars)
{
    for (int32_t i = 0; i < kAbilityContextCount; ++i)
    {
        const AbilityContext context = static_cast<AbilityContext>(i);
        SCOPED_TRACE(ToString(context));
        // Membership follows the order of the enum: contexts up to and including Emote belong to
        // the set, later ones do not. A new context's place in the enum therefore decides its
        // answer.
        EXPECT_EQ(IsInAbilitySet(context), i <= static_cast<int32_t>(AbilityContext::Emote));
    }
    EXPECT_TRUE(ShouldShowBar(AbilityResourceType::Rage));
    EXPECT_FALSE(ShouldShowBar(AbilityResourceType::Health));
    // Starts after the valid lookups, so the one report belongs to the invalid type, which is
    // answered with no.
    OutputCapture capture;
    EXPECT_FALSE(ShouldShowBar(AbilityResourceType::Invalid));
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"false"});
}
} // namespace
