/*
 * Checks buff definitions from their text form to their rules: reading and writing through the
 * archive helpers, validating, following the buffs that a definition applies, and making
 * definitions through the entity pool. Much of it starts from one text fixture that reads and
 * validates clean; a test then changes what was read and compares the reported errors as whole
 * strings. Small free functions put action groups into a definition and keep its list of used
 * events in step with its array of groups. The test class holds the scoped systems and the entity
 * name that opens the expected messages.
 */
#include "Game/Entity/Buff/IBuffDef.h"

#include "Game/Entity/Buff/BuffEntityDef.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityPool.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/TestPaths.h"
#include "Support/TestWorldActionAtomic.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using Event = BuffActionTriggerEvent;

// Returns the fixture's bytes as one string. A file that fails to open gives an empty string and
// no error here, so it is up to the caller's checks on the read to notice.
std::string IBuffDefFixture(const std::string& name)
{
    // Binary mode leaves the line ends as stored; text mode could turn \r\n pairs into \n on
    // Windows before the reader sees them.
    std::ifstream file(std::string(TestPaths::SourceDir()) + "/Tests/Game/Entity/Buff/Fixtures/" + name,
                       std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// An action of the type without an atomic (one that archives as a plain record).
void AddPlainAction(WorldActionGroup& group, WorldActionType type = WorldActionType::Invalid)
{
    // The group owns the action: PushBack returns the new slot, and the unique_ptr is moved into
    // it before the action is used through the reference.
    WorldAction& action = *(group.actions.PushBack() = std::make_unique<WorldAction>());
    action.constraint.SetType(WorldActionConstraintType::None);
    action.type = type;
}

// Sets just the execution type and a None constraint. The count, interval and delay values keep
// their defaults, so the keys written for the action depend on the type alone.
void AddTimeAction(IBuffDef& def, BuffTimeActionExecutionType type)
{
    BuffTimeAction& timeAction = def.timeActions.PushBack();
    timeAction.executionType = type;
    timeAction.actionGroup.constraint.SetType(WorldActionConstraintType::None);
}

// Gives the event's group, ready to take actions. The groups sit in an array indexed by the
// event's number, while eventTypes lists the events in use, so filling a group without listing its
// event would leave the two out of step.
WorldActionGroup& Group(IBuffDef& def, Event event)
{
    WorldActionGroup& group = def.eventActionGroups[static_cast<int32_t>(event)];
    group.constraint.SetType(WorldActionConstraintType::None);
    // A repeated call for the same event must not list it twice; the level count test calls this
    // twice for OnBuffStarted on each of its two definitions.
    if (!def.eventTypes.Contains(event))
        def.eventTypes.PushBack(event);
    return group;
}

class IBuffDefTest : public testing::Test
{
protected:
    IBuffDefTest() { named.entityDefId.SetName("Test_Slow"); }

    // The fixture, read clean.
    IBuffDef ReadSlow()
    {
        IBuffDef def;
        const RoundTrip::ReadResult result =
            RoundTrip::Read(RoundTrip::Form::Text, IBuffDefFixture("BuffSlow.txt"), def);
        // EXPECT is used because the ASSERT macros need a function that returns void. After a bad
        // read the test therefore goes on with whatever was read.
        EXPECT_TRUE(result.IsClean()) << testing::PrintToString(result.errors)
                                      << testing::PrintToString(result.asserts);
        EXPECT_TRUE(result.consumedAll);
        return def;
    }

    // The errors of validating def under the name Test_Slow.
    std::vector<std::string> ValidationErrors(const IBuffDef& def)
    {
        // The capture has to be open before Validate runs, since the errors are picked up from the
        // output and not from a return value.
        OutputCapture capture;
        def.Validate(named);
        std::vector<std::string> errors;
        for (const std::string& error : capture.Errors())
            errors.push_back(RoundTrip::WithoutLocation(error));
        return errors;
    }

    // Declared before named, so it is constructed first and destroyed last; the entity definition
    // does not exist without the systems around it.
    ScopedEntitySystems systems;
    BuffEntityDef named;
};
} // namespace

// Samples enums, strings, floats, counts and nested groups, so a key that is misread shows up as a
// wrong value even when the read reports no error.
TEST_F(IBuffDefTest, TheFixtureReadsEveryKeyAndValidatesClean)
{
    const IBuffDef def = ReadSlow();
    // The global must be null again once a read has ended; otherwise it could still point at the
    // local definition of ReadSlow, which may no longer exist.
    EXPECT_EQ(g_buffDefBeingRead, nullptr);
    EXPECT_EQ(def.levelCount, 2);
    EXPECT_EQ(def.ui.buffNumberType, BuffNumberType::BuffFloatValueIfGreaterThanOne);
    EXPECT_EQ(def.ui.infoCardValues.Count(), 2);
    EXPECT_EQ(def.overrideShader.shaderType, UnitMeshShaderType::RimLight);
    EXPECT_STREQ(def.overrideShader.texture0FileName, "Textures/Slow_Rim.dds");
    EXPECT_EQ(def.overrideShader.rimLightDirection.y, 1.0f);
    // This limit and the callback below belong together: validation rejects the callback with a
    // limit above 1, as a later case shows with 2.
    EXPECT_EQ(def.stackingLimit, 1);
    EXPECT_EQ(def.buffStackingFilterTrait, BuffStackingFilterTrait::Cripple);
    EXPECT_EQ(def.buffStackingOverLimitKeepType, BuffStackingOverLimitKeepType::PreferNewBuffs);
    EXPECT_TRUE(def.triggerFailedStartCallback);
    // The capacity test searches the fixture for this count as the text "buffTraitCount 4", so the
    // fixture and both tests have to change together.
    EXPECT_EQ(def.buffTraits.Count(), 4);
    EXPECT_EQ(def.registerForAssistActor, WorldActionActor::FirstSpawner);
    ASSERT_EQ(def.eventTypes.Count(), 2);
    EXPECT_EQ(def.eventTypes[1], Event::OnBuffDead);
    EXPECT_TRUE(def.HasEventActions(Event::OnFailedStartSamePendingBuff));
    // OnBuffStarted has a group to look up even with an Invalid constraint, where the Group helper
    // would have set None.
    EXPECT_EQ(def.EventGroup(Event::OnBuffStarted).constraint.constraintType, WorldActionConstraintType::Invalid);
    ASSERT_EQ(def.timeActions.Count(), 2);
    EXPECT_EQ(def.timeActions[0].actionGroup.constraint.constraintType, WorldActionConstraintType::TimeElapsed);
    EXPECT_EQ(def.timeActions[1].executionCountValue, WorldActionValueType::ExecutionCount0);
    EXPECT_EQ(def.floatModifiers[0].value, WorldActionValueType::BuffModifier0);
    EXPECT_EQ(def.dynamicFloatModifiers[0].dynamicModifierType, UnitDynamicFloatModifierType::MaxMovementSpeedAdditive);
    EXPECT_TRUE(def.HasUnitTrait(UnitTrait::Slowed));
    // Comparing with an empty vector makes a failure print the unexpected messages, which a plain
    // test for emptiness would not.
    EXPECT_EQ(ValidationErrors(def), std::vector<std::string>());
    ExpectRoundTrip(def);
}

// Writes a definition as text, looks for keys, then round-trips it. The writer leaves out keys
// whose condition does not hold, and the reader must skip the same ones, or it would ask for a key
// that was not written.
TEST_F(IBuffDefTest, KeysFollowTheirConditionsBothWays)
{
    struct Case
    {
        const char* name;
        std::function<void(IBuffDef&)> setUp;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // A stackingLimit of 0 drops the five other stacking keys. For time actions, Finite writes
    // both count and interval, Infinite just the interval, and OncePerUpdate neither of them.
    const std::vector<Case> cases = {
        {"no stacking rules",
         [](IBuffDef& def) { def.stackingLimit = 0; },
         {"stackingLimit"},
         {"buffStackingOwnershipType", "buffStackingFilterCount", "buffStackingFilterTrait",
          "buffStackingOverLimitKeepType", "triggerFailedStartCallback"}},
        {"stacking without the trait filter",
         [](IBuffDef& def) {
             // A limit above 0 brings the stacking keys in. The trait key also needs a
             // SameFilterTrait entry among the filters, and the one added here is
             // SameBuffCompareUnit.
             def.stackingLimit = 3;
             def.buffStackingFilters.PushBack(BuffStackingFilterType::SameBuffCompareUnit);
         },
         {"buffStackingOwnershipType", "buffStackingFilterCount", "buffStackingOverLimitKeepType",
          "triggerFailedStartCallback"},
         {"buffStackingFilterTrait"}},
        {"stacking by trait",
         [](IBuffDef& def) {
             def.stackingLimit = 1;
             def.buffStackingFilters.PushBack(BuffStackingFilterType::SameFilterTrait);
             def.buffStackingFilterTrait = BuffStackingFilterTrait::UnwillingHost;
         },
         {"buffStackingFilterTrait"},
         {}},
        {"a finite time action",
         [](IBuffDef& def) { AddTimeAction(def, BuffTimeActionExecutionType::Finite); },
         {"executionCountValue", "executionIntervalValue"},
         {}},
        {"an infinite time action",
         [](IBuffDef& def) { AddTimeAction(def, BuffTimeActionExecutionType::Infinite); },
         {"executionIntervalValue"},
         {"executionCountValue"}},
        {"a time action once per update",
         [](IBuffDef& def) { AddTimeAction(def, BuffTimeActionExecutionType::OncePerUpdate); },
         {"firstActionDelayTimeValue", "executionType"},
         {"executionCountValue", "executionIntervalValue"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // A new definition per case, so no list entry from an earlier case can bring its keys
        // along.
        IBuffDef def;
        // A window that is shown needs a number type; these defs show none.
        def.ui.buffWindowVisibility = BuffWindowVisibility::Never;
        each.setUp(def);
        // The copy goes to the writer, which leaves def as setUp made it for the round trip below.
        IBuffDef copy = def;
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, copy);
        // The space after the name marks its end, so a longer key with the same beginning does not
        // pass for this one.
        for (const std::string& key : each.present)
            EXPECT_NE(text.find(key + " "), std::string::npos) << key;
        // Searched without the space, which is stricter: even a longer key that begins with the
        // name fails the case.
        for (const std::string& key : each.absent)
            EXPECT_EQ(text.find(key), std::string::npos) << key;
        ExpectRoundTrip(def);
    }
}

// The text declares three groups: OnBuffStarted with one action, Invalid with none, and
// OnBuffStarted again with two. The reader has to parse the rejected groups to their end, since
// the keys that follow can only be read from the right position.
TEST_F(IBuffDefTest, ASecondEntryOfAnEventIsLoggedAndAnInvalidEventSkipped)
{
    // The tabs carry the nesting, and each count has to match the number of entries after it.
    const std::string text = RoundTrip::Lines({"levelCount 1",
                                               "ui",
                                               "\tbuffWindowVisibility \"Never\"",
                                               "\tdurationBarVisibility \"Never\"",
                                               "\tinfoCardValueCount 0",
                                               "overrideShader",
                                               "\tshaderType \"Additive\"",
                                               "stackingLimit 0",
                                               "makeDeadOnOwnerMadeDead false",
                                               "makeDeadOnSourceAbilityDetached false",
                                               "onOwnerDeathWhenCannotDiePriority -1",
                                               "alwaysExecuteOnOwnerDeathWhenCannotDie false",
                                               "buffTraitCount 0",
                                               "registerForAssistActor \"\"",
                                               "childrenCauseVisibility false",
                                               "eventActionGroupCount 3",
                                               "eventType \"OnBuffStarted\"",
                                               "\tactionGroup",
                                               "\t\tconstraintType \"None\"",
                                               "\t\tactionCount 1",
                                               "\t\taction",
                                               "\t\t\tconstraintType \"None\"",
                                               "\t\t\tactionType \"\"",
                                               "eventType \"Invalid\"",
                                               "\tactionGroup",
                                               "\t\tconstraintType \"None\"",
                                               "\t\tactionCount 0",
                                               "eventType \"OnBuffStarted\"",
                                               "\tactionGroup",
                                               "\t\tconstraintType \"None\"",
                                               "\t\tactionCount 2",
                                               "\t\taction",
                                               "\t\t\tconstraintType \"None\"",
                                               "\t\t\tactionType \"\"",
                                               "\t\taction",
                                               "\t\t\tconstraintType \"None\"",
                                               "\t\t\tactionType \"\"",
                                               "timeActionCount 0",
                                               "floatModifierCount 0",
                                               "dynamicFloatModifierCount 0",
                                               "unitTraitCount 0"});
    IBuffDef def;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, def);
    EXPECT_TRUE(result.consumedAll);
    // The invalid event trips an assert, recorded as the text of its condition, whereas the
    // repeated event is logged as an error.
    EXPECT_EQ(result.asserts, std::vector<std::string>{"eventType != BuffActionTriggerEvent::Invalid"});
    ASSERT_EQ(result.errors.size(), 1u);
    // With a start of 0, rfind can match at the front only, so this checks the prefix and leaves
    // the end of the message open.
    EXPECT_EQ(result.errors[0].rfind("Warning: multiple action groups for OnBuffStarted found in ", 0), 0u)
        << result.errors[0];
    EXPECT_EQ(def.eventTypes.Count(), 1);
    // One action means the first entry was kept: the second alone would give 2, and merging them
    // 3.
    EXPECT_EQ(def.EventGroup(Event::OnBuffStarted).actions.Count(), 1);
    EXPECT_EQ(def.timeActions.Count(), 0);

    IBuffDef copy = def;
    const std::string written = RoundTrip::Write(RoundTrip::Form::Text, copy);
    // The count is written from what was kept, so the 3 of the source text becomes 1.
    EXPECT_NE(written.find("eventActionGroupCount 1"), std::string::npos);
}

// Swaps the fixture's four traits for twelve, one more than the list can hold, and leaves the rest
// of the text as it is.
TEST_F(IBuffDefTest, ListsBeyondTheirCapacityAreReportedAndKeepNothing)
{
    std::string text = IBuffDefFixture("BuffSlow.txt");
    const size_t begin = text.find("buffTraitCount 4");
    // The replaced span ends at the next key, which takes the old trait lines out along with their
    // count.
    const size_t end = text.find("registerForAssistActor");
    // The count agrees with the number of lines added below, so the capacity of 11 is the one
    // thing the text violates.
    std::string many = "buffTraitCount 12\r\n";
    for (int32_t i = 0; i < 12; ++i)
        many += "buffTrait \"Positive\"\r\n";
    text.replace(begin, end - begin, many);
    IBuffDef read;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
    // Guards the index below. Just the first error is compared, so others may follow it.
    ASSERT_FALSE(result.errors.empty());
    EXPECT_EQ(result.errors[0], "buffTraitCount exceeds the maximum allowed. 12 requested but only 11 allowed.");
    // The list is rejected whole, not cut down to its first 11 entries.
    EXPECT_EQ(read.buffTraits.Count(), 0);
    // A read that reports errors must clear the global too.
    EXPECT_EQ(g_buffDefBeingRead, nullptr);
}

// Each case breaks one rule of the clean fixture and expects exactly one message. The rules
// overlap, so a change often has to adjust a second field to keep another check quiet; a new rule
// in Validate may call for the same in the existing cases.
TEST_F(IBuffDefTest, EveryValidationFailureIsReportedOnItsOwn)
{
    struct Case
    {
        const char* name;
        std::function<void(IBuffDef&)> change;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"window index",
         [](IBuffDef& def) { def.ui.buffWindowVisibility = BuffWindowVisibility::BuffFloatValueGreaterThanZero; },
         "Test_Slow has BuffWindowVisibility::BuffFloatValueGreaterThanZero with invalid index"},
        {"callback without actions",
         [](IBuffDef& def) {
             // Only the group is emptied; triggerFailedStartCallback stays true, which is one of
             // the two ways to break this pairing.
             def.eventActionGroups[static_cast<int32_t>(Event::OnFailedStartSamePendingBuff)].Clear();
         },
         "Test_Slow has triggerFailedStartCallback == true but no actions for OnFailedStartSamePendingBuff or vice "
         "versa"},
        {"no filters",
         [](IBuffDef& def) {
             // The trait is reset along with the filters. Clearing the filters alone would also
             // report a trait without its filter, as the combined check at the end of this test
             // shows.
             def.buffStackingFilters.Clear();
             def.buffStackingFilterTrait = BuffStackingFilterTrait::Invalid;
         },
         "Test_Slow has no buffStackingFilters"},
        {"trait filter without its trait",
         [](IBuffDef& def) { def.buffStackingFilterTrait = BuffStackingFilterTrait::Invalid; },
         "Test_Slow has BuffStackingFilterType::SameFilterTrait but no valid buffStackingFilterTrait or vice versa"},
        {"callback with a larger stack", [](IBuffDef& def) { def.stackingLimit = 2; },
         "Test_Slow has triggerFailedStartCallback == true but has stackingLimit > 1 (only one stacked buffs will "
         "get the callback)"},
        {"death actions without priority",
         [](IBuffDef& def) { AddPlainAction(Group(def, Event::OnCurrentSpawnerDeathWhenCannotDie)); },
         "Test_Slow has OnCurrentSpawnerDeathWhenCannotDie actions but has invalid priority -1"},
        {"always executed at priority 2",
         [](IBuffDef& def) {
             // Priority 2 is not negative, which satisfies the rule on death actions and leaves
             // just the demand that an always executed one has priority 0.
             AddPlainAction(Group(def, Event::OnCurrentSpawnerDeathWhenCannotDie));
             def.onOwnerDeathWhenCannotDiePriority = 2;
             def.alwaysExecuteOnOwnerDeathWhenCannotDie = true;
         },
         "Test_Slow is alwaysExecuteOnOwnerDeathWhenCannotDie but has invalid priority 2 (it must be 0)"},
        {"priority without death actions", [](IBuffDef& def) { def.onOwnerDeathWhenCannotDiePriority = 0; },
         "Test_Slow has no OnCurrentSpawnerDeathWhenCannotDie actions but has a non-negative priority 0"},
        {"an action that adds no damage",
         [](IBuffDef& def) {
             // PreventDamage is a real action type that this event does not take. The next case
             // does the reverse, with AddBonusDamage on the event that resolves final damage.
             AddPlainAction(Group(def, Event::OnPendingDamageByCurrentSpawnerForAddDamage),
                            WorldActionType::PreventDamage);
         },
         "Test_Slow has Invalid actionType PreventDamage for OnPendingDamageByCurrentSpawnerForAddDamage"},
        {"an action that prevents no damage",
         [](IBuffDef& def) {
             AddPlainAction(Group(def, Event::OnCurrentSpawnerFinalDamageResolving), WorldActionType::AddBonusDamage);
         },
         "Test_Slow has Invalid actionType AddBonusDamage for OnCurrentSpawnerFinalDamageResolving"},
        {"a slow without a slow trait",
         [](IBuffDef& def) {
             // Negative goes back in because the fixture registers an assist, which needs a
             // Positive or Negative trait; without it a second message would appear.
             def.buffTraits.Clear();
             def.buffTraits.PushBack(BuffTrait::Negative);
             def.buffTraits.PushBack(BuffTrait::Snare);
         },
         "Test_Slow has a slowing FloatModifier but does not have a Slow BuffTrait"},
        {"slow traits without a slow",
         [](IBuffDef& def) {
             // The Slowed unit trait has to go with the modifiers, or its own check for a slowing
             // modifier would report as well.
             def.floatModifiers.Clear();
             def.unitTraits.Clear();
             def.unitTraits.PushBack(UnitTrait::Stunned);
         },
         "Test_Slow has Slow BuffTraits but no slowing FloatModifiers"},
        {"revealed without detection", [](IBuffDef& def) { def.unitTraits.PushBack(UnitTrait::IsBeingRevealed); },
         "Test_Slow has IsBeingRevealed UnitTrait but no detection FloatModifiers"},
        {"tenacity without crowd control",
         [](IBuffDef& def) {
             // AreaBasedSlow keeps the slowing modifier covered, yet it does not count as crowd
             // control for the tenacity rule.
             def.buffTraits.Clear();
             def.buffTraits.PushBack(BuffTrait::Negative);
             def.buffTraits.PushBack(BuffTrait::AreaBasedSlow);
             def.buffTraits.PushBack(BuffTrait::DurationReducedByTenacity);
         },
         "Test_Slow has BuffTrait::DurationReducedByTenacity but does not have any crowd control traits"},
        {"a slow without Slowed",
         [](IBuffDef& def) {
             def.unitTraits.Clear();
             def.unitTraits.PushBack(UnitTrait::Rooted);
         },
         "Test_Slow has a slowing FloatModifier but does not have the Slowed UnitTrait"},
        {"Slowed without a slow",
         [](IBuffDef& def) {
             // The modifier is turned into another kind, and the slow buff traits go too, so the
             // one thing still claiming a slow is the Slowed unit trait.
             def.floatModifiers[0].modifierType = UnitFloatModifierType::DetectionRangeWithLOS;
             def.buffTraits.Clear();
             def.buffTraits.PushBack(BuffTrait::Negative);
         },
         "Test_Slow has Slowed UnitTrait but no slowing FloatModifiers"},
        {"a healing reduction without Wounded",
         [](IBuffDef& def) {
             def.floatModifiers.PushBack().modifierType = UnitFloatModifierType::HealingReceivedReductionScalar;
         },
         "Test_Slow has a HealingReceivedReduction FloatModifier but does not have the Wounded UnitTrait"},
        {"Wounded without a healing reduction", [](IBuffDef& def) { def.unitTraits.PushBack(UnitTrait::Wounded); },
         "Test_Slow has Wounded UnitTrait but no HealingReceivedReduction FloatModifiers"},
        {"an assist without a side",
         [](IBuffDef& def) {
             // UnitBasedSlow satisfies the check on the slowing modifier, which leaves the missing
             // side as the single failure.
             def.buffTraits.Clear();
             def.buffTraits.PushBack(BuffTrait::UnitBasedSlow);
         },
         "Test_Slow has registerForAssist but neither Positive or Negative buff traits."},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Read again for each case, so changes do not pile up.
        IBuffDef def = ReadSlow();
        each.change(def);
        // The whole list is compared, so an extra message fails the case just as a missing one
        // does.
        EXPECT_EQ(ValidationErrors(def), std::vector<std::string>{each.message});
    }

    // Several failures are each reported, in the order of the checks.
    IBuffDef def = ReadSlow();
    // Three changes give four messages, since clearing the filters also leaves
    // buffStackingFilterTrait without its filter. The window is changed second but reported first,
    // because its check comes first.
    def.buffStackingFilters.Clear();
    def.ui.buffWindowVisibility = BuffWindowVisibility::BuffFloatValueGreaterThanZero;
    def.unitTraits.PushBack(UnitTrait::Wounded);
    EXPECT_EQ(ValidationErrors(def),
              (std::vector<std::string>{
                  "Test_Slow has BuffWindowVisibility::BuffFloatValueGreaterThanZero with invalid index",
                  "Test_Slow has no buffStackingFilters",
                  "Test_Slow has BuffStackingFilterType::SameFilterTrait but no valid buffStackingFilterTrait or "
                  "vice versa",
                  "Test_Slow has Wounded UnitTrait but no HealingReceivedReduction FloatModifiers"}));
}

// Builds a cycle: outer applies inner, and inner applies both outer and itself. The visited list
// is what lets the walk end.
TEST_F(IBuffDefTest, LevelCountsAreCheckedOnceDownTheBuffsApplied)
{
    EntityPool& pool = *g_entityPool;
    // Declared before the proxies, so the proxies, which refer to these definitions, are destroyed
    // first.
    BuffEntityDef outer;
    BuffEntityDef inner;
    outer.entityType = inner.entityType = EntityType::Buff;
    outer.entityDefId.SetName("Test_Outer");
    inner.entityDefId.SetName("Test_Inner");
    outer.iBuffDef.levelCount = 4;
    inner.iBuffDef.levelCount = 3;
    std::unique_ptr<Entity> outerProxy(pool.CreateProxy(&outer));
    std::unique_ptr<Entity> innerProxy(pool.CreateProxy(&inner));
    // The outer kind applies the inner one twice, and the inner applies both kinds.
    for (auto [def, applied, count] :
         {std::tuple{&outer.iBuffDef, innerProxy.get(), 2}, std::tuple{&inner.iBuffDef, outerProxy.get(), 1},
          std::tuple{&inner.iBuffDef, innerProxy.get(), 1}})
    {
        for (int32_t i = 0; i < count; ++i)
        {
            WorldAction& action =
                *(Group(*def, Event::OnBuffStarted).actions.PushBack() = std::make_unique<WorldAction>());
            TestWorldActionAtomic* atomic = MakeTestAction(action, WorldActionType::UseEntityOperatorsOnSingleEntity,
                                                           WorldActionConstraintType::None);
            // The test atomic answers the AppliedBuff property with the given proxy, which is how
            // the walk learns what buff an action applies.
            atomic->answeredProperty = WorldActionProperty::AppliedBuff;
            atomic->answerEntity = applied;
        }
    }
    OutputCapture capture;
    DynamicVector<const IBuffDef*> visited;
    // The walk starts with a required count of 4. The outer kind has 4 and passes; the inner has 3
    // and is reported once, although two actions of the outer kind and one of its own lead to it.
    outer.iBuffDef.ValidateLevelCount(outer, 4, visited);
    EXPECT_EQ(capture.Errors().size(), 1u);
    ASSERT_FALSE(capture.Errors().empty());
    EXPECT_EQ(RoundTrip::WithoutLocation(capture.Errors()[0]),
              "Test_Inner has too low a levelCount for its parent ability/buff.");
    // One entry per definition, despite the four actions.
    EXPECT_EQ(visited.Count(), 2);
}

TEST_F(IBuffDefTest, HasAllTraitsAsksForEveryGivenTrait)
{
    const IBuffDef def = ReadSlow();
    FixedVector<BuffTrait, 2> buffTraits;
    FixedVector<UnitTrait, 2> unitTraits;
    // Two empty lists ask for nothing, so the answer is true.
    EXPECT_TRUE(def.HasAllTraits(buffTraits, unitTraits));
    buffTraits.PushBack(BuffTrait::Dispellable);
    unitTraits.PushBack(UnitTrait::Slowed);
    EXPECT_TRUE(def.HasAllTraits(buffTraits, unitTraits));
    // One missing trait is enough for false, though Dispellable and Slowed are still matched.
    buffTraits.PushBack(BuffTrait::Positive);
    EXPECT_FALSE(def.HasAllTraits(buffTraits, unitTraits));
    // With the buff traits cleared, the false below can come from Stunned alone.
    buffTraits.Clear();
    unitTraits.PushBack(UnitTrait::Stunned);
    EXPECT_FALSE(def.HasAllTraits(buffTraits, unitTraits));
}

TEST_F(IBuffDefTest, TheBuffKindIsMadeByThePoolsAndReadUnderItsKey)
{
    EntityPool& pool = *g_entityPool;
    EXPECT_TRUE(EntityPool::CanCreateDef(EntityType::Buff));
    EXPECT_TRUE(EntityPool::CanCreateEntity(EntityType::Buff));
    // Declared before the proxy and so destroyed after it. That matters because the proxy's buff
    // part refers to this very definition and holds no copy, as the address check below shows.
    std::unique_ptr<EntityDef> def(pool.CreateDef(EntityType::Buff));
    def->entityType = EntityType::Buff;
    ASSERT_NE(IBuffDef::FromDef(def.get()), nullptr);
    std::unique_ptr<Entity> proxy(pool.CreateProxy(def.get()));
    ASSERT_NE(proxy->IBuff(), nullptr);
    EXPECT_EQ(&proxy->IBuff()->Def(), IBuffDef::FromDef(def.get()));
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, *def);
    // The buff part is written under its own key with its fields one tab deeper, and levelCount
    // comes first with its default of 0.
    EXPECT_EQ(text.rfind("iBuffDef\r\n\tlevelCount 0\r\n", 0), 0u) << text;
}
