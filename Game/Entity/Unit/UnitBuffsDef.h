// The buffs part of a unit definition ("buffs"): units that live only as long as they own a buff,
// such as a ward kept up by the buff that placed it.
#pragma once

#include "Core/Archive/Archive.h"

class UnitBuffsDef : public Archivable
{
public:
    void Read(Archive& archive) override { archive.ReadBool("killWhenNoBuffsOwned", killWhenNoBuffsOwned); }
    void Write(Archive& archive) override { archive.WriteBool("killWhenNoBuffsOwned", killWhenNoBuffsOwned); }

    // The world's death step kills a living unit of this kind that has no pending, active or
    // dead buff.
    bool killWhenNoBuffsOwned = false;
};
