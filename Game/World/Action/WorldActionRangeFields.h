// The optional range several world actions archive: "hasRange" and, only when set, "rangeValue",
// read and written through one field list (ArchiveFieldIo.h).
#pragma once

#include "Game/World/Action/WorldActionValueType.h"

struct WorldActionRangeFields
{
    template <typename Io>
    static void Visit(Io& io, bool& hasRange, WorldActionValueType& rangeValue)
    {
        io.Bool("hasRange", hasRange);
        if (hasRange)
            io.Enum("rangeValue", rangeValue);
    }
};
