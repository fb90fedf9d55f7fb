// The pet part of a unit definition ("pet"): units that are pets by nature. A player may not send
// such a pet away; a unit made a pet by an ability it may.
#pragma once

#include "Core/Archive/Archive.h"

class UnitPetDef : public Archivable
{
public:
    void Read(Archive& archive) override { archive.ReadBool("isPet", isPet); }
    void Write(Archive& archive) override { archive.WriteBool("isPet", isPet); }

    bool isPet = false;
};
