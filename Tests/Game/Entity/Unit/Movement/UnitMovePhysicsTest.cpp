/*
 * Tests the part of a unit that carries out its moves, from small pieces up to whole worlds. The
 * first tests build the physics directly from a definition and check radii, boxes and the
 * definition's own rules. The next use units in a loaded world for collision, starting and
 * stopping, checksums and saved state. The last group drives updates by hand on a small flat map,
 * then ticks two full worlds side by side. Many tests read the captured assertion texts in order,
 * so rewording an assertion or moving a check changes their expectations.
 */
#include "Game/Entity/Unit/Movement/UnitMovePhysics.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/Death/UnitDeath.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysicsDef.h"
#include "Game/Entity/Unit/UnitTraitSet.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/BasisUnit.h"
#include "Support/FenUnitWorld.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"
#include "Support/StandInMoveOrder.h"
#include "Support/TarnWorldPackage.h"
#include "Support/TestPaths.h"
#include "Support/WorldStateRecord.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Fills just the values the radii are made from; everything else keeps the definition's defaults.
UnitMovePhysicsDef Def(float scale, float radius, float offset, bool ignoreForWorldActions = false)
{
    UnitMovePhysicsDef def;
    def.scale = scale;
    def.boundingRadius = radius;
    def.incomingAbilityRangeOffset = offset;
    def.ignoreBoundingRadiusForWorldActionDistances = ignoreForWorldActions;
    return def;
}
}

// The collision radius is scale times radius, and the world action radius adds the offset before
// scaling: 2 * 0.5 = 1.0 and 2 * (0.5 + 0.25) = 1.5. The ignore flag forces the second to zero
// without a report. An offset of -0.5 on a radius of 1 gives 0.5, below the collision radius,
// which is reported while the value still stands.
TEST(UnitMovePhysicsTest, RadiiComeFromTheDefinitionScaled)
{
    struct Case
    {
        const char* name;
        UnitMovePhysicsDef def;
        float collision;
        float worldAction;
        std::vector<std::string> asserts;
    };
    const Case cases[] = {
        {"scaled", Def(2.0f, 0.5f, 0.25f), 1.0f, 1.5f, {}},
        {"ignored for world actions", Def(2.0f, 0.5f, 0.25f, true), 1.0f, 0.0f, {}},
        {"an offset that shrinks the radius",
         Def(1.0f, 1.0f, -0.5f),
         1.0f,
         0.5f,
         {"collisionBoundingRadius <= worldActionBoundingRadius"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BasisUnit unit;
        // Opened before the physics is built, so a report from the constructor counts as well as
        // one from the getters.
        OutputCapture capture;
        const UnitMovePhysics physics(nullptr, c.def, unit.basis);
        EXPECT_EQ(0.0f, physics.GetBoundingRadius(UnitBoundingType::None));
        EXPECT_EQ(c.collision, physics.GetBoundingRadius(UnitBoundingType::Collision));
        EXPECT_EQ(c.worldAction, physics.GetBoundingRadius(UnitBoundingType::WorldAction));
        EXPECT_EQ(c.asserts, capture.Asserts());
    }
}

TEST(UnitMovePhysicsTest, OverridesApplyOnlyBeforeTheFirstMove)
{
    BasisUnit unit;
    // An override expects both radii to be zero beforehand, so the definition has to bring none of
    // its own.
    const UnitMovePhysicsDef zero = Def(1.0f, 0.0f, 0.0f);
    UnitMovePhysics physics(nullptr, zero, unit.basis);
    OutputCapture capture;
    physics.SetBoundingRadiusOverride(3.0f);
    EXPECT_EQ(3.0f, physics.GetBoundingRadius(UnitBoundingType::Collision));
    EXPECT_EQ(3.0f, physics.GetBoundingRadius(UnitBoundingType::WorldAction));
    EXPECT_TRUE(capture.Asserts().empty());

    const UnitMovePhysicsDef ignoring = Def(1.0f, 0.0f, 0.0f, true);
    UnitMovePhysics centred(nullptr, ignoring, unit.basis);
    centred.SetBoundingRadiusOverride(2.0f);
    // The ignore flag outlives the override: the 2.0 does not reach the world action radius.
    EXPECT_EQ(0.0f, centred.GetBoundingRadius(UnitBoundingType::WorldAction));

    // Giving the basis its first value raises its change count, and from here on every override
    // counts as too late.
    unit.basis.SetInitialBasis(Basis());
    const UnitMovePhysicsDef sized = Def(1.0f, 1.0f, 0.0f);
    UnitMovePhysics late(nullptr, sized, unit.basis);
    // Breaks four rules in one call: the basis has been set, the radius is negative, and the
    // definition's radius of 1 has already filled both the collision and the world action radius.
    late.SetBoundingRadiusOverride(-1.0f);
    late.SetBoundingBoxExtentsOverride(Vector3(1.0f, 1.0f, 1.0f));
    // The first box override is reported only for being late, since the extents were still zero.
    // This second one is reported for that and for replacing extents already set.
    late.SetBoundingBoxExtentsOverride(Vector3(2.0f, 1.0f, 1.0f));
    EXPECT_EQ((std::vector<std::string>{"thisEntity->IUnit()->basis.BasisChangedCount() == 0", "radius >= 0.f",
                                        "collisionBoundingRadius == 0.f", "worldActionBoundingRadius == 0.f",
                                        "thisEntity->IUnit()->basis.BasisChangedCount() == 0",
                                        "thisEntity->IUnit()->basis.BasisChangedCount() == 0",
                                        "overrideBoundingBoxExtents.LengthSquared() == 0.f"}),
              capture.Asserts());
    // A reported override is still carried out, so the last extents win.
    EXPECT_EQ(2.0f, late.GetBoundingBox().halfExtents.x);
}

TEST(UnitMovePhysicsTest, ShapesLieOnTheGroundAndTheBoxFollowsTheBasis)
{
    BasisUnit unit;
    const UnitMovePhysicsDef def = Def(1.0f, 0.5f, 0.5f);
    UnitMovePhysics physics(nullptr, def, unit.basis);
    physics.SetBoundingBoxExtentsOverride(Vector3(2.0f, 1.0f, 0.5f));
    EXPECT_TRUE(physics.HasBoundingBox());
    // The height of 7 must not show in the shapes: sphere and box are both placed at y = 0.
    unit.MoveAt(0, Vector3(3.0f, 7.0f, 4.0f), true);

    const Circle sphere = physics.GetBoundingSphere(UnitBoundingType::WorldAction);
    EXPECT_TRUE(sphere.position.IsEqual(Vector3(3.0f, 0.0f, 4.0f)));
    // The world action radius, 0.5 plus the offset of 0.5, at a scale of 1.
    EXPECT_EQ(1.0f, sphere.radius);
    EXPECT_TRUE(physics.GetBoundingBox().basis.position.IsEqual(Vector3(3.0f, 0.0f, 4.0f)));
    EXPECT_TRUE(physics.GetBoundingBox().halfExtents.IsEqual(Vector3(2.0f, 1.0f, 0.5f)));

    unit.MoveAt(1, Vector3(-1.0f, 2.0f, 0.0f));
    EXPECT_TRUE(physics.GetBoundingBox().basis.position.IsEqual(Vector3(-1.0f, 0.0f, 0.0f)));

    OutputCapture capture;
    // A value outside the enum gives a radius of zero and the plain "false" report, the first of
    // the two expected below.
    EXPECT_EQ(0.0f, physics.GetBoundingRadius(static_cast<UnitBoundingType>(3)));
    const UnitMovePhysics boxless(nullptr, def, unit.basis);
    EXPECT_FALSE(boxless.HasBoundingBox());
    boxless.GetBoundingBox();
    EXPECT_EQ((std::vector<std::string>{"false", "HasBoundingBox()"}), capture.Asserts());
}

TEST(UnitMovePhysicsTest, TheDefinitionHoldsRadiansAndWritesDegrees)
{
    // The lines stand in the order in which the definition writes them, because the whole text is
    // compared again after the round trip.
    const std::string text = RoundTrip::Lines(
        {"scale 1.5", "boundingRadius 0.5", "ignoreBoundingRadiusForWorldActionDistances true",
         "incomingAbilityRangeOffset 0.25", "maxSpeedAngular 180.0", "maxSpeedAngularForMoveTurns 90.0",
         "timeToMaxSpeedAngular 0.1", "baseMaxSpeedLinear 5.0", "perLevelMaxSpeedLinear 0.5",
         "petParentLinearSpeedOffset -1.0", "timeToMaxSpeedLinear 0.2", "maxTurnAngleToMove 45.0",
         "usesBoatPhysics false", "usesBikePhysics true", "usesTankPhysics false",
         "shouldSnapOrientationToTerrainOnDeath true", "useMoveToEntityBoundary true", "pushPriority 2.0"});
    UnitMovePhysicsDef def;
    ASSERT_TRUE(RoundTrip::Read(RoundTrip::Form::Text, text, def).IsClean());
    // Angles are turned into radians on reading, so 180 is held as about 3.14159, while times such
    // as timeToMaxSpeedAngular are kept as written.
    EXPECT_EQ(180.0f * UnitMovePhysicsDef::kRadiansPerDegree, def.maxSpeedAngular);
    EXPECT_EQ(45.0f * UnitMovePhysicsDef::kRadiansPerDegree, def.maxTurnAngleToMove);
    EXPECT_EQ(0.1f, def.timeToMaxSpeedAngular);
    EXPECT_TRUE(def.usesBikePhysics);
    EXPECT_EQ(2.0f, def.pushPriority);
    // Writing must turn the radians back into exactly the same degrees; a rounding that printed
    // 179.99999 would fail here.
    EXPECT_EQ(text, RoundTrip::Write(RoundTrip::Form::Text, def));
}

// A zero speed has to be backed by a trait that says the unit does not move or turn that way, and
// a unit that can be collided with has to be approached to its boundary. The statue has neither
// speeds nor traits but a turn angle of 0.5, so it breaks three rules at once. The projectile has
// the same kind of values and is let off by its trait alone.
TEST(UnitMovePhysicsTest, TheDefinitionCheckAsksTheTraitsOfUnitsThatNeverMoveOrTurn)
{
    struct Case
    {
        const char* name;
        std::vector<UnitTrait> traits;
        float baseMaxSpeedLinear;
        float maxSpeedAngular;
        float maxTurnAngleToMove;
        bool useMoveToEntityBoundary;
        std::vector<std::string> asserts;
    };
    const Case cases[] = {
        {"a walker", {UnitTrait::CanEverBeCollidedWith}, 5.0f, 6.0f, 1.0f, true, {}},
        {"a walker approached to its centre",
         {UnitTrait::CanEverBeCollidedWith},
         5.0f,
         6.0f,
         1.0f,
         false,
         {"useMoveToEntityBoundary || !traits.HasStaticTrait(UnitTrait::CanEverBeCollidedWith)"}},
        {"a tower", {UnitTrait::CanNeverMoveLinear, UnitTrait::CanNeverMoveAngular}, 0.0f, 0.0f, 0.0f, false, {}},
        {"a statue that claims to move",
         {},
         0.0f,
         0.0f,
         0.5f,
         false,
         {"traits.HasStaticTrait(UnitTrait::CanNeverMoveLinear) || "
          "traits.HasStaticTrait(UnitTrait::CannotBeDisplacedStatic)",
          "maxTurnAngleToMove <= 0.0f", "traits.HasStaticTrait(UnitTrait::CanNeverMoveAngular)"}},
        {"a projectile is exempt", {UnitTrait::SkillShotProjectile}, 0.0f, 0.0f, 1.0f, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UnitTraitSet traits;
        // Traits not listed stay unset, so each row names every trait its unit has.
        for (UnitTrait trait : c.traits)
            traits.Set(trait, true);
        UnitMovePhysicsDef def;
        def.baseMaxSpeedLinear = c.baseMaxSpeedLinear;
        def.maxSpeedAngular = c.maxSpeedAngular;
        def.maxTurnAngleToMove = c.maxTurnAngleToMove;
        def.useMoveToEntityBoundary = c.useMoveToEntityBoundary;
        OutputCapture capture;
        def.Validate(traits);
        EXPECT_EQ(c.asserts, capture.Asserts());
    }
}

// The setter raises a negative distance to zero, so readers of the arrival distance need not
// handle a negative one.
TEST(UnitMovePhysicsTest, ANegativeArrivalDistanceIsStoredAsZero)
{
    UnitMoveParams params;
    params.SetArrivalDistance(-2.0f);
    EXPECT_EQ(0.0f, params.ArrivalDistance());
    params.SetArrivalDistance(1.5f);
    EXPECT_EQ(1.5f, params.ArrivalDistance());
}

namespace
{
class UnitMovePhysicsWorldTest : public FenUnitWorld
{
protected:
    static UnitMovePhysics& MoveOf(Entity* unit) { return unit->IUnit()->movePhysics; }
};
}

TEST_F(UnitMovePhysicsWorldTest, EveryShippedUnitPassesTheDefinitionCheck)
{
    for (const char* name : {"Hero_Marrowind", "Hero_Sedgeborn", "Minion_Fenguard", "Minion_Reedslinger",
                             "Tower_Highmoor", "Inhibitor_Highmoor", "Keep_Highmoor", "ShopKeeper_Highmoor",
                             "Agent_Buff", "Agent_WorldAbility", "Projectile_Sedgeborn_Seed", "Pet_Marrowind_Thrall"})
    {
        SCOPED_TRACE(name);
        const IUnitDef& def = *Proxy(name)->IUnit()->Def();
        OutputCapture capture;
        // The check takes the traits apart from the physics definition, so both must come from the
        // same unit definition.
        def.movePhysics.Validate(def.traits);
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
        // The three values go together: a unit that walks also has a turning speed and an angle
        // within which it may walk, and a unit that does not walk has neither. One of them set
        // alone would leave a unit half able to move.
        const bool moves = def.movePhysics.baseMaxSpeedLinear > 0.0f;
        EXPECT_EQ(moves, def.movePhysics.maxSpeedAngular > 0.0f);
        EXPECT_EQ(moves, def.movePhysics.maxTurnAngleToMove > 0.0f);
    }
}

TEST_F(UnitMovePhysicsWorldTest, OnlyLivingUnitsInTheGridsThatDoNotCutTheMeshCollide)
{
    Entity* hero = CreateUnit("Hero_Marrowind", -1, 0);
    Entity* minion = CreateUnit("Minion_Fenguard", -1, 1);
    Entity* tower = CreateUnit("Tower_Highmoor", -1, 0);
    Entity* keeper = CreateUnit("ShopKeeper_Highmoor", -1, 0);
    Entity* fallen = CreateUnit("Minion_Fenguard", -1, 1);
    {
        OutputCapture capture;
        // The death is carried out inside a scope of its own, and its reports go to a capture that
        // nobody reads, so they cannot mix with the checks below.
        World::RandModifiableScope simulating(world);
        fallen->IUnit()->death.MakeDead(DeathType::NoHitPoints, nullptr, -1, DamageInfo(), nullptr, nullptr);
    }
    const struct
    {
        Entity* unit;
        bool collides;
    } cases[] = {{hero, true}, {minion, true}, {tower, false}, {keeper, false}, {fallen, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.unit->ToString().GetBuffer());
        // The flag is first set to the wrong answer, so an update that left it alone would fail
        // every row.
        MoveOf(c.unit).State().canUnitCollide = !c.collides;
        MoveOf(c.unit).UpdateCanUnitCollide();
        EXPECT_EQ(c.collides, MoveOf(c.unit).CanUnitCollide());
    }
}

TEST_F(UnitMovePhysicsWorldTest, AnEventPhysicsDecidesWhetherItsUnitCollidesAndAProjectileCollidesOnlyAsASkillShot)
{
    using Collision = UnitEventPhysicsCollisionType;
    using CollideWith = UnitEventPhysicsCollideWithType;
    // Invalid stands for no event physics at all, and the loop skips the start for it. A
    // projectile collides only with the SkillShot type, so the same projectile under Standard does
    // not, while a minion does collide under Standard and stops colliding under None.
    const struct
    {
        const char* name;
        const char* unit;
        Collision collision;
        CollideWith collideWith;
        bool collides;
    } cases[] = {
        {"a projectile at rest", "Projectile_Sedgeborn_Seed", Collision::Invalid, CollideWith::Invalid, false},
        {"a projectile in flight", "Projectile_Sedgeborn_Seed", Collision::SkillShot, CollideWith::Standard, true},
        {"a projectile moved without contact", "Projectile_Sedgeborn_Seed", Collision::Standard, CollideWith::Standard,
         false},
        {"a minion thrown without contact", "Minion_Fenguard", Collision::None, CollideWith::None, false},
        {"a minion thrown into others", "Minion_Fenguard", Collision::Standard, CollideWith::Standard, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Entity* unit = CreateUnit(c.unit, -1, 0);
        if (c.collision != Collision::Invalid)
            unit->IUnit()->eventPhysics.Start(UnitEventPhysicsParams::TravelInDirection(
                nullptr, -1, 5.0f, Vector3(1.0f, 0.0f, 0.0f), 1.0f, 1.0f, c.collision, c.collideWith,
                UnitEventPhysicsFacingType::OriginalOrientation, false, 0, -1, UnitEventPhysicsDisjoinType::Never));
        // Makes sure the start took hold; otherwise a row expecting no collision could pass merely
        // because no event physics was running.
        ASSERT_EQ(unit->IUnit()->eventPhysics.IsActive(), c.collision != Collision::Invalid);
        MoveOf(unit).State().canUnitCollide = !c.collides;
        MoveOf(unit).UpdateCanUnitCollide();
        EXPECT_EQ(c.collides, MoveOf(unit).CanUnitCollide());
    }
}

// For the hero c = 0.6 - 0.4243 = 0.1757, so the tolerance is the length of (0.1757, 0.3257),
// about 0.370. The tower does not use its own size and gets the fixed 0.01. The hero's value is
// compared with a margin because the test computes it in double.
TEST_F(UnitMovePhysicsWorldTest, TheDerivedRadiusIsTheToleranceOfMovingUnitsOnly)
{
    Entity* hero = CreateUnit("Hero_Marrowind");
    Entity* tower = CreateUnit("Tower_Highmoor");
    // r = 0.6: c = r - r sin(pi/4) and the distance of (c, c + 0.15) from the origin.
    const double c = 0.6 - 0.6 * 0.70710678118654752;
    EXPECT_NEAR(std::sqrt(c * c + (c + 0.15) * (c + 0.15)), MoveOf(hero).GetDerivedRadius(), 1e-6);
    EXPECT_EQ(0.01f, MoveOf(tower).GetDerivedRadius());
}

// Walks through one proper start, a stop with the wrong order, two faulty starts and two stops
// without an order. Misuse is reported but not refused: each call still takes effect, and the
// state the next call meets depends on that. The capture is never emptied, so the final list holds
// every report since the first start.
TEST_F(UnitMovePhysicsWorldTest, StartAndStopKeepTheirOrderAndReportMisuse)
{
    Entity* hero = CreateUnit("Hero_Marrowind");
    Entity* minion = CreateUnit("Minion_Fenguard");
    Entity* order = CreateStandInMoveOrder(world, hero);
    Entity* otherOrder = CreateStandInMoveOrder(world, minion);
    UnitMovePhysics& move = MoveOf(hero);
    UnitMoveParams params;
    params.moveType = UnitMovePhysicsMoveType::MoveToEntityPosition;
    params.SetArrivalDistance(0.5f);
    params.targetEntity = minion;
    OutputCapture capture;
    move.Start(order, params);
    EXPECT_TRUE(move.IsStarted());
    EXPECT_EQ(order, move.Order());
    EXPECT_EQ(minion, move.Params().targetEntity);
    EXPECT_EQ(UnitMoveDoneState::NotDone, move.State().doneLinearState);
    EXPECT_FALSE(move.HasArrived());
    EXPECT_FALSE(move.HasFailed());
    EXPECT_TRUE(capture.IsClean());

    // The wrong order ends the move all the same. The parameters are reset, target included, and
    // both halves of the move become Stopped rather than Done or Failed.
    move.Stop(otherOrder);
    EXPECT_FALSE(move.IsStarted());
    EXPECT_EQ(nullptr, move.Order());
    EXPECT_EQ(UnitMovePhysicsMoveType::Invalid, move.Params().moveType);
    EXPECT_EQ(nullptr, move.Params().targetEntity);
    EXPECT_EQ(UnitMoveDoneState::Stopped, move.State().doneLinearState);
    EXPECT_EQ(UnitMoveDoneState::Stopped, move.State().doneAngularState);
    // The text has to be built before the order is named in any later call, and it is reused as
    // the first entry of the final list.
    const std::string expected = std::string("StopUnitMovePhysics order unexpected. Expected:") +
                                 order->ToString().GetBuffer() + " , Actual:" + otherOrder->ToString().GetBuffer();
    EXPECT_EQ((std::vector<std::string>{expected}), capture.Asserts());

    params.targetEntity = nullptr;
    // Reports the missing order and the missing target, and still starts the move.
    move.Start(nullptr, params);
    // The move above is still running, hence "!isStarted". The new order takes its place, which is
    // why the next stop reports that order as the expected one.
    move.Start(order, params);
    move.Stop(nullptr);
    // Silent: after the first stop the move holds no order, so null matches what is expected.
    move.Stop(nullptr);
    EXPECT_EQ((std::vector<std::string>{expected, "_order != NULL", "params.targetEntity != NULL", "!isStarted",
                                        "params.targetEntity != NULL",
                                        std::string("StopUnitMovePhysics order unexpected. Expected:") +
                                            order->ToString().GetBuffer() + " , Actual:null"}),
              capture.Asserts());
}

TEST_F(UnitMovePhysicsWorldTest, AMoveForgetsATargetThatLeavesTheWorld)
{
    Entity* hero = CreateUnit("Hero_Marrowind");
    Entity* minion = CreateUnit("Minion_Fenguard");
    Entity* order = CreateStandInMoveOrder(world, hero);
    UnitMoveParams params;
    params.moveType = UnitMovePhysicsMoveType::MoveToEntityBoundary;
    params.targetEntity = minion;
    MoveOf(hero).Start(order, params);
    // Set by hand, so that the move refers to the minion in all three places without needing a
    // real encounter: as target, as the unit being avoided and in the list of nearby units.
    MoveOf(hero).State().avoidCollisionUnit = minion;
    MoveOf(hero).State().nearbyUnitsCache.PushBack(minion);
    {
        OutputCapture capture;
        World::RandModifiableScope simulating(world);
        // The release is prepared before the entity is handed back. Afterwards none of the move's
        // three references may still point at the minion, since later updates would follow them.
        world.Entities().PrepareUnitRelease(minion);
        world.Entities().ReleaseEntity(minion);
    }
    EXPECT_EQ(nullptr, MoveOf(hero).Params().targetEntity);
    EXPECT_EQ(nullptr, MoveOf(hero).State().avoidCollisionUnit);
    EXPECT_TRUE(MoveOf(hero).State().nearbyUnitsCache.IsEmpty());
    MoveOf(hero).Stop(order);
}

// A writer that changes the move without telling the checksum would leave two diverged worlds
// looking equal. Each case sums the element, runs one writer and expects another sum. The radius
// and box overrides are tested on a unit outside the world, because they are accepted only before
// the basis is first set.
TEST_F(UnitMovePhysicsWorldTest, EachWriterOfTheShapeOrTheMoveMovesTheChecksum)
{
    struct Case
    {
        const char* name;
        bool startFirst;
        std::function<void(UnitMovePhysics&, Entity* order)> change;
    };
    UnitMoveParams params;
    params.moveType = UnitMovePhysicsMoveType::MoveToPosition;
    params.targetPosition = Vector3(3.0f, 0.0f, 4.0f);
    params.SetArrivalDistance(0.5f);
    const Case cases[] = {
        {"a start", false, [&](UnitMovePhysics& move, Entity* order) { move.Start(order, params); }},
        {"a stop", true, [](UnitMovePhysics& move, Entity* order) { move.Stop(order); }},
        {"a refused move forgotten", true, [](UnitMovePhysics& move, Entity*) { move.ForgetRefusedMove(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OutputCapture capture;
        Entity* hero = CreateUnit("Hero_Marrowind");
        Entity* order = CreateStandInMoveOrder(world, hero);
        UnitMovePhysics& move = MoveOf(hero);
        // Stopping and forgetting need a move to act on, so those rows start one before the first
        // sum is taken.
        if (c.startFirst)
            move.Start(order, params);
        const uint32_t before = ElementChecksum(move);
        c.change(move, order);
        EXPECT_NE(before, ElementChecksum(move));
        // Passing the move's own order fits every case, also the one already stopped, where it is
        // null.
        move.Stop(move.Order());
        move.ForgetRefusedMove();
    }

    // The overrides of a unit being created.
    BasisUnit unit;
    const UnitMovePhysicsDef zero = Def(1.0f, 0.0f, 0.0f);
    UnitMovePhysics physics(nullptr, zero, unit.basis);
    uint32_t sum = ElementChecksum(physics);
    physics.SetBoundingRadiusOverride(3.0f);
    EXPECT_NE(sum, ElementChecksum(physics));
    // Summed anew, so that the box is measured against the state that already has the radius.
    sum = ElementChecksum(physics);
    physics.SetBoundingBoxExtentsOverride(Vector3(1.0f, 2.0f, 1.0f));
    EXPECT_NE(sum, ElementChecksum(physics));
}

// Fills the hero's move state with values unlike the defaults, writes the world out and reads it
// into a second world. Numbers, the unit being avoided, the list of nearby units and the done
// states must all arrive, and both copies must give the same checksum.
TEST_F(UnitMovePhysicsWorldTest, TheMoveStateTravelsWithTheWorldState)
{
    Entity* hero = CreateUnit("Hero_Marrowind");
    Entity* minion = CreateUnit("Minion_Fenguard");
    UnitMovePhysicsState& state = MoveOf(hero).State();
    state.previousPosition = Vector3(1.0f, 2.0f, 3.0f);
    state.velocity = Vector3(0.5f, 0.0f, -0.25f);
    state.angularSpeed = -3.0f;
    state.finalDestination.position = Vector3(7.0f, 0.0f, 8.0f);
    state.finalDestination.forward = Vector3(0.0f, 0.0f, 1.0f);
    state.avoidingCollision = true;
    state.avoidCollisionUnit = minion;
    state.nearbyUnitsCache.PushBack(minion);
    state.canUnitCollide = true;
    state.doneLinearState = UnitMoveDoneState::Failed;
    state.doneAngularState = UnitMoveDoneState::Done;

    OutputCapture capture;
    // The second world needs the same map loaded before the state can be read into it.
    ASSERT_TRUE(other.LoadWorld("Fen_Open"));
    const std::string data = WriteWorldState(world, RoundTrip::Form::TextFloatBits);
    // Done states are written as numbers, Failed as 2 and Done as 1, so reordering the enum would
    // change what saved states mean.
    EXPECT_NE(data.find("doneLinearState 2"), std::string::npos);
    EXPECT_NE(data.find("doneAngularState 1"), std::string::npos);
    EXPECT_TRUE(ReadWorldState(other, RoundTrip::Form::TextFloatBits, data, world));
    Entity* copy = other.Entities().FindEntity(hero->GetId(), EntityType::Unit);
    ASSERT_NE(nullptr, copy);
    const UnitMovePhysicsState& copied = MoveOf(copy).State();
    EXPECT_TRUE(copied.velocity.IsEqual(state.velocity));
    // The two worlds hold different objects for the same minion, so the ids are compared and not
    // the pointers.
    EXPECT_EQ(minion->GetId(), copied.avoidCollisionUnit->GetId());
    EXPECT_EQ(1, copied.nearbyUnitsCache.Count());
    EXPECT_EQ(UnitMoveDoneState::Failed, copied.doneLinearState);
    int32_t a = 0;
    int32_t b = 0;
    MoveOf(hero).GetChecksum(a);
    MoveOf(copy).GetChecksum(b);
    EXPECT_EQ(a, b);
    // Every field counts: a changed speed changes the checksum.
    MoveOf(copy).State().angularSpeed = 3.0f;
    MoveOf(copy).GetChecksum(b);
    EXPECT_NE(a, b);
}

namespace
{
// Units moving on Tarn's flat 24 x 24 tiles (walkable from 2.5 to 20.5). Units start facing +z.
class UnitMoveTest : public testing::Test
{
protected:
    // Map package and unit constants have to be written before the systems load, and the world has
    // to be running before the order can be made, as the order belongs to a unit. The capture
    // keeps reports from loading out of the tests' own captures.
    UnitMoveTest()
        : systems(false)
    {
        WriteTarnWorldPackage(systems.Data(), TarnWorld());
        // The speed caps of the shipped unit constants.
        systems.Data().Write("WorldConst/unit.worldConst",
                             ReadWholeFile(std::string(TestPaths::DataDir()) + "/WorldConst/unit.worldConst"));
        systems.Load();
        OutputCapture capture;
        world.LoadWorld("Tarn_Open");
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
        world.StartNewGame(4711, seats, DebugWorldState(), "Tarn_Open");
        // Matches the fixture's own tick counter, which also begins at 100.
        world.SetTick(100);
        order = CreateStandInMoveOrder(world, Create("Agent_Buff", 3.0f, 3.0f));
    }

    // Moves still running are stopped before the world goes down, each with its own order so that
    // no mismatch is reported. Tests may therefore end in the middle of a move.
    ~UnitMoveTest() override
    {
        OutputCapture capture;
        const EntityList& units = world.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
            (*i)->IUnit()->movePhysics.Stop((*i)->IUnit()->movePhysics.Order());
        world.TeardownState();
        world.Teardown();
    }

    Entity* Create(const char* name, float x, float z)
    {
        EntityDefId id;
        id.SetName(name);
        CreateUnitParams params(id.GetProxyUnit(), Vector3(x, 0.0f, z), Matrix33());
        World::RandModifiableScope simulating(world);
        return world.Entities().CreateUnit(params);
    }

    static UnitMovePhysics& MoveOf(Entity* unit) { return unit->IUnit()->movePhysics; }
    static Entity* Proxy(const char* name)
    {
        EntityDefId id;
        id.SetName(name);
        return id.GetProxyUnit();
    }
    static const Vector3& PositionOf(Entity* unit) { return unit->IUnit()->basis.Basis().position; }
    // The third row of the rotation is the forward axis; a newly created unit gives (0, 0, 1).
    static Vector3 FacingOf(Entity* unit) { return unit->IUnit()->basis.Basis().rotation.GetRow(2); }

    // The target goes into targetPosition for every move type. For a move or turn in a direction
    // it is read as that direction, so (1, 0, 0) means towards +x and not a point near the origin.
    static UnitMoveParams Params(UnitMovePhysicsMoveType moveType, const Vector3& target,
                                 Entity* targetEntity = nullptr)
    {
        UnitMoveParams params;
        params.moveType = moveType;
        params.targetPosition = target;
        params.targetEntity = targetEntity;
        return params;
    }

    // One update at tick with the step of a hero (every tick) or another unit (every fifth).
    bool Update(Entity* unit, int32_t tick, float dt)
    {
        // The world's tick and the step must agree. A tick lasts 0.01 seconds, so tick 105 gives a
        // time of 1.05.
        world.SetTick(tick);
        UnitPhysicsStep step;
        step.dt = dt;
        step.tick = tick;
        step.time = static_cast<float>(tick) * 0.01f;
        World::RandModifiableScope simulating(world);
        return MoveOf(unit).Update(step);
    }

    // Updates on the unit's schedule until the move reports its end or updates run out; the
    // number of updates that ran.
    int32_t RunUntilDone(Entity* unit, int32_t maxUpdates)
    {
        const bool isHero = static_cast<bool>(unit->IUnit()->traits.HasTrait(UnitTrait::Hero));
        const int32_t period = isHero ? 1 : 5;
        const float dt = isHero ? 0.01f : 0.05f;
        for (int32_t n = 1; n <= maxUpdates; ++n)
        {
            tick += period;
            if (Update(unit, tick, dt))
                return n;
        }
        return maxUpdates;
    }

    // Declared before the world, so it is built first and destroyed last; the world uses the
    // loaded definitions during its whole life.
    ScopedWorldSystems systems;
    World world{"Server"};
    Entity* order = nullptr;
    int32_t tick = 100;
};
} // namespace

// Runs every move type to its end and checks the linear and the angular half separately. Turning
// moves have no way to go, so their linear half is Done. With canAngularBeDone off the facing
// reaches its target but is never reported as done, so that move uses up all its updates.
TEST_F(UnitMoveTest, EachMoveTypeEndsInItsDoneStates)
{
    using T = UnitMovePhysicsMoveType;
    using S = UnitMoveDoneState;
    struct Case
    {
        const char* name;
        const char* unit;
        UnitMovePhysicsMoveType moveType;
        Vector3 target;
        bool targetsMinion;
        bool canAngularBeDone;
        bool neverMovesLinearly;
        UnitMoveDoneState linear;
        UnitMoveDoneState angular;
    };
    const Case cases[] = {
        {"to a position", "Hero_Marrowind", T::MoveToPosition, Vector3(10.0f, 0.0f, 9.0f), false, true, false, S::Done,
         S::Done},
        {"a minion to a position", "Minion_Fenguard", T::MoveToPosition, Vector3(10.0f, 0.0f, 9.0f), false, true, false,
         S::Done, S::Done},
        {"to a unit", "Hero_Marrowind", T::MoveToEntityPosition, Vector3(), true, true, false, S::Done, S::Done},
        {"to a unit's boundary", "Hero_Marrowind", T::MoveToEntityBoundary, Vector3(), true, true, false, S::Done,
         S::Done},
        // It walks into the map's edge and fails there, at the last corner of its path.
        {"in a direction", "Hero_Marrowind", T::MoveInDirection, Vector3(1.0f, 0.0f, 0.0f), false, true, false,
         S::Failed, S::NotDone},
        {"turn to a unit", "Hero_Marrowind", T::TurnToEntity, Vector3(), true, true, false, S::Done, S::Done},
        {"turn to a position", "Hero_Marrowind", T::TurnToPosition, Vector3(5.0f, 0.0f, 0.0f), false, true, false,
         S::Done, S::Done},
        {"turn to a direction", "Hero_Marrowind", T::TurnToDirection, Vector3(-1.0f, 0.0f, 0.0f), false, true, false,
         S::Done, S::Done},
        {"turn without end", "Hero_Marrowind", T::TurnToDirection, Vector3(-1.0f, 0.0f, 0.0f), false, false, false,
         S::Done, S::NotDone},
        {"a unit that never walks", "Minion_Fenguard", T::MoveToPosition, Vector3(10.0f, 0.0f, 9.0f), false, true, true,
         S::Failed, S::Done},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OutputCapture capture;
        // The definition belongs to the proxy and is shared by every unit of that name. A speed
        // set to zero here must be put back after the run, or the later minions would not walk
        // either.
        UnitMovePhysicsDef& def = Proxy(c.unit)->IUnit()->Def()->movePhysics;
        const float speed = def.baseMaxSpeedLinear;
        if (c.neverMovesLinearly)
            def.baseMaxSpeedLinear = 0.0f;
        Entity* unit = Create(c.unit, 5.0f, 5.0f);
        Entity* minion = Create("Minion_Fenguard", 9.0f, 12.0f);
        UnitMoveParams params = Params(c.moveType, c.target, c.targetsMinion ? minion : nullptr);
        params.canAngularBeDone = c.canAngularBeDone;
        MoveOf(unit).Start(order, params);
        const int32_t updates = RunUntilDone(unit, 600);
        def.baseMaxSpeedLinear = speed;
        EXPECT_EQ(c.linear, MoveOf(unit).State().doneLinearState);
        EXPECT_EQ(c.angular, MoveOf(unit).State().doneAngularState);
        // The move is over only when both halves have reached a terminal state; a half that stays
        // NotDone makes the run last all 600 updates.
        const bool ends = IsTerminal(c.linear) && IsTerminal(c.angular);
        EXPECT_EQ(ends, updates < 600);
        EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
        if (c.moveType == T::MoveToPosition && c.linear == S::Done)
        {
            // Arrival is judged with the unit's derived radius as tolerance, about 0.37 for a hero
            // with a radius of 0.6, so the unit need not stand exactly on the target.
            EXPECT_LE(Vector3::DistanceXZ(PositionOf(unit), c.target), MoveOf(unit).GetDerivedRadius());
        }
        if (c.moveType == T::MoveToEntityBoundary)
        {
            // It stops at the minion's edge, not on its centre.
            EXPECT_GT(Vector3::DistanceXZ(PositionOf(unit), PositionOf(minion)), 0.6f);
        }
        if (c.moveType == T::MoveInDirection)
        {
            EXPECT_GT(PositionOf(unit).x, 10.0f);
        }
        if (c.moveType == T::TurnToDirection)
        {
            EXPECT_LT(Vector3::AngleBetween(FacingOf(unit), c.target), 0.01f);
            // Turning must not shift the unit. Its own y is put into the expected position, so
            // only x and z are compared.
            EXPECT_TRUE(PositionOf(unit).IsEqual(Vector3(5.0f, PositionOf(unit).y, 5.0f)));
        }
        MoveOf(unit).Stop(order);
    }
}

TEST_F(UnitMoveTest, AStepNeverOvershootsAndReachesFullSpeedAtOnceWithoutATimeToIt)
{
    OutputCapture capture;
    Entity* hero = Create("Hero_Marrowind", 5.0f, 5.0f);
    // Taken from the unit's attribute, so the test follows the shipped data instead of fixing a
    // speed of its own.
    const float v = hero->IUnit()->attributes.GetAttributeValue(UnitAttributeType::MaxLinearSpeed);
    ASSERT_GT(v, 0.0f);
    MoveOf(hero).Start(order, Params(UnitMovePhysicsMoveType::MoveToPosition, Vector3(5.0f, 0.0f, 15.0f)));
    // Straight ahead of a new unit, so no turning delays it and a single step of 0.01 seconds
    // already shows full speed.
    Update(hero, 101, 0.01f);
    EXPECT_NEAR(v, MoveOf(hero).Velocity().Length(), 1e-3f);
    MoveOf(hero).Stop(order);

    // 0.5 ahead (beyond the arrival tolerance), with a step that would carry it 0.62: it lands on
    // the point and stops there.
    // An update without a move brings it to rest first.
    Update(hero, 102, 0.01f);
    EXPECT_EQ(0.0f, MoveOf(hero).Velocity().Length());
    const Vector3 start = PositionOf(hero);
    // Measured from where the first move left the hero, not from where it was created.
    const Vector3 target(start.x, 0.0f, start.z + 0.5f);
    MoveOf(hero).Start(order, Params(UnitMovePhysicsMoveType::MoveToPosition, target));
    EXPECT_TRUE(Update(hero, 103, 0.1f));
    EXPECT_NEAR(target.z, PositionOf(hero).z, 1e-5f);
    EXPECT_TRUE(MoveOf(hero).HasArrived());
    MoveOf(hero).Stop(order);

    // With a time to top speed a minion gets there in steps.
    Entity* minion = Create("Minion_Fenguard", 8.0f, 5.0f);
    const float w = minion->IUnit()->attributes.GetAttributeValue(UnitAttributeType::MaxLinearSpeed);
    MoveOf(minion).Start(order, Params(UnitMovePhysicsMoveType::MoveToPosition, Vector3(8.0f, 0.0f, 15.0f)));
    Update(minion, 105, 0.05f);
    // The first step of 0.05 seconds gives half the top speed and the second gives all of it,
    // which fits a time to top speed of 0.1 seconds.
    EXPECT_NEAR(w * 0.5f, MoveOf(minion).Velocity().Length(), 1e-3f);
    Update(minion, 110, 0.05f);
    EXPECT_NEAR(w, MoveOf(minion).Velocity().Length(), 1e-3f);
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(UnitMoveTest, AUnitFacingAwayTurnsOnTheSpotAndASmallTurnSnapsExactly)
{
    OutputCapture capture;
    Entity* hero = Create("Hero_Marrowind", 5.0f, 10.0f);
    const Vector3 start = PositionOf(hero);
    // The target lies towards -z while the hero faces +z, half a turn away. That is more than it
    // may be off and still walk, so the first update only turns it.
    MoveOf(hero).Start(order, Params(UnitMovePhysicsMoveType::MoveToPosition, Vector3(5.0f, 0.0f, 4.0f)));
    Update(hero, 101, 0.01f);
    EXPECT_TRUE(PositionOf(hero).IsEqual(start));
    EXPECT_EQ(0.0f, MoveOf(hero).Velocity().Length());
    // Only the presence of a turn is checked, not its sign, as both ways round are equally long
    // here.
    EXPECT_NE(0.0f, MoveOf(hero).State().angularSpeed);
    EXPECT_GT(Vector3::AngleBetween(FacingOf(hero), Vector3(0.0f, 0.0f, 1.0f)), 0.01f);
    MoveOf(hero).Stop(order);

    // 0.012 rad to go, under the first update's turn (0.0157): the facing lands on the wanted one.
    Entity* other = Create("Hero_Sedgeborn", 8.0f, 10.0f);
    // Sine for x and cosine for z give a direction 0.012 radians away from +z.
    const Vector3 wanted(std::sin(0.012f), 0.0f, std::cos(0.012f));
    MoveOf(other).Start(order, Params(UnitMovePhysicsMoveType::TurnToDirection, wanted));
    EXPECT_TRUE(Update(other, 102, 0.01f));
    EXPECT_LT(Vector3::AngleBetween(FacingOf(other), wanted), 1e-3f);
    EXPECT_TRUE(MoveOf(other).HasArrived());
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(UnitMoveTest, AHeroRefreshesItsDestinationEveryUpdateAnotherUnitEverySecondOfItsUpdates)
{
    OutputCapture capture;
    Entity* hero = Create("Hero_Marrowind", 5.0f, 5.0f);
    Entity* minion = Create("Minion_Fenguard", 8.0f, 5.0f);
    // A point off the way to (15, 15), so finding it still in place after an update shows that no
    // refresh took place.
    const Vector3 sentinel(3.0f, 0.0f, 19.0f);
    const struct
    {
        Entity* unit;
        int32_t tick;
        float dt;
        // At 0.05 seconds an update, the minion keeps the planted point at tick 105 and replaces
        // it at 110, while the hero replaces it at 101 already.
        bool refreshes;
    } cases[] = {{hero, 101, 0.01f, true}, {minion, 105, 0.05f, false}, {minion, 110, 0.05f, true}};
    for (Entity* unit : {hero, minion})
    {
        MoveOf(unit).Start(order, Params(UnitMovePhysicsMoveType::MoveToPosition, Vector3(15.0f, 0.0f, 15.0f)));
        // The first update finds a path and a destination whatever the tick.
        Update(unit, 95, 0.05f);
        EXPECT_FALSE(MoveOf(unit).PathFollower().TransitInfo().funnelPath.IsEmpty());
    }
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tick);
        MoveOf(c.unit).State().currentDestination.position = sentinel;
        Update(c.unit, c.tick, c.dt);
        EXPECT_EQ(!c.refreshes, MoveOf(c.unit).State().currentDestination.position.IsEqual(sentinel));
    }
    // A unit standing on its current destination refreshes at once.
    MoveOf(minion).State().currentDestination.position = PositionOf(minion);
    // By the schedule tick 115 would pass without a refresh, as 105 did, so the new destination
    // can only come from the minion having reached the old one.
    Update(minion, 115, 0.05f);
    EXPECT_FALSE(MoveOf(minion).State().currentDestination.position.IsEqual(PositionOf(minion)));
    EXPECT_TRUE(capture.Asserts().empty()) << testing::PrintToString(capture.Asserts());
}

TEST_F(UnitMoveTest, IgnoringMovePhysicsKeepsUnitsWhereTheyAre)
{
    OutputCapture capture;
    world.GetDebugWorldState().ignoreMovePhysics = true;
    Entity* hero = Create("Hero_Marrowind", 5.0f, 5.0f);
    const Vector3 start = PositionOf(hero);
    MoveOf(hero).Start(order, Params(UnitMovePhysicsMoveType::MoveToPosition, Vector3(5.0f, 0.0f, 15.0f)));
    // Twenty updates would be plenty to see movement, since a hero reaches full speed in its first
    // one. The move must not count as arrived either, or the order would go on as if the walk had
    // taken place.
    RunUntilDone(hero, 20);
    EXPECT_TRUE(PositionOf(hero).IsEqual(start));
    EXPECT_FALSE(MoveOf(hero).HasArrived());
}

namespace
{
// Switches on systems, entity contents and grids, so a difference in any of the three shows up in
// the tick where it arises.
WorldChecksumParams FullChecksumParams()
{
    WorldChecksumParams params;
    params.includeSystems = true;
    params.includeEntityContents = true;
    params.includeGrids = true;
    return params;
}
} // namespace

// Two worlds get the same seed, the same units and the same moves, and are ticked in turn within
// one process. Anything kept outside a world, or any result that hangs on addresses, could make
// them drift apart. Heroes and minions cross the shipped map, so path finding and both update
// schedules take part.
TEST(UnitMoveHighmoorTest, TwoWorldsMovingTheSameUnitsOnTheShippedMapStayEqualTickByTick)
{
    ScopedWorldSystems systems;
    World server("Server");
    World client("Client");
    World* worlds[2] = {&server, &client};
    std::vector<Entity*> units[2];
    OutputCapture capture;
    for (World* each : worlds)
    {
        World& world = *each;
        ASSERT_TRUE(world.LoadWorld("Highmoor_Open"));
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
        // Seed and seats must be the same for both worlds, or their checksums would differ from
        // the start.
        ASSERT_TRUE(world.StartNewGame(20261214, seats, DebugWorldState(), "Highmoor_Open"));
    }
    const struct
    {
        const char* name;
        Vector3 from;
        Vector3 to;
    } moves[] = {
        {"Hero_Marrowind", Vector3(20.0f, 0.0f, 20.0f), Vector3(60.0f, 0.0f, 70.0f)},
        {"Hero_Sedgeborn", Vector3(100.0f, 0.0f, 100.0f), Vector3(40.0f, 0.0f, 30.0f)},
        {"Minion_Fenguard", Vector3(30.0f, 0.0f, 20.0f), Vector3(64.0f, 0.0f, 64.0f)},
        {"Minion_Reedslinger", Vector3(98.0f, 0.0f, 104.0f), Vector3(20.0f, 0.0f, 24.0f)},
    };
    for (int32_t w = 0; w < 2; ++w)
    {
        World::RandModifiableScope simulating(*worlds[w]);
        EntityDefId orderId;
        orderId.SetName("Agent_Buff");
        Entity* order = CreateStandInMoveOrder(*worlds[w], worlds[w]->Entities().CreateUnit(CreateUnitParams(
                                                               orderId.GetProxyUnit(), Vector3(), Matrix33())));
        // Units are created in the same order in both worlds, so that they get matching ids and
        // are updated in the same sequence.
        for (const auto& move : moves)
        {
            EntityDefId id;
            id.SetName(move.name);
            Entity* unit = worlds[w]->Entities().CreateUnit(CreateUnitParams(id.GetProxyUnit(), move.from, Matrix33()));
            UnitMoveParams params;
            params.moveType = UnitMovePhysicsMoveType::MoveToPosition;
            params.targetPosition = move.to;
            unit->IUnit()->movePhysics.Start(order, params);
            // Held as a stop command holds it, the unit's AI leaves it to the move.
            unit->IUnit()->ai.disabledByStopCommand = true;
            units[w].push_back(unit);
        }
    }
    const Vector3 start = units[0][0]->IUnit()->basis.Basis().position;
    for (int32_t tick = 0; tick < 300; ++tick)
    {
        for (World* world : worlds)
        {
            world->ExecuteTick();
            // ExecuteTick is followed by setting the next tick by hand, and both worlds finish a
            // tick before they are compared.
            world->SetTick(world->GetTick() + 1);
        }
        const WorldChecksum a = server.CalculateChecksum(FullChecksumParams());
        const WorldChecksum b = client.CalculateChecksum(FullChecksumParams());
        // Stops at the first difference, because every later tick would only repeat it; the
        // message gives the tick and both sums.
        ASSERT_TRUE(WorldChecksum::IsEqual(a, b))
            << tick << ": " << a.ToString().GetBuffer() << " vs " << b.ToString().GetBuffer();
    }
    // The hero got under way.
    EXPECT_GT(Vector3::DistanceXZ(start, units[0][0]->IUnit()->basis.Basis().position), 5.0f);
    for (int32_t w = 0; w < 2; ++w)
    {
        for (Entity* unit : units[w])
            unit->IUnit()->movePhysics.Stop(unit->IUnit()->movePhysics.Order());
        worlds[w]->TeardownState();
        worlds[w]->Teardown();
    }
}

// Replaces the hero's box in a written world state and reads the result into a second world. A box
// is accepted when its height is greater than both its length and its width, or when it is all
// zero. Equal heights, negative, infinite, oversized and non-number extents must make the read
// fail.
TEST_F(UnitMovePhysicsWorldTest, AStateBoxMustStandTallerThanItIsLongAndWide)
{
    const int32_t heroId = CreateUnit("Hero_Marrowind")->GetId();
    ASSERT_TRUE(other.LoadWorld("Fen_Open"));
    const std::string data = WriteWorldState(world, RoundTrip::Form::Text);
    const std::string label = "overrideBoundingBoxExtents ";
    const size_t at = data.find(label);
    ASSERT_NE(std::string::npos, at);
    // Finds the end of the value's line, so that only the extents are replaced and the line ending
    // stays.
    const size_t end = data.find('\r', at);
    struct Case
    {
        const char* extents;
        bool isRead;
    };
    // A created box's height is its length and width added; none (all zero) is a unit without a box.
    const Case cases[] = {
        {"0.0, 0.0, 0.0", true},  {"1.0, 2.0, 1.0", true},  {"0.5, 0.75, 0.25", true}, {"0.0, 1.0, 0.0", true},
        {"1.0, 1.0, 1.0", false}, {"2.0, 1.0, 0.5", false}, {"1.0, 1.0, 0.0", false},  {"-1.0, 3.0, 1.0", false},
        {"1.0, nan, 1.0", false}, {"1.0, inf, 1.0", false}, {"1.0, 2e30, 1.0", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.extents);
        const std::string damaged = data.substr(0, at) + label + c.extents + data.substr(end);
        WorldStateRecord state(other);
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, damaged, state);
        // A row counts as read only if the state was taken in and the reader reported no error.
        EXPECT_EQ(c.isRead, state.isRead && result.IsClean()) << testing::PrintToString(result.errors);
        if (state.isRead)
        {
            Entity* copy = other.Entities().FindEntity(heroId, EntityType::Unit);
            ASSERT_NE(nullptr, copy);
            // Compares the addresses of the texts, which asks whether this is the first row, the
            // all-zero box; the other accepted rows must give the hero a box.
            EXPECT_EQ(c.extents != cases[0].extents, MoveOf(copy).HasBoundingBox());
        }
        // Empties the second world after every row, refused ones included, so that no row reads on
        // top of what an earlier one left.
        other.TeardownState();
    }
}
