/*
 * Exercises loading, writing and streaming of mesh files. Most tests build a small valid mesh,
 * change one thing in it, turn it into text or binary bytes, write these to one file in a scoped
 * data folder and read it back. They then compare the result with the source mesh, the captured
 * errors and asserts, and the folder's count of corrupt files. The outcome depends on the fault: a
 * bad reference or count refuses the file and leaves the mesh empty, while too many bones or an
 * index over 16 bits is reported and the mesh still loads.
 */
#include "Core/Render/Mesh/MeshDef.h"

#include "Core/Archive/TextStreamArchive.h"
#include "Core/File/MemoryStream.h"
#include "Core/Render/Mesh/MeshPointId.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/MeshFileBytes.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedDataFolder.h"
#include "Support/WrittenBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
using RoundTrip::Form;

constexpr Form kMeshFileForms[] = {Form::Text, Form::Binary};

// A small mesh that holds one of everything: a material, a bone, a point on it, a triangle and
// three vertices weighted to the bone.
MeshDef SmallMesh()
{
    // The mesh must stay valid as built, because tests below damage one value at a time and expect
    // the error of that value. Valid indices are 0 for the material and the bone, and 0 to 2 for
    // the vertices.
    MeshDef mesh;
    mesh.minBoundingExtent = Vector3(-1.0f, 0.0f, -1.0f);
    mesh.maxBoundingExtent = Vector3(1.0f, 2.0f, 1.0f);
    mesh.materials.PushBack().diffuseMap = "Stone-c";
    MeshBone& bone = mesh.bones.PushBack();
    bone.name = "Root";
    // Row 3 of the matrix holds the translation, so the bone stands 1 up from the origin.
    bone.basePose.m[3][1] = 1.0f;
    MeshPoint& point = mesh.points.PushBack();
    point.name = "Overhead";
    point.boneIndex = 0;
    point.basis.position = Vector3(0.0f, 2.5f, 0.0f);
    for (int32_t i = 0; i < 3; ++i)
    {
        MeshVertex& vertex = mesh.vertices.PushBack();
        vertex.p = Vector3(float(i), 1.0f, 0.5f);
        vertex.n = Vector3(0.0f, 1.0f, 0.0f);
        vertex.tc0 = Uv(0.5f * float(i), 0.25f);
        vertex.boneWeights.PushBack(MeshBoneWeight(0, 1.0f));
    }
    // The count is a field of its own, since a thin or header read fills it while the list of full
    // vertices stays empty. Code that fills the list by hand has to set it too.
    mesh.vertexCount = 3;
    MeshTriangle& triangle = mesh.triangles.PushBack();
    triangle.v0 = 0;
    triangle.v1 = 1;
    triangle.v2 = 2;
    return mesh;
}

// The text a mesh writes: two meshes that write the same text hold the same values.
std::string MeshTextOf(MeshDef& mesh)
{
    return RoundTrip::Write(Form::TextFloatBits, mesh);
}

// The text with its first line that is from replaced by to; the test fails when there is none.
std::string WithLine(std::string text, const std::string& from, const std::string& to)
{
    // Just the first match is replaced. When nothing matches, the expectation fails but the text
    // is still returned unchanged, so the calling test carries on.
    const size_t at = text.find(from);
    EXPECT_NE(std::string::npos, at) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Tells whether a refused load left nothing behind: both vertex lists, the other lists, the vertex
// count and the radius derived from the extents have to be back at zero.
bool IsEmptyMesh(const MeshDef& mesh)
{
    return mesh.materials.IsEmpty() && mesh.points.IsEmpty() && mesh.bones.IsEmpty() && mesh.triangles.IsEmpty() &&
           mesh.vertices.IsEmpty() && mesh.thinVertices.IsEmpty() && mesh.vertexCount == 0 &&
           mesh.boundingSphere.radius == 0.0f;
}

class MeshDefTest : public ::testing::Test
{
protected:
    // Writes the bytes as "Mesh/Test.mesh" and loads them as kind asks.
    bool Load(const std::string& bytes, MeshDef& mesh, MeshReadKind kind = MeshReadKind::Full)
    {
        // Each load overwrites the same file, so a test can go through many variants in one
        // folder.
        folder.Write("Mesh/Test.mesh", bytes);
        return mesh.Load(Address(), kind);
    }

    DataAddress Address()
    {
        return folder.GetDataSystem().GetAddress(MeshDef::kFolder, MeshDef::kExtension, "Test", "MeshDefTest", true);
    }

    PoolRegistryScope pools;
    ScopedDataFolder folder;
};

struct ShippedMesh
{
    const char* path;
    int32_t boneCount;
    // Each a distinct MeshPointId name.
    int32_t pointCount;
};

TEST_F(MeshDefTest, ShippedMeshesReadBackTheSameInBothFormsAndEveryReadKind)
{
    const ShippedMesh meshes[] = {
        {"Mesh/Waystone.mesh", 1, 31},
        {"Mesh/Figure.mesh", 7, 31},
        {"Mesh/Figure-Low.mesh", 7, 31},
        {"Mesh/Figure-High.mesh", 7, 31},
    };
    for (const ShippedMesh& shipped : meshes)
    {
        SCOPED_TRACE(shipped.path);
        OutputCapture output;
        const std::string file = MeshFileBytes::Shipped(shipped.path);
        ASSERT_FALSE(file.empty());
        MeshDef mesh;
        ASSERT_TRUE(Load(file, mesh));
        EXPECT_EQ(shipped.boneCount, mesh.bones.Count());
        ASSERT_EQ(shipped.pointCount, mesh.points.Count());
        std::set<MeshPointId> ids;
        for (int32_t i = 0; i < mesh.points.Count(); ++i)
        {
            const MeshPointId id = FromString<MeshPointId>(mesh.points[i].name);
            EXPECT_NE(MeshPointId::Invalid, id) << mesh.points[i].name.GetBuffer();
            // The second member of insert's result tells whether the id was new, so two points of
            // the same name fail here even though the name is known.
            EXPECT_TRUE(ids.insert(id).second) << mesh.points[i].name.GetBuffer() << " twice";
        }
        EXPECT_GT(mesh.triangles.Count(), 0);
        EXPECT_EQ(mesh.vertexCount, mesh.vertices.Count());
        // The script writes every number as the program does, so the program writes the file anew.
        EXPECT_EQ(file, MeshFileBytes::Of(mesh, Form::Text));

        MeshDef binary;
        EXPECT_TRUE(Load(MeshFileBytes::Of(mesh, Form::Binary), binary));
        EXPECT_EQ(MeshTextOf(mesh), MeshTextOf(binary));

        MeshDef thin;
        EXPECT_TRUE(Load(file, thin, MeshReadKind::Thin));
        // A thin read fills the other vertex list and leaves the full one empty. Its entries keep
        // the file's order, so index i names the same vertex in both meshes.
        EXPECT_TRUE(thin.vertices.IsEmpty());
        ASSERT_EQ(mesh.vertexCount, thin.thinVertices.Count());
        for (int32_t i = 0; i < thin.thinVertices.Count(); ++i)
        {
            EXPECT_TRUE(mesh.vertices[i].p.IsEqual(thin.thinVertices[i].p));
            EXPECT_EQ(mesh.vertices[i].boneWeights.Count(), thin.thinVertices[i].boneWeights.Count());
        }
        EXPECT_TRUE(output.IsClean()) << (output.Errors().empty() ? "" : output.Errors()[0]);
        EXPECT_EQ(0, folder.GetDataSystem().GetCorruptFileCount());
    }
}

// The binary form, which no shipped file pins, of every record of a mesh in its order.
TEST(MeshDefWrittenFormsTest, AMeshWritesItsRecordsInTheirOrder)
{
    // Points are written before bones, and triangles before vertices. A reader therefore meets an
    // index before it knows how many bones or vertices there are, and can check it only once the
    // later counts have been read.
    MeshDef mesh = SmallMesh();
    mesh.materials[0].matCapMap = "Shine";
    mesh.vertices[1].bs = -1.0f;
    ExpectWrittenForms(
        {{"mesh",
          mesh,
          {"userData",
           "\tspecularExponent 8.0",
           "minBoundingExtent -1.0, 0.0, -1.0",
           "maxBoundingExtent 1.0, 2.0, 1.0",
           "materialCount 1",
           "material",
           "\tdiffuseMap \"Stone-c\"",
           "\tnormalMap \"\"",
           "\tdata0Map \"\"",
           "\tmatCapMap \"Shine\"",
           "pointCount 1",
           "point",
           "\tname \"Overhead\"",
           "\tboneIndex 0",
           "\tbasis",
           "\t\tposition 0.0, 2.5, 0.0",
           "\t\trotation",
           "\t\t\t1.0, 0.0, 0.0",
           "\t\t\t0.0, 1.0, 0.0",
           "\t\t\t0.0, 0.0, 1.0",
           "boneCount 1",
           "bone",
           "\tname \"Root\"",
           "\tbasePose",
           "\t\t1.0, 0.0, 0.0, 0.0",
           "\t\t0.0, 1.0, 0.0, 0.0",
           "\t\t0.0, 0.0, 1.0, 0.0",
           "\t\t0.0, 1.0, 0.0, 1.0",
           "triangleCount 1",
           "triangle",
           "\tv0 0",
           "\tv1 1",
           "\tv2 2",
           "\tm 0",
           "vertexCount 3",
           "vertex",
           "\tp 0.0, 1.0, 0.5",
           "\tn 0.0, 1.0, 0.0",
           "\tt 0.0, 0.0, 0.0",
           "\tbs 1.0",
           "\ttc0",
           "\t\tu 0.0",
           "\t\tv 0.25",
           "\tbwc 1",
           "\tbw",
           "\t\tbi 0",
           "\t\tw 1.0",
           "vertex",
           "\tp 1.0, 1.0, 0.5",
           "\tn 0.0, 1.0, 0.0",
           "\tt 0.0, 0.0, 0.0",
           "\tbs -1.0",
           "\ttc0",
           "\t\tu 0.5",
           "\t\tv 0.25",
           "\tbwc 1",
           "\tbw",
           "\t\tbi 0",
           "\t\tw 1.0",
           "vertex",
           "\tp 2.0, 1.0, 0.5",
           "\tn 0.0, 1.0, 0.0",
           "\tt 0.0, 0.0, 0.0",
           "\tbs 1.0",
           "\ttc0",
           "\t\tu 1.0",
           "\t\tv 0.25",
           "\tbwc 1",
           "\tbw",
           "\t\tbi 0",
           "\t\tw 1.0"},
          "00000041000080bf00000000000080bf0000803f000000400000803f010000000700000053746f6e652d630000000000"
          "000000050000005368696e6501000000080000004f76657268656164000000000000000000002040000000000000803f"
          "0000000000000000000000000000803f0000000000000000000000000000803f0100000004000000526f6f740000803f"
          "000000000000000000000000000000000000803f000000000000000000000000000000000000803f0000000000000000"
          "0000803f000000000000803f010000000000000001000000020000000000000003000000000000000000803f0000003f"
          "000000000000803f000000000000000000000000000000000000803f000000000000803e01000000000000000000803f"
          "0000803f0000803f0000003f000000000000803f00000000000000000000000000000000000080bf0000003f0000803e"
          "01000000000000000000803f000000400000803f0000003f000000000000803f00000000000000000000000000000000"
          "0000803f0000803f0000803e01000000000000000000803f"}});
}

TEST_F(MeshDefTest, AHeaderReadLeavesTheVerticesInTheFileButCountsThem)
{
    OutputCapture output;
    MeshDef mesh;
    // Bones and triangles stand ahead of the vertices in the file, so a header read can hold them
    // in full and still leave the vertices unread.
    ASSERT_TRUE(Load(MeshFileBytes::Shipped("Mesh/Figure.mesh"), mesh, MeshReadKind::Header));
    EXPECT_EQ(144, mesh.vertexCount);
    EXPECT_TRUE(mesh.vertices.IsEmpty());
    EXPECT_TRUE(mesh.thinVertices.IsEmpty());
    EXPECT_EQ(7, mesh.bones.Count());
    EXPECT_EQ(72, mesh.triangles.Count());
    // What the header read leaves in the file is no fault of the file.
    EXPECT_TRUE(output.IsClean()) << (output.Errors().empty() ? "" : output.Errors()[0]);
}

TEST_F(MeshDefTest, ABoneIndexOfMinusOneIsNoBoneAndWritesBackAsMinusOne)
{
    MeshDef mesh = SmallMesh();
    mesh.points[0].boneIndex = kMeshNoBone;
    mesh.vertices[1].boneWeights[0].boneIndex = kMeshNoBone;
    const std::string text = RoundTrip::Write(Form::Text, mesh);
    EXPECT_NE(std::string::npos, text.find("\tboneIndex -1\r\n"));
    EXPECT_NE(std::string::npos, text.find("\t\tbi -1\r\n"));
    for (Form form : kMeshFileForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        OutputCapture output;
        MeshDef read;
        ASSERT_TRUE(Load(MeshFileBytes::Of(mesh, form), read));
        EXPECT_EQ(kMeshNoBone, read.points[0].boneIndex);
        EXPECT_EQ(kMeshNoBone, read.vertices[1].boneWeights[0].boneIndex);
        EXPECT_EQ(0, read.vertices[0].boneWeights[0].boneIndex);
        EXPECT_TRUE(output.IsClean());
    }
}

TEST_F(MeshDefTest, AMeshOfFortyNineBonesLoadsAndIsReported)
{
    MeshDef mesh = SmallMesh();
    // The small mesh has one bone already, so 48 copies bring it to 49, one above the limit. The
    // excess is reported as an error, yet the load succeeds and keeps the 49 bones and the three
    // vertices.
    for (int32_t i = 1; i < 49; ++i)
        mesh.bones.PushBack(mesh.bones[0]);
    OutputCapture output;
    MeshDef read;
    EXPECT_TRUE(Load(MeshFileBytes::Of(mesh, Form::Binary), read));
    EXPECT_EQ(49, read.bones.Count());
    EXPECT_EQ(3, read.vertices.Count());
    const std::string expected = "Mesh has too many bones (max 48): " + folder.Path("Mesh/Test.mesh") + " has 49";
    EXPECT_EQ(std::vector<std::string>{expected}, output.Errors());
}

TEST_F(MeshDefTest, MoreThanFourWeightsAreReportedAndLeaveTheVertexUnweighted)
{
    MeshDef mesh = SmallMesh();
    for (int32_t i = 0; i < 3; ++i)
        mesh.vertices[1].boneWeights.PushBack(MeshBoneWeight(0, 0.0f));
    // A fifth weight, which the vertex cannot hold.
    const std::string weight = "\t\tbw\r\n\t\t\tbi 0\r\n\t\t\tw 0.0\r\n";
    // Vertex 1 now has 1 + 3 = 4 weights and the other two write "bwc 1", so the first match of
    // "bwc 4" is the right one. The new count and the inserted weight agree, which leaves the
    // limit of four as the sole fault.
    const std::string text = WithLine(MeshFileBytes::Of(mesh, Form::Text), "bwc 4\r\n", "bwc 5\r\n" + weight);
    OutputCapture output;
    MeshDef read;
    Load(text, read);
    ASSERT_EQ(3, read.vertices.Count());
    EXPECT_EQ(0, read.vertices[1].boneWeights.Count());
    // Vertex 2 keeps its weight, so the reader gets past the five weights of vertex 1 and finds
    // the next record.
    EXPECT_EQ(1, read.vertices[2].boneWeights.Count());
    ASSERT_FALSE(output.Errors().empty());
    EXPECT_EQ("bwc exceeds the maximum allowed. 5 requested but only 4 allowed.",
              RoundTrip::WithoutLocation(output.Errors()[0]));
}

TEST_F(MeshDefTest, TheBoundsComeFromTheStoredExtents)
{
    MeshDef mesh = SmallMesh();
    mesh.minBoundingExtent = Vector3(-1.0f, -2.0f, -2.0f);
    mesh.maxBoundingExtent = Vector3(1.0f, 2.0f, 2.0f);
    MeshDef read;
    ASSERT_TRUE(Load(MeshFileBytes::Of(mesh, Form::Text), read, MeshReadKind::Header));
    // The centre is the midpoint (0, 0, 0) and the half extents are (1, 2, 2), so the radius is
    // sqrt(1 + 4 + 4) = 3, the distance from the centre to a corner of the box.
    EXPECT_EQ(3.0f, read.boundingSphere.radius);
    EXPECT_TRUE(Vector3().IsEqual(read.boundingSphere.position));
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 2.0f).IsEqual(read.boundingBox.halfExtents));

    mesh.minBoundingExtent = Vector3(1.0f, 0.0f, 0.0f);
    mesh.maxBoundingExtent = Vector3(3.0f, 4.0f, 2.0f);
    // Loads into the same object again, so the new bounds have to replace the old ones. The
    // midpoint is now (2, 2, 1) and half the size is (1, 2, 1).
    ASSERT_TRUE(Load(MeshFileBytes::Of(mesh, Form::Text), read, MeshReadKind::Header));
    EXPECT_TRUE(Vector3(2.0f, 2.0f, 1.0f).IsEqual(read.boundingBox.basis.position));
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 1.0f).IsEqual(read.boundingBox.halfExtents));

    // Carried through a transform that doubles the size and moves by (10, 0, 0).
    Matrix44 transform;
    for (int32_t i = 0; i < 3; ++i)
        transform.m[i][i] = 2.0f;
    transform.m[3][0] = 10.0f;
    // The centre (2, 2, 1) doubles to (4, 4, 2) and moves to (14, 4, 2). The radius and the half
    // extents take the scale but not the move.
    const Circle sphere = read.GetTransformedBoundingSphere(transform);
    EXPECT_TRUE(Vector3(14.0f, 4.0f, 2.0f).IsEqual(sphere.position));
    EXPECT_FLOAT_EQ(2.0f * read.boundingSphere.radius, sphere.radius);
    const Box box = read.GetTransformedBoundingBox(transform);
    EXPECT_TRUE(Vector3(14.0f, 4.0f, 2.0f).IsEqual(box.basis.position));
    EXPECT_TRUE(Vector3(2.0f, 4.0f, 2.0f).IsEqual(box.halfExtents));
}

// One way to break a mesh: damage changes a freshly built small mesh in place, and message is the
// first error expected from the load, with its location stripped.
struct MeshCorruption
{
    const char* name;
    std::function<void(MeshDef&)> damage;
    const char* message;
};

TEST_F(MeshDefTest, AFileNamingWhatItDoesNotHoldIsRefusedWhole)
{
    // The first three indices go one past the end: vertex 3 of 3, material 1 of 1, bone 1 of 1.
    // Bone 47 would fit the limit of 48 bones, so it is the file's own count of one that rules it
    // out. Clearing m[2][2] leaves row 2 all zeros, which makes the determinant 0, so there is no
    // inverse.
    const MeshCorruption corruptions[] = {
        {"triangle vertex", [](MeshDef& mesh) { mesh.triangles[0].v2 = 3; },
         "triangle 0 names a vertex beyond the 3 of the file"},
        {"triangle material", [](MeshDef& mesh) { mesh.triangles[0].m = 1; },
         "triangle 0 names material 1 of the 1 of the file"},
        {"point bone", [](MeshDef& mesh) { mesh.points[0].boneIndex = 1; },
         "point Overhead names bone 1 of the 1 of the file"},
        {"weight bone", [](MeshDef& mesh) { mesh.vertices[2].boneWeights.PushBack(MeshBoneWeight(47, 0.5f)); },
         "vertex 2 weighs a bone beyond the 1 of the file"},
        {"singular base pose", [](MeshDef& mesh) { mesh.bones[0].basePose.m[2][2] = 0.0f; },
         "bone Root has a base pose without an inverse"},
    };
    for (const MeshCorruption& corruption : corruptions)
    {
        MeshDef mesh = SmallMesh();
        corruption.damage(mesh);
        for (Form form : kMeshFileForms)
        {
            // A header read holds no vertices, yet a triangle that names vertex 3 must still be
            // refused. The check therefore has to go by the vertex count read from the file and
            // not by the length of a vertex list.
            for (MeshReadKind kind : {MeshReadKind::Full, MeshReadKind::Thin, MeshReadKind::Header})
            {
                // A header read holds no vertex weights to judge.
                if (kind == MeshReadKind::Header && std::string(corruption.name) == "weight bone")
                    continue;
                SCOPED_TRACE(std::string(corruption.name) + ", " + RoundTrip::FormName(form) + ", kind " +
                             std::to_string(int(kind)));
                OutputCapture output;
                // The data system and its count last for the whole test, across the 28
                // combinations loaded (5 * 2 * 3 less the 2 skipped), so each one compares with
                // the count from just before.
                const int32_t corruptBefore = folder.GetDataSystem().GetCorruptFileCount();
                MeshDef read;
                EXPECT_FALSE(Load(MeshFileBytes::Of(mesh, form), read, kind));
                EXPECT_TRUE(IsEmptyMesh(read));
                EXPECT_EQ(corruptBefore + 1, folder.GetDataSystem().GetCorruptFileCount());
                ASSERT_FALSE(output.Errors().empty());
                EXPECT_EQ(corruption.message, RoundTrip::WithoutLocation(output.Errors()[0]));
                EXPECT_TRUE(output.Asserts().empty());
            }
        }
    }
}

TEST_F(MeshDefTest, AnIndexBeyondSixteenBitsIsAssertedAndTruncated)
{
    MeshDef mesh = SmallMesh();
    // 65537 is 65536 + 1, so the low 16 bits hold 1. That is a valid vertex of this mesh, so the
    // check of the indices passes and the load succeeds with an assert as the sole sign.
    const std::string text = WithLine(MeshFileBytes::Of(mesh, Form::Text), "\tv1 1\r\n", "\tv1 65537\r\n");
    OutputCapture output;
    MeshDef read;
    EXPECT_TRUE(Load(text, read));
    EXPECT_EQ(1, read.triangles[0].v1);
    EXPECT_EQ(std::vector<std::string>{"value >= 0 && value <= USHRT_MAX"}, output.Asserts());
}

TEST_F(MeshDefTest, ACountBeyondTheDataLeftIsRefused)
{
    MeshDef mesh = SmallMesh();
    // The vertex count is the last count of the file; claim far more vertices than its bytes hold.
    const std::string text =
        WithLine(MeshFileBytes::Of(mesh, Form::Text), "vertexCount 3\r\n", "vertexCount 60000\r\n");
    OutputCapture output;
    // The claim of 60000 fails as a whole: the three vertices that are in the file are not kept,
    // nor are the records read before them.
    MeshDef read;
    EXPECT_FALSE(Load(text, read));
    EXPECT_TRUE(IsEmptyMesh(read));
    ASSERT_FALSE(output.Errors().empty());
    EXPECT_NE(std::string::npos, output.Errors()[0].find("vertexCount element count exceeds the data left"));
}

// Whether every index of the mesh names what the mesh holds.
bool NamesOnlyWhatItHolds(const MeshDef& mesh)
{
    const auto holdsBone = [&mesh](uint16_t bone) { return bone == kMeshNoBone || bone < mesh.bones.Count(); };
    for (const MeshTriangle& triangle : mesh.triangles)
    {
        if (triangle.v0 >= mesh.vertices.Count() || triangle.v1 >= mesh.vertices.Count() ||
            triangle.v2 >= mesh.vertices.Count() || triangle.m >= mesh.materials.Count())
            return false;
    }
    for (const MeshPoint& point : mesh.points)
    {
        if (!holdsBone(point.boneIndex))
            return false;
    }
    for (const MeshVertex& vertex : mesh.vertices)
    {
        if (!AreMeshBoneIndicesHeld(vertex.boneWeights, mesh.bones.Count()))
            return false;
    }
    // This suits a full read, where count and list agree; a thin or header read of a mesh with
    // vertices would fail here. An empty mesh passes, with no index to check and 0 == 0.
    return mesh.vertexCount == mesh.vertices.Count();
}

// Every file cut short: nothing is read out of range, the mesh names only what it holds, a cut of
// the binary form leaves it empty, and a cut that loses data is reported. A text file keeps what
// its lines held, as any text archive does.
TEST_F(MeshDefTest, EveryCutOfAFileIsRefusedOrReported)
{
    MeshDef shipped;
    {
        OutputCapture output;
        ASSERT_TRUE(Load(MeshFileBytes::Shipped("Mesh/Waystone.mesh"), shipped));
    }
    const std::string whole = MeshTextOf(shipped);
    for (Form form : kMeshFileForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        const std::string body = RoundTrip::Write(form, shipped);
        // Runs from the empty file to the file less its last byte. The prefixes go through
        // RoundTrip::Read instead of Load, and each fills a new mesh, so no values carry over from
        // the cut before.
        for (size_t length = 0; length < body.size(); ++length)
        {
            MeshDef read;
            const RoundTrip::ReadResult result = RoundTrip::Read(form, body.substr(0, length), read);
            EXPECT_TRUE(NamesOnlyWhatItHolds(read)) << "cut at " << length;
            if (form == Form::Binary)
            {
                EXPECT_TRUE(IsEmptyMesh(read)) << "cut at " << length;
            }
            // A cut that loses no value writes the same text as the whole mesh and needs no error.
            // Otherwise at least one error is required.
            EXPECT_TRUE(MeshTextOf(read) == whole || !result.errors.empty()) << "cut at " << length;
            EXPECT_TRUE(result.asserts.empty()) << "cut at " << length;
        }
    }
}

// Collects what StreamVertices hands on. Add is the plain function called for a vertex, and data
// carries the collector through as an untyped pointer. The cast back is unchecked, so the pointer
// passed along with Add must be to a StreamedVertices. Vertices are stored as copies.
struct StreamedVertices
{
    std::vector<int32_t> indices;
    std::vector<MeshVertex> vertices;

    static void Add(int32_t index, void* data, const MeshVertex& vertex)
    {
        auto* streamed = static_cast<StreamedVertices*>(data);
        streamed->indices.push_back(index);
        streamed->vertices.push_back(vertex);
    }
};

TEST_F(MeshDefTest, StreamingHandsOnEachVertexInFileOrder)
{
    OutputCapture output;
    MeshDef mesh;
    ASSERT_TRUE(Load(MeshFileBytes::Shipped("Mesh/Figure.mesh"), mesh));
    for (Form form : kMeshFileForms)
    {
        SCOPED_TRACE(RoundTrip::FormName(form));
        folder.Write("Mesh/Test.mesh", MeshFileBytes::Of(mesh, form));
        StreamedVertices streamed;
        // The mesh in memory gives the count and the values to compare with; the streamed vertices
        // come from the file just written.
        mesh.StreamVertices(Address(), mesh.vertexCount, StreamedVertices::Add, &streamed);
        ASSERT_EQ(size_t(mesh.vertexCount), streamed.vertices.size());
        for (int32_t i = 0; i < mesh.vertexCount; ++i)
        {
            EXPECT_EQ(i, streamed.indices[size_t(i)]);
            int32_t expected = 0;
            int32_t got = 0;
            mesh.vertices[i].GetChecksum(expected);
            streamed.vertices[size_t(i)].GetChecksum(got);
            EXPECT_EQ(expected, got);
        }
    }
    EXPECT_TRUE(output.IsClean());
}

TEST_F(MeshDefTest, StreamingNeverHandsOnMoreThanTheBufferHolds)
{
    MeshDef mesh = SmallMesh();
    folder.Write("Mesh/Test.mesh", MeshFileBytes::Of(mesh, Form::Binary));
    OutputCapture output;
    StreamedVertices streamed;
    // The caller claims room for 2 while the file holds 3. The mismatch asserts, and the stream
    // stops at the smaller number, handing on vertices 0 and 1.
    mesh.StreamVertices(Address(), 2, StreamedVertices::Add, &streamed);
    EXPECT_EQ((std::vector<int32_t>{0, 1}), streamed.indices);
    EXPECT_EQ(std::vector<std::string>{"vertexCount == elementCount"}, output.Asserts());

    StreamedVertices none;
    mesh.StreamVertices(DataAddress(), 3, StreamedVertices::Add, &none);
    EXPECT_TRUE(none.indices.empty());
}

TEST_F(MeshDefTest, StreamedWeightsOfBonesTheFileDoesNotHoldComeAsNoBone)
{
    MeshDef mesh = SmallMesh();
    // A full load refuses a file with such a weight whole. The stream instead still hands on the
    // three vertices, turns bone 5 into no bone and counts the file as corrupt.
    mesh.vertices[1].boneWeights[0].boneIndex = 5;
    folder.Write("Mesh/Test.mesh", MeshFileBytes::Of(mesh, Form::Text));
    OutputCapture output;
    StreamedVertices streamed;
    mesh.StreamVertices(Address(), 3, StreamedVertices::Add, &streamed);
    ASSERT_EQ(3u, streamed.vertices.size());
    EXPECT_EQ(0, streamed.vertices[0].boneWeights[0].boneIndex);
    EXPECT_EQ(kMeshNoBone, streamed.vertices[1].boneWeights[0].boneIndex);
    EXPECT_EQ(1, folder.GetDataSystem().GetCorruptFileCount());
}

TEST_F(MeshDefTest, AMetaArchiveListsTheTexturesOfEachMaterial)
{
    MeshDef mesh = SmallMesh();
    mesh.materials[0].normalMap = "Texture/Stone-n.dds";
    MemoryStream stream;
    {
        // The archive is destroyed at the end of this block, before the stream's bytes are read.
        TextStreamArchive archive(&stream, false);
        archive.SetMeta(true);
        mesh.Write(archive);
    }
    const std::string text(reinterpret_cast<const char*>(stream.GetWrittenBytes()), stream.GetWrittenSize());
    EXPECT_NE(std::string::npos, text.find("TextureId,Stone-c\r\n"));
    EXPECT_NE(std::string::npos, text.find("TextureId,Stone-n\r\n"));
    // One comma for each listed texture, so the maps that were not set add no line. The folder and
    // the extension of "Texture/Stone-n.dds" are gone from its id.
    EXPECT_EQ(2u, std::count(text.begin(), text.end(), ','));
}
}
