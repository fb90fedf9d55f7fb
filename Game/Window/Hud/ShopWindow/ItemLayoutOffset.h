// Where the recipe tree places the components of a parent with a given number of them: component i
// sits "leftOffset" + i × "horizontalStride" layout pixels right of the parent's left edge.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"

#include <cstdint>

class ItemLayoutOffset : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("leftOffset", leftOffset);
        io.Int("horizontalStride", horizontalStride);
    }

    int32_t leftOffset = 0;
    int32_t horizontalStride = 0;
};
