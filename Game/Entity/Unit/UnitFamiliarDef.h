// The familiar part of a unit definition ("familiar"): units that may follow a player as familiars.
#pragma once

#include "Core/Archive/Archive.h"

class UnitFamiliarDef : public Archivable
{
public:
    void Read(Archive& archive) override { archive.ReadBool("isFamiliar", isFamiliar); }
    void Write(Archive& archive) override { archive.WriteBool("isFamiliar", isFamiliar); }

    bool isFamiliar = false;
};
