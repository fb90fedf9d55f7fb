/*
 * Tests the query that decides whether an ability can be used. An ability fills the query from its
 * definition, its owner and its own state; CanUse then judges the stored fields in three groups
 * (action, owner, use state) and can log a line for the group that refused. Most tests therefore
 * change one source, build the query again and look at its fields or its verdict. Definitions are
 * edited in place and shared by the units created from them, so edits outlast a unit and the
 * looping tests that need clean definitions restore them.
 */
#include "Game/Entity/Ability/UseAbilityQuery.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitEventPhysicsParams.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Support/AbilityUnitWorld.h"
#include "Support/FakeUnitAttributeSources.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

const char* Text(bool value)
{
    return value ? "true" : "false";
}

// Gives the tests a unit with usable abilities, along with helpers that edit definitions and
// rebuild the expected log lines word for word.
class UseAbilityQueryTest : public AbilityUnitWorld
{
protected:
    UseAbilityQueryTest()
    {
        unit = CreateUnit("Test_TwoSets");
        strike = &AbilityAt(1);
        // Any action type other than Invalid makes the active action valid. The tests only build
        // and judge queries, so the type chosen has no further effect here.
        for (const char* name : kActiveAbilities)
            AbilityDef(name).activeAction.type = static_cast<WorldActionType>(0);
    }

    ~UseAbilityQueryTest() override
    {
        // Undoes the constructor's edit, and clears the passive type too because the test of the
        // passive form sets one.
        for (const char* name : kActiveAbilities)
        {
            AbilityDef(name).activeAction.type = WorldActionType::Invalid;
            AbilityDef(name).passiveAction.type = WorldActionType::Invalid;
        }
    }

    // The slot must hold an ability, since nothing here checks for null. The lookup goes through
    // the current unit, so reassigning unit changes which ability is returned.
    IAbility& AbilityAt(int32_t slot) const { return *unit->IUnit()->abilities.AbilityAt(slot)->IAbility(); }
    // Casting const away lets a test edit the very definition the ability reads, so the change
    // also reaches other units with that ability.
    IAbilityDef& DefOf(const IAbility& part) const { return const_cast<IAbilityDef&>(*part.Def()); }

    static void SetTable(IAbilityDef& def, WorldActionValueType type, float value)
    {
        WorldActionValueTable& table = def.valueTables[static_cast<int32_t>(type)];
        // Starting from an empty table drops what an earlier call left, so the fixed value is all
        // it holds.
        table = WorldActionValueTable();
        table.InitFixed(value);
    }

    // A cost of the resource whose table holds amount.
    static void SetCost(IAbilityDef& def, AbilityResourceType type, float amount)
    {
        SetTable(def, WorldActionValueType::AbilityResourceCost, amount);
        AbilityResourceCost cost;
        cost.resourceType = type;
        // The cost names a value table instead of holding the amount, which is why the table is
        // filled first.
        cost.resourceValue = WorldActionValueType::AbilityResourceCost;
        // Clearing first leaves exactly one cost, so tests can rely on index 0 even after several
        // calls.
        def.resourceCosts.Clear();
        def.resourceCosts.PushBack(cost);
    }

    // The active query of part judged with logging; the lines it logged.
    Strings Judge(const IAbility& part, bool ignoreUseState, bool& canUse) const
    {
        UseAbilityQuery query;
        // The query is filled before the capture opens, so the returned lines come from CanUse
        // alone.
        part.CreateUseAbilityQuery(false, query);
        OutputCapture capture;
        canUse = query.CanUse(ignoreUseState, true);
        return capture.Prints();
    }

    std::string Prefix(const IAbility& part) const
    {
        // Names the owner through the fixture's unit, so unit must be the owner of the given
        // ability when the line is built.
        return std::string("UseAbilityQuery::CanUse failed, OwnerUnit: ") + unit->ToString().GetBuffer() +
               " Ability: " + part.ThisEntity()->ToString().GetBuffer();
    }
    std::string ActionLine(const IAbility& part, bool action, bool level, bool required, bool held) const
    {
        // The first group's line. Being over is not among its fields: a finished game refuses with
        // both action and level shown as true.
        return Prefix(part) + " isActionValid: " + Text(action) + " isValidLevel: " + Text(level) +
               ", requiresValidUseConstraint: " + Text(required) + ", hasValidUseConstraint: " + Text(held);
    }
    std::string OwnerLine(const IAbility& part, bool alive, bool buffs, bool physics) const
    {
        return Prefix(part) + " ownerUnitIsAlive: " + Text(alive) + " disabledByBuffs: " + Text(buffs) +
               ", disabledByEventPhysics: " + Text(physics);
    }
    // The third line with every field as a usable ability has it but the named one.
    std::string UseLine(const IAbility& part, const std::string& field, const std::string& value) const
    {
        // The order and spelling must match the logged line exactly, including "Consumble". A
        // field name that is not in this list would replace nothing and give the line of a usable
        // ability.
        const std::vector<std::pair<std::string, std::string>> fields = {
            {"isUsingAbility", "false"},        {"cooldownRemainingPercentage", "0.0"},
            {"hasCooldownResetBuff", "false"},  {"hasEnoughResourcePoints", "true"},
            {"hasEnoughCharges", "true"},       {"hasEnoughConsumbleItemStacks", "true"},
            {"hasCorrectSwappedState", "true"}, {"isUsingCorrectAbilitySet", "true"}};
        std::string line = Prefix(part);
        for (size_t i = 0; i < fields.size(); ++i)
        {
            // Only a space stands before the first two fields, and a comma with a space before the
            // others: " isUsingAbility: false cooldownRemainingPercentage: 0.0,
            // hasCooldownResetBuff: false".
            line += i <= 1 ? " " : ", ";
            line += fields[i].first + ": " + (fields[i].first == field ? value : fields[i].second);
        }
        return line;
    }

    static constexpr const char* kActiveAbilities[] = {"Test_Attack", "Test_Strike", "Test_Surge"};
    Entity* unit = nullptr;
    IAbility* strike = nullptr;
};

} // namespace

TEST_F(UseAbilityQueryTest, AUsableAbilityPassesAllThreeGroupsSilently)
{
    bool canUse = false;
    // An empty list shows that a passing query prints nothing even with logging switched on.
    EXPECT_EQ(Judge(*strike, false, canUse), Strings{});
    EXPECT_TRUE(canUse);
    EXPECT_TRUE(strike->CanUseAbility());
}

TEST_F(UseAbilityQueryTest, EachFailingFieldRefusesWithItsGroupsLine)
{
    struct Case
    {
        const char* name;
        std::function<void(IAbility&)> change;
        // The expected line, of the changed ability.
        std::function<std::string(const IAbility&)> line;
        // Whether ignoring the use state lets the use pass.
        bool passesIgnoringUseState;
        // Most cases use the ability in slot 1; the last one names slot 5, whose ability is
        // outside the active set without any change.
        int32_t slot = 1;
    };
    // The cases follow the three groups: action, then owner, then use state. Only those of the
    // last group pass when the use state is ignored. The lambdas read unit when they are called,
    // so they work on the unit of the current round.
    const Case cases[] = {
        {"no active action", [this](IAbility& a) { DefOf(a).activeAction.type = WorldActionType::Invalid; },
         [this](const IAbility& a) { return ActionLine(a, false, true, false, false); }, false},
        {"no level", [this](IAbility& a) { DefOf(a).levelSource = AbilityLevelSource::Internal; },
         [this](const IAbility& a) { return ActionLine(a, true, false, false, false); }, false},
        {"game over", [this](IAbility&) { server.GetGameOver().SetGameOver(1, WorldGameOverType::KeepKill); },
         [this](const IAbility& a) { return ActionLine(a, true, true, false, false); }, false},
        {"use constraint fails", [this](IAbility& a) { DefOf(a).hasUseConstraint = true; },
         [this](const IAbility& a) { return ActionLine(a, true, true, true, false); }, false},
        {"owner dead", [this](IAbility&) { unit->IUnit()->death.MakeDeadByType(DeathType::LifetimeExpired); },
         [this](const IAbility& a) { return OwnerLine(a, false, false, false); }, false},
        {"owner cannot use abilities",
         [this](IAbility&) { unit->IUnit()->traits.AddDynamicTrait(UnitTrait::CannotUseAbilities); },
         [this](const IAbility& a) { return OwnerLine(a, true, true, false); }, false},
        {"owner in a scripted movement",
         [this](IAbility&) {
             // The movement itself disables the ability here, with no trait involved, so only the
             // physics field of the owner's line turns true.
             unit->IUnit()->eventPhysics.Start(UnitEventPhysicsParams::TravelInDirection(
                 nullptr, -1, 5.0f, Vector3(1.0f, 0.0f, 0.0f), 1.0f, 1.0f, UnitEventPhysicsCollisionType::None,
                 UnitEventPhysicsCollideWithType::None, UnitEventPhysicsFacingType::OriginalOrientation, false, 0, -1,
                 UnitEventPhysicsDisjoinType::Never));
         },
         [this](const IAbility& a) { return OwnerLine(a, true, false, true); }, false},
        {"in use", [](IAbility& a) { a.useState.isUsingAbility = a.useState.hasActionExecuted = true; },
         [this](const IAbility& a) { return UseLine(a, "isUsingAbility", "true"); }, true},
        {"cooling down",
         [this](IAbility& a) {
             SetTable(DefOf(a), WorldActionValueType::AbilityCooldown, 10.0f);
             DefOf(a).activeCooldownTimeValue = WorldActionValueType::AbilityCooldown;
             // Progress runs up to 1, so 1 - 0.9999 leaves 0.0001. Even so small a rest refuses
             // the use, and the line must show it rather than round it to 0.0.
             a.useState.cooldownProgress.progress = 0.9999f;
         },
         [this](const IAbility& a) { return UseLine(a, "cooldownRemainingPercentage", "0.0001"); }, true},
        {"waiting for the reset buff",
         [this](IAbility& a) {
             DefOf(a).activeCooldownResetType = AbilityCooldownResetType::OnSpawnedBuffMadeDead;
             // Having any entity here is enough for the ability to count as waiting, so the unit
             // itself serves as the buff.
             a.activeCooldownResetBuff = unit;
         },
         [this](const IAbility& a) { return UseLine(a, "hasCooldownResetBuff", "true"); }, true},
        {"too little mana", [this](IAbility& a) { SetCost(DefOf(a), AbilityResourceType::Mana, 100.5f); },
         [this](const IAbility& a) { return UseLine(a, "hasEnoughResourcePoints", "false"); }, true},
        {"no charge",
         [this](IAbility& a) {
             DefOf(a).requiresChargeToUse = true;
             a.charges = 0;
         },
         [this](const IAbility& a) { return UseLine(a, "hasEnoughCharges", "false"); }, true},
        {"swapped", [](IAbility& a) { a.isSwappedToChild = true; },
         [this](const IAbility& a) { return UseLine(a, "hasCorrectSwappedState", "false"); }, true},
        {"not in the active set", [](IAbility&) {},
         [this](const IAbility& a) { return UseLine(a, "isUsingCorrectAbilitySet", "false"); }, true, 5},
    };
    for (const Case& c : cases)
    {
        // A fresh unit per case carries no death, trait, movement or use state over from the case
        // before.
        unit = CreateUnit("Test_TwoSets");
        IAbility& part = AbilityAt(c.slot);
        // The definition survives the unit, so it is copied before the change and put back at the
        // end of the round.
        const IAbilityDef saved = DefOf(part);
        {
            // Takes up whatever the change itself prints, for instance when the unit dies. The
            // scope ends before Judge opens its own capture.
            OutputCapture quiet;
            c.change(part);
        }
        bool canUse = true;
        // The list holds one line, so a refusal logs a single group. The newline is part of the
        // captured print.
        EXPECT_EQ(Judge(part, false, canUse), Strings{c.line(part) + "\n"}) << c.name;
        EXPECT_FALSE(canUse) << c.name;
        EXPECT_FALSE(part.CanUseAbility()) << c.name;
        // Only the verdict matters in this second call, so the returned lines are dropped.
        Judge(part, true, canUse);
        EXPECT_EQ(canUse, c.passesIgnoringUseState) << c.name;

        UseAbilityQuery query;
        part.CreateUseAbilityQuery(false, query);
        OutputCapture quiet;
        // The same refusal without logging must stay silent, which shows that the second argument
        // governs the output and not the verdict.
        EXPECT_FALSE(query.CanUse(false, false)) << c.name;
        EXPECT_EQ(quiet.Prints(), Strings{}) << c.name;

        DefOf(part) = saved;
        // The game over state belongs to the server, not to the unit; left set, it would make the
        // following cases fail in the first group.
        server.GetGameOver().Reset();
    }
}

TEST_F(UseAbilityQueryTest, HealthMustExceedItsCostAndOtherResourcesMustReachIt)
{
    struct Case
    {
        AbilityResourceType type;
        float cost;
        float held;
        bool canPay;
    };
    // Health at 50 cannot pay 50 but 51 can, while 50 mana pays 50. A health cost of 0 is the
    // exception to the strict rule: it can be paid with 0 held.
    const Case cases[] = {
        {AbilityResourceType::Health, 50.0f, 50.0f, false}, {AbilityResourceType::Health, 50.0f, 51.0f, true},
        {AbilityResourceType::Health, 0.0f, 0.0f, true},    {AbilityResourceType::Mana, 50.0f, 50.0f, true},
        {AbilityResourceType::Mana, 50.0f, 49.5f, false},   {AbilityResourceType::Rage, 10.0f, 10.0f, true},
    };
    for (const Case& c : cases)
    {
        SetCost(DefOf(*strike), c.type, c.cost);
        // Hit points are kept by the damage part and other resources by the abilities part, so
        // each kind has its own setter.
        if (c.type == AbilityResourceType::Health)
            unit->IUnit()->damage.SetCurrentHitPoints(c.held, false);
        else
            unit->IUnit()->abilities.SetResourcePoints(c.type, c.held);
        UseAbilityQuery query;
        strike->CreateUseAbilityQuery(false, query);
        // Guards the accesses to index 0 below: a wrong count ends the test here.
        ASSERT_EQ(query.resourceChecks.Count(), 1);
        EXPECT_EQ(query.resourceChecks[0].required, c.cost) << ToString(c.type);
        EXPECT_EQ(query.resourceChecks[0].available, c.held) << ToString(c.type);
        // The result is the index of the first check that fails, or -1 when all can be paid. With
        // a single cost that is 0 or -1.
        EXPECT_EQ(query.FirstUnaffordableResource(), c.canPay ? -1 : 0) << ToString(c.type) << " " << c.held;
        EXPECT_EQ(query.FindResourceCheck(c.type), &query.resourceChecks[0]);
        EXPECT_EQ(query.FindResourceCheck(AbilityResourceType::Energy), nullptr);
    }
}

TEST_F(UseAbilityQueryTest, TheCostScalarTheDebugSwitchAndAMissingOwnerChangeTheChecks)
{
    IAbilityDef& def = DefOf(*strike);
    SetCost(def, AbilityResourceType::Mana, 80.0f);
    AbilityResourceCost rage;
    rage.resourceType = AbilityResourceType::Rage;
    // The rage cost reads another table than the mana cost, so the two amounts stay independent.
    // This one comes to 2, which the 1 point of rage given below does not cover.
    rage.resourceValue = WorldActionValueType::FixedTwo;
    def.resourceCosts.PushBack(rage);
    unit->IUnit()->abilities.SetResourcePoints(AbilityResourceType::Rage, 1.0f);

    UseAbilityQuery query;
    strike->CreateUseAbilityQuery(false, query);
    ASSERT_EQ(query.resourceChecks.Count(), 2);
    EXPECT_EQ(query.FirstUnaffordableResource(), 1) << "the mana suffices, the rage does not";

    FakeUnitAttributeSources sources;
    sources.AddBuffModifier(unit, UnitFloatModifierType::AbilityResourceCostReductionScalar, 0.25f);
    // Changed sources take effect through this recalculation, so it follows each edit and precedes
    // the next calculation.
    unit->IUnit()->attributes.RecalculateModifierState();
    AbilityResourceChecks checks;
    strike->CalculateResourceChecks(checks);
    // A reduction of 0.25 leaves three quarters: 80 * 0.75 = 60 mana and 2 * 0.75 = 1.5 rage.
    EXPECT_EQ(checks[0].required, 60.0f);
    EXPECT_EQ(checks[1].required, 1.5f);
    // Removes the 0.25 so that the new reduction is the only one at work.
    sources.buffModifiers.clear();
    sources.AddBuffModifier(unit, UnitFloatModifierType::AbilityResourceCostReductionScalar, 1.5f);
    unit->IUnit()->attributes.RecalculateModifierState();
    strike->CalculateResourceChecks(checks);
    // Without a lower bound, 80 * (1 - 1.5) would give a cost of -40.
    EXPECT_EQ(checks[0].required, 0.0f) << "a waiver beyond the whole cost costs nothing";

    // With the switch on, the checks are still listed, but both numbers are 0, so a cost of any
    // size can be paid.
    server.GetDebugWorldState().ignoreAbilityCosts = true;
    strike->CalculateResourceChecks(checks);
    for (const AbilityResourceCheck& check : checks)
    {
        EXPECT_EQ(check.required, 0.0f);
        EXPECT_EQ(check.available, 0.0f);
    }
    const IAbility& proxy = *Proxy("Test_Strike")->IAbility();
    // The proxy is asked with no owner and at level 0 while the switch is still on. Its costs come
    // back whole, and -1 marks the missing holder. The count stays 2 because the list is refilled,
    // not extended.
    proxy.CalculateResourceChecks(nullptr, checks, 0);
    ASSERT_EQ(checks.Count(), 2);
    EXPECT_EQ(checks[0].required, 80.0f) << "a proxy is never spared its costs";
    EXPECT_EQ(checks[0].available, -1.0f) << "nobody holds anything";

    OutputCapture capture;
    // Level -1 means no level: the call raises its assert and leaves the list empty instead of
    // keeping the two old checks.
    proxy.CalculateResourceChecks(nullptr, checks, -1);
    EXPECT_EQ(checks.Count(), 0);
    EXPECT_EQ(capture.Asserts(), Strings{"_level != -1"});
}

TEST_F(UseAbilityQueryTest, WhichTraitsDisableWhichContexts)
{
    // Two traits are tried. CannotUseAbilities stops the special even if its definition opts out
    // of traits, but not the attack or the emote. A definition's custom trait stops special and
    // attack alike, though only while canBeDisabledByTraits is true.
    struct Case
    {
        const char* name;
        int32_t slot;
        bool canBeDisabledByTraits;
        UnitTrait customTrait;
        UnitTrait addedTrait;
        bool disabled;
    };
    const UnitTrait none = UnitTrait::Invalid;
    const Case cases[] = {
        {"special, cannot use abilities", 1, true, none, UnitTrait::CannotUseAbilities, true},
        {"special not disabled by traits, cannot use abilities", 1, false, none, UnitTrait::CannotUseAbilities, true},
        {"attack, cannot use abilities", 0, true, none, UnitTrait::CannotUseAbilities, false},
        {"emote, cannot use abilities", 3, true, none, UnitTrait::CannotUseAbilities, false},
        {"special, custom trait", 1, true, UnitTrait::Wounded, UnitTrait::Wounded, true},
        {"special not disabled by traits, custom trait", 1, false, UnitTrait::Wounded, UnitTrait::Wounded, false},
        {"attack, custom trait", 0, true, UnitTrait::Wounded, UnitTrait::Wounded, true},
    };
    for (const Case& c : cases)
    {
        unit = CreateUnit("Test_TwoSets");
        IAbility& part = AbilityAt(c.slot);
        const IAbilityDef saved = DefOf(part);
        // Set again for whichever slot is used, since the constructor covers only the definitions
        // it names.
        DefOf(part).activeAction.type = static_cast<WorldActionType>(0);
        DefOf(part).canBeDisabledByTraits = c.canBeDisabledByTraits;
        DefOf(part).customDisablingTrait = c.customTrait;
        UseAbilityQuery query;
        part.CreateUseAbilityQuery(false, query);
        // Proves that the flag starts off, so the result below is due to the added trait.
        EXPECT_FALSE(query.disabledByBuffs) << c.name << ": before the trait";
        unit->IUnit()->traits.AddDynamicTrait(c.addedTrait);
        part.CreateUseAbilityQuery(false, query);
        EXPECT_EQ(query.disabledByBuffs, c.disabled) << c.name;
        DefOf(part) = saved;
    }
}

TEST_F(UseAbilityQueryTest, AScriptedMovementDisablesFromTheDefinitionsLevelOn)
{
    // The 2 among the arguments is the movement's level, which the thresholds below are compared
    // with.
    unit->IUnit()->eventPhysics.Start(UnitEventPhysicsParams::TravelInDirection(
        nullptr, -1, 5.0f, Vector3(1.0f, 0.0f, 0.0f), 1.0f, 1.0f, UnitEventPhysicsCollisionType::None,
        UnitEventPhysicsCollideWithType::None, UnitEventPhysicsFacingType::OriginalOrientation, false, 2, -1,
        UnitEventPhysicsDisjoinType::Never));
    // Without a running movement the last case, which expects no disabling, would pass for the
    // wrong reason.
    ASSERT_TRUE(unit->IUnit()->eventPhysics.IsActive());
    // The definition's level is the lowest that disables. Against a movement of level 2, the
    // limits -1 and 2 disable and 3 does not.
    for (const auto& [minLevel, disabled] : {std::pair{-1, true}, std::pair{2, true}, std::pair{3, false}})
    {
        DefOf(*strike).minDisablingEventPhysicsLevel = minLevel;
        UseAbilityQuery query;
        strike->CreateUseAbilityQuery(false, query);
        EXPECT_EQ(query.disabledByEventPhysics, disabled) << minLevel;
    }
}

TEST_F(UseAbilityQueryTest, ThePassiveFormAsksOnlyForTheActionTheLevelTheGameAndTheOwnersLife)
{
    IAbilityDef& def = DefOf(*strike);
    // The cost, the swap and the trait would each refuse the active form, so a pass further down
    // shows that the passive form ignores all three.
    SetCost(def, AbilityResourceType::Mana, 500.0f);
    strike->isSwappedToChild = true;
    unit->IUnit()->traits.AddDynamicTrait(UnitTrait::CannotUseAbilities);
    UseAbilityQuery query;
    strike->CreateUseAbilityQuery(true, query);
    // The constructor sets only active types, so the passive action is still Invalid at this
    // point.
    EXPECT_FALSE(query.isActionValid);
    EXPECT_FALSE(query.CanUse(false, false));

    def.passiveAction.type = static_cast<WorldActionType>(0);
    // Filling the same query again replaces the earlier result; the object needs no reset between
    // calls.
    strike->CreateUseAbilityQuery(true, query);
    EXPECT_TRUE(query.isPassive);
    EXPECT_FALSE(query.disabledByBuffs) << "traits are not asked";
    EXPECT_EQ(query.resourceChecks.Count(), 0);
    EXPECT_TRUE(query.CanUse(false, true));

    server.GetGameOver().SetGameOver(0, WorldGameOverType::KeepKill);
    strike->CreateUseAbilityQuery(true, query);
    EXPECT_FALSE(query.CanUse(false, false));
    // The game is resumed first so that the last refusal can come only from the owner's death.
    server.GetGameOver().Reset();
    {
        OutputCapture quiet;
        unit->IUnit()->death.MakeDeadByType(DeathType::LifetimeExpired);
    }
    strike->CreateUseAbilityQuery(true, query);
    EXPECT_FALSE(query.CanUse(false, false));
}

TEST_F(UseAbilityQueryTest, TheUseConstraintIsEvaluatedAndNamesItsFeedbackWhenItFails)
{
    IAbilityDef& def = DefOf(*strike);
    def.hasUseConstraint = true;
    // An arbitrary id other than Invalid, so that its arrival in the query can be recognised.
    def.failedUseConstraintFeedbackId = static_cast<InputFeedbackId>(3);
    UseAbilityQuery query;
    strike->CreateUseAbilityQuery(false, query);
    EXPECT_TRUE(query.requiresValidUseConstraint);
    EXPECT_FALSE(query.hasValidUseConstraint) << "a constraint without an atomic never holds";
    EXPECT_EQ(query.failedUseConstraintFeedbackId, static_cast<InputFeedbackId>(3));

    // The None constraint always holds, so hasUseConstraint stays true while the result flips.
    def.useConstraint.SetType(WorldActionConstraintType::None);
    strike->CreateUseAbilityQuery(false, query);
    EXPECT_TRUE(query.hasValidUseConstraint);
    // The feedback id is filled in only when the constraint fails, although the definition still
    // carries 3.
    EXPECT_EQ(query.failedUseConstraintFeedbackId, InputFeedbackId::Invalid);
    EXPECT_TRUE(query.CanUse(false, false));
}

TEST_F(UseAbilityQueryTest, TheSwapStateOfASecondaryComesFromItsPrimary)
{
    struct Case
    {
        bool isSecondary;
        bool isSwapped;
        bool hasBuff;
        bool isCorrect;
    };
    // A primary is correct only with neither the swap nor the buff, a secondary only with both.
    // One of the two alone is wrong for either.
    const Case cases[] = {
        {false, false, false, true}, {false, true, false, false}, {false, false, true, false},
        {true, true, true, true},    {true, false, true, false},  {true, true, false, false},
    };
    for (const Case& c : cases)
    {
        UseAbilityQuery query;
        query.isSecondary = c.isSecondary;
        query.isSwapped = c.isSwapped;
        query.hasSecondaryActionBuff = c.hasBuff;
        EXPECT_EQ(query.HasCorrectSwappedState(), c.isCorrect) << c.isSecondary << c.isSwapped << c.hasBuff;
    }

    IAbility& blast = AbilityAt(2);
    DefOf(blast).activeAction.type = static_cast<WorldActionType>(0);
    // Only the primary's state is changed below. The swap and the buff found in the secondary's
    // query must therefore have been read through this link.
    blast.SetPrimaryAbility(strike->ThisEntity());
    strike->isSwappedToChild = true;
    strike->useState.secondaryActionBuff = unit;
    UseAbilityQuery query;
    blast.CreateUseAbilityQuery(false, query);
    EXPECT_TRUE(query.isSecondary);
    EXPECT_TRUE(query.isSwapped);
    EXPECT_TRUE(query.hasSecondaryActionBuff);
    // The link and the borrowed buff are removed by hand, so neither ability keeps a reference
    // made up for this test.
    strike->useState.secondaryActionBuff = nullptr;
    blast.ClearPrimaryAbility(strike->ThisEntity());
    // The destructor resets just the definitions it names, so this test undoes its own edit.
    DefOf(blast).activeAction.type = WorldActionType::Invalid;
}

TEST_F(UseAbilityQueryTest, AConsumableParentItemNeedsAStack)
{
    // An item of no player's slots: only its definition and stacks matter here.
    Entity* item = server.Entities().CreateEntity(Def("Item_MarshTonic"), nullptr);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->IItem()->Def()->isConsumable);
    strike->SetParentItem(item);
    UseAbilityQuery query;
    strike->CreateUseAbilityQuery(false, query);
    // The new item already holds a stack, so this passes before the count is set to 0.
    EXPECT_TRUE(query.hasEnoughConsumbleItemStacks);
    item->IItem()->SetStackCount(0);
    strike->CreateUseAbilityQuery(false, query);
    EXPECT_FALSE(query.hasEnoughConsumbleItemStacks);
    EXPECT_FALSE(query.CanUse(false, false));
    // The ability lets go of the item before it is released, so it is not left pointing at a
    // released entity.
    strike->ClearParentItem();
    server.Entities().ReleaseItem(item, false);
}

TEST_F(UseAbilityQueryTest, TheChecksumSumsEveryFieldButTheGameOver)
{
    UseAbilityQuery query;
    strike->CreateUseAbilityQuery(false, query);
    // Taken as the baseline; the checks below compare differences, so the ability's own values do
    // not matter.
    const int32_t checksum = static_cast<int32_t>(ElementChecksum(query));
    query.isGameOver = true;
    EXPECT_EQ(static_cast<int32_t>(ElementChecksum(query)), checksum);
    query.isSwapped = true;
    // A bool counts as 0 or 1, so turning one on adds 1.
    EXPECT_EQ(static_cast<int32_t>(ElementChecksum(query)), checksum + 1);
    query.failedUseConstraintFeedbackId = static_cast<InputFeedbackId>(7);
    // Invalid counts as -1, so going from it to 7 adds 7 - (-1) = 8.
    EXPECT_EQ(static_cast<int32_t>(ElementChecksum(query)), checksum + 1 + 8);
    AbilityResourceCheck check;
    check.resourceType = AbilityResourceType::Rage;
    check.required = 2.0f;
    check.available = 3.0f;
    query.resourceChecks.PushBack(check);
    // The 9 is the 1 and the 8 from above, and the 2 is what the new check adds besides its
    // amounts. Floats enter through the Fletcher-32 of their value, not as numbers. The sum is
    // unsigned, so an overflow wraps around.
    EXPECT_EQ(ElementChecksum(query),
              static_cast<uint32_t>(checksum) + 9u + 2u + ComputeFletcher32(2.0f) + ComputeFletcher32(3.0f));
}
