/*
 * Reads and writes a triangle through one Visit, so both directions share the same field order.
 */
#include "Core/Render/Mesh/MeshTriangle.h"

#include "Core/Render/Mesh/MeshIndexField.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MeshTriangle)

template <typename Io>
void MeshTriangle::Visit(Io& io)
{
    VisitMeshIndex(io, "v0", v0);
    VisitMeshIndex(io, "v1", v1);
    VisitMeshIndex(io, "v2", v2);
    VisitMeshIndex(io, "m", m);
}
