/*
 * Checks through the archive round trip that a unit's navigation polygon is stored only when the
 * unit cuts the mesh, and that a cutting unit without vertices raises an assert.
 */
#include "Game/Entity/Unit/UnitNavMeshDef.h"

#include "Support/ArchiveRoundTrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(UnitNavMeshDefTest, ThePolygonIsReadOnlyForAUnitThatCutsTheMesh)
{
    UnitNavMeshDef def;
    RoundTrip::ReadResult result = RoundTrip::Read(
        RoundTrip::Form::Text, RoundTrip::Lines({"affectsNavMesh false", "navMeshPolygon", "{", "}"}), def);
    EXPECT_TRUE(result.IsClean());
    // With the flag false the read stops after the first line, so the polygon block is left over
    // without counting as an error.
    EXPECT_FALSE(result.consumedAll);
    EXPECT_EQ(RoundTrip::Lines({"affectsNavMesh false"}), RoundTrip::Write(RoundTrip::Form::Text, def));

    def.affectsNavMesh = true;
    def.navMeshPolygon.vertices.PushBack(Vector2(-1.0f, -1.0f));
    def.navMeshPolygon.vertices.PushBack(Vector2(1.0f, -1.0f));
    def.navMeshPolygon.vertices.PushBack(Vector2(0.0f, 1.0f));
    UnitNavMeshDef read;
    result = RoundTrip::Read(RoundTrip::Form::Binary, RoundTrip::Write(RoundTrip::Form::Binary, def), read);
    EXPECT_TRUE(result.IsClean());
    EXPECT_TRUE(read.affectsNavMesh);
    ASSERT_EQ(3, read.navMeshPolygon.vertices.Count());
    EXPECT_EQ(1.0f, read.navMeshPolygon.vertices[2].y);
}

TEST(UnitNavMeshDefTest, ACuttingUnitWithoutVerticesIsReported)
{
    UnitNavMeshDef def;
    def.affectsNavMesh = true;
    UnitNavMeshDef read;
    const RoundTrip::ReadResult result =
        RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Write(RoundTrip::Form::Text, def), read);
    // The flag is set but no vertex was added, so the count is 0 and the read gives exactly this
    // one assert.
    EXPECT_EQ((std::vector<std::string>{"navMeshPolygon.Vertices().Count() > 0"}), result.asserts);
}
