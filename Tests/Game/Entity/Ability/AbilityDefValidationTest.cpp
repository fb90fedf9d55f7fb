/*
 * Runs AbilityEntityDef::Validate on one ability definition and compares the log errors and
 * asserts it gives with expected lists. The constructor writes an entity file built from fixture
 * texts, sets up the constants and the definitions from it, and reads the checked ability straight
 * into a member. The table tests put the valid definition back, make one change and call Validate,
 * so a case shows just the findings of its own change. The definitions in the entity file serve as
 * secondary abilities and as applied buffs. The last test also edits a global order behaviour and
 * puts it back at the end.
 */
#include "Game/Entity/Ability/AbilityEntityDef.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/TestPaths.h"
#include "Support/TestWorldActionAtomic.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Binary mode keeps the line ends of the fixture as they are, which matters because Definition
// searches for texts that contain "\r\n". A file that cannot be opened gives an empty string, not
// an error here.
std::string Fixture(const std::string& name)
{
    std::ifstream file(std::string(TestPaths::SourceDir()) + "/Tests/Game/Entity/Ability/Fixtures/" + name,
                       std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Moves a body one tab deeper so that it nests under its iAbilityDef or iBuffDef line. getline
// cuts at "\n" and leaves the "\r" in the line, so "a\r\n" becomes "\ta\r\n". A last line without
// a line end gets one.
std::string Indented(const std::string& body)
{
    std::string text;
    std::istringstream lines(body);
    std::string each;
    while (std::getline(lines, each))
        text += "\t" + each + "\n";
    return text;
}

// A buff of two levels, one fewer than the checked ability has.
std::string BuffDefinition()
{
    std::ifstream file(std::string(TestPaths::SourceDir()) + "/Tests/Game/Entity/Buff/Fixtures/BuffSlow.txt",
                       std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return "entityName \"Buff_TwoLevels\"\r\nentityType \"Buff\"\r\niBuffDef\r\n" + Indented(text.str());
}

// An entity file's definition of the ability body, with some lines replaced.
std::string Definition(const char* name, const std::vector<std::pair<std::string, std::string>>& replacements)
{
    // The replacements run on the text before Indented adds its tab, so a searched line has the
    // tabs of the fixture file. Just the first match is replaced, and later pairs see the result
    // of earlier ones. A text that is not found makes find return npos, and replace then throws
    // std::out_of_range, so a changed fixture cannot silently leave a definition unmodified.
    std::string body = Fixture("AbilityValidated.txt");
    for (const auto& [line, replacement] : replacements)
        body.replace(body.find(line), line.size(), replacement);
    return "entityName \"" + std::string(name) + "\"\r\nentityType \"Ability\"\r\niAbilityDef\r\n" + Indented(body);
}

class AbilityDefValidationTest : public testing::Test
{
protected:
    // Beside the checked ability, two that could be its secondary: one that follows its primary's
    // level over three levels, one of a fixed level.
    AbilityDefValidationTest()
    {
        // The manifest item "Abilities" is the base name of the entity file written next. Both
        // files have to be in place before DefSystem().Setup() below.
        folder.Write("Entity/_EntityManifest.entityManifest",
                     "TXT\r\nversionNumber 0\r\nmanifestItemCount 1\r\nmanifestItem \"Abilities\"\r\n");
        // entityCount has to be kept in step with the definitions joined here: two abilities and
        // one buff.
        folder.Write("Entity/Abilities.entity",
                     "TXT\r\nversionNumber 0\r\nentityCount 3\r\n" +
                         Definition("Ability_Follow",
                                    {{"levelSource \"OwnerExperienceLevel\"", "levelSource \"PrimaryAbilityLevel\""}}) +
                         // One level, so one value in each table.
                         Definition("Ability_Fixed", {{"levelCount 3", "levelCount 1"},
                                                      {"\tvalues 60\r\n\tvalues 80\r\n", ""},
                                                      {"\tvalues 5.5\r\n\tvalues 6\r\n", ""}}) +
                         BuffDefinition());
        // Holds back the output of the setup. It ends with the constructor, so the capture in
        // Validate starts with nothing from here.
        OutputCapture quiet;
        systems.Constants().Setup();
        systems.DefSystem().Setup();
        // The checked ability is a plain member and not one of the three loaded definitions. Its
        // name appears at the start of the expected log lines.
        checked.entityDefId.SetName("Ability_Checked");
        RoundTrip::Read(RoundTrip::Form::Text, Fixture("AbilityValidated.txt"), checked.iAbilityDef);
        // The untouched copy from which the table tests restore the definition before a case.
        valid = checked.iAbilityDef;
    }

    // The checked definition's findings: its log lines, then its assertions.
    struct Findings
    {
        Strings errors;
        Strings asserts;
        bool operator==(const Findings&) const = default;
    };
    // Captures the output of a single validation. The location is taken off the log errors so that
    // the tables can hold the bare messages. Errors and asserts are kept apart, and within either
    // list the order counts, because the vectors are compared element by element.
    Findings Validate()
    {
        OutputCapture capture;
        checked.Validate(nullptr);
        Findings findings;
        for (const std::string& error : capture.Errors())
            findings.errors.push_back(RoundTrip::WithoutLocation(error));
        findings.asserts = capture.Asserts();
        return findings;
    }

    // The folder is declared before the systems, so it is constructed first and destroyed last,
    // after the systems that were set up from its files.
    ScopedDataFolder folder;
    ScopedEntitySystems systems;
    AbilityEntityDef checked;
    IAbilityDef valid;
};

} // namespace

// The baseline for the tables below: a finding in the unchanged definition would turn up in their
// cases as well. The count of three shows first that the written entity file was really loaded.
TEST_F(AbilityDefValidationTest, TheFixtureIsValid)
{
    ASSERT_EQ(systems.DefSystem().GetDefCount(), 3);
    const Findings findings = Validate();
    EXPECT_EQ(findings.errors, Strings{});
    EXPECT_EQ(findings.asserts, Strings{});
}

// A case lists the full output expected, so a change that would trip a second check has to adjust
// that field too. Keep this in mind when adding a check to Validate: it may add findings to cases
// that are about something else.
TEST_F(AbilityDefValidationTest, EachCheckReportsItsOwnFinding)
{
    using Change = std::function<void(IAbilityDef&)>;
    struct Case
    {
        const char* name;
        Change change;
        Strings errors;
        Strings asserts;
    };
    const Case cases[] = {
        {"constraints without atomics",
         [](IAbilityDef& d) {
             // The passive and the active action are checked separately, so the same assert is
             // expected twice.
             d.passiveAction.constraint = WorldActionConstraint();
             d.activeAction.constraint = WorldActionConstraint();
         },
         {},
         {"atomic != NULL", "atomic != NULL"}},
        {"secondary of a fixed level",
         [](IAbilityDef& d) {
             // Ability_Fixed fails both comparisons: it keeps the level source of the fixture,
             // which is not PrimaryAbilityLevel, and it has 1 level against the 3 of the checked
             // ability.
             d.hasSecondaryAction = true;
             d.secondaryAbility.SetName("Ability_Fixed");
         },
         {},
         {"secondaryAbility->IAbility()->Def()->levelSource == AbilityLevelSource::PrimaryAbilityLevel",
          "secondaryAbility->IAbility()->Def()->levelCount == levelCount"}},
        {"secondary following the primary",
         [](IAbilityDef& d) {
             // Ability_Follow differs from the fixture just in its level source, so its 3 levels
             // match and both comparisons hold.
             d.hasSecondaryAction = true;
             d.secondaryAbility.SetName("Ability_Follow");
         },
         {},
         {}},
        {"secondary of no definition",
         [](IAbilityDef& d) {
             // No loaded definition has this name. The comparisons with the secondary are then
             // skipped, and the missing name itself gives no finding.
             d.hasSecondaryAction = true;
             d.secondaryAbility.SetName("Ability_Missing");
         },
         {},
         {}},
        {"six levels",
         [](IAbilityDef& d) { d.levelCount = 6; },
         {},
         {"levelCount > 0 && levelCount <= MaxActionLevelCount"}},
        {"no level",
         [](IAbilityDef& d) { d.levelCount = 0; },
         {},
         {"levelCount > 0 && levelCount <= MaxActionLevelCount"}},
        {"fixed level 0 with three levels",
         [](IAbilityDef& d) { d.levelSource = AbilityLevelSource::FixedLevel0; },
         {},
         {"levelCountFromSource == levelCount"}},
        {"owner level by three with three levels",
         [](IAbilityDef& d) { d.levelSource = AbilityLevelSource::OwnerExperienceLevelDiv3; },
         {},
         {"levelCountFromSource == levelCount"}},
        {"owner level by three with five levels",
         [](IAbilityDef& d) {
             // Five levels agree with this source where three did not in the case before. Together
             // with the case of six levels this also shows that five is still within
             // MaxActionLevelCount.
             d.levelSource = AbilityLevelSource::OwnerExperienceLevelDiv3;
             d.levelCount = 5;
         },
         {},
         {}},
        {"no level source",
         [](IAbilityDef& d) { d.levelSource = AbilityLevelSource::Invalid; },
         {},
         {"false", "levelCountFromSource == levelCount"}},
        {"attack target of an untargeted action",
         [](IAbilityDef& d) {
             d.activeAction.type = WorldActionType::AddBonusDamage;
             // Quick cast is switched off because an untargeted action with quick cast has an
             // assert of its own, tested further down.
             d.isQuickCastByDefault = false;
         },
         {"Ability_Checked has smartCastTarget of AttackTarget which is not supported with by the active action's "
          "targetingType of Untargeted"},
         {}},
        {"nearby friendly hero of an entity-targeted action",
         [](IAbilityDef& d) { d.smartCastTarget = AbilitySmartCastTarget::NearbyFriendlyHero; },
         {},
         {}},
        {"untargeted smart cast of a targeted action",
         [](IAbilityDef& d) { d.smartCastTarget = AbilitySmartCastTarget::Untargeted; },
         {"Ability_Checked has AbilitySmartCastTarget::Untargeted but its activeAction targetingType is not "
          "Untargeted"},
         {}},
        {"spawn point of an entity-targeted action",
         [](IAbilityDef& d) { d.smartCastTarget = AbilitySmartCastTarget::SpawnPoint; },
         {"Ability_Checked has AbilitySmartCastTarget::SpawnPoint but its activeAction targetingType is not "
          "PointTarget"},
         {}},
        {"use constraint without an atomic or feedback",
         [](IAbilityDef& d) { d.hasUseConstraint = true; },
         {},
         {"useConstraint.IsValidForAbilityConstraint()", "failedUseConstraintFeedbackId != InputFeedbackId::Invalid"}},
        {"quick cast without an active action",
         [](IAbilityDef& d) {
             d.activeAction.type = WorldActionType::Invalid;
             // The order behaviour goes along with the action, or the check for a behaviour
             // without an active action would add a second assert.
             d.useAbilityOrdersBehaviorType = UseAbilityOrdersBehaviorType::Invalid;
         },
         {},
         {"activeAction.ActionType() != WorldActionType::Invalid"}},
        {"quick cast of an untargeted action",
         [](IAbilityDef& d) {
             d.activeAction.type = WorldActionType::AddBonusDamage;
             // Clears the smart cast target of the fixture, AttackTarget, which would log an error
             // for an untargeted action.
             d.smartCastTarget = AbilitySmartCastTarget::Invalid;
         },
         {},
         {"WorldActionTargetingType::IsCursorTargeted(activeAction.TargetingType())"}},
        {"moving into range for an entity target",
         [](IAbilityDef& d) { d.shouldMoveToWithinRangeByDefault = true; },
         {},
         {"activeAction.TargetingType() == WorldActionTargetingType::PointTarget"}},
        {"used during an attack, all wrong",
         [](IAbilityDef& d) {
             // Three fields are changed but four errors come: the execute time and the animations
             // of the fixture already break the rule for use during an attack, while the stop type
             // and the movement setting are spoiled here.
             d.actionWhileAttacking = AbilityActionWhileAttacking::UseDuringAttack;
             d.stopUseType = AbilityStopUseType::OnSpawnedBuffRemoved;
             d.canUseWhileMoving = AbilityCanUseWhileMoving::Invalid;
         },
         {"Ability_Checked: actionWhileAttacking can be used during an attack but it doesn't have a zero executeTime.",
          "Ability_Checked has actionWhileAttacking can be used during an attack but it also has animations.",
          "Ability_Checked: actionWhileAttacking can be used during an attack but it doesn't have a stopUseType of "
          "OnStopTimeElapsed.",
          "Ability_Checked: actionWhileAttacking can be used during an attack but canUseWhileMoving isn't set to "
          "something valid."},
         {}},
        {"used during an attack, all right",
         [](IAbilityDef& d) {
             // The counterpart of the case above. Clearing the execute time and the animations is
             // enough, since the stop type and movement setting of the fixture already fit.
             d.actionWhileAttacking = AbilityActionWhileAttacking::UseDuringAttack;
             d.executeTime = 0.0f;
             d.effectsDef.hasAnimations = false;
         },
         {},
         {}},
        {"a narrow arc while casting on the move",
         [](IAbilityDef& d) { d.firingArcAngle = 359.0f; },
         {},
         {"firingArcAngle >= 360.f"}},
        {"a narrow arc standing still",
         [](IAbilityDef& d) {
             // An arc of 359 degrees is refused while the ability can be used on the move, yet 30
             // degrees pass once canUseWhileMoving is Never. The full circle is demanded for
             // moving use alone.
             d.firingArcAngle = 30.0f;
             d.canUseWhileMoving = AbilityCanUseWhileMoving::Never;
         },
         {},
         {}},
        {"an active action without an order behaviour",
         [](IAbilityDef& d) { d.useAbilityOrdersBehaviorType = UseAbilityOrdersBehaviorType::Invalid; },
         {},
         {"useAbilityOrdersBehaviorType != UseAbilityOrdersBehaviorType::Invalid"}},
        {"an order behaviour without an active action",
         [](IAbilityDef& d) {
             d.activeAction.type = WorldActionType::Invalid;
             // Without an active action, quick cast would bring its own assert, so it is switched
             // off to leave just the one about the order behaviour.
             d.isQuickCastByDefault = false;
         },
         {},
         {"useAbilityOrdersBehaviorType == UseAbilityOrdersBehaviorType::Invalid"}},
        {"a quest ability that levels with its owner",
         [](IAbilityDef& d) { d.context = AbilityContext::Quest; },
         {},
         {}},
        {"a world-script ability of a learned level",
         [](IAbilityDef& d) {
             // The context matters here: the quest ability above passes with its owner's level as
             // source, while a world script refuses the Internal source.
             d.context = AbilityContext::WorldScript;
             d.levelSource = AbilityLevelSource::Internal;
         },
         {"Ability_Checked has a AbilityContext WorldScript with unsupported levelSource Internal"},
         {}},
        {"a passive cooldown overlay without a passive cooldown",
         [](IAbilityDef& d) { d.ui.shouldRenderPassiveCooldownOverlay = true; },
         {"Ability_Checked has shouldRenderPassiveCooldownOverlay but no passiveCooldownTime is defined"},
         {}},
    };
    for (const Case& c : cases)
    {
        // Undoes the change of the case before. Without this the changes would pile up from case
        // to case.
        checked.iAbilityDef = valid;
        c.change(checked.iAbilityDef);
        const Findings findings = Validate();
        // EXPECT lets the remaining cases run after a mismatch, and the case name tells which one
        // failed.
        EXPECT_EQ(findings.errors, c.errors) << c.name;
        EXPECT_EQ(findings.asserts, c.asserts) << c.name;
    }
}

// Validate asks the actions which buff they apply. A test action in the passive slot answers with
// a chosen entity, so no real buff action is needed.
TEST_F(AbilityDefValidationTest, TheBuffsTheActionsApplyHoldTheAbilitysLevels)
{
    struct Case
    {
        const char* name;
        // The name of a loaded definition. Buff_TwoLevels has 2 levels where the ability has 3,
        // which is logged. Ability_Fixed has no buff part at all, which asserts without a level
        // error as well.
        const char* applied;
        Strings errors;
        Strings asserts;
    };
    const Case cases[] = {
        {"a buff of fewer levels",
         "Buff_TwoLevels",
         {"Buff_TwoLevels has too low a levelCount for its parent ability/buff."},
         {}},
        {"an ability where a buff belongs", "Ability_Fixed", {}, {"buff->IBuff() != NULL"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        checked.iAbilityDef = valid;
        // Has to follow the reset above, which overwrites passiveAction and with it any test
        // action placed there earlier.
        TestWorldActionAtomic* atomic =
            MakeTestAction(checked.iAbilityDef.passiveAction, WorldActionType::UseEntityOperatorsOnSingleEntity,
                           WorldActionConstraintType::None);
        atomic->answeredProperty = WorldActionProperty::AppliedBuff;
        EntityDefId applied;
        applied.SetName(c.applied);
        // Stops the test if the name did not resolve, because the next line goes through the
        // pointer.
        ASSERT_NE(applied.EntityDef(), nullptr);
        atomic->answerEntity = applied.EntityDef()->proxyEntity;
        const Findings findings = Validate();
        EXPECT_EQ(findings.errors, c.errors);
        EXPECT_EQ(findings.asserts, c.asserts);
    }
}

// Changes the conditions of one order behaviour in the world constants and checks them against the
// targeting of the active action.
TEST_F(AbilityDefValidationTest, TheOrderBehaviourFitsTheActiveActionsTargeting)
{
    // A reference into the global table, so the assignments in the loop are seen by Validate
    // through g_worldConst.
    UseAbilityOrdersBehavior& behavior =
        g_worldConst->useAbilityOrdersBehavior
            .behaviors[static_cast<int32_t>(UseAbilityOrdersBehaviorType::EntityTargetted)];
    // A copy by value, taken before the first change. The loop uses no ASSERT, since a failed one
    // would return before the last line puts this copy back.
    const UseAbilityOrdersBehavior shipped = behavior;
    struct Case
    {
        const char* name;
        // These three flags say which kind of target conditions the behaviour has. Validate wants
        // one kind: none gives the "false" assert, and point together with dash gives the assert
        // that excludes the others.
        bool entity;
        bool point;
        bool dash;
        WorldActionType actionType;
        Strings errors;
        Strings asserts;
    };
    const WorldActionType entityTargeted = WorldActionType::ApplyEntityTargetedBuffToSelf;
    const WorldActionType pointTargeted = WorldActionType::UseEntityOperatorsOnEntitiesOnPerpendicularLine;
    const Case cases[] = {
        {"entity conditions, entity target", true, false, false, entityTargeted, {}, {}},
        {"entity conditions, point target",
         true,
         false,
         false,
         pointTargeted,
         {"Ability_Checked has a UseAbilityOrdersBehavior with hasEntityTargetConditions but the activeAction is not "
          "entity targeted."},
         {}},
        {"point conditions, entity target",
         false,
         true,
         false,
         entityTargeted,
         {"Ability_Checked has a UseAbilityOrdersBehavior with hasPointTargetConditions but the activeAction is not "
          "point or direction targeted."},
         {}},
        {"point conditions, point target", false, true, false, pointTargeted, {}, {}},
        {"conditions of no kind", false, false, false, entityTargeted, {}, {"false"}},
        {"point and dash conditions",
         false,
         true,
         true,
         pointTargeted,
         {},
         {"!hasEntityTargetConditions && !hasDashConditions"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts from a default behaviour so that no condition of the shipped one or of the case
        // before remains. hasConditions stays true even in the case without a kind, which is the
        // contradiction that case is about.
        behavior = UseAbilityOrdersBehavior();
        behavior.hasConditions = true;
        behavior.hasEntityTargetConditions = c.entity;
        behavior.hasPointTargetConditions = c.point;
        behavior.hasDashConditions = c.dash;
        checked.iAbilityDef = valid;
        // Set after the reset, which would otherwise bring back the action type of the fixture.
        checked.iAbilityDef.activeAction.type = c.actionType;
        const Findings findings = Validate();
        EXPECT_EQ(findings.errors, c.errors);
        EXPECT_EQ(findings.asserts, c.asserts);
    }
    behavior = shipped;
}
