// The attributes part of a unit definition ("attributes").
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"

class UnitAttributesDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT
    template <typename Io>
    void Visit(Io& io)
    {
        io.Bool("isAffectedByPlayerItemsAndAttributes", isAffectedByPlayerItemsAndAttributes);
    }

    // A hero of this definition takes its player's items, gear and attribute bonuses.
    bool isAffectedByPlayerItemsAndAttributes = false;
};
