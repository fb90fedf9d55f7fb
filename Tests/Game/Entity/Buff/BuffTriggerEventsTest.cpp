/*
 * Checks which buffs on a unit hear a trigger event, in what order, and which params their actions
 * see. Tests attach recording or absorbing actions to a buff kind's event groups, add buffs to the
 * owner unit, make them active, then fire UnitBuffs triggers or the operators that lead to them.
 * EventCases is the table behind the broadest test and pairs each way to fire an event with a
 * check of what arrived. The other tests cover death during a walk, priorities, events aimed at
 * one buff, merged shield results, two operators and two worlds kept in step.
 */
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Buff/BuffDamageEvent.h"
#include "Game/Entity/Buff/BuffDeathEvent.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Damage/PendingDamage.h"
#include "Game/Entity/Damage/UnitDamage.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitBuffs.h"
#include "Game/World/Action/Operator/SendExplicitTriggerToSecondaryEntityOperatorAtomic.h"
#include "Game/World/Action/Operator/SendTriggerToSecondaryActionBuffOperatorAtomic.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Support/BuffUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Event = BuffActionTriggerEvent;

// A test action that takes up to its capacity out of the damage it is shown and says so as absorbed.
class AbsorbAtomic : public WorldActionAtomic
{
public:
    // Holds the caller's vector by reference, so that vector must outlive the action. Several
    // atomics can share one vector, which then shows the order in which they ran.
    AbsorbAtomic(float capacity, std::vector<float>& seen)
        : capacity(capacity)
        , seen(seen)
    {
    }
    WorldActionResult Execute(const WorldActionParams& params) override
    {
        seen.push_back(params.damageDealt);
        WorldActionResult result;
        // The smaller of the two, so a shield takes no more than it is shown: 40 against a
        // capacity of 15 gives 15, and 25 against 100 gives 25.
        result.damageAbsorbed = params.damageDealt < capacity ? params.damageDealt : capacity;
        // A constant 1 per run, so the merged sum counts the runs: three shields must add up to 3.
        result.addedDamageBeforeCriticalStrike = 1.0f;
        return result;
    }

    float capacity;
    std::vector<float>& seen;
};

// The owner carries the buffs and the other unit is their source. Keeping the two apart lets a
// check tell whether a field was filled from the carrier, the source or the fired event.
class BuffTriggerEventsTest : public BuffUnitWorld
{
protected:
    BuffTriggerEventsTest()
        : BuffUnitWorld({"Test_BuffD"})
    {
        // The two-world test creates the same two units, in this order, in the client world, so a
        // change here has to be repeated there.
        owner = CreateUnit("Test_Plain", 0, 0);
        other = CreateUnit("Test_Plain", -1, 1);
    }

    UnitBuffs& Buffs() { return owner->IUnit()->buffs; }

    // Returns the new buff before it is active. Tests call UpdatePendingBuffs afterwards, and a
    // buff whose start delay has not run out stays pending even then.
    Entity* Add(const char* name, float startDelay = 0.0f)
    {
        BuffSetup setup;
        // The first spawner differs from the unit that carries the buff, so the checks can tell
        // firstSpawner (other) from currentSpawner (owner).
        setup.firstSpawner = other;
        setup.ownershipUnit = other;
        setup.proxySourceAbility = Proxy("Test_Strike");
        setup.level = 0;
        // This point arrives as targetPoint when an event brings no point of its own, which is
        // what most of the checks below rely on.
        setup.targetPoint = kBuffPoint;
        setup.startDelay = startDelay;
        return Buffs().AddBuff(Proxy(name), setup, false);
    }

    // Every run of the kind's event lands in received.
    void Record(const char* name, Event event)
    {
        // The action belongs to the buff kind, not to one buff, so a single call records every
        // buff of that name. Each run stores a copy of the params, and the lambda holds the
        // fixture through its this pointer.
        AddAction(EventGroup(name, event), [this](const WorldActionParams& params) { received.push_back(params); });
    }

    // Keeps order and repeats, so comparing the result with an expected list checks who heard the
    // event, how often and in which order.
    std::vector<Entity*> Receivers() const
    {
        std::vector<Entity*> buffs;
        for (const WorldActionParams& params : received)
            buffs.push_back(params.buff);
        return buffs;
    }

    // ExpectTargetAtBuffPoint and ExpectNoFields spell out the same 1, 2, 3, because free
    // functions cannot reach this protected member. Change the three together.
    static inline const Vector3 kBuffPoint = Vector3(1.0f, 2.0f, 3.0f);

    Entity* owner = nullptr;
    Entity* other = nullptr;
    // Grows until a test clears it. Tests that fire more than once clear it between firings, or
    // older entries would count as new ones.
    std::vector<WorldActionParams> received;
};

// What one event is fired with and what its receivers must see.
struct EventCase
{
    Event event;
    // Takes the units as arguments, so a row can be built before it is known which units it will
    // be fired with.
    std::function<void(UnitBuffs&, Entity* owner, Entity* other)> fire;
    // Runs once for each buff that received the event, not once per firing.
    std::function<void(const WorldActionParams&, Entity* owner, Entity* other)> check;
};

// Compared by address, to show that an event passes on the very pointer it was given. At namespace
// scope it outlives every event and every recorded copy of the params.
DamageInfo g_damageInfo;

// Exact comparison without a tolerance, which suits points that are passed through and not
// computed.
bool SamePoint(const Vector3& a, const Vector3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Dealt and capped damage differ, 40 against 30, so a check can tell which of them reached a
// field. Some callers pass a null dealer to show that the event fills in the owner by itself.
BuffDamageEvent Damage(Entity* dealer, Entity* target, Entity* strike)
{
    BuffDamageEvent damage;
    damage.damageDealer = dealer;
    damage.target = target;
    damage.damageDealt = 40.0f;
    damage.damageInfo = &g_damageInfo;
    damage.cappedDamageDealt = 30.0f;
    damage.isCriticalAttack = true;
    // Slot 1 here, while the ability-started row marks slot 0, so each check looks for its own
    // mark.
    damage.amplifiedUseStates.states[1].isAmplified = true;
    damage.proxyRootAbility = strike;
    damage.proxyCurrentAbility = strike;
    damage.timeToDamage = 0.5f;
    return damage;
}

// Unlike the damage event it carries no amounts, which is why ExpectDeathFields wants both damage
// fields at zero.
BuffDeathEvent Death(Entity* killer, Entity* victim, Entity* strike)
{
    BuffDeathEvent death;
    death.killer = killer;
    death.victim = victim;
    death.damageInfo = &g_damageInfo;
    death.deathType = DeathType::MadeDeadByBuff;
    death.proxyRootAbility = strike;
    death.proxyCurrentAbility = strike;
    return death;
}

// The unit named as the event's target, with the buff's own point.
void ExpectTargetAtBuffPoint(const WorldActionParams& params, Entity* target)
{
    // A named target does not move the point: even with the other unit as target, the point is
    // still the one the buff was added with.
    EXPECT_EQ(params.target, target);
    EXPECT_TRUE(SamePoint(params.targetPoint, Vector3(1.0f, 2.0f, 3.0f)));
}

// Nothing but the buff's own params.
void ExpectNoFields(const WorldActionParams& params, Entity*, Entity*)
{
    EXPECT_EQ(params.target, nullptr);
    EXPECT_EQ(params.damageDealer, nullptr);
    EXPECT_EQ(params.damageInfo, nullptr);
    EXPECT_TRUE(SamePoint(params.targetPoint, Vector3(1.0f, 2.0f, 3.0f)));
}

// The capped amount is a parameter because it depends on the stage of the hit. Events up to the
// final calculation show 0, although the fired event holds 30; the damage-taken and target-damaged
// events show 30.
void ExpectDamageFields(const WorldActionParams& params, float cappedDamageDealt)
{
    EXPECT_FLOAT_EQ(params.damageDealt, 40.0f);
    EXPECT_EQ(params.damageInfo, &g_damageInfo);
    EXPECT_FLOAT_EQ(params.cappedDamageDealt, cappedDamageDealt);
    EXPECT_TRUE(params.isTriggerEventCriticalAttack);
    EXPECT_TRUE(params.triggerEventAmplifiedUseStates.states[1].isAmplified);
}

void ExpectDeathFields(const WorldActionParams& params, Entity* strike)
{
    EXPECT_EQ(params.deathType, DeathType::MadeDeadByBuff);
    // The abilities arrive through the proxy fields alone; the two plain ability pointers stay
    // null.
    EXPECT_EQ(params.rootTriggerEventAbility, nullptr);
    EXPECT_EQ(params.currentTriggerEventAbility, nullptr);
    EXPECT_EQ(params.proxyRootTriggerEventAbility, strike);
    EXPECT_EQ(params.proxyCurrentTriggerEventAbility, strike);
    EXPECT_FLOAT_EQ(params.damageDealt, 0.0f);
    EXPECT_FLOAT_EQ(params.cappedDamageDealt, 0.0f);
}

// Builds the whole table anew on each call. The broad test calls it twice, once to register
// recorders and once to fire. Adding a row is enough to cover a further event there.
std::vector<EventCase> EventCases(Entity* strike)
{
    // For triggers without arguments. The row's lambdas are called after this helper and
    // EventCases have returned, so they capture by copy; a captured reference to the member
    // pointer would dangle.
    const auto noFields = [=](Event event, void (UnitBuffs::*fire)()) {
        return EventCase{event, [=](UnitBuffs& buffs, Entity*, Entity*) { (buffs.*fire)(); }, ExpectNoFields};
    };
    // For triggers that take just a unit. The other unit must arrive as target, with no damage
    // dealer.
    const auto atTarget = [=](Event event, void (UnitBuffs::*fire)(Entity*)) {
        return EventCase{event, [=](UnitBuffs& buffs, Entity*, Entity* other) { (buffs.*fire)(other); },
                         [=](const WorldActionParams& params, Entity*, Entity* other) {
                             ExpectTargetAtBuffPoint(params, other);
                             EXPECT_EQ(params.damageDealer, nullptr);
                         }};
    };
    // For the two pending-damage triggers, which also return a WorldActionResult that is dropped
    // here; the shield test looks at merged results.
    const auto pendingDamage = [=](Event event, WorldActionResult (UnitBuffs::*fire)(const BuffDamageEvent&)) {
        return EventCase{
            event, [=](UnitBuffs& buffs, Entity*, Entity* other) { (buffs.*fire)(Damage(nullptr, other, strike)); },
            [=](const WorldActionParams& params, Entity* owner, Entity* other) {
                ExpectTargetAtBuffPoint(params, other);
                // The event was fired with a null dealer, so the owner can have come only from the
                // UnitBuffs that fired it.
                EXPECT_EQ(params.damageDealer, owner);
                ExpectDamageFields(params, 0.0f);
                EXPECT_EQ(params.proxyCurrentTriggerEventAbility, strike);
                EXPECT_FLOAT_EQ(params.timeToDamage, 0.5f);
            }};
    };
    // The owner is the killer and the other unit the victim, the reverse of the spawner-death rows
    // further down.
    const auto targetDeath = [=](Event event, void (UnitBuffs::*fire)(const BuffDeathEvent&)) {
        return EventCase{
            event, [=](UnitBuffs& buffs, Entity* owner, Entity* other) { (buffs.*fire)(Death(owner, other, strike)); },
            [=](const WorldActionParams& params, Entity* owner, Entity* other) {
                ExpectTargetAtBuffPoint(params, other);
                EXPECT_EQ(params.damageDealer, owner);
                EXPECT_EQ(params.damageInfo, &g_damageInfo);
                ExpectDeathFields(params, strike);
            }};
    };
    return {
        {Event::OnAbilityStarted,
         [=](UnitBuffs& buffs, Entity*, Entity* other) {
             AbilityAmplifiedUseStates states;
             states.states[0].isAmplified = true;
             // A point unlike the buff's own 1, 2, 3 shows that this event replaces targetPoint
             // instead of leaving it alone.
             buffs.TriggerAbilityStarted(nullptr, other, Vector3(4.0f, 0.0f, 4.0f), states);
         },
         [=](const WorldActionParams& params, Entity*, Entity* other) {
             EXPECT_EQ(params.target, other);
             EXPECT_TRUE(SamePoint(params.targetPoint, Vector3(4.0f, 0.0f, 4.0f)));
             EXPECT_TRUE(params.triggerEventAmplifiedUseStates.states[0].isAmplified);
         }},
        {Event::OnAbilityUsed, [=](UnitBuffs& buffs, Entity*, Entity*) { buffs.TriggerAbilityUsed(nullptr); },
         ExpectNoFields},
        noFields(Event::OnDayNightStateChanged, &UnitBuffs::TriggerDayNightStateChanged),
        atTarget(Event::OnHeroKillAssist, &UnitBuffs::TriggerHeroKillAssist),
        atTarget(Event::OnCaptureFinished, &UnitBuffs::TriggerCaptureFinished),
        pendingDamage(Event::OnPendingDamageByCurrentSpawnerForAddDamage,
                      &UnitBuffs::TriggerPendingDamageByCurrentSpawnerForAddDamage),
        pendingDamage(Event::OnPendingDamageByCurrentSpawnerForDamageEffects,
                      &UnitBuffs::TriggerPendingDamageByCurrentSpawnerForDamageEffects),
        {Event::OnCurrentSpawnerFinalDamageResolving,
         [=](UnitBuffs& buffs, Entity* owner, Entity* other) {
             // Here the owner is the one being hit, so the roles in Damage are swapped: the other
             // unit deals, and the check expects no target.
             buffs.TriggerCurrentSpawnerFinalDamageResolving(Damage(other, owner, strike));
         },
         [=](const WorldActionParams& params, Entity*, Entity* other) {
             EXPECT_EQ(params.target, nullptr);
             EXPECT_EQ(params.damageDealer, other);
             ExpectDamageFields(params, 0.0f);
             // The fired event names the strike, but this kind of event does not pass it on. The
             // damage-taken row below expects it in both proxy fields.
             EXPECT_EQ(params.proxyCurrentTriggerEventAbility, nullptr);
         }},
        {Event::OnCurrentSpawnerFinalDamageCalculated,
         [=](UnitBuffs& buffs, Entity* owner, Entity* other) {
             buffs.TriggerCurrentSpawnerFinalDamageCalculated(Damage(other, owner, strike));
         },
         [=](const WorldActionParams& params, Entity*, Entity* other) {
             EXPECT_EQ(params.damageDealer, other);
             ExpectDamageFields(params, 0.0f);
         }},
        {Event::OnCurrentSpawnerDamageTaken,
         [=](UnitBuffs& buffs, Entity* owner, Entity* other) {
             buffs.TriggerCurrentSpawnerDamageTaken(Damage(other, owner, strike));
         },
         [=](const WorldActionParams& params, Entity*, Entity* other) {
             EXPECT_EQ(params.target, nullptr);
             EXPECT_EQ(params.damageDealer, other);
             // By now the damage has been dealt, so the capped 30 comes through as well.
             ExpectDamageFields(params, 30.0f);
             EXPECT_EQ(params.proxyRootTriggerEventAbility, strike);
             EXPECT_EQ(params.proxyCurrentTriggerEventAbility, strike);
         }},
        noFields(Event::OnCurrentSpawnerLevelUp, &UnitBuffs::TriggerCurrentSpawnerLevelUp),
        atTarget(Event::OnTargetCaptureFinishedByCurrentSpawner,
                 &UnitBuffs::TriggerTargetCaptureFinishedByCurrentSpawner),
        {Event::OnTargetDamagedByCurrentSpawner,
         [=](UnitBuffs& buffs, Entity*, Entity* other) {
             buffs.TriggerTargetDamagedByCurrentSpawner(Damage(nullptr, other, strike));
         },
         [=](const WorldActionParams& params, Entity* owner, Entity* other) {
             ExpectTargetAtBuffPoint(params, other);
             EXPECT_EQ(params.damageDealer, owner);
             ExpectDamageFields(params, 30.0f);
             EXPECT_EQ(params.proxyRootTriggerEventAbility, strike);
         }},
        {Event::OnTargetHealedByCurrentSpawner,
         [=](UnitBuffs& buffs, Entity*, Entity* other) { buffs.TriggerTargetHealedByCurrentSpawner(other, 12.0f); },
         [=](const WorldActionParams& params, Entity* owner, Entity* other) {
             ExpectTargetAtBuffPoint(params, other);
             EXPECT_EQ(params.damageDealer, owner);
             // The healed amount travels in damageDealt.
             EXPECT_FLOAT_EQ(params.damageDealt, 12.0f);
         }},
        {Event::OnCurrentSpawnerDeath,
         [=](UnitBuffs& buffs, Entity* owner, Entity* other) {
             buffs.TriggerCurrentSpawnerDeath(Death(other, owner, strike));
         },
         [=](const WorldActionParams& params, Entity*, Entity* other) {
             EXPECT_EQ(params.target, nullptr);
             EXPECT_EQ(params.damageDealer, other);
             EXPECT_EQ(params.damageInfo, &g_damageInfo);
             ExpectDeathFields(params, strike);
         }},
        {Event::OnCurrentSpawnerDeathForLastPlayerOwnedUnit,
         [=](UnitBuffs& buffs, Entity* owner, Entity* other) {
             buffs.TriggerCurrentSpawnerDeathForLastPlayerOwnedUnit(Death(other, owner, strike));
         },
         [=](const WorldActionParams& params, Entity*, Entity* other) {
             EXPECT_EQ(params.damageDealer, other);
             // An ASSERT because the pointer is dereferenced two lines down; on failure it leaves
             // this lambda but not the test.
             ASSERT_NE(params.damageInfo, nullptr);
             // This event does not hand on the DamageInfo it was fired with. The receiver sees
             // another one whose type is Invalid, unlike in the plain spawner-death row.
             EXPECT_NE(params.damageInfo, &g_damageInfo);
             EXPECT_EQ(params.damageInfo->damageType, DamageType::Invalid);
             ExpectDeathFields(params, strike);
         }},
        noFields(Event::OnCurrentSpawnerRespawn, &UnitBuffs::TriggerCurrentSpawnerRespawn),
        targetDeath(Event::OnTargetDeathByCurrentSpawner, &UnitBuffs::TriggerTargetDeathByCurrentSpawner),
        targetDeath(Event::OnTargetDeathByCurrentSpawnerFirstTime,
                    &UnitBuffs::TriggerTargetDeathByCurrentSpawnerFirstTime),
        {Event::OnEventPhysicsTravelDone,
         [=](UnitBuffs& buffs, Entity*, Entity*) {
             buffs.TriggerEventPhysicsTravelDone(UnitEventPhysicsEventType::Knockback);
         },
         [=](const WorldActionParams& params, Entity*, Entity*) {
             EXPECT_EQ(params.eventPhysicsType, UnitEventPhysicsEventType::Knockback);
             // A finished travel has no reason for stopping, so the stop type stays Invalid; the
             // stop event has its own test below.
             EXPECT_EQ(params.eventPhysicsStopType, UnitEventPhysicsStopType::Invalid);
         }},
        atTarget(Event::OnSkillShotCollision, &UnitBuffs::TriggerSkillShotCollision),
        atTarget(Event::OnPendingBuffNegated, &UnitBuffs::TriggerPendingBuffNegated),
        noFields(Event::OnCurrentSpawnerTeamIndexChanged, &UnitBuffs::TriggerCurrentSpawnerTeamIndexChanged),
        noFields(Event::OnCannotUseAbilityDueToTraits, &UnitBuffs::TriggerCannotUseAbilityDueToTraits),
        atTarget(Event::OnUnitCreated, &UnitBuffs::TriggerUnitCreated),
        noFields(Event::OnQuestWon, &UnitBuffs::TriggerQuestWon),
        noFields(Event::OnCreepCampRespawnedWithBait, &UnitBuffs::TriggerCreepCampRespawnedWithBait),
        {Event::OnExplicitTriggerEvent,
         [=](UnitBuffs& buffs, Entity*, Entity* other) {
             // Brings its own point, which must win over the buff's.
             buffs.TriggerExplicitTriggerEvent("Charge", 3.0f, other, Vector3(0.0f, 5.0f, 0.0f));
         },
         [=](const WorldActionParams& params, Entity*, Entity* other) {
             // Compares the text, not the pointers.
             EXPECT_STREQ(params.explicitTriggerEventLabel, "Charge");
             EXPECT_FLOAT_EQ(params.explicitTriggerEventValue, 3.0f);
             EXPECT_EQ(params.target, other);
             EXPECT_TRUE(SamePoint(params.targetPoint, Vector3(0.0f, 5.0f, 0.0f)));
         }},
    };
}
} // namespace

// Sets up four buffs, one dead and one pending, and expects each event to reach the two that are
// left, in the order they were added.
TEST_F(BuffTriggerEventsTest, EachEventReachesTheLiveActiveBuffsWithItsFields)
{
    for (const EventCase& each : EventCases(Proxy("Test_Strike")))
    {
        SCOPED_TRACE(ToString(each.event));
        Record("Test_BuffA", each.event);
        Record("Test_BuffB", each.event);
        // Recording the kinds that must stay silent is what gives the test its force: without it a
        // dead or pending buff could hear an event and go unnoticed.
        Record("Test_BuffC", each.event);
    }
    Entity* first = Add("Test_BuffA");
    Entity* dead = Add("Test_BuffB");
    // Added after the buff that will be dead, so the walk has to step over a dead buff and still
    // reach this one.
    Entity* second = Add("Test_BuffA");
    // The delay keeps this buff pending through UpdatePendingBuffs, which the ASSERT below
    // confirms before any event is fired.
    Entity* pending = Add("Test_BuffC", 5.0f);
    Buffs().UpdatePendingBuffs();
    dead->IBuff()->MakeDead(true);
    ASSERT_TRUE(pending->IBuff()->IsPending());
    for (const EventCase& each : EventCases(Proxy("Test_Strike")))
    {
        SCOPED_TRACE(ToString(each.event));
        // Without this, the second event would show four receivers instead of two.
        received.clear();
        each.fire(Buffs(), owner, other);
        EXPECT_EQ(Receivers(), (std::vector<Entity*>{first, second}));
        for (const WorldActionParams& params : received)
        {
            EXPECT_EQ(params.currentSpawner, owner);
            EXPECT_EQ(params.firstSpawner, other);
            each.check(params, owner, other);
        }
    }
}

// The first buff's action kills the second while the event is still on its way to it.
TEST_F(BuffTriggerEventsTest, ABuffThatDiesDuringAWalkHearsNothingLaterInIt)
{
    Entity* victim = nullptr;
    // Captures the variable by reference because the action is registered before the buff exists.
    // The pointer must be set before the event fires, since the action dereferences it.
    AddAction(EventGroup("Test_BuffA", Event::OnAbilityStarted),
              [&victim](const WorldActionParams&) { victim->IBuff()->MakeDead(false); });
    Record("Test_BuffB", Event::OnAbilityStarted);
    // Records the death as well. If the killed buff still heard the ability event, the list would
    // hold two entries instead of one.
    Record("Test_BuffB", Event::OnBuffDead);
    Add("Test_BuffA");
    // Added after the killer, so it comes later in the walk.
    victim = Add("Test_BuffB");
    Buffs().UpdatePendingBuffs();
    Buffs().TriggerAbilityStarted(nullptr, nullptr, Vector3(), AbilityAmplifiedUseStates());
    // Its own death is all it heard.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].buff, victim);
    EXPECT_TRUE(victim->IBuff()->IsDead());
}

// Buffs that react to a prevented death compete by priority. Those sharing the highest one run,
// and those flagged to execute regardless run beside them.
TEST_F(BuffTriggerEventsTest, OnlyTheHighestPreventedDeathReactionsRunWithTheAlwaysExecutingOnes)
{
    const std::vector<std::pair<const char*, int32_t>> priorities = {
        {"Test_BuffA", 5}, {"Test_BuffB", 2}, {"Test_BuffC", 5}, {"Test_BuffD", 0}};
    for (const auto& [name, priority] : priorities)
    {
        // The priority sits on the definition, so it holds for each buff of the kind.
        BuffDef(name).onOwnerDeathWhenCannotDiePriority = priority;
        Record(name, Event::OnCurrentSpawnerDeathWhenCannotDie);
    }
    Entity* a = Add("Test_BuffA");
    Add("Test_BuffB");
    Entity* c = Add("Test_BuffC");
    Buffs().UpdatePendingBuffs();
    Buffs().TriggerCurrentSpawnerDeathWhenCannotDie(Death(other, owner, Proxy("Test_Strike")));
    // A and C tie at 5 and both run, while B with 2 is passed over.
    EXPECT_EQ(Receivers(), (std::vector<Entity*>{a, c}));
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received[0].damageDealer, other);
    EXPECT_EQ(received[0].deathType, DeathType::MadeDeadByBuff);

    // With priority 0 against 5, this buff can run only because of the flag.
    BuffDef("Test_BuffD").alwaysExecuteOnOwnerDeathWhenCannotDie = true;
    Entity* d = Add("Test_BuffD");
    Buffs().UpdatePendingBuffs();
    c->IBuff()->MakeDead(true);
    received.clear();
    Buffs().TriggerCurrentSpawnerDeathWhenCannotDie(Death(other, owner, Proxy("Test_Strike")));
    // C is dead, so A alone holds the highest priority and D joins through its flag. B stays out
    // as before.
    EXPECT_EQ(Receivers(), (std::vector<Entity*>{a, d}));
}

// Three buffs of one kind record the event, and the id given with the stop selects the middle one,
// so neither the first nor the last can pass by chance.
TEST_F(BuffTriggerEventsTest, AnEventPhysicsStopReachesOnlyItsSourceBuff)
{
    Record("Test_BuffA", Event::OnEventPhysicsStopped);
    Add("Test_BuffA");
    Entity* source = Add("Test_BuffA");
    Add("Test_BuffA");
    Buffs().UpdatePendingBuffs();
    Buffs().TriggerEventPhysicsStopped(UnitEventPhysicsEventType::Jump, UnitEventPhysicsStopType::MadeDead,
                                       source->GetId());
    ASSERT_EQ(Receivers(), std::vector<Entity*>{source});
    EXPECT_EQ(received[0].eventPhysicsType, UnitEventPhysicsEventType::Jump);
    EXPECT_EQ(received[0].eventPhysicsStopType, UnitEventPhysicsStopType::MadeDead);
}

// Two events carry the same shields. At the calculated stage the hit shrinks from shield to
// shield; at the resolving stage each shield gets it whole.
TEST_F(BuffTriggerEventsTest, ShieldsSeeTheDamageTheShieldsBeforeThemLetThroughAndTheResultsMerge)
{
    std::vector<float> seen;
    for (const auto& [name, capacity] : std::vector<std::pair<const char*, float>>{
             {"Test_BuffA", 15.0f}, {"Test_BuffB", 100.0f}, {"Test_BuffC", 10.0f}})
    {
        // Both events share one list, so it is cleared between the two halves of the test.
        for (Event event : {Event::OnCurrentSpawnerFinalDamageCalculated, Event::OnCurrentSpawnerFinalDamageResolving})
        {
            // PushBack yields the new slot, which takes ownership of the action; the reference
            // stays valid because the object itself lives on the heap.
            WorldAction& action = *(EventGroup(name, event).actions.PushBack() = std::make_unique<WorldAction>());
            action.constraint.SetType(WorldActionConstraintType::None);
            action.atomic = std::make_unique<AbsorbAtomic>(capacity, seen);
        }
    }
    for (const char* name : {"Test_BuffA", "Test_BuffB", "Test_BuffC"})
        Add(name);
    Buffs().UpdatePendingBuffs();

    const WorldActionResult calculated =
        Buffs().TriggerCurrentSpawnerFinalDamageCalculated(Damage(other, owner, Proxy("Test_Strike")));
    // The hit is 40. The first shield takes 15 and leaves 25, the second could take 100 but takes
    // those 25, and the third is still run and sees 0. Absorbed in total: 15 + 25 + 0 = 40.
    EXPECT_EQ(seen, (std::vector<float>{40.0f, 25.0f, 0.0f}));
    EXPECT_FLOAT_EQ(calculated.damageAbsorbed, 40.0f);
    EXPECT_FLOAT_EQ(calculated.addedDamageBeforeCriticalStrike, 3.0f);

    // Before the final damage every buff sees the whole hit.
    seen.clear();
    const WorldActionResult resolving =
        Buffs().TriggerCurrentSpawnerFinalDamageResolving(Damage(other, owner, Proxy("Test_Strike")));
    EXPECT_EQ(seen, (std::vector<float>{40.0f, 40.0f, 40.0f}));
    // 15 + 40 + 10 = 65. The sum may exceed the hit of 40 here, because no shield knows what the
    // others took.
    EXPECT_FLOAT_EQ(resolving.damageAbsorbed, 65.0f);
}

// Sends a real hit through the pending damage and a world tick instead of calling the trigger
// directly.
TEST_F(BuffTriggerEventsTest, AShieldBuffAbsorbsAHitThroughTheUnitsDamage)
{
    std::vector<float> seen;
    WorldAction& action = *(EventGroup("Test_BuffA", Event::OnCurrentSpawnerFinalDamageCalculated).actions.PushBack() =
                                std::make_unique<WorldAction>());
    action.constraint.SetType(WorldActionConstraintType::None);
    action.atomic = std::make_unique<AbsorbAtomic>(15.0f, seen);
    Record("Test_BuffB", Event::OnCurrentSpawnerDamageTaken);
    Add("Test_BuffA");
    Add("Test_BuffB");
    Buffs().UpdatePendingBuffs();
    UnitDamage& damage = owner->IUnit()->damage;
    // Read before the tick, as the baseline for the loss.
    const float before = damage.CurrentHitPoints();
    PendingDamage hit;
    DamageInfo info;
    info.damageType = DamageType::Pure;
    hit.SetDamage(info, 20.0f, server);
    hit.SetDealer(other);
    // The hit is only queued here; the tick that follows resolves it.
    damage.AddPendingDamage(hit);
    RunTick(server);
    // Guards the read of seen[0]. The loss is measured against the amount the shield was shown,
    // not against the 20 that was set: if it saw 20, about 5 hit points are lost.
    ASSERT_EQ(seen.size(), 1u);
    // The tick's regeneration gives a little back.
    EXPECT_NEAR(before - damage.CurrentHitPoints(), seen[0] - 15.0f, 0.5f);
    // The damage-taken event still reaches the second buff after the first has absorbed part of
    // the hit.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].damageDealer, other);
}

// Runs the operator with the owner as the secondary entity, whose buffs receive the event, and the
// other unit as the primary one, which becomes the event's target.
TEST_F(BuffTriggerEventsTest, TheExplicitTriggerOperatorSendsOnlyWithATarget)
{
    Record("Test_BuffA", Event::OnExplicitTriggerEvent);
    Add("Test_BuffA");
    Buffs().UpdatePendingBuffs();
    SendExplicitTriggerToSecondaryEntityOperatorAtomic send;
    send.eventLabel = "Mark";
    WorldActionParams params;
    params.world = &server;
    params.target = other;
    for (WorldActionActor actor : {WorldActionActor::Primary, WorldActionActor::Invalid})
    {
        SCOPED_TRACE(ToString(actor));
        received.clear();
        send.eventTargetActor = actor;
        OutputCapture capture;
        send.Apply(params, other, owner, 1.0f, 0.0f, 0.0f);
        if (actor == WorldActionActor::Invalid)
        {
            EXPECT_TRUE(received.empty());
            // With no actor to name a target, nothing is sent. Skipping the rest keeps the ASSERT
            // below from failing on the empty list.
            continue;
        }
        ASSERT_EQ(received.size(), 1u);
        EXPECT_STREQ(received[0].explicitTriggerEventLabel, "Mark");
        EXPECT_EQ(received[0].target, other);
        // The operator supplies a default point, and that replaces the buff's own.
        EXPECT_TRUE(SamePoint(received[0].targetPoint, Vector3()));
    }
}

// Feeds the same hits to two worlds and compares their checksums after each tick, so an event that
// left differing state would show on the tick where it happened.
TEST_F(BuffTriggerEventsTest, TwoWorldsFiringTheSameEventsStayEqual)
{
    // The event moves a float value, which the world's checksum counts.
    AddAction(EventGroup("Test_BuffA", Event::OnCurrentSpawnerDamageTaken), [](const WorldActionParams& params) {
        // The lambda captures nothing and keeps its running total in the buff, so both worlds can
        // share the action without sharing state.
        IBuff& buff = *params.buff->IBuff();
        buff.SetBuffFloatValue(0, buff.BuffFloatValue(0) + params.damageDealt);
    });
    // The fixture has already created two units for the server. The client needs the same two, or
    // the worlds would differ before the first tick.
    CreateUnit(client, "Test_Plain", 0, 0);
    CreateUnit(client, "Test_Plain", -1, 1);
    std::vector<Entity*> targets;
    std::vector<Entity*> dealers;
    for (World* world : {&server, &client})
    {
        targets.push_back(CreateUnit(*world, "Test_Plain", 0, 0));
        dealers.push_back(CreateUnit(*world, "Test_Plain", -1, 1));
        BuffSetup setup;
        setup.ownershipUnit = dealers.back();
        setup.proxySourceAbility = Proxy("Test_Strike");
        setup.level = 0;
        targets.back()->IUnit()->buffs.AddBuff(Proxy("Test_BuffA"), setup, false);
    }
    for (int32_t tick = 0; tick < 60; ++tick)
    {
        for (size_t i = 0; i < targets.size(); ++i)
        {
            World& world = i == 0 ? server : client;
            // Hits fall on ticks 3, 13, 23, 33, 43 and 53, six in each world.
            if (tick % 10 == 3)
            {
                PendingDamage hit;
                DamageInfo info;
                info.damageType = DamageType::Pure;
                hit.SetDamage(info, 2.0f, world);
                hit.SetDealer(dealers[i]);
                targets[i]->IUnit()->damage.AddPendingDamage(hit);
            }
            RunTick(world);
        }
        // Compared after both worlds have run the tick. The ASSERT ends the test at the first
        // difference and prints its tick.
        ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams())) << tick;
    }
    const Entity* buff = targets[0]->IUnit()->buffs.ActiveBuffs().First();
    // Equal checksums would also result if no event had run at all; a value above zero proves that
    // the action did its work.
    EXPECT_GT(buff->IBuff()->BuffFloatValue(0), 0.0f);
}

// The operator finds the receiving buff through the source ability, whether that is the primary
// ability itself or a secondary one linked to it.
TEST_F(BuffTriggerEventsTest, TheSecondaryActionTriggerReachesTheBuffOfThePrimaryAbility)
{
    Entity* caster = CreateUnit("Test_TwoSets", 0, 0);
    Entity* primary = caster->IUnit()->abilities.AbilityAt(1);
    Entity* secondary = caster->IUnit()->abilities.AbilityAt(2);
    ASSERT_NE(primary, nullptr);
    ASSERT_NE(secondary, nullptr);
    AbilityDef("Test_Strike").hasSecondaryAction = true;
    Record("Test_BuffA", Event::OnSecondaryActionTriggerReceived);
    Entity* buff = Add("Test_BuffA");
    Buffs().UpdatePendingBuffs();
    // The buff sits on the fixture's owner, not on the caster, so it can be reached only through
    // this field.
    primary->IAbility()->useState.secondaryActionBuff = buff;
    secondary->IAbility()->SetPrimaryAbility(primary);

    SendTriggerToSecondaryActionBuffOperatorAtomic send;
    WorldActionPropertyQuery query;
    // The operator must answer this property query without having been applied.
    send.QueryProperty(query, WorldActionProperty::SecondaryActionTrigger);
    EXPECT_TRUE(query.found);
    for (Entity* source : {primary, secondary})
    {
        received.clear();
        WorldActionParams params;
        params.sourceAbility = source;
        // Null as the secondary entity: the receiver comes from params.sourceAbility.
        send.Apply(params, other, nullptr, 1.0f, 0.0f, 0.0f);
        ASSERT_EQ(Receivers(), std::vector<Entity*>{buff});
        EXPECT_EQ(received[0].target, other);
        EXPECT_TRUE(SamePoint(received[0].targetPoint, Vector3()));
    }

    // An ability without a waiting buff reports it and sends nothing.
    primary->IAbility()->useState.secondaryActionBuff = nullptr;
    received.clear();
    // Must exist before Apply, so that the one expected assert lands here.
    OutputCapture capture;
    WorldActionParams params;
    params.sourceAbility = primary;
    send.Apply(params, other, nullptr, 1.0f, 0.0f, 0.0f);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(capture.Asserts().size(), 1u);
    // Takes down the link set by SetPrimaryAbility above.
    secondary->IAbility()->ClearPrimaryAbility(primary);
}
