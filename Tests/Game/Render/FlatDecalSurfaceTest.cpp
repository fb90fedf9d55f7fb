// The flat ground of a view without a map: a turned decal's rectangle as two upward triangles in
// corner order, handed to the mesh's own clip and texture step with the decal's own rectangle, and
// a decal of width 0, whose triangles have no area and do not survive the clip.
#include "Game/Render/FlatDecalSurface.h"

#include "Core/Math/MathLib.h"
#include "Support/RecordingDecalMeshSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A recording mesh that also keeps the rectangles its clip and texture steps were given.
class StepRecordingDecalMesh final : public DecalMesh
{
public:
    StepRecordingDecalMesh()
        : DecalMesh("FlatDecalSurfaceTest")
        , recorded("FlatDecalSurfaceTest")
    {
    }
    void ClearTriangles() override
    {
        steps.push_back("clear");
        recorded.ClearTriangles();
    }
    bool AddTriangles(const DecalMeshVertex& a, const DecalMeshVertex& b, const DecalMeshVertex& c) override
    {
        steps.push_back("add");
        handed.push_back(DecalMeshTriangle{{a, b, c}});
        return recorded.AddTriangles(a, b, c);
    }
    void ClipTriangles(const Vector3& centre, const Matrix33& turn, float clipWidth, float clipHeight) override
    {
        steps.push_back("clip");
        EXPECT_TRUE(IsSameRectangle(centre, turn, clipWidth, clipHeight));
        recorded.ClipTriangles(centre, turn, clipWidth, clipHeight);
    }
    void GenerateTextureCoords(const Vector3& centre, const Matrix33& turn, float uvWidth, float uvHeight,
                               const UvRect& rect) override
    {
        steps.push_back("uv");
        EXPECT_TRUE(IsSameRectangle(centre, turn, uvWidth, uvHeight));
        EXPECT_EQ(rect.leftU, uvRect.leftU);
        EXPECT_EQ(rect.bottomV, uvRect.bottomV);
    }
    void RenderTriangles(Camera&, const Color&) override {}

    bool IsSameRectangle(const Vector3& centre, const Matrix33& turn, float w, float h) const
    {
        return centre.x == position.x && centre.y == position.y && centre.z == position.z && turn.IsEqual(rotation) &&
               w == width && h == height;
    }

    std::vector<const char*> steps;
    // As handed over, before the clip.
    std::vector<DecalMeshTriangle> handed;
    // After the clip.
    RecordingDecalMesh recorded;
};

TEST(FlatDecalSurfaceTest, ATurnedDecalIsTwoUpwardTrianglesOverItsCornersThenClippedAndMapped)
{
    StepRecordingDecalMesh mesh;
    mesh.position = Vector3(10.0f, 2.0f, -4.0f);
    // A quarter turn: the width runs along -z, the length along +x.
    mesh.rotation.SetRotationY(kPi * 0.5f);
    mesh.width = 4.0f;
    mesh.height = 2.0f;
    mesh.uvRect = UvRect(0.25f, 0.0f, 0.75f, 1.0f);
    FlatDecalSurface surface;
    surface.BuildDecalMesh(mesh);

    EXPECT_EQ(mesh.steps, (std::vector<const char*>{"clear", "add", "add", "clip", "uv"}));
    ASSERT_EQ(mesh.recorded.TriangleCount(), 2) << "the rectangle lies inside its own clip";
    // Corners (-w/2, 0, l/2), (w/2, 0, l/2), (w/2, 0, -l/2), (-w/2, 0, -l/2), turned and placed.
    const Vector3 corners[4] = {Vector3(11.0f, 2.0f, -2.0f), Vector3(11.0f, 2.0f, -6.0f), Vector3(9.0f, 2.0f, -6.0f),
                                Vector3(9.0f, 2.0f, -2.0f)};
    const int order[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (int t = 0; t < 2; ++t)
    {
        for (int k = 0; k < 3; ++k)
        {
            SCOPED_TRACE(testing::Message() << "triangle " << t << " vertex " << k);
            const DecalMeshVertex& vertex = mesh.recorded.triangles[t].vertices[k];
            const Vector3& expected = corners[order[t][k]];
            EXPECT_NEAR(vertex.position.x, expected.x, 1e-5f);
            EXPECT_NEAR(vertex.position.y, expected.y, 1e-5f);
            EXPECT_NEAR(vertex.position.z, expected.z, 1e-5f);
            EXPECT_EQ(vertex.normal.y, 1.0f);
            EXPECT_EQ(vertex.normal.x, 0.0f);
            EXPECT_EQ(vertex.normal.z, 0.0f);
        }
    }
}

TEST(FlatDecalSurfaceTest, ADecalOfWidthZeroGivesTrianglesWithoutAreaThatTheClipRemoves)
{
    StepRecordingDecalMesh mesh;
    mesh.position = Vector3(1.0f, 0.0f, 1.0f);
    mesh.width = 0.0f;
    mesh.height = 3.0f;
    FlatDecalSurface::FillDecalMesh(mesh);
    ASSERT_EQ(mesh.handed.size(), 2u);
    for (const DecalMeshTriangle& triangle : mesh.handed)
    {
        const Vector3 ab = triangle.vertices[1].position - triangle.vertices[0].position;
        const Vector3 ac = triangle.vertices[2].position - triangle.vertices[0].position;
        EXPECT_EQ(Vector3::Cross(ab, ac).Length(), 0.0f) << "no area";
    }
    EXPECT_EQ(mesh.recorded.TriangleCount(), 0);
}
} // namespace
