// One triangle of a mesh: three vertex indices and the material, which also picks the sub-mesh.
#pragma once

#include "Core/Archive/Archive.h"

#include <cstdint>

struct MeshTriangle : public Archivable
{
    // "v0", "v1", "v2", "m".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    uint16_t v0 = 0;
    uint16_t v1 = 0;
    uint16_t v2 = 0;
    uint16_t m = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
