// One escort of a side in the heaven escort quest: where its escort unit and beacon start, and the
// point group its destination is drawn from.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class HeavenEscortDef : public Archivable
{
public:
    static constexpr int32_t kNameCapacity = 256;

    // "spawnPoint", "destinationPointGroup".
    void Read(Archive& archive) override
    {
        archive.ReadString("spawnPoint", spawnPoint.GetBuffer(), kNameCapacity);
        archive.ReadString("destinationPointGroup", destinationPointGroup.GetBuffer(), kNameCapacity);
    }
    void Write(Archive& archive) override
    {
        archive.WriteString("spawnPoint", spawnPoint.GetBuffer(), kNameCapacity);
        archive.WriteString("destinationPointGroup", destinationPointGroup.GetBuffer(), kNameCapacity);
    }

    FixedString<kNameCapacity> spawnPoint;
    FixedString<kNameCapacity> destinationPointGroup;
};
