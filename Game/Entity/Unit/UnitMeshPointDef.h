// One point of a unit mesh point group: the mesh point and the radius about it that picks for
// effects spread over.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Mesh/MeshPointId.h"

class UnitMeshPointDef : public Archivable
{
public:
    UnitMeshPointDef() = default;
    UnitMeshPointDef(MeshPointId id_, float radius_)
        : id(id_)
        , radius(radius_)
    {
    }

    // "id", "radius".
    void Read(Archive& archive) override
    {
        ReadEnum(archive, "id", id);
        archive.ReadFloat("radius", radius);
    }
    void Write(Archive& archive) override
    {
        WriteEnum(archive, "id", id);
        archive.WriteFloat("radius", radius);
    }

    MeshPointId id = MeshPointId::Invalid;
    float radius = 0.0f;
};
