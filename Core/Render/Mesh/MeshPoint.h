// A named attachment point of a mesh: found by one of the MeshPointId names, following a bone
// (kMeshNoBone when it follows none), placed by a basis in the mesh's bind pose.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Basis.h"
#include "Core/Render/Mesh/MeshIndexField.h"
#include "Core/String/FixedString.h"

#include <cstdint>

struct MeshPoint : public Archivable
{
    // "name", "boneIndex" (-1 for none), "basis".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    FixedString<kMeshNameCapacity> name;
    uint16_t boneIndex = kMeshNoBone;
    Basis basis;

private:
    template <typename Io>
    void Visit(Io& io);
};
