// The picking and culling shape of a unit ("renderBounds"), in the unit's frame.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"

class UnitRenderBoundsDef : public Archivable
{
public:
    // "useMeshPicking", "useBoneTransformsForMeshPicking" only with mesh picking, then
    // "boundingPosition", "boundingSphereRadius", "boundingBoxExtents".
    void Read(Archive& archive) override
    {
        archive.ReadBool("useMeshPicking", useMeshPicking);
        if (useMeshPicking)
            archive.ReadBool("useBoneTransformsForMeshPicking", useBoneTransformsForMeshPicking);
        archive.ReadVector3("boundingPosition", boundingPosition);
        archive.ReadFloat("boundingSphereRadius", boundingSphereRadius);
        archive.ReadVector3("boundingBoxExtents", boundingBoxExtents);
    }
    void Write(Archive& archive) override
    {
        archive.WriteBool("useMeshPicking", useMeshPicking);
        if (useMeshPicking)
            archive.WriteBool("useBoneTransformsForMeshPicking", useBoneTransformsForMeshPicking);
        archive.WriteVector3("boundingPosition", boundingPosition);
        archive.WriteFloat("boundingSphereRadius", boundingSphereRadius);
        archive.WriteVector3("boundingBoxExtents", boundingBoxExtents);
    }

    bool useMeshPicking = false;
    bool useBoneTransformsForMeshPicking = false;
    // The centre of the sphere and box.
    Vector3 boundingPosition;
    float boundingSphereRadius = 0.0f;
    // Half extents of the box.
    Vector3 boundingBoxExtents;
};
