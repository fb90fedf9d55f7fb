/*
 * Loads the input as a full mesh and uses that result as the measure for the other ways of reading
 * the same file: thin, header only and streamed. If the full load fails, the run ends after
 * checking that nothing was left in the mesh; if it succeeds, the other loads have to succeed too.
 */
#include "Fuzz/FuzzMeshDef.h"

#include "Core/Render/Mesh/MeshDef.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzDataRoot.h"

namespace
{
// The counter arrives through data and holds the number of calls so far, so the third call must
// bring index 2. A skipped, repeated or out-of-order vertex fails here.
void CountStreamed(int32_t index, void* data, const MeshVertex&)
{
    int32_t& count = *static_cast<int32_t*>(data);
    FUZZ_CHECK(index == count);
    ++count;
}
}

void FuzzMeshDef(const uint8_t* data, size_t size)
{
    // A 16-bit index out of range is asserted by design, and so is a streamed count that differs.
    FuzzOutputScope output({"value >= 0 && value <= USHRT_MAX", "vertexCount == elementCount"});
    FuzzDataRoot root;
    if (!FUZZ_CHECK(!root.Write("Mesh/Fuzz.mesh", data, size).empty()))
        return;
    const DataAddress address =
        root.GetDataSystem().GetAddress(MeshDef::kFolder, MeshDef::kExtension, "Fuzz", "FuzzMeshDef", false);
    if (!FUZZ_CHECK(address.IsValid()))
        return;

    MeshDef mesh;
    if (!mesh.Load(address, MeshReadKind::Full))
    {
        FUZZ_CHECK(mesh.vertices.IsEmpty() && mesh.triangles.IsEmpty() && mesh.bones.IsEmpty() &&
                   mesh.vertexCount == 0);
        return;
    }
    FUZZ_CHECK(mesh.vertexCount == mesh.vertices.Count());
    for (const MeshTriangle& triangle : mesh.triangles)
    {
        FUZZ_CHECK(triangle.v0 < mesh.vertexCount && triangle.v1 < mesh.vertexCount && triangle.v2 < mesh.vertexCount);
        FUZZ_CHECK(triangle.m < mesh.materials.Count());
    }
    // A point may belong to no bone, and kMeshNoBone is let through before the range check.
    for (const MeshPoint& point : mesh.points)
        FUZZ_CHECK(point.boneIndex == kMeshNoBone || point.boneIndex < mesh.bones.Count());
    for (const MeshVertex& vertex : mesh.vertices)
        FUZZ_CHECK(AreMeshBoneIndicesHeld(vertex.boneWeights, mesh.bones.Count()));

    MeshDef thin;
    FUZZ_CHECK(thin.Load(address, MeshReadKind::Thin));
    FUZZ_CHECK(thin.thinVertices.Count() == mesh.vertexCount);
    MeshDef header;
    FUZZ_CHECK(header.Load(address, MeshReadKind::Header));
    FUZZ_CHECK(header.vertexCount == mesh.vertexCount && header.vertices.IsEmpty());

    int32_t streamed = 0;
    mesh.StreamVertices(address, mesh.vertexCount, CountStreamed, &streamed);
    // Catches a stream that stops early, which the callback cannot notice by itself.
    FUZZ_CHECK(streamed == mesh.vertexCount);
}
