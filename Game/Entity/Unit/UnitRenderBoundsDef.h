// The picking and culling shape of a unit ("renderBounds"), in the unit's frame.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Vector3.h"

class UnitRenderBoundsDef : public Archivable
{
public:
    // "useMeshPicking", "useBoneTransformsForMeshPicking" only with mesh picking, then
    // "boundingPosition", "boundingSphereRadius", "boundingBoxExtents".
    READ_WRITE_OVERRIDES_THROUGH_VISIT
    template <typename Io>
    void Visit(Io& io)
    {
        io.Bool("useMeshPicking", useMeshPicking);
        if (useMeshPicking)
            io.Bool("useBoneTransformsForMeshPicking", useBoneTransformsForMeshPicking);
        io.Vector3("boundingPosition", boundingPosition);
        io.Float("boundingSphereRadius", boundingSphereRadius);
        io.Vector3("boundingBoxExtents", boundingBoxExtents);
    }

    bool useMeshPicking = false;
    bool useBoneTransformsForMeshPicking = false;
    // The centre of the sphere and box.
    Vector3 boundingPosition;
    float boundingSphereRadius = 0.0f;
    // Half extents of the box.
    Vector3 boundingBoxExtents;
};
