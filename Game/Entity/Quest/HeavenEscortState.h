// One running escort of a side: where it started and where it goes, the agent marking its
// destination, its escort unit, and its beacon either on the ground or carried as an item.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class Entity;

class HeavenEscortState : public Archivable, public Checksummable
{
public:
    // "spawnPosition", "destinationPosition", "destinationBuffAgent", "escortUnit",
    // "escortBeaconUnit", "escortBeaconItem".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    // The hero carrying the beacon; null while nobody does.
    Entity* Carrier() const;

    // On the ground.
    Vector3 spawnPosition;
    Vector3 destinationPosition;
    Entity* destinationBuffAgent = nullptr;
    Entity* escortUnit = nullptr;
    Entity* escortBeaconUnit = nullptr;
    Entity* escortBeaconItem = nullptr;

private:
    template <typename Io>
    void Visit(Io& io);
};
