/*
 * Checks the 3D batchers for lines, triangles, trails and basic solid shapes. The recording
 * classes store each flush in draws, and recording shaders keep the parameters and start state
 * they were given, so a test can look at both sides. Lines and triangles wait in a cache between
 * StartRendering and StopRendering and go out when it is full, when the shader changes or at the
 * stop; the mesh tests get one draw per basic shape. A mesh draw carries a combined matrix, so
 * helpers take the camera's part back out before positions are compared.
 */
#include "Core/Math/Basis.h"
#include "Core/Render/Camera/Camera.h"
#include "Core/Render/Prim/Prim3DLine.h"
#include "Core/Render/Prim/Prim3DMesh.h"
#include "Core/Render/Prim/Prim3DTri.h"
#include "Core/Render/Prim/Prim3DUnitShape.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPrim3D.h"
#include "Support/RecordingShaderSystem.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
const Color kPrim3DRed(1.0f, 0.0f, 0.0f, 1.0f);
const Color kPrim3DBlue(0.0f, 0.0f, 1.0f, 1.0f);

// The world transform behind a draw's world-view-projection.
Matrix44 Prim3DWorldOf(const Prim3DShapeDraw& draw, Camera& camera)
{
    // With an identity world the camera returns view times projection alone. A draw holds world *
    // viewProjection, so multiplying by the inverse on the right leaves the world matrix. This
    // works only with the same camera, in the same state, that the draw was made with.
    Matrix44 inverse = camera.GetWorldViewProjection(Matrix44());
    inverse.Invert();
    return draw.worldViewProjection * inverse;
}

Vector3 Prim3DTransformed(const Vector3& point, const Matrix44& m)
{
    Vector3 out;
    return Matrix44::TransformPoint(&out, m, point);
}

// Compares each component by itself. The default tolerance leaves room for the rounding of a
// matrix inversion; checks on directly built vertices pass a tighter one.
void ExpectPrim3DNear(const Vector3& actual, const Vector3& expected, const std::string& what, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Counts prints that contain the text anywhere; a print that holds it twice still counts once.
int CountPrim3DPrints(const OutputCapture& output, const std::string& text)
{
    int count = 0;
    for (const std::string& print : output.Prints())
        count += print.find(text) != std::string::npos ? 1 : 0;
    return count;
}

// The output capture comes first so that it is in place while the other members are built and
// destroyed. The aliases below reuse this fixture and give the tests of each primitive a suite
// name of their own.
class Prim3DTest : public ::testing::Test
{
protected:
    OutputCapture output;
    ScopedDataFolder data;
    RecordingShaderSystem shaders;
    Camera camera = MakePrim3DCamera();
};

using Prim3DLineTest = Prim3DTest;
using Prim3DTriTest = Prim3DTest;
using Prim3DMeshTest = Prim3DTest;

// A cross-section two units wide. Its z is also its u, so a test that passes the segment's index
// as z can tell from a vertex which segment it came from.
Prim3DTri::TrailSegment Prim3DSegment(float z)
{
    Prim3DTri::TrailSegment segment;
    segment.a = Vector3(-1.0f, 0.0f, z);
    segment.b = Vector3(1.0f, 0.0f, z);
    segment.uvA = Uv(z, 0.0f);
    segment.uvB = Uv(z, 1.0f);
    segment.color = kPrim3DRed;
    return segment;
}
}

TEST_F(Prim3DLineTest, TheBatchDrawsThroughTheCameraWithTheLineShader)
{
    auto lines = std::make_unique<RecordingPrim3DLine>();
    lines->StartRendering(camera);
    RecordingShader& shader = shaders.Get(ShaderId::Prim3DLine);
    EXPECT_TRUE(shader.isStarted);
    EXPECT_EQ(shader.startedTechnique, ShaderTechnique::Render);
    const Matrix44& wvp = shader.matrices[ShaderParam::WorldViewProjectionTransform];
    const Matrix44 expected = camera.GetWorldViewProjection(Matrix44());
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(wvp.m[row][column], expected.m[row][column]);
    lines->AddLine(Vector3(), Vector3(1.0f, 2.0f, 3.0f), kPrim3DRed, kPrim3DBlue);
    // Adding a line only caches it while there is room; the draw happens at StopRendering.
    EXPECT_TRUE(lines->draws.empty());
    lines->StopRendering();
    ASSERT_EQ(lines->draws.size(), 1u);
    EXPECT_EQ(lines->draws[0][0].end.z, 3.0f);
    EXPECT_EQ(lines->draws[0][0].endColor.b, 1.0f);
    EXPECT_FALSE(shader.isStarted);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(Prim3DLineTest, TheLineAfterAFullCacheFlushesItAndWarnsOnlyOnce)
{
    const std::string warning = "Prim3DLine has run out of cache space";
    auto lines = std::make_unique<RecordingPrim3DLine>();
    lines->StartRendering(camera);
    // Lines MaxLineCount, 2 * MaxLineCount and 3 * MaxLineCount, counted from 0, each find the
    // cache full and flush it. That gives three draws with one line left over for the stop. The
    // index is stored in start.x, so the second draw's first line shows that none was lost or
    // repeated.
    for (int32_t i = 0; i < 3 * Prim3DLine::MaxLineCount + 1; ++i)
        lines->AddLine(Vector3(float(i), 0.0f, 0.0f), Vector3(), kPrim3DRed, kPrim3DRed);
    ASSERT_EQ(lines->draws.size(), 3u);
    EXPECT_EQ(lines->draws[0].size(), size_t(Prim3DLine::MaxLineCount));
    EXPECT_EQ(lines->draws[1][0].start.x, float(Prim3DLine::MaxLineCount));
    EXPECT_EQ(CountPrim3DPrints(output, warning), 1);
    EXPECT_EQ(lines->GetLines().Count(), 1);
    lines->StopRendering();
    EXPECT_EQ(lines->draws.size(), 4u);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(Prim3DLineTest, ACircleIsThirtyTwoJoinedSegmentsInTheHorizontalPlane)
{
    auto lines = std::make_unique<RecordingPrim3DLine>();
    lines->StartRendering(camera);
    const Vector3 centre(5.0f, 2.0f, -3.0f);
    lines->AddCircle(centre, 4.0f, kPrim3DRed);
    const Prim3DLine::Lines& cached = lines->GetLines();
    ASSERT_EQ(cached.Count(), Prim3DLine::kCircleSegmentCount);
    // Angle zero points along +z, so the start is (5, 2, -3 + 4) = (5, 2, 1).
    ExpectPrim3DNear(cached[0].start, Vector3(5.0f, 2.0f, 1.0f), "the first point lies along +z");
    for (int32_t i = 0; i < cached.Count(); ++i)
    {
        EXPECT_NEAR((cached[i].start - centre).Length(), 4.0f, 1e-4f) << i;
        EXPECT_EQ(cached[i].start.y, 2.0f) << i;
        // The modulo compares the last segment's end with the first one's start, which proves that
        // the circle closes.
        ExpectPrim3DNear(cached[i].end, cached[(i + 1) % cached.Count()].start, "joined at " + std::to_string(i));
    }
    lines->StopRendering();
}

TEST_F(Prim3DLineTest, AScaledCircleGrowsWithTheCamerasDistance)
{
    auto lines = std::make_unique<RecordingPrim3DLine>();
    lines->StartRendering(camera);
    const Vector3 centre(0.0f, 0.0f, 20.0f);
    lines->AddCircleScaledToCamera(camera, centre, 1.5f, kPrim3DRed);
    // The radius is the given size times a tenth of the distance: 1.5 * 0.1 * 20 = 3.
    EXPECT_NEAR((lines->GetLines()[0].start - centre).Length(), 1.5f * 0.1f * 20.0f, 1e-4f);
    lines->StopRendering();
}

TEST_F(Prim3DLineTest, ABasisBoxHasTwelveEdgesAroundTheBasis)
{
    auto lines = std::make_unique<RecordingPrim3DLine>();
    lines->StartRendering(camera);
    const Basis basis(Vector3(1.0f, 2.0f, 3.0f), Vector3(11.0f, 2.0f, 3.0f), Vector3(0.0f, 1.0f, 0.0f));
    lines->AddBasisBox(basis, 2.0f, 4.0f, 1.0f, 5.0f, kPrim3DRed);
    const Prim3DLine::Lines& cached = lines->GetLines();
    ASSERT_EQ(cached.Count(), 12);
    // The edge lengths 2, 4 and 1 + 5 = 6 all differ, so an edge can raise only one counter, and
    // three counts of 4 account for all twelve edges.
    int byLength[3] = {};
    for (const Prim3DLine::Line& line : cached)
    {
        const float length = (line.end - line.start).Length();
        byLength[0] += IsEqual(length, 2.0f) ? 1 : 0;
        byLength[1] += IsEqual(length, 4.0f) ? 1 : 0;
        byLength[2] += IsEqual(length, 6.0f) ? 1 : 0;
        // The basis looks down +x: the box runs from x = 0 to x = 6.
        for (const Vector3& end : {line.start, line.end})
            EXPECT_TRUE(IsEqual(end.x, 0.0f, 1e-4f) || IsEqual(end.x, 6.0f, 1e-4f)) << end.x;
    }
    EXPECT_EQ(byLength[0], 4);
    EXPECT_EQ(byLength[1], 4);
    EXPECT_EQ(byLength[2], 4);
    lines->StopRendering();
}

// The rect that no longer fits flushes both caches, rects first. The lone triangle therefore goes
// out as the second draw with 3 vertices, although its own cache was far from full.
TEST_F(Prim3DTriTest, AFullRectCacheAlsoDrawsThePendingTrianglesAndWarnsOnce)
{
    auto tri = std::make_unique<RecordingPrim3DTri>();
    RecordingShader& shader = shaders.Get(ShaderId::Prim3DTri);
    tri->StartRendering(&shader, ShaderTechnique::Render);
    tri->AddTriangle(Vector3(), Vector3(1.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f), kPrim3DBlue);
    const Prim3DTri::CornerUvs uvs = Prim3DTri::FullTextureUvs();
    for (int32_t i = 0; i < Prim3DTri::MaxRectCount + 1; ++i)
        tri->AddRect(Vector3(), Vector3(), Vector3(), Vector3(), kPrim3DRed, kPrim3DBlue, uvs, uvs);
    ASSERT_EQ(tri->draws.size(), 2u);
    EXPECT_EQ(tri->draws[0].vertices.size(), size_t(4 * Prim3DTri::MaxRectCount));
    EXPECT_EQ(tri->draws[1].vertices.size(), 3u);
    // The flush above emptied the triangle cache, so this overfills it by one. The warning count
    // stays at 1: rects and triangles share one warning.
    for (int32_t i = 0; i < Prim3DTri::MaxTriCount + 1; ++i)
        tri->AddTriangle(Vector3(), Vector3(), Vector3(), kPrim3DBlue);
    EXPECT_EQ(CountPrim3DPrints(output, "Prim3DTri has run out of cache space"), 1);
    tri->StopRendering();
    EXPECT_TRUE(output.IsClean());
}

// The last rect has number 9999, so its vertices start at 4 * 9999 = 39996. Indices are 16 bits
// wide and unsigned, with 65535 as the highest, so a MaxRectCount above 16384 would make them wrap
// around. A cache filled exactly to the limit does not flush early, which is why one draw is
// expected.
TEST_F(Prim3DTriTest, AFullRectBatchUsesTheWholeUnsignedIndexRange)
{
    auto tri = std::make_unique<RecordingPrim3DTri>();
    tri->StartRendering(&shaders.Get(ShaderId::Prim3DTri), ShaderTechnique::Render);
    const Prim3DTri::CornerUvs uvs = Prim3DTri::FullTextureUvs();
    for (int32_t i = 0; i < Prim3DTri::MaxRectCount; ++i)
        tri->AddRect(Vector3(float(i), 0.0f, 0.0f), Vector3(), Vector3(), Vector3(), kPrim3DRed, kPrim3DBlue, uvs, uvs);
    tri->StopRendering();
    ASSERT_EQ(tri->draws.size(), 1u);
    const Prim3DTriangleList& list = tri->draws[0];
    // The last rect's indices lie beyond the signed 16-bit range and are legal.
    const uint16_t last[6] = {39996, 39997, 39998, 39998, 39999, 39996};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(list.indices[list.indices.size() - 6 + size_t(k)], last[k]);
    EXPECT_EQ(list.vertices[39996].x, float(Prim3DTri::MaxRectCount - 1));
    EXPECT_TRUE(output.IsClean()) << (output.Asserts().empty() ? "" : output.Asserts().front());
}

TEST_F(Prim3DTriTest, ARectsCornersTakeTheirColoursAndCoordinates)
{
    auto tri = std::make_unique<RecordingPrim3DTri>();
    tri->StartRendering(&shaders.Get(ShaderId::Prim3DTri), ShaderTechnique::Render);
    const Prim3DTri::CornerUvs uv0 = {Uv(0.1f, 0.2f), Uv(0.3f, 0.4f), Uv(0.5f, 0.6f), Uv(0.7f, 0.8f)};
    Prim3DTri::RectShape shape;
    // Offsets are relative to the position passed to AddRectAt, so corner k ends up at (k, 0, 9).
    for (int k = 0; k < 4; ++k)
        shape.offsets[k] = Vector3(float(k), 0.0f, 0.0f);
    shape.isMirrored = true;
    tri->AddRectAt(shape, Vector3(0.0f, 0.0f, 9.0f), kPrim3DRed, uv0, Prim3DTri::FullTextureUvs());
    tri->StopRendering();
    ASSERT_EQ(tri->draws.size(), 1u);
    const std::vector<Prim3DTriVertex>& v = tri->draws[0].vertices;
    // Mirrored: the u of corners 0 and 1 swap, and those of 2 and 3; v stays.
    const float us[4] = {0.3f, 0.1f, 0.7f, 0.5f};
    const float vs[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    for (size_t k = 0; k < 4; ++k)
    {
        EXPECT_EQ(v[k].x, float(k));
        EXPECT_EQ(v[k].z, 9.0f);
        EXPECT_FLOAT_EQ(v[k].u0, us[k]) << k;
        EXPECT_FLOAT_EQ(v[k].v0, vs[k]) << k;
        EXPECT_EQ(v[k].diffuse, Color::ToArgb32(kPrim3DRed));
    }
    // Two triangles share the diagonal from corner 0 to corner 2. Mirroring changes the
    // coordinates only and leaves this order, and so the winding, alone.
    const std::vector<uint16_t> expected = {0, 1, 2, 2, 3, 0};
    EXPECT_EQ(tri->draws[0].indices, expected);
}

TEST_F(Prim3DTriTest, ShaderAndTextureChangesFlushOnlyWhenSomethingChanges)
{
    auto tri = std::make_unique<RecordingPrim3DTri>();
    RecordingShader& first = shaders.Get(ShaderId::Prim3DTri);
    RecordingShader& second = shaders.Get(ShaderId::Prim3DTriWithTexture);
    // These addresses are only stored and compared. No texture lives there, so code reached from
    // this test must not dereference them.
    Texture* const texture0 = reinterpret_cast<Texture*>(uintptr_t(0x1000));
    Texture* const texture1 = reinterpret_cast<Texture*>(uintptr_t(0x2000));
    tri->StartRendering(&first, ShaderTechnique::Render);
    tri->SetTextures(texture0, texture1);
    EXPECT_EQ(first.textures[ShaderParam::DiffuseTexture], texture0);
    EXPECT_EQ(first.textures[ShaderParam::DataTexture], texture1);
    EXPECT_FALSE(first.bools[ShaderParam::ShowMipMaps]);

    // The pending triangle makes a needless flush visible; with an empty cache the next two calls
    // would leave draws empty either way.
    tri->AddTriangle(Vector3(), Vector3(), Vector3(), kPrim3DRed);
    tri->SetTextures(texture0, texture1);
    tri->SetShader(&first, ShaderTechnique::Render);
    EXPECT_TRUE(tri->draws.empty());
    EXPECT_EQ(first.startCount, 1);

    // A real change draws the pending triangle, ends the first shader and starts the second. The
    // active textures must then be set again, because they were given to the first shader and the
    // second has none yet.
    tri->SetShader(&second, ShaderTechnique::Render);
    EXPECT_EQ(tri->draws.size(), 1u);
    EXPECT_FALSE(first.isStarted);
    EXPECT_TRUE(second.isStarted);
    EXPECT_EQ(tri->GetActiveTexture0(), texture0);
    EXPECT_EQ(second.textures[ShaderParam::DiffuseTexture], texture0);
    EXPECT_EQ(second.textures[ShaderParam::DataTexture], texture1);
    tri->StopRendering();
    EXPECT_EQ(tri->GetActiveTexture0(), nullptr);
    EXPECT_TRUE(output.IsClean());
}

// Each segment gives two vertices and each pair of neighbours a joint, so 7 segments make 14
// vertices and 6 * 12 = 72 indices. With 0 or 1 segment there is no joint and nothing is drawn;
// for 0, data() may even be null.
TEST_F(Prim3DTriTest, ATrailOfNSegmentsIsTwoNVerticesAndTwelveIndicesPerJoint)
{
    auto tri = std::make_unique<RecordingPrim3DTri>();
    tri->StartRendering(&shaders.Get(ShaderId::Prim3DTri), ShaderTechnique::Render);
    for (int32_t count : {0, 1, 2, 7})
    {
        tri->draws.clear();
        std::vector<Prim3DTri::TrailSegment> segments;
        for (int32_t i = 0; i < count; ++i)
            segments.push_back(Prim3DSegment(float(i)));
        tri->RenderTrailSegments(segments.data(), count);
        if (count < 2)
        {
            EXPECT_TRUE(tri->draws.empty()) << count;
            continue;
        }
        ASSERT_EQ(tri->draws.size(), 1u) << count;
        EXPECT_EQ(tri->draws[0].vertices.size(), size_t(2 * count));
        EXPECT_EQ(tri->draws[0].indices.size(), size_t(12 * (count - 1)));
        EXPECT_EQ(tri->draws[0].vertices[1].x, 1.0f);
        EXPECT_EQ(tri->draws[0].vertices[1].v0, 1.0f);
    }
    // These are the draws of the last pass, with 7 segments. Vertices 0 and 1 belong to the first
    // segment, 2 and 3 to the second. The first six indices are the two triangles between them,
    // and the last six repeat both with the opposite winding, so the strip faces both ways.
    const std::vector<uint16_t> firstJoint = {2, 3, 1, 2, 1, 0, 1, 3, 2, 1, 2, 0};
    EXPECT_EQ(std::vector<uint16_t>(tri->draws[0].indices.begin(), tri->draws[0].indices.begin() + 12), firstJoint);
    tri->StopRendering();
    EXPECT_TRUE(output.IsClean());
}

TEST_F(Prim3DTriTest, ATrailLongerThanTheBuffersIsDrawnWholeInJoinedParts)
{
    auto tri = std::make_unique<RecordingPrim3DTri>();
    tri->StartRendering(&shaders.Get(ShaderId::Prim3DTri), ShaderTechnique::Render);
    const int32_t count = 12000;
    std::vector<Prim3DTri::TrailSegment> segments;
    for (int32_t i = 0; i < count; ++i)
        segments.push_back(Prim3DSegment(float(i)));
    tri->RenderTrailSegments(segments.data(), count);
    ASSERT_GE(tri->draws.size(), 3u);
    // Every joint is drawn once: the parts overlap by one segment.
    size_t joints = 0;
    // Because z is the segment's index, each part must begin with the segment the previous one
    // ended on. A part of n segments has n - 1 joints; without the shared segment the joint at
    // each seam would be missing and the sum would fall short of 11999.
    float nextFirstZ = 0.0f;
    for (const Prim3DTriangleList& part : tri->draws)
    {
        EXPECT_EQ(part.vertices.front().z, nextFirstZ);
        joints += part.indices.size() / 12;
        nextFirstZ = part.vertices.back().z;
        for (uint16_t index : part.indices)
            ASSERT_LT(index, part.vertices.size());
    }
    EXPECT_EQ(joints, size_t(count - 1));
    EXPECT_EQ(nextFirstZ, float(count - 1));
    tri->StopRendering();
    EXPECT_TRUE(output.IsClean());
}

TEST(Prim3DUnitShapeTest, TheShapesHaveTheirCountsAndTheSphereIsUnit)
{
    struct Case
    {
        Prim3DShape shape;
        size_t vertexCount;
        size_t indexCount;
    };
    // The sphere's numbers fit an octahedron split three times: 8 * 4 * 4 * 4 = 512 triangles, or
    // 1536 indices, and 6 + 3 * (8 + 32 + 128) = 510 vertices, as each split triangle adds its own
    // three midpoints without sharing them. The cylinder's fit rings of 20: 40 side and 40 cap
    // triangles on 2 * 20 + 2 vertices. The cone has one ring and two single points.
    const Case cases[] = {{Prim3DShape::Sphere, 510, 1536},
                          {Prim3DShape::Cylinder, 42, 240},
                          {Prim3DShape::Cone, 22, 120},
                          {Prim3DShape::Box, 8, 36}};
    OutputCapture output;
    for (const Case& c : cases)
    {
        const Prim3DUnitShape shape = Prim3DUnitShape::Build(c.shape);
        EXPECT_EQ(shape.positions.size(), c.vertexCount) << ToString(c.shape);
        EXPECT_EQ(shape.indices.size(), c.indexCount) << ToString(c.shape);
        for (uint16_t index : shape.indices)
            ASSERT_LT(index, shape.positions.size()) << ToString(c.shape);
    }
    const Prim3DUnitShape sphere = Prim3DUnitShape::Build(Prim3DShape::Sphere);
    for (const Vector3& position : sphere.positions)
        EXPECT_NEAR(position.Length(), 1.0f, 1e-5f);
    // The first pass splits (0, 2, 5) first: its midpoint of (0, 1, 0) and (1, 0, 0) is vertex 6.
    ExpectPrim3DNear(sphere.positions[6], Vector3(0.70710678f, 0.70710678f, 0.0f), "first midpoint", 1e-6f);
    const Prim3DUnitShape cylinder = Prim3DUnitShape::Build(Prim3DShape::Cylinder);
    // A quarter of a ring of 20 is 5 steps, so the top ring starts at index 22, and its points lie
    // at z = 1.
    ExpectPrim3DNear(cylinder.positions[27], Vector3(0.0f, 1.0f, 1.0f), "the top ring's quarter turn", 1e-6f);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(Prim3DMeshTest, EachShapeIsPlacedScaledAndColouredThroughTheCamera)
{
    RecordingShader& shader = shaders.Get(ShaderId::Prim3DMesh);
    auto mesh = std::make_unique<RecordingPrim3DMesh>(shader);
    mesh->StartRendering();
    EXPECT_TRUE(shader.isStarted);
    mesh->RenderSphere(Prim3DMesh::Sphere{Vector3(1.0f, 2.0f, 30.0f), 2.0f}, camera, kPrim3DRed);
    mesh->RenderCylinder(Prim3DMesh::Cylinder{Vector3(0.0f, 0.0f, 20.0f), Vector3(3.0f, 0.0f, 0.0f), 0.5f}, camera,
                         kPrim3DBlue);
    Prim3DMesh::Box box;
    box.centre = Vector3(0.0f, 0.0f, 25.0f);
    box.rotation.SetRotationY(0.5f);
    box.halfExtents = Vector3(1.0f, 2.0f, 3.0f);
    mesh->RenderBox(box, camera, kPrim3DRed);
    mesh->StopRendering();
    EXPECT_FALSE(shader.isStarted);
    ASSERT_EQ(mesh->draws.size(), 3u);

    EXPECT_EQ(mesh->draws[0].shape, Prim3DShape::Sphere);
    // The unit sphere's top (0, 1, 0) is scaled by the radius 2 and moved by the centre: (1, 2 +
    // 2, 30).
    ExpectPrim3DNear(Prim3DTransformed(Vector3(0.0f, 1.0f, 0.0f), Prim3DWorldOf(mesh->draws[0], camera)),
                     Vector3(1.0f, 4.0f, 30.0f), "the sphere's top");
    EXPECT_EQ(mesh->draws[0].color.r, 1.0f);

    EXPECT_EQ(mesh->draws[1].shape, Prim3DShape::Cylinder);
    const Matrix44 cylinderWorld = Prim3DWorldOf(mesh->draws[1], camera);
    ExpectPrim3DNear(Prim3DTransformed(Vector3(0.0f, 0.0f, 1.0f), cylinderWorld), Vector3(3.0f, 0.0f, 20.0f),
                     "the far end");
    // Only the distance from the axis is checked, since the turn of the cylinder about its own
    // axis is free.
    EXPECT_NEAR((Prim3DTransformed(Vector3(1.0f, 0.0f, 0.0f), cylinderWorld) - Vector3(0.0f, 0.0f, 20.0f)).Length(),
                0.5f, 1e-3f);
    EXPECT_EQ(mesh->draws[1].color.b, 1.0f);

    EXPECT_EQ(mesh->draws[2].shape, Prim3DShape::Box);
    Vector3 corner;
    Matrix33::Transform(&corner, Vector3(1.0f, 2.0f, 3.0f), box.rotation);
    // The unit box reaches 0.5 from its centre, so it has to be scaled by twice the half extents
    // for this corner to meet (1, 2, 3) before rotation.
    ExpectPrim3DNear(Prim3DTransformed(Vector3(0.5f, 0.5f, 0.5f), Prim3DWorldOf(mesh->draws[2], camera)),
                     corner + box.centre, "the box's corner");
    // One commit per shape: each has its own matrix and colour, which must reach the shader before
    // its draw.
    EXPECT_EQ(shader.commitCount, 3);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(Prim3DMeshTest, AScaledArrowDoublesWhenTheCameraIsTwiceAsFar)
{
    RecordingShader& shader = shaders.Get(ShaderId::Prim3DMesh);
    auto mesh = std::make_unique<RecordingPrim3DMesh>(shader);
    const Vector3 origin(0.0f, 0.0f, 40.0f);
    const Vector3 up(0.0f, 1.0f, 0.0f);
    float shaftLengths[2] = {};
    float headLengths[2] = {};
    for (int i = 0; i < 2; ++i)
    {
        // The camera stands 10 units from the origin of the arrow in the first pass and 20 in the
        // second. At a tenth of the distance, the shaft measures 1 and then 2.
        Camera far = MakePrim3DCamera(Vector3(0.0f, 0.0f, i == 0 ? 30.0f : 20.0f));
        mesh->draws.clear();
        mesh->StartRendering();
        mesh->RenderScaledArrow(origin, up, far, 1.0f, kPrim3DRed);
        mesh->StopRendering();
        ASSERT_EQ(mesh->draws.size(), 2u);
        EXPECT_EQ(mesh->draws[0].shape, Prim3DShape::Cylinder);
        EXPECT_EQ(mesh->draws[1].shape, Prim3DShape::Cone);
        const Matrix44 shaft = Prim3DWorldOf(mesh->draws[0], far);
        shaftLengths[i] =
            (Prim3DTransformed(Vector3(0.0f, 0.0f, 1.0f), shaft) - Prim3DTransformed(Vector3(), shaft)).Length();
        const Matrix44 head = Prim3DWorldOf(mesh->draws[1], far);
        headLengths[i] =
            (Prim3DTransformed(Vector3(0.0f, 0.0f, 1.0f), head) - Prim3DTransformed(Vector3(), head)).Length();
    }
    EXPECT_NEAR(shaftLengths[0], 1.0f, 1e-3f);
    EXPECT_NEAR(shaftLengths[1], 2.0f * shaftLengths[0], 1e-3f);
    EXPECT_NEAR(headLengths[1], 2.0f * headLengths[0], 1e-3f);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(Prim3DMeshTest, ACapsuleWithoutLengthIsAFlatCylinderAndTwoCoincidentSpheres)
{
    RecordingShader& shader = shaders.Get(ShaderId::Prim3DMesh);
    auto mesh = std::make_unique<RecordingPrim3DMesh>(shader);
    mesh->StartRendering();
    const Vector3 base(2.0f, 0.0f, 30.0f);
    // A zero axis has no direction to turn the cylinder to. The result must still be finite,
    // because EXPECT_NEAR also fails on NaN.
    mesh->RenderCapsule(Prim3DMesh::Capsule{base, Vector3(), 1.5f}, camera, kPrim3DRed);
    mesh->StopRendering();
    ASSERT_EQ(mesh->draws.size(), 3u);
    const Prim3DShape shapes[3] = {Prim3DShape::Cylinder, Prim3DShape::Sphere, Prim3DShape::Sphere};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(mesh->draws[i].shape, shapes[i]);
    // The flattened cylinder's world matrix has no inverse, but the helper inverts only the
    // camera's matrix, so it can still be recovered.
    const Matrix44 cylinder = Prim3DWorldOf(mesh->draws[0], camera);
    ExpectPrim3DNear(Prim3DTransformed(Vector3(0.0f, 0.0f, 1.0f), cylinder), base, "the flat cylinder's top");
    for (size_t i = 1; i < 3; ++i)
        ExpectPrim3DNear(Prim3DTransformed(Vector3(), Prim3DWorldOf(mesh->draws[i], camera)), base,
                         "a sphere's centre");
    EXPECT_TRUE(output.IsClean());
}

TEST_F(Prim3DMeshTest, AxesAreRedBlueAndGreenArrowsAlongTheBasis)
{
    RecordingShader& shader = shaders.Get(ShaderId::Prim3DMesh);
    auto mesh = std::make_unique<RecordingPrim3DMesh>(shader);
    mesh->StartRendering();
    mesh->RenderAxes(Basis(), camera, 2.0f, 0.1f, 0.5f, 0.2f);
    mesh->StopRendering();
    ASSERT_EQ(mesh->draws.size(), 6u);
    // The arrows come in the order x, z, y, matching the colours red, blue and a half-bright
    // green. Each is a shaft followed by its head, so the heads are draws 1, 3 and 5.
    const Vector3 tips[3] = {Vector3(2.6f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 2.6f), Vector3(0.0f, 2.6f, 0.0f)};
    const Color colors[3] = {kPrim3DRed, kPrim3DBlue, Color(0.0f, 0.5f, 0.0f, 1.0f)};
    for (size_t i = 0; i < 3; ++i)
    {
        const Prim3DShapeDraw& head = mesh->draws[i * 2 + 1];
        EXPECT_EQ(head.shape, Prim3DShape::Cone);
        ExpectPrim3DNear(Prim3DTransformed(Vector3(0.0f, 0.0f, 1.0f), Prim3DWorldOf(head, camera)), tips[i],
                         "tip " + std::to_string(i));
        EXPECT_EQ(head.color.g, colors[i].g);
        EXPECT_EQ(head.color.b, colors[i].b);
    }
}

TEST_F(Prim3DTest, DrawingOutsideABatchIsReported)
{
    RecordingShader& shader = shaders.Get(ShaderId::Prim3DMesh);
    auto mesh = std::make_unique<RecordingPrim3DMesh>(shader);
    mesh->RenderSphere(Prim3DMesh::Sphere{Vector3(), 1.0f}, camera, kPrim3DRed);
    EXPECT_TRUE(mesh->draws.empty());
    ASSERT_FALSE(output.Asserts().empty());
    EXPECT_NE(output.Asserts().front().find("isRendering"), std::string::npos);

    // Without this, front() below would still return the report from the mesh.
    output.Clear();
    auto tri = std::make_unique<RecordingPrim3DTri>();
    // A null shader is accepted at the start. The triangle is then dropped instead of drawn, and
    // the first report names the missing shader.
    tri->StartRendering(nullptr, ShaderTechnique::Render);
    tri->AddTriangle(Vector3(), Vector3(), Vector3(), kPrim3DRed);
    tri->StopRendering();
    EXPECT_TRUE(tri->draws.empty());
    ASSERT_FALSE(output.Asserts().empty());
    EXPECT_NE(output.Asserts().front().find("activeShader != NULL"), std::string::npos);
}
