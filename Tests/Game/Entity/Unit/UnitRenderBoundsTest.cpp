/*
 * Checks the three shapes a unit offers for drawing and picking: a bounding sphere, a bounding box
 * and a picking sphere laid on the ground for a given view direction. A radius override, with -1
 * for none, replaces the radius of both spheres but leaves the box alone. The override also enters
 * the checksum.
 */
#include "Game/Entity/Unit/UnitRenderBounds.h"

#include "Core/Math/MathLib.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Support/TarnUnitWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A hero of the shipped definition: its sphere of radius 1.2 sits 1.2 above its feet, at scale 1.
class UnitRenderBoundsTest : public TarnUnitWorld
{
protected:
    UnitRenderBoundsTest()
        : hero(CreateUnit("Hero_Marrowind", 0, 10.0f, 12.0f))
        , bounds(hero->IUnit()->renderBounds)
    {
    }

    static void ExpectNear(const Vector3& actual, const Vector3& expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    // Declared before bounds because members are initialised in that order and bounds is taken
    // from this unit.
    Entity* hero;
    UnitRenderBounds& bounds;
};
} // namespace

TEST_F(UnitRenderBoundsTest, TheOverrideChangesTheSpheresButNotTheBox)
{
    const Vector3 feet = PositionOf(hero);
    const UnitRenderSphere sphere = bounds.GetBoundingSphere();
    ExpectNear(sphere.center, feet + Vector3(0.0f, 1.2f, 0.0f));
    EXPECT_NEAR(sphere.radius, 1.2f, 1e-5f);
    const Box box = bounds.GetBoundingBox();
    ExpectNear(box.basis.position, feet + Vector3(0.0f, 1.2f, 0.0f));
    ExpectNear(box.halfExtents, Vector3(1.2f, 1.2f, 1.2f));

    bounds.SetBoundingRadiusOverride(2.5f);
    EXPECT_NEAR(bounds.GetBoundingSphere().radius, 2.5f, 1e-5f);
    ExpectNear(bounds.GetBoundingBox().halfExtents, Vector3(1.2f, 1.2f, 1.2f));
    // The picking sphere is computed for a unit view direction, hence the Normalize.
    const UnitRenderSphere down = bounds.GetPickingSphere(Vector3(0.0f, -1.0f, 1.0f).Normalize());
    // Twice the overridden radius is 5.0, and 0.6 of that is 3.0; without the override it would be
    // 2.4 * 0.6 = 1.44.
    EXPECT_NEAR(down.radius, 2.0f * 2.5f * 0.6f, 1e-4f) << "the picking sphere follows the override";

    OutputCapture capture;
    // Both calls replace a positive override, 2.5 and then 3.0, and each is reported. The
    // condition wants the stored value negative and the new one positive.
    bounds.SetBoundingRadiusOverride(3.0f);
    bounds.SetBoundingRadiusOverride(-1.0f);
    EXPECT_EQ(capture.Asserts(),
              (Strings{"boundingSphereRadiusOverride < 0.f && _boundingSphereRadiusOverride > 0.f",
                       "boundingSphereRadiusOverride < 0.f && _boundingSphereRadiusOverride > 0.f"}));
    EXPECT_EQ(bounds.BoundingRadiusOverride(), -1.0f) << "stored all the same";
    EXPECT_NEAR(bounds.GetBoundingSphere().radius, 1.2f, 1e-5f) << "a negative override is none";
}

TEST_F(UnitRenderBoundsTest, ThePickingSphereCoversTheGroundBehindTheTop)
{
    const Vector3 feet = PositionOf(hero);
    // The bounds' bottom lies on the unit's feet: centre 1.2 up, radius 1.2.
    struct Case
    {
        const char* camera;
        Vector3 direction;
        float radius;
        Vector3 center;
    };
    // The line through the top, 2.4 up, at 45 degrees meets the ground 2.4 away. Half of that is
    // 1.2, and the further factor 1.2 makes 1.44, used both as the radius and as the distance of
    // the centre from the feet.
    const float slant = 2.0f * 1.2f * 0.5f * 1.2f;
    // Straight down the line lands on the feet, so the radius is 0. From below the centre moves
    // against the horizontal view direction, and a line parallel to the ground never meets it,
    // which yields an empty sphere.
    const Case cases[] = {
        {"straight down", Vector3(0.0f, -1.0f, 0.0f), 0.0f, feet},
        {"down at 45 degrees to +z", Vector3(0.0f, -1.0f, 1.0f).Normalize(), slant, feet + Vector3(0.0f, 0.0f, slant)},
        {"from below at 45 degrees to -x", Vector3(-1.0f, 1.0f, 0.0f).Normalize(), slant,
         feet + Vector3(slant, 0.0f, 0.0f)},
        {"parallel to the ground", Vector3(1.0f, 0.0f, 0.0f), 0.0f, Vector3()},
    };
    for (const Case& c : cases)
    {
        const UnitRenderSphere sphere = bounds.GetPickingSphere(c.direction);
        SCOPED_TRACE(c.camera);
        EXPECT_NEAR(sphere.radius, c.radius, 1e-4f);
        ExpectNear(sphere.center, c.center);
    }
}

TEST_F(UnitRenderBoundsTest, TheOverrideIsStateAndCounts)
{
    int32_t before = 0;
    bounds.GetChecksum(before);
    // A fresh unit counts its unset override of -1.0 too.
    EXPECT_EQ(static_cast<uint32_t>(before), ComputeFletcher32(-1.0f));
    bounds.SetBoundingRadiusOverride(4.0f);
    int32_t after = 0;
    bounds.GetChecksum(after);
    EXPECT_EQ(static_cast<uint32_t>(after), ComputeFletcher32(4.0f));
}
