/*
 * Reads a mesh file at one of three depths: whole vertices, thin vertices, or just their count.
 * Load opens the archive and ReadAs clears the definition, reads the header fields, then the
 * vertices, and lets IsConsistent check the indices before anything is accepted; a refused read
 * leaves the definition empty. StreamVertices goes through the file separately and passes the
 * vertices to a callback one by one, leaving this definition unchanged.
 */
#include "Core/Render/Mesh/MeshDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Archive/CountedElements.h"
#include "Core/Data/DataAddress.h"
#include "Core/Render/Mesh/MeshFileArchive.h"
#include "Core/Utility/Output.h"

namespace
{
// Every key before the vertices.
template <typename Fields>
void VisitHeader(Fields fields, MeshDef& mesh)
{
    // One list of keys serves FieldReader and FieldWriter, so both directions keep the same order.
    // The bones come ahead of the vertices, which is why StreamVertices knows the bone count
    // before it meets the first bone weight.
    fields.Object("userData", mesh.userData);
    fields.Vector3("minBoundingExtent", mesh.minBoundingExtent);
    fields.Vector3("maxBoundingExtent", mesh.maxBoundingExtent);
    fields.DynamicList("materialCount", "material", mesh.materials);
    fields.DynamicList("pointCount", "point", mesh.points);
    fields.DynamicList("boneCount", "bone", mesh.bones);
    fields.DynamicList("triangleCount", "triangle", mesh.triangles);
}
}

void MeshDef::Read(Archive& archive)
{
    // The bool is dropped here; a refusal reaches the caller through the archive's failed state.
    ReadAs(archive, MeshReadKind::Full);
}

void MeshDef::ReadThin(Archive& archive)
{
    ReadAs(archive, MeshReadKind::Thin);
}

void MeshDef::ReadHeader(Archive& archive)
{
    ReadAs(archive, MeshReadKind::Header);
}

bool MeshDef::ReadAs(Archive& archive, MeshReadKind kind)
{
    // Clearing first keeps a second read from mixing with the first. It also means that at most
    // one of vertices and thinVertices is filled, even when the kind changes between reads.
    Clear();
    ReadHeaderFields(archive);
    const ElementCountOptions options;
    switch (kind)
    {
    case MeshReadKind::Full:
        ReadDynamicVector(archive, "vertexCount", "vertex", vertices, options);
        vertexCount = vertices.Count();
        break;
    case MeshReadKind::Thin:
    {
        const auto makeRoom = [this](int32_t count) {
            thinVertices.SetMaxCount(count, false);
            return thinVertices.MaxCount() >= count;
        };
        // One full vertex is reused for every element and only its thin form is kept, so the whole
        // vertices are never all in memory together.
        MeshVertex vertex;
        vertexCount = ReadCountedElements(archive, "vertexCount", options, makeRoom, [&] {
            archive.ReadObject("vertex", vertex);
            thinVertices.PushBack(MeshThinVertex(vertex));
        });
        if (vertexCount < thinVertices.Count())
            thinVertices.PopBack(); // the vertex the archive failed in
        break;
    }
    case MeshReadKind::Header:
        archive.ReadElementCount("vertexCount", vertexCount, options);
        break;
    }
    // Tested before the consistency check, so data that was cut short is not also reported as
    // having bad indices.
    if (archive.HasFailed())
    {
        Clear();
        return false;
    }
    if (!IsConsistent(archive, kind))
    {
        archive.MarkFailed();
        Clear();
        return false;
    }
    return true;
}

void MeshDef::ReadHeaderFields(Archive& archive)
{
    VisitHeader(FieldReader{archive}, *this);
    // The box and sphere are not among the file's keys; they are derived from the two extents just
    // read.
    ComputeBounds();
}

void MeshDef::Write(Archive& archive)
{
    VisitHeader(FieldWriter{archive}, *this);
    // Only a Full read fills vertices, so a definition to be written must have been read that way
    // or had its vertices filled in otherwise.
    WriteDynamicVector(archive, "vertexCount", "vertex", vertices);
}

void MeshDef::ComputeBounds()
{
    // For extents (0, 0, 0) and (2, 4, 4) the centre is (1, 2, 2), the half extents are (1, 2, 2)
    // and the sphere's radius is their length, 3. The sphere thus passes through the corners of
    // the box.
    const Vector3 centre = (minBoundingExtent + maxBoundingExtent) * 0.5f;
    const Vector3 halfExtents = (maxBoundingExtent - minBoundingExtent) * 0.5f;
    boundingBox = Box(Basis(), halfExtents);
    boundingBox.basis.position = centre;
    boundingSphere = Circle(centre, halfExtents.Length());
}

bool MeshDef::IsConsistent(Archive& archive, MeshReadKind kind) const
{
    // Triangles are checked against what this kind of read holds; a Header read has no vertices,
    // so the count stated in the file stands in for them. With 3 vertices, index 2 passes and
    // index 3 is refused.
    const int32_t heldVertexCount = kind == MeshReadKind::Full   ? vertices.Count()
                                    : kind == MeshReadKind::Thin ? thinVertices.Count()
                                                                 : vertexCount;
    for (int32_t i = 0; i < triangles.Count(); ++i)
    {
        const MeshTriangle& triangle = triangles[i];
        if (triangle.v0 >= heldVertexCount || triangle.v1 >= heldVertexCount || triangle.v2 >= heldVertexCount)
        {
            archive.ReportErrorFormat("triangle %d names a vertex beyond the %d of the file", i, heldVertexCount);
            return false;
        }
        if (triangle.m >= materials.Count())
        {
            archive.ReportErrorFormat("triangle %d names material %d of the %d of the file", i, triangle.m,
                                      materials.Count());
            return false;
        }
    }
    for (const MeshPoint& point : points)
    {
        // kMeshNoBone marks a point that hangs on no bone, so it is exempt from the range check.
        if (point.boneIndex != kMeshNoBone && point.boneIndex >= bones.Count())
        {
            archive.ReportErrorFormat("point %s names bone %d of the %d of the file", point.name.GetBuffer(),
                                      point.boneIndex, bones.Count());
            return false;
        }
    }
    for (const MeshBone& bone : bones)
    {
        // MeshBone::Read puts the identity in place of a missing inverse and carries on, so this
        // is where such a bone is refused.
        if (!bone.HasInverse())
        {
            archive.ReportErrorFormat("bone %s has a base pose without an inverse", bone.name.GetBuffer());
            return false;
        }
    }
    // Returns false so that both loops below can report and refuse in one statement.
    const auto reportWeights = [&archive, this](int32_t index) {
        archive.ReportErrorFormat("vertex %d weighs a bone beyond the %d of the file", index, bones.Count());
        return false;
    };
    // A loop over the list that this kind of read left empty does nothing. After a Header read
    // both lists are empty, so no weights are checked here and StreamVertices checks them itself.
    for (int32_t i = 0; i < vertices.Count(); ++i)
    {
        if (!AreMeshBoneIndicesHeld(vertices[i].boneWeights, bones.Count()))
            return reportWeights(i);
    }
    for (int32_t i = 0; i < thinVertices.Count(); ++i)
    {
        if (!AreMeshBoneIndicesHeld(thinVertices[i].boneWeights, bones.Count()))
            return reportWeights(i);
    }
    return true;
}

bool MeshDef::Load(const DataAddress& address, MeshReadKind kind)
{
    Clear();
    Archive* archive = OpenMeshFileArchive(address);
    if (archive == nullptr)
        return false;
    const bool isAccepted = ReadAs(*archive, kind);
    CloseMeshFileArchive(archive, address, kind != MeshReadKind::Header);
    // Too many bones is an error report and not a refusal: the mesh stays loaded and the result is
    // unaffected, so code that indexes by bone must keep to kMeshMaxBones itself. A refused mesh
    // has no bones left and does not get here.
    if (bones.Count() > kMeshMaxBones)
        REPORT_ERROR("Mesh has too many bones (max %d): %s has %d", kMeshMaxBones, address.GetPath(), bones.Count());
    return isAccepted;
}

// Nothing is returned, and the callback may already have received vertices when a later one fails,
// so its results can be partial. The same MeshVertex is refilled for each element, so a callback
// has to copy whatever it wants to keep.
void MeshDef::StreamVertices(const DataAddress& address, int32_t expectedVertexCount, MeshVertexCallback callback,
                             void* callbackData) const
{
    if (!ASSERT(callback != NULL))
        return;
    Archive* archive = OpenMeshFileArchive(address);
    if (archive == nullptr)
        return;
    // Everything before the vertices, read as the header read does; only its counts are kept.
    MeshDef header;
    header.ReadHeaderFields(*archive);
    const int32_t boneCount = header.bones.Count();
    archive->ReadElementCount("vertexCount", header.vertexCount, ElementCountOptions());
    const int32_t elementCount = header.vertexCount;
    if (!archive->HasFailed() && header.IsConsistent(*archive, MeshReadKind::Header))
    {
        ASSERT_AS(expectedVertexCount == elementCount, "vertexCount == elementCount");
        bool hasForeignBone = false;
        MeshVertex vertex;
        for (int32_t i = 0; i < elementCount && !archive->HasFailed(); ++i)
        {
            archive->ReadObject("vertex", vertex);
            // Vertices beyond the expected count are read but not delivered, so the callback never
            // sees an index outside the range its caller planned for. With 100 expected and 120 in
            // the file, 0 to 99 are delivered and 100 to 119 dropped. A vertex in which the
            // archive failed is not delivered either.
            if (i >= expectedVertexCount || archive->HasFailed())
                continue;
            for (MeshBoneWeight& boneWeight : vertex.boneWeights)
            {
                if (boneWeight.boneIndex != kMeshNoBone && boneWeight.boneIndex >= boneCount)
                {
                    // The weight is detached from the bone before the callback runs, so the
                    // receiver never gets a bone index outside the file's bones.
                    boneWeight.boneIndex = kMeshNoBone;
                    hasForeignBone = true;
                }
            }
            callback(i, callbackData, vertex);
        }
        // Reported once, after the loop: marking the archive failed at the first bad weight would
        // end the loop and withhold the remaining vertices.
        if (hasForeignBone)
        {
            archive->ReportErrorFormat("vertices weigh bones beyond the %d of the file", boneCount);
            archive->MarkFailed();
        }
    }
    else
    {
        archive->MarkFailed();
    }
    CloseMeshFileArchive(archive, address, false);
}

Circle MeshDef::GetTransformedBoundingSphere(const Matrix44& transform) const
{
    // Works on a copy, so the stored sphere stays in mesh space and can be transformed again for
    // another placement.
    Circle sphere = boundingSphere;
    sphere.Transform(transform);
    return sphere;
}

Box MeshDef::GetTransformedBoundingBox(const Matrix44& transform) const
{
    Box box = boundingBox;
    box.Transform(transform);
    return box;
}

// Resets the bounds, the extents, the user data and the count along with the lists, so nothing of
// a refused or earlier read remains for code that looks at only one of them.
void MeshDef::Clear()
{
    boundingSphere = Circle();
    boundingBox = Box();
    materials.SetMaxCount(0, false);
    points.SetMaxCount(0, false);
    triangles.SetMaxCount(0, false);
    vertexCount = 0;
    vertices.SetMaxCount(0, false);
    thinVertices.SetMaxCount(0, false);
    bones.SetMaxCount(0, false);
    userData = MeshUserData();
    minBoundingExtent = Vector3();
    maxBoundingExtent = Vector3();
}
