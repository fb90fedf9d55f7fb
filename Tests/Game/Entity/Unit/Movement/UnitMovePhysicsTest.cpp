#include "Game/Entity/Unit/Movement/UnitMovePhysics.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/Unit/Movement/UnitMovePhysicsDef.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/BasisUnit.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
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
        OutputCapture capture;
        const UnitMovePhysics physics(c.def, unit.basis);
        EXPECT_EQ(0.0f, physics.GetBoundingRadius(UnitBoundingType::None));
        EXPECT_EQ(c.collision, physics.GetBoundingRadius(UnitBoundingType::Collision));
        EXPECT_EQ(c.worldAction, physics.GetBoundingRadius(UnitBoundingType::WorldAction));
        EXPECT_EQ(c.asserts, capture.Asserts());
    }
}

TEST(UnitMovePhysicsTest, OverridesApplyOnlyBeforeTheFirstMove)
{
    BasisUnit unit;
    const UnitMovePhysicsDef zero = Def(1.0f, 0.0f, 0.0f);
    UnitMovePhysics physics(zero, unit.basis);
    OutputCapture capture;
    physics.SetBoundingRadiusOverride(3.0f);
    EXPECT_EQ(3.0f, physics.GetBoundingRadius(UnitBoundingType::Collision));
    EXPECT_EQ(3.0f, physics.GetBoundingRadius(UnitBoundingType::WorldAction));
    EXPECT_TRUE(capture.Asserts().empty());

    const UnitMovePhysicsDef ignoring = Def(1.0f, 0.0f, 0.0f, true);
    UnitMovePhysics centred(ignoring, unit.basis);
    centred.SetBoundingRadiusOverride(2.0f);
    EXPECT_EQ(0.0f, centred.GetBoundingRadius(UnitBoundingType::WorldAction));

    unit.basis.SetInitialBasis(Basis());
    const UnitMovePhysicsDef sized = Def(1.0f, 1.0f, 0.0f);
    UnitMovePhysics late(sized, unit.basis);
    late.SetBoundingRadiusOverride(-1.0f);
    late.SetBoundingBoxExtentsOverride(Vector3(1.0f, 1.0f, 1.0f));
    late.SetBoundingBoxExtentsOverride(Vector3(2.0f, 1.0f, 1.0f));
    EXPECT_EQ((std::vector<std::string>{"thisEntity->IUnit()->basis.BasisChangedCount() == 0", "radius >= 0.f",
                                        "collisionBoundingRadius == 0.f", "worldActionBoundingRadius == 0.f",
                                        "thisEntity->IUnit()->basis.BasisChangedCount() == 0",
                                        "thisEntity->IUnit()->basis.BasisChangedCount() == 0",
                                        "overrideBoundingBoxExtents.LengthSquared() == 0.f"}),
              capture.Asserts());
    EXPECT_EQ(2.0f, late.GetBoundingBox().halfExtents.x);
}

TEST(UnitMovePhysicsTest, ShapesLieOnTheGroundAndTheBoxFollowsTheBasis)
{
    BasisUnit unit;
    const UnitMovePhysicsDef def = Def(1.0f, 0.5f, 0.5f);
    UnitMovePhysics physics(def, unit.basis);
    physics.SetBoundingBoxExtentsOverride(Vector3(2.0f, 1.0f, 0.5f));
    EXPECT_TRUE(physics.HasBoundingBox());
    unit.MoveAt(0, Vector3(3.0f, 7.0f, 4.0f), true);

    const Circle sphere = physics.GetBoundingSphere(UnitBoundingType::WorldAction);
    EXPECT_TRUE(sphere.position.IsEqual(Vector3(3.0f, 0.0f, 4.0f)));
    EXPECT_EQ(1.0f, sphere.radius);
    EXPECT_TRUE(physics.GetBoundingBox().basis.position.IsEqual(Vector3(3.0f, 0.0f, 4.0f)));
    EXPECT_TRUE(physics.GetBoundingBox().halfExtents.IsEqual(Vector3(2.0f, 1.0f, 0.5f)));

    unit.MoveAt(1, Vector3(-1.0f, 2.0f, 0.0f));
    EXPECT_TRUE(physics.GetBoundingBox().basis.position.IsEqual(Vector3(-1.0f, 0.0f, 0.0f)));

    OutputCapture capture;
    EXPECT_EQ(0.0f, physics.GetBoundingRadius(static_cast<UnitBoundingType>(3)));
    const UnitMovePhysics boxless(def, unit.basis);
    EXPECT_FALSE(boxless.HasBoundingBox());
    boxless.GetBoundingBox();
    EXPECT_EQ((std::vector<std::string>{"false", "HasBoundingBox()"}), capture.Asserts());
}

TEST(UnitMovePhysicsTest, BoundsRoundTripWithTheirChecksum)
{
    BasisUnit unit;
    const UnitMovePhysicsDef def = Def(1.0f, 0.0f, 0.0f);
    UnitMovePhysics physics(def, unit.basis);
    physics.SetBoundingRadiusOverride(1.25f);
    physics.SetBoundingBoxExtentsOverride(Vector3(1.0f, 2.0f, 3.0f));
    UnitMovePhysics read(def, unit.basis);
    const std::string data = RoundTrip::Write(RoundTrip::Form::Binary, physics);
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Binary, data, read);
    EXPECT_TRUE(result.IsClean());
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::Text, physics), RoundTrip::Write(RoundTrip::Form::Text, read));
    int32_t checksum = 0;
    read.GetChecksum(checksum);
    EXPECT_EQ(static_cast<int32_t>(2u * ElementChecksum(1.25f) + ElementChecksum(Vector3(1.0f, 2.0f, 3.0f)) +
                                   ElementChecksum(static_cast<int32_t>(UnitMovePhysicsMoveType::Invalid)) +
                                   ElementChecksum(Vector3()) + ElementChecksum(false)),
              checksum);

    UnitMovePhysicsDef bounds;
    EXPECT_TRUE(RoundTrip::Read(RoundTrip::Form::Text,
                                RoundTrip::Lines({"scale 1.5", "boundingRadius 0.5",
                                                  "ignoreBoundingRadiusForWorldActionDistances true",
                                                  "incomingAbilityRangeOffset 0.25", "pushPriority 2.5"}),
                                bounds)
                    .IsClean());
    EXPECT_EQ(1.5f, bounds.scale);
    EXPECT_TRUE(bounds.ignoreBoundingRadiusForWorldActionDistances);
    EXPECT_EQ(0.25f, bounds.incomingAbilityRangeOffset);
    EXPECT_EQ(2.5f, bounds.pushPriority);
}
