/*
 * Checks the ten kinds of point operator that the tests build: how each is archived, what it does
 * to a server world at a given point, and what it reports when its data is incomplete. The record
 * tests need no world; they write operators to text, read them back and tamper with a count. The
 * fixture tests build an operator, fill in its concrete atomic, set the world values it refers to,
 * and run it through the fixture's Apply with a point, an entity and optional times. Results are
 * then read from the world's units, buffs and camps, from a recording effects sink, or from
 * captured asserts, prints and errors. A capture has to be open before the call whose output it
 * checks.
 */
#include "Game/Effect/IWorldEffects.h"
#include "Game/Effect/PlayPointEffectParams.h"
#include "Game/Effect/PlayProjectileEffectParams.h"
#include "Game/Effect/WorldEffectClientVisibility.h"
#include "Game/Entity/Buff/BuffActionTriggerEvent.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/Point/ChangeBuffFloatValuePointOperatorAtomic.h"
#include "Game/World/Action/Point/CreateBuffAgentPointOperatorAtomic.h"
#include "Game/World/Action/Point/CreateDelayedUnitInCreepCampPointOperatorAtomic.h"
#include "Game/World/Action/Point/CreateSkillshotProjectilePointOperatorAtomic.h"
#include "Game/World/Action/Point/CreateUnitsPointOperatorAtomic.h"
#include "Game/World/Action/Point/PlayPointEffectPointOperatorAtomic.h"
#include "Game/World/Action/Point/PlayProjectileEffectFromEntityPointOperatorAtomic.h"
#include "Game/World/Action/Point/SendExplicitTriggerToSecondaryEntityPointOperatorAtomic.h"
#include "Game/World/Action/Point/SendTriggerToSecondaryActionBuffPointOperatorAtomic.h"
#include "Game/World/Action/Point/TeleportEntityPointOperatorAtomic.h"
#include "Game/World/Action/Point/WorldActionPointOperatorList.h"
#include "Game/World/Action/TargetSet/UsePointOperatorsAtPointsInRadiusOfEntityAtomic.h"
#include "Game/World/Action/WorldAction.h"
#include "Game/World/Action/WorldActionMathOperation.h"
#include "Game/World/WorldConst.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/CreatedUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/SilentWorldEffects.h"
#include "Support/WorldActionOfKind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using WorldActionPointOperatorType = WorldActionPointOperatorType;
using Value = WorldActionValueType;
using Bounds = WorldActionCreatedEntityBoundsType;
using Link = WorldActionCreatedEntityLinkType;
using Actor = WorldActionActor;
using Strings = std::vector<std::string>;

using WorldActionOfKind::As;

// SetType also installs the atomic that belongs to the kind, so a test can cast it with As
// straight after this call. Fields the test does not touch keep their defaults.
WorldActionPointOperator MakeOperator(WorldActionPointOperatorType type)
{
    WorldActionPointOperator op;
    op.SetType(type);
    return op;
}

// Turns the vector into a container that EXPECT_EQ can compare and print by component. The
// comparison is exact, so it suits positions that are carried over unchanged, not ones that were
// computed with rounding.
std::vector<float> WorldActionPointOperatorXyz(const Vector3& v)
{
    return {v.x, v.y, v.z};
}

// Each expected text is a fragment looked up with find, so it pins the names, order and defaults
// of some neighbouring fields, not the whole record. The round trip afterwards covers the rest.
TEST(WorldActionPointOperatorRecordTest, EveryKindHasItsAtomicAndWritesItsDefaults)
{
    struct Case
    {
        WorldActionPointOperatorType type;
        std::string text;
    };
    // The bounds type decides what follows it in the text: EntityDefined goes straight on to
    // buffOnProjectile, while BoundingBox is followed by halfBoundingBoxWidthValue. A new operator
    // kind needs its own row here, as nothing derives this table from the enum.
    const Case cases[] = {
        {WorldActionPointOperatorType::ChangeBuffFloatValue, "index -1\r\n\toperatorCount 0"},
        {WorldActionPointOperatorType::CreateBuffAgent,
         "buffAgentOverrideRadiusValue \"\"\r\n\tbuff \"\"\r\n\townerActor \"\"\r\n\tcopyParentBuffValues false"},
        {WorldActionPointOperatorType::CreateSkillshotProjectile, "boundsType \"EntityDefined\"\r\n\tbuffOnProjectile"},
        {WorldActionPointOperatorType::CreateUnits,
         "creationCallbackActor \"\"\r\n\tboundsType \"BoundingBox\"\r\n\thalfBoundingBoxWidthValue"},
        {WorldActionPointOperatorType::CreateDelayedUnitInCreepCamp,
         "unitTypeToCreate \"\"\r\n\tcreepCampMemberActor \"\""},
        {WorldActionPointOperatorType::PlayPointEffect,
         "isSkinned false\r\n\teffectId \"\"\r\n\tsoundId \"\"\r\n\tuseTravelDelayAsLifeTime false"},
        {WorldActionPointOperatorType::PlayProjectileEffectFromEntity,
         "sourceSpawnPoint \"Addon0\"\r\n\tsourceAttachmentType \"\""},
        {WorldActionPointOperatorType::SendExplicitTriggerToSecondaryEntity, "eventLabel \"\"\r\n\teventValue \"\""},
        {WorldActionPointOperatorType::SendTriggerToSecondaryActionBuff,
         "operatorType \"SendTriggerToSecondaryActionBuff\""},
        {WorldActionPointOperatorType::TeleportEntity,
         "faceTravelDirection false\r\n\tconstrainAlongTravelDirection false"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.type));
        WorldActionPointOperator op = MakeOperator(each.type);
        ASSERT_NE(op.atomic, nullptr);
        // These two kinds need their bounds chosen before writing, since the expected fragments
        // name EntityDefined and BoundingBox. The other kinds are written just as SetType left
        // them.
        if (each.type == WorldActionPointOperatorType::CreateSkillshotProjectile)
            As<CreateSkillshotProjectilePointOperatorAtomic>(op).projectile.boundsType = Bounds::EntityDefined;
        if (each.type == WorldActionPointOperatorType::CreateUnits)
            As<CreateUnitsPointOperatorAtomic>(op).boundsType = Bounds::BoundingBox;
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, op);
        EXPECT_NE(text.find(each.text), std::string::npos) << text;
        ExpectRoundTrip(op);
    }
    // Both calls return null, but together they raise a single assert, so one of the two values is
    // refused quietly. The capture compares the full list, and a second assert would fail the
    // test.
    OutputCapture capture;
    EXPECT_EQ(WorldActionPointOperator::CreateAtomic(static_cast<WorldActionPointOperatorType>(10)), nullptr);
    EXPECT_EQ(WorldActionPointOperator::CreateAtomic(WorldActionPointOperatorType::Invalid), nullptr);
    EXPECT_EQ(capture.Asserts(), Strings{"false"});
}

// The limit is enforced when a list is read. The test writes a full list, raises the count in the
// text by one and expects the read to fail.
TEST(WorldActionPointOperatorRecordTest, ASixthOperatorIsRefusedAtRead)
{
    WorldActionPointOperatorList list;
    for (int32_t i = 0; i < WorldActionPointOperatorList::kMaxCount; ++i)
        list.entries.PushBack().SetType(WorldActionPointOperatorType::TeleportEntity);
    std::string text = RoundTrip::Write(RoundTrip::Form::Text, list);
    // The list is compared through this function, entry by entry. Counts are checked first, which
    // keeps the index inside both lists in the loop below.
    ExpectRoundTrip(list, [](const WorldActionPointOperatorList& a, const WorldActionPointOperatorList& b) {
        if (a.entries.Count() != b.entries.Count())
            return false;
        for (int32_t i = 0; i < a.entries.Count(); ++i)
        {
            if (!(a.entries[i] == b.entries[i]))
                return false;
        }
        return true;
    });
    // Only the number changes; the text still holds five entries. The literal 5 has to match
    // kMaxCount: if the text no longer contained it, find would return npos and replace would
    // throw std::out_of_range.
    const std::string five = "pointOperatorCount 5";
    text.replace(text.find(five), five.size(), "pointOperatorCount 6");
    WorldActionPointOperatorList read;
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
    // An excessive count rejects the list as a whole. It is not cut down to the first five
    // entries.
    EXPECT_EQ(read.entries.Count(), 0);
    ASSERT_FALSE(result.errors.empty());
    EXPECT_NE(result.errors[0].find("pointOperatorCount exceeds the maximum allowed. 6 requested but only 5 allowed."),
              std::string::npos)
        << result.errors[0];
}

// Keeps what the operators ask the view to play.
class RecordingEffects : public SilentWorldEffects
{
public:
    // push_back stores a copy, so a test can inspect the params after the operator has returned.
    // The same holds for the projectile effects below.
    void PlayPointEffect(const PlayPointEffectParams& params) override { points.push_back(params); }
    void PlayProjectileEffect(const PlayProjectileEffectParams& params) override { projectiles.push_back(params); }

    std::vector<PlayPointEffectParams> points;
    std::vector<PlayProjectileEffectParams> projectiles;
};

// Adds two helpers to the created-unit world: one runs an operator the way the tests need it, the
// other builds a CreateUnits operator with the fields that every such test sets.
class WorldActionPointOperatorTest : public CreatedUnitWorld
{
protected:
    // The entity may be null, and several tests pass null to show what an operator does without
    // one. An operator whose actor is Primary resolves it to this entity. Both times default to
    // zero, which CreateUnits expects of its delay.
    WorldActionResult Apply(const WorldActionPointOperator& op, const WorldActionParams& params, const Vector3& point,
                            Entity* entity, float delayTime = 0.0f, float travelTime = 0.0f)
    {
        // The scope lasts until the return, so the whole operator runs inside it. params.world is
        // dereferenced here and must be set.
        World::RandModifiableScope simulating(*params.world);
        return op.Apply(params, point, entity, delayTime, travelTime);
    }

    // The count is the name of a world value, not a number: the test has to call SetValue for it
    // before Apply. EntityDefined bounds need no size values, so a test that wants a box overrides
    // boundsType and sets both half sizes itself.
    WorldActionPointOperator UnitsOperator(const char* kind, Value count)
    {
        WorldActionPointOperator op = MakeOperator(WorldActionPointOperatorType::CreateUnits);
        auto& atomic = As<CreateUnitsPointOperatorAtomic>(op);
        atomic.unit.unitTypeToCreate.SetName(kind);
        atomic.unit.unitCountValue = count;
        atomic.boundsType = Bounds::EntityDefined;
        return op;
    }
};

// The count is cut towards zero, and a negative count creates nothing. The test also separates the
// operator's point from the action's target to see which of them the new units and their buffs
// use.
TEST_F(WorldActionPointOperatorTest, CreateUnitsTruncatesItsCountAndPutsTheUnitsAtThePoint)
{
    struct Case
    {
        float count;
        size_t created;
    };
    // 2.9 gives two units, where rounding would give three. 0.5 gives none, and so does -1.
    const Case cases[] = {{2.9f, 2}, {0.5f, 0}, {-1.0f, 0}};
    const Vector3 point(3.0f, 0.5f, -2.0f);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.count);
        SetValue(Value::SpawnCount0, each.count);
        // The cases share one server world, so units from an earlier case are still counted. With
        // the two units of the first case present, the second case must show a growth of 0, not a
        // total of 0.
        const size_t before = UnitsOf(server, "Test_Plain").size();
        WorldActionPointOperator op = UnitsOperator("Test_Plain", Value::SpawnCount0);
        As<CreateUnitsPointOperatorAtomic>(op).unit.buffOnCreatedUnit.SetName("Test_BuffC");
        WorldActionParams params = Params();
        // Kept well away from the point, so that a buff aimed at the action's target could not
        // pass the check below.
        params.targetPoint = Vector3(9.0f, 0.0f, 9.0f);
        // The result names no buff, even when each created unit received one. Callers have to look
        // for it on the units, unlike with the buff agent and projectile kinds.
        EXPECT_EQ(Apply(op, params, point, owner).createdBuff, nullptr);
        const std::vector<Entity*> created = UnitsOf(server, "Test_Plain");
        // An unsigned subtraction: if units had vanished it would wrap to a huge number and still
        // fail. It is an assert because the loop below relies on the count.
        ASSERT_EQ(created.size() - before, each.created);
        // Relies on UnitsOf listing new units after the older ones, so everything from index
        // before onwards belongs to this case.
        for (size_t i = before; i < created.size(); ++i)
        {
            EXPECT_EQ(WorldActionPointOperatorXyz(PositionOf(created[i])), WorldActionPointOperatorXyz(point));
            // The buff is still pending at this moment, as no tick has run since the unit was
            // made. The count is asserted because First is dereferenced next.
            ASSERT_EQ(created[i]->IUnit()->buffs.PendingBuffs().Count(), 1);
            WorldActionParams buffParams;
            created[i]->IUnit()->buffs.PendingBuffs().First()->IBuff()->CreateWorldActionParams(buffParams);
            // The buff is aimed at the point, not at the action's target.
            EXPECT_EQ(WorldActionPointOperatorXyz(buffParams.targetPoint), WorldActionPointOperatorXyz(point));
        }
    }
}

// A delay is not supported by this kind: it raises an assert, yet the unit is created within the
// same call.
TEST_F(WorldActionPointOperatorTest, CreateUnitsSetsTheBoxAndActsAtOnceWhateverTheDelay)
{
    SetValue(Value::SpawnCount0, 1.0f);
    // Two different half sizes, so a mix-up of width and length would show in the Width query
    // below, which must answer Radius1.
    SetValue(Value::Radius1, 0.5f);
    SetValue(Value::Radius2, 2.0f);
    WorldActionPointOperator op = UnitsOperator("Test_Bolt", Value::SpawnCount0);
    auto& atomic = As<CreateUnitsPointOperatorAtomic>(op);
    atomic.boundsType = Bounds::BoundingBox;
    atomic.halfBoundingBoxWidthValue = Value::Radius1;
    atomic.halfBoundingBoxLengthValue = Value::Radius2;
    OutputCapture capture;
    Apply(op, Params(), Vector3(), owner, 0.5f, 0.0f);
    EXPECT_EQ(capture.Asserts(), Strings{"delayTime == 0.f"});
    // No tick has passed since Apply, so finding the bolt here proves that the delay of 0.5 did
    // not postpone it.
    const std::vector<Entity*> bolts = UnitsOf(server, "Test_Bolt");
    ASSERT_EQ(bolts.size(), 1u);
    EXPECT_TRUE(bolts[0]->IUnit()->movePhysics.HasBoundingBox());
    WorldActionPropertyQuery width;
    op.atomic->QueryProperty(width, WorldActionProperty::Width);
    EXPECT_EQ(width.value, Value::Radius1);
    // A fresh query, because found and value from the width query would otherwise linger. With box
    // bounds the operator has no radius to offer and must leave found false.
    WorldActionPropertyQuery radius;
    op.atomic->QueryProperty(radius, WorldActionProperty::BoundingRadius);
    EXPECT_FALSE(radius.found);
}

// The same operator runs for a unit without a player and for the fixture's owner. Both get their
// pup, but only the second pup is entered among the player's pets.
TEST_F(WorldActionPointOperatorTest, CreateUnitsLinksPetsOnlyThroughAPlayer)
{
    SetValue(Value::SpawnCount0, 1.0f);
    Entity* stray = CreateUnit("Test_Plain", -1, 0);
    // The order matters: the checks below take pups[0] as the stray's and pups[1] as the owner's.
    for (Entity* petOwner : {stray, owner})
    {
        WorldActionPointOperator op = UnitsOperator("Test_Pup", Value::SpawnCount0);
        As<CreateUnitsPointOperatorAtomic>(op).unit.unitOwnerActor = Actor::Primary;
        As<CreateUnitsPointOperatorAtomic>(op).unit.createdUnitLinkType = Link::OwnerPets;
        OutputCapture capture;
        Apply(op, Params(), Vector3(), petOwner);
        // Having no player to link to is an accepted case, so the stray must not cause an assert
        // either.
        EXPECT_TRUE(capture.Asserts().empty());
    }
    const std::vector<Entity*> pups = UnitsOf(server, "Test_Pup");
    ASSERT_EQ(pups.size(), 2u);
    const IPlayer& player = *server.Players().GetPlayer(0)->IPlayer();
    EXPECT_FALSE(player.pets.Contains(pups[0]));
    EXPECT_TRUE(player.pets.Contains(pups[1]));
}

// Both kinds create an entity that carries a buff, and both return that buff in createdBuff. The
// test reaches the created entity through the buff's owner.
TEST_F(WorldActionPointOperatorTest, ABuffAgentAndAProjectileCarryTheirBuffsFromThePoint)
{
    const Vector3 point(2.0f, 0.0f, 2.0f);
    WorldActionPointOperator agentOp = MakeOperator(WorldActionPointOperatorType::CreateBuffAgent);
    As<CreateBuffAgentPointOperatorAtomic>(agentOp).buff.SetName("Test_BuffA");
    As<CreateBuffAgentPointOperatorAtomic>(agentOp).ownerActor = Actor::Primary;
    // Made on team 1 so that the agent's team below can be traced to the entity passed in. The
    // fixture's owner would not show the difference.
    Entity* enemy = CreateUnit("Test_Plain", 1, 1);
    const Entity* agentBuff = Apply(agentOp, Params(), point, enemy).createdBuff;
    ASSERT_NE(agentBuff, nullptr);
    const Entity* agent = agentBuff->IBuff()->Owner();
    // The operator names no unit type for the agent; its definition comes from the world
    // constants.
    EXPECT_EQ(agent->Def(), g_worldConst->unit.buffAgent.EntityDef());
    EXPECT_EQ(WorldActionPointOperatorXyz(PositionOf(agent)), WorldActionPointOperatorXyz(point));
    EXPECT_EQ(agent->IUnit()->ownership.TeamIndex(), 1);
    // Already active without a tick, in contrast to the buffs that CreateUnits leaves pending. The
    // projectile's buff is checked for the same thing.
    EXPECT_TRUE(agentBuff->IBuff()->IsActive());

    WorldActionPointOperator boltOp = MakeOperator(WorldActionPointOperatorType::CreateSkillshotProjectile);
    auto& bolt = As<CreateSkillshotProjectilePointOperatorAtomic>(boltOp);
    bolt.projectile.projectile.SetName("Test_Bolt");
    // With BoundingRadius the radius value takes effect, and the operator answers the
    // BoundingRadius query that box bounds leave unanswered. Radius0 reads 2.5 in this world,
    // which is the collision radius expected further down.
    bolt.projectile.boundsType = Bounds::BoundingRadius;
    bolt.projectile.projectileBoundingRadiusValue = Value::Radius0;
    bolt.projectile.buffOnProjectile.SetName("Test_BuffB");
    WorldActionPropertyQuery radius;
    boltOp.atomic->QueryProperty(radius, WorldActionProperty::BoundingRadius);
    EXPECT_EQ(radius.value, Value::Radius0);
    WorldActionParams params = Params();
    // Differs from the point, because the projectile uses both: it starts at the point, while its
    // buff keeps the action's target. A buff from CreateUnits is aimed at the point instead.
    params.targetPoint = Vector3(-5.0f, 0.0f, 0.0f);
    const Entity* boltBuff = Apply(boltOp, params, point, owner).createdBuff;
    ASSERT_NE(boltBuff, nullptr);
    EXPECT_TRUE(boltBuff->IBuff()->IsActive());
    EXPECT_EQ(WorldActionPointOperatorXyz(PositionOf(boltBuff->IBuff()->Owner())), WorldActionPointOperatorXyz(point));
    EXPECT_EQ(boltBuff->IBuff()->Owner()->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::Collision), 2.5f);
    WorldActionParams buffParams;
    boltBuff->IBuff()->CreateWorldActionParams(buffParams);
    EXPECT_EQ(WorldActionPointOperatorXyz(buffParams.targetPoint), WorldActionPointOperatorXyz(params.targetPoint));
}

// This kind creates no unit itself. It adds an entry to the camp's delayed spawns, and the camp is
// found through one of its member creeps.
TEST_F(WorldActionPointOperatorTest, ACreepsCampQueuesTheUnitAtThePointAfterTheDelayAndTravel)
{
    WorldActionPointOperator op = MakeOperator(WorldActionPointOperatorType::CreateDelayedUnitInCreepCamp);
    As<CreateDelayedUnitInCreepCampPointOperatorAtomic>(op).unitTypeToCreate.SetName("Test_Plain");
    As<CreateDelayedUnitInCreepCampPointOperatorAtomic>(op).creepCampMemberActor = Actor::Primary;
    Entity* camp = CreateUnit("CreepCamp_Bogwolf", -1, 0);
    {
        // The package has no walkable ground: each creep's place is reported.
        OutputCapture capture;
        World::RandModifiableScope simulating(server);
        camp->IUnit()->creepCamp.SpawnCreeps();
    }
    // Tick 200 is 2 seconds into the game here. The delay of 0.5 and the travel time of 1.5 are
    // added to that, which gives the spawn time of 4.0 checked below.
    server.SetTick(200);
    // Opened after the creeps have spawned, so their reports are left out. It covers all three
    // Apply calls, and the two that do nothing must be silent as well.
    OutputCapture capture;
    // Nothing for no unit and for a unit without a camp.
    Apply(op, Params(), Vector3(), nullptr);
    Apply(op, Params(), Vector3(), owner);
    EXPECT_EQ(camp->IUnit()->creepCamp.DelayedSpawns().Count(), 0);
    const Vector3 point(4.0f, 1.0f, 4.0f);
    // The entity is a creep of the camp, not the camp unit: creepCampMemberActor is Primary and
    // resolves to this creep.
    Apply(op, Params(), point, camp->IUnit()->creepCamp.Units().First(), 0.5f, 1.5f);
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
    ASSERT_EQ(camp->IUnit()->creepCamp.DelayedSpawns().Count(), 1);
    const DelayedSpawnOverflowUnitInfo& queued = camp->IUnit()->creepCamp.DelayedSpawns()[0];
    EXPECT_EQ(queued.proxySpawnUnit, Proxy("Test_Plain"));
    EXPECT_EQ(queued.spawnTime, 4.0f);
    EXPECT_EQ(WorldActionPointOperatorXyz(queued.spawnPosition), WorldActionPointOperatorXyz(point));
    // The queue entry is the whole effect for now; the unit must not be in the world yet.
    EXPECT_TRUE(UnitsOf(server, "Test_Plain").empty());
}

// Each operator runs first without a view, where it must do nothing, and then with a recorder set.
// One recorded call of each sort is expected at the end.
TEST_F(WorldActionPointOperatorTest, EffectsPlayAtThePointOnlyInAWorldWithAView)
{
    WorldActionPointOperator pointOp = MakeOperator(WorldActionPointOperatorType::PlayPointEffect);
    WorldActionPointOperator flightOp = MakeOperator(WorldActionPointOperatorType::PlayProjectileEffectFromEntity);
    As<PlayProjectileEffectFromEntityPointOperatorAtomic>(flightOp).travelEffectInitialAngle = 90.0f;
    const Vector3 point(4.0f, 1.0f, 4.0f);
    Apply(pointOp, Params(), point, owner);
    Apply(flightOp, Params(), point, owner, 0.25f, 1.5f);
    RecordingEffects effects;
    server.SetWorldEffects(&effects);
    Apply(pointOp, Params(), point, owner);
    // A flight has to start from an entity. Without one nothing is played, so of the two flights
    // sent to the recorder only the next one arrives.
    Apply(flightOp, Params(), point, nullptr, 0.25f, 1.5f);
    Apply(flightOp, Params(), point, owner, 0.25f, 1.5f);
    // The recorder is a local and the server belongs to the fixture, so the server would outlive
    // it. It has to be detached before the test ends.
    server.SetWorldEffects(nullptr);
    ASSERT_EQ(effects.points.size(), 1u);
    EXPECT_EQ(WorldActionPointOperatorXyz(effects.points[0].position), WorldActionPointOperatorXyz(point));
    // The owner was passed to Apply, but a point effect does not pass it on as its source.
    EXPECT_EQ(effects.points[0].sourceEntity, nullptr);
    ASSERT_EQ(effects.projectiles.size(), 1u);
    const PlayProjectileEffectParams& flight = effects.projectiles[0];
    EXPECT_EQ(flight.sourceEntity, owner);
    // Never set in this test: Addon0 is the operator's default spawn point, as the archive test
    // also shows.
    EXPECT_EQ(flight.sourcePoint, UnitMeshPointGroupId::Addon0);
    EXPECT_EQ(flight.targetEntity, nullptr);
    EXPECT_EQ(WorldActionPointOperatorXyz(flight.targetPosition), WorldActionPointOperatorXyz(point));
    EXPECT_EQ(flight.delayTime, 0.25f);
    EXPECT_EQ(flight.travelTime, 1.5f);
    // The angle is authored in degrees and handed to the view in radians, so 90 arrives as about
    // 1.5708.
    EXPECT_FLOAT_EQ(flight.initialAngle, 90.0f * 0.017453292f);
}

// Three operators that act on buffs: one raises an event on an entity, one changes a number stored
// in a buff, and one is known by the property it reports.
TEST_F(WorldActionPointOperatorTest, TriggersAndFloatValuesReachTheirBuffs)
{
    // Both are filled through references by the callback below, so they have to stay alive as long
    // as the action can fire.
    std::vector<std::string> labels;
    std::vector<float> values;
    AddAction(EventGroup("Test_BuffA", BuffActionTriggerEvent::OnExplicitTriggerEvent),
              [&](const WorldActionParams& params) {
                  labels.push_back(params.explicitTriggerEventLabel);
                  values.push_back(params.explicitTriggerEventValue);
              });
    // The event group belongs to this buff, so it must be active on the owner before the trigger
    // is sent. It also serves as the buff to change further down.
    Entity* listener = ActiveBuff(owner, "Test_BuffA");
    WorldActionPointOperator trigger = MakeOperator(WorldActionPointOperatorType::SendExplicitTriggerToSecondaryEntity);
    As<SendExplicitTriggerToSecondaryEntityPointOperatorAtomic>(trigger).eventLabel = "Landed";
    As<SendExplicitTriggerToSecondaryEntityPointOperatorAtomic>(trigger).eventValue = Value::Radius0;
    // With no entity there is nobody to notify. The single label expected below shows that this
    // call raised no event.
    Apply(trigger, Params(), Vector3(), nullptr);
    Apply(trigger, Params(), Vector3(), owner);
    EXPECT_EQ(labels, Strings{"Landed"});
    EXPECT_EQ(values, std::vector<float>{2.5f});

    WorldActionPointOperator change = MakeOperator(WorldActionPointOperatorType::ChangeBuffFloatValue);
    As<ChangeBuffFloatValuePointOperatorAtomic>(change).change.index = 1;
    WorldActionMathOperation add;
    add.operatorType = WorldActionMathOperatorType::Add;
    add.operandValue = Value::Radius0;
    As<ChangeBuffFloatValuePointOperatorAtomic>(change).change.operations.operations.PushBack(add);
    WorldActionParams params = Params();
    // The float operator finds its buff through the params, not through the entity given to Apply,
    // which is why the listener has to be set here.
    params.buff = listener;
    Apply(change, params, Vector3(), owner);
    Apply(change, params, Vector3(), nullptr);
    EXPECT_EQ(listener->IBuff()->BuffFloatValue(1), 5.0f);

    WorldActionPointOperator secondary = MakeOperator(WorldActionPointOperatorType::SendTriggerToSecondaryActionBuff);
    WorldActionPropertyQuery query;
    // The operator declares itself through this property, so code that inspects an action can
    // learn that it triggers a secondary buff without running it.
    secondary.atomic->QueryProperty(query, WorldActionProperty::SecondaryActionTrigger);
    EXPECT_TRUE(query.found);
    OutputCapture capture;
    // The params name no special secondary buff here, and the operator must get through that
    // without an assert.
    Apply(secondary, Params(), Vector3(), owner);
    EXPECT_TRUE(capture.Asserts().empty());
}

// Only x and z of the point count; the height is taken from the terrain. The cases build on each
// other, since each starts from where the previous one left the unit.
TEST_F(WorldActionPointOperatorTest, TeleportLandsOnTheGroundAndFacesTheWayItWent)
{
    struct Case
    {
        const char* name;
        Vector3 point;
        bool face;
        Vector3 forward;
    };
    // The first case travels from (0, 0) to (0, -6) and turns to -z. The second moves along +x
    // with facing off, so -z stays. The third has the same x and z as the second: the travel has
    // no length, and the unit ends up facing +x instead of keeping -z. Its height of 9 is ignored.
    const Case cases[] = {
        {"faces the travel", Vector3(0.0f, 0.0f, -6.0f), true, Vector3(0.0f, 0.0f, -1.0f)},
        {"keeps its facing", Vector3(6.0f, 0.0f, -6.0f), false, Vector3(0.0f, 0.0f, -1.0f)},
        {"onto its own position", Vector3(6.0f, 9.0f, -6.0f), true, Vector3(1.0f, 0.0f, 0.0f)},
    };
    // Fixes the start of the chain at the origin, on the ground. Without it the first travel
    // direction would be unknown.
    Place(owner, server.GetTerrainPropSurfaceForPhysics().GetGroundPosition(0.0f, 0.0f));
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        WorldActionPointOperator op = MakeOperator(WorldActionPointOperatorType::TeleportEntity);
        As<TeleportEntityPointOperatorAtomic>(op).faceTravelDirection = each.face;
        Apply(op, Params(), each.point, owner);
        const Basis& basis = owner->IUnit()->basis.Basis();
        EXPECT_EQ(WorldActionPointOperatorXyz(basis.position),
                  WorldActionPointOperatorXyz(
                      server.GetTerrainPropSurfaceForPhysics().GetGroundPosition(each.point.x, each.point.z)));
        // The travel may climb or fall with the ground: its direction over the ground counts.
        Vector3 forward = basis.rotation.GetRow(2);
        forward.y = 0.0f;
        forward.Normalize();
        EXPECT_NEAR(forward.x, each.forward.x, 1e-3f);
        EXPECT_NEAR(forward.z, each.forward.z, 1e-3f);
    }
}

// Each operator is left incomplete on purpose, and the captured messages are compared word for
// word and in order, so the Validate calls must keep their sequence.
TEST_F(WorldActionPointOperatorTest, ValidationReportsWhatEachKindLacks)
{
    const EntityDef& def = *Def("Test_Strike");
    WorldActionPointOperator skinned = MakeOperator(WorldActionPointOperatorType::PlayPointEffect);
    As<PlayPointEffectPointOperatorAtomic>(skinned).effect.isSkinned = true;
    WorldActionPointOperator plain = MakeOperator(WorldActionPointOperatorType::PlayPointEffect);
    WorldActionPointOperator units = MakeOperator(WorldActionPointOperatorType::CreateUnits);
    As<CreateUnitsPointOperatorAtomic>(units).unit.unitTypeToCreate.SetName("Test_Plain");
    As<CreateUnitsPointOperatorAtomic>(units).unit.createdUnitLinkType = Link::OwnerFamiliars;
    OutputCapture capture;
    skinned.atomic->Validate(def);
    plain.atomic->Validate(def);
    units.atomic->Validate(def);
    // The effect operators report through prints and CreateUnits through errors, so the two
    // channels are checked apart. A skinned effect needs an alias, a plain one an effect or a
    // sound.
    EXPECT_EQ(capture.Prints(),
              (Strings{"***ERROR*** PlayPointEffect atomic has no effectAliasId : Test_Strike\n",
                       "***ERROR*** PlayPointEffect (non-skinned) atomic has no effect or sound : Test_Strike\n"}));
    // One operator, two errors: the OwnerFamiliars link has no owner actor to refer to, and
    // boundsType was never chosen.
    EXPECT_EQ(capture.Errors(),
              (Strings{"Test_Strike CreateUnits PointOperator's createdUnitLinkType is set to 'OwnerFamiliars' but "
                       "doesn't define a valid unitOwnerActor.",
                       "Test_Strike CreateSkillshotProjectile action does not have a valid BoundsType"}));

    // A flight needs its action to take time.
    WorldAction circle = WorldActionOfKind::MakeAction(WorldActionType::UsePointOperatorsAtPointsInRadiusOfEntity);
    auto& atomic = WorldActionOfKind::As<UsePointOperatorsAtPointsInRadiusOfEntityAtomic>(circle);
    // The flight is placed inside an action because the rule joins the two: the operator has no
    // travel time of its own, so the action's setting is what gets judged.
    atomic.operators.entries.PushBack().SetType(WorldActionPointOperatorType::PlayProjectileEffectFromEntity);
    // An effect is named so that the missing travel time is the only thing left to report.
    As<PlayProjectileEffectFromEntityPointOperatorAtomic>(atomic.operators.entries[0])
        .effects.spawnEffectId.SetName("Fx");
    atomic.travelTime.travelTimeSource = WorldActionTravelTimeSource::Instant;
    OutputCapture flightCapture;
    circle.atomic->Validate(def);
    EXPECT_EQ(flightCapture.Errors(),
              Strings{"Test_Strike cannot use PlayProjectileEffectFromEntity PointOperator without travelSpeed"});
    // Nothing else changes between the two validations, so the error must have come from the
    // Instant source. The new capture starts empty and does not see the earlier message.
    atomic.travelTime.travelTimeSource = WorldActionTravelTimeSource::ExplicitTime;
    OutputCapture timedCapture;
    circle.atomic->Validate(def);
    EXPECT_TRUE(timedCapture.Errors().empty());
}

} // namespace
