/*
 * Measures how fast a binary mesh is turned back into a MeshDef. The input is built once by
 * filling a MeshDef and writing it through the same archive class that later reads it, so the
 * bytes follow whatever layout Write produces. File access plays no part, since both directions go
 * through a MemoryStream.
 */
#include "Core/Render/Mesh/MeshDef.h"

#include "Core/Archive/BinaryStreamArchive.h"
#include "Core/File/MemoryStream.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{
constexpr int32_t kVertexCount = 10000;
constexpr int32_t kBoneCount = 24;

// A skinned grid of kVertexCount vertices, two weights each, with its triangles, in binary form.
std::vector<uint8_t> SkinnedMeshBytes()
{
    MeshDef mesh;
    mesh.maxBoundingExtent = Vector3(100.0f, 1.0f, 100.0f);
    mesh.materials.PushBack().diffuseMap = "Stone-c";
    for (int32_t i = 0; i < kBoneCount; ++i)
        mesh.bones.PushBack().basePose.m[3][1] = float(i);
    // kSide squared must equal kVertexCount, or the triangles below would not match the vertices.
    constexpr int32_t kSide = 100;
    for (int32_t i = 0; i < kVertexCount; ++i)
    {
        MeshVertex& vertex = mesh.vertices.PushBack();
        // Vertices go row by row: i = 250 lands at x = 50, z = 2, with texture coordinates 0.5 and
        // 0.02.
        vertex.p = Vector3(float(i % kSide), 0.0f, float(i / kSide));
        vertex.n = Vector3(0.0f, 1.0f, 0.0f);
        vertex.t = Vector3(1.0f, 0.0f, 0.0f);
        vertex.tc0 = Uv(float(i % kSide) / kSide, float(i / kSide) / kSide);
        // The two weights add up to 1. The second bone wraps round, so a vertex on bone 23 takes
        // bone 0 as its other.
        vertex.boneWeights.PushBack(MeshBoneWeight(uint16_t(i % kBoneCount), 0.75f));
        vertex.boneWeights.PushBack(MeshBoneWeight(uint16_t((i + 1) % kBoneCount), 0.25f));
    }
    for (int32_t row = 0; row + 1 < kSide; ++row)
    {
        for (int32_t column = 0; column + 1 < kSide; ++column)
        {
            // Each cell gives two triangles sharing the diagonal from corner + 1 to corner +
            // kSide. The largest index is 9898 + 101 = 9999, which fits the 16-bit indices; a side
            // above 256 would not. The 99 x 99 cells make 19,602 triangles.
            const uint16_t corner = uint16_t(row * kSide + column);
            MeshTriangle& first = mesh.triangles.PushBack();
            first.v0 = corner;
            first.v1 = uint16_t(corner + 1);
            first.v2 = uint16_t(corner + kSide);
            MeshTriangle& second = mesh.triangles.PushBack();
            second.v0 = uint16_t(corner + 1);
            second.v1 = uint16_t(corner + kSide + 1);
            second.v2 = uint16_t(corner + kSide);
        }
    }
    mesh.vertexCount = kVertexCount;
    MemoryStream stream;
    BinaryStreamArchive archive(&stream);
    mesh.Write(archive);
    // The bytes are copied out because the stream ends with this function.
    return std::vector<uint8_t>(stream.GetWrittenBytes(), stream.GetWrittenBytes() + stream.GetWrittenSize());
}
}

// A 10,000-vertex skinned mesh read whole from its binary form in memory. Goal: under 10 ms.
static void MeshDefReadBinary10000Vertices(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = SkinnedMeshBytes();
    for (auto _ : state)
    {
        // A new stream and a new mesh for each pass, so reading starts at the first byte and
        // nothing is left over from the pass before.
        MemoryStream stream(bytes.data(), uint32_t(bytes.size()));
        BinaryStreamArchive archive(&stream);
        MeshDef mesh;
        mesh.Read(archive);
        benchmark::DoNotOptimize(mesh.vertices.Count());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(MeshDefReadBinary10000Vertices)->Unit(benchmark::kMillisecond);
