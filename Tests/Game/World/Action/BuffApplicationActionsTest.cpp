/*
 * Runs world actions that apply buffs, play buff effects, pass triggers and start or stop unit
 * orders, and checks what they leave behind. The record test needs no world: it writes actions as
 * text and round-trips them. The fixture tests build an action, set its atomic, fill a set of
 * params, execute, and then read the created buff, the first added order or the captured assert
 * text. The last test runs the same actions in a server and a client world and compares checksums
 * tick by tick. Orders stay on a unit until cleared, so steps that reuse a unit have to clear them
 * in between.
 */
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Buff/BuffActionTriggerEvent.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/ApplyEntityTargetedBuffToSelfAtomic.h"
#include "Game/World/Action/ApplyPointTargetedBuffToSelfAtomic.h"
#include "Game/World/Action/PlayBuffEffectAtomic.h"
#include "Game/World/Action/SendTriggerToWorldScriptAtomic.h"
#include "Game/World/Action/StartActorOrderAtomic.h"
#include "Game/World/Action/WorldAction.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Script/WorldScript.h"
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
using BuffApplicationActionsKind = WorldActionType;
using WorldActionOfKind::As;
using WorldActionOfKind::MakeAction;
using Event = BuffActionTriggerEvent;
using Value = WorldActionValueType;
using Targeting = WorldActionTargetingType;
using Strings = std::vector<std::string>;

// Turns a vector into a list of floats, so that EXPECT_EQ compares the three components exactly
// and prints them on a mismatch. The expected values must therefore be exact, with no rounding
// allowance.
std::vector<float> Xyz(const Vector3& v)
{
    return {v.x, v.y, v.z};
}

// Fields that depend on a flag or an order type must show up in the text when that choice calls
// for them and vanish otherwise. A row without a fill pins the defaults, for example
// stopOrderWhenBuffRemoved being true.
TEST(BuffApplicationActionsRecordTest, EveryKindHasItsAtomicWithItsDefaultsAndConditionalFields)
{
    struct Case
    {
        BuffApplicationActionsKind kind;
        // Null leaves the action as MakeAction built it. The loop tests for that first, because
        // calling an empty std::function throws.
        std::function<void(WorldAction&)> fill;
        // Pieces the text form holds, and pieces it must not hold.
        Strings present;
        // The search is case-sensitive, so "destinationActor" can be listed here although the text
        // holds "hasDestinationActor".
        Strings absent;
    };
    // Pieces that span a \r\n\t pin the order of neighbouring fields as well as their values: a
    // new field written between two of them makes the row fail.
    const Case cases[] = {
        {BuffApplicationActionsKind::ApplyEntityTargetedBuffToSelf,
         nullptr,
         {"buff \"\"", "hasRange false"},
         {"rangeValue"}},
        {BuffApplicationActionsKind::ApplyPointTargetedBuffToSelf,
         [](WorldAction& a) {
             // Setting hasRange is what brings rangeValue into the text; the row above, for the
             // entity-targeted kind, leaves it false and expects no rangeValue.
             auto& atomic = As<ApplyPointTargetedBuffToSelfAtomic>(a);
             atomic.targetingType = Targeting::DirectionTarget;
             atomic.hasRange = true;
             atomic.rangeValue = Value::Range0;
         },
         {"targetingType \"DirectionTarget\"\r\n\thasRange true\r\n\trangeValue \"Range0\""},
         {}},
        {BuffApplicationActionsKind::PlayBuffEffect,
         nullptr,
         {"effectDataCount 0", "spawnPoint \"Addon0\"", "hasDestinationActor false"},
         {"destinationActor"}},
        {BuffApplicationActionsKind::PlayBuffEffect,
         [](WorldAction& a) {
             // The pushed element raises effectDataCount from 0 to 1, and the flag adds
             // destinationActor followed by an empty destinationPoint.
             auto& atomic = As<PlayBuffEffectAtomic>(a);
             atomic.hasDestinationActor = true;
             atomic.destinationActor = WorldActionActor::Target;
             atomic.effectData.PushBack().visibility = WorldActionEffectVisibility::ForAllTeams;
         },
         {"effectDataCount 1", "visibility \"ForAllTeams\"", "destinationActor \"Target\"\r\n\tdestinationPoint \"\""},
         {}},
        {BuffApplicationActionsKind::StopAllBuffEffects, nullptr, {"actionType \"StopAllBuffEffects\""}, {}},
        {BuffApplicationActionsKind::SendTriggerToSecondaryActionBuff,
         nullptr,
         {"actionType \"SendTriggerToSecondaryActionBuff\""},
         {}},
        {BuffApplicationActionsKind::SendTriggerToWorldScript,
         [](WorldAction& a) { As<SendTriggerToWorldScriptAtomic>(a).triggerLabel = "Gate"; },
         {"triggerLabel \"Gate\"\r\n\ttriggerValue \"\""},
         {}},
        {BuffApplicationActionsKind::StartActorOrder,
         nullptr,
         {"orderType \"\"\r\n\tisQueued false\r\n\tshouldAddInFront false\r\n\tstopOrderWhenBuffRemoved true"},
         {"orderTargetActor", "abilityToUse"}},
        {BuffApplicationActionsKind::StartActorOrder,
         [](WorldAction& a) { As<StartActorOrderAtomic>(a).orderType = StartActorOrderType::MoveAwayFromActor; },
         {"orderTargetActor \"\"\r\n\tcanMoveToUndetectedTargets false"},
         {"leashRangeValue"}},
        {BuffApplicationActionsKind::StartActorOrder,
         [](WorldAction& a) { As<StartActorOrderAtomic>(a).orderType = StartActorOrderType::MoveInRandomDirections; },
         {"leashRangeValue \"\"\r\n\tnewDirectionIntervalValue \"\""},
         {"orderTargetActor"}},
        {BuffApplicationActionsKind::StartActorOrder,
         [](WorldAction& a) { As<StartActorOrderAtomic>(a).orderType = StartActorOrderType::AttemptUseAbility; },
         {"abilityToUse"},
         {"orderTargetPosition"}},
        {BuffApplicationActionsKind::StopOwnerOrder, nullptr, {"actionType \"StopOwnerOrder\""}, {}},
    };
    for (const Case& each : cases)
    {
        // Several rows share a kind, four of them StartActorOrder, so the trace alone does not
        // single out a row. The failure messages below add the piece and the whole text.
        SCOPED_TRACE(ToString(each.kind));
        WorldAction action = MakeAction(each.kind);
        // A kind without an atomic ends the whole test here, before a fill or the writer can reach
        // through the null pointer.
        ASSERT_NE(action.atomic, nullptr);
        if (each.fill != nullptr)
            each.fill(action);
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, action);
        for (const std::string& piece : each.present)
            EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
        for (const std::string& piece : each.absent)
            EXPECT_EQ(text.find(piece), std::string::npos) << piece << "\n" << text;
        // The text checks cover writing; this one also takes the filled action through the archive
        // and back, conditional fields included.
        ExpectRoundTrip(action);
    }
}

// A script that keeps the triggers it hears.
class TriggerScript : public WorldScript
{
public:
    // The label is copied into a string, so a record does not depend on the caller's buffer after
    // OnTrigger returns. The entity is kept as a plain pointer and is not owned.
    struct Heard
    {
        std::string label;
        Entity* entity;
        Vector3 position;
        float value;
    };
    void OnTrigger(const char* label, Entity* entity, const Vector3& position, float value) override
    {
        heard->push_back(Heard{label, entity, position, value});
    }
    // Not owned, and OnTrigger uses it without a null check. It has to be set before the script
    // can receive a trigger, and the vector must live as long as triggers may arrive.
    std::vector<Heard>* heard = nullptr;
};

// Gives each test two units in the server world: owner, which acts as the spawner, and other,
// which serves as the target or second party.
class BuffApplicationActionsTest : public BuffUnitWorld
{
protected:
    BuffApplicationActionsTest()
    {
        AddAction(EventGroup("Test_BuffA", Event::OnChildBuffDead), [](const WorldActionParams&) {});
        owner = CreateUnit("Test_TwoSets", 0, 0);
        other = CreateUnit("Test_Plain", -1, 1);
        // With the owner at the origin, a target point equals its offset from the owner, which
        // keeps the expected vectors in the tests easy to work out.
        Place(owner, Vector3(0.0f, 0.0f, 0.0f));
    }

    // The same unit becomes both current and first spawner. Target, target point and source
    // ability are not filled in here, so a test that depends on one sets it on the returned copy.
    WorldActionParams Params(World& world, Entity* unit, Entity* buff = nullptr) const
    {
        WorldActionParams params;
        params.world = &world;
        params.buff = buff;
        params.currentSpawner = unit;
        params.firstSpawner = unit;
        params.proxySourceAbility = Proxy("Test_Strike");
        return params;
    }
    WorldActionParams Params(Entity* buff = nullptr) { return Params(server, owner, buff); }

    // Reads the whole basis, replaces the position and writes it back, so the rest of the basis
    // keeps its values.
    static void Place(Entity* unit, const Vector3& position)
    {
        Basis basis = unit->IUnit()->basis.Basis();
        basis.position = position;
        unit->IUnit()->basis.SetBasis(basis, true);
    }

    // Looks at the orders added to the unit, which is where the tests find a new order straight
    // after Execute, before a tick has run. Returns null if there is none. The pointer leads into
    // the order itself, so read it before clearing the orders.
    static const OrderParams* FirstAddedOrder(Entity* unit)
    {
        Entity* order = unit->IUnit()->orders.AddedOrders().First();
        return order != nullptr ? &order->IOrder()->Order()->OrderParams() : nullptr;
    }

    // An order for the current spawner, built as a world action's, aimed at targetActor.
    static WorldAction OrderAction(StartActorOrderType type, WorldActionActor targetActor, bool tiedToBuff)
    {
        // The order source is the current spawner, which validation demands when the order is tied
        // to a buff. Tests that need another source build the action themselves.
        WorldAction action = MakeAction(BuffApplicationActionsKind::StartActorOrder);
        auto& atomic = As<StartActorOrderAtomic>(action);
        atomic.orderType = type;
        atomic.orderSourceActor = WorldActionActor::CurrentSpawner;
        atomic.orderSourceTypeToBuildAs = OrderSourceType::WorldAction;
        atomic.orderTargetActor = targetActor;
        atomic.stopOrderWhenBuffRemoved = tiedToBuff;
        return action;
    }

    Entity* owner = nullptr;
    Entity* other = nullptr;
};

// A direction is cut to the range measured on the ground plane, while a point is taken as given
// even when it lies beyond the range.
TEST_F(BuffApplicationActionsTest, APointTargetedBuffAimsAtThePointOrAtTheRangeAlongADirection)
{
    struct Case
    {
        const char* name;
        Targeting targeting;
        bool hasRange;
        Vector3 target;
        // For the target (11, 3, 0) the ground distance is 11, so the scale is 5.5 / 11 = 0.5 and
        // the result (5.5, 1.5, 0): height is scaled along with the rest. For (3, 40, 4) the
        // ground distance is 5, inside 5.5, so the point stays whole despite its height.
        Vector3 expected;
    };
    // Range0 of the source kind is 5.5; the owner stands at the origin.
    const Case cases[] = {
        {"direction beyond the range", Targeting::DirectionTarget, true, Vector3(11.0f, 3.0f, 0.0f),
         Vector3(5.5f, 1.5f, 0.0f)},
        {"direction within the range", Targeting::DirectionTarget, true, Vector3(0.0f, 0.0f, 4.0f),
         Vector3(0.0f, 0.0f, 4.0f)},
        {"height does not count", Targeting::DirectionTarget, true, Vector3(3.0f, 40.0f, 4.0f),
         Vector3(3.0f, 40.0f, 4.0f)},
        {"direction without a range", Targeting::DirectionTarget, false, Vector3(11.0f, 0.0f, 0.0f),
         Vector3(11.0f, 0.0f, 0.0f)},
        {"point beyond the range", Targeting::PointTarget, true, Vector3(0.0f, 0.0f, -20.0f),
         Vector3(0.0f, 0.0f, -20.0f)},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        WorldAction action = MakeAction(BuffApplicationActionsKind::ApplyPointTargetedBuffToSelf);
        auto& atomic = As<ApplyPointTargetedBuffToSelfAtomic>(action);
        atomic.buff.SetName("Test_BuffB");
        atomic.targetingType = each.targeting;
        atomic.hasRange = each.hasRange;
        atomic.rangeValue = Value::Range0;
        // The action's own targeting type follows the atomic's field, so it changes from row to
        // row.
        EXPECT_EQ(action.TargetingType(), each.targeting);
        WorldActionParams params = Params();
        params.targetPoint = each.target;
        const WorldActionResult result = action.Execute(params);
        ASSERT_NE(result.createdBuff, nullptr);
        EXPECT_EQ(result.createdBuff->IBuff()->Owner(), owner);
        // The aim is read back from the buff: it fills fresh params, which shows the point that
        // actions run by the buff would receive.
        WorldActionParams buffParams;
        result.createdBuff->IBuff()->CreateWorldActionParams(buffParams);
        EXPECT_EQ(Xyz(buffParams.targetPoint), Xyz(each.expected));
    }
}

// The buff has to hand on the target and the point it was applied with, and name the owner as the
// previous spawner. Without a current spawner nothing is created.
TEST_F(BuffApplicationActionsTest, AnEntityTargetedBuffGoesOnlyOnALivingSpawner)
{
    WorldAction action = MakeAction(BuffApplicationActionsKind::ApplyEntityTargetedBuffToSelf);
    auto& atomic = As<ApplyEntityTargetedBuffToSelfAtomic>(action);
    atomic.buff.SetName("Test_BuffC");
    EXPECT_EQ(action.TargetingType(), Targeting::EntityTarget);
    WorldActionParams params = Params();
    params.target = other;
    params.targetPoint = Vector3(2.0f, 0.0f, 9.0f);
    const WorldActionResult result = action.Execute(params);
    ASSERT_NE(result.createdBuff, nullptr);
    WorldActionParams buffParams;
    result.createdBuff->IBuff()->CreateWorldActionParams(buffParams);
    EXPECT_EQ(buffParams.target, other);
    EXPECT_EQ(Xyz(buffParams.targetPoint), Xyz(params.targetPoint));
    EXPECT_EQ(buffParams.previousSpawner, owner);

    // Capturing starts after the successful run, so the list holds just the output of the failing
    // one. Asserts are compared by the text of their condition, so rewording that condition in the
    // action also means changing it here.
    OutputCapture capture;
    params.currentSpawner = nullptr;
    EXPECT_EQ(action.Execute(params).createdBuff, nullptr);
    EXPECT_EQ(capture.Asserts(), Strings{"params.currentSpawner != NULL"});
}

// AppliedBuff and QueryProperty answer from the atomic's settings, without executing the action.
TEST_F(BuffApplicationActionsTest, TheBuffKindsAnswerTheirBuffAndRange)
{
    WorldAction action = MakeAction(BuffApplicationActionsKind::ApplyPointTargetedBuffToSelf);
    auto& atomic = As<ApplyPointTargetedBuffToSelfAtomic>(action);
    atomic.buff.SetName("Test_BuffA");
    EXPECT_EQ(action.AppliedBuff(), Proxy("Test_BuffA"));
    WorldActionPropertyQuery range;
    // The query without a range has to come first: the same query object is used again below, and
    // nothing here sets found back to false.
    action.QueryProperty(range, WorldActionProperty::Range, nullptr);
    EXPECT_FALSE(range.found);
    atomic.hasRange = true;
    atomic.rangeValue = Value::Range0;
    action.QueryProperty(range, WorldActionProperty::Range, nullptr);
    EXPECT_TRUE(range.found);
    EXPECT_EQ(range.value, Value::Range0);
}

// Two units on the same point give a zero offset, which has no direction, so the order falls back
// to +X.
TEST_F(BuffApplicationActionsTest, MovingAwayFromAnActorOnTheSamePointGoesAlongX)
{
    struct Case
    {
        const char* name;
        Vector3 otherPosition;
        // Has length one whatever the distance: an actor 3 ahead on z gives (0, 0, -1), not (0, 0,
        // -3).
        Vector3 direction;
    };
    const Case cases[] = {
        {"same point", Vector3(0.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f)},
        {"actor ahead", Vector3(0.0f, 0.0f, 3.0f), Vector3(0.0f, 0.0f, -1.0f)},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // FirstAddedOrder returns the earliest order, so one left from the previous row would be
        // checked in place of the new one.
        owner->IUnit()->orders.ClearOrders();
        Place(other, each.otherPosition);
        WorldAction action = OrderAction(StartActorOrderType::MoveAwayFromActor, WorldActionActor::Target, false);
        WorldActionParams params = Params();
        params.target = other;
        action.Execute(params);
        const OrderParams* order = FirstAddedOrder(owner);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->orderType, OrderType::Move);
        EXPECT_EQ(Xyz(order->targetPosition), Xyz(each.direction));
        // The action is not tied and the params carry no buff, so the order must not refer to one.
        EXPECT_EQ(order->buff, nullptr);
    }
}

// The same action is executed twice, first with the ability's cooldown half done and then
// complete; just the second run may add an order.
TEST_F(BuffApplicationActionsTest, AttemptUseAbilityGivesNoOrderWhileTheAbilityCoolsDown)
{
    Entity* strike = owner->IUnit()->abilities.SpecialAbility(0);
    ASSERT_NE(strike, nullptr);
    IAbilityDef& def = AbilityDef("Test_Strike");
    def.activeAction.type = BuffApplicationActionsKind::AddBonusDamage;
    def.hasSecondaryAction = true;
    def.stopUseType = AbilityStopUseType::OnStopTimeElapsed;
    // The value type doubles as the index into the definition's tables. The slot is reset before
    // it gets a fixed 10, and activeCooldownTimeValue is then pointed at it, so the ability really
    // has a cooldown to wait for.
    WorldActionValueTable& cooldown = def.valueTables[static_cast<int32_t>(Value::AbilityCooldown)];
    cooldown = WorldActionValueTable();
    cooldown.InitFixed(10.0f);
    def.activeCooldownTimeValue = Value::AbilityCooldown;

    WorldAction action = OrderAction(StartActorOrderType::AttemptUseAbility, WorldActionActor::Invalid, false);
    // SourceAbility makes the action take the ability from params.sourceAbility, which is why
    // strike is set there.
    As<StartActorOrderAtomic>(action).abilityToUse.abilityType = WorldActionAbilitiesType::SourceAbility;
    WorldActionParams params = Params();
    params.sourceAbility = strike;

    // Progress runs up to 1: 0.5 means still cooling down, 1.0 means ready. Writing it directly
    // avoids running ticks.
    strike->IAbility()->useState.cooldownProgress.progress = 0.5f;
    action.Execute(params);
    EXPECT_EQ(FirstAddedOrder(owner), nullptr);

    strike->IAbility()->useState.cooldownProgress.progress = 1.0f;
    action.Execute(params);
    const OrderParams* order = FirstAddedOrder(owner);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->orderType, OrderType::UseAbility);
    EXPECT_EQ(order->ability, strike);
    owner->IUnit()->orders.ClearOrders();
}

// A tied order can end in two ways, through a StopOwnerOrder action or through the death of its
// buff. Each pass uses a fresh buff and takes one of them.
TEST_F(BuffApplicationActionsTest, AnOrderTiedToItsBuffStopsWithTheBuffOrThroughStopOwnerOrder)
{
    for (bool throughAction : {true, false})
    {
        SCOPED_TRACE(throughAction ? "StopOwnerOrder" : "the buff's death");
        Entity* buff = CreateBuff("Test_BuffA", owner, owner);
        buff->IBuff()->Activate();
        Place(other, Vector3(0.0f, 0.0f, 6.0f));
        WorldAction action = OrderAction(StartActorOrderType::MoveTowardsActor, WorldActionActor::Target, true);
        As<StartActorOrderAtomic>(action).canMoveToUndetectedTargets = true;
        // The buff goes into the params because that is where the order gets its link; the same
        // params are later given to StopOwnerOrder.
        WorldActionParams params = Params(buff);
        params.target = other;
        action.Execute(params);
        Entity* order = owner->IUnit()->orders.AddedOrders().First();
        ASSERT_NE(order, nullptr);
        // Stopping marks the order but leaves it in place, so this reference can still be read
        // after the stop. It must not be used once the orders are cleared.
        const Order& running = *order->IOrder()->Order();
        EXPECT_EQ(running.OrderParams().buff, buff);
        EXPECT_EQ(running.OrderParams().targetEntity, other);
        EXPECT_TRUE(running.OrderParams().canMoveToUndetectedTargets);
        EXPECT_FALSE(running.IsStopped());
        if (throughAction)
            MakeAction(BuffApplicationActionsKind::StopOwnerOrder).Execute(params);
        else
            buff->IBuff()->MakeDead(true);
        EXPECT_TRUE(running.IsStopped());
        owner->IUnit()->orders.ClearOrders();
        // After StopOwnerOrder the buff is still alive, while in the other pass it has already
        // died. Either way it is dead before it is released.
        if (!buff->IBuff()->IsDead())
            buff->IBuff()->MakeDead(true);
        ReleaseBuff(server, buff);
    }
}

// Takes one action through a series of changes, so the steps depend on their order: tied with a
// wrong source, untied without a target, untied with a target, and finally an ability type that
// validation rejects.
TEST_F(BuffApplicationActionsTest, OrdersNeedALivingUnitAndABuffTiedOrderOnlyGoesToTheSpawner)
{
    WorldAction action = MakeAction(BuffApplicationActionsKind::StartActorOrder);
    auto& atomic = As<StartActorOrderAtomic>(action);
    atomic.orderType = StartActorOrderType::AttackActor;
    atomic.orderSourceActor = WorldActionActor::Target;
    atomic.orderTargetActor = WorldActionActor::CurrentSpawner;
    atomic.orderSourceTypeToBuildAs = OrderSourceType::WorldAction;
    {
        // A new action has stopOrderWhenBuffRemoved set to true, so naming the target as the
        // order's source breaks the rule that a tied order belongs to the current spawner. The
        // inner scope keeps this output apart from later captures.
        OutputCapture capture;
        action.atomic->Validate(*Def("Test_BuffA"));
        EXPECT_EQ(capture.Asserts(), Strings{"orderSourceActor == WorldActionActor::CurrentSpawner"});
    }
    atomic.stopOrderWhenBuffRemoved = false;
    // The order source is the target, which these params lack. Execute reports the missing unit
    // through an assert and returns.
    WorldActionParams params = Params();
    {
        OutputCapture capture;
        action.Execute(params);
        EXPECT_EQ(capture.Asserts(), Strings{"orderSourceUnit != NULL && orderSourceUnit->IUnit() != NULL"});
    }
    // The roles are swapped here: other receives the order, and owner, as current spawner, is the
    // one to be attacked.
    params.target = other;
    action.Execute(params);
    const OrderParams* order = FirstAddedOrder(other);
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->orderType, OrderType::Attack);
    EXPECT_EQ(order->targetEntity, owner);
    other->IUnit()->orders.ClearOrders();

    atomic.orderType = StartActorOrderType::AttemptUseAbility;
    atomic.abilityToUse.abilityType = WorldActionAbilitiesType::AttackAbility;
    OutputCapture capture;
    // A wrong ability type is reported as an error rather than an assert, and the message starts
    // with the name of the definition passed to Validate.
    action.atomic->Validate(*Def("Test_BuffA"));
    EXPECT_EQ(capture.Errors(), Strings{"Test_BuffA has invalid AbilityType for StartActorOrder"});
}

// The first half sends triggers to a buff, the second to the world script.
TEST_F(BuffApplicationActionsTest, TriggersReachTheSecondaryActionBuffOfThePrimaryAndTheWorldScript)
{
    std::vector<Entity*> triggered;
    AddAction(EventGroup("Test_BuffB", Event::OnSecondaryActionTriggerReceived),
              [&triggered](const WorldActionParams& params) { triggered.push_back(params.buff); });
    Entity* strike = owner->IUnit()->abilities.SpecialAbility(0);
    AbilityDef("Test_Strike").hasSecondaryAction = true;
    Entity* secondary = server.Entities().CreateAbility(Def("Test_Blast"), strike, owner);
    ASSERT_NE(secondary, nullptr);
    Entity* waiting = CreateBuff("Test_BuffB", owner, owner);
    waiting->IBuff()->Activate();
    // The waiting buff is recorded on the primary ability alone. A trigger sent from the secondary
    // ability, which is created from strike, has to find its way back to it.
    strike->IAbility()->useState.secondaryActionBuff = waiting;

    WorldAction toBuff = MakeAction(BuffApplicationActionsKind::SendTriggerToSecondaryActionBuff);
    WorldActionPropertyQuery query;
    toBuff.QueryProperty(query, WorldActionProperty::SecondaryActionTrigger, nullptr);
    EXPECT_TRUE(query.found);
    for (Entity* source : {strike, secondary})
    {
        WorldActionParams params = Params();
        params.sourceAbility = source;
        toBuff.Execute(params);
    }
    // One entry per source: strike and the secondary ability each triggered the same buff once.
    EXPECT_EQ(triggered, (std::vector<Entity*>{waiting, waiting}));
    // With no buff waiting, sending the trigger must end in an assert instead of a call through
    // null.
    strike->IAbility()->useState.secondaryActionBuff = nullptr;
    {
        OutputCapture capture;
        WorldActionParams params = Params();
        params.sourceAbility = strike;
        toBuff.Execute(params);
        EXPECT_EQ(capture.Asserts(), Strings{"secondaryActionBuff != NULL"});
    }

    std::vector<TriggerScript::Heard> heard;
    auto* script = new TriggerScript();
    // The list is attached before the script is handed to the world, so no trigger can meet a null
    // pointer.
    script->heard = &heard;
    server.ReplaceScript(script);
    // triggerValue names a value type, not a number. The script should hear the 4 that Damage0
    // resolves to.
    SetValue(Value::Damage0, 4.0f);
    WorldAction toScript = MakeAction(BuffApplicationActionsKind::SendTriggerToWorldScript);
    As<SendTriggerToWorldScriptAtomic>(toScript).triggerLabel = "GateOpened";
    As<SendTriggerToWorldScriptAtomic>(toScript).triggerValue = Value::Damage0;
    // Fresh params have no target, so the script is expected to get a null entity and the zero
    // point.
    toScript.Execute(Params());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].label, "GateOpened");
    EXPECT_EQ(heard[0].entity, nullptr);
    EXPECT_EQ(Xyz(heard[0].position), Xyz(Vector3(0.0f, 0.0f, 0.0f)));
    EXPECT_EQ(heard[0].value, 4.0f);
    waiting->IBuff()->MakeDead(true);
    ReleaseBuff(server, waiting);
}

// Guards determinism: equal worlds given the same actions must keep equal checksums while the buff
// and its order run.
TEST_F(BuffApplicationActionsTest, TwoWorldsRunningTheSameActionsStayEqual)
{
    // The client units are created with the same arguments as the fixture's server units; a
    // difference would already fail the first checksum comparison.
    Entity* units[2] = {owner, CreateUnit(client, "Test_TwoSets", 0, 0)};
    Entity* others[2] = {other, CreateUnit(client, "Test_Plain", -1, 1)};
    World* worlds[2] = {&server, &client};
    // Confirms equal starting states, so a later mismatch can be put down to the actions or the
    // ticks.
    ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams()));
    WorldAction buffAction = MakeAction(BuffApplicationActionsKind::ApplyPointTargetedBuffToSelf);
    auto& buffAtomic = As<ApplyPointTargetedBuffToSelfAtomic>(buffAction);
    buffAtomic.buff.SetName("Test_BuffB");
    buffAtomic.targetingType = Targeting::DirectionTarget;
    buffAtomic.hasRange = true;
    buffAtomic.rangeValue = Value::Range0;
    WorldAction orderAction = OrderAction(StartActorOrderType::MoveAwayFromActor, WorldActionActor::Target, true);
    for (int32_t i = 0; i < 2; ++i)
    {
        Place(units[i], Vector3(0.0f, 0.0f, 0.0f));
        Place(others[i], Vector3(2.0f, 0.0f, 1.0f));
        WorldActionParams params = Params(*worlds[i], units[i]);
        // Far beyond the range: the ground distance is about 30.8, so the point is cut to roughly
        // (5.36, 0, 1.25). Both worlds must round this in the same way.
        params.targetPoint = Vector3(30.0f, 0.0f, 7.0f);
        params.target = others[i];
        // Stays in force until the end of the loop body, so it covers both Execute calls.
        World::RandModifiableScope simulating(*worlds[i]);
        // The buff has to be created first, because the tied order that follows takes its buff
        // from these params.
        params.buff = buffAction.Execute(params).createdBuff;
        ASSERT_NE(params.buff, nullptr);
        orderAction.Execute(params);
    }
    for (int32_t tick = 0; tick < 20; ++tick)
    {
        for (World* world : worlds)
            RunTick(*world);
        // Comparing after every tick stops the test at the first tick where the worlds part, and
        // the message names it.
        ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams())) << "tick " << tick;
    }
    // Ticks have run by now, so the order is looked up as the unit's current one. It must still be
    // a move, which shows that the comparison covered a live order.
    EXPECT_EQ(owner->IUnit()->orders.CurrentOrderType(), OrderType::Move);
    // The order tied to its buff is part of the saved state.
    ASSERT_TRUE(CopyStateToClient());
    EXPECT_TRUE(HaveEqualChecksums(server, client, FullParams()));
}

} // namespace
