/*
 * Checks the entity operators that apply, change and remove buffs, or alter a unit's charges,
 * ability set, reward earner and auto-attack target. The record test needs no world: it covers the
 * atomic and its archive form. The fixture tests build an operator by kind, fill its atomic and
 * apply it, mostly with hand-made params that stand for a running buff. A buff passes through two
 * stages, as adding it leaves it pending and UpdatePendingBuffs makes it active, so the tests have
 * to run that pass themselves. The last test applies the same operators in two worlds and compares
 * their checksums after each tick.
 */
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Buff/BuffActionTriggerEvent.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Operator/ApplyBuffOperatorAtomic.h"
#include "Game/World/Action/Operator/AttemptDetectActorOperatorAtomic.h"
#include "Game/World/Action/Operator/ChangeAbilityChargesOperatorAtomic.h"
#include "Game/World/Action/Operator/ChangeAbilitySetIndexOperatorAtomic.h"
#include "Game/World/Action/Operator/ChangeBuffFloatValueOperatorAtomic.h"
#include "Game/World/Action/Operator/RemoveActiveBuffsWithTraitsOperatorAtomic.h"
#include "Game/World/Action/Operator/SendTriggerToActiveQuestOperatorAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnSingleEntityAtomic.h"
#include "Game/World/Action/WorldAction.h"
#include "Game/World/Action/WorldActionEntityOperator.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/WorldChecksum.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/BuffUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/WorldActionOfKind.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using BuffOperatorsKind = WorldActionEntityOperatorType;
using Event = BuffActionTriggerEvent;
using Value = WorldActionValueType;
using MathType = WorldActionMathOperatorType;
using Strings = std::vector<std::string>;

// SetType creates the matching atomic too, so callers can fill its fields through As at once. The
// type handed to As has to be the one that belongs to the kind.
WorldActionEntityOperator MakeOperator(BuffOperatorsKind kind)
{
    WorldActionEntityOperator entityOperator;
    entityOperator.SetType(kind);
    return entityOperator;
}

using WorldActionOfKind::As;

// The operand names a value and is no number itself; the number is looked up when the operation
// runs. With Damage0 set to 4, Add turns a buff value of 1 into 5.
WorldActionMathOperation BuffOperatorsOperation(MathType type, Value operand)
{
    WorldActionMathOperation operation;
    operation.operatorType = type;
    operation.operandValue = operand;
    return operation;
}

// Sets the name without checking that a definition carries it. The tests rely on this to build
// references such as Test_Nothing, which are reported later.
EntityDefId Named(const char* name)
{
    EntityDefId id;
    id.SetName(name);
    return id;
}

class BuffOperatorsTest : public BuffUnitWorld
{
protected:
    BuffOperatorsTest()
    {
        // Children stay linked to a parent that answers their deaths.
        AddAction(EventGroup("Test_BuffA", Event::OnChildBuffDead), [](const WorldActionParams&) {});
        // The set-index test needs a kind with two ability sets, where index 1 is valid and index
        // 2 is not. The owner belongs to player 0; the other unit has no player, hence -1.
        owner = CreateUnit("Test_TwoSets", 0, 0);
        other = CreateUnit("Test_Plain", -1, 1);
    }

    // Expects a unit, since the interface is dereferenced without a check. The reference is to the
    // unit's live buffs, so changes through it take effect directly.
    static UnitBuffs& BuffsOf(Entity* unit) { return unit->IUnit()->buffs; }

    // An active buff of the kind on unit, from other.
    Entity* ActiveBuff(Entity* unit, const char* name)
    {
        Entity* buff = BuffsOf(unit).AddBuff(Proxy(name), Setup(), false);
        // AddBuff leaves the buff in the pending list, and this pass starts it. Without the pass
        // the value operators would leave the buff untouched, as they do with a pending one.
        BuffsOf(unit).UpdatePendingBuffs();
        return buff;
    }

    // Names the other unit as spawner and ownership unit, where Params names the owner. A child
    // applied by such a buff therefore shows whether its ownership came from the params or from
    // the parent.
    BuffSetup Setup() const
    {
        BuffSetup setup;
        setup.firstSpawner = other;
        setup.previousSpawner = other;
        setup.ownershipUnit = other;
        setup.proxySourceAbility = Proxy("Test_Strike");
        setup.level = 0;
        return setup;
    }

    // What a buff on the owner hands to its actions.
    WorldActionParams Params(Entity* buff = nullptr) const
    {
        WorldActionParams params;
        // The method is const, so server is const here, while the params take a world that can be
        // changed. The cast is valid because the fixture's server is not itself a const object.
        params.world = const_cast<World*>(&server);
        // Null describes an action that no buff runs: ChangeBuffCompareUnit then has nothing to
        // write to.
        params.buff = buff;
        params.firstSpawner = owner;
        params.currentSpawner = owner;
        params.ownershipUnit = owner;
        params.ownershipUnitOwnership = Ownership(0, 0);
        params.proxySourceAbility = Proxy("Test_Strike");
        params.level = 0;
        return params;
    }

    // The primary entity is the one acted on; the secondary is a partner such as the new reward
    // earner. Delay and travel time add up for a created buff: 0.5 and 1.0 make it start 1.5
    // seconds from now.
    static WorldActionResult Apply(const WorldActionEntityOperator& entityOperator, const WorldActionParams& params,
                                   Entity* primary, Entity* secondary, float delayTime = 0.0f, float travelTime = 0.0f)
    {
        return entityOperator.Apply(params, primary, secondary, 1.0f, delayTime, travelTime);
    }

    // Covers both units because the tests put buffs on either of them. Reports made during the
    // release go into the capture and are not checked.
    void ReleaseAll()
    {
        OutputCapture capture;
        for (Entity* unit : {owner, other})
            BuffsOf(unit).ReleaseAllBuffs(true);
    }

    // Both are entities of the server world and are not deleted by the fixture. Code that works on
    // the client has to find its own copy by id.
    Entity* owner = nullptr;
    Entity* other = nullptr;
};

// Each kind is created, filled, written as text and searched for a fragment, then sent through a
// round trip. Fragments that span lines also pin the field order, the line ends and the indent.
TEST(BuffOperatorsRecordTest, EveryKindHasItsAtomicAndArchivesItsFields)
{
    struct Case
    {
        BuffOperatorsKind kind;
        // Null for kinds that are checked in their default state; for those the fragment is just
        // the name of the kind.
        std::function<void(WorldActionEntityOperator&)> fill;
        std::string text;
    };
    const Case cases[] = {
        {BuffOperatorsKind::ApplyBuff,
         [](WorldActionEntityOperator& o) {
             As<ApplyBuffOperatorAtomic>(o).buff = Named("Test_BuffB");
             As<ApplyBuffOperatorAtomic>(o).copyParentBuffValues = true;
             As<ApplyBuffOperatorAtomic>(o).overrideOwnershipActor = WorldActionActor::Target;
         },
         "copyParentBuffValues true\r\n\toverrideOwnershipActor \"Target\""},
        {BuffOperatorsKind::AttemptDetectActor,
         [](WorldActionEntityOperator& o) {
             As<AttemptDetectActorOperatorAtomic>(o).detectedActor = WorldActionActor::FirstSpawner;
         },
         "detectedActor \"FirstSpawner\""},
        {BuffOperatorsKind::ChangeBuffCompareUnit, nullptr, "operatorType \"ChangeBuffCompareUnit\""},
        {BuffOperatorsKind::ChangeBuffFloatValue,
         [](WorldActionEntityOperator& o) {
             As<ChangeBuffFloatValueOperatorAtomic>(o).change.index = 0;
             // A single operation is pushed, so the text has to say operatorCount 1 straight after
             // the index.
             As<ChangeBuffFloatValueOperatorAtomic>(o).change.operations.operations.PushBack(
                 BuffOperatorsOperation(MathType::Add, Value::FixedOne));
         },
         "index 0\r\n\toperatorCount 1"},
        {BuffOperatorsKind::ChangeAbilityCharges,
         [](WorldActionEntityOperator& o) {
             As<ChangeAbilityChargesOperatorAtomic>(o).ability.abilityType = WorldActionAbilitiesType::SourceAbility;
         },
         "abilityType \"SourceAbility\""},
        {BuffOperatorsKind::ChangeOverrideRewardEarnerToSecondaryEntity, nullptr,
         "ChangeOverrideRewardEarnerToSecondaryEntity"},
        {BuffOperatorsKind::ChangeAbilitySetIndex,
         [](WorldActionEntityOperator& o) { As<ChangeAbilitySetIndexOperatorAtomic>(o).newSetIndex = 1; },
         "newSetIndex 1"},
        {BuffOperatorsKind::RemoveActiveBuffsWithTraits,
         [](WorldActionEntityOperator& o) {
             // One trait in the first list and none in the second: each list writes its count, and
             // the names follow their own count, so an empty list still leaves a line.
             As<RemoveActiveBuffsWithTraitsOperatorAtomic>(o).buffTraits.PushBack(BuffTrait::Positive);
         },
         "buffTraitCount 1\r\n\tbuffTrait \"Positive\"\r\n\tunitTraitCount 0"},
        {BuffOperatorsKind::SendTriggerToActiveQuest,
         [](WorldActionEntityOperator& o) {
             As<SendTriggerToActiveQuestOperatorAtomic>(o).triggerLabel = "gate";
             As<SendTriggerToActiveQuestOperatorAtomic>(o).triggerValue = Value::Damage0;
         },
         "triggerLabel \"gate\"\r\n\ttriggerValue \"Damage0\""},
        {BuffOperatorsKind::SetPriorityAutoAttackTarget, nullptr, "SetPriorityAutoAttackTarget"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.kind));
        WorldActionEntityOperator entityOperator = MakeOperator(each.kind);
        // The fill functions write into the atomic, so a missing one has to end the test here.
        ASSERT_NE(entityOperator.atomic, nullptr);
        if (each.fill != nullptr)
            each.fill(entityOperator);
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, entityOperator);
        EXPECT_NE(text.find(each.text), std::string::npos) << text;
        // The fragment pins a field or two; this checks the filled operator through writing and
        // reading back.
        ExpectRoundTrip(entityOperator);
    }
}

// Each row gives the complete list of errors and asserts expected. An empty list is a claim too: a
// valid operator has to stay silent, and one report too many fails the row.
TEST_F(BuffOperatorsTest, ValidationNamesMissingBuffsLoopsProxiesAndEmptyTraitLists)
{
    struct Case
    {
        const char* name;
        BuffOperatorsKind kind;
        std::function<void(WorldActionEntityOperator&)> fill;
        // With -1 the operator is validated on its own; any other number is the trigger event
        // whose response it would be part of.
        int32_t event;
        Strings errors;
        Strings asserts;
    };
    // This event answers a change of value 1. An operator that changes value 1 in response would
    // set the event off again without end, so index 1 is refused here.
    const int32_t value1 = static_cast<int32_t>(Event::OnBuffFloatValue1Changed);
    const Case cases[] = {
        {"a buff that is not there",
         BuffOperatorsKind::ApplyBuff,
         [](WorldActionEntityOperator& o) { As<ApplyBuffOperatorAtomic>(o).buff = Named("Test_Nothing"); },
         -1,
         {"EntityDefId not found: Test_Nothing"},
         {}},
        {"a kind that is no buff",
         BuffOperatorsKind::ApplyBuff,
         [](WorldActionEntityOperator& o) { As<ApplyBuffOperatorAtomic>(o).buff = Named("Test_Plain"); },
         -1,
         {"ApplyBuff names Test_Plain, which is not a buff\nContext: Test_BuffA"},
         {}},
        {"a buff",
         BuffOperatorsKind::ApplyBuff,
         [](WorldActionEntityOperator& o) { As<ApplyBuffOperatorAtomic>(o).buff = Named("Test_BuffB"); },
         -1,
         {},
         {}},
        {"value 1 in its own event",
         BuffOperatorsKind::ChangeBuffFloatValue,
         [](WorldActionEntityOperator& o) { As<ChangeBuffFloatValueOperatorAtomic>(o).change.index = 1; },
         value1,
         {"Cannot use ChangeBuffFloatValueOperatorAtomic with index 1 in response to OnBuffFloatValue1Changed "
          "(infinite loop)\nContext: Test_BuffA"},
         {}},
        {"charges of a proxy",
         BuffOperatorsKind::ChangeAbilityCharges,
         [](WorldActionEntityOperator& o) {
             As<ChangeAbilityChargesOperatorAtomic>(o).ability.abilityType =
                 WorldActionAbilitiesType::ProxyCurrentTriggerEventAbility;
         },
         -1,
         {"Cannot use ChangeAbilityChargesAtomic with proxy abilities\nContext: Test_BuffA"},
         {}},
        {"no traits",
         BuffOperatorsKind::RemoveActiveBuffsWithTraits,
         nullptr,
         -1,
         {},
         {"buffTraits.Count() > 0 || unitTraits.Count() > 0"}},
        {"a unit trait",
         BuffOperatorsKind::RemoveActiveBuffsWithTraits,
         [](WorldActionEntityOperator& o) {
             // One trait in either list is enough, as the condition joins the two counts with
             // "or". This row fills the list that the record test leaves empty.
             As<RemoveActiveBuffsWithTraitsOperatorAtomic>(o).unitTraits.PushBack(UnitTrait::Stunned);
         },
         -1,
         {},
         {}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        WorldActionEntityOperator entityOperator = MakeOperator(each.kind);
        if (each.fill != nullptr)
            each.fill(entityOperator);
        // Starts after the operator is built, so the lists hold reports from validation alone.
        OutputCapture capture;
        if (each.event == -1)
            entityOperator.Validate(*Def("Test_BuffA"));
        else
            entityOperator.ValidateForTriggerEvent(each.event, *Def("Test_BuffA"));
        // Test_BuffA is the definition being validated, which is why its name stands in the
        // Context line of the expected errors. The error for a missing definition has no such
        // line.
        EXPECT_EQ(capture.Errors(), each.errors);
        EXPECT_EQ(capture.Asserts(), each.asserts);
    }
}

// The same operator is applied three times under one parent, with a different override actor,
// target and copy flag each time.
TEST_F(BuffOperatorsTest, ApplyBuffCreatesAPendingChildWithTheDelayAndTheOwnershipAskedFor)
{
    Entity* parent = ActiveBuff(owner, "Test_BuffA");
    ASSERT_NE(parent, nullptr);
    // A value that differs from the default: a child with copied values shows 5, one without shows
    // 0.
    parent->IBuff()->SetBuffFloatValue(0, 5.0f);
    WorldActionEntityOperator apply = MakeOperator(BuffOperatorsKind::ApplyBuff);
    // A reference into the operator, so the loop below changes the operator that it then applies.
    auto& atomic = As<ApplyBuffOperatorAtomic>(apply);
    atomic.buff = Named("Test_BuffB");
    WorldActionParams params = Params(parent);

    struct Case
    {
        const char* name;
        WorldActionActor overrideActor;
        Entity* target;
        bool copy;
        Entity* ownershipUnit;
        float floatValue0;
    };
    // The middle row asks for an override actor that nobody fills. Ownership then falls back to
    // the params' unit and is not left empty.
    const Case cases[] = {
        {"the params' ownership", WorldActionActor::Invalid, nullptr, false, owner, 0.0f},
        {"an override actor that is absent", WorldActionActor::Target, nullptr, false, owner, 0.0f},
        {"an override actor", WorldActionActor::Target, other, true, other, 5.0f},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        atomic.overrideOwnershipActor = each.overrideActor;
        atomic.copyParentBuffValues = each.copy;
        // Set in each pass, so no row sees the target of the row before.
        params.target = each.target;
        // Read before applying. No tick runs in between, so the start time can be compared exactly
        // with now + 1.5.
        const float now = server.GetTimeSeconds();
        const WorldActionResult result = Apply(apply, params, other, owner, 0.5f, 1.0f);
        ASSERT_NE(result.createdBuff, nullptr);
        const IBuff& created = *result.createdBuff->IBuff();
        EXPECT_TRUE(created.IsPending());
        // The buff sits on the primary entity; the secondary one, here the owner, does not receive
        // it.
        EXPECT_EQ(created.Owner(), other);
        EXPECT_EQ(created.StartTime(), now + 1.5f);
        EXPECT_EQ(created.ParentBuff(), parent);
        EXPECT_EQ(created.OwnershipUnit(), each.ownershipUnit);
        EXPECT_EQ(created.BuffFloatValue(0), each.floatValue0);
        EXPECT_EQ(result.damageAbsorbed + result.damagePrevented + result.addedDamageAfterCriticalStrike +
                      result.addedDamageBeforeCriticalStrike,
                  0.0f);
    }
    // No update pass has run, so the three are still pending. Applying the same kind again adds
    // another buff and does not replace the first.
    EXPECT_EQ(BuffsOf(other).PendingBuffs().Count(), 3);
    // Only units take buffs.
    EXPECT_EQ(Apply(apply, params, parent, owner).createdBuff, nullptr);
    // A null primary is handled like an entity of the wrong kind: nothing is created and the
    // result is null.
    EXPECT_EQ(Apply(apply, params, nullptr, owner).createdBuff, nullptr);
    ReleaseAll();
}

TEST_F(BuffOperatorsTest, ApplyBuffAnswersItsKindAndResolvesBuffsThatApplyEachOtherOnce)
{
    // Builds a complete action around the operator, because resolving has to walk from a buff's
    // event through action, atomic and entry to reach the next buff.
    auto applying = [](const char* name) {
        WorldAction action;
        action.constraint.SetType(WorldActionConstraintType::None);
        action.type = WorldActionType::UseEntityOperatorsOnSingleEntity;
        // Setting the type of a WorldAction does not create its atomic, unlike SetType on an
        // operator. This call has to come before the cast below.
        action.CreateAtomic();
        auto& single = static_cast<UseEntityOperatorsOnSingleEntityAtomic&>(*action.atomic);
        // PushBack returns the new entry, which is filled in place.
        WorldActionConstrainedEntityOperator& entry = single.operators.entries.PushBack();
        entry.constraint.SetType(WorldActionConstraintType::None);
        entry.entityOperator.SetType(BuffOperatorsKind::ApplyBuff);
        As<ApplyBuffOperatorAtomic>(entry.entityOperator).buff = Named(name);
        return action;
    };
    *(EventGroup("Test_BuffA", Event::OnBuffStarted).actions.PushBack() = std::make_unique<WorldAction>()) =
        applying("Test_BuffB");
    *(EventGroup("Test_BuffB", Event::OnBuffStarted).actions.PushBack() = std::make_unique<WorldAction>()) =
        applying("Test_BuffA");

    WorldActionEntityOperator apply = MakeOperator(BuffOperatorsKind::ApplyBuff);
    As<ApplyBuffOperatorAtomic>(apply).buff = Named("Test_BuffA");
    DynamicVector<EntityDef*> resolved;
    // Starting from A the walk finds B, and B leads back to A. A is already in the list, so the
    // walk ends with two entries, in the order they were found.
    apply.ResolveReferences(resolved);
    ASSERT_EQ(resolved.Count(), 2);
    EXPECT_EQ(resolved[0], Def("Test_BuffA"));
    EXPECT_EQ(resolved[1], Def("Test_BuffB"));

    WorldActionPropertyQuery query;
    apply.QueryProperty(query, WorldActionProperty::AppliedBuff);
    EXPECT_TRUE(query.found);
    EXPECT_EQ(query.entity, Proxy("Test_BuffA"));
    // Hides the fixture's unit of the same name for the rest of this test.
    WorldActionPropertyQuery other;
    As<ApplyBuffOperatorAtomic>(apply).buff = Named("Test_Nothing");
    {
        OutputCapture capture;
        apply.QueryProperty(other, WorldActionProperty::AppliedBuff);
    }
    // The operator does apply a buff, so it answers the question although the name leads nowhere.
    // Found together with a null entity tells this apart from a property it does not know, such as
    // Damage below.
    EXPECT_TRUE(other.found);
    EXPECT_EQ(other.entity, nullptr);
    WorldActionPropertyQuery damage;
    apply.QueryProperty(damage, WorldActionProperty::Damage);
    EXPECT_FALSE(damage.found);
}

TEST_F(BuffOperatorsTest, ABuffThatAppliesItselfThroughTheOperatorStopsWithTheReport)
{
    WorldActionEntityOperator apply = MakeOperator(BuffOperatorsKind::ApplyBuff);
    As<ApplyBuffOperatorAtomic>(apply).buff = Named("Test_BuffA");
    // The action holds a reference to the local operator, so buffs of this kind may start only
    // while this test's scope is alive.
    AddAction(EventGroup("Test_BuffA", Event::OnBuffStarted), [&apply](const WorldActionParams& params) {
        apply.Apply(params, params.currentSpawner, nullptr, 1.0f, 0.0f, 0.0f);
    });
    OutputCapture capture;
    ApplyBuffOperatorAtomic& atomic = As<ApplyBuffOperatorAtomic>(apply);
    ASSERT_NE(atomic.Apply(Params(), owner, nullptr, 1.0f, 0.0f, 0.0f).createdBuff, nullptr);
    // With no delay, each buff that starts leaves another ready for the next pass of this same
    // call. The pass limit ends the chain, and the error is reported once.
    BuffsOf(owner).UpdatePendingBuffs();
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("kept applying buffs that start at once"), std::string::npos);
    // One buff starts in each pass, so the number of active buffs equals the limit on passes.
    EXPECT_EQ(BuffsOf(owner).ActiveBuffs().Count(), UnitBuffs::kMaxPendingUpdatePassCount);
    // Each one is the child of the one that applied it.
    const EntityList& active = BuffsOf(owner).ActiveBuffs();
    EXPECT_EQ(active.GetAt(1)->IBuff()->ParentBuff(), active.GetAt(0));
    ReleaseAll();
}

TEST_F(BuffOperatorsTest, BuffOperatorsChangeTheRunningBuffOnlyWhileItIsActive)
{
    SetValue(Value::Damage0, 4.0f);
    Entity* buff = ActiveBuff(owner, "Test_BuffA");
    Entity* pending = BuffsOf(owner).AddBuff(Proxy("Test_BuffB"), Setup(), false);
    // Both buffs begin at 1, so an addition of 4 would show on either: the active one reaches 5
    // and the pending one has to stay at 1.
    buff->IBuff()->SetBuffFloatValue(2, 1.0f);
    pending->IBuff()->SetBuffFloatValue(2, 1.0f);
    WorldActionEntityOperator change = MakeOperator(BuffOperatorsKind::ChangeBuffFloatValue);
    As<ChangeBuffFloatValueOperatorAtomic>(change).change.index = 2;
    As<ChangeBuffFloatValueOperatorAtomic>(change).change.operations.operations.PushBack(
        BuffOperatorsOperation(MathType::Add, Value::Damage0));
    Apply(change, Params(buff), other, owner);
    EXPECT_EQ(buff->IBuff()->BuffFloatValue(2), 5.0f);
    Apply(change, Params(pending), other, owner);
    EXPECT_EQ(pending->IBuff()->BuffFloatValue(2), 1.0f);

    WorldActionEntityOperator compare = MakeOperator(BuffOperatorsKind::ChangeBuffCompareUnit);
    Apply(compare, Params(buff), other, owner);
    EXPECT_EQ(buff->IBuff()->BuffCompareUnit(), other);
    // A null primary does not clear the unit; the one stored before is kept.
    Apply(compare, Params(buff), nullptr, owner);
    EXPECT_EQ(buff->IBuff()->BuffCompareUnit(), other);
    // These params carry no buff. The owner is passed as primary so that a write to the earlier
    // buff would show.
    Apply(compare, Params(), owner, other);
    EXPECT_EQ(buff->IBuff()->BuffCompareUnit(), other);

    // A dead buff no longer counts as active. Had the change gone through, the value would be 9
    // and not 5.
    buff->IBuff()->MakeDead(true);
    Apply(change, Params(buff), other, owner);
    EXPECT_EQ(buff->IBuff()->BuffFloatValue(2), 5.0f);
    ReleaseAll();
}

TEST_F(BuffOperatorsTest, UnitOperatorsChangeChargesSetsBuffsRewardAndTarget)
{
    IUnit& unit = *owner->IUnit();
    Entity* strike = unit.abilities.SpecialAbility(0);
    Entity* blast = unit.abilities.SpecialAbility(1);
    // Together with FixedOne this adds 1.9. From 1 charge that makes 2.9, stored as 2; from 3 it
    // makes 4.9, stored as 4. Rounding to the nearest number would give 3 and 5.
    SetValue(Value::Damage1, 0.9f);
    WorldActionEntityOperator charges = MakeOperator(BuffOperatorsKind::ChangeAbilityCharges);
    auto& chargesAtomic = As<ChangeAbilityChargesOperatorAtomic>(charges);
    chargesAtomic.ability.abilityType = WorldActionAbilitiesType::AllSpecialAbilities;
    chargesAtomic.ability.actorWithAbilities = WorldActionActor::CurrentSpawner;
    chargesAtomic.operations.operations.PushBack(BuffOperatorsOperation(MathType::Add, Value::Damage1));
    chargesAtomic.operations.operations.PushBack(BuffOperatorsOperation(MathType::Add, Value::FixedOne));
    strike->IAbility()->charges = 1;
    blast->IAbility()->charges = 3;
    Apply(charges, Params(), owner, other);
    EXPECT_EQ(strike->IAbility()->charges, 2);
    EXPECT_EQ(blast->IAbility()->charges, 4);

    WorldActionEntityOperator sets = MakeOperator(BuffOperatorsKind::ChangeAbilitySetIndex);
    As<ChangeAbilitySetIndexOperatorAtomic>(sets).newSetIndex = 1;
    Apply(sets, Params(), owner, other);
    EXPECT_EQ(unit.abilities.ActiveAbilitySetIndex(), 1);
    // One past the last set: the assert is raised and the active index keeps its value of 1.
    As<ChangeAbilitySetIndexOperatorAtomic>(sets).newSetIndex = 2;
    {
        OutputCapture capture;
        Apply(sets, Params(), owner, other);
        EXPECT_EQ(capture.Asserts(), Strings{"def->abilitySets.IsIndexValid(newSetIndex)"});
    }
    EXPECT_EQ(unit.abilities.ActiveAbilitySetIndex(), 1);

    // The traits belong to the definitions and are in place before the buffs are created.
    BuffDef("Test_BuffA").buffTraits.PushBack(BuffTrait::Positive);
    BuffDef("Test_BuffB").buffTraits.PushBack(BuffTrait::Negative);
    Entity* positive = ActiveBuff(owner, "Test_BuffA");
    Entity* negative = ActiveBuff(owner, "Test_BuffB");
    WorldActionEntityOperator remove = MakeOperator(BuffOperatorsKind::RemoveActiveBuffsWithTraits);
    As<RemoveActiveBuffsWithTraitsOperatorAtomic>(remove).buffTraits.PushBack(BuffTrait::Negative);
    Apply(remove, Params(), owner, other);
    // The removal marks the buff as dead; the pointer is still read here, so the entity has to
    // exist at this point.
    EXPECT_TRUE(negative->IBuff()->IsDead());
    EXPECT_FALSE(positive->IBuff()->IsDead());

    WorldActionEntityOperator earner = MakeOperator(BuffOperatorsKind::ChangeOverrideRewardEarnerToSecondaryEntity);
    Apply(earner, Params(), owner, other);
    EXPECT_EQ(BuffsOf(owner).OverrideDeathRewardEarner(), other);

    WorldActionEntityOperator priority = MakeOperator(BuffOperatorsKind::SetPriorityAutoAttackTarget);
    // The buff entity is no unit and is turned down, so the target stays null. The next call
    // passes a unit and is accepted.
    Apply(priority, Params(), owner, positive);
    EXPECT_EQ(unit.ai.priorityAutoAttackTarget, nullptr);
    Apply(priority, Params(), owner, other);
    EXPECT_EQ(unit.ai.priorityAutoAttackTarget, other);

    WorldActionEntityOperator quest = MakeOperator(BuffOperatorsKind::SendTriggerToActiveQuest);
    // Applied with its default label and value; the check is that it runs and creates no buff.
    const WorldActionResult sent = Apply(quest, Params(), owner, other);
    EXPECT_EQ(sent.createdBuff, nullptr);

    // Reward earner and priority target both point at the other unit, so the links are undone
    // before the buffs are released.
    BuffsOf(owner).SetOverrideDeathRewardEarner(nullptr);
    unit.ai.priorityAutoAttackTarget = nullptr;
    ReleaseAll();
}

TEST_F(BuffOperatorsTest, TwoWorldsApplyingTheSameBuffsStayEqual)
{
    ASSERT_TRUE(CopyStateToClient()) << testing::PrintToString(readResult.errors);
    {
        OutputCapture quiet;
        // The copied state lacks what is not archived. This step restores it from the server's
        // checksum, and the comparison that follows proves an equal start.
        ASSERT_TRUE(client.RestoreNonArchivableState(server.CalculateChecksum(FullParams()), true));
    }
    ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams())) << "after the copy";
    WorldActionEntityOperator apply = MakeOperator(BuffOperatorsKind::ApplyBuff);
    As<ApplyBuffOperatorAtomic>(apply).buff = Named("Test_BuffA");
    WorldActionEntityOperator change = MakeOperator(BuffOperatorsKind::ChangeBuffFloatValue);
    As<ChangeBuffFloatValueOperatorAtomic>(change).change.index = 0;
    As<ChangeBuffFloatValueOperatorAtomic>(change).change.operations.operations.PushBack(
        BuffOperatorsOperation(MathType::Add, Value::FixedTwo));
    World* worlds[] = {&server, &client};
    Entity* created[2] = {};
    WorldActionParams params[2];
    for (int32_t w = 0; w < 2; ++w)
    {
        // Entity pointers belong to one world, so each world looks up its own copy of the owner by
        // id.
        Entity* target = worlds[w]->Entities().FindEntity(owner->GetId(), EntityType::Unit);
        ASSERT_NE(target, nullptr);
        params[w] = Params();
        // Params fills in the server and its owner. The world and each of the unit pointers have
        // to be replaced, or the client's operators would reach into the server.
        params[w].world = worlds[w];
        params[w].firstSpawner = target;
        params[w].currentSpawner = target;
        params[w].ownershipUnit = target;
        created[w] = Apply(apply, params[w], target, nullptr, 0.2f, 0.0f).createdBuff;
        ASSERT_NE(created[w], nullptr);
        // Set after applying: the buff is created without a parent, and the change operator below
        // then works on it.
        params[w].buff = created[w];
    }
    for (int32_t tick = 0; tick < 30; ++tick)
    {
        for (int32_t w = 0; w < 2; ++w)
        {
            RunTick(*worlds[w]);
            // Runs from the first tick, while the buff still waits out its 0.2 seconds. Those
            // early calls change nothing; additions begin once it is active.
            Apply(change, params[w], params[w].currentSpawner, nullptr);
        }
        ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams())) << "tick " << tick;
    }
    // Two buffs that never started would also be equal, both at 0, so the value has to have moved.
    EXPECT_GT(created[0]->IBuff()->BuffFloatValue(0), 0.0f) << "the delayed buff became active and changed";
    EXPECT_EQ(created[0]->IBuff()->BuffFloatValue(0), created[1]->IBuff()->BuffFloatValue(0));
}
} // namespace
