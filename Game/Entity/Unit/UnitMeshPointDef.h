// One point of a unit mesh point group: the mesh point and the radius about it that picks for
// effects spread over.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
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
    READ_WRITE_OVERRIDES_THROUGH_VISIT
    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("id", id);
        io.Float("radius", radius);
    }

    MeshPointId id = MeshPointId::Invalid;
    float radius = 0.0f;
};
