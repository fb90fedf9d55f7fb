// The operators that start and stop scripted movement and the two teleports: their records, their
// validation, and what they do to units in a small world.
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/NavMeshSafePosition.h"
#include "Game/World/Action/Operator/StartEventPhysicsOperatorAtomic.h"
#include "Game/World/Action/Operator/StopEventPhysicsOperatorAtomic.h"
#include "Game/World/Action/Operator/TeleportToSecondaryEntityOperatorAtomic.h"
#include "Game/World/Action/WorldActionEntityOperator.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeWorldScript.h"
#include "Support/FenUnitWorld.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RunAsSimulation.h"
#include "Support/WorldActionAbility.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
using EventPhysicsOperatorKind = WorldActionEntityOperatorType;
using EventType = UnitEventPhysicsEventType;
using Value = WorldActionValueType;
using Vector = WorldActionVector3ValueType;
using Strings = std::vector<std::string>;

// The cast is unchecked, so SetType(StartEventPhysics) has to run on the operator first. With
// another kind, or with no atomic yet, the reference would be wrong.
StartEventPhysicsOperatorAtomic& StartOf(WorldActionEntityOperator& entityOperator)
{
    return static_cast<StartEventPhysicsOperatorAtomic&>(*entityOperator.atomic);
}

TEST(EventPhysicsOperatorRecordTest, EachEventTypeArchivesItsOwnFieldsAndRoundTrips)
{
    // One row per event type, except Mimic, whose mimicType also decides which fields are written.
    // firstField is the field that must directly follow eventType in the text. The two flags say
    // whether the direction actor and the orbit speed must appear.
    struct Case
    {
        EventType type;
        UnitEventPhysicsMimicType mimicType;
        const char* firstField;
        bool hasMimicDirection;
        bool hasOrbitSpeed;
    };
    // Mimic takes three rows: SyncToParent expects neither extra field,
    // FixForwardToDirectionFromEntity expects mimicDirectionActor and OrbitParent expects
    // orbitAngularSpeed. FreeFall is absent because reading it back asserts, which the validation
    // test covers.
    const Case cases[] = {
        {EventType::Levitate, UnitEventPhysicsMimicType::Invalid, "maxHeightValue", false, false},
        {EventType::Jump, UnitEventPhysicsMimicType::Invalid, "targetPointValue", false, false},
        {EventType::Knockback, UnitEventPhysicsMimicType::Invalid, "startDirectionValue", false, false},
        {EventType::TravelInDirection, UnitEventPhysicsMimicType::Invalid, "startDirectionValue", false, false},
        {EventType::TravelToEntity, UnitEventPhysicsMimicType::Invalid, "startDelayTimeValue", false, false},
        {EventType::TravelToPoint, UnitEventPhysicsMimicType::Invalid, "targetPointValue", false, false},
        {EventType::TravelOnHermiteCurve, UnitEventPhysicsMimicType::Invalid, "targetPointValue", false, false},
        {EventType::Mimic, UnitEventPhysicsMimicType::SyncToParent, "mimicType", false, false},
        {EventType::Mimic, UnitEventPhysicsMimicType::FixForwardToDirectionFromEntity, "mimicType", true, false},
        {EventType::Mimic, UnitEventPhysicsMimicType::OrbitParent, "mimicType", false, true},
        {EventType::Blink, UnitEventPhysicsMimicType::Invalid, "targetPointValue", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(ToString(c.type)) + " " + ToString(c.mimicType));
        WorldActionEntityOperator start;
        start.SetType(EventPhysicsOperatorKind::StartEventPhysics);
        StartEventPhysicsOperatorAtomic& atomic = StartOf(start);
        atomic.eventType = c.type;
        atomic.mimicType = c.mimicType;
        // These three values go into every row whatever its kind, so rows differ only in their
        // event and mimic types.
        atomic.speedValue = Value::EventPhysicsSpeed0;
        atomic.stopAbilityUseLevel = 2;
        atomic.arrivalOffset = 1.5f;
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, start);
        // The quoted type name, a CRLF, a tab and the field name are searched as one piece, so a
        // field slipped in between, or a changed line ending, fails the row. The search stops at
        // the field's name, so its value is not part of the match.
        const std::string head = std::string("eventType \"") + ToString(c.type) + "\"\r\n\t" + c.firstField;
        EXPECT_NE(text.find(head), std::string::npos) << text;
        // Comparing the search result with the flag checks both directions: the OrbitParent row
        // fails if mimicDirectionActor appears, just as it fails if orbitAngularSpeed is missing.
        EXPECT_EQ(text.find("mimicDirectionActor") != std::string::npos, c.hasMimicDirection) << text;
        EXPECT_EQ(text.find("orbitAngularSpeed") != std::string::npos, c.hasOrbitSpeed) << text;
        ExpectRoundTrip(start);
    }

    // TravelInDirection names its distance only when it has one.
    WorldActionEntityOperator travel;
    travel.SetType(EventPhysicsOperatorKind::StartEventPhysics);
    StartOf(travel).eventType = EventType::TravelInDirection;
    // Nothing has set hasDistance yet, so this also relies on a new record starting without a
    // distance.
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, travel).find("distanceValue"), std::string::npos);
    StartOf(travel).hasDistance = true;
    EXPECT_NE(RoundTrip::Write(RoundTrip::Form::Text, travel).find("distanceValue"), std::string::npos);
    ExpectRoundTrip(travel);

    for (EventPhysicsOperatorKind kind :
         {EventPhysicsOperatorKind::StopEventPhysics, EventPhysicsOperatorKind::TeleportToSecondaryEntity,
          EventPhysicsOperatorKind::TeleportToFirstSpawnerSpawnPoint})
    {
        SCOPED_TRACE(ToString(kind));
        WorldActionEntityOperator each;
        each.SetType(kind);
        // An assertion rather than an expectation, because the round trip below is pointless for a
        // kind that SetType gave no atomic.
        ASSERT_NE(each.atomic, nullptr);
        ExpectRoundTrip(each);
    }
}

TEST(EventPhysicsOperatorRecordTest, ValidationChecksTheCollisionPairAndTheStopType)
{
    using Collision = UnitEventPhysicsCollisionType;
    using CollideWith = UnitEventPhysicsCollideWithType;
    // asserts holds the exact texts of the failed conditions, in order. An empty list means the
    // pair is accepted.
    struct Case
    {
        Collision collision;
        CollideWith collideWith;
        Strings asserts;
    };
    // The rows spell out the pairing rule: an Invalid collision goes with an Invalid partner, None
    // goes with None, and SkillShot or Standard needs a partner that is not Invalid. So None with
    // Standard fails on the second rule, while SkillShot with SkillShotsOnly passes.
    const Case cases[] = {
        {Collision::Invalid, CollideWith::Invalid, {}},
        {Collision::Invalid, CollideWith::None, {"collideWithType == UnitEventPhysicsCollideWithType::Invalid"}},
        {Collision::None, CollideWith::None, {}},
        {Collision::None, CollideWith::Standard, {"collideWithType == UnitEventPhysicsCollideWithType::None"}},
        {Collision::SkillShot, CollideWith::SkillShotsOnly, {}},
        {Collision::Standard, CollideWith::Invalid, {"collideWithType != UnitEventPhysicsCollideWithType::Invalid"}},
    };
    // The name matters: the error text expected for the stop operator further down begins with it.
    WorldActionAbility ability("Ability_Leap");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(ToString(c.collision)) + "/" + ToString(c.collideWith));
        StartEventPhysicsOperatorAtomic start;
        start.collisionType = c.collision;
        start.collideWithType = c.collideWith;
        // Created anew in each pass and before Validate, so the list compared below holds this
        // pair's asserts and none from an earlier row.
        OutputCapture capture;
        start.Validate(ability.def);
        EXPECT_EQ(capture.Asserts(), c.asserts);
    }

    // One operator serves all three passes, with stopType the only field that changes. A bad stop
    // type is reported as an error, not as an assert like the collision pair.
    StopEventPhysicsOperatorAtomic stop;
    for (UnitEventPhysicsStopType stopType :
         {UnitEventPhysicsStopType::WorldActionBuffDead, UnitEventPhysicsStopType::WorldActionSkillShotCollision,
          UnitEventPhysicsStopType::TotalTimeElapsed})
    {
        stop.stopType = stopType;
        OutputCapture capture;
        stop.Validate(ability.def);
        EXPECT_EQ(capture.Errors(), stopType == UnitEventPhysicsStopType::TotalTimeElapsed
                                        ? Strings{"Ability_Leap has StopEventPhysics with invalid stopType"}
                                        : Strings());
    }

    // A free fall has nothing to read and is no kind for data.
    WorldActionEntityOperator fall;
    fall.SetType(EventPhysicsOperatorKind::StartEventPhysics);
    StartOf(fall).eventType = EventType::FreeFall;
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, fall);
    WorldActionEntityOperator read;
    // The text comes from writing the record itself, so the type name is one the writer produces.
    // The assert is raised on the reading side, when the event type selects which fields to load.
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, read);
    EXPECT_EQ(result.asserts, Strings{"false"});
}

// Sets up a hero and a minion on a line, an ability whose values the tests fill in, and the params
// that tie them together. Tests either inspect what BuildParams returns or run a whole operator
// through Apply.
class EventPhysicsOperatorTest : public FenUnitWorld
{
protected:
    EventPhysicsOperatorTest()
        : hero(CreateUnit("Hero_Marrowind", 0, 0))
        , minion(CreateUnit("Minion_Fenguard", -1, 1))
    {
        // params keeps raw pointers to the world, the ability's proxy and the hero, so these must
        // outlive it. The hero fills the roles of both spawners and of the owner.
        params.world = &world;
        params.time = world.GetTimeSeconds();
        params.proxySourceAbility = &ability.proxy;
        params.currentSpawner = hero;
        params.firstSpawner = hero;
        params.ownershipUnit = hero;
        params.ownershipUnitOwnership = hero->IUnit()->ownership.GetOwnership();
        // The two stand 6 apart along x with the same z. The teleport test's 24 and 28 are worked
        // out from these positions, so moving either unit changes them.
        PlaceAt(hero, Vector3(20.0f, 0.0f, 20.0f));
        PlaceAt(minion, Vector3(26.0f, 0.0f, 20.0f));
        // A straight line to the east from the hero and the minion's position.
        WorldActionVector3& east = ability.def.Vector(Vector::CustomDirection0);
        east.sourceType = WorldActionVector3SourceType::WorldSpaceDirection;
        east.direction = Vector3(1.0f, 0.0f, 0.0f);
        WorldActionVector3& atMinion = ability.def.Vector(Vector::CustomPosition0);
        // The point is resolved from whichever unit is passed as secondary, not from the minion
        // itself. Passing the hero as both primary and secondary therefore makes it aim at its own
        // spot.
        atMinion.sourceType = WorldActionVector3SourceType::ActorPosition;
        atMinion.contextActor = WorldActionActor::Secondary;
    }

    // Only x and z of the argument count; the height comes from the terrain, so callers can pass 0
    // for y.
    void PlaceAt(Entity* unit, const Vector3& position)
    {
        // Starting from the unit's current basis keeps its rotation, since only the position is
        // replaced before the teleport.
        Basis basis = unit->IUnit()->basis.Basis();
        basis.position = world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(position.x, position.z);
        RunAsSimulation(world, [&] { unit->IUnit()->basis.TeleportTo(basis); });
    }

    // Runs the operator as simulation code with the shared params. The three trailing numbers are
    // the same for every call, so tests vary only the operator and the two units.
    void Apply(WorldActionEntityOperator& entityOperator, Entity* primary, Entity* secondary)
    {
        RunAsSimulation(world, [&] { entityOperator.Apply(params, primary, secondary, 1.0f, 0.0f, 0.0f); });
    }

    // Returns a copy, so a position read before an operator runs does not change with the unit.
    static Vector3 PositionOf(Entity* unit) { return unit->IUnit()->basis.Basis().position; }

    // Declared ahead of params, which points into it, so it is built first and destroyed last of
    // the two.
    WorldActionAbility ability{"Ability_Leap"};
    WorldActionParams params;
    Entity* hero;
    Entity* minion;
};

TEST_F(EventPhysicsOperatorTest, AJumpOntoItsOwnSpotUsesTheLeastSpeedAndHeight)
{
    ability.def.SetFixed(Value::EventPhysicsSpeed0, 8.0f);
    ability.def.SetFixed(Value::EventPhysicsSpeedPerUnitDistance, 2.0f);
    ability.def.SetFixed(Value::EventPhysicsMinHeight, 1.0f);
    ability.def.SetFixed(Value::EventPhysicsHeightPerUnitDistance, 0.5f);
    StartEventPhysicsOperatorAtomic jump;
    jump.eventType = EventType::Jump;
    jump.targetPointValue = Vector::CustomPosition0;
    jump.minSpeedValue = Value::EventPhysicsSpeed0;
    jump.speedPerUnitDistanceValue = Value::EventPhysicsSpeedPerUnitDistance;
    jump.minHeightValue = Value::EventPhysicsMinHeight;
    jump.heightPerUnitDistanceValue = Value::EventPhysicsHeightPerUnitDistance;

    // With the hero as its own target the distance is 0, so the per-distance parts vanish: 8 + 2 *
    // 0 = 8 for speed and 1 + 0.5 * 0 = 1 for height.
    const UnitEventPhysicsParams onItself = jump.BuildParams(params, hero, hero);
    EXPECT_EQ(onItself.eventType, EventType::Jump);
    EXPECT_FLOAT_EQ(onItself.speed, 8.0f);
    EXPECT_FLOAT_EQ(onItself.height, 1.0f);
    EXPECT_EQ(onItself.physicsSourceUnit, hero);

    // The distance runs from the target point to the hero as a unit with its WorldAction bounds,
    // so it need not equal the 6 between their positions. Asking the same physics function avoids
    // hard-coding the hero's size. A distance of 5, for instance, would give speed 18 and height
    // 3.5.
    const float distance =
        WorldPhysics::DistanceFromPointToUnit(PositionOf(minion), *hero->IUnit(), false, UnitBoundingType::WorldAction);
    const UnitEventPhysicsParams toMinion = jump.BuildParams(params, hero, minion);
    EXPECT_FLOAT_EQ(toMinion.speed, 8.0f + 2.0f * distance);
    EXPECT_FLOAT_EQ(toMinion.height, 1.0f + 0.5f * distance);
    EXPECT_FLOAT_EQ(toMinion.stopPosition.x, PositionOf(minion).x);
}

TEST_F(EventPhysicsOperatorTest, TravelsNeedTheirDirectionOrTargetAndGoOnWithoutADistance)
{
    ability.def.SetFixed(Value::EventPhysicsSpeed0, 10.0f);
    StartEventPhysicsOperatorAtomic travel;
    travel.eventType = EventType::TravelInDirection;
    travel.speedValue = Value::EventPhysicsSpeed0;
    // The fixture fills in CustomDirection0 but not this one, so the direction cannot be resolved.
    // BuildParams reports that by returning the event type Invalid, which callers have to check
    // before using the rest.
    travel.startDirectionValue = Vector::CustomDirection1;
    EXPECT_EQ(travel.BuildParams(params, hero, minion).eventType, EventType::Invalid) << "no such direction";
    travel.startDirectionValue = Vector::CustomDirection0;
    const UnitEventPhysicsParams endless = travel.BuildParams(params, hero, minion);
    EXPECT_EQ(endless.eventType, EventType::TravelInDirection);
    // With hasDistance left unset the travel gets the largest float as its distance, meaning it
    // has no end of its own. The value is assigned, not computed, so an exact comparison holds.
    EXPECT_EQ(endless.distance, std::numeric_limits<float>::max());

    StartEventPhysicsOperatorAtomic toEntity;
    toEntity.eventType = EventType::TravelToEntity;
    toEntity.speedValue = Value::EventPhysicsSpeed0;
    // The secondary unit is the target here, so a null one yields Invalid instead of a travel
    // without a target. The mimic below treats its parent the same way.
    EXPECT_EQ(toEntity.BuildParams(params, hero, nullptr).eventType, EventType::Invalid);
    EXPECT_EQ(toEntity.BuildParams(params, hero, minion).targetEntity, minion);

    StartEventPhysicsOperatorAtomic mimic;
    mimic.eventType = EventType::Mimic;
    mimic.mimicType = UnitEventPhysicsMimicType::SyncToParent;
    EXPECT_EQ(mimic.BuildParams(params, hero, minion).parent, minion);
    EXPECT_EQ(mimic.BuildParams(params, hero, nullptr).eventType, EventType::Invalid) << "no parent";
}

TEST_F(EventPhysicsOperatorTest, AStopEndsOnlyTheRunningKindOnBehalfOfItsBuff)
{
    // The travel below has no distance, so it does not run out by itself and a change in IsActive
    // can be put down to the stop operator.
    ability.def.SetFixed(Value::EventPhysicsSpeed0, 1.0f);
    WorldActionEntityOperator start;
    start.SetType(EventPhysicsOperatorKind::StartEventPhysics);
    StartOf(start).eventType = EventType::TravelInDirection;
    StartOf(start).startDirectionValue = Vector::CustomDirection0;
    StartOf(start).speedValue = Value::EventPhysicsSpeed0;
    StartOf(start).collisionType = UnitEventPhysicsCollisionType::None;
    StartOf(start).collideWithType = UnitEventPhysicsCollideWithType::None;
    Apply(start, hero, minion);
    IUnit& unit = *hero->IUnit();
    // The stop checks mean something only while a movement runs, so the test ends here if the
    // start did not take.
    ASSERT_TRUE(unit.eventPhysics.IsActive());
    EXPECT_EQ(unit.eventPhysics.GetParams().eventType, EventType::TravelInDirection);

    WorldActionEntityOperator stop;
    stop.SetType(EventPhysicsOperatorKind::StopEventPhysics);
    auto& atomic = static_cast<StopEventPhysicsOperatorAtomic&>(*stop.atomic);
    // The running movement is a TravelInDirection, so this stop names the wrong kind and must
    // leave it alone.
    atomic.eventType = EventType::Knockback;
    atomic.stopType = UnitEventPhysicsStopType::WorldActionBuffDead;
    Apply(stop, hero, minion);
    EXPECT_TRUE(unit.eventPhysics.IsActive()) << "another kind runs";
    // The same operator is applied again with nothing but its event type changed, which shows that
    // the match of kinds decides whether the movement ends.
    atomic.eventType = EventType::TravelInDirection;
    Apply(stop, hero, minion);
    EXPECT_FALSE(unit.eventPhysics.IsActive());
}

TEST_F(EventPhysicsOperatorTest, TeleportsLandBesideOrBeyondTheTargetOrAtHome)
{
    WorldActionEntityOperator teleport;
    teleport.SetType(EventPhysicsOperatorKind::TeleportToSecondaryEntity);
    auto& atomic = static_cast<TeleportToSecondaryEntityOperatorAtomic&>(*teleport.atomic);
    // A positive offset stops short of the target on the side the hero comes from: the minion
    // stands at 26, so 26 - 2 = 24.
    atomic.arrivalOffset = 2.0f;
    Apply(teleport, hero, minion);
    EXPECT_NEAR(PositionOf(hero).x, 24.0f, 1e-4f) << "2 short of the minion";
    EXPECT_NEAR(PositionOf(hero).z, 20.0f, 1e-4f);

    // Back to the first position, so the second teleport also approaches from the west at the same
    // distance.
    PlaceAt(hero, Vector3(20.0f, 0.0f, 20.0f));
    // A negative offset carries the hero past the target along the same line: 26 + 2 = 28.
    atomic.arrivalOffset = -2.0f;
    atomic.faceArrivalTarget = true;
    Apply(teleport, hero, minion);
    EXPECT_NEAR(PositionOf(hero).x, 28.0f, 1e-4f) << "2 beyond the minion";
    // Row 2 of the rotation is the forward axis. From 28 the minion at 26 lies toward negative x,
    // hence the expected -1.
    const Vector3 forward = hero->IUnit()->basis.Basis().rotation.GetRow(2);
    EXPECT_NEAR(forward.x, -1.0f, 1e-4f) << "facing back at it";

    auto* script = new FakeWorldScript();
    // The home teleport takes its destination from the world script's spawn basis, so this must be
    // set before the operator runs.
    script->spawnBasis.position = Vector3(5.0f, 0.0f, 7.0f);
    world.ReplaceScript(script);
    WorldActionEntityOperator home;
    home.SetType(EventPhysicsOperatorKind::TeleportToFirstSpawnerSpawnPoint);
    // Copied before the teleport to compare with afterwards. The hero still faces the minion from
    // the step above.
    const Matrix33 rotation = hero->IUnit()->basis.Basis().rotation;
    OutputCapture capture;
    // This kind works without a secondary unit, since its destination comes from the spawn point.
    Apply(home, hero, nullptr);
    EXPECT_NEAR(PositionOf(hero).x, 5.0f, 1e-4f);
    EXPECT_NEAR(PositionOf(hero).z, 7.0f, 1e-4f);
    EXPECT_EQ(hero->IUnit()->basis.Basis().rotation.GetRow(2).x, rotation.GetRow(2).x) << "its rotation stays";
}

// Adds nothing to its base; it gives the test its own suite on the HighmoorMatch world, whose nav
// mesh the test queries.
class SafeGroundTravelTest : public HighmoorMatch
{
};

TEST_F(SafeGroundTravelTest, ATravelWithoutADistanceConstrainedToSafeGroundEndsWhereTheOpenGroundDoes)
{
    Entity* hero = CreateUnit("Hero_Marrowind", 0, 95.5f, 25.5f);
    WorldActionAbility ability("Ability_Dash");
    ability.def.SetFixed(Value::EventPhysicsSpeed0, 10.0f);
    WorldActionVector3& east = ability.def.Vector(Vector::CustomDirection0);
    east.sourceType = WorldActionVector3SourceType::WorldSpaceDirection;
    east.direction = Vector3(1.0f, 0.0f, 0.0f);
    WorldActionParams params;
    params.world = &world;
    params.proxySourceAbility = &ability.proxy;
    params.firstSpawner = hero;
    params.currentSpawner = hero;

    StartEventPhysicsOperatorAtomic travel;
    travel.eventType = EventType::TravelInDirection;
    travel.speedValue = Value::EventPhysicsSpeed0;
    travel.startDirectionValue = Vector::CustomDirection0;
    // Without this flag a travel with no distance gets the largest float, as the earlier travel
    // test shows. With it, BuildParams has to cut the distance to where open ground ends.
    travel.shouldConstrainArrivalPositionToSafeNavMeshPosition = true;
    OutputCapture capture;
    // No secondary is needed because the direction is given in world space and does not depend on
    // a target.
    const UnitEventPhysicsParams constrained = travel.BuildParams(params, hero, nullptr);
    ASSERT_EQ(constrained.eventType, EventType::TravelInDirection);
    const NavMesh& navMesh = world.GetNavMesh();
    EXPECT_GT(constrained.distance, 0.0f);
    // The corner-to-corner length is the longest straight line the mesh can hold, so staying below
    // it shows that the endless distance was replaced by a real one.
    EXPECT_LT(constrained.distance, (navMesh.GetFarCorner() - navMesh.GetNearCorner()).Length());
    const Vector3 start = hero->IUnit()->basis.Basis().position;
    // The travel runs purely along positive x, so the end point is the start with the distance
    // added to x and z unchanged. The mesh is looked up in the ground plane, with z as the second
    // coordinate.
    const NavTriangle* arrival = navMesh.FindTriangle(Vector2(start.x + constrained.distance, start.z));
    // A null triangle would mean the end point lies off the mesh. Stopping here also keeps the
    // next line from dereferencing it.
    ASSERT_NE(arrival, nullptr);
    EXPECT_FALSE(arrival->IsBlocked()) << "it ends on open ground";
    EXPECT_TRUE(capture.Asserts().empty());
}
}
