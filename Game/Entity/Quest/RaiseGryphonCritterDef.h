// One kind of critter of the raise gryphon quest: its unit, how many may live, how many appear at
// the start, the seconds between later spawns, the food a kill of one yields and the point group
// of its spawn positions.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Game/Entity/EntityDefId.h"

#include <cstdint>

class RaiseGryphonCritterDef : public Archivable
{
public:
    static constexpr int32_t kNameCapacity = 256;

    // "unitDefId", "maxAliveCount", "initialSpawnCount", "timeBetweenSpawns", "foodValue",
    // "spawnPointGroupName".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    EntityDefId unitDefId;
    // Both must be set: -1 until they are.
    int32_t maxAliveCount = -1;
    int32_t initialSpawnCount = -1;
    // Seconds.
    float timeBetweenSpawns = 0.0f;
    int32_t foodValue = 0;
    FixedString<kNameCapacity> spawnPointGroupName;

private:
    template <typename Io>
    void Visit(Io& io);
};
