/*
 * Follows buffs through their life in a server world, from pending to active, dead and released,
 * with the events, links, values and records that go with it. The tests set up the definition of a
 * named kind and create buffs of it; that definition decides which events have actions and whether
 * a parent and child are linked. Recording helpers turn callbacks into short strings with entity
 * ids, so order and count can be compared at once. Some later tests copy the state into a client
 * world, or run both worlds side by side, and compare checksums.
 */
#include "Game/Entity/Buff/IBuff.h"

#include "Game/Entity/Buff/BuffOrderStops.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Constraint/TimeElapsedConstraintAtomic.h"
#include "Game/World/Action/SelectChildBuffs.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Game/World/CombatLog/WorldCombatLogListener.h"
#include "Game/World/WorldChecksum.h"
#include "Game/World/WorldChecksumParams.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/BuffUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Event = BuffActionTriggerEvent;

// Keeps two parallel lists with one entry in each per event. Buffs are stored as plain pointers,
// so they may be used only while the buffs exist.
class BuffRecordingCombatLog : public WorldCombatLogListener
{
public:
    void OnCombatLogEvent(const WorldCombatLogEvent& event) override
    {
        kinds.push_back(event._kind);
        buffs.push_back(event._buff);
    }
    std::vector<CombatLogEventKind> kinds;
    std::vector<Entity*> buffs;
};

// Installs itself on construction and sets the hook to null on destruction, not back to what was
// there before, so the lifetimes of two of these must not overlap.
class RecordingOrderStops : public BuffOrderStops
{
public:
    RecordingOrderStops() { SetBuffOrderStops(this); }
    ~RecordingOrderStops() override { SetBuffOrderStops(nullptr); }
    void StopOrdersFromBuff(Entity& unit, const Entity& buff) override
    {
        // The unit's id comes first, then the buff's.
        calls.push_back(std::to_string(unit.GetId()) + " " + std::to_string(buff.GetId()));
    }
    std::vector<std::string> calls;
};

class IBuffTest : public BuffUnitWorld
{
protected:
    IBuffTest()
    {
        // The test that runs two worlds repeats these two units in the client by hand, so a unit
        // added here has to be added there too.
        owner = CreateUnit("Test_Plain", 0, 0);
        spawner = CreateUnit("Test_Plain", -1, 1);
    }

    // Records "<label> <buff id>" whenever the kind's event runs.
    void RecordEvent(const char* buffName, Event event, const char* label)
    {
        // The action captures the label as a pointer, so it has to be a string literal or
        // something that lives as long. What is logged is the buff the event runs on: for
        // OnChildBuffDead that is the parent, not the child that died.
        AddAction(EventGroup(buffName, event), [this, label](const WorldActionParams& params) {
            events.push_back(std::string(label) + " " + std::to_string(params.buff->GetId()));
        });
    }

    static std::string Id(const Entity* entity) { return std::to_string(entity->GetId()); }

    Entity* owner = nullptr;
    Entity* spawner = nullptr;
    std::vector<std::string> events;
};
} // namespace

// The Stunned trait marks the borders between the states: creating the buff does not grant it,
// Activate does, and MakeDead takes it back.
TEST_F(IBuffTest, ABuffLivesFromPendingThroughActiveAndDeadToItsRelease)
{
    RecordingOrderStops orderStops;
    BuffRecordingCombatLog combatLog;
    server.CombatLog().AddCallback(&combatLog);
    BuffDef("Test_BuffA").unitTraits.PushBack(UnitTrait::Stunned);
    RecordEvent("Test_BuffA", Event::OnBuffStarted, "started");
    RecordEvent("Test_BuffA", Event::OnBuffDead, "dead");
    g_worldConst->buff.finishedBuffCleanUpDuration = 0.5f;

    // A tick is 0.01 seconds, so tick 100 is second 1. The last argument of CreateBuff delays the
    // start, and 1.0 + 0.25 gives the start time of 1.25.
    server.SetTick(100);
    Entity* buff = CreateBuff("Test_BuffA", owner, spawner, nullptr, 0.25f);
    IBuff& part = *buff->IBuff();
    EXPECT_EQ(part.State(), BuffState::Pending);
    EXPECT_FLOAT_EQ(part.StartTime(), 1.25f);
    EXPECT_EQ(part.Owner(), owner);
    EXPECT_FALSE(owner->IUnit()->traits.HasTrait(UnitTrait::Stunned));

    server.SetTick(200);
    part.Activate();
    EXPECT_EQ(part.State(), BuffState::Active);
    EXPECT_TRUE(owner->IUnit()->traits.HasTrait(UnitTrait::Stunned));
    EXPECT_EQ(combatLog.kinds, std::vector<CombatLogEventKind>{CombatLogEventKind::BuffActivated});
    EXPECT_EQ(combatLog.buffs, std::vector<Entity*>{buff});

    server.SetTick(300);
    // The argument false asks for a death that is not silent, so OnBuffDead runs.
    part.MakeDead(false);
    EXPECT_EQ(part.State(), BuffState::Dead);
    EXPECT_FLOAT_EQ(part.DeadStartTime(), 3.0f);
    EXPECT_FALSE(owner->IUnit()->traits.HasTrait(UnitTrait::Stunned));
    EXPECT_EQ(orderStops.calls, std::vector<std::string>{Id(owner) + " " + Id(buff)});
    // A second death runs no second event: the list below holds a single "dead".
    part.MakeDead(false);
    EXPECT_EQ(events, (std::vector<std::string>{"started " + Id(buff), "dead " + Id(buff)}));

    // Death at 3.0 plus a clean-up duration of 0.5 is 3.5, which is tick 350. At exactly that time
    // the buff is not yet due; one tick later it is.
    server.SetTick(350);
    EXPECT_FALSE(part.IsCleanUpDue());
    server.SetTick(351);
    EXPECT_TRUE(part.IsCleanUpDue());
    ReleaseBuff(server, buff);
    EXPECT_EQ(server.Entities().EntitiesOfType(EntityType::Buff).Count(), 0);
    // The listener is a local, so the log must let go of it before the test returns.
    server.CombatLog().RemoveCallback(&combatLog);
}

// Covers two ways to die without events: while still pending, even with the argument false, and
// silently with true.
TEST_F(IBuffTest, APendingOrSilentDeathRunsNoDeathEvents)
{
    BuffDef("Test_BuffA").unitTraits.PushBack(UnitTrait::Rooted);
    RecordEvent("Test_BuffA", Event::OnBuffDead, "dead");
    RecordEvent("Test_BuffA", Event::OnChildBuffDead, "child dead");
    RecordEvent("Test_BuffB", Event::OnParentBuffDead, "parent dead");

    Entity* pending = CreateBuff("Test_BuffA", owner);
    pending->IBuff()->MakeDead(false);
    EXPECT_TRUE(pending->IBuff()->IsDead());
    EXPECT_TRUE(events.empty());

    // The events recorded above make this pair linked, so without the silent argument each could
    // hear of the other's death.
    Entity* parent = CreateBuff("Test_BuffA", owner);
    Entity* child = CreateBuff("Test_BuffB", owner, nullptr, parent);
    parent->IBuff()->Activate();
    child->IBuff()->Activate();
    // The child dies while its parent is active, so the silence comes from the argument and not
    // from the parent's state.
    child->IBuff()->MakeDead(true);
    parent->IBuff()->MakeDead(true);
    EXPECT_TRUE(events.empty());
    // A silent death still lets go of the unit traits it granted.
    EXPECT_FALSE(owner->IUnit()->traits.HasTrait(UnitTrait::Rooted));
    for (Entity* buff : {pending, child, parent})
        ReleaseBuff(server, buff);
}

// Passing a parent to CreateBuff is not enough for a link. One of the two definitions has to need
// it, through an event about the other's death or through the child's duration bar.
TEST_F(IBuffTest, ParentAndChildAreLinkedOnlyWhenOneSideDependsOnTheOther)
{
    struct Case
    {
        const char* name;
        std::function<void()> setUp;
        bool linked;
    };
    const std::vector<Case> cases = {
        {"neither depends", [] {}, false},
        {"parent hears its children die", [this] { RecordEvent("Test_BuffA", Event::OnChildBuffDead, "child dead"); },
         true},
        {"child hears its parent die", [this] { RecordEvent("Test_BuffB", Event::OnParentBuffDead, "parent dead"); },
         true},
        {"child's bar follows its parent",
         [] {
             BuffDef("Test_BuffB").ui.durationBarAlgorithm = DurationBarAlgorithm::CalculateFromParentFinishConditions;
         },
         true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // The kinds keep their definitions between cases, so both are reset before setUp adds to
        // them.
        for (const char* name : {"Test_BuffA", "Test_BuffB"})
            BuffDef(name) = IBuffDef();
        each.setUp();
        events.clear();
        Entity* parent = CreateBuff("Test_BuffA", owner);
        Entity* child = CreateBuff("Test_BuffB", owner, nullptr, parent);
        // Both directions are checked, as the child's pointer and the parent's list have to agree.
        EXPECT_EQ(child->IBuff()->ParentBuff(), each.linked ? parent : nullptr);
        EXPECT_EQ(parent->IBuff()->ChildBuffs().Count(), each.linked ? 1 : 0);
        parent->IBuff()->Activate();
        child->IBuff()->Activate();
        EXPECT_EQ(parent->IBuff()->CountActiveChildBuffs(), each.linked ? 1 : 0);
        // The child dies first, so "child dead" is expected first. A dead child still hears its
        // parent die, which is why "parent dead" can follow.
        child->IBuff()->MakeDead(false);
        parent->IBuff()->MakeDead(false);
        std::vector<std::string> expected;
        if (each.linked && BuffDef("Test_BuffA").HasEventActions(Event::OnChildBuffDead))
            expected.push_back("child dead " + Id(parent));
        if (each.linked && BuffDef("Test_BuffB").HasEventActions(Event::OnParentBuffDead))
            expected.push_back("parent dead " + Id(child));
        EXPECT_EQ(events, expected);
        // Releasing the parent before the child must clear the child's pointer, which would
        // otherwise refer to a buff that is gone.
        ReleaseBuff(server, parent);
        EXPECT_EQ(child->IBuff()->ParentBuff(), nullptr);
        ReleaseBuff(server, child);
    }
}

// A change raises two questions: whether the value is stored and whether the event runs. Storing
// needs a difference beyond the tolerance; the event needs an active buff as well.
TEST_F(IBuffTest, FloatValuesChangeBeyondTheToleranceAndFireOnlyWhileActive)
{
    RecordEvent("Test_BuffA", Event::OnBuffFloatValue1Changed, "value 1");
    struct Case
    {
        float from;
        float to;
        bool activate;
        bool stored;
        bool fires;
    };
    // A step of 0.00005 is ignored and one of 0.0002 is taken, so the tolerance lies between them.
    // The third case has the numbers of the second and differs in the state alone. The last one
    // goes down, so the size of a change counts and not its direction.
    const Case cases[] = {
        {1.0f, 1.00005f, true, false, false},
        {1.0f, 1.0002f, true, true, true},
        {1.0f, 1.0002f, false, true, false},
        {0.0f, -3.0f, true, true, true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.from << " to " << each.to << (each.activate ? " active" : " pending"));
        events.clear();
        Entity* buff = CreateBuff("Test_BuffA", owner);
        IBuff& part = *buff->IBuff();
        // Set before Activate, so that the starting value runs no event of its own.
        part.SetBuffFloatValue(1, each.from);
        if (each.activate)
            part.Activate();
        events.clear();
        part.SetBuffFloatValue(1, each.to);
        EXPECT_EQ(part.BuffFloatValue(1), each.stored ? each.to : each.from);
        EXPECT_EQ(events.size(), each.fires ? 1u : 0u);
        part.MakeDead(true);
        ReleaseBuff(server, buff);
    }
}

// Each of the two events changes the other's value. Setting value 0 to 1 runs its event, which
// sets value 1 to 1, whose event sets value 0 to 2, and so on; the depth limit is what ends it.
TEST_F(IBuffTest, FloatValueEventsThatFeedEachOtherEndWithAReport)
{
    int32_t runs = 0;
    // Both actions add to the same local through a reference, so runs counts the two events
    // together.
    AddAction(EventGroup("Test_BuffA", Event::OnBuffFloatValue0Changed), [&runs](const WorldActionParams& params) {
        ++runs;
        IBuff& buff = *params.buff->IBuff();
        buff.SetBuffFloatValue(1, buff.BuffFloatValue(1) + 1.0f);
    });
    AddAction(EventGroup("Test_BuffA", Event::OnBuffFloatValue1Changed), [&runs](const WorldActionParams& params) {
        ++runs;
        IBuff& buff = *params.buff->IBuff();
        buff.SetBuffFloatValue(0, buff.BuffFloatValue(0) + 1.0f);
    });
    Entity* buff = CreateBuff("Test_BuffA", owner);
    buff->IBuff()->Activate();
    OutputCapture capture;
    buff->IBuff()->SetBuffFloatValue(0, 1.0f);
    EXPECT_EQ(runs, IBuff::kMaxFloatValueEventDepth);
    // Only the call that meets the limit reports; the nested calls it returns to stay quiet.
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("changes its float values from their own change events without end"),
              std::string::npos);
    // The loop ended; the next change from outside runs its event again.
    runs = 0;
    // Value 2 gets no action in this test, so the runs counted come from the change of value 1
    // below.
    buff->IBuff()->SetBuffFloatValue(2, 5.0f);
    // The 100 has to differ from what the loop left in value 1, as setting the same value is no
    // change and runs nothing.
    buff->IBuff()->SetBuffFloatValue(1, 100.0f);
    EXPECT_GT(runs, 0);
    buff->IBuff()->MakeDead(true);
    ReleaseBuff(server, buff);
}

TEST_F(IBuffTest, AFloatValueIndexOutsideTheThreeReadsZeroAndWritesNothing)
{
    Entity* buff = CreateBuff("Test_BuffA", owner);
    IBuff& part = *buff->IBuff();
    part.Activate();
    // These two sit just outside the valid range of 0 to 2, one on either side.
    for (int32_t index : {-1, 3})
    {
        OutputCapture capture;
        part.SetBuffFloatValue(index, 7.0f);
        EXPECT_EQ(part.BuffFloatValue(index), 0.0f);
        // Two asserts per index, one from the write and one from the read.
        EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"buffFloatValues.IsIndexValid(index)",
                                                               "buffFloatValues.IsIndexValid(index)"}));
    }
    // Confirms that the rejected 7 did not land in one of the real values.
    for (int32_t i = 0; i < IBuff::kFloatValueCount; ++i)
        EXPECT_EQ(part.BuffFloatValue(i), 0.0f);
    part.MakeDead(true);
    ReleaseBuff(server, buff);
}

TEST_F(IBuffTest, CopyingStateTakesTheValuesCompareUnitAndVector)
{
    Entity* source = CreateBuff("Test_BuffA", owner);
    Entity* copy = CreateBuff("Test_BuffA", owner);
    source->IBuff()->SetBuffFloatValue(2, 4.5f);
    source->IBuff()->SetBuffCompareUnit(spawner);
    source->IBuff()->SetBuffVector3Value(Vector3(1.0f, 2.0f, 3.0f));
    // Checked before copying, as otherwise the match afterwards could have been true from the
    // start.
    EXPECT_FALSE(copy->IBuff()->HasSameBuffFloatValues(*source->IBuff()));
    copy->IBuff()->CopyStateFrom(source);
    EXPECT_TRUE(copy->IBuff()->HasSameBuffFloatValues(*source->IBuff()));
    EXPECT_EQ(copy->IBuff()->BuffCompareUnit(), spawner);
    EXPECT_EQ(copy->IBuff()->BuffVector3Value().z, 3.0f);
    {
        OutputCapture capture;
        // A buff is not a unit, so the assert fires. The earlier compare unit then stays in place
        // and is not replaced by null, which is checked after this block.
        copy->IBuff()->SetBuffCompareUnit(source);
        EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"newUnit == NULL || newUnit->IUnit() != NULL"});
    }
    EXPECT_EQ(copy->IBuff()->BuffCompareUnit(), spawner);
    for (Entity* buff : {source, copy})
        ReleaseBuff(server, buff);
}

// Creates one buff per actor, both from the ally. CurrentSpawner resolves to the owner itself and
// registers nothing; FirstSpawner resolves to the ally and gives the single entry expected.
TEST_F(IBuffTest, TheAssistGoesToTheOwnersPlayerUnlessTheActorIsTheOwner)
{
    IBuffDef& def = BuffDef("Test_BuffA");
    // The trait gives the assist its side, and the entry is then found among the allied changes.
    def.buffTraits.PushBack(BuffTrait::Positive);
    Entity* ally = CreateUnit("Test_Plain", -1, 0);
    const PlayerChangeLog& log = owner->IUnit()->ownership.GetPlayer()->IPlayer()->changeLog;
    for (WorldActionActor actor : {WorldActionActor::CurrentSpawner, WorldActionActor::FirstSpawner})
    {
        // This is the kind's shared definition, so the actor is set before the buff is made from
        // it.
        def.registerForAssistActor = actor;
        Entity* buff = CreateBuff("Test_BuffA", owner, ally);
        buff->IBuff()->Activate();
        buff->IBuff()->MakeDead(true);
        ReleaseBuff(server, buff);
    }
    // Stops the test before Begin is dereferenced on an empty list.
    ASSERT_EQ(log.AlliedChanges().Count(), 1);
    const PlayerChangeLogEntry& entry = *log.AlliedChanges().Begin();
    EXPECT_EQ(entry.changeType, PlayerChangeType::Buff);
    EXPECT_EQ(entry.sourceUnitId, ally->GetId());
    EXPECT_EQ(entry.targetUnitId, owner->GetId());
    EXPECT_EQ(entry.proxyAbilityUsed, Proxy("Test_Strike"));
}

// The buff is never activated, so TriggerEvent runs a group on a pending buff too, whereas a
// changed float value runs its event only on an active one.
TEST_F(IBuffTest, AnEventRunsItsGroupAndMergesTheResults)
{
    WorldActionGroup& group = EventGroup("Test_BuffA", Event::OnExplicitTriggerEvent);
    // Two actions with 1.5 and 2.0, which the merged result adds up to 3.5.
    for (float amount : {1.5f, 2.0f})
    {
        WorldAction& action = *(group.actions.PushBack() = std::make_unique<WorldAction>());
        MakeTestAction(action, WorldActionType::AddBonusDamage, WorldActionConstraintType::None)
            ->result.addedDamageAfterCriticalStrike = amount;
    }
    Entity* buff = CreateBuff("Test_BuffA", owner, spawner);
    WorldActionParams params;
    buff->IBuff()->CreateWorldActionParams(params);
    EXPECT_EQ(params.buff, buff);
    // The current spawner is the unit that carries the buff, while the first spawner is the one
    // given at creation.
    EXPECT_EQ(params.currentSpawner, owner);
    EXPECT_EQ(params.firstSpawner, spawner);
    EXPECT_EQ(params.proxyRootTriggerEventAbility, Proxy("Test_Strike"));
    EXPECT_EQ(buff->IBuff()->TriggerEvent(Event::OnExplicitTriggerEvent, params).addedDamageAfterCriticalStrike, 3.5f);
    // No action was added for this event, so the result is the neutral one with 0.
    EXPECT_EQ(buff->IBuff()->TriggerEvent(Event::OnQuestWon, params).addedDamageAfterCriticalStrike, 0.0f);
    ReleaseBuff(server, buff);
}

TEST_F(IBuffTest, AUnitLeavingTheWorldLeavesNoReferenceBehind)
{
    Entity* buff = CreateBuff("Test_BuffA", owner, spawner);
    IBuff& part = *buff->IBuff();
    part.SetBuffCompareUnit(spawner);
    // Taken as a copy before the removal, to compare with what the buff keeps.
    const Ownership spawnerOwnership = spawner->IUnit()->ownership.GetOwnership();
    // Called directly on the buff, so the spawner itself still exists during the checks.
    part.OnEntityRemoved(spawner);
    EXPECT_EQ(part.FirstSpawner(), nullptr);
    EXPECT_EQ(part.BuffCompareUnit(), nullptr);
    // The pointers to the unit are dropped but its ownership is kept by value. The params built
    // below carry the same pair: no unit, but its ownership.
    EXPECT_EQ(part.OwnershipUnitOwnership(), spawnerOwnership);
    WorldActionParams params;
    part.CreateWorldActionParams(params);
    EXPECT_EQ(params.ownershipUnit, nullptr);
    EXPECT_EQ(params.ownershipUnitOwnership, spawnerOwnership);
    ReleaseBuff(server, buff);
}

TEST_F(IBuffTest, TheStateRoundTripsThroughAWorldStateWithItsChecksum)
{
    Entity* parentBuff = CreateBuff("Test_BuffA", owner, spawner);
    // Has to come before the child is created, since that is when the link is decided; the parent
    // may exist already.
    RecordEvent("Test_BuffA", Event::OnChildBuffDead, "child dead");
    Entity* child = CreateBuff("Test_BuffB", owner, spawner, parentBuff, 1.5f);
    IBuff& part = *parentBuff->IBuff();
    part.Activate();
    part.SetBuffFloatValue(0, 2.25f);
    part.SetBuffFloatValue(2, -1.0f);
    part.SetBuffCompareUnit(spawner);
    part.SetBuffVector3Value(Vector3(0.5f, -2.0f, 8.0f));
    // The child dies at 0.4 seconds, before its own start time of 1.5, so the two times stay
    // distinct in the copied state.
    server.SetTick(40);
    child->IBuff()->MakeDead(true);

    ASSERT_TRUE(CopyStateToClient()) << testing::PrintToString(readResult.errors);
    EXPECT_TRUE(readResult.IsClean()) << testing::PrintToString(readResult.errors);
    // Ids are the same in both worlds while pointers are not, so entities are looked up and
    // compared by id.
    Entity* readParent = client.Entities().FindEntity(parentBuff->GetId(), EntityType::Buff);
    Entity* readChild = client.Entities().FindEntity(child->GetId(), EntityType::Buff);
    ASSERT_NE(readParent, nullptr);
    ASSERT_NE(readChild, nullptr);
    const IBuff& read = *readParent->IBuff();
    EXPECT_EQ(read.State(), BuffState::Active);
    EXPECT_EQ(read.BuffFloatValue(0), 2.25f);
    EXPECT_EQ(read.BuffFloatValue(2), -1.0f);
    EXPECT_EQ(read.BuffCompareUnit()->GetId(), spawner->GetId());
    EXPECT_EQ(read.Owner()->GetId(), owner->GetId());
    // Proxies are shared by the two worlds, so this one can be compared by pointer.
    EXPECT_EQ(read.ProxySourceAbility(), Proxy("Test_Strike"));
    EXPECT_EQ(read.ChildBuffs().First(), readChild);
    EXPECT_EQ(readChild->IBuff()->ParentBuff(), readParent);
    EXPECT_TRUE(readChild->IBuff()->IsDead());
    EXPECT_FLOAT_EQ(readChild->IBuff()->StartTime(), 1.5f);
    // GetChecksum takes its number by reference, so both sums start from the same 0.
    int32_t written = 0;
    int32_t reread = 0;
    parentBuff->GetChecksum(written);
    readParent->GetChecksum(reread);
    EXPECT_EQ(written, reread);
    EXPECT_TRUE(HaveEqualChecksums(server, client, FullParams()));

    // Every field counts.
    int32_t before = 0;
    parentBuff->GetChecksum(before);
    // Value 1 was not set above, so going from 0 to 0.5 is a real change that the sum has to show.
    part.SetBuffFloatValue(1, 0.5f);
    int32_t after = 0;
    parentBuff->GetChecksum(after);
    EXPECT_NE(before, after);
}

// The changes build on one another and each sum is compared with the one before, so the order of
// the list is part of the test.
TEST_F(IBuffTest, TheChecksumFollowsEveryValueAsItChanges)
{
    Entity* buff = CreateBuff("Test_BuffA", owner, spawner);
    IBuff& part = *buff->IBuff();
    struct Change
    {
        const char* value;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"state", [&] { part.Activate(); }},
        {"buffFloatValues[0]", [&] { part.SetBuffFloatValue(0, 2.25f); }},
        {"buffFloatValues[2]", [&] { part.SetBuffFloatValue(2, -1.0f); }},
        {"buffVector3Value.x", [&] { part.SetBuffVector3Value(Vector3(0.5f, 0.0f, 0.0f)); }},
        {"buffVector3Value.z", [&] { part.SetBuffVector3Value(Vector3(0.5f, 0.0f, 8.0f)); }},
        {"startTime",
         [&] {
             // The clock moves first, as a reset at an unchanged tick could give the start time
             // the buff already has.
             server.SetTick(30);
             part.ResetStartTime();
         }},
        {"state and deadStartTime",
         [&] {
             // State and death time change in one call, so this step cannot tell which of the two
             // moved the sum.
             server.SetTick(60);
             part.MakeDead(true);
         }},
    };
    const auto checksumOf = [buff] {
        int32_t checksum = 0;
        buff->GetChecksum(checksum);
        return checksum;
    };
    int32_t previous = checksumOf();
    for (const Change& change : changes)
    {
        change.apply();
        const int32_t now = checksumOf();
        EXPECT_NE(now, previous) << change.value;
        previous = now;
    }
    // A value set back gives the sum it gave before.
    part.SetBuffFloatValue(2, 0.0f);
    // The buff is dead by now, and its values can still be set.
    const int32_t cleared = checksumOf();
    part.SetBuffFloatValue(2, -1.0f);
    EXPECT_EQ(checksumOf(), previous);
    EXPECT_NE(cleared, previous);
    ReleaseBuff(server, buff);
}

TEST_F(IBuffTest, AStateThatNamesAUnitWhereABuffBelongsLeavesThatReferenceEmpty)
{
    Entity* parentBuff = CreateBuff("Test_BuffA", owner, spawner);
    RecordEvent("Test_BuffA", Event::OnChildBuffDead, "child dead");
    Entity* child = CreateBuff("Test_BuffB", owner, spawner, parentBuff);
    // The callback edits the written state before the client reads it, turning the child's parent
    // id into that of the owner, which exists but is a unit.
    const bool read = CopyStateToClient([this, parentBuff](std::string& text) {
        const std::string key = "parentBuff " + Id(parentBuff);
        const size_t at = text.find(key);
        // Inside the lambda, ASSERT leaves just the lambda. The unedited text would then be read,
        // and the error count below would no longer be 1.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, key.size(), "parentBuff " + Id(owner));
    });
    // One bad reference does not fail the read: it is reported and left empty, and the rest is
    // still taken in.
    ASSERT_TRUE(read);
    ASSERT_EQ(readResult.errors.size(), 1u) << testing::PrintToString(readResult.errors);
    EXPECT_NE(readResult.errors[0].find(
                  "An entity reference names an entity of another kind and is left empty. { Id:" + Id(owner) + " }"),
              std::string::npos)
        << readResult.errors[0];
    Entity* readChild = client.Entities().FindEntity(child->GetId(), EntityType::Buff);
    ASSERT_NE(readChild, nullptr);
    EXPECT_EQ(readChild->IBuff()->ParentBuff(), nullptr);
    EXPECT_EQ(readChild->IBuff()->Owner()->GetId(), owner->GetId()) << "the other references are read";
    {
        OutputCapture capture;
        client.Entities().RestoreNonArchivableState();
        EXPECT_EQ(client.Entities().FindEntity(parentBuff->GetId(), EntityType::Buff)->IBuff()->ChildBuffs().Count(), 0)
            << "the parent lets go of a child that does not link back";
    }
    for (Entity* buff : {child, parentBuff})
        ReleaseBuff(server, buff);
}

TEST_F(IBuffTest, TwoWorldsWithTheSameBuffsKeepEqualChecksums)
{
    SetValue(WorldActionValueType::FirstActionDelayTime0, 0.0f);
    SetValue(WorldActionValueType::ExecutionInterval0, 0.25f);
    // Both worlds create their buff from this one definition, so a time action added once runs in
    // each.
    IBuffDef& def = BuffDef("Test_BuffA");
    BuffTimeAction& timeAction = def.timeActions.PushBack();
    timeAction.firstActionDelayTimeValue = WorldActionValueType::FirstActionDelayTime0;
    timeAction.executionType = BuffTimeActionExecutionType::Infinite;
    timeAction.executionIntervalValue = WorldActionValueType::ExecutionInterval0;
    timeAction.actionGroup.constraint.SetType(WorldActionConstraintType::None);
    // The action captures nothing and works through its params, so it changes the buff of
    // whichever world is running it.
    AddAction(timeAction.actionGroup, [](const WorldActionParams& params) {
        IBuff& buff = *params.buff->IBuff();
        buff.SetBuffFloatValue(0, buff.BuffFloatValue(0) + 1.0f);
    });
    // The client makes the units the server made for every test.
    CreateUnit(client, "Test_Plain", 0, 0);
    CreateUnit(client, "Test_Plain", -1, 1);
    std::vector<Entity*> buffs;
    for (World* world : {&server, &client})
    {
        world->SetTick(10);
        Entity* unit = CreateUnit(*world, "Test_Plain");
        Entity* buff = CreateBuff(*world, "Test_BuffA", unit);
        buff->IBuff()->Activate();
        buffs.push_back(buff);
    }
    // Ticks 10 to 109 cover 0 to 0.99 seconds after activation. With no first delay and an
    // interval of 0.25, the action runs at 0, 0.25, 0.5 and 0.75, which makes 4. One more tick
    // would reach 1.0 and a fifth run.
    for (int32_t tick = 10; tick < 110; ++tick)
    {
        for (size_t i = 0; i < buffs.size(); ++i)
        {
            World& world = i == 0 ? server : client;
            world.SetTick(tick);
            buffs[i]->IBuff()->UpdateTimeActions();
        }
        // Stops at the first tick where the worlds part, as the ticks after it would differ as a
        // consequence.
        ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams())) << tick;
    }
    EXPECT_EQ(buffs[0]->IBuff()->BuffFloatValue(0), 4.0f);
    EXPECT_EQ(buffs[0]->IBuff()->TimeActionCount(0), 4);
}

TEST_F(IBuffTest, ActionsReachTheBuffAndItsChildrenThroughTheirParams)
{
    // Links the children to the parent; with no such dependency the child list would stay empty.
    RecordEvent("Test_BuffA", Event::OnChildBuffDead, "child dead");
    SetValue(WorldActionValueType::Duration0, 4.0f);
    SetValue(WorldActionValueType::Duration1, 10.0f);
    for (auto [name, duration] : {std::pair{"Test_BuffB", WorldActionValueType::Duration0},
                                  std::pair{"Test_BuffC", WorldActionValueType::Duration1}})
    {
        BuffTimeAction& timeAction = BuffDef(name).timeActions.PushBack();
        timeAction.executionType = BuffTimeActionExecutionType::OncePerUpdate;
        timeAction.actionGroup.constraint.SetType(WorldActionConstraintType::TimeElapsed);
        // The cast is unchecked and relies on SetType having just made an atomic of the
        // TimeElapsed kind.
        static_cast<TimeElapsedConstraintAtomic&>(*timeAction.actionGroup.constraint.atomic).durationValue = duration;
    }
    server.SetTick(0);
    Entity* parent = CreateBuff("Test_BuffA", owner, spawner);
    // Created first but not activated, so it would be the answer to First if pending children
    // counted.
    Entity* pending = CreateBuff("Test_BuffC", owner, spawner, parent);
    Entity* longer = CreateBuff("Test_BuffC", owner, spawner, parent);
    // Created last, so First and the least remaining percentage pick different buffs.
    Entity* shorter = CreateBuff("Test_BuffB", owner, spawner, parent);
    for (Entity* buff : {parent, longer, shorter})
        buff->IBuff()->Activate();
    parent->IBuff()->SetBuffCompareUnit(spawner);
    parent->IBuff()->SetBuffFloatValue(1, 6.5f);
    // At second 2, longer has 8 of its 10 seconds left, or 80 percent, and shorter 2 of 4, or 50
    // percent.
    server.SetTick(200);
    WorldActionParams params;
    parent->IBuff()->CreateWorldActionParams(params);

    EXPECT_EQ(SelectChildBuffs(params, WorldActionChildBuffType::First).First(), longer);
    EXPECT_EQ(SelectChildBuffs(params, WorldActionChildBuffType::All).Count(), 2);
    EXPECT_EQ(SelectChildBuffs(params, WorldActionChildBuffType::LeastDurationRemainingPercentage).First(), shorter);
    EXPECT_EQ(params.GetActorEntity(WorldActionActor::BuffCompareUnit, nullptr, nullptr), spawner);
    EXPECT_EQ(params.GetValue(WorldActionValueType::PresetBuffActiveChildBuffCount, nullptr, nullptr), 2.0f);
    EXPECT_EQ(params.GetValue(WorldActionValueType::PresetBuffPendingChildBuffCount, nullptr, nullptr), 1.0f);
    EXPECT_EQ(params.GetValue(WorldActionValueType::PresetBuffFloatValue1, nullptr, nullptr), 6.5f);

    WorldActionParams withoutBuff = params;
    withoutBuff.buff = nullptr;
    OutputCapture capture;
    EXPECT_EQ(SelectChildBuffs(withoutBuff, WorldActionChildBuffType::All).Count(), 0);
    EXPECT_EQ(withoutBuff.GetActorEntity(WorldActionActor::BuffCompareUnit, nullptr, nullptr), nullptr);
    // Both calls without a buff give an empty answer, but just one of them asserts.
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"params.buff != NULL"});
    EXPECT_EQ(pending->IBuff()->State(), BuffState::Pending);
}
