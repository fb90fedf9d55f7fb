// The attributes part of a unit definition ("attributes").
#pragma once

#include "Core/Archive/Archive.h"

class UnitAttributesDef : public Archivable
{
public:
    void Read(Archive& archive) override
    {
        archive.ReadBool("isAffectedByPlayerItemsAndAttributes", isAffectedByPlayerItemsAndAttributes);
    }
    void Write(Archive& archive) override
    {
        archive.WriteBool("isAffectedByPlayerItemsAndAttributes", isAffectedByPlayerItemsAndAttributes);
    }

    // A hero of this definition takes its player's items, gear and attribute bonuses.
    bool isAffectedByPlayerItemsAndAttributes = false;
};
