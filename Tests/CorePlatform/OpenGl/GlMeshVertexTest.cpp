/*
 * Checks that a MeshVertex ends up in OpenGL's vertex layout byte for byte. The first test pins
 * the field offsets and the attribute table that describes them, the second converts sample
 * vertices with different bone weights, and the third stores one into an array and compares it
 * with a direct conversion. Comparing whole vertices with memcmp rests on the first test: the
 * fields leave no padding, so every byte belongs to one.
 */
#include "CorePlatform/OpenGl/GlMeshVertex.h"

#include "Core/Render/Mesh/MeshVertex.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <epoxy/gl.h>
#include <vector>

namespace
{
struct ExpectedMeshAttribute
{
    uint32_t location;
    int32_t componentCount;
    uint32_t type;
    uint32_t offset;
};

// The layout the vertex buffers of meshes are filled in: each field right after the one before.
TEST(GlMeshVertexTest, TheFieldsAndAttributesSitAtTheirOffsets)
{
    EXPECT_EQ(0u, offsetof(GlMeshVertex, position));
    EXPECT_EQ(12u, offsetof(GlMeshVertex, normal));
    EXPECT_EQ(24u, offsetof(GlMeshVertex, uv));
    EXPECT_EQ(32u, offsetof(GlMeshVertex, tangent));
    EXPECT_EQ(48u, offsetof(GlMeshVertex, boneIndices));
    EXPECT_EQ(52u, offsetof(GlMeshVertex, boneWeights));
    // The last field starts at 52 and holds four floats, so 52 + 16 = 68 leaves no padding at the
    // end.
    EXPECT_EQ(68u, sizeof(GlMeshVertex));

    // Locations 2 and 4 are skipped, so an entry's place in the table is not its location: the uv
    // is entry 2 at location 3.
    const ExpectedMeshAttribute expected[] = {
        {0, 3, GL_FLOAT, 0},  {1, 3, GL_FLOAT, 12},         {3, 2, GL_FLOAT, 24},
        {5, 4, GL_FLOAT, 32}, {6, 4, GL_UNSIGNED_BYTE, 48}, {7, 4, GL_FLOAT, 52},
    };
    int32_t count = 0;
    const GlVertexAttribute* attributes = GlMeshVertex::VertexAttributes(count);
    // Ends the test on a mismatch, as a larger count would carry the loop past the expected
    // entries.
    ASSERT_EQ(6, count);
    for (int32_t i = 0; i < count; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].location, attributes[i].location);
        EXPECT_EQ(expected[i].componentCount, attributes[i].componentCount);
        EXPECT_EQ(expected[i].type, attributes[i].type);
        EXPECT_EQ(expected[i].offset, attributes[i].offset);
        // If normalized, a bone index byte of 7 would reach the shader as 7/255 instead of 7.
        EXPECT_FALSE(attributes[i].isNormalized);
    }
}

MeshVertex SampleMeshVertex()
{
    MeshVertex vertex;
    vertex.p = Vector3(1.0f, 2.0f, 3.0f);
    vertex.n = Vector3(0.0f, 1.0f, 0.0f);
    vertex.t = Vector3(1.0f, 0.0f, 0.0f);
    vertex.bs = -1.0f;
    vertex.tc0 = Uv(0.25f, 0.75f);
    return vertex;
}

TEST(GlMeshVertexTest, ConversionCarriesTheGeometryAndEachWeightInItsSlot)
{
    struct Case
    {
        const char* name;
        std::vector<MeshBoneWeight> weights;
        // Indices narrow to one byte, so bone 300 is expected as 300 - 256 = 44; slots without a
        // weight hold index 0 and weight 0.
        uint8_t indices[4];
        float weightValues[4];
    };
    const Case cases[] = {
        {"no weights", {}, {0, 0, 0, 0}, {0.0f, 0.0f, 0.0f, 0.0f}},
        {"two weights", {{7, 0.75f}, {300, 0.25f}}, {7, 44, 0, 0}, {0.75f, 0.25f, 0.0f, 0.0f}},
        {"a weight without a bone", {{kMeshNoBone, 0.5f}}, {0x30, 0, 0, 0}, {0.5f, 0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Built anew for each case, as PushBack would otherwise add to the weights of the case
        // before.
        MeshVertex vertex = SampleMeshVertex();
        for (const MeshBoneWeight& weight : c.weights)
            vertex.boneWeights.PushBack(weight);
        const GlMeshVertex converted = GlMeshVertex::ConvertVertex(vertex);
        const float position[3] = {1.0f, 2.0f, 3.0f};
        const float tangent[4] = {1.0f, 0.0f, 0.0f, -1.0f};
        EXPECT_EQ(0, std::memcmp(position, converted.position, sizeof(position)));
        EXPECT_EQ(1.0f, converted.normal[1]);
        EXPECT_EQ(0.25f, converted.uv[0]);
        EXPECT_EQ(0.75f, converted.uv[1]);
        EXPECT_EQ(0, std::memcmp(tangent, converted.tangent, sizeof(tangent)));
        EXPECT_EQ(0, std::memcmp(c.indices, converted.boneIndices, sizeof(c.indices)));
        EXPECT_EQ(0, std::memcmp(c.weightValues, converted.boneWeights, sizeof(c.weightValues)));
    }
}

TEST(GlMeshVertexTest, StoringWritesTheConvertedVertexAtItsIndex)
{
    GlMeshVertex buffer[3];
    MeshVertex vertex = SampleMeshVertex();
    vertex.boneWeights.PushBack(MeshBoneWeight(2, 1.0f));
    GlMeshVertex::StoreVertex(1, buffer, vertex);
    const GlMeshVertex expected = GlMeshVertex::ConvertVertex(vertex);
    // Default-constructed like the buffer's elements, so a write into a neighbouring slot shows as
    // a difference.
    const GlMeshVertex untouched;
    EXPECT_EQ(0, std::memcmp(&expected, &buffer[1], sizeof(GlMeshVertex)));
    EXPECT_EQ(0, std::memcmp(&untouched, &buffer[0], sizeof(GlMeshVertex)));
    EXPECT_EQ(0, std::memcmp(&untouched, &buffer[2], sizeof(GlMeshVertex)));
}
}
