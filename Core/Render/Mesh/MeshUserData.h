// The shading value a mesh file carries beside its geometry.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"

struct MeshUserData : public Archivable
{
    // "specularExponent".
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    float specularExponent = 8.0f;

private:
    template <typename Io>
    void Visit(Io& io)
    {
        io.Float("specularExponent", specularExponent);
    }
};
