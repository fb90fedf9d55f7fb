// What processor-side work keeps of a vertex: its position and skinning.
#pragma once

#include "Core/Math/Vector3.h"
#include "Core/Render/Mesh/MeshVertex.h"

struct MeshThinVertex
{
    MeshThinVertex() = default;
    explicit MeshThinVertex(const MeshVertex& vertex)
        : p(vertex.p)
        , boneWeights(vertex.boneWeights)
    {
    }

    Vector3 p;
    MeshBoneWeights boneWeights;
};
