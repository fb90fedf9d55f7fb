// The processor-side description of one mesh as its ".mesh" file in the data folder "Mesh" holds
// it: materials, attachment points, bones with their bind poses, triangles and vertices, with
// bounds and one shading value. The file is a text or binary archive; either form has the same keys.
// Mesh files come from outside: a file whose indices name what it does not hold is refused whole.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Box.h"
#include "Core/Math/Circle.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Mesh/MeshBone.h"
#include "Core/Render/Mesh/MeshMaterial.h"
#include "Core/Render/Mesh/MeshPoint.h"
#include "Core/Render/Mesh/MeshThinVertex.h"
#include "Core/Render/Mesh/MeshTriangle.h"
#include "Core/Render/Mesh/MeshUserData.h"
#include "Core/Render/Mesh/MeshVertex.h"
#include "Core/Type/DynamicVector.h"

#include <cstdint>

struct DataAddress;

enum class MeshReadKind
{
    Full,   // every vertex whole
    Thin,   // positions and skinning only
    Header, // everything up to the vertex count; the vertices stay unread
};

// Handed each streamed vertex: its index in the file, the caller's own data and the vertex.
using MeshVertexCallback = void (*)(int32_t index, void* callbackData, const MeshVertex& vertex);

class MeshDef : public Archivable
{
public:
    static constexpr const char* kFolder = "Mesh";
    static constexpr const char* kExtension = ".mesh";

    // The whole file with full vertices. A read that stopped at the end of the data, or whose
    // indices name a vertex, material or bone the file does not hold, or whose base pose has no
    // inverse, is reported through the archive, marked failed and leaves the definition empty.
    void Read(Archive& archive) override;
    // The same keys in the same order, vertices in full.
    void Write(Archive& archive) override;
    // Read, keeping only positions and skinning in thinVertices.
    void ReadThin(Archive& archive);
    // Every key up to and including "vertexCount".
    void ReadHeader(Archive& archive);

    // Empties the definition and reads the file at the address as kind asks; a file whose read
    // refused data is reported as a corrupt data file, and one with more than kMeshMaxBones bones is
    // reported and stays loaded. False when the file did not open or was refused.
    bool Load(const DataAddress& address, MeshReadKind kind);

    // Opens the file again, reads past everything before the vertices and hands each vertex in file
    // order to callback. expectedVertexCount is the vertex count of the buffer being filled: a file
    // with another count is asserted, and vertices past the expected count are read but not handed
    // on, so the buffer is never written past. A weight naming a bone the file does not hold is
    // handed on as no bone, and the file reported as corrupt. An invalid address, or a file that
    // does not open or whose header is refused, hands on nothing.
    void StreamVertices(const DataAddress& address, int32_t expectedVertexCount, MeshVertexCallback callback,
                        void* callbackData) const;

    // The bounds carried through a transform.
    Circle GetTransformedBoundingSphere(const Matrix44& transform) const;
    Box GetTransformedBoundingBox(const Matrix44& transform) const;

    // Back to an empty definition, its lists' memory freed.
    void Clear();

    Circle boundingSphere;
    Box boundingBox;
    DynamicVector<MeshMaterial> materials;
    DynamicVector<MeshPoint> points;
    DynamicVector<MeshTriangle> triangles;
    int32_t vertexCount = 0;
    DynamicVector<MeshVertex> vertices;
    DynamicVector<MeshThinVertex> thinVertices;
    DynamicVector<MeshBone> bones;
    MeshUserData userData;
    Vector3 minBoundingExtent;
    Vector3 maxBoundingExtent;

private:
    // False when the read was refused and the definition left empty.
    bool ReadAs(Archive& archive, MeshReadKind kind);
    void ReadHeaderFields(Archive& archive);
    void ComputeBounds();
    // Reports the first index naming what the file does not hold, or a base pose without inverse.
    bool IsConsistent(Archive& archive, MeshReadKind kind) const;
};
