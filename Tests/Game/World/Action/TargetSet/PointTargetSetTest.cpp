/*
 * Runs the point target sets of world actions in a server world and checks where, for which entity
 * and with what delay and travel time they apply their operators. A recording operator goes into
 * the action's own operator list, and each application appends to a vector that the fixture owns
 * and the test reads after the run. Ability values are looked up while the action runs, so a test
 * sets them first. The last test uses real operators instead and compares a server and a client
 * world by checksum, tick by tick.
 */
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/CreatedEntities.h"
#include "Game/World/Action/Point/CreateUnitsPointOperatorAtomic.h"
#include "Game/World/Action/Point/TeleportEntityPointOperatorAtomic.h"
#include "Game/World/Action/TargetSet/UsePointOperatorsAtEntityOffsetPointAtomic.h"
#include "Game/World/Action/TargetSet/UsePointOperatorsAtPointsInRadiusOfEntityAtomic.h"
#include "Game/World/Action/TargetSet/UsePointOperatorsAtWorldActionVector3Atomic.h"
#include "Game/World/Action/WorldAction.h"
#include "Game/World/WorldChecksum.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/CreatedUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/WorldActionOfKind.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using PointTargetSetKind = WorldActionType;
using WorldActionOfKind::As;
using WorldActionOfKind::MakeAction;
using Value = WorldActionValueType;
using Vector = WorldActionVector3ValueType;
using Targeting = WorldActionTargetingType;
using PointTargetSetOffset = EntityOffsetPointType;
using Actor = WorldActionActor;
using Strings = std::vector<std::string>;

// What a point operator was given.
struct PointCall
{
    Vector3 point;
    // Not owned. The tests compare it by address to see which actor the target set handed to its
    // operators.
    Entity* entity;
    float delayTime;
    float travelTime;
};

// Keeps every point it is applied at.
class RecordingPointAtomic : public WorldActionPointOperatorAtomic
{
public:
    // Stores the pointer without owning the vector, so the vector has to outlive the action that
    // holds this operator. In the fixture the vector is a member and the actions are locals of the
    // test body, which gives that order.
    explicit RecordingPointAtomic(std::vector<PointCall>* calls)
        : calls(calls)
    {
    }
    // Apply is const, yet it may append because the vector is reached through a pointer and is not
    // part of the operator's own state. The default result it returns carries nothing back to the
    // target set.
    WorldActionResult Apply(const WorldActionParams&, const Vector3& point, Entity* entity, float delayTime,
                            float travelTime) const override
    {
        calls->push_back(PointCall{point, entity, delayTime, travelTime});
        return WorldActionResult();
    }

    std::vector<PointCall>* calls;
};

// Fills an operator entry by hand instead of through SetType, because the atomic must be the
// recorder. The type still names TeleportEntity, so the entry has a valid kind although nothing is
// teleported when it is applied.
void AddRecorder(WorldActionPointOperatorList& operators, std::vector<PointCall>* calls)
{
    WorldActionPointOperator& entry = operators.entries.PushBack();
    entry.operatorType = WorldActionPointOperatorType::TeleportEntity;
    entry.atomic = std::make_unique<RecordingPointAtomic>(calls);
}

// Compares each axis on its own with a tolerance of 1e-4, since rotated offsets and circle points
// come out of float arithmetic and need not be exact.
void PointTargetSetExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Checks the text form of an offset point action: the fields of the chosen offset type are written
// and those of the other types are left out.
TEST(PointTargetSetRecordTest, EachOffsetTypeWritesOnlyItsFields)
{
    struct Case
    {
        PointTargetSetOffset offsetType;
        Strings present;
        Strings absent;
    };
    // Pieces that run across a line break pin the order of the fields as well as their presence.
    // For Radius, offsetRadiusValue must follow offsetType directly and secondaryActor must come
    // next, so a reduction or an angle written between them would break the match.
    const Case cases[] = {
        {PointTargetSetOffset::MinMax,
         {"offsetType \"MinMax\"\r\n\tminOffsetInEntitySpace", "maxOffsetInEntitySpace"},
         {"offsetRadiusValue", "angle"}},
        {PointTargetSetOffset::Radius,
         {"offsetType \"Radius\"\r\n\toffsetRadiusValue \"\"\r\n\tsecondaryActor"},
         {"angle"}},
        {PointTargetSetOffset::RadiusWithRadialAndAngleOffset,
         {"offsetRadiusValue \"\"\r\n\toffsetRadiusReductionValue \"\"\r\n\tangle"},
         {"minOffsetInEntitySpace"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.offsetType));
        WorldAction action = MakeAction(PointTargetSetKind::UsePointOperatorsAtEntityOffsetPoint);
        As<UsePointOperatorsAtEntityOffsetPointAtomic>(action).offsetType = each.offsetType;
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, action);
        for (const std::string& piece : each.present)
            EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
        for (const std::string& piece : each.absent)
            EXPECT_EQ(text.find(piece), std::string::npos) << piece << "\n" << text;
        EXPECT_NE(text.find("travelTimeSource \"\""), std::string::npos);
        // With hasRange false the operator count follows at once, which shows that no range value
        // is written for an action without a range.
        EXPECT_NE(text.find("hasRange false\r\n\tpointOperatorCount 0"), std::string::npos) << text;
        ExpectRoundTrip(action);
    }
    // The two other kinds have no offset type to vary. They get one operator each, so that the
    // round trip also covers an operator list that is not empty.
    for (PointTargetSetKind kind : {PointTargetSetKind::UsePointOperatorsAtWorldActionVector3,
                                    PointTargetSetKind::UsePointOperatorsAtPointsInRadiusOfEntity})
    {
        SCOPED_TRACE(ToString(kind));
        WorldAction action = MakeAction(kind);
        As<PointTargetSetAtomic>(action).operators.entries.PushBack().SetType(
            WorldActionPointOperatorType::TeleportEntity);
        ExpectRoundTrip(action);
    }
}

// Builds actions with known actors and values and runs them in the server world. A test normally
// makes the action, adds the recorder with Record, adjusts the atomic in place, calls Run and then
// reads calls.
class PointTargetSetTest : public CreatedUnitWorld
{
protected:
    void Run(const WorldAction& action, const WorldActionParams& params)
    {
        // The scope covers just the Execute call and lets the action draw from the world's random
        // stream. The offset tests rely on these draws, so Execute should not be called around
        // this helper.
        World::RandModifiableScope simulating(*params.world);
        action.Execute(params);
    }
    void Run(const WorldAction& action) { Run(action, Params()); }

    // The radius comes from Radius0 and the reduction from Radius1 whatever the offset type, so
    // one helper serves the three types. Instant travel keeps the travel time out of tests that
    // look at positions alone.
    WorldAction OffsetAction(PointTargetSetOffset offsetType)
    {
        WorldAction action = MakeAction(PointTargetSetKind::UsePointOperatorsAtEntityOffsetPoint);
        auto& atomic = As<UsePointOperatorsAtEntityOffsetPointAtomic>(action);
        atomic.offsetActor = Actor::CurrentSpawner;
        atomic.offsetType = offsetType;
        atomic.offsetRadiusValue = Value::Radius0;
        atomic.offsetRadiusReductionValue = Value::Radius1;
        atomic.secondaryActor = Actor::Primary;
        atomic.travelTime.travelTimeSource = WorldActionTravelTimeSource::Instant;
        return action;
    }

    // The first point lies along the spawner's forward direction at Radius0. The count is a value
    // type, looked up when the action runs, so a test can change the number of points through
    // SetValue.
    WorldAction CircleAction(Value count)
    {
        WorldAction action = MakeAction(PointTargetSetKind::UsePointOperatorsAtPointsInRadiusOfEntity);
        auto& atomic = As<UsePointOperatorsAtPointsInRadiusOfEntityAtomic>(action);
        atomic.radiusOriginActor = Actor::CurrentSpawner;
        atomic.pointCountValue = count;
        atomic.directionToFirstPointValue = Vector::ActorForwardCurrentSpawner;
        atomic.radiusValue = Value::Radius0;
        atomic.travelTime.travelTimeSource = WorldActionTravelTimeSource::Instant;
        return action;
    }

    // The recorder is added to the action in its place: a copied action would make its operators anew.
    void Record(WorldAction& action) { AddRecorder(As<PointTargetSetAtomic>(action).operators, &calls); }

    // Takes the expected height from the server's own terrain, so the tests hold whether or not
    // the ground is flat at that place.
    Vector3 Ground(float x, float z) const { return server.GetTerrainPropSurfaceForPhysics().GetGroundPosition(x, z); }

    // Grows over several runs until a test clears it, so loops that expect a certain number of
    // calls per case clear it first.
    std::vector<PointCall> calls;
};

// Counts the random draws of each offset type. The number matters because a server and a client
// that draw differently would no longer share the same stream.
TEST_F(PointTargetSetTest, AnOffsetPointDrawsByItsTypeAndLiesOnTheGroundBesideTheActor)
{
    // A radius of 0 makes the drawn point fall on the actor, so the position can be checked
    // although the Radius type still draws twice.
    SetValue(Value::Radius0, 0.0f);
    struct Case
    {
        const char* name;
        PointTargetSetOffset offsetType;
        int32_t draws;
    };
    const Case cases[] = {
        {"min max", PointTargetSetOffset::MinMax, 2},
        {"radius 0", PointTargetSetOffset::Radius, 2},
        {"radius and angle", PointTargetSetOffset::RadiusWithRadialAndAngleOffset, 0},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        calls.clear();
        WorldAction action = OffsetAction(each.offsetType);
        Record(action);
        // Has to be taken before Run: it advances a copy of the server's present stream by the
        // expected draws. Taken afterwards, it would count the action's own draws as well.
        const RandomStream expected = AfterDraws(server, each.draws);
        Run(action);
        EXPECT_TRUE(SameStream(server.GetRandomStreamState(), expected));
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].entity, owner);
        EXPECT_EQ(calls[0].delayTime, 0.0f);
        PointTargetSetExpectNear(calls[0].point, Ground(0.0f, 0.0f));
    }
}

// Shows that the offset is given as right and forward in the actor's space, and is turned with the
// actor before it is added to its position.
TEST_F(PointTargetSetTest, AMinMaxOffsetTurnsWithTheActor)
{
    // Facing -x: the right axis is +z.
    Basis basis = owner->IUnit()->basis.Basis();
    basis.rotation.SetFromForwardAndUp(Vector3(-1.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
    owner->IUnit()->basis.SetBasis(basis, true);
    WorldAction action = OffsetAction(PointTargetSetOffset::MinMax);
    Record(action);
    // Equal minimum and maximum leave the draw no room, so the point is fixed. Right 2 along +z
    // and forward 3 along -x give x = -3 and z = 2.
    As<UsePointOperatorsAtEntityOffsetPointAtomic>(action).minOffsetInEntitySpace = Vector2(2.0f, 3.0f);
    As<UsePointOperatorsAtEntityOffsetPointAtomic>(action).maxOffsetInEntitySpace = Vector2(2.0f, 3.0f);
    Run(action);
    ASSERT_EQ(calls.size(), 1u);
    PointTargetSetExpectNear(calls[0].point, Ground(-3.0f, 2.0f));

    // The maximum of the first component is now 1 and lies below its minimum of 2, while the
    // second pair stays equal at 3. Exactly one assertion is therefore expected.
    As<UsePointOperatorsAtEntityOffsetPointAtomic>(action).maxOffsetInEntitySpace = Vector2(1.0f, 3.0f);
    OutputCapture capture;
    Run(action);
    EXPECT_EQ(capture.Asserts(), Strings{"maxV >= minV"});
}

TEST_F(PointTargetSetTest, ARadialOffsetStandsAheadToTheSideOrBehind)
{
    // The distance is Radius0 minus Radius1 and is not held at zero. With 5 and 2 the point stands
    // 3 ahead, or 3 along +x at an angle of 90; with 5 and 7 it is -2, which is 2 behind the
    // actor.
    SetValue(Value::Radius0, 5.0f);
    struct Case
    {
        const char* name;
        float angle;
        float reduction;
        Vector3 expected;
    };
    const Case cases[] = {
        {"ahead", 0.0f, 2.0f, Vector3(0.0f, 0.0f, 3.0f)},
        {"to the side", 90.0f, 2.0f, Vector3(3.0f, 0.0f, 0.0f)},
        {"behind", 0.0f, 7.0f, Vector3(0.0f, 0.0f, -2.0f)},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        calls.clear();
        SetValue(Value::Radius1, each.reduction);
        WorldAction action = OffsetAction(PointTargetSetOffset::RadiusWithRadialAndAngleOffset);
        Record(action);
        As<UsePointOperatorsAtEntityOffsetPointAtomic>(action).angle = each.angle;
        Run(action);
        ASSERT_EQ(calls.size(), 1u);
        PointTargetSetExpectNear(calls[0].point, Ground(each.expected.x, each.expected.z));
    }
}

// Twenty runs from one action, so the limit is tested on many draws.
TEST_F(PointTargetSetTest, ARadiusOffsetStaysWithinItsRadius)
{
    SetValue(Value::Radius0, 4.0f);
    WorldAction action = OffsetAction(PointTargetSetOffset::Radius);
    Record(action);
    for (int32_t i = 0; i < 20; ++i)
        Run(action);
    ASSERT_EQ(calls.size(), 20u);
    // Measures the distance in the x and z plane from the world origin, where the actor stands.
    // The height is left out because it follows the ground and is no part of the radius.
    for (const PointCall& call : calls)
        EXPECT_LE(std::sqrt(call.point.x * call.point.x + call.point.z * call.point.z), 4.0f + 1e-4f);
}

TEST_F(PointTargetSetTest, AnOffsetPointAnswersRangeAndRadiusOnlyWhenItHasThem)
{
    WorldAction action = OffsetAction(PointTargetSetOffset::MinMax);
    Record(action);
    auto& atomic = As<UsePointOperatorsAtEntityOffsetPointAtomic>(action);
    atomic.operators.entries.PushBack().SetType(WorldActionPointOperatorType::CreateUnits);
    // Entry 0 is the recorder and entry 1 the operator just added. The cast holds because SetType
    // with CreateUnits has created that kind of atomic.
    auto& units = static_cast<CreateUnitsPointOperatorAtomic&>(*atomic.operators.entries[1].atomic);
    units.boundsType = WorldActionCreatedEntityBoundsType::BoundingRadius;
    units.boundingRadiusValue = Value::Radius2;
    atomic.travelTime.travelTimeSource = WorldActionTravelTimeSource::SpeedAndDistance;
    atomic.travelTime.travelSpeedValue = Value::TravelSpeed0;
    // Captures the action by reference, so each query sees the fields as they stand at that
    // moment, including those changed further down.
    const auto query = [&action](WorldActionProperty property) {
        WorldActionPropertyQuery answer;
        action.atomic->QueryProperty(answer, property, nullptr);
        return answer;
    };
    EXPECT_FALSE(query(WorldActionProperty::Range).found);
    // offsetRadiusValue is already Radius0 here, but a MinMax offset does not use it and so must
    // not answer for it.
    EXPECT_FALSE(query(WorldActionProperty::Radius).found);
    EXPECT_EQ(query(WorldActionProperty::TravelSpeed).value, Value::TravelSpeed0);
    // The target set has no bounding radius of its own; this answer comes from the CreateUnits
    // operator in its list.
    EXPECT_EQ(query(WorldActionProperty::BoundingRadius).value, Value::Radius2);
    atomic.hasRange = true;
    atomic.rangeValue = Value::Range0;
    atomic.offsetType = PointTargetSetOffset::Radius;
    EXPECT_EQ(query(WorldActionProperty::Range).value, Value::Range0);
    EXPECT_EQ(query(WorldActionProperty::Radius).value, Value::Radius0);
    // The targeting type follows the offset actor: an offset from the spawner needs no target, an
    // offset from Target needs an entity.
    EXPECT_EQ(action.TargetingType(), Targeting::Untargeted);
    atomic.offsetActor = Actor::Target;
    EXPECT_EQ(action.TargetingType(), Targeting::EntityTarget);
}

TEST_F(PointTargetSetTest, PointsInARadiusStepEvenlyFromTheFirstDirectionAtTheOriginsHeight)
{
    SetValue(Value::Radius0, 5.0f);
    SetValue(Value::SpawnCount0, 4.0f);
    SetValue(Value::TravelSpeed0, 2.0f);
    // Raises the owner to height 3, so that points at the origin's height can be told apart from
    // points put on the ground.
    Place(owner, Vector3(1.0f, 3.0f, 1.0f));
    WorldAction action = CircleAction(Value::SpawnCount0);
    Record(action);
    auto& atomic = As<UsePointOperatorsAtPointsInRadiusOfEntityAtomic>(action);
    atomic.travelTime.travelTimeSource = WorldActionTravelTimeSource::SpeedAndDistance;
    atomic.travelTime.travelSpeedValue = Value::TravelSpeed0;
    atomic.secondaryActor = Actor::FirstSpawner;
    Run(action);
    // Four points are 90 degrees apart, starting along +z from (1, 3, 1): z + 5, x + 5, z - 5, x -
    // 5. Each lies 5 from the owner, which at a speed of 2 takes 2.5 seconds.
    const Vector3 expected[] = {Vector3(1.0f, 3.0f, 6.0f), Vector3(6.0f, 3.0f, 1.0f), Vector3(1.0f, 3.0f, -4.0f),
                                Vector3(-4.0f, 3.0f, 1.0f)};
    ASSERT_EQ(calls.size(), 4u);
    for (size_t i = 0; i < calls.size(); ++i)
    {
        SCOPED_TRACE(i);
        PointTargetSetExpectNear(calls[i].point, expected[i]);
        EXPECT_EQ(calls[i].travelTime, 2.5f);
        EXPECT_EQ(calls[i].entity, owner);
    }
}

TEST_F(PointTargetSetTest, PointsInARadiusWithoutACountDoNothingAndTooManyAreCut)
{
    SetValue(Value::Radius0, 5.0f);
    struct Case
    {
        float count;
        size_t expected;
        Strings asserts;
    };
    // The count is cut to a whole number, so 0.9 gives no point and 2.5 gives two. Zero and
    // negative counts do nothing without a report, while 5000 is reported once and cut to
    // kMaxCount.
    const Case cases[] = {
        {0.0f, 0, {}},
        {-2.0f, 0, {}},
        {0.9f, 0, {}},
        {2.5f, 2, {}},
        {5000.0f, static_cast<size_t>(CreatedEntities::kMaxCount), {"count <= CreatedEntities::kMaxCount"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.count);
        calls.clear();
        SetValue(Value::SpawnCount0, each.count);
        OutputCapture capture;
        WorldAction action = CircleAction(Value::SpawnCount0);
        Record(action);
        Run(action);
        EXPECT_EQ(calls.size(), each.expected);
        EXPECT_EQ(capture.Asserts(), each.asserts);
    }
}

// Separates the two inputs of this kind: the vector gives the point, the actor gives the entity
// handed on and the start of the travel distance.
TEST_F(PointTargetSetTest, AVectorPointIsWhereTheVectorSaysWithTheTravelTimeFromTheActor)
{
    SetValue(Value::TravelSpeed0, 2.0f);
    Entity* other = CreateUnit("Test_Plain", -1, 1);
    Place(other, Vector3(0.0f, 0.0f, 0.0f));
    WorldAction action = MakeAction(PointTargetSetKind::UsePointOperatorsAtWorldActionVector3);
    auto& atomic = As<UsePointOperatorsAtWorldActionVector3Atomic>(action);
    atomic.targetingType = Targeting::PointTarget;
    atomic.positionValue = Vector::ParamsTargetPosition;
    atomic.actor = Actor::Target;
    atomic.travelTime.travelTimeSource = WorldActionTravelTimeSource::SpeedAndDistance;
    atomic.travelTime.travelSpeedValue = Value::TravelSpeed0;
    Record(action);
    EXPECT_EQ(action.TargetingType(), Targeting::PointTarget);
    WorldActionParams params = Params();
    params.target = other;
    params.targetPoint = Vector3(10.0f, 0.0f, 0.0f);
    Run(action, params);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].entity, other);
    PointTargetSetExpectNear(calls[0].point, params.targetPoint);
    const float reach = other->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction);
    // The distance is shortened by the actor's bounding radius, so a distance of 10 at speed 2
    // takes a little less than 5 seconds.
    EXPECT_NEAR(calls[0].travelTime, (10.0f - reach) / 2.0f, 1e-4f);

    // The params were given no such custom position. A vector that yields no point means that no
    // operator is applied, not that it is applied at zero.
    atomic.positionValue = Vector::CustomPosition1;
    calls.clear();
    Run(action, params);
    EXPECT_TRUE(calls.empty());
}

// Runs the same drawing, creating and teleporting action in both worlds. Any difference in draws,
// in the order of operators or in the entities created would show in the checksums.
TEST_F(PointTargetSetTest, TwoWorldsUsingTheSamePointActionsStayEqual)
{
    SetValue(Value::Radius0, 6.0f);
    SetValue(Value::SpawnCount0, 2.0f);
    WorldAction scatter = MakeAction(PointTargetSetKind::UsePointOperatorsAtEntityOffsetPoint);
    auto& atomic = As<UsePointOperatorsAtEntityOffsetPointAtomic>(scatter);
    atomic.offsetActor = Actor::CurrentSpawner;
    atomic.offsetType = PointTargetSetOffset::Radius;
    atomic.offsetRadiusValue = Value::Radius0;
    atomic.secondaryActor = Actor::Primary;
    atomic.travelTime.travelTimeSource = WorldActionTravelTimeSource::Instant;
    WorldActionPointOperator& create = atomic.operators.entries.PushBack();
    create.SetType(WorldActionPointOperatorType::CreateUnits);
    auto& units = static_cast<CreateUnitsPointOperatorAtomic&>(*create.atomic);
    units.unit.unitTypeToCreate.SetName("Test_Plain");
    units.unit.unitCountValue = Value::SpawnCount0;
    units.boundsType = WorldActionCreatedEntityBoundsType::EntityDefined;
    atomic.operators.entries.PushBack().SetType(WorldActionPointOperatorType::TeleportEntity);
    // The copy comes after the values and the owner are set up, so both worlds start from the same
    // state and the same random stream.
    ASSERT_TRUE(CopyStateToClient());
    // Each world has its own entities, so the client's owner is looked up by id; the server's
    // pointer must not be used with the client world.
    Entity* owners[2] = {owner, client.Entities().FindEntity(owner->GetId(), EntityType::Unit)};
    ASSERT_NE(owners[1], nullptr);
    World* worlds[2] = {&server, &client};
    for (int32_t tick = 0; tick < 30; ++tick)
    {
        // The tick test sits in the loop condition, so the action runs in both worlds at ticks 0,
        // 10 and 20 and is skipped at the others.
        for (int32_t i = 0; tick % 10 == 0 && i < 2; ++i)
            Run(scatter, Params(*worlds[i], owners[i]));
        for (World* world : worlds)
            RunTick(*world);
        // Compared after each tick and fatal on failure, so the message names the first tick at
        // which the worlds part.
        ASSERT_TRUE(HaveEqualChecksums(server, client, FullParams())) << "tick " << tick;
    }
    // Three runs of two units each give 6, which proves that the equal checksums do not come from
    // two worlds where nothing happened.
    EXPECT_EQ(UnitsOf(client, "Test_Plain").size(), 6u);
}

} // namespace
