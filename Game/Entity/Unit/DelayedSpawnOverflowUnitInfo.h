// An extra creep a creep camp creates at an overflow place once the world time reaches spawnTime.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"

#include <cstdint>

class Entity;

class DelayedSpawnOverflowUnitInfo : public Archivable, public Checksummable
{
public:
    // "proxySpawnUnit" by its definition's id, "spawnTime", "spawnPosition".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The proxy's definition index (0 for none) plus Fletcher-32 of the time and of the position.
    void GetChecksum(int32_t& checksum) const override;

    // The proxy unit of the creep's definition; proxies are shared by all worlds.
    Entity* proxySpawnUnit = nullptr;
    // Seconds of world time.
    float spawnTime = 0.0f;
    Vector3 spawnPosition;

private:
    template <typename Io>
    void Visit(Io& io);
};
