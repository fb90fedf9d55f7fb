#include "Core/Render/Mesh/MeshTriangle.h"

#include "Core/Render/Mesh/MeshIndexField.h"

namespace
{
template <typename Fields>
void VisitTriangle(Fields fields, MeshTriangle& triangle)
{
    VisitMeshIndex(fields, "v0", triangle.v0);
    VisitMeshIndex(fields, "v1", triangle.v1);
    VisitMeshIndex(fields, "v2", triangle.v2);
    VisitMeshIndex(fields, "m", triangle.m);
}
}

void MeshTriangle::Read(Archive& archive)
{
    VisitTriangle(FieldReader{archive}, *this);
}

void MeshTriangle::Write(Archive& archive)
{
    VisitTriangle(FieldWriter{archive}, *this);
}
